/*
 * Checks how elements are read from and written to lines of fields that each end in a semicolon.
 * The Take functions receive a view by reference and move it past the field they read, so a record
 * is read by calling them in field order on one view. A LineFieldCheck is not passed to them: it
 * notes damage found in the reads made while it exists. Ids come from a counter shared by the
 * whole project, which is why tests that expect certain ids reset and raise it first.
 */
#include "model/ElementLine.h"

#include "model/ModelFixture.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using platform::Point;

class ElementLineTest : public ModelTest {};

// A field without its semicolon is not taken: "12" gives an empty field, the number 0 and an
// unchanged line. Numbers outside 32 bits stop at the nearest limit, so 2147483648 reads as
// 2147483647 and is noted as damage. Text after the digits is dropped, as in "12abc", which reads
// as 12 but is damage too.
TEST_F(ElementLineTest, FieldsAreTakenFromTheFrontOnlyWhenEndedBySemicolon) {
    // damaged: what a field check notes of the number, which "%ld" never writes.
    struct Case {
        const char* name;
        std::wstring line;
        std::wstring field;
        std::int32_t number;
        // What the view still holds after the field and its semicolon have been taken.
        std::wstring rest;
        bool damaged;
    } cases[] = {
        {"number", L"12;34;", L"12", 12, L"34;", false},
        {"empty field", L";x;", L"", 0, L"x;", true},
        {"last field", L"-7;", L"-7", -7, L"", false},
        {"a plus sign and leading zeros", L"+007;", L"+007", 7, L"", false},
        {"the 32-bit extremes", L"-2147483648;", L"-2147483648", std::numeric_limits<std::int32_t>::min(), L"", false},
        {"one above them", L"2147483648;", L"2147483648", std::numeric_limits<std::int32_t>::max(), L"", true},
        {"the largest", L"2147483647;1;", L"2147483647", std::numeric_limits<std::int32_t>::max(), L"1;", false},
        {"one below the least", L"-2147483649;", L"-2147483649", std::numeric_limits<std::int32_t>::min(), L"", true},
        {"ten digits above the range", L"9999999999;", L"9999999999", std::numeric_limits<std::int32_t>::max(), L"",
         true},
        {"more than ten digits, most of them leading zeros", L"000000000012;", L"000000000012", 12, L"", false},
        {"minus zero", L"-0;", L"-0", 0, L"", false},
        {"a sign alone", L"-;5;", L"-", 0, L"5;", true},
        {"digits then the end of the line", L"12", L"", 0, L"12", true},
        {"blanks and a sign", L" \t+42;", L" \t+42", 42, L"", true},
        {"junk after the digits", L"12abc;", L"12abc", 12, L"", true},
        {"no digits", L"abc;", L"abc", 0, L"", true},
        {"above the 32-bit range", L"99999999999;", L"99999999999", std::numeric_limits<std::int32_t>::max(), L"",
         true},
        {"below it", L"-99999999999;", L"-99999999999", std::numeric_limits<std::int32_t>::min(), L"", true},
        {"no semicolon left", L"30", L"", 0, L"30", true},
        {"empty line", L"", L"", 0, L"", true},
    };
    for (const auto& c : cases) {
        // Each read gets a view of its own, because taking a field moves the view forward.
        std::wstring_view forField = c.line;
        EXPECT_EQ(TakeLineField(forField), c.field) << c.name;
        EXPECT_EQ(forField, c.rest) << c.name;
        std::wstring_view forNumber = c.line;
        EXPECT_EQ(TakeLineNumber(forNumber), c.number) << c.name;
        EXPECT_EQ(forNumber, c.rest) << c.name;
        // The check tells, and changes nothing of what is read.
        LineFieldCheck check;
        // Read again with a check in place, which the two reads above did without; number and rest
        // must come out the same. The check is made anew for each row, so damage in one row does
        // not carry over to the next.
        std::wstring_view checked = c.line;
        EXPECT_EQ(TakeLineNumber(checked), c.number) << c.name;
        EXPECT_EQ(checked, c.rest) << c.name;
        EXPECT_EQ(check.Damaged(), c.damaged) << c.name;
    }
}

// Any field that begins with "true" counts as true, but only exactly "true" or "false" is
// undamaged. The two readers differ at the end of a line: for "true" without a semicolon,
// TakeLineFlag finds no field and gives false, while TakeLeadingFlag looks at the front of the
// text and gives true.
TEST_F(ElementLineTest, AFieldCheckNotesFlagsNoWriterWritesAndFieldsMissing) {
    struct Case {
        const char* name;
        std::wstring line;
        bool flag;
        bool leadingFlag;
        bool damaged;
    } cases[] = {
        {"true", L"true;", true, true, false},
        {"false", L"false;", false, false, false},
        {"another case", L"True;", false, false, true},
        {"more after true", L"trueish;", true, true, true},
        {"empty", L";", false, false, true},
        {"a last flag without its semicolon", L"true", false, true, true},
        {"a last false without its semicolon", L"false", false, false, true},
        {"false and more", L"falsely;", false, false, true},
    };
    for (const auto& c : cases) {
        LineFieldCheck check;
        std::wstring_view line = c.line;
        EXPECT_EQ(TakeLineFlag(line), c.flag) << c.name;
        EXPECT_EQ(check.Damaged(), c.damaged) << c.name;
        LineFieldCheck leading;
        // Starts again from the whole text, since the first reader has moved the view.
        line = c.line;
        EXPECT_EQ(TakeLeadingFlag(line), c.leadingFlag) << c.name;
        EXPECT_EQ(leading.Damaged(), c.damaged) << c.name;
    }
    // Texts are not examined; only a text missing at the end of the record is damage.
    LineFieldCheck texts;
    // Two fields, "12abc" and a single blank. Both are fine as texts, and only the third call,
    // which finds nothing left, is noted.
    std::wstring_view line = L"12abc; ;";
    TakeLineText(line);
    TakeLineText(line);
    EXPECT_FALSE(texts.Damaged());
    TakeLineText(line);
    EXPECT_TRUE(texts.Damaged());
}

// An id of -1 in the line means none, so the next one is drawn from the counter. Other ids are
// kept, and raise the counter when they are higher, so that a later fresh id cannot repeat one
// already read.
TEST_F(ElementLineTest, IdsReadTakeFreshIdsForNoneAndRaiseTheCounter) {
    struct Case {
        const char* name;
        std::int32_t counter;
        std::wstring field;
        std::int32_t id;
        std::int32_t counterAfter;
    } cases[] = {
        {"none takes the next id", 30, L"-1;", 31, 31},
        {"a higher id raises the counter", 30, L"55;", 55, 55},
        {"a lower id leaves it", 70, L"55;", 55, 70},
        {"a missing id is 0, not fresh", 30, L"", 0, 30},
        {"junk is 0 too", 30, L"x;", 0, 30},
    };
    for (const auto& c : cases) {
        ResetProjectGlobals();
        RaiseElementId(c.counter);
        std::wstring_view line = c.field;
        EXPECT_EQ(TakeLineId(line), c.id) << c.name;
        // The counter is read by drawing the next id, one above it: after reading 55 with the
        // counter at 30, this gives 56. Drawing changes the counter, so each row begins with a
        // reset.
        EXPECT_EQ(NextElementId(), c.counterAfter + 1) << c.name;
    }
    // The counter at the top of the range wraps instead of overflowing.
    ResetProjectGlobals();
    RaiseElementId(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(NextElementId(), std::numeric_limits<std::int32_t>::min());
    // The wrapped counter is far below -2, so it is raised to -2. The next value would be -1,
    // which stands for no id, and is skipped in favour of 0.
    RaiseElementId(-2);
    EXPECT_EQ(NextElementId(), 0) << "-1 is no id";
}

// The fields are start x and y, end x and y, id and mirrored flag. In the short line "10;20;30"
// the third number has no semicolon, so it and all that follow read as 0 and "30" stays in the
// view.
TEST_F(ElementLineTest, ReadLineTakesTheGeometryRecord) {
    struct Case {
        const char* name;
        std::wstring line;
        Point start, end;
        std::int32_t id;
        bool mirrored;
        std::wstring rest;
    } cases[] = {
        {"fresh id, mirrored", L"10;20;30;20;-1;true;", {10, 20}, {30, 20}, 41, true, L""},
        {"own id", L"10;20;30;20;55;false;", {10, 20}, {30, 20}, 55, false, L""},
        {"flag missing", L"10;20;30;20;55;", {10, 20}, {30, 20}, 55, false, L""},
        {"flag not at the front", L"10;20;30;20;55;xtrue;", {10, 20}, {30, 20}, 55, false, L""},
        {"flag without its semicolon", L"10;20;30;20;55;true", {10, 20}, {30, 20}, 55, true, L"true"},
        {"flag is any text that begins with true", L"10;20;30;20;55;trueish;7;", {10, 20}, {30, 20}, 55, true, L"7;"},
        {"short line", L"10;20;30", {10, 20}, {0, 0}, 0, false, L"30"},
        {"the derived fields after it stay", L"1;2;3;4;5;false;Keuken;", {1, 2}, {3, 4}, 5, false, L"Keuken;"},
    };
    for (const auto& c : cases) {
        ResetProjectGlobals();
        // With the counter at 40, the row that asks for a fresh id gets 41.
        RaiseElementId(40);
        ProbeElement e;
        std::wstring_view line = c.line;
        e.ReadLine(line);
        EXPECT_EQ(e.GetStart(), c.start) << c.name;
        EXPECT_EQ(e.GetEnd(), c.end) << c.name;
        EXPECT_EQ(e.GetId(), c.id) << c.name;
        EXPECT_EQ(e.IsMirrored(), c.mirrored) << c.name;
        EXPECT_EQ(line, c.rest) << c.name;
        EXPECT_EQ(e.loads, 0) << "kind none loads no symbol: " << c.name;
    }
}

TEST_F(ElementLineTest, ReadLineBuildsTheSymbolOnceWithTheFinalPointsAndFlag) {
    ProbeElement e;
    // With a kind set, ReadLine has a symbol to build, unlike in the test above. The false
    // arguments keep this setup from loading one beforehand, so the count below belongs to the
    // reading.
    e.SetKindId(406, false, false);
    e.SetPageIndex(0);
    e.SetId(9, false);
    std::wstring_view line = L"10;20;30;20;9;true;";
    e.ReadLine(line);
    // One load for the whole record: loading after each field would build the symbol from
    // half-read points. The points and flag seen at that load are the final ones, so it comes
    // after the last field.
    EXPECT_EQ(e.loads, 1);
    EXPECT_EQ(e.loadedAt, (std::vector<Point>{{10, 20}, {30, 20}}));
    EXPECT_TRUE(e.loadedMirrored);
    // One snapshot, before the first change, of the element as it was.
    EXPECT_EQ(view.snapshots, std::vector<std::int32_t>{9});
    // The copy still has the start point from before the line was read, although the element
    // itself is now at {10, 20}.
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetStart(), (Point{0, 0}));
    EXPECT_NE(dynamic_cast<const ProbeElement*>(&History().BuildingStep().CopyAt(0)), nullptr)
        << "the snapshot is a copy of the element's own class";
}

TEST_F(ElementLineTest, TheThreeRecordsRoundTrip) {
    CQuorvantelixDraw e;
    // The least 32-bit value is written as a subtraction because 2147483648 does not fit an int by
    // itself, and the minus sign would be applied only afterwards.
    e.SetPoints({-120, 80}, {168, -2147483647 - 1}, false, false);
    e.SetId(2147483647, false);
    e.SetMirrored(true, false);
    e.SetTextSize(14);
    e.SetGroupNumber(-3);
    e.SetTypeName(L"Kelder één", false);
    e.SetDesignName(L"Kast 1", false);
    e.SetDesignRow(2, false);
    e.SetDesignColumn(0, false);
    e.SetDesignWidth(6, false);

    std::wstring geometry, floorplan, design;
    e.WriteLine(geometry);
    e.WriteFloorplanLine(floorplan);
    e.WriteDesignLine(design);
    // The three records share fields but not their order: the type name closes the floorplan line
    // and opens the design line, and the id stands fifth, seventh and second. Readers and writers
    // must change together.
    EXPECT_EQ(geometry, L"-120;80;168;-2147483648;2147483647;true;\n");
    EXPECT_EQ(floorplan, L"-120;80;168;-2147483648;14;-3;2147483647;Kelder één;\n");
    EXPECT_EQ(design, L"Kelder één;2147483647;Kast 1;2;0;6;\n");

    // The line end is the text file layer's: a reader gets the line without it.
    auto read = [](const std::wstring& stored, void (CQuorvantelixDraw::*reader)(std::wstring_view&)) {
        // A fresh element each time, so whatever it holds afterwards came from the line or from
        // its defaults.
        CQuorvantelixDraw back;
        // Cuts off the line feed, the last character written. With it left in, the view would not
        // be empty after the last field.
        std::wstring_view line = std::wstring_view(stored).substr(0, stored.size() - 1);
        (back.*reader)(line);
        EXPECT_TRUE(line.empty());
        return back;
    };
    CQuorvantelixDraw g = read(geometry, &CQuorvantelixDraw::ReadLine);
    EXPECT_EQ(g.GetStart(), e.GetStart());
    EXPECT_EQ(g.GetEnd(), e.GetEnd());
    EXPECT_EQ(g.GetId(), e.GetId());
    EXPECT_TRUE(g.IsMirrored());
    CQuorvantelixDraw f = read(floorplan, &CQuorvantelixDraw::ReadFloorplanLine);
    std::wstring again;
    // Writing the element again compares all fields of the record at once; a field lost in reading
    // would come out as its default.
    f.WriteFloorplanLine(again);
    EXPECT_EQ(again, floorplan);
    CQuorvantelixDraw d = read(design, &CQuorvantelixDraw::ReadDesignLine);
    again.clear();
    d.WriteDesignLine(again);
    EXPECT_EQ(again, design);
}

// A line break inside a text would split the record, so CR, LF and the pair CR LF each become one
// blank, while two line feeds become two. A semicolon is written unchanged and ends the field when
// read: "a;b" comes back as "a".
TEST_F(ElementLineTest, TextsAreWrittenAsGivenButOnOneLine) {
    struct Case {
        const char* name;
        std::wstring text;
        std::wstring written;
        std::wstring readBack;
    } cases[] = {
        {"line feed", L"Eerste\nTweede", L"Eerste Tweede;", L"Eerste Tweede"},
        {"CR LF", L"Eerste\r\nTweede", L"Eerste Tweede;", L"Eerste Tweede"},
        {"two in a row", L"a\n\nb", L"a  b;", L"a  b"},
        {"a lone CR, which ends a line for the page readers", L"a\rb", L"a b;", L"a b"},
        {"a semicolon cuts the text", L"a;b", L"a;b;", L"a"},
        {"no line break", L"Kelder \x20AC", L"Kelder \x20AC;", L"Kelder \x20AC"},
        {"empty", L"", L";", L""},
        {"a break at either end", L"\rmidden\n", L" midden ;", L" midden "},
    };
    for (const auto& c : cases) {
        CQuorvantelixDraw e;
        e.SetTypeName(c.text, false);
        e.SetDesignName(c.text, false);
        std::wstring floorplan;
        e.WriteFloorplanLine(floorplan);
        // The numbers are those of an untouched element: both points at zero, text size 10, group
        // 0 and id -1.
        EXPECT_EQ(floorplan, L"0;0;0;0;10;0;-1;" + c.written + L"\n") << c.name;
        std::wstring design;
        e.WriteDesignLine(design);
        // Here the defaults are -1 for the id, the row and the column, and 0 for the width.
        EXPECT_EQ(design, c.written + L"-1;" + c.written + L"-1;-1;0;\n") << c.name;

        CQuorvantelixDraw back;
        // The line feed is left in this time. The type name is the last field and ends at its
        // semicolon, so what follows does not reach it.
        std::wstring_view line = floorplan;
        back.ReadFloorplanLine(line);
        EXPECT_EQ(back.GetTypeName(), c.readBack) << c.name;
    }
}

TEST_F(ElementLineTest, NumbersAreWrittenAsPrintfWritesThem) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Includes the least value, whose positive counterpart does not exist in 32 bits, so a writer
    // that simply negates it would overflow.
    std::vector<std::int32_t> values = {0, 1, -1, 7, -7, kMin, kMin + 1, kMax, kMax - 1, 123456789, -987654321};
    // Every power of ten and its neighbours, where the count of digits changes.
    for (std::int64_t ten = 10; ten <= kMax; ten *= 10) {
        // The largest power reached is 1000000000, so its neighbours still fit the 32-bit casts
        // below. Counting in 64 bits lets the next step go past the limit without overflowing,
        // which ends the loop.
        for (std::int64_t v : {ten - 1, ten, ten + 1}) {
            values.push_back(static_cast<std::int32_t>(v));
            values.push_back(static_cast<std::int32_t>(-v));
        }
    }
    for (std::int32_t value : values) {
        // The text already in the line must stay in front of the number, since the function
        // appends.
        std::wstring line = L"x;";
        AppendLineNumber(line, value);
        EXPECT_EQ(line, L"x;" + platform::Format(L"%ld;", value)) << value;
        EXPECT_EQ(line, L"x;" + std::to_wstring(value) + L";") << value;
        // Skips the two characters "x;" so that the view begins at the number.
        std::wstring_view back = std::wstring_view(line).substr(2);
        EXPECT_EQ(TakeLineNumber(back), value);
    }
}

// The line carries text size 25, yet the band is built with 10, the size the element had before.
// The new size is stored in the same call but too late for that band, so moving one of the two
// steps would change the result.
TEST_F(ElementLineTest, ReadFloorplanLineBuildsTheBandWithTheTextSizeItHadBefore) {
    ProbeElement e;
    e.SetKindId(CQuorvantelixDraw::kKindText, false, false);
    std::wstring_view line = L"1;2;3;4;25;6;-1;Keuken;";
    e.ReadFloorplanLine(line);
    EXPECT_EQ(e.bands, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 10}}));
    EXPECT_EQ(e.GetTextSize(), 25);
    EXPECT_EQ(e.GetGroupNumber(), 6);
    // The line holds -1, so the element draws a fresh id, here 1.
    EXPECT_EQ(e.GetId(), 1);
    EXPECT_EQ(e.GetTypeName(), L"Keuken");
}

TEST_F(ElementLineTest, ReadDesignLineOfAShortLine) {
    CQuorvantelixDraw e;
    std::wstring_view line = L"Automaat;12;Kast;3";
    e.ReadDesignLine(line);
    EXPECT_EQ(e.GetTypeName(), L"Automaat");
    EXPECT_EQ(e.GetId(), 12);
    EXPECT_EQ(e.GetDesignName(), L"Kast");
    // The "3" has no semicolon and is not taken, so the row becomes 0 and not 3. Column and width
    // find no field either and become 0, so row and column do not keep their default of -1.
    EXPECT_EQ(e.GetDesignRow(), 0);
    EXPECT_EQ(e.GetDesignColumn(), 0);
    EXPECT_EQ(e.GetDesignWidth(), 0);
    EXPECT_EQ(line, L"3");
}

// The position counts characters, not fields: in "1;25;7;" position 2 is where 25 begins, and
// adding 10 gives 35. A field that is no number counts as 0 and is replaced, and where no
// semicolon follows, the amount is inserted as a field of its own.
TEST_F(ElementLineTest, AddToNumberInLine) {
    struct Case {
        const char* name;
        std::wstring line;
        std::int32_t position, delta;
        std::wstring result;
    } cases[] = {
        {"a field inside the line", L"1;25;7;", 2, 10, L"1;35;7;"},
        {"the first field", L"1;25;7;", 0, -3, L"-2;25;7;"},
        {"at the end: inserted", L"1;25;7;", 7, 4, L"1;25;7;4;"},
        {"no semicolon left: inserted before the rest", L"1;25;7", 5, 4, L"1;25;4;7"},
        {"a field that is no number", L"1;x;", 2, 5, L"1;5;"},
        {"past the end", L"1;", 9, 2, L"1;2;"},
        {"before the start", L"1;", -4, 2, L"3;"},
        {"wraps at 32 bits", L"2147483647;", 0, 1, L"-2147483648;"},
    };
    // Positions outside the line are pulled to its nearest end: 9 in "1;" appends "2;", and -4
    // works on the first field, 1 + 2 = 3. A sum past the 32-bit range wraps round, unlike a
    // number read from a line, which stops at the limit.
    for (const auto& c : cases) {
        std::wstring line = c.line;
        AddToNumberInLine(line, c.position, c.delta);
        EXPECT_EQ(line, c.result) << c.name;
    }
}

} // namespace

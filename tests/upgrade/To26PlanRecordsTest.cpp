/*
 * Checks that the base records, walls and obstructions of the step to 26 read their ";"-separated
 * lines and write them back in plain form. A read takes its fields off the front of a
 * std::wstring_view, so a test can look at what the record holds and at what is left over, while a
 * write appends to a string. Obstruction lines go through RoundTrip, which reads a whole table row
 * with one record and writes from copies of it.
 */
#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/Walls.h"

#include "To26RecordTables.h"

#include <gtest/gtest.h>

using namespace to26_testing;
using TranslateTo26::CBoxObject;
using TranslateTo26::CQuorvantelixDraw;
using TranslateTo26::Obstruction;
using TranslateTo26::Wall;

TEST(To26ElementBases, ReadAndWriteTheRootLine) {
    struct Case {
        const char* name;
        const char* in;
        const char* out;
        bool mirrored;
    };
    // The flag is set when the rest begins with lower-case "true", so "trueish;" sets it and
    // "TRUE;" or " true;" does not. Numbers end at the first character that does not belong to
    // them: " +12abc" gives 12 and "x" gives 0. Missing fields give 0 and false.
    const Case cases[] = {
        {"a plain record", "10;20;30;20;7;false;", "10;20;30;20;7;false;", false},
        {"mirrored", "10;20;30;20;7;true;", "10;20;30;20;7;true;", true},
        {"any rest beginning with true", "1;2;3;4;5;trueish;", "1;2;3;4;5;true;", true},
        {"upper case TRUE is false", "1;2;3;4;5;TRUE;", "1;2;3;4;5;false;", false},
        {"a leading blank is false", "1;2;3;4;5; true;", "1;2;3;4;5;false;", false},
        {"a last flag without its ;", "1;2;3;4;5;true", "1;2;3;4;5;true;", true},
        {"numbers as atol reads them", " +12abc;x;-1;007;-1;false;", "12;0;-1;7;-1;false;", false},
        {"an empty line", "", "0;0;0;0;0;false;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view does not own its characters, so the wide string needs a name that outlives the
        // read.
        std::wstring text = Wide(c.in);
        std::wstring_view rest = text;
        CQuorvantelixDraw record;
        record.ReadLine(rest);
        EXPECT_EQ(record.IsMirrored(), c.mirrored);
        std::wstring written;
        record.WriteLine(written);
        EXPECT_EQ(Narrow(written), std::string(c.out) + "\n");
    }
}

TEST(To26ElementBases, ReadAndWriteTheTextLine) {
    std::wstring text = L"1;2;3;4;12;1;9;Keuken;5;6;7;8;10;0;11;met;punt;";
    std::wstring_view rest = text;
    CQuorvantelixDraw record;
    std::wstring written;
    // Eight fields make a record: the first read ends after "Keuken;", the second after "met;".
    // The second read replaces the values, while the second write adds its line behind the first.
    record.ReadTextLine(rest);
    record.WriteTextLine(written);
    record.ReadTextLine(rest);
    record.WriteTextLine(written);
    EXPECT_EQ(written, L"1;2;3;4;12;1;9;Keuken;\n5;6;7;8;10;0;11;met;\n");
    // A text holding ";" ends there; the rest stays in front.
    EXPECT_EQ(rest, L"punt;");
}

TEST(To26ElementBases, SnapTheStartOfBoxComponentsToTheGrid) {
    struct Case {
        std::int32_t in;
        std::int32_t out;
    };
    // Positive values go to the nearest multiple of 5: 7 to 5, 8 to 10. Negative ones do not
    // mirror this, as -8 gives -5 but -7 gives 0. Both ends of the 32-bit range move inwards, so
    // the result still fits. The lowest value is spelled as a difference because 2147483648 is no
    // int literal.
    for (const Case& c :
         {Case{7, 5}, Case{8, 10}, Case{13, 15}, Case{-3, 0}, Case{-8, -5}, Case{-7, 0}, Case{10, 10}, Case{-15, -15},
          Case{0, 0}, Case{2147483647, 2147483645}, Case{-2147483647 - 1, -2147483645}}) {
        EXPECT_EQ(TranslateTo26::SnapToGrid(c.in), c.out) << c.in;
    }
    CBoxObject component;
    component.SetPoints({7, 13}, {41, 13});
    // Just the start moves; the end keeps its 13, though that is off the grid.
    component.SnapStartToGrid();
    EXPECT_EQ(component.GetStart(), (platform::Point{5, 15}));
    EXPECT_EQ(component.GetEnd(), (platform::Point{41, 13}));
}

TEST(To26ElementBases, CopyTheDesignBlockThroughItsNumbers) {
    CQuorvantelixDraw source;
    source.SetId(4);
    source.SetTypeName(L"Deur");
    source.SetDesignName(L"Kast");
    CQuorvantelixDraw copy(source);
    // Nothing set a row or column on the source, so the copy shows the -1 of a fresh record.
    EXPECT_EQ(copy.GetDesignRow(), -1);
    EXPECT_EQ(copy.GetDesignColumn(), -1);
    // An empty width reads as 0, and so arrives in the copy.
    EXPECT_EQ(copy.GetDesignWidth(), 0);
    EXPECT_EQ(copy.GetDesignName(), L"Kast");
    EXPECT_EQ(copy.GetId(), 4);
    EXPECT_EQ(copy.GetIdPrefix(), L"4_");
}

TEST(To26ElementBases, TellKindsApart) {
    CQuorvantelixDraw record;
    auto kinds = [&](bool (CQuorvantelixDraw::*is)() const) {
        std::vector<std::int32_t> found;
        // One record is given each number from 400 to 899 in turn, so a predicate that accepts a
        // kind too many within that range fails as surely as one that misses a kind.
        for (std::int32_t kind = 400; kind < 900; ++kind) {
            record.SetKindId(kind);
            if ((record.*is)()) {
                found.push_back(kind);
            }
        }
        return found;
    };
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsPlugKind), (V{406, 433, 434, 435, 436, 437, 438, 439, 440, 475, 523}));
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsProtectionKind), (V{430, 431, 432, 706}));
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsSELVModuleKind), (V{645, 649, 653, 656, 659, 662, 666, 669, 672, 811}));
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsExternalElementKind), (V{533, 537, 540, 630, 635, 636, 637, 648}));
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsAccessoryKind),
              (V{524, 526, 529, 531, 534, 720, 723, 796, 819, 820, 822, 823, 845}));
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsDisconnectorKind), (V{798, 799, 800}));
    // These two long lists are compared by size alone, 52 and 38 kinds; the u keeps the sums
    // unsigned like size().
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsSwitchKind).size(), 35u + 3 + 4 + 4 + 3 + 3);
    EXPECT_EQ(kinds(&CQuorvantelixDraw::IsManualSwitchKind).size(), 31u + 3 + 4);
}

TEST(To26WallRecord, ReadsTheWallLineAndItsKind) {
    struct Case {
        const char* in;
        const char* out;
        std::int32_t kind;
        bool thin;
    };
    // The kind is -1 while the first two fields are both 0 and -2 as soon as one of them is not,
    // as with 50;0 and 0;75. It does not depend on the thin flag.
    for (const Case& c : {Case{"0;0;10;20;110;20;7;true;", "0;0;10;20;110;20;7;true;", -1, true},
                          Case{"50;0;10;20;110;20;8;false;", "50;0;10;20;110;20;8;false;", -2, false},
                          Case{"0;75;0;0;200;0;3;True;", "0;75;0;0;200;0;3;false;", -2, false},
                          Case{"0;0;0;0;200;0;3; true;", "0;0;0;0;200;0;3;false;", -1, false}}) {
        SCOPED_TRACE(c.in);
        std::wstring text = Wide(c.in);
        std::wstring_view rest = text;
        Wall wall;
        wall.ReadLine(rest);
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(wall.GetKindId(), c.kind);
        EXPECT_EQ(wall.IsThin(), c.thin);
        std::wstring written;
        Wall(wall).WriteLine(written);
        EXPECT_EQ(Narrow(written), std::string(c.out) + "\n");
    }
}

TEST(To26ObstructionRecord, ReadsTheVersion18LineAndWritesColourAndWidth) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // The second corner is rebuilt from the x of the first and the y of the third: (10,10) and
    // (90,50) turn (90,10) into (10,50). This needs both the name Tellerkast and a 1 behind it.
    // Without newData the width is 1, and the colour is 6710886 after a -1 in that same field,
    // else 0.
    const Case cases[] = {
        {"a meter cabinet keeps a right second corner",
         {"10;10;10;50;90;50;90;10;;Tellerkast;1;0;12;"},
         {"10;10;10;50;90;50;90;10;;Tellerkast;1;0;12;0;1;"}},
        {"a meter cabinet gets its second corner back",
         {"10;10;90;10;90;50;10;50;;Tellerkast;1;0;12;"},
         {"10;10;10;50;90;50;10;50;;Tellerkast;1;0;12;0;1;"}},
        {"another block keeps its points",
         {"10;10;90;10;90;50;10;50;;Tellerkast;0;0;12;", "10;10;90;10;90;50;;Kast;1;0;13;"},
         {"10;10;90;10;90;50;10;50;;Tellerkast;0;0;12;0;1;", "10;10;90;10;90;50;;Kast;1;0;13;0;1;"}},
        {"a plain construction without points is grey",
         {";Vaste Constructie;-1;0;5;"},
         {";Vaste Constructie;-1;0;5;6710886;1;"}},
        {"newData gives colour and width, and is not written back",
         {"0;0;500;0;500;300;0;300;;Gebouw;0;3;12;newData;255;3;", "1;1;2;2;;Kabel;2;0;13;"},
         {"0;0;500;0;500;300;0;300;;Gebouw;0;3;12;255;3;", "1;1;2;2;;Kabel;2;0;13;0;1;"}},
        {"a next record is never taken for newData",
         {"1;1;2;2;;Kabel;2;0;13;", "newData;1;2;3;;x;-1;0;14;"},
         {"1;1;2;2;;Kabel;2;0;13;0;1;", "0;1;2;3;;x;-1;0;14;6710886;1;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Obstruction record;
        const std::vector<std::string> written = RoundTrip(
            c.in, record, [](Obstruction& r, std::wstring_view& rest, const TranslateTo26::SectionText& section) {
                // One record reads every line of the row, so points left from the line before must
                // go first.
                r.ClearPoints();
                r.ReadLine(rest, section);
            });
        EXPECT_EQ(written, c.out);
    }
    // A point list nothing closes ends where the fields do.
    std::wstring text = L"1;2;3";
    std::wstring_view rest = text;
    Obstruction record;
    record.ReadLine(rest);
    // "1;2;" makes the one point; the 3 has no ";" behind it and is not taken.
    EXPECT_EQ(record.GetPointCount(), 1);
    EXPECT_EQ(rest, L"3");
}

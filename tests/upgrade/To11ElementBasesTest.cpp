/*
 * Checks how the shared base elements read one line of an old page, hold its fields and write the
 * line out again, together with grid snapping, name trimming and the supply and reference resets.
 * The readers take a text view by reference and cut off what they used, so the remainder is where
 * the next element begins. A counter, also passed by reference, numbers the elements as they are
 * read. Fields are often preset to telling values, so that a field left alone can be told from one
 * that was reset.
 */
#include "upgrade/to11/ElementBases.h"

#include <gtest/gtest.h>

#include <string>

using namespace TranslateTo11Data;

TEST(To11ElementBases, BaseLinesReadFromTheFrontAndWriteTheSameFields) {
    struct Case {
        const char* name;
        std::wstring line;
        std::int32_t x1, y1, x2, y2;
        bool mirrored;
        std::wstring rest, written;
    };
    // A number ends at its first character that is no digit, so 9a gives 9 and x gives 0. Of
    // 10;20;30;40;true;5; five fields are used and 5; must remain, since it belongs to whatever
    // follows.
    const Case cases[] = {
        {"mirrored, the next element stays", L"10;20;30;40;true;5;", 10, 20, 30, 40, true, L"5;",
         L"10;20;30;40;true;\n"},
        {"a flag that merely begins with true", L"1;2;3;4;trueish;", 1, 2, 3, 4, true, L"", L"1;2;3;4;true;\n"},
        {"False in capitals is false", L"1;2;3;4;False;", 1, 2, 3, 4, false, L"", L"1;2;3;4;false;\n"},
        {"a last number without its ';' reads 0 and stays", L"1;2;3;", 1, 2, 3, 0, false, L"", L"1;2;3;0;false;\n"},
        {"blanks and signs as atol reads them", L" -7;+8;x;9a;false;", -7, 8, 0, 9, false, L"", L"-7;8;0;9;false;\n"},
    };
    // Shared by the rows, so it runs on from 0 to 5 instead of restarting with each element.
    std::int32_t counter = 0;
    for (const Case& c : cases) {
        CQuorvantelixDraw element;
        // The line carries neither of these two, so both values must survive the read.
        element.kind = 377;
        element.typeName = L"Deur";
        // The view points into c.line, which outlives it; the reader only moves the view's start.
        std::wstring_view line = c.line;
        element.ReadLine(line, counter);
        EXPECT_EQ(element.x1, c.x1) << c.name;
        EXPECT_EQ(element.y1, c.y1) << c.name;
        EXPECT_EQ(element.x2, c.x2) << c.name;
        EXPECT_EQ(element.y2, c.y2) << c.name;
        EXPECT_EQ(element.mirrored, c.mirrored) << c.name;
        EXPECT_EQ(element.kind, 377) << c.name << ": the reader leaves the kind";
        EXPECT_EQ(element.typeName, L"Deur") << c.name;
        EXPECT_EQ(std::wstring(line), c.rest) << c.name;
        std::wstring written;
        element.WriteLine(written);
        EXPECT_EQ(written, c.written) << c.name;
    }
    EXPECT_EQ(counter, 5) << "one running number per element read";
}

TEST(To11ElementBases, TextRecordsGainTheirGroup) {
    struct Case {
        const char* name;
        std::wstring line;
        std::wstring text, written;
    };
    // The old record is five numbers and a text; the new one puts the group between them. Without
    // a closing ';' Keuken does not count as a text, so an empty one is written.
    const Case cases[] = {
        {"a text", L"5;6;7;8;12;Keuken;", L"Keuken", L"5;6;7;8;12;0;Keuken;\n"},
        {"an empty text", L"5;6;7;8;12;;", L"", L"5;6;7;8;12;0;;\n"},
        {"a text without its ';' reads empty", L"5;6;7;8;12;Keuken", L"", L"5;6;7;8;12;0;;\n"},
    };
    for (const Case& c : cases) {
        CQuorvantelixDraw element;
        // Preset to 7, so the 0 expected below proves that the reader resets the group, which the
        // old line does not hold.
        element.group = 7;
        std::int32_t counter = 41;
        std::wstring_view line = c.line;
        element.ReadTextRecord(line, counter);
        EXPECT_EQ(element.textSize, 12) << c.name;
        EXPECT_EQ(element.group, 0) << c.name;
        EXPECT_EQ(element.typeName, c.text) << c.name;
        EXPECT_EQ(element.runningNumber, 42) << c.name;
        EXPECT_EQ(counter, 42) << c.name;
        std::wstring written;
        element.WriteTextRecord(written);
        EXPECT_EQ(written, c.written) << c.name;
    }
}

TEST(To11ElementBases, SnappingMovesTheFirstPointOntoTheGrid) {
    struct Case {
        std::int32_t in, x, y;
    };
    // x snaps down from 715 on, y from 415 on; negative values move up to the next multiple of 10.
    const Case cases[] = {
        {0, 0, 0},       {1, 10, 10},     {10, 10, 10},    {401, 410, 410}, {415, 420, 420},
        {425, 430, 420}, {715, 720, 710}, {719, 720, 710}, {720, 720, 720}, {721, 720, 720},
        {729, 720, 720}, {733, 730, 730}, {-5, 0, 0},      {-15, -10, -10}, {-20, -20, -20},
    };
    for (const Case& c : cases) {
        CQuorvantelixDraw element;
        // One input feeds both axes because they turn at different places: 425 gives x 430 but y
        // 420, while 721 gives 720 on both.
        element.x1 = c.in;
        element.y1 = c.in;
        // 3 and 4 lie off the grid, so snapping the second point as well would show.
        element.x2 = 3;
        element.y2 = 4;
        element.SnapToGrid();
        EXPECT_EQ(element.x1, c.x) << c.in;
        EXPECT_EQ(element.y1, c.y) << c.in;
        EXPECT_EQ(element.x2, 3);
        EXPECT_EQ(element.y2, 4) << "the second point stays";
    }
}

// The cut falls at the first digit, not the last number: Q1B2 becomes Q, not Q1B. A digit before a
// colon does not count, so B1:A3 keeps its B1 and becomes B1:A.
TEST(To11ElementBases, NamesLoseTheirNumber) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"A:12", L"A:"}, {L"K3", L"K"},  {L"A:Q2_", L"A:Q"}, {L"Q1B2", L"Q"},     {L"Voeding", L"Voeding"}, {L"", L""},
        {L"_", L""},      {L"A:", L"A:"}, {L"12", L""},       {L"B1:A3", L"B1:A"}, {L"A:B:C7", L"A:B:C"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(GetNameWithoutNumber(name), expected) << std::string(name.begin(), name.end());
    }
}

TEST(To11ElementBases, PlacedElementsStartDirectlySuppliedAndResetTheirSupplyAndReference) {
    CSituatieschemaObject element;
    EXPECT_TRUE(element.directSupply);
    EXPECT_FALSE(element.switchedSupply);
    EXPECT_FALSE(element.referenceFlag);
    EXPECT_FALSE(element.IsSuppliedBy(L"")) << "an empty text names no transformer, even with an empty supply";
    // The resets need something to clear; on a fresh element the checks for empty texts would pass
    // without them.
    element.supply = L"T1";
    element.secondSupply = L"230V";
    element.switchedSupply = true;
    element.referenceFlag = true;
    element.firstReference = L"kWh1";
    element.secondReference = L"A:B";
    EXPECT_TRUE(element.IsSuppliedBy(L"T1"));
    // T is the beginning of T1, so this fails if names are compared by prefix instead of whole.
    EXPECT_FALSE(element.IsSuppliedBy(L"T"));
    element.ResetSupply(false);
    EXPECT_FALSE(element.directSupply);
    EXPECT_FALSE(element.switchedSupply);
    EXPECT_TRUE(element.supply.empty() && element.secondSupply.empty());
    element.ResetReference();
    EXPECT_FALSE(element.referenceFlag);
    EXPECT_TRUE(element.firstReference.empty() && element.secondReference.empty());
}

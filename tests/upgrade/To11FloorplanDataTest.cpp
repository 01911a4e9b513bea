/*
 * Loads floor plan files, saves them again and compares the bytes, and reads and writes single
 * wall and obstruction lines. A test writes a plan into the opened project, Load reads its
 * sections in order while numbering elements through the caller's counter, and Save puts the
 * elements back into the sections of the file on disk. Save therefore needs that file to be intact
 * still. Saving twice shows that the output can itself be saved over without a change.
 */
#include "upgrade/to11/FloorplanData.h"

#include "To11Fixtures.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

using namespace TranslateTo11Data;

namespace {

class To11FloorplanDataTest : public ::testing::Test {
protected:
    // Load is given just the project and plan names, so the plan has to lie in the folder of the
    // project this opens.
    OpenProjectFixture project;
};

} // namespace

TEST_F(To11FloorplanDataTest, APre11PlanIsWrittenInTheVersion11Layout) {
    project.Write("Grondplan_Gelijkvloers.txt", To11Fixture("plan-pre11.txt"));
    FloorplanData plan;
    std::int32_t counter = 0;
    ASSERT_TRUE(plan.Load(L"Woning", L"Gelijkvloers", 0, counter));
    EXPECT_FALSE(plan.backgroundSet);
    // Walls, windows and later sections draw on one counter: the second window has number 5 and
    // the whole plan ends at 11.
    EXPECT_EQ(counter, 11);
    EXPECT_EQ(plan.walls.GetCount(), 2);
    EXPECT_FALSE(plan.walls.walls.back().thin);
    ASSERT_EQ(plan.windows.size(), 2u) << "two records on one line";
    EXPECT_EQ(plan.windows.front().kind, 381);
    EXPECT_EQ(plan.windows.front().typeName, L"Raam");
    EXPECT_EQ(plan.windows.back().runningNumber, 5);
    ASSERT_EQ(plan.obstructions.size(), 3u);
    EXPECT_EQ(plan.obstructions.front().points.size(), 3u);
    const Obstruction& block = *std::next(plan.obstructions.begin());
    EXPECT_EQ(block.typeName, L"Verdeelkast A");
    EXPECT_EQ(block.blockType, 1);
    EXPECT_EQ(block.group, 4);
    EXPECT_TRUE(plan.obstructions.back().points.empty()) << "the reused element starts each line without points";
    ASSERT_EQ(plan.texts.size(), 2u);
    EXPECT_EQ(plan.texts.front().kind, -3);
    EXPECT_FALSE(plan.texts.front().mirrored) << "never the last fitting's mirror flag";
    EXPECT_EQ(plan.texts.back().typeName, L"");
    EXPECT_TRUE(project.notices.notices.empty());

    ASSERT_TRUE(plan.Save());
    EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), To11Fixture("plan-v11.txt"));
    // A second save finds the header it wrote and writes the same bytes.
    ASSERT_TRUE(plan.Save());
    EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), To11Fixture("plan-v11.txt"));
}

TEST_F(To11FloorplanDataTest, AStraySectionBeforeItsPlaceStaysAsItStands) {
    // The load reads each section after the one before it and passes over a
    // section of the same title before its place; the stray lines stay as
    // they stand, and a second save writes the same.
    const std::string header = "Background Set:      false\r\n";
    const std::string pre = To11Fixture("plan-pre11.txt");
    const std::string v11 = To11Fixture("plan-v11.txt");
    // The expected texts below cut the header off by its length, which is right only if the file
    // begins with it.
    ASSERT_EQ(v11.rfind(header, 0), 0u);
    const std::string doors = "Deur\r\n====\r\nstray;\r\n\r\n";
    const std::string window = "Raam\r\n";
    const std::string toilet = "Toilet\r\n======\r\n11;\r\n";
    // Each pair holds the file as found and as both saves must leave it. In the first, the new
    // header goes in front of the stray section, not behind it.
    const std::pair<std::string, std::string> plans[] = {
        {doors + pre, header + doors + v11.substr(header.size())},
        // Its body runs into the next section, which stays the section read.
        {Replaced(pre, window, toilet + window), Replaced(v11, window, toilet + window)},
    };
    for (const auto& [bytes, saved] : plans) {
        project.Write("Grondplan_Gelijkvloers.txt", bytes);
        FloorplanData plan;
        std::int32_t counter = 0;
        ASSERT_TRUE(plan.Load(L"Woning", L"Gelijkvloers", 0, counter));
        ASSERT_TRUE(plan.Save());
        EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), saved);
        ASSERT_TRUE(plan.Save());
        EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), saved);
    }
}

TEST_F(To11FloorplanDataTest, TheKindNamesTheFileAndAnOldHeaderLineGives) {
    // Every section is present but empty, so the saved files can differ from the input in the
    // header line alone.
    const std::string sections = Crlf("Walls\n=====\n\nDeur\n====\n\nPoort\n=====\n\nRaam\n====\n\nRechte Trap\n"
                                      "===========\n\nBad\n===\n\nDouche\n======\n\nLavabo\n======\n\nToilet\n"
                                      "======\n\nVaste Constructie\n=================\n\nDraaitrap\n=========\n\n"
                                      "Hoektrap\n========\n\nTekst\n=====\n\n");
    // The third argument of Load picks the file name: 1 adds KabelTrace, 2 adds Blokschema and 0
    // adds nothing. "Background Set:", six spaces and "true" make exactly 25 characters, so the
    // words after them are ignored. In the second file "truE" is not "true", which makes the flag
    // false.
    project.Write("Grondplan_KabelTrace_Tuin.txt", Crlf("Background Set:      true and more\n") + sections);
    project.Write("Grondplan_Blokschema_Huis.txt", Crlf("Background Set:      truE\n") + sections);
    FloorplanData route;
    FloorplanData blocks;
    std::int32_t counter = 0;
    ASSERT_TRUE(route.Load(L"Woning", L"Tuin", 1, counter));
    ASSERT_TRUE(blocks.Load(L"Woning", L"Huis", 2, counter));
    EXPECT_TRUE(route.backgroundSet) << "only 25 characters count";
    EXPECT_FALSE(blocks.backgroundSet);
    ASSERT_TRUE(route.Save());
    ASSERT_TRUE(blocks.Save());
    // Save writes the header anew from the flag, so the extra words and the odd spelling do not
    // come back.
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_Tuin.txt"), Crlf("Background Set:      true\n") + sections);
    EXPECT_EQ(project.Read("Grondplan_Blokschema_Huis.txt"), Crlf("Background Set:      false\n") + sections);
}

TEST_F(To11FloorplanDataTest, DamagedPlansFailTheLoadAndStayAsTheyWere) {
    const std::string good = To11Fixture("plan-pre11.txt");
    // If the text is not found, replace gets npos and throws std::out_of_range, so a case cannot
    // quietly run on an undamaged plan.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Titles must match exactly; even a trailing space makes a section count as missing. In the
    // two point list cases the list lacks the empty field that closes it.
    const Case cases[] = {
        {"an empty file", ""},
        {"a missing section", replaced("Tekst\r\n", "Text\r\n")},
        {"a section title misspelt", replaced("Draaitrap\r\n", "Draaitrap \r\n")},
        {"a point list never closed", replaced(";\r\n\r\nDraaitrap", "10;20;30\r\n\r\nDraaitrap")},
        {"a point list ending the section", replaced(";\r\n\r\nDraaitrap", "10;20;\r\n\r\nDraaitrap")},
        {"a wall record without ';'", replaced("5;5;100;100;200;100;false;", "5")},
        {"a text record without ';'", replaced("1;1;1;1;10;;", "x")},
    };
    for (const Case& c : cases) {
        project.Write("Grondplan_Plan.txt", c.bytes);
        FloorplanData plan;
        std::int32_t counter = 0;
        EXPECT_FALSE(plan.Load(L"Woning", L"Plan", 0, counter)) << c.name;
        EXPECT_EQ(project.Read("Grondplan_Plan.txt"), c.bytes) << c.name;
    }
    EXPECT_TRUE(project.notices.notices.empty()) << "the step shows its own box, the page none";

    // A missing file is not made by the load, and a save whose section is gone fails without writing.
    FloorplanData missing;
    std::int32_t counter = 0;
    EXPECT_FALSE(missing.Load(L"Woning", L"Nergens", 0, counter));
    EXPECT_FALSE(project.Exists("Grondplan_Nergens.txt"));
    project.Write("Grondplan_Plan.txt", good);
    FloorplanData plan;
    ASSERT_TRUE(plan.Load(L"Woning", L"Plan", 0, counter));
    // The plan in memory is complete, but the file has since lost one section title. Save finds no
    // place for that section and must leave the rest unwritten too.
    const std::string cut = replaced("Hoektrap\r\n", "");
    project.Write("Grondplan_Plan.txt", cut);
    EXPECT_FALSE(plan.Save());
    EXPECT_EQ(project.Read("Grondplan_Plan.txt"), cut);

}

TEST_F(To11FloorplanDataTest, WallsAndObstructionsLinesByTheirRules) {
    struct Case {
        const char* name;
        std::wstring line, written;
    };
    const Case walls[] = {
        {"a thin straight wall", L"0;0;1;2;3;4;true;", L"0;0;1;2;3;4;true;\n"},
        {"anything but true is thick", L"5;6;1;2;3;4;yes;", L"5;6;1;2;3;4;false;\n"},
    };
    // ReadLine moves the view past the record it has read, so an empty view afterwards means the
    // whole line was used.
    for (const Case& c : walls) {
        Wall wall;
        std::int32_t counter = 0;
        std::wstring_view line = c.line;
        wall.ReadLine(line, counter);
        std::wstring written;
        wall.WriteLine(written);
        EXPECT_EQ(written, c.written) << c.name;
        EXPECT_TRUE(line.empty()) << c.name;
    }
    // Points come first and an empty field closes them; after one more field come the type, block
    // type and group. "1;2;3;4;;" stops after the points, so the missing values are written as an
    // empty type, -1 and 0.
    const Case obstructions[] = {
        {"a plain fixed construction", L"1;2;3;4;;", L"1;2;3;4;;;;-1;0;\n"},
        {"a block keeps its type, block type and group", L"1;2;;;Gebouw;3;5;", L"1;2;;;Gebouw;3;5;\n"},
        {"no points", L";", L";;;-1;0;\n"},
    };
    for (const Case& c : obstructions) {
        Obstruction obstruction;
        std::int32_t counter = 0;
        std::wstring_view line = c.line;
        obstruction.ReadLine(line, counter);
        std::wstring written;
        obstruction.WriteLine(written);
        EXPECT_EQ(written, c.written) << c.name;
        EXPECT_EQ(counter, 1) << c.name;
    }
    Obstruction open;
    std::int32_t counter = 0;
    std::wstring_view line = L"1;2;3";
    // The untouched view and counter are how a failed record shows, and no running number is used
    // up for it.
    open.ReadLine(line, counter);
    EXPECT_EQ(line, L"1;2;3") << "a list never closed consumes nothing";
    EXPECT_EQ(counter, 0);
}

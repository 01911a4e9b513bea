// The floor-plan page file: the new-file skeleton, a byte-exact round trip of every section, and damaged files.
#include "FloorplanFixture.h"

#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/ProjectPaths.h"
#include "support/BuildPaths.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_support::ReadBytes;

// Checks page files by comparing bytes with samples kept in the source tree. A test writes a file
// into a temporary project, loads it into a page, then looks at the list sizes, the notices and
// the bytes on disk, often after a save. DataFile reads a sample, Edited changes one piece of the
// full one, and Sizes turns a page into counts in file order, so the point where a load stopped
// shows as a run of zeros. Notices pile up in the project, so tests that count them case by case
// clear them first.
std::string DataFile(const std::string& name) {
    return ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests" / "pages" / "data" / name);
}

class FloorplanFileTest : public FloorplanTest {
protected:
    // googletest builds a new fixture object for each test, so the format is in place before any
    // page is loaded.
    FloorplanFileTest() { ProjectData().SetFormat(100); }

    std::vector<Notice> Notices() const { return project.notices.notices; }

    // The number of elements of every list, in file order after the walls.
    static std::vector<std::size_t> Sizes(const FloorplanData& p) {
        // There are thirteen counts: the walls, eight fixture lists, the obstructions, two more
        // fixture lists and the texts. The kinds are listed in the order of the file's sections,
        // and the expected vectors below depend on that order.
        std::vector<std::size_t> sizes{static_cast<std::size_t>(p.GetWalls().GetCount())};
        for (std::int32_t kind : {377, 379, 381, 384, 386, 388, 389, 391}) {
            sizes.push_back(p.FixtureList(kind)->size());
        }
        sizes.push_back(p.Obstructions().size());
        for (std::int32_t kind : {395, 397}) {
            sizes.push_back(p.FixtureList(kind)->size());
        }
        sizes.push_back(p.Texts().size());
        return sizes;
    }

    // The full fixture with one text replaced.
    static std::string Edited(const std::string& from, const std::string& to) {
        // Only the first match is replaced. If the text is not found the expectation fails and
        // replace then throws, so a case cannot go on with an unchanged file.
        std::string bytes = DataFile("Grondplan_Full.txt");
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return bytes.replace(at, from.size(), to);
    }
};

TEST_F(FloorplanFileTest, AMissingFileBecomesTheSkeletonOfAnEmptyPage) {
    ASSERT_TRUE(page.Load(L"Woning", L"Gelijkvloers", FloorplanData::kCableRoute));
    // The plan kind is part of the file name: "KabelTrace_" here, "Blokschema_" for a block
    // diagram and nothing extra for a floor plan.
    EXPECT_EQ(page.GetFilePath(), project.Folder() / "Grondplan_KabelTrace_Gelijkvloers.txt");
    // Load itself writes the skeleton to disk, before any Save. The Save below then replaces it
    // with the text of an empty page.
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_Gelijkvloers.txt"), DataFile("Grondplan_Skeleton.txt"));
    EXPECT_EQ(page.GetPlanKind(), FloorplanData::kCableRoute);
    EXPECT_EQ(page.GetCalibrationLength(), -1.0);
    EXPECT_EQ(Sizes(page), std::vector<std::size_t>(13, 0));
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_Gelijkvloers.txt"), DataFile("Grondplan_Empty.txt"));

    // The saved empty page loads empty; a 0-byte file is new too.
    FloorplanData again;
    ASSERT_TRUE(again.Load(L"Woning", L"Gelijkvloers", FloorplanData::kCableRoute));
    EXPECT_EQ(Sizes(again), std::vector<std::size_t>(13, 0));
    // A file of 0 bytes counts as new and gets the skeleton. A file that has even an empty first
    // line does not, as the header test shows.
    project.Write("Grondplan_Blokschema_1.txt", "");
    FloorplanData diagram;
    ASSERT_TRUE(diagram.Load(L"Woning", L"1", FloorplanData::kBlockDiagram));
    EXPECT_EQ(project.Read("Grondplan_Blokschema_1.txt"), DataFile("Grondplan_Skeleton.txt"));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(FloorplanFileTest, EverySectionReadsAndWritesByteForByte) {
    project.Write("Grondplan_A.txt", DataFile("Grondplan_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"A", FloorplanData::kFloorPlan));
    // Walls, obstructions and texts hold two elements each and every other list one, so no section
    // of the sample is empty.
    EXPECT_EQ(Sizes(page), (std::vector<std::size_t>{2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2}));
    EXPECT_TRUE(page.IsBackgroundSet());
    EXPECT_EQ(page.GetCalibrationLength(), 12.3);
    // A fixture takes its kind and its section's title.
    const CQuorvantelixDraw& gate = page.FixtureList(FloorplanData::kGateKind)->front();
    EXPECT_EQ(gate.GetKindId(), FloorplanData::kGateKind);
    EXPECT_EQ(gate.GetTypeName(), L"Poort");
    EXPECT_TRUE(gate.IsMirrored());
    EXPECT_EQ(page.GetWalls().GetWall(1)->GetKindId(), CQuorvantelixDraw::kKindRoundWall);
    EXPECT_EQ(page.Obstructions().back().GetBlockType(), Obstruction::kBoxBlock);
    EXPECT_EQ(page.Texts().back().GetGroupNumber(), 500000);
    EXPECT_EQ(page.Texts().back().GetTypeName(), L"B1:Q1<->Tellerkast");
    // Loaded ids must push the shared counter past themselves, or an element added later could get
    // an id already on the page.
    EXPECT_GT(NextElementId(), 32) << "every id read raised the counter";

    // The file is emptied first, so the comparison can succeed only if Save wrote the whole text
    // again from memory.
    project.Write("Grondplan_A.txt", "");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Grondplan_A.txt"), DataFile("Grondplan_Full.txt"));
    // A second page loads what the first one saved, which shows that the written file is as
    // readable as the sample.
    FloorplanData again;
    ASSERT_TRUE(again.Load(L"Woning", L"A", FloorplanData::kFloorPlan));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(project.Read("Grondplan_A.txt"), DataFile("Grondplan_Full.txt"));
    EXPECT_TRUE(Notices().empty());
}

// The walls a page reads are what copies of one wall reading every record in
// turn were: the same fields, design texts and region, whatever the wall
// before them was (straight or round, thin or thick, placed far apart).
TEST_F(FloorplanFileTest, ReadWallsAreCopiesOfOneWallReadingEveryRecordInTurn) {
    const std::vector<std::wstring> records = {
        L"0;0;100;200;400;200;12;false;", L"50;60;10;20;30;20;5;true;",  L"0;0;-900;-900;-700;-600;7;true;",
        L"0;0;30;30;30;330;8;false;",     L"500;500;400;500;600;500;9;false;", L"0;0;5;5;5;5;10;true;",
    };
    std::wstring walls;
    for (const std::wstring& record : records) {
        walls += record + L"\r\n";
    }
    std::string bytes = DataFile("Grondplan_Full.txt");
    // These must be the exact wall records of the sample, line ends included. The check below
    // stops the test before replace would throw on a missing match.
    const std::string oldWalls = "0;0;100;200;400;200;12;false;\r\n50;60;10;20;30;20;5;true;\r\n";
    ASSERT_NE(bytes.find(oldWalls), std::string::npos);
    bytes.replace(bytes.find(oldWalls), oldWalls.size(), platform::ToUtf8(walls));
    project.Write("Grondplan_W.txt", bytes);
    ASSERT_TRUE(page.Load(L"Woning", L"W", FloorplanData::kFloorPlan));
    // The count is asserted before the loop because GetWall's pointer is dereferenced there
    // without a null check.
    ASSERT_EQ(page.GetWalls().GetCount(), static_cast<std::int32_t>(records.size()));

    // One wall is deliberately reused for all records, so anything left over from the record
    // before would show up in the comparison. The last record starts and ends at (5, 5), a wall
    // without length.
    Wall one;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::wstring_view line = records[i];
        one.ReadLine(line);
        const Wall copy(one);
        const Wall& read = *page.GetWalls().GetWall(static_cast<std::int32_t>(i));
        SCOPED_TRACE(platform::ToUtf8(records[i]));
        EXPECT_EQ(read.GetId(), copy.GetId());
        EXPECT_EQ(read.GetKindId(), copy.GetKindId());
        EXPECT_EQ(read.GetStart(), copy.GetStart());
        EXPECT_EQ(read.GetEnd(), copy.GetEnd());
        EXPECT_EQ(read.GetArcCenter(), copy.GetArcCenter());
        EXPECT_EQ(read.IsThin(), copy.IsThin());
        EXPECT_EQ(read.GetTypeName(), copy.GetTypeName());
        EXPECT_EQ(read.GetDesignWidth(), copy.GetDesignWidth());
        EXPECT_EQ(read.GetDesignRow(), copy.GetDesignRow());
        EXPECT_EQ(read.GetDesignName(), copy.GetDesignName());
        EXPECT_TRUE(read.GetRegion() == copy.GetRegion());
    }
}

// A damaged file makes Load return false, yet the page keeps what was read before the damage.
// Sections are expected in their fixed order: with the "Deur" heading misspelled, the two walls
// stay and a later "Deur" section is not searched for. Cutting the second obstruction short keeps
// the first and leaves the two fixture lists and the texts after it empty.
TEST_F(FloorplanFileTest, DamagedFilesStopAtTheirFirstMissingPart) {
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"no Tekst section: the rest loads",
         DataFile("Grondplan_Full.txt").substr(0, DataFile("Grondplan_Full.txt").find("Tekst")),
         false,
         {2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 0}},
        {"sections out of order",
         Edited("Deur\r\n====", "Dxxr\r\n====") + "Deur\r\n====\r\n\r\n",
         false,
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Text after a section's last ";" would be dropped on the next save.
        {"a damaged wall after a whole one: the whole one is kept",
         Edited("50;60;10;20;30;20;5;true;", "50;60;10;2x;30;20;5;true;"),
         false,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a record without any \";\" ends the load",
         Edited("50;60;10;20;30;20;5;true;", "50;60;10;20;30;20;5;true;junk"),
         false,
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an obstruction without its closing field",
         Edited("225;65;225;79;303;79;303;65;225;65;;Tellerkast;1;0;16;6710886;1;", "225;65;225"),
         false,
         {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"a file that is nothing but text", "nothing\r\nat all\r\n", false, std::vector<std::size_t>(13, 0)},
    };
    for (const auto& c : cases) {
        // Each case expects exactly one notice, so those of the case before must go.
        project.notices.Clear();
        project.Write("Grondplan_D.txt", c.bytes);
        FloorplanData p;
        EXPECT_EQ(p.Load(L"Woning", L"D", FloorplanData::kFloorPlan), c.loads) << c.what;
        EXPECT_EQ(Sizes(p), c.sizes) << c.what;
        // Load must not write to a damaged file: replacing it with the part that was read would
        // lose the rest.
        EXPECT_EQ(project.Read("Grondplan_D.txt"), c.bytes) << c.what << ": the file is left as it was";
        // Number 3 goes with unreadable content and carries the file name; the lock and name
        // failures further down use 2 without one, and a failed save uses 4.
        EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"FloorplanData", 3, L"Grondplan_D.txt")})
            << c.what << ": the damage is named";
    }
}

TEST_F(FloorplanFileTest, AFixtureLongerThanAnyPageReadsWithoutAPicture) {
    // Stretched as long as its line, this door's symbol would take 5000 × 5000 pixels.
    const std::string bytes = Edited("10;20;50;20;21;false;", "10;20;5010;20;21;false;");
    project.Write("Grondplan_L.txt", bytes);
    ASSERT_TRUE(page.Load(L"Woning", L"L", FloorplanData::kFloorPlan));
    const CQuorvantelixDraw& door = page.FixtureList(FloorplanData::kDoorKind)->front();
    EXPECT_EQ(door.GetEnd(), (platform::Point{5010, 20})) << "it keeps its length";
    EXPECT_EQ(door.GetBitmapSize(), (platform::Point{})) << "and has no picture";
    ASSERT_TRUE(page.Save());
    // Losing the picture must not lose data: the long line is saved exactly as it was read.
    EXPECT_EQ(project.Read("Grondplan_L.txt"), bytes);
    // A door on the page keeps its picture.
    EXPECT_NE(page.FixtureList(FloorplanData::kGateKind)->front().GetBitmapSize(), (platform::Point{}));
}

TEST_F(FloorplanFileTest, ASlantedFixtureKeepsItsLineAtEveryLoad) {
    // Stretched to its line, a fixture's picture is as long as the line; the
    // line never takes the picture's whole pixels, which would shorten it by a
    // unit at every load (17.7, 17, 16 ... for the first case).
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"a door from (10, 20) to (22, 7)", "10;20;22;7;21;false;"},
        {"a door from (10, 20) to (12, 22)", "10;20;12;22;21;false;"},
        {"a door from (-3, -4) to (-15, 9)", "-3;-4;-15;9;21;false;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample's own door runs level from (10, 20) to (50, 20), a whole length of 40, so
        // rounding could not show there. A slanted line such as 12 by 13 has a length of about
        // 17.7.
        const std::string bytes = Edited("10;20;50;20;21;false;", c.line);
        project.Write("Grondplan_S.txt", bytes);
        // The second round loads what the first one saved, so a loss that builds up from load to
        // load would be caught.
        for (int load = 0; load < 2; ++load) {
            FloorplanData plan;
            ASSERT_TRUE(plan.Load(L"Woning", L"S", FloorplanData::kFloorPlan));
            ASSERT_TRUE(plan.Save());
            EXPECT_EQ(project.Read("Grondplan_S.txt"), bytes) << "load " << load;
        }
    }
}

// The first line gives the background flag and the second the calibration, whatever their keys
// say. "Background Set: true" with a single space still loads but reads as false, because the
// value is expected further along the line. A calibration that is no number becomes 0 without
// being damage. A wrong key makes the load fail, yet the 0.04 behind "Schaal:" is still taken.
TEST_F(FloorplanFileTest, HeaderLinesAreReadByPositionAndALineOfAnotherKeyIsDamage) {
    struct Case {
        const char* what;
        std::string first, second;
        bool loads;
        bool background;
        double calibration;
    } cases[] = {
        {"one space after the key", "Background Set: true", "Calibration Length:      2.5", true, false, 2.5},
        {"no number", "Background Set:      true", "Calibration Length:      x", true, true, 0.0},
        {"other keys", "Achtergrond:      true", "Schaal:              0.04", false, false, 0.04},
        {"an empty first line, which is no new file", "", "Calibration Length:      7", false, false, 7.0},
    };
    // The cut starts at the line end of the second header line, so the text can be put straight
    // after c.second without another line break.
    const std::string sections =
        DataFile("Grondplan_Empty.txt").substr(DataFile("Grondplan_Empty.txt").find("\r\n\r\n"));
    for (const auto& c : cases) {
        project.notices.Clear();
        const std::string bytes = c.first + "\r\n" + c.second + sections;
        project.Write("Grondplan_H.txt", bytes);
        FloorplanData p;
        EXPECT_EQ(p.Load(L"Woning", L"H", FloorplanData::kFloorPlan), c.loads) << c.what;
        EXPECT_EQ(p.IsBackgroundSet(), c.background) << c.what;
        EXPECT_EQ(p.GetCalibrationLength(), c.calibration) << c.what;
        // Neither a tolerated header nor a damaged one is rewritten by Load; the file changes only
        // on a save.
        EXPECT_EQ(project.Read("Grondplan_H.txt"), bytes) << c.what;
        EXPECT_EQ(Notices().size(), c.loads ? 0u : 1u) << c.what;
    }
}

TEST_F(FloorplanFileTest, TheCalibrationIsStoredAsTheShortestTextOfItsValue) {
    struct Case {
        double length;
        const wchar_t* text;
    } cases[] = {
        {-1.0, L"-1.0"}, {12.3, L"12.3"}, {2.0, L"2.0"}, {0.04, L"0.04"}, {1.0 / 13, L"0.07692307692307693"},
    };
    ASSERT_TRUE(page.Load(L"Woning", L"C", FloorplanData::kFloorPlan));
    for (const auto& c : cases) {
        // The text has as many digits as it takes to read back the same double: 12.3 needs three,
        // 1/13 needs sixteen. Whole numbers keep a ".0", as in "2.0".
        EXPECT_EQ(FormatCalibrationLength(c.length), c.text);
        page.SetCalibrationLength(c.length);
        ASSERT_TRUE(page.Save());
        FloorplanData read;
        ASSERT_TRUE(read.Load(L"Woning", L"C", FloorplanData::kFloorPlan));
        // The doubles are compared exactly, without a tolerance, so a format with too few digits
        // would fail for 1/13.
        EXPECT_EQ(read.GetCalibrationLength(), c.length) << "the same value after a save and a load";
    }
}

TEST_F(FloorplanFileTest, ABusyOrUnwritableFileIsReported) {
    project.Write("Grondplan_A.txt", DataFile("Grondplan_Full.txt"));
    {
        // The test holds the project's lock itself, under the name that Load and Save use. Both
        // must give up and report instead of waiting. The lock is released at the end of the
        // block, which lets the load further down succeed.
        platform::NamedLock other(ProjectLockName(L"Woning"));
        ASSERT_TRUE(other.TryLock());
        EXPECT_FALSE(page.Load(L"Woning", L"A", FloorplanData::kFloorPlan));
        EXPECT_EQ(Sizes(page), std::vector<std::size_t>(13, 0));
        EXPECT_FALSE(page.Save());
    }
    EXPECT_EQ(Notices(),
              (std::vector<Notice>{FileErrorMessage(L"FloorplanData", 2), FileErrorMessage(L"FloorplanData", 2)}));

    // The new text is lost before it can take the old file's place.
    project.notices.Clear();
    ASSERT_TRUE(page.Load(L"Woning", L"A", FloorplanData::kFloorPlan));
    // Clearing the texts makes the new content differ from the file, so a save that did get
    // through would be noticed.
    page.Texts().clear();
    // Save writes a temporary file beside the target, named with a leading dot and ".tmp", and
    // then renames it over the target. The hook runs between the two and deletes that file, so the
    // rename has nothing to move.
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp")) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    EXPECT_FALSE(page.Save());
    // The hook is not tied to this page and would outlive the test, making later saves fail, so it
    // is taken out before anything else is checked.
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(project.Read("Grondplan_A.txt"), DataFile("Grondplan_Full.txt")) << "the old file stays whole";
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"FloorplanData", 4)});

    // A folder where the file should be cannot be read.
    project.notices.Clear();
    // The path exists but is a directory, so it is not treated as a missing file that gets a
    // skeleton. The test asks for one file error and leaves its number open.
    std::filesystem::create_directories(project.Folder() / "Grondplan_F.txt");
    FloorplanData folder;
    EXPECT_FALSE(folder.Load(L"Woning", L"F", FloorplanData::kFloorPlan));
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_TRUE(Notices()[0].fileError);

    // Names that cannot be files open nothing.
    project.notices.Clear();
    // An empty name and names with a slash are refused before any path is opened, since a slash
    // would lead to another folder.
    for (const wchar_t* name : {L"../A", L"", L"a/b"}) {
        FloorplanData refused;
        EXPECT_FALSE(refused.Load(L"Woning", name, FloorplanData::kFloorPlan)) << platform::ToUtf8(name);
    }
    FloorplanData noProject;
    EXPECT_FALSE(noProject.Load(L"", L"A", FloorplanData::kFloorPlan));
    // Three refused page names and one empty project name make four equal notices.
    EXPECT_EQ(Notices(), std::vector<Notice>(4, FileErrorMessage(L"FloorplanData", 2)));
    // Load creates missing files, so an empty project name that was accepted could leave a
    // skeleton directly in the folder of all projects.
    EXPECT_FALSE(std::filesystem::exists(project.Projects() / "Grondplan_A.txt"));
}

} // namespace

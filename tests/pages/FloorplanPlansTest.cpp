// A plan's files in the project folder: a new plan from another, deleting and renaming, shared backgrounds.
#include "FloorplanFixture.h"

#include "settings/SelectDlg.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Runs creation, renaming and deletion of plans against real files in the project folder and
// judges them by which files exist and what they hold. AddPlan asks for a source plan through
// SelectDlg; the fixture answers with `choice`, which must be set before the call, and keeps the
// names shown in `offered`. Rename and DeletePlanFiles work on a page that got its name and kind
// from Load. Files hold short texts such as "floor A", so their bytes show where a copy came from.
class FloorplanPlansTest : public FloorplanTest {
protected:
    FloorplanPlansTest() {
        // Plays the user: fills the dialog, looks up `choice` and selects its row before pressing
        // OK, because OnOkButton takes no argument and needs the selection made. An OK that the
        // dialog refuses counts as a cancel.
        ui.dialogs["SelectDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = dynamic_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            offered = dialog.Entries();
            const auto it = std::find(offered.begin(), offered.end(), choice);
            if (it == offered.end()) {
                return platform::DialogResult::Cancel;
            }
            dialog.OnListSelChange(static_cast<std::int32_t>(it - offered.begin()));
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
    }

    bool Exists(const std::string& file) const { return project.Exists(file); }

    testing_support::ScriptedUi ui;
    // The plan the user picks; one that is not offered cancels.
    std::wstring choice;
    // The names in the dialog opened last; each opening replaces them.
    std::vector<std::wstring> offered;
};

TEST_F(FloorplanPlansTest, ANewPlanStartsAsACopyOfTheChosenOne) {
    project.Write("Grondplan_A.txt", "floor A");
    project.Write("Grondplan_C.txt", "floor C");
    project.Write("Grondplan_KabelTrace_C.txt", "route C");
    project.Write("Background_A.bmp", "picture A");
    struct Case {
        const char* what;
        std::wstring chosen, name;
        std::int32_t kind;
        std::string file, bytes;
    } cases[] = {
        {"a floor plan", L"A", L"B", FloorplanData::kFloorPlan, "Grondplan_B.txt", "floor A"},
        {"a cable route from a plan without one", L"A", L"R1", FloorplanData::kCableRoute,
         "Grondplan_KabelTrace_R1.txt", "floor A"},
        {"a cable route from a plan's own cable route", L"C", L"R2", FloorplanData::kCableRoute,
         "Grondplan_KabelTrace_R2.txt", "route C"},
    };
    // The cases build on each other in one folder: plan B, made by the first, is offered to the
    // later ones, and R1 to the last.
    for (const auto& c : cases) {
        choice = c.chosen;
        EXPECT_TRUE(page.AddPlan(c.name, c.kind)) << c.what;
        EXPECT_EQ(project.Read(c.file), c.bytes) << c.what;
    }
    EXPECT_EQ(project.Read("Background_B.bmp"), "picture A");
    EXPECT_EQ(project.Read("Background_R1.bmp"), "picture A");
    EXPECT_FALSE(Exists("Background_R2.bmp")) << "C has no background";
    // This is the list shown for R2: floor plans A, B and C and cable routes C and R1. C stands
    // twice because both of its files end in that name. std::find takes the first of the two, and
    // the copy still comes from the cable route.
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"A", L"B", L"C", L"C", L"R1"}))
        << "a cable route is offered every plan by its last name";
    EXPECT_TRUE(project.notices.notices.empty());

    choice = L"nothing offered";
    EXPECT_FALSE(page.AddPlan(L"D", FloorplanData::kFloorPlan)) << "cancelled";
    EXPECT_FALSE(Exists("Grondplan_D.txt"));
    // Back to a plan that is offered, so that the refusals below come from the new name and not
    // from a cancelled dialog.
    choice = L"A";
    EXPECT_FALSE(page.AddPlan(L"../D", FloorplanData::kFloorPlan));
    EXPECT_FALSE(page.AddPlan(L"", FloorplanData::kFloorPlan));
    EXPECT_FALSE(std::filesystem::exists(project.Projects() / "Grondplan_D.txt"));
}

TEST_F(FloorplanPlansTest, AFailedCopyIsReported) {
    project.Write("Grondplan_A.txt", "floor A");
    project.Write("Background_A.bmp", "picture A");
    // A directory standing under the target's name makes the file copy fail.
    std::filesystem::create_directories(project.Folder() / "Grondplan_B.txt");
    choice = L"A";
    EXPECT_FALSE(page.AddPlan(L"B", FloorplanData::kFloorPlan));
    // Comparing the whole list also proves that the failure is reported once.
    EXPECT_EQ(project.notices.notices, std::vector<Notice>{FileErrorMessage(L"FloorplanData", 5)});

    project.notices.Clear();
    // The inner directory keeps Background_E.bmp from being empty, so a plain remove cannot clear
    // the way for the picture. The page file is copied and not taken back, which leaves E with a
    // page file although AddPlan answers false.
    std::filesystem::create_directories(project.Folder() / "Background_E.bmp" / "x");
    EXPECT_FALSE(page.AddPlan(L"E", FloorplanData::kFloorPlan)) << "the background cannot be copied";
    EXPECT_EQ(project.Read("Grondplan_E.txt"), "floor A") << "the page file is copied";
    EXPECT_EQ(project.notices.notices, std::vector<Notice>{FileErrorMessage(L"FloorplanData", 5)});
}

TEST_F(FloorplanPlansTest, ABackgroundAnotherPageOfTheNameShowsIsKept) {
    project.Write("Grondplan_A.txt", "floor A");
    project.Write("Background_A.bmp", "picture A");
    project.Write("Grondplan_B.txt", "floor B");
    project.Write("Background_B.bmp", "picture B");
    // A cable route B beside floor plan B keeps B's background.
    choice = L"A";
    // Both pages named B share Background_B.bmp, since that name carries no page kind. Copying A's
    // picture here would change what the floor plan shows.
    EXPECT_TRUE(page.AddPlan(L"B", FloorplanData::kCableRoute));
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_B.txt"), "floor A");
    EXPECT_EQ(project.Read("Background_B.bmp"), "picture B");

    // Deleting the cable route leaves floor plan B its background; deleting floor plan B then takes it.
    // The pages' files hold no sections: they do not load, but the pages know their files.
    FloorplanData route;
    EXPECT_FALSE(route.Load(L"Woning", L"B", FloorplanData::kCableRoute));
    // DeletePlanFiles gets a name without a kind; which page B is meant comes from the Load before
    // it, even though that Load answered false. The cable route has to go first, while the floor
    // plan still needs the picture.
    EXPECT_TRUE(route.DeletePlanFiles(L"B"));
    EXPECT_FALSE(Exists("Grondplan_KabelTrace_B.txt"));
    EXPECT_TRUE(Exists("Grondplan_B.txt"));
    EXPECT_EQ(project.Read("Background_B.bmp"), "picture B");
    FloorplanData floor;
    EXPECT_FALSE(floor.Load(L"Woning", L"B", FloorplanData::kFloorPlan));
    EXPECT_TRUE(floor.DeletePlanFiles(L"B"));
    EXPECT_FALSE(Exists("Grondplan_B.txt"));
    EXPECT_FALSE(Exists("Background_B.bmp"));
    EXPECT_FALSE(floor.DeletePlanFiles(L"../A"));
    EXPECT_TRUE(Exists("Grondplan_A.txt"));
}

TEST_F(FloorplanPlansTest, RenamingMovesThePageFileAndItsBackground) {
    project.Write("Background_A.bmp", "picture A");
    FloorplanData diagram;
    // The test writes no page file for A: a block diagram loads without one, and there is a file
    // to rename afterwards.
    ASSERT_TRUE(diagram.Load(L"Woning", L"A", FloorplanData::kBlockDiagram));
    EXPECT_TRUE(diagram.Rename(L"B"));
    EXPECT_EQ(diagram.GetFilePath(), project.Folder() / "Grondplan_Blokschema_B.txt");
    EXPECT_TRUE(Exists("Grondplan_Blokschema_B.txt"));
    EXPECT_FALSE(Exists("Grondplan_Blokschema_A.txt"));
    // No other page is named A, so the picture is moved and not copied.
    EXPECT_EQ(project.Read("Background_B.bmp"), "picture A");
    EXPECT_FALSE(Exists("Background_A.bmp"));

    // A rename onto another page's name keeps the old name.
    FloorplanData other;
    ASSERT_TRUE(other.Load(L"Woning", L"C", FloorplanData::kBlockDiagram));
    EXPECT_FALSE(other.Rename(L"B"));
    // The path must still name C after a refusal, or this page would point at the file of the
    // other diagram.
    EXPECT_EQ(other.GetFilePath(), project.Folder() / "Grondplan_Blokschema_C.txt");
    EXPECT_TRUE(Exists("Grondplan_Blokschema_C.txt"));
    EXPECT_EQ(project.notices.notices, std::vector<Notice>{Message(L"", 5)}) << "the name is taken";
    EXPECT_FALSE(other.Rename(L"x/y"));
    EXPECT_EQ(other.GetFilePath(), project.Folder() / "Grondplan_Blokschema_C.txt");

    // A background that the floor plan of the old name still shows stays, and the renamed page takes a copy.
    project.Write("Background_C.bmp", "picture C");
    project.Write("Grondplan_C.txt", "floor C");
    // This time the old name stays in use through Grondplan_C.txt, so the picture exists twice
    // afterwards.
    EXPECT_TRUE(other.Rename(L"D"));
    EXPECT_EQ(project.Read("Background_C.bmp"), "picture C");
    EXPECT_EQ(project.Read("Background_D.bmp"), "picture C");
}

TEST_F(FloorplanPlansTest, ABlockDiagramsBackgroundFollowsItsPageByTheBuildingsNumber) {
    // A block diagram is shown with "Background_Gebouw_" and its building's number; a floor
    // plan named by that number has a background of its own.
    project.Write("Background_Gebouw_1.bmp", "building 1");
    project.Write("Grondplan_1.txt", "floor 1");
    project.Write("Background_1.bmp", "floor picture");
    FloorplanData diagram;
    ASSERT_TRUE(diagram.Load(L"Woning", L"Gebouw_1", FloorplanData::kBlockDiagram));
    // The picture is found by the whole page name: Gebouw_1 leads to Background_Gebouw_1.bmp.
    // Cutting the name to its last part would give 1 and move the floor plan's picture instead.
    EXPECT_TRUE(diagram.Rename(L"Gebouw_2"));
    EXPECT_TRUE(Exists("Grondplan_Blokschema_Gebouw_2.txt"));
    EXPECT_EQ(project.Read("Background_Gebouw_2.bmp"), "building 1");
    EXPECT_FALSE(Exists("Background_Gebouw_1.bmp")) << "nothing left behind under the old name";
    EXPECT_EQ(project.Read("Background_1.bmp"), "floor picture");
    EXPECT_FALSE(Exists("Background_2.bmp")) << "the floor plan's background is not the diagram's";

    // Deleting has to find the picture by the same rule as renaming.
    EXPECT_TRUE(diagram.DeletePlanFiles(L"Gebouw_2"));
    EXPECT_FALSE(Exists("Grondplan_Blokschema_Gebouw_2.txt"));
    EXPECT_FALSE(Exists("Background_Gebouw_2.bmp"));
    EXPECT_EQ(project.Read("Background_1.bmp"), "floor picture");
}

} // namespace

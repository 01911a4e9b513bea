// Adding, deleting, moving and renaming pages in a small project folder: the
// files on disk afterwards, the page lists, the selection, the messages and
// the undo history. Also the plan scale, the symbol size and the toggles.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/Accessory.h"
#include "model/Plug.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageFile.h"
#include "platform/NamedLock.h"
#include "platform/TextFile.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::Point;

// Page indices, undo history and the recording flag are process-wide, not part of the view, so the
// constructor and destructor put them back around each test. Pages are real files in the project
// folder. Most tests therefore check both the lists in memory and the files, and a file left
// behind can affect a later add of the same name.
class ViewPageOpsTest : public ::testing::Test {
protected:
    // Recording is switched on so that a check for zero undo steps has meaning: a page operation
    // that recorded something would show up in the count.
    ViewPageOpsTest() {
        ClearCurrentPageIndices();
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    // The body runs before the members are destroyed, so the view drops its pages while the
    // project folder, the scripted answers and the receiver still exist.
    ~ViewPageOpsTest() override {
        view.ClearProject(false);
        ClearCurrentPageIndices();
        UndoRecordingEnabled = false;
    }

    // Ids come back in page order, so comparing against a vector checks the order of the pages as
    // well as their letters.
    std::vector<std::wstring> BoxIds() {
        std::vector<std::wstring> ids;
        for (const BoxData& box : view.BoxPages) {
            ids.push_back(box.GetIdentification());
        }
        return ids;
    }
    std::vector<std::wstring> BoxNames() {
        std::vector<std::wstring> names;
        for (const BoxData& box : view.BoxPages) {
            names.push_back(box.GetName());
        }
        return names;
    }
    static std::int32_t UndoSteps() { return UndoManager::Instance()->StepCount(); }

    // An unplaced meter of that label on the page.
    static void AddUnplacedMeter(SituatieSchemaData& page, const std::wstring& label) {
        Accessory meter;
        meter.InitMeterCabinet(0, label);
        page.AddSymbol(meter, false);
    }
    // Labels in list order, duplicates included. An exact comparison thus also shows that a move
    // of accessories between pages did not copy one twice.
    static std::vector<std::wstring> AccessoryLabels(SituatieSchemaData& page) {
        std::vector<std::wstring> labels;
        for (const Accessory& accessory : page.Accessories()) {
            labels.push_back(accessory.GetLabel());
        }
        return labels;
    }
    // The block type and label are set before the points, and the stored element is returned, not
    // the local one. Callers keep this reference while they add more links, so it relies on
    // Obstructions() being a container whose elements keep their address as it grows.
    Obstruction& AddLink(FloorplanData& plan, const std::wstring& label, Point from, Point to) {
        Obstruction link;
        link.SetBlockType(Obstruction::kCableLink);
        link.SetTypeName(label, false);
        link.AddPoint(from, false);
        link.AddPoint(to, true);
        plan.AddObstruction(link, false);
        return plan.Obstructions().back();
    }

    // The declaration order matters. The folder and the scripted answers exist before the view is
    // built, and the receiver, which holds the view's address, comes last. Destruction runs in
    // reverse, so the receiver goes before the view it points to.
    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

TEST_F(ViewPageOpsTest, NextFreeBoxLetterRemovesEveryIdAsASubstring) {
    struct Case {
        std::vector<std::wstring> ids;
        std::wstring next;
    };
    // The expected values follow from the letters A to O with each Id erased as a whole where it
    // occurs. "AB" removes two letters at once and leaves C in front. "X1" occurs nowhere in the
    // sequence and removes nothing, so with B gone the answer is A. Fourteen letters leave O; all
    // fifteen leave an empty string, meaning no letter is free.
    const Case cases[] = {
        {{}, L"A"},
        {{L"A", L"B", L"D"}, L"C"},
        {{L"AB"}, L"C"},
        {{L"B", L"X1"}, L"A"},
        {{L"ABCDEFGHIJKLMN"}, L"O"},
        {{L"ABCDEFGHIJKLMNO"}, L""},
    };
    for (const Case& c : cases) {
        // The pages are made directly in the list, without AddBoxPage(), because that would hand
        // out letters itself.
        view.BoxPages.clear();
        for (const std::wstring& id : c.ids) {
            view.BoxPages.emplace_back().SetIdentification(id);
        }
        EXPECT_EQ(view.NextFreeBoxLetter(), c.next) << platform::ToUtf8(c.next);
    }
}

TEST_F(ViewPageOpsTest, AddedBoxesTakeTheNextLetterAndAFailedLoadKeepsAFileThatWasThere) {
    ASSERT_TRUE(view.AddBoxPage(L"K1", project.name));
    ASSERT_TRUE(view.AddBoxPage(L"K2", project.name));
    EXPECT_EQ(BoxIds(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(project.Exists("Verdeelkast_K1.txt"));
    // No SaveAllPages() was called, so the add itself has to write the page, and with the letter
    // it was just given.
    EXPECT_NE(project.Read("Verdeelkast_K2.txt").find("B"), std::string::npos);

    // A file of the name that the page cannot read: the add fails, the file stays.
    project.Write("Verdeelkast_Oud.txt", "not a box page\r\n");
    EXPECT_FALSE(view.AddBoxPage(L"Oud", project.name));
    // The failed page must not stay in the list, or a later save would write it over the file it
    // could not read.
    EXPECT_EQ(view.BoxPages.size(), 2u);
    EXPECT_EQ(project.Read("Verdeelkast_Oud.txt"), "not a box page\r\n");
    // A name the file system refuses makes no file.
    EXPECT_FALSE(view.AddBoxPage(L"a/b", project.name));
    // Box files are named after the page, so the slash makes the name point into a folder
    // "Verdeelkast_a" that does not exist, and the file cannot be created.
    EXPECT_EQ(view.BoxPages.size(), 2u);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(ViewPageOpsTest, DeletingABoxMovesTheLaterLettersDownAndRemovesItsBlocks) {
    struct Case {
        std::vector<std::wstring> ids;
        std::int32_t deleted;
        std::vector<std::wstring> after;
    };
    // In the first case B goes, so C becomes B and D becomes C. The second shows that the letter
    // decides and not the position: A is deleted at index 1, and B, which stands before it, still
    // becomes A while C becomes B.
    const Case cases[] = {
        {{L"A", L"B", L"C", L"D"}, 1, {L"A", L"B", L"C"}},
        {{L"B", L"A", L"C"}, 1, {L"A", L"B"}},
        // An Id the user typed is no letter of the sequence: it stays.
        {{L"A", L"X1", L"C"}, 0, {L"X1", L"B"}},
        // Deleting such an Id (or an empty one) opens no gap: no letter moves.
        {{L"A", L"1", L"B"}, 1, {L"A", L"B"}},
        {{L"A", L"", L"B"}, 1, {L"A", L"B"}},
    };
    for (const Case& c : cases) {
        // Drops the pages of the previous case. The files of that case are removed at the end of
        // the loop body.
        view.ClearProject(true);
        std::vector<std::wstring> names;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            names.push_back(L"K" + std::to_wstring(i));
            ASSERT_TRUE(view.AddBoxPage(names.back(), project.name));
            // AddBoxPage() has already given the page a letter; the Id of the case replaces it
            // afterwards.
            view.BoxPages.back().SetIdentification(c.ids[i]);
        }
        ASSERT_TRUE(view.AddFloorplanPage(L"Route", project.name, 1, false));
        FloorplanData& route = view.FloorplanPages.back();
        route.SetPageIndex(0);
        // The block carries the name of the box about to be deleted, so that the deletion has
        // something to remove from the floor plan.
        route.AddLabelledBlock(names[c.deleted], 100, 100, 0, {0, 0, 1430, 830}, view.PageDC, 0);
        CurrentPageIndices[kCurrentBox] = c.deleted;
        view.DeleteBoxPage(names[c.deleted]);
        EXPECT_EQ(BoxIds(), c.after);
        EXPECT_FALSE(project.Exists("Verdeelkast_" + platform::ToUtf8(names[c.deleted]) + ".txt"));
        // FindBlockByLabel() gives -1 when no block of that type has the label.
        EXPECT_EQ(route.FindBlockByLabel(names[c.deleted], Obstruction::kBoxBlock), -1);
        EXPECT_EQ(UndoSteps(), 0);
        EXPECT_TRUE(view.IsProjectSaved());
        // If the deletion turns recording off while it works, it must turn it on again before it
        // returns. The count of zero alone would not show a flag left off.
        EXPECT_TRUE(UndoRecordingEnabled);
        // An add reads a file that already has the page's name, so leftovers from this case would
        // come back as pages in the next one.
        std::filesystem::remove(project.Folder() / "Grondplan_KabelTrace_Route.txt");
        for (const std::wstring& name : names) {
            std::filesystem::remove(project.Folder() / ("Verdeelkast_" + platform::ToUtf8(name) + ".txt"));
        }
    }
}

TEST_F(ViewPageOpsTest, ABlockDiagramGetsOneBlockPerBoxOfItsBuildingInTheRowOfItsFloor) {
    InstallationDataRecord record;
    // The three lists run in parallel, one entry per building. Huis is building 0 with floors -1
    // to 2, and Schuur is building 1 with floor 0 alone. The meter cabinet stands in building 0 on
    // floor 2.
    record[InstallationDataRecord::kBuildings] = L"Huis;Schuur;";
    record[InstallationDataRecord::kLowest] = L"-1;0;";
    record[InstallationDataRecord::kHighest] = L"2;0;";
    record[InstallationDataRecord::kMeterBoxBuilding] = L"0";
    record[InstallationDataRecord::kMeterBoxFloor] = L"2";
    // The record is saved through a temporary object and never handed to the view, so it must be
    // stored before the diagram page is added.
    ASSERT_TRUE(InstallationData().Save(record, false));
    // Forty wide letters make the three labels long enough to run past the right limit of a row.
    // The digit added later keeps the names distinct.
    const std::wstring longName(40, L'W');
    struct Box {
        std::wstring name;
        const wchar_t* building;
        const wchar_t* floor;
    };
    const Box boxes[] = {
        {L"Kelder", L"0", L"-1"},      {L"Zolder", L"0", L"2"},       {L"Hoog", L"0", L"5"},
        {L"Stal", L"1", L"0"},         {longName + L"1", L"0", L"0"}, {longName + L"2", L"0", L"0"},
        {longName + L"3", L"0", L"0"},
    };
    for (const Box& box : boxes) {
        ASSERT_TRUE(view.AddBoxPage(box.name, project.name));
        view.BoxPages.back().SetBuilding(box.building);
        view.BoxPages.back().SetFloor(box.floor);
    }
    // The third argument selects the kind of plan and with it the file prefix: in these tests 0
    // gives Grondplan_, 1 gives Grondplan_KabelTrace_ and 2 gives Grondplan_Blokschema_. The 0 at
    // the end of the page name matches building "0", whose boxes are the ones drawn.
    ASSERT_TRUE(view.AddFloorplanPage(L"Gebouw_0", project.name, 2, false));
    FloorplanData& diagram = view.FloorplanPages.back();
    EXPECT_EQ(CurrentPageIndices[kCurrentFloorplan], 0);
    // Block positions depend on text widths, so the expected values are measured with the same
    // device context as the view and not written as fixed numbers.
    const auto width = [&](const std::wstring& label) { return MeasureTextWidth(label, 0.0, false, view.PageDC, -1); };
    // A missing block gives {-1, -1}, so presence and place can be checked with one comparison.
    const auto topLeft = [&](const std::wstring& label) {
        const std::int32_t index = diagram.FindBlockByLabel(label, Obstruction::kBoxBlock);
        return index == -1 ? Point{-1, -1} : std::next(diagram.Obstructions().begin(), index)->GetTopLeft();
    };
    // Four floors: rows of 750 div 4 = 187, floor -1 at 815 - 187, floor 2 at 815 - 4 x 187.
    EXPECT_EQ(topLeft(L"Kelder"), (Point{225, 628}));
    EXPECT_EQ(topLeft(L"Zolder"), (Point{225, 67}));
    // No box page has this name: the block stands for the meter cabinet from the installation
    // record. It follows Zolder in the row of floor 2, after that block's width and a gap of 15.
    EXPECT_EQ(topLeft(L"Tellerkast"), (Point{225 + width(L"Zolder") + 15, 67}));
    EXPECT_EQ(topLeft(L"Hoog"), (Point{-1, -1})) << "a floor outside the building";
    EXPECT_EQ(topLeft(L"Stal"), (Point{-1, -1})) << "another building";
    // Floor 0: the blocks run on from 225 until x passes 1200, then a new row 30 lower starts at 225.
    std::int32_t x = 225;
    // Floor 0 is the second row from the bottom, so it starts at 815 - 374 = 441.
    std::int32_t y = 815 - 187 * 2;
    for (const wchar_t* suffix : {L"1", L"2", L"3"}) {
        const std::wstring label = longName + suffix;
        std::int32_t left = x;
        x += width(label) + 15;
        // x has already moved past the block, so it is the block's far end plus the gap that
        // decides. A block that would pass 1200 is itself put on the next row, and x restarts
        // behind it. Testing the left side instead would wrap one block too late.
        if (x > 1200) {
            y += 30;
            left = 225;
            x = 225 + width(label) + 15;
        }
        EXPECT_EQ(topLeft(label), (Point{left, y})) << platform::ToUtf8(label);
    }
    // Guards the loop above: with narrower text no row would wrap, and the wrapping would go
    // untested.
    EXPECT_GT(y, 815 - 187 * 2) << "the fixture's names wrap a row";
    EXPECT_TRUE(project.Exists("Grondplan_Blokschema_Gebouw_0.txt"));
    EXPECT_NE(project.Read("Grondplan_Blokschema_Gebouw_0.txt").find("Tellerkast"), std::string::npos);
}

TEST_F(ViewPageOpsTest, MovingTheLastBoxToTheFrontRenumbersAndSelectsItWithTheLettersKept) {
    for (const wchar_t* name : {L"K1", L"K2", L"K3"}) {
        ASSERT_TRUE(view.AddBoxPage(name, project.name));
    }
    // The first argument is the target position and the second the source, where -1 stands for the
    // last page. K3 moves from index 2 to 0, and the selection follows it.
    view.MoveBoxPage(0, -1);
    EXPECT_EQ(BoxNames(), (std::vector<std::wstring>{L"K3", L"K1", L"K2"}));
    EXPECT_EQ(BoxIds(), (std::vector<std::wstring>{L"C", L"A", L"B"}));
    EXPECT_EQ(CurrentPageIndices[kCurrentBox], 0);
    EXPECT_EQ(UndoSteps(), 0);
    // Moves K3 back from index 0 to 2. The order is again K1, K2, K3, and the selection ends on 2
    // with the moved page.
    view.MoveBoxPage(2, 0);
    EXPECT_EQ(BoxNames(), (std::vector<std::wstring>{L"K1", L"K2", L"K3"}));
    EXPECT_EQ(CurrentPageIndices[kCurrentBox], 2);
}

TEST_F(ViewPageOpsTest, TheFirstRealSituationPlanTakesOverTheHoldingPagesAccessories) {
    // The last argument asks for the holding page, which keeps accessories in AccessoryTemp.txt
    // while there is no real situation plan.
    ASSERT_TRUE(view.AddSituatieSchemaPage(L"", false, true));
    ASSERT_TRUE(project.Exists("AccessoryTemp.txt"));
    // The holding page is in the list but is not counted, so the list's size and this count may
    // differ.
    EXPECT_EQ(view.CountSituatieSchemaPages(), 0);
    AddUnplacedMeter(view.SituatieSchemaPages.front(), L"kWh1");
    AddUnplacedMeter(view.SituatieSchemaPages.front(), L"kWh2");
    ASSERT_TRUE(view.SaveAllPages());

    ASSERT_TRUE(view.AddSituatieSchemaPage(L"Gelijkvloers_Stopcontacten", false, false));
    // The list still holds one page: the real plan takes the place of the holding page instead of
    // being added behind it.
    ASSERT_EQ(view.SituatieSchemaPages.size(), 1u);
    SituatieSchemaData& page = view.SituatieSchemaPages.front();
    EXPECT_FALSE(page.IsAccessoryTempPage());
    EXPECT_EQ(AccessoryLabels(page), (std::vector<std::wstring>{L"kWh1", L"kWh2"}));
    EXPECT_FALSE(project.Exists("AccessoryTemp.txt"));
    // The file is read without another save, so the add must have written the page after the
    // meters were taken over. Otherwise removing AccessoryTemp.txt would leave them in memory
    // alone.
    const std::string saved = project.Read("Situatieschema_Gelijkvloers_Stopcontacten.txt");
    EXPECT_NE(saved.find("kWh1"), std::string::npos);
    EXPECT_NE(saved.find("kWh2"), std::string::npos);

    // A second real page changes nothing on the first.
    ASSERT_TRUE(view.AddSituatieSchemaPage(L"Gelijkvloers_Licht", false, false));
    EXPECT_EQ(AccessoryLabels(view.SituatieSchemaPages.front()).size(), 2u);
    // Unplaced accessories belong on the first page, so a page added behind it starts without
    // them.
    EXPECT_TRUE(view.SituatieSchemaPages.back().Accessories().empty());
}

TEST_F(ViewPageOpsTest, DeletingSituationPlansKeepsTheUnplacedAccessoriesOnTheFirstPage) {
    // Each case: the pages, the one deleted, where the meters end up.
    for (std::int32_t deleted : {0, 1, 2}) {
        view.ClearProject(true);
        for (const wchar_t* name : {L"G_A", L"G_B", L"G_C"}) {
            ASSERT_TRUE(view.AddSituatieSchemaPage(name, false, false));
        }
        view.RenumberAllPages();
        // The meter starts on G_A. When page 0 is deleted it has to pass to G_B, which becomes the
        // first page; when page 1 or 2 is deleted it simply stays where it is.
        AddUnplacedMeter(view.SituatieSchemaPages.front(), L"kWh1");
        view.DeleteSituatieSchemaPage(deleted, L"");
        ASSERT_EQ(view.SituatieSchemaPages.size(), 2u) << deleted;
        EXPECT_EQ(AccessoryLabels(view.SituatieSchemaPages.front()), (std::vector<std::wstring>{L"kWh1"})) << deleted;
        // After a deletion no situation plan is selected, whichever page went.
        EXPECT_EQ(CurrentPageIndices[kCurrentSituationPlan], -1);
        EXPECT_EQ(UndoSteps(), 0);
        const char* files[] = {"Situatieschema_G_A.txt", "Situatieschema_G_B.txt", "Situatieschema_G_C.txt"};
        for (std::int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(project.Exists(files[i]), i != deleted) << deleted << " " << files[i];
            // Clears the folder for the next round, which adds pages of the same names. Removing
            // the file that the deletion already took away does no harm: std::filesystem::remove()
            // then just returns false.
            std::filesystem::remove(project.Folder() / files[i]);
        }
    }
}

TEST_F(ViewPageOpsTest, DeletingTheOnlySituationPlanLeavesTheHoldingPageWithItsMeters) {
    ASSERT_TRUE(view.AddSituatieSchemaPage(L"G_A", false, false));
    view.RenumberAllPages();
    SituatieSchemaData& page = view.SituatieSchemaPages.front();
    AddUnplacedMeter(page, L"kWh1");
    // The plug is drawn at a place on the page, unlike the meter. It shows what is lost with a
    // page: the plug goes, the unplaced meter moves on.
    Plug plug;
    plug.SetKindId(406, false, false);
    plug.SetTypeName(L"Contactdoos", false);
    plug.SetPoints({300, 300}, {330, 300}, false, false);
    page.AddSymbol(plug, false);
    view.DeleteSituatieSchemaPage(0, L"G_A");
    ASSERT_EQ(view.SituatieSchemaPages.size(), 1u);
    // The page is looked up again after the deletion, because the earlier reference belonged to
    // the page that was deleted.
    SituatieSchemaData& holding = view.SituatieSchemaPages.front();
    EXPECT_TRUE(holding.IsAccessoryTempPage());
    EXPECT_EQ(view.CountSituatieSchemaPages(), 0);
    EXPECT_EQ(AccessoryLabels(holding), (std::vector<std::wstring>{L"kWh1"}));
    EXPECT_TRUE(holding.Plugs().empty());
    EXPECT_FALSE(project.Exists("Situatieschema_G_A.txt"));
    EXPECT_NE(project.Read("AccessoryTemp.txt").find("kWh1"), std::string::npos);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(ViewPageOpsTest, MovingASituationPlanToTheFrontGivesItTheUnplacedMeters) {
    for (const wchar_t* name : {L"G_A", L"G_B", L"G_C"}) {
        ASSERT_TRUE(view.AddSituatieSchemaPage(name, false, false));
    }
    AddUnplacedMeter(view.SituatieSchemaPages.front(), L"kWh1");
    // The second argument is the target and the third the source, so G_C moves from index 2 to 0
    // and the order becomes G_C, G_A, G_B. The meter has to leave G_A, which is no longer first.
    view.MoveSituatieSchemaPage(0, 0, 2, true);
    EXPECT_EQ(view.SituatieSchemaPages.front().GetName(), L"G_C");
    EXPECT_EQ(AccessoryLabels(view.SituatieSchemaPages.front()), (std::vector<std::wstring>{L"kWh1"}));
    // Moving the first page away: its meters stay on the page that is first now.
    view.MoveSituatieSchemaPage(0, 2, 0, false);
    EXPECT_EQ(view.SituatieSchemaPages.front().GetName(), L"G_A");
    EXPECT_EQ(AccessoryLabels(view.SituatieSchemaPages.front()), (std::vector<std::wstring>{L"kWh1"}));
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(view.IsProjectSaved());
}

TEST_F(ViewPageOpsTest, RenamingABoxCarriesTheNameIntoBlocksLinksDevicesAndSituationReferences) {
    ASSERT_TRUE(view.AddBoxPage(L"Garage", project.name));
    ASSERT_TRUE(view.AddBoxPage(L"Kelder", project.name));
    ASSERT_TRUE(view.AddFloorplanPage(L"Route", project.name, 1, false));
    ASSERT_TRUE(view.AddSituatieSchemaPage(L"Route_Sit", false, false));
    view.RenumberAllPages();
    BoxData& garage = view.BoxPages.front();
    CProtectObject breaker;
    breaker.SetKindId(432, false, false);
    ASSERT_EQ(garage.AddProtectionDevice(breaker, 0), 0);
    // A device takes its circuit name from the box's name followed by a colon and a letter. That
    // prefix is what the rename has to replace.
    ASSERT_EQ(garage.ProtectionDevices().front().GetCircuitName(), L"Garage:A");
    FloorplanData& route = view.FloorplanPages.front();
    route.AddLabelledBlock(L"Garage", 300, 300, 0, {0, 0, 1430, 830}, view.PageDC, 0);
    Obstruction& block = route.Obstructions().back();
    std::int32_t right = 0;
    // The right edge is the largest x of the outline. It depends on the width of the label, so a
    // new name moves it while the left edge stays.
    for (const Point& p : block.GetPoints()) {
        right = std::max(right, p.x);
    }
    const std::int32_t left = block.GetTopLeft().x;
    // One link ends on the block's left edge, one starts on its right edge, and the third does not
    // name the box. The rename must change both labels that mention Garage, move the point on the
    // right edge, and leave the third link alone.
    Obstruction& fed = AddLink(route, L"Tellerkast:1<->Garage:2", {100, 310}, {left, 310});
    Obstruction& feeding = AddLink(route, L"Garage:2<->Kelder:1", {right, 310}, {900, 310});
    Obstruction& other = AddLink(route, L"Kelder:1<->Zolder:1", {900, 500}, {1000, 500});
    Accessory reference;
    reference.SetKindId(531, false, false);
    // The accessory refers to the box by its label alone, so the label has to change with the
    // box's name.
    reference.SetLabel(L"Garage", false);
    reference.SetPoints({400, 400}, {420, 400}, false, false);
    view.SituatieSchemaPages.front().AddSymbol(reference, false);
    // The setup ran with recording on. Clearing the history here makes the later count of zero say
    // something about the rename alone.
    UndoManager::Instance()->ClearHistory();

    // RenameBoxPage() is given the new name and no old one, so the page it works on is the one
    // selected here.
    CurrentPageIndices[kCurrentBox] = 0;
    view.RenameBoxPage(L"Berging");

    EXPECT_EQ(garage.GetName(), L"Berging");
    EXPECT_FALSE(project.Exists("Verdeelkast_Garage.txt"));
    EXPECT_TRUE(project.Exists("Verdeelkast_Berging.txt"));
    EXPECT_EQ(block.GetTypeName(), L"Berging");
    std::int32_t newRight = 0;
    for (const Point& p : block.GetPoints()) {
        newRight = std::max(newRight, p.x);
    }
    // The block is as wide as its label plus 8, measured from the unchanged left edge.
    EXPECT_EQ(newRight, left + MeasureTextWidth(L"Berging", 0.0, false, view.PageDC, -1) + 8);
    EXPECT_EQ(fed.GetTypeName(), L"Tellerkast:1<->Berging:2");
    EXPECT_EQ(feeding.GetTypeName(), L"Berging:2<->Kelder:1");
    EXPECT_EQ(other.GetTypeName(), L"Kelder:1<->Zolder:1");
    EXPECT_EQ(feeding.GetPoint(0), (Point{newRight, 310})) << "the link's end follows the block's edge";
    EXPECT_EQ(garage.ProtectionDevices().front().GetCircuitName(), L"Berging:A");
    EXPECT_EQ(view.SituatieSchemaPages.front().Accessories().front().GetLabel(), L"Berging");
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(view.IsProjectSaved());
    // The pages that refer to the box are read from disk too. If the rename saved the box alone,
    // these files would still name Garage after the project was closed.
    EXPECT_NE(project.Read("Grondplan_KabelTrace_Route.txt").find("Tellerkast:1<->Berging:2"), std::string::npos);
    EXPECT_NE(project.Read("Verdeelkast_Berging.txt").find("Berging:A"), std::string::npos);
    EXPECT_NE(project.Read("Situatieschema_Route_Sit.txt").find("Berging"), std::string::npos);

    // A name another page's file holds: nothing changes anywhere.
    view.RenameBoxPage(L"Kelder");
    EXPECT_EQ(garage.GetName(), L"Berging");
    EXPECT_EQ(block.GetTypeName(), L"Berging");
    EXPECT_EQ(garage.ProtectionDevices().front().GetCircuitName(), L"Berging:A");
    EXPECT_TRUE(project.Exists("Verdeelkast_Berging.txt"));
}

TEST_F(ViewPageOpsTest, ARenameWhoseSaveFailsKeepsEveryPageOnTheFileTheFolderHolds) {
    ASSERT_TRUE(view.AddFloorplanPage(L"Route", project.name, 1, false));
    ASSERT_TRUE(view.AddSituatieSchemaPage(L"Route_Sit", false, false));
    ASSERT_TRUE(view.AddBoxPage(L"Garage", project.name));
    ASSERT_TRUE(view.AddSELVPage(L"Domotica", project.name));
    ASSERT_TRUE(view.AddBoxPage(L"Zolder", project.name));
    ASSERT_TRUE(view.AddTablePage(L"T1", project.name, 0));
    view.RenumberAllPages();
    // The bitmap belongs to the floor plan through its name, so renaming the plan would have to
    // rename this file as well.
    project.Write("Background_Route.bmp", "picture");
    BoxData& garage = view.BoxPages.front();
    CProtectObject breaker;
    breaker.SetKindId(432, false, false);
    ASSERT_EQ(garage.AddProtectionDevice(breaker, 0), 0);
    FloorplanData& route = view.FloorplanPages.front();
    route.AddLabelledBlock(L"Garage", 300, 300, 0, {0, 0, 1430, 830}, view.PageDC, 0);
    // This is a copy, not a reference, so it keeps the outline from before the renames for
    // comparison afterwards.
    const std::vector<Point> outline = route.Obstructions().back().GetPoints();
    Obstruction& link = AddLink(route, L"Tellerkast:1<->Garage:2", {100, 310}, {200, 310});
    Accessory reference;
    reference.SetKindId(531, false, false);
    reference.SetLabel(L"Garage", false);
    reference.SetPoints({400, 400}, {420, 400}, false, false);
    view.SituatieSchemaPages.front().AddSymbol(reference, false);
    SELVElement& module = view.SELVPages.front().Modules().emplace_back();
    module.SetKindId(645, false, false);
    module.SetCircuitName(L"Domotica:3", false);
    // The rename functions work on the selected page of their own kind, so the first page of each
    // kind used below is selected.
    for (std::int32_t kind : {kCurrentFloorplan, kCurrentBox, kCurrentSelv, kCurrentTable}) {
        CurrentPageIndices[kind] = 0;
    }
    // Puts the whole setup on disk, so that the folder and the pages agree before the first rename
    // fails.
    ASSERT_TRUE(view.SaveAllPages());

    struct Case {
        const char* what;
        std::function<void()> rename;
        // The name is fetched through a function because it has to be read after the rename has
        // run, not when the table of cases is built.
        std::function<std::wstring()> name;
        std::wstring oldName;
        std::string oldFile, newFile;
    };
    const Case cases[] = {
        {"floor plan", [&] { view.RenameFloorplanPage(L"Kelder"); },
         [&] { return view.FloorplanPages.front().GetName(); }, L"Route", "Grondplan_KabelTrace_Route.txt",
         "Grondplan_KabelTrace_Kelder.txt"},
        {"table", [&] { view.RenameTablePage(L"T2"); }, [&] { return view.TablePages.front().GetName(); }, L"T1",
         "Table_T1.txt", "Table_T2.txt"},
        {"home automation", [&] { view.RenameSELVPage(L"Domotica2"); },
         [&] { return view.SELVPages.front().GetName(); }, L"Domotica", "SELV_Domotica.txt", "SELV_Domotica2.txt"},
        {"box", [&] { view.RenameBoxPage(L"Berging"); }, [&] { return garage.GetName(); }, L"Garage",
         "Verdeelkast_Garage.txt", "Verdeelkast_Berging.txt"},
    };
    {
        // Another instance has the project open: no page of it can be written.
        platform::NamedLock busy(ProjectLockName(project.name));
        // The lock carries the project's name, and while it is held here the view cannot write. It
        // lives in this inner block, so it is gone again before the save further down, which must
        // succeed.
        ASSERT_TRUE(busy.TryLock());
        for (const Case& c : cases) {
            c.rename();
            EXPECT_EQ(c.name(), c.oldName) << c.what;
            EXPECT_TRUE(project.Exists(c.oldFile)) << c.what;
            EXPECT_FALSE(project.Exists(c.newFile)) << c.what;
            // The names are back, but the project counts as unsaved after the failed write.
            EXPECT_FALSE(view.IsProjectSaved()) << c.what;
            EXPECT_EQ(UndoSteps(), 0) << c.what;
        }
    }
    EXPECT_TRUE(project.Exists("Background_Route.bmp"));
    EXPECT_FALSE(project.Exists("Background_Kelder.bmp"));
    // The references went back to the names the files keep.
    EXPECT_EQ(module.GetCircuitName(), L"Domotica:3");
    EXPECT_EQ(garage.ProtectionDevices().front().GetCircuitName(), L"Garage:A");
    EXPECT_EQ(route.Obstructions().front().GetTypeName(), L"Garage");
    // The label and the outline must return together: the new name has another width, so a block
    // with its old label could otherwise keep the wrong right edge.
    EXPECT_EQ(route.Obstructions().front().GetPoints(), outline);
    EXPECT_EQ(link.GetTypeName(), L"Tellerkast:1<->Garage:2");
    EXPECT_EQ(view.SituatieSchemaPages.front().Accessories().front().GetLabel(), L"Garage");

    // A later save writes the files the folder holds, and nothing beside them.
    module.SetCircuitName(L"Domotica:4", false);
    ASSERT_TRUE(view.SaveAllPages());
    for (const Case& c : cases) {
        EXPECT_FALSE(project.Exists(c.newFile)) << c.what;
    }
    EXPECT_TRUE(project.Exists("Table_T1.txt"));
    // The old name must be present and the new one absent. A reference that was not put back would
    // otherwise reach the file only with this later save.
    EXPECT_NE(project.Read("Verdeelkast_Garage.txt").find("Garage:A"), std::string::npos);
    EXPECT_EQ(project.Read("Verdeelkast_Garage.txt").find("Berging"), std::string::npos);
    EXPECT_NE(project.Read("SELV_Domotica.txt").find("Domotica:4"), std::string::npos);
    EXPECT_NE(project.Read("Grondplan_KabelTrace_Route.txt").find("Tellerkast:1<->Garage:2"), std::string::npos);

    // Once the pages can be written the same renames take.
    view.RenameTablePage(L"T2");
    EXPECT_TRUE(project.Exists("Table_T2.txt"));
    EXPECT_FALSE(project.Exists("Table_T1.txt"));
    EXPECT_TRUE(view.IsProjectSaved());
}

TEST_F(ViewPageOpsTest, AProcessKilledInsideARenameOrADeletionLeavesTheOldOrTheNewProject) {
    using Files = std::map<std::string, std::string>;
    // Maps file names to their bytes for the whole folder. Comparing two such maps also catches a
    // staging file or journal that was left behind.
    const auto contents = [&] {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(project.Folder())) {
            files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
        }
        return files;
    };
    // The folder is emptied first, because writing the old files back would not remove those that
    // the previous round had created.
    const auto restore = [&](const Files& files) {
        std::filesystem::remove_all(project.Folder());
        std::filesystem::create_directories(project.Folder());
        for (const auto& [name, bytes] : files) {
            project.Write(name, bytes);
        }
    };
    ASSERT_TRUE(view.AddBoxPage(L"Garage", project.name));
    ASSERT_TRUE(view.AddBoxPage(L"Kelder", project.name));
    ASSERT_TRUE(view.AddFloorplanPage(L"Route", project.name, 1, false));
    view.RenumberAllPages();
    view.FloorplanPages.front().AddLabelledBlock(L"Garage", 300, 300, 0, {0, 0, 1430, 830}, view.PageDC, 0);
    AddLink(view.FloorplanPages.front(), L"Garage:A<->Kelder:A", {100, 100}, {200, 100});
    ASSERT_TRUE(view.SaveAllPages());
    const Files before = contents();
    struct Operation {
        const char* name;
        std::function<void()> run;
    };
    const Operation operations[] = {
        {"rename", [&] { view.RenameBoxPage(L"Berging"); }},
        {"delete", [&] { view.DeleteBoxPage(L"Garage"); }},
    };
    for (const Operation& operation : operations) {
        // The state after the whole operation, from a child that finishes it.
        Files after;
        // Step -1 comes first and matches no step of the commit, so the child finishes and its
        // result becomes the expected new state. Steps 0 to 7 then stop the child at that point.
        // If an operation has fewer steps, the child runs to its end, and the result must still be
        // the new state.
        for (int step = -1; step < 8; ++step) {
            restore(before);
            // The child works on its own copy of the view, so the parent's pages stay unchanged
            // and each round starts from the same memory. The folder is shared by both, which is
            // why it is restored before the fork.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The hook is set in the child alone. It leaves through _exit(), which runs no
                // destructors or exit handlers, so the files remain just as they were at that
                // step, as after a kill.
                platform::testing_hooks::SetStagedCommitHook([step](int at) {
                    if (at == step) {
                        ::_exit(0);
                    }
                });
                CurrentPageIndices[kCurrentBox] = 0;
                // The child must not return from here: it would carry on with the loop as a second
                // copy of the test program. Its exit code 3 marks an operation that ran to its
                // end, while 0 marks one stopped by the hook.
                operation.run();
                ::_exit(3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // Both exit codes are accepted, but a child ended by a signal fails the test, since it
            // died somewhere other than the chosen step.
            ASSERT_TRUE(WIFEXITED(status)) << operation.name << " " << step;
            // Recovery runs in the parent, as it would in the next process to open the folder. It
            // completes a commit whose journal was written and otherwise clears away what was
            // staged.
            platform::StagedWrites::Recover(project.Folder());
            const Files now = contents();
            if (step == -1) {
                after = now;
                // Without a real difference between the two states, the comparisons below would
                // pass even for an operation that did nothing.
                EXPECT_NE(after, before) << operation.name;
                continue;
            }
            // At step 0 there is no journal yet, so recovery has to give the old project. From
            // step 1 on the journal is there, and the new project must come out complete.
            const bool journalWritten = step >= 1;
            EXPECT_EQ(now, journalWritten ? after : before) << operation.name << " killed at step " << step;
        }
    }
}

TEST_F(ViewPageOpsTest, RenamingAHomeAutomationPageRenamesItsModules) {
    ASSERT_TRUE(view.AddSELVPage(L"Domotica", project.name));
    view.RenumberAllPages();
    SELVElement& module = view.SELVPages.front().Modules().emplace_back();
    module.SetKindId(645, false, false);
    module.SetCircuitName(L"Domotica:3", false);
    CurrentPageIndices[kCurrentSelv] = 0;
    view.RenameSELVPage(L"Domotica2");
    // The part before the colon is replaced and the number behind it stays.
    EXPECT_EQ(module.GetCircuitName(), L"Domotica2:3");
    EXPECT_TRUE(project.Exists("SELV_Domotica2.txt"));
    EXPECT_FALSE(project.Exists("SELV_Domotica.txt"));
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(ViewPageOpsTest, TablePagesAreAddedRenamedMovedAndDeleted) {
    ASSERT_TRUE(view.AddTablePage(L"T1", project.name, 0));
    ASSERT_TRUE(view.AddTablePage(L"T2", project.name, 0));
    // A new table page is written at once with its standard heading, before any edit or separate
    // save.
    EXPECT_NE(project.Read("Table_T1.txt").find("UITWENDIGE INVLOEDSFACTOREN"), std::string::npos);
    CurrentPageIndices[kCurrentTable] = 0;
    view.RenameTablePage(L"T3");
    EXPECT_TRUE(project.Exists("Table_T3.txt"));
    // Target first, then source: T3 moves from index 0 to 1, behind T2. It is then selected by
    // hand and deleted, which leaves one page.
    view.MoveTablePage(1, 0);
    EXPECT_EQ(view.TablePages.back().GetName(), L"T3");
    CurrentPageIndices[kCurrentTable] = 1;
    view.DeleteTablePage(L"T3");
    EXPECT_FALSE(project.Exists("Table_T3.txt"));
    ASSERT_EQ(view.TablePages.size(), 1u);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(ViewPageOpsTest, ACalibrationThatFitsIsKeptAndOneThatDoesNotIsTakenBack) {
    ASSERT_TRUE(view.AddFloorplanPage(L"Gelijkvloers", project.name, 0, false));
    view.RenumberAllPages();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    FloorplanData& plan = view.FloorplanPages.front();
    Obstruction block;
    // A closed square of 100 by 100: the first corner is repeated at the end. The corners run so
    // that point 0 is the top left and point 2 the bottom right, which the box computed below
    // relies on.
    for (const Point& p : {Point{600, 300}, Point{600, 400}, Point{700, 400}, Point{700, 300}, Point{600, 300}}) {
        block.AddPoint(p, false);
    }
    block.SetPageIndex(0);
    plan.AddObstruction(block, false);
    UndoManager::Instance()->ClearHistory();
    view.SetCurrentFloorplanScale(2.0);
    EXPECT_DOUBLE_EQ(view.GetCurrentFloorplanScale(), 2.0);
    // A factor of -1 counts as success and leaves the drawing alone, so the next call still starts
    // from a width of 100.
    EXPECT_TRUE(view.ApplyCalibration(-1.0)) << "nothing to rescale";

    ASSERT_TRUE(view.ApplyCalibration(3.0));
    // A copy of the points, kept to compare with after the calibration that does not fit.
    const std::vector<Point> scaled = plan.Obstructions().front().GetPoints();
    const platform::Rect box = platform::Rect{scaled[0].x, scaled[0].y, scaled[2].x, scaled[2].y};
    EXPECT_EQ(box.Width(), 300);
    // 715 is half of 1430, the width of the drawing area the other tests pass for their blocks.
    EXPECT_EQ((box.left + box.right) / 2, 715) << "centred";
    EXPECT_EQ(UndoSteps(), 0);
    // The text is read straight after the calibration, without a save by the test, and serves as
    // the reference for the refused one.
    const std::string fitted = project.Read("Grondplan_Gelijkvloers.txt");

    // 300 x 5 = 1500 is wider than the drawing field's 1380.
    EXPECT_FALSE(view.ApplyCalibration(5.0));
    EXPECT_EQ(plan.Obstructions().front().GetPoints(), scaled);
    EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), fitted);
    // A calibration that is taken back must leave nothing to undo either, or an undo could bring
    // back points that do not fit.
    EXPECT_FALSE(UndoManager::Instance()->CanUndo());
}

TEST_F(ViewPageOpsTest, SymbolSizeWithoutSituationPlansIsStored) {
    ProjectData settings;
    settings.SetFormat(70);
    EXPECT_TRUE(view.ApplySymbolSize(1.0));
    // The value is read through a new ProjectData object, so it comes from the stored settings and
    // not from the one above. The factor 1.0 is stored as 100, in the same unit as the 70 set
    // before.
    EXPECT_EQ(ProjectData().GetFormat(), 100);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(ViewPageOpsTest, TheBackgroundToggleAsksAboutAnExistingBitmapOnlyWhenSwitchedOn) {
    ASSERT_TRUE(view.AddFloorplanPage(L"Gelijkvloers", project.name, 0, false));
    CurrentPageIndices[kCurrentFloorplan] = 0;
    project.Write("Background_Gelijkvloers.bmp", "BM");
    // One answer is supplied for the first toggle. Yes keeps the bitmap that is already in the
    // folder.
    ui.answers = {platform::Answer::Yes};
    view.ToggleBackground();
    EXPECT_TRUE(view.IsBackgroundShown());
    EXPECT_TRUE(project.Exists("Background_Gelijkvloers.bmp"));
    EXPECT_FALSE(view.IsProjectSaved());
    view.ToggleBackground();
    EXPECT_FALSE(view.IsBackgroundShown());
    // The single answer was used when the background was switched on.
    EXPECT_TRUE(ui.answers.empty());
    ui.answers = {platform::Answer::No};
    view.ToggleBackground();
    EXPECT_FALSE(project.Exists("Background_Gelijkvloers.bmp"));
    // Three toggles, two questions: switching off asked nothing. The answer No removed the bitmap.
    EXPECT_EQ(ui.shown.size(), 2u);
    // The return value is the new state, so two calls in a row give on and then off.
    EXPECT_TRUE(view.ToggleHorizontalVerticalOnly());
    EXPECT_FALSE(view.ToggleHorizontalVerticalOnly());
}

} // namespace

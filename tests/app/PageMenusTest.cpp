/*
 * Drives the main frame against a project folder of plain files and checks the menus, indices and
 * view calls that come out of it. A test writes page files, lets the frame build its menus from
 * the folder, then picks a tab or command, or asks a lookup, and compares what the recording view
 * and skin received. Page kinds are the numbers 1 to 7, shared by the tabs, the page counts and
 * the current-page indices, and an index is a zero-based place in the kind's menu. The menus are
 * snapshots: after a change of files or language the matching rebuild must run before lookups see
 * it.
 */
#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/FrameViewAdapter.h"
#include "common/CurrentPageIndices.h"
#include "platform/FileSystem.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "view/view/CQuorvantelixView.h"

#include "app/FrameProjectFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace command_ids;

namespace app_tests {
namespace {

class PageMenusTest : public FrameProjectTest {};

// Kept out of order on purpose: Zolder stands before Kelder and box B before A, so the expected
// menus prove that the frame sorts them. The last two names belong to no page kind and must not
// show up in a menu.
const std::vector<std::wstring> kVilla = {
    L"Grondplan_Zolder.txt",
    L"Situatieschema_Kelder_Keuken.txt",
    L"Grondplan_Blokschema_Gebouw_1.txt",
    L"Grondplan_KabelTrace_Tuin.txt",
    L"Grondplan_Kelder.txt",
    L"Verdeelkast_B.txt",
    L"Verdeelkast_A.txt",
    L"SELV_Domo.txt",
    L"Ontwerp_Kast.txt",
    L"Table_Vocht.txt",
    L"AccessoryTemp.txt",
    L"Background_Kelder.bmp",
};

TEST_F(PageMenusTest, EveryMenuListsItsPagesInFolderOrderWithTheirIdsAndImages) {
    SetLanguage(L"EN");
    OpenVilla(kVilla);
    // Plain floor plans come first, then cable-route plans, then block diagrams.
    EXPECT_EQ(Items(ID_PAGINAS_GRONDPLAN),
              (std::vector<std::wstring>{L"1067 Kelder image 28", L"1068 Zolder image 28", L"1069 Tuin image 29",
                                         L"1070 Building_Garage image 30"}));
    EXPECT_EQ(Items(ID_PAGINAS_SITUATIESCHEMA), std::vector<std::wstring>{L"1093 Kelder_Keuken"});
    EXPECT_EQ(Items(ID_PAGINAS_BOXES), (std::vector<std::wstring>{L"1143 A", L"1144 B"}));
    // The add menu repeats the boxes under its own ids and ends with one extra item, the meter
    // box, whose caption follows the language.
    EXPECT_EQ(Items(ID_ADDVERDEELKAST), (std::vector<std::wstring>{L"1353 A", L"1354 B", L"1355 Circuit Breaker Box"}));
    EXPECT_EQ(Items(ID_PAGINAS_SELV), std::vector<std::wstring>{L"1227 Domo"});
    EXPECT_EQ(Items(ID_PAGES_ONTWERP), std::vector<std::wstring>{L"1472 Kast"});
    EXPECT_EQ(Items(ID_SELECTTABLE), std::vector<std::wstring>{L"1302 Vocht"});
    EXPECT_TRUE(Items(ID_PAGINAS_EENDRAADSSCHEMA).empty());
    // Indexed by kind - 1. Kind 4 counts plain plans, cable routes and block diagrams together, 2
    // + 1 + 1 = 4, and kind 6 is 0 because no sheets have been filled in yet.
    const std::int32_t counts[] = {2, 1, 1, 4, 1, 0, 1};
    for (std::int32_t kind = 1; kind <= 7; ++kind) {
        EXPECT_EQ(frame.GetPageCount(kind), counts[kind - 1]) << "kind " << kind;
    }

    // The current-path lists: designs and boxes by their folder order, in the language of the moment.
    frame.RebuildCurrentPathMenu();
    EXPECT_EQ(Items(ID_SELECTPOLIJST),
              (std::vector<std::wstring>{L"1637 Design: Kast", L"1638 Fuse Box: A", L"1639 Fuse Box: B"}));

    // The sheets come from the diagram, appended to what the menu holds.
    frame.FillSheetMenu({L"Blad 1", L"Blad 2"});
    EXPECT_EQ(Items(ID_PAGINAS_EENDRAADSSCHEMA), (std::vector<std::wstring>{L"1158 Blad 1", L"1159 Blad 2"}));
    EXPECT_EQ(frame.GetPageCount(6), 2);
    // A rebuild from the folder drops the sheets, since they come from FillSheetMenu and not from
    // files.
    frame.RebuildPageMenus(6);
    EXPECT_TRUE(Items(ID_PAGINAS_EENDRAADSSCHEMA).empty());
}

TEST_F(PageMenusTest, AMenuStopsAtTheWidthOfItsIdRangeAndNoProjectLeavesItEmpty) {
    // Seventeen boxes, A to Q, are two more than the menu can take. The ids run from 1143 to 1157,
    // which is 15 items ending at O; the next id, 1158, already belongs to the first sheet.
    std::vector<std::wstring> files;
    for (wchar_t letter = L'A'; letter <= L'Q'; ++letter) {
        files.push_back(std::wstring(L"Verdeelkast_") + letter + L".txt");
    }
    OpenVilla(files);
    ASSERT_EQ(Items(ID_PAGINAS_BOXES).size(), 15u);
    EXPECT_EQ(Items(ID_PAGINAS_BOXES).back(), L"1157 O");
    EXPECT_EQ(frame.GetPageCount(1), 15);
    // The meter box follows the boxes that were kept: 1353 + 15 = 1368.
    EXPECT_EQ(Items(ID_ADDVERDEELKAST).back(), L"1368 Tellerkast");

    // A project whose folder cannot be listed keeps the meter-box item; no project has none.
    std::filesystem::remove_all(Folder());
    Rebuild();
    EXPECT_TRUE(Items(ID_PAGINAS_BOXES).empty());
    EXPECT_EQ(Items(ID_ADDVERDEELKAST), std::vector<std::wstring>{L"1353 Tellerkast"});
    // An empty project name means that no project is open, so even the fixed meter-box item goes.
    CQuorvantelixApp::SetCurrentProjectName(L"");
    Rebuild();
    EXPECT_TRUE(Items(ID_PAGINAS_BOXES).empty());
    EXPECT_TRUE(Items(ID_ADDVERDEELKAST).empty());
    frame.RebuildCurrentPathMenu();
    EXPECT_TRUE(Items(ID_SELECTPOLIJST).empty());
}

TEST_F(PageMenusTest, LookUpsOverTheMenus) {
    OpenVilla(kVilla);
    // Makes Kelder the current floor plan, which the check on situation plan Kelder_Keuken below
    // depends on.
    frame.SetCurrentPageIndex(4, 0);
    EXPECT_EQ(frame.GetFloorPlanName(1), L"Zolder");
    EXPECT_EQ(frame.GetSituationPlanName(0), L"Kelder_Keuken");
    EXPECT_EQ(frame.GetBoxName(1), L"B");
    EXPECT_EQ(frame.GetSelvName(0), L"Domo");
    EXPECT_EQ(frame.GetOntwerpPageName(0), L"Kast");
    EXPECT_EQ(frame.GetTablePageName(0), L"Vocht");
    // An index past the end of the menu gives an empty name, not an error.
    EXPECT_EQ(frame.GetBoxName(7), L"");
    EXPECT_EQ(frame.GetMenuItemText(1355), L"Tellerkast");
    // The match is on the exact caption, case included, as the lower-case variant on the next line
    // shows.
    EXPECT_EQ(frame.FindPageMenuIndex(L"Zolder", ID_PAGINAS_GRONDPLAN), 1);
    EXPECT_EQ(frame.FindPageMenuIndex(L"zolder", ID_PAGINAS_GRONDPLAN), -1);
    // Also accepts the name of a situation plan: the part before the _ picks the floor plan, so
    // Zolder_Bad finds Zolder at 1.
    EXPECT_EQ(frame.FindFloorPlanIndex(L"Zolder_Bad"), 1);
    EXPECT_EQ(frame.FindFloorPlanIndex(L"Garage"), -1);
    EXPECT_EQ(frame.FloorPlanIndexOfSituationPlan(0), 0);
    EXPECT_TRUE(frame.IsSituationPlanOnCurrentFloorPlan(0));
    frame.SetCurrentPageIndex(4, 1);
    EXPECT_FALSE(frame.IsSituationPlanOnCurrentFloorPlan(0));
    // Boxes and home-automation pages are searched in one call, yet the result is the place within
    // the page's own menu. The 0 for Domo therefore does not mean box A, and a caller that needs
    // the kind must find it out separately. Kast is a design and is not found.
    EXPECT_EQ(frame.FindBoxOrSelvIndex(L"B"), 1);
    EXPECT_EQ(frame.FindBoxOrSelvIndex(L"Domo"), 0);
    EXPECT_EQ(frame.FindBoxOrSelvIndex(L"Kast"), -1);
    EXPECT_TRUE(frame.HasSelvPages());
    EXPECT_TRUE(frame.HasFloorPlanFile());
    // The block diagram of a building is found by the word for building of the language of the moment.
    EXPECT_EQ(frame.OnFindBuildingDiagramPage(L"Garage"), 3);
    EXPECT_EQ(frame.OnFindBuildingDiagramPage(L"Hoofdgebouw"), -1);
    SetLanguage(L"EN");
    // The menu still holds the caption built in the previous language while the search already
    // uses the new word, so nothing matches until kind 4 is rebuilt.
    EXPECT_EQ(frame.OnFindBuildingDiagramPage(L"Garage"), -1);
    frame.RebuildPageMenus(4);
    EXPECT_EQ(frame.OnFindBuildingDiagramPage(L"Garage"), 3);
}

TEST_F(PageMenusTest, ATabShowsItsKindsPageOrStartsItsNewPageCommand) {
    // In the expected calls, diagram carries a box, a home-automation page and a sheet, with -1
    // for those not shown; three times -1 is the start page. A plan call carries the floor plan
    // and then the situation plan.
    struct Case {
        const char* what;
        bool project;
        std::vector<std::wstring> files;
        std::int32_t category;
        std::int32_t currentBefore; // of the tab's page kind, whose number is the tab's
        std::vector<std::wstring> calls;
    } cases[] = {
        {"Home shows the start page", true, kVilla, 0, -1, {L"diagram -1 -1 -1"}},
        {"the first box", true, kVilla, 1, -1, {L"diagram 0 -1 -1"}},
        {"the current box", true, kVilla, 1, 1, {L"diagram 1 -1 -1"}},
        {"a home-automation page", true, kVilla, 2, -1, {L"diagram -1 0 -1"}},
        {"a design", true, kVilla, 3, -1, {L"design 0"}},
        {"a floor plan", true, kVilla, 4, 1, {L"plan 1 -1"}},
        {"a situation plan over its floor plan", true, kVilla, 5, -1, {L"plan 0 0"}},
        {"a sheet, without a test for one", true, {}, 6, -1, {L"diagram -1 -1 0"}},
        {"the first table with its row pages reset", true, kVilla, 7, -1, {L"table 0 -2"}},
        {"the current table keeps its row page", true, kVilla, 7, 1, {L"table 1 0"}},
        {"a circuit list alone is a page of the tables tab", true, {L"Verdeelkast_A.txt"}, 7, -1, {L"table 0 -2"}},
        // Cancelled, the command returns to Home, which shows the start page.
        {"no box: the new-box command", true, {L"SELV_Domo.txt"}, 1, -1, {L"diagram -1 -1 -1"}},
        {"no table and no list: the new-table command", true, {L"SELV_Domo.txt"}, 7, -1, {L"diagram -1 -1 -1"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Folder());
        OpenVilla(c.files);
        // Home, category 0, has no page kind and so no index to set.
        if (c.category > 0) {
            frame.SetCurrentPageIndex(c.category, c.currentBefore);
        }
        // Cleared after the set-up, so that the comparison sees just the calls made by choosing
        // the tab.
        view.calls.clear();
        view.zoom = 80;
        ChooseTab(c.category);
        EXPECT_EQ(view.calls, c.calls) << c.what;
        // Home and a cancelled new-page command end in the same start-page call, so the category
        // is needed to tell them apart.
        const bool newPageCommand = c.category != 0 && c.calls == std::vector<std::wstring>{L"diagram -1 -1 -1"};
        if (!newPageCommand && c.category >= 1 && c.category <= 5) {
            EXPECT_EQ(BoxText(c.category, ID_ZOOM), L"80%") << c.what;
        }
        if (c.category > 0) {
            // With no page current, the tab takes the first, so -1 becomes 0; an index already set
            // stays, as 1 does for the current box. After a cancelled command there is still no
            // page.
            const std::int32_t expected = newPageCommand ? -1 : c.currentBefore == -1 ? 0 : c.currentBefore;
            EXPECT_EQ(frame.GetCurrentPageIndex(c.category), expected) << c.what;
        }
        // Back to Home, so that the next case starts from the same tab.
        ChooseTab(0);
    }
    // The situation-plan tab shows the project's page format.
    OpenVilla(kVilla);
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the tab needs the format.
    std::ofstream(Folder() / "ProjectData.log") << "Formaat: 85\r\n";
    ResetProjectGlobals();
    ChooseTab(5);
    EXPECT_EQ(BoxText(5, ID_FORMAT), L"85%");
}

TEST_F(PageMenusTest, WithoutAProjectATabAsksForOneAndOtherwiseGoesBackHome) {
    ChooseTab(3);
    EXPECT_EQ(frame.projectChoices, 1);
    // The tab is activated first and Home follows when no project comes of the question.
    EXPECT_EQ(skin.activated, (std::vector<std::int32_t>{3, 0}));
    EXPECT_EQ(view.calls, std::vector<std::wstring>{L"diagram -1 -1 -1"});

    // The folder is made by hand because OpenVilla would open the project at once; here the frame
    // has to open it while handling the tab.
    std::filesystem::create_directories(Folder());
    Touch(L"Ontwerp_Kast.txt");
    frame.opens = true;
    skin.activated.clear();
    view.calls.clear();
    ChooseTab(3);
    EXPECT_EQ(skin.activated, (std::vector<std::int32_t>{3, 3})) << "the tab is shown again once a project is open";
    EXPECT_EQ(view.calls, std::vector<std::wstring>{L"design 0"});
}

TEST_F(PageMenusTest, MenuItemsShowTheirPageOrStartTheirTool) {
    OpenVilla(kVilla);
    frame.RebuildCurrentPathMenu();
    frame.SetCurrentPageIndex(4, 1);
    // A page's index is its command minus the first id of its menu: 1144 - 1143 = 1. For circuit
    // lists the number of tables is added, so with one table 1638 gives 1 + (1638 - 1637) = 2. The
    // sheet 1159 works the same way although no sheet was filled in. Kind 0 marks tools, which
    // have no page index to check.
    struct Case {
        std::int32_t command;
        std::wstring call;
        std::int32_t kind;
        std::int32_t current;
    } cases[] = {
        {1144, L"diagram 1 -1 -1", 1, 1},  {1227, L"diagram -1 0 -1", 2, 0}, {1472, L"design 0", 3, 0},
        {1068, L"plan 1 -1", 4, 1},        {1093, L"plan 0 0", 5, 0},        {1159, L"sheet 1", 6, 1},
        {1302, L"table 0 -2", 7, 0},       {1638, L"table 2 -2", 7, 2},      {1354, L"tool -6 532 1354", 0, 0},
        {1381, L"tool -6 792 1381", 0, 0}, {1397, L"tool 430 427 0", 0, 0},  {1580, L"tool 659 660 3", 0, 0},
        {1636, L"tool 747 737 9", 0, 0},
    };
    for (const Case& c : cases) {
        view.calls.clear();
        // Set again for every case, so that a count left by an earlier command cannot carry over.
        view.rowPages = 4;
        frame.OnCommand(c.command);
        EXPECT_EQ(view.calls, std::vector<std::wstring>{c.call}) << c.command;
        if (c.kind > 0) {
            EXPECT_EQ(frame.GetCurrentPageIndex(c.kind), c.current) << c.command;
        }
    }
    // A situation plan leaves the frame's floor-plan index; a table leaves the
    // stored row-page count and a circuit list stores its own.
    EXPECT_EQ(frame.GetCurrentPageIndex(4), 1);
    EXPECT_EQ(frame.GetTableRowPageCount(), 4);
    EXPECT_EQ(frame.GetTableRowPage(), 0);
}

TEST_F(PageMenusTest, TheCurrentPathListKeepsItsItemByCaption) {
    OpenVilla(kVilla);
    frame.RebuildCurrentPathMenu();
    // The list of box B: the table count, then design Kast, box A, box B.
    frame.SetCurrentPageIndex(7, 1 + 2);
    std::filesystem::remove(Folder() / "Verdeelkast_A.txt");
    frame.RebuildPageMenus(1);
    frame.RebuildCurrentPathMenu();
    EXPECT_EQ(Items(ID_SELECTPOLIJST), (std::vector<std::wstring>{L"1637 Ontwerp: Kast", L"1638 Verdeelkast: B"}));
    // Without box A, box B moves from list item 2 to item 1, so the stored index has to follow
    // from 3 to 2 to keep pointing at B.
    EXPECT_EQ(frame.GetCurrentPageIndex(7), 1 + 1);
    std::filesystem::remove(Folder() / "Verdeelkast_B.txt");
    // The box menu is not rebuilt this time, so the list has to notice the missing file by itself.
    // Its item is gone and the index becomes -1.
    frame.RebuildCurrentPathMenu();
    EXPECT_EQ(frame.GetCurrentPageIndex(7), -1);
    // A table as current item is no list item and stays.
    frame.SetCurrentPageIndex(7, 0);
    frame.RebuildCurrentPathMenu();
    EXPECT_EQ(frame.GetCurrentPageIndex(7), 0);
}

TEST_F(PageMenusTest, TheBuildingMenuListsTheBuildingsThatAreNotRemoved) {
    // A leading - marks a removed building. It uses up no id, so Garage gets 1381 although it
    // stands third, and a closing semicolon adds no empty item.
    struct Case {
        std::wstring buildings;
        std::vector<std::wstring> items;
    } cases[] = {
        {L"Hoofdgebouw;-Schuur;Garage;", {L"1380 Hoofdgebouw", L"1381 Garage"}},
        {L"", {}},
        {L"Hoofdgebouw;Garage", {L"1380 Hoofdgebouw", L"1381 Garage"}},
    };
    for (const Case& c : cases) {
        // Replaces what the menu held, which the empty second case proves after the first has
        // filled it.
        frame.FillBuildingMenu(c.buildings);
        EXPECT_EQ(Items(ID_ADDGEBOUW), c.items) << c.buildings;
    }
}

TEST_F(PageMenusTest, ListsReadOutOfTheMenus) {
    OpenVilla(kVilla);
    // Starts with text in it to show that the handler overwrites the list and does not append.
    std::wstring list = L"old";
    frame.OnGetBoxPageList(list);
    EXPECT_EQ(list, L"A;B;Domo;Kast;");
    view.placedBox = L"B";
    frame.OnGetBoxPageList(list);
    EXPECT_EQ(list, L"A;Domo;Kast;");

    for (const wchar_t* language : {L"NL", L"EN"}) {
        frame.OnComboChanged(ID_CHANGELANGUAGE, language);
        std::wstring expected;
        for (const RibbonElement& item : frame.Ribbon().Find(ID_TOESTEL)->subItems) {
            expected += item.caption + L";";
        }
        frame.OnGetApplianceTypeList(list);
        EXPECT_EQ(list, expected);
        // Every entry ends in a semicolon, so this counts the entries. It also keeps the
        // comparison above from passing on two empty lists.
        EXPECT_EQ(std::count(list.begin(), list.end(), L';'), 18);
    }
}

TEST_F(PageMenusTest, TheViewTakesTheBoxesPlacedOnItsCurrentSituationPlanOutOfTheList) {
    CQuorvantelixView drawing;
    FrameViewAdapter adapter(drawing);
    drawing.SituatieSchemaPages.emplace_back();
    // Taken after the first page was added, because growing the page list again could leave this
    // reference dangling. The box stands on the second plan, index 1.
    Accessory& box = drawing.SituatieSchemaPages.emplace_back().Accessories().emplace_back();
    box.SetKindId(531, false, false);
    box.SetLabel(L"B", false);
    frame.Attach(&skin, &adapter);
    OpenVilla(kVilla);
    std::wstring list;
    // The indices are global, so they are emptied before the first question and again at the end
    // to keep them out of other tests.
    ClearCurrentPageIndices();
    frame.OnGetBoxPageList(list);
    EXPECT_EQ(list, L"A;B;Domo;Kast;") << "no situation plan is current";
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    frame.OnGetBoxPageList(list);
    EXPECT_EQ(list, L"A;B;Domo;Kast;") << "the box stands on another plan";
    CurrentPageIndices[kCurrentSituationPlan] = 1;
    frame.OnGetBoxPageList(list);
    EXPECT_EQ(list, L"A;Domo;Kast;");
    ClearCurrentPageIndices();
    // The adapter and its drawing are locals, so the frame must be given the fixture's view back
    // before they go out of scope.
    frame.Attach(&skin, &view);
}

TEST_F(PageMenusTest, ThePageAttributesNameTheShownPage) {
    struct Pane : platform::AttributePaneMessages {
        void ShowPageAttributes(const std::wstring& identifier, std::int32_t flag) override {
            shown.push_back(identifier + L" " + std::to_wstring(flag));
        }
        std::vector<std::wstring> shown;
    } pane;
    // Declared after the pane, so it is destroyed first and no message can reach a pane that is
    // gone.
    platform::ScopedReceiver<platform::AttributePaneMessages> receiver(&pane);
    OpenVilla(kVilla);
    frame.RebuildCurrentPathMenu();
    frame.SetCurrentPageIndex(4, 1);
    frame.SetCurrentPageIndex(5, 0);
    frame.ShowPageAttributes(L"Grondplan", 3);
    frame.ShowPageAttributes(L"Situatieschema", 3);
    // No box was made current, so the identifier ends right after the underscore.
    frame.ShowPageAttributes(L"Verdeelkast", 3);
    // For tables the flag passed in is replaced: 0 for a real table, 1 for a circuit list. A list
    // is named by its whole menu caption, and index 3 is one table plus list item 2, box B.
    frame.SetCurrentPageIndex(7, 0);
    frame.ShowPageAttributes(L"Table", 3);
    frame.SetCurrentPageIndex(7, 1);
    frame.ShowPageAttributes(L"Table", 3);
    frame.SetCurrentPageIndex(7, 3);
    frame.ShowPageAttributes(L"Table", 3);
    EXPECT_EQ(pane.shown,
              (std::vector<std::wstring>{L"Grondplan_Zolder 3", L"Situatieschema_Kelder_Keuken 3", L"Verdeelkast_ 3",
                                         L"Table_Vocht 0", L"Table_Ontwerp: Kast 1", L"Table_Verdeelkast: B 1"}));
}

TEST_F(PageMenusTest, ADeletedSituationPlanMendsTheIndex) {
    // The plans A, B and C have the indices 0, 1 and 2. Deleting one before the current plan
    // lowers the index by one, 2 to 1; deleting the current plan goes to the first, not to a
    // neighbour.
    struct Case {
        const char* what;
        std::int32_t current;
        std::int32_t deleted;
        bool select;
        std::int32_t after;
    } cases[] = {
        {"a later plan moves up", 2, 0, false, 1},
        {"the current one: the first", 1, 1, false, 0},
        {"an earlier one stays", 0, 1, false, 0},
        {"selected afterwards: the first is shown", 2, 2, true, 0},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Folder());
        OpenVilla({L"Grondplan_Kelder.txt", L"Situatieschema_Kelder_A.txt", L"Situatieschema_Kelder_B.txt",
                   L"Situatieschema_Kelder_C.txt"});
        frame.SetCurrentPageIndex(5, c.current);
        view.calls.clear();
        // The view deletes the file; the frame rebuilds its menu from the folder.
        std::filesystem::remove(Folder() /
                                platform::ToPath(L"Situatieschema_" + frame.GetSituationPlanName(c.deleted) + L".txt"));
        frame.OnSituationPlanDeleted(c.deleted, c.select);
        EXPECT_EQ(frame.GetCurrentPageIndex(5), c.after) << c.what;
        EXPECT_EQ(frame.GetPageCount(5), 2) << c.what;
        if (c.select) {
            EXPECT_EQ(view.calls.back(), L"plan 0 0") << c.what;
        }
    }
    // The last one gone with the selection asked for: Home.
    std::filesystem::remove_all(Folder());
    OpenVilla({L"Grondplan_Kelder.txt", L"Situatieschema_Kelder_A.txt"});
    // Puts the skin on the situation-plan tab, so that the 0 expected at the end shows a real move
    // to Home.
    skin.active = 5;
    std::filesystem::remove(Folder() / "Situatieschema_Kelder_A.txt");
    frame.OnSituationPlanDeleted(0, true);
    EXPECT_EQ(frame.GetCurrentPageIndex(5), -1);
    EXPECT_EQ(skin.active, 0);
}

} // namespace
} // namespace app_tests

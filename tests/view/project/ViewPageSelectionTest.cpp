/*
 * Drives a CQuorvantelixView through page selection, zooming, clearing and saving, and checks both
 * its own fields and the state it shares with the rest of the program. Much of that state is
 * global: the current page indexes, the deferred texts, the undo recording flag and the Config
 * instance. Selecting a page resets the tool and selection, takes over the page's stored zoom and
 * sends messages that recording doubles pick up in place of the main window and the pane. Tests
 * that touch the globals must put them back, because they outlive the view. The last test works on
 * real page files in a project folder.
 */
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "project/ProjectTestFixture.h"
#include "settings/Config.h"
#include "support/TestHome.h"
#include "view/ViewTestDoubles.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using platform::Point;
using view_test::RecordingFrame;
using view_test::RecordingPane;
using view_test::RecordingWindow;

class ViewPageSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetWindow(&window);
        frame.view = &view;
        // The percents differ from page to page, so a zoom read from the wrong page's record shows
        // up as a wrong number. The SELV and table pages keep the value they were made with.
        view.FloorplanPages.emplace_back().SetZoomPercent(150);
        view.SituatieSchemaPages.emplace_back().SetZoomPercent(120);
        view.BoxPages.emplace_back().SetZoomPercent(80);
        view.BoxPages.emplace_back().SetZoomPercent(90);
        view.SELVPages.emplace_back();
        view.OntwerpPages.emplace_back().SetZoomPercent(250);
        view.TablePages.emplace_back();
        view.OnInitialUpdate(1450, 850);
    }
    // ClearProject also resets the global page indexes and deferred texts, which would otherwise
    // leak into the next test.
    void TearDown() override { view.ClearProject(false); }

    // Some state that every page selection resets.
    void MakeBusy() {
        // None of these values is one that a selection leaves behind, so a field that was not
        // reset cannot pass by chance.
        view.ToolCode = 534;
        view.ToolState = 2;
        view.SelectedId = 4;
        view.SelectedType = 7;
        view.PasteAvailable = true;
        view.DrawMode = 3;
    }

    testing_support::TestHome home;
    RecordingFrame frame;
    // Declared after the recorder it points to, so it is destroyed before it. The same holds for
    // the pane below.
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    RecordingPane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    RecordingWindow window;
    // Declared last and so destroyed first, while the window, the pane and the frame it may still
    // reach exist.
    CQuorvantelixView view;
};

using Indices = std::array<std::int32_t, kCurrentPageKinds>;

// The cases run one after another on the same view, so each also shows that the page before it is
// let go: the situation plan leaves {0, 0} for floor and situation, and the second box then
// expects -1 for both.
TEST_F(ViewPageSelectionTest, EachSelectionShowsOnePageAtItsStoredZoomWithNothingElseCurrent) {
    struct Case {
        const char* name;
        std::function<std::int32_t(CQuorvantelixView&)> select;
        Indices current; // floor, situation, box, SELV, sheet, table, design
        std::int32_t percent;
        // The selection's return value: the percent for plan, diagram and design pages, but 0 for
        // both table cases here, although their zoom is 100 %.
        std::int32_t answer;
        std::int32_t drawMode;
        const wchar_t* pageShown; // the page the pane was last told about
    };
    // SetUp made two boxes and one SELV page, so box 2 and SELV 1 are just past the end and sheet
    // -5 is negative: all three become -1. Table index 2 is accepted although there is one table
    // page, while 4 is not.
    const Case cases[] = {
        {"floor plan", [](CQuorvantelixView& v) { return v.SelectPlanPage(0, -1); }, {0, -1, -1, -1, -1, -1, -1},
         150, 150, -2, L"Grondplan 0"},
        {"situation plan on its floor plan: the situation plan's zoom and attributes",
         [](CQuorvantelixView& v) { return v.SelectPlanPage(0, 0); }, {0, 0, -1, -1, -1, -1, -1}, 120, 120, -2,
         L"Situatieschema -1"},
        {"second box", [](CQuorvantelixView& v) { return v.SelectDiagramPage(1, -1, -1); },
         {-1, -1, 1, -1, -1, -1, -1}, 90, 90, -3, L"box"},
        {"home-automation page at the 100 % it was made with",
         [](CQuorvantelixView& v) { return v.SelectDiagramPage(-1, 0, -1); }, {-1, -1, -1, 0, -1, -1, -1}, 100, 100,
         -3, L"SELV -1"},
        {"single-line sheet: the manager's zoom", [](CQuorvantelixView& v) { return v.SelectDiagramPage(-1, -1, 2); },
         {-1, -1, -1, -1, 2, -1, -1}, 100, 100, -3, L"Eendraadschema -1"},
        {"cabinet design", [](CQuorvantelixView& v) { return v.SelectOntwerpPage(0); }, {-1, -1, -1, -1, -1, -1, 0},
         250, 250, -3, L"design"},
        {"circuit list past the table pages: always 100 %, answers its row-page count",
         [](CQuorvantelixView& v) { return v.SelectTablePage(2, 1); }, {-1, -1, -1, -1, -1, 2, -1}, 100, 0, -3,
         L"Table -1"},
        {"start page", [](CQuorvantelixView& v) { return v.SelectDiagramPage(-1, -1, -1); },
         {-1, -1, -1, -1, -1, -1, -1}, 100, 100, -3, L"Home -1"},
        {"indexes that name no page select none of their kind",
         [](CQuorvantelixView& v) { return v.SelectDiagramPage(2, 1, -5); }, {-1, -1, -1, -1, -1, -1, -1}, 100, 100,
         -3, L"Home -1"},
        {"a table index past the circuit lists", [](CQuorvantelixView& v) { return v.SelectTablePage(4, -2); },
         {-1, -1, -1, -1, -1, -1, -1}, 100, 0, -3, L"Home -1"},
    };
    for (const Case& c : cases) {
        MakeBusy();
        // No case expects 300 %, so a selection that leaves the zoom alone fails.
        view.Zoom = 3.0;
        // The recorders are emptied after MakeBusy so that what they hold afterwards comes from
        // this one selection.
        frame.categories.clear();
        frame.pages.clear();
        pane.calls.clear();
        window.repaints = 0;
        EXPECT_EQ(c.select(view), c.answer) << c.name;
        EXPECT_EQ(Indices(CurrentPageIndices), c.current) << c.name;
        EXPECT_DOUBLE_EQ(view.Zoom, c.percent / 100.0) << c.name;
        EXPECT_EQ(view.ToolCode, -100) << c.name;
        EXPECT_EQ(view.SelectedId, -1) << c.name;
        EXPECT_EQ(view.SelectedType, -100) << c.name;
        EXPECT_FALSE(view.PasteAvailable) << c.name;
        EXPECT_EQ(view.DrawMode, c.drawMode) << c.name;
        EXPECT_EQ(window.repaints, 1) << c.name;
        // A pane call outranks a frame line, since box and design pages are reported to the pane
        // and the others to the frame. With neither, the empty text fails the comparison, where
        // back() on an empty vector would be undefined.
        const std::wstring shown = !pane.calls.empty() ? pane.calls.back()
                                   : frame.pages.empty() ? std::wstring{}
                                                         : frame.pages.back();
        EXPECT_EQ(shown, c.pageShown) << c.name;
        EXPECT_TRUE(frame.categories.empty()) << c.name << ": the callers switch tabs themselves";
    }
}

TEST_F(ViewPageSelectionTest, PlanSelectionWithoutPlansKeepsTheZoomAndTableStepsMoveTheRowPage) {
    view.SelectPlanPage(0, -1);
    EXPECT_EQ(view.SelectPlanPage(-1, -1), 150) << "no plan named: the zoom shown stays";
    EXPECT_DOUBLE_EQ(view.Zoom, 1.5);

    struct Step {
        std::int32_t step;
        std::int32_t rowPage;
    };
    // Step -2 goes to the first row page, 1 goes forward and -1 back. The row page runs 0, 1, 2,
    // 1, 0, and the last step back stays at 0 instead of going negative.
    const Step steps[] = {{-2, 0}, {1, 1}, {1, 2}, {-1, 1}, {-2, 0}, {-1, 0}};
    for (const Step& s : steps) {
        view.SelectTablePage(3, s.step);
        EXPECT_EQ(view.CircuitListPage, s.rowPage) << "step " << s.step;
    }
    EXPECT_EQ(view.TableStep, -1);
}

TEST_F(ViewPageSelectionTest, ZoomPercentsAreKeptPerPageAndASheetKeepsThePageIndexes) {
    view.SelectDiagramPage(0, -1, -1);
    // The percent goes into the record of the current page, here the first box, replacing its 80.
    // The second box still answers its 90 below.
    EXPECT_EQ(view.SetZoomPercent(200), 200);
    EXPECT_EQ(view.DrawMode, -1);
    EXPECT_EQ(view.SetZoomPercent(-1), 200) << "-1 only asks";
    view.SelectDiagramPage(1, -1, -1);
    EXPECT_EQ(view.SetZoomPercent(-1), 90);
    EXPECT_EQ(view.SelectDiagramPage(0, -1, -1), 200) << "the first box kept its own zoom";
    EXPECT_EQ(view.BoxPages.front().GetZoomPercent(), 200);

    // A sheet shown from a box page: the box stays current, the selection goes.
    view.SelectedId = 3;
    view.SelectedType = 5;
    // Unlike SelectDiagramPage, this sets the sheet index without clearing the others, so box 0
    // and sheet 4 are current together.
    view.SelectEendraadSheet(4);
    EXPECT_EQ(Indices(CurrentPageIndices), (Indices{-1, -1, 0, -1, 4, -1, -1}));
    EXPECT_EQ(view.SelectedType, -100);
    EXPECT_EQ(view.DrawMode, -4);
    // Its record is still the box's: the box comes first in the rule.
    view.SetZoomPercent(300);
    EXPECT_EQ(view.BoxPages.front().GetZoomPercent(), 300);
    EXPECT_EQ(view.DiagramManager.GetZoomPercent(), 100);
}

TEST_F(ViewPageSelectionTest, ClearProjectLeavesNothingOpen) {
    view.SelectPlanPage(0, 0);
    view.SetZoomPercent(200);
    MakeBusy();
    CQuorvantelixDraw* member = nullptr;
    // A null entry is enough to make the list non-empty.
    view.MultiSelection.push_back(member);
    // The design part is borrowed from a page list like the multi-selection.
    CProtectObject designPart;
    // The part lives on the stack, so ClearProject may only forget the pointer; deleting it would
    // be undefined behaviour.
    view.CurrentDesignPart = &designPart;
    view.CurrentPoint = {10, 20};
    view.PressPoint = {30, 40};
    view.ProjectSaved = false;
    view.ZoomReady = false;
    view.PrintRendering = view.PrintRenderAllowed = view.PrintingLabels = view.PrintingCircuitList = true;
    AddDeferredText(1, 2, 0.0, false, L"text", 0, -1, -1, 0);
    // The argument ends up in UndoRecordingEnabled, so both values are tried. The second pass
    // clears a view that is already empty and must give the same result.
    for (bool undo : {true, false}) {
        view.ClearProject(undo);
        EXPECT_TRUE(view.FloorplanPages.empty() && view.SituatieSchemaPages.empty() && view.BoxPages.empty() &&
                    view.SELVPages.empty() && view.TablePages.empty() && view.OntwerpPages.empty());
        EXPECT_TRUE(DeferredTexts().empty());
        EXPECT_FALSE(UndoManager::Instance()->CanUndo());
        EXPECT_EQ(Indices(CurrentPageIndices), (Indices{-1, -1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(view.ToolCode, -100);
        EXPECT_EQ(view.SelectedId, -1);
        EXPECT_EQ(view.SelectedType, -100);
        EXPECT_TRUE(view.MultiSelection.empty());
        EXPECT_EQ(view.CurrentDesignPart, nullptr);
        EXPECT_EQ(view.CurrentPoint, (Point{0, 0}));
        EXPECT_EQ(view.PressPoint, (Point{0, 0}));
        EXPECT_FALSE(view.PasteAvailable || view.PrintRendering || view.PrintRenderAllowed || view.PrintingLabels ||
                     view.PrintingCircuitList);
        EXPECT_TRUE(view.ProjectSaved);
        EXPECT_TRUE(view.ZoomReady);
        EXPECT_EQ(view.DrawMode, -3);
        EXPECT_EQ(UndoRecordingEnabled, undo);
    }
}

TEST_F(ViewPageSelectionTest, SavingIsGuardedByItsBusyFlagAndTheTimerSavesOnlyAChangedOpenProject) {
    // Without pages a save has no page file to write, so the flags alone decide the outcome.
    view.ClearProject(false);
    view.ProjectSaved = false;
    view.SaveLock = true;
    EXPECT_FALSE(view.SaveAllPages()) << "a save already running";
    EXPECT_FALSE(view.ProjectSaved);
    // Left set, the lock would also refuse the timer's save in the last case below.
    view.SaveLock = false;

    Config::ReleaseInstance();
    struct Case {
        const char* name;
        bool autoSave;
        const wchar_t* project;
        bool timerBusy;
        bool saved;
    };
    const Case cases[] = {
        {"automatic saving off", false, L"Villa", false, false},
        {"no project open", true, L"", false, false},
        {"the timer's save still running", true, L"Villa", true, false},
        {"on, open and changed: saved", true, L"Villa", false, true},
    };
    for (const Case& c : cases) {
        // The setting can only be toggled here, so it is flipped just when it differs from what
        // the case needs, whatever the case before left.
        if (Config::Instance()->GetAutoSave() != c.autoSave) {
            Config::Instance()->ToggleAutoSave();
        }
        frame.projectName = c.project;
        view.ProjectSaved = false;
        view.TimerLock = c.timerBusy;
        // Starts at 0 so that a value above 0 afterwards proves that this tick saved.
        view.LastAutoSaveTime = 0;
        view.OnTimer();
        EXPECT_EQ(view.ProjectSaved, c.saved) << c.name;
        EXPECT_EQ(view.LastAutoSaveTime > 0, c.saved) << c.name;
        // A tick that finds the flag set leaves it set, because it belongs to the save still
        // running; a tick that saved has released it again.
        EXPECT_EQ(view.TimerLock, c.timerBusy) << c.name;
        EXPECT_FALSE(view.AutoSaveRunning) << c.name;
        EXPECT_FALSE(view.SaveLock) << c.name;
    }
    // Drops the instance with the toggled setting so that later tests do not inherit it.
    Config::ReleaseInstance();
}

TEST_F(ViewPageSelectionTest, PendingDeferredTextsAreMovedOntoTheirSheetBackToTheFirstPlacedOne) {
    ClearDeferredTexts();
    const std::int32_t pages[] = {kPendingPage, 3, kPendingPage, kPendingPage};
    for (std::int32_t page : pages) {
        AddDeferredText(100, 200, 0.0, false, L"t", page, -1, -1, 0);
    }
    // The walk goes from the end of the list back to the first text that has a page. Entries 3 and
    // 2 move to page 2, from (100, 200) to (105, 193); entry 1 on page 3 stops the walk, so entry
    // 0 stays pending.
    view.OffsetPendingDeferredTexts(5, -7, 2);
    const std::vector<DeferredText>& texts = DeferredTexts();
    // Must stop the test on failure, since the loop indexes four-element arrays by the list's
    // size.
    ASSERT_EQ(texts.size(), 4u);
    const std::int32_t expectedPages[] = {kPendingPage, 3, 2, 2};
    const std::int32_t expectedX[] = {100, 100, 105, 105};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].pageNumber, expectedPages[i]) << i;
        EXPECT_EQ(texts[i].x, expectedX[i]) << i;
        EXPECT_EQ(texts[i].y, expectedX[i] == 105 ? 193 : 200) << i;
    }
    ClearDeferredTexts();
}

} // namespace

namespace {

// The first save succeeds with both pages writable; the second meets a page that cannot be
// written.
TEST(ViewSaveAllPagesTest, EveryPageIsSavedAndAFailedOneLeavesTheProjectUnsaved) {
    OpenProjectFixture project;
    CQuorvantelixView view;
    for (const wchar_t* name : {L"A", L"B"}) {
        ASSERT_TRUE(view.SituatieSchemaPages.emplace_back().Load(L"Woning", name, false));
    }
    view.ProjectSaved = false;
    EXPECT_TRUE(view.SaveAllPages());
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_TRUE(project.notices.notices.empty());

    // A folder where the first page's file belongs: that page cannot be written, and the save stops
    // there with nothing of it written.
    std::filesystem::remove(project.Folder() / "Situatieschema_A.txt");
    std::filesystem::create_directories(project.Folder() / "Situatieschema_A.txt");
    // With B's file gone beforehand, its absence after the failed save shows that the save never
    // got to the second page.
    std::filesystem::remove(project.Folder() / "Situatieschema_B.txt");
    view.ProjectSaved = false;
    EXPECT_FALSE(view.SaveAllPages());
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_FALSE(project.notices.notices.empty());
    EXPECT_FALSE(project.Exists("Situatieschema_B.txt"));
    // The lock has to be released on failure too, or later saves would be refused as already
    // running.
    EXPECT_FALSE(view.SaveLock);
    view.ClearProject(false);
}

} // namespace

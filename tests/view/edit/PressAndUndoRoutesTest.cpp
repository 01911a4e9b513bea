// A plain press and the selection it finds, and undo apply on the routes of
// floor-plan texts, free design modules, walls and the design's modules per row.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "model/AtomicUndo.h"
#include "model/Plug.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "support/TestHome.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Point;

// The hit test finds nothing: what a press does to the selection shows alone.
class PressView : public CQuorvantelixView {
public:
    // Only counts calls and leaves the selection fields alone, so any selection change seen after
    // a press comes from the press handler itself.
    void SelectElementAtPoint() override { ++hitTests; }
    int hitTests = 0;
};

// Members are destroyed in reverse order, so each receiver registration ends before the object it
// points at, and the view goes before the window, frame and pane it works with.
class PressAndUndoRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetWindow(&window);
        frame.view = &view;
        view.FloorplanPages.emplace_back();
        view.SituatieSchemaPages.emplace_back();
        view.OntwerpPages.emplace_back();
        view.OnInitialUpdate(1450, 850);
        UndoManager::Instance()->ClearHistory();
        // Set after OnInitialUpdate, so the tests run with these values whatever that call worked
        // out for a 1450 by 850 window.
        view.Zoom = 1.0;
        view.FitFactor = 1.0;
        view.PageOrigin = {10, 10};
        ClearCurrentPageIndices();
        // This flag and the page indices are globals that outlive the fixture, which is why
        // TearDown puts them back for the next test.
        UndoRecordingEnabled = false;
    }
    void TearDown() override {
        view.ClearProject(false);
        ClearCurrentPageIndices();
        UndoRecordingEnabled = true;
    }
    // Takes a page position and adds the page origin of 10, which is enough because zoom and fit
    // factor are both 1. Page (500, 500) is sent as (510, 510).
    void Press(Point page) { view.OnLButtonDown({}, {page.x + 10, page.y + 10}); }

    testing_support::TestHome home;
    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    view_test::RecordingPane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    view_test::RecordingWindow window;
    PressView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
};

} // namespace

TEST_F(PressAndUndoRoutesTest, APlainPressDropsAMultiSelectionButLeavesASingleSelectionToTheHitTest) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    Plug& plug = view.SituatieSchemaPages.front().Plugs().emplace_back();
    plug.SetId(301, false);
    plug.SetKindId(406, false, false);
    view.SelectedId = 0;
    view.SelectedType = 406;
    // Cleared here so that activations raised during set-up do not count towards the press.
    frame.activations = 0;
    Press({500, 500});
    EXPECT_EQ(view.SelectedId, 0);
    EXPECT_EQ(view.SelectedType, 406);
    EXPECT_EQ(frame.activations, 0);
    EXPECT_EQ(view.hitTests, 1);

    // The list holds a plain pointer; the plug stays owned by the schema page.
    view.MultiSelection = {&plug};
    Press({500, 500});
    EXPECT_TRUE(view.MultiSelection.empty());
    // With several elements selected, the press resets the single selection as well: -1 and -100
    // are the values for nothing selected.
    EXPECT_EQ(view.SelectedId, -1);
    EXPECT_EQ(view.SelectedType, -100);
    EXPECT_GT(frame.activations, 0);
}

TEST_F(PressAndUndoRoutesTest, UndoThenRedoOnTextsFreeModulesWallsAndModulesPerRow) {
    FloorplanData& floorplan = view.FloorplanPages.front();
    OntwerpData& design = view.OntwerpPages.front();
    CQuorvantelixDraw& text = floorplan.Texts().emplace_back();
    text.SetKindId(-3, false, false);
    text.SetId(311, false);
    text.SetPageIndex(0);
    text.SetTypeName(L"Keuken", false);
    design.Layout().rowCount = L"3";
    design.Layout().modulesPerRow = L"12";
    design.Layout().ComputePitches();

    // Entries are read back by position below: 0 is the text, 1 the free module, 2 the removed
    // wall, 3 the lost wall and 4 the modules per row.
    AtomicUndo step;
    // The text read "Living" before the edit.
    auto before = std::make_unique<CQuorvantelixDraw>(text);
    // The copy keeps kind -3, id 311 and page 0 of the live text, so the two differ in name only.
    before->SetTypeName(L"Living", false);
    step.AddEntry(std::move(before), AtomicUndo::kChanged);
    // A free module was removed from the design.
    auto module = std::make_unique<CQuorvantelixDraw>();
    module->SetKindId(-10, false, false);
    module->SetId(312, false);
    module->SetPageIndex(0);
    step.AddEntry(std::move(module), AtomicUndo::kRemoved);
    // A wall was removed, and a wall whose change is recorded is no longer on the plan.
    auto removedWall = std::make_unique<Wall>();
    removedWall->SetKindId(-1, false, false);
    removedWall->SetId(313, false);
    removedWall->SetPageIndex(0);
    removedWall->SetPoints({100, 100}, {300, 100}, true, false);
    step.AddEntry(std::move(removedWall), AtomicUndo::kRemoved);
    auto lostWall = std::make_unique<Wall>();
    lostWall->SetKindId(-2, false, false);
    // No wall with id 314 is ever added to the floor plan, so this change has no target to apply
    // to.
    lostWall->SetId(314, false);
    lostWall->SetPageIndex(0);
    step.AddEntry(std::move(lostWall), AtomicUndo::kChanged);
    // The modules per row went from 10 to 12.
    auto modules = std::make_unique<CQuorvantelixDraw>();
    // This entry stands for the layout rather than a drawn element: the type name marks it, and
    // the design column carries the number of modules per row.
    modules->SetTypeName(L"OntwerpData", false);
    modules->SetPageIndex(0);
    modules->SetDesignColumn(10, false);
    step.AddEntry(std::move(modules), AtomicUndo::kChanged);

    view.OnApplyUndoStep(step); // undo
    EXPECT_EQ(floorplan.Texts().front().GetTypeName(), L"Living");
    // Undo swaps the states: the step now holds the name the text had just before, which is what
    // lets the same step serve as redo.
    EXPECT_EQ(step.CopyAt(0).GetTypeName(), L"Keuken");
    ASSERT_EQ(design.Modules().size(), 1u);
    EXPECT_EQ(design.Modules().front().GetId(), 312);
    const auto& walls = floorplan.GetWalls().GetWalls();
    // Only the removed wall returns; the change to wall 314 does not create one.
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls.front().GetId(), 313);
    EXPECT_EQ(walls.front().GetEnd(), (Point{300, 100}));
    EXPECT_EQ(design.Layout().modulesPerRow, L"10");
    // The pitch is recomputed along with the count, dividing 1360 by the modules per row plus one:
    // 10 gives 11 here, and 12 gives 13 after redo.
    EXPECT_DOUBLE_EQ(design.Layout().modulePitch, 1360.0 / 11);
    EXPECT_EQ(step.CopyAt(4).GetDesignColumn(), 12);
    // Applying a removal flips its action, so a restored element is marked "d" and the next pass
    // deletes it; redo turns the mark into "a" again.
    EXPECT_EQ(step.ActionAt(1), L"d");
    EXPECT_EQ(step.ActionAt(2), L"d");
    // An entry whose target was not found ends up with an empty action.
    EXPECT_EQ(step.ActionAt(3), L"");

    view.OnApplyUndoStep(step); // redo
    EXPECT_EQ(floorplan.Texts().front().GetTypeName(), L"Keuken");
    EXPECT_TRUE(design.Modules().empty());
    EXPECT_TRUE(floorplan.GetWalls().GetWalls().empty());
    EXPECT_EQ(design.Layout().modulesPerRow, L"12");
    EXPECT_DOUBLE_EQ(design.Layout().modulePitch, 1360.0 / 13);
    EXPECT_EQ(step.ActionAt(1), L"a");
    EXPECT_EQ(step.ActionAt(2), L"a");
}

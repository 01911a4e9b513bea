// Press, move and release sequences on fixture pages, the wheel, the shifts
// of the positioning pad, the right-click's menu, pasting and undo apply.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/Accessory.h"
#include "model/AtomicUndo.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "support/TestHome.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Point;

// The view with the release handlers recorded and the hit test answered by the fixture.
class MouseView : public CQuorvantelixView {
public:
    // The name recorded tells which page's handler a release was routed to; the placing itself is
    // left out.
    bool OnLButtonUpFloorplan() override { return Record(L"floorplan"); }
    bool OnLButtonUpSituationPlan() override { return Record(L"situation"); }
    bool OnLButtonUpBox() override { return Record(L"box"); }
    bool OnLButtonUpSELV() override { return Record(L"selv"); }
    bool OnLButtonUpDesign(bool, bool) override { return Record(L"design"); }
    // Without a hit the selection stays as it was. A hit is an index in the element's list and its
    // kind, the same pair that SelectedId and SelectedType hold.
    void SelectElementAtPoint() override {
        if (hit) {
            SelectedId = hit->first;
            SelectedType = hit->second;
        }
    }
    std::int32_t OnSetParallelWith(std::int32_t id) override {
        parallel.push_back(id);
        return 1;
    }
    // Takes the points and the drag flag as they are during the call, since the view resets them
    // once the release is over. The result comes from handled: false lets the view go on with the
    // gesture itself, such as a rubber band.
    bool Record(const wchar_t* handler) {
        clicks.push_back({handler, PressPoint, CurrentPoint, DraggingSelection});
        return handled;
    }
    struct Click {
        std::wstring handler;
        Point press;
        Point current;
        bool dragging;
    };
    std::vector<Click> clicks;
    std::optional<std::pair<std::int32_t, std::int32_t>> hit;
    std::vector<std::int32_t> parallel;
    bool handled = false;
};

class Frame : public view_test::RecordingFrame {
public:
    bool IsSituationPlanOnCurrentFloorPlan(std::int32_t index) override { return index == 0; }
    void OnViewCommand(std::int32_t id) override { commands.push_back(id); }
    bool OpenProject(const std::wstring& projectName) override {
        opened.push_back(projectName);
        return true;
    }
    void OnIntro() override { ++intros; }
    std::vector<std::int32_t> commands;
    std::vector<std::wstring> opened;
    int intros = 0;
};

class Pane : public view_test::RecordingPane {
public:
    // Keeps what was asked and returns answer, whose 1 is the yes that lets a link be made.
    std::int32_t ShowSwitchedItems(std::int32_t family, const std::wstring& text) override {
        asked.push_back({family, text});
        return answer;
    }
    std::vector<std::pair<std::int32_t, std::wstring>> asked;
    std::int32_t answer = 1;
};

// Feeds page points through the view's own press, move and release functions; the handlers behind
// them are the recording ones of MouseView. Frame and pane are reached through receivers for the
// length of one test. The page indices start out cleared, so a test chooses the page it works on,
// or none for the start page.
class MouseInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetWindow(&window);
        frame.view = &view;
        view.FloorplanPages.emplace_back();
        view.SituatieSchemaPages.emplace_back();
        view.BoxPages.emplace_back();
        view.TablePages.emplace_back();
        view.OnInitialUpdate(1450, 850);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        // Set after OnInitialUpdate, so that these values hold and Client() is right: at zoom 1
        // with the page at (10, 10), page point (100, 100) is pixel (110, 110).
        view.Zoom = 1.0;
        view.FitFactor = 1.0;
        view.PageOrigin = {10, 10};
        ClearCurrentPageIndices();
    }
    void TearDown() override {
        view.ClearProject(false);
        ClearCurrentPageIndices();
        // DragMoved is a static member and DraggingSelection a global, so both outlive the view; a
        // test that ends in the middle of a drag would pass them on.
        CQuorvantelixView::DragMoved = false;
        DraggingSelection = false;
    }
    SituatieSchemaData& Plan() { return view.SituatieSchemaPages.front(); }
    FloorplanData& Floorplan() { return view.FloorplanPages.front(); }
    // Page point to client pixels at zoom 1 with the page at (10, 10).
    static Point Client(Point page) { return {page.x + 10, page.y + 10}; }
    void Press(Point page, bool ctrl = false) { view.OnLButtonDown({false, ctrl, false}, Client(page)); }
    void Drag(Point page, bool ctrl = false) { view.OnMouseMoveTo(true, {false, ctrl, false}, Client(page)); }
    void Release(Point page, bool ctrl = false) { view.OnLButtonUp({false, ctrl, false}, Client(page)); }
    Plug& AddPlug(std::int32_t id, Point at) {
        Plug& plug = Plan().Plugs().emplace_back();
        plug.SetId(id, false);
        plug.SetKindId(406, false, false);
        plug.LoadSymbolBitmap();
        plug.SetPoints(at, {at.x + 20, at.y}, true, false);
        return plug;
    }

    testing_support::TestHome home;
    Frame frame;
    // Members are destroyed in reverse order, so each receiver is gone before the object it points
    // to. Keep a receiver below its object.
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    Pane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    view_test::RecordingWindow window;
    MouseView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
};

} // namespace

TEST_F(MouseInputTest, ClientPointsSnapToTheFiveUnitGrid) {
    // Less the origin, (22, 18) is (12, 8) on the page and goes to the nearest fives, (10, 10);
    // one pixel more gives 13 and so 15.
    EXPECT_EQ(view.SnapToPage({22, 18}), (Point{10, 10}));
    EXPECT_EQ(view.SnapToPage({23, 18}), (Point{15, 10}));
    view.Zoom = 2.0;
    // At zoom 2 the origin comes off first and the rest is halved: 216 - 10 = 206, then 103, which
    // snaps to 105; 47 goes to 45.
    EXPECT_EQ(view.SnapToPage({10 + 2 * 103, 10 + 2 * 47}), (Point{105, 45}));
}

TEST_F(MouseInputTest, AMoveOfFiveUnitsIsAClickAndMoreIsADrag) {
    CurrentPageIndices[kCurrentFloorplan] = 0;
    struct Case {
        Point move;
        bool drag;
    };
    // Five along one axis is still a click. (105, 105) is also five on each axis, but about 7.1 in
    // a straight line, so the two axes count together and it is a drag.
    for (const Case& c : {Case{{105, 100}, false}, Case{{100, 95}, false}, Case{{105, 105}, true}}) {
        view.clicks.clear();
        Press({100, 100});
        Drag(c.move);
        EXPECT_EQ(DraggingSelection, c.drag);
        EXPECT_EQ(CQuorvantelixView::DragMoved, c.drag);
        Release(c.move);
        ASSERT_EQ(view.clicks.size(), 1u);
        EXPECT_EQ(view.clicks[0].handler, L"floorplan");
        EXPECT_EQ(view.clicks[0].press, (Point{100, 100}));
        // A click keeps the press point as current point; a drag releases where it ended.
        EXPECT_EQ(view.clicks[0].current, (c.drag ? c.move : Point{100, 100}));
        EXPECT_FALSE(DraggingSelection);
        EXPECT_FALSE(CQuorvantelixView::DragMoved);
        EXPECT_EQ(view.PressPoint, (Point{0, 0}));
    }
    // Outside the inner frame the release ends the tool instead of placing.
    view.clicks.clear();
    view.ToolCode = 406;
    Press({100, 100});
    Drag({1410, 100});
    Release({1410, 100});
    EXPECT_TRUE(view.clicks.empty());
    EXPECT_EQ(view.ToolCode, -100);
}

TEST_F(MouseInputTest, HorizontalOrVerticalOnlyHoldsTheLineToTheAxisOfTheLargerMove) {
    CurrentPageIndices[kCurrentFloorplan] = 0;
    view.HorizontalVerticalOnly = true;
    struct Case {
        Point to;
        Point constrained;
    };
    // The first case moves 20 both ways, and a tie goes to the horizontal. In the second, 30 down
    // beats 10 across, so x stays at 100; in the third, 30 across beats 15 up, so y does.
    for (const Case& c : {Case{{120, 120}, {120, 100}}, Case{{110, 130}, {100, 130}}, Case{{130, 85}, {130, 100}}}) {
        view.clicks.clear();
        Press({100, 100});
        Drag(c.to);
        EXPECT_EQ(view.CurrentPoint, c.constrained);
        Release(c.to);
        ASSERT_EQ(view.clicks.size(), 1u);
        EXPECT_EQ(view.clicks[0].current, c.constrained);
    }
    // Without the setting, Ctrl does the same; with neither the line is free.
    view.HorizontalVerticalOnly = false;
    Press({100, 100});
    Drag({120, 135});
    EXPECT_EQ(view.CurrentPoint, (Point{120, 135}));
    Release({120, 135});
}

TEST_F(MouseInputTest, CtrlClicksToggleElementsInTheMultiSelection) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    AddPlug(71, {200, 200});
    AddPlug(72, {300, 200});
    // The hit gives positions in the plan's list of plugs, 0 for id 71 and 1 for id 72, while the
    // check on the multi-selection reads the id.
    view.hit = {{0, 406}};
    Press({200, 200}, true);
    Release({200, 200}, true);
    ASSERT_EQ(view.MultiSelection.size(), 1u);
    view.hit = {{1, 406}};
    Press({300, 200}, true);
    Release({300, 200}, true);
    ASSERT_EQ(view.MultiSelection.size(), 2u);
    EXPECT_EQ(view.MultiSelection[1]->GetId(), 72);
    // Again on the second: it leaves, the first becomes the selection.
    Press({300, 200}, true);
    Release({300, 200}, true);
    ASSERT_EQ(view.MultiSelection.size(), 1u);
    EXPECT_EQ(view.SelectedId, 0);
    EXPECT_EQ(view.SelectedType, 406);
    // Removing the last one clears the selection.
    view.hit = {{0, 406}};
    Press({200, 200}, true);
    Release({200, 200}, true);
    EXPECT_TRUE(view.MultiSelection.empty());
    EXPECT_EQ(view.SelectedId, -1);
    EXPECT_EQ(view.SelectedType, -100);
    // None of these clicks reached the plan's release handler, so toggling a selection with Ctrl
    // does not place anything.
    EXPECT_TRUE(view.clicks.empty());
}

TEST_F(MouseInputTest, TheRoundWallArcFollowsTheCursorOnTheChordsBisector) {
    CurrentPageIndices[kCurrentFloorplan] = 0;
    struct Case {
        Point start, end, cursor;
        Point centre;
        Point orderedStart;
    };
    // The circle goes through both ends of the chord and the cursor. With half a chord h and the
    // cursor s from its middle, the radius is (h*h + s*s) / (2*s). First case: h 50 and s 30 give
    // 3400 / 60 = 56.7, and 130 - 56.7 is 73. Second: h 100 and s 40 give 11600 / 80 = 145, and
    // 340 - 145 = 195. In the slanted case the centre lies about 16 from the middle (250, 250),
    // away from the cursor, at (261, 239).
    const std::vector<Case> cases = {
        {{100, 100}, {100, 200}, {130, 150}, {73, 150}, {100, 100}},  // vertical chord
        {{200, 300}, {400, 300}, {300, 340}, {300, 195}, {400, 300}}, // horizontal chord, put in order
        {{200, 200}, {300, 300}, {210, 290}, {261, 239}, {300, 300}}, // slanted chord, put in order
    };
    for (const Case& c : cases) {
        view.ToolCode = -2;
        view.ToolVariant = 1;
        view.PendingWall.SetPoints(c.start, c.end, true, false);
        view.PendingWall.SetArcCenter({0, 0}, false);
        Press(c.start);
        Drag(c.cursor);
        EXPECT_EQ(view.PendingWall.GetArcCenter(), c.centre);
        // The ends may be swapped to put the chord in order: in the last two cases the wall starts
        // at the end that was given second.
        EXPECT_EQ(view.PendingWall.GetStart(), c.orderedStart);
        // No release follows in this loop, so the drag flags are put back by hand before the next
        // press.
        CQuorvantelixView::DragMoved = false;
        DraggingSelection = false;
    }
    // A chord shorter than 20 units drops the tool.
    view.PendingWall.SetPoints({100, 100}, {110, 100}, true, false);
    Press({100, 100});
    Drag({120, 140});
    EXPECT_EQ(view.ToolCode, -100);
}

TEST_F(MouseInputTest, TheCtrlDragFromASwitchAsksThePaneAndLinksOnlyAllowedTargets) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    Switch& source = Plan().Switches().emplace_back();
    source.SetId(81, false);
    source.SetKindId(476, false, false);
    source.SetPoints({100, 100}, {120, 100}, true, false);
    Accessory& meter = Plan().Accessories().emplace_back();
    meter.SetId(82, false);
    meter.SetKindId(534, false, false);
    meter.SetPoints({300, 300}, {320, 300}, true, false);
    LightPoint& light = Plan().LightPoints().emplace_back();
    light.SetId(83, false);
    light.SetKindId(407, false, false);
    light.SetCircuitName(L"K1:A1", false);
    light.SetPoints({500, 300}, {520, 300}, true, false);
    view.hit = {{0, 476}};
    // Aims at the middle of the target's region box, rounded down to a multiple of five, so that
    // snapping to the grid does not shift the point: a middle of 513 becomes 510.
    const auto dragTo = [&](platform::Rect target) {
        const Point at{(target.left + target.right) / 2 / 5 * 5, (target.top + target.bottom) / 2 / 5 * 5};
        Press({105, 100}, true);
        Drag(at, true);
        Release(at, true);
    };
    // The meter cabinet is no target: nothing is asked.
    dragTo(meter.GetRegionBox());
    EXPECT_TRUE(pane.asked.empty());
    // A light point is offered by its circuit; the pane's yes links and redraws the change.
    dragTo(light.GetRegionBox());
    ASSERT_EQ(pane.asked.size(), 1u);
    EXPECT_EQ(pane.asked[0], (std::pair<std::int32_t, std::wstring>{0, L"K1:A1"}));
    EXPECT_EQ(view.DrawMode, 3);
    EXPECT_TRUE(view.clicks.empty());
    EXPECT_FALSE(DraggingSelection);
}

TEST_F(MouseInputTest, TheWheelZoomsWithCtrlInsideThePageAndPagesSheetsAndCircuitLists) {
    // Ctrl inside the page zooms a step each way; at page x 1420 it does not.
    frame.zoomSteps.clear();
    view.OnMouseWheelAt(120, {false, true, false}, Client({400, 400}));
    // Only the direction counts: -240 is two notches and still gives one step of -1. The third
    // turn, at x 1420, leaves no step.
    view.OnMouseWheelAt(-240, {false, true, false}, Client({400, 400}));
    view.OnMouseWheelAt(120, {false, true, false}, Client({1420, 400}));
    EXPECT_EQ(frame.zoomSteps, (std::vector<std::int32_t>{1, -1}));
    // No scroll bar: a sheet pages with the sheet commands.
    CurrentPageIndices[kCurrentEendraadSheet] = 0;
    view.OnMouseWheelAt(120, {}, Client({400, 400}));
    EXPECT_TRUE(frame.commands.empty());
    CurrentPageIndices[kCurrentEendraadSheet] = -1;
    // A circuit list (past the one table page) pages within its page count; a table ignores the wheel.
    CurrentPageIndices[kCurrentTable] = 1;
    view.CircuitListPageCount = 2;
    // On page 0 of 2 turning up has nowhere to go and turning down gives 32984; on page 1 turning
    // down does nothing and turning up gives 32983. The frame records the commands without
    // carrying them out, so the page is set by hand in between.
    view.CircuitListPage = 0;
    view.OnMouseWheelAt(120, {}, Client({400, 400}));
    view.OnMouseWheelAt(-120, {}, Client({400, 400}));
    view.CircuitListPage = 1;
    view.OnMouseWheelAt(-120, {}, Client({400, 400}));
    view.OnMouseWheelAt(120, {}, Client({400, 400}));
    CurrentPageIndices[kCurrentTable] = 0;
    view.OnMouseWheelAt(120, {}, Client({400, 400}));
    EXPECT_EQ(frame.commands, (std::vector<std::int32_t>{32984, 32983}));
}

TEST_F(MouseInputTest, ShiftsMoveThePlanWithItsSituationPlanAndCentringUsesTheStartBox) {
    CurrentPageIndices[kCurrentFloorplan] = 0;
    LightPoint& plug = Plan().LightPoints().emplace_back();
    plug.SetId(91, false);
    plug.SetKindId(407, false, false);
    plug.SetPoints({400, 400}, {420, 400}, true, false);
    view.ProjectSaved = true;
    // The test step moves nothing and still marks the project changed.
    EXPECT_EQ(view.OnShiftHorizontally(1, -1000), 0);
    EXPECT_EQ(plug.GetStart(), (Point{400, 400}));
    EXPECT_FALSE(view.ProjectSaved);
    const int repaints = window.repaints;
    // A second argument of -1 is one step of five units in the direction of the first, here from
    // 400 to 405. A positive one is the distance itself, so -1 with 20 moves 20 up, from 400 to
    // 380.
    EXPECT_EQ(view.OnShiftHorizontally(1, -1), 0);
    EXPECT_EQ(plug.GetStart(), (Point{405, 400}));
    EXPECT_GT(window.repaints, repaints);
    EXPECT_EQ(view.OnShiftVertically(-1, 20), 0);
    EXPECT_EQ(plug.GetStart(), (Point{405, 380}));
    // Far enough down, the symbol reaches the bounds.
    EXPECT_FALSE(plug.GetRegionBox().IsEmpty());
    // From y 380, 500 further down would be 880, past the bottom of a page whose middle is at 415.
    // The 1 reports that the bound was reached.
    EXPECT_EQ(view.OnShiftVertically(1, 500), 1);

    // Centring puts the middle of the content's box on the page's middle.
    view.OnCentrePlan(1);
    const platform::Rect box = plug.GetRegionBox();
    // The middle of a page of 1430 by 830; the tolerance of 1 allows for halves lost in
    // whole-number division.
    EXPECT_NEAR((box.left + box.right) / 2, 715, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, 415, 1);
}

TEST_F(MouseInputTest, TheRightClickDecidesTheMenuByPageAndSelection) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    CurrentPageIndices[kCurrentFloorplan] = 0;
    view.PasteAvailable = true;
    view.MultiSelection.push_back(&AddPlug(93, {100, 100}));
    // The fixture gives no hit here, so the click falls on an empty spot: the multi-selection
    // goes, and the menu shows seven commands of which only 57637 is enabled.
    view.OnRButtonUp({}, Client({500, 500}));
    EXPECT_TRUE(view.MultiSelection.empty());
    std::vector<std::int32_t> shown;
    std::vector<std::int32_t> enabled;
    for (const auto& entry : view.OnContextMenu()) {
        shown.push_back(entry.commandId);
        if (entry.enabled) {
            enabled.push_back(entry.commandId);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{32827, 57634, 57637, 32856, 32885, 32952, 32961}));
    EXPECT_EQ(enabled, (std::vector<std::int32_t>{57637}));

    // A copyable element, and add favourite off while two are multi-selected.
    view.hit = {{0, 430}};
    view.SelectedType = 430;
    EXPECT_TRUE(view.OnUpdateAddFavorite());
    view.MultiSelection = {&Plan().Plugs().front(), &Plan().Plugs().front()};
    EXPECT_FALSE(view.OnUpdateAddFavorite());
}

TEST_F(MouseInputTest, RepeatedPastesLandFurtherOnWithTheirTextsEmptied) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    view.CopiedAlarm.SetKindId(745, false, false);
    view.CopiedAlarm.SetPoints({200, 200}, {220, 200}, true, false);
    view.CopiedAlarm.SetCircuitName(L"K1:A", false);
    view.CopiedAlarm.SetLabel(L"M1", false);
    view.CopiedAlarm.SetPageIndex(0);
    // Each paste lands 10 further right and down than the last, so that the copies do not cover
    // each other exactly: 200 becomes 210 and then 220.
    view.OnPasteCommand();
    view.OnPasteCommand();
    ASSERT_EQ(Plan().Alarms().size(), 2u);
    EXPECT_EQ(Plan().Alarms().front().GetStart(), (Point{210, 210}));
    EXPECT_EQ(Plan().Alarms().back().GetStart(), (Point{220, 220}));
    for (const Alarm& pasted : Plan().Alarms()) {
        EXPECT_EQ(pasted.GetCircuitName(), L"");
        EXPECT_EQ(pasted.GetLabel(), L"");
    }
    EXPECT_EQ(view.SelectedId, 1);
    EXPECT_EQ(view.DrawMode, 2);
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(MouseInputTest, UndoThenRedoGivesTheModelBackForEachRoute) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    // Off while the model is filled, so the setup itself leaves no steps; applying a step must not
    // turn it on again.
    UndoRecordingEnabled = false;
    AddPlug(101, {100, 100});
    Wall& wall = Floorplan().GetWalls().GetWalls().emplace_back();
    wall.SetId(102, false);
    wall.SetKindId(-1, false, false);
    wall.SetPageIndex(0);
    wall.SetPoints({100, 300}, {400, 300}, true, false);
    OntwerpData& design = view.OntwerpPages.emplace_back();
    design.Layout().rowCount = L"4";
    design.Layout().modulesPerRow = L"12";
    design.Layout().ComputePitches();

    // Applying a step also turns its entries round, so that the same step, applied again, does the
    // redo: the entry of an added element becomes that of a removed one, and a changed one swaps
    // its state with the model's.
    AtomicUndo step;
    // The plug was added ("d": undo removes it).
    auto plugCopy = std::make_unique<Plug>(Plan().Plugs().front());
    plugCopy->SetPageIndex(0);
    step.AddEntry(std::move(plugCopy), AtomicUndo::kAdded);
    // The wall was changed: the entry holds its state before.
    auto wallCopy = std::make_unique<Wall>(wall);
    wallCopy->SetPageIndex(0);
    wallCopy->SetPoints({100, 300}, {200, 300}, true, false);
    step.AddEntry(std::move(wallCopy), AtomicUndo::kChanged);
    // The row count went from 3 to 4.
    auto rows = std::make_unique<CQuorvantelixDraw>();
    // A change of the design's layout has no element of its own. It travels in a plain draw object
    // that is known by the type name OntwerpData and carries the row count in its design row.
    rows->SetTypeName(L"OntwerpData", false);
    rows->SetPageIndex(0);
    rows->SetDesignRow(3, false);
    step.AddEntry(std::move(rows), AtomicUndo::kChanged);
    // An appliance removed ("a": undo adds it back) and an entry on a page that is gone.
    auto appliance = std::make_unique<Machine>();
    appliance->SetKindId(449, false, false);
    appliance->SetId(103, false);
    appliance->SetPageIndex(0);
    step.AddEntry(std::move(appliance), AtomicUndo::kRemoved);
    auto lost = std::make_unique<Plug>();
    lost->SetId(104, false);
    // Page 7 does not exist. The entry must be passed over without upsetting the rest of the step.
    lost->SetPageIndex(7);
    step.AddEntry(std::move(lost), AtomicUndo::kAdded);

    view.GeneralApplianceCount = 5;
    view.OnApplyUndoStep(step); // undo
    EXPECT_TRUE(Plan().Plugs().empty());
    ASSERT_EQ(Plan().Machines().size(), 1u);
    // The count follows the appliance that came back, from 5 to 6, and the redo takes it down
    // again.
    EXPECT_EQ(view.GeneralApplianceCount, 6);
    ASSERT_EQ(Floorplan().GetWalls().GetWalls().size(), 1u);
    EXPECT_EQ(Floorplan().GetWalls().GetWalls().back().GetEnd(), (Point{200, 300}));
    EXPECT_EQ(design.Layout().rowCount, L"3");
    // The pitch depends on the row count, so it has to be worked out anew when the count goes back
    // to 3.
    EXPECT_DOUBLE_EQ(design.Layout().rowPitch, 190.0);
    // The entry held 3 and the design 4; after the swap the entry holds 4, ready for the redo.
    EXPECT_EQ(step.CopyAt(2).GetDesignRow(), 4);
    EXPECT_EQ(step.ActionAt(0), L"a");
    EXPECT_EQ(step.ActionAt(3), L"d");
    EXPECT_EQ(step.ActionAt(4), L"a");
    EXPECT_FALSE(UndoRecordingEnabled);

    view.OnApplyUndoStep(step); // redo
    ASSERT_EQ(Plan().Plugs().size(), 1u);
    EXPECT_EQ(Plan().Plugs().front().GetId(), 101);
    EXPECT_TRUE(Plan().Machines().empty());
    EXPECT_EQ(view.GeneralApplianceCount, 5);
    EXPECT_EQ(Floorplan().GetWalls().GetWalls().back().GetEnd(), (Point{400, 300}));
    EXPECT_EQ(design.Layout().rowCount, L"4");
    EXPECT_EQ(step.ActionAt(0), L"d");
    EXPECT_EQ(step.ActionAt(3), L"a");
    EXPECT_EQ(view.SelectedId, -1);
}

TEST_F(MouseInputTest, AMovedWallFollowsTheMouseStopsAtTheEdgeAndGoesBackWhenTheMoveEnds) {
    CurrentPageIndices[kCurrentFloorplan] = 0;
    Wall& wall = Floorplan().GetWalls().GetWalls().emplace_back();
    wall.SetId(111, false);
    wall.SetKindId(-1, false, false);
    wall.SetPageIndex(0);
    wall.SetPoints({200, 300}, {400, 300}, true, false);
    view.SelectedId = 0;
    view.SelectedType = -1;
    view.OnRButtonUp({}, Client({300, 300}));
    view.SelectedId = 0;
    view.SelectedType = -1;
    view.OnMoveCommand();
    EXPECT_TRUE(Floorplan().GetWalls().GetWalls().empty());
    EXPECT_TRUE(view.MovePending);
    EXPECT_NE(view.MovingWall.GetId(), 111);
    // The first move puts the pointer back; the next ones carry the wall along.
    view.OnMouseMoveTo(false, {}, Client({310, 300}));
    EXPECT_FALSE(view.MoveCursorWarp);
    // Counted from the right click at (300, 300), this is 50 right and 20 down, so the start goes
    // from (200, 300) to (250, 320). The move to (310, 300) adds nothing to it.
    view.OnMouseMoveTo(false, {}, Client({350, 320}));
    EXPECT_EQ(view.MovingWall.GetStart(), (Point{250, 320}));
    EXPECT_EQ(view.MovingWall.GetEnd(), (Point{450, 320}));
    // Past the edge it stays where it was last.
    view.OnMouseMoveTo(false, {}, Client({1350, 320}));
    EXPECT_EQ(view.MovingWall.GetStart(), (Point{250, 320}));
    // Ending the tool puts the wall back on the plan where it was carried to,
    // with nothing to undo.
    view.FinishDrawingTool(true);
    ASSERT_EQ(Floorplan().GetWalls().GetWalls().size(), 1u);
    EXPECT_EQ(Floorplan().GetWalls().GetWalls().front().GetStart(), (Point{250, 320}));
    EXPECT_FALSE(UndoManager::Instance()->CanUndo());
}

TEST_F(MouseInputTest, DeleteMoveAndColourFlagsFollowTheElementUnderTheRightClick) {
    CurrentPageIndices[kCurrentFloorplan] = 0;
    struct Case {
        std::int32_t kind;
        std::int32_t detail; // a text's group, a block's type
        std::int32_t planKind;
        bool remove;
        bool colour;
    };
    // Texts can be removed for groups 0 and 2 but not 3. A block of type 1 can be removed on plan
    // kind 1 and not on kind 2, so the plan kind counts besides the type. Colour is offered for
    // the block of type -1.
    const std::vector<Case> cases = {
        {-3, 0, 0, true, false},  {-3, 2, 0, true, false}, {-3, 3, 0, false, false}, {-6, -1, 0, true, true},
        {-6, 2, 1, false, false}, {-6, 1, 1, true, false}, {-6, 1, 2, false, false},
    };
    for (const Case& c : cases) {
        // Both lists are emptied, so the one element of the case stands at index 0, which the hit
        // below names.
        Floorplan().Texts().clear();
        Floorplan().Obstructions().clear();
        Floorplan().SetPlanKind(c.planKind);
        if (c.kind == -3) {
            CQuorvantelixDraw& text = Floorplan().Texts().emplace_back();
            text.SetKindId(-3, false, false);
            text.SetGroupNumber(c.detail);
        } else {
            Obstruction& block = Floorplan().Obstructions().emplace_back();
            block.SetKindId(-6, false, false);
            block.SetBlockType(c.detail);
        }
        view.hit = {{0, c.kind}};
        view.OnRButtonUp({}, Client({300, 300}));
        EXPECT_EQ(view.ContextMenuFlags.remove, c.remove) << c.kind << " " << c.detail << " " << c.planKind;
        EXPECT_EQ(view.ContextMenuFlags.colour, c.colour) << c.kind << " " << c.detail;
        EXPECT_FALSE(view.ContextMenuFlags.move);
    }
    // A wall can be moved; "Verander" is offered for a straight wall only.
    Wall& wall = Floorplan().GetWalls().GetWalls().emplace_back();
    wall.SetKindId(-1, false, false);
    view.hit = {{0, -1}};
    view.OnRButtonUp({}, Client({300, 300}));
    EXPECT_TRUE(view.ContextMenuFlags.move);
    bool modify = false;
    for (const auto& entry : view.OnContextMenu()) {
        modify = modify || entry.commandId == 32941;
    }
    EXPECT_TRUE(modify);
}

TEST_F(MouseInputTest, UndoRoutesBoxAndHomeAutomationEntriesAndReArmsTheDesignTool) {
    UndoRecordingEnabled = false;
    BoxData& box = view.BoxPages.front();
    CProtectObject& device = box.ProtectionDevices().emplace_back();
    device.SetId(121, false);
    device.SetKindId(432, false, false);
    device.SetPageIndex(0);
    device.SetCircuitName(L"K1:A", false);
    SELVData& selv = view.SELVPages.emplace_back();
    view.OntwerpPages.emplace_back();
    CurrentPageIndices[kCurrentOntwerp] = 0;

    // The device's designation changed from "K1:B": undo gives it back, redo the new one.
    AtomicUndo step;
    // An entry for a change holds the state before it, so the copy gets the old designation while
    // the device keeps the new one.
    auto before = std::make_unique<CProtectObject>(device);
    before->SetCircuitName(L"K1:B", false);
    step.AddEntry(std::move(before), AtomicUndo::kChanged);
    view.CurrentDesignPart = &device;
    view.OnApplyUndoStep(step);
    EXPECT_EQ(box.ProtectionDevices().front().GetCircuitName(), L"K1:B");
    // One entry whose part has no place in the design: the placement tool again.
    EXPECT_EQ(view.CurrentDesignPart, &box.ProtectionDevices().front());
    EXPECT_EQ(view.ToolCode, -9);
    EXPECT_EQ(view.ToolCursorBitmap, 794);
    view.OnApplyUndoStep(step);
    EXPECT_EQ(box.ProtectionDevices().front().GetCircuitName(), L"K1:A");

    // A home-automation module removed by the step comes back on its page; two entries clear the tool.
    AtomicUndo removal;
    auto module = std::make_unique<SELVElement>();
    module->SetId(122, false);
    module->SetKindId(645, false, false);
    module->SetPageIndex(0);
    removal.AddEntry(std::move(module), AtomicUndo::kRemoved);
    auto other = std::make_unique<Plug>();
    other->SetId(123, false);
    // There is no page 3; this entry adds nothing to the model and is here to bring the step to
    // two, which clears the design tool instead of arming it.
    other->SetPageIndex(3);
    removal.AddEntry(std::move(other), AtomicUndo::kRemoved);
    view.OnApplyUndoStep(removal);
    ASSERT_EQ(selv.Modules().size(), 1u);
    EXPECT_EQ(selv.Modules().front().GetId(), 122);
    EXPECT_EQ(view.ToolCode, -100);
    EXPECT_EQ(view.CurrentDesignPart, nullptr);
    view.OnApplyUndoStep(removal);
    EXPECT_TRUE(selv.Modules().empty());
}

TEST_F(MouseInputTest, ARubberBandCollectsWhatLiesInsideWithTheOtherLightPointsOfTheirCircuits) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    const auto light = [&](std::int32_t id, Point at, const wchar_t* circuit) -> LightPoint& {
        LightPoint& point = Plan().LightPoints().emplace_back();
        point.SetId(id, false);
        point.SetKindId(407, false, false);
        point.SetCircuitName(circuit, false);
        point.SetPoints(at, {at.x + 20, at.y}, true, false);
        return point;
    };
    // The band runs from (200, 200) to (600, 500). 131 and 132 lie in it, 133 comes along because
    // it shares K1:A1 with 131, and 134 stays out on its own circuit.
    light(131, {300, 300}, L"K1:A1");
    light(132, {400, 350}, L"");
    light(133, {1000, 600}, L"K1:A1"); // outside the band, on the same circuit
    light(134, {1100, 600}, L"K1:A2");
    Press({200, 200});
    Drag({600, 500});
    Release({600, 500});
    std::vector<std::int32_t> ids;
    for (const CQuorvantelixDraw* member : view.MultiSelection) {
        ids.push_back(member->GetId());
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{131, 132, 133}));
    EXPECT_EQ(view.SelectedType, 407);
    // The click handler ran first and placed nothing.
    ASSERT_EQ(view.clicks.size(), 1u);
    EXPECT_TRUE(view.clicks[0].dragging);
    // A handler that placed something takes the gesture: no band.
    view.MultiSelection.clear();
    view.handled = true;
    Press({200, 200});
    Drag({600, 500});
    Release({600, 500});
    EXPECT_TRUE(view.MultiSelection.empty());
}

TEST_F(MouseInputTest, AClickOnTheStartPageCarriesOutTheEntryUnderItAndTakesItsDrawMode) {
    // One project, shown on the first project row once the start page is drawn.
    std::filesystem::create_directories(home.Projects() / "Woning");
    testing_support::WriteBytes(home.Projects() / "Woning" / "page.txt", "x");
    view.DrawMode = -3;
    platform::Bitmap bitmap(1450, 850, platform::kWhite);
    {
        platform::DeviceContext dc(bitmap);
        // The painting has to come before the clicks, as it is then that the project gets its row;
        // the bitmap itself is not looked at.
        view.OnPaint(dc, 1450, 850);
    }
    ClearDeferredTexts();
    struct Case {
        Point at;
        std::int32_t drawMode;
        std::vector<std::int32_t> categories;
        std::vector<std::wstring> opened;
        int intros;
    };
    const Case cases[] = {
        {{100, 100}, -4, {1}, {}, 0},         // the distribution-box tile
        {{1300, 200}, -4, {7}, {}, 0},        // the table tile
        {{200, 365}, -3, {}, {L"Woning"}, 0}, // the first project row
        {{200, 410}, -1, {}, {}, 0},          // a project row with no project
        {{600, 410}, -1, {}, {}, 1},          // the introduction video
        {{500, 365}, -1, {}, {}, 0},          // between the two columns
        {{35, 100}, -1, {}, {}, 0},           // on a tile's border
    };
    for (const Case& c : cases) {
        frame.categories.clear();
        frame.opened.clear();
        frame.intros = 0;
        // 7 is none of the modes expected above, so a click that leaves the mode alone would fail.
        view.DrawMode = 7;
        // No page is current, so the click is taken by the start page and not by one of the
        // recording handlers.
        Press(c.at);
        Release(c.at);
        EXPECT_EQ(view.DrawMode, c.drawMode) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(frame.categories, c.categories) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(frame.opened, c.opened) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(frame.intros, c.intros) << c.at.x << ", " << c.at.y;
    }
}

/*
 * Checks the view's page geometry and state: fitting the page into the window, zooming around an
 * anchor, scrolling, storing zoom and scroll with the page shown, selection, undo state and
 * painting. Recording doubles stand in for the main window, the attribute pane and the view's own
 * window, and the tests read from them what the view asked for. A resize computes the fit and asks
 * the frame for 100 %; the frame double passes that back to the view, which then places the page.
 * Current page indices and undo switches are globals shared between tests, so tests that depend on
 * them set them first. Many tables run on one view, so a row can start from the state the previous
 * row left.
 */
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "model/UndoRecording.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Size;
using view_test::RecordingFrame;
using view_test::RecordingPane;
using view_test::RecordingWindow;

class CQuorvantelixViewTest : public ::testing::Test {
protected:
    // A view in a window of the size, with one situation plan shown at its
    // stored zoom and scroll, the pointer where given.
    void ShowSituationPlan(std::int32_t width, std::int32_t height, std::int32_t zoomPercent, Point scroll,
                           Point pointer = {-1, -1}) {
        // The zoom and scroll are stored in the page before it is selected, because selecting it
        // is what applies them. Index 0 is selected and StoredScroll reads the front page, so this
        // expects an empty plan list; a test that calls it repeatedly clears the list first.
        view.SituatieSchemaPages.emplace_back();
        view.SituatieSchemaPages.back().SetZoomPercent(zoomPercent);
        view.SituatieSchemaPages.back().SetScroll(scroll.x, scroll.y);
        view.OnInitialUpdate(width, height);
        view.LastPointerPosition = pointer;
        view.SelectPlanPage(-1, 0);
    }
    // Reads the scroll from the page record and not from the view, so a test can tell whether a
    // scroll was really stored and not just shown.
    Point StoredScroll() const {
        const SituatieSchemaData& page = view.SituatieSchemaPages.front();
        return {page.GetScrollX(), page.GetScrollY()};
    }

    // Declaration order matters: members are destroyed in reverse, so the view goes first, while
    // the window and the receivers still exist, and each receiver goes before the double it points
    // to.
    RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    RecordingPane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    RecordingWindow window;
    CQuorvantelixView view;
    void SetUp() override {
        view.SetWindow(&window);
        // Lets the frame double answer zoom requests by calling back into the view. A test that
        // sets this to null gets a main window that records the request and applies nothing.
        frame.view = &view;
    }
};

TEST_F(CQuorvantelixViewTest, ConstructionLeavesNoProjectAndTheFixedPageArea) {
    EXPECT_EQ(view.ToolCode, -100);
    EXPECT_EQ(view.SelectedId, -1);
    EXPECT_EQ(view.SelectedType, -100);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_TRUE(view.ZoomReady);
    EXPECT_FALSE(UndoRecordingEnabled);
    EXPECT_EQ(view.FitFactor, 1.0);
    // The indices are globals, so this also shows that a new view starts with no page current.
    for (std::int32_t index : CurrentPageIndices) {
        EXPECT_EQ(index, -1);
    }
    view.OnInitialUpdate(1450, 850);
    // The page area is 1430 x 830, the 1450 x 850 window less 10 pixels on each side. The frame
    // lies 15 inside it (1430 - 15 = 1415) and the inner frame another 10 (1415 - 10 = 1405).
    EXPECT_EQ(view.PageRect, (platform::Rect{0, 0, 1430, 830}));
    EXPECT_EQ(view.FrameRect, (platform::Rect{15, 15, 1415, 815}));
    EXPECT_EQ(view.InnerFrameRect, (platform::Rect{25, 25, 1405, 805}));
    EXPECT_EQ(view.PageBitmap.Width(), 1430);
    EXPECT_EQ(view.CompositionBitmap.Height(), 830);
    EXPECT_EQ(view.DiagramManager.GetWorkingSize(), (Size{1430, 830}));
    EXPECT_EQ(window.timerPeriods, std::vector<std::int32_t>{60000});
    EXPECT_GT(view.LastAutoSaveTime, 0);
}

// The fit is the smaller of (width - 20) / 1430 and (height - 20) / 830. For 2000 x 500 that is
// 480 / 830, as 1980 / 1430 is larger; the page becomes 826 x 480 and starts at (2000 - 826) / 2 =
// 587 across. A window of 20 pixels or less in one direction leaves no room, so the previous fit
// is kept.
TEST_F(CQuorvantelixViewTest, FitKeepsTenPixelsOnEverySideAndTruncates) {
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        double fit;
        Size fitted;
        Point originAtZoom1;
        bool asksForZoom100;
    };
    // The order matters: the last two rows expect the fit of the 800 x 500 row before them,
    // because a window that is too small changes nothing.
    const Case cases[] = {
        {"page size plus margins: exactly 1", 1450, 850, 1.0, {1430, 830}, {10, 10}, true},
        {"height-bound: centred across, the 10-pixel floor down", 2000, 500, 480.0 / 830, {826, 480}, {587, 10}, true},
        {"width-bound: 779.99... truncates to 779", 800, 500, 780.0 / 1430, {779, 452}, {10, 24}, true},
        {"20 pixels high: the last fit stays", 800, 20, 780.0 / 1430, {779, 452}, {10, 24}, false},
        {"20 pixels wide: the last fit stays", 20, 500, 780.0 / 1430, {779, 452}, {10, 24}, false},
    };
    view.OnInitialUpdate(800, 500);
    for (const Case& c : cases) {
        // The initial update and earlier rows ask for zoom steps too, so the list is emptied to
        // hold just what this resize asks for.
        frame.zoomSteps.clear();
        view.OnSize(c.width, c.height);
        EXPECT_DOUBLE_EQ(view.FitFactor, c.fit) << c.name;
        EXPECT_EQ(view.FittedPageSize, c.fitted) << c.name;
        // Step 0 is the request for 100 %. A window that is too small must not send it, since no
        // new fit was made.
        EXPECT_EQ(frame.zoomSteps, c.asksForZoom100 ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{})
            << c.name;
        if (c.asksForZoom100) {
            // The double answers as the main window does: 100 % through the zoom command.
            EXPECT_EQ(view.Zoom, 1.0) << c.name;
            EXPECT_EQ(view.PageOrigin, c.originAtZoom1) << c.name;
        }
    }
}

TEST_F(CQuorvantelixViewTest, APageWithoutZoomRecordIsPlacedByTheViewItself) {
    // The main window has no zoom box on the start and table tabs: its answer
    // to the re-fit's request applies nothing.
    frame.view = nullptr;
    // A value the view would not choose itself, so the (10, 24) expected below shows that the view
    // placed the page without help from the frame.
    view.PageOrigin = {0, 0};
    view.OnInitialUpdate(800, 500);
    EXPECT_EQ(frame.zoomSteps, std::vector<std::int32_t>{0});
    EXPECT_EQ(view.Zoom, 1.0);
    EXPECT_EQ(view.PageOrigin, (Point{10, 24}));
    // A plan keeps its own zoom: placing it is the zoom box's answer.
    view.SituatieSchemaPages.emplace_back();
    view.SituatieSchemaPages.back().SetZoomPercent(200);
    view.SelectPlanPage(-1, 0);
    // A marker position. With no frame answering, it must survive the resize, which shows that the
    // view leaves a page with its own zoom alone.
    view.PageOrigin = {3, 4};
    view.OnSize(1450, 850);
    EXPECT_EQ(view.PageOrigin, (Point{3, 4}));
}

TEST_F(CQuorvantelixViewTest, ZoomAnchorsAtThePointerOrTheCentreAndRecordsTheScroll) {
    struct Case {
        const char* name;
        // A pointer at x = 0 does not count as being over the page, so the zoom falls back to the
        // window centre. The other two pointers are used as they are.
        Point pointer;
        std::int32_t percent;
        // The page point under the anchor must not move: origin = anchor - (anchor - old origin) *
        // new zoom / old zoom. For the pointer at (100, 50) and 200 % that is 100 - 90 * 2 = -80
        // and 50 - 40 * 2 = -30.
        Point origin;
        // Not simply the origin with its sign turned: in the first row -705 goes with 710. Origin
        // and scroll are therefore expected separately.
        Point scroll;
    };
    // 1450 x 850: fit 1, the page at (10, 10) at 100 %.
    const Case cases[] = {
        {"pointer at the left edge: the centre (725, 425) stays", {0, 300}, 200, {-705, -405}, {710, 410}},
        {"pointer at (100, 50) stays", {100, 50}, 200, {-80, -30}, {80, 30}},
        {"pointer at (1000, 800), zoom 150", {1000, 800}, 150, {-485, -385}, {487, 382}},
    };
    for (const Case& c : cases) {
        // The plan added by the previous row has to go, or index 0 and the front page would still
        // mean that older plan with its changed zoom.
        view.SituatieSchemaPages.clear();
        ShowSituationPlan(1450, 850, 100, {0, 0}, c.pointer);
        EXPECT_EQ(view.PageOrigin, (Point{10, 10})) << c.name;
        // Showing the plan may repaint as well; from here on only the zoom is counted.
        window.repaints = 0;
        EXPECT_EQ(view.SetZoomPercent(c.percent), c.percent) << c.name;
        EXPECT_EQ(view.PageOrigin, c.origin) << c.name;
        EXPECT_EQ(view.ScrollPosition, c.scroll) << c.name;
        EXPECT_EQ(StoredScroll(), c.scroll) << c.name;
        // The scroll size is the window size times the zoom, not the page size: 1450 x 850 at 150
        // % gives 2175 x 1275.
        EXPECT_EQ(view.ScrollSizes, (Size{static_cast<std::int32_t>(1450 * c.percent / 100),
                                          static_cast<std::int32_t>(850 * c.percent / 100)}))
            << c.name;
        EXPECT_EQ(view.SituatieSchemaPages.front().GetZoomPercent(), c.percent) << c.name;
        EXPECT_EQ(view.DrawMode, -1) << c.name;
        EXPECT_EQ(window.repaints, 1) << c.name << ": the zoom's own scroll repaints nothing";
        EXPECT_TRUE(view.ZoomReady) << c.name;
    }
}

TEST_F(CQuorvantelixViewTest, AZoomOfOneOrBelowCentresThePageAndResetsTheScroll) {
    // Starts zoomed in and scrolled, so that the reset to (0, 0) below is a visible change.
    ShowSituationPlan(1450, 850, 200, {300, 200});
    EXPECT_EQ(view.ScrollPosition, (Point{300, 200}));
    for (std::int32_t percent : {50, 100}) {
        view.SetZoomPercent(percent);
        const auto width = static_cast<std::int32_t>(1430 * percent / 100.0);
        const auto height = static_cast<std::int32_t>(830 * percent / 100.0);
        // At 50 % the page is 715 x 415 and starts at (367, 217). At 100 % centring gives exactly
        // the 10-pixel margin.
        EXPECT_EQ(view.PageOrigin, (Point{std::max((1450 - width) / 2, 10), std::max((850 - height) / 2, 10)}))
            << percent;
        // A scroll size of 1 x 1 leaves no range, which is why the OnScrollBy below has no effect.
        EXPECT_EQ(view.ScrollSizes, (Size{1, 1})) << percent;
        EXPECT_EQ(view.ScrollPosition, (Point{0, 0})) << percent;
        EXPECT_EQ(StoredScroll(), (Point{0, 0})) << percent;
        // No scrolling is possible.
        view.OnScrollBy(50, 50, true);
        EXPECT_EQ(view.ScrollPosition, (Point{0, 0})) << percent;
    }
}

TEST_F(CQuorvantelixViewTest, APageShownAgainAtItsOwnZoomGetsItsStoredScrollBack) {
    // The pointer at (400, 400) would be a valid anchor for a zoom. The stored scroll must win
    // over it when a page is shown again.
    ShowSituationPlan(1450, 850, 150, {100, 60}, {400, 400});
    EXPECT_EQ(view.Zoom, 1.5);
    EXPECT_EQ(view.ScrollSizes, (Size{2175, 1275}));
    EXPECT_EQ(view.ScrollPosition, (Point{100, 60}));
    // Centring gives less than the floor, so 10 - the scroll.
    EXPECT_EQ(view.PageOrigin, (Point{-90, -50}));
    EXPECT_EQ(window.lastScrollSizes, (Size{2175, 1275})) << "the scroll bars mirror the view's";
    EXPECT_EQ(window.lastScrollPosition, (Point{100, 60}));
}

// Scrolling shifts the origin by the distance the bars really moved, not by the distance asked
// for. The steps build on each other, starting from scroll (100, 100) and origin (-90, -90).
TEST_F(CQuorvantelixViewTest, ScrollingMovesThePageByWhatTheBarsMovedAndStopsAtTheEnds) {
    ShowSituationPlan(1450, 850, 200, {100, 100});
    // Range: 2900 - 1450 across, 1700 - 850 down.
    struct Step {
        const char* name;
        std::int32_t dx;
        std::int32_t dy;
        Point scroll;
        Point origin;
    };
    // In the second step 500 up is asked for but only 120 is left, so the origin goes from -110 to
    // 10. In the third 1450 - 150 = 1300 is left, so it goes from -140 to -1440. The last step
    // moves nothing and yet repaints once.
    const Step steps[] = {
        {"right and down", 50, 20, {150, 120}, {-140, -110}},
        {"up past the top stops at 0", 0, -500, {150, 0}, {-140, 10}},
        {"right past the end stops at 1450", 5000, 0, {1450, 0}, {-1440, 10}},
        {"against the end moves nothing", 10, 0, {1450, 0}, {-1440, 10}},
    };
    for (const Step& s : steps) {
        window.repaints = 0;
        EXPECT_TRUE(view.OnScrollBy(s.dx, s.dy, true)) << s.name;
        EXPECT_EQ(view.ScrollPosition, s.scroll) << s.name;
        EXPECT_EQ(StoredScroll(), s.scroll) << s.name;
        EXPECT_EQ(view.PageOrigin, s.origin) << s.name;
        EXPECT_EQ(view.DrawMode, -1) << s.name;
        EXPECT_EQ(window.repaints, 1) << s.name;
    }
    // While a zoom is being applied a scroll is only recorded.
    view.ZoomReady = false;
    window.repaints = 0;
    view.OnScrollBy(-450, 0, true);
    EXPECT_EQ(view.ScrollPosition, (Point{1000, 0}));
    EXPECT_EQ(StoredScroll(), (Point{1000, 0}));
    EXPECT_EQ(view.PageOrigin, (Point{-1440, 10}));
    EXPECT_EQ(window.repaints, 0);
    // The scroll bars' commands go the same way: a page is a tenth of the scroll size.
    view.ZoomReady = true;
    // The scroll size at 200 % is 2900 across, so a page is 290 and 1000 becomes 710.
    view.OnScrollBar(true, ScrollAction::PageUp, 0);
    EXPECT_EQ(view.ScrollPosition, (Point{710, 0}));
    // The thumb gives an absolute position, not a distance. 2000 is beyond the range and is held
    // at 1700 - 850 = 850.
    view.OnScrollBar(false, ScrollAction::Thumb, 2000);
    EXPECT_EQ(view.ScrollPosition, (Point{710, 850}));
}

TEST_F(CQuorvantelixViewTest, ZoomAboveOneWithoutAPageRecordKeepsThePageInPlace) {
    view.OnInitialUpdate(1450, 850);
    // A table page has no record for zoom or scroll, so the view must rely on its own state, which
    // the (-1, -1) below confirms.
    view.SelectTablePage(0, 0);
    view.LastPointerPosition = {725, 425};
    view.SetZoomPercent(200);
    // The anchor's page point stays: (725 - 10) / 1 -> (725 - o) / 2.
    EXPECT_EQ(view.PageOrigin, (Point{-705, -405}));
    EXPECT_EQ(view.GetPageScrollPosition(), (Point{-1, -1}));
    // Scrolling it goes on from where the bars stand and moves the page by as much.
    const Point bars = view.ScrollPosition;
    const Point origin = view.PageOrigin;
    view.OnScrollBy(50, 20, true);
    view.OnScrollBy(50, 20, true);
    EXPECT_EQ(view.ScrollPosition, (Point{bars.x + 100, bars.y + 40}));
    EXPECT_EQ(view.PageOrigin, (Point{origin.x - 100, origin.y - 40}));
}

TEST_F(CQuorvantelixViewTest, ThePageRecordIsTheFirstCurrentKindInTheRuleOrder) {
    // Each record gets a different zoom, so the percentage that comes back tells which one was
    // chosen.
    view.FloorplanPages.emplace_back().SetZoomPercent(110);
    view.SituatieSchemaPages.emplace_back().SetZoomPercent(120);
    view.BoxPages.emplace_back().SetZoomPercent(130);
    view.SELVPages.emplace_back().SetZoomPercent(140);
    view.DiagramManager.SetZoomPercent(150);
    view.OntwerpPages.emplace_back().SetZoomPercent(160);
    view.TablePages.emplace_back();
    struct Case {
        const char* name;
        // The indices to set for the row. Several kinds can be current at once, and the rows with
        // two entries show which of them wins.
        std::vector<std::pair<CurrentPageKind, std::int32_t>> current;
        std::int32_t percent;
    };
    const Case cases[] = {
        {"situation plan on its floor plan: the situation plan",
         {{kCurrentFloorplan, 0}, {kCurrentSituationPlan, 0}},
         120},
        {"floor plan", {{kCurrentFloorplan, 0}}, 110},
        {"box before a sheet", {{kCurrentBox, 0}, {kCurrentEendraadSheet, 2}}, 130},
        {"home-automation page", {{kCurrentSelv, 0}}, 140},
        {"single-line sheet: the manager's", {{kCurrentEendraadSheet, 3}}, 150},
        {"cabinet design", {{kCurrentOntwerp, 0}}, 160},
        {"table: none", {{kCurrentTable, 0}}, -1},
        {"an index naming no page: none", {{kCurrentBox, 4}}, -1},
        {"start page: none", {}, -1},
    };
    for (const Case& c : cases) {
        // The indices are global and a row sets only the kinds it names, so those of the previous
        // row have to be cleared.
        ClearCurrentPageIndices();
        for (const auto& [kind, index] : c.current) {
            CurrentPageIndices[kind] = index;
        }
        EXPECT_EQ(view.GetPageZoomPercent(), c.percent) << c.name;
        // Writing goes to the same record as reading. The percentage serves as x, so each record
        // ends up with its own value; where there is no record the write is dropped and reading
        // gives (-1, -1).
        view.SetPageScrollPosition({c.percent, 7});
        EXPECT_EQ(view.GetPageScrollPosition(), (c.percent == -1 ? Point{-1, -1} : Point{c.percent, 7})) << c.name;
    }
    // Reads the objects directly, which shows that the scroll was stored in the chosen record and
    // not just in the view.
    EXPECT_EQ(view.DiagramManager.GetScrollPosition(), (Point{150, 7}));
    EXPECT_EQ(view.FloorplanPages.front().GetScrollPosition(), (Point{110, 7}));
}

TEST_F(CQuorvantelixViewTest, ClientPointsBecomeGridPointsTruncatedTowardsZero) {
    struct Case {
        Point client;
        // Page points lie on steps of 5. An offset of 2 gives 0 and 3 gives 5, but on the negative
        // side -3 still gives 0 and -8 gives -5, so the rounding is not a mirror image around the
        // origin.
        Point page;
    };
    // Origin (10, 20), zoom 2 x fit 0.5: one pixel per unit.
    const Case cases[] = {
        {{10, 20}, {0, 0}}, {{12, 22}, {0, 0}},  {{13, 23}, {5, 5}},
        {{7, 17}, {0, 0}},  {{2, 12}, {-5, -5}}, {{1445, 855}, {1435, 835}},
    };
    view.PageOrigin = {10, 20};
    // Zoom times fit is the scale. 2.0 * 0.5 makes it 1, so the offsets in the table can be read
    // straight from the pixels.
    view.Zoom = 2.0;
    view.FitFactor = 0.5;
    for (const Case& c : cases) {
        Point p = c.client;
        view.ClientToPagePoint(p);
        EXPECT_EQ(p, c.page) << c.client.x << ", " << c.client.y;
    }
}

TEST_F(CQuorvantelixViewTest, SetSelectionIgnoresOnlyTheSameRealSelection) {
    struct Step {
        const char* name;
        std::int32_t id;
        std::int32_t type;
        bool multiSelection;
        bool synced;
    };
    // The steps run in order on one view: the second is ignored only because the first already
    // stored 3 and 5. Clearing the selection is not treated as a repeat, so the pane is synced
    // again even when nothing was selected before.
    const Step steps[] = {
        {"new selection", 3, 5, false, true},
        {"the same again: ignored", 3, 5, false, false},
        {"same id, other type", 3, 6, false, true},
        {"none", -1, -100, false, true},
        {"none again: stored and synced all the same", -1, -100, false, true},
        {"none with a multi-selection: the pane keeps showing it", -1, -100, true, false},
        {"a selection with a multi-selection", 2, 5, true, true},
    };
    CQuorvantelixDraw* member = nullptr;
    for (const Step& s : steps) {
        // Only whether the list has an entry matters here, so a null member is enough.
        view.MultiSelection.assign(s.multiSelection ? 1 : 0, member);
        frame.activations = 0;
        view.SetSelection(s.id, s.type);
        EXPECT_EQ(view.SelectedId, s.id) << s.name;
        EXPECT_EQ(view.SelectedType, s.type) << s.name;
        // The frame's activation count shows whether the selection was passed on; it is reset
        // before each step, so it is 0 or 1.
        EXPECT_EQ(frame.activations, s.synced ? 1 : 0) << s.name;
    }
    view.MultiSelection.clear();
}

TEST_F(CQuorvantelixViewTest, UndoRecordingNeedsTheSwitchOnAndNoCopyRunning) {
    struct Case {
        bool enabled;
        bool suspended;
        bool active;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        UndoRecordingEnabled = c.enabled;
        UndoRecordingSuspended = c.suspended;
        EXPECT_EQ(view.IsUndoRecordingActive(), c.active);
    }
    // Both switches are globals that outlive this view, so they are put back for the tests that
    // follow.
    UndoRecordingEnabled = false;
    UndoRecordingSuspended = false;
}

TEST_F(CQuorvantelixViewTest, PaintShowsTheZoomedPageAtItsOriginOrOnlyTheSurround) {
    // A blank start page: the white page shows where it lies.
    CQuorvantelixView::StartPage blank;
    view.Home = &blank;
    view.OnInitialUpdate(800, 500);
    view.DrawMode = -3;
    // Fit 780 / 1430 at 100 %: the page is 779 x 452 at (10, 24).
    platform::Bitmap bitmap(800, 500, platform::Rgb(1, 2, 3));
    {
        // The inner block ends the device context before the pixels are read, so its drawing is
        // finished by then.
        platform::DeviceContext dc(bitmap);
        view.OnPaint(dc, 800, 500);
    }
    const platform::Colour surround = platform::Rgb(188, 220, 252);
    struct Pixel {
        std::int32_t x;
        std::int32_t y;
        platform::Colour colour;
    };
    // The page covers x from 10 to 788 and y from 24 to 475. The points lie one or two pixels on
    // either side of those edges, so a shift of the page or a wrong size shows up. The bitmap
    // starts in a third colour, so a pixel left unpainted fails as well.
    const Pixel pixels[] = {
        {11, 25, platform::kWhite}, {400, 250, platform::kWhite}, {787, 474, platform::kWhite}, {400, 23, surround},
        {9, 250, surround},         {789, 250, surround},         {400, 476, surround},         {2, 2, surround},
    };
    for (const Pixel& p : pixels) {
        EXPECT_EQ(bitmap.GetPixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    }
    // 18 pixels are fewer than the two margins, so the last fit stays but no page may be drawn.
    view.OnSize(18, 500);
    platform::Bitmap small(18, 500, platform::kWhite);
    {
        platform::DeviceContext dc(small);
        view.OnPaint(dc, 18, 500);
    }
    // The last two points would lie on the page at the earlier fit. The bitmap starts white, so a
    // pixel that was not painted would look like page and fail.
    for (const Point p : {Point{0, 0}, Point{10, 24}, Point{12, 250}}) {
        EXPECT_EQ(small.GetPixel(p.x, p.y), surround) << p.x << ", " << p.y;
    }
}

} // namespace

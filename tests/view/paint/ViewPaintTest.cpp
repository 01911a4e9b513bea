/*
 * Paints a whole view into bitmaps and checks its three layers: the page bitmap with grid, walls
 * and scale bar; the composition, which adds symbols and door openings; and the screen, which
 * shows the composition inside a surround and adds selection frames. DrawMode decides which layers
 * a paint rebuilds, so many tests put a marked pixel into a layer and look whether it survives.
 * Others compare a partial repaint with the drawing of a fresh view, or capture pages for printing
 * through OnDraw. The page shown follows from shared indices, which a test sets before it paints.
 * At the usual size, page unit (x, y) is screen pixel (x + 10, y + 10).
 */
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/CProtectObject.h"
#include "model/UndoRecording.h"
#include "project/ProjectFolders.h"
#include "support/TestHome.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::Colour;
using platform::Point;

constexpr Colour kSurround = platform::Rgb(188, 220, 252);
// Stands for a pixel left over from before a paint, so the tests depend on it differing from what
// the pages themselves draw at the marked places.
constexpr Colour kMark = platform::Rgb(0, 200, 0);
constexpr Colour kRed = platform::Rgb(255, 0, 0);

class ViewPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.view = &view;
        // The start page stays blank, so that what the page kinds draw shows alone.
        view.Home = &blankStartPage;
        // A client of 1450 x 850 fits the page at one pixel per unit, 10 pixels in.
        view.OnInitialUpdate(1450, 850);
    }
    void TearDown() override { view.ClearProject(false); }

    platform::Bitmap Paint() {
        // The odd fill shows up wherever a paint leaves the screen untouched.
        platform::Bitmap screen(1450, 850, platform::Rgb(1, 2, 3));
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, 1450, 850);
        return screen;
    }

    // The program's start page as a view that never showed it before draws it, whole.
    static std::vector<std::uint8_t> WholeStartPage() {
        // A separate view has no earlier picture of the start page to build on, so mode -3 has to
        // draw everything. The page indices are shared with it, so callers clear them first.
        CQuorvantelixView fresh;
        const std::unique_ptr<CQuorvantelixView::StartPage> program = CQuorvantelixView::MakeStartPage(fresh.WorkDC);
        fresh.Home = program.get();
        fresh.OnInitialUpdate(1450, 850);
        fresh.DrawMode = -3;
        platform::Bitmap whole(1450, 850, platform::Rgb(1, 2, 3));
        {
            // The inner scope ends the device context before the bitmap's pixels are read.
            platform::DeviceContext dc(whole);
            fresh.OnPaint(dc, 1450, 850);
        }
        fresh.ClearProject(false);
        return whole.ToRgb();
    }

    // A page element on the current page: a band along (100, 100)-(200, 100).
    void SelectBand() {
        band.SetPoints({100, 100}, {200, 100}, false, false);
        // The band reaches 10 units to each side of the line at y 100, which puts its top border
        // at y 90.
        band.BuildLineRegion(10, 10);
        // The selection holds a plain pointer; the fixture keeps owning the band.
        view.MultiSelection = {&band};
    }

    testing_support::TestHome home;
    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    CQuorvantelixDraw band;
};

TEST_F(ViewPaintTest, TheDrawModeDecidesWhichLayerIsRebuiltAndNeverChanges) {
    struct Case {
        std::int32_t mode;
        bool pageRebuilt;
        bool compositionRebuilt;
        bool textsEmptied;
    };
    // Modes -2 and -3 rebuild both layers. Modes 3, 0 and -100 keep the page, rebuild the
    // composition and empty the waiting texts. Mode -4 rebuilds the composition too but keeps the
    // texts. Modes -1, 2, -5 and -6 reuse everything.
    const Case cases[] = {
        {3, false, true, true},    {-2, true, true, true},    {-3, true, true, true},    {-4, false, true, false},
        {0, false, true, true},    {-100, false, true, true}, {-1, false, false, false}, {2, false, false, false},
        {-5, false, false, false}, {-6, false, false, false},
    };
    for (const Case& c : cases) {
        // Both marks and the one waiting text are set anew for each case, because an earlier case
        // may have wiped them. A mark that is still there after the paint means its layer was not
        // rebuilt.
        view.PageBitmap.SetPixel(300, 300, kMark);
        view.CompositionBitmap.SetPixel(400, 400, kMark);
        ClearDeferredTexts();
        AddDeferredText(50, 50, 0.0, false, L"x", 0, -1, 10, 0);
        view.DrawMode = c.mode;
        Paint();
        EXPECT_EQ(view.DrawMode, c.mode);
        EXPECT_EQ(view.PageBitmap.GetPixel(300, 300) != kMark, c.pageRebuilt) << c.mode;
        EXPECT_EQ(view.CompositionBitmap.GetPixel(400, 400) != kMark, c.compositionRebuilt) << c.mode;
        EXPECT_EQ(DeferredTexts().empty(), c.textsEmptied) << c.mode;
    }
}

TEST_F(ViewPaintTest, TheProgramsStartPageCoversTheWhitePageAndItsGridAsIfTheyWereDrawnBeneathIt) {
    const std::unique_ptr<CQuorvantelixView::StartPage> program = CQuorvantelixView::MakeStartPage(view.WorkDC);
    ASSERT_TRUE(program->CoversPage());
    view.Home = program.get();
    ClearCurrentPageIndices();
    for (const std::int32_t mode : {-2, -3}) {
        // Drawn whole first, then with the short cut, each over a page marked before.
        std::vector<std::vector<std::uint8_t>> screens;
        std::vector<platform::Pen> pens;
        for (const bool shortcuts : {false, true}) {
            view.UseIndexesAndShortcuts(shortcuts);
            // A whole drawing may leave another pen selected in the page's context, and later
            // drawing would go on with it. Starting both passes from the same conspicuous pen lets
            // the comparison below catch a short cut that ends with a different one.
            view.PageDC.SetPen(platform::Pen::Solid(kRed, 3));
            view.PageBitmap.SetPixel(300, 300, kMark);
            view.DrawMode = mode;
            screens.push_back(Paint().ToRgb());
            pens.push_back(view.PageDC.GetPen());
            // Shows that the page really was rebuilt in this pass, so that equal screens do not
            // merely come from reusing the earlier picture.
            EXPECT_NE(view.PageBitmap.GetPixel(300, 300), kMark) << mode;
        }
        EXPECT_TRUE(screens[0] == screens[1]) << mode;
        EXPECT_EQ(pens[0], pens[1]) << mode;
    }
    view.UseIndexesAndShortcuts(true);
}

// A project opened from the start page leaves the start page shown, now
// titled with the project: the paint that follows rebuilds the page on the
// spare page made ahead, draws the screen again only where the picture
// changed, and shows what a view that never showed the start page before
// draws of it whole.
TEST_F(ViewPaintTest, AnOpenFromTheStartPageDrawsAgainOnlyWhereItChangedAndShowsWhatAWholeDrawingShows) {
    ASSERT_TRUE(InstallDemoVersion());
    ASSERT_TRUE(PrepareDemoFiles());
    const std::unique_ptr<CQuorvantelixView::StartPage> program = CQuorvantelixView::MakeStartPage(view.WorkDC);
    view.Home = program.get();
    ClearCurrentPageIndices();
    view.DrawMode = -3;
    Paint();
    // As the window does once it has painted: the rebuild below draws on the spare page.
    view.PrepareSparePage();

    frame.projectName = L"Demo";
    ASSERT_TRUE(view.LoadProjectPages(L"Demo"));
    ClearCurrentPageIndices();
    // Read after the load and just before the paint, so that the difference counts this paint
    // alone.
    const std::uint64_t partial = view.UpkeepSoFar().partialPaints;
    view.DrawMode = -3;
    const std::vector<std::uint8_t> shown = Paint().ToRgb();
    EXPECT_EQ(view.UpkeepSoFar().partialPaints, partial + 1) << "the start page was drawn again whole";

    // A partial repaint is right only if the parts it left alone also match, hence the comparison
    // of all pixels.
    EXPECT_TRUE(shown == WholeStartPage());
}

TEST_F(ViewPaintTest, ThePaintStretchesTheCompositionOverTheSurroundWithoutUndoRecords) {
    // The block is 5 units square, x and y from 398 to 402. At half size it still covers about two
    // and a half pixels, so the zoomed check can find it.
    view.CompositionDC.FillRect({398, 398, 403, 403}, platform::Brush::Solid(kMark));
    // A mode that rebuilds the composition would draw over the mark.
    view.DrawMode = -1;
    // The switch is shared by the whole program; the paint has to hand it back as it found it.
    UndoRecordingEnabled = true;
    const platform::Bitmap screen = Paint();
    EXPECT_TRUE(UndoRecordingEnabled);
    UndoRecordingEnabled = false;
    EXPECT_EQ(screen.GetPixel(410, 410), kMark);
    EXPECT_EQ(screen.GetPixel(700, 500), platform::kWhite);
    for (const Point p : {Point{2, 2}, Point{5, 400}, Point{1445, 845}}) {
        EXPECT_EQ(screen.GetPixel(p.x, p.y), kSurround) << p.x << ", " << p.y;
    }
    // Zoomed out, the area outside the page is still the surround.
    view.SetZoomPercent(50);
    const platform::Bitmap zoomed = Paint();
    EXPECT_EQ(zoomed.GetPixel(1400, 800), kSurround);
    // At 50 percent, page unit 400 lies 200 pixels from the page's origin.
    EXPECT_EQ(zoomed.GetPixel(view.PageOrigin.x + 200, view.PageOrigin.y + 200), kMark);
}

TEST_F(ViewPaintTest, NoPaintBeforeTheFirstSizeOrWhileThePrintOrderIsChosen) {
    // Without OnInitialUpdate the view has no size yet, and drawing must leave the bitmap as it
    // was.
    CQuorvantelixView unsized;
    platform::Bitmap screen(200, 200, platform::Rgb(1, 2, 3));
    {
        platform::DeviceContext dc(screen);
        unsized.OnDraw(dc);
    }
    EXPECT_EQ(screen.GetPixel(100, 100), platform::Rgb(1, 2, 3));

    // Rendering for print has begun but is not yet allowed. In that state OnDraw neither touches
    // the screen nor adds a page to PrintBitmaps.
    view.PrintRendering = true;
    view.PrintRenderAllowed = false;
    platform::Bitmap kept(1450, 850, platform::Rgb(1, 2, 3));
    {
        platform::DeviceContext dc(kept);
        view.OnDraw(dc);
    }
    EXPECT_EQ(kept.GetPixel(700, 400), platform::Rgb(1, 2, 3));
    EXPECT_TRUE(view.PrintBitmaps.empty());
}

TEST_F(ViewPaintTest, WhileAPrintHoldsThePagesAWindowPaintShowsTheLastPictureAndPrintsNothing) {
    view.CompositionDC.FillRect({398, 398, 403, 403}, platform::Brush::Solid(kMark));
    view.DrawMode = -1;
    Paint();
    // The composition now differs from what the window last showed: green there, red here. The
    // colour on the screen therefore tells which of the two a paint used.
    view.CompositionDC.FillRect({398, 398, 403, 403}, platform::Brush::Solid(kRed));
    // The preview's dialogs stood over the window and leave it: it is painted from its last picture.
    for (bool allowed : {false, true}) {
        // Both values must give the same window picture. These paints go through OnPaint, which
        // captures nothing; the capture test below calls OnDraw with the same two flags set.
        view.PrintRendering = true;
        view.PrintRenderAllowed = allowed;
        const platform::Bitmap screen = Paint();
        EXPECT_EQ(screen.GetPixel(410, 410), kMark) << allowed;
        EXPECT_EQ(screen.GetPixel(2, 2), kSurround) << allowed;
        EXPECT_TRUE(view.PrintBitmaps.empty()) << allowed;
    }
    view.PrintRendering = false;
    // With the print over, the window takes the composition again and the red block appears.
    EXPECT_EQ(Paint().GetPixel(410, 410), kRed);
}

TEST_F(ViewPaintTest, SelectionFramesGoOnTheScreenCopyOnlyAndNotAfterAPageSwitch) {
    view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    SelectBand();
    struct Case {
        std::int32_t mode;
        bool framed;
    };
    // Modes -1 and 3 repaint the page already shown and frame its selection; -2 and -3 switch
    // pages and leave the frames out, even though the selection is still set.
    for (const Case c : {Case{-1, true}, Case{3, true}, Case{-2, false}, Case{-3, false}}) {
        view.DrawMode = c.mode;
        const platform::Bitmap screen = Paint();
        // The band's top border at (150, 90) in page units.
        EXPECT_EQ(screen.GetPixel(160, 100) == kRed, c.framed) << c.mode;
        // The composition has no margin, so the border that the screen shows at (160, 100) would
        // be at (150, 90) here.
        EXPECT_NE(view.CompositionBitmap.GetPixel(150, 90), kRed) << c.mode;
        EXPECT_NE(view.CompositionBitmap.GetPixel(150, 91), kRed) << c.mode;
    }
}

TEST_F(ViewPaintTest, APlanSwitchDrawsTheWallsAndTheScaleBarOnlyWhenCalibrated) {
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    struct Case {
        double calibration;
        bool bar;
    };
    // A positive length counts as calibrated and -1 as not calibrated. The same plan is used for
    // both, so the second paint must also remove the bar of the first.
    for (const Case c : {Case{2.5, true}, Case{-1.0, false}}) {
        plan.SetCalibrationLength(c.calibration);
        view.DrawMode = -2;
        Paint();
        for (const Point p : {Point{1320, 805}, Point{1410, 805}, Point{1315, 796}, Point{1415, 814}}) {
            EXPECT_EQ(view.PageBitmap.GetPixel(p.x, p.y) == platform::kBlack, c.bar) << p.x << ", " << p.y;
        }
    }
    // The grid of a plan: light lines every 10 units, wider ones every 100.
    EXPECT_EQ(view.PageBitmap.GetPixel(25, 20), platform::Rgb(239, 239, 245));
    EXPECT_EQ(view.PageBitmap.GetPixel(115, 20), platform::Rgb(224, 224, 235));
    EXPECT_EQ(view.PageBitmap.GetPixel(20, 20), platform::kWhite);
    // Other page kinds have no grid.
    CurrentPageIndices[kCurrentFloorplan] = -1;
    view.DrawMode = -3;
    Paint();
    EXPECT_EQ(view.PageBitmap.GetPixel(25, 20), platform::kWhite);
}

TEST_F(ViewPaintTest, APrintCaptureRendersIntoANewBitmapByThePageKind) {
    view.FloorplanPages.emplace_back();
    view.SituatieSchemaPages.emplace_back();
    view.PrintRendering = true;
    view.PrintRenderAllowed = true;
    view.DrawMode = -1;
    // The mark shows whether a captured page took its content from the composition.
    view.CompositionBitmap.SetPixel(40, 40, kMark);
    struct Case {
        std::int32_t floorplan;
        std::int32_t plan;
        std::int32_t mode;
        bool front;
        bool composition;
    };
    // In mode -1 the current page is captured and goes to the end of the list; modes -5 and -6 put
    // a page at the front that does not take over the composition.
    const Case cases[] = {
        {0, -1, -1, false, true},  // a floor plan: appended
        {-1, 0, -1, false, true},  // a situation plan, no sheets: appended
        {-1, -1, -5, true, false}, // the cover: at the front, blank for the cover
        {-1, -1, -6, true, false}, // the legend
    };
    for (const Case& c : cases) {
        view.PrintBitmaps.clear();
        // The small bitmap stands in for a page captured earlier, so that a page put at the front
        // can be told from one appended.
        view.PrintBitmaps.emplace_back(1, 1);
        CurrentPageIndices[kCurrentFloorplan] = c.floorplan;
        CurrentPageIndices[kCurrentSituationPlan] = c.plan;
        view.DrawMode = c.mode;
        // The context handed in is only 10 by 10, yet the captured page must have its full size,
        // which therefore cannot depend on it.
        platform::Bitmap screen(10, 10);
        platform::DeviceContext dc(screen);
        view.OnDraw(dc);
        ASSERT_EQ(view.PrintBitmaps.size(), 2u);
        const platform::Bitmap& page = c.front ? view.PrintBitmaps.front() : view.PrintBitmaps.back();
        EXPECT_EQ(page.Width(), 1430);
        EXPECT_EQ(page.Height(), 930);
        // The composition sits 30 units lower on the printed page: the mark at (40, 40) is found
        // at (40, 70), and the strip above it stays white at (40, 10).
        EXPECT_EQ(page.GetPixel(40, 70) == kMark, c.composition) << c.mode;
        EXPECT_EQ(page.GetPixel(40, 10), platform::kWhite);
    }
    // The sheet capture with no sheets makes no page.
    CurrentPageIndices[kCurrentFloorplan] = -1;
    // With neither a plan nor a situation plan current, mode -1 has nothing to capture.
    CurrentPageIndices[kCurrentSituationPlan] = -1;
    view.PrintBitmaps.clear();
    view.DrawMode = -1;
    platform::Bitmap screen(10, 10);
    platform::DeviceContext dc(screen);
    view.OnDraw(dc);
    EXPECT_TRUE(view.PrintBitmaps.empty());
}

} // namespace

namespace {

// Whether any pixel of the colour lies in the rectangle.
bool HasColour(const platform::Bitmap& bitmap, const platform::Rect& rect, Colour colour) {
    // The right and bottom edges are excluded, so an empty rectangle gives false.
    for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
        for (std::int32_t x = rect.left; x < rect.right; ++x) {
            if (bitmap.GetPixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ViewPaintTest, ADoorCutsItsOpeningIntoTheCompositionOnlyAndAStrayDoorCutsNothing) {
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    Wall wall;
    wall.SetPoints({100, 400}, {700, 400}, true, false);
    plan.GetWalls().AppendWall(wall);
    const Colour hatch = platform::Rgb(100, 100, 255);
    // The probe lies around the wall's middle line at y 400 and within the door's span from x 320
    // to 380, so it loses its hatch once the opening is cut.
    const platform::Rect inWall{330, 396, 370, 404};
    const platform::Rect outside{330, 300, 370, 308};
    struct Case {
        platform::Point start;
        platform::Point end;
        platform::Rect probe;
        bool cut;
    };
    for (const Case c : {Case{{320, 400}, {380, 400}, inWall, true}, Case{{320, 304}, {380, 304}, outside, false}}) {
        // The door of the previous case has to go, or its opening would hide that the stray door,
        // 96 units above the wall, cuts nothing.
        plan.FixtureList(377)->clear();
        CQuorvantelixDraw door;
        door.SetKindId(377, true, false);
        door.SetPoints(c.start, c.end, true, false);
        plan.FixtureList(377)->push_back(door);
        view.DrawMode = -2;
        Paint();
        // The page layer keeps the wall whole under the door. This also proves that the probe
        // holds hatch at all, without which a missing hatch in the composition would mean nothing.
        ASSERT_TRUE(HasColour(view.PageBitmap, inWall, hatch));
        EXPECT_EQ(!HasColour(view.CompositionBitmap, inWall, hatch), c.cut) << c.start.y;
    }
}

TEST_F(ViewPaintTest, ALiftedWallLeavesItsBandAndARedrawnOneComesBackWithoutARebuild) {
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    Wall lifted;
    lifted.SetPoints({100, 400}, {700, 400}, true, false);
    Wall crossing;
    crossing.SetPoints({400, 200}, {400, 600}, true, false);
    plan.GetWalls().AppendWall(lifted);
    plan.GetWalls().AppendWall(crossing);
    view.DrawMode = -2;
    Paint();
    const Colour hatch = platform::Rgb(100, 100, 255);
    // The walls cross at (400, 400). The three probes stay well away from that point, so each sees
    // the hatch of one wall alone.
    const platform::Rect onLifted{580, 396, 620, 404};
    const platform::Rect onCrossing{396, 300, 404, 340};
    const platform::Rect farOnCrossing{396, 560, 404, 580};
    ASSERT_TRUE(HasColour(view.PageBitmap, onLifted, hatch));
    // The move command lifts the wall: mode 0 with the pending wall repaints its band only.
    view.PendingWall.CopyFrom(lifted);
    view.PendingWall.SetPageIndex(0);
    // The wall leaves the list before the paint, since the repaint of the band draws the walls
    // still in it.
    plan.GetWalls().RemoveWall(0);
    view.SelectedId = -1;
    // Without a pending wall, mode 0 leaves the page bitmap as it is; here the pending wall names
    // the band to repaint.
    view.DrawMode = 0;
    Paint();
    EXPECT_FALSE(HasColour(view.PageBitmap, onLifted, hatch));
    // The crossing wall runs through the cleared band and must remain on both sides of it.
    EXPECT_TRUE(HasColour(view.PageBitmap, onCrossing, hatch));
    EXPECT_TRUE(HasColour(view.PageBitmap, farOnCrossing, hatch));
    // The paint uses up the pending wall: points and page index go back to their empty values, so
    // a later paint in mode 0 does not clear the band again.
    EXPECT_EQ(view.PendingWall.GetStart(), (platform::Point{0, 0}));
    EXPECT_EQ(view.PendingWall.GetPageIndex(), -1);
    // Put down again: mode 1 on the selected wall brings the walls of its band back.
    plan.GetWalls().AppendWall(lifted);
    // The wall was appended after the crossing one, so it is now at index 1 and no longer at 0.
    view.SelectedId = 1;
    view.DrawMode = 1;
    Paint();
    EXPECT_TRUE(HasColour(view.PageBitmap, onLifted, hatch));
    EXPECT_EQ(view.DrawMode, 1);
}

TEST_F(ViewPaintTest, ADoorInARoundWallOpensItsBandBesideTheDoorOnly) {
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    // Half a circle of radius 300 about (400, 400).
    Wall wall;
    wall.SetPoints({100, 400}, {700, 400}, false, false);
    wall.SetArcCenter({400, 400}, true);
    plan.GetWalls().AppendWall(wall);
    platform::Region band;
    // The band is built here only to learn which half of the circle the wall follows, so the test
    // does not assume a direction.
    wall.BuildRegion(band, 15);
    const bool overTheTop = band.Contains(400, 100);
    // The centre is at y 400 and the radius is 300, so the arc's furthest point is at y 100 or at
    // y 700.
    const std::int32_t apex = overTheTop ? 100 : 700;
    CQuorvantelixDraw door;
    door.SetKindId(377, true, false);
    door.SetPoints({370, apex}, {430, apex}, true, false);
    const platform::Region opening = CQuorvantelixView::RoundWallOpeningRegion(door, wall);
    struct Probe {
        platform::Point at;
        bool open;
    };
    // Open are two points on the arc within the door's span from x 370 to 430. Closed are the
    // wall's far end, the circle's centre, and a point 40 units outside the arc above or below the
    // door.
    for (const Probe p : {Probe{{400, apex}, true}, Probe{{380, apex}, true}, Probe{{100, 400}, false},
                          Probe{{400, 400}, false}, Probe{{400, overTheTop ? 60 : 740}, false}}) {
        EXPECT_EQ(opening.Contains(p.at), p.open) << p.at.x << ", " << p.at.y;
    }
    plan.FixtureList(377)->push_back(door);
    view.DrawMode = -2;
    Paint();
    const Colour hatch = platform::Rgb(100, 100, 255);
    const platform::Rect atDoor{390, apex - 4, 410, apex + 4};
    // As with a straight wall, the page keeps the hatch under the door and the composition alone
    // loses it.
    ASSERT_TRUE(HasColour(view.PageBitmap, atDoor, hatch));
    EXPECT_FALSE(HasColour(view.CompositionBitmap, atDoor, hatch));
}

} // namespace

namespace {

// Whether any pixel in the rectangle is darker than mid grey.
bool HasInk(const platform::Bitmap& bitmap, const platform::Rect& rect) {
    // Every colour channel must be below 128, so the pale grid lines, with channels of 224 and
    // more, do not count, and neither does pure red.
    for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
        for (std::int32_t x = rect.left; x < rect.right; ++x) {
            const Colour c = bitmap.GetPixel(x, y);
            if ((c & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && ((c >> 16) & 0xFF) < 128) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ViewPaintTest, ABoxPageDrawsItsDeviceSymbolsIntoTheCompositionOnly) {
    BoxData& box = view.BoxPages.emplace_back();
    CProtectObject& device = box.ProtectionDevices().emplace_back();
    device.SetPoints({300, 300}, {330, 300}, false, false);
    device.SetKindId(432, true, false);
    CurrentPageIndices[kCurrentBox] = 0;
    // Despite its name, GetBitmapSize serves here as the offset from the symbol's top left corner
    // to the element's start point.
    const platform::Point anchor = device.GetBitmapSize();
    // The symbol's corner is the start point (300, 300) less the anchor, and its extent is that of
    // the displayed bitmap. An anchor of (10, 20), for example, would put the corner at (290,
    // 280).
    const platform::Rect symbol{300 - anchor.x, 300 - anchor.y, 300 - anchor.x + device.GetDisplayedBitmap().Width(),
                                300 - anchor.y + device.GetDisplayedBitmap().Height()};
    // An empty rectangle would hold no ink, and the check on the page bitmap would then pass
    // without looking at anything.
    ASSERT_FALSE(symbol.IsEmpty());
    view.DrawMode = -3;
    Paint();
    EXPECT_TRUE(HasInk(view.CompositionBitmap, symbol));
    EXPECT_FALSE(HasInk(view.PageBitmap, symbol));
}

} // namespace

// The same after a project's page was shown: the start page a close or
// another open leaves shows what a view that showed nothing before draws.
TEST_F(ViewPaintTest, TheStartPageAfterAProjectsPageShowsWhatAWholeDrawingShows) {
    ASSERT_TRUE(InstallDemoVersion());
    ASSERT_TRUE(PrepareDemoFiles());
    const std::unique_ptr<CQuorvantelixView::StartPage> program = CQuorvantelixView::MakeStartPage(view.WorkDC);
    view.Home = program.get();
    struct Case {
        const char* what;
        bool openedAgain;
        bool selected;
    };
    for (const Case c : {Case{"closed from a plan page", false, false}, Case{"opened again from a plan page", true, false},
                         Case{"closed from a plan page with a selection", false, true}}) {
        ClearCurrentPageIndices();
        // Each round first shows the start page, so that the view has an earlier picture of it to
        // come back to after the project's page.
        view.DrawMode = -3;
        Paint();
        frame.projectName = L"Demo";
        ASSERT_TRUE(view.LoadProjectPages(L"Demo")) << c.what;
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        view.DrawMode = 3;
        if (c.selected && !view.SituatieSchemaPages.empty()) {
            auto& plugs = view.SituatieSchemaPages.front().Plugs();
            auto& lights = view.SituatieSchemaPages.front().LightPoints();
            ASSERT_FALSE(plugs.empty() && lights.empty()) << c.what;
            // The first plug is selected, or the first light point if the plan has no plugs. The
            // cast gives both branches the common base pointer that the conditional needs.
            view.MultiSelection = {plugs.empty() ? static_cast<CQuorvantelixDraw*>(&lights.front()) : &plugs.front()};
        }
        Paint();
        if (c.openedAgain) {
            // Loading again replaces the pages while the plan page is still the last picture
            // shown; the other cases close the project and empty the frame's project name as well.
            ASSERT_TRUE(view.LoadProjectPages(L"Demo")) << c.what;
        } else {
            view.ClearProject(false);
            frame.projectName = L"";
        }
        ClearCurrentPageIndices();
        view.DrawMode = -3;
        const std::uint64_t partial = view.UpkeepSoFar().partialPaints;
        const std::vector<std::uint8_t> shown = Paint().ToRgb();
        // Unlike the test that opens from the start page, this one accepts more than one partial
        // paint; it fails only if none was counted.
        EXPECT_GT(view.UpkeepSoFar().partialPaints, partial) << c.what << ": the start page was drawn again whole";

        EXPECT_TRUE(shown == WholeStartPage()) << c.what;
        // The case that opened the project again still has its pages, and the next round must
        // start without them.
        view.ClearProject(false);
    }
}

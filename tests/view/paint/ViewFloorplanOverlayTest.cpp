/*
 * Checks the temporary drawing that a paint lays over a floor plan while something is still being
 * placed or dragged. SetUp opens one empty plan and paints it in mode -2; each test then sets the
 * tool, press point and current point by hand and paints in mode -1, which reuses the composition
 * as it stands. Comparing the returned screen with view.CompositionBitmap shows whether the
 * feedback stayed off the stored picture. Screen pixels lie 10 to the right of and below their
 * page units, while composition pixels match them directly.
 */
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

namespace {

using platform::Colour;
using platform::Point;

constexpr Colour kRed = platform::Rgb(255, 0, 0);

class ViewFloorplanOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.view = &view;
        // One pixel per page unit, the page 10 pixels in.
        view.OnInitialUpdate(1450, 850);
        view.FloorplanPages.emplace_back();
        // The page indices are shared by the whole program, so one left set by an earlier test
        // could put another page in front of the plan.
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentFloorplan] = 0;
        view.DrawMode = -2;
        // The tests paint in mode -1, which does not rebuild the composition, so it has to be
        // filled here first.
        Paint();
    }
    void TearDown() override {
        // This flag lives outside the view and would otherwise carry a drag over into the next
        // test.
        DraggingSelection = false;
        view.ClearProject(false);
    }
    platform::Bitmap Paint() {
        // The fill is neither white, black nor red, so a pixel the paint never reached cannot pass
        // for a drawn one.
        platform::Bitmap screen(1450, 850, platform::Rgb(1, 2, 3));
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, 1450, 850);
        return screen;
    }
    // The page point's colour on the screen and in the composition.
    static Colour At(const platform::Bitmap& screen, Point page) { return screen.GetPixel(page.x + 10, page.y + 10); }

    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView view;
};

TEST_F(ViewFloorplanOverlayTest, TheFeedbackCasesDrawOnTheScreenOnly) {
    struct Case {
        const char* name;
        void (*set)(CQuorvantelixView&);
        Point probe;
        Colour colour;
    };
    const Case cases[] = {
        {"the moved wall end: a red square at the end not pressed",
         [](CQuorvantelixView& v) {
             // The press is on the start (100, 400), so the square belongs at the other end, (700,
             // 400). The probe (703, 397) is 3 units off that end both ways, beside the wall's own
             // line.
             v.MoveOriginWall.SetPoints({100, 400}, {700, 400}, true, false);
             v.PressPoint = {100, 400};
             v.WallEndRedraw = true;
         },
         {703, 397},
         kRed},
        {"the round wall's chord before its arc",
         [](CQuorvantelixView& v) {
             v.ToolCode = -2;
             // The probe (400, 200) is the middle of this chord, halfway between x 200 and 600.
             v.PendingWall.SetPoints({200, 200}, {600, 200}, false, false);
         },
         {400, 200},
         platform::kBlack},
        {"a wall tool's line while dragging",
         [](CQuorvantelixView& v) {
             v.ToolCode = -1;
             v.PressPoint = {200, 600};
             v.CurrentPoint = {600, 600};
             DraggingSelection = true;
         },
         {400, 600},
         platform::kBlack},
    };
    for (const Case& c : cases) {
        c.set(view);
        view.DrawMode = -1;
        const platform::Bitmap screen = Paint();
        EXPECT_EQ(At(screen, c.probe), c.colour) << c.name;
        EXPECT_EQ(view.CompositionBitmap.GetPixel(c.probe.x, c.probe.y), platform::kWhite) << c.name;
        // All cases share one view, so the state a case switched on is put back before the next;
        // otherwise its drawing would still be there.
        view.WallEndRedraw = false;
        view.ToolCode = -100;
        view.PendingWall.SetPoints({0, 0}, {0, 0}, false, false);
        DraggingSelection = false;
    }
}

TEST_F(ViewFloorplanOverlayTest, TheLengthLabelNeedsACalibratedPlan) {
    view.ToolCode = -1;
    view.PressPoint = {200, 600};
    view.CurrentPoint = {600, 600};
    DraggingSelection = true;
    auto inkNearLabel = [&](const platform::Bitmap& screen) {
        // The window lies above and to the right of the drag's end at (600, 600). It stops at y
        // 594, so the dragged line at y 600 is not taken for the label.
        for (std::int32_t y = 575; y < 595; ++y) {
            for (std::int32_t x = 600; x < 660; ++x) {
                if (At(screen, {x, y}) == platform::kBlack) {
                    return true;
                }
            }
        }
        return false;
    };
    view.DrawMode = -1;
    EXPECT_FALSE(inkNearLabel(Paint()));
    // Nothing but the calibration changes between the two paints, so the ink that appears must
    // come from it.
    view.FloorplanPages.front().SetCalibrationLength(5.0);
    EXPECT_TRUE(inkNearLabel(Paint()));
}

TEST_F(ViewFloorplanOverlayTest, ACableLinkBeingDrawnFramesTheBoxBlockItStartsFrom) {
    FloorplanData& plan = view.FloorplanPages.front();
    plan.AddLabelledBlock(L"K1", 300, 300, 0, view.FrameRect, view.PageDC, 0);
    const Obstruction& block = plan.Obstructions().back();
    ASSERT_EQ(block.GetBlockType(), Obstruction::kBoxBlock);
    const platform::Rect box = block.GetRegionBox();
    view.ToolPolyline.SetBlockType(Obstruction::kCableLink);
    view.ToolPolyline.SetTypeName(L"K1:Q1", false);
    // The point lies 100 below the box at its right side, which keeps the link away from the probe
    // halfway up the left edge.
    view.ToolPolyline.AddPoint({box.right, box.bottom + 100}, true);
    view.DrawMode = -1;
    const platform::Bitmap screen = Paint();
    EXPECT_EQ(At(screen, {box.left, (box.top + box.bottom) / 2}), kRed);
    EXPECT_NE(view.CompositionBitmap.GetPixel(box.left, (box.top + box.bottom) / 2), kRed);
    view.ToolPolyline.ClearPoints();
}

// Pixels that are not white in the square around a page point.
std::int32_t InkAround(const platform::Bitmap& bitmap, Point centre, std::int32_t half, std::int32_t shift) {
    // Both borders count, so a half of 40 covers 81 by 81 pixels. The shift turns page units into
    // bitmap pixels: 10 for the screen, 0 for the composition.
    std::int32_t ink = 0;
    for (std::int32_t y = centre.y - half; y <= centre.y + half; ++y) {
        for (std::int32_t x = centre.x - half; x <= centre.x + half; ++x) {
            ink += bitmap.GetPixel(x + shift, y + shift) != platform::kWhite ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(ViewFloorplanOverlayTest, AFixtureToolShowsWhatItWouldPlaceWithoutChangingTheProject) {
    view.ToolCode = FloorplanData::kDoorKind;
    view.PressPoint = {700, 400};
    view.CurrentPoint = {760, 400};
    DraggingSelection = true;
    // Set beforehand, so that a preview which marked the project as changed would be noticed
    // below.
    view.ProjectSaved = true;
    view.DrawMode = -1;
    const platform::Bitmap screen = Paint();
    // The plan's grid is not white either, so both pictures hold some ink; the preview shows as
    // the surplus on the screen.
    EXPECT_GT(InkAround(screen, {730, 400}, 40, 10), InkAround(view.CompositionBitmap, {730, 400}, 40, 0));
    EXPECT_EQ(view.SelectedType, -100);
    EXPECT_TRUE(view.ProjectSaved);
    view.ToolCode = -100;
}

} // namespace

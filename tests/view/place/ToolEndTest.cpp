// Ending a tool, the tool cursor's mask and colour images, and taking the
// members of a switching type out of a chain.

#include "view/CircuitFixture.h"

#include "model/LightPoint.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Rgb;

// Covers the split of a tool bitmap into cursor images, what FinishDrawingTool clears, keeps or
// puts back, and the removal of one switching type from a connection chain. The cursor test needs
// no view, since MakeCursorImage is static. The others run on ToolEndTest, which empties the
// shared undo history before switching recording on, so that step counts start at zero.
TEST(ToolCursorTest, PureWhiteIsTransparentAndEveryOtherPixelKeepsItsColour) {
    platform::Bitmap bitmap(2, 2);
    bitmap.SetPixel(1, 0, Rgb(255, 0, 0));
    // One unit short of white in blue, to show that only an exact match becomes transparent.
    bitmap.SetPixel(0, 1, Rgb(255, 255, 254));
    bitmap.SetPixel(1, 1, Rgb(0, 0, 0));
    const CQuorvantelixView::CursorImage image = CQuorvantelixView::MakeCursorImage(bitmap);
    EXPECT_EQ(image.hotSpot, (platform::Point{0, 0}));
    struct Case {
        std::int32_t x, y;
        platform::Colour mask, colour;
    };
    // A transparent pixel is white in the mask and black in the colour image. The black pixel at
    // 1, 1 has that same colour value, so only its mask tells it apart. Pixel 0, 0 was never set:
    // a new bitmap starts out white.
    const Case cases[] = {
        {0, 0, Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {1, 0, Rgb(0, 0, 0), Rgb(255, 0, 0)},
        {0, 1, Rgb(0, 0, 0), Rgb(255, 255, 254)},
        {1, 1, Rgb(0, 0, 0), Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.mask.GetPixel(c.x, c.y), c.mask) << c.x << "," << c.y;
        EXPECT_EQ(image.colour.GetPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
    const CQuorvantelixView::CursorImage blank = CQuorvantelixView::MakeCursorImage(platform::Bitmap(3, 2));
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(blank.mask.GetPixel(x, y), Rgb(255, 255, 255)) << "an all-white bitmap is all transparent";
        }
    }
}

class ToolEndTest : public CircuitFixture {
protected:
    ToolEndTest() {
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    ~ToolEndTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }
};

TEST_F(ToolEndTest, EndingAToolWithoutRedrawKeepsSelectionAndDrawMode) {
    view.StartSymbolPlacement(406, 402, -1);
    view.SelectedId = 2;
    view.SelectedType = 406;
    view.DrawMode = 3;
    view.MultiSelection = {&Element(100)};
    view.FinishDrawingTool(false);
    EXPECT_EQ(view.GetToolCode(), -100);
    EXPECT_TRUE(view.MultiSelection.empty());
    EXPECT_EQ(view.SelectedId, 2);
    EXPECT_EQ(view.DrawMode, 3);
}

TEST_F(ToolEndTest, AMovedWallGoesBackWithoutAnUndoStepForTakingItOff) {
    FloorplanData& floor = view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    Wall wall;
    wall.SetPoints({100, 100}, {300, 100}, false, false);
    wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
    floor.GetWalls().AddWall(wall, 0, true);
    // Closes the step that adds the wall, so the removal below falls into a new, still open step.
    UndoManager::Instance()->Commit(true);
    ASSERT_EQ(UndoManager::Instance()->StepCount(), 1);
    // The move took the wall off the plan into the open step.
    floor.GetWalls().RemoveWall(0);
    // MovingWall carries the wall while it is off the plan, and MovePending tells
    // FinishDrawingTool to put it back. Neither the removal nor the return may add a step, so the
    // count stays at 1.
    view.MovingWall.SetPoints({100, 100}, {300, 100}, false, false);
    view.MovingWall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
    view.MovePending = true;
    view.FinishDrawingTool(false);
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 1) << "only the step that added the wall";
    EXPECT_EQ(floor.GetWalls().GetCount(), 1);
    EXPECT_EQ(view.SelectedId, 0);
    EXPECT_EQ(view.SelectedType, -1);
    EXPECT_FALSE(view.MovePending);
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(ToolEndTest, ATransformerIsBridgedOutOfTheChain) {
    OnPlan(plan().LightPoints(), 206, 405, L"Lichtpunt", L"K1:A3", L"401_");
    // The added light point gets its chain only from this rebuild: from the light 206 through
    // transformer 401 to outlet 100.
    view.RebuildAllConnectionChains();
    ASSERT_EQ(ChainIds(206), (std::vector<std::int32_t>{206, 401, 100}));
    // The two calls that must change nothing come first, while the chain still has its three
    // members to compare against.
    view.ReplaceChainMembersOfType(Element(206), L"");
    EXPECT_EQ(ChainIds(206).size(), 3u) << "an empty type does nothing";
    view.ReplaceChainMembersOfType(Element(206), L"Schakelklok");
    EXPECT_EQ(ChainIds(206).size(), 3u) << "no member of that kind";
    view.ReplaceChainMembersOfType(Element(206), L"Transfo");
    const std::vector<std::int32_t> ids = ChainIds(206);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 401), 0);
    EXPECT_EQ(ids.back(), 100) << "still on its socket outlet";
}

} // namespace

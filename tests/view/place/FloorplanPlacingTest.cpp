// Clicks and drags on floor plans and box pages: polygons, buildings, box
// blocks, walls with the fittings on them, and the box page's placements.

#include "view/CircuitFixture.h"

#include "common/DeferredText.h"
#include "favourites/FavoriteRecords.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/TextFile.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "settings/Config.h"
#include "settings/ConfigFile.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;

// The tests skip the mouse input: they set the tool, the selection and the press and current
// points on the view by hand and then call the page's release handler. What a mouse move would
// have set, such as Dragging, has to be set here too. Undo steps count from an empty history, so
// one stored action can be told from none.
class FloorplanPlacingTest : public CircuitFixture {
protected:
    FloorplanPlacingTest() {
        ProjectData().CreateDefaultFile(project.Folder(), L"");
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        DraggingSelection = false;
        view.PageRect = {0, 0, 1430, 830};
        // The frame lies 15 inside the page and the inner frame 25, which leaves a strip from x
        // 1405 to 1415 between their right sides. The wall tests end at 1410 in that strip, and
        // the box block test counts back from 1415.
        view.FrameRect = {15, 15, 1415, 815};
        view.InnerFrameRect = {25, 25, 1405, 805};
        view.PageBitmap = platform::Bitmap(1430, 830, platform::kWhite);
        view.FloorplanPages.emplace_back();
        floor().SetPageIndex(0);
        CurrentPageIndices[kCurrentSituationPlan] = -1;
        CurrentPageIndices[kCurrentFloorplan] = 0;
    }
    // DraggingSelection, UndoRecordingEnabled and the history outlive the fixture, so what is left
    // in them would reach the next test.
    ~FloorplanPlacingTest() override {
        DraggingSelection = false;
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }
    FloorplanData& floor() { return view.FloorplanPages.front(); }

    void Tool(std::int32_t code, std::int32_t variant = -1) {
        view.ToolCode = code;
        view.ToolVariant = variant;
    }
    // Leaves the selection and DraggingSelection as they are, so a caller that wants a click to
    // draw clears SelectedId and SelectedType first. The points reach the handler as given,
    // without the snapping of the mouse input.
    bool Release(Point from, Point to, bool drag) {
        view.Dragging = drag;
        view.PressPoint = from;
        view.CurrentPoint = to;
        return view.OnLButtonUpFloorplan();
    }
    bool Click(Point at) { return Release(at, at, false); }
    // Adds clicks to whatever ToolPolyline already holds: only its type and label are set here, so
    // a second call goes on with the same outline. The results of the clicks are dropped; a test
    // that needs one makes the last click itself.
    void Polygon(std::int32_t blockType, const std::wstring& label, std::initializer_list<Point> clicks) {
        Tool(-6);
        view.ToolPolyline.SetBlockType(blockType);
        view.ToolPolyline.SetTypeName(label, false);
        for (Point at : clicks) {
            view.SelectedId = -1;
            view.SelectedType = -100;
            Click(at);
        }
    }
    static std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }
};

TEST_F(FloorplanPlacingTest, APolygonEndsOnlyOnAClickCloserThanFiveToItsLastPoint) {
    // Exactly 5.0 from the last fixed point adds a point; the same point again finishes.
    Polygon(-1, L"Vaste Constructie", {{100, 100}, {200, 100}, {200, 200}, {205, 200}});
    // Had the fourth click finished the outline, there would be one obstruction and an empty tool.
    // From (200, 200) to (205, 200) is 5.0, which is not closer than five.
    EXPECT_TRUE(floor().Obstructions().empty());
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 5);
    EXPECT_EQ(Steps(), 0);
    Polygon(-1, L"Vaste Constructie", {{205, 200}});
    ASSERT_EQ(floor().Obstructions().size(), 1u);
    EXPECT_EQ(floor().Obstructions().front().GetPoint(3), (Point{205, 200}));
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 0);
    EXPECT_EQ(view.SelectedType, -6);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, APolygonOfTwoPointsAddsNothingAndResetsTheTool) {
    // The second click is at distance 0 and finishes at once, with one distinct corner. That
    // encloses nothing, so the tool goes back to an empty outline without an undo step.
    Polygon(-1, L"Vaste Constructie", {{100, 100}, {100, 100}});
    EXPECT_TRUE(floor().Obstructions().empty());
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 0);
    EXPECT_EQ(view.DrawMode, -1);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(FloorplanPlacingTest, AnOverlappingBuildingIsRefusedWithMessageFive) {
    Polygon(0, L"1", {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 300}});
    ASSERT_EQ(floor().Obstructions().size(), 1u);
    const std::int32_t steps = Steps();
    notices.Clear();
    // This square runs from 200 to 400 and shares the part from 200 to 300 with the first
    // building. The finishing click is made apart so that its false result can be read.
    Polygon(0, L"2", {{200, 200}, {400, 200}, {400, 400}, {200, 400}});
    view.SelectedId = -1;
    view.SelectedType = -100;
    EXPECT_FALSE(Click({200, 400}));
    EXPECT_EQ(floor().Obstructions().size(), 1u);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 0);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].number, 5);
}

TEST_F(FloorplanPlacingTest, ABoxBlockIsPulledLeftOfTheEdgeAndBelowFortyFive) {
    Tool(-6);
    view.ToolPolyline.SetBlockType(Obstruction::kBoxBlock);
    view.ToolPolyline.SetTypeName(L"K1", false);
    view.SelectedType = -100;
    EXPECT_TRUE(Click({1400, 20}));
    ASSERT_EQ(floor().Obstructions().size(), 1u);
    // The limit depends on how wide the label is drawn, so the text is measured instead of fixing
    // a number. With a width of 15 the limit would be 1415 - 15 - 20 = 1380, left of the click at
    // 1400.
    const std::int32_t width = MeasureTextWidth(L"K1", 0.0, false, view.PageDC, -1);
    const Point corner = floor().Obstructions().front().GetTopLeft();
    EXPECT_LE(corner.x, 1415 - width - 20);
    EXPECT_GE(corner.y, 45);
    EXPECT_EQ(view.ToolCode, -100);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, AStraightWallInsideIsAddedAndOneOutsideIsNot) {
    Tool(-1, 0);
    EXPECT_TRUE(Release({100, 100}, {300, 100}, true));
    ASSERT_EQ(floor().GetWalls().GetCount(), 1);
    EXPECT_TRUE(floor().GetWalls().GetWall(0)->IsThin());
    EXPECT_EQ(view.SelectedType, -1);
    EXPECT_EQ(Steps(), 1);
    // The end at x 1410 is past the inner frame's right side of 1405, though still short of the
    // frame's 1415. The wall count and the steps both stay at one.
    EXPECT_FALSE(Release({100, 500}, {1410, 500}, true));
    EXPECT_EQ(floor().GetWalls().GetCount(), 1);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, ARunOfWallsMakesOneWallPerStretchWhenItsLastPointIsClickedAgain) {
    Tool(-7, 1);
    // Three different points make two stretches, (100, 100) to (300, 100) and on to (300, 300).
    // The fourth click repeats the third and ends the run without a stretch of its own. Both walls
    // share one undo step.
    for (const Point at : {Point{100, 100}, Point{300, 100}, Point{300, 300}, Point{300, 300}}) {
        view.SelectedId = -1;
        view.SelectedType = -100;
        Click(at);
    }
    ASSERT_EQ(floor().GetWalls().GetCount(), 2);
    for (const Wall& wall : floor().GetWalls().GetWalls()) {
        EXPECT_FALSE(wall.GetStart() == wall.GetEnd()) << "no wall of no length";
        EXPECT_FALSE(wall.IsThin());
    }
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 0);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, AWallRedrawnOutsideTheAreaGetsItsFormerShapeBackWithNoStep) {
    Tool(-1, 1);
    ASSERT_TRUE(Release({100, 100}, {300, 100}, true));
    ASSERT_EQ(Steps(), 1);
    // The wall is taken off to be drawn anew, as the change command does.
    view.MoveOriginWall.CopyFrom(*floor().GetWalls().GetWall(0));
    // GetWall gives access to a wall held by the plan, so the copy in MoveOriginWall has to be
    // made before the wall is removed. That copy holds the shape which comes back below.
    floor().GetWalls().RemoveWall(0);
    view.WallEndRedraw = true;
    Tool(-1, 0);
    view.WallEndRedraw = true;
    // The handler answers true although the new line is refused for its end at x 1410, since it
    // has put the former wall back and selected it.
    EXPECT_TRUE(Release({100, 500}, {1410, 500}, true));
    ASSERT_EQ(floor().GetWalls().GetCount(), 1);
    const Wall& back = *floor().GetWalls().GetWall(0);
    EXPECT_EQ(back.GetStart(), (Point{100, 100}));
    EXPECT_EQ(back.GetEnd(), (Point{300, 100}));
    EXPECT_FALSE(back.IsThin());
    EXPECT_EQ(view.SelectedId, 0);
    EXPECT_EQ(view.SelectedType, -1);
    EXPECT_EQ(Steps(), 1) << "neither the redraw nor the taking off left a step";
    EXPECT_FALSE(view.WallEndRedraw);
}

TEST_F(FloorplanPlacingTest, AFittingIsPlacedByTheDragTheMouseInputFlagged) {
    Tool(377);
    view.Dragging = false;
    // Dragging is false, and the global DraggingSelection alone says that the mouse moved. The
    // handler must accept that flag as well, or a fitting drawn with the mouse would not be
    // placed.
    DraggingSelection = true;
    view.PressPoint = {200, 200};
    view.CurrentPoint = {240, 200};
    EXPECT_TRUE(view.OnLButtonUpFloorplan());
    ASSERT_EQ(floor().FixtureList(377)->size(), 1u);
    EXPECT_EQ(view.SelectedType, 377);
    EXPECT_EQ(view.DrawMode, 3);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, ADoorFollowsItsMovedWall) {
    Tool(-1, 1);
    ASSERT_TRUE(Release({100, 300}, {500, 300}, true));
    CQuorvantelixDraw& door = floor().FixtureList(377)->emplace_back();
    door.SetKindId(377, false, false);
    door.SetTypeName(L"Deur", false);
    door.SetPoints({200, 300}, {240, 300}, true, false);
    door.SetPageIndex(0);
    const Wall* wall = floor().GetWalls().GetWall(0);
    ASSERT_TRUE(wall && wall->ContainsElement(door, false));

    // The move command lifted the wall; the click puts it down 100 lower.
    view.MoveOriginWall.CopyFrom(*wall);
    // MoveOriginWall keeps where the wall stood and MovingWall where it is now. Both copies are
    // taken before RemoveWall, after which the pointer wall must not be used.
    view.MovingWall.CopyFrom(*wall);
    view.MovingWall.SetPoints({100, 400}, {500, 400}, true, false);
    floor().GetWalls().RemoveWall(0);
    view.MovePending = true;
    UndoManager::Instance()->ClearHistory();
    notices.Clear();
    EXPECT_TRUE(Click({300, 400}));
    EXPECT_FALSE(view.MovePending);
    ASSERT_EQ(floor().GetWalls().GetCount(), 1);
    EXPECT_EQ(floor().FixtureList(377)->front().GetStart().y, 400);
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, ACableLinkIsReroutedByClicksAndEndsOnItsSecondBlock) {
    floor().SetPlanKind(FloorplanData::kCableRoute);
    // The order of adding fixes the indices: K1 is 0, K2 is 1 and the link is 2, which the
    // selection further on relies on.
    floor().AddLabelledBlock(L"K1", 200, 200, 0, view.FrameRect, view.PageDC, 0);
    floor().AddLabelledBlock(L"K2", 900, 600, 0, view.FrameRect, view.PageDC, 0);
    const std::wstring label = L"K1:1<->K2:1";
    floor().AddCableLink(label, 0);
    ASSERT_EQ(floor().Obstructions().size(), 3u);
    const Obstruction first = *std::next(floor().Obstructions().begin(), 0);
    const Obstruction second = *std::next(floor().Obstructions().begin(), 1);
    UndoManager::Instance()->ClearHistory();
    Tool(-100);
    view.SelectedId = 2;
    view.SelectedType = -6;
    // The first click takes the link up with a moving point at the click.
    EXPECT_TRUE(Click({500, 150}));
    ASSERT_EQ(view.ToolPolyline.GetPointCount(), 3);
    EXPECT_EQ(view.ToolPolyline.GetPoint(1), (Point{500, 150}));
    // A click on no block bends the link there.
    EXPECT_TRUE(Click({500, 400}));
    ASSERT_EQ(view.ToolPolyline.GetPointCount(), 4);
    // The bend is fixed at index 2 while the moving point stays at index 1, next to the start. New
    // bends are thus put in behind the moving point.
    EXPECT_EQ(view.ToolPolyline.GetPoint(1), (Point{500, 400}));
    EXPECT_EQ(view.ToolPolyline.GetPoint(2), (Point{500, 400}));
    // A click on the first block moves the link's start onto its edge.
    const Point onFirst{first.GetPoint(2).x - 1, (first.GetPoint(0).y + first.GetPoint(2).y) / 2};
    // Asked before the click, because the click changes the outline that is passed in. The sign of
    // x tells the block: zero or more for the first block of the label, negative for the second.
    const Point start = floor().FindLinkEndPoint(label, onFirst, view.ToolPolyline.GetPoint(1));
    ASSERT_GE(start.x, 0);
    EXPECT_TRUE(Click(onFirst));
    EXPECT_EQ(view.ToolPolyline.GetPoint(0), start);
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 4);
    EXPECT_EQ(Steps(), 0) << "nothing is stored while the link is edited";
    // A click on the second block ends it there, without the moving point.
    const Point onSecond{second.GetPoint(0).x + 1, (second.GetPoint(0).y + second.GetPoint(2).y) / 2};
    const Point end = floor().FindLinkEndPoint(label, onSecond, view.ToolPolyline.GetPoint(1));
    // The minus sign marks the second block and is no part of the place; -890 would stand for x
    // 890. The check on the link's last point takes the sign off again.
    ASSERT_LT(end.x, 0);
    ASSERT_GT(end.y, 0);
    EXPECT_TRUE(Click(onSecond));
    const Obstruction& link = floor().Obstructions().back();
    ASSERT_EQ(link.GetPointCount(), 3);
    EXPECT_EQ(link.GetPoint(0), start);
    EXPECT_EQ(link.GetPoint(1), (Point{500, 400}));
    EXPECT_EQ(link.GetPoint(2), (Point{-end.x, end.y}));
    EXPECT_EQ(link.GetTypeName(), label);
    EXPECT_EQ(view.ToolPolyline.GetPointCount(), 0);
    EXPECT_EQ(view.ToolPolyline.GetTypeName(), L"Vaste Constructie");
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FloorplanPlacingTest, ABoxBlockWithoutFloorRangeMovesLikeAnyBlock) {
    floor().SetPlanKind(FloorplanData::kBlockDiagram);
    Tool(-6);
    view.ToolPolyline.SetBlockType(Obstruction::kBoxBlock);
    view.ToolPolyline.SetTypeName(L"K1", false);
    view.SelectedType = -100;
    ASSERT_TRUE(Click({400, 400}));
    const Point before = floor().Obstructions().front().GetTopLeft();
    Tool(-100);
    view.SelectedId = 0;
    view.SelectedType = -6;
    EXPECT_TRUE(Release({before.x + 5, before.y + 5}, {before.x + 105, before.y + 5}, true));
    EXPECT_EQ(floor().Obstructions().front().GetTopLeft().x, before.x + 100);
}

TEST_F(FloorplanPlacingTest, ABoxBlockOnABlockDiagramStaysInItsFloorsBand) {
    InstallationDataRecord record;
    record[InstallationDataRecord::kBuildings] = L"Huis;";
    record[InstallationDataRecord::kLowest] = L"0;";
    record[InstallationDataRecord::kHighest] = L"2;";
    ASSERT_TRUE(InstallationData().Save(record, false));
    ASSERT_TRUE(floor().Load(project.name, L"Huis", FloorplanData::kBlockDiagram));
    floor().SetPageIndex(0);
    ASSERT_EQ(floor().GetName(), L"Huis");
    // The box's own floor decides the band, so K1 is put on floor 1, the middle one of three, with
    // a limit above and below.
    k1().SetFloor(L"1");
    floor().AddLabelledBlock(L"K1", 400, 400, 0, view.FrameRect, view.PageDC, 0);
    ASSERT_EQ(floor().Obstructions().size(), 1u);
    const Obstruction& block = floor().Obstructions().front();
    const std::int32_t height = block.GetPoint(2).y - block.GetPoint(0).y;
    ASSERT_LT(height, 240);
    Tool(-100);
    // Floors 0 to 2: bands of 250, floor 1 from 305 down to 555.
    const struct {
        std::int32_t top;
        bool moves;
    } cases[] = {{305, true}, {300, false}, {555 - height, true}, {560 - height, false}, {410, true}};
    // The cases run on one block, and each starts where the one before left it: at 305, refused at
    // 300, then down to 555 - height, refused five lower, and back up to 410.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        const Point before = block.GetPoint(0);
        view.SelectedId = 0;
        view.SelectedType = -6;
        const Point press{before.x + 5, before.y + 5};
        // The drag is the wanted top less the present one. In the second case the block is at 305
        // and the drag is -5; that would take it into the band above, so it stays at 305.
        Release(press, {press.x, press.y + c.top - before.y}, true);
        EXPECT_EQ(block.GetPoint(0).y, c.moves ? c.top : before.y);
    }
}

TEST_F(FloorplanPlacingTest, TheRoundWallHighlightPaintsOnlyTheWalls) {
    Wall wall;
    wall.SetKindId(-2, false, false);
    wall.SetPoints({300, 300}, {500, 300}, false, false);
    // The centre is the middle of the chord, so the arc is a half circle with a radius of 100. It
    // passes through (400, 200) or (400, 400), depending on its side.
    wall.SetArcCenter({400, 300}, true);
    ASSERT_GE(floor().GetWalls().AddWall(wall, 0, true), 0);
    view.SelectedId = 0;
    view.SelectedType = -2;
    view.DrawWallSelection();
    // Counts the changed pixels in the 9 by 9 square round a point. This works because the
    // fixture's bitmap starts out white.
    const auto painted = [&](Point centre) {
        std::int32_t count = 0;
        for (std::int32_t dy = -4; dy <= 4; ++dy) {
            for (std::int32_t dx = -4; dx <= 4; ++dx) {
                count += view.PageBitmap.GetPixel(centre.x + dx, centre.y + dy) != platform::kWhite;
            }
        }
        return count;
    };
    // On the arc (above or below the chord) the walls are hatched; the
    // arc's centre and the square's corners are no wall and stay untouched.
    EXPECT_GT(painted({400, 200}) + painted({400, 400}), 0);
    EXPECT_EQ(painted({400, 300}), 0);
    // This point and the next are 10 outside the corners of the square round the circle, about 156
    // from the centre against a radius of 100.
    EXPECT_EQ(painted({290, 190}), 0);
    EXPECT_EQ(painted({510, 410}), 0);
}

// The box page: numbered switches and the meter-cabinet question.
class BoxPlacingTest : public FloorplanPlacingTest {
protected:
    BoxPlacingTest() {
        CurrentPageIndices[kCurrentFloorplan] = -1;
        CurrentPageIndices[kCurrentBox] = 0;
    }
    // Starts with nothing selected, as the previous click leaves its new element selected. After a
    // placing click SelectedId is the index of the new element in its list, which later tests use.
    bool ClickBox(std::int32_t tool, Point at) {
        Tool(tool);
        view.SelectedId = -1;
        view.SelectedType = -100;
        view.Dragging = false;
        view.PressPoint = at;
        view.CurrentPoint = at;
        return view.OnLButtonUpBox();
    }
};

TEST_F(BoxPlacingTest, BoxSwitchesAreNumberedPerFamilyOverEveryBox) {
    const struct {
        std::int32_t kind;
        const wchar_t* label;
    } cases[] = {{813, L"DIS1"}, {641, L"SCK1"}, {641, L"SCK2"}, {800, L"MSC1"}};
    // Each family counts for itself: the second 641 becomes SCK2, while the 800 after it starts at
    // MSC1.
    for (const auto& c : cases) {
        ASSERT_TRUE(ClickBox(c.kind, {300, 300})) << c.kind;
        EXPECT_EQ(k1().Switches().back().GetLabel(), c.label);
        EXPECT_EQ(view.SelectedType, c.kind);
    }
}

TEST_F(BoxPlacingTest, ANewDeviceAsksQuestionTenUnlessTheMeterCabinetIsFed) {
    notices.answers.push_back(platform::Answer::No);
    const std::size_t before = k1().ProtectionDevices().size();
    ASSERT_TRUE(ClickBox(432, {300, 300}));
    EXPECT_EQ(k1().ProtectionDevices().size(), before + 1);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_TRUE(notices.notices[0].question);
    EXPECT_EQ(notices.notices[0].number, 10);
    EXPECT_EQ(view.DrawMode, 2);

    // A device fed from the unplaced meter cabinet: no question.
    Accessory& cabinet = plan().Accessories().front();
    cabinet.SetLabel(L"Tellerkast", false);
    cabinet.SetPoints({-1, -1}, {-1, -1}, false, false);
    // The fed device is in k2 and the click goes to k1, so one fed device in another box is enough
    // to leave the question out.
    k2().ProtectionDevices().front().SetSwitchedBy(L"400_", false);
    notices.Clear();
    ASSERT_TRUE(ClickBox(431, {400, 300}));
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(BoxPlacingTest, YesToQuestionTenFeedsTheNewDeviceFromTheMeterCabinet) {
    plan().Accessories().pop_front(); // no meter cabinet yet
    notices.answers.push_back(platform::Answer::Yes);
    ASSERT_TRUE(ClickBox(432, {300, 300}));
    EXPECT_EQ(view.DrawMode, 3);
    const Accessory* cabinet = nullptr;
    for (const Accessory& accessory : plan().Accessories()) {
        cabinet = accessory.GetLabel() == L"Tellerkast" ? &accessory : cabinet;
    }
    ASSERT_NE(cabinet, nullptr);
    std::vector<CSituatieschemaObject*> chain;
    auto* device = dynamic_cast<CSituatieschemaObject*>(view.GetSelectedElement());
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->GetKindId(), 432);
    // Follows the device back through what feeds it. The chain runs away from the device, so its
    // source stands at the back.
    view.BuildConnectionChain(*device, chain, true);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.back()->GetId(), cabinet->GetId()) << "the device's chain ends at the cabinet";
    // Fed now: the next device is placed without the question.
    notices.Clear();
    ASSERT_TRUE(ClickBox(431, {400, 300}));
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(BoxPlacingTest, AComponentDraggedOntoADeviceJoinsItsCircuitUnlessItIsResidualCurrent) {
    ASSERT_TRUE(ClickBox(630, {300, 400}));
    const std::int32_t component = view.SelectedId;
    // Two answers, one for each device placed below, since after a No there is still nothing fed
    // from a meter cabinet.
    notices.answers = {platform::Answer::No, platform::Answer::No};
    ASSERT_TRUE(ClickBox(430, {600, 400}));
    ASSERT_TRUE(ClickBox(432, {900, 400}));
    ExternalElement& moved = *std::next(k1().OtherComponents().begin(), component);
    const std::wstring before = moved.GetSwitchedBy();
    const auto dragOnto = [&](std::int32_t kind) {
        CProtectObject* target = nullptr;
        for (CProtectObject& device : k1().ProtectionDevices()) {
            // The box may hold other devices of the same kind; a top of 300 or more picks those
            // placed by the clicks at y 400.
            if (device.GetKindId() == kind && device.GetRegionBox().top >= 300) {
                target = &device;
            }
        }
        const platform::Rect from = moved.GetRegionBox();
        const platform::Rect to = target->GetRegionBox();
        view.SelectedId = component;
        view.SelectedType = 630;
        view.Dragging = true;
        view.PressPoint = {from.left + 5, from.bottom - 3};
        view.CurrentPoint = {to.left + 5, to.top + 3};
        // The hit tests fix what makes this a linking drag: it starts near the component's lower
        // edge, which gives -1, and ends near the device's upper edge, which gives 1. A press that
        // gives 0 moves the element instead, as the next test shows.
        EXPECT_EQ(moved.HitTestBoxParts(view.PressPoint.x, view.PressPoint.y), -1);
        EXPECT_EQ(target->HitTestBoxParts(view.CurrentPoint.x, view.CurrentPoint.y), 1);
        EXPECT_TRUE(view.OnLButtonUpBox());
        return target;
    };
    dragOnto(430);
    EXPECT_EQ(moved.GetSwitchedBy(), before);
    EXPECT_EQ(view.SelectedType, 630);
    CProtectObject* breaker = dragOnto(432);
    EXPECT_EQ(moved.GetSwitchedBy(), breaker->GetIdPrefix());
    EXPECT_EQ(view.SelectedType, -5);
}

TEST_F(BoxPlacingTest, MovingAnUnfedDeviceBringsTheBandsOfWhatItFeedsAlong) {
    ASSERT_TRUE(ClickBox(630, {300, 400}));
    const std::int32_t component = view.SelectedId;
    notices.answers = {platform::Answer::No};
    ASSERT_TRUE(ClickBox(432, {900, 400}));
    const std::int32_t breakerIndex = view.SelectedId;
    ExternalElement& fed = *std::next(k1().OtherComponents().begin(), component);
    CProtectObject& breaker = *std::next(k1().ProtectionDevices().begin(), breakerIndex);
    ASSERT_TRUE(breaker.GetSwitchedBy().empty());
    ASSERT_TRUE(view.Connections().ConnectElement(&fed, breaker.GetCircuitName(), true, true));
    fed.RebuildLinkRegion(&breaker, breaker.GetCircuitName(), true);
    const platform::Rect band = fed.GetLinkRegion().BoundingBox();
    // A drag that starts off the device's body and zone moves it.
    const platform::Rect from = breaker.GetRegionBox();
    view.SelectedId = breakerIndex;
    view.SelectedType = 432;
    view.Dragging = true;
    // Ten right of and below the region box gives hit 0, so the drag moves the selected device by
    // the difference of the points, 100 down.
    view.PressPoint = {from.right + 10, from.bottom + 10};
    view.CurrentPoint = {from.right + 10, from.bottom + 110};
    ASSERT_EQ(breaker.HitTestBoxParts(view.PressPoint.x, view.PressPoint.y), 0);
    EXPECT_TRUE(view.OnLButtonUpBox());
    EXPECT_EQ(breaker.GetRegionBox().top, from.top + 100);
    EXPECT_NE(fed.GetLinkRegion().BoundingBox(), band) << "the band follows the device";
}

TEST_F(BoxPlacingTest, AHomeAutomationClickPlacesASupplyOrANumberedModule) {
    CurrentPageIndices[kCurrentBox] = -1;
    CurrentPageIndices[kCurrentSelv] = 0;
    const auto click = [&](std::int32_t tool) {
        Tool(tool);
        view.SelectedId = -1;
        view.SelectedType = -100;
        view.Dragging = false;
        view.PressPoint = view.CurrentPoint = {400, 400};
        return view.OnLButtonUpSELV();
    };
    const std::size_t supplies = d1().Supplies().size();
    const std::size_t modules = d1().Modules().size();
    // Read before the click, because placing a module takes this number and a later call would
    // give another.
    const std::wstring next = L"D1:" + d1().GetNextModuleNumber();
    ASSERT_TRUE(click(648));
    EXPECT_EQ(d1().Supplies().size(), supplies + 1);
    EXPECT_EQ(view.SelectedType, 648);
    ASSERT_TRUE(click(645));
    ASSERT_EQ(d1().Modules().size(), modules + 1);
    EXPECT_EQ(d1().Modules().back().GetCircuitName(), next);
    EXPECT_EQ(view.SelectedType, 645);
    EXPECT_EQ(Steps(), 2);
    // A selection in place: a click places nothing.
    view.SelectedId = 0;
    view.ToolCode = 645;
    view.PressPoint = view.CurrentPoint = {500, 400};
    EXPECT_FALSE(view.OnLButtonUpSELV());
    EXPECT_EQ(d1().Modules().size(), modules + 1);
}

TEST_F(BoxPlacingTest, AModuleFromAFavouriteOfSeveralChannelsGetsAllItsParts) {
    ConfigFileContents contents;
    contents.ownerData.language = L"NL";
    for (const auto& [name, channels] : {std::pair{L"Vier", L"____"}, std::pair{L"Een", L"_"}}) {
        SELVElement favourite;
        favourite.SetTypeName(L"Relaismodule", false);
        favourite.SetExternalContact(name);
        favourite.SetChannelList(channels, false);
        contents.selvFavorites.push_back(SelvFavoriteRecord(favourite));
    }
    ASSERT_TRUE(platform::WriteLines(Config::FilePath(), ConfigLines(contents)));
    // The present instance has not read the file just written. It is released so that the next
    // Instance() call starts anew and loads the favourites from it.
    Config::ReleaseInstance();
    ASSERT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);
    CurrentPageIndices[kCurrentBox] = -1;
    CurrentPageIndices[kCurrentSelv] = 0;
    // The tool's variant is the favourite's position in the stored list, so 0 is Vier with 4 parts
    // and 1 is Een with 1.
    for (const auto& [variant, parts] : {std::pair{0, 4u}, std::pair{1, 1u}}) {
        Tool(653, variant);
        view.SelectedId = -1;
        view.SelectedType = -100;
        view.Dragging = false;
        view.PressPoint = view.CurrentPoint = {400, 400};
        ASSERT_TRUE(view.OnLButtonUpSELV()) << variant;
        const std::wstring designation = d1().Modules().back().GetCircuitName();
        std::size_t count = 0;
        for (const SELVElement& module : d1().Modules()) {
            count += module.GetCircuitName() == designation ? 1 : 0;
        }
        EXPECT_EQ(count, parts) << variant;
        EXPECT_EQ(d1().Modules().back().GetChannelCount(), static_cast<std::int32_t>(parts)) << variant;
    }
    Config::ReleaseInstance();
}

} // namespace

// Blocks that take their boxes, links and captions along when moved or deleted, and the meter-cabinet block.
#include "FloorplanFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Point;
using platform::Rect;

// A block diagram of building 0 (Huis) beside building 1 (Garage): the boxes
// B1, B2 and the meter cabinet in Huis, C1 in Garage, C2 of Garage standing
// between the two, Los in no building below them; links B1 -> Tellerkast, B2 -> B1 and
// C1 -> B2 with their labels; an outline between the buildings.
class FloorplanBlocksTest : public FloorplanTest {
protected:
    FloorplanBlocksTest() {
        // The last argument is the number of the building that holds the meter cabinet, here Huis.
        WriteInstallation(L"Huis;Garage;", L"0;0;", L"1;1;", L"0");
        EXPECT_TRUE(page.Load(L"Woning", L"0", FloorplanData::kBlockDiagram));
        // The last argument of the Make calls is the id by which the tests below pick out an
        // element.
        auto& o = page.Obstructions();
        o.push_back(MakeBuilding(L"0", {200, 50, 700, 300}, 1));
        o.push_back(MakeBox(L"B1", 300, 100, 20, 2));
        o.push_back(MakeBox(L"B2", 400, 150, 20, 3));
        o.push_back(MakeBox(L"Tellerkast", 250, 250, 30, 4));
        o.push_back(MakeBox(L"Los", 150, 400, 20, 5));
        o.push_back(MakeBuilding(L"1", {750, 50, 1100, 300}, 6));
        o.push_back(MakeBox(L"C1", 800, 100, 20, 7));
        // A link's first and last points lie on the boxes it joins: 305, 114 is on the bottom edge
        // of B1, which spans 300 to 320 and 100 to 114.
        o.push_back(MakeBlock(Obstruction::kCableLink, kLink8, {{305, 114}, {305, 130}, {260, 270}, {260, 263}}, 8));
        o.push_back(MakeBlock(Obstruction::kCableLink, kLink9, {{405, 164}, {405, 180}, {315, 130}, {315, 113}}, 9));
        o.push_back(MakeBlock(Obstruction::kCableLink, L"C1:Q1<->B2:Q2", {{805, 114}, {805, 130}, {410, 163}}, 10));
        o.push_back(MakeBlock(Obstruction::kFixedConstruction, L"Vaste Constructie", {{705, 100}, {740, 100}}, 11));
        o.push_back(MakeBox(L"C2", 720, 280, 20, 17));
        auto& t = page.Texts();
        t.push_back(MakeText(L"0", FloorplanData::kBlockCaption, {400, 60}, 12));
        t.push_back(MakeText(L"1", FloorplanData::kBlockCaption, {900, 60}, 13));
        // A link's label carries the same string as the link itself.
        t.push_back(MakeText(kLink8, 500000, {300, 400}, 14));
        t.push_back(MakeText(kLink9, 1000000, {300, 420}, 15));
        t.push_back(MakeText(L"Keuken", FloorplanData::kFreeText, {300, 440}, 16));
        // This table decides which building a box belongs to, not where the box stands: C2 lies
        // left of Garage's outline and still belongs to it, and Los is not listed.
        plan.buildingOfBox = {{L"B1", L"0"}, {L"B2", L"0"}, {L"Tellerkast", L"0"}, {L"C1", L"1"}, {L"C2", L"1"}};
    }

    static constexpr const wchar_t* kLink8 = L"B1:Q1<->Tellerkast:x";
    static constexpr const wchar_t* kLink9 = L"B2:Q1<->B1:Q1";
    static constexpr Rect kFrame{0, 0, 1430, 830};

    // The id has to be on the page. For one that may be gone use IndexOf, which gives -1.
    Obstruction& ById(std::int32_t id) {
        return *std::find_if(page.Obstructions().begin(), page.Obstructions().end(),
                             [&](const Obstruction& o) { return o.GetId() == id; });
    }
    std::int32_t IndexOf(std::int32_t id) { return page.FindElementById(id); }
    // True means the block moved; a refused move leaves it where it was.
    bool Move(std::int32_t id, std::int32_t dx, std::int32_t dy) {
        return page.MoveBlock(ById(id), dx, dy, kFrame, IndexOf(id));
    }
    std::vector<std::int32_t> ObstructionIds() {
        std::vector<std::int32_t> ids;
        for (const Obstruction& o : page.Obstructions()) {
            ids.push_back(o.GetId());
        }
        return ids;
    }
    std::vector<std::int32_t> TextIds() {
        std::vector<std::int32_t> ids;
        for (const CQuorvantelixDraw& t : page.Texts()) {
            ids.push_back(t.GetId());
        }
        return ids;
    }
};

TEST_F(FloorplanBlocksTest, AMovedBoxDragsItsLinksOnePointAMove) {
    EXPECT_TRUE(Move(2, 10, 0));
    EXPECT_TRUE(Move(2, 10, 0));
    EXPECT_EQ(ById(2).GetPoint(0), (Point{320, 100}));
    // The region box reaches one past the block on the right and below: a block of 20 by 14 at
    // 320, 100 ends at 341, 115.
    EXPECT_EQ(ById(2).GetRegionBox(), (Rect{320, 100, 341, 115}));
    // Each move puts the new start in front of the old one, first 315 and then 325, so two moves
    // turn four points into six.
    EXPECT_EQ(ById(8).GetPoints(),
              (std::vector<Point>{{325, 114}, {315, 114}, {305, 114}, {305, 130}, {260, 270}, {260, 263}}))
        << "the link starting at B1 grows at its start";
    EXPECT_EQ(ById(9).GetPointCount(), 6);
    EXPECT_EQ(ById(9).GetPoint(5), (Point{335, 113})) << "the link ending at B1 grows at its end";
    // Link 10 runs from C1 to B2 and does not touch B1.
    EXPECT_EQ(ById(10).GetPointCount(), 3);
    EXPECT_FALSE(Move(11, 2000, 0)) << "an outline may not leave the page";
    EXPECT_EQ(ById(11).GetPoint(0), (Point{705, 100}));
}

TEST_F(FloorplanBlocksTest, AMovedBuildingTakesItsBoxesLinksAndCaption) {
    EXPECT_TRUE(Move(1, 0, 20));
    EXPECT_EQ(ById(1).GetPoint(0), (Point{200, 70}));
    for (std::int32_t box : {2, 3, 4}) {
        // 100, 150 and 250 are the tops of B1, B2 and the meter cabinet before the move.
        EXPECT_EQ(ById(box).GetRegionBox().top, (box == 2 ? 100 : box == 3 ? 150 : 250) + 20) << box;
    }
    EXPECT_EQ(ById(5).GetPoint(0), (Point{150, 400})) << "a box of no building stays";
    EXPECT_EQ(ById(7).GetPoint(0), (Point{800, 100})) << "a box of another building stays";
    EXPECT_EQ(ById(8).GetPointCount(), 6) << "from B1 to the meter cabinet: both ends";
    EXPECT_EQ(ById(9).GetPointCount(), 6);
    EXPECT_EQ(ById(10).GetPointCount(), 4) << "from C1 to B2: its end";
    // A caption goes with the building whose number it carries, so the one of Garage stays at 900,
    // 60.
    EXPECT_EQ(page.Texts().front().GetStart(), (Point{400, 80}));
    EXPECT_EQ((*std::next(page.Texts().begin())).GetStart(), (Point{900, 60}));
}

TEST_F(FloorplanBlocksTest, UndoingABuildingMovePutsBackEverythingItTookAlong) {
    // Copied before the move, which adds points to the link itself.
    const std::vector<Point> link8 = ById(8).GetPoints();
    ASSERT_TRUE(Move(1, 0, 20));
    // One snapshot of each element as it stood before the move.
    auto step = Step();
    // Sorted because the order of recording does not matter here. Link 8 has both ends in the
    // building and still appears once; a second snapshot would hold it half moved.
    std::sort(step.begin(), step.end());
    EXPECT_EQ(step,
              (decltype(Step()){{1, L""}, {2, L""}, {3, L""}, {4, L""}, {8, L""}, {9, L""}, {10, L""}, {12, L""}}));
    History().Commit(true);
    History().Undo(false);
    EXPECT_EQ(ById(1).GetPoint(0), (Point{200, 50}));
    EXPECT_EQ(ById(4).GetRegionBox().top, 250);
    EXPECT_EQ(ById(8).GetPoints(), link8);
    EXPECT_EQ(ById(10).GetPointCount(), 3);
    EXPECT_EQ(page.Texts().front().GetStart(), (Point{400, 60}));
}

TEST_F(FloorplanBlocksTest, ABuildingIsNotMovedOntoAnotherBuildingOrItsBoxes) {
    // Huis spans x 200 to 700 and y 50 to 300. Moved by 100 its right side reaches 800, past
    // Garage at 750; by 30 it reaches 730, short of Garage but past C2 at 720. Down by 600 its
    // bottom is at 900, below the frame's 830. By 15 it reaches 715, which crosses the outline at
    // 705 and touches neither C2 nor Garage, so that move is allowed.
    struct Case {
        const char* what;
        std::int32_t dx, dy;
        bool moves;
    } cases[] = {
        {"onto the other building", 100, 0, false},
        {"onto a box of the other building", 30, 0, false},
        {"off the page", 0, 600, false},
        {"over an outline", 15, 0, true},
    };
    // The cases share one page. The refused ones leave it unchanged and the one that moves comes
    // last, which the comparison with 300, 100 relies on.
    for (const auto& c : cases) {
        const Point before = ById(1).GetPoint(0);
        EXPECT_EQ(Move(1, c.dx, c.dy), c.moves) << c.what;
        EXPECT_EQ(ById(1).GetPoint(0) != before, c.moves) << c.what;
        EXPECT_EQ(ById(2).GetPoint(0) != (Point{300, 100}), c.moves) << c.what;
    }
}

TEST_F(FloorplanBlocksTest, ABoxBlockGoesWithItsLinksOnlyWhereItMay) {
    EXPECT_FALSE(page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, IndexOf(2), false))
        << "on a block diagram a box stays while its box exists";
    EXPECT_FALSE(page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, IndexOf(8), true))
        << "a link goes only with its blocks";
    EXPECT_EQ(ObstructionIds().size(), 12u);
    // A refused removal leaves nothing to undo.
    EXPECT_TRUE(Step().empty());

    // On a cable route the same unforced call goes through. It takes links 8 and 9 and their
    // labels 14 and 15 along, while link 10 stays because it does not end at B1.
    page.SetPlanKind(FloorplanData::kCableRoute);
    EXPECT_TRUE(page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, IndexOf(2), false));
    EXPECT_EQ(ObstructionIds(), (std::vector<std::int32_t>{1, 3, 4, 5, 6, 7, 10, 11, 17}));
    EXPECT_EQ(TextIds(), (std::vector<std::int32_t>{12, 13, 16}));
    // The order counts here: the box first, then for each link its label before the link.
    EXPECT_EQ(Step(), (decltype(Step()){{2, L"a"}, {14, L"a"}, {8, L"a"}, {15, L"a"}, {9, L"a"}}));
    History().Commit(true);
    History().Undo(false);
    EXPECT_EQ(ObstructionIds().size(), 12u) << "undo puts them back";
    EXPECT_EQ(TextIds().size(), 5u);
}

TEST_F(FloorplanBlocksTest, ALinkIsRemovedWithItsLabel) {
    page.RemoveCableLink(IndexOf(2));
    EXPECT_EQ(ObstructionIds().size(), 12u) << "only links";
    // Called directly, this removes a link that RemoveElement refuses to remove on its own.
    page.RemoveCableLink(IndexOf(8));
    EXPECT_EQ(ObstructionIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 17}));
    EXPECT_EQ(TextIds(), (std::vector<std::int32_t>{12, 13, 15, 16}));
}

TEST_F(FloorplanBlocksTest, ADeletedBuildingTakesItsBoxesTheirLinksAndItsCaption) {
    // Forced, the removal also takes Los, which a move of the building leaves behind, and link 10,
    // which starts in Garage but ends at B2.
    EXPECT_TRUE(page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, IndexOf(1), true));
    EXPECT_EQ(ObstructionIds(), (std::vector<std::int32_t>{6, 7, 11, 17}))
        << "its boxes, the box of no building and every link to them";
    EXPECT_EQ(TextIds(), (std::vector<std::int32_t>{13, 16}));
}

TEST_F(FloorplanBlocksTest, WithoutForceABlockDiagramKeepsTheBuildingsBoxes) {
    // Without force just the outline and its caption 12 go; the boxes, the links and their labels
    // stay.
    EXPECT_TRUE(page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, IndexOf(1), false));
    EXPECT_EQ(ObstructionIds(), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17}));
    EXPECT_EQ(TextIds(), (std::vector<std::int32_t>{13, 14, 15, 16}));
}

TEST_F(FloorplanBlocksTest, ALinkEndOffANarrowedBoxMovesOntoIt) {
    const Rect old{300, 100, 320, 114};
    Obstruction& b1 = ById(2);
    // Narrows B1 from 20 to 10 wide by moving its two right corners to x 310.
    b1.SetPoint(2, {310, 114}, false);
    b1.SetPoint(3, {310, 100}, true);
    // Link 9 ended at x 315, which is now past the right side. Link 8 already uses x 305, so the
    // end goes to 303, left of it, and keeps its height of 113.
    page.ReanchorLinkEnd(ById(9), old, IndexOf(2));
    EXPECT_EQ(ById(9).GetPoint(3), (Point{303, 113})) << "the middle of the widest free stretch";
    EXPECT_EQ(ById(8).GetPoint(0), (Point{305, 114})) << "a link still on the block stays";
    // The old rectangle passed here is 300 to 305 wide and the block now spans 300 to 310, so it
    // counts as widened.
    page.ReanchorLinkEnd(ById(8), {300, 100, 305, 114}, IndexOf(2));
    EXPECT_EQ(ById(8).GetPoint(0), (Point{305, 114})) << "a block that became wider changes nothing";
}

TEST_F(FloorplanBlocksTest, TheMeterCabinetsBlockFollowsItsBuilding) {
    EXPECT_FALSE(page.UpdateMeterCabinetBlock()) << "Huis has its meter cabinet";
    page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, IndexOf(4), true);
    EXPECT_EQ(page.FindElementById(8), -1) << "its link went along";
    // True reports that this building should have a meter cabinet and its block is not on the
    // page.
    EXPECT_TRUE(page.UpdateMeterCabinetBlock()) << "a meter cabinet is due";

    // The meter cabinet moves to Garage: Huis's block diagram loses it.
    page.Obstructions().push_back(MakeBox(L"Tellerkast", 250, 250, 30, 20));
    WriteInstallation(L"Huis;Garage;", L"0;0;", L"1;1;", L"1");
    // With the cabinet in building 1, the block on the page of building 0 is surplus: the call
    // takes it off and returns false, as none is due here.
    EXPECT_FALSE(page.UpdateMeterCabinetBlock());
    EXPECT_EQ(page.FindBlockByLabel(L"Tellerkast", Obstruction::kBoxBlock), -1);
}

TEST_F(FloorplanBlocksTest, ACableRouteLosesTheBlocksOfRemovedBuildings) {
    FloorplanData route;
    ASSERT_TRUE(route.Load(L"Woning", L"Huis", FloorplanData::kCableRoute));
    route.Obstructions().push_back(MakeBuilding(L"0", {0, 0, 10, 10}, 1));
    route.Obstructions().push_back(MakeBuilding(L"1", {20, 0, 30, 10}, 2));
    route.Obstructions().push_back(MakeBuilding(L"2", {40, 0, 50, 10}, 3));
    route.Obstructions().push_back(MakeBox(L"Tellerkast", 60, 0, 10, 4));
    // Garage removed; building numbers count from 0, as the installation data gives them.
    WriteInstallation(L"Huis;-Garage;Atelier;", L"0;0;0;", L"0;0;0;", L"0");
    EXPECT_FALSE(route.UpdateMeterCabinetBlock());
    // The blocks of buildings 0 and 2 remain, and so does the meter cabinet, which building 0
    // still holds.
    EXPECT_EQ(route.Obstructions().size(), 3u);
    EXPECT_EQ(route.FindBlockByLabel(L"1", Obstruction::kBuildingBlock), -1);
    EXPECT_NE(route.FindBlockByLabel(L"2", Obstruction::kBuildingBlock), -1);
    WriteInstallation(L"Huis;-Garage;Atelier;", L"0;0;0;", L"0;0;0;", L"");
    EXPECT_FALSE(route.UpdateMeterCabinetBlock());
    EXPECT_EQ(route.FindBlockByLabel(L"Tellerkast", Obstruction::kBoxBlock), -1) << "no meter cabinet anywhere";
}

} // namespace

// The floor-plan page: adding, removing, lookups, hit order, selection and page-wide operations.
#include "FloorplanFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::Point;
using platform::Rect;

// Builds small pages in memory and checks how a floor-plan page adds, removes, finds, selects,
// moves, scales, copies and renumbers its elements. Fixture makes one plain element and Put pushes
// it straight into the page's list, so a test chooses the ids itself and leaves the undo history
// alone. AddElement, AddObstruction and RemoveElement go through the page, which gives out ids and
// fills the open undo step that Step shows until a commit. Walls, obstructions and texts have
// lists of their own beside the fixture lists, and an index counts within one list.
class FloorplanDataTest : public FloorplanTest {
protected:
    // A fixture of a kind with an id, its region the rectangle, on page 0.
    static CQuorvantelixDraw Fixture(std::int32_t kind, std::int32_t id, Rect region) {
        // The line runs along the top edge while the region covers the whole rectangle. GetStart
        // therefore gives the top left corner, and hit tests and bounds work on the full area.
        CQuorvantelixDraw element;
        element.SetKindId(kind, false, false);
        element.SetId(id, false);
        element.SetPoints({region.left, region.top}, {region.right, region.top}, false, false);
        element.SetRegion(platform::Region::FromRect(region));
        element.SetPageIndex(0);
        return element;
    }
    // The element keeps its id because AddElement is bypassed. The list pointer is used unchecked,
    // so the kind must be one that has a list.
    void Put(const CQuorvantelixDraw& element) { page.FixtureList(element.GetKindId())->push_back(element); }
};

TEST_F(FloorplanDataTest, AddedElementsGetFreshIdsAndAreRecordedAsAdded) {
    CQuorvantelixDraw bath = Fixture(FloorplanData::kBathKind, 99, {0, 0, 10, 10});
    // The result is the index in the element's own list, here 0. With false the undo entry stays
    // in the open step, where Step can still see it.
    EXPECT_EQ(page.AddElement(bath, false), 0);
    EXPECT_EQ(bath.GetId(), 1) << "the caller's element carries the new id";
    EXPECT_EQ(page.FixtureList(FloorplanData::kBathKind)->front().GetId(), 1);
    // An added element is recorded under the letter "d"; a removed one is recorded under "a", as
    // the removal test shows.
    EXPECT_EQ(Step(), (decltype(Step()){{1, L"d"}}));

    Obstruction outline = MakeBlock(Obstruction::kFixedConstruction, L"x", {{0, 0}, {10, 0}}, 50);
    // Ids come from one counter for fixtures and obstructions alike, so the given 50 is replaced
    // by 2. Passing true commits the open step, and the bath's waiting entry goes with it, which
    // is why the history counts one step for two additions.
    page.AddObstruction(outline, true);
    EXPECT_EQ(page.Obstructions().front().GetId(), 2);
    EXPECT_TRUE(Step().empty()) << "committed";
    EXPECT_EQ(History().StepCount(), 1);

    // Walls and obstructions are kept outside the plain lists, so AddElement answers -1 for their
    // kinds just as it does for 500.
    for (std::int32_t kind : {500, CQuorvantelixDraw::kKindStraightWall, CQuorvantelixDraw::kKindFixedConstruction}) {
        CQuorvantelixDraw other = Fixture(kind, 5, {});
        EXPECT_EQ(page.AddElement(other, false), -1) << kind << ": a kind without a list of plain elements";
    }
}

TEST_F(FloorplanDataTest, CaptionsAndLinkLabelsAreNotRemovedOnTheirOwn) {
    // The group number, the second argument, decides whether a text may be removed by itself.
    page.Texts().push_back(MakeText(L"Keuken", FloorplanData::kFreeText, {0, 0}, 1));
    page.Texts().push_back(MakeText(L"1", FloorplanData::kBlockCaption, {0, 50}, 2));
    page.Texts().push_back(MakeText(L"A:Q<->B:Q", 500000, {0, 100}, 3));
    EXPECT_FALSE(page.RemoveElement(CQuorvantelixDraw::kKindText, 1, false));
    EXPECT_FALSE(page.RemoveElement(CQuorvantelixDraw::kKindText, 2, true));
    // This removal shortens the list from three texts to two, so it has to come after the refusals
    // that use indexes 1 and 2. Index 7 is past the end and is refused too.
    EXPECT_TRUE(page.RemoveElement(CQuorvantelixDraw::kKindText, 0, false));
    EXPECT_FALSE(page.RemoveElement(CQuorvantelixDraw::kKindText, 7, false));
    ASSERT_EQ(page.Texts().size(), 2u);
    EXPECT_EQ(page.Texts().front().GetId(), 2);
    // The refused removals leave no entry behind, not even the one that asked for a commit.
    EXPECT_EQ(Step(), (decltype(Step()){{1, L"a"}}));
}

TEST_F(FloorplanDataTest, LookupsByIdEndWithTheWalls) {
    Put(Fixture(FloorplanData::kToiletKind, 4, {}));
    Put(Fixture(FloorplanData::kToiletKind, 5, {}));
    page.Obstructions().push_back(MakeBlock(Obstruction::kFixedConstruction, L"x", {}, 6));
    page.GetWalls().AppendWall(MakeWall({0, 0}, {100, 0}, true, 8));
    page.GetWalls().AppendWall(MakeWall({0, 50}, {100, 50}, true, 9));
    // The result is an index without its kind: id 5 is the second toilet and gives 1, id 6 is the
    // first obstruction and gives 0. Where two lists could hold the id, the index alone does not
    // tell them apart.
    EXPECT_EQ(page.FindElementById(5), 1);
    EXPECT_EQ(page.FindElementById(6), 0);
    EXPECT_EQ(page.FindElementById(9), 1) << "held by a wall only";
    EXPECT_EQ(page.FindElementById(77), -1);
    EXPECT_EQ(page.GetElement(FloorplanData::kToiletKind, 1)->GetId(), 5);
    // A wall kind used as a lookup key indexes the one wall list, so index 1 is the second wall,
    // id 9.
    EXPECT_EQ(page.GetElement(CQuorvantelixDraw::kKindRoundWall, 1)->GetId(), 9);
    EXPECT_EQ(page.GetElement(CQuorvantelixDraw::kKindFixedConstruction, 0)->GetId(), 6);
    // With two toilets the last valid index is 1. An index past the end and a kind without
    // elements both give null, so callers must test the pointer.
    EXPECT_EQ(page.GetElement(FloorplanData::kToiletKind, 2), nullptr);
    EXPECT_EQ(page.GetElement(521, 0), nullptr);
}

// Neither the lowest nor the highest id wins throughout: 2 beats 1, 4 beats 3 and 6 beats 5, but
// text 7 beats wall 8. The order of the lists decides.
TEST_F(FloorplanDataTest, HitTestsTryTheListsInTheirOwnOrder) {
    // Overlapping pairs at one point each; the first named wins.
    Put(Fixture(FloorplanData::kDoorKind, 1, {0, 0, 20, 20}));
    Put(Fixture(FloorplanData::kGateKind, 2, {0, 0, 20, 20}));
    Put(Fixture(FloorplanData::kWindowKind, 3, {100, 0, 120, 20}));
    page.Obstructions().push_back(MakeBox(L"B", 100, 0, 20, 4));
    Put(Fixture(FloorplanData::kWashBasinKind, 5, {200, 0, 220, 20}));
    Put(Fixture(FloorplanData::kToiletKind, 6, {200, 0, 220, 20}));
    page.Texts().push_back(MakeText(L"Keuken", 0, {300, 0}, 7));
    page.GetWalls().AppendWall(MakeWall({300, 5}, {400, 5}, true, 8));
    // The arc centre is (550, 0) and the ends lie 50 away from it, so the wall bulges through
    // (550, -50), the point tested below.
    page.GetWalls().AppendWall(MakeWall({500, 0}, {600, 0}, true, 9, {550, 0}));
    struct Case {
        Point point;
        std::int32_t kind, index;
    } cases[] = {
        {{5, 5}, FloorplanData::kGateKind, 0},
        {{105, 5}, CQuorvantelixDraw::kKindFixedConstruction, 0},
        {{205, 5}, FloorplanData::kToiletKind, 0},
        {{310, 5}, CQuorvantelixDraw::kKindText, 0},
        {{390, 5}, CQuorvantelixDraw::kKindStraightWall, 0},
        {{550, -50}, CQuorvantelixDraw::kKindRoundWall, 1},
        {{900, 900}, FloorplanData::kNothingHit, -1},
    };
    for (const auto& c : cases) {
        // Starting at 99 proves that a miss really writes -1 instead of leaving the index as it
        // was.
        std::int32_t index = 99;
        EXPECT_EQ(page.HitTest(c.point, index), c.kind) << c.point.x;
        EXPECT_EQ(index, c.index) << c.point.x;
    }
}

TEST_F(FloorplanDataTest, ABlockDiagramsRubberBandTakesOnlyOutlinesBuildingsAndFreeTexts) {
    page.Obstructions().push_back(MakeBlock(Obstruction::kFixedConstruction, L"x", {{10, 10}, {40, 10}}, 1));
    page.Obstructions().push_back(MakeBuilding(L"0", {10, 20, 60, 60}, 2));
    page.Obstructions().push_back(MakeBox(L"B", 20, 30, 20, 3));
    page.Obstructions().push_back(MakeBlock(Obstruction::kCableLink, L"B:Q<->Tellerkast", {{25, 45}, {25, 70}}, 4));
    page.Texts().push_back(MakeText(L"Keuken", 0, {20, 80}, 5));
    page.Texts().push_back(MakeText(L"B:Q<->Tellerkast", 500000, {20, 100}, 6));
    page.GetWalls().AppendWall(MakeWall({20, 150}, {60, 150}, true, 7));
    // The plan kind is set on the page itself and stays there after the call, so the same elements
    // are collected under different rules each time.
    auto ids = [&](std::int32_t kind) {
        page.SetPlanKind(kind);
        std::vector<CQuorvantelixDraw*> found;
        const bool any = page.CollectElementsInRect(found, {0, 0, 200, 200});
        std::vector<std::int32_t> result;
        for (auto* e : found) {
            result.push_back(e->GetId());
        }
        // The return value must agree with the list: true exactly when something was found.
        EXPECT_EQ(any, !result.empty());
        return result;
    };
    EXPECT_EQ(ids(FloorplanData::kFloorPlan), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    // The block diagram drops the box 3, the cable link 4 and the link label 6. Wall 7 is still
    // taken, along with outline 1, building 2 and free text 5.
    EXPECT_EQ(ids(FloorplanData::kBlockDiagram), (std::vector<std::int32_t>{1, 2, 5, 7}));
    std::vector<CQuorvantelixDraw*> none;
    EXPECT_FALSE(page.CollectElementsInRect(none, {500, 500, 600, 600}));
}

TEST_F(FloorplanDataTest, TheDisplayNameIsThePageNameOrItsBuilding) {
    WriteInstallation(L"Huis;Garage;Atelier;Schuur;", L"0;0;0;0;", L"0;0;0;0;", L"0");
    struct Case {
        const wchar_t* page;
        std::int32_t kind;
        const wchar_t* name;
    } cases[] = {
        {L"3", FloorplanData::kCableRoute, L"Schuur"},
        {L"12a", FloorplanData::kFloorPlan, L"12a"},
        {L"Gelijkvloers_1", FloorplanData::kBlockDiagram, L"Garage"},
    };
    // Buildings count from 0, so page "3" is Schuur, and the number after the underscore in
    // "Gelijkvloers_1" picks Garage. "12a" is no plain number and stays as it is.
    for (const auto& c : cases) {
        FloorplanData p;
        ASSERT_TRUE(p.Load(L"Woning", c.page, c.kind));
        EXPECT_EQ(p.GetName(), c.name) << c.page;
    }
    EXPECT_EQ(FloorplanData().GetName(), L"") << "a page without a file";
}

TEST_F(FloorplanDataTest, ACopyIsIndependentOfItsPage) {
    page.GetWalls().AppendWall(MakeWall({0, 0}, {100, 0}, true, 1));
    Put(Fixture(FloorplanData::kShowerKind, 2, {0, 0, 10, 10}));
    page.Obstructions().push_back(MakeBox(L"B", 20, 30, 20, 3));
    page.SetCalibrationLength(2.5);
    page.SetBackgroundSet(true);
    page.SetPlanKind(FloorplanData::kCableRoute);
    page.SetZoomPercent(150);
    FloorplanData copy(page);
    // GetWall hands out a pointer, so a copy that shared its walls would move the original's wall
    // here too. The original's union box must also stay at the 100 long wall plus 5 on each side.
    copy.GetWalls().GetWall(0)->SetPoints({0, 0}, {0, 300}, true, false);
    copy.FixtureList(FloorplanData::kShowerKind)->clear();
    copy.Obstructions().front().SetPoint(0, {1, 1}, true);
    EXPECT_EQ(page.GetWalls().GetWall(0)->GetEnd(), (Point{100, 0}));
    EXPECT_EQ(page.GetWalls().GetUnionRegion().BoundingBox(), (Rect{-5, -5, 105, 5}));
    EXPECT_EQ(page.FixtureList(FloorplanData::kShowerKind)->size(), 1u);
    EXPECT_EQ(page.Obstructions().front().GetPoint(0), (Point{20, 30}));
    EXPECT_EQ(copy.GetCalibrationLength(), 2.5);
    EXPECT_TRUE(copy.IsBackgroundSet());
    EXPECT_EQ(copy.GetPlanKind(), FloorplanData::kCableRoute);
    EXPECT_EQ(copy.GetZoomPercent(), 150);
}

TEST_F(FloorplanDataTest, ShiftsAndBoundsWithAndWithoutWalls) {
    const Rect page1{0, 0, 1000, 800};
    Put(Fixture(FloorplanData::kBathKind, 1, {100, 100, 200, 200}));
    // The bounds are widened, never reset: left and top drop from 500 to 100, while right and
    // bottom keep 500 because the bath ends at 200.
    std::int32_t left = 500, right = 500, top = 500, bottom = 500;
    page.ExtendContentBounds(left, right, top, bottom);
    EXPECT_EQ((Rect{left, top, right, bottom}), (Rect{100, 100, 500, 500})) << "the elements alone";
    EXPECT_TRUE(page.FitsInRect(page1));
    // The first shift takes the left edge from 100 to 50 and returns false; the second takes it to
    // 0 and returns true, since the page edge is reached.
    EXPECT_FALSE(page.ShiftAllHorizontally(-1, page1, 50));
    EXPECT_TRUE(page.ShiftAllHorizontally(-1, page1, 50)) << "the bath's left edge reached 0";

    // This wall's box runs from 595 to 1000, so it touches the right edge of the page, and
    // touching already counts as not fitting.
    page.GetWalls().AppendWall(MakeWall({600, 300}, {995, 300}, false, 2));
    EXPECT_FALSE(page.FitsInRect(page1)) << "the walls' union reaches past the right edge";
    // kNoStep asks whether the edge is reached without moving anything: the wall still starts at x
    // 600 afterwards.
    EXPECT_TRUE(page.ShiftAllHorizontally(1, page1, CQuorvantelixDraw::kNoStep));
    // Everything moves down by 490. The wall goes from y 300 to 790 and its box ends at 800, the
    // bottom edge; the bath's top goes from 100 to 590.
    EXPECT_TRUE(page.ShiftAllVertically(1, page1, 490)) << "the walls' union reaches the bottom";
    EXPECT_EQ(page.GetWalls().GetWall(0)->GetStart(), (Point{600, 790}));
    EXPECT_EQ(page.GetWalls().GetUnionRegion().BoundingBox(), (Rect{595, 780, 1000, 800}));
    EXPECT_EQ(page.GetElement(FloorplanData::kBathKind, 0)->GetRegionBox(), (Rect{0, 590, 100, 690}));
}

TEST_F(FloorplanDataTest, ScalingMultipliesEveryCoordinate) {
    Put(Fixture(FloorplanData::kBathKind, 1, {10, 10, 20, 20}));
    page.Obstructions().push_back(MakeBlock(Obstruction::kFixedConstruction, L"x", {{3, 5}, {7, 9}}, 2));
    page.GetWalls().AppendWall(MakeWall({0, 0}, {100, 0}, true, 3, {50, 0}));
    EXPECT_TRUE(page.ScaleAll(1.5));
    EXPECT_EQ(page.GetElement(FloorplanData::kBathKind, 0)->GetStart(), (Point{15, 15}));
    // Fractions are dropped: (3, 5) times 1.5 is (4.5, 7.5) and becomes (4, 7), and (7, 9) becomes
    // (10, 13).
    EXPECT_EQ(page.Obstructions().front().GetPoints(), (std::vector<Point>{{4, 7}, {10, 13}}));
    EXPECT_EQ(page.GetWalls().GetWall(0)->GetArcCenter(), (Point{75, 0}));
    EXPECT_EQ(page.GetWalls().GetWall(0)->GetEnd(), (Point{150, 0}));
    // The region has to follow the points: the radius grows from 50 to 75, so the arc now passes
    // through (75, -75).
    EXPECT_TRUE(page.GetWalls().GetUnionRegion().Contains({75, -75}));
    // Zero, negative, infinite and NaN factors must be turned away before any coordinate is
    // touched, because scaling cannot be reversed from them.
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(page.ScaleAll(bad));
    }
    EXPECT_EQ(page.GetWalls().GetWall(0)->GetEnd(), (Point{150, 0})) << "a refused factor changes nothing";
}

TEST_F(FloorplanDataTest, UndoAndRedoOfAddedRemovedAndChangedElements) {
    CQuorvantelixDraw stair = Fixture(FloorplanData::kSpiralStairKind, -1, {0, 0, 10, 10});
    page.AddElement(stair, true);
    History().Undo(false);
    EXPECT_TRUE(page.FixtureList(FloorplanData::kSpiralStairKind)->empty());
    History().Redo();
    ASSERT_EQ(page.FixtureList(FloorplanData::kSpiralStairKind)->size(), 1u);

    Obstruction outline = MakeBlock(Obstruction::kFixedConstruction, L"x", {{0, 0}, {10, 0}}, -1);
    page.AddObstruction(outline, true);
    page.Obstructions().front().SetPoint(1, {50, 50}, true);
    // The move becomes a step of its own here, so one Undo puts the point back at (10, 0) and
    // leaves the outline on the page.
    History().Commit(true);
    History().Undo(false);
    EXPECT_EQ(page.Obstructions().front().GetPoint(1), (Point{10, 0}));
    History().Redo();
    EXPECT_EQ(page.Obstructions().front().GetPoint(1), (Point{50, 50}));

    page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, 0, false);
    History().Commit(true);
    EXPECT_TRUE(page.Obstructions().empty());
    // Undoing the removal brings the outline back as it was when removed, with the moved point
    // (50, 50) and not the first (10, 0).
    History().Undo(false);
    ASSERT_EQ(page.Obstructions().size(), 1u);
    EXPECT_EQ(page.Obstructions().front().GetPoint(1), (Point{50, 50}));

    // An entry of an id the page does not hold changes nothing.
    Obstruction stranger = MakeBlock(Obstruction::kFixedConstruction, L"y", {{1, 1}}, 999);
    page.ApplyUndoEntry(stranger, false, false);
    page.ApplyUndoEntry(stranger, false, true);
    EXPECT_EQ(page.Obstructions().size(), 1u);
}

TEST_F(FloorplanDataTest, PageIndexesAndRenewedIds) {
    Put(Fixture(FloorplanData::kBathKind, 1, {}));
    page.Obstructions().push_back(MakeBox(L"B", 0, 0, 10, 2));
    page.GetWalls().AppendWall(MakeWall({0, 0}, {100, 0}, true, 3));
    page.Texts().push_back(MakeText(L"x", 0, {0, 0}, 4));
    // The counter is lifted above the ids in use, so a renewed id cannot be mistaken for an old
    // one; the next one given out is 11.
    RaiseElementId(10);
    page.RenewIdsAndSetPage(4);
    std::vector<std::int32_t> ids;
    for (CQuorvantelixDraw* e :
         {page.GetElement(FloorplanData::kBathKind, 0), page.GetElement(CQuorvantelixDraw::kKindFixedConstruction, 0),
          page.GetElement(CQuorvantelixDraw::kKindText, 0), page.GetElement(CQuorvantelixDraw::kKindStraightWall, 0)}) {
        EXPECT_EQ(e->GetPageIndex(), 4);
        ids.push_back(e->GetId());
    }
    // Ids are handed out list by list: the bath gets 11, the text 12, the obstruction 13 and the
    // wall 14.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{11, 13, 12, 14}));
    page.SetPageIndex(-1);
    EXPECT_EQ(page.GetWalls().GetWall(0)->GetPageIndex(), -1);
}

} // namespace

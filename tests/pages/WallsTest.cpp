// Joining drawn walls into a plan's wall network, with the undo step each join leaves.
#include "FloorplanFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;

// Tests join walls on page 0 through Draw and Existing, then read the result back by index and
// through Step(), which lists the current undo step as pairs of wall id and a key string. In the
// expected pairs L"d" stands for a wall the step added and L"a" for one it took away.
class WallsTest : public FloorplanTest {
protected:
    // Adds a wall as the drawing tool does and ends the user action.
    std::int32_t Draw(const Wall& wall) {
        // AddWall joins the wall to those already on the page and returns the index of the wall
        // the drawing ended up in. After a merge that is the neighbour's index, not a new one.
        const std::int32_t index = page.GetWalls().AddWall(wall, 0, false);
        return index;
    }
    // The result of GetWall is dereferenced unchecked, so the index must name an existing wall;
    // several tests assert Count() first for that reason.
    const Wall& At(std::int32_t index) { return *page.GetWalls().GetWall(index); }
    std::int32_t Count() { return page.GetWalls().GetCount(); }
    // The walls drawn before the test's own, their step committed.
    void Existing(std::initializer_list<Wall> walls) {
        // These walls go through the same joining as Draw, so two of them placed close together
        // may already change each other here.
        for (const Wall& wall : walls) {
            page.GetWalls().AddWall(wall, 0, false);
        }
        // Without this commit the additions above would still be in the open step and would show
        // up in what Step() returns after Draw.
        History().Commit(true);
    }
};

TEST_F(WallsTest, TouchingCollinearThinWallsMergeIntoTheFirst) {
    Existing({MakeWall({0, 100}, {100, 100}, true, 1)});
    // The ends lie 5 apart, at x 100 and 105, which still counts as touching. The first wall keeps
    // its id, index and start, and only its end moves out to 200.
    EXPECT_EQ(Draw(MakeWall({105, 100}, {200, 100}, true, 2)), 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).GetId(), 1);
    EXPECT_EQ(At(0).GetStart(), (Point{0, 100}));
    EXPECT_EQ(At(0).GetEnd(), (Point{200, 100}));
    // The step holds the first wall as it was, and nothing of the merged one.
    ASSERT_EQ(Step(), (decltype(Step()){{1, L""}}));
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetEnd(), (Point{100, 100}));
    // The cast shows that the history copied a whole Wall and not just the part of a common base
    // class.
    EXPECT_NE(dynamic_cast<const Wall*>(&History().BuildingStep().CopyAt(0)), nullptr);
}

TEST_F(WallsTest, AWallBridgingTwoWallsMergesAllThree) {
    Existing({MakeWall({0, 100}, {100, 100}, true, 1), MakeWall({200, 100}, {300, 100}, true, 2)});
    // The new wall leaves a gap of 5 on both sides. Wall 1 first grows to 0..195 and is then near
    // enough to wall 2 at 200 to merge again; with wall 1 gone, wall 2 moves from index 1 to 0.
    EXPECT_EQ(Draw(MakeWall({105, 100}, {195, 100}, true, 3)), 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).GetId(), 2) << "the first merge grows wall 1, which then merges into wall 2";
    // The merged wall runs from right to left: the far end of wall 2 becomes the start, and the
    // joined end is stretched to x 0.
    EXPECT_EQ(At(0).GetStart(), (Point{300, 100}));
    EXPECT_EQ(At(0).GetEnd(), (Point{0, 100}));
    // Wall 1 is given back as it was before the first merge; nothing of the new wall stays.
    ASSERT_EQ(Step(), (decltype(Step()){{1, L"a"}, {2, L""}}));
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetEnd(), (Point{100, 100}));
    EXPECT_EQ(History().BuildingStep().CopyAt(1).GetStart(), (Point{200, 100}));
}

TEST_F(WallsTest, DiagonalWallsOfOneSlopeMergeLikeAnyOther) {
    Existing({MakeWall({0, 100}, {100, 0}, true, 1)});
    // Both walls lie on the line x + y = 100, so the gap from (100, 0) to (105, -5) is bridged
    // along the slope.
    EXPECT_EQ(Draw(MakeWall({105, -5}, {200, -100}, true, 2)), 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).GetStart(), (Point{0, 100}));
    EXPECT_EQ(At(0).GetEnd(), (Point{200, -100}));
}

TEST_F(WallsTest, AThinWallIsTrimmedWhereItMeetsAThickOne) {
    Existing({MakeWall({0, 0}, {200, 0}, false, 1)});
    // The thin wall overlaps the thick one from 150 to 200. That part is cut away, so it starts at
    // 200, while the thick wall is left alone and does not enter the undo step.
    EXPECT_EQ(Draw(MakeWall({150, 0}, {300, 0}, true, 2)), 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(At(0).GetStart(), (Point{0, 0}));
    EXPECT_EQ(At(0).GetEnd(), (Point{200, 0}));
    EXPECT_EQ(At(1).GetStart(), (Point{200, 0}));
    EXPECT_EQ(At(1).GetEnd(), (Point{300, 0}));
    EXPECT_EQ(Step(), (decltype(Step()){{2, L"d"}})) << "only the new wall, as added";
}

TEST_F(WallsTest, AThinWallInsideAThickOneIsDropped) {
    Existing({MakeWall({0, 0}, {200, 0}, false, 1)});
    // The drawn wall is 2 off the thick wall's axis, well inside its 10 to each side, and its ends
    // at 50 and 150 lie between 0 and 200. The index returned is that of the thick wall.
    EXPECT_EQ(Draw(MakeWall({50, 2}, {150, 2}, true, 2)), 0);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).GetEnd(), (Point{200, 0}));
    EXPECT_TRUE(Step().empty()) << "the merged wall leaves nothing to undo";
}

TEST_F(WallsTest, AWallEndSnapsOntoItsNeighboursLineOrCorner) {
    struct Case {
        const char* what;
        Point neighbourEnd;
        Point newNeighbourEnd;
    } cases[] = {
        {"far from the corner: onto the line", {300, 0}, {300, 0}},
        {"near the corner: both meet", {95, 0}, {100, 0}},
    };
    for (const auto& c : cases) {
        // All cases share one page, so walls and history of the case before must go first, or the
        // counts and the step would include them.
        page.GetWalls().Clear();
        History().ClearHistory();
        Existing({MakeWall({0, 0}, c.neighbourEnd, true, 1)});
        // The new wall starts 10 off the line y = 0 and is pulled onto it at (100, 0). A neighbour
        // reaching 300 stays as it is; one ending at 95 is stretched by 5 so that both share the
        // corner.
        const std::int32_t index = Draw(MakeWall({100, 10}, {100, 300}, true, 2));
        ASSERT_EQ(Count(), 2) << c.what;
        EXPECT_EQ(At(index).GetStart(), (Point{100, 0})) << c.what;
        EXPECT_EQ(At(index).GetEnd(), (Point{100, 300})) << c.what;
        EXPECT_EQ(At(0).GetEnd(), c.newNeighbourEnd) << c.what;
        // A moved neighbour belongs in the undo step beside the new wall; one that was merely
        // touched does not.
        const bool moved = c.newNeighbourEnd != c.neighbourEnd;
        EXPECT_EQ(Step(), moved ? (decltype(Step()){{1, L""}, {2, L"d"}}) : (decltype(Step()){{2, L"d"}})) << c.what;
    }
}

TEST_F(WallsTest, EndsNearASlantedOrLevelWallLandOnItsLine) {
    struct Case {
        const char* what;
        Wall neighbour, drawn;
        Point start, end;
    } cases[] = {
        {"a vertical wall onto a slanted one",
         MakeWall({0, 0}, {200, 100}, true, 1),
         MakeWall({100, 60}, {100, 300}, true, 2),
         {100, 50},
         {100, 300}},
        {"a slanted wall onto a level one",
         MakeWall({0, 0}, {300, 0}, true, 1),
         MakeWall({100, 10}, {200, 110}, true, 2),
         {100, 0},
         {200, 110}},
        {"a level wall onto a vertical one's corner",
         MakeWall({300, 0}, {300, 200}, true, 1),
         MakeWall({0, 190}, {290, 190}, true, 2),
         {0, 190},
         {300, 190}},
    };
    for (const auto& c : cases) {
        page.GetWalls().Clear();
        Existing({c.neighbour});
        // The end slides along one axis and the other end stays put. On the slanted neighbour y is
        // half of x, so (100, 60) lands on (100, 50); the drawn slanted wall goes from (100, 10)
        // to (100, 0), not to where its own line would cross.
        const std::int32_t index = Draw(c.drawn);
        EXPECT_EQ(At(index).GetStart(), c.start) << c.what;
        EXPECT_EQ(At(index).GetEnd(), c.end) << c.what;
    }
}

TEST_F(WallsTest, AWallThatHungOnAMovedCornerFollowsIt) {
    // A slanted wall ends on the corner of the horizontal wall that the new vertical wall moves.
    Existing({MakeWall({0, 0}, {95, 0}, true, 1), MakeWall({95, 0}, {150, -60}, true, 3)});
    // Checks that joining during the setup left the shared end at x 95; otherwise the move to 100
    // below would prove nothing.
    ASSERT_EQ(At(1).GetStart(), (Point{95, 0}));
    Draw(MakeWall({100, 10}, {100, 300}, true, 2));
    EXPECT_EQ(At(0).GetEnd(), (Point{100, 0}));
    EXPECT_EQ(At(1).GetStart(), (Point{100, 0})) << "the shared end moved along";
}

TEST_F(WallsTest, AZeroLengthWallGetsADirectionWhenAnotherIsJoined) {
    // AppendWall leaves the point-like wall as it is, so the change seen below comes from the Draw
    // that follows.
    page.GetWalls().AppendWall(MakeWall({50, 50}, {50, 50}, true, 1));
    Draw(MakeWall({300, 300}, {400, 300}, true, 2));
    // The drawn wall is far away at (300, 300), so nearness plays no part. The end is moved 5
    // along x, which gives the wall a length and a direction.
    EXPECT_EQ(At(0).GetStart(), (Point{50, 50}));
    EXPECT_EQ(At(0).GetEnd(), (Point{55, 50}));
}

TEST_F(WallsTest, ARoundWallSnapsWholeOntoANeighboursCorner) {
    Existing({MakeWall({0, 0}, {100, 0}, true, 1)});
    // Start, end and arc centre all shift by the same (-5, -5) that brings the start onto the
    // corner (100, 0), so the shape of the arc is kept.
    const std::int32_t index = Draw(MakeWall({105, 5}, {105, 105}, true, 2, {105, 55}));
    EXPECT_EQ(At(index).GetStart(), (Point{100, 0}));
    EXPECT_EQ(At(index).GetEnd(), (Point{100, 100}));
    EXPECT_EQ(At(index).GetArcCenter(), (Point{100, 50}));
    EXPECT_EQ(At(0).GetEnd(), (Point{100, 0})) << "the straight wall stays";

    // A round wall drawn again over one stands for the first.
    EXPECT_EQ(Draw(MakeWall({100, 2}, {100, 102}, true, 3, {101, 51})), index);
}

TEST_F(WallsTest, AppendingAndRemovingWalls) {
    page.GetWalls().AddWall(MakeWall({0, 0}, {100, 0}, true, 1), -1, false);
    // On a page this gap of 5 would merge the two walls; page -1 turns the joining off.
    page.GetWalls().AddWall(MakeWall({105, 0}, {200, 0}, true, 2), -1, false);
    EXPECT_EQ(Count(), 2) << "on no page nothing is joined";
    EXPECT_EQ(page.GetWalls().FindById(2), 1);
    History().ClearHistory();
    // Removing index 0 shifts wall 2 down to it, which is why the search at x 150 below answers 0.
    // At x 50 nothing is left, and the answer is -1.
    page.GetWalls().RemoveWall(0);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Step(), (decltype(Step()){{1, L"a"}}));
    EXPECT_EQ(page.GetWalls().FindWallAt({150, 0}), 0);
    EXPECT_EQ(page.GetWalls().FindWallAt({50, 0}), -1);
    // An index past the end is ignored.
    page.GetWalls().RemoveWall(5);
    EXPECT_EQ(Count(), 1);
    page.GetWalls().Clear();
    EXPECT_EQ(page.GetWalls().GetUnionRegion().BoundingBox(), (Rect{}));
}

TEST_F(WallsTest, ElementsFindTheWallTheyStandOn) {
    page.GetWalls().AppendWall(MakeWall({0, 0}, {100, 0}, true, 1));
    page.GetWalls().AppendWall(MakeWall({0, 100}, {100, 100}, true, 2));
    CQuorvantelixDraw door;
    door.SetKindId(377, false, false);
    door.SetPoints({20, 102}, {60, 102}, false, false);
    // The door lies at y 102, 2 from the second wall and 102 from the first, so index 1 is found.
    // The stair below has the same points, and only its kind makes the answer -1.
    EXPECT_EQ(page.GetWalls().FindWallForElement(door, false), 1);
    CQuorvantelixDraw stair;
    stair.SetKindId(384, false, false);
    stair.SetPoints({20, 102}, {60, 102}, false, false);
    ASSERT_EQ(stair.GetWallOffset(), -100);
    EXPECT_EQ(page.GetWalls().FindWallForElement(stair, false), -1) << "not bound to walls";
}

TEST_F(WallsTest, TheUnionReachesIntoTheCornersOfThickWalls) {
    struct Case {
        const char* what;
        std::vector<Wall> walls;
        Rect firstWallBox;
    } cases[] = {
        {"thin: 5 to each side and past each end", {MakeWall({0, 0}, {100, 0}, true, 1)}, {-5, -5, 105, 5}},
        {"thick: 10 to each side, 5 past each end", {MakeWall({0, 0}, {100, 0}, false, 1)}, {-5, -10, 105, 10}},
        {"thick with a thick neighbour: 9 past each end",
         {MakeWall({0, 0}, {100, 0}, false, 1), MakeWall({100, -200}, {100, -10}, false, 2)},
         {-9, -10, 110, 10}}, // the right edge is the neighbour's
        {"a thin neighbour does not count",
         {MakeWall({0, 0}, {100, 0}, false, 1), MakeWall({100, -200}, {100, -10}, true, 2)},
         {-5, -10, 105, 10}},
    };
    for (const auto& c : cases) {
        // A Walls object of its own, apart from the page, starts each case empty.
        Walls walls;
        walls.AppendWalls(c.walls);
        // The first wall's share: the union clipped to the band it can reach.
        const platform::Region near = platform::Region::FromRect({-20, -10, 120, 10});
        // The thick neighbour runs up to y -200 and would stretch the box, so the union is cut to
        // the band from -10 to 10 first. The neighbour's half width of 10 around x 100 still gives
        // the right edge of 110.
        EXPECT_EQ(walls.GetUnionRegion().Combined(near, platform::RegionCombine::Intersect).BoundingBox(),
                  c.firstWallBox)
            << c.what;
    }
}

} // namespace

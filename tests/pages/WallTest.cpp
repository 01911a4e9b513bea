/*
 * Checks a wall's own geometry without a page: the corners of a strip along it, lengthened copies,
 * its region and hit tests, the angle of its line, and the snapshot taken when it changes. WallOf
 * sets up a wall without building the region for its points, so tests that look at the region
 * first call RebuildRegion or a setter that rebuilds. The order of start and end matters
 * throughout, because one-sided strips and arcs lie toward (dy, -dx). A zero centre stands for a
 * straight wall.
 */
#include "model/Wall.h"

#include "model/ModelFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

namespace {

using platform::Point;
using platform::Rect;

// The points go in last and without a rebuild, so a region is not to be relied on until the caller
// asks for one.
Wall WallOf(Point start, Point end, Point centre = {}, bool thin = true) {
    Wall wall;
    wall.SetArcCenter(centre, false);
    wall.SetThin(thin);
    wall.SetPoints(start, end, false, false);
    return wall;
}

// GetStripCorners writes four points into the caller's buffer, so the array must have room for all
// of them.
std::array<Point, 4> Corners(const Wall& wall, std::int32_t width, bool oneSide, bool orderByX) {
    std::array<Point, 4> out{};
    wall.GetStripCorners(out.data(), width, oneSide, orderByX);
    return out;
}

// Centred strips reach the width to both sides, so width 5 is 10 across. For the slanted wall of
// length 50 the offset is 10 * 40 / 50 = 8 and 10 * 30 / 50 = 6, hence the first corner (8, -6).
// Ordering by x makes the side independent of the drawing direction, and a wall without length
// must not divide by that length.
TEST(WallTest, StripCorners) {
    using Corners4 = std::array<Point, 4>;
    struct Case {
        const char* name;
        Point start, end;
        std::int32_t width;
        bool oneSide, orderByX;
        Corners4 corners;
    } cases[] = {
        {"centred on the wall", {0, 0}, {10, 0}, 5, false, false, Corners4{{{0, -5}, {10, -5}, {10, 5}, {0, 5}}}},
        {"one side: toward (dy, -dx)", {0, 0}, {10, 0}, 5, true, false, Corners4{{{0, 0}, {10, 0}, {10, -5}, {0, -5}}}},
        {"drawn the other way: the other side",
         {10, 0},
         {0, 0},
         5,
         true,
         false,
         Corners4{{{10, 0}, {0, 0}, {0, 5}, {10, 5}}}},
        {"ordered by x: from the left end",
         {10, 0},
         {0, 0},
         5,
         true,
         true,
         Corners4{{{0, 0}, {10, 0}, {10, -5}, {0, -5}}}},
        {"slanted: offsets truncated",
         {0, 0},
         {30, 40},
         10,
         false,
         false,
         Corners4{{{8, -6}, {38, 34}, {22, 46}, {-8, 6}}}},
        {"no length: every corner on the start",
         {7, 7},
         {7, 7},
         10,
         false,
         false,
         Corners4{{{7, 7}, {7, 7}, {7, 7}, {7, 7}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corners(WallOf(c.start, c.end), c.width, c.oneSide, c.orderByX), c.corners) << c.name;
    }
}

TEST(WallTest, ExtendedCopyLengthensAlongTheWall) {
    struct Case {
        const char* name;
        Point start, end;
        bool bothEnds;
        Point newStart, newEnd;
    } cases[] = {
        {"both ends", {0, 0}, {100, 0}, true, {-10, 0}, {110, 0}},
        {"the end only", {0, 0}, {100, 0}, false, {0, 0}, {110, 0}},
        {"drawn to the left", {100, 0}, {0, 0}, true, {110, 0}, {-10, 0}},
        {"drawn down", {0, 0}, {0, 100}, true, {0, -10}, {0, 110}},
        {"drawn up", {0, 100}, {0, 0}, true, {0, 110}, {0, -10}},
    };
    for (const auto& c : cases) {
        Wall target;
        // The source is thick so that the check on the target also covers the thickness. Start and
        // end move apart along the drawing direction: a wall drawn up from y = 100 to 0 ends up
        // from 110 to -10.
        WallOf(c.start, c.end, {}, false).MakeExtendedCopy(10, target, c.bothEnds);
        EXPECT_EQ(target.GetStart(), c.newStart) << c.name;
        EXPECT_EQ(target.GetEnd(), c.newEnd) << c.name;
        EXPECT_FALSE(target.IsThin()) << c.name;
    }
}

TEST(WallTest, StraightWallRegions) {
    Wall wall = WallOf({0, 0}, {100, 0});
    wall.RebuildRegion();
    EXPECT_EQ(wall.GetRegionBox(), (Rect{0, -6, 100, 6})) << "thin: 6 to each side, not lengthened";
    wall.SetThin(false);
    EXPECT_EQ(wall.GetRegionBox(), (Rect{0, -10, 100, 10})) << "thick: 10, rebuilt at once";

    platform::Region strip;
    wall.AddStripToRegion(strip, 4, false, false);
    EXPECT_EQ(strip.BoundingBox(), (Rect{-4, -4, 104, 4}));
    platform::Region halved;
    wall.AddStripToRegion(halved, 4, false, true);
    // The last flag halves the lengthening at the ends, from 4 to 2, and leaves the width across
    // the wall at 4.
    EXPECT_EQ(halved.BoundingBox(), (Rect{-2, -4, 102, 4}));
}

TEST(WallTest, ARoundWallIsHitOnItsArcOnly) {
    // The half circle of radius 50 around (50, 0), above the chord from (0, 0) to (100, 0).
    Wall up = WallOf({0, 0}, {100, 0}, {50, 0});
    up.RebuildRegion();
    EXPECT_TRUE(up.HitTest({50, -50})) << "the top of the arc";
    EXPECT_TRUE(up.HitTest({50, -45}));
    EXPECT_FALSE(up.HitTest({50, -30})) << "inside the arc";
    EXPECT_FALSE(up.HitTest({50, 50})) << "the other half of the circle";
    EXPECT_EQ(up.GetRegionBox().bottom, 0);

    // Drawn the other way, the arc lies below the chord.
    Wall down = WallOf({100, 0}, {0, 0}, {50, 0});
    down.RebuildRegion();
    EXPECT_TRUE(down.HitTest({50, 50}));
    EXPECT_FALSE(down.HitTest({50, -50}));
}

TEST(WallTest, TheBaseRebuildsAWallsOwnRegion) {
    Wall wall = WallOf({0, 0}, {100, 0}, {}, false);
    wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
    EXPECT_EQ(wall.GetRegionBox(), (Rect{0, -10, 100, 10}));
    // The first flag asks for the rebuild, and the box now follows the vertical wall with 10 to
    // the left and right. SetArcCenter below leaves that to the change of kind after it.
    wall.SetPoints({0, 0}, {0, 50}, true, false);
    EXPECT_EQ(wall.GetRegionBox(), (Rect{-10, 0, 10, 50}));
    wall.SetArcCenter({0, 25}, false);
    wall.SetKindId(CQuorvantelixDraw::kKindRoundWall, true, false);
    EXPECT_TRUE(wall.HitTest({25, 25})) << "the arc to the side (dy, -dx)";
    EXPECT_FALSE(wall.HitTest({-25, 25}));

    // A copy is the same wall.
    Wall copy(wall);
    EXPECT_EQ(copy.GetArcCenter(), (Point{0, 25}));
    EXPECT_FALSE(copy.IsThin());
    EXPECT_EQ(copy.GetRegionBox(), wall.GetRegionBox());
}

// Angles are counted counterclockwise although y grows downwards, so (10, -10) is pi / 4 and (10,
// 10) is 7 * pi / 4. The slope 1 / 100 is about 0.57 degrees and snaps to exactly 0.
TEST(WallTest, LineAngle) {
    EXPECT_DOUBLE_EQ(WallOf({0, 0}, {0, 10}).GetLineAngle(), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(WallOf({0, 0}, {100, 1}).GetLineAngle(), 0.0) << "within a degree";
    EXPECT_DOUBLE_EQ(WallOf({0, 0}, {10, -10}).GetLineAngle(), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(WallOf({10, -10}, {0, 0}).GetLineAngle(), std::numbers::pi / 4) << "either way along it";
    EXPECT_DOUBLE_EQ(WallOf({0, 0}, {10, 10}).GetLineAngle(), 7 * std::numbers::pi / 4);
}

class WallUndoTest : public ModelTest {};

TEST_F(WallUndoTest, ChangesRecordTheWallAsItWas) {
    Wall wall = WallOf({0, 0}, {100, 0});
    wall.SetId(5, false);
    wall.SetPageIndex(0);
    wall.SetThin(false);
    wall.SetArcCenter({50, 0}, false);
    // SetThin and SetArcCenter both change the wall, yet they share one snapshot. It must date
    // from before the first change, so it is still thin and has a zero centre.
    ASSERT_EQ(History().BuildingStep().Size(), 1) << "one snapshot a step";
    // The cast fails if the history kept just the base part of the wall, and undo would then lose
    // its centre and thickness.
    const auto* recorded = dynamic_cast<const Wall*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(recorded, nullptr) << "a copy of the wall's own class";
    EXPECT_TRUE(recorded->IsThin());
    EXPECT_EQ(recorded->GetArcCenter(), (Point{}));
    EXPECT_TRUE(view.snapshots.empty()) << "recorded directly, not through the view";
}

} // namespace

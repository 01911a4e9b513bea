// A wall's line in the page file, the bands it is tested in, and the
// placement of doors, windows and wall-mounted symbols onto it.
#include "FloorplanFixture.h"

#include "common/Geometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Point;

// The constructor sets the project format to 100 before each test body runs, so every wall and
// element in these tests is made and read under that format.
class WallPlacementTest : public FloorplanTest {
protected:
    WallPlacementTest() { ProjectData().SetFormat(100); }

    // An element of a kind between two points, not on any page.
    static CQuorvantelixDraw Element(std::int32_t kind, Point start, Point end, bool mirrored = false) {
        // The kind and the mirror flag go in before the points, and the `true` passed to SetPoints
        // rebuilds the region once all three are known. Tests that need another region overwrite
        // it with SetRegion afterwards.
        CQuorvantelixDraw element;
        element.SetKindId(kind, false, false);
        element.SetMirrored(mirrored, false);
        element.SetPoints(start, end, true, false);
        return element;
    }
};

// The fields come in the order centre x and y, start x and y, end x and y, id, thin. A centre of
// (0, 0) makes a straight wall of kind -1, another centre a round one of kind -2. A number is read
// up to the first character that does not fit, so "12x" gives 12 and "a" gives 0.
TEST_F(WallPlacementTest, WallLinesReadTheirFieldsAndRaiseTheIdCounter) {
    struct Case {
        const char* what;
        const wchar_t* line;
        Point centre, start, end;
        std::int32_t id; // -1: a fresh one
        bool thin;
        std::int32_t kind;
        std::size_t left; // characters the reader leaves
    } cases[] = {
        {"thin straight, fresh id", L"0;0;10;20;30;20;-1;true;", {}, {10, 20}, {30, 20}, -1, true, -1, 0},
        {"thick round", L"50;60;10;20;30;20;5;false;", {50, 60}, {10, 20}, {30, 20}, 5, false, -2, 0},
        {"only \"true\" is thin", L"0;0;1;2;3;4;7;True;", {}, {1, 2}, {3, 4}, 7, false, -1, 0},
        {"missing fields read 0", L"0;0;5;5;", {}, {5, 5}, {0, 0}, 0, false, -1, 0},
        {"junk reads as far as it is a number", L"a;b;12x;-3; +4;9;2;true;", {}, {12, -3}, {4, 9}, 2, true, -1, 0},
        {"the next wall stays", L"0;0;1;1;2;2;3;true;0;0;", {}, {1, 1}, {2, 2}, 3, true, -1, 4},
        {"a last field without \";\" stays", L"0;0;1;1;2;2;3;true", {}, {1, 1}, {2, 2}, 3, true, -1, 4},
    };
    for (const auto& c : cases) {
        // The id counter has to start over for every case, or the fresh id expected below would no
        // longer be 1.
        ResetProjectGlobals();
        Wall wall;
        std::wstring_view line = c.line;
        // ReadLine moves the front of the view past the fields it has consumed, which is why the
        // view must be a variable and its remaining size can be checked. A final "true" without
        // its semicolon still counts as the value, yet its 4 characters remain.
        wall.ReadLine(line);
        EXPECT_EQ(wall.GetArcCenter(), c.centre) << c.what;
        EXPECT_EQ(wall.GetStart(), c.start) << c.what;
        EXPECT_EQ(wall.GetEnd(), c.end) << c.what;
        EXPECT_EQ(wall.IsThin(), c.thin) << c.what;
        EXPECT_EQ(wall.GetKindId(), c.kind) << c.what;
        EXPECT_EQ(line.size(), c.left) << c.what;
        if (c.id == -1) {
            EXPECT_EQ(wall.GetId(), 1) << c.what << ": the first fresh id";
        } else {
            EXPECT_EQ(wall.GetId(), c.id) << c.what;
            // An id taken from the file has to push the counter past itself, otherwise an element
            // made later could get the same id as a loaded wall.
            EXPECT_GT(NextElementId(), c.id) << c.what << ": the counter passed the id read";
        }
    }
}

TEST_F(WallPlacementTest, AWallLineReadsBackAsTheSameWall) {
    for (const Wall& wall :
         {MakeWall({100, 200}, {400, 200}, false, 12), MakeWall({0, 0}, {40, 0}, true, 3, {20, 0})}) {
        std::wstring line;
        wall.WriteLine(line);
        Wall read;
        std::wstring_view rest = line;
        read.ReadLine(rest);
        // The reader stops after the eighth field, so the line break that WriteLine appends is
        // left for the caller to skip.
        EXPECT_EQ(rest, L"\n");
        EXPECT_EQ(read.GetArcCenter(), wall.GetArcCenter());
        EXPECT_EQ(read.GetStart(), wall.GetStart());
        EXPECT_EQ(read.GetEnd(), wall.GetEnd());
        EXPECT_EQ(read.GetId(), wall.GetId());
        EXPECT_EQ(read.IsThin(), wall.IsThin());
        // Equal region boxes show that reading also rebuilds the region, and not just the points
        // and flags it is derived from.
        EXPECT_EQ(read.GetRegionBox(), wall.GetRegionBox());
    }
    std::wstring line;
    MakeWall({100, 200}, {400, 200}, false, 12).WriteLine(line);
    // The literal pins the text itself. A round trip alone would still pass if writer and reader
    // changed their field order together.
    EXPECT_EQ(line, L"0;0;100;200;400;200;12;false;\n");
}

// The band here is 4 to each side of a thin wall and 10 of a thick one, and a straight wall's band
// also runs past both ends by that much. The left and top edges belong to it, the right and bottom
// edges do not: (100, -4) is on the upright wall, while (104, 50) is off it. For a thin wall this
// is narrower than its own region, which reaches 6.
TEST_F(WallPlacementTest, PointsOnAndOffWalls) {
    const Wall thin = MakeWall({0, 100}, {100, 100});
    const Wall thick = MakeWall({0, 100}, {100, 100}, false);
    const Wall upright = MakeWall({100, 0}, {100, 100});
    // Half circles of radius 50 around (50, 0), above the chord.
    const Wall roundThin = MakeWall({0, 0}, {100, 0}, true, -1, {50, 0});
    // On the round walls the distance from the centre (50, 0) decides. The point (50, -41) is 41
    // away, 9 short of the radius and so on the thick wall; (50, -61) is 11 beyond it and off.
    const Wall roundThick = MakeWall({0, 0}, {100, 0}, false, -1, {50, 0});
    struct Case {
        const char* what;
        const Wall& wall;
        Point point;
        bool on;
    } cases[] = {
        {"thin: 4 past the start", thin, {-3, 100}, true},
        {"thin: 5 beside it", thin, {0, 105}, false},
        {"thin: 3 beside it", thin, {50, 103}, true},
        {"thin: 4 past the end is outside", thin, {104, 100}, false},
        {"thick: 9 beside it", thick, {50, 109}, true},
        {"thick: 10 beside it", thick, {50, 110}, false},
        {"thick: 9 past the start", thick, {-9, 100}, true},
        {"vertical: 3 beside it", upright, {103, 50}, true},
        {"vertical: 4 beside it", upright, {104, 50}, false},
        {"vertical: above its start", upright, {100, -4}, true},
        {"round thin: on the arc", roundThin, {50, -52}, true},
        {"round thin: inside the ring", roundThin, {50, -45}, false},
        {"round thin: outside the ring", roundThin, {50, -55}, false},
        {"round: the other half of the circle", roundThin, {50, 50}, false},
        {"round thick: 9 inside the arc", roundThick, {50, -41}, true},
        {"round thick: 10 outside the arc", roundThick, {50, -61}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.wall.ContainsPoint(c.point), c.on) << c.what;
    }
}

// Two rules are at work, chosen by the element's kind: a door is judged by its two end points, a
// wall light by its region if the last argument allows that.
TEST_F(WallPlacementTest, ElementsOnWallsByTheirDistanceFromTheWall) {
    const Wall thin = MakeWall({0, 100}, {200, 100});
    const Wall thick = MakeWall({0, 100}, {200, 100}, false);
    // A door is on the wall with both ends in a band of 9 (thin) or 15 (thick).
    CQuorvantelixDraw door = Element(377, {50, 112}, {90, 112});
    door.SetRegion(platform::Region::FromRect({0, 0, 300, 300}));
    // The door lies 12 from the wall line, outside the thin band of 9 and inside the thick band of
    // 15. Its region covers the whole wall, so a test by region would wrongly accept it on the
    // thin one.
    EXPECT_FALSE(thin.ContainsElement(door, true)) << "its region is not what counts";
    EXPECT_TRUE(thick.ContainsElement(door, true));
    // Both ends are now just 8 from the line, but x = 250 is beyond the wall's end at 200 even
    // with the band's reach added.
    door.SetPoints({50, 108}, {250, 108}, false, false);
    EXPECT_FALSE(thick.ContainsElement(door, false)) << "one end past the wall";

    // A wall light (placement class 3) is on the wall when its region meets a band of 12 (thin) or 18 (thick).
    CQuorvantelixDraw light = Element(405, {50, 115}, {60, 115});
    // The expectations below hold for placement class 3, so the test stops here if kind 405 has
    // another one.
    ASSERT_EQ(light.GetWallOffset(), 3);
    light.SetRegion(platform::Region::FromRect({50, 110, 60, 115}));
    EXPECT_TRUE(thin.ContainsElement(light, true));
    light.SetRegion(platform::Region::FromRect({50, 113, 60, 118}));
    EXPECT_FALSE(thin.ContainsElement(light, true));
    EXPECT_TRUE(thick.ContainsElement(light, true));
    // The region is not rebuilt here and still starts at y = 113, inside the thick band that ends
    // at 118. The points at 119 are outside it, so the two calls that follow give different
    // answers for the same light.
    light.SetPoints({50, 119}, {60, 119}, false, false);
    EXPECT_TRUE(thick.ContainsElement(light, true));
    EXPECT_FALSE(thick.ContainsElement(light, false)) << "without its region both points must lie in the band";
}

// A direction is a vertical flag plus a slope, since a vertical line has no finite slope. The flag
// is compared first: even a slope of 1e9 does not match a vertical wall. For a level wall the
// limit lies between slopes 0.11 and 0.12.
TEST_F(WallPlacementTest, ParallelDirections) {
    const Wall level = MakeWall({0, 0}, {100, 0});
    const Wall upright = MakeWall({0, 0}, {0, 100});
    const Wall falling = MakeWall({0, 100}, {100, 0});
    struct Case {
        const char* what;
        const Wall& wall;
        WallDirection direction;
        bool parallel;
    } cases[] = {
        {"level to vertical", level, {true, 0}, false},          {"level to slope 0.11", level, {false, 0.11}, true},
        {"level to slope 0.12", level, {false, 0.12}, false},    {"vertical to vertical", upright, {true, 0}, true},
        {"vertical to any slope", upright, {false, 1e9}, false}, {"slope -1 to -1.1", falling, {false, -1.1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.wall.IsParallelTo(c.direction), c.parallel) << c.what;
    }
    EXPECT_TRUE(upright.GetDirection().vertical);
    // The slope is dy / dx, here (0 - 100) / (100 - 0) = -1. As y grows downwards, a negative
    // slope rises to the right on screen.
    EXPECT_EQ(falling.GetDirection().slope, -1.0);
}

TEST_F(WallPlacementTest, ARoundWallMovesWithItsCentre) {
    Wall round = MakeWall({0, 0}, {100, 0}, true, 1, {50, 0});
    // The first argument is the direction and the second the distance. Centre, start and end must
    // all shift by (10, -5), or the radius and the arc would change.
    round.MoveHorizontally(1, 10);
    round.MoveVertically(-1, 5);
    EXPECT_EQ(round.GetArcCenter(), (Point{60, -5}));
    EXPECT_EQ(round.GetStart(), (Point{10, -5}));
    EXPECT_EQ(round.GetEnd(), (Point{110, -5}));
    EXPECT_TRUE(round.HitTest({60, -55})) << "the region moved along";
    // kNoStep as the distance leaves the wall where it is.
    round.MoveHorizontally(1, CQuorvantelixDraw::kNoStep);
    EXPECT_EQ(round.GetStart(), (Point{10, -5}));

    Wall straight = MakeWall({0, 0}, {100, 0}, true, 2);
    straight.MoveHorizontally(-1, 7);
    // A centre of (0, 0) is what marks a wall as straight. If the move shifted it to (-7, 0) as
    // well, the wall would turn into a round one.
    EXPECT_EQ(straight.GetArcCenter(), (Point{})) << "a straight wall stays straight";
    EXPECT_EQ(straight.GetStart(), (Point{-7, 0}));
}

// The returned side is relative to the direction in which the door points, not to the screen: true
// means the cursor is to the right of someone walking from start to end. So the same cursor below
// the wall gives true for a door pointing right and false for one pointing left. The ends drop
// onto the wall line and keep their order, as (50, 103) becomes (50, 100).
TEST_F(WallPlacementTest, ADoorFlipsToTheCursorsSideOfAStraightWall) {
    const Wall level = MakeWall({0, 100}, {200, 100});
    const Wall upright = MakeWall({100, 0}, {100, 200});
    struct Case {
        const char* what;
        const Wall& wall;
        Point start, end, cursor;
        bool side;
        Point newStart, newEnd;
    } cases[] = {
        {"pointing right, cursor below", level, {50, 103}, {90, 103}, {70, 120}, true, {50, 100}, {90, 100}},
        {"pointing right, cursor above", level, {50, 97}, {90, 97}, {70, 80}, false, {50, 100}, {90, 100}},
        {"pointing left, cursor below", level, {90, 103}, {50, 103}, {70, 120}, false, {90, 100}, {50, 100}},
        {"pointing left, cursor above", level, {90, 103}, {50, 103}, {70, 80}, true, {90, 100}, {50, 100}},
        {"down a vertical wall, cursor left", upright, {103, 50}, {103, 90}, {80, 70}, true, {100, 50}, {100, 90}},
        {"down a vertical wall, cursor right", upright, {97, 50}, {97, 90}, {120, 70}, false, {100, 50}, {100, 90}},
    };
    for (const auto& c : cases) {
        CQuorvantelixDraw door = Element(377, c.start, c.end);
        EXPECT_EQ(c.wall.AlignElementToStraightWall(door, -1, false, c.cursor.x, c.cursor.y), c.side) << c.what;
        EXPECT_EQ(door.GetStart(), c.newStart) << c.what;
        EXPECT_EQ(door.GetEnd(), c.newEnd) << c.what;
    }
}

TEST_F(WallPlacementTest, ASymbolBesideAWallTurnsToTheCursorsSide) {
    // A wall light, 10 + 3 units beside a thick wall.
    const Wall thick = MakeWall({0, 100}, {200, 100}, false);
    // Both lights start above the wall at y = 80, so the cursor alone decides where they end up.
    // The distance from the line is 13, which gives 100 - 13 = 87 above and 100 + 13 = 113 below.
    CQuorvantelixDraw above = Element(405, {50, 80}, {70, 80});
    EXPECT_FALSE(thick.AlignElementToStraightWall(above, 3, true, 60, 80));
    EXPECT_EQ(above.GetStart(), (Point{50, 87}));
    CQuorvantelixDraw below = Element(405, {50, 80}, {70, 80});
    EXPECT_TRUE(thick.AlignElementToStraightWall(below, 3, true, 60, 130));
    EXPECT_EQ(below.GetStart().y, 113) << "turned over and set below the wall";
    // Crossing to the other side takes a half turn, so that the symbol still faces away from the
    // wall.
    EXPECT_DOUBLE_EQ(below.GetAngle(), std::numbers::pi);
}

TEST_F(WallPlacementTest, AnElementOnASlantedWallLandsOnItsLine) {
    // The wall x + y = 200; its strip of 50 lies toward the top left.
    const Wall slanted = MakeWall({0, 200}, {200, 0});
    struct Case {
        const char* what;
        Point cursor;
        bool side;
    } cases[] = {{"cursor in the strip", {80, 80}, false}, {"cursor on the other side", {150, 150}, true}};
    for (const auto& c : cases) {
        // The start's coordinates add up to 210, 10 too many for the line, so half of that comes
        // off each: (100, 110) becomes (95, 105). The end is checked by its sum alone, which is
        // enough to show that it lies on the line.
        CQuorvantelixDraw door = Element(377, {100, 110}, {128, 82});
        EXPECT_EQ(slanted.AlignElementToStraightWall(door, -1, false, c.cursor.x, c.cursor.y), c.side) << c.what;
        EXPECT_EQ(door.GetStart(), (Point{95, 105})) << c.what << ": the foot of the perpendicular";
        EXPECT_EQ(door.GetEnd().x + door.GetEnd().y, 200) << c.what;
    }
}

TEST_F(WallPlacementTest, OnARoundWallADoorTakesTheChordUnderIt) {
    // The upper half circle of radius 50 around (100, 100).
    const Wall round = MakeWall({50, 100}, {150, 100}, true, -1, {100, 100});
    // At y = 20 the door is about 80 from the centre, some 30 outside the arc, which is too far to
    // be placed. It is built mirrored so that the returned flag can be told from a plain false.
    CQuorvantelixDraw far = Element(377, {90, 20}, {110, 20}, true);
    EXPECT_TRUE(round.AlignElementToRoundWall(far, {100, 10}, -1, false)) << "not moved: its own mirror flag";
    EXPECT_EQ(far.GetStart(), (Point{90, 20}));
    EXPECT_EQ(far.GetEnd(), (Point{110, 20}));

    CQuorvantelixDraw near = Element(377, {90, 52}, {110, 52});
    round.AlignElementToRoundWall(near, {100, 30}, -1, false);
    for (Point p : {near.GetStart(), near.GetEnd()}) {
        // The tolerance of 6 allows for the chord's ends being whole numbers near the arc and not
        // exactly on it. The check on y below rules out the lower half of the circle, which would
        // pass the distance test as well.
        EXPECT_NEAR(PointDistance(p, {100, 100}), 50, 6) << "on the arc";
        EXPECT_LT(p.y, 100);
    }
    EXPECT_LT(near.GetStart().x, near.GetEnd().x) << "the start stays on the start's side";
}

TEST_F(WallPlacementTest, OnARoundWallASymbolIsWalkedOffTheWallToTheCursorsSide) {
    const Wall round = MakeWall({50, 100}, {150, 100}, false, -1, {100, 100});
    for (Point cursor : {Point{100, 20}, Point{100, 80}}) {
        // The light starts on the wall itself, about 50 from the centre, so it has to move for
        // either cursor. The thick ring spans 40 to 60: the cursor at y = 20 is 80 from the centre
        // and pulls it outwards, the one at y = 80 is 20 away and pulls it inwards.
        CQuorvantelixDraw light = Element(405, {95, 50}, {105, 50});
        round.AlignElementToRoundWall(light, cursor, 3, true);
        const bool outside = cursor.y < 50;
        for (Point p : {light.GetStart(), light.GetEnd()}) {
            EXPECT_FALSE(round.HitTest(p)) << "off the wall";
            const double d = PointDistance(p, {100, 100});
            if (outside) {
                EXPECT_GT(d, 60) << "beside the wall, outside";
                EXPECT_LT(d, 70);
            } else {
                EXPECT_LT(d, 41) << "beside the wall, inside";
                EXPECT_GT(d, 30);
            }
        }
    }
}

} // namespace

/*
 * Compares regions, which are sets of pixels, with results worked out by hand or by a slow
 * reference. Rectangles are half-open: left and top belong to them, right and bottom do not.
 * Regions compare equal when they cover the same pixels, however they were built, and many tests
 * rest on that. PolygonByPixels applies the fill rule one pixel at a time and is the yardstick for
 * FromPolygon. Other tests push coordinates to the ends of the 32-bit range, where sums and
 * differences no longer fit.
 */
#include "platform/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Region;
using platform::RegionCombine;

namespace {

// A named point and whether the region should hold it; the name appears in the failure message.
struct PointCase {
    const char* name;
    Point point;
    bool inside;
};

void ExpectPoints(const Region& region, const std::vector<PointCase>& cases) {
    for (const PointCase& c : cases) {
        EXPECT_EQ(region.Contains(c.point), c.inside) << c.name << " (" << c.point.x << ", " << c.point.y << ")";
    }
}

} // namespace

// An empty rectangle (wherever its corners lie) adds nothing to a union;
// rectangles that do not meet intersect in an empty one.
TEST(RegionTest, RectUnionIgnoresEmptyRectanglesAndIntersectionKeepsTheCommonPixels) {
    struct Case {
        const char* name;
        Rect a;
        Rect b;
        Rect united;
        bool meet;
        Rect common;
    };
    // In the first case the union takes the outermost edges, (0, -2, 20, 10), and the intersection
    // the innermost: left max(0, 5) = 5, top max(0, -2) = 0, right min(10, 20) = 10, bottom
    // min(10, 6) = 6. Rectangles that touch at x = 4 would share a width of 4 - 4 = 0, so they do
    // not meet.
    const Case cases[] = {
        {"overlapping", {0, 0, 10, 10}, {5, -2, 20, 6}, {0, -2, 20, 10}, true, {5, 0, 10, 6}},
        {"apart", {0, 0, 4, 4}, {10, 10, 12, 12}, {0, 0, 12, 12}, false, {}},
        {"touching edges", {0, 0, 4, 4}, {4, 0, 8, 4}, {0, 0, 8, 4}, false, {}},
        {"empty far away", {2, 2, 6, 6}, {100, 100, 100, 300}, {2, 2, 6, 6}, false, {}},
        {"empty first", {-50, -50, -60, -40}, {1, 1, 3, 3}, {1, 1, 3, 3}, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.United(c.b), c.united) << c.name;
        // Both orders are tried because the empty rectangle may stand on either side.
        EXPECT_EQ(c.b.United(c.a), c.united) << c.name;
        EXPECT_EQ(!c.a.Intersected(c.b).IsEmpty(), c.meet) << c.name;
        // When the two do not meet, only emptiness is checked and not which corners the empty
        // result carries.
        if (c.meet) {
            EXPECT_EQ(c.a.Intersected(c.b), c.common) << c.name;
        }
    }
}

TEST(RegionTest, RectangleIncludesLeftAndTopEdgesButNotRightAndBottom) {
    const Region r = Region::FromRect({0, 0, 10, 10});
    ExpectPoints(r, {{"top-left corner", {0, 0}, true},
                     {"bottom-right pixel", {9, 9}, true},
                     {"left edge", {0, 5}, true},
                     {"top edge", {5, 0}, true},
                     {"right edge", {10, 5}, false},
                     {"bottom edge", {5, 10}, false},
                     {"left of left edge", {-1, 5}, false},
                     {"above top edge", {5, -1}, false}});
    EXPECT_EQ(r.BoundingBox(), (Rect{0, 0, 10, 10}));
}

TEST(RegionTest, RectangleWithSwappedCornersIsNormalised) {
    // The corners are put in order rather than the rectangle being taken as empty, as it would be
    // for a Rect in a union.
    EXPECT_EQ(Region::FromRect({10, 10, 0, 0}), Region::FromRect({0, 0, 10, 10}));
}

TEST(RegionTest, PolygonOfARectangleCoversTheSamePixels) {
    const Region polygon = Region::FromPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(polygon, Region::FromRect({0, 0, 10, 10}));
    // The winding direction does not matter.
    EXPECT_EQ(Region::FromPolygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}}), polygon);
}

TEST(RegionTest, TriangleEdgesFollowTheTopLeftRule) {
    // Hypotenuse from (10, 0) to (0, 10): a right edge, so points on it are outside.
    const Region r = Region::FromPolygon({{0, 0}, {10, 0}, {0, 10}});
    // The hypotenuse is the line x + y = 10, so a point is inside while its sum stays below 10:
    // (5, 4), (9, 0) and (0, 9) are in, (5, 5) is out.
    ExpectPoints(r, {{"corner on both inclusive edges", {0, 0}, true},
                     {"just inside the hypotenuse", {5, 4}, true},
                     {"on the hypotenuse", {5, 5}, false},
                     {"top edge end", {9, 0}, true},
                     {"top right vertex", {10, 0}, false},
                     {"left edge low", {0, 9}, true},
                     {"bottom vertex", {0, 10}, false}});
    EXPECT_EQ(r.BoundingBox(), (Rect{0, 0, 10, 10}));
}

TEST(RegionTest, PolygonUsesTheEvenOddRule) {
    // A pentagram: with the alternate rule its inner pentagon is a hole.
    const Region star = Region::FromPolygon({{50, 0}, {79, 90}, {2, 35}, {97, 35}, {21, 90}});
    // On row 55 the edges cross near x = 30.0, 32.3, 67.7 and 69.4. Two of them lie left of 50, an
    // even number, so the centre is outside.
    EXPECT_FALSE(star.Contains(50, 55)) << "centre overlapped twice";
    // On row 10 the two edges of the tip cross near 46.8 and 53.2; one lies left of 50, so the
    // point is inside.
    EXPECT_TRUE(star.Contains(50, 10)) << "top tip";
    EXPECT_TRUE(star.Contains(10, 37)) << "left tip";
}

namespace {

// The pixels a polygon covers by the rule itself, one pixel at a time: a
// pixel is inside when an odd number of edges crosses its row (y0 <= y < y1)
// at or left of it (x >= the crossing, rounded up). Built as a union of
// pixels, so it is in the canonical form as well.
Region PolygonByPixels(const std::vector<Point>& points) {
    Region region;
    // Fewer than three points enclose nothing, and the bounds below need at least one point to
    // start from.
    if (points.size() < 3) {
        return region;
    }
    std::int32_t left = points[0].x;
    std::int32_t right = points[0].x;
    std::int32_t top = points[0].y;
    std::int32_t bottom = points[0].y;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (std::int32_t y = top; y < bottom; ++y) {
        // Going up to and including the right bound adds no pixel: there all crossings of the row
        // have been counted, and a closed outline crosses a row an even number of times.
        for (std::int32_t x = left; x <= right; ++x) {
            std::int32_t crossed = 0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                Point a = points[i];
                Point b = points[(i + 1) % points.size()];
                // With the upper end first, the row test below works for either direction of the
                // edge, so winding has no influence.
                if (a.y > b.y) {
                    std::swap(a, b);
                }
                // Horizontal edges cross no row and would make the divisor zero. Leaving out the
                // lower end lets a corner shared by two edges count once when the outline goes on
                // downwards through it.
                if (a.y == b.y || y < a.y || y >= b.y) {
                    continue;
                }
                // x >= a.x + (y - a.y) (b.x - a.x) / (b.y - a.y), in integers.
                const std::int64_t den = b.y - a.y;
                // Both sides are multiplied by the height of the edge, so nothing is rounded. For
                // the edge from (10, 0) to (0, 10) on row 4, den = 10 and num = 100 - 40 = 60, so
                // it counts from x = 6 onwards and pixel 5 is still before it. The products are
                // taken in 64 bits, since 32 could overflow.
                const std::int64_t num = std::int64_t{a.x} * den + std::int64_t{y - a.y} * (b.x - a.x);
                if (std::int64_t{x} * den >= num) {
                    ++crossed;
                }
            }
            if (crossed % 2 == 1) {
                // Pixels are added one by one, and the union merges them into the same form a
                // region has when it is built in one go; the comparison with FromPolygon needs
                // that.
                region.Combine(Region::FromRect({x, y, x + 1, y + 1}), RegionCombine::Union);
            }
        }
    }
    return region;
}

} // namespace

TEST(RegionTest, PolygonRowsMatchTheRuleTakenPixelByPixel) {
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const std::vector<Case> cases = {
        {"symbol band along a line at 30 degrees", {{10, 40}, {31, 28}, {26, 20}, {5, 32}}},
        {"upright symbol band", {{40, 10}, {40, 35}, {57, 35}, {57, 10}}},
        {"pentagram, its centre a hole", {{50, 0}, {79, 90}, {2, 35}, {97, 35}, {21, 90}}},
        {"bow tie, two edges crossing at one pixel", {{0, 0}, {20, 20}, {20, 0}, {0, 20}}},
        {"notch whose two edges meet on one column", {{0, 0}, {10, 8}, {20, 0}, {20, 16}, {0, 16}}},
        {"two triangles sharing a vertical edge", {{0, 0}, {10, 5}, {0, 10}, {0, 0}, {-10, 5}, {0, 10}}},
        {"sliver thinner than a pixel", {{0, 0}, {30, 1}, {30, 2}, {0, 1}}},
        {"negative coordinates", {{-25, -5}, {-3, -17}, {-1, -2}}},
        {"long wall band, too long to be kept", {{0, 0}, {2100, 10}, {2100, 14}, {0, 4}}},
    };
    // A polygon moved by whole units shares the shape of the one before it:
    // each place, met first or again, covers the pixels the rule gives there.
    const Point moves[] = {{0, 0}, {137, -52}, {-3000, 2000}, {0, 0}, {137, -52}};
    for (const Case& c : cases) {
        for (const Point move : moves) {
            // A copy is moved, so each move starts from the original points and the moves do not
            // add up.
            std::vector<Point> moved = c.points;
            for (Point& p : moved) {
                p = {p.x + move.x, p.y + move.y};
            }
            // The reference is worked out from the moved points as well, not by shifting an
            // earlier result, so an error in moving a shape cannot cancel out on both sides.
            EXPECT_EQ(Region::FromPolygon(moved), PolygonByPixels(moved))
                << c.name << " moved by (" << move.x << ", " << move.y << ")";
        }
    }
}

TEST(RegionTest, PolygonsAtTheRasterLimitOrSpreadFarKeepTheirRows) {
    const std::int32_t limit = Region::kRasterLimit;
    // Covers the rows from -limit up to and including limit - 1. It is wide enough for both
    // triangles below, so intersecting with it cuts rows only.
    const Region rows = Region::FromRect({-limit, -limit, limit, limit});
    // Only the rows inside the limit are kept.
    for (const std::vector<Point>& points : {std::vector<Point>{{0, limit - 4}, {6, limit + 3}, {-5, limit + 2}},
                                             std::vector<Point>{{10, -limit - 3}, {16, -limit + 4}, {4, -limit + 2}}}) {
        // The first triangle runs from row limit - 4 to limit + 3, of which the four rows up to
        // limit - 1 remain. The second starts three rows above -limit and keeps the four rows from
        // -limit to -limit + 3.
        const Region region = Region::FromPolygon(points);
        EXPECT_FALSE(region.IsEmpty());
        EXPECT_EQ(region, PolygonByPixels(points).Combined(rows, RegionCombine::Intersect));
    }
    // Corners farther apart than the limit: every row between them is kept.
    struct Case {
        const char* name;
        std::vector<Point> points;
        Rect rect;
    };
    // One shape is a single row more than limit wide, the other a single column of 2 x limit - 2
    // rows. Both are rectangles, so the expected region needs no walk over all those pixels.
    const std::vector<Case> cases = {
        {"wide", {{0, 0}, {limit + 10, 0}, {limit + 10, 1}, {0, 1}}, {0, 0, limit + 10, 1}},
        {"tall", {{0, limit - 1}, {0, -limit + 1}, {1, -limit + 1}, {1, limit - 1}}, {0, -limit + 1, 1, limit - 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Region::FromPolygon(c.points), Region::FromRect(c.rect)) << c.name;
    }
}

TEST(RegionTest, ACopyMovesAndCombinesApartFromItsSource) {
    const Region source = Region::FromPolygon({{10, 40}, {31, 28}, {26, 20}, {5, 32}});
    // Built separately from the same points, so that a change to the source through its moved copy
    // would show as a difference.
    const Region same = Region::FromPolygon({{10, 40}, {31, 28}, {26, 20}, {5, 32}});
    Region moved = source;
    moved.Offset(7, -3);
    EXPECT_EQ(source, same) << "the source is not moved with its copy";
    EXPECT_NE(moved, source);
    // The same corners with 7 added to x and 3 taken from y, as (10, 40) becomes (17, 37).
    EXPECT_EQ(moved, Region::FromPolygon({{17, 37}, {38, 25}, {33, 17}, {12, 29}}));
    EXPECT_EQ(moved.BoundingBox(), (Rect{source.BoundingBox().left + 7, source.BoundingBox().top - 3,
                                         source.BoundingBox().right + 7, source.BoundingBox().bottom - 3}));
    // Moved back it is the source again, pixel for pixel; combined, both
    // places count.
    Region back = moved;
    back.Offset(-7, 3);
    EXPECT_EQ(back, source);
    const Region both = source.Combined(moved, RegionCombine::Union);
    // The top-left pixel of each rectangle must be found in the union twice: at its own place and
    // at the moved one.
    for (const Rect& r : source.Rectangles()) {
        EXPECT_TRUE(both.Contains(r.left, r.top));
        EXPECT_TRUE(both.Contains(r.left + 7, r.top - 3));
    }
    // Taking the moved region out of the union leaves what the source has outside it, which is the
    // plain difference of the two.
    EXPECT_EQ(both.Combined(moved, RegionCombine::Difference), source.Combined(moved, RegionCombine::Difference));
    EXPECT_TRUE(source.Combined(source, RegionCombine::Xor).IsEmpty());
}

TEST(RegionTest, DegenerateShapesAreEmpty) {
    EXPECT_TRUE(Region().IsEmpty());
    EXPECT_TRUE(Region::FromRect({5, 5, 5, 20}).IsEmpty());
    EXPECT_TRUE(Region::FromPolygon({{0, 0}, {10, 10}}).IsEmpty());
    // The closing edge runs back over the other two, so each row is crossed twice in the same
    // column; the even count leaves no pixel.
    EXPECT_TRUE(Region::FromPolygon({{0, 0}, {5, 5}, {10, 10}}).IsEmpty()) << "collinear";
    EXPECT_TRUE(Region::FromEllipse({0, 0, 0, 10}).IsEmpty());
    EXPECT_EQ(Region().BoundingBox(), (Rect{0, 0, 0, 0}));
}

TEST(RegionTest, EllipseStaysInItsRectangleAndIsSymmetric) {
    const Region e = Region::FromEllipse({0, 0, 10, 10});
    EXPECT_EQ(e.BoundingBox(), (Rect{0, 0, 10, 10}));
    ExpectPoints(e, {{"centre", {5, 5}, true},
                     {"left middle", {0, 5}, true},
                     {"right middle", {9, 5}, true},
                     {"corner", {0, 0}, false},
                     {"bottom-right corner", {9, 9}, false},
                     {"past right", {10, 5}, false}});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Columns run from 0 to 9, so the mirror image of x is 9 - x, and the same holds for
            // rows.
            EXPECT_EQ(e.Contains(x, y), e.Contains(9 - x, y)) << x << "," << y;
            EXPECT_EQ(e.Contains(x, y), e.Contains(x, 9 - y)) << x << "," << y;
        }
    }
}

// Corners read from a damaged file may lie the whole 32-bit range apart: the
// sizes stop at the range's end, and an ellipse over the range covers its
// middle rows from edge to edge, as a smaller one covers its own.
TEST(RegionTest, ShapesWhoseCornersLieTheWholeRangeApartKeepTheirSizesAndPixels) {
    const Rect whole{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    // The true width is 2^32 - 1, which does not fit, so the largest value is given instead of a
    // wrapped one.
    EXPECT_EQ(whole.Width(), INT32_MAX);
    EXPECT_EQ(whole.Height(), INT32_MAX);
    // With swapped corners the width is negative and stops at the lower end in the same way.
    EXPECT_EQ((Rect{INT32_MAX, 0, INT32_MIN, 0}).Width(), INT32_MIN);
    EXPECT_EQ((Rect{-10, -20, 30, 40}).Width(), 40);
    EXPECT_EQ((Rect{-10, -20, 30, 40}).Height(), 60);

    const Region ellipse = Region::FromEllipse(whole);
    // The right edge is exclusive, so INT32_MAX - 1 is the last column that can be inside.
    ExpectPoints(ellipse, {{"centre", {0, 0}, true},
                           {"left end of the middle row", {INT32_MIN, 0}, true},
                           {"right end of the middle row", {INT32_MAX - 1, 0}, true},
                           {"past the right end", {INT32_MAX, 0}, false}});
    // A circle of 20 pixels against the end of the range: adding its left and right, as for a
    // centre, already exceeds 32 bits.
    const Region right = Region::FromEllipse({INT32_MAX - 20, -10, INT32_MAX, 10});
    EXPECT_EQ(right.BoundingBox(), (Rect{INT32_MAX - 20, -10, INT32_MAX, 10}));
    ExpectPoints(right, {{"centre", {INT32_MAX - 10, 0}, true}, {"corner", {INT32_MAX - 20, -10}, false}});
}

TEST(RegionTest, CombineMatchesTheSetOperationAtEveryPixel) {
    const Region a = Region::FromRect({0, 0, 10, 10});
    const Region b = Region::FromEllipse({5, 3, 17, 15});
    // Each operation is paired with the same rule on two booleans, so a combined pixel is judged
    // only by whether it lies in each operand.
    struct Case {
        RegionCombine op;
        bool (*expected)(bool, bool);
    };
    const Case cases[] = {
        {RegionCombine::Union, [](bool x, bool y) { return x || y; }},
        {RegionCombine::Intersect, [](bool x, bool y) { return x && y; }},
        {RegionCombine::Difference, [](bool x, bool y) { return x && !y; }},
        {RegionCombine::Xor, [](bool x, bool y) { return x != y; }},
    };
    for (const Case& c : cases) {
        const Region result = a.Combined(b, c.op);
        // Together the shapes span columns 0 to 16 and rows 0 to 14, so -2 to 18 also covers a
        // margin where no result may have pixels.
        for (int y = -2; y < 19; ++y) {
            for (int x = -2; x < 19; ++x) {
                ASSERT_EQ(result.Contains(x, y), c.expected(a.Contains(x, y), b.Contains(x, y)))
                    << "op " << static_cast<int>(c.op) << " at " << x << "," << y;
            }
        }
    }
}

TEST(RegionTest, CombineResults) {
    const Region a = Region::FromRect({0, 0, 10, 10});
    const Region b = Region::FromRect({5, 5, 15, 15});
    EXPECT_EQ(a.Combined(b, RegionCombine::Intersect), Region::FromRect({5, 5, 10, 10}));
    // The union is a stepped shape and not a rectangle, so only its bounding box is compared here.
    EXPECT_EQ(a.Combined(b, RegionCombine::Union).BoundingBox(), (Rect{0, 0, 15, 15}));
    EXPECT_TRUE(a.Combined(Region::FromRect({20, 20, 30, 30}), RegionCombine::Intersect).IsEmpty());
    EXPECT_TRUE(a.Combined(a, RegionCombine::Xor).IsEmpty());
    EXPECT_TRUE(a.Combined(a, RegionCombine::Difference).IsEmpty());
    // Two touching rectangles merge into one.
    EXPECT_EQ(Region::FromRect({0, 0, 5, 10}).Combined(Region::FromRect({5, 0, 10, 10}), RegionCombine::Union), a);

    Region ring = Region::FromRect({0, 0, 10, 10});
    ring.Combine(Region::FromRect({3, 3, 7, 7}), RegionCombine::Difference);
    EXPECT_FALSE(ring.Contains(5, 5));
    EXPECT_TRUE(ring.Contains(2, 5));
    EXPECT_TRUE(ring.Contains(7, 5));
    // Rows with the same spans form one band: rows 0 to 2 are full, rows 3 to 6 are split by the
    // hole, rows 7 to 9 are full again. The rectangles come from top to bottom and from left to
    // right within a band, and the comparison depends on that order.
    const std::vector<Rect> expected{{0, 0, 10, 3}, {0, 3, 3, 7}, {7, 3, 10, 7}, {0, 7, 10, 10}};
    EXPECT_EQ(ring.Rectangles(), expected);
}

TEST(RegionTest, OffsetMovesEveryPixel) {
    Region r = Region::FromPolygon({{0, 0}, {10, 0}, {0, 10}});
    const Region before = r;
    r.Offset(3, -2);
    EXPECT_EQ(r.BoundingBox(), (Rect{3, -2, 13, 8}));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Looks the pixel up at its new place and compares it with the old place in the copy
            // made before the move.
            EXPECT_EQ(r.Contains(x + 3, y - 2), before.Contains(x, y));
        }
    }
}

TEST(RegionTest, AnOffsetStopsAtTheEndOfTheCoordinateRange) {
    Region r = Region::FromRect({10, 20, 30, 40});
    // The right edge, 30, cannot move by INT32_MAX, so the whole region stops when that edge
    // reaches the end; the left follows 20 behind and the width is kept. Downwards there is room:
    // 20 + INT32_MIN still fits, so the vertical move is made in full.
    r.Offset(INT32_MAX, INT32_MIN);
    EXPECT_EQ(r.BoundingBox(), (Rect{INT32_MAX - 20, INT32_MIN + 20, INT32_MAX, INT32_MIN + 40}));
    // The move by -5 fits. Vertically the top is only 20 above the lowest value, so it stops at
    // INT32_MIN and the height of 20 is kept.
    r.Offset(-5, INT32_MIN);
    EXPECT_EQ(r.BoundingBox(), (Rect{INT32_MAX - 25, INT32_MIN, INT32_MAX - 5, INT32_MIN + 20}));
    Region empty;
    // An empty region has no edge to stop at and must stay empty.
    empty.Offset(INT32_MAX, INT32_MAX);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(RegionTest, IntersectsRectangle) {
    const Region r = Region::FromRect({0, 0, 10, 10});
    // The two share exactly one pixel, (9, 9).
    EXPECT_TRUE(r.Intersects({9, 9, 20, 20}));
    EXPECT_FALSE(r.Intersects({10, 0, 20, 10})) << "touching the exclusive edge";
    // It lies within the region but has no width, so there is no pixel to share.
    EXPECT_FALSE(r.Intersects({2, 2, 2, 8})) << "empty rectangle";
}

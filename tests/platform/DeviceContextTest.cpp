/*
 * Draws small scenes through a DeviceContext and compares the resulting pixels with values worked
 * out by hand or by a simple per-pixel rule. The fixture binds a context to a 40 x 30 bitmap,
 * which most tests fill, draw on and read back; where that bitmap is too small or state must not
 * carry over, a test makes its own. Lines, fills, hatches, copies and regions are checked exactly,
 * blends and text within bounds. The last tests hand in a cairo context owned by the caller, where
 * drawing works but pixel access does not.
 */
#include "platform/DeviceContext.h"

#include "support/TestHome.h"

#include <cairo/cairo-pdf.h>
#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>

using namespace platform;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Matches the colour exactly, so a blended or antialiased pixel falls outside the set. Comparing
// two of these sets therefore checks the shape and the absence of softened edges at once.
PixelSet PixelsOf(const Bitmap& b, Colour colour) {
    PixelSet set;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.GetPixel(x, y) == colour) {
                set.emplace(x, y);
            }
        }
    }
    return set;
}

// The smallest rectangle holding every pixel that is not white; (0, 0, 0, 0) when all are white.
Rect InkBox(const Bitmap& b) {
    // Left and top start at the far sides and right and bottom at 0, so the first ink pixel sets
    // all four: (5, 5) gives {5, 5, 6, 6}. Without ink the box stays inside out and the last line
    // turns it into the zero rectangle.
    Rect box{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.GetPixel(x, y) != kWhite) {
                box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
            }
        }
    }
    return box.IsEmpty() ? Rect{} : box;
}

// A distinct colour per pixel, for exact copy checks.
Bitmap Patterned(int w, int h, int seed) {
    // The seed moves the three channels by different amounts, so that source and target patterns
    // differ and a pixel taken from the wrong bitmap shows. With seed 5, pixel (2, 1) is (79, 74,
    // 61).
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            b.SetPixel(x, y, Rgb((x * 37 + seed) & 0xFF, (y * 59 + seed * 3) & 0xFF, (x * y * 13 + seed * 7) & 0xFF));
        }
    }
    return b;
}

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);

// Members are built in order of declaration and destroyed in reverse, so the bitmap has to come
// first: the context refers to it for its whole life. Tests that draw without filling first rely
// on a new bitmap being white.
class DeviceContextTest : public ::testing::Test {
protected:
    Bitmap bitmap{40, 30};
    DeviceContext dc{bitmap};
};

} // namespace

TEST_F(DeviceContextTest, OnePixelLineHitsExactlyTheGdiPixels) {
    struct Case {
        const char* name;
        Point from;
        Point to;
        PixelSet expected;
    };
    // Gives n pixels starting with the first point, which is how the end point is left out: from x
    // = 2 to x = 12 there are 10 steps, so x runs from 2 to 11. A line of zero length sets
    // nothing.
    auto run = [](int x0, int y0, int dx, int dy, int n) {
        PixelSet s;
        for (int i = 0; i < n; ++i) {
            s.emplace(x0 + i * dx, y0 + i * dy);
        }
        return s;
    };
    const Case cases[] = {
        {"horizontal, end excluded", {2, 5}, {12, 5}, run(2, 5, 1, 0, 10)},
        {"horizontal backwards", {12, 5}, {2, 5}, run(12, 5, -1, 0, 10)},
        {"vertical", {7, 1}, {7, 20}, run(7, 1, 0, 1, 19)},
        {"diagonal", {2, 2}, {8, 8}, run(2, 2, 1, 1, 6)},
        {"anti-diagonal", {10, 2}, {4, 8}, run(10, 2, -1, 1, 6)},
        {"zero length", {3, 3}, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        bitmap.Fill(kWhite);
        dc.SetPen(Pen::Solid(kRed));
        dc.MoveTo(c.from.x, c.from.y);
        dc.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(PixelsOf(bitmap, kRed), c.expected) << c.name;
        // The position moves on to the end point although its pixel is not set. A following LineTo
        // starts there and sets it, so joined lines neither leave a gap nor draw the joint twice.
        EXPECT_EQ(dc.GetCurrentPosition(), c.to) << c.name;
    }
    // Nothing but exact red was written.
    bitmap.Fill(kWhite);
    dc.MoveTo(0, 0);
    dc.LineTo(39, 17);
    // This slope crosses rows between pixels, where antialiasing would give pink ones. Red and
    // white together making up all 1200 pixels shows that there are none.
    EXPECT_EQ(PixelsOf(bitmap, kRed).size() + PixelsOf(bitmap, kWhite).size(), 40u * 30u);
}

// A crisp pen sets exactly the pixels a walk from each point to the next (its end left out) gives,
// the dashes running on across the corners, however the pixels of neighbouring rows line up.
TEST_F(DeviceContextTest, CrispPolylinesSetExactlyTheirWalkedPixels) {
    // Bresenham's line walk, with dy kept negative and the error term shared by both axes. From
    // (0, 0) to (3, 1) it sets (0, 0), (1, 0) and (2, 1) and stops at the end point without
    // setting it. The step counter is not reset at a corner, which is what carries the dashes over
    // to the next segment.
    auto walk = [](const std::vector<Point>& points, int on, int period) {
        PixelSet set;
        int step = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            Point p = points[i];
            const Point b = points[i + 1];
            const int dx = std::abs(b.x - p.x);
            const int dy = -std::abs(b.y - p.y);
            int err = dx + dy;
            while (p != b) {
                // A solid line passes 1 for both values, and since a remainder by 1 is 0, each
                // step is set. The counter advances in gaps too, or the pattern would never leave
                // them.
                if (step++ % period < on) {
                    set.emplace(p.x, p.y);
                }
                // The doubled error is taken once, before either test, because both may hold and
                // the walk then moves diagonally. Reading the changed error for the second test
                // would bend the line differently.
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    p.x += b.x > p.x ? 1 : -1;
                }
                if (e2 <= dx) {
                    err += dx;
                    p.y += b.y > p.y ? 1 : -1;
                }
            }
        }
        return set;
    };
    struct Case {
        const char* name;
        std::vector<Point> points;
        bool dashed;
    };
    // Neighbouring and retraced columns matter because an implementation may join pixels into
    // runs: runs side by side must not merge wrongly, and pixels passed twice must look as if set
    // once. Some lines also end outside the bitmap, such as the one to x = -5.
    const Case cases[] = {
        {"vertical", {{7, 1}, {7, 29}}, false},
        {"vertical upwards", {{7, 29}, {7, 0}}, false},
        {"horizontal", {{0, 4}, {39, 4}}, false},
        {"horizontal leftwards", {{39, 6}, {-5, 6}}, false},
        {"one pixel", {{5, 5}, {6, 5}}, false},
        {"dashed horizontal", {{1, 8}, {40, 8}}, true},
        {"dashed vertical", {{3, 0}, {3, 30}}, true},
        {"steep", {{2, 0}, {9, 29}}, false},
        {"shallow", {{0, 3}, {39, 10}}, false},
        {"two columns side by side", {{5, 2}, {5, 20}, {6, 20}, {6, 2}}, false},
        {"columns of different lengths", {{10, 2}, {10, 20}, {11, 20}, {11, 10}, {12, 10}, {12, 25}}, false},
        {"retraced", {{20, 5}, {20, 25}, {20, 5}, {30, 5}, {20, 5}}, false},
        {"zigzag", {{1, 1}, {8, 8}, {1, 15}, {8, 22}, {1, 29}}, false},
        {"dashed box", {{2, 2}, {37, 2}, {37, 27}, {2, 27}, {2, 2}}, true},
        {"staircase", {{0, 0}, {0, 4}, {4, 4}, {4, 8}, {8, 8}, {8, 12}, {12, 12}}, false},
    };
    // Under a clip, the walked pixels within it; what the drawn box holds is
    // the walked pixels whatever the clip lets through.
    const std::pair<const char*, std::optional<Region>> clips[] = {
        {"no clip", std::nullopt},
        {"a band", Region::FromRect({0, 5, 40, 12})},
        {"two boxes",
         Region::FromRect({2, 0, 9, 30}).Combined(Region::FromRect({20, 10, 40, 20}), RegionCombine::Union)},
        {"a pixel", Region::FromRect({7, 4, 8, 5})},
        {"beside the bitmap", Region::FromRect({50, 0, 60, 30})},
    };
    for (const Case& c : cases) {
        for (const Point move : {Point{0, 0}, Point{3, -2}}) {
            Rect unclippedBox;
            for (const auto& [clipName, clip] : clips) {
                bitmap.Fill(kWhite);
                dc.ResetDrawnBox();
                dc.SetWorldTransform(Transform::Translation(move.x, move.y));
                if (clip) {
                    dc.SetClipRegion(*clip);
                } else {
                    dc.ResetClip();
                }
                dc.SetPen(c.dashed ? Pen::Dashed(kRed) : Pen::Solid(kRed));
                // Two points go through MoveTo and LineTo, longer lists through Polyline, so that
                // both ways of drawing are held to the same walk.
                if (c.points.size() == 2) {
                    dc.MoveTo(c.points[0].x, c.points[0].y);
                    dc.LineTo(c.points[1].x, c.points[1].y);
                } else {
                    dc.Polyline(c.points);
                }
                PixelSet expected;
                // A dash is 18 pixels on and 6 off, hence the period of 24.
                for (const auto& [x, y] : walk(c.points, c.dashed ? 18 : 1, c.dashed ? 24 : 1)) {
                    const int px = x + move.x;
                    const int py = y + move.y;
                    // The clip is tested after the move, because a clip region counts in pixels of
                    // the bitmap and does not shift with the world transform.
                    if (px >= 0 && px < 40 && py >= 0 && py < 30 && (!clip || clip->Contains(px, py))) {
                        expected.emplace(px, py);
                    }
                }
                const std::string name = std::string(c.name) + " moved by " + std::to_string(move.x) + "," +
                                         std::to_string(move.y) + ", " + clipName;
                EXPECT_EQ(PixelsOf(bitmap, kRed), expected) << name;
                EXPECT_EQ(PixelsOf(bitmap, kRed).size() + PixelsOf(bitmap, kWhite).size(), 40u * 30u) << name;
                // The entry without a clip has to stay first in the list: it supplies the box that
                // the clipped runs after it are compared with. A clip that lets nothing through
                // must still give this same box.
                if (!clip) {
                    unclippedBox = dc.DrawnBox();
                }
                EXPECT_EQ(dc.DrawnBox(), unclippedBox) << name;
            }
        }
    }
    // The loop ends with a moved world and a clip beside the bitmap. Left in place, they would
    // keep the drawing below from setting any pixel.
    dc.ResetWorldTransform();
    dc.ResetClip();
    // Under a clip, the walked pixels within it.
    bitmap.Fill(kWhite);
    dc.ResetWorldTransform();
    dc.SetClipRect({0, 5, 40, 12});
    dc.SetPen(Pen::Solid(kRed));
    dc.Polyline({{5, 2}, {5, 20}, {6, 20}, {6, 2}});
    PixelSet clipped;
    // The lines run from row 2 to row 20 and the clip leaves rows 5 to 11, which gives 7 pixels in
    // each of the two columns. The joining piece at row 20 is clipped away.
    for (int y = 5; y < 12; ++y) {
        clipped.emplace(5, y);
        clipped.emplace(6, y);
    }
    EXPECT_EQ(PixelsOf(bitmap, kRed), clipped);
}

TEST_F(DeviceContextTest, LinesFollowAWholePixelTranslation) {
    // The four pixels 0 to 3 of row 0 move to 5 to 8 of row 3; the end point at 4 stays left out.
    dc.SetWorldTransform(Transform::Translation(5, 3));
    dc.SetPen(Pen::Solid(kRed));
    dc.MoveTo(0, 0);
    dc.LineTo(4, 0);
    EXPECT_EQ(PixelsOf(bitmap, kRed), (PixelSet{{5, 3}, {6, 3}, {7, 3}, {8, 3}}));
}

TEST_F(DeviceContextTest, DashAndDotPatterns) {
    struct Case {
        Pen pen;
        std::function<bool(int)> on;
    };
    // Each function tells whether the pixel at x is set, counted from the start of the line at x =
    // 0. Dashes are 18 on and 6 off, dots 3 on and 3 off, and a null pen sets nothing.
    const Case cases[] = {
        {Pen::Dashed(kRed), [](int x) { return x % 24 < 18; }},
        {Pen::Dotted(kRed), [](int x) { return x % 6 < 3; }},
        {Pen::Null(), [](int) { return false; }},
    };
    for (const Case& c : cases) {
        bitmap.Fill(kWhite);
        dc.SetPen(c.pen);
        dc.MoveTo(0, 4);
        dc.LineTo(40, 4);
        for (int x = 0; x < 40; ++x) {
            EXPECT_EQ(bitmap.GetPixel(x, 4) == kRed, c.on(x)) << "x " << x;
        }
    }
    // The pattern runs on across the corners of a polyline.
    bitmap.Fill(kWhite);
    dc.SetPen(Pen::Dotted(kRed));
    // Steps 0 to 2 are set and 3 to 5 are a gap. The first segment takes steps 0 to 3, so the
    // corner (4, 10) is step 4, (4, 11) is step 5, and (4, 12) is step 6, where the next dot
    // begins.
    dc.Polyline({{0, 10}, {4, 10}, {4, 20}});
    EXPECT_EQ(bitmap.GetPixel(3, 10), kWhite) << "fourth pixel is a gap";
    EXPECT_EQ(bitmap.GetPixel(4, 10), kWhite) << "fifth pixel, first of the second segment, still a gap";
    EXPECT_EQ(bitmap.GetPixel(4, 12), kRed);
}

TEST_F(DeviceContextTest, RectangleCoversItsPixelsWithOutlineAndFill) {
    dc.SetPen(Pen::Solid(kBlack));
    dc.SetBrush(Brush::Solid(kRed));
    dc.Rectangle({5, 5, 15, 12});
    EXPECT_EQ(InkBox(bitmap), (Rect{5, 5, 15, 12}));
    for (Point p : {Point{5, 5}, Point{14, 5}, Point{14, 11}, Point{5, 11}, Point{9, 5}, Point{5, 8}}) {
        EXPECT_EQ(bitmap.GetPixel(p.x, p.y), kBlack) << p.x << "," << p.y;
    }
    // The rectangle is 10 x 7 pixels, its right and bottom sides being exclusive. The outline
    // takes one pixel on each side, which leaves 8 x 5 for the brush.
    EXPECT_EQ(PixelsOf(bitmap, kRed).size(), 8u * 5u);

    // Without a pen the filled rectangle is one pixel narrower and lower, as GDI draws it.
    bitmap.Fill(kWhite);
    dc.SetPen(Pen::Null());
    dc.Rectangle({5, 5, 15, 12});
    EXPECT_EQ(InkBox(bitmap), (Rect{5, 5, 14, 11}));
    EXPECT_EQ(PixelsOf(bitmap, kRed).size(), 9u * 6u);

    bitmap.Fill(kWhite);
    dc.SetPen(Pen::Solid(kBlack));
    dc.SetBrush(Brush::Null());
    dc.Rectangle({5, 5, 15, 12});
    EXPECT_EQ(bitmap.GetPixel(9, 8), kWhite);
    // The top and bottom rows have 10 pixels each, corners included, so the two sides add only the
    // 5 rows between them. An outline of 30 pixels also shows that no corner is missing.
    EXPECT_EQ(PixelsOf(bitmap, kBlack).size(), 2u * 10u + 2u * 5u);
}

TEST_F(DeviceContextTest, FilledEllipseStaysInItsRectangle) {
    dc.SetPen(Pen::Solid(kBlack));
    dc.SetBrush(Brush::Solid(kRed));
    dc.Ellipse({4, 4, 24, 16});
    EXPECT_EQ(InkBox(bitmap), (Rect{4, 4, 24, 16}));
    EXPECT_EQ(bitmap.GetPixel(14, 10), kRed);
    // The outline touches all four sides of the rectangle, yet the corners stay clear, which tells
    // an ellipse from a filled box with the same ink bounds.
    EXPECT_EQ(bitmap.GetPixel(4, 4), kWhite);
    EXPECT_EQ(bitmap.GetPixel(23, 15), kWhite);
    EXPECT_EQ(bitmap.GetPixel(4, 10), kBlack);

    bitmap.Fill(kWhite);
    dc.SetPen(Pen::Null());
    dc.Ellipse({4, 4, 24, 16});
    // Without a pen the ellipse keeps its full rectangle, whereas a rectangle without a pen loses
    // its last column and row. The two rules must not be made one.
    EXPECT_EQ(InkBox(bitmap), (Rect{4, 4, 24, 16}));
}

TEST_F(DeviceContextTest, PolygonFillIsItsRegion) {
    const std::vector<Point> triangle{{3, 2}, {30, 9}, {8, 25}};
    dc.SetPen(Pen::Null());
    dc.SetBrush(Brush::Solid(kRed));
    dc.Polygon(triangle);
    // The same points go through the region code, and fill and region must agree on every pixel.
    // Code that mixes polygon fills with region tests depends on this.
    const Region region = Region::FromPolygon(triangle);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(bitmap.GetPixel(x, y) == kRed, region.Contains(x, y)) << x << "," << y;
        }
    }
    // The outline passes through every vertex, including those on the exclusive edges.
    dc.SetPen(Pen::Solid(kBlack));
    dc.Polygon(triangle);
    for (Point p : triangle) {
        EXPECT_EQ(bitmap.GetPixel(p.x, p.y), kBlack) << p.x << "," << p.y;
    }
}

TEST_F(DeviceContextTest, ArcRunsCounterClockwiseByDefault) {
    dc.SetPen(Pen::Solid(kBlack));
    // From the ray to the right to the ray upwards: the upper right quarter.
    dc.Arc({0, 0, 21, 21}, {30, 10}, {10, -5});
    const Rect box = InkBox(bitmap);
    EXPECT_GE(box.left, 9);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 21);
    EXPECT_LE(box.bottom, 12);

    bitmap.Fill(kWhite);
    dc.SetArcDirection(ArcDirection::Clockwise);
    dc.Arc({0, 0, 21, 21}, {30, 10}, {10, -5});
    EXPECT_EQ(InkBox(bitmap), (Rect{0, 0, 21, 21})) << "three quarters reach every side";
}

TEST_F(DeviceContextTest, HatchedBrushesRepeatEveryEightDevicePixels) {
    struct Case {
        HatchStyle hatch;
        std::function<bool(int, int)> ink;
    };
    // The pattern is a cell of 8 x 8 pixels. The horizontal lines lie on rows 3, 11 and so on, the
    // vertical ones on columns 4, 12 and 20, and the backward diagonal where the two remainders
    // add up to 7, such as (7, 0) and (0, 7).
    const Case cases[] = {
        {HatchStyle::Horizontal, [](int, int y) { return y % 8 == 3; }},
        {HatchStyle::Vertical, [](int x, int) { return x % 8 == 4; }},
        {HatchStyle::Cross, [](int x, int y) { return y % 8 == 3 || x % 8 == 4; }},
        {HatchStyle::ForwardDiagonal, [](int x, int y) { return x % 8 == y % 8; }},
        {HatchStyle::BackwardDiagonal, [](int x, int y) { return x % 8 == 7 - y % 8; }},
        {HatchStyle::DiagonalCross, [](int x, int y) { return x % 8 == y % 8 || x % 8 == 7 - y % 8; }},
    };
    // In transparent mode the gaps keep what was there, here white. Opaque mode would paint them
    // and make the expected colours below wrong.
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    for (const Case& c : cases) {
        bitmap.Fill(kWhite);
        dc.FillRect({0, 0, 24, 16}, Brush::Hatched(c.hatch, kBlack));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 24; ++x) {
                ASSERT_EQ(bitmap.GetPixel(x, y), c.ink(x, y) ? kBlack : kWhite)
                    << "hatch " << static_cast<int>(c.hatch) << " at " << x << "," << y;
            }
        }
    }
    // Opaque mode paints the gaps with the background colour; a shifted world keeps the device grid.
    bitmap.Fill(kWhite);
    dc.SetBackgroundMode(BackgroundMode::Opaque);
    dc.SetBackgroundColour(kGreen);
    dc.SetWorldTransform(Transform::Translation(3, 0));
    // The rectangle now covers the columns 3 to 18, but the line stays at column 4. Had the hatch
    // moved with the world, it would be at column 7. Neighbouring shapes drawn under different
    // offsets thus have hatches that line up.
    dc.FillRect({0, 0, 16, 8}, Brush::Hatched(HatchStyle::Vertical, kBlack));
    EXPECT_EQ(bitmap.GetPixel(4, 0), kBlack);
    EXPECT_EQ(bitmap.GetPixel(5, 0), kGreen);
    EXPECT_EQ(bitmap.GetPixel(2, 0), kWhite) << "outside the rectangle";
}

TEST_F(DeviceContextTest, AndCopyIsExactPerPixel) {
    bitmap = Patterned(40, 30, 1);
    // An AND depends on what was there before, so the expected values need a copy of the target
    // taken before drawing.
    const Bitmap before = bitmap;
    const Bitmap source = Patterned(12, 9, 5);
    dc.Copy(30, 25, source, RasterOp::And); // runs past the right and bottom edges
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Of the 12 x 9 source pixels, only the 10 x 5 at its upper left land on the bitmap.
            // Everywhere else the old pixel must remain.
            const bool covered = x >= 30 && y >= 25;
            const Colour expected =
                covered ? (before.GetPixel(x, y) & source.GetPixel(x - 30, y - 25)) : before.GetPixel(x, y);
            ASSERT_EQ(bitmap.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(DeviceContextTest, AndCopyWhollyBesideTheBitmapChangesNothing) {
    bitmap = Patterned(40, 30, 3);
    const Bitmap before = bitmap;
    // Black is the strictest source for an AND: a single pixel touched by mistake would turn
    // black. The positions lie beyond each of the four sides and beyond a corner, with negative
    // coordinates among them.
    const Bitmap source(12, 9, kBlack);
    for (const Point at : {Point{5, -20}, Point{-20, 5}, Point{45, 5}, Point{5, 35}, Point{-50, -50}}) {
        dc.Copy(at.x, at.y, source, RasterOp::And);
    }
    EXPECT_EQ(bitmap.ToRgb(), before.ToRgb());
}

TEST_F(DeviceContextTest, AndCopyKeepsToTheClipAndStretches) {
    bitmap = Patterned(40, 30, 2);
    const Bitmap before = bitmap;
    Bitmap source(2, 2, kBlack);
    dc.SetClipRect({0, 0, 3, 30});
    // Each source pixel becomes a block of 3 x 2. The clip ends at x = 3, so exactly the left
    // blocks remain and the result is black for x < 3 and y < 4.
    dc.StretchCopy({0, 0, 6, 4}, source, {0, 0, 2, 2}, StretchMode::Nearest, RasterOp::And);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool black = x < 3 && y < 4;
            EXPECT_EQ(bitmap.GetPixel(x, y), black ? kBlack : before.GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(DeviceContextTest, AndCopyUnderAWholePixelMoveAndAClipIsThatOfTheStretchedCopy) {
    const Bitmap source = Patterned(12, 9, 5);
    struct Case {
        const char* name;
        Transform world;
        bool clipped;
        Point at;
    };
    const Case cases[] = {
        {"plain", Transform::Identity(), false, {4, 3}},
        {"moved", Transform::Translation(7, -2), false, {4, 3}},
        {"clipped", Transform::Identity(), true, {4, 3}},
        {"moved and clipped", Transform::Translation(-3, 5), true, {10, 8}},
        {"past the left and top edges", Transform::Identity(), true, {-5, -4}},
        {"past the right and bottom edges", Transform::Translation(2, 2), false, {30, 23}},
    };
    for (const Case& c : cases) {
        // Draws the same AND on a fresh target, either with Copy or with StretchCopy at the
        // source's own size. The two must agree even where an implementation gives the unscaled
        // copy a path of its own.
        auto andCopy = [&](bool stretched) {
            Bitmap target = Patterned(40, 30, 2);
            DeviceContext on(target);
            on.SetWorldTransform(c.world);
            if (c.clipped) {
                // The two boxes leave columns 12 and 13 free and differ in height, so the copy
                // cannot be handled as one rectangle.
                on.SetClipRegion(
                    Region::FromRect({0, 0, 12, 30}).Combined(Region::FromRect({14, 6, 40, 11}), RegionCombine::Union));
            }
            if (stretched) {
                on.StretchCopy({c.at.x, c.at.y, c.at.x + 12, c.at.y + 9}, source, {0, 0, 12, 9}, StretchMode::Nearest,
                               RasterOp::And);
            } else {
                on.Copy(c.at.x, c.at.y, source, RasterOp::And);
            }
            return target;
        };
        const Bitmap copied = andCopy(false);
        EXPECT_EQ(copied.ToRgb(), andCopy(true).ToRgb()) << c.name;
        // Equal results alone would also come from two calls that draw nothing, so the target must
        // have changed as well.
        EXPECT_NE(copied.ToRgb(), Patterned(40, 30, 2).ToRgb()) << c.name;
    }
}

// An unscaled Nearest AND of a part of a bitmap under a whole-pixel move combines each destination
// pixel with the one source pixel over it, within the source, the surface and the clip, and leaves
// every other pixel as it was.
TEST_F(DeviceContextTest, UnscaledAndCopyOfAPartCombinesExactlyThePixelsItCovers) {
    const Bitmap source = Patterned(12, 9, 5);
    const Bitmap before = Patterned(40, 30, 2);
    struct Case {
        const char* name;
        Transform world;
        // Null means no clip. The pointer refers to one of the regions declared below, and its
        // address is also used later to recognise the case that lies beside its clip.
        const Region* clip;
        Rect dest;
        Rect part;
    };
    const Region clip =
        Region::FromRect({0, 0, 12, 30}).Combined(Region::FromRect({14, 6, 40, 11}), RegionCombine::Union);
    const Region corner = Region::FromRect({0, 0, 12, 9});
    const Case cases[] = {
        {"whole source", Transform::Identity(), nullptr, {4, 3, 16, 12}, {0, 0, 12, 9}},
        {"inner part", Transform::Identity(), nullptr, {10, 8, 15, 14}, {3, 2, 8, 8}},
        {"moved", Transform::Translation(7, -2), nullptr, {10, 8, 15, 14}, {3, 2, 8, 8}},
        {"clipped", Transform::Identity(), &clip, {8, 2, 18, 10}, {1, 1, 11, 9}},
        {"moved and clipped", Transform::Translation(-3, 5), &clip, {10, 0, 20, 8}, {2, 0, 12, 8}},
        {"part reaching past the source", Transform::Identity(), nullptr, {5, 5, 20, 17}, {-3, -2, 12, 10}},
        {"past the left and top edges", Transform::Identity(), &clip, {-5, -4, 5, 4}, {1, 2, 11, 10}},
        {"past the right and bottom edges", Transform::Translation(2, 2), nullptr, {30, 23, 40, 30}, {0, 0, 10, 7}},
        {"wholly beside the surface", Transform::Translation(0, 40), nullptr, {4, 3, 16, 12}, {0, 0, 12, 9}},
        {"a moved part of one pixel", Transform::Translation(1, 1), nullptr, {20, 20, 21, 21}, {11, 8, 12, 9}},
        {"wholly beside the clip", Transform::Identity(), &corner, {20, 14, 32, 23}, {0, 0, 12, 9}},
    };
    for (const Case& c : cases) {
        Bitmap target = before;
        DeviceContext on(target);
        on.SetWorldTransform(c.world);
        if (c.clip != nullptr) {
            on.SetClipRegion(*c.clip);
        }
        on.StretchCopy(c.dest, source, c.part, StretchMode::Nearest, RasterOp::And);
        // The translations are whole numbers, so the conversion to int loses nothing.
        const auto dx = static_cast<int>(c.world.dx);
        const auto dy = static_cast<int>(c.world.dy);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Goes back from a pixel of the bitmap to the source pixel over it. In the case
                // named moved, pixel (17, 6) gives 17 - 7 - 10 + 3 = 3 and 6 + 2 - 8 + 2 = 2, the
                // first pixel of the part.
                const int sx = x - dx - c.dest.left + c.part.left;
                const int sy = y - dy - c.dest.top + c.part.top;
                // A pixel changes only if it is in the destination, its source pixel exists and
                // the clip lets it through. With a part starting at (-3, -2) and a destination at
                // (5, 5), the first covered pixel is (8, 7): the missing source rows and columns
                // are skipped and the rest is not shifted.
                const bool covered = x - dx >= c.dest.left && x - dx < c.dest.right && y - dy >= c.dest.top &&
                                     y - dy < c.dest.bottom && sx >= std::max(c.part.left, 0) &&
                                     sx < std::min(c.part.right, 12) && sy >= std::max(c.part.top, 0) &&
                                     sy < std::min(c.part.bottom, 9) && (c.clip == nullptr || c.clip->Contains({x, y}));
                const Colour expected =
                    covered ? (before.GetPixel(x, y) & source.GetPixel(sx, sy)) : before.GetPixel(x, y);
                ASSERT_EQ(target.GetPixel(x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
        if (c.clip == &corner) {
            // Nothing drawn, yet the copy's box is noted: a page drawn again
            // within one box compares the boxes its elements reach.
            EXPECT_EQ(on.DrawnBox(), (Rect{20, 14, 32, 23})) << c.name;
        }
    }
}

TEST_F(DeviceContextTest, ConstantAlphaBlendWithinOne) {
    const Colour src = Rgb(200, 40, 0);
    const Colour dst = Rgb(10, 250, 128);
    const Bitmap source(4, 4, src);
    for (int alpha : {0, 1, 64, 128, 200, 254, 255}) {
        bitmap.Fill(dst);
        dc.AlphaCopy({0, 0, 4, 4}, source, {0, 0, 4, 4}, alpha);
        const Colour got = bitmap.GetPixel(2, 2);
        // The expected value is the weighted mean of source and target: at alpha 128, red is (200
        // * 128 + 10 * 127) / 255, about 105.4. Rounding may differ by one, but alpha 0 and 255
        // are tried as well, where the mean is the plain target or source.
        auto blend = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha)) / 255.0; };
        EXPECT_NEAR(GetR(got), blend(GetR(src), GetR(dst)), 1.0) << "alpha " << alpha;
        EXPECT_NEAR(GetG(got), blend(GetG(src), GetG(dst)), 1.0) << "alpha " << alpha;
        EXPECT_NEAR(GetB(got), blend(GetB(src), GetB(dst)), 1.0) << "alpha " << alpha;
        EXPECT_EQ(bitmap.GetPixel(4, 4), dst) << "outside the destination";
    }
}

TEST_F(DeviceContextTest, MaskedAndKeyedCopiesLeaveTheirPixelsAlone) {
    bitmap = Patterned(40, 30, 3);
    const Bitmap before = bitmap;
    const Bitmap source = Patterned(6, 6, 9);
    // Black mask pixels copy the source and white ones keep the target. The two white ones are not
    // placed symmetrically, so a mask read with its axes swapped or mirrored would be noticed.
    Bitmap mask(6, 6, kBlack);
    mask.SetPixel(1, 1, kWhite);
    mask.SetPixel(4, 2, kWhite);
    dc.MaskedCopy(10, 10, source, mask);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool masked = mask.GetPixel(x, y) == kWhite;
            EXPECT_EQ(bitmap.GetPixel(10 + x, 10 + y),
                      masked ? before.GetPixel(10 + x, 10 + y) : source.GetPixel(x, y));
        }
    }

    bitmap.Fill(kGreen);
    Bitmap keyed(3, 1, kWhite);
    keyed.SetPixel(1, 0, kRed);
    // The three pixels become blocks of 2 x 2. The outer two have the key colour and are left out,
    // so only the middle block, columns 2 and 3, is drawn.
    dc.TransparentCopy({0, 0, 6, 2}, keyed, {0, 0, 3, 1}, kWhite);
    EXPECT_EQ(PixelsOf(bitmap, kRed), (PixelSet{{2, 0}, {3, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(bitmap.GetPixel(0, 0), kGreen);
}

TEST_F(DeviceContextTest, StretchCopyFillsTheDestinationRectangle) {
    // Nearest doubles each pixel into a 2 x 2 block.
    const Bitmap source = Patterned(4, 3, 4);
    dc.StretchCopy({10, 10, 18, 16}, source, {0, 0, 4, 3}, StretchMode::Nearest);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Dividing by 2 leads each block back to its source pixel: x = 6 and 7 both read
            // column 3. Blending at the edges between blocks would fail here.
            ASSERT_EQ(bitmap.GetPixel(10 + x, 10 + y), source.GetPixel(x / 2, y / 2)) << x << "," << y;
        }
    }
    EXPECT_EQ(bitmap.GetPixel(18, 10), kWhite);
    EXPECT_EQ(bitmap.GetPixel(9, 10), kWhite);

    // A mirrored destination flips the image.
    bitmap.Fill(kWhite);
    // Left is 14 and right is 10, so source column 0 lands at x = 13 and column 3 at x = 10. The
    // rows are not mirrored.
    dc.StretchCopy({14, 0, 10, 3}, source, {0, 0, 4, 3}, StretchMode::Nearest);
    EXPECT_EQ(bitmap.GetPixel(13, 0), source.GetPixel(0, 0));
    EXPECT_EQ(bitmap.GetPixel(10, 2), source.GetPixel(3, 2));
}

TEST_F(DeviceContextTest, OverlappingCopyWithinOneBitmapReadsTheOldPixels) {
    bitmap = Patterned(40, 30, 6);
    const Bitmap before = bitmap;
    // Source and destination overlap, shifted by (2, 1). A plain copy from the top left onwards
    // would soon read pixels it had just written and repeat the first ones, so the old pixels have
    // to be held aside or read in a suitable order.
    dc.StretchCopy({2, 1, 12, 9}, bitmap, {0, 0, 10, 8}, StretchMode::Nearest);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(bitmap.GetPixel(x + 2, y + 1), before.GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(DeviceContextTest, ShrinkingHalftoneAveragesAndBlackOnWhiteKeepsThinLines) {
    Bitmap source(8, 8, kWhite);
    for (int y = 0; y < 8; ++y) {
        source.SetPixel(3, y, kBlack);
    }
    // Each target pixel stands for a block of 4 x 4. The line at column 3 lies in the left blocks
    // and turns them wholly black; an average would give a light grey, and nearest sampling could
    // miss the line altogether.
    dc.StretchCopy({0, 0, 2, 2}, source, {0, 0, 8, 8}, StretchMode::BlackOnWhite);
    EXPECT_EQ(bitmap.GetPixel(0, 0), kBlack);
    EXPECT_EQ(bitmap.GetPixel(1, 1), kWhite);

    Bitmap checker(2, 2, kWhite);
    checker.SetPixel(0, 0, kBlack);
    checker.SetPixel(1, 1, kBlack);
    // Two black and two white pixels average to 127.5. The tolerance allows for the filter's
    // rounding.
    dc.StretchCopy({5, 5, 6, 6}, checker, {0, 0, 2, 2}, StretchMode::Halftone);
    EXPECT_NEAR(GetG(bitmap.GetPixel(5, 5)), 127.5, 3.0);
}

TEST_F(DeviceContextTest, ScaledAndRotatedWorldTransforms) {
    dc.SetWorldTransform(Transform::Scale(2, 2));
    dc.FillRect({1, 1, 3, 3}, Brush::Solid(kRed));
    EXPECT_EQ(InkBox(bitmap), (Rect{2, 2, 6, 6}));

    // On a bitmap y grows downwards, so a turn that looks counter-clockwise takes the point on the
    // right to a negative y.
    const Transform turn = Transform::Rotation(std::numbers::pi / 2);
    EXPECT_EQ(turn.Apply({10, 0}), (Point{0, -10})) << "counter-clockwise on screen";
    // Then applies the second transform after the first: (10, 0) turns to (0, -10) and is then
    // moved to (20, 10). In the other order the offset would be turned as well.
    const Transform both = Transform::Rotation(std::numbers::pi / 2).Then(Transform::Translation(20, 20));
    EXPECT_EQ(both.Apply({10, 0}), (Point{20, 10}));

    bitmap.Fill(kWhite);
    dc.SetWorldTransform(both);
    dc.FillRect({0, 0, 10, 5}, Brush::Solid(kRed));
    // The corners (0, 0), (10, 0) and (0, 5) go to (20, 20), (20, 10) and (25, 20), so the 10 x 5
    // rectangle stands upright, 5 wide and 10 high.
    EXPECT_EQ(InkBox(bitmap), (Rect{20, 10, 25, 20}));
    EXPECT_EQ(dc.GetPixel(1, 1), kRed) << "pixel access goes through the transform";
}

TEST_F(DeviceContextTest, ClipRectanglesAndSavedState) {
    dc.SetClipRect({0, 0, 10, 10});
    // Intersecting narrows the existing clip and does not replace it: 0 to 10 and 5 to 20 leave
    // columns 5 to 9, and the rows stay 0 to 9.
    dc.IntersectClipRect({5, 0, 20, 20});
    // Clip and pen are both changed between saving and restoring. The pen is compared directly,
    // with the default pen since this test had not set one; the clip shows in the fill afterwards,
    // which is again bound to columns 5 to 9.
    dc.SaveState();
    dc.ResetClip();
    dc.SetPen(Pen::Null());
    dc.RestoreState();
    EXPECT_EQ(dc.GetPen(), Pen{}) << "state restored";
    dc.FillRect({0, 0, 40, 30}, Brush::Solid(kRed));
    EXPECT_EQ(InkBox(bitmap), (Rect{5, 0, 10, 10}));
    // Reading outside the clip gives the invalid colour even though the bitmap has a pixel there,
    // and writing there is ignored. A caller cannot use the result to tell a clipped pixel from
    // one beyond the bitmap.
    EXPECT_EQ(dc.GetPixel(4, 4), kInvalidColour) << "outside the clip";
    dc.SetPixel(4, 4, kBlack);
    EXPECT_EQ(bitmap.GetPixel(4, 4), kWhite);

    dc.ResetClip();
    dc.SetPixel(4, 4, kBlack);
    EXPECT_EQ(dc.GetPixel(4, 4), kBlack);
    EXPECT_EQ(dc.GetPixel(40, 0), kInvalidColour) << "outside the bitmap";
}

TEST_F(DeviceContextTest, RegionsAreFilledAndFramedByTheirPixels) {
    const Region ellipse = Region::FromEllipse({3, 3, 20, 14});
    dc.FillRegion(ellipse, Brush::Solid(kRed));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(bitmap.GetPixel(x, y) == kRed, ellipse.Contains(x, y)) << x << "," << y;
        }
    }

    bitmap.Fill(kWhite);
    dc.FrameRegion(Region::FromRect({5, 5, 15, 15}), Brush::Solid(kBlack), 2, 1);
    // The loops go one pixel beyond the region on each side, so ink outside it would be noticed
    // too. The frame is 2 wide on the left and right, columns 5, 6, 13 and 14, and 1 high at the
    // top and bottom, rows 5 and 14.
    for (int y = 4; y < 16; ++y) {
        for (int x = 4; x < 16; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 5 && y < 15;
            const bool border = x < 7 || x >= 13 || y == 5 || y == 14;
            EXPECT_EQ(bitmap.GetPixel(x, y) == kBlack, inside && border) << x << "," << y;
        }
    }
}

TEST_F(DeviceContextTest, TextIsDrawnInsideItsExtent) {
    // The text needs more room than the fixture's 40 x 30 bitmap, so it gets a page and a context
    // of its own.
    Bitmap page(200, 60);
    DeviceContext text(page);
    Font font;
    font.height = -16;
    text.SetFont(font);
    text.SetBackgroundMode(BackgroundMode::Transparent);
    // The extent depends on the fonts installed, so the test sets only lower limits for it and
    // then measures the ink against the extent itself. One pixel of play at the sides allows for
    // glyphs that reach slightly past their advance.
    const Size extent = text.GetTextExtent(L"Hello");
    EXPECT_GT(extent.cx, 20);
    EXPECT_GE(extent.cy, 16);
    text.TextOut(50, 20, L"Hello");
    const Rect ink = InkBox(page);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.left, 50 - 1);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.right, 50 + extent.cx + 1);
    EXPECT_LE(ink.bottom, 20 + extent.cy);

    // Right and bottom alignment put the text before and above the point.
    page.Fill(kWhite);
    // The point becomes the right and bottom end of the text, so the extent is now counted back
    // from it: the ink has to lie between 150 - cx and 150, give or take one pixel.
    text.SetTextAlign(TextAlignH::Right, TextAlignV::Bottom);
    text.TextOut(150, 50, L"Hello");
    const Rect aligned = InkBox(page);
    EXPECT_LE(aligned.right, 151);
    EXPECT_LE(aligned.bottom, 50);
    EXPECT_GE(aligned.left, 150 - extent.cx - 1);
}

TEST_F(DeviceContextTest, OpaqueTextFillsItsBoxAndEscapementTurnsIt) {
    bitmap = Bitmap(120, 120); // the fixture's context follows the new pixels
    DeviceContext& text = dc;
    Font font;
    font.height = -14;
    text.SetFont(font);
    text.SetBackgroundColour(kGreen);
    // Measured while the text is level. After the quarter turn below, the same extent is used with
    // its roles exchanged: the width limits the height of the ink and the height limits its width.
    const Size extent = text.GetTextExtent(L"Abc");
    text.TextOut(10, 10, L"Abc");
    // No background mode has been set at this point, so the green corners also show that opaque is
    // the default. They lie at the first and last pixel of the text's box, where letters rarely
    // have ink.
    EXPECT_EQ(bitmap.GetPixel(10, 10), kGreen);
    EXPECT_EQ(bitmap.GetPixel(10 + extent.cx - 1, 10 + extent.cy - 1), kGreen);
    EXPECT_EQ(bitmap.GetPixel(10 + extent.cx + 1, 10), kWhite);

    // Turned a quarter counter-clockwise, the text runs upwards from the point.
    bitmap.Fill(kWhite);
    font.escapement = 900;
    text.SetFont(font);
    text.SetBackgroundMode(BackgroundMode::Transparent);
    text.TextOut(30, 100, L"Abc");
    const Rect ink = InkBox(bitmap);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_LE(ink.bottom, 101);
    EXPECT_GE(ink.top, 100 - extent.cx - 1);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 30 + extent.cy + 1);
}

TEST_F(DeviceContextTest, DeterministicMeasurerGivesExactExtents) {
    // Gives text sizes that do not depend on fonts: in these cases each character is 0.6 of the
    // height wide, so 5 characters at 20 give 60 and 3 at 10 give 18. The sign of the height makes
    // no difference, and empty text keeps its height.
    const FixedTextMeasurer measurer;
    dc.SetTextMeasurer(&measurer);
    Font font;
    font.height = -20;
    dc.SetFont(font);
    EXPECT_EQ(dc.GetTextExtent(L"Hello"), (Size{60, 20}));
    font.height = 10;
    dc.SetFont(font);
    EXPECT_EQ(dc.GetTextExtent(L"abc"), (Size{18, 10}));
    EXPECT_EQ(dc.GetTextExtent(L""), (Size{0, 10}));
    // Null returns the context to its own measuring. It also drops the pointer to the measurer,
    // which is local to this test and is destroyed before the fixture's context.
    dc.SetTextMeasurer(nullptr);
    EXPECT_NE(dc.GetTextExtent(L"abc"), (Size{18, 10})) << "back to pango";
}

TEST(DeviceContextBorrowedTest, DrawsThroughTheCallersContextWithoutPixelAccess) {
    Bitmap target(20, 20, Rgb(255, 255, 255));
    cairo_t* cr = cairo_create(target.CairoSurfaceForWriting());
    cairo_translate(cr, 5, 5); // the caller's own offset stays beneath ours
    {
        // The context only borrows cr, so it lives in a block of its own that ends before
        // cairo_destroy releases it.
        DeviceContext dc(cr);
        EXPECT_FALSE(dc.HasPixelAccess());
        EXPECT_EQ(dc.TargetBitmap(), nullptr);
        dc.FillRect({0, 0, 4, 4}, Brush::Solid(kRed));
        EXPECT_EQ(dc.GetPixel(0, 0), kInvalidColour);
        dc.SetPixel(10, 10, kBlack); // does nothing

        // An AND of black and white images is exact even as a multiply.
        Bitmap stamp(2, 1, kWhite);
        stamp.SetPixel(0, 0, kBlack);
        dc.Copy(0, 10, stamp, RasterOp::And);
    }
    cairo_destroy(cr);
    // The drawing went to the surface directly and not through the bitmap's own methods, so the
    // bitmap is told of it before its pixels are read.
    target.MarkDirty();
    // With the caller's offset of 5, the fill covers 5 to 9 both ways and the black stamp pixel
    // lands at (5, 15), which makes the bottom 16. The white half of the stamp leaves the white
    // below as it was, and the ignored SetPixel would have shown at (15, 15).
    EXPECT_EQ(InkBox(target), (Rect{5, 5, 9, 16}));
    EXPECT_EQ(target.GetPixel(5, 15), kBlack);
    EXPECT_EQ(target.GetPixel(6, 15), kWhite);
    EXPECT_EQ(target.GetPixel(15, 15), kWhite);
}

// A window on a screen scaled by 2 hands over a context in its logical
// pixels, over a surface of twice as many: at that device scale a bitmap as
// large as the surface lands on it pixel for pixel, and a 1-pixel line is one
// surface pixel wide.
TEST(DeviceContextBorrowedTest, AtTheSurfacesDeviceScaleEveryPixelIsTheSurfaces) {
    Bitmap stamp(40, 20, kWhite);
    // Black and white alternate along row 7, so a copy that is scaled or shifted by half a pixel
    // would blend them to grey. The red pixel in the last corner shows whether the whole image
    // arrives.
    for (std::int32_t x = 0; x < 40; x += 2) {
        stamp.SetPixel(x, 7, kBlack);
    }
    stamp.SetPixel(39, 19, kRed);
    for (const double scale : {1.0, 2.0, 3.0}) {
        const std::int32_t width = static_cast<std::int32_t>(40 * scale);
        Bitmap screen(width, static_cast<std::int32_t>(20 * scale), kWhite);
        cairo_surface_t* surface = screen.CairoSurfaceForWriting();
        // The device scale is set before the cairo context is made and put back to 1 before the
        // bitmap is read, so that the scale applies to this drawing alone.
        cairo_surface_set_device_scale(surface, scale, scale);
        cairo_t* cr = cairo_create(surface);
        {
            // Given the scale, the context counts in surface pixels. Without that correction, at
            // scale 2 the line at row 3 would cover rows 6 and 7 and reach twice as far as the
            // surface is wide.
            DeviceContext dc(cr, scale);
            dc.MoveTo(0, 3);
            dc.LineTo(width, 3);
        }
        cairo_destroy(cr);
        cairo_surface_set_device_scale(surface, 1.0, 1.0);
        screen.MarkDirty();
        EXPECT_EQ(InkBox(screen), (Rect{0, 3, width, 4})) << "scale " << scale;
    }

    // The stamp itself on a surface of its size at scale 2: each pixel its own.
    Bitmap screen(40, 20, kWhite);
    cairo_surface_t* surface = screen.CairoSurfaceForWriting();
    cairo_surface_set_device_scale(surface, 2.0, 2.0);
    cairo_t* cr = cairo_create(surface);
    {
        DeviceContext dc(cr, 2.0);
        // Comparing all the bytes leaves no room for smoothing: the 40 x 20 stamp must fill the
        // surface exactly, although in the window's logical pixels this surface measures only 20 x
        // 10.
        dc.Copy(0, 0, stamp);
    }
    cairo_destroy(cr);
    cairo_surface_set_device_scale(surface, 1.0, 1.0);
    screen.MarkDirty();
    EXPECT_EQ(screen.ToRgb(), stamp.ToRgb());
}

TEST(DeviceContextBorrowedTest, APdfWrittenThroughItCarriesTheDocumentsTitle) {
    testing_support::TempDir folder;
    const std::string file = (folder.Path() / "print.pdf").string();
    cairo_surface_t* pdf = cairo_pdf_surface_create(file.c_str(), 595, 842);
    cairo_t* cr = cairo_create(pdf);
    {
        DeviceContext dc(cr);
        dc.SetDocumentTitle(L"Villa Stuklijst");
        dc.Rectangle({10, 10, 50, 50});
    }
    cairo_destroy(cr);
    // Finishing the surface makes cairo write out the rest of the document, including the title.
    // The file can be read only after that.
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);
    EXPECT_NE(testing_support::ReadBytes(file).find("/Title (Villa Stuklijst)"), std::string::npos);

    // Set only while a later page is drawn (a printed range that leaves out the first), it is carried all the same.
    const std::string later = (folder.Path() / "pages-2-3.pdf").string();
    pdf = cairo_pdf_surface_create(later.c_str(), 595, 842);
    cr = cairo_create(pdf);
    // Ends a first page on which the context has drawn nothing, so the title is set when the
    // document already has a page behind it.
    cairo_show_page(cr);
    {
        DeviceContext dc(cr);
        dc.SetDocumentTitle(L"Villa");
        dc.Rectangle({10, 10, 50, 50});
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);
    EXPECT_NE(testing_support::ReadBytes(later).find("/Title (Villa)"), std::string::npos);

    // Other targets have no title to carry: nothing changes.
    Bitmap screen(10, 10, kWhite);
    cairo_t* onScreen = cairo_create(screen.CairoSurface());
    {
        DeviceContext dc(onScreen);
        // An image surface has no document data, so the call must pass without an error and leave
        // the pixels alone.
        dc.SetDocumentTitle(L"Villa");
    }
    cairo_destroy(onScreen);
    EXPECT_EQ(screen.GetPixel(5, 5), kWhite);
}

TEST(DeviceContextBorrowedTest, NullContextDrawsNothing) {
    // The cast names the constructor that takes a cairo context. With null, each drawing call has
    // to return without using it, and reading a pixel gives the invalid colour.
    DeviceContext dc(static_cast<cairo_t*>(nullptr));
    dc.Rectangle({0, 0, 10, 10});
    dc.TextOut(0, 0, L"x");
    EXPECT_EQ(dc.GetPixel(0, 0), kInvalidColour);
}

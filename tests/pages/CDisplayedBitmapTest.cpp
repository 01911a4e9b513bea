/*
 * Checks the image operations of CDisplayedBitmap pixel by pixel, from tinting and scaling to
 * turning, stacking, marks and the page grid. Small bitmaps built by the helpers go in as sources,
 * and the size, chosen pixels and often the anchor of the result are compared with values worked
 * out by hand. The Create calls put their result in the object they are called on, replacing the
 * image it held, while tinting and drawing the grid change the held image in place. Sizes are
 * often asserted with ASSERT_EQ first, so that a wrong size ends the test before pixels are read
 * at places that may not exist.
 */
#include "common/CDisplayedBitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using platform::Bitmap;
using platform::Colour;
using platform::kBlack;
using platform::kWhite;
using platform::Point;
using platform::Rect;
using platform::Rgb;

namespace {

// A bitmap whose pixel (x, y) has the colour Rgb(x, y, 7): every pixel tells where it came from.
Bitmap Numbered(std::int32_t w, std::int32_t h) {
    // The blue of 7 keeps even pixel (0, 0) apart from kBlack, and keeps numbered pixels apart
    // from kWhite, so none can be mistaken for a drawn line or for background. The coordinates go
    // straight into colour channels, so they identify a pixel only while they stay at or below
    // 255.
    Bitmap b(w, h);
    for (std::int32_t y = 0; y < h; ++y) {
        for (std::int32_t x = 0; x < w; ++x) {
            b.SetPixel(x, y, Rgb(x, y, 7));
        }
    }
    return b;
}

// Sets just the listed points and leaves the rest at the constructor's fill, which the tests rely
// on being white. Marking opposite corners, such as (0, 0) and (9, 4) of a 10 by 5 item, lets two
// pixel checks pin both the place and the extent of a copy.
Bitmap WithBlackPixels(std::int32_t w, std::int32_t h, std::initializer_list<Point> points) {
    Bitmap b(w, h);
    for (const Point& p : points) {
        b.SetPixel(p.x, p.y, kBlack);
    }
    return b;
}

// The right and bottom edges are exclusive, so Rect{1, 1, 25, 15} leaves out a frame line at
// column 25 or row 15. An empty rectangle gives true without reading a pixel.
bool AllWhite(const Bitmap& b, const Rect& r) {
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        for (std::int32_t x = r.left; x < r.right; ++x) {
            if (b.GetPixel(x, y) != kWhite) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(CDisplayedBitmapTest, NewObjectHasNoImageAndTheOriginAsAnchor) {
    CDisplayedBitmap b;
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.GetAnchor(), (Point{0, 0}));
    CDisplayedBitmap held(Bitmap(3, 2), Point{1, 2});
    EXPECT_EQ(held.Width(), 3);
    EXPECT_EQ(held.GetAnchor(), (Point{1, 2}));
    // Attach swaps the image alone: the width goes from 3 to 5 while the anchor stays at (1, 2).
    held.Attach(Bitmap(5, 4));
    EXPECT_EQ(held.Width(), 5);
    EXPECT_EQ(held.GetAnchor(), (Point{1, 2}));
}

// Each channel becomes colour + old * (255 - colour) / 255, with the division rounded down. A
// white pixel is skipped, because the formula would otherwise turn it into a colour and tint the
// background too.
TEST(CDisplayedBitmapTest, TintBlendsEachChannelOfNonWhitePixels) {
    CDisplayedBitmap b(Bitmap(3, 1));
    b.SetPixel(0, 0, kBlack);
    b.SetPixel(1, 0, Rgb(100, 200, 254));
    b.TintNonWhitePixels(Rgb(50, 0, 255));
    EXPECT_EQ(b.GetPixel(0, 0), Rgb(50, 0, 255)); // black becomes the colour
    // 50 + floor(100 * 205 / 255) = 130; 0 + 200; 255 + 0
    EXPECT_EQ(b.GetPixel(1, 0), Rgb(130, 200, 255));
    EXPECT_EQ(b.GetPixel(2, 0), kWhite);

    // The two ends of the formula: tinting with black adds 0 and keeps 255/255 of the old value,
    // so nothing changes, while white adds 255 and keeps nothing of the old value.
    CDisplayedBitmap black(Bitmap(1, 1, Rgb(10, 20, 30)));
    black.TintNonWhitePixels(kBlack);
    EXPECT_EQ(black.GetPixel(0, 0), Rgb(10, 20, 30));
    CDisplayedBitmap white(Bitmap(1, 1, Rgb(10, 20, 30)));
    white.TintNonWhitePixels(kWhite);
    EXPECT_EQ(white.GetPixel(0, 0), kWhite);
}

// Both sides are multiplied by the factor and truncated, so 30 * 1.25 = 37.5 gives 37, and the
// anchor goes to the bottom left. With keepHeight only the width is scaled, and a height below 10
// puts the anchor at half of it: 7 / 2 = 3. In the last case 7 * (61.0 / 7) may land just under 61
// in floating point, where plain truncation would give 60.
TEST(CDisplayedBitmapTest, ScaledCopySizesAndAnchors) {
    struct Case {
        const char* what;
        std::int32_t w, h;
        double factor;
        bool keepHeight;
        std::int32_t ew, eh;
        Point anchor;
    };
    const Case cases[] = {
        {"halved", 20, 10, 0.5, false, 10, 5, {0, 5}},
        {"sizes truncate", 25, 25, 0.6, false, 15, 15, {0, 15}},
        {"stretched to a line", 40, 30, 1.25, false, 50, 37, {0, 37}},
        {"kept height below 10 anchors at half", 40, 7, 2.0, true, 80, 7, {0, 3}},
        {"kept height of 10 anchors at the bottom", 40, 10, 0.5, true, 20, 10, {0, 10}},
        {"stretched to a whole length loses no unit to rounding", 7, 7, 61.0 / 7, false, 61, 61, {0, 61}},
    };
    for (const Case& c : cases) {
        CDisplayedBitmap b;
        b.CreateScaledCopy(Bitmap(c.w, c.h, kBlack), c.factor, c.keepHeight, false);
        EXPECT_EQ(b.Width(), c.ew) << c.what;
        EXPECT_EQ(b.Height(), c.eh) << c.what;
        EXPECT_EQ(b.GetAnchor(), c.anchor) << c.what;
    }
}

TEST(CDisplayedBitmapTest, ScaledCopyGreysOnlyBelowTheThreshold) {
    const Bitmap source = WithBlackPixels(20, 20, {{4, 4}, {5, 4}, {4, 5}, {5, 5}});
    CDisplayedBitmap grey;
    grey.CreateScaledCopy(source, 0.5, false, true);
    EXPECT_EQ(grey.GetPixel(2, 2), Rgb(175, 175, 175));
    EXPECT_EQ(grey.GetPixel(8, 8), kWhite);

    CDisplayedBitmap notAsked;
    notAsked.CreateScaledCopy(source, 0.5, false, false);
    EXPECT_NE(notAsked.GetPixel(2, 2), Rgb(175, 175, 175));

    CDisplayedBitmap large;
    large.CreateScaledCopy(Bitmap(20, 20, kBlack), 0.6, false, true);
    EXPECT_EQ(large.GetPixel(5, 5), kBlack);
}

// The factors reach an unusable size in different ways: 20 * 0.01 = 0.2 truncates to 0, NaN fails
// every ordered comparison, and 20 * 1e12 does not fit a 32-bit size, where converting the double
// would be undefined. The target starts with an image and an anchor, so the test also shows that
// the old image does not survive a refused copy.
TEST(CDisplayedBitmapTest, ScaledCopyOfABadFactorIsEmpty) {
    for (double factor :
         {0.0, -1.0, 0.01, std::numeric_limits<double>::quiet_NaN(), 1e12, std::numeric_limits<double>::infinity()}) {
        CDisplayedBitmap b(Bitmap(5, 5), Point{9, 9});
        b.CreateScaledCopy(Bitmap(20, 20, kBlack), factor, false, true);
        EXPECT_TRUE(b.IsEmpty()) << factor;
        EXPECT_GE(b.GetAnchor().y, 0) << factor;
    }
}

TEST(CDisplayedBitmapTest, RotatedCopyTurnsPixelsSizeAndAnchor) {
    const CDisplayedBitmap source(Numbered(3, 2), Point{0, 2});

    CDisplayedBitmap same;
    same.CreateRotatedCopy(source, 0.0);
    EXPECT_EQ(same.Width(), 3);
    EXPECT_EQ(same.Height(), 2);
    EXPECT_EQ(same.GetPixel(2, 1), Rgb(2, 1, 7));
    EXPECT_EQ(same.GetAnchor(), (Point{0, 2}));

    // A quarter turn counter-clockwise: source pixel (x, y) lands on (y, W - 1 - x).
    CDisplayedBitmap quarter;
    quarter.CreateRotatedCopy(source, std::numbers::pi / 2);
    ASSERT_EQ(quarter.Width(), 2);
    ASSERT_EQ(quarter.Height(), 3);
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(quarter.GetPixel(y, 2 - x), Rgb(x, y, 7)) << x << "," << y;
        }
    }
    // The anchor is a point on the pixel edges, not a pixel, so it turns without the - 1 of the
    // pixel rule: (x, y) goes to (y, W - x), here (0, 2) to (2, 3 - 0).
    EXPECT_EQ(quarter.GetAnchor(), (Point{2, 3}));

    // Three quarters, as the diagram icons are turned: the bottom-left anchor goes to the origin.
    CDisplayedBitmap icon;
    icon.CreateRotatedCopy(source, 4.71238898038469);
    ASSERT_EQ(icon.Width(), 2);
    ASSERT_EQ(icon.Height(), 3);
    // Here source pixel (x, y) lands on (H - 1 - y, x): with H = 2, (0, 0) goes to (1, 0) and (2,
    // 1) to (0, 2).
    EXPECT_EQ(icon.GetPixel(1, 0), Rgb(0, 0, 7));
    EXPECT_EQ(icon.GetPixel(0, 2), Rgb(2, 1, 7));
    EXPECT_EQ(icon.GetAnchor(), (Point{0, 0}));

    // An eighth turn of a 10 by 10 square: corners at 7.07 on either side.
    CDisplayedBitmap eighth;
    eighth.CreateRotatedCopy(CDisplayedBitmap(Bitmap(10, 10, kBlack), Point{0, 10}), std::numbers::pi / 4);
    // The side is 10 * sqrt(2) = 14.14, cut to 14. The anchor lies (-5, 5) from the centre of the
    // source, turns to (0, 7.07), and so ends at the middle of the bottom edge. The corners of the
    // new image lie outside the turned square and stay white.
    EXPECT_EQ(eighth.Width(), 14);
    EXPECT_EQ(eighth.Height(), 14);
    EXPECT_EQ(eighth.GetAnchor(), (Point{7, 14}));
    EXPECT_EQ(eighth.GetPixel(7, 7), kBlack);
    EXPECT_EQ(eighth.GetPixel(0, 0), kWhite);
}

// Row y moves to H - 1 - y, so with 3 rows the top row shows source row 2. The anchor, again an
// edge point, moves to H - y = 3 - 3 = 0 and keeps its x.
TEST(CDisplayedBitmapTest, FlippedCopyReversesRowsAndMirrorsTheAnchor) {
    const CDisplayedBitmap source(Numbered(2, 3), Point{1, 3});
    CDisplayedBitmap b;
    b.CreateFlippedCopy(source);
    ASSERT_EQ(b.Width(), 2);
    ASSERT_EQ(b.Height(), 3);
    EXPECT_EQ(b.GetPixel(0, 0), Rgb(0, 2, 7));
    EXPECT_EQ(b.GetPixel(1, 2), Rgb(1, 0, 7));
    EXPECT_EQ(b.GetAnchor(), (Point{1, 0}));
}

// The result has to be complete before it replaces the held image; writing rows while still
// reading them would flip already flipped data. The flip moves the anchor from 1 to 3 - 1 = 2, and
// the middle row stays in place, so the crop at (1, 1) still finds source pixel (1, 1).
TEST(CDisplayedBitmapTest, SourceMayBeTheObjectItself) {
    CDisplayedBitmap b(Numbered(2, 3), Point{0, 1});
    b.CreateFlippedCopy(b);
    EXPECT_EQ(b.GetPixel(0, 0), Rgb(0, 2, 7));
    EXPECT_EQ(b.GetAnchor(), (Point{0, 2}));
    b.CreateCroppedCopy(b, Rect{1, 1, 2, 3});
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.GetPixel(0, 0), Rgb(1, 1, 7));
}

TEST(CDisplayedBitmapTest, CroppedAndCentredCopies) {
    const Bitmap source = Numbered(4, 3);
    CDisplayedBitmap cropped(Bitmap(), Point{5, 6});
    // The rectangle is 6 - 2 = 4 wide, but the source ends at column 4, so the result keeps the
    // full size and its last two columns are white. The anchor set beforehand is left alone.
    cropped.CreateCroppedCopy(source, Rect{2, 1, 6, 3});
    ASSERT_EQ(cropped.Width(), 4);
    ASSERT_EQ(cropped.Height(), 2);
    EXPECT_EQ(cropped.GetPixel(0, 0), Rgb(2, 1, 7));
    EXPECT_EQ(cropped.GetPixel(1, 1), Rgb(3, 2, 7));
    EXPECT_EQ(cropped.GetPixel(2, 0), kWhite); // beyond the source
    EXPECT_EQ(cropped.GetAnchor(), (Point{5, 6}));
    // Left equals right, so the width is 0 and the image held so far is dropped.
    cropped.CreateCroppedCopy(source, Rect{3, 0, 3, 2});
    EXPECT_TRUE(cropped.IsEmpty());

    CDisplayedBitmap centred;
    // Only the size of the rectangle counts, 11 by 8, not its position at (100, 100).
    centred.CreateCenteredCopy(source, Rect{100, 100, 111, 108});
    ASSERT_EQ(centred.Width(), 11);
    ASSERT_EQ(centred.Height(), 8);
    EXPECT_EQ(centred.GetPixel(3, 2), Rgb(0, 0, 7)); // ((11 - 4) / 2, (8 - 3) / 2)
    EXPECT_EQ(centred.GetPixel(2, 2), kWhite);
    // The offsets turn negative, (2 - 4) / 2 = -1 and (1 - 3) / 2 = -1, so source pixel (1, 1)
    // comes to (0, 0).
    centred.CreateCenteredCopy(source, Rect{0, 0, 2, 1}); // smaller: the middle of the source
    EXPECT_EQ(centred.GetPixel(0, 0), Rgb(1, 1, 7));
}

// The frame adds 6 columns and 9 rows to the 4 by 2 source. Black lines run at rows 0, 3 and 10,
// and the source starts at (3, 6), so its last pixel (3, 1) is found at (6, 7).
TEST(CDisplayedBitmapTest, FramedCopyHasADoubledTopEdge) {
    CDisplayedBitmap b;
    b.CreateFramedCopy(Numbered(4, 2));
    ASSERT_EQ(b.Width(), 10);
    ASSERT_EQ(b.Height(), 11);
    for (std::int32_t x = 0; x < 10; ++x) {
        EXPECT_EQ(b.GetPixel(x, 0), kBlack);
        EXPECT_EQ(b.GetPixel(x, 3), kBlack);
        EXPECT_EQ(b.GetPixel(x, 10), kBlack);
    }
    EXPECT_EQ(b.GetPixel(0, 5), kBlack);
    EXPECT_EQ(b.GetPixel(9, 5), kBlack);
    EXPECT_EQ(b.GetPixel(4, 1), kWhite);
    EXPECT_EQ(b.GetPixel(3, 6), Rgb(0, 0, 7));
    EXPECT_EQ(b.GetPixel(6, 7), Rgb(3, 1, 7));
}

// Items repeat every 5 + 2 = 7 rows, and the base comes after count - 1 of these steps, at row 14
// for a count of 3. The last argument adds the lead of 13 rows below the base.
TEST(CDisplayedBitmapTest, StackedCopyPlacesBaseItemsAndLine) {
    const Bitmap base = WithBlackPixels(10, 8, {{0, 0}, {9, 7}});
    Bitmap item = WithBlackPixels(10, 5, {{0, 0}, {9, 4}});
    item.SetPixel(1, 0, Rgb(200, 100, 255));

    CDisplayedBitmap b;
    b.CreateStackedCopy(base, item, 3, true);
    ASSERT_EQ(b.Width(), 10);
    ASSERT_EQ(b.Height(), 35);            // (5 + 2) * 2 + 8 + 13
    EXPECT_EQ(b.GetPixel(0, 14), kBlack); // the base above the lead
    EXPECT_EQ(b.GetPixel(9, 21), kBlack);
    EXPECT_EQ(b.GetPixel(0, 0), kBlack);             // the first item at the top
    EXPECT_EQ(b.GetPixel(0, 7), kBlack);             // the second one 7 lower
    EXPECT_EQ(b.GetPixel(1, 7), Rgb(200, 100, 255)); // ANDed over white
    // The line runs down the middle column, 10 / 2 = 5, from the item height to the last row.
    EXPECT_EQ(b.GetPixel(5, 4), kWhite);             // the line starts under the first item
    EXPECT_EQ(b.GetPixel(5, 5), kBlack);
    EXPECT_EQ(b.GetPixel(5, 34), kBlack);
    EXPECT_EQ(b.GetPixel(4, 30), kWhite);

    CDisplayedBitmap lone;
    // With a count of 1 there are no steps above the base and no lead below it, so the height is
    // that of the base alone.
    lone.CreateStackedCopy(base, item, 1, false);
    ASSERT_EQ(lone.Height(), 8);
    EXPECT_EQ(lone.GetPixel(0, 0), kBlack);
    EXPECT_EQ(lone.GetPixel(5, 4), kWhite);
    EXPECT_EQ(lone.GetPixel(5, 5), kBlack); // the line from the item height to the bottom
    EXPECT_EQ(lone.GetPixel(5, 7), kBlack);

    for (std::int32_t count : {0, -3}) {
        CDisplayedBitmap none(Bitmap(2, 2));
        none.CreateStackedCopy(base, item, count, true);
        EXPECT_TRUE(none.IsEmpty()) << count;
    }
}

// The lamp is 9 by 15, and its two black corners pin its place. Below the symbol it starts at row
// 25, giving a height of 25 + 15 = 40; for Wissel it starts at row 17, inside the symbol, giving
// 17 + 15 = 32. The x of 8 is the centred position, (25 - 9) / 2.
TEST(CDisplayedBitmapTest, CopyWithLampByType) {
    Bitmap symbol(25, 25, Rgb(0xF0, 0x0F, 0xFF));
    symbol.SetPixel(12, 24, kWhite);
    const Bitmap lamp = WithBlackPixels(9, 15, {{0, 0}, {8, 14}});

    struct Case {
        const wchar_t* type;
        std::int32_t height;
        Point lampAt;
    };
    for (const Case& c : {Case{L"Gewoon", 40, {1, 25}}, Case{L"Dimmer", 40, {1, 25}}, Case{L"Serie", 40, {8, 25}},
                          Case{L"Wissel", 32, {8, 17}}}) {
        CDisplayedBitmap b;
        b.CreateCopyWithLamp(symbol, lamp, c.type);
        ASSERT_EQ(b.Width(), 25);
        ASSERT_EQ(b.Height(), c.height);
        EXPECT_EQ(b.GetPixel(c.lampAt.x, c.lampAt.y), kBlack);
        EXPECT_EQ(b.GetPixel(c.lampAt.x + 8, c.lampAt.y + 14), kBlack);
    }
    // Where the lamp overlaps the symbol, its white leaves the symbol and its black stays.
    CDisplayedBitmap overlap;
    overlap.CreateCopyWithLamp(symbol, lamp, L"Kruis");
    EXPECT_EQ(overlap.GetPixel(9, 18), Rgb(0xF0, 0x0F, 0xFF));
    EXPECT_EQ(overlap.GetPixel(12, 24), kWhite);
}

TEST(CDisplayedBitmapTest, FadedCopyKeepsWhitensOrBlends) {
    const Bitmap source = Numbered(4, 4);
    CDisplayedBitmap full;
    full.CreateFadedCopy(source, 255);
    EXPECT_EQ(full.GetPixel(3, 2), Rgb(3, 2, 7));
    CDisplayedBitmap none;
    none.CreateFadedCopy(source, 0);
    EXPECT_TRUE(AllWhite(none, Rect{0, 0, 4, 4}));
    EXPECT_EQ(none.Width(), 4);
    CDisplayedBitmap half;
    // Opacity 128 on black leaves 255 - 128 = 127 of the white background; the tolerance of 1
    // allows for either way of rounding.
    half.CreateFadedCopy(Bitmap(2, 2, kBlack), 128);
    EXPECT_NEAR(platform::GetR(half.GetPixel(1, 1)), 127, 1);
}

// The symbol is centred under the header, starting at row 18. The frame is at least 26 wide, and
// each mark takes a slot of 15, so four marks make it 60 and move the symbol to (60 - 20) / 2 =
// 20. The extension button gets 20 extra columns to the right of the frame.
TEST(CDisplayedBitmapTest, CopyWithMarksLaysOutHeaderAndExtension) {
    const Bitmap symbol = WithBlackPixels(20, 10, {{0, 0}});

    CDisplayedBitmap extensionOnly;
    extensionOnly.CreateCopyWithMarks(symbol, false, false, false, false, true);
    ASSERT_EQ(extensionOnly.Width(), 46); // frame 26 + 20
    ASSERT_EQ(extensionOnly.Height(), 31);
    EXPECT_TRUE(AllWhite(extensionOnly, Rect{1, 1, 25, 15})); // a header without marks
    EXPECT_EQ(extensionOnly.GetPixel(0, 0), kBlack);
    EXPECT_EQ(extensionOnly.GetPixel(25, 15), kBlack);
    EXPECT_EQ(extensionOnly.GetPixel(3, 18), kBlack); // the symbol at ((26 - 20) / 2, 18)
    EXPECT_EQ(extensionOnly.GetPixel(28, 7), kBlack); // the stub to the extension button
    EXPECT_EQ(extensionOnly.GetPixel(36, 2), kBlack); // top of its outer circle

    CDisplayedBitmap all;
    all.CreateCopyWithMarks(symbol, true, true, true, true, false);
    ASSERT_EQ(all.Width(), 60); // four slots are wider than the symbol
    EXPECT_EQ(all.GetPixel(20, 18), kBlack);
    EXPECT_EQ(all.GetPixel(7, 2), kBlack);      // push button circle
    EXPECT_EQ(all.GetPixel(15 + 8, 2), kBlack); // first wireless arc
    EXPECT_EQ(all.GetPixel(30 + 7, 5), kBlack); // clock hand
    EXPECT_EQ(all.GetPixel(45 + 3, 2), kBlack); // inner detection arc
    EXPECT_FALSE(AllWhite(all, Rect{1, 1, 59, 15}));

    // Slots are handed out only to marks that are set: the clock, third in the full row at 30 + 7,
    // moves to column 7 when it is alone.
    CDisplayedBitmap programmedOnly;
    programmedOnly.CreateCopyWithMarks(symbol, false, false, true, false, false);
    EXPECT_EQ(programmedOnly.GetPixel(7, 5), kBlack); // the clock takes the first slot
}

// The page is larger than the frame, so the margins on the left, right and bottom can be checked
// for white. Points (55, 790) and (55, 500) share a column, so the darker colour of the second
// comes from its row, which carries a coarse line.
TEST(CDisplayedBitmapTest, GridCoversTheDrawingFrameOnly) {
    CDisplayedBitmap page(Bitmap(1430, 830));
    page.DrawGrid();
    EXPECT_EQ(page.GetPixel(10, 5), Rgb(239, 239, 245));
    EXPECT_EQ(page.GetPixel(55, 790), Rgb(239, 239, 245));
    EXPECT_EQ(page.GetPixel(100, 55), Rgb(224, 224, 235));
    EXPECT_EQ(page.GetPixel(55, 500), Rgb(224, 224, 235));
    EXPECT_EQ(page.GetPixel(5, 5), kWhite);
    EXPECT_EQ(page.GetPixel(1420, 5), kWhite);
    EXPECT_EQ(page.GetPixel(5, 815), kWhite);
}

/*
 * Checks that the rectangle a DeviceContext reports as drawn holds every pixel its calls have
 * changed. A table of drawing calls is run under a table of transforms and clips, each pair on a
 * white bitmap of its own, and the ink found by scanning the pixels is compared with DrawnBox.
 * Further tests take shapes whose ink is hard to bound under uneven or skewed transforms, follow
 * how the box grows, is cut to the surface and is reset, and compare the box of a text measured
 * beforehand with the one noted when it is drawn.
 */
#include "platform/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

// The smallest rectangle holding every pixel that is not white; empty when all are white.
Rect InkBox(const Bitmap& b) {
    // The bytes come three to a pixel, row after row without padding, which the index below counts
    // on: on a bitmap 150 wide, pixel (2, 1) starts at (150 + 2) * 3 = 456.
    const std::vector<std::uint8_t> rgb = b.ToRgb();
    // The box starts inside out, so that the first ink pixel sets all four sides: from {150, 110,
    // 0, 0}, a pixel at (7, 4) gives {7, 4, 8, 5}. Right and bottom are exclusive, hence the + 1.
    Rect box{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * b.Width() + x) * 3;
            // The AND of the three channels is 0xFF only if each of them is, so one darker channel
            // is enough to count as ink.
            if ((rgb[at] & rgb[at + 1] & rgb[at + 2]) != 0xFF) {
                box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
            }
        }
    }
    return box.IsEmpty() ? Rect{} : box;
}

// An empty inner rectangle is held by whatever outer one, even an empty one, so a call that leaves
// no ink passes with an empty box. Shared edges count as held.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.IsEmpty() || (outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
                               outer.bottom >= inner.bottom);
}

std::string Show(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Dark, distinct pixels, so that copies and ANDs of it leave ink.
Bitmap Patterned(int w, int h) {
    // Masking with 0x7F keeps each channel at 127 or less, so no pixel can be mistaken for the
    // white background. Pixel (3, 3) becomes (111, 177 & 127 = 49, 117). An AND onto white gives
    // the source pixel itself, so both raster operations leave the same visible ink.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            b.SetPixel(x, y, Rgb((x * 37) & 0x7F, (y * 59) & 0x7F, (x * y * 13) & 0x7F));
        }
    }
    return b;
}

// The escapement is in tenths of a degree, counter-clockwise: 900 turns the text a quarter so that
// it runs upwards. The height is passed on with its sign, and callers use both signs.
Font TextFont(std::int32_t height, std::int32_t escapement, bool italic = false, bool bold = false) {
    Font font;
    font.height = height;
    font.escapement = escapement;
    font.italic = italic;
    font.weight = bold ? 700 : 400;
    return font;
}

// One named sequence of calls. It runs on a newly made context, so it sets just the state it cares
// about and leaves the rest at the defaults. The name goes into the failure trace and must be a
// string that outlives the table.
struct Drawing {
    const char* name;
    std::function<void(DeviceContext&)> draw;
};

std::vector<Drawing> EveryDrawingCall() {
    // The lambdas below use this bitmap without capturing it, which works because it is static: it
    // still exists when they run, after this function has returned.
    static const Bitmap source = Patterned(30, 20);
    std::vector<Drawing> drawings;
    auto line = [](Pen pen, Point a, Point b) {
        // The pen and the points are captured by value, since the closure runs long after the
        // arguments and the loop variable are gone.
        return [pen, a, b](DeviceContext& dc) {
            dc.SetPen(pen);
            dc.MoveTo(a.x, a.y);
            dc.LineTo(b.x, b.y);
        };
    };
    // Odd and even widths both occur, as a stroke centred on its path spreads differently over the
    // pixel rows: width 1 fills one row, width 2 has a whole pixel on either side of the path.
    for (std::int32_t width = 1; width <= 7; ++width) {
        drawings.push_back({"solid line", line(Pen::Solid(kRed, width), {20, 30}, {90, 70})});
        drawings.push_back({"horizontal line", line(Pen::Solid(kRed, width), {20, 30}, {90, 30})});
        drawings.push_back({"dashed line", line(Pen::Dashed(kRed, width), {90, 20}, {25, 80})});
        drawings.push_back({"dotted line", line(Pen::Dotted(kRed, width), {30, 80}, {30, 20})});
        drawings.push_back({"dash-dot line", line(Pen{PenStyle::DashDot, width, kRed}, {10, 10}, {100, 15})});
        drawings.push_back({"zero length line", line(Pen::Solid(kRed, width), {50, 50}, {50, 50})});
        // The turn at (100, 30) opens 20 over a length of 80, about 14 degrees. A mitre that is
        // not cut off would reach about four pen widths past the vertex, so a box padded by half
        // the pen width would be too small.
        drawings.push_back({"polyline with a sharp corner", [width](DeviceContext& dc) {
                                dc.SetPen(Pen::Solid(kRed, width));
                                dc.Polyline({{20, 20}, {100, 30}, {20, 40}, {60, 90}});
                            }});
        drawings.push_back({"polygon with a spike", [width](DeviceContext& dc) {
                                dc.SetPen(Pen::Solid(kBlue, width));
                                dc.SetBrush(Brush::Solid(kRed));
                                dc.Polygon({{30, 30}, {100, 40}, {30, 42}, {50, 90}});
                            }});
        drawings.push_back({"rectangle", [width](DeviceContext& dc) {
                                dc.SetPen(Pen::Dashed(kBlue, width));
                                dc.Rectangle({25, 20, 95, 80});
                            }});
        drawings.push_back({"ellipse", [width](DeviceContext& dc) {
                                dc.SetPen(Pen::Solid(kBlue, width));
                                dc.SetBrush(Brush::Hatched(HatchStyle::DiagonalCross, kRed));
                                dc.Ellipse({25, 20, 95, 80});
                            }});
        // The end points only give directions from the centre (60, 55). Counter-clockwise, this
        // arc goes from the upper right over the top and the left side to the lower left.
        drawings.push_back({"arc", [width](DeviceContext& dc) {
                                dc.SetPen(Pen::Solid(kBlue, width));
                                dc.Arc({20, 20, 100, 90}, {100, 20}, {20, 90});
                            }});
    }
    drawings.push_back({"rectangle without a pen", [](DeviceContext& dc) {
                            dc.SetPen(Pen::Null());
                            dc.SetBrush(Brush::Solid(kRed));
                            dc.Rectangle({25, 20, 95, 80});
                        }});
    drawings.push_back({"tiny ellipse", [](DeviceContext& dc) { dc.Ellipse({40, 40, 41, 41}); }});
    // From straight above the centre to straight left of it the clockwise way is the long one,
    // three quarters of the ellipse, passing the right side and the bottom.
    drawings.push_back({"clockwise arc", [](DeviceContext& dc) {
                            dc.SetArcDirection(ArcDirection::Clockwise);
                            dc.Arc({20, 20, 100, 90}, {60, 20}, {20, 55});
                        }});
    // Antialiasing also tints pixels that a shape covers only in part, and these count as ink, so
    // the box has to be rounded outwards.
    drawings.push_back({"antialiased wide line and ellipse", [](DeviceContext& dc) {
                            dc.SetAntialias(true);
                            dc.SetPen(Pen::Solid(kRed, 5));
                            dc.MoveTo(20, 75);
                            dc.LineTo(95, 22);
                            dc.Ellipse({30, 30, 61, 47});
                        }});
    for (HatchStyle hatch : {HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::ForwardDiagonal,
                             HatchStyle::BackwardDiagonal, HatchStyle::Cross, HatchStyle::DiagonalCross}) {
        drawings.push_back({"hatched fill", [hatch](DeviceContext& dc) {
                                dc.SetBackgroundMode(BackgroundMode::Transparent);
                                dc.FillRect({22, 18, 80, 70}, Brush::Hatched(hatch, kBlue));
                            }});
    }
    drawings.push_back({"solid fill", [](DeviceContext& dc) { dc.FillRect({22, 18, 80, 70}, Brush::Solid(kRed)); }});
    drawings.push_back({"fill of a region", [](DeviceContext& dc) {
                            Region region = Region::FromPolygon({{30, 20}, {100, 50}, {40, 85}});
                            // At these rows the triangle starts right of x = 36, so the rectangle
                            // is a separate part. The box has to span both and begin at x = 10,
                            // not at the triangle's left corner.
                            region.Combine(Region::FromRect({10, 60, 30, 70}), RegionCombine::Union);
                            dc.FillRegion(region, Brush::Solid(kRed));
                        }});
    drawings.push_back({"frame of a region", [](DeviceContext& dc) {
                            dc.FrameRegion(Region::FromEllipse({25, 20, 95, 80}), Brush::Solid(kRed), 3, 2);
                        }});
    struct TextCase {
        Font font;
        TextAlignH h;
        TextAlignV v;
        BackgroundMode mode;
        const wchar_t* text;
    };
    // The cases mix level, slanted, quarter-turned and upside-down text with different anchors.
    // Italic letters and ones such as j and f can reach past their advance width, and opaque mode
    // adds a filled background whose corners turn along with the text.
    const TextCase texts[] = {
        {TextFont(-14, 0), TextAlignH::Left, TextAlignV::Top, BackgroundMode::Opaque, L"Kring A1"},
        {TextFont(-14, 0, true, true), TextAlignH::Right, TextAlignV::Baseline, BackgroundMode::Transparent,
         L"fjord Åg"},
        {TextFont(-18, 450), TextAlignH::Centre, TextAlignV::Bottom, BackgroundMode::Opaque, L"Schakelaar"},
        {TextFont(-12, 900), TextAlignH::Left, TextAlignV::Top, BackgroundMode::Transparent, L"3G2,5"},
        {TextFont(-16, 1800, true), TextAlignH::Left, TextAlignV::Baseline, BackgroundMode::Transparent, L"jÿ/|"},
        {TextFont(20, 2700), TextAlignH::Right, TextAlignV::Top, BackgroundMode::Opaque, L"XVB"},
    };
    for (const TextCase& t : texts) {
        // The case is copied into the closure because the array of cases is local to this
        // function.
        drawings.push_back({"text", [t](DeviceContext& dc) {
                                dc.SetFont(t.font);
                                dc.SetTextAlign(t.h, t.v);
                                dc.SetBackgroundMode(t.mode);
                                dc.SetBackgroundColour(kBlue);
                                dc.TextOut(60, 50, t.text);
                            }});
    }
    drawings.push_back({"underlined text", [](DeviceContext& dc) {
                            Font font = TextFont(-15, 0, true);
                            font.underline = true;
                            dc.SetFont(font);
                            dc.SetBackgroundMode(BackgroundMode::Transparent);
                            dc.TextOut(40, 40, L"gyp");
                        }});
    drawings.push_back({"pixels", [](DeviceContext& dc) {
                            dc.SetPixel(33, 44, kRed);
                            dc.SetPixel(97, 12, kBlue);
                        }});
    for (RasterOp op : {RasterOp::Copy, RasterOp::And}) {
        drawings.push_back({"copy", [op](DeviceContext& dc) { dc.Copy(40, 35, source, op); }});
        // Only 20 x 14 of the 30 x 20 source pixels land on the surface when the world is not
        // moved, so the reported box has to be cut at the left and top.
        drawings.push_back(
            {"copy reaching beyond the surface", [op](DeviceContext& dc) { dc.Copy(-10, -6, source, op); }});
        for (StretchMode mode : {StretchMode::Nearest, StretchMode::Halftone, StretchMode::BlackOnWhite}) {
            drawings.push_back({"stretched copy", [op, mode](DeviceContext& dc) {
                                    dc.StretchCopy({20, 15, 100, 75}, source, {0, 0, 30, 20}, mode, op);
                                }});
            drawings.push_back({"shrunk copy of a part", [op, mode](DeviceContext& dc) {
                                    dc.StretchCopy({50, 40, 62, 47}, source, {5, 2, 30, 20}, mode, op);
                                }});
            // Left is greater than right and top greater than bottom, which mirrors the image both
            // ways. A box taken over from this rectangle unchanged would count as empty, so its
            // sides have to be put in order.
            drawings.push_back({"mirrored copy", [op, mode](DeviceContext& dc) {
                                    dc.StretchCopy({90, 70, 30, 20}, source, {0, 0, 30, 20}, mode, op);
                                }});
        }
        // Both rectangles are 15 x 12, so under a whole-pixel world each source pixel meets
        // exactly one destination pixel.
        drawings.push_back({"unscaled copy of a part", [op](DeviceContext& dc) {
                                dc.StretchCopy({41, 33, 56, 45}, source, {7, 4, 22, 16}, StretchMode::Nearest, op);
                            }});
    }
    drawings.push_back({"copy within the surface", [](DeviceContext& dc) {
                            // The red block gives the copy something to move. The source rectangle
                            // is wider than the block, so the copy carries white margins as well,
                            // and source and target are the same bitmap.
                            dc.FillRect({10, 10, 30, 25}, Brush::Solid(kRed));
                            Bitmap& self = *dc.TargetBitmap();
                            dc.StretchCopy({60, 50, 90, 80}, self, {5, 5, 35, 35}, StretchMode::Nearest);
                        }});
    // At alpha 128 over white the brightest source channel, 127, comes out near 191, so each
    // copied pixel still differs from white and is found as ink.
    drawings.push_back({"alpha copy", [](DeviceContext& dc) {
                            dc.AlphaCopy({30, 30, 90, 70}, source, {0, 0, 30, 20}, 128);
                        }});
    drawings.push_back({"keyed copy", [](DeviceContext& dc) {
                            dc.TransparentCopy({30, 30, 90, 70}, source, {0, 0, 30, 20}, source.GetPixel(3, 3));
                        }});
    // Black mask pixels let the source through and white ones keep the target, so this mask leaves
    // a single hole at (2, 2).
    drawings.push_back({"masked copy", [](DeviceContext& dc) {
                            Bitmap mask(30, 20, kBlack);
                            mask.SetPixel(2, 2, kWhite);
                            dc.MaskedCopy(45, 55, source, mask);
                        }});
    return drawings;
}

struct Setting {
    const char* name;
    Transform world;
    std::optional<Rect> clip;
};

// The translations bring the drawings back onto the surface. Mirroring alone would send each x to
// -x and off the left side; adding 150 makes it 150 - x, so x = 20 lands at 130.
const Setting kSettings[] = {
    {"plain", Transform::Identity(), std::nullopt},
    {"moved by whole pixels", Transform::Translation(17, -9), std::nullopt},
    {"moved by half a pixel", Transform::Translation(3.5, 6.5), std::nullopt},
    {"scaled", Transform::Scale(1.6, 0.7).Then(Transform::Translation(-8, 12)), std::nullopt},
    {"turned", Transform::Rotation(25 * std::numbers::pi / 180).Then(Transform::Translation(-5, 30)), std::nullopt},
    {"mirrored", Transform::Scale(-1, 1).Then(Transform::Translation(150, 0)), std::nullopt},
    {"clipped", Transform::Identity(), Rect{35, 28, 75, 62}},
    {"clipped and turned", Transform::Rotation(-0.3).Then(Transform::Translation(0, 20)), Rect{30, 20, 80, 70}},
};

} // namespace

// Whitening only the reported box must make a surface white again: no pixel that a drawing call
// changes may lie outside it, whatever the pen, transform or clip.
TEST(DeviceContextDrawnBoxTest, EveryChangedPixelLiesInTheDrawnBox) {
    const std::vector<Drawing> drawings = EveryDrawingCall();
    for (const Setting& setting : kSettings) {
        for (const Drawing& drawing : drawings) {
            SCOPED_TRACE(std::string(setting.name) + ": " + drawing.name);
            // Bitmap and context are made anew for each pair, so neither ink nor pen, clip or
            // drawn box of an earlier drawing can hide an error in this one.
            Bitmap bitmap(150, 110, kWhite);
            DeviceContext dc(bitmap);
            dc.SetWorldTransform(setting.world);
            if (setting.clip) {
                dc.SetClipRect(*setting.clip);
            }
            drawing.draw(dc);
            const Rect ink = InkBox(bitmap);
            const Rect drawn = dc.DrawnBox();
            EXPECT_TRUE(Holds(drawn, ink)) << "ink " << Show(ink) << " drawn " << Show(drawn);
            // The box must also stay within the surface, since a caller may use it directly as a
            // range of pixels to whiten.
            EXPECT_TRUE(Holds(Rect{0, 0, 150, 110}, drawn)) << Show(drawn);
        }
    }
}

// Under an uneven scale or a skew, a sharp corner is mitred by its angle on the surface and glyphs
// are drawn past their laid-out ink: what no bound in user space holds.
TEST(DeviceContextDrawnBoxTest, StretchedOrSkewedDrawingHoldsItsPixelsToo) {
    struct Case {
        const char* name;
        int width;
        int height;
        Transform world;
        std::function<void(DeviceContext&)> draw;
    };
    // In the first case the corner at (20, 6) opens only 2 over 80 in user space, about 1.4
    // degrees. Stretched tenfold it opens 20 over 80, about 14 degrees, so a mitre judged by the
    // user-space angle would be that of a different corner.
    const Case cases[] = {
        {"a sharp corner stretched tenfold", 200, 200, Transform{1, 0, 0, 10, 0, 0},
         [](DeviceContext& dc) {
             dc.SetPen(Pen::Solid(kBlack, 1));
             dc.Polyline({{100, 5}, {20, 6}, {100, 7}});
         }},
        {"a zigzag flattened and mirrored", 82, 70,
         Transform{0.74378068056394819, 0, 0, -1.9702946261458139, 7.2745724543127395, 89.66259543319822},
         [](DeviceContext& dc) {
             dc.SetPen(Pen::Solid(kBlack, 0));
             dc.Polyline({{126, 27}, {14, 18}, {114, 16}, {17, 36}, {98, 16}});
         }},
        {"accented text squeezed", 86, 113, Transform{0.125, 0, 0, 1.5, 20, 4},
         [](DeviceContext& dc) {
             Font font = TextFont(-18, 0, false, true);
             font.faceName = L"Arial";
             dc.SetFont(font);
             dc.SetTextAntialias(false);
             dc.SetBackgroundMode(BackgroundMode::Transparent);
             dc.SetTextAlign(TextAlignH::Left, TextAlignV::Top);
             // The letter carries a circumflex above and a combining cedilla below, so its ink
             // reaches far up and down, while the transform squeezes the width to an eighth and
             // stretches the height by half.
             dc.TextOut(125, 38, L"\u0177\u0327");
         }},
        {"turned text skewed", 120, 120, Transform{1.077, -0.731, 1.173, -0.617, 24.7, 79.6},
         [](DeviceContext& dc) {
             Font font = TextFont(-11, 420);
             font.faceName = L"Arial";
             dc.SetFont(font);
             dc.TextOut(20, 20, L"\u00FF");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(c.width, c.height, kWhite);
        DeviceContext dc(bitmap);
        dc.SetWorldTransform(c.world);
        c.draw(dc);
        const Rect ink = InkBox(bitmap);
        EXPECT_TRUE(Holds(dc.DrawnBox(), ink)) << "ink " << Show(ink) << " drawn " << Show(dc.DrawnBox());
    }
}

TEST(DeviceContextDrawnBoxTest, TheBoxGrowsWithEachCallUntilItIsReset) {
    Bitmap bitmap(100, 80, kWhite);
    DeviceContext dc(bitmap);
    EXPECT_TRUE(dc.DrawnBox().IsEmpty());
    // A crisp line and a pixel copy are reported to the pixel, as the work surface of the
    // diagram needs them to whiten little more than its blocks.
    dc.MoveTo(10, 20);
    dc.LineTo(30, 20);
    const Rect line = dc.DrawnBox();
    // The line sets the pixels 10 to 29 of row 20. The box may be at most one pixel larger on each
    // side, and the next check makes sure that it is not smaller than those pixels.
    EXPECT_TRUE(Holds(Rect{9, 19, 31, 22}, line)) << Show(line);
    EXPECT_TRUE(Holds(line, Rect{10, 20, 30, 21})) << Show(line);
    dc.Copy(60, 50, Bitmap(10, 10, kBlack), RasterOp::And);
    // The copy covers (60, 50) to (70, 60). The box becomes the union: left and top stay those of
    // the line, right and bottom come from the copy.
    EXPECT_EQ(dc.DrawnBox(), (Rect{line.left, line.top, 70, 60}));
    // Partly beside the surface: cut to it.
    dc.FillRect({-20, 70, 40, 120}, Brush::Solid(kBlack));
    // The fill counts only where it meets the surface, (0, 70) to (40, 80). That moves left to 0
    // and bottom to 80, while right stays at the 70 of the copy.
    EXPECT_EQ(dc.DrawnBox(), (Rect{0, line.top, 70, 80}));
    dc.ResetDrawnBox();
    EXPECT_TRUE(dc.DrawnBox().IsEmpty());
    // Wholly beside the surface, or with nothing to draw with: nothing.
    dc.Copy(200, 200, Bitmap(10, 10, kBlack), RasterOp::And);
    dc.FillRect({-30, -30, -10, -10}, Brush::Solid(kBlack));
    dc.SetPen(Pen::Null());
    dc.LineTo(50, 50);
    dc.FillRect({10, 10, 20, 20}, Brush::Null());
    EXPECT_TRUE(dc.DrawnBox().IsEmpty()) << Show(dc.DrawnBox());
}

TEST(DeviceContextDrawnBoxTest, ATextsBoxIsKnownBeforeItIsDrawnAndHoldsItsInk) {
    struct Case {
        const char* name;
        std::int32_t escapement;
        TextAlignH alignH;
        TextAlignV alignV;
    };
    const Case cases[] = {
        {"level, from its top left", 0, TextAlignH::Left, TextAlignV::Top},
        {"turned a quarter", 900, TextAlignH::Left, TextAlignV::Top},
        {"turned a little, centred on its baseline", 155, TextAlignH::Centre, TextAlignV::Baseline},
    };
    // One cache serves all the contexts and is declared outside the loop so that it outlives them.
    // What it keeps from one escapement must not upset the box of the next.
    TextLayoutCache cache;
    for (const Case& c : cases) {
        Bitmap bitmap(200, 160, kWhite);
        DeviceContext dc(bitmap);
        dc.SetTextLayoutCache(&cache);
        Font font;
        font.height = 14;
        font.escapement = c.escapement;
        dc.SetFont(font);
        dc.SetTextAlign(c.alignH, c.alignV);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        // The box depends on the font, the alignment and the background mode, so these have to be
        // set before measuring and stay unchanged until the text is drawn; otherwise the two boxes
        // could differ.
        const Rect before = dc.TextOutBox(90, 80, L"Keuken 3");
        EXPECT_TRUE(dc.DrawnBox().IsEmpty()) << c.name << ": measuring draws nothing";
        EXPECT_TRUE(InkBox(bitmap).IsEmpty()) << c.name;
        dc.TextOut(90, 80, L"Keuken 3");
        EXPECT_EQ(before, dc.DrawnBox()) << c.name;
        EXPECT_TRUE(Holds(before, InkBox(bitmap))) << c.name << ": " << Show(before) << " " << Show(InkBox(bitmap));
    }
}

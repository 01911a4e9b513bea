/*
 * Draws symbol images by composing smaller ones: each Create operation works out a size, gets a
 * white image of it from NewWhiteImage, draws into that through a DeviceContext and moves the
 * result in with Attach. The result grows in a local image, so a source may be the object itself
 * as long as everything needed from it is read before Attach. A refused size yields an empty
 * image, for which the drawing is skipped. DrawGrid and TintNonWhitePixels change the held pixels
 * in place instead.
 */
#include "common/CDisplayedBitmap.h"

#include "platform/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using platform::Bitmap;
using platform::Brush;
using platform::Colour;
using platform::DeviceContext;
using platform::Pen;
using platform::Point;
using platform::Rect;

namespace {

// The largest side an image can have; larger sizes give an empty image.
constexpr std::int32_t kMaxSide = 32767;

constexpr Colour kGridColour = platform::Rgb(239, 239, 245);
constexpr Colour kGridMajorColour = platform::Rgb(224, 224, 235);
constexpr Colour kSmallGrey = platform::Rgb(175, 175, 175);

// A white image of the size, or an empty one when a side is not positive or too large,
// so that no size computed from a bad input is ever allocated.
Bitmap NewWhiteImage(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return Bitmap();
    }
    return Bitmap(width, height, platform::kWhite);
}

// trunc(v) as a size; a value that is not a number or lies outside what an image can
// hold gives -1 (an empty image), never an out-of-range conversion.
std::int32_t TruncatedSize(double v) {
    // A value between -1 and 0 truncates to 0, which NewWhiteImage refuses as well. One that is
    // too large, infinity included, comes back as 32768: also refused, but still telling
    // CreateScaledCopy that the size was too big and not too small.
    if (!std::isfinite(v) || v <= -1.0 || v >= kMaxSide + 1.0) {
        return v >= kMaxSide + 1.0 ? kMaxSide + 1 : -1;
    }
    return static_cast<std::int32_t>(v);
}

// trunc(v) for a coordinate, held within what an int32 holds (0 for a value that is not a number).
std::int32_t TruncatedCoordinate(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // Clamping must come before the cast, because converting an out-of-range double to an integer
    // is undefined.
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Moves a channel towards 255 in proportion to its own brightness: c = 100 with a = 200 gives 200
// + 100 * 55 / 255 = 221. The ends are exact, 0 giving a and 255 staying 255.
std::int32_t TintChannel(std::int32_t c, std::int32_t a) {
    return a + c * (255 - a) / 255;
}

// The frame, the symbol and the marks of CreateCopyWithMarks, drawn into a white image.
void DrawMarkedFrame(Bitmap& image, const Bitmap& symbol, std::int32_t frameWidth, bool localPushButton, bool wireless,
                     bool programmed, bool detection, bool pushButtonExtension) {
    // The image may be 20 pixels wider than frameWidth for the extension, so the frame's width is
    // passed in and only the height is taken from the image.
    const std::int32_t frameHeight = image.Height();
    DeviceContext dc(image);
    // Row 18 is the 15-pixel header plus a 3-pixel margin. A symbol 40 wide in a frame of 46
    // starts at column 3.
    dc.Copy((frameWidth - symbol.Width()) / 2, 18, symbol);
    dc.SetPen(Pen::Solid(platform::kBlack, 1));
    // With no fill, the rectangles drawn after the symbol leave it visible.
    dc.SetBrush(Brush::Null());
    dc.Rectangle(Rect{0, 0, frameWidth, frameHeight});
    dc.Rectangle(Rect{0, 15, frameWidth, frameHeight});

    // Polylines through points given relative to the slot's left edge o.
    auto arc = [&dc](std::int32_t o, std::initializer_list<Point> points) {
        std::vector<Point> line;
        for (const Point& p : points) {
            line.push_back(Point{o + p.x, p.y});
        }
        dc.Polyline(line);
    };
    // Left edge of the next free slot. Each mark drawn moves it on by 15, so absent marks leave no
    // gap; detection comes last and need not move it.
    std::int32_t o = 0;
    if (localPushButton) {
        dc.Ellipse(Rect{o + 2, 2, o + 13, 13});
        dc.Ellipse(Rect{o + 5, 5, o + 10, 10});
        o += 15;
    }
    if (wireless) {
        arc(o, {{8, 2}, {10, 3}, {11, 5}, {11, 10}, {10, 12}, {8, 14}});
        arc(o, {{5, 3}, {7, 4}, {8, 6}, {8, 9}, {7, 11}, {5, 13}});
        arc(o, {{2, 4}, {4, 5}, {5, 7}, {5, 8}, {4, 10}, {2, 12}});
        o += 15;
    }
    if (programmed) {
        dc.Ellipse(Rect{o + 2, 2, o + 13, 13});
        dc.MoveTo(o + 7, 7);
        dc.LineTo(o + 7, 3);
        dc.MoveTo(o + 7, 7);
        dc.LineTo(o + 3, 7);
        o += 15;
    }
    if (detection) {
        arc(o, {{8, 2}, {10, 3}, {11, 5}, {11, 10}, {10, 12}, {8, 14}});
        arc(o, {{3, 2}, {5, 3}, {6, 5}, {6, 10}, {5, 12}, {3, 14}});
    }
    if (pushButtonExtension) {
        // Starts at the frame's right edge, in the extra columns the caller added; the outer
        // circle ends at l + 16, within those 20.
        const std::int32_t l = frameWidth;
        dc.MoveTo(l, 7);
        dc.LineTo(l + 5, 7);
        dc.Ellipse(Rect{l + 5, 2, l + 16, 13});
        dc.Ellipse(Rect{l + 8, 5, l + 13, 10});
    }
}

} // namespace

CDisplayedBitmap::CDisplayedBitmap(Bitmap image, Point anchor) : Bitmap(std::move(image)), anchor_(anchor) {}

void CDisplayedBitmap::Attach(Bitmap image) {
    // The cast assigns the base part alone, which is why the anchor survives.
    static_cast<Bitmap&>(*this) = std::move(image);
}

void CDisplayedBitmap::DrawGrid() {
    DeviceContext dc(*this);
    auto lines = [&dc](std::int32_t step) {
        for (std::int32_t x = 0; x <= 1400; x += step) {
            dc.MoveTo(x, 0);
            dc.LineTo(x, 800);
        }
        for (std::int32_t y = 0; y <= 800; y += step) {
            dc.MoveTo(0, y);
            dc.LineTo(1400, y);
        }
    };
    dc.SetPen(Pen::Solid(kGridColour, 1));
    lines(10);
    // The darker lines go last, since they fall on every tenth light line and must cover it.
    dc.SetPen(Pen::Solid(kGridMajorColour, 2));
    lines(100);
}

void CDisplayedBitmap::TintNonWhitePixels(Colour colour) {
    const std::int32_t r = platform::GetR(colour);
    const std::int32_t g = platform::GetG(colour);
    const std::int32_t b = platform::GetB(colour);
    for (std::int32_t y = 0; y < Height(); ++y) {
        for (std::int32_t x = 0; x < Width(); ++x) {
            const Colour c = GetPixel(x, y);
            if (c != platform::kWhite) {
                SetPixel(x, y,
                         platform::Rgb(TintChannel(platform::GetR(c), r), TintChannel(platform::GetG(c), g),
                                       TintChannel(platform::GetB(c), b)));
            }
        }
    }
}

void CDisplayedBitmap::CreateCroppedCopy(const Bitmap& source, const Rect& rect) {
    Bitmap image = NewWhiteImage(rect.Width(), rect.Height());
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        // The negative offset shifts the wanted corner to (0, 0): with left = 30, source column 30
        // lands in column 0.
        dc.Copy(-rect.left, -rect.top, source);
    }
    Attach(std::move(image));
}

void CDisplayedBitmap::CreateStackedCopy(const Bitmap& base, const Bitmap& item, std::int32_t count, bool raised) {
    const std::int32_t w1 = base.Width();
    const std::int32_t h1 = base.Height();
    const std::int32_t h2 = item.Height();
    // Needs its own test: for a count of 0 the formula below could still give a positive height,
    // such as 40 - 22 = 18.
    if (count < 1) {
        Attach(Bitmap());
        return;
    }
    // Computed in 64 bits and capped before narrowing, so a huge count cannot wrap round to a
    // valid size. With h1 = 40, h2 = 20 and count = 3 it is 22 * 2 + 40 = 84, or 97 when raised.
    const std::int64_t height = static_cast<std::int64_t>(h2 + 2) * (count - 1) + h1 + (raised ? 13 : 0);
    Bitmap image = NewWhiteImage(w1, static_cast<std::int32_t>(std::min<std::int64_t>(height, kMaxSide + 1)));
    if (!image.IsEmpty()) {
        const auto h = static_cast<std::int32_t>(height);
        DeviceContext dc(image);
        // The base lands on the same row either way (44 in the example above); raised only leaves
        // 13 rows free beneath it.
        dc.Copy(0, raised ? h - h1 - 13 : h - h1, base);
        for (std::int32_t i = 1; i <= count - 1; ++i) {
            // Items sit at rows 0, h2 + 2 and so on, 2 pixels apart. ANDing lets their white
            // pixels leave what is already there.
            dc.Copy(0, (i - 1) * (h2 + 2), item, platform::RasterOp::And);
        }
        dc.SetPen(Pen::Solid(platform::kBlack, 1));
        dc.MoveTo(w1 / 2, h2);
        dc.LineTo(w1 / 2, h);
    }
    Attach(std::move(image));
}

void CDisplayedBitmap::CreateCopyWithLamp(const Bitmap& symbol, const Bitmap& lamp, const std::wstring& typeName) {
    const bool leftLamp = typeName == L"Gewoon" || typeName == L"Dimmer";
    const bool fullHeight = leftLamp || typeName == L"Serie";
    // A symbol 40 high with a lamp 20 high gives 60 rows with the lamp at row 40, or 52 rows with
    // the lamp at row 32, where AND keeps the symbol's strokes in the 8 shared rows.
    const std::int32_t height = symbol.Height() + lamp.Height() - (fullHeight ? 0 : 8);
    Bitmap image = NewWhiteImage(symbol.Width(), height);
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        dc.Copy(0, 0, symbol);
        const std::int32_t x = leftLamp ? 1 : symbol.Width() / 2 - lamp.Width() / 2;
        dc.Copy(x, height - lamp.Height(), lamp, platform::RasterOp::And);
    }
    Attach(std::move(image));
}

void CDisplayedBitmap::CreateFadedCopy(const Bitmap& source, std::int32_t alpha) {
    Bitmap image = NewWhiteImage(source.Width(), source.Height());
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        const Rect all{0, 0, source.Width(), source.Height()};
        dc.AlphaCopy(all, source, all, alpha);
    }
    Attach(std::move(image));
}

void CDisplayedBitmap::CreateFlippedCopy(const CDisplayedBitmap& source) {
    const std::int32_t w = source.Width();
    const std::int32_t h = source.Height();
    // Read before Attach, as the source may be this object. An anchor on the bottom edge, as
    // CreateScaledCopy sets it, becomes 0.
    const Point anchor{source.GetAnchor().x, h - source.GetAnchor().y};
    Bitmap image = NewWhiteImage(w, h);
    // Bounded by the new image's height, so a refused size writes no pixels.
    for (std::int32_t y = 0; y < image.Height(); ++y) {
        for (std::int32_t x = 0; x < w; ++x) {
            image.SetPixel(x, h - 1 - y, source.GetPixel(x, y));
        }
    }
    Attach(std::move(image));
    anchor_ = anchor;
}

void CDisplayedBitmap::CreateFramedCopy(const Bitmap& source) {
    // Leaves 3 pixels left, right and below, and 6 above for the doubled top edge.
    const std::int32_t w = source.Width() + 6;
    const std::int32_t h = source.Height() + 9;
    Bitmap image = NewWhiteImage(w, h);
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        dc.Copy(3, 6, source);
        dc.SetPen(Pen::Solid(platform::kBlack, 1));
        dc.SetBrush(Brush::Null());
        dc.Rectangle(Rect{0, 0, w, h});
        dc.Rectangle(Rect{0, 3, w, h});
    }
    Attach(std::move(image));
}

void CDisplayedBitmap::CreateCenteredCopy(const Bitmap& source, const Rect& rect) {
    const std::int32_t rw = rect.Width();
    const std::int32_t rh = rect.Height();
    Bitmap image = NewWhiteImage(rw, rh);
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        // A source larger than the rectangle gets a negative offset and loses its edges evenly,
        // give or take a pixel.
        dc.Copy((rw - source.Width()) / 2, (rh - source.Height()) / 2, source);
    }
    Attach(std::move(image));
}

void CDisplayedBitmap::CreateRotatedCopy(const CDisplayedBitmap& source, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double w = source.Width();
    const double h = source.Height();
    // The turned corners, with the origin counted in the extremes.
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    // The fourth corner is the origin, which turning leaves at (0, 0); the zero starting values
    // stand for it. A 40 by 20 source turned a quarter gives x from 0 to 20 and y from -40 to 0,
    // so 20 by 40.
    for (const auto& [x, y] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
        const double tx = x * c + y * s;
        const double ty = -x * s + y * c;
        minX = std::min(minX, tx);
        maxX = std::max(maxX, tx);
        minY = std::min(minY, ty);
        maxY = std::max(maxY, ty);
    }
    const std::int32_t newWidth = TruncatedSize(maxX - minX + 0.5);
    const std::int32_t newHeight = TruncatedSize(maxY - minY + 0.5);

    // The world transform holds single-precision numbers, as the one it stands for did.
    auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    // Subtracting the minima moves the turned picture to start at column and row 0; in the quarter
    // turn dy is 40.
    const platform::Transform turn{single(c), single(-s), single(s), single(c), single(-minX), single(-minY)};
    const Point a = source.GetAnchor();
    // The anchor goes through the same rounded matrix as the pixels, so both move alike: (0, 10)
    // becomes (10, 40) in that quarter turn.
    const double ax = a.x * turn.m11 + a.y * turn.m21 + turn.dx;
    const double ay = a.x * turn.m12 + a.y * turn.m22 + turn.dy;
    const Point anchor{TruncatedCoordinate(ax), TruncatedCoordinate(ay)};

    Bitmap image = NewWhiteImage(newWidth, newHeight);
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        dc.SetWorldTransform(turn);
        dc.Copy(0, 0, source);
    }
    Attach(std::move(image));
    anchor_ = anchor;
}

void CDisplayedBitmap::CreateScaledCopy(const Bitmap& source, double factor, bool keepHeight, bool greyWhenSmall) {
    // A symbol stretched to its line is scaled by length / width; the product
    // lands a hair below the whole length for many pairs (7 * (61.0 / 7) is
    // 60.99...), and truncating that would shorten the line by one unit on
    // every reload. Noise of that size is not a real fraction.
    constexpr double kRoundingNoise = 1e-9;
    const std::int32_t w = TruncatedSize(source.Width() * factor * (1.0 + kRoundingNoise));
    const std::int32_t h =
        keepHeight ? source.Height() : TruncatedSize(source.Height() * factor * (1.0 + kRoundingNoise));
    Bitmap image = NewWhiteImage(w, h);
    if (!image.IsEmpty()) {
        DeviceContext dc(image);
        dc.StretchCopy(Rect{0, 0, w, h}, source, Rect{0, 0, source.Width(), source.Height()},
                       platform::StretchMode::Halftone);
        // Halftone stretching blends strokes with the white around them, so the exact white test
        // also turns the pale blends grey.
        if (factor < 0.55 && greyWhenSmall) {
            for (std::int32_t y = 0; y < h; ++y) {
                for (std::int32_t x = 0; x < w; ++x) {
                    if (image.GetPixel(x, y) != platform::kWhite) {
                        image.SetPixel(x, y, kSmallGrey);
                    }
                }
            }
        }
    }
    Attach(std::move(image));
    // For a refused size h can be -1 or 32768, so it is held within the valid range. A kept height
    // of 8 gives anchor row 4, one of 12 gives 12.
    const std::int32_t anchorY = std::clamp(h, 0, kMaxSide);
    anchor_ = Point{0, keepHeight && h < 10 ? anchorY / 2 : anchorY};
}

void CDisplayedBitmap::CreateCopyWithMarks(const Bitmap& symbol, bool localPushButton, bool wireless, bool programmed,
                                           bool detection, bool pushButtonExtension) {
    const std::int32_t marks =
        (localPushButton ? 1 : 0) + (wireless ? 1 : 0) + (programmed ? 1 : 0) + (detection ? 1 : 0);
    // The header must hold all its slots: a symbol 40 wide needs 46, but four marks widen the
    // frame to 60. The extension is not counted, being drawn outside the frame.
    const std::int32_t frameWidth = std::max(symbol.Width() + 6, 15 * marks);
    const std::int32_t frameHeight = symbol.Height() + 21;
    Bitmap image = NewWhiteImage(frameWidth + (pushButtonExtension ? 20 : 0), frameHeight);
    if (!image.IsEmpty()) {
        DrawMarkedFrame(image, symbol, frameWidth, localPushButton, wireless, programmed, detection,
                        pushButtonExtension);
    }
    Attach(std::move(image));
}

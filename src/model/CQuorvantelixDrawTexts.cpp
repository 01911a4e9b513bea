// Texts beside a symbol on a situation plan: where the label, the extra texts
// and the circuit designation go for each direction of the symbol's line, clear
// of its hit region and inside the page.
#include "model/CQuorvantelixDraw.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

using platform::Point;
using platform::Rect;

namespace {

// Chooses positions for texts around a symbol from the angle of its line, then queues the texts
// instead of drawing them. The label, extra and circuit placements share one path: measure the
// text and the symbol, pick a starting point for the angle, slide sideways off the hit region
// where the direction calls for it, bring the text back inside the page, and queue it. The centre
// placement measures and queues only. The angle tests expect values from 0 to 2π, growing
// counter-clockwise on the screen, where y runs downwards.
constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2;
constexpr double kThreeHalfPi = 3 * kPi / 2;
constexpr double kTwoPi = 2 * kPi;
// How far from a main direction an angle still counts as lying along it.
constexpr double kMargin = 0.5;
// How far a text slides at a time to clear the symbol.
constexpr std::int32_t kSlideStep = 2;

// With a margin of 0.5 radians this holds from about 1.07 to 2.07 (line leading up) and from about
// 4.21 to 5.21 (line leading down).
bool NearVertical(double a) {
    return std::fabs(a - kHalfPi) <= kMargin || std::fabs(a - kThreeHalfPi) <= kMargin;
}
// The angle wraps here, so both ends of the range are tested: 6.0 lies 0.28 below 2π and counts as
// near zero.
bool NearZero(double a) {
    return std::fabs(a) <= kMargin || std::fabs(a - kTwoPi) <= kMargin;
}
bool NearPi(double a) {
    return std::fabs(a - kPi) <= kMargin;
}
bool NearHorizontal(double a) {
    return NearZero(a) || NearPi(a);
}

// Also the direction in which SlideTextOffRegion steps; None leaves the text where the placement
// put it.
enum class Slide { None, Left, Right };

// Where a text goes and how it clears the symbol.
struct Placement {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Slide slide = Slide::None;
};

// The sum is formed in 64 bits and only then brought into the coordinate range, so it cannot
// overflow. Callers widen a value before negating it for the same reason.
std::int32_t Add(std::int32_t a, std::int64_t b) {
    return ClampCoordinate(a + b);
}

} // namespace

// The measures every placement starts from.
struct CQuorvantelixDraw::TextFrame {
    std::int32_t width = 0; // W, the text's width
    double angle = 0.0;     // θ
    double scale = 1.0;
    Point pe; // the points at the symbol's height above its end and its start
    Point ps;
};

// Finds the points by stepping from the line toward the symbol's top. A picture 20 high at scale
// 1.5 gives a height of 31; at angle 0 the points lie 31 straight above the line, at π/2 they lie
// 31 to its left.
CQuorvantelixDraw::TextFrame CQuorvantelixDraw::MeasureTextFrame(const std::wstring& text,
                                                                 platform::DeviceContext& dc) const {
    TextFrame f;
    f.width = MeasureTextWidth(text, 0.0, false, dc, 10);
    f.angle = GetAngle();
    f.scale = GetSymbolScale();
    const double height = static_cast<double>(TruncateCoordinate(f.scale * bitmapHeight_ + 1.0));
    const std::int32_t ox = TruncateCoordinate(std::sin(f.angle) * height);
    const std::int32_t oy = TruncateCoordinate(std::cos(f.angle) * height);
    f.pe = {Add(end_.x, -std::int64_t{ox}), Add(end_.y, -std::int64_t{oy})};
    f.ps = {Add(start_.x, -std::int64_t{ox}), Add(start_.y, -std::int64_t{oy})};
    return f;
}

// Corrects at most one side, the right one first, keeping 10 units of margin. An exempt text is
// only pushed back to the margin. Any other is moved relative to the symbol and slid again: with
// start x 650 and end x 750, a text 60 wide at x 740 on a page ending at 800 goes to 740 - 100 -
// 60 = 580. k is the height offset that keeps one text below another after such a move.
void CQuorvantelixDraw::PlaceOnPage(std::int32_t& x, std::int32_t& y, const TextFrame& f, bool exempt, std::int32_t k,
                                    const Rect& page) const {
    // A right edge of 0 stands for no page to keep to.
    if (page.right == 0) {
        return;
    }
    const std::int64_t w = f.width;
    if (x + w > std::int64_t{page.right} - 10) {
        if (exempt) {
            x = ClampCoordinate(page.right - w - 10);
        } else {
            // To the other side of the symbol.
            x = ClampCoordinate(x + (std::int64_t{start_.x} - end_.x) - w);
            y = Add(f.ps.y, k);
            SlideTextOffRegion(x, y, f.width, true);
        }
    } else if (x < std::int64_t{page.left} + 10) {
        if (exempt) {
            x = Add(page.left, 10);
        } else {
            x = ClampCoordinate(std::int64_t{page.left} + 10 + (std::int64_t{end_.x} - start_.x));
            y = Add(start_.y, k);
            SlideTextOffRegion(x, y, f.width, false);
        }
    }
}

// Queued under the element's page and id, so the placements need the device context for measuring
// only.
void CQuorvantelixDraw::QueueSymbolText(const std::wstring& text, std::int32_t x, std::int32_t y) const {
    AddDeferredText(x, y, 0.0, false, text, pageIndex_, id_, -1, 0);
}

// Moves x alone, and leaves it as it is when the text is already clear. The probe is a strip from
// 2 to 6 units below y, reaching 2 before and 4 past the text. Sliding left from x 90 with width
// 30, off a region whose box starts at 100, ends at 66 at the latest, where the probe's right side
// is 66 + 34 = 100.
void CQuorvantelixDraw::SlideTextOffRegion(std::int32_t& x, std::int32_t y, std::int32_t width, bool left) const {
    const std::int64_t step = left ? -kSlideStep : kSlideStep;
    const Rect box = GetRegionBox();
    for (std::int64_t at = x;; at += step) {
        const Rect probe{ClampCoordinate(at - 2), Add(y, 2), ClampCoordinate(at + width + 4), Add(y, 6)};
        // Beyond the region's box the probe cannot meet the region any more;
        // the test also ends the slide at the edge of the coordinate range.
        const bool beyond = left ? probe.right <= box.left : probe.left >= box.right;
        if (!GetRegion().Intersects(probe) || beyond) {
            x = ClampCoordinate(at);
            return;
        }
    }
}

// Starts from the end of the line. When the line leads left the text finishes near the end point
// and slides left; when it leads right the text begins near the symbol's top at the end and slides
// right. The near-vertical angles are sorted out first, so the last branch here holds only angles
// below about 1.07.
void CQuorvantelixDraw::PlaceLabelText(const std::wstring& text, bool tight, platform::DeviceContext& dc,
                                       const Rect& page) {
    const TextFrame f = MeasureTextFrame(text, dc);
    const double a = f.angle;
    const std::int64_t w = f.width;
    Placement p;
    if (!NearVertical(a)) {
        if (a > kHalfPi && a < kPi) {
            p = {ClampCoordinate(end_.x - w), Add(end_.y, -5), Slide::Left};
        } else if (a >= kPi && a < kThreeHalfPi) {
            p = {ClampCoordinate(end_.x - w + 10), end_.y, Slide::Left};
        } else if (a > kThreeHalfPi) {
            p = {Add(f.pe.x, -10), Add(f.pe.y, 5), Slide::Right};
        } else {
            p = {f.pe.x, f.pe.y, Slide::Right};
        }
    } else if (std::fabs(a - kHalfPi) <= kMargin) {
        // Above the higher of the two points. A tight text stands 8 units closer to the symbol
        // than a normal one.
        p = {f.pe.x, Add(std::min(f.pe.y, end_.y), tight ? -9 : -17), Slide::None};
    } else {
        p = {end_.x, std::max(f.pe.y, end_.y), Slide::None};
    }
    if (p.slide != Slide::None) {
        SlideTextOffRegion(p.x, p.y, f.width, p.slide == Slide::Left);
    }
    PlaceOnPage(p.x, p.y, f, NearVertical(a), 0, page);
    QueueSymbolText(text, p.x, p.y);
}

// Follows the same directions as PlaceLabelText but 8 units lower, 9 when the line leads up (-8
// against -17), so that it can stand under a label that is not tight. The 8 passed to PlaceOnPage
// keeps that distance when both texts are moved.
void CQuorvantelixDraw::PlaceExtraText(const std::wstring& text, bool asLabel, platform::DeviceContext& dc,
                                       const Rect& page) {
    if (asLabel) {
        PlaceLabelText(text, true, dc, page);
        return;
    }
    const TextFrame f = MeasureTextFrame(text, dc);
    const double a = f.angle;
    const std::int64_t w = f.width;
    Placement p;
    if (!NearVertical(a)) {
        if (a > kHalfPi && a < kPi) {
            p = {ClampCoordinate(end_.x - w), Add(end_.y, 3), Slide::Left};
        } else if (a >= kPi && a < kThreeHalfPi) {
            p = {ClampCoordinate(end_.x - w + 10), Add(end_.y, 8), Slide::Left};
        } else if (a > kThreeHalfPi) {
            p = {Add(f.pe.x, -10), Add(f.pe.y, 13), Slide::Right};
        } else {
            p = {f.pe.x, Add(f.pe.y, 8), Slide::Right};
        }
    } else if (std::fabs(a - kHalfPi) <= kMargin) {
        p = {f.pe.x, Add(std::min(f.pe.y, end_.y), -8), Slide::None};
    } else {
        p = {end_.x, Add(std::max(f.pe.y, end_.y), 8), Slide::None};
    }
    if (p.slide != Slide::None) {
        SlideTextOffRegion(p.x, p.y, f.width, p.slide == Slide::Left);
    }
    PlaceOnPage(p.x, p.y, f, NearVertical(a), 8, page);
    QueueSymbolText(text, p.x, p.y);
}

void CQuorvantelixDraw::PlaceCircuitText(const std::wstring& text, bool alternative, platform::DeviceContext& dc,
                                         const Rect& page) {
    const double angle = GetAngle();
    // Lines within the margin of angle 0 stay with the placement below even when the alternative
    // is asked for.
    if (alternative && angle > kMargin && angle < kTwoPi - kMargin) {
        PlaceCircuitTextAlt(text, false, dc, page);
        return;
    }
    const TextFrame f = MeasureTextFrame(text, dc);
    const double a = f.angle;
    const std::int64_t w = f.width;
    // Centres the text along the symbol.
    const std::int32_t c = TruncateCoordinate((f.scale * bitmapWidth_ - f.width) / 2);
    Placement p;
    // The text goes on the side the symbol's top faces, left for angles below π and right above
    // it, beginning at the upper end of the line: its end when it leads up, its start when it
    // leads down.
    if (!NearHorizontal(a)) {
        if (a <= kHalfPi) {
            p = {ClampCoordinate(f.pe.x - w), Add(f.pe.y, 8), Slide::Left};
        } else if (a < kPi) {
            p = {ClampCoordinate(f.pe.x - w + 10), Add(f.pe.y, 12), Slide::Left};
        } else if (a <= kThreeHalfPi) {
            p = {Add(f.ps.x, -10), Add(f.ps.y, 8), Slide::Right};
        } else {
            p = {f.ps.x, Add(f.ps.y, 4), Slide::Right};
        }
    } else if (NearZero(a)) {
        // For a symbol 80 wide and a text of 50, c is 15; a text of 100 gives -10 and sticks out
        // by 10 on both sides.
        p = {Add(f.ps.x, c), Add(std::min(f.ps.y, f.pe.y), -8), Slide::None};
    } else {
        // Near π the line leads left, so its end is the left side to centre from, and the symbol's
        // top faces down, which puts the text below.
        p = {Add(f.pe.x, c), Add(std::max(f.ps.y, f.pe.y), 8), Slide::None};
    }
    if (p.slide != Slide::None) {
        SlideTextOffRegion(p.x, p.y, f.width, p.slide == Slide::Left);
    }
    PlaceOnPage(p.x, p.y, f, NearHorizontal(a), 8, page);
    QueueSymbolText(text, p.x, p.y);
}

// The same positions as PlaceCircuitText but 8 units higher; near angle 0 it is 9 higher, or 1
// when tight.
void CQuorvantelixDraw::PlaceCircuitTextAlt(const std::wstring& text, bool tight, platform::DeviceContext& dc,
                                            const Rect& page) {
    const TextFrame f = MeasureTextFrame(text, dc);
    const double a = f.angle;
    const std::int64_t w = f.width;
    const std::int32_t c = TruncateCoordinate((f.scale * bitmapWidth_ - f.width) / 2);
    Placement p;
    if (!NearHorizontal(a)) {
        if (a <= kHalfPi) {
            p = {ClampCoordinate(f.pe.x - w), f.pe.y, Slide::Left};
        } else if (a < kPi) {
            p = {ClampCoordinate(f.pe.x - w + 10), Add(f.pe.y, 4), Slide::Left};
        } else if (a <= kThreeHalfPi) {
            p = {Add(f.ps.x, -10), f.ps.y, Slide::Right};
        } else {
            p = {f.ps.x, Add(f.ps.y, -4), Slide::Right};
        }
    } else if (NearZero(a)) {
        p = {Add(f.ps.x, c), Add(std::min(f.ps.y, f.pe.y), tight ? -9 : -17), Slide::None};
    } else {
        p = {Add(f.pe.x, c), std::max(f.ps.y, f.pe.y), Slide::None};
    }
    if (p.slide != Slide::None) {
        SlideTextOffRegion(p.x, p.y, f.width, p.slide == Slide::Left);
    }
    PlaceOnPage(p.x, p.y, f, NearHorizontal(a), 0, page);
    QueueSymbolText(text, p.x, p.y);
}

// Works from the middle of the region's box and, unlike the other placements, neither slides the
// text nor checks the page.
void CQuorvantelixDraw::PlaceCentreText(const std::wstring& text, bool offset, platform::DeviceContext& dc) {
    const TextFrame f = MeasureTextFrame(text, dc);
    const double a = f.angle;
    const Rect box = GetRegionBox();
    Point m{ClampCoordinate(box.left + (std::int64_t{box.right} - box.left) / 2),
            ClampCoordinate(box.top + (std::int64_t{box.bottom} - box.top) / 2)};
    // Adding the sine and cosine shifts the point away from the symbol's top: at angle 0 it moves
    // straight down by 9 times the scale.
    if (offset) {
        m.x = Add(m.x, TruncateCoordinate(9 * f.scale * std::sin(a)));
        m.y = Add(m.y, TruncateCoordinate(9 * f.scale * std::cos(a)));
    }
    const double w1 = 1.9 * f.width;
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (a > kHalfPi + kMargin) {
        x = ClampCoordinate(std::int64_t{m.x} - TruncateCoordinate(w1) + 4);
        y = m.y;
    } else if (a > kHalfPi) {
        x = ClampCoordinate(std::int64_t{m.x} - TruncateCoordinate(w1) + 4);
        y = Add(m.y, -9);
    } else {
        // The shift to the left grows with the angle: for a text 40 wide, x is m.x + 4 at angle 0
        // and m.x - 72 at π/2. There the sine of the doubled angle is 0, so the position meets
        // that of the branch above without a jump.
        x = ClampCoordinate(std::int64_t{m.x} - TruncateCoordinate(std::sin(a) * w1) + 4);
        y = ClampCoordinate(std::int64_t{m.y} - 9 -
                            TruncateCoordinate(std::sin(2 * a) * 0.19 * f.scale * bitmapHeight_));
    }
    QueueSymbolText(text, x, y);
}

// The socket outlet's drawings besides its symbol: its texts on a situation
// plan, the outlet where a circuit ends in the single-line diagram, and the
// test whether the row of its plugged-in appliances fits a rectangle.
#include "model/Plug.h"

#include "common/LanguageStrings.h"
#include "model/PlanSymbolDrawing.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

constexpr std::int32_t kMountingTexts = 5405; // the search for "Opbouw" starts at its help text
constexpr std::int32_t kInFloorText = 5423;   // "In Vloer"

constexpr std::int32_t kJunctionBoxKind = 475;
constexpr std::int32_t kTransformerKind = 437;

std::int32_t Trunc(double value) {
    return TruncateCoordinate(value);
}

} // namespace

// The cut comes before the trim: a translation whose third character is a space would otherwise
// give a mark ending in that space, and its measured width would be too large. "Opbouw" left
// untranslated gives "Opb".
std::wstring Plug::SurfaceMountingMark() const {
    return platform::Trim(platform::Left(TranslateDutchText(mounting_, kMountingTexts), 3));
}

std::wstring Plug::ThreePhaseMark() {
    return Config::Instance()->GetLanguage() == L"NL" ? L"3F" : L"3Ph";
}

void Plug::DrawPlanTexts(std::int32_t x0, std::int32_t y0, std::int32_t ax, std::int32_t ay, bool withAppliances,
                         platform::DeviceContext& dc) {
    using model_detail::TextWidth;
    // Nothing is painted here. The texts are queued with the outlet's page and id, and the device
    // context serves only to measure them. Positions arrive in 64 bits, so a sum beyond the 32-bit
    // range is clamped instead of wrapping.
    auto queue = [&](std::int64_t x, std::int64_t y, const std::wstring& text) {
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, pageIndex_, id_, -1, 0);
    };
    const double theta = GetAngle();
    const double s = GetSymbolScale();
    const double S = std::sin(theta);
    const double C = std::cos(theta);
    const double S2 = std::sin(2 * theta);
    // These halves of the cosine and sine make an offset count only for directions on one side: at
    // angle 0 cPlus is 1 and cMinus is 0, so shifts multiplied by cMinus vanish.
    const double cPlus = std::max(C, 0.0);
    const double sPlus = std::max(S, 0.0);
    const double cMinus = std::min(C, 0.0);

    // The circuit above the appliances' anchor, further out when appliances stand there.
    if (!GetCircuitName().empty()) {
        const std::wstring text = FormatComponentReference(GetCircuitName());
        const double w = TextWidth(text, dc);
        const double extra = withAppliances ? 27 * s : 0.0;
        // At angle 0 and scale 1 the text is raised by 16, or by 43 with appliances, and shifted
        // left by half its width, so it is centred. With a sine of 1 it shifts by its full width
        // and ends at the anchor; with a sine of -1 the shift is 0 and it starts there.
        const std::int32_t dy = Trunc((C + 1) * 8 * s + C * extra + 0.5);
        const std::int32_t dx = Trunc(w * 0.5 * (S + 1) + S * extra + 0.5);
        queue(std::int64_t{ax} - dx, std::int64_t{ay} - dy, text);
    }

    // Near the start: the mounting height, then the surface-mounting mark.
    std::int32_t n = 0;
    std::wstring heightText;
    std::int32_t wA = 0;
    if (mountingHeight_ != L"Standaard") {
        n = 1;
        heightText = mountingHeight_ == L"In Vloer" ? LoadLanguageString(kInFloorText) : mountingHeight_;
        wA = TextWidth(heightText, dc);
    }
    std::wstring mountingText;
    std::int32_t wB = 0;
    if (mounting_ == L"Opbouw") {
        ++n;
        mountingText = SurfaceMountingMark();
        wB = TextWidth(mountingText, dc);
    }
    if (n > 0) {
        // Both texts share one left edge, so the wider one decides how far the block moves away
        // from the start.
        const double wm = std::max(wA, wB);
        std::int64_t xL = 0;
        std::int64_t yL = 0;
        // At angle 0 and scale 1, with a widest text of 20, the block starts 24 left of the start
        // point and 31 above it.
        if (theta < std::numbers::pi) {
            xL = std::int64_t{x0} - Trunc((wm + 4 * s) * cPlus + 31 * s * S - std::abs(S2) * 12 * s);
            yL = std::int64_t{y0} - Trunc(31 * s * cPlus - S2 * 12 * s);
        } else {
            xL = std::int64_t{x0} - Trunc((wm + 4 * s) * cPlus);
            // With a negative sine, -8 * S * n lifts the block by up to 8 for each text: two texts
            // at a sine of -1 rise by 16. The row height of 8 is not scaled by s.
            yL = std::int64_t{y0} - Trunc(31 * s * cPlus - 8 * S * n + 12 * s * S2);
        }
        if (mountingHeight_ != L"Standaard") {
            queue(xL, yL, heightText);
        }
        if (mounting_ == L"Opbouw") {
            // The mark is itself counted in n, so n == 1 means that there is no height text and
            // the mark takes the first row; otherwise it goes one row of 8 lower.
            queue(xL, n == 1 ? yL : yL + 8, mountingText);
        }
    }

    // Near the end: the waterproof mark, then the three-phase mark.
    std::int32_t m = 0;
    std::int32_t wC = 0;
    if (waterproof_) {
        m = 1;
        wC = TextWidth(L"h", dc);
    }
    std::wstring phases;
    std::int32_t wD = 0;
    if (IsThreePhase()) {
        ++m;
        phases = ThreePhaseMark();
        wD = TextWidth(phases, dc);
    }
    if (m > 0) {
        // The end point is found from the drawn start plus the line's own offset, so the marks
        // follow the outlet when the plan is drawn shifted.
        const std::int64_t dxE = std::int64_t{end_.x} - start_.x;
        const std::int64_t dyE = std::int64_t{end_.y} - start_.y;
        std::int64_t xR = 0;
        if (inDistributionBox_) {
            xR = std::int64_t{x0} + dxE + 4;
        } else {
            // The subtracted amount grows with the wider mark only when the cosine is negative,
            // which moves the text left so that it ends before the symbol instead of running into
            // it.
            xR = std::int64_t{x0} + dxE -
                 Trunc(31 * s * sPlus - (std::max(wC, wD) + 4 * s) * cMinus - std::abs(S2) * 12 * s);
        }
        const std::int64_t yR = std::int64_t{y0} + dyE - Trunc(8 * sPlus * m + 31 * s * cPlus);
        if (waterproof_) {
            queue(xR, yR, L"h");
        }
        if (!phases.empty()) {
            queue(xR, m == 1 ? yR : yR + 8, phases);
        }
    }
}

std::int32_t Plug::DrawInDiagram(Rect& bounds, bool withLabel, platform::DeviceContext& dc) {
    using namespace model_detail;
    // The corner is copied before any Grow call, because these calls move the very bounds the
    // drawing starts from. From here on the bounds collect the extent of what is drawn.
    Point pen{bounds.left, bounds.bottom};
    const std::int32_t y = pen.y;

    const std::wstring& circuit = GetCircuitName();
    const std::wstring number = platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
    const std::int32_t t = TextWidth(number, dc);
    QueueDiagramText(std::int64_t{pen.x} - t - 2, std::int64_t{y} - 6, number);
    GrowLeft(bounds, std::int64_t{pen.x} - t - 2);
    GrowBottom(bounds, std::int64_t{y} + 6);

    std::vector<Point> branchPoints;
    DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
    // The outlet continues where the series chain left the pen, but on the height y taken before
    // the chain.
    std::int64_t x = pen.x;

    const bool ctrl = HasControlFlag();
    // This lead of 4 moves x on, so the marks, the icon and the returned position all shift with
    // it.
    if (builtInSwitch_ || inDistributionBox_ || ctrl) {
        dc.MoveTo(ClampCoordinate(x), y);
        dc.LineTo(ClampCoordinate(x + 4), y);
        x += 4;
    }
    if (mounting_ == L"Opbouw") {
        const std::wstring mark = SurfaceMountingMark();
        const std::int32_t w = TextWidth(mark, dc);
        QueueDiagramText(x + 12, std::int64_t{y} - 25, mark);
        GrowTop(bounds, std::int64_t{y} - 25);
        GrowRight(bounds, x + 12 + w);
    }
    if (IsThreePhase()) {
        const std::wstring mark = ThreePhaseMark();
        const std::int32_t w = TextWidth(mark, dc);
        QueueDiagramText(x + 12, std::int64_t{y} + 13, mark);
        GrowBottom(bounds, std::int64_t{y} + 26);
        GrowRight(bounds, x + 12 + w);
    }

    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    // The icon is centred on the circuit line. For a height of 25 the top is y - 12 and the bottom
    // bound below is y + 13, exactly top plus height; an even height leaves one spare row.
    std::int64_t top = std::int64_t{y} - h / 2;
    if (HasButtonExtensionControl()) {
        top += builtInSwitch_ ? 10 : 11;
    }
    // With And, white icon pixels keep what is already drawn, so the icon's background does not
    // erase nearby lines.
    dc.Copy(ClampCoordinate(x), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w);
    GrowBottom(bounds, std::int64_t{y} + h / 2 + (HasButtonExtensionControl() ? 12 : 1));
    x += w;

    const std::wstring& label = GetLabel();
    if (withLabel && !label.empty()) {
        QueueDiagramText(x + (inDistributionBox_ ? 11 : 4), std::int64_t{y} - 6, label);
        GrowRight(bounds, x + 4 + TextWidth(label, dc));
    }

    if (kind_ == kJunctionBoxKind) {
        return ClampCoordinate(x);
    }
    // x is now the icon's right edge, and the label does not count. An ordinary icon 40 wide drawn
    // from 100 answers 127; with a control flag the lead makes the edge 144 and the answer 143.
    return ClampCoordinate(inDistributionBox_ || ctrl ? x - 1 : x - 13);
}

bool Plug::IsSocketRowInRect(const Rect& rect, std::int32_t appliances) const {
    const double theta = GetAngle();
    const double S = std::sin(theta);
    const double C = std::cos(theta);
    const double s = GetSymbolScale();

    double d = kind_ == kTransformerKind ? 60 : 30;
    if (appliances != 0) {
        d += 30;
    }
    // The transformer's own socket is the first of its stack.
    const double sockets = kind_ == kTransformerKind && socketCount_ != 1 ? static_cast<double>(socketCount_) - 1
                                                                          : static_cast<double>(socketCount_);
    // The row lies this far from the middle of the line, at right angles to it and before scaling.
    // Without appliances an ordinary outlet of three sockets gives 30 + 39 = 69, and a transformer
    // outlet of three gives 60 + 26 = 86. A transformer outlet of one or two sockets gives 73 in
    // both cases.
    const double D = d + 13 * sockets;
    const double mx = start_.x + (static_cast<double>(end_.x) - start_.x) * 0.5;
    const double my = start_.y + (static_cast<double>(end_.y) - start_.y) * 0.5;
    const std::int64_t px = Trunc(mx - D * S * s + 0.5);
    const std::int64_t py = Trunc(my - D * C * s + 0.5);

    // Half the row's length at 25 per appliance: two appliances at scale 1 reach 25 to either
    // side.
    const double e = 12.5 * s * appliances;
    const std::int64_t ex = Trunc(e * C);
    const std::int64_t ey = Trunc(e * S);
    const std::int64_t x1 = px - ex;
    const std::int64_t y1 = py - ey;
    const std::int64_t x2 = px + ex;
    const std::int64_t y2 = py + ey;
    // Sorting the ends gives the corners of the row's bounding box, so the signs of ex and ey no
    // longer matter. Both corners inside the rectangle mean that the whole row is inside.
    const Point low{ClampCoordinate(std::min(x1, x2)), ClampCoordinate(std::min(y1, y2))};
    const Point high{ClampCoordinate(std::max(x1, x2)), ClampCoordinate(std::max(y1, y2))};
    return rect.Contains(low) && rect.Contains(high);
}

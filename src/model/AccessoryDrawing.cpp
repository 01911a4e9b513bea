// The accessory's drawings: its text on a plan page and its four forms in the
// single-line diagram. Symbols are ANDed onto the sheet and recorded as the
// accessory's positions; texts are queued pending their sheet.
#include "model/Accessory.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/SymbolResources.h"
#include "model/ElementQueries.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"

#include <algorithm>

using platform::Point;
using platform::Rect;

namespace {

constexpr std::int32_t kChargingPoint = 723;
constexpr std::int32_t kJunctionBoxSymbol = 845;

std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc) {
    return MeasureTextWidth(text, 0.0, false, dc, -1);
}

// Empty texts are dropped here, so callers can pass optional ones without testing. Coordinates are
// summed in 64 bits and narrowed only at the end, so a sum near the 32-bit limit does not overflow
// on the way.
void Queue(std::int64_t x, std::int64_t y, const std::wstring& text) {
    if (!text.empty()) {
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, kPendingPage, -1, -1, 0);
    }
}

void Line(platform::DeviceContext& dc, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    dc.MoveTo(ClampCoordinate(x1), ClampCoordinate(y1));
    dc.LineTo(ClampCoordinate(x2), ClampCoordinate(y2));
}

// The Grow helpers only ever push an edge outward, so the order in which parts of a drawing report
// their extent does not matter.
void GrowTop(Rect& bounds, std::int64_t y) {
    bounds.top = std::min(bounds.top, ClampCoordinate(y));
}
void GrowRight(Rect& bounds, std::int64_t x) {
    bounds.right = std::max(bounds.right, ClampCoordinate(x));
}
void GrowBottom(Rect& bounds, std::int64_t y) {
    bounds.bottom = std::max(bounds.bottom, ClampCoordinate(y));
}

} // namespace

void Accessory::PlacePlanText(platform::DeviceContext& dc) {
    std::wstring text;
    const bool labelled = kind_ == 531 || kind_ == 534 || kind_ == 796 || kind_ == 845;
    // One of these kinds without a label falls back to the circuit designation; with neither,
    // nothing is placed.
    if (labelled && !GetLabel().empty()) {
        text = GetLabel();
    } else if (!GetCircuitName().empty()) {
        text = FormatComponentReference(GetCircuitName());
    }
    if (!text.empty()) {
        PlaceCircuitText(text, true, dc, Rect{});
    }
}

void Accessory::DrawInDiagram(Point start, Rect& bounds, platform::DeviceContext& dc) {
    Point pen = start;
    // The origin stands for "no start given", so a drawing cannot be made to start at exactly (0,
    // 0).
    if (pen == Point{0, 0}) {
        pen = {bounds.left, bounds.bottom};
    }
    if (controller_.empty()) {
        // A controlled accessory hangs on its controller, not on a circuit of its own.
        const std::wstring& circuit = GetCircuitName();
        // Drops as many leading characters as the circuit's reference is long and keeps the rest.
        const std::wstring number =
            platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
        const std::int32_t nw = Width(number, dc);
        // The number ends 2 left of the pen: with the pen at 100 and a width of 20 it starts at
        // 78. The left bound moves out by the same 22, which matches the text's edge when the pen
        // started at bounds.left.
        Queue(std::int64_t{pen.x} - nw - 2, std::int64_t{pen.y} - 6, number);
        bounds.left = ClampCoordinate(std::int64_t{bounds.left} - nw - 2);
        GrowBottom(bounds, std::int64_t{pen.y} + 6);
    }
    std::vector<Point> branchPoints;
    DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
    // Read only after the chain is drawn, because the chain takes the pen and may move it.
    const std::int64_t y = pen.y;
    const std::int64_t x = std::int64_t{pen.x} + 12;
    // The charging point's line runs 2 further, into the symbol's rectangle. White symbol pixels
    // leave the sheet unchanged under AND, so the line still shows there.
    Line(dc, pen.x, y, kind_ == kChargingPoint ? x + 2 : x, y);

    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    // With y = 100 and h = 25 the symbol covers rows 88 to 112, and the bottom bound below becomes
    // 113, one past the last row.
    const std::int64_t top = y - h / 2;
    dc.Copy(ClampCoordinate(x), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w);
    GrowBottom(bounds, y + h / 2 + 1);

    if (kind_ != kChargingPoint) {
        if (!GetLabel().empty()) {
            Queue(x + w + 4, y - 6, GetLabel());
            GrowRight(bounds, x + w + 4 + Width(GetLabel(), dc));
        }
        return;
    }
    // A substring search, so "Driefasig + N" counts as three-phase too.
    if (platform::Find(phases_, L"Driefasig") >= 0) {
        const std::wstring phases = Config::Instance()->GetLanguage() == L"NL" ? L"3F" : L"3Ph";
        const std::int32_t pw = Width(phases, dc);
        const std::int64_t px = x + (w - pw) / 2;
        Queue(px, y + 16, phases);
        GrowRight(bounds, px + pw);
        GrowBottom(bounds, y + 29);
    }
    // The charging point's data stand in a column right of it, up from its bottom edge.
    const std::int64_t tx = x + w + 4;
    // The rows have fixed offsets, so an empty text leaves a gap and the others keep their places.
    // With y = 100 and h = 60 the base is 130: manufacturer at 86, model 96, serial number 106,
    // power 116, label 126.
    const std::int64_t base = y + h / 2;
    auto side = [&](const std::wstring& text, std::int64_t ty) {
        if (text.empty()) {
            return false;
        }
        Queue(tx, ty, text);
        GrowRight(bounds, tx + Width(text, dc));
        return true;
    };
    // The result tells whether the text was queued, so the top bound grows only for a manufacturer
    // that is really there; the label does the same for the bottom.
    if (side(GetManufacturer(), base - 44)) {
        GrowTop(bounds, base - 44);
    }
    side(GetModel(), base - 34);
    side(GetSerialNumber(), base - 24);
    side(power_.empty() ? std::wstring() : power_ + L"kW", base - 14);
    if (side(GetLabel(), base - 4)) {
        GrowBottom(bounds, base + 8);
    }
}

void Accessory::DrawInSupplyChain(Point& pen, Rect& bounds, platform::DeviceContext& dc, bool junctionBoxesAfter) {
    // Boxes in front have to be drawn before x is read, since each one moves the pen to its right
    // end.
    if (!junctionBoxesAfter) {
        DrawJunctionBoxes(pen, bounds, dc);
    }
    std::int64_t x = pen.x;
    const std::int64_t y = pen.y;
    Line(dc, x, y, x + 15, y);
    x += 15;
    GrowRight(bounds, x);

    const std::wstring& upper = GetLabel();
    // The option wins; the linked name appears only when the option is empty.
    std::wstring lower = option_;
    if (lower.empty() && !linkedName_.empty()) {
        lower = FormatComponentReference(linkedName_);
    }
    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    const std::int32_t wu = Width(upper, dc);
    const std::int32_t wl = Width(lower, dc);
    // Half of what the wider text exceeds the symbol by, so that neither text runs into the
    // neighbours in the chain. Symbol 30, texts 50 and 20: pad is 10 on each side and the element
    // takes 50 after its lead-in line of 15.
    const std::int64_t pad = std::max((std::max(wu, wl) - w) / 2, 0);
    Line(dc, x, y, x + pad, y);
    const std::int64_t top = y - h / 2;
    dc.Copy(ClampCoordinate(x + pad), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x + pad), ClampCoordinate(top)}, w, h);
    Queue(x + pad + (w - wu) / 2, top - 14, upper);
    GrowTop(bounds, top - 12);
    // Gains h / 2 below. With y = 100 and h = 20 the bottom bound is at least 111, or 121 when
    // there is a lower text.
    std::int64_t b = y + 1;
    if (!lower.empty()) {
        Queue(x + pad + (w - wl) / 2, y + h / 2, lower);
        b = y + 11;
    }
    GrowBottom(bounds, b + h / 2);
    x += w + 2 * pad;
    // Bridges the right-hand padding so that the supply line reaches the pen's new position
    // unbroken.
    Line(dc, x - pad, y, x, y);
    GrowRight(bounds, x);
    pen.x = ClampCoordinate(x);
    if (junctionBoxesAfter) {
        DrawJunctionBoxes(pen, bounds, dc);
    }
}

void Accessory::DrawJunctionBox(Point& pen, Rect& bounds, platform::DeviceContext& dc) {
    // Loaded by its fixed number instead of taken from the accessory's own icon as in the other
    // drawings.
    const platform::Bitmap symbol = LoadSymbolResource(kJunctionBoxSymbol);
    const std::int32_t w = symbol.Width();
    const std::int32_t h = symbol.Height();
    std::int64_t x = pen.x;
    const std::int64_t y = pen.y;
    Line(dc, x, y, x + 15, y);
    x += 15;
    const std::int32_t wl = Width(GetLabel(), dc);
    // With a symbol of 10 and a label of 30 the pad is 10, and the pen ends 15 + 10 + 2 * 10 = 45
    // further right; pen.y stays as it is.
    const std::int64_t pad = std::max((wl - w) / 2, 0);
    Line(dc, x, y, x + pad, y);
    const std::int64_t top = y - h / 2;
    dc.Copy(ClampCoordinate(x + pad), ClampCoordinate(top), symbol, platform::RasterOp::And);
    AddPosition({ClampCoordinate(x + pad), ClampCoordinate(top)}, w, h);
    Queue(x + pad + (w - wl) / 2, top - 12, GetLabel());
    GrowTop(bounds, top - 12);
    GrowBottom(bounds, y + h / 2 + 1);
    x += w + 2 * pad;
    Line(dc, x - pad, y, x + 1, y);
    GrowRight(bounds, x);
    pen.x = ClampCoordinate(x);
}

void Accessory::DrawAboveDevice(Rect& bounds, platform::DeviceContext& dc) {
    // Left and bottom are copied first because both edges are overwritten below while the drawing
    // still needs the old values.
    const std::int64_t x = bounds.left;
    const std::int64_t b = bounds.bottom;
    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    // Puts the symbol's last row on b: with b = 100 and h = 20 it covers rows 81 to 100.
    const std::int64_t top = b - h + 1;
    // The meter stands on the component's supply line, centred on it.
    dc.Copy(ClampCoordinate(x - w / 2), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x - w / 2), ClampCoordinate(top)}, w, h);
    bounds.left = ClampCoordinate(x - w / 2);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w / 2);
    // Lowers the bottom by 20 for the piece of supply line drawn last, which starts at the old
    // bottom.
    bounds.bottom = ClampCoordinate(b + 20);
    const std::int64_t tx = x + w / 2 + 4;
    if (!GetLabel().empty()) {
        Queue(tx, top, GetLabel());
        bounds.right = ClampCoordinate(tx + Width(GetLabel(), dc));
    }
    std::wstring circuits;
    // Fills `circuits` for this accessory's id; an empty result queues no text.
    model_detail::View().OnListFedThrough(id_, circuits);
    Queue(tx, top + 13, circuits);
    // The text column keeps its place right of the meter even when it is empty.
    GrowRight(bounds, tx + (circuits.empty() ? 0 : Width(circuits, dc)));
    Line(dc, x, b, x, b + 21);
}

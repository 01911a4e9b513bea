// The appliance's drawings: on a situation plan where it stands or, plugged
// in, in the row beside its outlet; in the single-line diagram at the end of
// its circuit or on the cord of the outlet it is plugged into.
#include "model/Machine.h"

#include "model/PlanSymbolDrawing.h"
#include "model/Plug.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <cmath>

using platform::Point;
using platform::Rect;

namespace {

// Draws an appliance in two settings, the situation plan and the single-line diagram, and in each
// either standing alone or attached to a socket outlet. On the plan the free-standing drawing
// steps aside for a plugged-in appliance, which is drawn in its outlet's row by a separate method
// that shares a running counter between calls. In the diagram the outlet is drawn first, then its
// cord, then each appliance through the same routine that draws one at a circuit's end. The bounds
// rectangle is passed along and grows with the drawing, so later parts are placed from what
// earlier ones occupied.
constexpr std::int32_t kGeneralAppliance = 449;
constexpr std::int32_t kJunctionBoxKind = 475;
// The number inside a general appliance's diagram symbol.
constexpr std::int32_t kDiagramNumberHeight = 19;

} // namespace

std::wstring Machine::NumberText() const {
    return platform::Format(L"%ld", applianceNumber_);
}

void Machine::DrawOnPlan(Point pointer, std::int32_t left, std::int32_t top, bool moving, platform::DeviceContext& dc) {
    const bool plugged = GetFeedingSocketId() != -1;
    if (plugged && !moving) {
        // The outlet's drawing shows it in its row.
        return;
    }
    if (!plugged) {
        dc.Copy(left, top, GetDisplayedBitmap(), platform::RasterOp::And);
    } else {
        // Dragged off its outlet: drawn level under the pointer. The copy is
        // on no page, so moving it records nothing.
        Machine dragged(*this);
        dragged.SetPageIndex(-1);
        // The temporary line is 24 units wide and 12 below the pointer: a pointer at (100, 200)
        // gives (88, 212) to (112, 212).
        const std::int32_t y = ClampCoordinate(std::int64_t{pointer.y} + 12);
        dragged.SetPoints({ClampCoordinate(std::int64_t{pointer.x} - 12), y},
                          {ClampCoordinate(std::int64_t{pointer.x} + 12), y}, true, false);
        const Point start = dragged.GetStart();
        dc.Copy(ClampCoordinate(std::int64_t{start.x} - dragged.GetDisplayedBitmap().GetAnchor().x),
                ClampCoordinate(std::int64_t{start.y} - GetDisplayedBitmap().GetAnchor().y),
                dragged.GetDisplayedBitmap(), platform::RasterOp::And);
    }
    if (!GetCircuitName().empty() && !plugged) {
        PlaceCircuitText(FormatComponentReference(GetCircuitName()), true, dc, {});
    }
    if (kind_ == kGeneralAppliance) {
        const double k = GetSymbolScale();
        const std::wstring text = NumberText();
        // The text height follows the symbol scale, so the number keeps its proportion to the
        // bitmap; the width must be measured at this same height for the centring to hold.
        const std::int32_t height = TruncateCoordinate(k * 19);
        const std::int32_t w = MeasureTextWidth(text, 0.0, true, dc, height);
        const Rect box = GetRegionBox();
        // Centres the number across the region box: with left 100, right 140 and a text 20 wide, x
        // is 110.
        const std::int64_t x = std::int64_t{box.left} + (std::int64_t{box.right} - box.left - w) / 2;
        // Goes to the middle of the box and then 10 scaled units further up, about half the text
        // height. With bottom 200, top 160 and scale 1, y is 200 - 30 = 170.
        const std::int64_t y =
            std::int64_t{box.bottom} - TruncateCoordinate((std::int64_t{box.bottom} - box.top) * 0.5 + k * 10);
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, true, text, pageIndex_, id_, height, colour_);
    }
}

// Places one appliance of the row by its distance from the anchor, measured along the appliance's
// own angle. The caller keeps one counter for the whole row and passes the same count to every
// call, otherwise the places overlap or leave gaps.
void Machine::DrawPluggedOnPlan(std::int32_t& counter, std::int32_t count, Point anchor, platform::DeviceContext& dc) {
    const double theta = GetAngle();
    const double C = std::cos(theta);
    const double S = std::sin(theta);
    const double k = GetSymbolScale();
    const Point a = GetDisplayedBitmap().GetAnchor();
    const std::int32_t w = GetDisplayedBitmap().Width();
    const std::int32_t h = GetDisplayedBitmap().Height();

    // The multiplier drops by 2 per appliance, which spaces neighbours 26 scaled units apart. For
    // three appliances it is 3, 1 and -1; level and at scale 1, the first two stand 39 and 13
    // units left of the anchor and the third about 13 to its right.
    const double m = static_cast<double>(count) - counter;
    // The 13 runs along the row and the 3 across it; sine and cosine turn both with the appliance.
    // Adding 0.5 before truncating rounds a positive offset to the nearest unit.
    const std::int64_t dx = TruncateCoordinate(C * 13 * m * k + S * 3 * k + 0.5);
    const std::int64_t dy = TruncateCoordinate(C * 3 * k - S * 13 * m * k + 0.5);
    dc.Copy(ClampCoordinate(std::int64_t{anchor.x} - a.x - dx), ClampCoordinate(std::int64_t{anchor.y} - a.y - dy),
            GetDisplayedBitmap(), platform::RasterOp::And);

    // A click on the drawn symbol finds the appliance, once: the region moves
    // while it still lies on the appliance's own line.
    const Rect line{ClampCoordinate(std::int64_t{std::min(start_.x, end_.x)} - 2),
                    ClampCoordinate(std::int64_t{std::min(start_.y, end_.y)} - 2),
                    ClampCoordinate(std::int64_t{std::max(start_.x, end_.x)} + 2),
                    ClampCoordinate(std::int64_t{std::max(start_.y, end_.y)} + 2)};
    // The line's box is widened by 2 on each side, so a level or upright line still has an area to
    // intersect.
    if (GetRegion().Intersects(line)) {
        // The shift is the distance from the appliance's start point to its place in the row;
        // start_ and end_ themselves stay unchanged.
        OffsetRegion(ClampCoordinate(std::int64_t{anchor.x} - dx - start_.x),
                     ClampCoordinate(std::int64_t{anchor.y} - dy - start_.y));
    }

    if (kind_ == kGeneralAppliance) {
        const std::wstring text = NumberText();
        const std::int32_t height = TruncateCoordinate(k * 19);
        const std::int32_t t = MeasureTextWidth(text, 0.0, true, dc, height);
        // The bitmap's left edge is anchor.x - a.x - dx; half the spare width is added to it. A
        // bitmap 24 wide and a text 10 wide give an inset of 7.
        const std::int64_t x = std::int64_t{anchor.x} + TruncateCoordinate((w - t) * 0.5) - dx - a.x;
        const std::int64_t y = std::int64_t{anchor.y} - dy - a.y + h / 2 - TruncateCoordinate(k * 8);
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, true, text, pageIndex_, id_, height, colour_);
    }
    // Runs for every kind, not just the numbered one, because each appliance takes up one place in
    // the row.
    counter += 2;
}

void Machine::DrawInDiagram(Point point, Rect& bounds, platform::DeviceContext& dc) {
    using namespace model_detail;
    // The point (0, 0) means "no point given", so it cannot be used as a real position.
    Point pen = point;
    if (pen.x == 0 && pen.y == 0) {
        pen = {bounds.left, bounds.bottom};
    }
    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();

    // A plugged-in appliance's circuit number stands by its outlet.
    if (GetFeedingSocketId() == -1) {
        const std::wstring& circuit = GetCircuitName();
        // Cuts as many characters off the front of the circuit name as its reference has, leaving
        // the rest as the number to show.
        const std::wstring number =
            platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
        const std::int32_t t = TextWidth(number, dc);
        // Right-aligned, ending 2 units before the pen: with the pen at x 100 and a text 20 wide,
        // it starts at 78.
        QueueDiagramText(std::int64_t{pen.x} - t - 2, std::int64_t{pen.y} - 6, number);
        bounds.left = ClampCoordinate(std::int64_t{bounds.left} - t - 2);
        GrowBottom(bounds, std::int64_t{pen.y} + 6);
    }

    std::vector<Point> branchPoints;
    // Comes before the final stroke and symbol, which are both placed from pen as it stands after
    // this call.
    DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);

    dc.MoveTo(pen.x, pen.y);
    const std::int64_t x = std::int64_t{pen.x} + 12;
    const std::int64_t y = pen.y;
    dc.LineTo(ClampCoordinate(x), pen.y);

    // Centres the symbol on the line. For a height of 25 it starts 12 above y, and the extra 1 in
    // the bottom bound below covers the row that the integer halving drops.
    const std::int64_t top = y - h / 2;
    dc.Copy(ClampCoordinate(x), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w);
    GrowBottom(bounds, y + h / 2 + 1);

    if (kind_ == kGeneralAppliance) {
        const std::wstring text = NumberText();
        const std::int32_t t = MeasureTextWidth(text, 1.0, false, dc, kDiagramNumberHeight);
        // Centres the number 12 units right of the symbol's left edge: with x 100 and a text 18
        // wide it starts at 103. The 9 is half the text height of 19, rounded down.
        AddDeferredText(ClampCoordinate(x - t / 2 + 12), ClampCoordinate(y - 9), 0.0, true, text, kPendingPage, -1,
                        kDiagramNumberHeight, 0);
    }
    const std::wstring& label = GetLabel();
    if (!label.empty()) {
        QueueDiagramText(x + w + 4, y - 6, label);
        // The 8 is the gap of 4 before the label plus 4 units of room after it.
        GrowRight(bounds, x + w + 8 + TextWidth(label, dc));
    }
}

void Machine::DrawOutletWithAppliancesInDiagram(const std::vector<CSituatieschemaObject*>& elements, std::int32_t first,
                                                std::int32_t count, Rect& bounds, platform::DeviceContext& dc) {
    using namespace model_detail;
    // The range is cut to the vector, in 64 bits so that first + count cannot overflow. With first
    // -1 and count 3, the elements 0 and 1 are visited.
    const std::int64_t begin = std::max(first, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{first} + count, std::ssize(elements));
    Plug* outlet = nullptr;
    // Takes the first outlet wherever it stands in the range, so appliances may come before it.
    // Without one nothing at all is drawn.
    for (std::int64_t i = begin; i < end && outlet == nullptr; ++i) {
        CSituatieschemaObject* e = elements[static_cast<std::size_t>(i)];
        if (e->IsPlugKind()) {
            outlet = dynamic_cast<Plug*>(e);
        }
    }
    if (outlet == nullptr) {
        return;
    }
    // Kept before the outlet is drawn, because that call receives bounds and the cord, the first
    // appliance and the outlet's label all need the original height.
    const std::int32_t y = bounds.top;
    const std::int32_t r = outlet->DrawInDiagram(bounds, false, dc);
    const std::int64_t g = outlet->GetKindId() == kJunctionBoxKind ? r : std::int64_t{r} + 1;

    // The plug cord, a little wave from the outlet to the appliances.
    static constexpr std::int32_t kCord[][2] = {{0, 0},   {3, 3},   {6, 3},  {9, 1}, {12, -1},
                                                {15, -3}, {18, -3}, {22, 0}, {23, 0}};
    std::vector<Point> cord;
    cord.reserve(std::size(kCord));
    for (const auto& p : kCord) {
        cord.push_back({ClampCoordinate(g + p[0]), ClampCoordinate(std::int64_t{y} + p[1])});
    }
    dc.Polyline(cord);

    // The wave is back at the line's height at offset 22, so this is where the appliances join it
    // and where the vertical line rises.
    const std::int32_t cordEnd = ClampCoordinate(g + 22);
    bool firstAppliance = true;
    bool anyLabel = false;
    for (std::int64_t i = begin; i < end; ++i) {
        CSituatieschemaObject* e = elements[static_cast<std::size_t>(i)];
        auto* appliance = e->IsMachineKind() ? dynamic_cast<Machine*>(e) : nullptr;
        if (appliance == nullptr) {
            continue;
        }
        Point at{cordEnd, y};
        if (!firstAppliance) {
            // Each further appliance above everything drawn so far, on one vertical line.
            at.y = ClampCoordinate(std::int64_t{bounds.top} - 25);
            dc.MoveTo(cordEnd, y);
            dc.LineTo(cordEnd, at.y);
        }
        firstAppliance = false;
        anyLabel = anyLabel || !appliance->GetLabel().empty();
        appliance->DrawInDiagram(at, bounds, dc);
    }

    const std::wstring& label = outlet->GetLabel();
    // The outlet's own label is shown only if no appliance on it has one. It goes to the right of
    // everything drawn, at the outlet's height.
    if (!anyLabel && !label.empty()) {
        QueueDiagramText(std::int64_t{bounds.right} + 4, std::int64_t{y} - 6, label);
        bounds.right = ClampCoordinate(std::int64_t{bounds.right} + TextWidth(label, dc) + 4);
    }
}

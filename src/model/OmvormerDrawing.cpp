// The inverter's drawings besides its plan symbol: its circuit text on the
// situation plan, and its branch in the single-line diagram and the
// series-order preview, with its earthing, its batteries and one branch per
// PV string ending in a panel box. Texts are queued as deferred texts,
// pending their sheet; an empty text is neither measured nor queued, and a
// column of texts closes up over it. Lines use the current pen.
#include "model/Omvormer.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/SymbolResources.h"
#include "model/Alarm.h"
#include "model/ElementQueries.h"
#include "model/SolarPanel.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <initializer_list>

using platform::Point;
using platform::Rect;

namespace {

// The diagram symbol of an inverter, also the size of a PV-panel box.
constexpr std::int32_t kDiagramSymbol = 609;
// Compared with the whole inverter type in DrawInDiagram, so a type that differs by a single
// character is drawn without the chevrons.
constexpr std::wstring_view kRectifierInverter = L"Gelijkrichter/Omvormer";
// Square millimetres: the superscript two is in Windows-1252 as well.
constexpr std::wstring_view kSquareMillimetre = L"mm\u00B2";

// An empty text counts as 0 wide without being measured, so callers can take the maximum over a
// column without testing each text first.
std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc) {
    return text.empty() ? 0 : MeasureTextWidth(text, 0.0, false, dc, -1);
}

// A value with its unit, or empty for an empty value.
std::wstring WithUnit(const std::wstring& value, std::wstring_view unit) {
    return value.empty() ? std::wstring() : value + std::wstring(unit);
}

// Coordinates come in as 64-bit sums and are clamped only here, so a position near the limits of
// 32 bits cannot overflow while it is being computed.
void Queue(std::int64_t x, std::int64_t y, const std::wstring& text) {
    if (!text.empty()) {
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, kPendingPage, -1, -1, 0);
    }
}

// Leaves the drawing position at the second point, from where LineOn carries on; the callers rely
// on this to bend a wire without repeating its corner.
void Line(platform::DeviceContext& dc, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    dc.MoveTo(ClampCoordinate(x1), ClampCoordinate(y1));
    dc.LineTo(ClampCoordinate(x2), ClampCoordinate(y2));
}

void LineOn(platform::DeviceContext& dc, std::int64_t x, std::int64_t y) {
    dc.LineTo(ClampCoordinate(x), ClampCoordinate(y));
}

void GrowTop(Rect& bounds, std::int64_t y) {
    bounds.top = std::min(bounds.top, ClampCoordinate(y));
}
void GrowRight(Rect& bounds, std::int64_t x) {
    bounds.right = std::max(bounds.right, ClampCoordinate(x));
}
void GrowBottom(Rect& bounds, std::int64_t y) {
    bounds.bottom = std::max(bounds.bottom, ClampCoordinate(y));
}

// The list may not be empty, because std::max over an empty list is undefined.
std::int32_t Widest(std::initializer_list<std::int32_t> widths) {
    return std::max(0, std::max(widths));
}

// The texts above a symbol of width w at x, centred on it, from row y upward.
void QueueColumnAbove(std::int64_t x, std::int64_t y, std::int32_t w, const std::vector<std::wstring>& texts,
                      Rect& bounds, platform::DeviceContext& dc) {
    for (const std::wstring& text : texts) {
        if (text.empty()) {
            continue;
        }
        // A text wider than the symbol starts left of it: with w = 40 and tw = 60 it runs from x -
        // 10 to x + 50. Only the top and right bounds grow here, so a caller with wide texts first
        // moves the symbol right by half the excess.
        const std::int32_t tw = Width(text, dc);
        Queue(x + (w - tw) / 2, y, text);
        GrowTop(bounds, y);
        GrowRight(bounds, x + (std::int64_t{w} + tw) / 2);
        y -= 12;
    }
}

} // namespace

void Omvormer::DrawTexts(platform::DeviceContext& dc) {
    if (!GetCircuitName().empty()) {
        PlaceCircuitText(FormatComponentReference(GetCircuitName()), true, dc, Rect{});
    }
}

// Draws from left to right: circuit number, series chain, symbol with its texts and earthing, then
// batteries and strings. The bounds are both input and output: their left and bottom give the
// starting point, and each step widens them. The order matters, since the strings take their x
// from the right bound reached by then.
void Omvormer::DrawInDiagram(bool drawStrings, Rect& bounds, platform::DeviceContext& dc) {
    // Copied first, because the number's own extent changes the left and bottom bounds a few lines
    // further on.
    Point pen{bounds.left, bounds.bottom};
    const std::wstring& circuit = GetCircuitName();
    // Drops as many leading characters from the circuit name as its reference has, so only the
    // remainder stands beside the wire.
    const std::wstring number = platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
    const std::int32_t nw = Width(number, dc);
    Queue(std::int64_t{pen.x} - nw - 2, std::int64_t{pen.y} - 6, number);
    bounds.left = std::min(bounds.left, ClampCoordinate(std::int64_t{pen.x} - nw - 2));
    GrowBottom(bounds, std::int64_t{pen.y} + 6);

    std::vector<Point> branchPoints;
    DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
    // Read after the chain is drawn, so the inverter joins on at the point where the chain leaves
    // the pen.
    const std::int64_t x0 = pen.x;
    const std::int64_t y0 = pen.y;

    const platform::Bitmap symbol = LoadSymbolResource(kDiagramSymbol);
    const std::int32_t w = symbol.Width();
    const std::int32_t h = symbol.Height();
    const std::wstring peak = WithUnit(peakPower_, L"kVA");
    const std::vector<std::wstring> texts{GetLabel(), peak, GetSerialNumber(), GetModel(), GetManufacturer()};
    std::int32_t m = Widest(
        {Width(texts[0], dc), Width(texts[1], dc), Width(texts[2], dc), Width(texts[3], dc), Width(texts[4], dc)});

    // The earthing branch hangs left of the symbol and its widest bar starts 15 before the edge. A
    // lead of 30 keeps that bar 15 past x0; with 12 it would begin 3 before it.
    std::int64_t x = x0 + (earthed_ ? 30 : 12);
    // Half the excess goes in front of the symbol, so the widest text starts where the plain lead
    // would have ended. With m = 80 and w = 40 the symbol moves 20 and the text begins 20 left of
    // it.
    if (m > w) {
        x += (m - w) / 2;
    }
    Line(dc, x0, y0, x, y0);
    const std::int64_t top = y0 - h / 2;
    // The And operation lets white pixels leave the background as it is, so lines already drawn
    // there stay visible.
    dc.Copy(ClampCoordinate(x), ClampCoordinate(top), symbol, platform::RasterOp::And);
    AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w);
    bounds.bottom = ClampCoordinate(std::int64_t{std::max(bounds.bottom, ClampCoordinate(y0 + h / 2))} + 1);

    if (inverterType_ == kRectifierInverter) {
        // Two chevrons on the lower edge: the rectifier's half of the symbol.
        const std::int64_t yb = y0 + h / 2;
        // The tips lie at x + 18 and x + 32 and point away from each other. These offsets are
        // fixed and do not follow w, so another symbol picture needs them checked. The arms reach
        // 4 below the edge, hence the 5 added to the bottom.
        Line(dc, x + 18, yb, x + 22, yb - 4);
        Line(dc, x + 18, yb, x + 22, yb + 4);
        Line(dc, x + 32, yb, x + 28, yb - 4);
        Line(dc, x + 32, yb, x + 28, yb + 4);
        bounds.bottom = ClampCoordinate(std::int64_t{std::max(bounds.bottom, ClampCoordinate(yb))} + 5);
    }
    // The list is placed from the bottom up: the label lies nearest the symbol and the
    // manufacturer highest.
    QueueColumnAbove(x, top - 12, w, texts, bounds, dc);
    if (earthed_) {
        DrawEarthing(bounds, {ClampCoordinate(x), ClampCoordinate(y0)}, h, -1, dc);
    }
    if (!drawStrings) {
        return;
    }
    const std::int64_t xr = x + w;

    std::vector<Alarm*> batteries;
    model_detail::View().OnListInverterBatteries(id_, batteries);
    std::int64_t xB = 0;
    std::int64_t yB = 0;
    platform::Bitmap batterySymbol;
    for (std::size_t i = 0; i < batteries.size(); ++i) {
        Alarm& battery = *batteries[i];
        // The batteries leave at a quarter of the height above the middle and the strings at a
        // quarter below it, which keeps the two leads apart. With y0 = 200 and h = 40 the lead
        // runs at 190, the first battery sits at 160 and the second at 60.
        if (i == 0) {
            yB = y0 - h / 4;
            xB = xr + 12;
            // At the first battery m still holds the inverter's widest text, so the riser is set
            // beyond the part of that text that sticks out on the right.
            if (m > w) {
                xB += (m - w) / 2;
            }
            Line(dc, xr, yB, xB, yB);
            yB -= 30;
            // Every battery is drawn with the first one's symbol.
            batterySymbol = battery.GetDiagramIcon();
            LineOn(dc, xB, yB);
        } else {
            // Starts again from the riser, because drawing the previous battery's lead took the
            // drawing position away from it.
            Line(dc, xB, yB, xB, yB - 100);
            yB -= 100;
        }
        const std::int32_t w2 = batterySymbol.Width();
        const std::int32_t h2 = batterySymbol.Height();

        const std::wstring cableType = battery.GetCableType();
        const std::wstring section = WithUnit(battery.GetWireSection(), kSquareMillimetre);
        const std::int32_t wc = Width(cableType, dc);
        const std::int32_t ws = Width(section, dc);
        const std::int32_t m2 = Widest({wc, ws});
        // The cable texts are centred on the lead with 12 free on either side. For m2 = 30 the
        // centre is xB + 27 and the lead ends at xB + 54.
        const std::int64_t c = xB + 12 + m2 / 2;
        std::int64_t xE = xB + 24 + m2;
        LineOn(dc, xE, yB);
        std::int64_t y = yB - 12;
        // The section takes the row nearest the wire and pushes the cable type one row up; without
        // a section the cable type takes that row itself.
        if (!section.empty()) {
            Queue(c - ws / 2, y, section);
            y -= 12;
        }
        Queue(c - wc / 2, y, cableType);

        const std::vector<std::wstring> batteryTexts{battery.GetLabel(), WithUnit(battery.GetBatteryPower(), L"kWh"),
                                                     battery.GetSerialNumber(), battery.GetModel(),
                                                     battery.GetManufacturer()};
        m = Widest({Width(batteryTexts[0], dc), Width(batteryTexts[1], dc), Width(batteryTexts[2], dc),
                    Width(batteryTexts[3], dc), Width(batteryTexts[4], dc)});
        // Lengthens the lead by half the excess, as for the inverter, so that wide battery texts
        // do not reach back over the cable texts.
        if (m > w2) {
            xE += (m - w2) / 2;
            LineOn(dc, xE, yB);
        }
        const std::int64_t batteryTop = yB - h2 / 2;
        dc.Copy(ClampCoordinate(xE), ClampCoordinate(batteryTop), batterySymbol, platform::RasterOp::And);
        // The rectangle is recorded with the battery and not with the inverter, so a click there
        // finds the battery.
        battery.AddPosition({ClampCoordinate(xE), ClampCoordinate(batteryTop)}, w2, h2);
        GrowTop(bounds, batteryTop);
        GrowRight(bounds, xE + w2);
        GrowBottom(bounds, yB + h2 / 2 + 1);
        QueueColumnAbove(xE, batteryTop - 12, w2, batteryTexts, bounds, dc);
    }

    std::vector<SolarPanel*> panels;
    model_detail::View().OnListInverterPanels(id_, panels);
    std::int64_t xS = 0;
    std::int64_t yS = 0;
    for (std::int32_t n = 1; n <= GetStringCount(); ++n) {
        // Panels hold their string as text, so the match is on the exact digits: "1" belongs to
        // string 1, while "01" matches no string.
        const std::wstring key = platform::Format(L"%i", n);
        const auto first = std::find_if(panels.begin(), panels.end(),
                                        [&](const SolarPanel* panel) { return panel->GetPvString() == key; });
        if (n == 1) {
            yS = y0 + h / 4;
            // Right of everything drawn so far, the batteries included.
            xS = std::int64_t{bounds.right} + 12;
            if (m > w) {
                xS += (m - w) / 2;
            }
            Line(dc, xr, yS, xS, yS);
        } else {
            // The strings stack upward on one riser.
            Line(dc, xS, yS, xS, yS - 100);
            // Each further string lies 100 higher: with the first at 210, the third is at 10.
            yS -= 100;
        }
        Point p{ClampCoordinate(xS), ClampCoordinate(yS)};
        if (first == panels.end()) {
            DrawPvString(nullptr, bounds, p, n, dc);
            continue;
        }
        DrawPvString(*first, bounds, p, n, dc);
        // The other panels of the string are found at its box too.
        for (SolarPanel* panel : panels) {
            // Panels that already hold a rectangle are passed over, so the one whose box was just
            // drawn does not get a second. The others receive the same rectangle as the box, since
            // p.x is now its left edge.
            if (panel->GetPositionRects().empty() && panel->GetPvString() == key) {
                panel->AddPosition({p.x, ClampCoordinate(std::int64_t{p.y} - h / 2)}, w, h);
            }
        }
    }
}

// The drawing position must be at the point on entry, because the string's wire is drawn on from
// there without a new MoveTo. DrawInDiagram ensures this by ending its riser at the same point.
void Omvormer::DrawPvString(SolarPanel* panel, Rect& bounds, Point& point, std::int32_t n,
                            platform::DeviceContext& dc) {
    // Loaded for its size only; the box itself is drawn with lines further down.
    const platform::Bitmap symbol = LoadSymbolResource(kDiagramSymbol);
    const std::int32_t w = symbol.Width();
    const std::int32_t h = symbol.Height();
    if (panel != nullptr) {
        std::vector<Point> branchPoints;
        panel->DrawSeriesChain(point, bounds, dc, branchPoints, 0, false);
    }

    const std::wstring cableType = GetStringCableType(n);
    const std::wstring section = WithUnit(GetStringCableSection(n), kSquareMillimetre);
    const std::wstring distance = WithUnit(GetStringDistance(n), L"m");
    const std::int32_t wt = Width(cableType, dc);
    const std::int32_t ws = Width(section, dc);
    const std::int32_t wd = Width(distance, dc);
    const std::int32_t m = Widest({wd, ws, wt});
    const std::int64_t c = std::int64_t{point.x} + 12 + m / 2;
    // Only the exact text "Ja" counts as earthed; an empty field, as for a string number out of
    // range, does not.
    const bool earthed = GetStringEarthed(n) == L"Ja";

    // An earthed string gets 10 more, as its earth bars start 15 left of the box. With m = 30 the
    // cable texts end at 42 and the box stands at 64, so the bars begin at 49; without the extra
    // they would begin at 39, under the texts.
    std::int64_t x = std::int64_t{point.x} + m + 24 + (earthed ? 10 : 0);
    const std::int64_t y = point.y;
    LineOn(dc, x, y);
    std::int64_t row = y - 12;
    if (!section.empty()) {
        Queue(c - ws / 2, row, section);
        row -= 12;
    }
    Queue(c - wt / 2, row, cableType);
    Queue(c - wd / 2, y, distance);

    const std::wstring manufacturer = GetStringManufacturer(n);
    const std::wstring model = GetStringModel(n);
    const std::int32_t wmf = Width(manufacturer, dc);
    const std::int32_t wmd = Width(model, dc);
    // An excess up to 20 is left to hang over, 10 on each side. Beyond that the box moves by the
    // rest: d = 60 shifts it 20, and the text then starts 10 before the old end of the wire.
    const std::int32_t d = Widest({wmf, wmd}) - w;
    if (d > 20) {
        // Wide panel texts move the box right, to stand centred under them.
        x += d / 2 - 10;
        LineOn(dc, x, y);
    }
    // Written back for the caller, which places the other panels' rectangles with it, and for the
    // earthing branch below.
    point.x = ClampCoordinate(x);
    const std::int32_t px = point.x;
    const std::int32_t top = ClampCoordinate(y - h / 2);
    const std::int32_t bottom = ClampCoordinate(y + h / 2);
    const std::int32_t right = ClampCoordinate(std::int64_t{px} + w);
    // One unbroken stroke: round the rectangle back to its upper left corner, then to a point a
    // third of the way in at mid-height, and out to the lower left corner.
    dc.Polyline({{px, top},
                 {px, bottom},
                 {right, bottom},
                 {right, top},
                 {px, top},
                 {ClampCoordinate(std::int64_t{px} + w / 3), point.y},
                 {px, bottom}});
    // A panel that lies on a plan is found at its box; otherwise the inverter is.
    if (panel != nullptr && panel->GetCorner(0) != Point{-1, -1}) {
        panel->AddPosition({px, top}, w, h);
    } else {
        AddPosition({px, top}, w, h);
    }
    GrowTop(bounds, top);
    GrowRight(bounds, right);
    GrowBottom(bounds, std::int64_t{bottom} + 1);

    std::int64_t textRow = std::int64_t{top} - 12;
    if (!model.empty()) {
        Queue(px + (std::int64_t{w} - wmd) / 2, textRow, model);
        GrowTop(bounds, textRow);
        GrowRight(bounds, px + (std::int64_t{w} + wmd) / 2);
        textRow -= 12;
    }
    if (!manufacturer.empty()) {
        Queue(px + (std::int64_t{w} - wmf) / 2, textRow, manufacturer);
        GrowTop(bounds, textRow);
        GrowRight(bounds, px + (std::int64_t{w} + wmf) / 2);
    }
    if (earthed) {
        DrawEarthing(bounds, point, h, n, dc);
    }
    const std::wstring label = GetStringLabel(n);
    if (!label.empty()) {
        Queue(std::int64_t{right} + 4, y - 12, label);
        GrowRight(bounds, std::int64_t{right} + 8 + Width(label, dc));
    }
    // Written even without a count: "12x400W", "12x", "x".
    const std::wstring count = GetStringPanelCount(n) + L"x" + WithUnit(GetStringPanelPower(n), L"W");
    Queue(std::int64_t{right} + 4, y, count);
    GrowRight(bounds, std::int64_t{right} + 8 + Width(count, dc));
}

// The point is the middle of the symbol's left edge. The branch leaves a quarter of the height
// lower, so it stays clear of the incoming wire: for h = 40 it starts 10 below the point, runs 10
// left and drops 39.
void Omvormer::DrawEarthing(Rect& bounds, Point point, std::int32_t h, std::int32_t n, platform::DeviceContext& dc) {
    const std::int64_t q = h / 4;
    const std::int64_t x = point.x;
    const std::int64_t y = std::int64_t{point.y} + q;
    dc.MoveTo(ClampCoordinate(x), ClampCoordinate(y));
    LineOn(dc, x - 10, y);
    LineOn(dc, x - 10, y + 39);
    // The earth sign: three bars, shorter downward.
    Line(dc, x - 15, y + 35, x - 4, y + 35);
    Line(dc, x - 13, y + 37, x - 6, y + 37);
    Line(dc, x - 11, y + 39, x - 8, y + 39);

    const std::wstring cableType = n == -1 ? earthingCableType_ : GetStringEarthingCableType(n);
    const std::wstring section = WithUnit(n == -1 ? earthingSection_ : GetStringEarthingSection(n), kSquareMillimetre);
    // The texts stand just right of the stem in two fixed rows; unlike the columns above a symbol,
    // the section does not move up when the cable type is empty.
    Queue(x - 8, y + 14, cableType);
    Queue(x - 8, y + 23, section);
    // One beyond the lowest bar, which lies at y + 39.
    GrowBottom(bounds, y + 40);
    GrowRight(bounds, x - 8 + std::max(Width(cableType, dc), Width(section, dc)));
}

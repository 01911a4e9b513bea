// The switch's drawings besides its symbol: its texts on a situation plan,
// its column in the single-line diagram, its module on a cabinet design and
// its printed strip, and the legend rows of the box switches. Texts are
// queued as deferred texts; lines use the device context's current pen.
#include "model/Switch.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "common/SymbolResources.h"
#include "model/ElementQueries.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

using platform::Point;
using platform::Rect;

namespace {

constexpr std::int32_t kSurfaceMountingText = 5411; // "Opbouw"

bool IsOneOf(std::wstring_view text, std::initializer_list<std::wstring_view> texts) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The five types counted as box switches. In DrawTexts they get the group text above the symbol
// and the label at its foot.
bool IsBoxSwitchType(const std::wstring& type) {
    return IsOneOf(type, {L"Schakelklok", L"Lastscheider", L"Lastschakelaar", L"Scheider", L"Dimmer Int. Stuurkring"});
}

// A subset of the box switch types: these three also show their poles and maximum current, on the
// plan and in the diagram.
bool IsManualBoxSwitchType(const std::wstring& type) {
    return IsOneOf(type, {L"Lastscheider", L"Lastschakelaar", L"Scheider"});
}

// Measures with the angle, weight and height arguments that the plan and diagram texts are queued
// with, so that centring and right-aligning by this width fits what is drawn.
std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc) {
    return MeasureTextWidth(text, 0.0, false, dc, -1);
}

// A text of the single-line diagram, pending its sheet.
void QueueDiagramText(std::int64_t x, std::int64_t y, const std::wstring& text) {
    // The -1 after the page stands where DrawTexts passes the switch's id, so a diagram text is
    // not tied to an element.
    AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, kPendingPage, -1, -1, 0);
}

// This and the two helpers below can only enlarge the rectangle: a coordinate already inside it
// changes nothing.
void GrowTop(Rect& bounds, std::int64_t y) {
    bounds.top = std::min(bounds.top, ClampCoordinate(y));
}
void GrowRight(Rect& bounds, std::int64_t x) {
    bounds.right = std::max(bounds.right, ClampCoordinate(x));
}
void GrowBottom(Rect& bounds, std::int64_t y) {
    bounds.bottom = std::max(bounds.bottom, ClampCoordinate(y));
}

// The names the view gives for what a switch is tied to, as a plan or
// diagram shows them: no group separators, no repeats, "," between names and
// "." for "_".
std::wstring CleanSwitchingNames(std::wstring names) {
    platform::Replace(names, L";;", L"");
    // Repeats go while the names are still separated by semicolons; the commas come afterwards.
    // "A_1;B_2" ends as "A.1,B.2".
    RemoveDuplicateListItems(names);
    platform::Replace(names, L';', L',');
    platform::Replace(names, L'_', L'.');
    return names;
}

// Left edge that centres a text of the given width in the room. Halves are taken as doubles and
// cut once: left 100, room 51 and width 20 give 15.5, so 115. A text wider than the room starts
// before left.
std::int32_t Centred(std::int64_t left, std::int64_t room, std::int32_t width) {
    return ClampCoordinate(left + TruncateCoordinate(static_cast<double>(room) / 2 - width / 2.0));
}

} // namespace

// Where a text of the given width goes beside the turned symbol, seen from its anchor. DrawTexts
// uses it for the circuit name and, on switches that are not box switches, for the group text. At
// angle 0, scale 1, a bitmap 29 wide and 30 high and a text 10 wide, the result is 9 right of x0
// and 45 above y0: centred over the symbol.
Point Switch::SideTextPosition(std::int32_t x0, std::int32_t y0, std::int32_t width) const {
    const double theta = GetAngle();
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double k = GetSymbolScale();
    const double w = width;
    const std::int64_t y =
        std::int64_t{y0} - TruncateCoordinate(14 * k * s + k * bitmapHeight_ * c + 7.5 * k * (c + 1) + 0.5);
    // Runs from 2 for an upright or upside-down symbol to 0 for one lying sideways, so the
    // centring term below fades out as the symbol turns.
    const double turn = std::cos(2 * theta) + 1;
    double shift = 0;
    if (theta < std::numbers::pi) {
        // The text lies to the left here, so its own width is part of the shift. At a quarter turn
        // it ends 2 units short of the scaled bitmap height, measured from x0.
        shift = (k * bitmapHeight_ + w + 2) * s - 25 * k * std::min(c, 0.0) - turn * (k * bitmapWidth_ - w) / 4;
    } else {
        // The sine is zero or negative in the second half turn, so the text moves to the right.
        // Its left edge is the anchor, and its width is therefore left out of the first term.
        shift = (k * bitmapHeight_ + 2) * s - 25 * k * std::min(c, 0.0) - turn * (29 * k - w) / 4;
    }
    const std::int64_t x = std::int64_t{x0} - TruncateCoordinate(shift + 0.5);
    return {ClampCoordinate(x), ClampCoordinate(y)};
}

// Queues the texts in turn: circuit name, mounting and protection marks, group text, then the box
// switch's poles, current and label. The widths and the number of marks found early on decide the
// later positions, so the order of the blocks matters.
void Switch::DrawTexts(std::int32_t x0, std::int32_t y0, platform::DeviceContext& dc) {
    auto queue = [&](std::int64_t x, std::int64_t y, const std::wstring& text) {
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, pageIndex_, id_, -1, 0);
    };
    const double theta = GetAngle();
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double k = GetSymbolScale();
    const std::wstring& circuit = GetCircuitName();

    std::int32_t circuitWidth = 0;
    if (!circuit.empty()) {
        const std::wstring shown = FormatComponentReference(circuit);
        circuitWidth = Width(shown, dc);
        const Point at = SideTextPosition(x0, y0, circuitWidth);
        queue(at.x, at.y, shown);
    }

    // The marks stand in one column beside the symbol, the mounting mark first.
    std::int32_t marks = 0;
    std::wstring mounting;
    // Without a mounting mark the circuit text's width stays in force here and still counts
    // towards the widest mark below.
    std::int32_t mountingWidth = circuitWidth;
    if (mounting_ == L"Opbouw" && typeName_ != L"Thermostaat") {
        // The translated word is cut to three characters and then trimmed, so "Opbouw" is shown as
        // "Opb". A thermostat gets no mounting mark.
        mounting = platform::Trim(platform::Left(LoadLanguageString(kSurfaceMountingText), 3));
        marks = 1;
        mountingWidth = Width(mounting, dc);
    }
    std::wstring protection;
    // Both properties share one text, so the column holds at most two marks.
    if (waterproof_ && delayedOpening_) {
        protection = L"h,t";
    } else if (waterproof_) {
        protection = L"h";
    } else if (delayedOpening_) {
        protection = L"t";
    }
    std::int32_t protectionWidth = 0;
    if (!protection.empty()) {
        ++marks;
        protectionWidth = Width(protection, dc);
    }
    // The marks shift by the vector from start to end. One operand is widened to 64 bits before
    // subtracting, so that far-apart coordinates cannot overflow.
    const std::int64_t lineDx = std::int64_t{end_.x} - start_.x;
    const std::int64_t lineDy = std::int64_t{end_.y} - start_.y;
    std::int64_t xm = 0;
    if (inDistributionBox_) {
        xm = std::int64_t{x0} + 4 + lineDx;
    } else {
        const double widest = std::max(mountingWidth, protectionWidth);
        // Upright, the correction is zero. Upside down, the column moves left by the widest mark
        // plus 4 * k, about 24 for a width of 20 at scale 1, so the text ends before the symbol.
        // The double-angle term takes back up to 12 * k at the diagonals.
        xm = std::int64_t{x0} -
             TruncateCoordinate(25 * k * std::max(s, 0.0) - (widest + 4 * k) * std::min(c, 0.0) -
                                12 * k * std::abs(std::sin(2 * theta))) +
             lineDx;
    }
    // At a quarter turn the column rises 8 for each mark, so two marks start 16 higher; upright,
    // it rises 25 * k whatever their number.
    const std::int64_t ym =
        std::int64_t{y0} + lineDy - TruncateCoordinate(8 * std::max(s, 0.0) * marks + 25 * k * std::max(c, 0.0));
    if (!mounting.empty()) {
        queue(xm, ym, mounting);
    }
    if (!protection.empty()) {
        // A lone protection mark takes the top place of the column; below a mounting mark it goes
        // 8 lower.
        queue(xm, marks == 1 ? ym : ym + 8, protection);
    }

    // What feeds or groups the switch: a home-automation supply, the size of
    // its group, or what the view says it is tied to.
    const std::int32_t count = GetLinkCount();
    std::wstring group;
    // Only whether a home-automation supply feeds it directly counts here;
    // a text given asks no more than that (an empty one also asks whether an
    // input module reads it).
    std::wstring supply = L"false";
    if (model_detail::View().OnQueryDirectSupply(id_, supply) == 1) {
        group = count > 1 ? platform::Format(L"SELV %ldx", count) : std::wstring(L"SELV");
    } else if (count > 1) {
        // A switch with a circuit name gets neither the count nor the names. On a switch that is
        // not a box switch the circuit text already takes the place SideTextPosition gives.
        if (circuit.empty()) {
            group = platform::Format(L"%ldx", count);
        }
    } else if (circuit.empty()) {
        std::wstring names;
        model_detail::View().OnQuerySwitchingElements(id_, names);
        group = CleanSwitchingNames(names);
    }
    if (!group.empty()) {
        const std::int32_t wg = Width(group, dc);
        if (IsBoxSwitchType(typeName_)) {
            // Centred on 13 * k right of the anchor: at scale 1 a text 20 wide starts at 13 - 10 +
            // 0.5, cut to 3.
            queue(std::int64_t{x0} + TruncateCoordinate(13 * k - wg / 2.0 + 0.5),
                  std::int64_t{y0} - TruncateCoordinate(49 * k), group);
        } else {
            const Point at = SideTextPosition(x0, y0, wg);
            queue(at.x, at.y, group);
        }
    }

    if (IsManualBoxSwitchType(typeName_)) {
        if (!poles_.empty()) {
            // The poles end 4 before the anchor and the current starts 28 after it. These
            // distances do not follow the symbol scale, unlike those of the group text above.
            queue(std::int64_t{x0} - Width(poles_, dc) - 4, std::int64_t{y0} - 20, poles_);
        }
        if (!maxCurrent_.empty()) {
            queue(std::int64_t{x0} + 28, std::int64_t{y0} - 20, maxCurrent_ + L"A");
        }
    }
    if (IsBoxSwitchType(typeName_) && !GetLabel().empty()) {
        queue(std::int64_t{x0} + 13 - Width(GetLabel(), dc) / 2, y0, GetLabel());
    }
}

// Vertical correction of the symbol against the diagram line, used by DrawInDiagram. The first
// matching test wins, so a two-way "Drukknop" gives 0, not 1. The final -1 is also a marker:
// DrawInDiagram then takes a fixed depth and ignores the bitmap's height.
std::int32_t Switch::GetDiagramBaseOffset() const {
    if (IsTwoWayKind() || kind_ == 530 || kind_ == 641 || kind_ == 813 || typeName_ == L"Melder") {
        return 0;
    }
    if (kind_ >= 798 && kind_ <= 800) {
        return -2;
    }
    if (IsCrossKind() || typeName_ == L"Drukknop") {
        return 1;
    }
    return -1;
}

// How far inside the symbol's right edge the outgoing line starts. With the default 14, a symbol
// 40 wide has its outlet 26 right of its left edge. "Drukknop" is tested before the series and
// two-way kinds and so gives 1 for those too.
std::int32_t Switch::GetDiagramOutletInset() const {
    if (kind_ == 530 || kind_ == 641 || (kind_ >= 798 && kind_ <= 800) || kind_ == 813 || typeName_ == L"Drukknop") {
        return 1;
    }
    if (IsSeriesKind() || IsTwoWayKind()) {
        return 7;
    }
    if (IsCrossKind()) {
        return 9;
    }
    if (typeName_ == L"Melder") {
        return 0;
    }
    return 14;
}

// Draws the switch from left to right along the line at the pen and returns the point where the
// next element connects. The pen is moved to the symbol's left edge, and the bounds grow with what
// is drawn. The lead-in, the symbol and the label all hang on the depth v worked out first.
Point Switch::DrawInDiagram(Point& pen, Rect& bounds, bool centreLabel, bool countOnly, platform::DeviceContext& dc,
                            bool junctionBoxesAfter) {
    const bool ctrl = HasControlFlag();
    const bool box = inDistributionBox_;
    // A pen at (0, 0) means no position yet, and drawing starts at the lower left corner of the
    // bounds. A caller cannot ask for the point (0, 0) itself.
    if (pen.x == 0 && pen.y == 0) {
        pen = {bounds.left, bounds.bottom};
    }
    const std::wstring& circuit = GetCircuitName();
    if (!circuit.empty()) {
        // Cuts as many characters off the front as the circuit reference is long. Where the
        // reference takes the first character of "A3", "3" is shown.
        const std::wstring number =
            platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
        const std::int32_t w = Width(number, dc);
        QueueDiagramText(std::int64_t{pen.x} - w - 2, std::int64_t{pen.y} - 6, number);
        // The left edge moves out from its own old value, not from the pen.
        bounds.left = ClampCoordinate(std::int64_t{bounds.left} - w - 2);
        GrowBottom(bounds, std::int64_t{pen.y} + 6);
    }
    if (!junctionBoxesAfter) {
        DrawJunctionBoxes(pen, bounds, dc);
    }

    // A box switch has a diagram symbol of its own; every other switch is
    // drawn as composed for the plan, with its lamp, marks or frame.
    const std::int32_t symbolId = GetDiagramSymbolId();
    const platform::Bitmap symbol = symbolId == -1 ? platform::Bitmap(GetIconBitmap()) : LoadSymbolResource(symbolId);
    const std::int32_t W = symbol.Width();
    const std::int32_t H = symbol.Height();

    const std::int32_t d = GetDiagramBaseOffset();
    // How far the symbol's lower edge lies below the line. A plain symbol 30 high with d = 0 gets
    // 15, so the line meets its middle. Control marks take 15 off the height before halving and a
    // box frame takes 3; when both are present the marks decide.
    std::int32_t v = 0;
    if (d == -1) {
        v = ctrl || box ? 10 : 7;
    } else if (ctrl) {
        v = d + (H - 15) / 2;
    } else if (box) {
        v = d + (H - 3) / 2;
    } else {
        v = d + H / 2;
    }
    if (statusLamp_ == L"Signalisatielamp") {
        // A signal lamp lowers the symbol by 4, or by 15 in all for the three types below: a depth
        // of 7 becomes 22 for "Gewoon".
        v += 4;
        if (IsOneOf(typeName_, {L"Gewoon", L"Dimmer", L"Serie"})) {
            v += 11;
        }
    }

    // The line starts at the old pen, so this has to come before pen.x moves on to the symbol.
    dc.MoveTo(pen.x, pen.y);
    std::int64_t x = std::int64_t{pen.x} + 12;
    if ((kind_ == 507 || kind_ == 510) && !ctrl && !box) {
        x += 3;
    }
    const std::wstring& label = GetLabel();
    const std::int32_t labelWidth = label.empty() ? 0 : Width(label, dc);
    if (!label.empty() && centreLabel && labelWidth > W) {
        // A centred label wider than the symbol sticks out on both sides, so the lead-in grows by
        // half the excess. With a label of 60 and a symbol of 40 it grows by 10, and the label
        // still starts at the normal distance from the old pen.
        x += (labelWidth - W) / 2;
    }
    pen.x = ClampCoordinate(x);
    // How far the lead-in runs on inside the bitmap's left edge; it is none when marks or a frame
    // surround the symbol.
    std::int32_t e = 1;
    if (ctrl || box) {
        e = 0;
    } else if (IsSeriesKind()) {
        e = 8;
    } else if (IsCrossKind() || IsTwoWayKind()) {
        e = 9;
    }
    dc.LineTo(ClampCoordinate(std::int64_t{pen.x} + e), pen.y);

    const std::int64_t top = std::int64_t{pen.y} - H + v;
    // Copying with And leaves what is under the bitmap's white pixels in place, so the end of the
    // lead-in drawn inside the bitmap stays visible.
    dc.Copy(pen.x, ClampCoordinate(top), symbol, platform::RasterOp::And);
    AddPosition({pen.x, ClampCoordinate(top)}, W, H);
    GrowTop(bounds, top);
    GrowRight(bounds, std::int64_t{pen.x} + W);
    GrowBottom(bounds, std::int64_t{pen.y} + v + 1);

    const std::int32_t count = GetLinkCount();
    if (count > 1) {
        std::wstring text = platform::Format(L"%ldx", count);
        // The position within the group is added only if the caller wants more than the count and
        // no circuit name identifies the switch: "3x" is then followed by "#" and the position.
        if (!countOnly && circuit.empty()) {
            text += L"#" + GetPositionInLinks();
        }
        const std::int32_t wt = Width(text, dc);
        const std::int64_t y = top - 12;
        QueueDiagramText(std::int64_t{pen.x} + W / 2 - wt / 2 + 1, y, text);
        GrowTop(bounds, y);
        GrowRight(bounds, std::int64_t{pen.x} + wt / 2 + W / 2 + 1);
    }

    if (IsManualBoxSwitchType(typeName_)) {
        const std::int64_t y = top - 12;
        if (!poles_.empty()) {
            const std::int32_t wp = Width(poles_, dc);
            // With the symbol's top at 100, the current goes at 88 and the poles at 78; poles
            // without a current take 88 themselves.
            const std::int64_t py = maxCurrent_.empty() ? y : y - 10;
            QueueDiagramText(std::int64_t{pen.x} + W / 2 - wp / 2, py, poles_);
            GrowTop(bounds, py);
            GrowRight(bounds, std::int64_t{pen.x} + wp / 2 + W / 2);
        }
        if (!maxCurrent_.empty()) {
            const std::wstring current = maxCurrent_ + L"A";
            const std::int32_t wa = Width(current, dc);
            QueueDiagramText(std::int64_t{pen.x} + W / 2 - wa / 2, y, current);
            GrowTop(bounds, y);
            GrowRight(bounds, std::int64_t{pen.x} + wa / 2 + W / 2);
        }
    }

    if (!label.empty()) {
        // The label goes either centred under the symbol's lower edge or 4 to the right of the
        // symbol, near the line's height.
        if (centreLabel) {
            QueueDiagramText(std::int64_t{pen.x} + W / 2 - labelWidth / 2, std::int64_t{pen.y} + v, label);
            GrowBottom(bounds, std::int64_t{pen.y} + v + 12);
            GrowRight(bounds, std::int64_t{pen.x} + labelWidth / 2 + W / 2);
        } else {
            QueueDiagramText(std::int64_t{pen.x} + W + 4, std::int64_t{pen.y} - 8, label);
            GrowRight(bounds, std::int64_t{pen.x} + W + 4 + labelWidth);
        }
    }

    // Height of the returned point. It stays on the line except for kind 813, whose outlet moves
    // up to the top of the stack.
    std::int32_t y = pen.y;
    if (kind_ == 813) {
        // The switches acting on the dimmer's control circuit, stacked above it.
        std::vector<CSituatieschemaObject*> controls;
        model_detail::View().OnListDirectlySwitched(id_, controls);
        const std::int32_t stemX = ClampCoordinate(std::int64_t{pen.x} + 5);
        // With the pen at 200 and a symbol 40 high, the controls are drawn at 160, 130 and 100,
        // and the connection goes on from 100.
        const std::int64_t yb = std::int64_t{pen.y} - H / 2 - 20;
        std::int64_t yt = yb;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            yt = yb - 30 * static_cast<std::int64_t>(i);
            Point at{stemX, ClampCoordinate(yt)};
            // An object for which CallsOf gives null is passed over, but its step of 30 in the
            // stack stays empty. The same bounds are handed on, so they can take in the whole
            // stack.
            if (ConcreteSymbolCalls* calls = model_detail::CallsOf(*controls[i])) {
                calls->DrawSwitchInDiagram(at, bounds, false, false, dc, false);
            }
        }
        if (!controls.empty()) {
            // One stem joins the symbol to the last and highest control, passing the others on its
            // way.
            dc.MoveTo(stemX, ClampCoordinate(std::int64_t{pen.y} - H / 2));
            dc.LineTo(stemX, ClampCoordinate(yt));
        }
        y = ClampCoordinate(yt);
    }

    if (ctrl || box) {
        // The marks or the frame end the symbol: nothing is drawn after it.
        const std::int32_t right = HasButtonExtensionControl() ? W - 20 : W;
        return {ClampCoordinate(std::int64_t{pen.x} + right), y};
    }
    const std::int32_t outlet = ClampCoordinate(std::int64_t{pen.x} + W - GetDiagramOutletInset());
    if (junctionBoxesAfter && !GetJunctionPath().empty()) {
        const std::int32_t right = ClampCoordinate(std::int64_t{pen.x} + W);
        // The outlet may lie inside the symbol, so the line is first brought to its right edge,
        // where the boxes start.
        dc.MoveTo(outlet, y);
        dc.LineTo(right, y);
        pen.x = right;
        DrawJunctionBoxesReversed(pen, bounds, dc);
        return {pen.x, y};
    }
    return {outlet, y};
}

// Draws the module as a white rectangle with its label in two centred rows. The prefix is queued
// at its full width, while the rest is shortened until it fits.
void Switch::DrawOnDesignPage(double modulePitch, double rowPitch, Point origin, std::int32_t pageNumber,
                              platform::DeviceContext& dc) {
    const Rect rect = GetDesignRect(modulePitch, rowPitch, origin);
    // The previous brush is put back after the rectangle, so later drawing on this context keeps
    // its own fill.
    const platform::Brush previous = dc.GetBrush();
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    dc.Rectangle(rect);
    dc.SetBrush(previous);

    // A box switch's label is a three-letter prefix and a number ("MSC12345"):
    // the prefix heads the module in bold.
    const std::int64_t room = std::int64_t{rect.right} - rect.left;
    const std::wstring& label = GetLabel();
    const std::wstring prefix = platform::Left(label, 3);
    if (!prefix.empty()) {
        const std::int32_t w = MeasureTextWidth(prefix, 0.0, true, dc, -1);
        AddDeferredText(Centred(rect.left, room, w), rect.top, 0.0, true, prefix, pageNumber, id_, -1, 0);
    }
    std::wstring rest = platform::Mid(label, 3);
    std::int32_t w = Width(rest, dc);
    // Characters are dropped from the end one at a time. If not even one fits, the text becomes
    // empty and no second row is queued.
    while (!rest.empty() && w > room) {
        rest.pop_back();
        w = Width(rest, dc);
    }
    if (!rest.empty()) {
        AddDeferredText(Centred(rect.left, room, w), ClampCoordinate(std::int64_t{rect.top} + 20), 0.0, false, rest,
                        pageNumber, id_, -1, 0);
    }
}

// Draws the strip's two side lines and puts the label between them, the bold prefix first and the
// rest wrapped below it.
void Switch::DrawDesignLabel(double modulePitch, std::int32_t left, std::int32_t top, std::int32_t height,
                             std::int32_t rightLimit, platform::DeviceContext& dc) {
    const std::int64_t step = TruncateCoordinate(modulePitch + 0.5);
    std::int64_t right = left;
    // Whole modules are added only while the edge stays below the limit: from 0, with a step of
    // 100, four modules and a limit of 350, it stops at 300. If the first does not fit, both side
    // lines coincide and the room is zero.
    for (std::int32_t k = 0, modules = GetDesignWidth(); k < modules && right + step < rightLimit; ++k) {
        right += step;
    }
    const std::int64_t bottom = std::int64_t{top} + height;
    dc.MoveTo(left, top);
    dc.LineTo(left, ClampCoordinate(bottom));
    dc.MoveTo(ClampCoordinate(right), top);
    dc.LineTo(ClampCoordinate(right), ClampCoordinate(bottom));

    // Text heights follow the strip height up to a ceiling, and the limits join without a jump:
    // 620 / 4 is 155 and 708 / 6 is 118.
    const std::int32_t prefixHeight = height < 620 ? height / 4 : 155;
    const std::int32_t lineHeight = height < 708 ? height / 6 : 118;
    const std::int64_t room = right - left;
    std::int64_t y = std::int64_t{top} + 10;
    const std::wstring& label = GetLabel();
    const std::wstring prefix = platform::Left(label, 3);
    if (!prefix.empty()) {
        const std::int32_t w = MeasureTextWidth(prefix, 0.0, true, dc, prefixHeight);
        AddDeferredText(Centred(left, room, w), ClampCoordinate(y), 0.0, true, prefix, -1, -1, prefixHeight, 0);
    }
    y += prefixHeight;

    // The rest in lines broken at any character. Every line keeps at least
    // one character, so a strip narrower than one character still shows the
    // text a character a line, and the loop always ends.
    std::wstring line = platform::Mid(label, 3);
    std::wstring carry;
    // Text that would reach the bottom is left out. With top 0 and height 600 the rows start at
    // 160 and are 100 high, so four rows fit, the last at 460.
    while (!line.empty() && y + lineHeight < bottom) {
        std::int32_t w = MeasureTextWidth(line, 0.0, false, dc, lineHeight);
        while (line.size() > 1 && w > room) {
            // Characters leave the end of the line and enter the front of the carry, so their
            // order is kept: if three characters fit, "12345" becomes "123" and then "45".
            carry.insert(carry.begin(), line.back());
            line.pop_back();
            w = MeasureTextWidth(line, 0.0, false, dc, lineHeight);
        }
        AddDeferredText(Centred(left, room, w), ClampCoordinate(y), 0.0, false, line, -1, -1, lineHeight, 0);
        y += lineHeight;
        // The carry becomes the next line. After the swap it holds the row just queued, so it must
        // be emptied before the next round.
        line.swap(carry);
        carry.clear();
    }
}

// Appends one value to each of the three lists per row, so that equal indexes keep belonging
// together.
void Switch::AddLegendEntries(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& texts,
                              std::vector<std::int32_t>& secondBitmaps) {
    struct Row {
        std::int32_t kind;
        std::int32_t text;
        std::int32_t diagramSymbol;
    };
    for (const Row& row : {Row{799, 4757, 802}, Row{800, 4754, 803}, Row{798, 4751, 804}, Row{813, 4736, 814}}) {
        kinds.push_back(row.kind);
        texts.push_back(LoadLanguageString(row.text));
        secondBitmaps.push_back(row.diagramSymbol);
    }
}

// The drawings of a home-automation module part: its number on the panel
// page, its module on a cabinet design and its printed strip, and in the
// single-line diagram the module box of each channel, the module symbol, the
// input and output channels with what feeds or switches them, the feeds of
// the extra supply and of a low-voltage input, and the series-order preview.
// Texts are queued for the view, each measured in the font it is drawn in.
#include "model/SELVElement.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "model/ElementQueries.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <numbers>

using platform::Point;
using platform::Rect;

namespace {

constexpr double kUp = std::numbers::pi / 2; // a vertical text, reading upwards
// Equal to the lowest number ModuleTypeTriplet returns. DrawModuleMarker passes it to
// TranslateDutchText together with the type name, whereas the module box picks its text by kind.
constexpr std::int32_t kFirstModuleTypeTriplet = 5240;

// Has the same defaults for angle, bold and height as Put. A text drawn upright or bold must be
// measured with the same arguments, or the frames and bounds worked out from its width will not
// fit it.
std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc, double angle = 0.0, bool bold = false,
                   std::int32_t height = -1) {
    return MeasureTextWidth(text, angle, bold, dc, height);
}

// Takes 64-bit coordinates so that callers can add widths and offsets without 32-bit overflow; the
// result is clamped here, at the last moment.
void Put(std::int64_t x, std::int64_t y, const std::wstring& text, std::int32_t page, std::int32_t id,
         double angle = 0.0, bool bold = false, std::int32_t height = -1) {
    AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), angle, bold, text, page, id, height, 0);
}

// A text of the single-line diagram, pending its sheet.
void PutPending(std::int64_t x, std::int64_t y, const std::wstring& text, double angle = 0.0, bool bold = false) {
    Put(x, y, text, kPendingPage, -1, angle, bold);
}

void Line(platform::DeviceContext& dc, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    dc.MoveTo(ClampCoordinate(x1), ClampCoordinate(y1));
    dc.LineTo(ClampCoordinate(x2), ClampCoordinate(y2));
}

// Each edge is clamped on its own and the edges are not put in order, so the caller must pass left
// before right and top before bottom.
Rect MakeRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return {ClampCoordinate(l), ClampCoordinate(t), ClampCoordinate(r), ClampCoordinate(b)};
}

// A one-unit black outline (FrameRect with a black brush).
void Frame(platform::DeviceContext& dc, const Rect& r) {
    dc.FrameRegion(platform::Region::FromRect(r), platform::Brush::Solid(platform::kBlack), 1, 1);
}

// The four Grow helpers move an edge outwards or leave it alone, so drawing steps can call them in
// any order without losing room claimed earlier.
void GrowLeft(Rect& r, std::int64_t v) {
    r.left = std::min(r.left, ClampCoordinate(v));
}
void GrowRight(Rect& r, std::int64_t v) {
    r.right = std::max(r.right, ClampCoordinate(v));
}
void GrowTop(Rect& r, std::int64_t v) {
    r.top = std::min(r.top, ClampCoordinate(v));
}
void GrowBottom(Rect& r, std::int64_t v) {
    r.bottom = std::max(r.bottom, ClampCoordinate(v));
}

// The circuit number a designation ends with: what follows its reference.
std::wstring CircuitNumber(const std::wstring& designation) {
    // Skips as many characters as the reference is long, without looking where it stands, so this
    // holds for a designation that begins with its reference.
    return platform::Mid(designation, static_cast<std::int32_t>(GetCircuitReference(designation).size()));
}

// The module type texts of the module box, by kind.
std::int32_t ModuleTypeTriplet(std::int32_t kind) {
    // An unlisted kind gives -1, which DrawModuleInDiagram turns into an empty text instead of
    // looking it up.
    switch (kind) {
    case 656:
        return 5252;
    case 653:
        return 5249;
    case 672:
        return 5246;
    case 645:
        return 5240;
    case 649:
        return 5243;
    case 666:
        return 5261;
    default:
        return -1;
    }
}

// A number queued left of the bounds' bottom, which it takes into the bounds.
void PutNumberLeft(const std::wstring& number, Rect& bounds, platform::DeviceContext& dc) {
    // With the left at 100, the bottom at 50 and a number 12 wide, the text starts at (86, 44) and
    // the bounds then end at left 86 and bottom 56. Left and bottom are also where the drawing
    // connects, so callers copy that point before calling this.
    const std::int32_t n = Width(number, dc);
    PutPending(std::int64_t{bounds.left} - n - 2, std::int64_t{bounds.bottom} - 6, number);
    bounds.left = ClampCoordinate(std::int64_t{bounds.left} - n - 2);
    bounds.bottom = ClampCoordinate(std::int64_t{bounds.bottom} + 6);
}

// A text beside a channel at (x, y): an external contact behind a short
// line, or the label on its own.
void PutChannelText(Point at, const std::wstring& text, bool contact, Rect& bounds, platform::DeviceContext& dc) {
    // The point comes in apart from the bounds because DrawChannelNumber has already moved their
    // left and bottom. A contact text starts 4 units past the end of its 10-unit line; both forms
    // leave 4 units free behind the text.
    const std::int64_t x = at.x;
    const std::int64_t y = at.y;
    const std::int32_t w = Width(text, dc);
    if (contact) {
        PutPending(x + 14, y - 7, text);
        Line(dc, x, y, x + 10, y);
        GrowRight(bounds, x + 18 + w);
    } else {
        PutPending(x + 4, y - 7, text);
        GrowRight(bounds, x + 8 + w);
    }
    GrowTop(bounds, y - 8);
    GrowBottom(bounds, y + 8);
}

// A framed text at the end of a line 12 units long from the point.
void PutFramedEnd(Point at, const std::wstring& text, Rect& bounds, platform::DeviceContext& dc) {
    // For a text 30 wide the frame runs from x + 12 to x + 50, with the text at x + 16 and so 4
    // units of air on both sides. The bounds go to x + 51, one past the frame.
    const std::int64_t x = at.x;
    const std::int64_t y = at.y;
    const std::int32_t s = Width(text, dc);
    Line(dc, x, y, x + 12, y);
    dc.Rectangle(MakeRect(x + 12, y - 7, x + 12 + s + 8, y + 7));
    PutPending(x + 16, y - 7, text);
    GrowTop(bounds, y - 8);
    GrowRight(bounds, x + 12 + s + 9);
    GrowBottom(bounds, y + 8);
}

} // namespace

// The part of the circuit name behind the colon, so "A:12" gives "12". A name without a colon is
// used whole.
std::wstring SELVElement::ModuleNumber() const {
    const std::wstring& name = GetCircuitName();
    const std::int32_t colon = platform::Find(name, L':');
    return colon < 0 ? name : platform::Mid(name, colon + 1);
}

// Names one channel of the module: circuit name "A:12" with channel "3" gives "A:12#3". The marker
// and the series preview use it where the module number alone would not tell the channels apart.
std::wstring SELVElement::ChannelText() const {
    return GetCircuitName() + L"#" + GetChannelNumber();
}

// --- pages ------------------------------------------------------------------------

void SELVElement::DrawOnPage(std::int32_t x, std::int32_t y, platform::DeviceContext& dc) {
    // Centred on x with integer division, so a number 21 wide starts 10 to the left. Unlike the
    // diagram texts, it is queued with the element's own page and id.
    const std::wstring number = ModuleNumber();
    Put(std::int64_t{x} - Width(number, dc) / 2, std::int64_t{y} - 10, number, pageIndex_, id_);
}

void SELVElement::DrawInDesign(double modulePitch, double rowPitch, Point origin, std::int32_t pageNumber,
                               platform::DeviceContext& dc, const std::wstring& labelText) {
    const Rect r = GetDesignRect(modulePitch, rowPitch, origin);
    // The white brush makes the rectangle cover what was drawn beneath it. The caller's brush is
    // put back right after, before any text is handled.
    const platform::Brush previous = dc.GetBrush();
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    dc.Rectangle(r);
    dc.SetBrush(previous);

    const std::int64_t room = std::int64_t{r.right} - r.left;
    std::int64_t y = r.top;
    // Cuts characters off the end until the text fits the module's width, measuring again each
    // time because characters differ in width; an empty text ends the loop. The text is taken by
    // value, so the element's own strings stay whole.
    auto write = [&](std::wstring text, bool bold) {
        std::int32_t tw = Width(text, dc, 0.0, bold);
        while (!text.empty() && tw > room) {
            text.pop_back();
            tw = Width(text, dc, 0.0, bold);
        }
        // Centres what is left of the text: 40 units of room and a width of 25 give an offset of
        // 7.5, truncated to 7.
        Put(std::int64_t{r.left} + TruncateCoordinate(0.5 * static_cast<double>(room) - 0.5 * tw), y, text, pageNumber,
            id_, 0.0, bold);
        // Moves on for an empty text too, so the three lines keep their places: with the top at
        // 200 they stand at 200, 210 and 220.
        y += 10;
    };
    write(GetCircuitName(), true);
    write(typeName_, false);
    write(labelText, false);
}

void SELVElement::DrawForPrint(double modulePitch, std::int32_t left, std::int32_t top, std::int32_t height,
                               std::int32_t rightLimit, platform::DeviceContext& dc, const std::wstring& labelText) {
    DrawLabelStrip(modulePitch, left, top, height, rightLimit, GetCircuitName(), labelText, dc);
}

// --- the single-line diagram ----------------------------------------------------------

void SELVElement::DrawModuleInDiagram(const ModuleBox& box, platform::DeviceContext& dc) {
    // Draws the box of one channel, standing on a - 10 and growing upwards to j. The type text,
    // the icon and the long line belong to the first channel and the extra supply to the last; the
    // channels between get a box with the number.
    const std::int64_t a = box.a;
    const std::int64_t x = box.x;
    std::wstring typeText;
    std::int64_t t = 0;
    // For later channels the type width stays 0, so their height follows from the number and the
    // two limits.
    if (box.firstChannel) {
        const std::int32_t triplet = ModuleTypeTriplet(box.kind);
        typeText = triplet == -1 ? std::wstring() : LoadLanguageString(triplet);
        t = Width(typeText, dc, kUp, true);
    }
    const std::wstring number = ModuleNumber();
    const std::int64_t n = Width(number, dc, kUp);
    // However short its texts, the box reaches at least 10 above both limits.
    const std::int64_t j = std::min(a - std::max(n + 45, t) - 10, std::int64_t{std::min(box.limitB, box.limitC)} - 10);

    // With a at 300, a number 20 long, a type text 80 long and limits of 250 and 260, j is the
    // smaller of 210 and 240. The box then runs from 210 down to 290.
    Frame(dc, MakeRect(x - 49, j, x + 1, a - 10));
    // The position has the frame's own corner and size: 50 wide, from x - 49 to x + 1, and a - 10
    // - j high. Change it together with the frame.
    AddPosition({ClampCoordinate(x - 49), ClampCoordinate(j)}, 50, ClampCoordinate(a - j - 10));
    OffsetPositions(0, 0, box.sheetName);

    // These texts are upright and go to the sheet named in the box data, not to the pending page
    // that PutPending uses.
    auto put = [&](std::int64_t px, std::int64_t py, const std::wstring& text, bool bold) {
        Put(px, py, text, box.sheetNumber, -1, kUp, bold);
    };
    if (box.firstChannel) {
        put(x - 62, a - 10, typeText, true);
        // Centres the number between j and a - 35, which keeps it above the icon at the bottom.
        // With a at 300, j at 210 and a length of 20 it starts at 248 and reads up to 228.
        put(x - 48, a - (a - n - j - 35) / 2 - 35, number, false);
        Line(dc, x - 25, a - 10, x - 25, box.lineEndY);
        // Combined with And, the white pixels of the icon leave the drawing beneath as it is.
        dc.Copy(ClampCoordinate(x - 44), ClampCoordinate(a - GetIconBitmap().Height() - 15), GetIconBitmap(),
                platform::RasterOp::And);
    } else {
        // No icon here, so the number is centred over the full height of the box: with the same
        // figures it starts at 260 and ends at 240, in a box from 210 to 290.
        put(x - 48, a - (a - n - j - 10) / 2 - 10, number, false);
        Line(dc, x - 25, a - 10, x - 25, a);
    }

    // The supply sits in a small frame above the box, joined to it by a short line at x - 47. The
    // frame ends at x - 38 and widens to the left with its text, 4 units of air on both sides.
    if (box.lastChannel && !extraSupplyCircuit_.empty()) {
        const std::wstring supply = FormatComponentReference(extraSupplyCircuit_);
        const std::int64_t l = Width(supply, dc);
        Put(x - l - 42, j - 21, supply, box.sheetNumber, -1);
        Line(dc, x - 47, j, x - 47, j - 9);
        Frame(dc, MakeRect(x - l - 46, j - 22, x - 38, j - 8));
    }
}

void SELVElement::DrawSymbolInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    // The incoming left and bottom are the point the symbol stands on, centred. They are read
    // first because the bounds are replaced further down.
    const std::int64_t x = bounds.left;
    const std::int64_t y = bounds.bottom;
    const std::int64_t w = GetIconBitmap().Width();
    const std::int64_t h = GetIconBitmap().Height();
    const std::int64_t left = x - w / 2;
    // The added 1 puts the bitmap's last row on y itself: with y at 100 and a height of 32 the
    // rows run from 69 to 100.
    const std::int64_t top = y - h + 1;
    dc.Copy(ClampCoordinate(left), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(left), ClampCoordinate(top)}, ClampCoordinate(w), ClampCoordinate(h));

    const std::wstring number = ModuleNumber();
    PutPending(x + w / 2 + 4, top, number);
    // Assigned, not grown: from here the bounds describe the symbol with its number, and the label
    // and supply below extend them. The bottom leaves room for the connecting line drawn last.
    bounds = MakeRect(left, top, x + w / 2 + 4 + Width(number, dc), y + 20);
    if (!GetLabel().empty()) {
        PutPending(x + w / 2 + 4, y - h + 13, GetLabel());
        GrowRight(bounds, x + w / 2 + 4 + Width(GetLabel(), dc));
    }
    // The supply's frame has its right edge at left + 9 and grows to the left, so a long reference
    // stays clear of the number and label at the right of the symbol.
    if (!extraSupplyCircuit_.empty()) {
        const std::wstring supply = FormatComponentReference(extraSupplyCircuit_);
        const std::int64_t l = Width(supply, dc);
        PutPending(left - l + 5, y - h - 21, supply);
        Line(dc, left + 2, top, left + 2, y - h - 8);
        Frame(dc, MakeRect(left - l + 1, y - h - 22, left + 9, y - h - 7));
        GrowLeft(bounds, left - l);
        GrowRight(bounds, x + l / 2 - w / 2 + 6);
        GrowTop(bounds, y - h - 22);
    }
    Line(dc, x, y, x, y + 21);
}

void SELVElement::DrawChannelNumber(Rect& bounds, platform::DeviceContext& dc) {
    // Shifts left, top and bottom of the bounds, so callers take their connection point
    // beforehand. For a number 10 wide the left goes from 100 to 88; bounds that were a single
    // point at y 50 then span 44 to 56.
    const std::wstring number = GetChannelNumber();
    const std::int32_t n = Width(number, dc);
    PutPending(std::int64_t{bounds.left} - n - 2, std::int64_t{bounds.top} - 7, number);
    bounds.left = ClampCoordinate(std::int64_t{bounds.left} - n - 2);
    bounds.top = ClampCoordinate(std::int64_t{bounds.top} - 6);
    bounds.bottom = ClampCoordinate(std::int64_t{bounds.bottom} + 6);
}

void SELVElement::DrawChannelsInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    // A channel shows one thing at most, in this order: its external contact, its supply behind
    // the chain, the chain alone, its label.
    const Point at{bounds.left, bounds.bottom};
    DrawChannelNumber(bounds, dc);
    if (!externalContact_.empty()) {
        PutChannelText(at, externalContact_, true, bounds, dc);
        return;
    }
    const std::wstring supply = GetSupplyText();
    if (!supply.empty()) {
        // The chain works on a copy of the point, and the framed supply is attached where that pen
        // stands afterwards.
        Point pen = at;
        DrawModuleChannelChain(pen, bounds, dc);
        PutFramedEnd(pen, FormatComponentReference(supply), bounds, dc);
    } else if (inputType_ == kVoltageFree && GetConnectionChain().size() != 1) {
        // Reached without a supply, when the connection chain is empty or has several members.
        // With exactly one member the label gets its turn instead.
        Point pen = at;
        DrawModuleChannelChain(pen, bounds, dc);
    } else if (!GetLabel().empty()) {
        PutChannelText(at, GetLabel(), false, bounds, dc);
    }
}

void SELVElement::DrawConnectionsInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    // Taken before DrawChannelNumber moves the bounds; the contact, the label and the frame below
    // all start from this point.
    const Point at{bounds.left, bounds.bottom};
    DrawChannelNumber(bounds, dc);
    if (!externalContact_.empty()) {
        PutChannelText(at, externalContact_, true, bounds, dc);
        return;
    }
    std::wstring answer;
    // The view fills in the list of switching elements, and its return value is needed again for
    // the common label. Without an answer the label, if there is one, takes the place of the list.
    const std::int32_t code = model_detail::View().OnQuerySwitchingElements(id_, answer);
    if (answer.empty()) {
        if (!GetLabel().empty()) {
            PutChannelText(at, GetLabel(), false, bounds, dc);
        }
        return;
    }
    // Copied before the list is tidied, so OnQueryCommonLabel receives the answer as the view gave
    // it.
    std::wstring common = answer;
    platform::Replace(answer, L";;", L"");
    RemoveDuplicateListItems(answer);
    platform::Replace(answer, L'_', L'.');
    model_detail::View().OnQueryCommonLabel(code, common);
    // Done after the duplicates are removed, since until then the semicolons are the list's
    // separators. "K_1;K_2" ends up as "K.1,K.2".
    platform::Replace(answer, L';', L',');

    const std::int64_t x = at.x;
    const std::int64_t y = at.y;
    // Measured once the text is final, as frame, common label and bounds depend on it. A width of
    // 40 gives a frame from x + 10 to x + 58 with the text at x + 14.
    const std::int64_t a = Width(answer, dc);
    dc.Rectangle(MakeRect(x + 10, y - 8, x + a + 18, y + 8));
    PutPending(x + 14, y - 7, answer);
    GrowTop(bounds, y - 8);
    GrowRight(bounds, x + a + 18);
    GrowBottom(bounds, y + 8);
    // The view may have emptied the text, and then nothing is added. Otherwise it stands 2 units
    // right of the frame, without a frame of its own.
    if (!common.empty()) {
        PutPending(x + a + 20, y - 7, common);
        GrowRight(bounds, x + a + Width(common, dc) + 22);
    }
    Line(dc, x, y, x + 10, y);
}

void SELVElement::DrawExtraSupplyInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    // PutNumberLeft moves the left and bottom of the bounds, so the marker's starting point has to
    // be saved first.
    const Point at{bounds.left, bounds.bottom};
    PutNumberLeft(CircuitNumber(extraSupplyCircuit_), bounds, dc);
    DrawModuleMarker(at, GetCircuitName(), bounds, dc);
}

void SELVElement::DrawChannelChainsInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    // Saved before PutNumberLeft changes the bounds. The series chain is drawn with this pen, and
    // the marker follows where it then stands.
    Point pen{bounds.left, bounds.bottom};
    PutNumberLeft(CircuitNumber(GetSupplyText()), bounds, dc);
    // Needed as an argument of DrawSeriesChain; its contents are not used afterwards.
    std::vector<Point> branchPoints;
    DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
    DrawModuleMarker(pen, ChannelText(), bounds, dc);
}

void SELVElement::DrawModuleMarker(Point point, const std::wstring& text, Rect& bounds, platform::DeviceContext& dc) {
    // Draws a line to the right, an arrow up and a box above it with two upright texts. From (100,
    // 200) the line runs from 101 to 126 and the arrow's tip is at (126, 190); with texts up to 60
    // long the box spans 112 to 140 across and 122 to 190 down.
    const std::wstring type = TranslateDutchText(typeName_, kFirstModuleTypeTriplet);
    std::int64_t px = std::int64_t{point.x} + 1;
    const std::int64_t py = point.y;
    Line(dc, px, py, px + 25, py);
    px += 25;
    dc.MoveTo(ClampCoordinate(px), ClampCoordinate(py));
    dc.LineTo(ClampCoordinate(px), ClampCoordinate(py - 10));
    dc.LineTo(ClampCoordinate(px - 4), ClampCoordinate(py - 6));
    // Starts again at the tip for the second barb, since the pen was left at the end of the first.
    Line(dc, px, py - 10, px + 4, py - 6);
    // The longer of the two texts sets the height; both start 4 units above the bottom edge, and
    // the box ends 4 units beyond the longer one.
    const std::int64_t m = std::max(Width(type, dc, kUp), Width(text, dc, kUp));
    dc.Rectangle(MakeRect(px - 14, py - m - 18, px + 14, py - 10));
    PutPending(px - 14, py - 14, type, kUp);
    PutPending(px - 1, py - 14, text, kUp);
    GrowTop(bounds, py - m - 18);
    // The top is grown, but the right edge is set to that of the box whatever it was before.
    bounds.right = ClampCoordinate(px + 14);
}

void SELVElement::DrawInSeriesPreview(Rect& bounds, platform::DeviceContext& dc) {
    // The pen keeps the original corner while the bounds are widened by 6 on three sides.
    Point pen{bounds.left, bounds.bottom};
    const std::wstring channel = ChannelText();
    bounds.left = ClampCoordinate(std::int64_t{bounds.left} - 6);
    bounds.top = ClampCoordinate(std::int64_t{bounds.top} - 6);
    bounds.bottom = ClampCoordinate(std::int64_t{bounds.bottom} + 6);
    if (inputType_ == kVoltageFree) {
        DrawSeriesPreviewChain(pen, bounds, dc);
        // This is the final left edge for a voltage-free input, because PutFramedEnd changes the
        // top, right and bottom but not the left.
        bounds.left = ClampCoordinate(std::int64_t{bounds.left} + 18);
    } else {
        std::vector<Point> branchPoints;
        DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
    }
    PutFramedEnd(pen, channel, bounds, dc);
}

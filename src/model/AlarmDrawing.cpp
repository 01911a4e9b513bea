// The alarm element's drawings: its texts on a plan page, its symbol at the
// end of its circuit in the single-line diagram, its rows of the legend, and
// the preparation of a pasted copy.
#include "model/Alarm.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <array>

using platform::Point;
using platform::Rect;

namespace {

// Uses the same angle, weight and size (0.0, not bold, -1) that Queue passes on, so that the
// places and bounds DrawInDiagram works out from this width fit the text as queued.
std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc) {
    return MeasureTextWidth(text, 0.0, false, dc, -1);
}

// Takes 64-bit coordinates so that callers can add and subtract offsets without overflow; they are
// brought into range only here.
void Queue(std::int64_t x, std::int64_t y, const std::wstring& text) {
    if (!text.empty()) {
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, kPendingPage, -1, -1, 0);
    }
}

// A legend text: up to two triplets with a literal between or after them
// (a triplet of 0 is left out).
struct LegendRow {
    std::int32_t kind;
    std::int32_t first;
    // Carries its own spaces and punctuation, since AddLegendEntries joins the parts with nothing
    // between them.
    std::wstring_view middle;
    std::int32_t second;
};

// Down the legend's left column, then its right one.
constexpr auto kLegendRows = std::to_array<LegendRow>({
    {747, 6164, L"", 0},           {755, 6176, L"", 0},
    {751, 6179, L"", 0},           {783, 6209, L"", 0},
    {762, 6191, L" ", 4814},       {774, 6191, L" ", 4811},
    {756, 6212, L"", 0},           {757, 6167, L"", 0},
    {758, 6170, L"", 0},           {759, 6173, L"", 0},
    {749, 6200, L": PIR ", 5006},  {765, 6200, L": PIR ", 5009},
    {766, 6200, L": IR", 0},       {767, 6200, L": ", 4817},
    {750, 6200, L": ", 4820},      {768, 6200, L": ", 4823},
    {760, 6182, L"", 0},           {754, 6188, L"", 0},
    {761, 6194, L" ", 5585},       {781, 6194, L" ", 4988},
    {780, 6194, L" ", 4799},       {779, 6194, L" ", 4802},
    {748, 0, L"Bullet Camera", 0}, {775, 0, L"Bullet PTZ Camera", 0},
    {776, 0, L"Dome Camera", 0},   {777, 0, L"Dome PTZ Camera", 0},
    {763, 6206, L"", 0},           {746, 6281, L"", 0},
    {745, 6200, L": ", 4826},      {771, 6200, L": ", 4829},
    {769, 6200, L": ", 4832},      {770, 6200, L": ", 4835},
    {772, 6200, L": ", 4838},      {773, 6200, L": CO", 0},
    {752, 6203, L" ", 4805},       {778, 6203, L" ", 4808},
});

} // namespace

// The four texts form two pairs, circuit with address and label with extra text. Each placing call
// is told whether the other text of its pair is absent, so the tests on emptiness here must agree
// with the flags passed.
void Alarm::DrawTexts(const Rect& page, platform::DeviceContext& dc) {
    const std::wstring& circuit = GetCircuitName();
    if (!circuit.empty()) {
        PlaceCircuitText(FormatComponentReference(circuit), address_.empty(), dc, page);
    }
    if (!address_.empty()) {
        PlaceCircuitTextAlt(address_, circuit.empty(), dc, page);
    }
    // Sound level or expiry and serial number share one place: the serial number is used only when
    // the other text is empty.
    const bool noExtra = soundLevelOrExpiry_.empty() && GetSerialNumber().empty();
    if (!GetLabel().empty()) {
        PlaceLabelText(GetLabel(), noExtra, dc, page);
    }
    if (!noExtra) {
        std::wstring extra = soundLevelOrExpiry_.empty() ? GetSerialNumber() : soundLevelOrExpiry_;
        if (typeName_ == L"Sirene") {
            extra = soundLevelOrExpiry_ + L"dB";
        }
        PlaceExtraText(extra, GetLabel().empty(), dc, page);
    }
}

void Alarm::DrawInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    Point pen{bounds.left, bounds.bottom};
    const std::wstring& circuit = GetCircuitName();
    // Skips as many characters as the circuit's reference has, which leaves the part of the name
    // behind it.
    const std::wstring number = platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
    const std::int32_t nw = Width(number, dc);
    // The text ends 2 units left of the pen: with the pen at x 100 and a width of 14 it starts at
    // 84. The left bound is moved by the same nw + 2 further down.
    Queue(std::int64_t{pen.x} - nw - 2, std::int64_t{pen.y} - 6, number);

    std::vector<Point> branchPoints;
    // The line and the symbol below start from the pen as it stands after this call, so y and x
    // must not be worked out earlier.
    DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
    const std::int64_t y = pen.y;
    dc.MoveTo(pen.x, pen.y);
    // A connecting line of 12 units; the symbol's left edge is at its end.
    const std::int64_t x = std::int64_t{pen.x} + 12;
    dc.LineTo(ClampCoordinate(x), pen.y);

    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    // Centres the symbol on the line. With y 100 and a height of 41 the top is 80 and the bottom
    // bound 100 + 20 + 1 = 121; the 1 makes up for the half lost when an odd height is divided.
    const std::int64_t top = y - h / 2;
    // And leaves the page unchanged under the symbol's white pixels, so lines already drawn there
    // are not wiped out.
    dc.Copy(ClampCoordinate(x), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
    bounds.left = ClampCoordinate(std::int64_t{bounds.left} - nw - 2);
    // Top, right and bottom only ever widen the bounds, which keeps the room already claimed in
    // them.
    bounds.top = std::min(bounds.top, ClampCoordinate(top));
    bounds.right = std::max(bounds.right, ClampCoordinate(x + w));
    bounds.bottom = std::max(bounds.bottom, ClampCoordinate(y + h / 2 + 1));
    if (!GetLabel().empty()) {
        Queue(x + w + 4, y - 6, GetLabel());
        bounds.right = std::max(bounds.right, ClampCoordinate(x + w + 4 + Width(GetLabel(), dc)));
    }
}

// Both lists grow by one entry per row, so kinds[i] belongs to texts[i] as long as they come in
// with equal lengths; entries already in them stay. Row 762 becomes string 6191, a space and
// string 4814, while row 748 loads no string and shows its literal alone.
void Alarm::AddLegendEntries(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& texts) {
    for (const LegendRow& row : kLegendRows) {
        std::wstring text;
        if (row.first != 0) {
            text = LoadLanguageString(row.first);
        }
        text += row.middle;
        if (row.second != 0) {
            text += LoadLanguageString(row.second);
        }
        kinds.push_back(row.kind);
        texts.push_back(std::move(text));
    }
}

void Alarm::PrepareForPaste(const Rect& page) {
    // Off every page first, so that nothing below records an undo snapshot.
    SetPageIndex(-1);
    // Turning back by the element's own angle comes before the shift, which starts from the points
    // as the rotation leaves them.
    Rotate(-GetAngle());
    // Both points move by the same 10 units, so the distance between them is kept. KeepInside has
    // to follow, as the shift can carry the copy over the page's edge.
    SetPoints({ClampCoordinate(std::int64_t{start_.x} + 10), ClampCoordinate(std::int64_t{start_.y} + 10)},
              {ClampCoordinate(std::int64_t{end_.x} + 10), ClampCoordinate(std::int64_t{end_.y} + 10)}, true, false);
    KeepInside(page);
    SetCircuitName(L"", false);
    // An empty list also empties the junction path, the effect that ReadLine has to work around;
    // here the copy is meant to lose its circuit connections.
    SetSwitchedBy(L"", false);
    SetAddress(L"");
    SetLabel(L"", false);
    SetSerialNumber(L"");
}

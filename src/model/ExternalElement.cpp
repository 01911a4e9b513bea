/*
 * Gives a box component that carries its own contact its stored line, its kind and its drawings on
 * the page, in the box design and in the diagram. The component and its contact are read, written,
 * copied and given their kind together, so a change to one usually needs its counterpart in the
 * other. The kind is not stored: reading and placing both set the type name first and then derive
 * the kind from it and a supply flag. Drawing puts shapes on the device context at once, while
 * texts are measured there and queued as deferred texts.
 */
#include "model/ExternalElement.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "model/ElementLine.h"
#include "model/ElementQueries.h"
#include "model/UndoRecording.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <numbers>

using platform::Point;
using platform::Rect;

namespace {

constexpr std::int32_t kCoilText = 4994;             // "Stuurkring"
constexpr std::int32_t kGeneralComponentText = 5078; // "Algemeen Component"
constexpr std::int32_t kExternalDimmerText = 5603;   // "Dimmer"

// Compared character for character with the type name of a stored line, and also what KindTypeName
// hands out for 637. With one letter changed here, lines already stored with this name would read
// as kind 533.
constexpr std::wstring_view kExternalDimmer = L"Dimmer Ext. Stuurking";

// The type name a newly placed component of the kind gets.
std::wstring PlacedTypeName(std::int32_t kind) {
    // 540 and 648 share one name, so the name alone cannot bring the kind back;
    // UpdateKindFromTypeName needs the supply flag to tell them apart.
    switch (kind) {
    case 537:
        return L"Controller";
    case 540:
    case 648:
        return L"Voeding";
    default:
        return ExternalElement::KindTypeName(kind);
    }
}

std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc) {
    return MeasureTextWidth(text, 0.0, false, dc, -1);
}

// Queued under kPendingPage and with -1 where the page and design drawings pass the element's id.
void QueueDiagramText(std::int64_t x, std::int64_t y, const std::wstring& text, double angle = 0.0) {
    AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), angle, false, text, kPendingPage, -1, -1, 0);
}

// The ends come in 64 bits, so that sums such as x + 12 cannot overflow before they are clamped to
// a coordinate.
void Line(platform::DeviceContext& dc, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    dc.MoveTo(ClampCoordinate(x0), ClampCoordinate(y0));
    dc.LineTo(ClampCoordinate(x1), ClampCoordinate(y1));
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

// With left 100, room 50 and width 20 the text starts at 115. A text wider than the room starts
// left of it: width 60 gives 95.
std::int32_t Centred(std::int64_t left, std::int64_t room, std::int32_t width) {
    return ClampCoordinate(left + TruncateCoordinate(static_cast<double>(room) / 2 - width / 2.0));
}

} // namespace

ExternalElement::ExternalElement() = default;

// The box base starts out default and gets its values from the assignment below, so that both ways
// of copying share one list of fields.
ExternalElement::ExternalElement(const ExternalElement& source) : CBoxObject(), ConcreteSymbolCalls(source) {
    *this = source;
}

ExternalElement& ExternalElement::operator=(const ExternalElement& source) {
    if (this == &source) {
        return *this;
    }
    // Stands until the method returns: the two setters below assign through RecordedAssign, and a
    // copy must not be recorded as edits of the fields.
    const UndoRecordingSuspension suspension;
    SetRatedCurrent(source.ratedCurrent_);
    SetProtocol(source.protocol_);
    contact_.CopyFrom(source.contact_);
    CopyBoxFrom(source);
    return *this;
}

ExternalElement::~ExternalElement() = default;

void ExternalElement::SetRatedCurrent(const std::wstring& ratedCurrent) {
    RecordedAssign(*this, ratedCurrent_, ratedCurrent);
}

void ExternalElement::SetProtocol(const std::wstring& protocol) {
    RecordedAssign(*this, protocol_, protocol);
}

// The order is the file format: four numbers, twelve texts, three numbers, as ReadBoxLine takes
// them. A field added or moved here must be added or moved there too. A contactor at (10, 20) with
// id 7 and contact id 8 begins "10;20;7;8;Contactor;".
void ExternalElement::WriteLine(std::wstring& line) const {
    for (std::int32_t number : {start_.x, start_.y, id_, contact_.GetId()}) {
        AppendLineNumber(line, number);
    }
    for (const std::wstring* text :
         {&typeName_, &GetCircuitName(), &contact_.GetMaxCurrent(), &GetLabel(), &ratedCurrent_, &contact_.GetPoles(),
          &protocol_, &GetSwitchedBy(), &contact_.GetSwitchedBy(), &GetJunctionPath(), &contact_.GetJunctionPath(),
          &designName_}) {
        AppendLineText(line, *text);
    }
    AppendLineNumber(line, GetDesignRow());
    AppendLineNumber(line, GetDesignColumn());
    AppendLineNumber(line, GetDesignWidth());
    line += L'\n';
}

// The view must stand at the x field and is left behind the design width. Fields are told apart by
// their order alone, so no two takes may change places. Where the line runs out, numbers become 0
// and texts empty; an empty type name then gives kind 533.
void ExternalElement::ReadBoxLine(std::wstring_view& line, bool supply) {
    const std::int32_t x = TakeLineNumber(line);
    const std::int32_t y = TakeLineNumber(line);
    SetPoints({x, y}, {-1, -1}, false, false);
    // The component and its contact have an id each. A stored -1 is replaced by a fresh id,
    // separately for either one.
    SetId(TakeLineId(line), false);
    contact_.SetId(TakeLineId(line), false);

    SetTypeName(TakeLineField(line), false);
    // Given to the contact here: until its kind is known the component does
    // not pass its designation on.
    const std::wstring circuit = TakeLineText(line);
    SetCircuitName(circuit, false);
    contact_.SetCircuitName(circuit, false);
    contact_.SetMaxCurrent(TakeLineText(line), false);
    SetLabel(TakeLineField(line), false);
    SetRatedCurrent(TakeLineText(line));
    contact_.SetPoles(TakeLineText(line), false);
    SetProtocol(TakeLineText(line));
    SetSwitchedBy(TakeLineField(line), false);
    contact_.SetSwitchedBy(TakeLineField(line), false);
    SetJunctionPath(TakeLineField(line));
    contact_.SetJunctionPath(TakeLineField(line));
    SetDesignName(TakeLineField(line), false);
    const std::int32_t row = TakeLineNumber(line);
    const std::int32_t column = TakeLineNumber(line);
    const std::int32_t width = TakeLineNumber(line);
    SetDesignRow(row, false);
    SetDesignColumn(column, false);
    SetDesignWidth(width, false);

    // Must come after all fields are read: for kind 637 it overwrites the contact's poles and the
    // rated current that the line held.
    UpdateKindFromTypeName(supply, true);
}

// Any name not listed, an empty one included, gives 533. The supply flag matters for "Voeding"
// alone: 648 with it, 540 without. The contact gets the same kind, so the two never differ after
// this call.
void ExternalElement::UpdateKindFromTypeName(bool supply, bool rebuild) {
    std::int32_t kind = 533;
    if (typeName_ == L"Controller") {
        kind = 537;
    } else if (typeName_ == L"Voeding") {
        kind = supply ? 648 : 540;
    } else if (typeName_ == L"Impulsschakelaar") {
        kind = 630;
    } else if (typeName_ == L"Contactor") {
        kind = 635;
    } else if (typeName_ == L"Tijdschakelaar") {
        kind = 636;
    } else if (typeName_ == kExternalDimmer) {
        // This kind has fixed values: whatever poles and rated current were set before are
        // replaced each time the kind is derived.
        kind = 637;
        contact_.SetPoles(L"1P", false);
        SetRatedCurrent(L"");
    }
    SetKindId(kind, rebuild, false);
    contact_.SetKindId(kind, false, false);
}

void ExternalElement::InitComponent(std::int32_t kind, const Rect& area, Point point, bool supply,
                                    std::int32_t pageIndex) {
    // The kind asked for is not stored itself; it picks the name and the width, and the name then
    // yields the kind. So 648 must come with supply set, or the component becomes 540, and a kind
    // without a name becomes 533.
    SetTypeName(PlacedTypeName(kind), false);
    std::int32_t modules = 1;
    if (kind == 537) {
        modules = 6;
    } else if (kind == 540 || kind == 648) {
        modules = 4;
    }
    SetDesignWidth(modules, false);
    SetPageIndex(pageIndex);
    contact_.SetPageIndex(pageIndex);
    UpdateKindFromTypeName(supply, false);
    PlaceInArea(area, point);
}

// These names are stored and compared, so they stay the same in every language; shown names come
// from LoadLanguageString. 537, 540 and 648 give an empty text here, and PlacedTypeName names
// them.
std::wstring ExternalElement::KindTypeName(std::int32_t kind) {
    switch (kind) {
    case 533:
        return L"Algemeen Component";
    case 630:
        return L"Impulsschakelaar";
    case 635:
        return L"Contactor";
    case 636:
        return L"Tijdschakelaar";
    case 637:
        return std::wstring(kExternalDimmer);
    default:
        return {};
    }
}

// Appends to the three lists without emptying them. They run in parallel, so they should come in
// equally long for one index to mean the same kind in each.
void ListExternalElementKinds(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& names,
                              std::vector<std::int32_t>& bitmapIds) {
    struct Row {
        std::int32_t kind;
        std::int32_t text;
        std::int32_t bitmap;
    };
    for (const Row& row : {Row{537, 5714, 539}, Row{635, 5195, 638}, Row{637, 5198, 640}}) {
        kinds.push_back(row.kind);
        names.push_back(LoadLanguageString(row.text));
        bitmapIds.push_back(row.bitmap);
    }
}

void ExternalElement::DrawOnPage(std::int32_t x, std::int32_t y, platform::DeviceContext& dc) {
    // The text is centred on x by whole numbers: a width of 31 at x 100 starts at 85. dy is
    // negative for a text above y.
    auto queue = [&](std::int64_t dy, const std::wstring& text) {
        const std::int32_t w = Width(text, dc);
        AddDeferredText(ClampCoordinate(std::int64_t{x} - w / 2), ClampCoordinate(std::int64_t{y} + dy), 0.0, false,
                        text, pageIndex_, id_, -1, 0);
    };
    const std::wstring& circuit = GetCircuitName();
    if (!circuit.empty()) {
        // On its own box the box's name goes without saying; a panel's supply
        // names its whole reference.
        const std::wstring shown =
            kind_ == 648 ? FormatComponentReference(circuit)
                         : FormatCircuitNamesForDisplay(platform::Mid(circuit, platform::Find(circuit, L':') + 1));
        queue(-10, shown);
    }
    // Just the general component shows its label on the page, one step of 10 above the circuit
    // name.
    if (kind_ == 533 && !GetLabel().empty()) {
        queue(-20, GetLabel());
    }
}

void ExternalElement::DrawInDesign(double modulePitch, double rowPitch, Point origin, std::int32_t pageNumber,
                                   platform::DeviceContext& dc) {
    const Rect rect = GetDesignRect(modulePitch, rowPitch, origin);
    const platform::Brush previous = dc.GetBrush();
    // The white fill covers what lies beneath the component; the caller's brush is put back right
    // after the rectangle.
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    dc.Rectangle(rect);
    dc.SetBrush(previous);

    const std::int64_t room = std::int64_t{rect.right} - rect.left;
    const std::wstring reference = FormatComponentReference(GetCircuitName());
    if (!reference.empty()) {
        // Measured with the same flag, true, as it is queued with, or it would stand off centre.
        // Unlike the label below, a reference wider than the rectangle is not shortened.
        const std::int32_t w = MeasureTextWidth(reference, 0.0, true, dc, -1);
        AddDeferredText(Centred(rect.left, room, w), rect.top, 0.0, true, reference, pageNumber, id_, -1, 0);
    }
    std::wstring label = GetLabel();
    std::int32_t w = Width(label, dc);
    // Characters go from the end until the rest fits. At 10 units a character, "ABCDE" in a room
    // of 35 becomes "ABC". The test for an empty text ends the loop when nothing fits, and the
    // stored label is untouched, as this is a copy.
    while (!label.empty() && w > room) {
        label.pop_back();
        w = Width(label, dc);
    }
    if (!label.empty()) {
        AddDeferredText(Centred(rect.left, room, w), ClampCoordinate(std::int64_t{rect.top} + 20), 0.0, false, label,
                        pageNumber, id_, -1, 0);
    }
}

void ExternalElement::DrawInDiagram(Point& point, Rect& bounds, const std::wstring& fedNames, bool withLabel,
                                    platform::DeviceContext& dc) {
    // The point is where the line has come to, and the bounds are what the sheet covers so far;
    // both are updated for the caller. Bounds without width mean that nothing has been drawn yet.
    std::int64_t x = point.x;
    std::int64_t y = point.y;
    if (bounds.right == bounds.left) {
        // The first thing on the sheet carries the circuit number in front.
        const std::wstring& circuit = GetCircuitName();
        // What follows the reference in the circuit name: if the reference of "A12" is "A", the
        // number is "12".
        const std::wstring number =
            platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
        const std::int32_t n = Width(number, dc);
        if (!number.empty()) {
            QueueDiagramText(x - n - 2, y - 6, number);
        }
        bounds.left = ClampCoordinate(std::int64_t{bounds.left} - n - 2);
        GrowBottom(bounds, y + 6);
    }
    std::vector<Point> branchPoints;
    DrawSeriesChain(point, bounds, dc, branchPoints, 0, false);
    // The series chain has moved the point to its own end, so the lead to the symbol must start
    // from the new values.
    x = point.x;
    y = point.y;

    Line(dc, x, y, x + 12, y);
    x += 12;
    bounds.right = ClampCoordinate(std::int64_t{bounds.right} + 12);

    const std::wstring& label = GetLabel();
    if (kind_ == 537 || kind_ == 540 || kind_ == 648) {
        const std::int32_t w = GetIconBitmap().Width();
        const std::int32_t h = GetIconBitmap().Height();
        const std::int64_t top = y - h / 2;
        // Combined by And, so that white parts of the icon leave standing what is already drawn
        // there.
        dc.Copy(ClampCoordinate(x), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
        AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
        GrowTop(bounds, top);
        GrowRight(bounds, x + w);
        // The 1 makes up for the halving of an odd height: at 31 the icon runs from y - 15 to y +
        // 16.
        GrowBottom(bounds, y + h / 2 + 1);
        if (withLabel && !label.empty()) {
            QueueDiagramText(x + w + 4, y, label);
            GrowRight(bounds, x + w + 4 + Width(label, dc));
        }
        if (kind_ == 540 && !fedNames.empty()) {
            // One marker per circuit the supply feeds: a lead, an arrow up and
            // the circuit's name standing in a box above it.
            x += w;
            // Each name moves x on by 25: with an icon 30 wide, "A;B" puts the arrows at 55 and 80
            // from the icon's left edge.
            for (const std::wstring& name : platform::SplitItems(fedNames, L';')) {
                if (name.empty()) {
                    continue;
                }
                Line(dc, x, y, x + 25, y);
                x += 25;
                dc.MoveTo(ClampCoordinate(x), ClampCoordinate(y));
                dc.LineTo(ClampCoordinate(x), ClampCoordinate(y - 10));
                dc.LineTo(ClampCoordinate(x - 4), ClampCoordinate(y - 6));
                Line(dc, x, y - 10, x + 4, y - 6);
                // Measured at the angle it is drawn at, so n is the name's height on the sheet.
                // The box leaves 4 at either end: for n = 30 it spans y - 48 to y - 10, and the
                // text runs from y - 14 up to y - 44.
                const std::int32_t n = MeasureTextWidth(name, std::numbers::pi / 2, false, dc, -1);
                dc.Rectangle({ClampCoordinate(x - 10), ClampCoordinate(y - n - 18), ClampCoordinate(x + 10),
                              ClampCoordinate(y - 10)});
                QueueDiagramText(x - 7, y - 14, name, std::numbers::pi / 2);
                GrowTop(bounds, y - n - 18);
                GrowRight(bounds, x + 10);
                bounds.bottom = ClampCoordinate(std::int64_t{bounds.bottom} + 1);
            }
        }
    } else if (kind_ == 630 || kind_ == 635 || kind_ == 636 || kind_ == 637 || kind_ == 533) {
        const std::wstring first = LoadLanguageString(kCoilText);
        std::wstring second;
        switch (kind_) {
        case 630:
            second = LoadLanguageString(5192);
            break;
        case 635:
            second = LoadLanguageString(5195);
            break;
        case 636:
            second = LoadLanguageString(5201);
            break;
        case 637:
            second = LoadLanguageString(kExternalDimmerText);
            break;
        default:
            // The label takes the second line of the box here, which is why 533 is left out where
            // the label is set beside the box.
            second = label.empty() ? LoadLanguageString(kGeneralComponentText) : label;
            break;
        }
        const std::int32_t l = Width(first, dc);
        const std::int32_t k = Width(second, dc);
        // The wider text sets the box, with a margin of 4 on both sides. Widths 40 and 60 give m =
        // 60: the first text starts at x + 14, the second at x + 4, and the box ends at x + 68.
        const std::int32_t m = std::max(l, k);
        QueueDiagramText(x + 4 + (m - l) / 2, y - 12, first);
        QueueDiagramText(x + 4 + (m - k) / 2, y, second);
        dc.Rectangle(
            {ClampCoordinate(x), ClampCoordinate(y - 12), ClampCoordinate(x + m + 8), ClampCoordinate(y + 13)});
        AddPosition({ClampCoordinate(x), ClampCoordinate(y - 12)}, m + 8, 25);
        GrowTop(bounds, y - 12);
        GrowRight(bounds, x + m + 9);
        GrowBottom(bounds, y + 14);
        // withLabel is not asked for these kinds; it governs the label of the icon kinds alone.
        if (kind_ != 533 && !label.empty()) {
            QueueDiagramText(x + m + 12, y, label);
            GrowRight(bounds, x + m + 12 + Width(label, dc));
        }
        // What switches the component is what switches its contact.
        std::wstring names;
        model_detail::View().OnQuerySwitchingElements(contact_.GetId(), names);
        platform::Replace(names, L";;", L"");
        // Duplicates go while the items are still separated by ";". The replacements after it
        // serve the display: "K_1;K_2" is shown as "K.1,K.2".
        RemoveDuplicateListItems(names);
        platform::Replace(names, L';', L',');
        platform::Replace(names, L'_', L'.');
        if (!names.empty()) {
            QueueDiagramText(x + m + 12, y - 12, names);
            GrowRight(bounds, x + m + 12 + Width(names, dc));
        }
    }
    // After fed circuits x is at the last arrow; otherwise it is still the symbol's left edge, and
    // the right end is found in the bounds.
    point = {ClampCoordinate(x), ClampCoordinate(y)};
}

/*
 * Collects texts in one program-wide list, each with its place, look and a label for the kind of
 * page it was added on, and measures text widths. The page kind has no variable of its own: it is
 * written to and read back from CurrentPageIndices, so it must be set before texts are added or
 * measured. It decides both the label and the default height.
 */
#include "view/DeferredText.h"

#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "view/CurrentPageIndices.h"

#include <cmath>
#include <numbers>

// While true, AddDeferredText drops every text it is given; the records already in the list stay.
bool DraggingSelection = false;

namespace {

// The page number counts only when the kind is None: -5 gives the cover, any other number the
// legend.
const wchar_t* LabelOf(DeferredTextPageKind kind, std::int32_t pageNumber) {
    switch (kind) {
    case DeferredTextPageKind::Floorplan:
        return L"Floorplan";
    case DeferredTextPageKind::Situatieschema:
        return L"Situatieschema";
    case DeferredTextPageKind::Box:
        return L"Box";
    case DeferredTextPageKind::SELV:
        return L"SELV";
    case DeferredTextPageKind::Eendraad:
        return L"Eendraad";
    case DeferredTextPageKind::Table:
        return L"Table";
    case DeferredTextPageKind::Ontwerp:
        return L"Ontwerp";
    case DeferredTextPageKind::None:
        break;
    }
    return pageNumber == -5 ? L"Cover" : L"Legend";
}

// Tenths of a degree, rounded half up; an angle that is no number turns nothing.
std::int32_t Escapement(double angle) {
    // A quarter turn gives 900.5, cut to 900. A full turn gives 3600.5, which fmod brings back to
    // 0; staying below 3600 also keeps the cast in range.
    const double tenths = angle * 1800.0 / std::numbers::pi + 0.5;
    if (!std::isfinite(tenths)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::fmod(tenths, 3600.0));
}

} // namespace

// Hands out the list itself, created on the first call. Adding a text may move the records, so
// references to them must not be kept across an addition.
std::vector<DeferredText>& DeferredTexts() {
    static std::vector<DeferredText> list;
    return list;
}

void ClearDeferredTexts() {
    DeferredTexts().clear();
}

// Clearing first matters because the reader takes the first index that is set: a situation plan
// left over would hide a box set after it. The chosen kind gets index 0, whatever page was current
// before.
void SetDeferredTextPageKind(DeferredTextPageKind kind) {
    ClearCurrentPageIndices();
    switch (kind) {
    case DeferredTextPageKind::Floorplan:
        CurrentPageIndices[kCurrentFloorplan] = 0;
        break;
    case DeferredTextPageKind::Situatieschema:
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        break;
    case DeferredTextPageKind::Box:
        CurrentPageIndices[kCurrentBox] = 0;
        break;
    case DeferredTextPageKind::SELV:
        CurrentPageIndices[kCurrentSelv] = 0;
        break;
    case DeferredTextPageKind::Eendraad:
        CurrentPageIndices[kCurrentEendraadSheet] = 0;
        break;
    case DeferredTextPageKind::Table:
        CurrentPageIndices[kCurrentTable] = 0;
        break;
    case DeferredTextPageKind::Ontwerp:
        CurrentPageIndices[kCurrentOntwerp] = 0;
        break;
    case DeferredTextPageKind::None:
        break;
    }
}

DeferredTextPageKind GetDeferredTextPageKind() {
    const auto& current = CurrentPageIndices;
    // A floor plan counts only without a situation plan; with both set, the answer is
    // Situatieschema.
    if (current[kCurrentFloorplan] != -1 && current[kCurrentSituationPlan] == -1) {
        return DeferredTextPageKind::Floorplan;
    }
    if (current[kCurrentSituationPlan] != -1) {
        return DeferredTextPageKind::Situatieschema;
    }
    if (current[kCurrentBox] != -1) {
        return DeferredTextPageKind::Box;
    }
    if (current[kCurrentSelv] != -1) {
        return DeferredTextPageKind::SELV;
    }
    if (current[kCurrentEendraadSheet] != -1) {
        return DeferredTextPageKind::Eendraad;
    }
    if (current[kCurrentTable] != -1) {
        return DeferredTextPageKind::Table;
    }
    if (current[kCurrentOntwerp] != -1) {
        return DeferredTextPageKind::Ontwerp;
    }
    return DeferredTextPageKind::None;
}

std::int32_t DefaultDeferredTextHeight() {
    switch (GetDeferredTextPageKind()) {
    case DeferredTextPageKind::Situatieschema:
    case DeferredTextPageKind::Box:
    case DeferredTextPageKind::SELV:
        return 10;
    default:
        return 12;
    }
}

void AddDeferredText(std::int32_t x, std::int32_t y, double angle, bool bold, const std::wstring& text,
                     std::int32_t pageNumber, std::int32_t elementId, std::int32_t height, platform::Colour colour) {
    if (DraggingSelection) {
        return;
    }
    DeferredText& record = DeferredTexts().emplace_back();
    record.x = x;
    record.y = y;
    record.angle = angle;
    record.bold = bold;
    record.text = text;
    // A height of -1 is resolved now, as is the label below, so a later change of page kind leaves
    // this record as it is.
    record.height = height == -1 ? DefaultDeferredTextHeight() : height;
    record.pageNumber = pageNumber;
    record.label = LabelOf(GetDeferredTextPageKind(), pageNumber);
    record.elementId = elementId;
    record.colour = colour;
}

std::int32_t MeasureTextWidth(const std::wstring& text, double angle, bool bold, platform::DeviceContext& dc,
                              std::int32_t height) {
    // One description, reused: drawing measures texts by the hundred, and the
    // font is only handed to the context when it differs from the one it holds.
    static platform::Font font;
    // Every field that varies is set again on each call, since the description still holds the
    // values of the previous one. The font stays selected in the context afterwards.
    font.faceName = L"Verdana";
    font.height = height == -1 ? DefaultDeferredTextHeight() : height;
    font.weight = bold ? 700 : 400;
    font.escapement = Escapement(angle);
    if (!(dc.GetFont() == font)) {
        dc.SetFont(font);
    }
    return dc.GetTextExtent(text).cx;
}

/*
 * Keeps one process-wide list of texts and one shared font. AddDeferredText labels each text from
 * the page kind, which is worked out from CurrentPageIndices at that moment, so the indexes must
 * be set before a text is queued. The Eendraad functions later pick texts by that label,
 * renumbering goes by page number, and flushing consumes pending texts from the end. Measuring and
 * flushing both go through SelectTextFont, which updates the shared font and the context together.
 */
#include "common/DeferredText.h"

#include "common/CurrentPageIndices.h"
#include "common/Geometry.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

bool DraggingSelection = false;

namespace {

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

// Must stay the same text as LabelOf gives for Eendraad, or removing and scaling would match no
// text.
constexpr wchar_t kEendraadLabel[] = L"Eendraad";

// A text that the font can be made for: "Verdana", its height and weight,
// the escapement; the rest as a new font has it.
platform::Font& CachedFont() {
    static platform::Font font = [] {
        platform::Font f;
        f.faceName = L"Verdana";
        f.height = 10;
        f.weight = 400;
        f.escapement = 0;
        return f;
    }();
    return font;
}

// An angle in tenths of a degree, or in whole degrees times ten, rounded half
// up and truncated; not-a-number gives 0 and a value beyond the integers
// turns as its remainder of a full turn.
std::int32_t AngleUnits(double angle, double unitsPerHalfTurn, std::int32_t scale) {
    // With 1800 units per half turn, π/2 gives 900.5 and truncates to 900; with 180 units and
    // scale 10 it gives 90.5, then 90, then 900.
    const double units = angle * unitsPerHalfTurn / std::numbers::pi + 0.5;
    if (!std::isfinite(units)) {
        return 0;
    }
    // The limit leaves room for the scale: 2.0e8 times 10 is 2.0e9, still below the 32-bit maximum
    // of 2147483647.
    const double limit = 2.0e8;
    const double inRange = std::abs(units) < limit ? units : std::fmod(units, 2.0 * unitsPerHalfTurn);
    return static_cast<std::int32_t>(inRange) * scale;
}

} // namespace

std::vector<DeferredText>& DeferredTexts() {
    static std::vector<DeferredText> list;
    return list;
}

void ClearDeferredTexts() {
    DeferredTexts().clear();
}

// The indexes are cleared first because GetDeferredTextPageKind takes the first kind whose index
// is not -1, so a leftover index could win over the new one. None sets nothing after the clearing.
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
    // A height of -1 is resolved here, while queueing, so a later change of page kind alters
    // neither the stored height nor the label.
    record.height = height == -1 ? DefaultDeferredTextHeight() : height;
    record.pageNumber = pageNumber;
    record.label = LabelOf(GetDeferredTextPageKind(), pageNumber);
    record.elementId = elementId;
    record.colour = colour;
}

void RemoveEendraadDeferredTexts() {
    std::erase_if(DeferredTexts(), [](const DeferredText& t) { return t.label == kEendraadLabel; });
}

void ScaleEendraadDeferredTexts(double fx, double fy) {
    for (DeferredText& t : DeferredTexts()) {
        if (t.label == kEendraadLabel) {
            t.x = TruncateCoordinate(t.x * fx);
            t.y = TruncateCoordinate(t.y * fy);
            // Adding 0.5 turns the truncation into rounding: height 10 at fy 0.75 is 7.5 + 0.5, so
            // 8, while x and y just lose their fraction.
            t.height = TruncateCoordinate(t.height * fy + 0.5);
        }
    }
}

void RenumberDeferredTextPages(std::int32_t source, std::int32_t target, std::int32_t marker, const std::wstring& label,
                               std::int32_t) {
    // Each page number is mapped in one pass to where the page-by-page moves
    // take it: a page moved once in a walk is never met again by that walk.
    const std::int64_t s = source;
    // Both ends are held in 64 bits so that s + 1 and s - 1 cannot overflow at the 32-bit limits.
    const std::int64_t t = target;
    for (DeferredText& text : DeferredTexts()) {
        std::int64_t page = text.pageNumber;
        if (marker == -1) {
            // With source 2 and target 5, page 2 becomes 5 and then 4 in the next step, while 3
            // and 4 become 2 and 3.
            page = page == s ? t : page;
            if (s + 1 <= page && page <= t) {
                --page;
            }
        } else {
            if (text.label != label) {
                continue;
            }
            // With source 4 and target 1, page 4 waits at the marker while 1, 2 and 3 become 2, 3
            // and 4, then lands on 1. Moved straight to 1 it would be pushed on to 2 by the shift,
            // so the marker must lie outside target to source - 1.
            page = page == s ? marker : page;
            if (t <= page && page <= s - 1) {
                ++page;
            }
            page = page == marker ? t : page;
        }
        text.pageNumber = static_cast<std::int32_t>(page);
    }
}

void FlushDeferredTexts(bool first, bool second, bool third, platform::DeviceContext& dc) {
    std::vector<DeferredText>& list = DeferredTexts();
    if (list.empty()) {
        return;
    }
    dc.SetTextColour(list.back().colour);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    // A text's point is the top-left corner of its box.
    dc.SetTextAlign(platform::TextAlignH::Left, platform::TextAlignV::Top);
    // The run is drawn last text first and ends at the first text with another page number;
    // pending texts before that one stay queued.
    while (!list.empty() && list.back().pageNumber == kPendingPage) {
        const DeferredText& t = list.back();
        SelectTextFont(dc, t.height, t.bold, t.angle);
        // False just for the run's first text, which therefore needs one of the flags to be drawn.
        // The size test keeps the index valid when a single text is left.
        const bool pendingBefore = list.size() >= 2 && list[list.size() - 2].pageNumber == kPendingPage;
        if (first || second || third || pendingBefore) {
            dc.TextOut(t.x, t.y, t.text);
        }
        list.pop_back();
    }
}

const platform::Font& TextFont() {
    return CachedFont();
}

std::int32_t TextEscapement(double angle) {
    return AngleUnits(angle, 1800.0, 1);
}

platform::Font TextFontAt(std::int32_t height, bool bold, double angle) {
    platform::Font font = CachedFont();
    font.height = height;
    font.weight = bold ? 700 : 400;
    font.escapement = TextEscapement(angle);
    return font;
}

void SelectTextFont(platform::DeviceContext& dc, std::int32_t height, bool bold, double angle) {
    platform::Font& font = CachedFont();
    // The cached escapement is compared in whole degrees.
    if (font.height != height || font.weight != (bold ? 700 : 400) || font.escapement != AngleUnits(angle, 180.0, 10)) {
        font = TextFontAt(height, bold, angle);
    }
    // Compared even when the shared font did not change, since this context may be a different one
    // or hold another font.
    if (!(dc.GetFont() == font)) {
        dc.SetFont(font);
    }
}

std::int32_t MeasureTextWidth(const std::wstring& text, double angle, bool bold, platform::DeviceContext& dc,
                              std::int32_t height) {
    // The default height follows the current page kind, so measure while the text's own page is
    // current.
    SelectTextFont(dc, height == -1 ? DefaultDeferredTextHeight() : height, bold, angle);
    return dc.GetTextExtent(text).cx;
}

#pragma once

// Private to the graphics part of the platform layer: how our Font and wide text become pango
// layouts, shared by DeviceContext (drawing) and PangoTextMeasurer (measuring), so that a text is
// measured exactly as it is drawn.

#include "platform/TextMeasurer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct _cairo;
struct _PangoLayout;

namespace platform::detail {

std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const char* text);

// The families pango is asked for: the face, then its metric-close substitute when we know one.
std::string FamilyList(const std::wstring& faceName);

// A one-line layout of the text in the font for the cairo context as it is transformed now;
// release with g_object_unref.
_PangoLayout* NewTextLayout(_cairo* cr, const std::wstring& text, const Font& font, bool antialias);

struct LayoutBox {
    std::int32_t width = 0;
    std::int32_t height = 0;   // cell height: ascent + descent
    std::int32_t baseline = 0; // from the top of the cell
};
LayoutBox MeasureLayout(_PangoLayout* layout);

// Extent of the text in the font on an untransformed scratch surface.
Size MeasureText(const std::wstring& text, const Font& font);

// The cell height (ascent + descent) per em of the font pango picks for the
// font's families, weight and slant, measured anew on this thread's font map.
// A font given by its cell height is sized from this ratio, which the
// program keeps per family, weight and slant once measured.
double MeasureCellToEmRatio(const Font& font);

// Measures the kept ratios of these fonts on a thread of its own, while this
// one goes on, and then the extents of these texts, which MeasureText gives
// from then on; a text that needs one meanwhile waits for it. Each thread has
// a font map of its own, all reading the one font configuration, so the
// ratio and the extents are the ones this thread would have measured, and a
// font only measured through is not loaded here. A start while the thread
// runs, or after one that measured texts, does nothing. The thread reads the
// environment and the locale: FinishCellRatios, before either is changed,
// waits until it has ended.
void StartCellRatios(std::vector<Font> fonts, std::vector<std::pair<std::wstring, Font>> texts = {});
void FinishCellRatios();

} // namespace platform::detail

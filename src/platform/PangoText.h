#pragma once

// Private to the graphics part of the platform layer: how our Font and wide text become pango
// layouts, shared by DeviceContext (drawing) and PangoTextMeasurer (measuring), so that a text is
// measured exactly as it is drawn.

#include "platform/TextMeasurer.h"

#include <cstdint>
#include <string>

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

} // namespace platform::detail

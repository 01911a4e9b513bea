/*
 * Measures text with pango, or by a fixed width per character that needs no font.
 */
#include "platform/TextMeasurer.h"

#include "platform/PangoText.h"

#include <cstdlib>

namespace platform {

Size PangoTextMeasurer::Measure(const std::wstring& text, const Font& font) const {
    return detail::MeasureText(text, font);
}

Size FixedTextMeasurer::Measure(const std::wstring& text, const Font& font) const {
    const std::int32_t h = font.height == 0 ? 12 : std::abs(font.height);
    // Adding 0.5 rounds to nearest: height -15 with a factor of 0.5 gives 7.5, so 8.
    const auto perChar = static_cast<std::int32_t>(h * widthFactor_ + 0.5);
    return Size{static_cast<std::int32_t>(text.size()) * perChar, h};
}

} // namespace platform

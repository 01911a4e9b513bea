#pragma once

#include "platform/Region.h"

#include <cstdint>
#include <string>

namespace platform {

// A font as drawing code asks for it, in the terms the product's drawing was written in.
struct Font {
    // A face the system may not have ("Verdana"); it is resolved to an installed font with close
    // metrics (see ResolveFontFace).
    std::wstring faceName = L"Verdana";
    // In logical units (pixels unless a world transform scales). Negative: the character (em) height is -height.
    // Positive: the cell height (ascent + descent) is height. Zero: a default character height of 12.
    std::int32_t height = -12;
    // 400 normal, 700 bold; values in between round to the nearest weight the face has.
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    // Angle of the baseline in tenths of a degree, counter-clockwise on screen; characters turn with it.
    std::int32_t escapement = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

// Measures the extent of a one-line text in a font, unrotated: width along the baseline and cell
// height. A device context uses one for GetTextExtent when it is given one, so layout code can be
// tested with exact numbers.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Size Measure(const std::wstring& text, const Font& font) const = 0;
};

// Measures with pango, as a device context draws the text.
class PangoTextMeasurer final : public TextMeasurer {
public:
    Size Measure(const std::wstring& text, const Font& font) const override;
};

// Fixed metrics for tests: every character is trunc(|h| * widthFactor + 0.5) wide and the text is
// |h| high, h being the font height (12 when it is 0). An empty text is 0 wide and |h| high.
class FixedTextMeasurer final : public TextMeasurer {
public:
    explicit FixedTextMeasurer(double widthFactor = 0.6) : widthFactor_(widthFactor) {}
    Size Measure(const std::wstring& text, const Font& font) const override;

private:
    double widthFactor_;
};

// The family of the installed font that draws the given face: the face itself when installed,
// otherwise a metric-close substitute ("Verdana" and "Tahoma" -> "DejaVu Sans" when present), otherwise
// what fontconfig falls back to. Never empty.
std::wstring ResolveFontFace(const std::wstring& faceName);

} // namespace platform

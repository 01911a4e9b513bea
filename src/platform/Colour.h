#pragma once

#include <cstdint>

namespace platform {

// A colour as the product stores it: 0x00BBGGRR (red in the low byte), the layout of a Windows
// COLORREF, so colour numbers read from page files and settings mean what they always meant.
using Colour = std::int32_t;

// Returned where a colour cannot be given (a pixel outside the surface or the clip, a surface
// without pixel access). No real colour has bits in the top byte.
inline constexpr Colour kInvalidColour = -1;

constexpr Colour Rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr std::int32_t GetR(Colour c) {
    return c & 0xFF;
}
constexpr std::int32_t GetG(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr std::int32_t GetB(Colour c) {
    return (c >> 16) & 0xFF;
}

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);

} // namespace platform

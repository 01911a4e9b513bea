#pragma once

// The Windows-1252 code page, in which every stored file of the product is
// written. All 256 bytes decode: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// value and back, so any byte sequence survives a round trip.

#include <array>
#include <string>
#include <string_view>

namespace platform {

std::wstring DecodeCp1252(std::string_view bytes);
// A character outside the code page is written as '?'.
std::string EncodeCp1252(std::wstring_view text);
bool IsInCp1252(wchar_t c);
// The byte of a character, or '?' when the code page has none.
char EncodeCp1252Char(wchar_t c);
wchar_t DecodeCp1252Char(unsigned char byte);
// The character of every byte, for decoders that look a byte up in a loop.
extern const std::array<wchar_t, 256> kCp1252Characters;

} // namespace platform

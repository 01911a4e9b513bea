#include "platform/Cp1252.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<wchar_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<wchar_t, 256> MakeCharacters() {
    std::array<wchar_t, 256> characters{};
    for (std::size_t byte = 0; byte < characters.size(); ++byte) {
        characters[byte] = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<wchar_t>(byte);
    }
    return characters;
}

int EncodeOrMinusOne(wchar_t c) {
    auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<int>(u);
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

} // namespace

// Made by the compiler, so that it is filled before any code runs.
constinit const std::array<wchar_t, 256> kCp1252Characters = MakeCharacters();

wchar_t DecodeCp1252Char(unsigned char byte) {
    return kCp1252Characters[byte];
}

bool IsInCp1252(wchar_t c) {
    return EncodeOrMinusOne(c) >= 0;
}

char EncodeCp1252Char(wchar_t c) {
    int b = EncodeOrMinusOne(c);
    return static_cast<char>(b < 0 ? '?' : b);
}

std::wstring DecodeCp1252(std::string_view bytes) {
    std::wstring text;
    text.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = kCp1252Characters[static_cast<unsigned char>(bytes[i])];
    }
    return text;
}

std::string EncodeCp1252(std::wstring_view text) {
    std::string bytes;
    bytes.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // wchar_t is signed here: a value of 0x80000000 or above is negative
        // and must not pass for ASCII, or its low byte would be written.
        auto u = static_cast<std::uint32_t>(text[i]);
        bytes[i] = u < 0x80 ? static_cast<char>(u) : EncodeCp1252Char(text[i]);
    }
    return bytes;
}

} // namespace platform

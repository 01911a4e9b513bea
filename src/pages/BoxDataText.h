#pragma once

// The pieces of box designations and labels that the box's operations take
// apart; internal to the BoxData sources.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace box_detail {

// The own name of a designation by its first ':' (as the circuit-name search
// reads it) or its last ':' (as the name checks and choice lists read it);
// the whole designation when it has none.
inline std::wstring_view OwnNameAfterFirstColon(std::wstring_view designation) {
    const std::size_t colon = designation.find(L':');
    return colon == std::wstring_view::npos ? designation : designation.substr(colon + 1);
}
inline std::wstring_view OwnNameAfterLastColon(std::wstring_view designation) {
    const std::size_t colon = designation.rfind(L':');
    return colon == std::wstring_view::npos ? designation : designation.substr(colon + 1);
}
// The designation up to and including its last ':'; empty when it has none.
inline std::wstring_view DesignationHead(std::wstring_view designation) {
    const std::size_t colon = designation.rfind(L':');
    return colon == std::wstring_view::npos ? std::wstring_view() : designation.substr(0, colon + 1);
}

inline bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The leading decimal digits of a text as a number, 0 when it starts with
// none; a number past the 32-bit range stops at its top.
inline std::int32_t LeadingNumber(std::wstring_view text) {
    std::int64_t value = 0;
    for (wchar_t c : text) {
        if (!IsDigit(c)) {
            break;
        }
        value = std::min<std::int64_t>(value * 10 + (c - L'0'), std::numeric_limits<std::int32_t>::max());
    }
    return static_cast<std::int32_t>(value);
}

// A '_' id list holds a token when it starts with it or holds "_" and it:
// the token 12_ is not in "112_". An empty token names nothing.
inline bool HoldsToken(std::wstring_view list, std::wstring_view token) {
    if (token.empty()) {
        return false;
    }
    for (std::size_t at = list.find(token); at != std::wstring_view::npos; at = list.find(token, at + 1)) {
        if (at == 0 || list[at - 1] == L'_') {
            return true;
        }
    }
    return false;
}

} // namespace box_detail

#pragma once

// Reading switched-by texts: runs of element-id tokens, each the id in
// decimal and "_". The walks here read a text as the chain building does,
// also one the program would not write: a token is the text before the first
// "_" (empty when there is none), and it leaves the text together with the
// character after it.

#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace view_detail {

// Takes the next token off the front of a non-empty text and answers its id.
inline std::int32_t TakeToken(std::wstring_view& text) {
    // The usual token, an id of up to nine digits before its "_", read in the
    // pass that finds its end; what atol makes of it is the same value.
    std::size_t digits = 0;
    std::int32_t value = 0;
    while (digits < text.size() && digits < 9 && text[digits] >= L'0' && text[digits] <= L'9') {
        value = value * 10 + (text[digits] - L'0');
        ++digits;
    }
    if (digits > 0 && digits < text.size() && text[digits] == L'_') {
        text.remove_prefix(digits + 1);
        return value;
    }
    const std::size_t end = text.find(L'_');
    const std::wstring_view token = end == std::wstring_view::npos ? std::wstring_view{} : text.substr(0, end);
    const std::size_t taken = end == std::wstring_view::npos ? 1 : end + 1;
    text.remove_prefix(std::min(taken, text.size()));
    return platform::Atol(token);
}

// The number of "_" in the text: how many tokens a well-formed text holds.
inline std::int32_t CountTokens(std::wstring_view text) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), L'_'));
}

} // namespace view_detail

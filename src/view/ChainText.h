#pragma once

// Reading switched-by texts: runs of element-id tokens, each the id in
// decimal and "_". The walks here read a text as the chain building does,
// also one the program would not write: a token is the text before the first
// "_" (empty when there is none), and it leaves the text together with the
// character after it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace view_detail {

// The decimal value at the front of the text: spaces skipped, an optional
// sign, then digits, held at the 32-bit limits; 0 when no digit follows.
inline std::int32_t DecimalValue(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == L' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = std::min<std::int64_t>(value * 10 + (text[i] - L'0'), std::int64_t{1} << 32);
    }
    value = negative ? -value : value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Takes the next token off the front of a non-empty text and answers its id.
inline std::int32_t TakeToken(std::wstring_view& text) {
    const std::size_t end = text.find(L'_');
    const std::wstring_view token = end == std::wstring_view::npos ? std::wstring_view{} : text.substr(0, end);
    const std::size_t taken = end == std::wstring_view::npos ? 1 : end + 1;
    text.remove_prefix(std::min(taken, text.size()));
    return DecimalValue(token);
}

// The number of "_" in the text: how many tokens a well-formed text holds.
inline std::int32_t CountTokens(std::wstring_view text) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), L'_'));
}

} // namespace view_detail

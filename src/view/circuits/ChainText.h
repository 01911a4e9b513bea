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

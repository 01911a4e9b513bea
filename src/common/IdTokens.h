#pragma once

// The "<id>_" tokens of an id list such as a channel list, a link list or a
// junction path.

#include <string>
#include <vector>

// The tokens of the list in order, each with its "_"; a tail without "_" is
// kept as the last token, so that rebuilding a list never loses text.
std::vector<std::wstring> SplitIdTokens(const std::wstring& list);

/*
 * Cuts an id list just after each underscore: "12_7_x" gives "12_", "7_" and "x", and an empty
 * list gives no tokens.
 */
#include "common/IdTokens.h"

std::vector<std::wstring> SplitIdTokens(const std::wstring& list) {
    std::vector<std::wstring> tokens;
    std::size_t from = 0;
    while (from < list.size()) {
        const std::size_t end = list.find(L'_', from);
        const std::size_t stop = end == std::wstring::npos ? list.size() : end + 1;
        tokens.push_back(list.substr(from, stop - from));
        from = stop;
    }
    return tokens;
}

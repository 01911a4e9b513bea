/*
 * Checks text character by character against ASCII ranges and literal tables. The general check
 * calls the name check first, so a character added to the name set is accepted by both. Each
 * whole-text check stops at the first character that fails, and an empty text passes.
 */
#include "project/CharacterSets.h"

namespace {

constexpr std::wstring_view kSigns = L"&'(\u00A7!)-@\u20AC#+*/^$\u00A3[]%,=?.<>\\{}~|\"";
constexpr std::wstring_view kAccented = L"\u00E7\u00E2\u00FB\u00EE\u00EA\u00F4\u00C2\u00CA\u00DB\u00CE\u00D4"
                                        L"\u00E4\u00EB\u00F6\u00EF\u00FC\u00FF\u00C4\u00CB\u00DC\u00CF\u00D6"
                                        L"\u00E0\u00E8\u00F9\u00EC\u00F2\u00C0\u00C8\u00D9\u00CC\u00D2"
                                        L"\u00E1\u00E9\u00FA\u00ED\u00F3\u00FD\u00C1\u00C9\u00DD\u00DA\u00CD\u00D3"
                                        L"\u00E3\u00C3\u00F5\u00D5";
constexpr wchar_t kMicro = L'\u00B5';

bool IsAsciiLetterOrDigit(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

} // namespace

bool IsNameCharacter(wchar_t c) {
    return IsAsciiLetterOrDigit(c) || c == L' ' || kAccented.find(c) != std::wstring_view::npos;
}

bool IsGeneralCharacter(wchar_t c) {
    return IsNameCharacter(c) || c == kMicro || kSigns.find(c) != std::wstring_view::npos;
}

// A character passes if either the general set or extra holds it, so extra can only widen the set.
// With the default empty extra the general set alone decides.
bool AllGeneralCharacters(std::wstring_view text, std::wstring_view extra) {
    for (wchar_t c : text) {
        if (!IsGeneralCharacter(c) && extra.find(c) == std::wstring_view::npos) {
            return false;
        }
    }
    return true;
}

bool AllNameCharacters(std::wstring_view text) {
    for (wchar_t c : text) {
        if (!IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

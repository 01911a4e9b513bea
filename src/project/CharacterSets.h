#pragma once

// The characters the free-text fields of the data dialogs accept. The colon,
// the semicolon and the underscore are left out because they separate the
// fields and names of the files these texts end up in; tab and line break
// because every value is one line of a label file.

#include <string_view>

// 143 characters: ASCII letters and digits, the space, 31 signs, µ and 48 accented letters.
bool IsGeneralCharacter(wchar_t c);
// 111 characters, for names that become folder names: ASCII letters and digits,
// the space and the same 48 accented letters.
bool IsNameCharacter(wchar_t c);

// Whether every character of a text passes the check; `extra` adds characters.
bool AllGeneralCharacters(std::wstring_view text, std::wstring_view extra = {});
bool AllNameCharacters(std::wstring_view text);

#pragma once

// Texts of the string table in the user-interface language. A translatable
// text is a triplet of ids: the Dutch text at the triplet's id, French at +1,
// English at +2; a triplet is named by its Dutch id.

#include <cstdint>
#include <string>

// The text of a triplet in the user-interface language; empty when it has none.
std::wstring LoadLanguageString(std::int32_t tripletId);
// The Dutch text of a shown text (room names instead of general texts with the flag).
std::wstring TranslateToDutch(const std::wstring& text, bool roomName);
// The shown text of a stored Dutch text, searching from a triplet, then wrapping around.
std::wstring TranslateDutchText(const std::wstring& text, std::int32_t startId);
// A ribbon text re-translated from the language it is shown in.
std::wstring LoadTextByType(const std::wstring& text, const std::wstring& language, std::int32_t type);

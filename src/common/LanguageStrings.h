#pragma once

// Texts of the string table in the user-interface language. A translatable
// text is a triplet of ids: the Dutch text at the triplet's id, French at +1,
// English at +2; a triplet is named by its Dutch id. General triplets run
// from 4709 to 6491 (ids 4709..6493 all hold text), room names from 8000 to
// 8048 (ids 8000..8050), and the ribbon's command ids 32771..32987 hold the
// Dutch description and tooltip of their command; no other id has text, and
// every search stops at the first id without text.
//
// The language is the one the settings hand down (SetUiLanguage) whenever they
// read config.cfg and when it changes, and is compared exactly: "NL" is
// Dutch, "FR" French and every other code (also "nl" and "") English.

#include <cstdint>
#include <string>

// The first general triplet, where the general searches start.
constexpr std::int32_t kFirstGeneralTriplet = 4709;
// The first room-name triplet.
constexpr std::int32_t kFirstRoomTriplet = 8000;

// The user-interface language code; empty until the settings set one, and
// again once they are released.
void SetUiLanguage(const std::wstring& language);
const std::wstring& UiLanguage();

// The column of a language code in a triplet or a catalogue row: "NL" 0,
// "FR" 1, every other code 2 (English).
std::int32_t LanguageColumn(const std::wstring& language);
// The column of the user-interface language.
std::int32_t CurrentLanguageColumn();
// The column of a dialog's own texts: its Dutch texts stay unless the
// language is exactly "FR" (1) or "EN" (2).
std::int32_t DialogTextColumn();

// The text stored under one id of the string table; empty when it has none.
std::wstring StringTableText(std::int32_t id);
// The text of a triplet in the user-interface language; empty when it has none.
std::wstring LoadLanguageString(std::int32_t tripletId);
// The Dutch text of a shown text (room names instead of general texts with the
// flag). Empty texts, numbers, texts under "NL" and texts that match no
// triplet come back unchanged.
std::wstring TranslateToDutch(const std::wstring& text, bool roomName);
// The shown text of a stored Dutch text, searching from a triplet to the end of
// its range, then wrapping around from the first general triplet up to the
// start; the text unchanged when nothing matches.
std::wstring TranslateDutchText(const std::wstring& text, std::int32_t startId);
// A ribbon text re-translated from the language it is shown in: the search
// starts at the triplet of the type (0: 5813, 1: 5429, 2: 5684, 4: 6164,
// 5: 6215, 6: 5729, any other: 5006) and never wraps; empty when nothing matches.
std::wstring LoadTextByType(const std::wstring& text, const std::wstring& language, std::int32_t type);

#pragma once

// The configuration's own messages, each in Dutch, French and English.

#include <string>

// The language-dependent texts take the user-interface language code: "NL"
// Dutch, "FR" French, any other code English, except the file-in-use message,
// which shows all three languages for a code other than the three.
std::wstring ConfigFileInUseText(const std::wstring& language);
std::wstring ConfigReadFailedText(const std::wstring& language);
std::wstring ConfigWriteFailedText(const std::wstring& language);
// The newsletter service could not be reached: the address was not changed.
std::wstring ConfigNewsletterUnreachableText(const std::wstring& language);
// Start-up messages, shown before the language is known: all three languages.
std::wstring ConfigStartupReadFailedText();
std::wstring ConfigUpgradeFailedText();

// The question that names a new favourite.
std::wstring ConfigFavoriteNamePrompt(const std::wstring& language);
// The lists that hold at most ten favourites, each with its own message.
enum class FavoriteLimit { Battery, ResidualCurrentDevice, OtherProtection, Inverter, PvString, Module };
// The message that a list is full, naming the menu where one is deleted; for
// a module `moduleType` is its type as the menu shows it.
std::wstring ConfigFavoriteLimitText(FavoriteLimit list, const std::wstring& language,
                                     const std::wstring& moduleType = {});

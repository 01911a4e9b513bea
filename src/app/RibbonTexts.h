#pragma once

// How the ribbon's texts move between Dutch, French and English. The ribbon is
// made with Dutch texts; a translation looks every shown text up, by content,
// in the column of the language shown now, in the string table's triplets, and
// takes the same triplet's text in the new language. Each command id belongs
// to a group that fixes where the look-up starts; a button's group-0 look-up
// is of its description, a line break and its caption together.

#include "app/RibbonModel.h"

#include <cstdint>
#include <string>

enum class RibbonTextGroup : std::int32_t {
    // Buttons: description and caption together; the tooltip becomes the caption.
    Description = 0,
    Appliance = 1,
    Other = 2,
    Alarm = 4,
    Help = 5,
    NewPlan = 6,
    Wall = 7,
    // The manage items of the favourite menus: caption from triplet 4793.
    ManageFavorites = 100,
};

inline constexpr std::int32_t kManageFavoritesTriplet = 4793;
// The status bar's credit line: product, "made by", maker.
inline constexpr std::int32_t kCreditLineTriplet = 4976;

// The group of a ribbon command id (Description for any id of no other group).
RibbonTextGroup TextGroupOf(std::int32_t commandId);

// The language the ribbon shows, read from the caption of its language combo:
// "Taal" Dutch, "Langue" French, anything else English.
std::wstring DisplayedLanguage(const std::wstring& languageComboCaption);

// The fixed texts of the print command, by language ("NL", "FR", other).
std::wstring PrintDescription(const std::wstring& language);
std::wstring PrintCaption(const std::wstring& language);

// Translates the model from `oldLanguage` (the language it shows: "NL", "FR",
// any other English) into `newLanguage`: the elements of every ribbon command
// id, the print command, then the panel and tab names. A text the look-up does
// not find keeps its old text (rather than becoming empty). The language combo
// gets the new language as its text.
void TranslateRibbon(RibbonModel& model, const std::wstring& oldLanguage, const std::wstring& newLanguage);

#pragma once

// The ribbon as the program builds it at start-up: eight tabs (Home, boxes,
// home automation, cabinet designs, floor plans, situation plans, the
// single-line diagram, tables), their panels and elements with the Dutch
// captions. Every element of a ribbon command id takes its description and
// tooltip from the string table's entry of that id ("description", a line
// break, "tooltip"); an id without an entry has no description. The menus of
// pages, favourites, buildings and circuit lists start empty.

#include "app/RibbonModel.h"

// The category index of each tab, in ribbon order.
namespace ribbon_categories {
inline constexpr std::int32_t kHome = 0;
inline constexpr std::int32_t kBoxes = 1;
inline constexpr std::int32_t kHomeAutomation = 2;
inline constexpr std::int32_t kDesigns = 3;
inline constexpr std::int32_t kFloorPlans = 4;
inline constexpr std::int32_t kSituationPlans = 5;
inline constexpr std::int32_t kSingleLine = 6;
inline constexpr std::int32_t kTables = 7;
inline constexpr std::int32_t kCount = 8;
} // namespace ribbon_categories

RibbonModel LoadRibbonResource();

// The fixed Dutch texts of the print command, which has no entry of its own.
inline constexpr const wchar_t* kPrintDescriptionNl = L"Print de schema's.";
inline constexpr const wchar_t* kPrintCaptionNl = L"Print";

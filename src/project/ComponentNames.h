#pragma once

// Names of components as the model stores them and as the user sees them.
// A stored name is an optional box page name and ':', then the circuit's one
// or two capital letters and the number of the point on it ("A:B3"). With the
// project's "Namen Met Nummers" flag on, the letters are shown as their
// spreadsheet-column number and a '.' ("A:2.3"); names of residual-current
// devices ("diff..."), fixed box switches (":DIS", ":SCK", ":MSC") and the
// meter cabinet ("Tellerkast") are never renumbered, and a name whose box
// page the drawing view does not know is shown as stored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "A" = 1 ... "Z" = 26, "AA" = 27 ... "ZZ" = 702; the empty text gives 1.
std::int32_t ColumnLettersToNumber(const std::wstring& letters);
// The letters of a column number given as decimal text; below 1 gives "A".
std::wstring NumberToColumnLetters(const std::wstring& number);

// One name, stored form to shown form and back.
std::wstring FormatCircuitNameForDisplay(const std::wstring& name);
std::wstring FormatCircuitNameFromDisplay(const std::wstring& name);
// A list of names separated by '_', ';' or ','. Separators keep their places;
// a list that mixed ';' and ',' comes back with ';' everywhere.
std::wstring FormatCircuitNamesForDisplay(const std::wstring& names);
std::wstring FormatCircuitNamesFromDisplay(const std::wstring& names);
// A box page name, ':' and a name list, shown with the box's "Id" text.
std::wstring FormatComponentReference(const std::wstring& reference);

// The circuit a component is on: the name without its point number (and
// without the "TR" or "kWh" of a transformer or meter before it), as the
// front of the name itself.
std::wstring_view CircuitReferenceOf(std::wstring_view name);
std::wstring GetCircuitReference(const std::wstring& name);

// Order of two items (each ending in ';') of a sorted list: by the text before
// their number, then by the number ("B2;" before "B10;"). A '#' marks where a
// number begins.
bool CompareComponentNames(const std::wstring& first, const std::wstring& second);
// Inserts an item ending in ';' before the first list item it sorts before;
// equal items are not merged.
void InsertComponentNameSorted(std::wstring& list, const std::wstring& item);
// Orders each group of names with the same text before the number by number;
// the groups themselves keep their places.
void SortComponentNames(std::vector<std::wstring>& names);
// Keeps the first of every item of a ';'-separated list, in its place.
void RemoveDuplicateListItems(std::wstring& list);

#pragma once

// How a cable link's label names the blocks it joins, shared by the layout
// and the block moves of the floor-plan pages: the first block's label
// before the first ":", the second block's right after "<->" up to the next
// ":", and "<->Tellerkast" for a link that ends at the meter cabinet.

#include <string>
#include <string_view>

namespace floorplan_links {

inline constexpr wchar_t kMeterCabinet[] = L"Tellerkast";

// The label's text before its first ":"; empty when it has none.
std::wstring FirstName(std::wstring_view label);
// "Tellerkast" for a link to the meter cabinet, else the text after "<->"
// up to its first ":"; empty without "<->".
std::wstring SecondName(std::wstring_view label);
// The link starts at the block of that label (its first name is the label).
bool StartsAt(std::wstring_view label, std::wstring_view block);
// The link ends at the block: "<->" + label + ":", or "<->Tellerkast" for the meter cabinet.
bool EndsAt(std::wstring_view label, std::wstring_view block);
// The building stored with the box of that name, as the view answers it;
// empty for no such box.
std::wstring BuildingOfBox(const std::wstring& boxName);

} // namespace floorplan_links

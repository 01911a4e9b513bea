#pragma once

// The drawing view's context menu ("Edit", menu 118, registered under the name
// of string 306): the commands a right-click offers, in menu order. Each item
// shows its language triplet; the menu resource holds the Dutch text. Which
// items are shown and enabled is decided by the view at the right-click.

#include <array>
#include <cstdint>

struct EditContextMenuItem {
    std::int32_t commandId;
    // The triplet of the caption in three languages.
    std::int32_t captionTriplet;
    const wchar_t* dutchCaption;
};

inline constexpr std::int32_t kEditContextMenuId = 118;
inline constexpr std::int32_t kEditContextMenuNameString = 306;
inline constexpr const wchar_t* kEditContextMenuName = L"Edit";

inline constexpr std::array<EditContextMenuItem, 10> kEditContextMenuItems = {{
    {32827, 4931, L"Verwijder"},
    {57634, 4934, L"Kopi\u00EBren"},
    {57637, 4937, L"Plakken"},
    {32856, 4940, L"Verplaats"},
    {32885, 4796, L"Favoriet Toevoegen"},
    {32941, 5015, L"Verander"},
    {32952, 4709, L"Aanpassen"},
    {32961, 6377, L"Kleur"},
    {32967, 6449, L"Automatisch Aanvullen"},
    {32969, 6455, L"Toon Component"},
}};

#pragma once

// One PV string: a run of solar panels wired to an inverter, with its cable,
// the number and power of its panels, a label, its earthing and the make of
// its panels. It is an entry of an inverter's string list and of the
// favourite PV strings of the settings (a favourite's name is its label).
// Every value is the text as entered; nothing here reads a number from it.

#include <string>

struct PvStringRecord {
    std::wstring distance; // of the string's cable run, in metres
    std::wstring manufacturer;
    std::wstring model;
    std::wstring cableSection; // mm²
    std::wstring cableType = L"Solar";
    std::wstring panelCount = L"1";
    std::wstring panelPower; // W, of one panel
    std::wstring label;
    // "Ja" when the string has an earthing conductor; any other text when not.
    std::wstring earthed = L"Ja";
    std::wstring earthingSection; // mm²
    std::wstring earthingCableType;

    friend bool operator==(const PvStringRecord&, const PvStringRecord&) = default;
};

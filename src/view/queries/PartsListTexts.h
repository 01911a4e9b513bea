#pragma once

// The category texts of the project's parts list while the pages fill them,
// and the join that makes the list the parts-list dialog reads.

#include "pages/PartsList.h"

#include <array>
#include <cstddef>
#include <string>

struct PartsListTexts {
    // Per distribution box.
    std::array<std::wstring, 5> boxProtection;
    std::array<std::wstring, 3> boxOtherComponents;
    std::array<std::wstring, 5> boxSwitches;
    // Per home-automation page.
    std::wstring selvSupplies;
    std::array<std::wstring, 10> selvModules;
    // Per situation plan.
    std::wstring situationSwitches;
    std::wstring plugs;
    std::array<std::wstring, 8> accessories;
    std::array<std::wstring, 2> inverters;
    AlarmPartTexts alarms;
    std::wstring telecom;
};

// The texts joined in their ten groups, each group but the last followed by
// a "BLANK;" separator: after the first only when something came before it,
// after the others only when the text does not already end with one.
std::wstring JoinPartsListGroups(const PartsListTexts& texts);

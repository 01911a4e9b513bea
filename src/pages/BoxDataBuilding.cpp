// A box's building and floor kept in line with the installation data.

#include "pages/BoxData.h"

#include "platform/Text.h"
#include "project/InstallationData.h"

#include <algorithm>
#include <cwctype>
#include <vector>

void BoxData::ValidateBuildingAndFloor() {
    if (building_.empty()) {
        return;
    }
    InstallationData installation;
    const std::vector<std::wstring> buildings = platform::SplitItems(installation.GetBuildings(), L';');
    const bool digitsOnly = std::all_of(building_.begin(), building_.end(), [](wchar_t c) { return std::iswdigit(c); });
    const std::int32_t position = digitsOnly ? platform::Atol(building_) : -1;
    // A removed building keeps its place in the list, marked by a leading "-".
    if (position < 0 || static_cast<std::size_t>(position) >= buildings.size() || buildings[position].empty() ||
        buildings[position].front() == L'-') {
        building_.clear();
        floor_.clear();
        return;
    }
    if (floor_.empty()) {
        return;
    }
    // A building without a floor range in the data leaves the floor as it is.
    std::int32_t lowest = 1;
    std::int32_t highest = 0;
    installation.GetFloorRange(buildings[position], lowest, highest);
    if (lowest > highest) {
        return;
    }
    const std::int32_t floor = platform::Atol(floor_);
    if (floor < lowest || floor > highest) {
        floor_ = platform::ToText(std::clamp(floor, lowest, highest));
    }
}

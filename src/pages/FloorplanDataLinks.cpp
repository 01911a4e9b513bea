/*
 * Splits a cable link's label by plain text search and compares its ends with block labels, so
 * "A:1<->B:2" joins "A" and "B".
 */
#include "pages/FloorplanDataLinks.h"

#include "platform/WindowMessages.h"

namespace floorplan_links {

std::wstring FirstName(std::wstring_view label) {
    const std::size_t colon = label.find(L':');
    return colon == std::wstring_view::npos ? std::wstring() : std::wstring(label.substr(0, colon));
}

// The meter cabinet is tested first because its label needs no closing colon; whatever follows the
// word is dropped.
std::wstring SecondName(std::wstring_view label) {
    if (label.find(L"<->Tellerkast") != std::wstring_view::npos) {
        return kMeterCabinet;
    }
    const std::size_t arrow = label.find(L"<->");
    if (arrow == std::wstring_view::npos) {
        return {};
    }
    const std::wstring_view rest = label.substr(arrow + 3);
    return std::wstring(rest.substr(0, rest.find(L':')));
}

bool StartsAt(std::wstring_view label, std::wstring_view block) {
    return FirstName(label) == block;
}

bool EndsAt(std::wstring_view label, std::wstring_view block) {
    // The closing colon keeps block "B1" from matching a link to "B10".
    const std::wstring end = L"<->" + std::wstring(block) + L":";
    return label.find(end) != std::wstring_view::npos ||
           (block == kMeterCabinet && label.find(L"<->Tellerkast") != std::wstring_view::npos);
}

std::wstring BuildingOfBox(const std::wstring& boxName) {
    std::wstring building = boxName;
    // The view gets the box name and overwrites it with the building; without a view the result is
    // empty.
    if (auto* view = platform::View()) {
        view->OnQueryBoxBuilding(building);
    } else {
        building.clear();
    }
    return building;
}

} // namespace floorplan_links

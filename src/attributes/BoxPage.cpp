// The distribution-box page of the attribute pane: the box's name,
// identification, earthing and where it stands.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "common/LanguageStrings.h"
#include "pages/BoxData.h"
#include "platform/Text.h"
#include "project/InstallationData.h"

#include <cstdint>
#include <string>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

constexpr std::int32_t kBoxTriplet = 5744;
// The widest floor range offered, as the view's floor overview allows.
constexpr std::int64_t kMostFloors = 2001;

} // namespace

void AttributeView::ShowDistributionBoxAttributes(BoxData& box) {
    m_wndPropList.RemoveAll();
    InstallationData installation;
    auto group = AttributeListControl::MakeGroup(LoadLanguageString(kBoxTriplet));
    auto add = [&](std::unique_ptr<GridProperty> row) { group->AddSubItem(std::move(row)); };

    add(TextRow(5051, box.GetName(), 5741, NameChars()));
    add(TextRow(6458, box.GetIdentification(), 6461, NameChars()));
    add(FixedRow(5747, box.GetEarthed(), 5750, {std::wstring(), LoadLanguageString(kYesTriplet)}));
    add(EditableRow(5753, box.GetEarthCableSection(), 5756, kDecimalChars,
                    {std::wstring(), L"1,5", L"2,5", L"4", L"6", L"10", L"16"}));

    const std::wstring& building = box.GetBuilding();
    const std::wstring buildingName = building.empty() ? std::wstring() : installation.GetBuildingName(building);
    auto buildingRow = FixedRow(6227, buildingName, 6230, {std::wstring()});
    const std::wstring buildings = installation.GetBuildings();
    for (const std::wstring& entry : platform::SplitItems(buildings, L';')) {
        if (!entry.empty() && entry.front() != L'-') {
            buildingRow->AddOption(entry);
        }
    }
    add(std::move(buildingRow));

    auto floorRow = FixedRow(6233, box.GetFloor(), 6236, {});
    if (!building.empty()) {
        std::int32_t lowest = 0;
        std::int32_t highest = -1;
        installation.GetFloorRange(buildingName, lowest, highest);
        // A range no building has comes from damaged data: it offers no floors
        // rather than stalling the pane on billions of options.
        const std::int64_t floors = std::int64_t{highest} - lowest + 1;
        if (floors <= kMostFloors) {
            for (std::int64_t floor = lowest; floor <= highest; ++floor) {
                floorRow->AddOption(std::to_wstring(floor));
            }
        }
    }
    add(std::move(floorRow));
    add(TextRow(4874, box.GetRoom(), 4847, TextChars()));

    m_wndPropList.AddProperty(std::move(group));
    m_wndPropList.ExpandAll();
}

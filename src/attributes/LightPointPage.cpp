// The light-point page of the attribute pane: circuit, type, the rows of a
// fluorescent fitting, the flags and controls, the emergency connection, the
// shared circuit, the rows all plan symbols share and what switches it.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/LightPoint.h"
#include "project/ComponentNames.h"

#include <numbers>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;
using switch_pane::kDigits;

constexpr std::int32_t kLightingTriplet = 5483;
// Serves twice in the type row: as the id passed along when the type is translated, and as the id
// of the row's description.
constexpr std::int32_t kTypeTriplet = 5486;
constexpr std::int32_t kSwitchedByTriplet = 5228;
// The built-in switch row has no flag of its own to read; its yes or no follows from whether the
// light point has this kind.
constexpr std::int32_t kBuiltInSwitchKind = 420;
constexpr std::int32_t kSafetyCircuitKind = 422;

} // namespace

// An element that is not a LightPoint adds nothing to the pane. The finished group is appended
// without clearing the list first.
void AttributeView::ShowLightPointAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<LightPoint*>(&element);
    if (shown == nullptr) {
        return;
    }
    const LightPoint& light = *shown;
    platform::ViewMessages& view = switch_pane::View();
    // Kept untranslated, because the tests below compare it with the Dutch texts "TL",
    // "Aansluitpunt" and "Nood". Only the value in the type row is translated, so the display
    // language does not affect which rows appear.
    const std::wstring& type = light.GetTypeName();
    const std::int32_t kind = light.GetKindId();

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(kLightingTriplet));
    // Sets the enabled flag for every row passed in, true unless the caller says otherwise, so
    // conditions belong in the second argument.
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };

    auto circuit = FixedRow(5183, light.GetCircuitDisplayName(true), 5186, {std::wstring()});
    std::wstring circuits;
    view.OnListProtectionDeviceChoices(3, circuits);
    AddSortedOptions(circuits, std::wstring(), *circuit);
    add(std::move(circuit));

    auto typeRow = AttributeListControl::MakeProperty(L"Type", TranslateDutchText(type, kTypeTriplet),
                                                      LoadLanguageString(kTypeTriplet));
    // These options are added in the order of the ids, without the sorted helper that the circuit
    // rows use.
    for (const std::int32_t id : {5489, 5492, 5495, 5498, 4844, 5501}) {
        typeRow->AddOption(LoadLanguageString(id));
    }
    typeRow->openList = false;
    add(std::move(typeRow));

    // These two rows exist only for this type, so for the other types everything below sits two
    // positions higher. The rows tied to "Aansluitpunt" and "Nood" are instead present for each
    // type and merely disabled.
    if (type == L"TL") {
        add(EditableRow(5504, std::to_wstring(light.GetTubeCount()), 5507, kDigits, {L"1", L"2", L"3", L"4", L"5"}));
        add(EditableRow(5030, AngleText(light.GetAngle()), 5510, kDigits, {L"0", L"45", L"90", L"135"}));
    }
    add(YesNoRow(5390, light.IsWaterproof(), 5393));
    add(YesNoRow(5384, kind == kBuiltInSwitchKind, 5387), type == L"Aansluitpunt");
    add(YesNoRow(6314, light.HasLocalButtonControl(), 6329));
    add(YesNoRow(6317, light.HasWirelessControl(), 6329));
    add(YesNoRow(6320, light.HasProgrammedControl(), 6329));
    add(YesNoRow(6323, light.HasDetectionControl(), 6329));
    add(YesNoRow(6326, light.HasButtonExtensionControl(), 6329));
    const std::wstring safety = LoadLanguageString(5519);
    const std::wstring autonomous = LoadLanguageString(5522);
    // Every kind other than 422 shows the autonomous text, also on light points that are not of
    // type "Nood"; there the row is disabled and the value has no bearing.
    add(FixedRow(5513, kind == kSafetyCircuitKind ? safety : autonomous, 5516, {safety, autonomous}), type == L"Nood");

    // Built from the circuit name itself, where the first row uses the circuit's display name. No
    // blank option is passed here, unlike in that first row.
    auto shared = FixedRow(5525, FormatCircuitNamesForDisplay(light.GetCircuitName()), 5528, {});
    std::wstring sharedCircuits;
    view.OnListLightPointChoices(0, sharedCircuits);
    AddSortedOptions(sharedCircuits, std::wstring(), *shared);
    add(std::move(shared));

    AddJunctionBoxProperty(light, *group);
    add(TextRow(5111, light.GetLabel(), 5114, TextChars()));
    AddFeedProperties(light, *group);

    GridProperty* switchedBy =
        group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchedByTriplet)));
    // The heading above is added in either case; its rows need at least something that switches
    // the light point.
    if (!light.GetSwitchedBy().empty()) {
        AddSwitchedByProperties(*switchedBy, false, false, true, false, -1);
    }
    m_wndPropList.AddProperty(std::move(group));
}

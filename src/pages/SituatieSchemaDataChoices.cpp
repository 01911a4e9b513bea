// The candidates a situation plan offers when the attribute pane links the
// selected element to another symbol: each list appends ';'-ended entries to
// the one result text that the view passes to every plan in page order. The
// page and its symbols stay as they are; only the view is asked.
#include "pages/SituatieSchemaData.h"

#include "pages/SituatieSchemaDataWalks.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_set>

using situation_plan_detail::ViewOrNobody;

namespace {

constexpr std::int32_t kMotor = 454;
constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kJunctionBox = 845;
constexpr std::int32_t kController = 537;
constexpr std::int32_t kInternallyControlledDimmer = 813;
constexpr wchar_t kUsbPlugType[] = L"USB";
constexpr wchar_t kSirenType[] = L"Sirene";
constexpr wchar_t kPushButtonType[] = L"Drukknop";
constexpr wchar_t kDetectorType[] = L"Melder";
constexpr wchar_t kKwhMeterType[] = L"kWh Teller";

bool IsOneOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Something switches the symbol and, with a reference, it is on a circuit of
// exactly that reference.
bool IsCandidate(const CSituatieschemaObject& element, const std::wstring& reference) {
    return !element.GetSwitchedBy().empty() &&
           (reference.empty() || GetCircuitReference(element.GetCircuitName()) == reference);
}

// With the test asked for: false when the symbol is fed through a time
// switch other than the element selected in the view. Made last, for a
// symbol that met every other condition.
bool PassesTimeSwitchTest(CSituatieschemaObject& element, bool timeSwitchTest) {
    return !timeSwitchTest || ViewOrNobody().OnQueryTimeSwitchInChain(element) == 0;
}

// The names the result holds an entry for: an entry is the name alone or the
// name and " (description)", at the start or after a ';', and ends with ';'
// ("A1" is no entry for "A"). An entry not yet ended holds only names that
// " (" follows.
void AddEntryNames(std::unordered_set<std::wstring>& names, std::wstring_view entry, bool ended) {
    if (ended) {
        names.emplace(entry);
    }
    for (std::size_t at = entry.find(L" ("); at != std::wstring_view::npos; at = entry.find(L" (", at + 1)) {
        names.emplace(entry.substr(0, at));
    }
}

std::unordered_set<std::wstring> EntryNames(std::wstring_view result) {
    std::unordered_set<std::wstring> names;
    std::size_t start = 0;
    for (std::size_t end = result.find(L';'); end != std::wstring_view::npos; end = result.find(L';', start)) {
        AddEntryNames(names, result.substr(start, end - start), true);
        start = end + 1;
    }
    AddEntryNames(names, result.substr(start), false);
    return names;
}

// The display designation, then the label suffix " (label);" or ";".
void AppendEntry(std::wstring& result, const CSituatieschemaObject& element) {
    result += FormatCircuitNamesForDisplay(element.GetCircuitName());
    element.AppendLabel(result, true);
}

// Selector 1 push buttons, 625, 834 and 835 detectors of either kind or
// type, 0 the manual switches, any other selector exactly that kind.
bool MatchesSwitchSelector(const Switch& s, std::int32_t selector) {
    switch (selector) {
    case 1:
        return s.GetTypeName() == kPushButtonType;
    case 625:
    case 834:
    case 835:
        return s.GetTypeName() == kDetectorType || s.GetKindId() == selector;
    case 0:
        return s.IsManualSwitchKind();
    default:
        return s.GetKindId() == selector;
    }
}

// A switch that a box's controller or internally controlled dimmer drives
// directly is no switch to link to.
bool IsDrivenByController(const Switch& s) {
    const auto& chain = s.GetConnectionChain();
    return chain.size() == 2 && chain[1] != nullptr &&
           IsOneOf(chain[1]->GetKindId(), {kController, kInternallyControlledDimmer});
}

} // namespace

void SituatieSchemaData::ListLightPointChoices(std::wstring& result, bool timeSwitchTest,
                                               const std::wstring& reference) {
    // One entry per circuit, also across pages: the names the result holds an
    // entry for are read once, not searched for per light point.
    std::unordered_set<std::wstring> listed = EntryNames(result);
    for (LightPoint& light : lightPoints_) {
        if (!IsCandidate(light, reference)) {
            continue;
        }
        const std::wstring name = FormatCircuitNamesForDisplay(light.GetCircuitName());
        if (listed.count(name) != 0 || !PassesTimeSwitchTest(light, timeSwitchTest)) {
            continue;
        }
        // The view describes the circuit.
        std::wstring description = name;
        ViewOrNobody().OnQueryCommonLabel(0, description);
        const std::wstring entry = description.empty() ? name : name + L" (" + description + L")";
        result += entry;
        result += L';';
        AddEntryNames(listed, entry, true);
    }
}

void SituatieSchemaData::ListMachineChoices(std::wstring& result, std::int32_t mode, bool timeSwitchTest,
                                            const std::wstring& reference) {
    for (Machine& machine : machines_) {
        if (!IsCandidate(machine, reference)) {
            continue;
        }
        const bool ofMode = mode == 1 || (mode == 2 && machine.IsClimateMotorOrGeneralKind()) ||
                            (mode == 3 && machine.GetKindId() == kMotor);
        if (!ofMode || !PassesTimeSwitchTest(machine, timeSwitchTest)) {
            continue;
        }
        result += FormatCircuitNamesForDisplay(machine.GetCircuitName());
        // A machine on no circuit wrote nothing and gets no label either.
        if (!result.empty() && result.back() != L';') {
            machine.AppendLabel(result, true);
        }
    }
}

void SituatieSchemaData::ListPlugChoices(std::wstring& result, std::int32_t mode, bool timeSwitchTest,
                                         const std::wstring& reference) {
    for (Plug& plug : plugs_) {
        if (!IsCandidate(plug, reference)) {
            continue;
        }
        const bool usb = plug.GetPlugType() == kUsbPlugType;
        if (mode == 2) {
            // An outlet feeding another appliance is no outlet for a climate, motor or general appliance.
            const bool feedsOthers = std::any_of(machines_.begin(), machines_.end(), [&](const Machine& machine) {
                return machine.IsPluggedInto(&plug) && !machine.IsClimateMotorOrGeneralKind();
            });
            if (usb || feedsOthers) {
                continue;
            }
        } else if (mode != 1 && usb) {
            continue;
        }
        if (PassesTimeSwitchTest(plug, timeSwitchTest)) {
            AppendEntry(result, plug);
        }
    }
}

void SituatieSchemaData::ListAccessoryChoices(std::wstring& result, bool timeSwitchTest,
                                              const std::wstring& reference) {
    for (Accessory& accessory : accessories_) {
        const bool ofKind =
            IsOneOf(accessory.GetKindId(), {526, 524, 723, 819, 820}) || accessory.GetTypeName() == kSirenType;
        if (ofKind && accessory.GetController().empty() && IsCandidate(accessory, reference) &&
            PassesTimeSwitchTest(accessory, timeSwitchTest)) {
            AppendEntry(result, accessory);
        }
    }
}

void SituatieSchemaData::ListOmvormerChoices(std::wstring& result, bool timeSwitchTest, const std::wstring& reference) {
    for (Omvormer& inverter : inverters_) {
        if (IsCandidate(inverter, reference) && PassesTimeSwitchTest(inverter, timeSwitchTest)) {
            AppendEntry(result, inverter);
        }
    }
}

void SituatieSchemaData::ListSolarPanelChoices(std::wstring& result, bool timeSwitchTest) {
    for (SolarPanel& panel : solarPanels_) {
        if (panel.GetSwitchedBy().empty() || panel.GetPvString().empty()) {
            continue;
        }
        // The panels of one PV string give one entry.
        const std::wstring entry = FormatCircuitNamesForDisplay(panel.GetCircuitName()) + L"." + panel.GetPvString();
        if (platform::StartsWith(result, entry + L";") || platform::Find(result, L";" + entry + L";") >= 0) {
            continue;
        }
        if (PassesTimeSwitchTest(panel, timeSwitchTest)) {
            result += entry + L";";
        }
    }
}

void SituatieSchemaData::ListSwitchesOfKind(std::wstring& result, std::int32_t excludedId, std::int32_t selector) {
    for (Switch& s : switches_) {
        if (MatchesSwitchSelector(s, selector) && s.GetId() != excludedId && !IsDrivenByController(s)) {
            // The switch's own builder writes its entry and registers it with the pane.
            s.BuildParallelText(result, excludedId);
        }
    }
}

void SituatieSchemaData::ListTransformers(std::wstring& result, const std::wstring& reference, bool unplacedOnly) {
    for (Accessory& accessory : accessories_) {
        if (accessory.GetLabel().empty() || accessory.GetKindId() != kTransformer) {
            continue;
        }
        if (!reference.empty() && ViewOrNobody().OnQueryLinkCandidateAllowed(accessory) != 1) {
            continue;
        }
        if (!unplacedOnly) {
            result += accessory.GetLabel() + L"_" + accessory.GetOption() + L";";
        } else if (accessory.GetStart().x == -1) {
            result += accessory.GetLabel() + L";";
        }
    }
}

void SituatieSchemaData::ListKwhMeters(std::wstring& result) {
    for (Accessory& accessory : accessories_) {
        if (accessory.GetTypeName() == kKwhMeterType && ViewOrNobody().OnQueryLinkCandidateAllowed(accessory) == 1) {
            result += accessory.GetLabel() + L"_" + accessory.GetLinkedName() + L";";
        }
    }
}

void SituatieSchemaData::ListJunctionBoxes(std::wstring& result) const {
    for (const Accessory& accessory : accessories_) {
        if (accessory.GetKindId() == kJunctionBox) {
            result += accessory.GetLabel() + L";";
        }
    }
}

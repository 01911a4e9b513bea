// The repair of a just-loaded model: what the page files do not store (link
// regions, the protection devices' counters, the general-appliance count),
// the orphaned parts older data may hold, and the cable type that older
// projects kept per circuit, moved into the installation data.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/LanguageStrings.h"
#include "platform/UiServices.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "settings/SelectDlg.h"
#include "view/queries/PlanNameSearch.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::int32_t kMeterCabinetTriplet = 5102;
constexpr std::int32_t kInputModule = 656;
constexpr std::int32_t kGeneralAppliance = 449;
constexpr std::wstring_view kNoCable = L";;;;_";

// The text before the first colon.
std::wstring ReferenceOf(const std::wstring& circuitName) {
    return circuitName.substr(0, circuitName.find(L':'));
}

std::int32_t LeadingNumber(const std::wstring& text) {
    std::int32_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9' || value > 100000000) {
            break;
        }
        value = value * 10 + (c - L'0');
    }
    return value;
}

// The cable description of a circuit in the cable list, closing "_" included;
// empty when the circuit has none. The circuit name must stand whole, followed
// by its separator, so that "A:1" never takes the cable of "A:10".
std::wstring CableOfCircuit(const std::wstring& cableList, const std::wstring& circuitName) {
    const std::wstring key = L"_" + circuitName + L";";
    const std::size_t at = cableList.find(key);
    if (at == std::wstring::npos) {
        return {};
    }
    const std::size_t start = at + key.size();
    const std::size_t end = cableList.find(L'_', start);
    if (end == std::wstring::npos) {
        return {};
    }
    return cableList.substr(start, end - start + 1);
}

// The fields of a cable description, split at ";" and the closing "_".
std::vector<std::wstring> CableFields(const std::wstring& description) {
    std::vector<std::wstring> fields;
    std::wstring field;
    for (wchar_t c : description) {
        if (c == L';' || c == L'_') {
            fields.push_back(field);
            field.clear();
            if (c == L'_') {
                break;
            }
        } else {
            field += c;
        }
    }
    if (!field.empty()) {
        fields.push_back(field);
    }
    fields.resize(5);
    return fields;
}

// The element that now stands at a list position, or the end. A deletion may
// remove other parts of the element too, so no iterator kept from before it is used.
template <typename List> typename List::iterator ElementAt(List& list, std::int32_t position) {
    return std::next(list.begin(),
                     std::min(static_cast<std::ptrdiff_t>(position), static_cast<std::ptrdiff_t>(list.size())));
}

} // namespace

bool CQuorvantelixView::RepairLoadedModel(std::int32_t initialVersion, const std::wstring& cableList) {
    // A box only takes a number of a circuit named after it. The boxes by
    // their names, in list order, and each box's devices by their circuits
    // are taken once, not once per element: the rules that register numbers
    // rename no box or circuit and add or remove no device.
    std::vector<std::wstring> boxNames;
    std::vector<BoxData::ComponentNumbers> boxNumbers;
    boxNames.reserve(BoxPages.size());
    boxNumbers.reserve(BoxPages.size());
    std::unordered_map<std::wstring_view, std::vector<BoxData::ComponentNumbers*>> boxesByName;
    for (BoxData& box : BoxPages) {
        boxNames.push_back(box.GetName());
        boxesByName[boxNames.back()].push_back(&boxNumbers.emplace_back(box));
    }
    auto registerName = [&boxesByName](const std::wstring& circuitName) {
        if (circuitName.empty()) {
            return;
        }
        const auto boxes = boxesByName.find(std::wstring_view(circuitName).substr(0, circuitName.find(L':')));
        if (boxes == boxesByName.end()) {
            return;
        }
        for (BoxData::ComponentNumbers* numbers : boxes->second) {
            if (numbers->Register(circuitName)) {
                return;
            }
        }
    };
    // A device whose chain reaches no device, or an element that cannot be
    // found, shows no link.
    auto linkToFeeding = [this](CBoxObject& element, bool linked) {
        std::int32_t kind = -1;
        CProtectObject* feeding = GetFeedingProtectionDevice(element, kind);
        if (feeding) {
            element.RebuildLinkRegion(feeding, feeding->GetCircuitName(), linked);
        } else {
            element.RebuildLinkRegion(nullptr, L"", false);
        }
    };

    // Rules 1 to 3: boxes.
    std::wstring collectedCables = L"_";
    auto numbers = boxNumbers.begin();
    for (BoxData& box : BoxPages) {
        const std::wstring boxName = box.GetName();
        for (CProtectObject& device : box.ProtectionDevices()) {
            if (device.GetSwitchedBy().empty()) {
                continue;
            }
            std::int32_t kind = -1;
            CProtectObject* feeding = GetFeedingProtectionDevice(device, kind);
            if (kind == 0) {
                device.RebuildLinkRegion(nullptr, LoadLanguageString(kMeterCabinetTriplet), false);
                const std::wstring cable = CableOfCircuit(cableList, device.GetCircuitName());
                if (!cable.empty() && cable != kNoCable && collectedCables.find(L"_" + cable) == std::wstring::npos) {
                    collectedCables += cable;
                }
            } else if (feeding) {
                const std::wstring& feedingName = feeding->GetCircuitName();
                device.RebuildLinkRegion(feeding, feedingName, ReferenceOf(feedingName) == boxName);
            } else {
                device.RebuildLinkRegion(nullptr, L"", false);
            }
        }
        for (ExternalElement& component : box.OtherComponents()) {
            if (!component.GetSwitchedBy().empty()) {
                linkToFeeding(component, true);
            }
        }
        (numbers++)->RegisterOtherComponents();
    }

    // Rules 4 to 7: home-automation pages. Each module's element is found as
    // FindElementByName(via, -2) finds it, once per name: the rules change no
    // name and no element. The plans are searched through their circuit
    // names, made into a search at the first name (about the cost of one walk
    // of every plan, where each further name would walk them again), then the
    // boxes and the home-automation pages walked.
    // The search is made for the names the modules ask, read beforehand.
    std::unordered_map<std::wstring, CSituatieschemaObject*> foundByName;
    std::optional<PlanNameSearch> planNames;
    auto findByName = [&](const std::wstring& name) {
        if (const auto known = foundByName.find(name); known != foundByName.end()) {
            return known->second;
        }
        if (!planNames) {
            std::vector<std::wstring> asked;
            for (SELVData& page : SELVPages) {
                for (SELVElement& module : page.Modules()) {
                    if (!module.GetConnectedTo().empty()) {
                        asked.push_back(module.GetConnectedTo());
                    }
                }
            }
            planNames.emplace(SituatieSchemaPages, asked);
        }
        CSituatieschemaObject* found = planNames->Find(name);
        found = found ? found : WalkForElementByName(name, -1, false, -1, false, -1);
        foundByName.emplace(name, found);
        return found;
    };
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (const std::wstring& via = module.GetConnectedTo(); !via.empty()) {
                if (CSituatieschemaObject* found = findByName(via)) {
                    const bool linked =
                        page.FindSupplyById(found->GetId()) != -1 || page.FindModuleById(found->GetId()) != -1;
                    module.RebuildLinkRegion(found, found->GetCircuitName(), linked);
                } else {
                    module.RebuildLinkRegion(nullptr, L"", false);
                }
            }
            registerName(module.GetExtraSupplyCircuit());
            if (module.GetKindId() == kInputModule && module.GetInputType() == L"230V") {
                registerName(module.GetSupplyText());
            }
        }
        for (ExternalElement& supply : page.Supplies()) {
            if (!supply.GetSwitchedBy().empty()) {
                linkToFeeding(supply, false);
            }
            registerName(supply.GetCircuitName());
        }
    }

    // Rule 8: situation plans, unless the only one is the accessory holding page.
    const bool onlyHoldingPage = SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage();
    if (!onlyHoldingPage) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            for (const LightPoint& light : page.LightPoints()) {
                registerName(light.GetCircuitName());
            }
            for (const Plug& plug : page.Plugs()) {
                registerName(plug.GetCircuitName());
            }
            for (const Machine& machine : page.Machines()) {
                if (!machine.IsPluggedInto(nullptr)) {
                    registerName(machine.GetCircuitName());
                }
                if (machine.GetKindId() == kGeneralAppliance) {
                    ++GeneralApplianceCount;
                }
            }
            for (const Accessory& accessory : page.Accessories()) {
                registerName(accessory.GetCircuitName());
            }
            for (const Omvormer& inverter : page.Inverters()) {
                registerName(inverter.GetCircuitName());
            }
            for (const Alarm& alarm : page.Alarms()) {
                registerName(alarm.GetCircuitName());
            }
            for (const Switch& element : page.Switches()) {
                registerName(element.GetCircuitName());
            }
        }
    }

    // Rule 9: parts of multi-part modules and switches whose first part is gone.
    if (initialVersion < 18) {
        std::int32_t pageIndex = 0;
        for (SELVData& page : SELVPages) {
            std::int32_t position = 0;
            for (auto it = page.Modules().begin(); it != page.Modules().end();) {
                const bool orphan =
                    it->GetChannelCount() >= 2 && page.FindModuleById(LeadingNumber(it->GetChannelList())) == -1;
                const std::size_t before = page.Modules().size();
                if (orphan) {
                    CurrentPageIndices[kCurrentSelv] = pageIndex;
                    Connections().DeleteElement(*it, position, it->GetKindId(), true);
                    if (page.Modules().size() < before) {
                        it = ElementAt(page.Modules(), position);
                        continue;
                    }
                }
                // A deletion declined moves on as well.
                ++it;
                ++position;
            }
            ++pageIndex;
        }
        CurrentPageIndices[kCurrentSelv] = -1;
        pageIndex = 0;
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            std::int32_t position = 0;
            for (auto it = page.Switches().begin(); it != page.Switches().end();) {
                bool orphan = false;
                if (it->GetLinkCount() >= 2) {
                    const std::int32_t first = LeadingNumber(it->GetLinks());
                    orphan = std::none_of(page.Switches().begin(), page.Switches().end(),
                                          [first](const Switch& other) { return other.GetId() == first; });
                }
                const std::size_t before = page.Switches().size();
                if (orphan) {
                    CurrentPageIndices[kCurrentSituationPlan] = pageIndex;
                    Connections().DeleteElement(*it, position, it->GetKindId(), true);
                    if (page.Switches().size() < before) {
                        it = ElementAt(page.Switches(), position);
                        continue;
                    }
                }
                ++it;
                ++position;
            }
            ++pageIndex;
        }
        CurrentPageIndices[kCurrentSituationPlan] = -1;
        RebuildAllConnectionChains();
    }

    // Rule 10: the cable type of the installation.
    if (collectedCables == L"_") {
        return true;
    }
    const std::wstring cables = collectedCables.substr(1);
    std::wstring chosen;
    if (std::count(cables.begin(), cables.end(), L'_') == 1) {
        chosen = cables;
    } else {
        SelectDlg dialog;
        dialog.SetMode(L"Kabel Type", true, -1);
        dialog.AddItem(L"");
        for (std::size_t start = 0, end; (end = cables.find(L'_', start)) != std::wstring::npos; start = end + 1) {
            dialog.AddItem(cables.substr(start, end - start));
        }
        if (platform::Ui().ShowDialog(dialog) == platform::DialogResult::Ok) {
            chosen = dialog.ChosenText();
        }
    }
    if (chosen.empty()) {
        return true;
    }
    const std::vector<std::wstring> fields = CableFields(chosen);
    InstallationData installation;
    InstallationDataRecord record;
    // A file that could not be read is not written over with a record that
    // holds only the cable (the user has been told).
    if (!installation.Load(record, true)) {
        return false;
    }
    record[InstallationDataRecord::kWireSection] = fields[0];
    record[InstallationDataRecord::kEarthInSheath] = fields[1] == L"Ja" ? L"Ja" : L"Neen";
    record[InstallationDataRecord::kCores] = fields[2];
    record[InstallationDataRecord::kCableType] = fields[3];
    record[InstallationDataRecord::kCableClass] = fields[4];
    // The record is written as the file holds it: the meter-box building stays a number.
    return installation.Save(record, false);
}

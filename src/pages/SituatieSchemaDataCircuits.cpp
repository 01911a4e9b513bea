// The texts by which the symbols of a situation plan refer to circuits and to
// each other: renaming and renumbering circuits, following renamed elements,
// keeping linked switches in step, and finding a symbol by its designation.
// Telecom outlets carry none of these texts and are never walked here.
#include "pages/SituatieSchemaData.h"

#include "pages/PageLists.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <type_traits>
#include <unordered_set>

namespace {

// A '_' id list holds a token when it starts with it or holds "_" and it: the
// token of 5 is not in "15_25_". An empty token names nothing.
bool HoldsToken(std::wstring_view list, std::wstring_view token) {
    if (token.empty()) {
        return false;
    }
    for (std::size_t at = list.find(token); at != std::wstring_view::npos; at = list.find(token, at + 1)) {
        if (at == 0 || list[at - 1] == L'_') {
            return true;
        }
    }
    return false;
}

// The ids of a '_' id list: each text that a '_' ends. A switch is in the list
// exactly when its id in decimal is one of them, as when its token is found at
// the start or after a '_'; a text after the last '_' names nothing.
std::unordered_set<std::wstring_view> IdsOfList(std::wstring_view list) {
    std::unordered_set<std::wstring_view> ids;
    for (std::size_t end = list.find(L'_'); end != std::wstring_view::npos; end = list.find(L'_')) {
        ids.insert(list.substr(0, end));
        list.remove_prefix(end + 1);
    }
    return ids;
}

// An id in decimal, written into the caller's buffer.
std::wstring_view IdText(std::int32_t id, std::array<wchar_t, 12>& buffer) {
    std::array<char, 12> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr;
    std::copy(static_cast<const char*>(digits.data()), end, buffer.begin());
    return {buffer.data(), static_cast<std::size_t>(end - digits.data())};
}

// The leading decimal digits of a text as a number; 0 when it starts with none.
std::int32_t LeadingNumber(std::wstring_view text) {
    std::int64_t value = 0;
    for (wchar_t c : text) {
        if (!platform::IsAsciiDigit(c)) {
            break;
        }
        value = std::min<std::int64_t>(value * 10 + (c - L'0'), INT32_MAX);
    }
    return static_cast<std::int32_t>(value);
}

// Calls f for every symbol of the lists, in the order given.
template <typename F, typename... Lists> void ForEachIn(F&& f, Lists&... lists) {
    (
        [&] {
            for (auto& element : lists) {
                f(element);
            }
        }(),
        ...);
}

// Whether an element with the id stands in the chain after its first entry.
bool ChainHoldsAfterFirst(const CSituatieschemaObject& element, std::int32_t id) {
    const auto& chain = element.GetConnectionChain();
    return std::any_of(chain.begin() + (chain.empty() ? 0 : 1), chain.end(),
                       [&](const CSituatieschemaObject* e) { return e != nullptr && e->GetId() == id; });
}

// An accessory renumbered: the controller it names, where it names one, follows its new circuit name.
void FollowRenumbering(Accessory& accessory) {
    if (!accessory.GetController().empty()) {
        accessory.SetController(accessory.GetCircuitName());
    }
}

// Calls f for the symbols of the lists, list after list, each in stored
// order, until f answers false; whether it never did.
template <typename F, typename... Lists> bool WhileIn(F&& f, Lists&... lists) {
    return ([&] {
        for (auto& element : lists) {
            if (!f(element)) {
                return false;
            }
        }
        return true;
    }() && ...);
}

} // namespace

void SituatieSchemaData::RenameCircuit(const std::wstring& oldRef, const std::wstring& newRef) {
    ForEachIn(
        [&](auto& element) {
            const std::wstring old = element.GetCircuitName();
            const std::wstring reference = GetCircuitReference(old);
            if (reference != oldRef) {
                return;
            }
            // The number, and whatever the reference left out after it ("_").
            const std::int32_t restLength = static_cast<std::int32_t>(
                std::max<std::int64_t>(0, std::int64_t(old.size()) - std::int64_t(reference.size())));
            const std::wstring renamed = newRef + platform::Right(old, restLength);
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, Omvormer>) {
                RenameAlarmLinks(old, renamed);
            }
            element.SetCircuitName(renamed, false);
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, Accessory>) {
                if (!element.GetController().empty()) {
                    element.SetController(renamed);
                }
            }
        },
        lightPoints_, plugs_, machines_, accessories_, inverters_, solarPanels_, alarms_, switches_);
}

void SituatieSchemaData::RenameAlarmLinks(const std::wstring& oldName, const std::wstring& newName) {
    if (oldName.empty()) {
        return;
    }
    for (Alarm& alarm : alarms_) {
        if (alarm.GetInverterName() == oldName) {
            alarm.SetInverterName(newName);
        }
    }
}

void SituatieSchemaData::RenameAccessoryLinks(const std::wstring& oldName, const std::wstring& newName,
                                              std::int32_t elementId) {
    if (oldName.empty()) {
        return;
    }
    for (Accessory& accessory : accessories_) {
        if (accessory.GetLinkedName() == oldName) {
            accessory.SetLinkedName(newName);
        }
    }
    if (newName.empty()) {
        UnlinkSwitchesSwitchedBy(elementId);
    }
}

void SituatieSchemaData::UnlinkSwitchesSwitchedBy(std::int32_t elementId) {
    for (Switch& s : switches_) {
        if (LeadingNumber(s.GetSwitchedBy()) == elementId) {
            s.SetSwitchedBy(L"", false);
        }
    }
}

void SituatieSchemaData::RenumberAfterCircuitRemoval(const std::wstring& reference, std::int32_t removed) {
    ForEachIn(
        [&](auto& element) {
            const bool changed = element.RenumberAfterCircuitRemoval(reference, removed);
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, Accessory>) {
                if (changed) {
                    FollowRenumbering(element);
                }
            }
        },
        lightPoints_, plugs_, machines_, accessories_, inverters_, solarPanels_, alarms_, switches_);
}

bool SituatieSchemaData::HoldsCircuitNameElseGather(const std::wstring& name, const std::wstring& reference,
                                                    std::vector<CircuitMember>& members) {
    const std::size_t first = members.size();
    // A name with a label, a PV string or the meter cabinet's type is
    // compared in ways a prefix does not bound: the search itself answers.
    const bool plain = name.find(L'(') == std::wstring::npos && name.find(L'.') == std::wstring::npos &&
                       name != L"Tellerkast" && std::wstring_view(name).starts_with(reference);
    if (!plain && FindElementByCircuitName(name, false, -1, false, -1)) {
        return true;
    }
    // Every other comparison the search makes is of the whole name, which a
    // symbol's circuit name can only equal when it starts with the reference.
    const auto visit = [&](auto& element) {
        const std::wstring& circuit = element.GetCircuitName();
        using Kind = std::decay_t<decltype(element)>;
        if constexpr (std::is_same_v<Kind, SolarPanel>) {
            // Without a dot the panel's circuit is compared with nothing and its PV string with the name.
            if (plain && circuit.empty() && element.GetPvString() == name) {
                return false;
            }
        }
        if (!std::wstring_view(circuit).starts_with(reference)) {
            return true;
        }
        if constexpr (!std::is_same_v<Kind, SolarPanel> && !std::is_same_v<Kind, Alarm>) {
            if (plain && circuit == name) {
                if constexpr (std::is_same_v<Kind, Switch>) {
                    if (platform::Atol(element.GetPositionInLinks()) == 1) {
                        return false;
                    }
                } else {
                    return false;
                }
            }
        }
        members.push_back({&element, std::is_same_v<Kind, Accessory>});
        return true;
    };
    if (!WhileIn(visit, lightPoints_, plugs_, machines_, accessories_, inverters_, solarPanels_, alarms_, switches_)) {
        members.resize(first);
        return true;
    }
    return false;
}

void SituatieSchemaData::RenumberMembers(const std::vector<CircuitMember>& members, const std::wstring& reference,
                                         std::int32_t removed) {
    for (const CircuitMember& member : members) {
        const bool changed = member.element->RenumberAfterCircuitRemoval(reference, removed);
        if (member.accessory && changed) {
            FollowRenumbering(static_cast<Accessory&>(*member.element));
        }
    }
}

void SituatieSchemaData::SyncLinkedSwitches(const Switch& source) {
    const std::wstring links = source.GetLinks();
    // One pass over the list and one over the switches, however long either is.
    const std::unordered_set<std::wstring_view> members = IdsOfList(links);
    std::array<wchar_t, 12> idBuffer{};
    for (Switch& s : switches_) {
        if (!members.contains(IdText(s.GetId(), idBuffer))) {
            continue;
        }
        // What switches a member follows the source only where it must.
        if (s.NeedsSwitchRefresh()) {
            s.SetLabel(source.GetLabel(), false);
            s.SetSwitchedBy(source.GetSwitchedBy(), false);
        }
        s.SetCircuitName(source.GetCircuitName(), false);
        s.SetManufacturer(source.GetManufacturer(), false);
        s.SetModel(source.GetModel(), false);
        s.SetMounting(source.GetMounting(), false);
        s.SetShielded(source.IsShielded(), false);
        s.SetStatusLamp(source.GetStatusLamp(), false);
        s.SetDelayedOpening(source.HasDelayedOpening(), false);
        s.SetLinks(links, false);
        s.SetWaterproof(source.IsWaterproof(), false);
        s.SetMaxCurrent(source.GetMaxCurrent(), false);
        s.SetKindId(source.GetKindId(), false, false);
        s.SetTypeName(source.GetTypeName(), false);
        s.SetPoints(source.GetStart(), source.GetEnd(), false, false);
        s.SetPoles(source.GetPoles(), false);
        s.SetDetectionControl(source.HasDetectionControl(), false, false);
        s.SetWirelessControl(source.HasWirelessControl(), false, false);
        s.SetLocalButtonControl(source.HasLocalButtonControl(), false, false);
        s.SetButtonExtensionControl(source.HasButtonExtensionControl(), false, false);
        s.SetProgrammedControl(source.HasProgrammedControl(), false, false);
        s.SetInDistributionBox(source.IsInDistributionBox(), false, false);
        if (source.NeedsSwitchRefresh()) {
            s.SetLabel(source.GetLabel(), false);
            s.SetSwitchedBy(source.GetSwitchedBy(), false);
        }
    }
}

std::int32_t SituatieSchemaData::FindLinkedSwitchAt(const Switch& linked, std::int32_t n) const {
    std::wstring_view rest = linked.GetLinks();
    for (std::int32_t dropped = 1; dropped < n && !rest.empty(); ++dropped) {
        const std::size_t end = rest.find(L'_');
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    }
    return IndexOfId(switches_, LeadingNumber(rest));
}

CSituatieschemaObject* SituatieSchemaData::FindElementByCircuitName(std::wstring name, bool machinesOnly,
                                                                    std::int32_t mode, bool matchLabel,
                                                                    std::int32_t chainId) {
    if (name.empty()) {
        return nullptr;
    }
    if (!machinesOnly && mode < 0) {
        for (Plug& plug : plugs_) {
            if (plug.GetCircuitName() == name) {
                return &plug;
            }
        }
        for (LightPoint& light : lightPoints_) {
            if (light.GetCircuitName() == name) {
                return &light;
            }
        }
    }
    if (mode < 0 && !machines_.empty()) {
        // "designation (label)": the designation is compared from here on.
        std::wstring wantedLabel;
        if (const std::int32_t open = platform::Find(name, L" ("); open >= 0) {
            wantedLabel = platform::Mid(name, open + 2, static_cast<std::int32_t>(name.size()) - open - 3);
            name = platform::Left(name, open);
        }
        for (Machine& machine : machines_) {
            if (machine.GetCircuitName() != name) {
                continue;
            }
            if (!matchLabel) {
                return &machine;
            }
            if (machine.GetLabel() != wantedLabel) {
                continue;
            }
            const bool matches = chainId > 0
                                     ? !machine.GetConnectionChain().empty() && !ChainHoldsAfterFirst(machine, chainId)
                                     : ChainHoldsAfterFirst(machine, -chainId);
            if (matches) {
                return &machine;
            }
        }
    }
    if (machinesOnly) {
        return nullptr;
    }
    if (mode < 0) {
        for (Accessory& accessory : accessories_) {
            const bool unplacedMeterCabinet = name == L"Tellerkast" && accessory.GetTypeName() == L"Tellerkast" &&
                                              accessory.GetStart() == platform::Point{-1, -1};
            if (accessory.GetCircuitName() == name || unplacedMeterCabinet) {
                return &accessory;
            }
        }
        for (Switch& s : switches_) {
            if (s.GetCircuitName() == name && platform::Atol(s.GetPositionInLinks()) == 1) {
                return &s;
            }
        }
    }
    if (mode <= 0) {
        for (Omvormer& inverter : inverters_) {
            if (inverter.GetCircuitName() == name) {
                return &inverter;
            }
        }
    }
    if (mode == -1 || mode == 1) {
        // "designation.string": the panel's circuit and its PV string.
        const std::int32_t firstDot = platform::Find(name, L'.');
        const std::wstring designation = firstDot < 0 ? std::wstring() : platform::Left(name, firstDot);
        const std::wstring pvString = platform::Mid(name, platform::ReverseFind(name, L'.') + 1);
        for (SolarPanel& panel : solarPanels_) {
            if (panel.GetCircuitName() == designation && panel.GetPvString() == pvString) {
                return &panel;
            }
        }
    }
    return nullptr;
}

bool SituatieSchemaData::IsJunctionPathUsed(const std::wstring& token) const {
    bool used = false;
    ForEachIn([&](const auto& element) { used = used || HoldsToken(element.GetJunctionPath(), token); }, lightPoints_,
              plugs_, machines_, accessories_, inverters_, alarms_, switches_);
    return used;
}

// Adding, removing and undoing the symbols of a situation plan, and renewing
// the symbols of a page made as a copy of another.
#include "pages/SituatieSchemaData.h"

#include "model/ElementJournal.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"
#include "pages/SituatieSchemaDataFamilies.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

namespace {

void RebuildChains() {
    if (auto* view = platform::View()) {
        view->OnRebuildChains();
    }
}

template <typename List> using ElementOf = typename std::remove_reference_t<List>::value_type;

// The id tokens of a '_' id list, each the id and its "_"; a last piece
// without its "_" is no token.
std::vector<std::wstring> TokensOf(const std::wstring& list) {
    std::vector<std::wstring> tokens;
    std::size_t start = 0;
    for (std::size_t end = list.find(L'_'); end != std::wstring::npos; end = list.find(L'_', start)) {
        tokens.push_back(list.substr(start, end + 1 - start));
        start = end + 1;
    }
    return tokens;
}

// Fresh id and the page index, the connection chain forgotten: what every
// renewed symbol gets after its texts.
void Renew(CSituatieschemaObject& element, std::int32_t pageIndex) {
    element.SetConnectionChain({});
    element.SetId(-1, true);
    element.SetPageIndex(pageIndex);
}

} // namespace

std::int32_t SituatieSchemaData::AddSymbol(CQuorvantelixDraw& symbol, bool commit) {
    symbol.SetId(-1, true);
    const Family family =
        FamilyOf(symbol, {Family::Machines, Family::Switches, Family::Telecoms, Family::Accessories, Family::Inverters,
                          Family::Alarms, Family::LightPoints, Family::Plugs, Family::SolarPanels});
    if (family == Family::None) {
        return -1;
    }
    return VisitList(family, [&](auto& list) -> std::int32_t {
        using T = ElementOf<decltype(list)>;
        auto* concrete = dynamic_cast<T*>(&symbol);
        if (concrete == nullptr) {
            return -1;
        }
        if constexpr (std::is_same_v<T, Switch>) {
            const UndoRecordingSuspension suspension;
            concrete->SetLinks(concrete->GetIdPrefix(), false);
        }
        UndoManager::Instance()->RecordChange(std::make_unique<T>(*concrete), AtomicUndo::kAdded, commit);
        list.push_back(*concrete);
        NoteElement(ElementEvent::Entered, &list.back(), ElementHome::SituationPlan);
        RebuildChains();
        return LastIndex(list);
    });
}

std::int32_t SituatieSchemaData::AddSolarPanel(const std::wstring& inverterName, const std::wstring& switchedBy,
                                               const std::wstring& circuitText, std::int32_t pageIndex) {
    SolarPanel panel;
    panel.SetPageIndex(pageIndex);
    panel.SetCorners({-1, -1}, {-1, -1}, 0.0, 0.0);
    // The panel's own order: the circuit first, then the PV string it belongs to.
    panel.SetInverter(circuitText, inverterName);
    panel.SetSwitchedBy(switchedBy, false);
    return AddSymbol(panel, false);
}

void SituatieSchemaData::DeleteSymbol(const CQuorvantelixDraw& symbol, std::int32_t index) {
    const Family family =
        FamilyOf(symbol, {Family::Plugs, Family::LightPoints, Family::Switches, Family::Machines, Family::Telecoms,
                          Family::Accessories, Family::Inverters, Family::Alarms, Family::SolarPanels});
    if (family == Family::None) {
        RebuildChains();
        return;
    }
    VisitList(family, [&](auto& list) {
        using T = ElementOf<decltype(list)>;
        T* stored = ElementAt(list, index);
        if (stored == nullptr) {
            return;
        }
        UndoManager::Instance()->RecordChange(std::make_unique<T>(*stored), AtomicUndo::kRemoved, true);
        std::int32_t outletId = -1;
        if constexpr (std::is_same_v<T, Machine>) {
            // Asked while the appliance still stands in its list: the view walks its chain.
            if (auto* view = platform::View()) {
                outletId = view->OnQueryFeedingSocketId(*stored);
            }
        }
        EraseAt(list, index);
        if constexpr (std::is_same_v<T, Machine>) {
            if (outletId != -1) {
                const Plug* outlet = dynamic_cast<const Plug*>(GetElementById(outletId));
                for (Machine& machine : machines_) {
                    if (machine.IsPluggedInto(outlet)) {
                        machine.RebuildHitRegion();
                    }
                }
            }
        }
        RebuildChains();
    });
}

void SituatieSchemaData::ApplyUndoEntry(CQuorvantelixDraw& entry, bool reinsert, bool remove) {
    const Family family =
        FamilyOf(entry, {Family::Plugs, Family::LightPoints, Family::Machines, Family::Switches, Family::Accessories,
                         Family::Inverters, Family::Alarms, Family::Telecoms, Family::SolarPanels});
    if (family == Family::None) {
        return;
    }
    VisitList(family, [&](auto& list) {
        using T = ElementOf<decltype(list)>;
        auto* copy = dynamic_cast<T*>(&entry);
        if (copy == nullptr) {
            return;
        }
        if (reinsert) {
            list.push_back(*copy);
            NoteElement(ElementEvent::Entered, &list.back(), ElementHome::SituationPlan);
            return;
        }
        const std::int32_t index = IndexOfId(list, copy->GetId());
        T* stored = ElementAt(list, index);
        if (stored == nullptr) {
            return;
        }
        if (remove) {
            EraseAt(list, index);
            return;
        }
        // The entry takes the values it replaces, so that applying it again restores them.
        const T scratch(*copy);
        copy->CopyFrom(*stored);
        stored->CopyFrom(scratch);
    });
}

void SituatieSchemaData::RenewCopiedPage(std::int32_t& applianceCounter, std::int32_t pageIndex) {
    for (Plug& plug : plugs_) {
        plug.SetCircuitName(L"", false);
        plug.SetSwitchedBy(L"", false);
        Renew(plug, pageIndex);
    }
    for (LightPoint& light : lightPoints_) {
        light.SetCircuitName(L"", false);
        light.SetSwitchedBy(L"", false);
        Renew(light, pageIndex);
    }
    // Unplaced accessories belong to the first plan only: the copy keeps none.
    accessories_.remove_if([](const Accessory& a) { return a.GetStart() == platform::Point{-1, -1}; });
    for (Accessory& accessory : accessories_) {
        accessory.SetCircuitName(L"", false);
        accessory.SetController(L"");
        accessory.SetSwitchedBy(L"", false);
        accessory.SetSerialNumber(L"");
        Renew(accessory, pageIndex);
    }
    for (Omvormer& inverter : inverters_) {
        inverter.SetCircuitName(L"", false);
        inverter.SetSerialNumber(L"");
        inverter.SetSwitchedBy(L"", false);
        Renew(inverter, pageIndex);
        while (inverter.GetStringCount() > 0) {
            inverter.RemoveLastString();
        }
    }
    for (Machine& machine : machines_) {
        machine.SetCircuitName(L"", false);
        machine.SetSwitchedBy(L"", false);
        Renew(machine, pageIndex);
        if (machine.GetKindId() == 449) {
            machine.SetApplianceNumber(++applianceCounter);
        }
    }

    // Switch groups: the leaders' lists first become the members' places in
    // the list (the ids are about to change), then, once every switch has its
    // new id, the new ids of those places. Until then every switch still has
    // page index -1, so the first rewrite records and synchronises nothing.
    std::vector<Switch*> byPlace;
    for (Switch& s : switches_) {
        byPlace.push_back(&s);
    }
    std::set<const Switch*> rewritten;
    for (Switch& s : switches_) {
        if (s.GetPositionInLinks() != L"1") {
            continue;
        }
        const std::wstring old = s.GetLinks();
        s.SetLinks(L"", false);
        std::wstring places;
        if (platform::Count(old, L'_') > 1) {
            for (const std::wstring& token : TokensOf(old)) {
                for (std::size_t place = 0; place < byPlace.size(); ++place) {
                    if (byPlace[place]->GetIdPrefix() == token) {
                        places += platform::Format(L"%ld_", static_cast<std::int32_t>(place));
                        break;
                    }
                }
            }
        } else {
            const auto own = std::find(byPlace.begin(), byPlace.end(), &s);
            places = platform::Format(L"%ld_", static_cast<std::int32_t>(own - byPlace.begin()));
        }
        s.SetLinks(places, false);
        rewritten.insert(&s);
    }
    for (Switch& s : switches_) {
        s.SetCircuitName(L"", false);
        s.SetSwitchedBy(L"", false);
        Renew(s, pageIndex);
    }
    for (Switch& s : switches_) {
        if (rewritten.count(&s) == 0) {
            continue;
        }
        const std::wstring places = s.GetLinks();
        s.SetLinks(L"", false);
        std::wstring links;
        for (const std::wstring& place : TokensOf(places)) {
            const std::int32_t at = platform::Atol(place);
            if (at < 0 || static_cast<std::size_t>(at) >= byPlace.size()) {
                continue;
            }
            links += byPlace[static_cast<std::size_t>(at)]->GetIdPrefix();
            // Notified each time: once the list names two switches the view
            // brings the other members of the group into line with it.
            s.SetLinks(links, true);
        }
    }

    for (Alarm& alarm : alarms_) {
        const bool battery = !alarm.GetInverterName().empty();
        alarm.SetCircuitName(L"", false);
        alarm.SetSwitchedBy(L"", false);
        alarm.SetAddress(L"");
        alarm.SetInverterName(L"");
        Renew(alarm, pageIndex);
        alarm.SetSerialNumber(L"");
        if (battery) {
            alarm.SetCableType(L"");
            alarm.SetWireSection(L"");
            alarm.SetBatteryPower(L"");
        }
    }
    for (Telecom& telecom : telecoms_) {
        telecom.SetId(-1, true);
        telecom.SetPageIndex(pageIndex);
    }
    for (SolarPanel& panel : solarPanels_) {
        panel.SetInverter(L"", L"");
        panel.SetSwitchedBy(L"", false);
        Renew(panel, pageIndex);
    }
}

/*
 * Keeps three maps: the chain elements with their home, the chain owners listed under each element
 * they hold, and the elements listed under each id their switched-by text names. Make fills all
 * three in one pass over the pages, and later calls add single elements, chains or texts to them.
 * Look-ups go by address or id and leave the maps unchanged.
 */
#include "view/circuits/ChainReach.h"

#include "model/ExternalElement.h"
#include "view/circuits/ChainText.h"

#include <algorithm>
#include <string_view>

// Starts from empty maps, so it may be called on an index already made. It reads the chains as
// stored and builds none, so they must be up to date beforehand.
void ChainReach::Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes, std::list<SELVData>& selvPages) {
    Drop();
    const auto add = [&](CSituatieschemaObject& element, ElementHome home, bool contact) {
        AddMember(element, home, contact);
        const ConnectionChain& chain = element.GetConnectionChain();
        // For a chain A, B, C the owner is listed under B and C. There is no check for repeats
        // here, so an element that occurs twice in a chain gets the owner twice.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            holders_[chain[i]].push_back(&element);
        }
        // "12_15_" lists the element under 12 and 15. The loop ends on malformed text too, as
        // TakeToken removes at least one character each time.
        for (std::wstring_view text = element.GetSwitchedBy(); !text.empty();) {
            namers_[view_detail::TakeToken(text)].push_back(&element);
        }
    };
    const auto addAll = [&](auto& list, ElementHome home) {
        for (auto& element : list) {
            add(element, home, false);
        }
    };
    for (SituatieSchemaData& plan : plans) {
        addAll(plan.Plugs(), ElementHome::SituationPlan);
        addAll(plan.LightPoints(), ElementHome::SituationPlan);
        addAll(plan.Machines(), ElementHome::SituationPlan);
        addAll(plan.Switches(), ElementHome::SituationPlan);
        addAll(plan.Accessories(), ElementHome::SituationPlan);
        addAll(plan.Inverters(), ElementHome::SituationPlan);
        addAll(plan.Alarms(), ElementHome::SituationPlan);
        addAll(plan.SolarPanels(), ElementHome::SituationPlan);
    }
    for (BoxData& box : boxes) {
        addAll(box.ProtectionDevices(), ElementHome::Box);
        for (ExternalElement& component : box.OtherComponents()) {
            add(component, ElementHome::Box, false);
            add(component.GetContact(), ElementHome::Box, true);
        }
        addAll(box.Switches(), ElementHome::Box);
    }
    for (SELVData& page : selvPages) {
        addAll(page.Modules(), ElementHome::HomeAutomation);
        addAll(page.Supplies(), ElementHome::HomeAutomation);
    }
    made_ = true;
}

void ChainReach::Drop() {
    members_.clear();
    holders_.clear();
    namers_.clear();
    made_ = false;
}

const ChainReach::Member* ChainReach::Find(const CQuorvantelixDraw* element) const {
    const auto it = members_.find(element);
    return it == members_.end() ? nullptr : &it->second;
}

// Notes the text but not the chain, which needs its own NoteChain call.
void ChainReach::Add(CSituatieschemaObject& element, ElementHome home) {
    AddMember(element, home, false);
    NoteText(element);
    if (home == ElementHome::Box) {
        if (auto* component = dynamic_cast<ExternalElement*>(&element)) {
            AddMember(component->GetContact(), home, true);
            NoteText(component->GetContact());
        }
    }
}

// Erases only what is keyed by this address. Lists under other keys may still contain the pointer,
// so ask Find before reading through a listed one. A component's contact is a separate member and
// needs its own call.
void ChainReach::Remove(const CQuorvantelixDraw* element) {
    members_.erase(element);
    holders_.erase(element);
}

// Adds to what earlier chains noted and takes nothing back.
void ChainReach::NoteChain(CSituatieschemaObject& element, const Elements& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        AddOnce(holders_[chain[i]], &element);
    }
}

void ChainReach::NoteText(CSituatieschemaObject& element) {
    for (std::wstring_view text = element.GetSwitchedBy(); !text.empty();) {
        AddOnce(namers_[view_detail::TakeToken(text)], &element);
    }
}

// The list belongs to the index: a later NoteChain may grow it, so keep no iterators across such a
// call.
const ChainReach::Elements& ChainReach::HoldersOf(const CQuorvantelixDraw* element) const {
    const auto it = holders_.find(element);
    return it == holders_.end() ? none_ : it->second;
}

const ChainReach::Elements& ChainReach::NamersOf(std::int32_t id) const {
    const auto it = namers_.find(id);
    return it == namers_.end() ? none_ : it->second;
}

// An element already known gets the new home and contact flag in place of the old.
void ChainReach::AddMember(CSituatieschemaObject& element, ElementHome home, bool contact) {
    members_[&element] = Member{home, contact};
}

void ChainReach::AddOnce(Elements& list, CSituatieschemaObject* element) {
    // The latest are likeliest: a chain built again names its owner last.
    if (std::find(list.rbegin(), list.rend(), element) == list.rend()) {
        list.push_back(element);
    }
}

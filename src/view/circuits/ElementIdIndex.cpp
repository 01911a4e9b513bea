#include "view/circuits/ElementIdIndex.h"

#include "model/ElementGeneration.h"
#include "model/ExternalElement.h"

#include <vector>

namespace {

// A pass over the pages costs about as much as this many walks to an id.
constexpr std::int32_t kWalksBeforeIndex = 16;

} // namespace

bool ElementIdIndex::IsCurrent() const {
    return made_ && generation_ == ElementGeneration();
}

void ElementIdIndex::Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes,
                          std::list<SELVData>& selvPages) {
    entries_.clear();
    keys_.clear();
    keysMade_ = false;
    // Room for every id at once: at most one entry per element (and per contact).
    std::size_t elements = 0;
    for (const SituatieSchemaData& plan : plans) {
        elements += plan.Plugs().size() + plan.LightPoints().size() + plan.Machines().size() +
                    plan.Accessories().size() + plan.Inverters().size() + plan.Alarms().size() +
                    plan.Switches().size() + plan.SolarPanels().size();
    }
    for (const BoxData& box : boxes) {
        elements += box.Switches().size() + box.ProtectionDevices().size() + 2 * box.OtherComponents().size();
    }
    for (const SELVData& page : selvPages) {
        elements += page.Modules().size() + page.Supplies().size();
    }
    entries_.reserve(elements);
    for (SituatieSchemaData& plan : plans) {
        // SituatieSchemaData::FindChainElementById's order.
        AddElements(plan.Accessories());
        AddElements(plan.Switches());
        AddElements(plan.Plugs());
        AddElements(plan.Inverters());
    }
    for (BoxData& box : boxes) {
        // BoxData::GetElementById's order: a switch, a protection device, an other component.
        AddElements(box.Switches());
        AddElements(box.ProtectionDevices());
        for (ExternalElement& e : box.OtherComponents()) {
            // A switching component stands in chains as the contact it embeds.
            const std::int32_t kind = e.GetKindId();
            CSituatieschemaObject* member = &e;
            if (kind != 537 && kind != 540 && kind != 648) {
                member = &e.GetContact();
            }
            const std::int32_t own = e.GetId();
            const std::int32_t contact = e.GetContact().GetId();
            for (const std::int32_t id : {own, contact}) {
                if (id != -1) {
                    AddElement(id, e, *member);
                }
            }
            if (own != -1) {
                ++entries_[own].count;
            }
            if (contact != -1 && contact != own) {
                ++entries_[contact].count;
            }
        }
    }
    for (SELVData& page : selvPages) {
        AddElements(page.Modules());
        AddElements(page.Supplies());
    }
    for (SituatieSchemaData& plan : plans) {
        // SituatieSchemaData::GetElementById's order.
        // The families of the first walk are counted there already.
        AddPlanElements(plan.Plugs(), true);
        AddPlanElements(plan.LightPoints(), false);
        AddPlanElements(plan.Machines(), false);
        AddPlanElements(plan.Accessories(), true);
        AddPlanElements(plan.Inverters(), true);
        AddPlanElements(plan.Alarms(), false);
        AddPlanElements(plan.Switches(), true);
        AddPlanElements(plan.SolarPanels(), false);
    }
    // Taken after the pass: the pass itself makes, copies and changes no element.
    generation_ = ElementGeneration();
    made_ = true;
    walks_ = 0;
}

const ElementIdIndex::Entry* ElementIdIndex::Find(std::int32_t id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

bool ElementIdIndex::NoteWalk() {
    if (made_) {
        entries_.clear();
        made_ = false;
    }
    const std::uint64_t now = ElementGeneration();
    if (walkGeneration_ != now) {
        walkGeneration_ = now;
        walks_ = 0;
    }
    return ++walks_ >= kWalksBeforeIndex;
}

void ElementIdIndex::AddElement(std::int32_t id, CSituatieschemaObject& element, CSituatieschemaObject& member) {
    Entry& entry = entries_[id];
    if (!entry.element) {
        entry.element = &element;
        entry.member = &member;
    }
}

template <typename List> void ElementIdIndex::AddElements(List& list) {
    for (auto& e : list) {
        AddElement(e.GetId(), e, e);
        ++entries_[e.GetId()].count;
    }
}

template <typename List> void ElementIdIndex::AddPlanElements(List& list, bool counted) {
    for (auto& e : list) {
        Entry& entry = entries_[e.GetId()];
        if (!entry.planElement) {
            entry.planElement = &e;
        }
        if (!counted) {
            ++entry.count;
        }
    }
}

void ElementIdIndex::AddKey(const CSituatieschemaObject& element, std::int32_t id) {
    Keys& keys = keys_[&element];
    if (keys.count < 2 && (keys.count == 0 || keys.ids[0] != id)) {
        keys.ids[keys.count++] = id;
    }
}

void ElementIdIndex::MakeKeys() {
    if (keysMade_) {
        return;
    }
    keys_.clear();
    keys_.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) {
        if (entry.element) {
            AddKey(*entry.element, id);
        }
        if (entry.planElement && entry.planElement != entry.element) {
            AddKey(*entry.planElement, id);
        }
    }
    keysMade_ = true;
}

bool ElementIdIndex::Enter(CSituatieschemaObject& element, ElementHome home) {
    MakeKeys();
    if (keys_.contains(&element) && !Leave(&element)) {
        return false;
    }
    // The entries the walks would make for it, as Make makes them.
    CSituatieschemaObject* member = nullptr;
    bool planElement = false;
    std::vector<std::int32_t> ids{element.GetId()};
    switch (home) {
    case ElementHome::SituationPlan:
        planElement = true;
        if (dynamic_cast<Accessory*>(&element) || dynamic_cast<Switch*>(&element) || dynamic_cast<Plug*>(&element) ||
            dynamic_cast<Omvormer*>(&element)) {
            member = &element;
        }
        break;
    case ElementHome::Box:
        member = &element;
        if (auto* component = dynamic_cast<ExternalElement*>(&element)) {
            // A switching component stands in chains as the contact it embeds.
            const std::int32_t kind = component->GetKindId();
            if (kind != 537 && kind != 540 && kind != 648) {
                member = &component->GetContact();
            }
            const std::int32_t own = component->GetId();
            const std::int32_t contact = component->GetContact().GetId();
            ids.clear();
            if (own != -1) {
                ids.push_back(own);
            }
            if (contact != -1 && contact != own) {
                ids.push_back(contact);
            }
        }
        break;
    case ElementHome::HomeAutomation:
        member = &element;
        break;
    case ElementHome::None:
        break;
    }
    if (!member && !planElement) {
        return true;
    }
    for (const std::int32_t id : ids) {
        const auto it = entries_.find(id);
        if (it != entries_.end() && it->second.count > 0) {
            return false;
        }
    }
    for (const std::int32_t id : ids) {
        Entry& entry = entries_[id];
        entry.member = member;
        entry.element = member ? &element : nullptr;
        entry.planElement = planElement ? &element : nullptr;
        entry.count = 1;
        AddKey(element, id);
    }
    return true;
}

bool ElementIdIndex::Leave(const CQuorvantelixDraw* element) {
    MakeKeys();
    const auto keys = keys_.find(element);
    if (keys == keys_.end()) {
        return true;
    }
    bool alone = true;
    for (std::int32_t k = 0; k < keys->second.count; ++k) {
        const auto it = entries_.find(keys->second.ids[k]);
        if (it == entries_.end()) {
            continue;
        }
        Entry& entry = it->second;
        bool answered = false;
        if (entry.element == element) {
            entry.element = nullptr;
            entry.member = nullptr;
            answered = true;
        }
        if (entry.planElement == element) {
            entry.planElement = nullptr;
            answered = true;
        }
        if (--entry.count <= 0) {
            entries_.erase(it);
        } else if (answered) {
            // Another element of the id stands where the walks would find it next.
            alone = false;
        }
    }
    keys_.erase(keys);
    return alone;
}

void ElementIdIndex::Bless() {
    if (made_) {
        generation_ = ElementGeneration();
        walks_ = 0;
    }
}

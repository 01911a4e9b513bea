#include "view/circuits/ElementIdIndex.h"

#include "model/ElementGeneration.h"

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
            for (const std::int32_t id : {e.GetId(), e.GetContact().GetId()}) {
                if (id != -1) {
                    AddElement(id, e, *member);
                }
            }
        }
    }
    for (SELVData& page : selvPages) {
        AddElements(page.Modules());
        AddElements(page.Supplies());
    }
    for (SituatieSchemaData& plan : plans) {
        // SituatieSchemaData::GetElementById's order.
        AddPlanElements(plan.Plugs());
        AddPlanElements(plan.LightPoints());
        AddPlanElements(plan.Machines());
        AddPlanElements(plan.Accessories());
        AddPlanElements(plan.Inverters());
        AddPlanElements(plan.Alarms());
        AddPlanElements(plan.Switches());
        AddPlanElements(plan.SolarPanels());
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
    }
}

template <typename List> void ElementIdIndex::AddPlanElements(List& list) {
    for (auto& e : list) {
        Entry& entry = entries_[e.GetId()];
        if (!entry.planElement) {
            entry.planElement = &e;
        }
    }
}

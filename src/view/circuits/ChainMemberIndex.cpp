#include "view/circuits/ChainMemberIndex.h"

#include "model/ElementGeneration.h"

namespace {

// A pass over the pages costs about as much as this many walks to an id.
constexpr std::int32_t kWalksBeforeIndex = 16;

} // namespace

bool ChainMemberIndex::IsCurrent() const {
    return made_ && generation_ == ElementGeneration();
}

void ChainMemberIndex::Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes,
                            std::list<SELVData>& selvPages) {
    members_.clear();
    for (SituatieSchemaData& plan : plans) {
        // SituatieSchemaData::FindChainElementById's order.
        AddAll(plan.Accessories());
        AddAll(plan.Switches());
        AddAll(plan.Plugs());
        AddAll(plan.Inverters());
    }
    for (BoxData& box : boxes) {
        // A box answers a switch before a protection device before an other component.
        AddAll(box.Switches());
        AddAll(box.ProtectionDevices());
        for (ExternalElement& e : box.OtherComponents()) {
            // A switching component stands in chains as the contact it embeds.
            const std::int32_t kind = e.GetKindId();
            CSituatieschemaObject* member = &e;
            if (kind != 537 && kind != 540 && kind != 648) {
                member = &e.GetContact();
            }
            for (const std::int32_t id : {e.GetId(), e.GetContact().GetId()}) {
                if (id != -1) {
                    members_.try_emplace(id, member);
                }
            }
        }
    }
    for (SELVData& page : selvPages) {
        AddAll(page.Modules());
        AddAll(page.Supplies());
    }
    // Taken after the pass: the pass itself makes, copies and changes no element.
    generation_ = ElementGeneration();
    made_ = true;
    walks_ = 0;
}

CSituatieschemaObject* ChainMemberIndex::Find(std::int32_t id) const {
    const auto it = members_.find(id);
    return it == members_.end() ? nullptr : it->second;
}

bool ChainMemberIndex::NoteWalk() {
    if (made_) {
        members_.clear();
        made_ = false;
    }
    const std::uint64_t now = ElementGeneration();
    if (walkGeneration_ != now) {
        walkGeneration_ = now;
        walks_ = 0;
    }
    return ++walks_ >= kWalksBeforeIndex;
}

template <typename List> void ChainMemberIndex::AddAll(List& list) {
    for (auto& e : list) {
        members_.try_emplace(e.GetId(), &e);
    }
}

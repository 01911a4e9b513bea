/*
 * Answers which element an id belongs to without walking all pages again, giving the result the
 * page walks would give. NoteWalk counts walks until building pays off, Make fills the table in
 * the order of those walks, and IsCurrent compares the generation noted then with the present one.
 * Enter and Leave adjust the entries for a single element, using a reverse map from element to ids
 * that is built on first need, and Bless then accepts the new generation. The entries hold plain
 * pointers into the page lists, so they may be used only while the index is current.
 */
#include "view/circuits/ElementIdIndex.h"

#include "model/ElementGeneration.h"
#include "model/ExternalElement.h"

#include <vector>

namespace {

// A pass over the pages costs about as much as this many walks to an id.
constexpr std::int32_t kWalksBeforeIndex = 16;

// How far an id of the id index may lie from its place before the index
// scatters the ids over its table.
constexpr std::size_t kLongestProbe = 32;

} // namespace

// A generation that has moved on since Make or Bless means that elements may have been made, moved
// or destroyed, so the stored pointers must not be followed.
bool ElementIdIndex::IsCurrent() const {
    return made_ && generation_ == ElementGeneration();
}

void ElementIdIndex::Drop() {
    entries_.Clear();
    keys_.clear();
    keysMade_ = false;
    made_ = false;
    generation_ = 0;
    walkGeneration_ = 0;
    walks_ = 0;
}

// The first element added for an id keeps the entry, so the order of the calls below decides which
// of several elements with one id is found. Changing that order would make the index disagree with
// the walks it replaces.
void ElementIdIndex::Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes,
                          std::list<SELVData>& selvPages) {
    entries_.Clear();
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
        // A component can take two entries, one for its own id and one for its contact's.
        elements += box.Switches().size() + box.ProtectionDevices().size() + 2 * box.OtherComponents().size();
    }
    for (const SELVData& page : selvPages) {
        elements += page.Modules().size() + page.Supplies().size();
    }
    entries_.Reserve(elements);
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
            // Both ids lead to the same component. If they are equal, the second call finds the
            // entry taken and changes nothing.
            for (const std::int32_t id : {own, contact}) {
                if (id != -1) {
                    AddElement(id, e, *member);
                }
            }
            // Counts elements per id and not ids per element: own 40 and contact 41 add one to
            // each, while a component with 40 for both adds one in total. Leave relies on this
            // when it counts back down.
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
    return entries_.Find(id);
}

// Meant to be called for each walk that is done without the index. Returns true from the sixteenth
// walk within one generation on; a new generation starts the count again, so a phase of constant
// changes does not rebuild the table each time. A table left from before is emptied.
bool ElementIdIndex::NoteWalk() {
    if (made_) {
        entries_.Clear();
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

// Fills the separate answer for situation plans, where again the first element wins. The flag is
// true for lists that AddElements has already counted, such as plugs; light points are counted
// here for the first time.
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

// Two ids are enough, since a component has its own and its contact's and other elements have one.
// A repeated id is not stored twice.
void ElementIdIndex::AddKey(const CSituatieschemaObject& element, std::int32_t id) {
    Keys& keys = keys_[&element];
    if (keys.count < 2 && (keys.count == 0 || keys.ids[0] != id)) {
        keys.ids[keys.count++] = id;
    }
}

// The map is built from the finished entries and only when Enter or Leave needs it, so an index
// that is merely read does not pay for it.
void ElementIdIndex::MakeKeys() {
    if (keysMade_) {
        return;
    }
    keys_.clear();
    keys_.reserve(entries_.Size());
    entries_.ForEach([this](std::int32_t id, const Entry& entry) {
        if (entry.element) {
            AddKey(*entry.element, id);
        }
        if (entry.planElement && entry.planElement != entry.element) {
            AddKey(*entry.planElement, id);
        }
    });
    keysMade_ = true;
}

// Adds one element without a new pass. False means that the entries can no longer be trusted to
// match the walks and Make is needed; old entries of the element may already have been removed by
// then. An element entered before is taken out first, so it can come back under another id.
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
        // Only these four families are chain members on a plan. A light point, for example, gets a
        // plan entry while its element and member stay null.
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
        const Entry* entry = entries_.Find(id);
        // If the id is in use, the page order would decide which element comes first, and that is
        // not known here. All ids are checked before the first one is written, so a refusal leaves
        // no half-made entry.
        if (entry && entry->count > 0) {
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

// The pointer serves only as a key and is not followed. True means that the remaining entries
// still answer as the walks would, which includes an element that has no keys.
bool ElementIdIndex::Leave(const CQuorvantelixDraw* element) {
    MakeKeys();
    const auto keys = keys_.find(element);
    if (keys == keys_.end()) {
        return true;
    }
    bool alone = true;
    for (std::int32_t k = 0; k < keys->second.count; ++k) {
        const std::int32_t id = keys->second.ids[k];
        Entry* found = entries_.Find(id);
        if (!found) {
            continue;
        }
        Entry& entry = *found;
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
        // With two elements under id 40 and the answering one leaving, the count drops to 1 and
        // the entry stays without that answer. The other element is not known here, so the result
        // becomes false.
        if (--entry.count <= 0) {
            entries_.Erase(id);
        } else if (answered) {
            // Another element of the id stands where the walks would find it next.
            alone = false;
        }
    }
    keys_.erase(keys);
    return alone;
}

// Belongs after Enter and Leave have followed a change. Called without them, it would pass off
// outdated pointers as current.
void ElementIdIndex::Bless() {
    if (made_) {
        generation_ = ElementGeneration();
        walks_ = 0;
    }
}

// --- the flat table of entries ---

void ElementIdIndex::Table::Reserve(std::size_t ids) {
    // At most three quarters full.
    std::size_t capacity = 16;
    // For 100 ids the capacity goes from 16 to 256, because 128 * 3 is 384 and still below 400. It
    // stays a power of two, which the masks in the probing depend on.
    while (capacity * 3 < ids * 4) {
        capacity *= 2;
    }
    if (capacity > slots_.size()) {
        Grow(capacity);
    }
}

// The slots are kept for the next filling, and an empty table is not swept. Resetting scatter_
// lets the next filling try the plain placement again.
void ElementIdIndex::Table::Clear() {
    if (used_ != 0) {
        for (Slot& slot : slots_) {
            slot = Slot();
        }
        used_ = 0;
    }
    scatter_ = false;
}

// Gives the slot of the id or, if it is absent, the empty slot where it would go. The table must
// have slots: with none, the mask would wrap round, so the callers check used_ or grow first.
std::size_t ElementIdIndex::Table::Locate(std::int32_t id) const {
    // Never full: an empty slot ends every probe.
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Home(id);
    while (slots_[at].used && slots_[at].id != id) {
        at = (at + 1) & mask;
    }
    return at;
}

ElementIdIndex::Entry* ElementIdIndex::Table::Find(std::int32_t id) {
    if (used_ == 0) {
        return nullptr;
    }
    Slot& slot = slots_[Locate(id)];
    return slot.used ? &slot.entry : nullptr;
}

const ElementIdIndex::Entry* ElementIdIndex::Table::Find(std::int32_t id) const {
    if (used_ == 0) {
        return nullptr;
    }
    const Slot& slot = slots_[Locate(id)];
    return slot.used ? &slot.entry : nullptr;
}

ElementIdIndex::Entry& ElementIdIndex::Table::operator[](std::int32_t id) {
    // With 16 slots twelve entries fit, since 12 * 4 is not above 48, and the next call doubles
    // the table. Growing moves the entries, so a reference from an earlier call must not be kept
    // across this one.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        Grow(slots_.empty() ? 16 : slots_.size() * 2);
    }
    std::size_t at = Locate(id);
    // The mask makes the distance right across the end of the table: from home 14 to slot 1 of 16
    // it is 3.
    if (!scatter_ && ((at - Home(id)) & (slots_.size() - 1)) > kLongestProbe) {
        scatter_ = true;
        // Same size, but all entries are placed anew, since their home slots differ once scatter_
        // is set.
        Grow(slots_.size());
        at = Locate(id);
    }
    Slot& slot = slots_[at];
    if (!slot.used) {
        slot.used = true;
        slot.id = id;
        slot.entry = Entry();
        ++used_;
    }
    return slot.entry;
}

// Leaves no marker behind, because Locate stops at the first empty slot and would miss entries
// beyond a plain gap. Entries may move, so pointers from Find do not survive the call.
void ElementIdIndex::Table::Erase(std::int32_t id) {
    if (used_ == 0) {
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Locate(id);
    if (!slots_[hole].used) {
        return;
    }
    slots_[hole] = Slot();
    --used_;
    // The entries after the hole that would no longer be found move back into it.
    for (std::size_t next = (hole + 1) & mask; slots_[next].used; next = (next + 1) & mask) {
        // Take two entries with home 5 in slots 5 and 6: erasing the first moves the second to 5
        // and the hole to 6. An entry in slot 7 with home 7 then stays, because its search does
        // not start before the hole.
        const std::size_t home = Home(slots_[next].id);
        // Whether home lies cyclically in (hole, next]: then the entry stays.
        const bool stays = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!stays) {
            slots_[hole] = slots_[next];
            slots_[next] = Slot();
            hole = next;
        }
    }
}

// The old slots are kept aside until placing has succeeded, so a second attempt can start from
// them. That attempt cannot fail, because the probe limit is not applied once scatter_ is set.
void ElementIdIndex::Table::Grow(std::size_t capacity) {
    std::vector<Slot> old;
    old.swap(slots_);
    if (!PlaceAll(old, capacity)) {
        scatter_ = true;
        PlaceAll(old, capacity);
    }
}

bool ElementIdIndex::Table::PlaceAll(const std::vector<Slot>& from, std::size_t capacity) {
    slots_.assign(capacity, Slot());
    shift_ = 32;
    // Takes one off for each halving: a capacity of 256 takes eight and leaves 24.
    for (std::size_t c = capacity; c > 1; c /= 2) {
        --shift_;
    }
    used_ = 0;
    for (const Slot& slot : from) {
        if (!slot.used) {
            continue;
        }
        const std::size_t at = Locate(slot.id);
        if (!scatter_ && ((at - Home(slot.id)) & (capacity - 1)) > kLongestProbe) {
            // Some entries are missing from the table at this point, so the caller has to place
            // them all again.
            return false;
        }
        slots_[at] = slot;
        ++used_;
    }
    return true;
}

/*
 * Finds which elements may be switched or fed through an id by searching id tokens rather than
 * building every chain. Make turns page elements into nodes, files each under the tokens of its
 * switched-by text, and gives the ones the walk reads a stop with a sortable place. Visit goes
 * from id to holders to their ids until nothing new is met, then sorts the stops found. Nodes and
 * stops are numbered by their position in vectors that lose no entry before the next Make, so
 * stored numbers stay valid. Leave, Enter and Relink carry changes in and Bless ends them; after a
 * refusal Make is needed.
 */
#include "view/circuits/SwitchedThroughIndex.h"

#include "model/ElementGeneration.h"
#include "model/ExternalElement.h"
#include "view/circuits/ChainText.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::int32_t kController = 537;
constexpr std::int32_t kInternalDimmer = 813;
constexpr std::int32_t kInputModule = 656;

// A list of the walk: its part (boxes, home-automation pages, plans), its
// page and which of the page's lists it is; the walk reads the lists in
// that order, and a list's elements in theirs.
enum Part : std::uint64_t { kBoxes = 0, kHomeAutomation = 1, kPlans = 2 };
enum BoxList : std::uint64_t { kComponents = 0, kDevices = 1, kBoxSwitches = 2 };
enum SelvList : std::uint64_t { kModules = 0, kSupplies = 1 };
enum PlanList : std::uint64_t {
    kPlugs = 0,
    kLights = 1,
    kMachines = 2,
    kAccessories = 3,
    kSwitches = 4,
    kPanels = 5,
    kInverters = 6
};

// Packs the walk's order into the high bits: part from bit 60, page in bits 40 to 59, list from
// bit 32. The low 32 bits stay zero for an element's place, so comparing whole numbers compares
// part, page, list and place in turn. Switches of plan 3 give 2<<60 | 3<<40 | 4<<32.
std::uint64_t ListKey(Part part, std::int32_t page, std::uint64_t list) {
    return (static_cast<std::uint64_t>(part) << 60) | (static_cast<std::uint64_t>(page & 0xFFFFF) << 40) | (list << 32);
}

// A list's places are spaced, the first one in the middle of the range, so
// that elements entering at either end find room.
constexpr std::uint64_t kFirstPlace = std::uint64_t{1} << 31;
// From 2^31 in steps of 256 there are 8388607 further places towards either end before Enter meets
// 0 or 2^32 and refuses.
constexpr std::uint64_t kPlaceStep = 256;

} // namespace

bool SwitchedThroughIndex::IsCurrent() const {
    return made_ && generation_ == ElementGeneration() && linkGeneration_ == LinkGeneration();
}

// Make, Enter and Relink all ask here, so an element gets the same role and list however it comes
// in. The casts are tried in turn and the first match decides. On false, place is left as it was
// and the caller must not use it.
bool SwitchedThroughIndex::PlaceOf(CSituatieschemaObject& element, ElementHome home, std::int32_t page, Place& place) {
    const std::int32_t kind = element.GetKindId();
    switch (home) {
    case ElementHome::Box:
        if (dynamic_cast<ExternalElement*>(&element)) {
            place = {true, kind == kController ? Role::Controller : Role::Component,
                     ListKey(kBoxes, page, kComponents)};
        } else if (dynamic_cast<CProtectObject*>(&element)) {
            place = {true, Role::Device, ListKey(kBoxes, page, kDevices)};
        } else if (dynamic_cast<Switch*>(&element)) {
            // A box switch of another kind still gets a list and becomes a node, because chains
            // can pass through it without the walk asking it.
            place = {kind == kInternalDimmer, kind == kInternalDimmer ? Role::Dimmer : Role::Component,
                     ListKey(kBoxes, page, kBoxSwitches)};
        } else {
            return false;
        }
        return true;
    case ElementHome::HomeAutomation:
        if (dynamic_cast<SELVElement*>(&element)) {
            place = {kind == kInputModule, kind == kInputModule ? Role::Input : Role::Component,
                     ListKey(kHomeAutomation, page, kModules)};
        } else if (dynamic_cast<ExternalElement*>(&element)) {
            place = {false, Role::Component, ListKey(kHomeAutomation, page, kSupplies)};
        } else {
            return false;
        }
        return true;
    case ElementHome::SituationPlan:
        if (dynamic_cast<Plug*>(&element)) {
            place = {true, Role::Plug, ListKey(kPlans, page, kPlugs)};
        } else if (dynamic_cast<LightPoint*>(&element)) {
            place = {true, Role::LightPoint, ListKey(kPlans, page, kLights)};
        } else if (dynamic_cast<Machine*>(&element)) {
            place = {true, Role::Machine, ListKey(kPlans, page, kMachines)};
        } else if (dynamic_cast<Accessory*>(&element)) {
            // Meter cabinets, transformers and junction boxes are not asked.
            const bool asked = kind != 796 && kind != 534 && kind != 845;
            place = {asked, asked ? Role::Accessory : Role::Component, ListKey(kPlans, page, kAccessories)};
        } else if (dynamic_cast<Switch*>(&element)) {
            place = {true, Role::Switch, ListKey(kPlans, page, kSwitches)};
        } else if (dynamic_cast<SolarPanel*>(&element)) {
            place = {true, Role::SolarPanel, ListKey(kPlans, page, kPanels)};
        } else if (dynamic_cast<Omvormer*>(&element)) {
            place = {false, Role::Component, ListKey(kPlans, page, kInverters)};
        } else {
            // Alarms: no chain the walk reads passes them.
            return false;
        }
        return true;
    case ElementHome::None:
        break;
    }
    return false;
}

void SwitchedThroughIndex::Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes,
                                std::list<SELVData>& selvPages) {
    stops_.clear();
    nodes_.clear();
    nodeOf_.clear();
    always_.clear();
    inputs_.clear();
    holders_.clear();
    companions_.clear();
    ends_.clear();
    // The stops in the walk's order, and the elements a chain passes through
    // that the walk does not read: a box's switches and contacts, a plan's
    // inverters, a home-automation page's other modules and supplies.
    const auto addAll = [&](auto& list, ElementHome home, std::int32_t page) {
        std::uint64_t ordinal = kFirstPlace;
        for (auto& element : list) {
            Place place;
            if (PlaceOf(element, home, page, place)) {
                AddElement(element, place, page, place.list | ordinal);
                // Keeps the first place and moves the last: three elements leave 2^31 and 2^31 +
                // 512 here, from which Enter counts on.
                ends_[place.list] = {ends_.contains(place.list) ? ends_[place.list].first : ordinal, ordinal};
            }
            ordinal += kPlaceStep;
        }
    };
    std::int32_t page = 0;
    for (BoxData& box : boxes) {
        addAll(box.OtherComponents(), ElementHome::Box, page);
        addAll(box.ProtectionDevices(), ElementHome::Box, page);
        addAll(box.Switches(), ElementHome::Box, page);
        ++page;
    }
    page = 0;
    for (SELVData& selv : selvPages) {
        addAll(selv.Modules(), ElementHome::HomeAutomation, page);
        addAll(selv.Supplies(), ElementHome::HomeAutomation, page);
        ++page;
    }
    page = 0;
    for (SituatieSchemaData& plan : plans) {
        addAll(plan.Plugs(), ElementHome::SituationPlan, page);
        addAll(plan.LightPoints(), ElementHome::SituationPlan, page);
        addAll(plan.Machines(), ElementHome::SituationPlan, page);
        addAll(plan.Accessories(), ElementHome::SituationPlan, page);
        addAll(plan.Switches(), ElementHome::SituationPlan, page);
        addAll(plan.SolarPanels(), ElementHome::SituationPlan, page);
        addAll(plan.Inverters(), ElementHome::SituationPlan, page);
        ++page;
    }
    // Marks start at 0 and the first search is number 1, so no node looks met already.
    met_.assign(nodes_.size(), 0);
    search_ = 0;
    // Must come before Bless, which does nothing for an unmade index.
    made_ = true;
    // Taken after the pass: the pass itself makes, copies and changes no element.
    Bless();
}

// With 5 switched by 3 and 7 switched by 5, asking for 3 meets the holder 5, pushes token 5, meets
// 7, pushes 7 and finds no more holders: the stops of 5 and 7 are the candidates. The order in
// which tokens are followed does not matter, since the result is sorted at the end.
void SwitchedThroughIndex::Visit(std::int32_t id, std::vector<std::int32_t>& positions) {
    positions.clear();
    // When the counter wraps to 0 the old marks could equal a coming search number, so they are
    // wiped and counting starts again at 1.
    if (++search_ == 0) {
        std::fill(met_.begin(), met_.end(), 0);
        search_ = 1;
    }
    tokens_.clear();
    PushTokensOf(id);
    while (!tokens_.empty()) {
        const std::int32_t token = tokens_.back();
        tokens_.pop_back();
        const auto holders = holders_.find(token);
        if (holders == holders_.end()) {
            continue;
        }
        for (const std::int32_t n : holders->second) {
            std::uint32_t& met = met_[static_cast<std::size_t>(n)];
            const Node& node = nodes_[static_cast<std::size_t>(n)];
            // The mark also ends loops, as when two elements name each other. A node that left is
            // still listed under its tokens, so it is passed over here and its own id is not
            // followed.
            if (met == search_ || node.gone) {
                continue;
            }
            met = search_;
            // Controllers and dimmers have -1 here, as they are appended from always_ below and
            // would otherwise come twice. Their ids are still followed.
            if (node.stop >= 0) {
                positions.push_back(node.stop);
            }
            PushTokensOf(node.id);
        }
    }
    positions.insert(positions.end(), always_.begin(), always_.end());
    SortByOrder(positions);
}

void SwitchedThroughIndex::Leave(const CQuorvantelixDraw* element) {
    const auto it = nodeOf_.find(element);
    if (it == nodeOf_.end()) {
        return;
    }
    Node& node = nodes_[static_cast<std::size_t>(it->second)];
    node.gone = true;
    if (node.own >= 0) {
        // The stop keeps its slot so that the positions of the others hold. It is taken out of
        // always_ and inputs_, which are handed out without a check for gone nodes.
        stops_[static_cast<std::size_t>(node.own)].element = nullptr;
        std::erase(always_, node.own);
        std::erase(inputs_, node.own);
    }
    // The address may be used again by a later element, which must not be taken for this one.
    nodeOf_.erase(it);
}

bool SwitchedThroughIndex::Enter(CSituatieschemaObject& element, ElementHome home, std::int32_t page, bool atBack) {
    Place place;
    if (!PlaceOf(element, home, page, place)) {
        // An element without a place has nothing to record, so the index still stands.
        return true;
    }
    // An element that is already known, as after a move, gives up its old node and stop first, or
    // it would answer twice.
    Leave(&element);
    const auto ends = ends_.find(place.list);
    std::uint64_t ordinal = kFirstPlace;
    if (ends != ends_.end()) {
        // The ends are not drawn in when elements leave, so a newcomer goes beyond each place
        // taken before, even in a list that has become empty.
        ordinal = atBack ? ends->second.second + kPlaceStep : ends->second.first - kPlaceStep;
        if (ordinal == 0 || ordinal >= (std::uint64_t{1} << 32)) {
            made_ = false;
            return false;
        }
        (atBack ? ends->second.second : ends->second.first) = ordinal;
    } else {
        ends_[place.list] = {ordinal, ordinal};
    }
    AddElement(element, place, page, place.list | ordinal);
    // AddElement may have added two nodes, a component and its contact; each needs a mark before
    // the next Visit reads it.
    met_.resize(nodes_.size(), 0);
    // AddStop appends, but the newcomer may belong at the front of its list or on an earlier page.
    SortByOrder(always_);
    SortByOrder(inputs_);
    return true;
}

bool SwitchedThroughIndex::Relink(CSituatieschemaObject& element, ElementHome home) {
    const auto it = nodeOf_.find(&element);
    if (it == nodeOf_.end()) {
        return true;
    }
    const std::int32_t n = it->second;
    const Node& node = nodes_[static_cast<std::size_t>(n)];
    // Its role as it stands, against the role its kind gives it now.
    const bool wasStop = node.own >= 0;
    const Stop* stop = wasStop ? &stops_[static_cast<std::size_t>(node.own)] : nullptr;
    Place place;
    // The page is unknown for a node that is no stop, and 0 serves because just the stop flag and
    // role are compared. A component turning into kind 537 becomes a Controller, which is kept in
    // always_ and has no candidate position, so the change is refused.
    if (!PlaceOf(element, home, stop ? stop->page : 0, place) || place.stop != wasStop ||
        (stop && place.role != stop->role)) {
        made_ = false;
        return false;
    }
    nodes_[static_cast<std::size_t>(n)].id = element.GetId();
    // Tokens of the earlier text stay filed, so the element may still come up for them. That adds
    // a candidate but loses none.
    AddTokens(element, n);
    if (auto* component = dynamic_cast<ExternalElement*>(&element)) {
        AddCompanions(component->GetId(), component->GetContact().GetId());
    }
    return true;
}

void SwitchedThroughIndex::Bless() {
    if (made_) {
        generation_ = ElementGeneration();
        linkGeneration_ = LinkGeneration();
    }
}

void SwitchedThroughIndex::AddElement(CSituatieschemaObject& element, const Place& place, std::int32_t page,
                                      std::uint64_t order) {
    if (place.stop) {
        AddStop(element, place.role, page, order);
    } else {
        AddNode(element, -1, -1);
    }
    if (auto* component = dynamic_cast<ExternalElement*>(&element)) {
        // A box component's contact is what chains pass through; a supply's
        // contact is only another id of the supply.
        if ((place.list >> 60) == kBoxes) {
            AddNode(component->GetContact(), -1, -1);
        }
        AddCompanions(component->GetId(), component->GetContact().GetId());
    }
}

void SwitchedThroughIndex::AddNode(CSituatieschemaObject& element, std::int32_t stop, std::int32_t own) {
    const auto n = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back({element.GetId(), stop, own, false});
    nodeOf_[&element] = n;
    AddTokens(element, n);
}

void SwitchedThroughIndex::AddTokens(const CSituatieschemaObject& element, std::int32_t node) {
    // Every token the chain building or its cache check may read, as they read it.
    for (std::wstring_view text = element.GetSwitchedBy(); !text.empty();) {
        std::vector<std::int32_t>& holders = holders_[view_detail::TakeToken(text)];
        // A node's tokens are added in one go, so looking at the last holder is enough for a text
        // that names 3, 5 and 3 again. After Relink a node can be listed twice, which the marks in
        // Visit absorb.
        if (holders.empty() || holders.back() != node) {
            holders.push_back(node);
        }
    }
}

// Records the position as own for each stop, so that Leave and Relink can find it, but as a
// candidate position just for those not in always_.
void SwitchedThroughIndex::AddStop(CSituatieschemaObject& element, Role role, std::int32_t page, std::uint64_t order) {
    const auto position = static_cast<std::int32_t>(stops_.size());
    stops_.push_back({&element, role, page, order});
    if (role == Role::Controller || role == Role::Dimmer) {
        always_.push_back(position);
        AddNode(element, -1, position);
        return;
    }
    if (role == Role::Input) {
        inputs_.push_back(position);
    }
    AddNode(element, position, position);
}

// Links the two ids both ways, so a question by either finds texts that name the other. Relink may
// bring the same pair again, hence the check for duplicates.
void SwitchedThroughIndex::AddCompanions(std::int32_t a, std::int32_t b) {
    if (a == b) {
        return;
    }
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        std::vector<std::int32_t>& list = companions_[from];
        if (std::find(list.begin(), list.end(), to) == list.end()) {
            list.push_back(to);
        }
    }
}

// Goes one step: companions of a companion are not added.
void SwitchedThroughIndex::PushTokensOf(std::int32_t id) {
    tokens_.push_back(id);
    const auto it = companions_.find(id);
    if (it != companions_.end()) {
        tokens_.insert(tokens_.end(), it->second.begin(), it->second.end());
    }
}

void SwitchedThroughIndex::SortByOrder(std::vector<std::int32_t>& positions) const {
    std::sort(positions.begin(), positions.end(), [&](std::int32_t a, std::int32_t b) {
        return stops_[static_cast<std::size_t>(a)].order < stops_[static_cast<std::size_t>(b)].order;
    });
}

// Finding the symbols of a situation plan: by element id, by kind and index,
// by type name and label, and by a point on the plan. Each walk follows its
// own order of the lists, which decides which symbol a lookup finds first.
#include "pages/SituatieSchemaData.h"

#include "pages/PageLists.h"
#include "pages/SituatieSchemaDataFamilies.h"

#include <type_traits>

namespace {

// Returns a pointer into the list itself, so a caller changes the stored symbol. A std::list keeps
// its elements in place, so the pointer survives insertions and the removal of other symbols, but
// not the removal of this one. An unknown id or an empty list gives null.
template <typename T> T* FindById(std::list<T>& elements, std::int32_t id) {
    for (T& element : elements) {
        if (element.GetId() == id) {
            return &element;
        }
    }
    return nullptr;
}

// The first symbol of the list whose hit region holds the point, as an index;
// a switch must also lead its group.
template <typename T>
bool HitIn(const std::list<T>& elements, platform::Point point, std::int32_t& index, std::int32_t& kind) {
    std::int32_t at = 0;
    for (const T& element : elements) {
        // The region first: the group test builds texts, the region test nothing.
        if (element.HitTest(point)) {
            bool counts = true;
            // Decided at compile time, so only the Switch version calls GetPositionInLinks and the
            // other symbol types need no such method. A switch that does not lead its group is
            // passed over, and the walk goes on to later switches under the same point.
            if constexpr (std::is_same_v<T, Switch>) {
                counts = element.GetPositionInLinks() == L"1";
            }
            if (counts) {
                index = at;
                kind = element.GetKindId();
                return true;
            }
        }
        // Passed-over symbols count too, so the index is the place in the full list: a hit on the
        // third symbol gives 2.
        ++at;
    }
    return false;
}

} // namespace

std::int32_t SituatieSchemaData::FindPlugById(std::int32_t id) const {
    return IndexOfId(plugs_, id);
}

std::int32_t SituatieSchemaData::FindLightPointById(std::int32_t id) const {
    return IndexOfId(lightPoints_, id);
}

std::int32_t SituatieSchemaData::FindMachineById(std::int32_t id) const {
    return IndexOfId(machines_, id);
}

std::int32_t SituatieSchemaData::FindSwitchById(std::int32_t id) const {
    return IndexOfId(switches_, id);
}

std::int32_t SituatieSchemaData::FindTelecomById(std::int32_t id) const {
    return IndexOfId(telecoms_, id);
}

std::int32_t SituatieSchemaData::FindAccessoryById(std::int32_t id) const {
    return IndexOfId(accessories_, id);
}

std::int32_t SituatieSchemaData::FindOmvormerById(std::int32_t id) const {
    return IndexOfId(inverters_, id);
}

std::int32_t SituatieSchemaData::FindAlarmById(std::int32_t id) const {
    return IndexOfId(alarms_, id);
}

std::int32_t SituatieSchemaData::FindSolarPanelById(std::int32_t id) const {
    return IndexOfId(solarPanels_, id);
}

CSituatieschemaObject* SituatieSchemaData::GetElementById(std::int32_t id) {
    // Each || stops at the first pointer that is not null, so the order of the lists decides
    // between equal ids. Telecom outlets are not searched here, though FindElementById does search
    // them.
    CSituatieschemaObject* found = nullptr;
    (found = FindById(plugs_, id)) || (found = FindById(lightPoints_, id)) || (found = FindById(machines_, id)) ||
        (found = FindById(accessories_, id)) || (found = FindById(inverters_, id)) || (found = FindById(alarms_, id)) ||
        (found = FindById(switches_, id)) || (found = FindById(solarPanels_, id));
    return found;
}

std::int32_t SituatieSchemaData::FindElementById(std::int32_t id) const {
    // -1 is the miss value that moves the search on to the next list. The result is a place within
    // the list that matched and does not say which list that was: 0 may be the first plug or the
    // first machine.
    std::int32_t index = -1;
    (void)((index = IndexOfId(plugs_, id)) != -1 || (index = IndexOfId(lightPoints_, id)) != -1 ||
           (index = IndexOfId(machines_, id)) != -1 || (index = IndexOfId(accessories_, id)) != -1 ||
           (index = IndexOfId(inverters_, id)) != -1 || (index = IndexOfId(telecoms_, id)) != -1 ||
           (index = IndexOfId(alarms_, id)) != -1 || (index = IndexOfId(switches_, id)) != -1 ||
           (index = IndexOfId(solarPanels_, id)) != -1);
    return index;
}

CSituatieschemaObject* SituatieSchemaData::FindChainElementById(std::int32_t id) {
    CSituatieschemaObject* found = nullptr;
    (found = FindById(accessories_, id)) || (found = FindById(switches_, id)) || (found = FindById(plugs_, id)) ||
        (found = FindById(inverters_, id));
    return found;
}

Accessory* SituatieSchemaData::FindJunctionBoxById(std::int32_t id) {
    for (Accessory& accessory : accessories_) {
        // Both tests must hold: an accessory of another kind with this id is passed over.
        if (accessory.GetKindId() == 845 && accessory.GetId() == id) {
            return &accessory;
        }
    }
    return nullptr;
}

CQuorvantelixDraw* SituatieSchemaData::GetElementAt(std::int32_t kind, std::int32_t index) {
    // The family is worked out from a symbol, so a temporary one takes the kind just to be
    // classified.
    CQuorvantelixDraw probe;
    probe.SetKindId(kind, false, false);
    const Family family =
        FamilyOf(probe, {Family::Plugs, Family::LightPoints, Family::Machines, Family::Switches, Family::Telecoms,
                         Family::Accessories, Family::Inverters, Family::Alarms, Family::SolarPanels});
    if (family == Family::None) {
        return nullptr;
    }
    // The index counts within the whole list of the family, not among the symbols of this kind
    // alone. HitTest reports its kind and index in the same terms, so its results can be passed on
    // here.
    return VisitList(family, [&](auto& list) -> CQuorvantelixDraw* { return ElementAt(list, index); });
}

Accessory* SituatieSchemaData::FindAccessory(const std::wstring& typeName, const std::wstring& label,
                                             std::int32_t placement, std::int32_t& index) {
    std::int32_t at = 0;
    for (Accessory& accessory : accessories_) {
        const bool placed = accessory.GetStart() != platform::Point{-1, -1};
        // -1 accepts every accessory, 1 those with a start point and 0 those still at {-1, -1};
        // another value accepts none.
        const bool passes = placement == -1 || (placement == 1 && placed) || (placement == 0 && !placed);
        if (passes && accessory.GetTypeName() == typeName && accessory.GetLabel() == label) {
            // Written on a match alone, so after a null result the caller's index still has its
            // old value.
            index = at;
            return &accessory;
        }
        ++at;
    }
    return nullptr;
}

std::int32_t SituatieSchemaData::HitTest(platform::Point point, std::int32_t& index) const {
    // Stays the answer when no list reports a hit, and index is then left as the caller set it.
    // Where symbols of several families overlap, the earliest family in the chain wins, plugs
    // before all others.
    std::int32_t kind = CQuorvantelixDraw::kKindNone;
    (void)(HitIn(plugs_, point, index, kind) || HitIn(lightPoints_, point, index, kind) ||
           HitIn(machines_, point, index, kind) || HitIn(switches_, point, index, kind) ||
           HitIn(telecoms_, point, index, kind) || HitIn(accessories_, point, index, kind) ||
           HitIn(inverters_, point, index, kind) || HitIn(alarms_, point, index, kind) ||
           HitIn(solarPanels_, point, index, kind));
    return kind;
}

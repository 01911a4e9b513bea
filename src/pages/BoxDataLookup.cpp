// Finding the components of a distribution box again: by a point on the box
// page, a rectangle, a place on a cabinet design, an element id, a kind and
// index, a designation or label, and a point on a single-line-diagram sheet;
// and the diagram positions the components record.
#include "pages/BoxData.h"

#include "pages/BoxDataText.h"
#include "pages/PageLists.h"

#include <cstdint>
#include <type_traits>

using namespace box_detail;

namespace {

// HitTest reports these codes instead of a kind when the point is on a link region.
// GetComponentByKindAndIndex maps them back to the same lists, so the two places must change
// together.
constexpr std::int32_t kDeviceLinkHit = -4;
constexpr std::int32_t kComponentLinkHit = -5;

// Calls f for every component of the lists, in the order given, until f answers true.
template <typename F, typename... Lists> bool AnyIn(F&& f, Lists&... lists) {
    // The fold over || goes through the lists from left to right and skips the remaining ones
    // after a true answer. An f that always answers false therefore visits every component, as
    // ScaleDiagramPositions needs.
    return ([&] {
        for (auto& element : lists) {
            if (f(element)) {
                return true;
            }
        }
        return false;
    }() || ...);
}

// The first element of the list under the point, by its hit region and then,
// for a box component (linked to what feeds it), by its link region.
template <typename T>
bool HitIn(const std::list<T>& elements, platform::Point point, std::int32_t linkCode, std::int32_t& index,
           std::int32_t& kind) {
    // index and kind are written only on a hit, so a miss leaves the caller's values as they were.
    // The first element hit in either region wins, even if a later element's own region holds the
    // point too.
    std::int32_t at = 0;
    for (const T& element : elements) {
        bool hit = false;
        if (element.HitTest(point)) {
            hit = true;
            kind = element.GetKindId();
        } else if constexpr (std::is_base_of_v<CBoxObject, T>) {
            // The branch is compiled only for types derived from CBoxObject, so other element
            // types need no HitTestLink.
            if (element.HitTestLink(point)) {
                hit = true;
                kind = linkCode;
            }
        }
        if (hit) {
            index = at;
            return true;
        }
        ++at;
    }
    return false;
}

// Whether one of the element's diagram positions on the sheet holds the point;
// the k-th sheet name belongs to the k-th rectangle.
bool HasPositionAt(const CSituatieschemaObject& element, platform::Point point, const std::wstring& sheetName) {
    const auto& sheets = element.GetPositionSheets();
    const auto& rects = element.GetPositionRects();
    // Stops at the shorter of the two lists; a sheet name without a rectangle, or the reverse, is
    // ignored.
    for (std::size_t k = 0; k < sheets.size() && k < rects.size(); ++k) {
        if (sheets[k] == sheetName && rects[k].Contains(point)) {
            return true;
        }
    }
    return false;
}

// Compares either the label or the circuit name, exactly and in list order, so of several equal
// ones the first is returned.
template <typename T> T* FirstWith(std::list<T>& elements, const std::wstring& text, bool byLabel) {
    for (T& element : elements) {
        if ((byLabel ? element.GetLabel() : element.GetCircuitName()) == text) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace

// The visitor answers false each time so that no component is left out. The result tells whether
// found holds anything, which includes what the caller had put there before.
bool BoxData::CollectInRect(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect) {
    AnyIn(
        [&](CQuorvantelixDraw& element) {
            element.CollectIfInside(found, rect);
            return false;
        },
        protectionDevices_, otherComponents_, switches_);
    return !found.empty();
}

// The lists are asked in the order devices, other components, switches, and the first hit ends the
// search. kind and index belong together, as the index counts within one list: a hit on the link
// of the third device gives -4 and 2. On a miss the result is kKindNone and index is not touched.
std::int32_t BoxData::HitTest(platform::Point point, std::int32_t& index) const {
    std::int32_t kind = CQuorvantelixDraw::kKindNone;
    (void)(HitIn(protectionDevices_, point, kDeviceLinkHit, index, kind) ||
           HitIn(otherComponents_, point, kComponentLinkHit, index, kind) || HitIn(switches_, point, 0, index, kind));
    return kind;
}

// Matches only the column where a component starts. One that begins further left and merely covers
// the column is not found; IsModuleBoundary is the method that looks at widths.
CSituatieschemaObject* BoxData::FindComponentAtDesignPosition(const std::wstring& designName, std::int32_t row,
                                                              std::int32_t column) {
    CSituatieschemaObject* found = nullptr;
    AnyIn(
        [&](CSituatieschemaObject& element) {
            if (element.GetDesignName() == designName && element.GetDesignRow() == row &&
                element.GetDesignColumn() == column) {
                found = &element;
            }
            return found != nullptr;
        },
        protectionDevices_, otherComponents_, switches_);
    return found;
}

CSituatieschemaObject* BoxData::FindComponentAtDesignPoint(const std::wstring& designName, platform::Point point,
                                                           double modulePitch, double rowPitch,
                                                           platform::Point origin) {
    CSituatieschemaObject* found = nullptr;
    AnyIn(
        [&](CSituatieschemaObject& element) {
            if (element.GetDesignName() == designName &&
                element.GetDesignRect(modulePitch, rowPitch, origin).Contains(point)) {
                found = &element;
            }
            return found != nullptr;
        },
        protectionDevices_, otherComponents_, switches_);
    return found;
}

// False only when the column lies inside another component. One at column 3 with width 2 covers 3
// and 4: column 3 is its own start and gives true, column 4 gives false, and column 5 is free and
// gives true. The component with excludedId is passed over, so it does not block itself.
bool BoxData::IsModuleBoundary(const std::wstring& designName, std::int32_t row, std::int32_t column,
                               std::int32_t excludedId) const {
    std::int32_t coveringColumn = column;
    AnyIn(
        [&](const CSituatieschemaObject& element) {
            if (element.GetId() == excludedId || element.GetDesignName() != designName ||
                element.GetDesignRow() != row) {
                return false;
            }
            // The 64-bit start keeps the sum of column and width below from overflowing 32 bits.
            const std::int64_t first = element.GetDesignColumn();
            if (first <= column && first + element.GetDesignWidth() > column) {
                coveringColumn = element.GetDesignColumn();
                return true;
            }
            return false;
        },
        protectionDevices_, otherComponents_, switches_);
    return coveringColumn == column;
}

CProtectObject* BoxData::GetProtectionDeviceByDesignation(const std::wstring& designation) {
    return FirstWith(protectionDevices_, designation, false);
}

Switch* BoxData::GetSwitchByLabel(const std::wstring& label) {
    return FirstWith(switches_, label, true);
}

// Components can be without a circuit name, so an empty text is turned away first; otherwise it
// would match the first unnamed one.
ExternalElement* BoxData::FindOtherComponentByDesignation(const std::wstring& designation) {
    return designation.empty() ? nullptr : FirstWith(otherComponents_, designation, false);
}

// Other components come before protection devices, so a component wins when both carry the same
// designation. Switches are searched last and by label, without the part up to the first colon:
// K1:S2 looks for S2.
CSituatieschemaObject* BoxData::FindComponentByDesignation(const std::wstring& text) {
    if (ExternalElement* component = FindOtherComponentByDesignation(text)) {
        return component;
    }
    if (CProtectObject* device = GetProtectionDeviceByDesignation(text)) {
        return device;
    }
    const std::size_t colon = text.find(L':');
    return GetSwitchByLabel(colon == std::wstring::npos ? text : text.substr(colon + 1));
}

std::int32_t BoxData::FindProtectionDeviceById(std::int32_t id) const {
    return IndexOfId(protectionDevices_, id);
}

std::int32_t BoxData::FindSwitchById(std::int32_t id) const {
    return IndexOfId(switches_, id);
}

// A component also answers to the id of its contact, so both ids lead to the same index. -1 is
// refused up front because a component or contact whose id is -1 would otherwise match.
std::int32_t BoxData::FindOtherComponentById(std::int32_t id) const {
    if (id == -1) {
        return -1;
    }
    std::int32_t index = 0;
    for (const ExternalElement& component : otherComponents_) {
        if (component.GetId() == id || component.GetContact().GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

std::int32_t BoxData::FindProtectionDeviceByDesignation(const std::wstring& designation) const {
    std::int32_t index = 0;
    for (const CProtectObject& device : protectionDevices_) {
        if (device.GetCircuitName() == designation) {
            return index;
        }
        ++index;
    }
    return -1;
}

// Switches are searched first, then devices, then other components; FindElementById uses the same
// order, so the two agree when an id occurs in more than one list.
CSituatieschemaObject* BoxData::GetElementById(std::int32_t id) {
    if (Switch* s = ElementAt(switches_, FindSwitchById(id))) {
        return s;
    }
    if (CProtectObject* device = ElementAt(protectionDevices_, FindProtectionDeviceById(id))) {
        return device;
    }
    return ElementAt(otherComponents_, FindOtherComponentById(id));
}

// The index counts within the list where the id was found, and the result does not say which list
// that is: 0 can be the first switch, device or other component. Use GetElementById when the
// element itself is needed.
std::int32_t BoxData::FindElementById(std::int32_t id) const {
    std::int32_t index = FindSwitchById(id);
    if (index == -1) {
        index = FindProtectionDeviceById(id);
    }
    if (index == -1) {
        index = FindOtherComponentById(id);
    }
    return index;
}

// The reverse of HitTest: the kind, or link code, selects the list and the index the element in
// it. Kinds without a case are looked up among the switches, so a new kind of device or component
// has to be added here.
CSituatieschemaObject* BoxData::GetComponentByKindAndIndex(std::int32_t kind, std::int32_t index) {
    switch (kind) {
    case CProtectObject::kResidualCurrentDevice:
    case CProtectObject::kFuse:
    case CProtectObject::kCircuitBreaker:
    case CProtectObject::kSurgeProtector:
    case kDeviceLinkHit:
        return ElementAt(protectionDevices_, index);
    case 533:
    case 537:
    case 540:
    case 630:
    case 635:
    case 636:
    case 637:
    case kComponentLinkHit:
        return ElementAt(otherComponents_, index);
    default:
        return ElementAt(switches_, index);
    }
}

// Returns the first component with a position under the point on that sheet. index counts within
// the component's own list, which is why the counter restarts for each one, and is -1 when nothing
// is found.
CSituatieschemaObject* BoxData::FindComponentAtDiagramPoint(platform::Point point, const std::wstring& sheetName,
                                                            std::int32_t& index) {
    index = -1;
    std::int32_t at = 0;
    for (CProtectObject& device : protectionDevices_) {
        if (HasPositionAt(device, point, sheetName)) {
            index = at;
            return &device;
        }
        ++at;
    }
    at = 0;
    for (ExternalElement& component : otherComponents_) {
        // The contact has diagram positions of its own, but a hit on them is reported as its
        // component.
        if (HasPositionAt(component, point, sheetName) || HasPositionAt(component.GetContact(), point, sheetName)) {
            index = at;
            return &component;
        }
        ++at;
    }
    at = 0;
    for (Switch& s : switches_) {
        if (HasPositionAt(s, point, sheetName)) {
            index = at;
            return &s;
        }
        ++at;
    }
    return nullptr;
}

// Unlike FindComponentAtDiagramPoint, this does not stop at the first hit: a later one replaces
// it. bestDistance is handed on from element to element, so the caller must set it beforehand.
// index is written only on a hit, and switches are not asked.
CSituatieschemaObject* BoxData::HitTestDiagramPositions(const CQuorvantelixDraw& target, platform::Point point,
                                                        const std::wstring& sheetName, std::int32_t& bestDistance,
                                                        std::int32_t& index) {
    CSituatieschemaObject* found = nullptr;
    auto ask = [&](auto& list) {
        std::int32_t at = 0;
        for (auto& element : list) {
            if (CSituatieschemaObject* hit = element.HitTestPositions(target, point, sheetName, bestDistance)) {
                found = hit;
                index = at;
            }
            ++at;
        }
    };
    ask(protectionDevices_);
    ask(otherComponents_);
    return found;
}

void BoxData::ScaleDiagramPositions(double fx, double fy) {
    AnyIn(
        [&](CSituatieschemaObject& element) {
            element.ScalePositions(fx, fy);
            return false;
        },
        protectionDevices_, otherComponents_, switches_);
}

void BoxData::ClearDiagramPositions() {
    for (CProtectObject& device : protectionDevices_) {
        device.ClearPositions();
    }
    for (ExternalElement& component : otherComponents_) {
        component.ClearPositions();
        // The contact's positions are cleared with a call of their own, as they are kept
        // separately from the component's.
        component.GetContact().ClearPositions();
    }
    for (Switch& s : switches_) {
        s.ClearPositions();
    }
}

// Other components need their own visitor because the contact has a separate junction path, and
// the token may be in either one.
bool BoxData::IsInJunctionPath(const std::wstring& token) const {
    auto holds = [&](const CSituatieschemaObject& element) { return HoldsToken(element.GetJunctionPath(), token); };
    return AnyIn(holds, protectionDevices_) ||
           AnyIn([&](const ExternalElement& c) { return holds(c) || holds(c.GetContact()); }, otherComponents_) ||
           AnyIn(holds, switches_);
}

// Accepts the box's identification or its name and gives the name for both; an empty result means
// the text is not this box.
std::wstring BoxData::ResolveBoxName(const std::wstring& text) const {
    const std::wstring page = GetName();
    return text == identification_ || text == page ? page : std::wstring();
}

// Replaces the designation with the part of the circuit list behind it. With the list
// K1:1;K1:2;K1:3; the designation K1:1 becomes K1:2;K1:3; and the last entry gives an empty text,
// as an unknown one does.
void BoxData::GetDesignationsAfter(std::wstring& designation) const {
    // Only a whole entry counts: an empty designation (a surge protector's)
    // or one not in the list gives nothing, so no other circuit is renamed.
    if (designation.empty()) {
        return;
    }
    std::wstring list;
    ListCircuitDesignations(list);
    const std::wstring entry = designation + L";";
    std::size_t at = list.find(entry);
    // A match must start the list or follow a ';'. In BA:1;A:1; the search for A:1; first hits
    // position 1, behind the B, and goes on to the whole entry at 5.
    while (at != std::wstring::npos && at != 0 && list[at - 1] != L';') {
        at = list.find(entry, at + 1);
    }
    designation = at == std::wstring::npos ? std::wstring() : list.substr(at + entry.size());
}

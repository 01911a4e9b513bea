// Adding, naming, sorting and undoing the components of a distribution box,
// the devices' circuit counters and phases, and the box's place in the
// building.
#include "pages/BoxData.h"

#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/BoxDataText.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"
#include "project/InstallationData.h"

#include <iterator>
#include <memory>
#include <type_traits>

using namespace box_detail;

namespace {

void RebuildChains() {
    if (auto* view = platform::View()) {
        view->OnRebuildChains();
    }
}

// The undo record holds its own copy of the element, made as the concrete type T, because
// ApplyUndoEntry casts an entry back to the value type of its list. Call this once id, links and
// name are set: later changes do not reach the copy.
template <typename T> void RecordAddition(const T& element, bool commit) {
    UndoManager::Instance()->RecordChange(std::make_unique<T>(element), AtomicUndo::kAdded, commit);
}

// Drops a ';' list's first item with its ';'; false when it has no ';'.
bool DropFirstItem(std::wstring& list) {
    const std::size_t end = list.find(L';');
    if (end == std::wstring::npos) {
        return false;
    }
    list.erase(0, end + 1);
    return true;
}

// Without a ';' the search gives npos and the whole text is the item. The result is a view into
// the argument, so that string must outlive it.
std::wstring_view FirstItem(std::wstring_view list) {
    return list.substr(0, list.find(L';'));
}

} // namespace

// Stores a copy of the element at the end of the list for its kind and returns its index in that
// list. The id is set before anything is copied, so the undo record and the stored copy share it
// and ApplyUndoEntry can match them. A kind with no list here, or an object whose class does not
// fit its kind, gives -1 and nothing is stored.
std::int32_t BoxData::AddComponent(CQuorvantelixDraw& element, bool commit) {
    element.SetId(-1, true);
    if (element.IsExternalElementKind()) {
        auto* component = dynamic_cast<ExternalElement*>(&element);
        if (component == nullptr) {
            return -1;
        }
        {
            // The contact's id and links belong to the one addition recorded below, so they are
            // set with recording suspended; the block ends the suspension before RecordAddition
            // runs.
            const UndoRecordingSuspension suspension;
            component->GetContact().SetId(-1, true);
            component->GetContact().SetLinks(component->GetIdPrefix(), false);
        }
        RecordAddition(*component, commit);
        otherComponents_.push_back(*component);
        NoteElement(ElementEvent::Entered, &otherComponents_.back(), ElementHome::Box);
        RebuildChains();
        return LastIndex(otherComponents_);
    }
    if (element.IsSwitchKind()) {
        auto* boxSwitch = dynamic_cast<Switch*>(&element);
        if (boxSwitch == nullptr) {
            return -1;
        }
        {
            const UndoRecordingSuspension suspension;
            boxSwitch->SetLinks(boxSwitch->GetIdPrefix(), false);
        }
        RecordAddition(*boxSwitch, commit);
        switches_.push_back(*boxSwitch);
        NoteElement(ElementEvent::Entered, &switches_.back(), ElementHome::Box);
        RebuildChains();
        return LastIndex(switches_);
    }
    return -1;
}

// Returns the place to insert in front of. Shorter names come first and only names of equal length
// are compared as text, so K1:9 stands before K1:10; an equal name goes behind the one already
// there. The walk stops at the first surge protector, which keeps the named devices ahead of
// those.
std::list<CProtectObject>::iterator BoxData::InsertionPlace(const CProtectObject& device) {
    const bool residualCurrent = device.GetKindId() == CProtectObject::kResidualCurrentDevice;
    const std::wstring& name = device.GetCircuitName();
    for (auto it = protectionDevices_.begin(); it != protectionDevices_.end(); ++it) {
        if (it->GetKindId() == CProtectObject::kSurgeProtector) {
            return it;
        }
        const std::wstring& other = it->GetCircuitName();
        // Residual-current devices are ordered among themselves only.
        if (residualCurrent && other.find(L"diff") == std::wstring::npos) {
            continue;
        }
        if (name.size() < other.size() || (name.size() == other.size() && CStringLess()(name, other))) {
            return it;
        }
    }
    return protectionDevices_.end();
}

// Surge protectors are appended without a circuit name; other devices get the next free one and go
// to their sorted place. When no name is left the result is -1 and the list is unchanged, though
// the caller's device already has its new id.
std::int32_t BoxData::AddProtectionDevice(CProtectObject& device, std::int32_t pageIndex) {
    const bool residualCurrent = device.GetKindId() == CProtectObject::kResidualCurrentDevice;
    device.SetId(-1, true);
    if (device.GetKindId() == CProtectObject::kSurgeProtector) {
        device.SetPageIndex(pageIndex);
        protectionDevices_.push_back(device);
        NoteElement(ElementEvent::Entered, &protectionDevices_.back(), ElementHome::Box);
        RecordAddition(device, true);
        RebuildChains();
        return LastIndex(protectionDevices_);
    }
    const std::wstring circuitName = GetNextCircuitName(residualCurrent);
    if (circuitName.empty()) {
        return -1;
    }
    device.SetCircuitName(GetName() + L":" + circuitName, false);
    device.SetPageIndex(pageIndex);
    // InsertionPlace compares circuit names, so the full name with the box prefix has to be set by
    // now. The index is counted before the insertion: the new device takes the position that place
    // had.
    const auto place = InsertionPlace(device);
    const auto index = static_cast<std::int32_t>(std::distance(protectionDevices_.begin(), place));
    const auto inserted = protectionDevices_.insert(place, device);
    NoteElement(ElementEvent::Entered, &*inserted, ElementHome::Box);
    RebuildChains();
    RecordAddition(*inserted, true);
    return index;
}

// Only a non-empty name with the box prefix leads to a sort. The device is then looked up again by
// id, and the first one in the new order that carries the id is returned.
CProtectObject* BoxData::RenameProtectionDevice(CProtectObject* device, const std::wstring& name, bool boxPrefix) {
    if (device == nullptr) {
        return nullptr;
    }
    device->SetCircuitName(boxPrefix ? GetName() + L":" + name : name, false);
    if (name.empty() || !boxPrefix) {
        return device;
    }
    const std::int32_t id = device->GetId();
    SortProtectionDevices();
    for (CProtectObject& d : protectionDevices_) {
        if (d.GetId() == id) {
            return &d;
        }
    }
    return device;
}

void BoxData::SortProtectionDevices() {
    if (protectionDevices_.size() < 2) {
        return;
    }
    bool ordered = true;
    for (auto a = protectionDevices_.begin(), b = std::next(a); b != protectionDevices_.end(); ++a, ++b) {
        // Equal neighbours fail this test too and send the list through the sort, which is stable
        // and leaves them in their order.
        if (!ProtectionDeviceLess(*a, *b)) {
            ordered = false;
            break;
        }
    }
    if (ordered) {
        return;
    }
    // Only the named run: the surge protectors behind it keep their order.
    // Splicing moves list nodes, so every pointer into the list stays valid.
    auto firstUnnamed = protectionDevices_.begin();
    while (firstUnnamed != protectionDevices_.end() && !firstUnnamed->GetCircuitName().empty()) {
        ++firstUnnamed;
    }
    std::list<CProtectObject> named;
    named.splice(named.begin(), protectionDevices_, protectionDevices_.begin(), firstUnnamed);
    named.sort(ProtectionDeviceLess);
    protectionDevices_.splice(protectionDevices_.begin(), named);
    // Another order: a device of a repeated id may now come first.
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Reordered, &protectionDevices_.front());
}

// Does one of three things with the entry: restore puts a copy back into its list, remove erases
// the stored element with its id, and neither swaps values with that element. Restore wins if both
// are set. An entry of the wrong class, or an id that is not found, changes nothing.
void BoxData::ApplyUndoEntry(CQuorvantelixDraw& entry, bool restore, bool remove) {
    auto apply = [&](auto& list, std::int32_t index, bool atFront) {
        using T = typename std::remove_reference_t<decltype(list)>::value_type;
        auto* copy = dynamic_cast<T*>(&entry);
        if (copy == nullptr) {
            return;
        }
        if (restore) {
            // Named devices return at the front so that they stay ahead of the surge protectors,
            // where InsertionPlace and SortProtectionDevices expect them; no sorting happens here.
            if (atFront) {
                list.push_front(*copy);
                NoteElement(ElementEvent::Entered, &list.front(), ElementHome::Box);
            } else {
                list.push_back(*copy);
                NoteElement(ElementEvent::Entered, &list.back(), ElementHome::Box);
            }
            return;
        }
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
        *copy = *stored;
        *stored = scratch;
    };
    const std::int32_t id = entry.GetId();
    if (entry.IsExternalElementKind()) {
        apply(otherComponents_, restore ? -1 : FindOtherComponentById(id), false);
    } else if (entry.IsProtectionKind()) {
        apply(protectionDevices_, restore ? -1 : FindProtectionDeviceById(id),
              entry.GetKindId() != CProtectObject::kSurgeProtector);
    } else {
        apply(switches_, restore ? -1 : FindSwitchById(id), false);
    }
}

// Passes the number behind a circuit's designation to the first device with that designation. If
// name is K1:A3 and its reference is K1:A, the text from position 4 on is "3". A name from another
// box, or one without a matching device, gives false.
bool BoxData::RaiseCircuitCounter(const std::wstring& name) {
    const std::size_t colon = name.find(L':');
    const std::wstring_view box =
        colon == std::wstring::npos ? std::wstring_view() : std::wstring_view(name).substr(0, colon);
    if (box != GetName()) {
        return false;
    }
    const std::wstring reference = GetCircuitReference(name);
    for (CProtectObject& device : protectionDevices_) {
        const std::wstring& designation = device.GetCircuitName();
        if (designation.empty() || designation != reference) {
            continue;
        }
        const std::wstring_view number =
            designation.size() < name.size() ? std::wstring_view(name).substr(designation.size()) : std::wstring_view();
        device.SetCircuitCounter(LeadingNumber(number), true);
        return true;
    }
    return false;
}

// The result is ignored on purpose of the loop: a component on another box's circuit simply
// changes nothing here.
void BoxData::RaiseCircuitCountersFromComponents() {
    for (const ExternalElement& component : otherComponents_) {
        if (!component.GetCircuitName().empty()) {
            RaiseCircuitCounter(component.GetCircuitName());
        }
    }
}

void BoxData::ClearPhases() {
    for (CProtectObject& device : protectionDevices_) {
        device.SetPhase(L"");
    }
}

// Checks the stored location against the installation data. building_ is a zero-based position in
// the ';' lists: with "2" and buildings a;b;c, two items are dropped and c is left in front.
void BoxData::CheckLocation() {
    if (building_.empty()) {
        return;
    }
    InstallationData installation;
    InstallationDataRecord record;
    // Installation data that cannot be read says nothing about the buildings:
    // the box keeps its location rather than losing its floor.
    if (!installation.Load(record, true)) {
        return;
    }
    std::wstring buildings = installation.GetBuildings();
    std::wstring lowest = record[InstallationDataRecord::kLowest];
    std::wstring highest = record[InstallationDataRecord::kHighest];
    // The lists' entries at the front then belong to building n (0 the first);
    // once no list has an item left, further steps change nothing.
    for (std::int32_t n = platform::Atol(building_); n > 0; --n) {
        // All three lists must advance in each step to stay aligned. A list without a ';' keeps
        // its last item, so that item also serves the buildings after it.
        const bool building = DropFirstItem(buildings);
        const bool low = DropFirstItem(lowest);
        const bool high = DropFirstItem(highest);
        if (!building && !low && !high) {
            break;
        }
    }
    if (platform::StartsWith(buildings, L"-")) {
        building_.clear();
        floor_.clear();
        room_.clear();
        return;
    }
    // With lowest -1 and highest 3, floor 4 is reset to "0" while floors -1 to 3 stay. The
    // building and room are kept.
    const std::int32_t floor = platform::Atol(floor_);
    if (floor < platform::Atol(FirstItem(lowest)) || platform::Atol(FirstItem(highest)) < floor) {
        floor_ = L"0";
    }
}

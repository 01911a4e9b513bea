// Turning what the user or another element refers to into a live element of
// the open project: the selection, an element id, a displayed name. A look-up
// by id is answered from the view's id index while it is current; otherwise,
// and for names, the pages are scanned in list order.

#include "common/CurrentPageIndices.h"
#include "platform/Text.h"
#include "view/view/CQuorvantelixView.h"

#include <iterator>
#include <string>
#include <tuple>

namespace {

// Gives null for an index outside the list, including the -1 that stands for no current page. The
// cast gives both returns the same pointer type, which the deduced return type requires.
template <typename List> auto* PageAt(List& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return static_cast<typename List::value_type*>(nullptr);
    }
    return &*std::next(pages.begin(), index);
}

} // namespace

// The current page indices are tried in a fixed order and the first one set decides, even if its
// page then yields nothing. The design comes before the check of the selected id, so its current
// part is returned even when that id is -1.
CQuorvantelixDraw* CQuorvantelixView::GetSelectedElement() {
    if (CurrentPageIndices[kCurrentOntwerp] != -1) {
        return CurrentDesignPart;
    }
    if (SelectedId == -1) {
        return nullptr;
    }
    // A chain member: its chain refreshed before it is handed out.
    auto withChain = [this](CQuorvantelixDraw* element) -> CQuorvantelixDraw* {
        // Null, or an element that is not a chain member, comes back as null. The local chain is
        // thrown away; the call is made for what it renews on the member itself.
        auto* member = dynamic_cast<CSituatieschemaObject*>(element);
        if (member) {
            std::vector<CSituatieschemaObject*> chain;
            BuildConnectionChain(*member, chain, false);
        }
        return member;
    };
    // A situation plan is shown over its floor plan, so it is asked first.
    if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        SituatieSchemaData* plan = PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan]);
        CQuorvantelixDraw* element = plan ? plan->GetElementAt(SelectedType, SelectedId) : nullptr;
        // Type 521 goes round withChain, whose cast would turn an element that is not a chain
        // member into null.
        return SelectedType == 521 ? element : withChain(element);
    }
    if (CurrentPageIndices[kCurrentFloorplan] != -1) {
        FloorplanData* plan = PageAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
        return plan ? plan->GetElement(SelectedType, SelectedId) : nullptr;
    }
    if (CurrentPageIndices[kCurrentBox] != -1) {
        BoxData* box = PageAt(BoxPages, CurrentPageIndices[kCurrentBox]);
        return withChain(box ? box->GetComponentByKindAndIndex(SelectedType, SelectedId) : nullptr);
    }
    if (CurrentPageIndices[kCurrentSelv] != -1) {
        SELVData* page = PageAt(SELVPages, CurrentPageIndices[kCurrentSelv]);
        return withChain(page ? page->GetElementByType(SelectedType, SelectedId) : nullptr);
    }
    return nullptr;
}

// While the index answers, its word is final: an id missing from it gives null without a scan of
// the pages.
CSituatieschemaObject* CQuorvantelixView::FindElementById(std::int32_t id) {
    if (ElementIdIndexAnswers()) {
        const ElementIdIndex::Entry* entry = elementIds_.Find(id);
        return entry ? entry->element : nullptr;
    }
    return WalkForElementById(id);
}

// The first hit wins, with plans before boxes and boxes before SELV pages.
CSituatieschemaObject* CQuorvantelixView::WalkForElementById(std::int32_t id) {
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (CSituatieschemaObject* found = plan.FindChainElementById(id)) {
            return found;
        }
    }
    for (BoxData& box : BoxPages) {
        if (CSituatieschemaObject* found = box.GetElementById(id)) {
            return found;
        }
    }
    for (SELVData& page : SELVPages) {
        if (CBoxObject* found = page.GetElementById(id)) {
            return found;
        }
    }
    return nullptr;
}

// Uses the plan element of the index entry, which is kept apart from the general element. Boxes
// and SELV pages are not searched, so an id found only there gives null.
CSituatieschemaObject* CQuorvantelixView::FindPlanElementById(std::int32_t id) {
    if (ElementIdIndexAnswers()) {
        const ElementIdIndex::Entry* entry = elementIds_.Find(id);
        return entry ? entry->planElement : nullptr;
    }
    return WalkForPlanElementById(id);
}

CSituatieschemaObject* CQuorvantelixView::WalkForPlanElementById(std::int32_t id) {
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (CSituatieschemaObject* found = plan.GetElementById(id)) {
            return found;
        }
    }
    return nullptr;
}

CSituatieschemaObject* CQuorvantelixView::FindElementByName(const std::wstring& name, std::int32_t scope,
                                                            bool machinesOnly, std::int32_t mode, bool machineOption,
                                                            std::int32_t machineId) {
    if (name.empty()) {
        return nullptr;
    }
    // A paint asks the same names again and again (every module of a page
    // the name of the supply it is connected to): the answer is kept for the
    // paint, unless the machine option has the machines' chains built first.
    PaintAnswers* kept = machineOption ? nullptr : KeptPaintAnswers();
    // Each combination of name, scope, machine filter and mode has its own answer, since the same
    // name can lead to different elements in different scopes.
    if (kept) {
        const auto key = std::tuple{name, scope, machinesOnly, mode};
        if (const auto known = kept->named.find(key); known != kept->named.end()) {
            return known->second;
        }
        CSituatieschemaObject* found = WalkForElementByName(name, scope, machinesOnly, mode, false, machineId);
        // A null result is kept as well, so a name that no element carries is not scanned for
        // again with the same key.
        kept->named.emplace(key, found);
        return found;
    }
    return WalkForElementByName(name, scope, machinesOnly, mode, machineOption, machineId);
}

// The scope chooses the pages: 0 the plans, 1 the boxes, 2 the SELV pages, -1 boxes and SELV
// pages, -2 all three, -3 SELV pages only. They are searched in the order plans, boxes, SELV
// pages, and the first match is returned, so in scope -2 a plan element hides a box component of
// the same name.
CSituatieschemaObject* CQuorvantelixView::WalkForElementByName(const std::wstring& name, std::int32_t scope,
                                                               bool machinesOnly, std::int32_t mode, bool machineOption,
                                                               std::int32_t machineId) {
    if (scope == 0 || scope == -2) {
        std::vector<CSituatieschemaObject*> chain;
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            // The search tests the machines' chains: they must be current.
            if (machineOption) {
                for (Machine& machine : plan.Machines()) {
                    BuildConnectionChain(machine, chain, false);
                }
            }
            if (CSituatieschemaObject* found =
                    plan.FindElementByCircuitName(name, machinesOnly, mode, machineOption, machineId)) {
                return found;
            }
        }
    }
    if (scope == -2 || scope == 1 || scope == -1) {
        // "K1:Q2" is searched in box K1 only, while "Q2" is tried in every box until one has it. A
        // channel name such as "M1 : 3" contains a colon too, so boxes without a matching prefix
        // are passed over.
        const bool hasColon = name.find(L':') != std::wstring::npos;
        for (BoxData& box : BoxPages) {
            // A name with a box prefix is looked up in that box only.
            const std::wstring prefix = box.GetName() + L":";
            if (!hasColon || name.starts_with(prefix)) {
                if (CSituatieschemaObject* found = box.FindComponentByDesignation(name)) {
                    return found;
                }
            }
        }
    }
    if (scope < 0 || scope == 2) {
        // A channel number follows " : " or "#".
        std::wstring designation = name;
        // Stays -1 when the name has no channel part, and is handed on as such.
        std::int32_t channel = -1;
        // "M1 : 3" and "M1#3" both become designation "M1" with channel 3. The second form is the
        // one OnBuildConnectedElementsText writes for input modules. The spaced colon is tried
        // first, so a "#" after it is not treated as a separator.
        if (const std::size_t at = name.find(L" : "); at != std::wstring::npos) {
            channel = platform::Atol(std::wstring_view{name}.substr(at + 3));
            designation.resize(at);
        } else if (const std::size_t hash = name.find(L'#'); hash != std::wstring::npos) {
            channel = platform::Atol(std::wstring_view{name}.substr(hash + 1));
            designation.resize(hash);
        }
        for (SELVData& page : SELVPages) {
            if (CBoxObject* found = page.FindElementByDesignation(designation, channel)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The part before the first colon selects the box; a designation without a colon selects boxes
// whose name is empty. The device is then compared with the whole designation, prefix included. If
// none matches, the result is null and nameOut is left as it was.
CProtectObject* CQuorvantelixView::TakeNextCircuitPointName(const std::wstring& designation, std::wstring& nameOut) {
    const std::size_t colon = designation.find(L':');
    const std::wstring boxName = colon == std::wstring::npos ? std::wstring{} : designation.substr(0, colon);
    for (BoxData& box : BoxPages) {
        if (box.GetName() != boxName) {
            continue;
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            if (device.GetCircuitName() == designation) {
                // Asked only of the matching device. The number is put straight behind the name:
                // "K1:Q2" with number 4 gives "K1:Q24".
                const std::int32_t number = device.NextCircuitNumber();
                nameOut = device.GetCircuitName() + std::to_wstring(number);
                return &device;
            }
        }
    }
    return nullptr;
}

// With move false this only tells whether there is a next breaker; with move true it also makes
// that breaker the current design part. The current part must be of kind 432 and its feeding
// device must be on the same page.
bool CQuorvantelixView::AdvanceToNextUnplacedBreaker(bool move) {
    auto* part = dynamic_cast<CSituatieschemaObject*>(CurrentDesignPart);
    if (!part || part->GetKindId() != 432) {
        return false;
    }
    std::int32_t kind = -1;
    CProtectObject* feeding = GetFeedingProtectionDevice(*part, kind);
    if (!feeding || feeding->GetPageIndex() != part->GetPageIndex()) {
        return false;
    }
    BoxData* box = PageAt(BoxPages, part->GetPageIndex());
    const std::int32_t position = box ? box->FindProtectionDeviceByDesignation(part->GetCircuitName()) : -1;
    if (position < 0) {
        return false;
    }
    auto& devices = box->ProtectionDevices();
    for (auto it = std::next(devices.begin(), position + 1); it != devices.end(); ++it) {
        CProtectObject& device = *it;
        // The first device of another kind ends the search, so only the unbroken run of kind 432
        // directly behind the current part is considered.
        if (device.GetKindId() != 432) {
            return false;
        }
        // A device that already has a design row is skipped without ending the run. If the next
        // device has a row, the one after it has none but another feeder, and the third has none
        // and the same feeder, the third is taken.
        if (device.GetDesignRow() != -1) {
            continue;
        }
        std::int32_t deviceKind = -1;
        const CProtectObject* deviceFeeding = GetFeedingProtectionDevice(device, deviceKind);
        // Feeders are compared by id, and a device without a feeder does not qualify.
        if (deviceFeeding && deviceFeeding->GetId() == feeding->GetId()) {
            if (move) {
                CurrentDesignPart = &device;
            }
            return true;
        }
    }
    return false;
}

// Adding, removing and undoing the elements of a home-automation page, and
// finding them by type code, id, designation, point, rectangle, diagram
// position or because nothing connects them.
#include "pages/SELVData.h"

#include "model/ElementJournal.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <memory>

namespace {

void RebuildChains() {
    if (auto* view = platform::View()) {
        view->OnRebuildChains();
    }
}

// Part 1 as the hit tests see it: the part's own token leads its channel list.
bool LeadsItsModule(const SELVElement& part) {
    return platform::StartsWith(part.GetChannelList(), part.GetIdPrefix());
}

// Part 1 as the lists see it: channel number 1, which a part whose token is
// missing from its list has too.
bool IsFirstChannel(const SELVElement& part) {
    return part.GetChannelNumber() == L"1";
}

// The element whose recorded position on the sheet holds the point.
bool HasPositionAt(const CSituatieschemaObject& element, platform::Point point, const std::wstring& sheetName) {
    const std::vector<platform::Rect>& rects = element.GetPositionRects();
    const std::vector<std::wstring>& sheets = element.GetPositionSheets();
    const std::size_t count = std::min(rects.size(), sheets.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (sheets[i] == sheetName && rects[i].Contains(point)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t SELVData::AddElement(CQuorvantelixDraw& element, bool commit) {
    element.SetId(-1, true);
    if (element.IsExternalElementKind()) {
        auto* supply = dynamic_cast<ExternalElement*>(&element);
        if (supply == nullptr) {
            return -1;
        }
        // Its contact is an element of its own, as a box component's is: left
        // without an id it would be saved so, and given one at the next open.
        supply->GetContact().SetId(-1, true);
        UndoManager::Instance()->RecordChange(std::make_unique<ExternalElement>(*supply), AtomicUndo::kAdded, commit);
        supplies_.push_back(*supply);
        NoteElement(ElementEvent::Entered, &supplies_.back(), ElementHome::HomeAutomation);
        RebuildChains();
        return LastIndex(supplies_);
    }
    if (element.IsSELVModuleKind()) {
        auto* module = dynamic_cast<SELVElement*>(&element);
        if (module == nullptr) {
            return -1;
        }
        {
            const UndoRecordingSuspension suspension;
            module->SetChannelList(module->GetIdPrefix(), false);
        }
        UndoManager::Instance()->RecordChange(std::make_unique<SELVElement>(*module), AtomicUndo::kAdded, commit);
        modules_.push_back(*module);
        NoteElement(ElementEvent::Entered, &modules_.back(), ElementHome::HomeAutomation);
        RebuildChains();
        return LastIndex(modules_);
    }
    return -1;
}

void SELVData::RemoveElement(const CQuorvantelixDraw& element, std::int32_t index) {
    // The list is chosen as AddElement and ApplyUndoEntry choose it, so that a
    // supply of another external kind never takes a module with it.
    if (element.IsExternalElementKind()) {
        const ExternalElement* stored = ElementAt(supplies_, index);
        if (stored == nullptr) {
            return;
        }
        UndoManager::Instance()->RecordChange(std::make_unique<ExternalElement>(*stored), AtomicUndo::kRemoved, true);
        EraseAt(supplies_, index);
    } else {
        const SELVElement* stored = ElementAt(modules_, index);
        if (stored == nullptr) {
            return;
        }
        UndoManager::Instance()->RecordChange(std::make_unique<SELVElement>(*stored), AtomicUndo::kRemoved, true);
        EraseAt(modules_, index);
    }
    RebuildChains();
}

namespace {

template <typename T> void ApplyTo(std::list<T>& list, CQuorvantelixDraw& entry, bool add, bool remove) {
    auto* copy = dynamic_cast<T*>(&entry);
    if (copy == nullptr) {
        return;
    }
    if (add) {
        list.push_back(*copy);
        NoteElement(ElementEvent::Entered, &list.back(), ElementHome::HomeAutomation);
        return;
    }
    const std::int32_t index = IndexOfId(list, copy->GetId());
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
}

} // namespace

void SELVData::ApplyUndoEntry(CQuorvantelixDraw& entry, bool add, bool remove) {
    // Every entry that is no supply belongs to the modules, whatever its kind:
    // a part read with a type name of no module kind is still a module part,
    // and its removal or change must undo like any other.
    if (entry.IsExternalElementKind()) {
        ApplyTo(supplies_, entry, add, remove);
    } else {
        ApplyTo(modules_, entry, add, remove);
    }
}

CBoxObject* SELVData::GetElementByType(std::int32_t code, std::int32_t index) {
    CQuorvantelixDraw probe;
    probe.SetKindId(code, false, false);
    if (code == kModuleLinkCode || probe.IsSELVModuleKind()) {
        return ElementAt(modules_, index);
    }
    if (code == kSupplyLinkCode || probe.IsExternalElementKind()) {
        return ElementAt(supplies_, index);
    }
    return nullptr;
}

std::int32_t SELVData::FindModuleById(std::int32_t id) const {
    return IndexOfId(modules_, id);
}

std::int32_t SELVData::FindSupplyById(std::int32_t id) const {
    return IndexOfId(supplies_, id);
}

std::int32_t SELVData::FindElementById(std::int32_t id) const {
    const std::int32_t module = FindModuleById(id);
    return module != -1 ? module : FindSupplyById(id);
}

CBoxObject* SELVData::GetElementById(std::int32_t id) {
    if (CBoxObject* module = ElementAt(modules_, FindModuleById(id))) {
        return module;
    }
    return ElementAt(supplies_, FindSupplyById(id));
}

const SELVElement* SELVData::FindModule(std::int32_t id) const {
    for (const SELVElement& part : modules_) {
        if (part.GetId() == id) {
            return &part;
        }
    }
    return nullptr;
}

CBoxObject* SELVData::FindElementByDesignation(const std::wstring& designation, std::int32_t part) {
    for (SELVElement& module : modules_) {
        if (module.GetCircuitName() != designation) {
            continue;
        }
        const std::int32_t channel = platform::Atol(module.GetChannelNumber());
        if (part == -1 ? (module.GetChannelCount() == 1 || channel == 1) : channel == part) {
            return &module;
        }
    }
    if (designation.empty()) {
        return nullptr;
    }
    for (ExternalElement& supply : supplies_) {
        if (supply.GetCircuitName() == designation) {
            return &supply;
        }
    }
    return nullptr;
}

std::int32_t SELVData::HitTest(platform::Point point, std::int32_t& index) const {
    std::int32_t at = 0;
    for (const SELVElement& part : modules_) {
        // The region first: the token test builds a text, the region test nothing.
        if (part.HitTest(point) && LeadsItsModule(part)) {
            index = at;
            return part.GetKindId();
        }
        if (part.HitTestLink(point)) {
            index = at;
            return kModuleLinkCode;
        }
        ++at;
    }
    at = 0;
    for (const ExternalElement& supply : supplies_) {
        if (supply.HitTest(point)) {
            index = at;
            return supply.GetKindId();
        }
        if (supply.HitTestLink(point)) {
            index = at;
            return kSupplyLinkCode;
        }
        ++at;
    }
    return CQuorvantelixDraw::kKindNone;
}

bool SELVData::SelectInRectangle(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect) {
    for (ExternalElement& supply : supplies_) {
        supply.CollectIfInside(found, rect);
    }
    for (SELVElement& part : modules_) {
        if (IsFirstChannel(part)) {
            part.CollectIfInside(found, rect);
        }
    }
    return !found.empty();
}

ExternalElement* SELVData::FindSupplyAtPointOnSheet(const CQuorvantelixDraw& target, platform::Point point,
                                                    const std::wstring& sheetName, std::int32_t& index,
                                                    std::int32_t& distance) {
    ExternalElement* result = nullptr;
    std::int32_t at = 0;
    for (ExternalElement& supply : supplies_) {
        if (supply.HitTestPositions(target, point, sheetName, distance) != nullptr) {
            index = at;
            result = &supply;
        }
        ++at;
    }
    return result;
}

CBoxObject* SELVData::FindElementAtPointOnSheet(platform::Point point, const std::wstring& sheetName,
                                                std::int32_t& index, bool firstPartsOnly) {
    std::int32_t at = 0;
    for (SELVElement& part : modules_) {
        if (HasPositionAt(part, point, sheetName) && (!firstPartsOnly || LeadsItsModule(part))) {
            index = at;
            return &part;
        }
        ++at;
    }
    at = 0;
    for (ExternalElement& supply : supplies_) {
        if (HasPositionAt(supply, point, sheetName)) {
            index = at;
            return &supply;
        }
        ++at;
    }
    index = -1;
    return nullptr;
}

void SELVData::CollectUnconnectedElements(std::vector<CQuorvantelixDraw*>& found) {
    for (SELVElement& part : modules_) {
        if (part.GetConnectedTo().empty() && IsFirstChannel(part)) {
            found.push_back(&part);
        }
    }
    for (ExternalElement& supply : supplies_) {
        if (supply.GetSwitchedBy().empty()) {
            found.push_back(&supply);
        }
    }
}

void SELVData::ScaleElementPositions(double fx, double fy) {
    for (SELVElement& part : modules_) {
        part.ScalePositions(fx, fy);
    }
    for (ExternalElement& supply : supplies_) {
        supply.ScalePositions(fx, fy);
    }
}

void SELVData::ClearElementPositions() {
    for (SELVElement& part : modules_) {
        part.ClearPositions();
    }
    for (ExternalElement& supply : supplies_) {
        supply.ClearPositions();
    }
}

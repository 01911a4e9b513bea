// The series-order and switching-chain queries (junction boxes of a
// connection, thermostats upstream, the summary of what switches an
// element, push-button label widths) and the home-automation supply queries
// (switching voltage, direct supply, a module's supply, module connected).
// Queries change nothing: no undo, no commit, no repaint.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "view/circuits/ChainText.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {

constexpr std::int32_t kMultipleText = 5540;
constexpr std::int32_t kInputModuleKind = 656;
constexpr std::int32_t kControllerKind = 537;
constexpr std::int32_t kThermostatKind = 530;
constexpr std::int32_t kSolarPanelKind = -8;
// Has the shape of a built summary, a count and nine fields each closed by a semicolon, so a
// reader can split both alike.
constexpr wchar_t kEmptySummary[] = L"0;;;;;;;;;;";

} // namespace

// The vector serves both ways: its first entry is the element asked about, and on return it holds
// the junction boxes in the order of that element's path. An empty vector or a null first entry
// gives an empty result.
void CQuorvantelixView::OnResolveJunctionPath(std::vector<CSituatieschemaObject*>& elements) {
    if (elements.empty() || !elements.front()) {
        elements.clear();
        return;
    }
    // The path is kept in a local because rest is only a view into it and must not outlive it.
    const std::wstring path = elements.front()->GetJunctionPath();
    elements.clear();
    for (std::wstring_view rest = path; !rest.empty();) {
        const std::int32_t id = view_detail::TakeToken(rest);
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            if (Accessory* junctionBox = page.FindJunctionBoxById(id)) {
                elements.push_back(junctionBox);
                // Leaves only the page loop, so the first page that knows the id wins. An id found
                // on no page is skipped, which can make the result shorter than the path.
                break;
            }
        }
    }
}

std::int32_t CQuorvantelixView::OnRefreshSeriesOrderElement() {
    // The cast gives null when nothing is selected or the selection is of another type, and that
    // null is passed on.
    SerialOrder.SetElement(dynamic_cast<CSituatieschemaObject*>(GetSelectedElement()));
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryThermostatControlled(const std::wstring& designation) {
    if (designation.empty()) {
        return 0;
    }
    CSituatieschemaObject* element = FindElementByName(designation, 0, false, -1, false, -1);
    if (!element) {
        return 0;
    }
    // queryChain_ is a member that several queries here refill, so its content holds only until
    // the next of them runs.
    BuildConnectionChain(*element, queryChain_, false);
    // Entry 0 is not tested, so a thermostat standing there does not count. The min keeps the
    // start inside an empty chain, where begin() + 1 would be undefined.
    const bool controlled =
        std::any_of(queryChain_.begin() + std::min<std::size_t>(1, queryChain_.size()), queryChain_.end(),
                    [](const CSituatieschemaObject* e) { return e->GetKindId() == kThermostatKind; });
    return controlled ? 1 : 0;
}

std::int32_t CQuorvantelixView::OnDescribeSwitchingDevices(std::int32_t stringNumber, std::wstring& summary) {
    // Set before the first test so that each early return leaves a complete summary.
    summary = kEmptySummary;
    auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!selected) {
        return 0;
    }
    CSituatieschemaObject* subject = nullptr;
    // With -1 or a selected solar panel the selection itself is described. Any other number stands
    // for a string, and the panel with that number on the selection's circuit takes its place.
    if (stringNumber == -1 || selected->GetKindId() == kSolarPanelKind) {
        subject = selected;
    } else if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            for (SolarPanel& panel : page.SolarPanels()) {
                // The loops have no break; the test on subject is what keeps the first matching
                // panel.
                if (!subject && panel.GetCircuitName() == selected->GetCircuitName() &&
                    platform::Atol(panel.GetPvString()) == stringNumber) {
                    subject = &panel;
                }
            }
        }
    }
    if (!subject) {
        return 0;
    }
    std::vector<CSituatieschemaObject*> entries;
    std::size_t first = 1;
    if (subject->GetKindId() == kControllerKind) {
        OnListDirectlySwitched(subject->GetId(), entries);
        // The directly switched list is read from its first entry, while a connection chain is
        // read from its second.
        first = 0;
    } else {
        BuildConnectionChain(*subject, entries, false);
    }
    const std::wstring multiple = LoadLanguageString(kMultipleText);
    // Fields 2 to 10 of the summary.
    std::array<std::wstring, 9> fields;
    std::int32_t plainCount = 0;
    auto boxName = [&](const CSituatieschemaObject& entry) {
        const std::int32_t index = entry.GetPageIndex();
        // A page index that names no box gives an empty prefix instead of stepping past the end of
        // the list.
        if (index < 0 || index >= static_cast<std::int32_t>(BoxPages.size())) {
            return std::wstring{};
        }
        return std::next(BoxPages.begin(), index)->GetName() + L":";
    };
    for (std::size_t i = first; i < entries.size(); ++i) {
        const CSituatieschemaObject& entry = *entries[i];
        const std::int32_t kind = entry.GetKindId();
        if (kind == 630 || kind == 635 || kind == 637 || kind == 636 || kind == 533) {
            // The index counts from 0 after the leading count, so kind 630 in fields[3] comes out
            // as the fifth item of the summary.
            const std::size_t field = kind == 630 ? 3 : kind == 635 ? 4 : kind == 637 ? 5 : kind == 636 ? 6 : 7;
            AddToSwitchingField(entry, fields[field]);
        } else if (kind == 641) {
            AddToSwitchingField(entry, fields[0]);
            fields[0] = boxName(entry) + fields[0];
        } else if (kind == 813 || (kind >= 798 && kind <= 800)) {
            std::wstring& field = fields[kind == 813 ? 1 : 2];
            AddToSwitchingField(entry, field);
            if (field != multiple) {
                field = boxName(entry) + field;
            }
        } else if (entry.IsSELVModuleKind()) {
            std::wstring& field = fields[8];
            // The "#" makes the field non-empty after the first module even if its names are
            // empty, so a second module is noticed and turns it into the multiple text. One module
            // with circuit "K1", channel "3" and label "Hall" gives "K1#3 (Hall)".
            if (!field.empty()) {
                field = multiple;
            } else {
                const auto* module = dynamic_cast<const SELVElement*>(&entry);
                field = entry.GetCircuitName() + L"#" + (module ? module->GetChannelNumber() : std::wstring{});
                if (!entry.GetLabel().empty()) {
                    field += L" (" + entry.GetLabel() + L")";
                }
            }
        } else if (entry.IsSwitchingKind()) {
            // Counts only switching entries that no earlier branch has taken; those with a field
            // of their own are not in the number.
            ++plainCount;
        }
    }
    summary = std::to_wstring(plainCount) + L";";
    for (const std::wstring& field : fields) {
        summary += field + L";";
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryPushButtonLabelWidth(std::int32_t elementId) {
    std::int32_t widest = 0;
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        for (Switch& button : page.Switches()) {
            if (button.GetTypeName() != L"Drukknop") {
                continue;
            }
            BuildConnectionChain(button, queryChain_, false);
            // Only a chain of exactly two entries ending at the element counts, so a button with
            // anything further in its chain is passed over.
            if (queryChain_.size() == 2 && queryChain_[1]->GetId() == elementId) {
                widest = std::max(widest, MeasureTextWidth(button.GetLabel(), 0.0, false, WorkDC, 12));
            }
        }
    }
    // The 50 is added even when no button matched, so the smallest answer is 50.
    return widest + 50;
}

std::int32_t CQuorvantelixView::OnQuerySwitchingVoltage(std::int32_t elementId) {
    std::wstring text;
    std::int32_t kind = 1;
    std::int32_t referenceId = 0;
    const CSituatieschemaObject* module = FindSwitchingModule(elementId, text, true, false, kind, referenceId);
    // Tested before the module, so kind 4 answers 1 even when no module came back. Otherwise -1
    // means no module or no home-automation page, and 0 an input type not listed below.
    if (kind == 4) {
        return 1;
    }
    if (!module) {
        return -1;
    }
    if (module->GetKindId() != kInputModuleKind) {
        return 230;
    }
    if (SELVPages.empty()) {
        return -1;
    }
    const auto* input = dynamic_cast<const SELVElement*>(module);
    const std::wstring type = input ? input->GetInputType() : std::wstring{};
    if (type == L"230V" || type == L"-230V") {
        return 230;
    }
    if (type == L"12V") {
        return 12;
    }
    if (type == L"24V") {
        return 24;
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryDirectSupply(std::int32_t elementId, std::wstring& text) {
    // Must be read before the clear: an empty text on entry asks for the wider search through the
    // switching modules. On return the text holds a name only with result 1; result 2 reports an
    // input module and leaves it empty.
    const bool askedEmpty = text.empty();
    text.clear();
    CSituatieschemaObject* element = FindElementById(elementId);
    if (!element) {
        return 0;
    }
    if (auto* component = dynamic_cast<ExternalElement*>(element)) {
        // Only the direct lookup uses the contact; the module search below still goes by the id
        // that was asked for.
        element = &component->GetContact();
    }
    text = GetDirectSupplyName(*element);
    if (!text.empty()) {
        return 1;
    }
    if (!askedEmpty) {
        return 0;
    }
    std::wstring names;
    std::int32_t kind = 1;
    std::int32_t referenceId = 0;
    FindSwitchingModule(elementId, names, false, true, kind, referenceId);
    for (std::size_t at = names.find(L";;"); at != std::wstring::npos; at = names.find(L";;")) {
        names.erase(at, 2);
    }
    RemoveDuplicateListItems(names);
    if (!names.empty()) {
        names += L";";
    }
    names = FormatCircuitNamesFromDisplay(names);
    for (std::wstring_view rest = names; !rest.empty();) {
        const std::size_t end = rest.find(L';');
        const std::wstring name(rest.substr(0, end));
        // Without a further semicolon the whole rest is dropped, which ends the loop. "A;B" gives
        // "A" with "B" left, then "B" with nothing left.
        rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
        if (name.empty()) {
            continue;
        }
        const CSituatieschemaObject* named = FindElementByName(name, 2, false, -1, false, -1);
        if (named && named->IsSELVModuleKind() && named->GetKindId() == kInputModuleKind) {
            return 2;
        }
    }
    return 0;
}

void CQuorvantelixView::OnQueryModuleSupplyName(std::wstring& channelName) {
    // The lookup needs the name that the next statement clears, since the same string carries the
    // answer back. It stays empty when no module is found.
    auto* module = dynamic_cast<SELVElement*>(FindElementByName(channelName, 2, false, -1, false, -1));
    channelName.clear();
    if (!module) {
        return;
    }
    BuildConnectionChain(*module, queryChain_, false);
    // The size test keeps back() off an empty chain and stops a lone entry from being reported as
    // the supply.
    if (module->GetInputType() != L"Spanningsloos" && queryChain_.size() > 1) {
        channelName = queryChain_.back()->GetCircuitName();
    }
}

std::int32_t CQuorvantelixView::OnQueryModuleConnected() {
    const auto* selected = dynamic_cast<const SELVElement*>(GetSelectedElement());
    const std::int32_t index = CurrentPageIndices[kCurrentSelv];
    // The index is checked against the list before std::next, which must not step past the end.
    if (!selected || index < 0 || index >= static_cast<std::int32_t>(SELVPages.size())) {
        return 0;
    }
    for (const SELVElement& part : std::next(SELVPages.begin(), index)->Modules()) {
        // Parts are matched by circuit name, not by identity: one part of that name with a switch
        // or an external contact is enough, even if the selected one has neither.
        if (part.GetCircuitName() == selected->GetCircuitName() &&
            (!part.GetSwitchedBy().empty() || !part.GetExternalContact().empty())) {
            return 1;
        }
    }
    return 0;
}

// The filters the attribute pane runs over a choice list before it offers
// it, and the yes/no questions other classes ask about an element's
// connection chain. None of them records undo or redraws.

#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/Machine.h"
#include "model/SELVElement.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "view/view/CQuorvantelixView.h"

#include <functional>

namespace {

// The name of a choice entry: the entry cut before its first " (".
std::wstring EntryName(const std::wstring& entry) {
    const std::size_t detail = entry.find(L" (");
    return detail == std::wstring::npos ? entry : entry.substr(0, detail);
}

// Rewrites the list with the entries (each without its ";") that keep() passes.
void KeepEntries(std::wstring& choices, const std::function<bool(const std::wstring& entry)>& keep) {
    std::wstring kept;
    std::size_t start = 0;
    while (start < choices.size()) {
        std::size_t end = choices.find(L';', start);
        // A last entry without a ';' counts as well and gains one when kept, so "A;B" becomes
        // "A;B;". Two separators in a row hand keep() an empty entry.
        end = end == std::wstring::npos ? choices.size() : end;
        const std::wstring entry = choices.substr(start, end - start);
        if (keep(entry)) {
            kept += entry;
            kept += L';';
        }
        start = end + 1;
    }
    choices = kept;
}

// Chains of an external component are followed from its contact, so the component is exchanged for
// it. Other elements come back unchanged, and so does null, because the cast of a null pointer
// yields null.
CSituatieschemaObject* AsContact(CSituatieschemaObject* element) {
    if (auto* component = dynamic_cast<ExternalElement*>(element)) {
        return &component->GetContact();
    }
    return element;
}

bool IsSupplyKind(std::int32_t kind) {
    return kind == 540 || kind == 648;
}

} // namespace

// --- chain tests ---

bool CQuorvantelixView::IsSuppliedThrough(CSituatieschemaObject& module, const std::wstring& designation) {
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(module, chain, false);
    // Entry 0 of a chain is the element itself: its kind is tested, its own name is not. The
    // supply test comes before the name test, so a supply ends the search with false even when it
    // bears the designation.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (IsSupplyKind(chain[i]->GetKindId())) {
            return false;
        }
        if (i > 0 && chain[i]->GetCircuitName() == designation) {
            return true;
        }
    }
    return false;
}

CSituatieschemaObject* CQuorvantelixView::FindModuleSupply(CSituatieschemaObject& module) {
    // A module is supplied through what it is connected to: a power supply
    // or box element, or another module that is supplied in its turn. A path
    // that comes back on itself supplies nothing: it is walked at most once
    // per module of the project.
    std::size_t modules = 0;
    for (const SELVData& page : SELVPages) {
        modules += page.Modules().size();
    }
    CSituatieschemaObject* current = &module;
    // The bound allows one step more than there are modules, because the last step only recognises
    // the end. With three modules in a row before a supply, steps 0 to 2 move on from each module
    // and step 3 returns the supply. A circle uses up the steps and gives null.
    for (std::size_t step = 0; step <= modules; ++step) {
        const auto* asModule = dynamic_cast<const SELVElement*>(current);
        if (!asModule) {
            return current;
        }
        if (asModule->GetConnectedTo().empty()) {
            return nullptr;
        }
        current = FindElementByName(asModule->GetConnectedTo(), -1);
        if (!current) {
            return nullptr;
        }
    }
    return nullptr;
}

// The order of the arguments matters: the second element's chain is searched for the first, not
// the other way round. An element is no acceptable choice for itself either.
bool CQuorvantelixView::IsAcceptableChoice(CSituatieschemaObject& first, CSituatieschemaObject& second) {
    if (first.GetId() == second.GetId()) {
        return false;
    }
    return !IsInConnectionChain(second, first.GetId());
}

// --- filters ---

void CQuorvantelixView::OnFilterModuleSwitchChoices(std::wstring& choices) {
    auto* module = dynamic_cast<SELVElement*>(GetSelectedElement());
    if (!module) {
        return;
    }
    SELVData* page = nullptr;
    std::int32_t index = 0;
    // The page index of the module is a position in the list of pages. An index that matches no
    // position leaves the page null, and the choices stay as they are.
    for (SELVData& candidate : SELVPages) {
        page = index++ == module->GetPageIndex() ? &candidate : page;
    }
    if (!page) {
        return;
    }
    const std::wstring channels = module->GetChannelList();
    std::size_t start = 0;
    while (start < channels.size()) {
        std::size_t end = channels.find(L'_', start);
        end = end == std::wstring::npos ? channels.size() : end;
        const std::int32_t partId = platform::Atol(channels.substr(start, end - start));
        start = end + 1;
        if (!page->GetElementById(partId)) {
            continue;
        }
        std::wstring text;
        std::int32_t kind = 1;
        std::int32_t referenceId = -1;
        FindSwitchingModule(partId, text, false, true, kind, referenceId);
        for (std::size_t at = text.find(L";;"); at != std::wstring::npos; at = text.find(L";;")) {
            text.erase(at, 2);
        }
        if (text.empty()) {
            continue;
        }
        // The closing ';' lets the last name match like the others. Names are compared whole, at
        // the start of the text or between two separators: with "M1;M2;" the entry "M2 (x)" goes,
        // while "M" stays.
        text += L';';
        // Each part narrows the list the previous part left, so an entry must pass the test of
        // every part that has a text.
        KeepEntries(choices, [&](const std::wstring& entry) {
            const std::wstring name = EntryName(entry);
            return text.rfind(name + L";", 0) != 0 && text.find(L";" + name + L";") == std::wstring::npos;
        });
    }
}

void CQuorvantelixView::OnFilterBoxComponentChoices(std::wstring& choices) {
    CSituatieschemaObject* reference = SelectedChainReference();
    if (!reference) {
        return;
    }
    KeepEntries(choices, [&](const std::wstring& entry) {
        // Entries are written for display, so the name is turned back into its stored form before
        // the search. An entry that names no element is dropped. The found element is the first
        // argument here, so one that already stands in the selected element's chain is not
        // offered.
        CSituatieschemaObject* found = FindElementByName(FormatCircuitNamesFromDisplay(EntryName(entry)), 1);
        return found && IsAcceptableChoice(*found, *reference);
    });
}

void CQuorvantelixView::OnFilterFeedingDeviceChoices(std::wstring& choices) {
    auto* device = dynamic_cast<CProtectObject*>(GetSelectedElement());
    if (!device) {
        return;
    }
    const std::wstring circuit = device->GetCircuitName();
    KeepEntries(choices, [&](const std::wstring& entry) {
        const std::wstring name = FormatCircuitNamesFromDisplay(EntryName(entry));
        // The first box that holds a device of this name decides, and later boxes are not asked. A
        // device that IsOnCircuit places on the selected device's own circuit is dropped, since
        // feeding the selected one from it would close a circle. A name found in no box is dropped
        // too.
        for (BoxData& box : BoxPages) {
            const std::int32_t position = box.FindProtectionDeviceByDesignation(name);
            if (position != -1) {
                CProtectObject& candidate = *std::next(box.ProtectionDevices().begin(), position);
                return !IsOnCircuit(&candidate, circuit);
            }
        }
        return false;
    });
}

void CQuorvantelixView::OnFilterModuleSupplyChoices(std::wstring& choices) {
    auto* module = dynamic_cast<SELVElement*>(GetSelectedElement());
    if (!module) {
        return;
    }
    const std::wstring circuit = module->GetCircuitName();
    // For a selected module on circuit M1, an entry whose chain is M2, M1, supply is dropped,
    // because M1 is met before the supply. With the chain M2, M3, supply the walk reaches the
    // supply first and the entry stays. An entry that is itself a supply stays at once.
    KeepEntries(choices, [&](const std::wstring& entry) {
        CSituatieschemaObject* found = FindElementByName(EntryName(entry), 2);
        return found && !IsSuppliedThrough(*found, circuit);
    });
}

void CQuorvantelixView::OnFilterConnectionChoices(std::int32_t mode, std::wstring& choices) {
    CSituatieschemaObject* selected = SelectedChainReference();
    if (!selected) {
        return;
    }
    auto* module = dynamic_cast<SELVElement*>(selected);
    const bool inputModule = selected->GetKindId() == 656;
    CSituatieschemaObject* referenceElement = nullptr;
    std::wstring referenceDesignation;
    const std::wstring inputType = module ? module->GetInputType() : std::wstring();
    // The last character is cut off before the number is read, so "230V" gives 230. The length
    // test keeps size() - 1 from wrapping on an empty text. Only a module has a non-empty input
    // type here, so the module pointer is not null inside this branch.
    if (inputModule && inputType.size() > 1 && platform::Atol(inputType.substr(0, inputType.size() - 1)) == 230) {
        referenceDesignation = GetCircuitReference(module->GetSupplyText());
    } else if (mode != -1) {
        const std::int32_t kind = selected->GetKindId();
        // Kinds 613 and 836 end a chain themselves and so serve as their own reference; for other
        // kinds it is the element found by their circuit name.
        referenceElement =
            kind == 613 || kind == 836 ? selected : FindElementByName(selected->GetCircuitName(), 0, false, 0);
    } else if (auto* appliance = dynamic_cast<Machine*>(selected); appliance && appliance->IsPluggedInto(nullptr)) {
        referenceDesignation = GetCircuitReference(appliance->GetCircuitName());
    } else {
        // Without a feeding protection device the designation stays empty, and the circuit
        // comparison below is skipped for all candidates.
        std::int32_t kind = -1;
        if (CProtectObject* feeding = GetFeedingProtectionDevice(*selected, kind)) {
            referenceDesignation = feeding->GetCircuitName();
        }
    }
    auto* selectedDevice = dynamic_cast<CProtectObject*>(selected);
    KeepEntries(choices, [&](const std::wstring& entry) {
        CSituatieschemaObject* candidate =
            AsContact(FindElementByName(FormatCircuitNamesFromDisplay(EntryName(entry)), -2));
        if (!candidate) {
            return false;
        }
        BuildConnectionChain(*candidate, filterChain_, false);
        // With a mode other than -1 a candidate must be unconnected, its chain holding only
        // itself, or end at the reference element. When no reference element was found, only the
        // first case passes. Mode -1 refuses the selected element itself and candidates whose
        // chain already runs through it, which would close a circle.
        if (mode != -1) {
            const bool alone = filterChain_.size() == 1;
            const bool sameEnd =
                referenceElement && !filterChain_.empty() && filterChain_.back()->GetId() == referenceElement->GetId();
            if (!alone && !sameEnd) {
                return false;
            }
        } else if (!IsAcceptableChoice(*selected, *candidate)) {
            return false;
        }
        if (!referenceDesignation.empty()) {
            std::int32_t kind = -1;
            CProtectObject* feeding = GetFeedingProtectionDevice(*candidate, kind);
            // Kind 0 means that the chain ends at the meter cabinet without a protection device,
            // so it cannot share the reference circuit. Kind -1 comes with no device and passes,
            // since that candidate is not yet on a circuit that could differ.
            if (kind == 0) {
                return false;
            }
            if (feeding) {
                const std::wstring& designation = feeding->GetCircuitName();
                bool passes = designation == referenceDesignation;
                // A selected protection device also accepts what it feeds: with reference A and
                // selected device B, a candidate fed by B passes, as does one whose circuit
                // IsInFeedingChainOf confirms for the device's id.
                if (!passes && selectedDevice) {
                    passes = designation == selectedDevice->GetCircuitName() ||
                             IsInFeedingChainOf(designation, selectedDevice->GetId());
                }
                if (!passes) {
                    return false;
                }
            }
        }
        if (inputModule) {
            BuildConnectionChain(*candidate, filterChain_, false);
            // Only the entries between the candidate and the end of its chain are tested, so a
            // chain of two or fewer has none. Writing i + 1 on the left avoids wrapping when the
            // chain is empty.
            for (std::size_t i = 1; i + 1 < filterChain_.size(); ++i) {
                if (filterChain_[i]->IsSELVModuleKind()) {
                    return false;
                }
            }
        }
        return true;
    });
}

// --- queries ---

std::int32_t CQuorvantelixView::OnQueryTimeSwitchInChain(const CSituatieschemaObject& element) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    const std::int32_t selectedId = selected ? selected->GetId() : -1;
    // The cast is needed because building a chain refreshes the cache stored in the element; true
    // forces a rebuild instead of accepting a chain that still counts as valid.
    BuildConnectionChain(const_cast<CSituatieschemaObject&>(element), filterChain_, true);
    for (std::size_t i = 1; i < filterChain_.size(); ++i) {
        // The selected element is passed over, so editing a kind-641 element does not count that
        // element against itself. With nothing selected the id compared is -1.
        if (filterChain_[i]->GetKindId() == 641 && filterChain_[i]->GetId() != selectedId) {
            return 1;
        }
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryFedByController(const CSituatieschemaObject& element) {
    BuildConnectionChain(const_cast<CSituatieschemaObject&>(element), filterChain_, true);
    // Exactly two entries means the element sits directly on the kind-537 element; anything
    // between them gives 0.
    return filterChain_.size() == 2 && filterChain_[1]->GetKindId() == 537 ? 1 : 0;
}

std::int32_t CQuorvantelixView::OnQueryPushButtonOnBoxDimmer(const CSituatieschemaObject& element) {
    BuildConnectionChain(const_cast<CSituatieschemaObject&>(element), filterChain_, false);
    return filterChain_.size() == 2 && filterChain_[0]->GetTypeName() == L"Drukknop" &&
                   filterChain_[1]->GetKindId() == 813
               ? 1
               : 0;
}

std::int32_t CQuorvantelixView::OnQueryChoiceExcluded(std::int32_t mode, const std::wstring& entry) {
    CSituatieschemaObject* selected = SelectedChainReference();
    if (!selected) {
        return 0;
    }
    std::wstring text = entry;
    if (!text.empty() && text.back() == L';') {
        text.pop_back();
    }
    const std::wstring name = FormatCircuitNamesFromDisplay(EntryName(text));
    if (mode == 1) {
        CSituatieschemaObject* found = FindElementByName(name, 0, false, -1, false, -1);
        if (!found) {
            return 0;
        }
        BuildConnectionChain(*found, filterChain_, false);
        // Both ends are left out: the answer is 1 only when the selected element stands between
        // the found element and the last entry of its chain.
        for (std::size_t i = 1; i + 1 < filterChain_.size(); ++i) {
            if (filterChain_[i]->GetId() == selected->GetId()) {
                return 1;
            }
        }
        return 0;
    }
    const std::size_t detail = text.find(L" (");
    // Only the part before the " (" was converted from its display form, so the detail is put back
    // as it was given before the search.
    const std::wstring withDetail = detail == std::wstring::npos ? name : name + text.substr(detail);
    return FindElementByName(withDetail, 0, true, -1, true, -selected->GetId()) ? 1 : 0;
}

// A project without modules answers 1; otherwise the first module without a supply settles the
// answer as 0.
std::int32_t CQuorvantelixView::OnQueryAllModulesSupplied() {
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (!FindModuleSupply(module)) {
                return 0;
            }
        }
    }
    return 1;
}

std::int32_t CQuorvantelixView::OnQueryToolCursor(std::int32_t bitmapId, std::int32_t& cursorBitmap) {
    cursorBitmap = bitmapId;
    // The value -1 is handed back to the caller but does not replace the remembered tool cursor.
    if (bitmapId != -1) {
        toolCursor_ = bitmapId;
    }
    return 0;
}

// The attribute pane's edits of the selected home-automation module part.
// The parts of one module share its designation and channel list; the
// setters' notification brings a change of one to the others.

#include "common/IdTokens.h"
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "platform/Text.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <iterator>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";

// The module parts of the page with the designation, in page order.
std::vector<SELVElement*> PartsOf(SELVData& page, const std::wstring& designation) {
    std::vector<SELVElement*> parts;
    for (SELVElement& part : page.Modules()) {
        if (part.GetCircuitName() == designation) {
            parts.push_back(&part);
        }
    }
    return parts;
}

} // namespace

// Returns 1 after an accepted edit, 0 without a selected module part or page, and -1 when the user
// declines or the designation is taken. Cases that break share the tail, which commits and marks
// the project unsaved; cases that return early close the undo step themselves with Commit(false).
std::int32_t CQuorvantelixView::OnSetModuleAttribute(std::int32_t code, std::wstring& text) {
    auto* part = dynamic_cast<SELVElement*>(GetSelectedElement());
    SELVData* page = CurrentSelv();
    if (!part || !page) {
        return 0;
    }
    bool sync = false;
    switch (code) {
    case 2: {
        const std::int32_t index = page->FindModulePart(*part, platform::Atol(text));
        if (index >= 0) {
            const std::int32_t kind = std::next(page->Modules().begin(), index)->GetKindId();
            // A SelectedType of -100 passes this test even for an unchanged index and kind, so the
            // part found becomes the single selection. With MultiSelection still filled the panes
            // are left alone.
            if (index != SelectedId || kind != SelectedType || SelectedType == -100) {
                const bool keepPanes = SelectedType == -100 && !MultiSelection.empty();
                SelectedId = index;
                SelectedType = kind;
                if (!keepPanes) {
                    SyncPanesWithSelection();
                }
            }
        }
        UndoManager::Instance()->Commit(false);
        ProjectSaved = false;
        return 1;
    }
    case 3: {
        bool all = false;
        // Only with two or more channels is there a choice; any answer but Yes limits the edit to
        // the selected part.
        if (part->GetChannelCount() >= 2) {
            all = AskNotice(kViewContext, 18, L"") == platform::Answer::Yes;
        }
        std::vector<SELVElement*> targets = all ? PartsOf(*page, part->GetCircuitName()) : std::vector{part};
        if (text.empty()) {
            for (SELVElement* target : targets) {
                Connections().DisconnectElement(*target);
            }
        } else {
            CSituatieschemaObject* supply = FindElementByName(text, -2);
            const std::wstring token = supply ? supply->GetIdPrefix() : std::wstring();
            for (SELVElement* target : targets) {
                std::vector<CSituatieschemaObject*> chain;
                BuildConnectionChain(*target, chain, true);
                const std::int32_t n = static_cast<std::int32_t>(chain.size());
                // The index passed is the last but one of the chain: 5 elements give 3, 2 give 0.
                // A chain of one or none also gives 0, which keeps the index from going negative.
                SetChainLinks(chain, n > 1 ? n - 2 : 0, token);
            }
        }
        sync = true;
        break;
    }
    case 4:
        for (SELVElement* target : PartsOf(*page, part->GetCircuitName())) {
            target->SetInputType(text, true);
        }
        sync = true;
        break;
    case 5: {
        if (SetModuleChannelCount(*part, *page, platform::Atol(text)) < 0) {
            UndoManager::Instance()->Commit(false);
            return -1;
        }
        sync = true;
        break;
    }
    case 6:
        part->SetBusType(text);
        break;
    case 7:
        part->SetMaxCurrent(text, true);
        break;
    case 8: {
        // The bare text is tested, before the page name goes in front: on a page K1 the text A
        // becomes K1:A.
        if (!page->IsDesignationFree(text)) {
            ShowNotice(L"", 5, false, L"");
            UndoManager::Instance()->Commit(false);
            return -1;
        }
        const std::wstring designation = page->GetName() + L":" + text;
        const std::wstring old = part->GetCircuitName();
        // Parts of kind 662 or 659 are renamed singly and their references followed by id and
        // page; other kinds are renamed through the page by their old designation. Both need old,
        // so it is read before the rename.
        if (part->GetKindId() == 662 || part->GetKindId() == 659) {
            part->SetCircuitName(designation, false);
            Connections().RenameReferences(old, designation, part->GetId(), CurrentPageIndices[kCurrentSelv]);
        } else {
            page->RenameCircuitDesignation(old, designation);
        }
        RedrawWithMode(3);
        break;
    }
    case 10:
        part->SetExternalContact(text);
        sync = true;
        break;
    default:
        break;
    }
    if (sync) {
        SyncPanesWithSelection();
    }
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return 1;
}

std::int32_t CQuorvantelixView::SetModuleChannelCount(SELVElement& edited, SELVData& page, std::int32_t count) {
    SELVElement* first = &edited;
    // The channel list of the other channels leads to the part of channel 1, from which the module
    // shrinks or grows. SelectedId moves along with it; if the id is not found, the edited part
    // serves instead.
    if (edited.GetChannelNumber() != L"1") {
        const std::int32_t index = page.FindModuleById(platform::Atol(edited.GetChannelList()));
        if (index >= 0) {
            first = &*std::next(page.Modules().begin(), index);
            SelectedId = index;
        }
    }
    const std::vector<std::wstring> tokens = SplitIdTokens(first->GetChannelList());
    const std::int32_t have = static_cast<std::int32_t>(tokens.size());
    if (count < have) {
        if (AskNotice(kViewContext, 2, L"") != platform::Answer::Yes) {
            return -1;
        }
        // At least one part stays, so a count of 0 or less acts like 1. From 4 channels to 2,
        // tokens 0 and 1 are kept and the parts of tokens 3 and 2 deleted.
        const std::size_t keep = static_cast<std::size_t>(std::max<std::int32_t>(count, 1));
        std::wstring kept;
        for (std::size_t i = 0; i < keep; ++i) {
            kept += tokens[i];
        }
        const std::int32_t firstId = first->GetId();
        first->SetChannelList(kept, true);
        MultiSelectionProcessing = false;
        // From the last one back: undo puts them back in the order they had.
        for (std::size_t i = tokens.size(); i-- > keep;) {
            const std::int32_t index = page.FindModuleById(platform::Atol(tokens[i]));
            if (index < 0) {
                continue;
            }
            SELVElement& removed = *std::next(page.Modules().begin(), index);
            // The list is cut down to the part's own token first, so that it no longer names the
            // parts that stay when DeleteElement gets it.
            removed.SetChannelList(removed.GetIdPrefix(), false);
            SelectedId = index;
            SelectedType = removed.GetKindId();
            DeleteElement(&removed, index, removed.GetKindId());
        }
        MultiSelectionProcessing = true;
        // Deleting shifts positions in the list, so the first part is looked up again by the id
        // saved above.
        SelectedId = page.FindModuleById(firstId);
        SelectedType = SelectedId >= 0 ? std::next(page.Modules().begin(), SelectedId)->GetKindId() : -100;
        return 1;
    }
    SELVElement copy;
    copy = *first;
    copy.SetExternalContact(L"");
    copy.SetInputSupply(L"");
    copy.SetLabel(L"", false);
    copy.SetSwitchedBy(L"", false);
    std::wstring list = first->GetChannelList();
    SELVElement* last = first;
    // Going from 2 to 4 adds two copies; an equal count adds none and writes the unchanged list
    // back. A failed add ends the loop and keeps the parts made so far.
    for (std::int32_t n = have; n < count; ++n) {
        const std::int32_t index = page.AddElement(copy, false);
        if (index < 0) {
            break;
        }
        last = &*std::next(page.Modules().begin(), index);
        list += last->GetIdPrefix();
    }
    last->SetChannelList(list, true);
    return 1;
}

// The number of channels of the selected home-automation module.

#include "model/CProtectObject.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "project/UserNotices.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"

#include <cwchar>
#include <iterator>
#include <vector>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kFewerChannelsQuestion = 2;
constexpr std::int32_t kChannelCountField = 5;

// Walks the list to the position, so the cost grows with the index. The range check turns the -1
// that a failed id search gives into a null pointer, and callers test for that instead of testing
// the index.
SELVElement* ModuleAt(SELVData& page, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(page.Modules().size())) {
        return nullptr;
    }
    return &*std::next(page.Modules().begin(), index);
}

// The "%ld_" tokens of a channel list, each with its "_".
std::vector<std::wstring> ChannelTokens(const std::wstring& list) {
    std::vector<std::wstring> tokens;
    std::size_t from = 0;
    // Text after the last "_" is dropped. "12_15_" gives "12_" and "15_", and "12_15" gives just
    // "12_".
    for (std::size_t at = list.find(L'_'); at != std::wstring::npos; at = list.find(L'_', from)) {
        tokens.push_back(list.substr(from, at - from + 1));
        from = at + 1;
    }
    return tokens;
}

} // namespace

// Answers 0 when the field or the selection is not its concern, -1 when the channel count stays as
// it was, and 1 once the edit went through. Past the field check, each way out ends the undo step
// with one Commit call.
std::int32_t CQuorvantelixView::OnSetModuleAttribute(std::int32_t code, std::wstring& text) {
    SELVData* page = CurrentSelv();
    auto* part = dynamic_cast<SELVElement*>(GetSelectedElement());
    // The other fields are the attribute pane's module edits.
    if (code != kChannelCountField || !page || !part) {
        return 0;
    }
    // Text that does not start with a number reads as 0 and so falls under the check below.
    const std::int32_t wanted = static_cast<std::int32_t>(std::wcstol(text.c_str(), nullptr, 10));
    // A module keeps at least its first part: a count under one changes nothing.
    if (wanted < 1) {
        UndoManager::Instance()->Commit(false);
        return -1;
    }
    SELVElement* first = part;
    // The edit works from the part numbered "1". From another part it is reached through the first
    // id in the channel list, and the selection moves along to it. When that id finds no module,
    // the selected part itself stands in as the first.
    if (part->GetChannelNumber() != L"1") {
        const std::vector<std::wstring> tokens = ChannelTokens(part->GetChannelList());
        const std::int32_t at =
            tokens.empty()
                ? -1
                : page->FindModuleById(static_cast<std::int32_t>(std::wcstol(tokens[0].c_str(), nullptr, 10)));
        if (SELVElement* found = ModuleAt(*page, at)) {
            first = found;
            SelectedId = at;
            SelectedType = found->GetKindId();
        }
    }
    const std::vector<std::wstring> tokens = ChannelTokens(first->GetChannelList());
    const std::int32_t count = static_cast<std::int32_t>(tokens.size());
    // With the list "12_15_18_" and 2 wanted, "12_15_" is kept and part 18 is deleted.
    if (wanted < count) {
        if (AskNotice(kViewContext, kFewerChannelsQuestion, L"") != platform::Answer::Yes) {
            UndoManager::Instance()->Commit(false);
            return -1;
        }
        std::wstring kept;
        for (std::int32_t i = 0; i < wanted; ++i) {
            kept += tokens[static_cast<std::size_t>(i)];
        }
        first->SetChannelList(kept, true);
        // Each removed part goes on its own: its list names only itself, so
        // the deletion takes no other part along.
        const bool processing = MultiSelectionProcessing;
        MultiSelectionProcessing = false;
        for (std::size_t i = static_cast<std::size_t>(wanted); i < tokens.size(); ++i) {
            // Looked up anew on each pass, since an earlier deletion can shift the positions in
            // the list.
            const std::int32_t at =
                page->FindModuleById(static_cast<std::int32_t>(std::wcstol(tokens[i].c_str(), nullptr, 10)));
            SELVElement* removed = ModuleAt(*page, at);
            if (!removed || removed == first) {
                continue;
            }
            removed->SetChannelList(tokens[i], false);
            DeleteElement(removed, at, removed->GetKindId());
        }
        MultiSelectionProcessing = processing;
        // The deletions may have moved the first part, so the selection gets its present position,
        // or -100 as type when it is not found.
        const std::int32_t at = page->FindModuleById(first->GetId());
        SelectedId = at;
        SelectedType = at == -1 ? -100 : first->GetKindId();
    } else {
        // New parts are copies of the first without the texts of its own channel.
        SELVElement copy(*first);
        copy.SetPageIndex(-1);
        copy.SetExternalContact(L"");
        copy.SetInputSupply(L"");
        copy.SetLabel(L"", false);
        copy.SetSwitchedBy(L"", false);
        copy.SetPageIndex(first->GetPageIndex());
        std::wstring list = first->GetChannelList();
        SELVElement* last = first;
        // With 2 parts and 4 wanted, two copies are made. If one can't be added the loop stops,
        // and the list names the parts made so far.
        for (std::int32_t made = count; made < wanted; ++made) {
            SELVElement* added = ModuleAt(*page, page->AddElement(copy, false));
            if (!added) {
                break;
            }
            list += added->GetIdPrefix();
            last = added;
        }
        // Set once after the loop, because a new part's id is known only after it was added.
        last->SetChannelList(list, true);
    }
    SyncPanesWithSelection();
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return 1;
}

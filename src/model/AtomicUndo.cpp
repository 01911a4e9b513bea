#include "model/AtomicUndo.h"

AtomicUndo::~AtomicUndo() = default;

void AtomicUndo::AddEntry(std::unique_ptr<CQuorvantelixDraw> copy, std::wstring_view action) {
    std::wstring stored(action);
    if (action != kRemoved) {
        for (std::size_t i = copies_.size(); i-- > 0;) {
            if (copies_[i]->GetId() != copy->GetId()) {
                continue;
            }
            if (action == kChanged) {
                if (actions_[i] != kAdded) {
                    // The older entry holds the state from before the step; a
                    // later snapshot of the same element has nothing to add.
                    return;
                }
                // Added in this step and changed since: still removed on
                // undo, now through the newer copy.
                stored = kAdded;
            }
            copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(i));
            actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    copies_.push_back(std::move(copy));
    actions_.push_back(std::move(stored));
}

void AtomicUndo::MarkReAdd(std::int32_t index) {
    SetAction(index, kRemoved);
}

void AtomicUndo::DeleteCopies() {
    copies_.clear();
    actions_.clear();
}

void AtomicUndo::SetAction(std::int32_t index, std::wstring_view action) {
    if (index >= 0 && index < Size()) {
        actions_[static_cast<std::size_t>(index)] = action;
    }
}

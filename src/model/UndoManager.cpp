/*
 * Keeps the undo steps in a list, with an index to the step in effect. RecordChange gathers copies
 * in the step being built, Commit moves that step to the end of the list, and Undo and Redo move
 * the index while the view applies the step. Changes recorded after a commit belong to the next
 * step.
 */
#include "model/UndoManager.h"

#include "platform/WindowMessages.h"

#include <algorithm>

bool UndoRecordingSuspended = false;

namespace {

std::unique_ptr<UndoManager>& Holder() {
    static std::unique_ptr<UndoManager> manager;
    return manager;
}

} // namespace

UndoManager* UndoManager::Instance() {
    auto& manager = Holder();
    if (!manager) {
        manager.reset(new UndoManager());
    }
    return manager.get();
}

void UndoManager::DestroyInstance() {
    Holder().reset();
}

UndoManager::~UndoManager() {
    ClearHistory();
}

void UndoManager::RecordChange(std::unique_ptr<CQuorvantelixDraw> copy, std::wstring_view action, bool commit) {
    if (!copy) {
        return;
    }
    std::int32_t earlier = action == AtomicUndo::kRemoved ? FindRecordedEntry(copy->GetId()) : -1;
    if (earlier == -1) {
        building_.AddEntry(std::move(copy), action);
    } else {
        building_.MarkReAdd(earlier);
    }
    if (action == AtomicUndo::kAdded && commit) {
        Commit(true);
    }
}

std::int32_t UndoManager::FindRecordedEntry(std::int32_t id) const {
    // Searches from the newest entry back, so the latest match wins.
    for (std::int32_t i = building_.Size(); i-- > 0;) {
        if (building_.CopyAt(i).GetId() == id && building_.ActionAt(i) != AtomicUndo::kAdded) {
            return i;
        }
    }
    return -1;
}

void UndoManager::Commit(bool keep) {
    if (building_.IsEmpty()) {
        return;
    }
    if (keep) {
        LockHold hold(*this);
        while (StepCount() - 1 > current_) {
            steps_.pop_back();
        }
        while (StepCount() >= kMaxSteps) {
            steps_.pop_front();
            // The mark moves down with the steps: when the oldest of ten goes, a mark of 4 becomes
            // 3, and it never drops below 0.
            floor_ = std::max(floor_ - 1, 0);
        }
        steps_.push_back(std::move(building_));
        current_ = StepCount() - 1;
    }
    // Needed on both paths: it discards an unwanted step and gives the moved-from one a known
    // empty state.
    building_ = AtomicUndo();
}

void UndoManager::Undo(bool discard) {
    if (!CanUndo()) {
        return;
    }
    LockHold hold(*this);
    auto step = StepAt(current_);
    if (discard) {
        steps_.erase(step);
    } else if (auto* view = platform::View()) {
        view->OnApplyUndoStep(*step);
    }
    --current_;
}

void UndoManager::Redo() {
    if (!CanRedo()) {
        return;
    }
    LockHold hold(*this);
    // The index moves before the step is applied, whereas Undo applies first and then steps back.
    ++current_;
    if (auto* view = platform::View()) {
        view->OnApplyUndoStep(*StepAt(current_));
    }
}

void UndoManager::ClearHistory() {
    steps_.clear();
    building_ = AtomicUndo();
    current_ = -1;
}

std::list<AtomicUndo>::iterator UndoManager::StepAt(std::int32_t index) {
    // Does no range check; Undo and Redo test CanUndo and CanRedo first.
    return std::next(steps_.begin(), index);
}

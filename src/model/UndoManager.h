#pragma once

// The undo history of the open project: the step being built and at most ten
// committed steps. Before an element changes, a copy of it as it still is
// goes into the step being built (at most one per element and step); an
// element added or removed goes in with "d" or "a". A user action ends by
// committing the step. Undo and redo hand the stored step to the view, which
// applies it to the pages (ViewMessages::OnApplyUndoStep): applying a step
// reverses it, so undo and redo send the same step.
//
// The history's lock is held while it commits, undoes or redoes, including
// while the view applies a step. It exists against re-entry on the one user
// interface thread and admits it: the view may commit from inside the
// application, and such a nested call goes through, never waits and is never
// turned away (the lock counts its depth).

#include "model/AtomicUndo.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string_view>

// Set while an element is being copied, so that the setters a copy runs record
// nothing. Copies set it through UndoRecordingSuspension, which puts back the
// value it found: a copy inside a suspended stretch leaves it suspended.
extern bool UndoRecordingSuspended;

class UndoManager {
public:
    static constexpr std::int32_t kMaxSteps = 10;

    // The one history, made on first use.
    static UndoManager* Instance();
    // Deletes the history with every copy it holds; the next Instance makes a new one.
    static void DestroyInstance();

    virtual ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // Records a copy (owned from now on) in the step being built. Removing an
    // element already recorded in the step ("a") marks its earlier entry
    // "a" instead, so undo re-inserts the state from before the step, and
    // drops the new copy. An addition ("d") with commit set ends the step at once.
    void RecordChange(std::unique_ptr<CQuorvantelixDraw> copy, std::wstring_view action, bool commit);
    // Index of the last entry of the step being built with that element id and
    // an action other than "d"; -1 when none.
    std::int32_t FindRecordedEntry(std::int32_t id) const;
    // Stores the step being built (keep) or throws it away. An empty step does
    // nothing at all, so the redo steps survive it. Storing drops the redo
    // steps and, at ten steps, the oldest one.
    void Commit(bool keep);
    // Has the view apply the current step (discard: drops it unapplied) and
    // makes the one before current. Nothing happens when there is nothing to undo.
    void Undo(bool discard);
    // Makes the next step current and has the view apply it again. Nothing
    // happens when there is nothing to redo.
    void Redo();
    bool CanUndo() const { return current_ >= 0 && current_ < StepCount(); }
    bool CanRedo() const { return current_ < StepCount() - 1; }
    // Marks the history as it stands, for the series-order editor.
    void SetUndoFloor() { floor_ = current_ + 1; }
    // Whether a step committed since the mark is in effect.
    bool IsAboveUndoFloor() const { return floor_ <= current_; }
    // Deletes every step and the step being built; the mark stays.
    void ClearHistory();

    std::int32_t StepCount() const { return static_cast<std::int32_t>(steps_.size()); }
    std::int32_t CurrentStep() const { return current_; }
    std::int32_t UndoFloor() const { return floor_; }
    const AtomicUndo& BuildingStep() const { return building_; }
    // True while a commit, undo or redo is running.
    bool IsLocked() const { return lockDepth_ > 0; }

private:
    UndoManager() = default;

    // Holds the lock for its scope; nested holds on the same thread count up.
    class LockHold {
    public:
        explicit LockHold(UndoManager& manager) : manager_(manager) { ++manager_.lockDepth_; }
        ~LockHold() { --manager_.lockDepth_; }
        LockHold(const LockHold&) = delete;
        LockHold& operator=(const LockHold&) = delete;

    private:
        UndoManager& manager_;
    };

    std::list<AtomicUndo>::iterator StepAt(std::int32_t index);

    AtomicUndo building_;
    // Oldest first. A list, so the step the view is applying stays where it is
    // while a nested commit adds or drops other steps.
    std::list<AtomicUndo> steps_;
    std::int32_t current_ = -1;
    std::int32_t floor_ = 0;
    std::int32_t lockDepth_ = 0;
};

#pragma once

#include "model/AtomicUndo.h"
#include "model/UndoManager.h"

#include <memory>
#include <utility>

// The drawing view's switch for undo snapshots. The view clears it while it
// draws, loads a project, applies an undo step, or creates, moves, renames,
// deletes or saves pages, and sets or restores it when it is done; it is
// false at program start, so nothing is recorded before the view is ready.
extern bool UndoRecordingEnabled;

// True when the view's switch is on and no element is being copied
// (UndoRecordingSuspended clear): only then do changes record snapshots.
// Inline: every setter asks it first, and while a page loads or an element
// is copied the answer is no.
inline bool IsUndoRecordingActive() {
    return UndoRecordingEnabled && !UndoRecordingSuspended;
}

// Sets the view's switch for its scope and, however the scope ends, puts
// back the value it found, so that a stretch that must record nothing cannot
// leave recording off behind it. A page operation that always ends with
// recording on (renames, which end by clearing the history) names that value
// for the exit instead.
class UndoRecordingSwitch {
public:
    explicit UndoRecordingSwitch(bool enabled);
    UndoRecordingSwitch(bool enabled, bool onExit);
    ~UndoRecordingSwitch();
    UndoRecordingSwitch(const UndoRecordingSwitch&) = delete;
    UndoRecordingSwitch& operator=(const UndoRecordingSwitch&) = delete;

private:
    bool onExit_;
};

// Suspends recording for its scope (a copy, or changes the user did not make)
// and puts back the value it found: a copy made inside a suspended stretch
// leaves it suspended, and an exception cannot leave recording suspended.
class UndoRecordingSuspension {
public:
    UndoRecordingSuspension();
    ~UndoRecordingSuspension();
    UndoRecordingSuspension(const UndoRecordingSuspension&) = delete;
    UndoRecordingSuspension& operator=(const UndoRecordingSuspension&) = delete;

private:
    bool previous_;
};

// The one step of a setter: a copy of the element as it still is, as its own
// class, goes into the undo step being built when the element needs one, and
// then the field takes the value; undo thereby gets back the state before the change.
template <typename Element, typename Field, typename Value>
void RecordedAssign(const Element& element, Field& field, Value&& value) {
    if (IsUndoRecordingActive() && element.NeedsUndoSnapshot()) {
        UndoManager::Instance()->RecordChange(std::make_unique<Element>(element), AtomicUndo::kChanged, true);
    }
    field = std::forward<Value>(value);
}

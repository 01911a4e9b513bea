/*
 * Scope guards set the two flags that gate undo recording and put them back on exit.
 */
#include "model/UndoRecording.h"

#include "model/UndoManager.h"

bool UndoRecordingEnabled = false;

// The argument reads the flag before the delegated constructor overwrites it, so onExit_ keeps the
// old value.
UndoRecordingSwitch::UndoRecordingSwitch(bool enabled) : UndoRecordingSwitch(enabled, UndoRecordingEnabled) {}

UndoRecordingSwitch::UndoRecordingSwitch(bool enabled, bool onExit) : onExit_(onExit) {
    UndoRecordingEnabled = enabled;
}

UndoRecordingSwitch::~UndoRecordingSwitch() {
    UndoRecordingEnabled = onExit_;
}

UndoRecordingSuspension::UndoRecordingSuspension() : previous_(UndoRecordingSuspended) {
    UndoRecordingSuspended = true;
}

UndoRecordingSuspension::~UndoRecordingSuspension() {
    UndoRecordingSuspended = previous_;
}

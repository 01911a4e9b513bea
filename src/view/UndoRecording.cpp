/*
 * Holds the drawing view's undo switch and combines it with UndoRecordingSuspended, so either flag
 * alone can stop recording.
 */
#include "view/UndoRecording.h"

#include "model/UndoManager.h"

bool UndoRecordingEnabled = false;

bool IsUndoRecordingActive() {
    return UndoRecordingEnabled && !UndoRecordingSuspended;
}

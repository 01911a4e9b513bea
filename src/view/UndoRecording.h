#pragma once

// The drawing view's switch for undo snapshots. The view clears it while it
// draws, loads a project, applies an undo step, or creates, moves, renames,
// deletes or saves pages, and sets or restores it when it is done; it is
// false at program start, so nothing is recorded before the view is ready.
extern bool UndoRecordingEnabled;

// True when the view's switch is on and no element is being copied
// (UndoRecordingSuspended clear): only then do changes record snapshots.
bool IsUndoRecordingActive();

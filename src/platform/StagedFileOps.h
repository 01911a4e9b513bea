#pragma once

// File removals and moves that join the active StagedWrites of their folder,
// so that one commit puts the written files in place, moves and removes
// files together: after a crash the folder holds the state before or after
// the whole step, never half of it.

#include "platform/FileSystem.h"

namespace platform {

// The file goes when the active stage of its folder commits, and stays when
// the stage is dropped. False, nothing staged, without such a stage.
bool StageRemoval(const Path& file);
// The file takes the new name in its folder when the stage commits. False,
// nothing staged, without an active stage of that folder, without the file,
// or when another file holds the new name in any case (a move never replaces
// a file).
bool StageMove(const Path& from, const Path& to);

// A removal or a move that joins the active stage of its folder, or, where
// StageRemoval or StageMove declines, is done at once (DeleteFile,
// RenameNoReplace). True when staged or done.
bool StageOrDeleteFile(const Path& file);
bool StageOrRenameNoReplace(const Path& from, const Path& to);

} // namespace platform

#pragma once

// What the open makes sure of in a project folder before it reads its pages or
// writes anything into it: that an interrupted save is finished only when the
// program's own journal says how.

#include "platform/FileSystem.h"

// Finishes a save that a crash interrupted (platform::StagedWrites::Recover).
// A journal the program did not write is left, with the whole folder, as it
// is, and the error log says why.
void RecoverInterruptedSave(const platform::Path& folder);

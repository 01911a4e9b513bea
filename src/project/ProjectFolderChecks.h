#pragma once

// What the open makes sure of in a project folder before it reads its pages or
// writes anything into it: that an interrupted save is finished only when the
// program's own journal says how, and that the project files it reads later
// hold text. A damaged file is refused with its read error, never read as
// something else and written back.

#include "platform/FileSystem.h"

#include <string>

// Whether a project file can be read as text when its turn comes: missing, or
// a regular file of stored text (platform::ReadStoredFileBytes). Otherwise its
// file error is shown under the context (the read error naming the file) and
// the answer is false.
bool CheckProjectTextFile(const platform::Path& file, const std::wstring& context);

// Finishes a save that a crash interrupted (platform::StagedWrites::Recover).
// A journal the program did not write is left, with the whole folder, as it
// is, and the error log says why.
void RecoverInterruptedSave(const platform::Path& folder);

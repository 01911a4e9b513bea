#pragma once

// Folder-level work on projects that is not page data: the Demo project
// (pristine files in "Demo/version", a working copy directly in "Demo"),
// deleting a project's folder, and removing the temporary project folders and
// hidden work files that an interrupted program leaves behind. Each works on
// direct children of the projects folder only; deleting and cleaning leave
// alone a project whose lock (ProjectLockName) another holder has.

#include "platform/FileSystem.h"
#include "platform/NamedLock.h"

#include <string>

inline constexpr wchar_t kDemoProjectName[] = L"Demo";

// For "Demo": deletes the files directly in the Demo folder and keeps its
// "version" folder; for any other name the project's whole folder. Never the
// projects folder itself and never through a link. `heldLock` is the caller's
// own lock, when it holds one: a project whose lock someone else holds is
// left as it is. True when the files are gone afterwards.
bool DeleteProjectFolder(const std::wstring& projectName, const platform::NamedLock* heldLock = nullptr);

// Deletes every folder of the projects folder whose name begins with the
// temporary prefix, except those whose maker still holds their lock.
void DeleteTempProjectFolders();

// Removes the hidden work files that a killed program left: in the projects
// folder those whose project lock is free, and, in the folder of every project
// whose lock is free, an unfinished save (finished or dropped as its journal
// says), and the lock files no running instance holds. Run once at start-up.
void RemoveStaleWorkFiles();

// The Demo's pristine files, shipped with the program (DemoFiles and the
// floor plan's background picture): each one missing from "Demo/version" is
// written there, none already there is touched. False when one could not be
// written.
bool InstallDemoVersion();

// Whether "Demo/version" holds at least one file.
bool HasDemoVersion();

// Copies every file of "Demo/version" into "Demo", replacing what is there.
// False when the version folder holds no file or a copy failed.
bool PrepareDemoFiles();

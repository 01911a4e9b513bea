#pragma once

// Folder-level work on projects that is not page data: the Demo project
// (pristine files in "Demo/version", a working copy directly in "Demo"),
// deleting a project's folder, and removing the temporary project folders and
// hidden work files that an interrupted program leaves behind. Each works on
// direct children of the projects folder only; deleting and cleaning leave
// alone a project whose lock (ProjectLock) another holder has.

#include "platform/FileSystem.h"
#include "project/ProjectLock.h"

#include <optional>
#include <string>

inline constexpr wchar_t kDemoProjectName[] = L"Demo";

// For "Demo": deletes the files directly in the Demo folder and keeps its
// "version" folder; for any other name the project's whole folder. Never the
// projects folder itself and never through a link. `heldLock` is the caller's
// own lock, when it holds one: a project whose lock someone else holds is
// left as it is. True when the files are gone afterwards.
bool DeleteProjectFolder(const std::wstring& projectName, const ProjectLock* heldLock = nullptr);

// A temporary project folder under a name this instance holds the lock of,
// from before the folder is made until the object goes; `name` is its folder
// name under the projects folder.
struct TempProjectFolder {
    ProjectLock lock;
    platform::Path path;
    std::wstring name;
};

// The folder a new project, a copy or an import of `projectName` is built in
// before it takes its name: the temporary prefix and the name, or, where that
// is taken, the same with "_2", "_3" ... behind. A name is taken while
// anything lies under it (in any case of its letters) or another holds its
// lock, and so is one that reads as a set-aside project's (ImportAsideOwner):
// nothing found under a name is removed. Not made yet; nothing when no name
// is free.
std::optional<TempProjectFolder> HoldFreshTempFolder(const std::wstring& projectName);

// Deletes every folder of the projects folder whose name begins with the
// temporary prefix, except those whose maker still holds their lock, and
// puts a set-aside project back under its name while that is free.
void DeleteTempProjectFolders();

// Removes the hidden work files that a killed program left: in the projects
// folder those whose project lock is free, in the system backups folder the
// temporaries of archives whose project lock is free, in every backup
// location that a project's administrative data names the temporaries of a
// pack (".<name>.tar.gz.tmp-XXXXXX", files only, and nothing else there) whose
// project lock is free, in the folder of every project whose lock is free an
// unfinished save (finished or dropped as its journal says), and the lock
// files no running instance holds. Run once at start-up.
void RemoveStaleWorkFiles();

// Makes "Demo/version" the Demo's pristine files as the program ships them
// (DemoFiles and the floor plan's background picture), and nothing else. A
// folder that holds exactly those is not touched; any other (an earlier
// installation's, one missing a file or holding one more) is replaced whole
// by one written beside it and swapped in, so it is never a mix. False when
// the folder could not be made so, or while another instance has the Demo open.
bool InstallDemoVersion();

// Whether "Demo/version" holds at least one file.
bool HasDemoVersion();

// Copies every file of "Demo/version" into "Demo", replacing what is there.
// False when the version folder holds no file or a copy failed.
bool PrepareDemoFiles();

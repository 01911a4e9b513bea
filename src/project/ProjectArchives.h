#pragma once

// Project archives: a project folder packed into "<name>.tar.gz" (export and
// the backups taken on close and before an upgrade), and a new project made
// from such an archive (import). Both work in-process and synchronously, and
// neither writes anything but the one archive or the one project it is about.

#include "platform/FileSystem.h"

#include <cstdint>
#include <functional>
#include <string>

// The archive of a project in a folder: the folder, "/", the name, ".tar.gz".
platform::Path ProjectArchivePath(const platform::Path& folder, const std::wstring& projectName);

// Packs the project's own entries (not its folder's name, no hidden work
// files) into its archive in `folder`. With an empty folder the project's
// "Backup Location:" is used: empty makes nothing and shows nothing, a
// location that is not a valid, existing folder shows message 16 of
// "CMainFrame" with it. A failed pack shows message 1 of "CMainFrame". An
// explicit folder whose path does not hold "SystemBackups" shows "Gedaan!"
// once the archive is complete. The project is read and packed under its
// lock: the one this instance holds while it has the project open, or one
// taken for the pack; while another instance holds it, message 13 of
// "CMainFrame" refuses the pack. True when the archive was written.
bool ExportProjectArchive(const std::wstring& projectName, const std::wstring& folder);

enum class ImportOutcome {
    Imported, // the project exists under the name, made from the archive
    LockHeld, // an instance (this one included) holds the name's project: nothing done
    Failed,   // the archive could not be used or the swap failed: nothing changed
};

// Makes project `projectName` from an archive. The archive is checked whole
// and unpacked into a new temporary project folder held under its own lock
// (HoldFreshTempFolder, which removes nothing it finds under a name); its
// "version" folder is dropped and its "Backup Location:" cleared. Only
// then is an existing project of that name renamed aside, the new folder
// renamed into place and the old one removed. On any failure the temporary
// folder goes and an existing project stays exactly as it was. The name has
// passed the caller's name rules.
ImportOutcome ImportArchiveAsProject(const platform::Path& archivePath, const std::wstring& projectName);

// Puts a complete folder in place of an existing project folder `target`
// (project `projectName`): the two are swapped in one step where the file
// system can, so that `folder` then holds the old project; elsewhere the old
// project is set aside under ImportAsideName, the folder renamed into place
// and the old project removed. False, with both folders as they were, when
// neither worked. The caller holds the project's lock and removes what is
// left under `folder`.
bool PutFolderInPlace(const platform::Path& folder, const platform::Path& target, const std::wstring& projectName);

// Where an import sets an existing project aside while the new one is put in
// place, on a file system that cannot swap two folders in one step; and the
// project such a folder name belongs to (empty for any other name). Start-up
// puts a set-aside project back when its own name has remained free.
std::wstring ImportAsideName(const std::wstring& projectName);
std::wstring ImportAsideOwner(const std::wstring& folderName);

// Whether a project holds the name: one lies under it (in any case of its
// letters), or one lies set aside under ImportAsideName, which the start-up
// puts back under the name. A new project, a copy or an import under such a
// name would leave the set-aside project nowhere to go back to.
bool IsProjectNameTaken(const std::wstring& projectName);

namespace testing_hooks {
// Called just before an import puts its folder in place; false fails the import there.
void SetBeforeImportSwapHook(std::function<bool()> hook);
} // namespace testing_hooks

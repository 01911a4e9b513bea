#pragma once

// Where the open project's files lie: the folders under the projects folder that names become. A name only
// becomes a path after the shared file-name check, so no text read from a
// file or typed by the user can reach outside the projects folder.

#include "platform/FileSystem.h"

#include <optional>
#include <string>

// The folder of a project under the projects folder; nothing for an empty
// name or one that fails the file-name check.
std::optional<platform::Path> ProjectFolderOf(const std::wstring& projectName);

// The open project's folder; nothing while no project is open.
std::optional<platform::Path> CurrentProjectFolder();

// The prefix of the folders in which a new project or a copy is built before
// it gets its own name; such folders are never offered as projects.
inline constexpr wchar_t kTempProjectPrefix[] = L"QuorvantelixTemp_";

// The name of the lock an instance holds while it has a project open, or
// while it builds one in a temporary folder (the folder's own name is then the
// project name): no other instance opens, deletes, replaces or cleans it meanwhile.
std::wstring ProjectLockName(const std::wstring& projectName);

// Whether a text may serve as the folder a project is backed up to: empty (no
// backup), or an absolute path each of whose parts passes the file-name check.
bool IsValidBackupLocation(const std::wstring& folder);

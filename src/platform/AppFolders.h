#pragma once

// Where the program keeps its user data: a root folder (by default
// $XDG_DATA_HOME/Quorvantelix, or ~/.local/share/Quorvantelix; the variable
// QUORVANTELIX_HOME moves it) holding "Projects" and "config".

#include "platform/FileSystem.h"

namespace platform {

// The root, read from the environment on every call so tests can move it.
Path DataRoot();
Path ProjectsFolder();
Path ConfigFolder();
// "SystemBackups" beside "Projects": the archives taken before an upgrade.
// Made when missing; the path comes back either way.
Path SystemBackupsFolder();
// Lock files of the named locks shared between running instances.
Path LocksFolder();
// Makes the root, "Projects", "config" and the locks folder; false when one could not be made.
bool EnsureDataFolders();

// The user's pictures folder, where a chooser of pictures starts: the folder
// XDG_PICTURES_DIR names (in the environment, or in the user's folder
// settings), else the home folder.
Path PicturesFolder();

} // namespace platform

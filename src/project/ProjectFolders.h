#pragma once

// Folder-level work on projects that is not page data: emptying the Demo
// project's working copy and removing the temporary project copies that data
// upgrades leave behind. The main window runs both when it is first activated.
// For now both leave the folders as they are.

#include <string>

// For "Demo": deletes the files directly in the Demo folder; for any other
// name the project's whole folder.
void DeleteProjectFolder(const std::wstring& projectName);

// Deletes every temporary project copy ("QuorvantelixTemp_..." folders).
void DeleteTempProjectFolders();

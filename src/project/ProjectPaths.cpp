/*
 * Turns project names into folder paths and lock names, and checks backup folders part by part
 * with the same file-name check.
 */
#include "project/ProjectPaths.h"

#include "common/MainWindow.h"
#include "platform/AppFolders.h"

std::optional<platform::Path> ProjectFolderOf(const std::wstring& projectName) {
    // "." passes the name check but would name the projects folder itself.
    if (!platform::IsValidFileName(projectName) || projectName == L".") {
        return std::nullopt;
    }
    return platform::ProjectsFolder() / platform::ToPath(projectName);
}

std::wstring ProjectLockName(const std::wstring& projectName) {
    return L"project-" + projectName;
}

std::optional<platform::Path> CurrentProjectFolder() {
    return ProjectFolderOf(GetCurrentProjectName());
}

bool IsValidBackupLocation(const std::wstring& folder) {
    if (folder.empty()) {
        return true;
    }
    platform::Path path = platform::ToPath(folder);
    if (!path.is_absolute()) {
        return false;
    }
    // relative_path() leaves out the root, which is no file name. The parts are taken as written,
    // not normalised: "/mnt/a/./b" gives "mnt", "a", "." and "b", and the "." refuses the whole
    // path.
    for (const auto& part : path.relative_path()) {
        std::wstring name = platform::FromPath(part);
        // A trailing separator leaves one empty part, which names nothing.
        if (!name.empty() && (!platform::IsValidFileName(name) || name == L".")) {
            return false;
        }
    }
    return true;
}

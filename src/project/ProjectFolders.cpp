#include "project/ProjectFolders.h"

#include "platform/AppFolders.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/DemoFiles.h"
#include "project/DemoHouse.h"
#include "project/ProjectArchives.h"
#include "project/ProjectPaths.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kVersionFolder[] = L"version";

bool IsRealFolder(const platform::Path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether the caller's lock is the project's own lock, held.
bool HoldsLockOf(const platform::NamedLock* lock, const std::wstring& projectName) {
    return lock && lock->IsLocked() && lock->Name() == ProjectLockName(projectName);
}

platform::Path DemoFolder() {
    return platform::ProjectsFolder() / platform::ToPath(kDemoProjectName);
}
platform::Path DemoVersionFolder() {
    return DemoFolder() / platform::ToPath(kVersionFolder);
}

bool EmptyDemoWorkingCopy() {
    const platform::Path demo = DemoFolder();
    if (!IsRealFolder(demo)) {
        return !platform::StampOf(demo).exists;
    }
    bool ok = true;
    std::error_code ec;
    for (fs::directory_iterator it(demo, ec), end; !ec && it != end; it.increment(ec)) {
        // Files and links only: the "version" folder, like any folder, stays.
        if (it->symlink_status(ec).type() == fs::file_type::directory) {
            continue;
        }
        std::error_code removeError;
        fs::remove(it->path(), removeError);
        ok = ok && !removeError;
    }
    return ok && !ec;
}

} // namespace

bool DeleteProjectFolder(const std::wstring& projectName, const platform::NamedLock* heldLock) {
    auto folder = ProjectFolderOf(projectName);
    if (!folder || folder->filename().empty()) {
        return false;
    }
    platform::NamedLock lock(ProjectLockName(projectName));
    if (!HoldsLockOf(heldLock, projectName) && !lock.TryLock()) {
        return false;
    }
    if (projectName == kDemoProjectName) {
        return EmptyDemoWorkingCopy();
    }
    if (!platform::StampOf(*folder).exists && !fs::is_symlink(fs::symlink_status(*folder))) {
        return true;
    }
    // A link in the project's place is not followed.
    if (!IsRealFolder(*folder)) {
        return false;
    }
    return platform::DeleteFolder(*folder);
}

namespace {

// A project that an interrupted import had set aside goes back under its own
// name when that name is still free: the import never finished, and the
// folder is the user's only copy. True when it was put back.
bool RestoreSetAsideProject(const std::wstring& folderName) {
    const std::wstring owner = ImportAsideOwner(folderName);
    auto from = ProjectFolderOf(folderName);
    auto to = ProjectFolderOf(owner);
    if (owner.empty() || !from || !to || !IsRealFolder(*from)) {
        return false;
    }
    platform::NamedLock asideLock(ProjectLockName(folderName));
    platform::NamedLock ownerLock(ProjectLockName(owner));
    if (!asideLock.TryLock() || !ownerLock.TryLock()) {
        return false;
    }
    return !platform::ResolveNoCase(*to) && platform::RenameNoReplace(*from, *to);
}

} // namespace

void DeleteTempProjectFolders() {
    for (const auto& entry : platform::ListFolder(platform::ProjectsFolder())) {
        if (entry.name.rfind(kTempProjectPrefix, 0) == 0 && !RestoreSetAsideProject(entry.name)) {
            DeleteProjectFolder(entry.name);
        }
    }
}

void RemoveStaleWorkFiles() {
    const platform::Path projects = platform::ProjectsFolder();
    std::error_code ec;
    for (fs::directory_iterator it(projects, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string owner = platform::WorkNameOwner(name);
        if (!owner.empty()) {
            platform::NamedLock lock(ProjectLockName(platform::FromPath(owner)));
            if (lock.TryLock()) {
                std::error_code removeError;
                fs::remove_all(it->path(), removeError);
            }
            continue;
        }
        if (name.empty() || name[0] == '.' || it->symlink_status(ec).type() != fs::file_type::directory) {
            continue;
        }
        platform::NamedLock lock(ProjectLockName(platform::FromPath(name)));
        if (lock.TryLock()) {
            platform::StagedWrites::Recover(it->path());
        }
    }
    platform::NamedLock::RemoveStaleLockFiles();
}

bool HasDemoVersion() {
    for (const auto& entry : platform::ListFolder(DemoVersionFolder())) {
        if (!entry.isFolder) {
            return true;
        }
    }
    return false;
}

bool InstallDemoVersion() {
    const platform::Path version = DemoVersionFolder();
    if (!IsRealFolder(DemoFolder()) && platform::StampOf(DemoFolder()).exists) {
        return false;
    }
    if (!platform::CreateFolder(version) || !IsRealFolder(version)) {
        return false;
    }
    // Only what is missing is laid down: a pristine file already there is
    // never written over, and a version folder of an earlier installation
    // gets the pages it lacks.
    bool ok = true;
    for (const DemoFile& file : DemoFiles()) {
        const platform::Path target = version / platform::ToPath(file.name);
        if (!platform::StampOf(target).exists) {
            ok = platform::WriteFileBytes(target, file.bytes) && ok;
        }
    }
    const platform::Path background = version / platform::ToPath(kDemoBackgroundFile);
    if (!platform::StampOf(background).exists) {
        ok = platform::SavePicture(demo_house::DrawBackground(), platform::FromPath(background),
                                   platform::PictureFormat::Bmp) &&
             ok;
    }
    return ok;
}

bool PrepareDemoFiles() {
    const platform::Path version = DemoVersionFolder();
    bool any = false;
    bool ok = true;
    for (const auto& entry : platform::ListFolder(version)) {
        if (entry.isFolder) {
            continue;
        }
        const platform::Path from = version / platform::ToPath(entry.name);
        if (!platform::IsRegularFile(from) || fs::is_symlink(fs::symlink_status(from))) {
            continue;
        }
        any = true;
        ok = platform::CopyRegularFile(from, DemoFolder() / platform::ToPath(entry.name), false) && ok;
    }
    return any && ok;
}

#include "project/ProjectArchives.h"

#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/AdminData.h"
#include "project/ProjectFolders.h"
#include "project/ProjectLock.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"

#include <filesystem>
#include <optional>

namespace {

constexpr wchar_t kFrameContext[] = L"CMainFrame";
constexpr std::int32_t kExportFailed = 1;
constexpr std::int32_t kExportOpenElsewhere = 13;
constexpr std::int32_t kBackupUnreachable = 16;
constexpr std::int32_t kDone = 11;
constexpr wchar_t kSystemBackupsMark[] = L"SystemBackups";
constexpr wchar_t kAdminFile[] = L"AdministrationData.txt";
constexpr wchar_t kVersionFolder[] = L"version";
// An old project set aside during an import, until the new one is in place.
constexpr wchar_t kAsideSuffix[] = L"_Replaced";

std::function<bool()>& BeforeSwapHook() {
    static std::function<bool()> hook;
    return hook;
}

// The folder an import sets the old project aside in, held under its lock;
// nothing when another holds the lock, or when a file or a link lies under
// the name. A folder there is an earlier set-aside of this same project,
// left by a swap that a crash cut short after the new folder got the name:
// the start-up, which puts a set-aside project back only while its name is
// free, would remove it too.
std::optional<TempProjectFolder> HoldAsideFolder(const std::wstring& projectName) {
    std::wstring asideName = ImportAsideName(projectName);
    ProjectLock lock(asideName);
    auto path = ProjectFolderOf(asideName);
    if (!path || !lock.TryLock()) {
        return std::nullopt;
    }
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::symlink_status(*path, ec).type();
    if (type == std::filesystem::file_type::directory) {
        platform::DeleteFolder(*path);
    } else if (type != std::filesystem::file_type::not_found) {
        // A file or a link the user keeps there: start-up leaves it, and so does this.
        return std::nullopt;
    }
    return TempProjectFolder{std::move(lock), *path, std::move(asideName)};
}

// Takes what may not come along out of an unpacked project: the upgrade
// copies of "version", and the backup location, which only the user sets.
bool CleanImportedFolder(const platform::Path& folder, const std::wstring& tempName) {
    const platform::Path version = folder / platform::ToPath(kVersionFolder);
    if (platform::StampOf(version).exists && !platform::DeleteFolder(version)) {
        return false;
    }
    if (!platform::IsRegularFile(folder / platform::ToPath(kAdminFile))) {
        return true;
    }
    AdminData admin;
    AdminDataRecord record;
    if (admin.Read(record, tempName) < 0) {
        return false;
    }
    record.backupLocation.clear();
    return admin.Write(record, folder / platform::ToPath(kAdminFile));
}

} // namespace

std::wstring ImportAsideName(const std::wstring& projectName) {
    return std::wstring(kTempProjectPrefix) + projectName + kAsideSuffix;
}

std::wstring ImportAsideOwner(const std::wstring& folderName) {
    const std::wstring prefix = kTempProjectPrefix;
    const std::wstring suffix = kAsideSuffix;
    if (folderName.size() <= prefix.size() + suffix.size() || folderName.compare(0, prefix.size(), prefix) != 0 ||
        folderName.compare(folderName.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return {};
    }
    return folderName.substr(prefix.size(), folderName.size() - prefix.size() - suffix.size());
}

bool IsProjectNameTaken(const std::wstring& projectName) {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    const std::optional<platform::Path> aside = ProjectFolderOf(ImportAsideName(projectName));
    return (folder && platform::ExistsNoCase(*folder)) || (aside && platform::ExistsNoCase(*aside));
}

platform::Path ProjectArchivePath(const platform::Path& folder, const std::wstring& projectName) {
    return folder / platform::ToPath(projectName + L".tar.gz");
}

bool ExportProjectArchive(const std::wstring& projectName, const std::wstring& folder) {
    // Read and packed under the project's lock: the open project's own, or one
    // taken for the pack; never while another instance has the project open.
    ProjectLock lock(projectName);
    if (ProjectFolderOf(projectName) && !lock.TakeUnlessHeldHere()) {
        ShowNotice(kFrameContext, kExportOpenElsewhere, false, L"");
        return false;
    }
    std::wstring location = folder;
    if (location.empty()) {
        AdminDataRecord record;
        AdminData().Read(record, projectName);
        location = record.backupLocation;
        if (location.empty()) {
            return false;
        }
        if (!IsValidBackupLocation(location) || !platform::IsFolder(platform::ToPath(location))) {
            ShowNotice(kFrameContext, kBackupUnreachable, false, location);
            return false;
        }
    }
    auto source = ProjectFolderOf(projectName);
    if (!source || !platform::IsFolder(*source)) {
        ShowNotice(kFrameContext, kExportFailed, false, L"");
        return false;
    }
    // A save that a crash interrupted is finished (or dropped) first, so the
    // archive holds one state of the project.
    platform::StagedWrites::Recover(*source);
    const platform::ArchiveResult packed =
        platform::PackFolder(*source, ProjectArchivePath(platform::ToPath(location), projectName), false);
    if (!packed.Ok()) {
        ShowNotice(kFrameContext, kExportFailed, false, L"");
        return false;
    }
    if (!folder.empty() && folder.find(kSystemBackupsMark) == std::wstring::npos) {
        ShowNotice(L"", kDone, false, L"");
    }
    return true;
}

ImportOutcome ImportArchiveAsProject(const platform::Path& archivePath, const std::wstring& projectName) {
    auto target = ProjectFolderOf(projectName);
    if (!target) {
        return ImportOutcome::Failed;
    }
    ProjectLock targetLock(projectName);
    if (!targetLock.TryLock()) {
        return ImportOutcome::LockHeld;
    }
    if (!platform::ListArchive(archivePath).result.Ok()) {
        return ImportOutcome::Failed;
    }
    std::optional<TempProjectFolder> temp = HoldFreshTempFolder(projectName);
    if (!temp) {
        return ImportOutcome::Failed;
    }
    const std::wstring& tempName = temp->name;
    struct RemoveUnlessKept {
        const platform::Path& path;
        // Once renamed into place the folder is no longer there.
        ~RemoveUnlessKept() {
            if (platform::StampOf(path).exists) {
                platform::DeleteFolder(path);
            }
        }
    } removeTemp{temp->path};
    if (!platform::UnpackArchive(archivePath, temp->path).Ok() || !CleanImportedFolder(temp->path, tempName)) {
        return ImportOutcome::Failed;
    }
    if (BeforeSwapHook() && !BeforeSwapHook()()) {
        return ImportOutcome::Failed;
    }
    if (!platform::StampOf(*target).exists && !std::filesystem::is_symlink(std::filesystem::symlink_status(*target))) {
        return platform::RenameNoReplace(temp->path, *target) ? ImportOutcome::Imported : ImportOutcome::Failed;
    }
    if (!platform::IsFolder(*target) || std::filesystem::is_symlink(std::filesystem::symlink_status(*target))) {
        return ImportOutcome::Failed;
    }
    // The new project takes the name; the old one is removed with the temporary folder.
    return PutFolderInPlace(temp->path, *target, projectName) ? ImportOutcome::Imported : ImportOutcome::Failed;
}

bool PutFolderInPlace(const platform::Path& folder, const platform::Path& target, const std::wstring& projectName) {
    // Swapped in one step, no moment exists in which the project's name is
    // free and the old project lies under a temporary name that start-up
    // would clean away.
    if (platform::ExchangeFolders(folder, target)) {
        return true;
    }
    std::optional<TempProjectFolder> aside = HoldAsideFolder(projectName);
    if (!aside || !platform::RenameNoReplace(target, aside->path)) {
        return false;
    }
    if (!platform::RenameNoReplace(folder, target)) {
        platform::RenameNoReplace(aside->path, target);
        return false;
    }
    platform::DeleteFolder(aside->path);
    return true;
}

namespace testing_hooks {
void SetBeforeImportSwapHook(std::function<bool()> hook) {
    BeforeSwapHook() = std::move(hook);
}
} // namespace testing_hooks

#include "project/AdminData.h"

#include "common/MainWindow.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/CAddInfoDlg.h"
#include "project/ProjectData.h"
#include "project/ProjectFolders.h"
#include "project/ProjectLock.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr wchar_t kFileName[] = L"AdministrationData.txt";
constexpr wchar_t kContext[] = L"AdminData";
constexpr wchar_t kOldInstallationKey[] = L"Schema's Voor:";
constexpr wchar_t kBefore1981[] = L"Voor 1/10/1981";
constexpr wchar_t kBackupKey[] = L"Backup Location:";

constexpr std::int32_t kOpenError = 2;
constexpr std::int32_t kReadError = 3;
constexpr std::int32_t kWriteError = 4;
constexpr std::int32_t kCopyError = 5;
// General message: the folder structure cannot be made.
constexpr std::int32_t kFolderError = 7;
// The main window's message that the project is open already.
constexpr wchar_t kFrameContext[] = L"CMainFrame";
constexpr std::int32_t kProjectOpenElsewhere = 15;

// The value of a label line: what follows its first ':' and the six blanks
// behind it, so a value may itself hold ':'.
std::wstring ValueOf(std::wstring_view line) {
    return platform::Mid(line, platform::Find(line, L':') + 1 + 6);
}

bool IsLink(const platform::Path& path) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

bool ShowAddInfoDialog(CAddInfoDlg& dialog) {
    return platform::Ui().ShowDialog(dialog) == platform::DialogResult::Ok;
}

} // namespace

AdminData::AdminData() = default;

AdminData::~AdminData() = default;

std::int32_t AdminData::Read(AdminDataRecord& record, const std::wstring& projectName) {
    platform::TextLines lines;
    if (!projectName.empty()) {
        auto folder = ProjectFolderOf(projectName);
        if (!folder) {
            return -1;
        }
        platform::Path file = *folder / kFileName;
        // A missing file reads as an empty one.
        if (platform::StampOf(file).exists) {
            platform::FileError error = platform::FileError::None;
            auto read = platform::ReadLines(file, &error);
            if (!read) {
                // Nothing of the file was read, so the record keeps what it held.
                // A read error names the file; the other file errors name none.
                bool open = error == platform::FileError::Open;
                ShowNotice(kContext, open ? kOpenError : kReadError, true, open ? L"" : kFileName);
                return open ? -1 : 0;
            }
            lines = std::move(*read);
        }
    }
    // The first eleven lines are taken by position, whatever their labels.
    for (std::int32_t i = 0; i < AdminDataRecord::kFieldCount - 1; ++i) {
        record.Field(i) =
            static_cast<std::size_t>(i) < lines.size() ? ValueOf(lines[static_cast<std::size_t>(i)]) : std::wstring();
    }
    bool oldLayout = false;
    bool before1981 = false;
    for (std::size_t i = AdminDataRecord::kFieldCount - 1; i < lines.size(); ++i) {
        const std::wstring_view line = lines[i];
        if (platform::StartsWith(line, kBackupKey)) {
            record.backupLocation = ValueOf(line);
        } else if (platform::StartsWith(line, kOldInstallationKey)) {
            oldLayout = true;
            before1981 = ValueOf(line) == kBefore1981;
        }
    }
    if (oldLayout) {
        // The current layout has no such line; the file takes it at once.
        Write(record, *ProjectFolderOf(projectName) / kFileName);
    }
    return before1981 ? 1 : 0;
}

std::wstring AdminData::BackupLocationIn(const platform::Path& projectFolder) {
    const std::optional<platform::TextLines> lines = platform::ReadLines(projectFolder / kFileName);
    if (!lines) {
        return {};
    }
    for (std::size_t i = AdminDataRecord::kFieldCount - 1; i < lines->size(); ++i) {
        if (platform::StartsWith((*lines)[i], kBackupKey)) {
            return ValueOf((*lines)[i]);
        }
    }
    return {};
}

bool AdminData::Write(const AdminDataRecord& record, const platform::Path& file) {
    std::vector<std::wstring> lines;
    for (std::int32_t i = 0; i < AdminDataRecord::kFieldCount; ++i) {
        lines.push_back(AdminDataRecord::Label(i) + record.Field(i));
    }
    platform::FileError error = platform::FileError::None;
    if (!platform::WriteLines(file, lines, &error)) {
        ShowNotice(kContext, error == platform::FileError::Open ? kOpenError : kWriteError, true, L"");
        return false;
    }
    return true;
}

void AdminData::Edit() {
    std::wstring current = GetCurrentProjectName();
    AdminDataRecord record;
    Read(record, current);
    if (record.projectName.empty() || current.empty()) {
        return;
    }
    CAddInfoDlg dialog;
    dialog.SetRecord(record);
    if (!ShowAddInfoDialog(dialog)) {
        return;
    }
    Write(dialog.Record(), *ProjectFolderOf(current) / kFileName);
}

bool AdminData::NewProject(std::wstring& newName) {
    CAddInfoDlg dialog;
    dialog.SetRecord(AdminDataRecord());
    if (!ShowAddInfoDialog(dialog)) {
        return false;
    }
    newName = dialog.Record().projectName;
    auto target = ProjectFolderOf(newName);
    if (!target) {
        ShowNotice(L"", kFolderError, false, L"");
        return false;
    }
    // Built under a temporary name and renamed when complete, so a failure
    // never leaves a half-made project behind.
    const std::optional<TempProjectFolder> tempFolder = HoldFreshTempFolder(newName);
    if (!tempFolder || !platform::CreateFolder(tempFolder->path)) {
        ShowNotice(L"", kFolderError, false, L"");
        return false;
    }
    const platform::Path& temp = tempFolder->path;
    if (!Write(dialog.Record(), temp / kFileName) || !ProjectData().CreateDefaultFile(temp, L"")) {
        platform::DeleteFolder(temp);
        return false;
    }
    if (!platform::RenameNoReplace(temp, *target)) {
        platform::DeleteFolder(temp);
        ShowNotice(L"", kFolderError, false, L"");
        return false;
    }
    return true;
}

std::int32_t AdminData::CopyProject(const std::wstring& sourceName, std::wstring& newName) {
    auto source = ProjectFolderOf(sourceName);
    if (!source || !platform::IsFolder(*source)) {
        ShowNotice(kContext, kCopyError, true, L"");
        return -1;
    }
    // The source's files are read under its lock: the open project's own when
    // this instance has it open, and refused while another instance has it.
    ProjectLock sourceLock(sourceName);
    if (!sourceLock.TakeUnlessHeldHere()) {
        ShowNotice(kFrameContext, kProjectOpenElsewhere, false, L"");
        return -1;
    }
    AdminDataRecord record;
    Read(record, sourceName);
    record.projectName.clear();
    CAddInfoDlg dialog;
    dialog.SetRecord(record);
    if (!ShowAddInfoDialog(dialog)) {
        return 0;
    }
    newName = dialog.Record().projectName;
    // The name becomes a path, the temporary folder's included, only once it
    // has passed the file-name check.
    auto target = ProjectFolderOf(newName);
    if (!target) {
        ShowNotice(kContext, kCopyError, true, L"");
        return -1;
    }
    const std::optional<TempProjectFolder> tempFolder = HoldFreshTempFolder(newName);
    if (!tempFolder) {
        ShowNotice(kContext, kCopyError, true, L"");
        return -1;
    }
    const platform::Path& temp = tempFolder->path;
    auto fail = [&temp]() {
        ShowNotice(kContext, kCopyError, true, L"");
        platform::DeleteFolder(temp);
        return -1;
    };
    if (!platform::CreateFolder(temp)) {
        return fail();
    }
    for (const auto& entry : platform::ListFolder(*source)) {
        // The "version" folder holds the copies kept for the data upgrades; a
        // copy starts without them.
        if (entry.name == L"version" || platform::IsHiddenWorkName(platform::ToPath(entry.name).string())) {
            continue;
        }
        platform::Path from = *source / platform::ToPath(entry.name);
        // Only the project's own regular files are taken, never what a link points at.
        if (IsLink(from)) {
            continue;
        }
        if (entry.isFolder || !platform::CopyRegularFile(from, temp / platform::ToPath(entry.name), false)) {
            return fail();
        }
    }
    // A copy that kept the source's administrative data would look complete under the wrong name.
    // Write has reported its own failure.
    if (!Write(dialog.Record(), temp / kFileName)) {
        platform::DeleteFolder(temp);
        return -1;
    }
    ProjectData settings;
    std::int32_t version = settings.GetDataVersion(sourceName);
    if (!settings.CreateDefaultFile(temp, platform::ToText(version))) {
        platform::DeleteFolder(temp);
        return -1;
    }
    if (!platform::RenameNoReplace(temp, *target)) {
        return fail();
    }
    return 1;
}

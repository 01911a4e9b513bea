#include "project/ProjectFolders.h"

#include "platform/AppFolders.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/AdminData.h"
#include "project/DemoFiles.h"
#include "project/DemoHouse.h"
#include "project/ProjectArchives.h"
#include "project/ProjectPaths.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kVersionFolder[] = L"version";

bool IsRealFolder(const platform::Path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether the caller's lock is the project's own lock, held.
bool HoldsLockOf(const ProjectLock* lock, const std::wstring& projectName) {
    return lock && lock->IsLocked() && lock->ProjectName() == projectName;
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

bool DeleteProjectFolder(const std::wstring& projectName, const ProjectLock* heldLock) {
    auto folder = ProjectFolderOf(projectName);
    if (!folder || folder->filename().empty()) {
        return false;
    }
    ProjectLock lock(projectName);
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

std::optional<TempProjectFolder> HoldFreshTempFolder(const std::wstring& projectName) {
    // Far more names than failures or crashes could ever have taken.
    constexpr std::int32_t kMaxTempNames = 100;
    const std::wstring first = std::wstring(kTempProjectPrefix) + projectName;
    for (std::int32_t n = 1; n <= kMaxTempNames; ++n) {
        std::wstring name = n == 1 ? first : first + L"_" + platform::ToText(n);
        const std::optional<platform::Path> path = ProjectFolderOf(name);
        if (!path) {
            return std::nullopt;
        }
        // A name that reads as a set-aside project's would be put back as
        // that project by the start-up: never built in.
        if (!ImportAsideOwner(name).empty()) {
            continue;
        }
        ProjectLock lock(name);
        std::error_code ec;
        // Whatever lies under a name, in any case of its letters, stays: a
        // folder of a maker that is gone is the start-up's to remove.
        if (lock.TryLock() && fs::symlink_status(*path, ec).type() == fs::file_type::not_found &&
            !platform::ResolveNoCase(*path)) {
            return TempProjectFolder{std::move(lock), *path, std::move(name)};
        }
    }
    return std::nullopt;
}

void DeleteTempProjectFolders() {
    for (const auto& entry : platform::ListFolder(platform::ProjectsFolder())) {
        if (entry.name.rfind(kTempProjectPrefix, 0) == 0 && !RestoreSetAsideProject(entry.name)) {
            DeleteProjectFolder(entry.name);
        }
    }
}

namespace {

// The projects an archive in the system backups folder may be of: its name
// without ".tar.gz" (the open's backup, "<name>.tar.gz"), and, for the kept
// original of an upgrade ("<name>.data<version>.tar.gz", or with "-<n>"
// behind the version), also without that version.
std::vector<std::wstring> ArchiveOwners(const std::wstring& archive) {
    constexpr std::wstring_view kExtension = L".tar.gz";
    std::wstring stem = archive;
    if (stem.ends_with(kExtension)) {
        stem.erase(stem.size() - kExtension.size());
    }
    std::vector<std::wstring> owners{stem};
    const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    std::size_t end = stem.size();
    const std::size_t dash = stem.rfind(L'-');
    if (dash != std::wstring::npos && dash + 1 < end &&
        std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(dash) + 1, stem.end(), isDigit)) {
        end = dash;
    }
    std::size_t digits = end;
    while (digits > 0 && isDigit(stem[digits - 1])) {
        --digits;
    }
    constexpr std::wstring_view kData = L".data";
    if (digits < end && digits > kData.size() && stem.compare(digits - kData.size(), kData.size(), kData) == 0) {
        owners.push_back(stem.substr(0, digits - kData.size()));
    }
    return owners;
}

// An archive is packed under a hidden work name beside its own and renamed
// into place; one that a killed program left in the system backups folder
// goes, unless an instance holds a project it may be of and may still pack it.
void RemoveStaleArchiveTemporaries() {
    const platform::Path backups = platform::SystemBackupsFolder();
    std::error_code ec;
    for (fs::directory_iterator it(backups, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string owner = platform::WorkNameOwner(it->path().filename().string());
        if (owner.empty()) {
            continue;
        }
        std::vector<platform::NamedLock> held;
        bool free = true;
        for (const std::wstring& project : ArchiveOwners(platform::FromPath(owner))) {
            free = free && held.emplace_back(ProjectLockName(project)).TryLock();
        }
        if (free) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
    }
}

// Whether a name is that of a pack's temporary: "." + a name + ".tar.gz.tmp-"
// + the six letters or digits the pack draws.
bool IsPackTemporaryName(std::string_view name) {
    constexpr std::string_view kMarker = ".tar.gz.tmp-";
    constexpr std::size_t kRandom = 6;
    if (name.size() < 1 + 1 + kMarker.size() + kRandom || name[0] != '.') {
        return false;
    }
    const std::size_t at = name.size() - kRandom - kMarker.size();
    if (name.substr(at, kMarker.size()) != kMarker) {
        return false;
    }
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return std::all_of(name.end() - static_cast<std::ptrdiff_t>(kRandom), name.end(), isLetterOrDigit);
}

// A backup location is the user's own folder: of what lies there only the
// temporaries of a pack that ended unfinished go, files (never links or
// folders) whose projects no instance holds, and so none may still pack.
void RemovePackTemporariesIn(const platform::Path& location) {
    std::error_code ec;
    for (fs::directory_iterator it(location, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!IsPackTemporaryName(name) || it->symlink_status(typeError).type() != fs::file_type::regular) {
            continue;
        }
        std::vector<platform::NamedLock> held;
        bool free = true;
        for (const std::wstring& project : ArchiveOwners(platform::FromPath(platform::WorkNameOwner(name)))) {
            free = free && held.emplace_back(ProjectLockName(project)).TryLock();
        }
        if (free) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

// The backup locations that the projects' administrative data name, each
// once, the system backups folder left out (it is cleaned on its own).
std::vector<platform::Path> NamedBackupLocations() {
    std::set<platform::Path> seen{platform::SystemBackupsFolder().lexically_normal()};
    std::vector<platform::Path> locations;
    std::error_code ec;
    for (fs::directory_iterator it(platform::ProjectsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.empty() || name[0] == '.' || it->symlink_status(typeError).type() != fs::file_type::directory) {
            continue;
        }
        const std::wstring location = AdminData::BackupLocationIn(it->path());
        if (location.empty() || !IsValidBackupLocation(location)) {
            continue;
        }
        platform::Path path = platform::ToPath(location).lexically_normal();
        if (platform::IsFolder(path) && seen.insert(path).second) {
            locations.push_back(std::move(path));
        }
    }
    return locations;
}

} // namespace

void RemoveStaleWorkFiles() {
    RemoveStaleArchiveTemporaries();
    for (const platform::Path& location : NamedBackupLocations()) {
        RemovePackTemporariesIn(location);
    }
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

namespace {

// The Demo's pristine files as this program ships them, by file name;
// nothing when its background picture could not be drawn.
std::optional<std::map<std::string, std::string>> ShippedDemo() {
    std::map<std::string, std::string> files;
    for (const DemoFile& file : DemoFiles()) {
        files[platform::ToPath(file.name).string()] = std::string(file.bytes);
    }
    std::optional<std::string> background =
        platform::EncodePicture(demo_house::DrawBackground(), platform::PictureFormat::Bmp);
    if (!background) {
        return std::nullopt;
    }
    files[platform::ToPath(kDemoBackgroundFile).string()] = std::move(*background);
    return files;
}

// Whether a folder (no link) holds exactly these regular files with these bytes, and nothing else.
bool HoldsExactly(const platform::Path& folder, const std::map<std::string, std::string>& files) {
    if (!IsRealFolder(folder)) {
        return false;
    }
    std::size_t matched = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto wanted = files.find(it->path().filename().string());
        if (wanted == files.end() || it->symlink_status(ec).type() != fs::file_type::regular) {
            return false;
        }
        const std::optional<std::string> bytes = platform::ReadFileBytes(it->path());
        if (!bytes || *bytes != wanted->second) {
            return false;
        }
        ++matched;
    }
    return !ec && matched == files.size();
}

// The two names a Demo version folder has while it is put in place: hidden
// work names, never listed as pages and removed when an install is left.
constexpr char kNewVersion[] = ".version.tmp-newver";
constexpr char kOldVersion[] = ".version.tmp-oldver";

void RemoveVersionLeftovers(const platform::Path& demo) {
    std::error_code ec;
    for (fs::directory_iterator it(demo, ec), end; !ec && it != end; it.increment(ec)) {
        if (platform::WorkNameOwner(it->path().filename().string()) == platform::ToUtf8(kVersionFolder)) {
            platform::DeleteFolder(it->path());
        }
    }
}

// Puts a complete folder in the place of the version folder, whatever lies
// there: in one step where the file system swaps two entries; elsewhere the
// old one is set aside first, so a crash leaves no version folder, which the
// next start installs whole, and never a mix.
bool PutVersionInPlace(const platform::Path& fresh, const platform::Path& version, const platform::Path& aside) {
    std::error_code ec;
    if (fs::symlink_status(version, ec).type() == fs::file_type::not_found) {
        return platform::RenameNoReplace(fresh, version);
    }
    if (platform::ExchangeFolders(fresh, version)) {
        return true;
    }
    if (!platform::RenameNoReplace(version, aside)) {
        return false;
    }
    if (!platform::RenameNoReplace(fresh, version)) {
        platform::RenameNoReplace(aside, version);
        return false;
    }
    return true;
}

} // namespace

bool InstallDemoVersion() {
    const platform::Path demo = DemoFolder();
    if (!IsRealFolder(demo) && platform::StampOf(demo).exists) {
        return false;
    }
    if (!platform::CreateFolder(demo) || !IsRealFolder(demo)) {
        return false;
    }
    // An instance that has the Demo open copies from the version folder
    // under this lock; its folder is put right at a later start.
    platform::NamedLock lock(ProjectLockName(kDemoProjectName));
    if (!lock.TryLock()) {
        return false;
    }
    RemoveVersionLeftovers(demo);
    const std::optional<std::map<std::string, std::string>> shipped = ShippedDemo();
    if (!shipped) {
        return false;
    }
    const platform::Path version = DemoVersionFolder();
    if (HoldsExactly(version, *shipped)) {
        return true;
    }
    // A version folder of an earlier installation, or one changed since, is
    // replaced whole: written beside, then swapped in.
    const platform::Path fresh = demo / kNewVersion;
    const platform::Path aside = demo / kOldVersion;
    bool ok = platform::CreateFolder(fresh) && IsRealFolder(fresh);
    for (auto file = shipped->begin(); ok && file != shipped->end(); ++file) {
        ok = platform::WriteFileBytes(fresh / file->first, file->second);
    }
    ok = ok && PutVersionInPlace(fresh, version, aside);
    // The old folder, under one of the two names, or the new one that did not get in.
    platform::DeleteFolder(fresh);
    platform::DeleteFolder(aside);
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

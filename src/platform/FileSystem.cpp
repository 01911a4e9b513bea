/*
 * Finds, lists, copies, renames and deletes files on a case-sensitive POSIX file system while
 * treating names that differ only in case as the same. Case-blind lookup is built on the sorted
 * listing: ResolveNoCase scans ListFolder, and RenameNoReplace asks ResolveNoCase before it
 * renames. Copying checks the top folder once and then recurses, leaving out links and the hidden
 * work names recognised at the end. No state is kept between calls, and failures come back as
 * false, an empty list or an empty optional.
 */
#include "platform/FileSystem.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Looks at the entry itself, so a link is neither S_IFDIR nor S_IFREG whatever it points at. A
// path that cannot be examined matches no type.
bool LstatIs(const Path& path, mode_t type) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

// Wildcard match on already lower-cased texts.
bool Match(std::wstring_view name, std::wstring_view pattern) {
    // Walks both texts once and remembers only the latest star. On a mismatch that star takes one
    // more character and matching resumes just after it. With "abcbd" and "a*bd", the star first
    // takes nothing, "b" matches, "c" fails against "d", and the star grows until it holds "bc"
    // and "bd" fits the end.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::wstring_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern may stand for nothing; any other leftover means the
    // name was too short.
    while (p < pattern.size() && pattern[p] == L'*') {
        ++p;
    }
    return p == pattern.size();
}

bool CopyTree(const Path& from, const Path& to) {
    // mkdir fails on an existing entry, so each level of the copy starts in a folder made here and
    // never merges into another.
    if (::mkdir(to.c_str(), 0755) != 0) {
        return false;
    }
    DIR* dir = ::opendir(from.c_str());
    if (!dir) {
        return false;
    }
    bool ok = true;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || IsHiddenWorkName(name)) {
            continue;
        }
        Path source = from / name;
        Path target = to / name;
        if (LstatIs(source, S_IFDIR)) {
            // The call stands before "&& ok" so that it still runs after an earlier failure: one
            // bad entry makes the result false but does not stop the rest from being copied.
            ok = CopyTree(source, target) && ok;
        } else if (LstatIs(source, S_IFREG)) {
            ok = CopyRegularFile(source, target, true) && ok;
        }
        // Links, sockets, devices: never copied, never followed.
    }
    ::closedir(dir);
    return ok;
}

} // namespace

Path ToPath(std::wstring_view text) {
    return Path(ToUtf8(text));
}

std::wstring FromPath(const Path& path) {
    return FromUtf8(path.string());
}

std::wstring FileNameOf(const Path& path) {
    Path name = path.filename();
    // A path ending in a separator has an empty filename, so "Projects/Demo/" takes its name from
    // the parent path "Projects/Demo" and still gives "Demo".
    if (name.empty()) {
        name = path.parent_path().filename();
    }
    return FromPath(name);
}

bool IsValidFileName(std::wstring_view name) {
    // "." names the folder itself, not an entry in it.
    if (name.empty() || name == L"." || name.find(L"..") != std::wstring_view::npos) {
        return false;
    }
    return std::none_of(name.begin(), name.end(),
                        [](wchar_t c) { return c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F; });
}

bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern) {
    return Match(ToLower(name), ToLower(pattern));
}

bool FolderOrderLess(std::wstring_view a, std::wstring_view b) {
    // A Windows folder lists its entries in the order of its name index, which compares the
    // names in upper case ("_" after the letters); equal names differ here only in case.
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        wchar_t ca = ToUpper(a[i]);
        wchar_t cb = ToUpper(b[i]);
        if (ca != cb) {
            return ca < cb;
        }
    }
    // When one name is the start of the other, the shorter comes first: "page" before "Page1".
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    // Breaks the tie between spellings, "DEMO" before "Demo", so that two names compare as equal
    // only when they are identical.
    return a < b;
}

std::vector<FolderEntry> ListFolder(const Path& folder, std::wstring_view pattern) {
    std::vector<FolderEntry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        // A folder that cannot be opened gives the same empty list as one with no entries.
        return entries;
    }
    while (dirent* entry = ::readdir(dir)) {
        std::string raw = entry->d_name;
        if (raw == "." || raw == "..") {
            continue;
        }
        std::wstring name = FromUtf8(raw);
        if (!MatchesWildcard(name, pattern)) {
            continue;
        }
        // Beside the folder, following a link as stat does.
        struct stat st {};
        // The lookup uses the raw bytes of the name, not the decoded text, which need not lead
        // back to the same entry.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0) {
            continue;
        }
        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) {
            continue;
        }
        // Folders report size 0. The time joins both parts into one number: 5 s and 20 ns become
        // 5000000020.
        entries.push_back({name, S_ISDIR(st.st_mode), S_ISREG(st.st_mode) ? static_cast<std::uintmax_t>(st.st_size) : 0,
                           std::int64_t{st.st_mtim.tv_sec} * kNanosecondsPerSecond + st.st_mtim.tv_nsec});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return FolderOrderLess(a.name, b.name); });
    return entries;
}

std::optional<Path> ResolveNoCase(const Path& path) {
    std::error_code ec;
    // An exact spelling wins before any folder is listed, even when other spellings stand beside
    // it.
    if (std::filesystem::exists(path, ec)) {
        return path;
    }
    Path parent = path.parent_path();
    std::wstring wanted = FileNameOf(path);
    // Wrong case higher up is mended first, by recursion: for "/P/demo/a" with "/P/Demo" on disk,
    // the parent becomes "/P/Demo" and "a" is then sought there.
    if (!parent.empty() && !std::filesystem::exists(parent, ec)) {
        auto resolvedParent = ResolveNoCase(parent);
        if (!resolvedParent) {
            return std::nullopt;
        }
        parent = *resolvedParent;
    }
    // A bare name is looked up in the current folder, but the result is joined to the empty
    // parent, giving "Demo" and not "./Demo".
    Path folder = parent.empty() ? Path(".") : parent;
    std::optional<Path> found;
    for (const auto& entry : ListFolder(folder)) {
        if (EqualsNoCase(entry.name, wanted)) {
            // The first in listing order wins when several spellings exist.
            found = parent / ToPath(entry.name);
            break;
        }
    }
    return found;
}

bool ExistsNoCase(const Path& path) {
    return ResolveNoCase(path).has_value();
}

bool IsFolder(const Path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool IsRegularFile(const Path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

FileStamp StampOf(const Path& path) {
    FileStamp stamp;
    struct stat st {};
    // Follows links. A failed stat leaves the default stamp, so two stamps of a missing file
    // compare equal and its creation shows as a change.
    if (::stat(path.c_str(), &st) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.seconds = st.st_mtim.tv_sec;
    stamp.nanoseconds = st.st_mtim.tv_nsec;
    stamp.size = static_cast<std::uintmax_t>(st.st_size);
    return stamp;
}

bool CreateFolder(const Path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The answer comes from the folder's presence, not from the error code, so a folder that was
    // already there counts as success.
    return IsFolder(folder);
}

bool DeleteFile(const Path& file) {
    if (::unlink(file.c_str()) == 0) {
        return true;
    }
    return errno == ENOENT;
}

bool DeleteFolder(const Path& folder) {
    std::error_code ec;
    if (LstatIs(folder, S_IFLNK)) {
        // The folder given is itself a link: remove the link, not what it points at.
        return ::unlink(folder.c_str()) == 0;
    }
    // remove_all removes links inside the tree as links and does not follow them.
    std::filesystem::remove_all(folder, ec);
    // The error of remove_all is tested before symlink_status reuses ec. A folder that was already
    // missing gives true.
    return !ec && !std::filesystem::exists(std::filesystem::symlink_status(folder, ec));
}

bool RenameNoReplace(const Path& from, const Path& to) {
    // A target that exists under another case is an existing target, as on a case-insensitive
    // file system; only the entry being renamed may match (a change of case).
    if (auto existing = ResolveNoCase(to)) {
        // Renaming "demo" to "Demo" finds "demo" as the existing match; its device and inode equal
        // those of the source, so the rename goes on. Another file spelled "DEMO" would be
        // refused.
        struct stat target {};
        struct stat source {};
        if (::lstat(existing->c_str(), &target) != 0 || ::lstat(from.c_str(), &source) != 0 ||
            target.st_dev != source.st_dev || target.st_ino != source.st_ino) {
            return false;
        }
    }
    // renameat2 with RENAME_NOREPLACE refuses an existing target atomically.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // File systems without that flag: check first, then rename.
    struct stat st {};
    // lstat also sees a dangling link, which the case-blind lookup passes over.
    if (::lstat(to.c_str(), &st) == 0) {
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool ExchangeFolders(const Path& a, const Path& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

bool CopyRegularFile(const Path& from, const Path& to, bool failIfExists) {
    if (!LstatIs(from, S_IFREG)) {
        return false;
    }
    struct stat st {};
    if (failIfExists && ::lstat(to.c_str(), &st) == 0) {
        return false;
    }
    // The whole content is held in memory between reading and writing.
    auto bytes = ReadFileBytes(from);
    if (!bytes) {
        return false;
    }
    return WriteFileBytes(to, *bytes);
}

bool CopyFolder(const Path& from, const Path& to) {
    if (!LstatIs(from, S_IFDIR)) {
        return false;
    }
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        return false;
    }
    // A copy inside the folder it copies would copy itself without end.
    std::error_code sourceError;
    std::error_code targetError;
    const Path source = std::filesystem::canonical(from, sourceError);
    const Path target = std::filesystem::weakly_canonical(to, targetError);
    // Compares whole path components after links and ".." are resolved. For source "/p/Demo", the
    // target "/p/Demo/x" contains every source component and is refused, while "/p/Demo2" differs
    // in the last one and is allowed.
    if (sourceError || targetError ||
        std::mismatch(source.begin(), source.end(), target.begin(), target.end()).first == source.end()) {
        return false;
    }
    return CopyTree(from, to);
}

} // namespace platform

namespace platform {
namespace {

// "." + owner + marker + six characters, the owner not empty.
std::string_view OwnerBefore(std::string_view name, std::string_view marker) {
    constexpr std::size_t kRandom = 6;
    // The minimum length leaves at least one character for the owner and keeps the subtraction
    // below from wrapping.
    if (name.size() < 1 + 1 + marker.size() + kRandom || name[0] != '.') {
        return {};
    }
    // Counted from the end, so the owner may itself contain dots. ".Demo.tmp-a1B2c3" has 16
    // characters: 16 - 6 - 5 puts the marker at 5, and the owner is the 4 characters from 1,
    // "Demo". The last six characters are not examined.
    const std::size_t at = name.size() - kRandom - marker.size();
    if (name.substr(at, marker.size()) != marker) {
        return {};
    }
    return name.substr(1, at - 1);
}

} // namespace

std::string WorkNameOwner(std::string_view name) {
    for (std::string_view marker : {std::string_view(".tmp-"), std::string_view(".unpack-")}) {
        std::string_view owner = OwnerBefore(name, marker);
        if (!owner.empty()) {
            return std::string(owner);
        }
    }
    return {};
}

bool IsHiddenWorkName(std::string_view name) {
    // The staged name carries no owner, so it has to be compared in full.
    return name == ".staged-commit" || !WorkNameOwner(name).empty();
}

} // namespace platform

#pragma once

// Files and folders as the product expects them of the desktop it was made
// for: names compared without regard to case, folder listings in one sorted
// order, renames that refuse an existing target, and copies and deletions that
// never follow a link out of the folder they work on. Paths are
// std::filesystem::path (UTF-8 on disk); names shown to the user are text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Path = std::filesystem::path;

// Text <-> path, through UTF-8.
Path ToPath(std::wstring_view text);
std::wstring FromPath(const Path& path);
// The last component of a path as text ("Demo" of ".../Projects/Demo").
std::wstring FileNameOf(const Path& path);

// One shared check for a name that becomes one component of a path (a project,
// a page, a file): refuses an empty name, a path separator ('/' or '\\'),
// "..", a NUL and every control character.
bool IsValidFileName(std::wstring_view name);

// Case-insensitive wildcard match of a file name, as a folder search on the
// original desktop matched: '*' is any run of characters, '?' one character.
bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern);

struct FolderEntry {
    std::wstring name;
    bool isFolder = false;
    std::uintmax_t size = 0;
    // The last write, in nanoseconds since the epoch, of the entry itself as
    // the listing found it: StampOf's time for every name that reads as
    // UTF-8, and the true time of one that does not, which no path made from
    // its name reaches.
    std::int64_t writeTime = 0;
};

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// Entries of a folder (not "." and ".."), optionally filtered by a wildcard,
// sorted case-insensitively and then by code unit, so that every menu and
// loader sees the same order. A missing folder lists as empty. Symbolic
// links are reported by what they point at only when that stays a regular
// file or folder; dangling links are left out.
std::vector<FolderEntry> ListFolder(const Path& folder, std::wstring_view pattern = L"*");
// The sort order of ListFolder.
bool FolderOrderLess(std::wstring_view a, std::wstring_view b);

// Whether a file or folder exists, with its name compared as the original
// desktop compared it: without regard to case.
bool ExistsNoCase(const Path& path);
// The path as it is spelled on disk when a case-insensitive match exists.
std::optional<Path> ResolveNoCase(const Path& path);
bool IsFolder(const Path& path);
bool IsRegularFile(const Path& path);

// Full-precision modification time and size, to tell whether a file changed.
struct FileStamp {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::uintmax_t size = 0;
    bool exists = false;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const Path& path);

bool CreateFolder(const Path& folder); // parents included; true when it exists afterwards
bool DeleteFile(const Path& file);     // true when it is gone afterwards
// Removes a folder and everything in it; a link inside is removed as a link,
// never followed.
bool DeleteFolder(const Path& folder);
// Renames a file or folder; refuses when the target exists.
bool RenameNoReplace(const Path& from, const Path& to);
// Copies one regular file; with failIfExists an existing target is refused,
// otherwise replaced atomically. A link is not copied.
bool CopyRegularFile(const Path& from, const Path& to, bool failIfExists);
// Swaps two entries of one folder in a single step, so that at no moment is
// either name free: each then names what the other named. False when the
// file system cannot swap in one step, or either entry is missing; nothing
// changed then.
bool ExchangeFolders(const Path& a, const Path& b);
// Copies a folder tree into a new folder `to`: folders and regular files only;
// links and special files are skipped. Refuses an existing target and a target
// inside the folder copied.
bool CopyFolder(const Path& from, const Path& to);

// The hidden work files the program leaves only while it writes: the atomic
// writer's ".NAME.tmp-XXXXXX", an unpack's ".NAME.unpack-XXXXXX" and the staged
// save's ".staged-commit". They are never listed as projects or pages, never
// copied and never packed; one left by a killed program is removed at start-up.
bool IsHiddenWorkName(std::string_view name);
// The project whose work a hidden work name in the projects folder belongs to
// ("X" of ".X.unpack-AbC123"); empty for any other name.
std::string WorkNameOwner(std::string_view name);

} // namespace platform

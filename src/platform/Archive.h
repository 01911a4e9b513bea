#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Project archives: one project folder packed into a gzip-compressed tar file
// (pax-extended ustar, names in UTF-8), used for exports, the backups taken on
// close and before an upgrade, and for importing a project from such a file.
// Only regular files and folders are ever stored or unpacked.

enum class ArchiveError {
    None,
    SourceMissing, // the folder to pack is not a folder
    CannotRead,    // a source file, or the archive, could not be opened or read
    CannotWrite,   // the archive, or an unpacked file or folder, could not be written
    BadArchive,    // the file is not a tar archive (plain or gzip), or it is damaged
    UnsafeEntry,   // an absolute name, a "..", a name outside the target, or an empty name
    RefusedEntry,  // a symbolic or hard link, a device, a pipe or a socket
    TargetExists,  // the unpack target exists and is not an empty folder
    TooLarge,      // more bytes or more entries than any project holds
};

struct ArchiveResult {
    ArchiveError error = ArchiveError::None;
    std::string message; // why it failed, for the error log (UTF-8)
    std::string entry;   // the archive entry (or source file) concerned, when there is one

    bool Ok() const { return error == ArchiveError::None; }
};

struct ArchiveListing {
    ArchiveResult result;
    // Entry names as stored, relative, '/'-separated, without "./" and without a
    // trailing '/'; folders are listed too. In archive order.
    std::vector<std::string> names;
};

// Packs every regular file and folder below `sourceFolder` into `archivePath`,
// hidden work files (IsHiddenWorkName) left out.
// Names are relative to the folder; with `includeTopFolderName` they start with the
// folder's own name ("Project/Page1.txt", and "Project" itself as the first entry),
// otherwise they are the folder's entries themselves ("Page1.txt"). Symbolic links
// are neither followed nor stored; other special files are skipped too. Entries are
// sorted by name, so the same folder gives the same list of names. The archive is
// written to a temporary file beside `archivePath`, flushed to disk and renamed into
// place, so a failure never leaves a partial archive under the real name and never
// touches an archive already there. Fails when the archive's own folder is missing.
ArchiveResult PackFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& archivePath,
                         bool includeTopFolderName);

// Unpacks `archivePath` (a tar file, gzip-compressed or not; the compression is
// found from its content, never from its name) into `targetFolder`, which must not
// exist or be an empty folder; its parent is created when missing. With
// `stripTopFolder` the first name component is dropped from every entry, and every
// entry must then lie below one and the same top folder (an archive made with
// includeTopFolderName). Each entry is checked against the rules above before
// anything of it is written; one refused entry fails the whole unpack. A "./"
// entry (the archive's own top) is skipped; backslashes count as separators.
// Hidden work files (IsHiddenWorkName), and whatever lies below one, are
// skipped too: a save's journal or temporaries belong to the program that was
// writing them, and replayed in another folder they would overwrite pages.
// All or nothing: the archive is unpacked into a temporary folder beside the
// target and renamed into place only when every entry was written; on any failure
// the temporary folder is removed and the target is left as it was.
ArchiveResult UnpackArchive(const std::filesystem::path& archivePath, const std::filesystem::path& targetFolder,
                            bool stripTopFolder = false);

// What one unpack (or listing) accepts at most: far above any real project, so
// a small crafted archive cannot fill the disk or the folder.
inline constexpr std::uint64_t kMaxUnpackBytes = 1ull << 30;
inline constexpr std::uint64_t kMaxUnpackEntries = 50000;

// Lists the names in `archivePath` without unpacking, checked by the same rules as
// UnpackArchive, so an archive that lists without error also unpacks unless the
// disk fails. The import uses it to find the project name.
ArchiveListing ListArchive(const std::filesystem::path& archivePath);

namespace testing_hooks {
// Lowers the unpack limits for a test; zero puts the default back.
void SetArchiveLimits(std::uint64_t maxBytes, std::uint64_t maxEntries);
// Called once a pack's temporary is complete and synced, just before it is
// renamed into place; tests end the process there to simulate a crash.
void SetPackHook(std::function<void(const std::filesystem::path& temporary)> hook);
} // namespace testing_hooks

} // namespace platform

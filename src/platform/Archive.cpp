/*
 * Packs a folder into a gzip-compressed tar and reads such archives back, through libarchive
 * functions looked up at run time. Packing first lists the folder with Collect, then writes one
 * entry after another with WriteItem. Unpacking and listing share VisitEntries, which checks each
 * header against the limits and naming rules before its visitor sees it. Packing and unpacking
 * build their result under a temporary name beside the destination and rename it at the end, so a
 * failed run does not leave half a result there. Failures travel up as an ArchiveResult; an empty
 * optional means carry on.
 */
#include "platform/Archive.h"

#include "platform/FileSystem.h"
#include "platform/LateLibrary.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <locale.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

// clang-format off
#define QV_ARCHIVE_FUNCTIONS(X) \
    X(archive_entry_filetype) \
    X(archive_entry_free) \
    X(archive_entry_hardlink) \
    X(archive_entry_mtime) \
    X(archive_entry_mtime_is_set) \
    X(archive_entry_mtime_nsec) \
    X(archive_entry_new) \
    X(archive_entry_pathname) \
    X(archive_entry_pathname_utf8) \
    X(archive_entry_perm) \
    X(archive_entry_set_filetype) \
    X(archive_entry_set_mtime) \
    X(archive_entry_set_perm) \
    X(archive_entry_set_size) \
    X(archive_entry_size) \
    X(archive_entry_size_is_set) \
    X(archive_entry_update_pathname_utf8) \
    X(archive_error_string) \
    X(archive_read_data) \
    X(archive_read_free) \
    X(archive_read_new) \
    X(archive_read_next_header) \
    X(archive_read_open_filename) \
    X(archive_read_support_filter_gzip) \
    X(archive_read_support_format_tar) \
    X(archive_write_add_filter_gzip) \
    X(archive_write_close) \
    X(archive_write_data) \
    X(archive_write_free) \
    X(archive_write_header) \
    X(archive_write_new) \
    X(archive_write_open_fd) \
    X(archive_write_set_format_pax_restricted)
// clang-format on
QV_LATE_LIBRARY(LibArchive, QV_ARCHIVE_SONAME, QV_ARCHIVE_FUNCTIONS)
#undef QV_ARCHIVE_FUNCTIONS

constexpr std::size_t kBufferSize = 64 * 1024;

// The byte limit is applied twice: to the sizes the headers declare and to the bytes actually
// unpacked.
struct Limits {
    std::uint64_t bytes = kMaxUnpackBytes;
    std::uint64_t entries = kMaxUnpackEntries;
};
// The hook lives in a function-local static, so it exists from the first use on. An empty function
// means no hook. Access is not locked.
std::function<void(const fs::path&)>& PackHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

// Returns a reference to one set of limits for the whole process; SetArchiveLimits writes through
// it.
Limits& CurrentLimits() {
    static Limits limits;
    return limits;
}

// unique_ptr does not call its deleter on null, so a failed archive_read_new needs no check here.
// The free function comes from the loaded library, which is why callers test `loaded` before
// creating an object.
struct ReadArchiveDeleter {
    void operator()(archive* a) const { LibArchive().archive_read_free(a); }
};
struct WriteArchiveDeleter {
    void operator()(archive* a) const { LibArchive().archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { LibArchive().archive_entry_free(e); }
};
using ReadArchive = std::unique_ptr<archive, ReadArchiveDeleter>;
using WriteArchive = std::unique_ptr<archive, WriteArchiveDeleter>;
using Entry = std::unique_ptr<archive_entry, EntryDeleter>;

// Sole owner of a file descriptor; a negative number means it holds none. Copying is forbidden
// because two owners would close the same number.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Closes now and tells whether the close (the last chance to see a write error) worked.
    bool Close() {
        // The member is cleared before closing, so the destructor cannot close the number again
        // after the system has given it to another file. Closing an empty Fd counts as success.
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int fd_;
};

ArchiveResult Fail(ArchiveError kind, std::string message, std::string entry = {}) {
    return {kind, std::move(message), std::move(entry)};
}

// Reads errno, so it has to run before another system call overwrites the reason.
std::string ErrnoText() {
    return std::strerror(errno);
}

// libarchive returns null when it has recorded no error text.
std::string LibText(archive* a) {
    const char* text = LibArchive().archive_error_string(a);
    return text ? text : "unknown libarchive error";
}

// A rename is a change to the folder, so the folder itself must be synced for the new name to
// survive a power failure. Errors are ignored: the renamed result is already in place by then.
void SyncFolder(const fs::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// libarchive converts names through the locale's character set, and with the
// "C" locale of a program that never called setlocale it cannot represent a
// non-ASCII name at all (3.6 even crashes on it while writing). Names on disk and
// in our archives are UTF-8, so every archive is handled under a UTF-8 character
// set, set for this thread only while the archive object lives.
class Utf8Names {
public:
    Utf8Names() {
        // Created once on first use and kept for the life of the process, as threads may still be
        // using it. When neither locale exists the thread keeps its own character set.
        static locale_t utf8 = [] {
            locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
            return loc ? loc : newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(nullptr));
        }();
        if (utf8) {
            previous_ = uselocale(utf8);
        }
    }
    ~Utf8Names() {
        // Null when the constructor switched nothing, so there is nothing to restore.
        if (previous_) {
            uselocale(previous_);
        }
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

// ---------------------------------------------------------------- packing

struct SourceItem {
    fs::path path;    // on disk
    std::string name; // in the archive
    bool folder = false;
};

// Device and inode together identify a file whatever path leads to it.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
};

// Collects the folder's regular files and folders depth first, each folder's
// children sorted by name. Links and special files are left out: a link could
// point anywhere, and nothing in a project folder is one.
std::optional<ArchiveResult> Collect(const fs::path& folder, const std::string& prefix, std::vector<SourceItem>& out) {
    std::error_code ec;
    std::vector<fs::path> children;
    // A failing increment sets ec and ends the loop. The check after the loop keeps a partly read
    // folder from passing as a complete one.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        children.push_back(it->path());
    }
    if (ec) {
        return Fail(ArchiveError::CannotRead, "cannot list " + folder.string() + ": " + ec.message(), folder.string());
    }
    // Compares the raw bytes of the names, so the order of entries depends neither on the file
    // system's listing nor on the locale.
    std::sort(children.begin(), children.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().native() < b.filename().native(); });
    for (const fs::path& child : children) {
        struct stat st {};
        // lstat looks at the link itself; stat would follow it, and links would be packed as what
        // they point to.
        if (lstat(child.c_str(), &st) != 0) {
            return Fail(ArchiveError::CannotRead, "cannot read " + child.string() + ": " + ErrnoText(), child.string());
        }
        if (IsHiddenWorkName(child.filename().string())) {
            continue; // a write in progress, never part of a project
        }
        std::string name = prefix + child.filename().string();
        if (S_ISDIR(st.st_mode)) {
            // The folder goes in before its children, so its entry precedes theirs in the archive.
            // With the prefix "Proj/", a folder "a" becomes "Proj/a" and its children get the
            // prefix "Proj/a/".
            out.push_back({child, name, true});
            if (auto failed = Collect(child, name + "/", out)) {
                return failed;
            }
        } else if (S_ISREG(st.st_mode)) {
            out.push_back({child, name, false});
        }
    }
    return std::nullopt;
}

// Writes one header and, for a file, its data. An empty optional means written or deliberately
// skipped. The buffer belongs to the caller and its size sets the largest read.
std::optional<ArchiveResult> WriteItem(archive* a, const SourceItem& item, const std::vector<FileId>& skip,
                                       std::vector<char>& buffer) {
    // Without waiting: a pipe put in a file's place since the folder was listed is refused below.
    Fd fd(open(item.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (item.folder ? O_DIRECTORY : 0)));
    if (fd.Get() < 0) {
        return Fail(ArchiveError::CannotRead, "cannot open " + item.path.string() + ": " + ErrnoText(), item.name);
    }
    struct stat st {};
    // Asks the open descriptor rather than the path, so the type, size and times belong to the
    // very file that is read below, even if the name has been given to another one since.
    if (fstat(fd.Get(), &st) != 0) {
        return Fail(ArchiveError::CannotRead, "cannot read " + item.path.string() + ": " + ErrnoText(), item.name);
    }
    for (const FileId& id : skip) {
        if (id.dev == st.st_dev && id.ino == st.st_ino) {
            return std::nullopt; // the archive being written, when it lies inside the folder
        }
    }
    // The item may have been replaced between listing and opening; its type must still be the one
    // Collect saw.
    if (item.folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) {
        return Fail(ArchiveError::CannotRead, "changed while packing: " + item.path.string(), item.name);
    }
    Entry entry(LibArchive().archive_entry_new());
    if (!entry) {
        return Fail(ArchiveError::CannotWrite, "out of memory", item.name);
    }
    LibArchive().archive_entry_update_pathname_utf8(entry.get(), item.name.c_str());
    LibArchive().archive_entry_set_filetype(entry.get(), item.folder ? AE_IFDIR : AE_IFREG);
    // Keeps the read, write and execute bits and drops setuid, setgid and sticky.
    LibArchive().archive_entry_set_perm(entry.get(), st.st_mode & 0777);
    LibArchive().archive_entry_set_mtime(entry.get(), st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    // No data follows a folder's header, so its size must be zero.
    LibArchive().archive_entry_set_size(entry.get(), item.folder ? 0 : st.st_size);
    // libarchive's codes grow more negative with severity, so this lets ARCHIVE_OK and
    // ARCHIVE_WARN pass and stops at ARCHIVE_FAILED and ARCHIVE_FATAL.
    if (LibArchive().archive_write_header(a, entry.get()) < ARCHIVE_WARN) {
        return Fail(ArchiveError::CannotWrite, "cannot write the entry: " + LibText(a), item.name);
    }
    if (item.folder) {
        return std::nullopt;
    }
    // Exactly the size in the header is written: a file that shrank would
    // otherwise be padded silently, one that grew cut silently.
    auto left = static_cast<std::uint64_t>(st.st_size);
    // With full reads, a file of 150,000 bytes is taken as 65,536, 65,536 and 18,928. A shorter
    // read is fine: `left` falls by what arrived and the loop asks again.
    while (left > 0) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
        ssize_t n = read(fd.Get(), buffer.data(), want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Fail(ArchiveError::CannotRead, "cannot read " + item.path.string() + ": " + ErrnoText(), item.name);
        }
        // The file ended before the size promised in the header was reached, so it shrank after
        // the fstat and the whole archive is given up.
        if (n == 0) {
            return Fail(ArchiveError::CannotRead, "changed while packing: " + item.path.string(), item.name);
        }
        if (LibArchive().archive_write_data(a, buffer.data(), static_cast<std::size_t>(n)) != n) {
            return Fail(ArchiveError::CannotWrite, "cannot write the archive: " + LibText(a), item.name);
        }
        left -= static_cast<std::uint64_t>(n);
    }
    return std::nullopt;
}

// The name an archive for a folder gets as its top entry: the folder's own name,
// also when the path is given with a trailing '/'.
std::string TopName(const fs::path& sourceFolder) {
    std::error_code ec;
    // Making the path absolute first gives "." the name of the current folder. "/home/x/Proj/"
    // keeps its trailing '/' when normalised and so has an empty filename; its parent path is
    // "/home/x/Proj", which yields "Proj". For "/" the result stays empty, and PackFolder refuses
    // that.
    fs::path normal = fs::absolute(sourceFolder, ec).lexically_normal();
    if (normal.filename().empty()) {
        normal = normal.parent_path();
    }
    return normal.filename().string();
}

// ---------------------------------------------------------------- reading

enum class Kind { File, Folder };

// An entry's name made safe for joining below a target folder: '/'-separated,
// without "." or empty components. An empty result (the "./" top) is skipped by
// the callers; nullopt means the name is refused.
std::optional<std::string> SafeName(std::string raw, std::string& why) {
    // Backslashes are turned into separators before the checks, so "..\x" is split and refused
    // just like "../x".
    std::replace(raw.begin(), raw.end(), '\\', '/');
    if (raw.empty()) {
        why = "empty name";
        return std::nullopt;
    }
    if (raw.front() == '/') {
        why = "absolute name";
        return std::nullopt;
    }
    std::string out;
    std::size_t start = 0;
    // The bound includes raw.size() so that the last component is handled as well. "./a//b/" is
    // cut into ".", "a", "", "b" and "", and comes out as "a/b".
    while (start <= raw.size()) {
        std::size_t end = raw.find('/', start);
        if (end == std::string::npos) {
            end = raw.size();
        }
        std::string part = raw.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b", which would stay inside the target.
        if (part == "..") {
            why = "name leads out of the target folder";
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            if (!out.empty()) {
                out += '/';
            }
            out += part;
        }
        start = end + 1;
    }
    return out;
}

std::string RawName(archive_entry* entry) {
    // The UTF-8 form is what pax headers carry; plain ustar names come back as their bytes.
    if (const char* utf8 = LibArchive().archive_entry_pathname_utf8(entry)) {
        return utf8;
    }
    const char* raw = LibArchive().archive_entry_pathname(entry);
    // A name that cannot be had in either form becomes empty, which SafeName then refuses.
    return raw ? raw : "";
}

using EntryVisitor =
    std::function<std::optional<ArchiveResult>(archive*, const std::string& name, Kind kind, archive_entry* entry)>;

// Reads every header, refusing what may never be unpacked, and hands each safe
// entry to the visitor; the visitor may read the entry's data from the archive.
ArchiveResult VisitEntries(const fs::path& archivePath, const EntryVisitor& visit) {
    if (!LibArchive().loaded) {
        return Fail(ArchiveError::CannotRead, "the archive library cannot be loaded");
    }
    // Declared before the archive object, so it is destroyed after it: the archive is still freed
    // under the UTF-8 character set.
    Utf8Names utf8;
    ReadArchive a(LibArchive().archive_read_new());
    if (!a) {
        return Fail(ArchiveError::CannotRead, "out of memory");
    }
    // Readers are enabled one by one, so an archive in another format than tar fails as
    // BadArchive.
    LibArchive().archive_read_support_filter_gzip(a.get());
    LibArchive().archive_read_support_format_tar(a.get());
    struct stat st {};
    // Checked before libarchive opens the path, so a missing file is reported as CannotRead and
    // not as a damaged archive, and a pipe is not opened, which could wait for a writer.
    if (stat(archivePath.c_str(), &st) != 0) {
        return Fail(ArchiveError::CannotRead, "cannot open " + archivePath.string() + ": " + ErrnoText());
    }
    if (!S_ISREG(st.st_mode)) {
        return Fail(ArchiveError::CannotRead, "not a file: " + archivePath.string());
    }
    if (LibArchive().archive_read_open_filename(a.get(), archivePath.c_str(), kBufferSize) != ARCHIVE_OK) {
        return Fail(ArchiveError::BadArchive, "cannot read " + archivePath.string() + ": " + LibText(a.get()));
    }
    std::uint64_t entries = 0;
    std::uint64_t declaredBytes = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        int rc = LibArchive().archive_read_next_header(a.get(), &entry);
        if (rc == ARCHIVE_EOF) {
            break;
        }
        // A header that asks to be read again is as damaged as one that failed.
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) {
            return Fail(ArchiveError::BadArchive, "damaged archive " + archivePath.string() + ": " + LibText(a.get()));
        }
        std::string raw = RawName(entry);
        // Counts each header, including those the visitor will pass over. With a limit of 3 the
        // third entry is accepted and the fourth fails.
        if (++entries > CurrentLimits().entries) {
            return Fail(ArchiveError::TooLarge, "more entries than a project holds", raw);
        }
        // Adds up the sizes the headers claim, so an oversized archive is refused at the header
        // that crosses the limit, before that entry's data is unpacked. WriteFileEntry counts the
        // real bytes separately.
        if (LibArchive().archive_entry_size_is_set(entry) && LibArchive().archive_entry_size(entry) > 0) {
            declaredBytes += static_cast<std::uint64_t>(LibArchive().archive_entry_size(entry));
            if (declaredBytes > CurrentLimits().bytes) {
                return Fail(ArchiveError::TooLarge, "more data than a project holds", raw);
            }
        }
        // A hard link is recognised by its link name; the file type has no value for it, so the
        // switch below could not tell.
        if (LibArchive().archive_entry_hardlink(entry) != nullptr) {
            return Fail(ArchiveError::RefusedEntry, "hard link", raw);
        }
        Kind kind;
        switch (LibArchive().archive_entry_filetype(entry)) {
        case AE_IFREG:
            kind = Kind::File;
            break;
        case AE_IFDIR:
            kind = Kind::Folder;
            break;
        case AE_IFLNK:
            return Fail(ArchiveError::RefusedEntry, "symbolic link", raw);
        default:
            return Fail(ArchiveError::RefusedEntry, "device, pipe or socket", raw);
        }
        std::string why;
        std::optional<std::string> name = SafeName(raw, why);
        if (!name) {
            return Fail(ArchiveError::UnsafeEntry, why, raw);
        }
        // A folder with an empty name is the archive's own "./" and goes on to the visitor, but a
        // file needs a name to be written under.
        if (name->empty() && kind == Kind::File) {
            return Fail(ArchiveError::UnsafeEntry, "file without a name", raw);
        }
        // A result from the visitor ends the walk and becomes the result of the whole call. Data
        // the visitor left unread is skipped by the next header read.
        if (auto failed = visit(a.get(), *name, kind, entry)) {
            return *failed;
        }
    }
    return {};
}

// ---------------------------------------------------------------- unpacking

std::optional<ArchiveResult> WriteFileEntry(archive* a, const fs::path& path, archive_entry* entry,
                                            const std::string& name, std::uint64_t& total, std::vector<char>& buffer) {
    std::error_code ec;
    // An archive may hold a file without an entry for its folder, so the folders above it are made
    // here.
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        return Fail(ArchiveError::CannotWrite, "cannot create " + path.parent_path().string() + ": " + ec.message(),
                    name);
    }
    // Of the stored permissions only the question of being executable survives: 0755 gives 0777
    // and 0640 gives 0666, which a umask of 022 turns into 0755 and 0644.
    mode_t mode = (LibArchive().archive_entry_perm(entry) & 0111) ? 0777 : 0666; // narrowed by the umask
    // O_TRUNC lets a name that occurs twice end up with the contents of its last entry.
    Fd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.Get() < 0) {
        return Fail(ArchiveError::CannotWrite, "cannot create " + path.string() + ": " + ErrnoText(), name);
    }
    for (;;) {
        la_ssize_t n = LibArchive().archive_read_data(a, buffer.data(), buffer.size());
        if (n == 0) {
            break;
        }
        if (n < 0) {
            return Fail(ArchiveError::BadArchive, "damaged entry data: " + LibText(a), name);
        }
        // Counted as written, holes of a sparse entry included, whatever the header declared.
        total += static_cast<std::uint64_t>(n);
        // `total` belongs to the caller and runs on across entries, so the limit holds for the
        // archive as a whole and not per file.
        if (total > CurrentLimits().bytes) {
            return Fail(ArchiveError::TooLarge, "more data than a project holds", name);
        }
        const char* data = buffer.data();
        auto left = static_cast<std::size_t>(n);
        // write may take fewer bytes than offered, so the rest is offered again from where it
        // stopped.
        while (left > 0) {
            ssize_t written = write(fd.Get(), data, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                return Fail(ArchiveError::CannotWrite, "cannot write " + path.string() + ": " + ErrnoText(), name);
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // Set after the last write, because writing would move the modification time again. The access
    // time is left alone by UTIME_OMIT. A failure here is not reported: the contents are complete
    // without it.
    if (LibArchive().archive_entry_mtime_is_set(entry)) {
        timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = LibArchive().archive_entry_mtime(entry);
        times[1].tv_nsec = LibArchive().archive_entry_mtime_nsec(entry);
        futimens(fd.Get(), times);
    }
    // Closed by hand rather than by the destructor, which could not report a write error that
    // shows up at closing.
    if (!fd.Close()) {
        return Fail(ArchiveError::CannotWrite, "cannot write " + path.string() + ": " + ErrnoText(), name);
    }
    return std::nullopt;
}

// Whether a name of the archive is, or lies below, a hidden work file: a
// save's journal, an atomic writer's temporary or an unpack's work folder
// belongs to the program that was writing, never to the project. Packing
// leaves them out; an archive that holds one anyway does not bring it along.
bool HoldsHiddenWorkName(const std::string& relative) {
    // Tests each component by itself: "a/b/c" is checked as "a", "b" and "c", so a file below a
    // hidden work folder is caught by its folder's name.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t slash = relative.find('/', start);
        const std::size_t end = slash == std::string::npos ? relative.size() : slash;
        if (IsHiddenWorkName(std::string_view(relative).substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool IsMissingOrEmptyFolder(const fs::path& path) {
    // symlink_status does not follow links, so a link counts as occupied even when it leads to an
    // empty folder. A path that cannot be examined is neither missing nor a folder and gives
    // false.
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    return status.type() == fs::file_type::directory && fs::is_empty(path, ec) && !ec;
}

} // namespace

// Lists the source, writes the archive to a temporary file in the destination's folder, syncs it
// and renames it into place. An existing archive at that path stays until the rename replaces it
// in one step.
ArchiveResult PackFolder(const fs::path& sourceFolder, const fs::path& archivePath, bool includeTopFolderName) {
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        return Fail(ArchiveError::SourceMissing, "not a folder: " + sourceFolder.string());
    }
    if (archivePath.filename().empty()) {
        return Fail(ArchiveError::CannotWrite, "no file name in " + archivePath.string());
    }
    std::vector<SourceItem> items;
    std::string prefix;
    if (includeTopFolderName) {
        std::string top = TopName(sourceFolder);
        if (top.empty()) {
            return Fail(ArchiveError::SourceMissing, "folder without a name: " + sourceFolder.string());
        }
        // The top folder gets an entry of its own, and the prefix puts everything Collect finds
        // below it. Without it the names start directly at the folder's children.
        items.push_back({sourceFolder, top, true});
        prefix = top + "/";
    }
    // The listing is finished before the temporary file is created, so that file cannot turn up
    // among the items.
    if (auto failed = Collect(sourceFolder, prefix, items)) {
        return *failed;
    }

    fs::path folder = archivePath.parent_path().empty() ? "." : archivePath.parent_path();
    // The temporary file must share a folder with the archive, since rename does not work across
    // file systems. For "/b/p.tgz" the pattern is "/b/.p.tgz.tmp-XXXXXX"; mkostemp replaces the
    // X's in the string itself, so the real name can be read from `pattern` only afterwards.
    std::string pattern = (folder / ("." + archivePath.filename().string() + ".tmp-XXXXXX")).string();
    Fd fd(mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        return Fail(ArchiveError::CannotWrite, "cannot create a file in " + folder.string() + ": " + ErrnoText());
    }
    fs::path temp = pattern;
    // From here on every failure removes the temporary file.
    struct TempGuard {
        fs::path path;
        bool keep = false;
        ~TempGuard() {
            if (!keep) {
                unlink(path.c_str());
            }
        }
    } guard{temp};

    std::vector<FileId> skip;
    struct stat st {};
    if (fstat(fd.Get(), &st) == 0) {
        skip.push_back({st.st_dev, st.st_ino});
    }
    // An older archive at the destination may lie inside the source folder and so be in the list;
    // it must not be packed into its successor. When there is none, stat fails and nothing is
    // added.
    if (stat(archivePath.c_str(), &st) == 0) {
        skip.push_back({st.st_dev, st.st_ino});
    }

    if (!LibArchive().loaded) {
        return Fail(ArchiveError::CannotWrite, "the archive library cannot be loaded");
    }
    // The order of the locals matters on the way out: the archive object goes first, then the
    // character set is restored, the temporary file is unlinked and its descriptor closed.
    Utf8Names utf8;
    WriteArchive a(LibArchive().archive_write_new());
    // Filter and format have to be chosen before the archive is opened. archive_write_open_fd
    // leaves the descriptor to its owner, so `fd` can still be synced and closed below.
    if (!a || LibArchive().archive_write_add_filter_gzip(a.get()) != ARCHIVE_OK ||
        LibArchive().archive_write_set_format_pax_restricted(a.get()) != ARCHIVE_OK ||
        LibArchive().archive_write_open_fd(a.get(), fd.Get()) != ARCHIVE_OK) {
        return Fail(ArchiveError::CannotWrite,
                    "cannot start the archive " + archivePath.string() + ": " + (a ? LibText(a.get()) : "no memory"));
    }
    // One buffer for every file of the archive.
    std::vector<char> buffer(kBufferSize);
    for (const SourceItem& item : items) {
        if (auto failed = WriteItem(a.get(), item, skip, buffer)) {
            return *failed;
        }
    }
    // Writes the end of the tar and flushes the compressor, so it must succeed before the file is
    // synced.
    if (LibArchive().archive_write_close(a.get()) != ARCHIVE_OK) {
        return Fail(ArchiveError::CannotWrite, "cannot finish the archive: " + LibText(a.get()));
    }
    // mkostemp creates the file readable by its owner alone, hence the change to 0644. Syncing
    // before the rename keeps a crash from leaving the final name on incomplete data.
    if (fchmod(fd.Get(), 0644) != 0 || fsync(fd.Get()) != 0 || !fd.Close()) {
        return Fail(ArchiveError::CannotWrite, "cannot write " + temp.string() + ": " + ErrnoText());
    }
    // Runs when the temporary file is complete and closed but does not yet have its final name.
    if (PackHook()) {
        PackHook()(temp);
    }
    if (rename(temp.c_str(), archivePath.c_str()) != 0) {
        return Fail(ArchiveError::CannotWrite, "cannot rename to " + archivePath.string() + ": " + ErrnoText());
    }
    // The temporary name is gone after the rename, so the guard has nothing left to remove.
    guard.keep = true;
    SyncFolder(folder);
    return {};
}

// Unpacks into a work folder beside the target and renames that folder once each entry has
// succeeded. On failure the guard deletes the work folder with whatever was already written.
ArchiveResult UnpackArchive(const fs::path& archivePath, const fs::path& targetFolder, bool stripTopFolder) {
    // "/a/b/" has an empty filename but a usable parent path "/a/b", which becomes the target. For
    // "/" both are empty and there is nothing to name the folder after.
    if (targetFolder.filename().empty() && targetFolder.parent_path().filename().empty()) {
        return Fail(ArchiveError::CannotWrite, "no folder name in " + targetFolder.string());
    }
    fs::path target = targetFolder.filename().empty() ? targetFolder.parent_path() : targetFolder;
    // An early refusal that saves the work of unpacking; the rename at the end decides again,
    // because the target can change in between.
    if (!IsMissingOrEmptyFolder(target)) {
        return Fail(ArchiveError::TargetExists, "target exists and is not empty: " + target.string());
    }
    fs::path parent = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
        return Fail(ArchiveError::CannotWrite, "cannot create " + parent.string() + ": " + ec.message());
    }
    // Placed in the target's parent so that the final rename stays within one file system.
    std::string pattern = (parent / ("." + target.filename().string() + ".unpack-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        return Fail(ArchiveError::CannotWrite, "cannot create a folder in " + parent.string() + ": " + ErrnoText());
    }
    fs::path temp = pattern;
    struct TempGuard {
        fs::path path;
        bool keep = false;
        ~TempGuard() {
            if (!keep) {
                std::error_code ignored;
                fs::remove_all(path, ignored);
            }
        }
    } guard{temp};
    // mkdtemp gives the folder mode 0700, and the rename would carry that over to the target.
    chmod(temp.c_str(), 0755);

    // Set by the first entry with a name; each later entry must start with the same component.
    std::optional<std::string> top;
    std::uint64_t written = 0;
    std::vector<char> buffer(kBufferSize); // one for every entry
    ArchiveResult result =
        VisitEntries(archivePath, [&](archive* a, const std::string& name, Kind kind, archive_entry* entry) {
            std::string rel = name;
            // "Proj/a/b.txt" has the first component "Proj" and becomes "a/b.txt"; the folder
            // "Proj" itself becomes empty. A file directly at the top, such as "readme.txt", lies
            // below no folder and is refused.
            if (stripTopFolder && !rel.empty()) {
                std::size_t slash = rel.find('/');
                std::string first = rel.substr(0, slash);
                if (!top) {
                    top = first;
                }
                if (first != *top || (slash == std::string::npos && kind == Kind::File)) {
                    return std::optional<ArchiveResult>(
                        Fail(ArchiveError::UnsafeEntry, "not below the top folder " + *top, name));
                }
                rel = slash == std::string::npos ? std::string() : rel.substr(slash + 1);
            }
            // An empty rest is the top folder, for which the work folder already stands. Hidden
            // work files are passed over without an error.
            if (rel.empty() || HoldsHiddenWorkName(rel)) {
                return std::optional<ArchiveResult>();
            }
            // Joining relies on SafeName having refused a leading '/': an absolute right-hand side
            // would replace `temp` instead of extending it.
            fs::path path = temp / rel;
            if (kind == Kind::Folder) {
                std::error_code dirEc;
                // A folder that exists already, perhaps made for a file listed before it, is no
                // error. The second test makes sure a folder really stands there.
                fs::create_directories(path, dirEc);
                if (dirEc || !fs::is_directory(path, dirEc)) {
                    return std::optional<ArchiveResult>(
                        Fail(ArchiveError::CannotWrite, "cannot create " + path.string(), name));
                }
                return std::optional<ArchiveResult>();
            }
            return WriteFileEntry(a, path, entry, name, written, buffer);
        });
    if (!result.Ok()) {
        return result;
    }
    // rename() replaces an empty folder at the target, and refuses one that has
    // meanwhile filled up.
    if (rename(temp.c_str(), target.c_str()) != 0) {
        // These codes mean that the target was filled or replaced by a file since the first check,
        // so the caller gets the same kind of error as from that check.
        if (errno == ENOTEMPTY || errno == EEXIST || errno == ENOTDIR || errno == EISDIR) {
            return Fail(ArchiveError::TargetExists, "target exists and is not empty: " + target.string());
        }
        return Fail(ArchiveError::CannotWrite, "cannot rename to " + target.string() + ": " + ErrnoText());
    }
    guard.keep = true;
    SyncFolder(parent);
    return {};
}

// Walks the headers without reading file data, under the same limits and refusals as unpacking.
// The names keep their top folder, and hidden work files are listed too.
ArchiveListing ListArchive(const fs::path& archivePath) {
    ArchiveListing listing;
    listing.result = VisitEntries(archivePath, [&](archive*, const std::string& name, Kind, archive_entry*) {
        if (!name.empty()) {
            listing.names.push_back(name);
        }
        return std::optional<ArchiveResult>();
    });
    if (!listing.result.Ok()) {
        // A failure midway discards the names gathered so far, so a partial list is not mistaken
        // for the contents.
        listing.names.clear();
    }
    return listing;
}

namespace testing_hooks {
// Zero restores the built-in limit for that value. The setting stays in force until the next call.
void SetArchiveLimits(std::uint64_t maxBytes, std::uint64_t maxEntries) {
    CurrentLimits().bytes = maxBytes ? maxBytes : kMaxUnpackBytes;
    CurrentLimits().entries = maxEntries ? maxEntries : kMaxUnpackEntries;
}
// Replaces the previous hook; an empty function switches it off.
void SetPackHook(std::function<void(const std::filesystem::path& temporary)> hook) {
    PackHook() = std::move(hook);
}
} // namespace testing_hooks

} // namespace platform

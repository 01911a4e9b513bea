#include "platform/NamedLock.h"

#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// A lock name becomes a file name of letters, digits and escapes only, so no
// name can reach outside the locks folder and two names never share a file.
std::string LockFileName(std::wstring_view name) {
    static const char* kHex = "0123456789abcdef";
    std::string file;
    for (unsigned char byte : ToUtf8(name)) {
        bool plain =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-';
        if (plain) {
            file += static_cast<char>(byte);
        } else {
            file += '_';
            file += kHex[byte >> 4];
            file += kHex[byte & 15];
        }
    }
    return file + ".lock";
}

std::function<void()>& BeforeLockHook() {
    static std::function<void()> hook;
    return hook;
}

// Rounds of open and lock before TryLock gives up on a name that other
// holders keep taking and releasing.
constexpr int kLockRounds = 64;

// Takes the file's lock without waiting; false when another holder has it.
bool LockOrRefuse(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Whether the path still names the open file (the same inode of the same device).
bool NamesTheOpenFile(const Path& file, int fd) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

NamedLock::NamedLock(std::wstring name) : name_(std::move(name)) {}

NamedLock::~NamedLock() {
    Unlock();
}

NamedLock::NamedLock(NamedLock&& other) noexcept
    : name_(std::move(other.name_)), file_(std::move(other.file_)), fd_(other.fd_) {
    other.fd_ = -1;
    other.file_.clear();
}

NamedLock& NamedLock::operator=(NamedLock&& other) noexcept {
    if (this != &other) {
        Unlock();
        name_ = std::move(other.name_);
        file_ = std::move(other.file_);
        fd_ = other.fd_;
        other.fd_ = -1;
        other.file_.clear();
    }
    return *this;
}

bool NamedLock::TryLock() {
    if (fd_ >= 0) {
        return true;
    }
    const Path folder = LocksFolder();
    const Path file = folder / LockFileName(name_);
    // A holder removes its file as it lets go, so a file opened here may be
    // unlinked before it is locked; locked then, it guards a name nobody else
    // finds, and the lock is taken again on the file the name now holds. Each
    // round that fails so means another holder came and went meanwhile.
    for (int round = 0; round < kLockRounds; ++round) {
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        // The locks folder is made when the first lock finds it missing.
        if (fd < 0 && errno == ENOENT && CreateFolder(folder)) {
            fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        }
        if (fd < 0) {
            return false;
        }
        if (const std::function<void()> hook = BeforeLockHook()) {
            hook(); // a copy: the hook may replace itself
        }
        if (!LockOrRefuse(fd)) {
            ::close(fd);
            return false;
        }
        if (NamesTheOpenFile(file, fd)) {
            fd_ = fd;
            file_ = file;
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool NamedLock::Lock(std::chrono::milliseconds timeout, std::chrono::milliseconds interval) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!TryLock()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(interval);
    }
    return true;
}

void NamedLock::Unlock() {
    if (fd_ >= 0) {
        // The file goes while it is still locked, so that no lock file stays
        // behind: a waiter that opened it meanwhile finds, once it has the
        // lock, that the name no longer holds its file, and starts again. A
        // file that is no longer this one's (its folder was emptied under
        // it) is left to its own holder.
        if (NamesTheOpenFile(file_, fd_)) {
            ::unlink(file_.c_str());
        }
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
        file_.clear();
    }
}

namespace testing_hooks {
void SetBeforeLockHook(std::function<void()> hook) {
    BeforeLockHook() = std::move(hook);
}
} // namespace testing_hooks

void NamedLock::RemoveStaleLockFiles() {
    const Path folder = LocksFolder();
    for (const FolderEntry& entry : ListFolder(folder)) {
        const Path file = folder / ToPath(entry.name);
        if (entry.isFolder || file.extension() != ".lock") {
            continue;
        }
        // Only a file nobody holds is taken, and it goes as a release removes it.
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            continue;
        }
        if (LockOrRefuse(fd) && NamesTheOpenFile(file, fd)) {
            ::unlink(file.c_str());
        }
        ::close(fd);
    }
}

} // namespace platform

#include "platform/NamedLock.h"

#include "platform/AppFolders.h"
#include "platform/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

NamedLock::NamedLock(std::wstring name) : name_(std::move(name)) {}

NamedLock::~NamedLock() {
    Unlock();
}

NamedLock::NamedLock(NamedLock&& other) noexcept : name_(std::move(other.name_)), fd_(other.fd_) {
    other.fd_ = -1;
}

NamedLock& NamedLock::operator=(NamedLock&& other) noexcept {
    if (this != &other) {
        Unlock();
        name_ = std::move(other.name_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool NamedLock::TryLock() {
    if (fd_ >= 0) {
        return true;
    }
    const Path folder = LocksFolder();
    const Path file = folder / LockFileName(name_);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // The locks folder is made when the first lock finds it missing.
    if (fd < 0 && errno == ENOENT && CreateFolder(folder)) {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    }
    if (fd < 0) {
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return false;
        }
    }
    fd_ = fd;
    return true;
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
        // The lock file stays: removing it would let a waiter lock a file that
        // a third instance is about to re-create.
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace platform

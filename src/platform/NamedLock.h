#pragma once

// A lock shared by every running instance of the program under one name, in
// place of the named mutexes of the original desktop. Each name is a lock
// file under the locks folder, held with flock: a lock belongs to the open
// file, so a second NamedLock of the same name is refused even inside the same
// process, and the system releases it when the holder exits or dies, so a lock
// left by a dead instance is taken over at once. A lock file lives only while
// its lock is held: the holder removes it as it lets go, so the folder holds
// no more files than there are locks held (and those a crash left, which
// RemoveStaleLockFiles clears).

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class NamedLock {
public:
    explicit NamedLock(std::wstring name);
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;
    NamedLock(NamedLock&& other) noexcept;
    NamedLock& operator=(NamedLock&& other) noexcept;

    // Takes the lock without waiting; false when another holder has it or the
    // lock file cannot be made. Taking a lock already held by this object
    // succeeds.
    bool TryLock();
    // Tries every `interval` until `timeout` has passed.
    bool Lock(std::chrono::milliseconds timeout, std::chrono::milliseconds interval = std::chrono::milliseconds(50));
    void Unlock();
    bool IsLocked() const { return fd_ >= 0; }
    const std::wstring& Name() const { return name_; }

    // Removes the lock files in the locks folder that no running instance
    // holds: those left by an instance that ended without letting go.
    static void RemoveStaleLockFiles();

private:
    std::wstring name_;
    std::filesystem::path file_; // the lock file while the lock is held
    int fd_ = -1;
};

namespace testing_hooks {
// Called in TryLock after the lock file is opened and before it is locked:
// tests let another holder release and take the name at that moment.
void SetBeforeLockHook(std::function<void()> hook);
} // namespace testing_hooks

} // namespace platform

#include "project/ProjectLock.h"

#include "project/ProjectPaths.h"

#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// The project folders this instance holds, each with the number of its
// holds (a lock moved from one object to another is counted once).
struct Holds {
    std::mutex mutex;
    std::unordered_map<std::string, int> folders;
};

Holds& HoldsHere() {
    static Holds holds;
    return holds;
}

// A folder as the holds list names it: the same folder written another way
// ("a/./b", "a/b/") is the same entry.
std::string FolderKey(const platform::Path& folder) {
    std::string key = folder.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

std::optional<std::string> FolderKeyOf(const std::wstring& projectName) {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder) {
        return std::nullopt;
    }
    return FolderKey(*folder);
}

void AddHold(const std::string& key) {
    Holds& holds = HoldsHere();
    const std::lock_guard<std::mutex> guard(holds.mutex);
    ++holds.folders[key];
}

void DropHold(const std::string& key) {
    Holds& holds = HoldsHere();
    const std::lock_guard<std::mutex> guard(holds.mutex);
    const auto found = holds.folders.find(key);
    if (found != holds.folders.end() && --found->second <= 0) {
        holds.folders.erase(found);
    }
}

bool IsKeyHeld(const std::string& key) {
    Holds& holds = HoldsHere();
    const std::lock_guard<std::mutex> guard(holds.mutex);
    return holds.folders.find(key) != holds.folders.end();
}

} // namespace

ProjectLock::ProjectLock(std::wstring projectName)
    : projectName_(std::move(projectName)), lock_(ProjectLockName(projectName_)) {}

ProjectLock::~ProjectLock() {
    Unlock();
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : projectName_(std::move(other.projectName_)), folderKey_(std::move(other.folderKey_)),
      lock_(std::move(other.lock_)) {
    other.folderKey_.clear();
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
    if (this != &other) {
        Unlock();
        projectName_ = std::move(other.projectName_);
        folderKey_ = std::move(other.folderKey_);
        lock_ = std::move(other.lock_);
        other.folderKey_.clear();
    }
    return *this;
}

bool ProjectLock::TryLock() {
    if (lock_.IsLocked()) {
        return true;
    }
    const std::optional<std::string> key = FolderKeyOf(projectName_);
    if (!key || !lock_.TryLock()) {
        return false;
    }
    folderKey_ = *key;
    AddHold(folderKey_);
    return true;
}

bool ProjectLock::TakeUnlessHeldHere() {
    return IsLocked() || IsHeldHere(projectName_) || TryLock();
}

void ProjectLock::Unlock() {
    if (lock_.IsLocked()) {
        // The hold goes first: from here on this instance no longer counts the
        // folder as its own, though the lock is still taken.
        DropHold(folderKey_);
        folderKey_.clear();
        lock_.Unlock();
    }
}

bool ProjectLock::IsHeldHere(const std::wstring& projectName) {
    const std::optional<std::string> key = FolderKeyOf(projectName);
    return key && IsKeyHeld(*key);
}

bool ProjectLock::IsFolderHeldHere(const platform::Path& folder) {
    {
        Holds& holds = HoldsHere();
        const std::lock_guard<std::mutex> guard(holds.mutex);
        if (holds.folders.empty()) {
            return false;
        }
    }
    return IsKeyHeld(FolderKey(folder));
}

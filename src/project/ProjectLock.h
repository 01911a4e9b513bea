#pragma once

// The one lock of a project folder (ProjectLockName): an instance holds it
// while it has the project open, or while it builds a project in a temporary
// folder, and every reader and writer of the folder's page files takes it
// first, so that no other instance reads or writes a page file meanwhile. It
// is a platform::NamedLock, and so refused to a second holder in the same
// process too, and let go by the system when its holder dies.
//
// This instance knows which project folders it holds: a page file read or
// written in such a folder takes no lock of its own (IsFolderHeldHere), and a
// command that works on a project this instance has open goes ahead where any
// other instance's hold refuses it (TakeUnlessHeldHere).

#include "platform/FileSystem.h"
#include "platform/NamedLock.h"

#include <string>

class ProjectLock {
public:
    // Holds nothing.
    ProjectLock() = default;
    // The lock of a project (a folder of the projects folder); not taken yet.
    explicit ProjectLock(std::wstring projectName);
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;

    // Takes the lock without waiting; false when another holder has it, this
    // instance's other ProjectLocks of the project among them, or when the
    // name names no project folder.
    bool TryLock();
    // True when this instance holds the project's lock already (nothing is
    // taken then, and this object stays empty), or when it could be taken now.
    bool TakeUnlessHeldHere();
    void Unlock();
    bool IsLocked() const { return lock_.IsLocked(); }
    const std::wstring& ProjectName() const { return projectName_; }

    // Whether a ProjectLock of this instance holds the project, or the
    // project whose folder the path names.
    static bool IsHeldHere(const std::wstring& projectName);
    static bool IsFolderHeldHere(const platform::Path& folder);

private:
    std::wstring projectName_;
    // The folder the lock stands for, as this instance's holds list it.
    std::string folderKey_;
    platform::NamedLock lock_{L""};
};

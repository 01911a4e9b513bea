/*
 * Runs the named lock against other holders, both in this process and in child processes. A lock
 * shows as a file in the "locks" folder under the config directory of the TestHome, so each test
 * makes its home before it takes a lock. Two child programs are registered during static
 * initialisation: one holds a lock until it is killed, the other tries it once and answers by exit
 * code. The holder writes a flag file once it has the lock, and the parent polls for that file
 * before it asserts anything.
 */
#include "platform/NamedLock.h"

#include "support/TestHome.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

TEST(NamedLock, ASecondHolderInTheSameProcessIsRefused) {
    testing_support::TestHome home;
    NamedLock first(L"theUserDataMutex");
    NamedLock second(L"theUserDataMutex");
    NamedLock other(L"theTextsMutex");
    ASSERT_TRUE(first.TryLock());
    EXPECT_TRUE(first.TryLock()) << "the holder itself may ask again";
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(other.TryLock()) << "names are independent";
    // The first lock is still in scope here, so it is this call and not a destructor that lets the
    // second one in.
    first.Unlock();
    EXPECT_TRUE(second.TryLock());
}

TEST(NamedLock, NamesCannotReachOutsideTheLocksFolder) {
    testing_support::TestHome home;
    // Joined to the locks folder as it stands, this name would climb two folders up and down into
    // "etc". The lock is still granted, so such a name is not simply refused.
    NamedLock odd(L"../../etc/x");
    ASSERT_TRUE(odd.TryLock());
    EXPECT_FALSE(std::filesystem::exists(home.Root() / "etc"));
}

TEST(NamedLock, TheLocksFolderIsMadeWhenMissingAndNoLockIsTakenWhereItCannotBe) {
    testing_support::TestHome home;
    const std::filesystem::path locks = home.ConfigDir() / "locks";
    {
        NamedLock first(L"theUserDataMutex");
        ASSERT_TRUE(first.TryLock());
        EXPECT_TRUE(std::filesystem::is_directory(locks));
    }
    // Removed while the program runs: the next lock makes it again.
    std::filesystem::remove_all(locks);
    {
        NamedLock again(L"theUserDataMutex");
        EXPECT_TRUE(again.TryLock());
        EXPECT_TRUE(std::filesystem::is_directory(locks));
    }
    // A file in the folder's place is neither replaced nor locked in.
    std::filesystem::remove_all(locks);
    // The temporary stream is closed at the end of the statement, which leaves a plain file where
    // the folder would have to be made.
    std::ofstream(locks) << "not a folder";
    NamedLock blocked(L"theUserDataMutex");
    EXPECT_FALSE(blocked.TryLock());
    EXPECT_TRUE(std::filesystem::is_regular_file(locks));
}

// Holds the lock until killed, after telling the parent through a file.
static bool registeredHolder = testing_support::RegisterChild("hold-lock", [](const auto& args) {
    NamedLock lock(L"theFavoritesMutex");
    if (!lock.TryLock()) {
        return 2;
    }
    // Written only after TryLock succeeded, so a parent that sees the file knows the lock is held.
    std::ofstream(args.at(0)) << "held";
    // Far longer than the five seconds a parent waits for the flag, yet bounded, so a child whose
    // parent failed early still ends.
    std::this_thread::sleep_for(60s);
    return 0;
});

// Exits with 0 when the lock was free and 1 when it was refused. The lock object dies on return,
// so a successful try leaves nothing held.
static bool registeredTry = testing_support::RegisterChild("try-lock", [](const auto&) {
    NamedLock lock(L"theFavoritesMutex");
    return lock.TryLock() ? 0 : 1;
});

TEST(NamedLock, AnotherInstanceIsRefusedUntilTheHolderDies) {
    ASSERT_TRUE(registeredHolder && registeredTry);
    testing_support::TestHome home;
    auto flag = home.Root() / "held.flag";
    int holder = testing_support::StartChild("hold-lock", {flag.string()});
    ASSERT_GT(holder, 0);
    // At most 500 rounds of 10 ms, about five seconds; the assertion after the loop tells a
    // timeout from a flag that came.
    for (int i = 0; i < 500 && !std::filesystem::exists(flag); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(std::filesystem::exists(flag));

    NamedLock mine(L"theFavoritesMutex");
    EXPECT_FALSE(mine.TryLock());
    EXPECT_EQ(testing_support::RunChild("try-lock", {}), 1);
    EXPECT_FALSE(mine.Lock(120ms)) << "waiting with retries still fails while it is held";

    // SIGKILL runs no destructor in the child, so the lock can only be freed by the end of the
    // process. Waiting for the child first makes sure that end has come before the next try.
    kill(holder, SIGKILL);
    testing_support::WaitChild(holder);
    EXPECT_TRUE(mine.TryLock()) << "a lock left by a dead instance can be taken";
    // Now the roles are turned round: this process holds the name and a fresh child must be
    // refused with exit code 1.
    EXPECT_EQ(testing_support::RunChild("try-lock", {}), 1);
}

namespace {

// Sorted because a directory is listed in no fixed order. With the error code a missing folder
// gives an empty list instead of an exception.
std::vector<std::string> LockFiles(const testing_support::TestHome& home) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(home.ConfigDir() / "locks", ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(NamedLock, ALockFileLivesOnlyWhileItsLockIsHeld) {
    testing_support::TestHome home;
    {
        NamedLock first(L"page-1");
        NamedLock second(L"page-2");
        ASSERT_TRUE(first.TryLock());
        ASSERT_TRUE(second.TryLock());
        EXPECT_EQ(LockFiles(home), (std::vector<std::string>{"page-1.lock", "page-2.lock"}));
        first.Unlock();
        EXPECT_EQ(LockFiles(home), (std::vector<std::string>{"page-2.lock"}));
        // Taken again and moved to another holder: still one file, gone with its last holder.
        ASSERT_TRUE(first.TryLock());
        // At the end of the block the moved lock is destroyed first and the emptied source last;
        // neither may leave a file behind.
        NamedLock moved(std::move(first));
        EXPECT_EQ(LockFiles(home), (std::vector<std::string>{"page-1.lock", "page-2.lock"}));
    }
    EXPECT_TRUE(LockFiles(home).empty());
}

// A waiter opens the holder's file just before the holder lets go of it and a
// third takes the name afresh: the waiter, locking the file nobody finds any
// more, must see that and try the name's new file, which the third holds.
TEST(NamedLock, AWaiterThatLocksARemovedFileTriesTheNameAgain) {
    testing_support::TestHome home;
    NamedLock holder(L"theTextsMutex");
    NamedLock third(L"theTextsMutex");
    NamedLock waiter(L"theTextsMutex");
    ASSERT_TRUE(holder.TryLock());
    testing_hooks::SetBeforeLockHook([&] {
        // Cleared first so that it runs once: the try by the third lock below and the second round
        // of the waiter go on without it.
        testing_hooks::SetBeforeLockHook({});
        holder.Unlock();
        ASSERT_TRUE(third.TryLock());
    });
    EXPECT_FALSE(waiter.TryLock()) << "two holders of one name";
    // Cleared again in case the hook never ran, as it refers to locals of this test.
    testing_hooks::SetBeforeLockHook({});
    EXPECT_TRUE(third.IsLocked());
    third.Unlock();
    EXPECT_TRUE(waiter.TryLock());
    waiter.Unlock();
    EXPECT_TRUE(LockFiles(home).empty());
}

TEST(NamedLock, TheFilesOfADeadHolderAreTakenOverOrSweptAndALiveHoldersStay) {
    ASSERT_TRUE(registeredHolder);
    testing_support::TestHome home;
    auto flag = home.Root() / "held.flag";
    int holder = testing_support::StartChild("hold-lock", {flag.string()});
    ASSERT_GT(holder, 0);
    for (int i = 0; i < 500 && !std::filesystem::exists(flag); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(std::filesystem::exists(flag));
    // Files a crash left behind, one of them never locked again.
    std::ofstream(home.ConfigDir() / "locks" / "page-7.lock");
    // Opened and closed at once, so the file exists but nobody holds it, as after a crash.
    std::ofstream(home.ConfigDir() / "locks" / "page-8.lock");
    NamedLock mine(L"page-8");
    ASSERT_TRUE(mine.TryLock()) << "a file nobody holds is taken at once";
    // Only page-7 may go: page-8 is held by this process and theFavoritesMutex by the child.
    NamedLock::RemoveStaleLockFiles();
    EXPECT_EQ(LockFiles(home), (std::vector<std::string>{"page-8.lock", "theFavoritesMutex.lock"}));
    mine.Unlock();

    kill(holder, SIGKILL);
    testing_support::WaitChild(holder);
    EXPECT_EQ(LockFiles(home), (std::vector<std::string>{"theFavoritesMutex.lock"})) << "the dead holder left its file";
    NamedLock::RemoveStaleLockFiles();
    EXPECT_TRUE(LockFiles(home).empty());
}

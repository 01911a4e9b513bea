#include "platform/NamedLock.h"

#include "support/TestHome.h"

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
    first.Unlock();
    EXPECT_TRUE(second.TryLock());
}

TEST(NamedLock, NamesCannotReachOutsideTheLocksFolder) {
    testing_support::TestHome home;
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
    std::ofstream(args.at(0)) << "held";
    std::this_thread::sleep_for(60s);
    return 0;
});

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
    for (int i = 0; i < 500 && !std::filesystem::exists(flag); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(std::filesystem::exists(flag));

    NamedLock mine(L"theFavoritesMutex");
    EXPECT_FALSE(mine.TryLock());
    EXPECT_EQ(testing_support::RunChild("try-lock", {}), 1);
    EXPECT_FALSE(mine.Lock(120ms)) << "waiting with retries still fails while it is held";

    kill(holder, SIGKILL);
    testing_support::WaitChild(holder);
    EXPECT_TRUE(mine.TryLock()) << "a lock left by a dead instance can be taken";
    EXPECT_EQ(testing_support::RunChild("try-lock", {}), 1);
}

// Test entry point shared by every test binary. Before any test runs, the user's
// folders are moved into a temporary home so that no test can reach the real
// home folder; "--qv-child NAME ..." runs a registered child instead of the tests.
#include "TestHome.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {
int RunRegisteredChild(int argc, char** argv);
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--qv-child") == 0) {
        return testing_support::RunRegisteredChild(argc, argv);
    }
    // One private home per test process; tests that need a clean one make a TestHome.
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        setenv("HOME", pattern.c_str(), 1);
        setenv("XDG_DATA_HOME", (pattern + "/.local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (pattern + "/.config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (pattern + "/.cache").c_str(), 1);
        setenv("QUORVANTELIX_HOME", (pattern + "/Quorvantelix").c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return rc;
}

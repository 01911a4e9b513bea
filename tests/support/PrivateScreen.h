#pragma once

// A screen of a known size for the GUI tests that depend on it: an X server
// the test starts for itself, with the Openbox window manager on it when that
// is installed (as a desktop has one), and this test binary run again on it to
// do a named test's checks there. The checks then meet what the installer
// meets: a window manager that frames and places the windows, gives them the
// keyboard, and a work area of the screen's size.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

// Set in the environment of the tests a PrivateScreen runs: a test whose
// checks need that screen does them only there, and is skipped elsewhere.
inline constexpr const char* kPrivateScreenChild = "QV_PRIVATE_SCREEN_CHILD";

inline bool OnPrivateScreen() {
    return std::getenv(kPrivateScreenChild) != nullptr;
}

// A started program; killed and reaped if it was not waited for.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // Starts the program (searched on PATH) with its arguments and extra environment entries.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
               const posix_spawn_file_actions_t* actions = nullptr) {
        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string key = entry.substr(0, entry.find('=') + 1);
            bool overridden = false;
            for (const auto& extra : extraEnv) {
                overridden = overridden || extra.compare(0, key.size(), key) == 0;
            }
            if (!overridden) {
                env.push_back(entry);
            }
        }
        std::vector<char*> rawArgs;
        for (const auto& a : argv) {
            rawArgs.push_back(const_cast<char*>(a.c_str()));
        }
        rawArgs.push_back(nullptr);
        std::vector<char*> rawEnv;
        for (const auto& e : env) {
            rawEnv.push_back(const_cast<char*>(e.c_str()));
        }
        rawEnv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawnp(&pid, argv[0].c_str(), actions, nullptr, rawArgs.data(), rawEnv.data()) != 0) {
            return false;
        }
        pid_ = pid;
        return true;
    }

    pid_t Pid() const { return pid_; }

    // The exit status once the program has ended within the time, else nothing.
    std::optional<int> WaitFor(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0) {
            int status = 0;
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_ || (done < 0 && errno != EINTR)) {
                pid_ = -1;
                return status;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

class PrivateScreen {
public:
    // Without `withWindowManager` the screen shows the programs' windows alone, unframed.
    PrivateScreen(int width, int height, bool withWindowManager = true)
        : width_(width), height_(height), withWindowManager_(withWindowManager) {}
    ~PrivateScreen() {
        windowManager_.Stop();
        server_.Stop();
    }

    // Starts the server and, when it is installed, the window manager; false
    // when no server could be started.
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string screen = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
        const bool started = server_.Start(
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number to the descriptor once it accepts clients.
        std::string number;
        pollfd readable{fds[0], POLLIN, 0};
        while (started && poll(&readable, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            return false;
        }
        display_ = ":" + number;
        hasWindowManager_ =
            withWindowManager_ && windowManager_.Start({"openbox", "--sm-disable"}, {"DISPLAY=" + display_});
        return true;
    }

    const std::string& Display() const { return display_; }
    bool HasWindowManager() const { return hasWindowManager_; }

    // Runs the tests of this binary that match the filter on the screen; what
    // they write goes into `output`. Their exit status, or nothing when they
    // did not end within the time.
    std::optional<int> RunTests(const std::string& binary, const std::string& filter, std::string& output,
                                std::chrono::seconds limit) {
        char path[] = "/tmp/qv-screen-XXXXXX";
        const int file = mkstemp(path);
        if (file < 0) {
            return std::nullopt;
        }
        close(file);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, path, O_WRONLY | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        ChildProcess tests;
        const bool started = tests.Start({binary, "--gtest_filter=" + filter},
                                         {"DISPLAY=" + display_, std::string(kPrivateScreenChild) + "=1"}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        std::optional<int> status;
        if (started) {
            status = tests.WaitFor(limit);
        }
        std::ifstream in(path);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        unlink(path);
        return status;
    }

private:
    int width_;
    int height_;
    bool withWindowManager_;
    ChildProcess server_;
    ChildProcess windowManager_;
    std::string display_;
    bool hasWindowManager_ = false;
};

} // namespace testing_support

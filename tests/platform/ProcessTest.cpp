/*
 * Starts real programs and checks what reaches them and what comes back: arguments, working
 * directory, output, exit code and the kind of error. Most children are the test binary itself,
 * started with "--qv-child" and a name registered below, so the far side is under the control of
 * the tests. Detached programs give no result to wait for, so their effects are polled for. The
 * desktop tests put a script named xdg-open first on PATH and read the arguments it recorded.
 */
#include "platform/Process.h"

#include "support/BuildPaths.h"
#include "support/TestHome.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::ProcessError;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Children run by the tests: this test binary started again with "--qv-child NAME".
const bool kRegistered = [] {
    // Writes each argument followed by a NUL byte, so any byte an argument holds shows.
    testing_support::RegisterChild("echo-args", [](const std::vector<std::string>& args) {
        for (const std::string& a : args) {
            std::fwrite(a.data(), 1, a.size(), stdout);
            std::fputc('\0', stdout);
        }
        return 0;
    });
    // The exit code is the first argument read as a number, or 0 when there is none.
    testing_support::RegisterChild("exit-with", [](const std::vector<std::string>& args) {
        return args.empty() ? 0 : std::atoi(args[0].c_str());
    });
    // No newline is added, so the captured output is the path and nothing else.
    testing_support::RegisterChild("print-cwd", [](const std::vector<std::string>&) {
        std::printf("%s", fs::current_path().c_str());
        return 0;
    });
    testing_support::RegisterChild("abort", [](const std::vector<std::string>&) {
        // Puts the default action back, so that a handler installed earlier in the binary cannot
        // keep the abort from ending the process by signal.
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
        return 0;
    });
    return true;
}();

// The marker and the child's name come first; what follows is passed on as the child's own
// arguments.
std::vector<std::string> ChildArgs(const std::string& name, std::vector<std::string> rest = {}) {
    std::vector<std::string> args = {"--qv-child", name};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

platform::ProcessOptions Capture() {
    platform::ProcessOptions options;
    options.captureStdout = true;
    return options;
}

// Polls for a condition that another process brings about; the bound is only a
// safety net against a hanging test, not a measurement.
template <typename Condition> bool Eventually(Condition condition) {
    // Up to 1000 rounds of 10 ms, about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, as the condition may have come true during the final sleep.
    return condition();
}

TEST(Process, ExitCodesArriveUnchanged) {
    // 255 is the largest code that fits the eight bits a parent receives through wait.
    for (int code : {0, 1, 3, 255}) {
        auto result = platform::RunProcess(QV_HELPER_BINARY, ChildArgs("exit-with", {std::to_string(code)}));
        EXPECT_EQ(result.error, ProcessError::None) << result.message;
        EXPECT_EQ(result.exitCode, code);
        EXPECT_EQ(result.Succeeded(), code == 0);
    }
}

TEST(Process, ArgumentsReachTheProgramByteForByte) {
    // Each would be split, expanded or executed by a shell.
    const std::vector<std::string> args = {
        "two words", "",  "$HOME",       "`id`",        "$(id)", "a;b|c&d",    "'single' \"double\"",
        "*",         "~", "back\\slash", "line\nbreak", "-n",    "--qv-child", "Schéma ü €",
    };
    auto result = platform::RunProcess(QV_HELPER_BINARY, ChildArgs("echo-args", args), Capture());
    ASSERT_EQ(result.error, ProcessError::None) << result.message;
    std::string expected;
    // The NUL after each argument keeps the borders visible: an empty argument shows as a lone
    // NUL, and "two words" cannot pass for two arguments.
    for (const std::string& a : args) {
        expected += a;
        expected.push_back('\0');
    }
    EXPECT_EQ(result.output, expected);
}

TEST(Process, ProgramIsFoundOnPath) {
    // After -c and its script, sh takes the next argument as $0, so the output proves both that sh
    // was found by its bare name and that the argument arrived whole.
    auto result = platform::RunProcess("sh", {"-c", "printf '%s' \"$0\"", "from path"}, Capture());
    ASSERT_EQ(result.error, ProcessError::None) << result.message;
    EXPECT_EQ(result.output, "from path");
}

TEST(Process, MissingProgramIsReportedAsNotFound) {
    TempDir dir;
    // The bare name is searched for on PATH, while the second path contains slashes and is tried
    // directly; both ways must end in the same error.
    for (const fs::path& program : {fs::path("qv-no-such-program-x7"), dir.Path() / "missing"}) {
        auto run = platform::RunProcess(program, {});
        EXPECT_EQ(run.error, ProcessError::NotFound) << program;
        EXPECT_FALSE(run.message.empty());
        // A detached start has no later result, so the missing program must be reported by the
        // call itself.
        auto detached = platform::StartDetached(program, {});
        EXPECT_EQ(detached.error, ProcessError::NotFound) << program;
    }
}

TEST(Process, FileWithoutExecutePermissionDoesNotStart) {
    TempDir dir;
    fs::path script = dir.Path() / "script";
    testing_support::WriteBytes(script, "#!/bin/sh\nexit 0\n");
    // The file exists but has no execute bit, so the answer must be StartFailed and not NotFound.
    chmod(script.c_str(), 0644);
    auto result = platform::RunProcess(script, {});
    EXPECT_EQ(result.error, ProcessError::StartFailed) << result.message;
}

TEST(Process, WorkingDirectoryIsUsed) {
    TempDir dir;
    fs::path work = dir.Path() / "work dir";
    fs::create_directory(work);
    platform::ProcessOptions options = Capture();
    options.workingDirectory = work;
    auto result = platform::RunProcess(QV_HELPER_BINARY, ChildArgs("print-cwd"), options);
    ASSERT_EQ(result.error, ProcessError::None) << result.message;
    // The child reports its folder with links resolved, so the expected path is resolved as well;
    // the temporary folder may lie behind a link.
    EXPECT_EQ(fs::path(result.output), fs::canonical(work));

    // The program itself exists here, so the error must name the folder as the cause.
    options.workingDirectory = dir.Path() / "missing";
    EXPECT_EQ(platform::RunProcess(QV_HELPER_BINARY, ChildArgs("print-cwd"), options).error,
              ProcessError::WorkingDirectoryMissing);
}

TEST(Process, OutputIsNotCapturedUnlessAsked) {
    auto result = platform::RunProcess(QV_HELPER_BINARY, ChildArgs("print-cwd"));
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.output.empty());
}

TEST(Process, SignalDeathHasNoExitCode) {
    auto result = platform::RunProcess(QV_HELPER_BINARY, ChildArgs("abort"));
    EXPECT_EQ(result.error, ProcessError::KilledBySignal);
    EXPECT_FALSE(result.Succeeded());
}

TEST(Process, ArgumentWithNulByteIsRefused) {
    // The length is given because the string would otherwise end at the NUL. A program's arguments
    // are C strings, so it would receive just "a".
    auto result = platform::RunProcess("true", {std::string("a\0b", 3)});
    EXPECT_EQ(result.error, ProcessError::BadArgument);
}

TEST(Process, DetachedProgramIsReapedWhenItEnds) {
    auto started = platform::StartDetached(QV_HELPER_BINARY, ChildArgs("exit-with", {"0"}));
    ASSERT_TRUE(started.Started()) << started.message;
    // Checked before the polling because kill gives 0 and negative numbers another meaning: they
    // address process groups.
    ASSERT_GT(started.pid, 0);
    // A zombie still answers kill(pid, 0); only a reaped process is gone.
    EXPECT_TRUE(Eventually([&] { return kill(started.pid, 0) != 0 && errno == ESRCH; }));
}

// A stand-in for xdg-open, first on PATH, that records the arguments it got.
class FakeDesktop : public ::testing::Test {
protected:
    // The script writes the argument count and then each argument, all followed by a bar, so one
    // argument x gives "1|x|". It writes to a ".part" file and renames that, so the record appears
    // complete or not at all. The old PATH stays behind the new folder, as the script still needs
    // to find mv.
    void SetUp() override {
        bin_ = dir_.Path() / "bin";
        fs::create_directory(bin_);
        record_ = dir_.Path() / "opened";
        testing_support::WriteBytes(bin_ / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record_.string() +
                                                           ".part' && mv '" + record_.string() + ".part' '" +
                                                           record_.string() + "'\n");
        chmod((bin_ / "xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", (bin_.string() + ":" + oldPath_).c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise find the script
    // too.
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

    // The opener runs detached and may still be at work when the start call returns, hence the
    // wait before reading.
    std::string WaitForRecord() {
        Eventually([&] { return fs::exists(record_); });
        return testing_support::ReadBytes(record_);
    }

    TempDir dir_;
    fs::path bin_;
    fs::path record_;
    std::string oldPath_;
};

TEST_F(FakeDesktop, UrlIsHandedOverAsOneArgument) {
    // The "&" and ";" would end a command in a shell, so an address that arrives whole was not
    // passed through one unquoted.
    const std::string url = "https://example.com/help?a=1&b=two%20words;x";
    auto started = platform::OpenUrlWithDesktop(url);
    ASSERT_TRUE(started.Started()) << started.message;
    EXPECT_EQ(WaitForRecord(), "1|" + url + "|");
}

TEST_F(FakeDesktop, FileIsHandedOverAsAnAbsolutePath) {
    fs::path old = fs::current_path();
    fs::current_path(dir_.Path());
    // Relative, and looking like an option: made absolute, it can be neither.
    auto started = platform::OpenWithDesktop("-manual.pdf");
    // Restored before the first assertion, so a failure cannot leave later tests in a folder that
    // is about to be deleted.
    fs::current_path(old);
    ASSERT_TRUE(started.Started()) << started.message;
    EXPECT_EQ(WaitForRecord(), "1|" + (dir_.Path() / "-manual.pdf").string() + "|");
}

TEST_F(FakeDesktop, OnlyWebAddressesAreOpened) {
    // Covers other schemes, no scheme, an option, nothing at all, a scheme without a host and a
    // space within the host.
    for (const char* url : {"file:///etc/passwd", "ftp://example.com/", "javascript:alert(1)", "example.com", "--help",
                            "", "https://", "http://exa mple.com/"}) {
        auto started = platform::OpenUrlWithDesktop(url);
        EXPECT_EQ(started.error, ProcessError::BadArgument) << url;
    }
    EXPECT_FALSE(fs::exists(record_));
}

} // namespace

/*
 * Starts other programs with posix_spawn, either waiting for them or leaving them to run, and also
 * hooks termination signals into the GLib main loop. Spawn does the common work of checking the
 * input, setting up the child and launching it. RunProcess adds an optional pipe and a blocking
 * wait to it, while StartDetached hands the wait to a background thread and serves both xdg-open
 * helpers. Failures come back as a ProcessError with a message. The signal part stands apart and
 * keeps its state in one process-wide SignalWatch.
 */
#include "platform/Process.h"

#include "platform/ToolkitLanguage.h"
#include "platform/WebRequest.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <glib-unix.h>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// posix_spawn's file actions and attributes, released on every path out.
class SpawnSetup {
public:
    // The two init calls can fail separately, so each has its own flag. The destructor destroys
    // only what was initialised, as destroying the other would be undefined.
    SpawnSetup() {
        actionsOk_ = posix_spawn_file_actions_init(&actions_) == 0;
        attrOk_ = posix_spawnattr_init(&attr_) == 0;
    }
    ~SpawnSetup() {
        if (actionsOk_) {
            posix_spawn_file_actions_destroy(&actions_);
        }
        if (attrOk_) {
            posix_spawnattr_destroy(&attr_);
        }
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    bool Ok() const { return actionsOk_ && attrOk_; }
    posix_spawn_file_actions_t* Actions() { return &actions_; }
    posix_spawnattr_t* Attr() { return &attr_; }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attr_{};
    bool actionsOk_ = false;
    bool attrOk_ = false;
};

// Sole owner of a file descriptor, with -1 for none. It cannot be copied, since two owners would
// close the same number twice.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Closes the held descriptor before taking the new one; with no argument it just closes early.
    void Reset(int fd = -1) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_;
};

// The pid is meaningful only when error is None; the caller must then wait for it, or the ended
// child stays a zombie.
struct Spawned {
    ProcessError error = ProcessError::None;
    pid_t pid = -1;
    std::string message;
};

// Builds the NUL-terminated argv; nullopt when an argument cannot be passed as a C string.
std::optional<std::vector<std::string>> BuildArgv(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments) {
    std::vector<std::string> argv;
    argv.reserve(arguments.size() + 1);
    argv.push_back(program.string());
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The program name is checked too, being element 0. A C string ends at its first NUL, so such
    // an argument would reach the program cut short.
    for (const std::string& a : argv) {
        if (a.find('\0') != std::string::npos) {
            return std::nullopt;
        }
    }
    return argv;
}

// Launches the child and returns at once. A stdoutFd of -1 leaves the child with this program's
// standard output.
Spawned Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
              const ProcessOptions& options, int stdoutFd, bool detached) {
    Spawned out;
    if (program.empty()) {
        return {ProcessError::NotFound, -1, "empty program name"};
    }
    auto argv = BuildArgv(program, arguments);
    if (!argv) {
        return {ProcessError::BadArgument, -1, "an argument holds a NUL byte"};
    }
    // Checked up front to give this case its own error: a failed chdir in the child would come
    // back from posix_spawnp as ENOENT and be taken for a missing program.
    if (!options.workingDirectory.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.workingDirectory, ec)) {
            return {ProcessError::WorkingDirectoryMissing, -1,
                    "working directory is not a folder: " + options.workingDirectory.string()};
        }
    }

    SpawnSetup setup;
    if (!setup.Ok()) {
        return {ProcessError::StartFailed, -1, "posix_spawn set-up failed"};
    }
    // These calls return the error number instead of setting errno. Each later step runs only
    // while rc is 0, so rc still holds the first failure at the check below.
    int rc = posix_spawn_file_actions_addopen(setup.Actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (rc == 0 && stdoutFd >= 0) {
        // The duplicate at descriptor 1 does not carry the close-on-exec flag, so it stays open in
        // the new program while the pipe's own descriptors close.
        rc = posix_spawn_file_actions_adddup2(setup.Actions(), stdoutFd, STDOUT_FILENO);
    }
    if (rc == 0 && !options.workingDirectory.empty()) {
        rc = posix_spawn_file_actions_addchdir_np(setup.Actions(), options.workingDirectory.c_str());
    }
    // A detached program gets its own session, so a terminal's hang-up or Ctrl+C
    // aimed at this program does not reach it. Signal dispositions and the mask
    // are reset so the child starts as a fresh program would.
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (detached) {
        flags |= POSIX_SPAWN_SETSID;
    }
    // Ignored signals and the blocked mask both survive an exec, so every signal is put back to
    // its default and none is left blocked.
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    if (rc == 0) {
        rc = posix_spawnattr_setflags(setup.Attr(), flags);
    }
    if (rc == 0) {
        rc = posix_spawnattr_setsigdefault(setup.Attr(), &all);
    }
    if (rc == 0) {
        rc = posix_spawnattr_setsigmask(setup.Attr(), &none);
    }
    if (rc != 0) {
        return {ProcessError::StartFailed, -1, "posix_spawn set-up failed: " + ErrnoText(rc)};
    }

    // These pointers refer into the strings of argv, which must stay unchanged until posix_spawnp
    // returns. Two arguments give four entries: the program, both arguments and the closing null.
    std::vector<char*> raw;
    raw.reserve(argv->size() + 1);
    for (std::string& a : *argv) {
        raw.push_back(a.data());
    }
    raw.push_back(nullptr);

    // The program starts in the desktop's language, not the one the editor shows.
    std::vector<std::string> environment = DesktopEnvironment();
    std::vector<char*> rawEnvironment;
    rawEnvironment.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        rawEnvironment.push_back(entry.data());
    }
    rawEnvironment.push_back(nullptr);

    pid_t pid = -1;
    rc = posix_spawnp(&pid, raw[0], setup.Actions(), setup.Attr(), raw.data(), rawEnvironment.data());
    if (rc != 0) {
        // glibc reports a failed exec here rather than as exit status 127.
        ProcessError kind = (rc == ENOENT || rc == ENOTDIR) ? ProcessError::NotFound : ProcessError::StartFailed;
        return {kind, -1, "cannot start " + program.string() + ": " + ErrnoText(rc)};
    }
    out.pid = pid;
    return out;
}

// Waits for `pid`, retrying on interruption; nullopt when it cannot be waited for.
std::optional<int> WaitFor(pid_t pid) {
    // Returns the raw wait status, to be decoded with the W macros. On nullopt errno is still the
    // one waitpid set, and RunProcess reads it for its message.
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, 0) == pid) {
            return status;
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

} // namespace

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
    ProcessResult result;
    Fd readEnd;
    Fd writeEnd;
    if (options.captureStdout) {
        int fds[2];
        // Close-on-exec keeps stray copies of the write end out of started programs; one held open
        // there would delay the end of the output.
        if (pipe2(fds, O_CLOEXEC) != 0) {
            result.error = ProcessError::StartFailed;
            result.message = "pipe failed: " + ErrnoText(errno);
            return result;
        }
        readEnd.Reset(fds[0]);
        writeEnd.Reset(fds[1]);
    }
    Spawned spawned = Spawn(program, arguments, options, writeEnd.Get(), false);
    // The parent's copy of the write end must go, or the read below never sees the end.
    writeEnd.Reset();
    if (spawned.error != ProcessError::None) {
        result.error = spawned.error;
        result.message = std::move(spawned.message);
        return result;
    }
    // The output is drained before the wait. The other way round, a child that fills the pipe
    // would block on writing while this side blocks on its exit.
    if (options.captureStdout) {
        char buffer[8192];
        for (;;) {
            ssize_t n = read(readEnd.Get(), buffer, sizeof buffer);
            if (n > 0) {
                result.output.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // A read error other than EINTR also ends the loop: the bytes so far are kept and
                // the child is still waited for.
                break;
            }
        }
    }
    std::optional<int> status = WaitFor(spawned.pid);
    if (!status) {
        result.error = ProcessError::StartFailed;
        result.message = "waitpid failed: " + ErrnoText(errno);
    } else if (WIFEXITED(*status)) {
        // A non-zero status is no ProcessError: a program ending with 3 gives error None and
        // exitCode 3, and only Succeeded() tells the difference.
        result.exitCode = WEXITSTATUS(*status);
    } else {
        result.error = ProcessError::KilledBySignal;
        result.message =
            program.string() + " ended by signal " + std::to_string(WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
    }
    return result;
}

DetachedResult StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const ProcessOptions& options) {
    Spawned spawned = Spawn(program, arguments, options, -1, true);
    if (spawned.error != ProcessError::None) {
        return {spawned.error, -1, std::move(spawned.message)};
    }
    // The child stays ours until it ends; this thread collects its status then,
    // so it never lingers as a zombie. Nothing else in the program waits for it.
    pid_t pid = spawned.pid;
    try {
        std::thread([pid] { WaitFor(pid); }).detach();
    } catch (const std::system_error&) {
        // Without a thread the program still runs; only its exit status is left
        // uncollected until this program ends.
    }
    return {ProcessError::None, pid, {}};
}

DetachedResult OpenWithDesktop(const std::filesystem::path& fileOrFolder) {
    if (fileOrFolder.empty()) {
        return {ProcessError::BadArgument, -1, "empty path"};
    }
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(fileOrFolder, ec);
    if (ec) {
        return {ProcessError::BadArgument, -1, "cannot make path absolute: " + fileOrFolder.string()};
    }
    // Normalising works on the text alone, so /plans/old/../a.bmp becomes /plans/a.bmp. The result
    // tells whether xdg-open started, not whether the file opened.
    return StartDetached("xdg-open", {absolute.lexically_normal().string()});
}

DetachedResult OpenUrlWithDesktop(const std::string& url) {
    if (!IsWebAddress(url)) {
        return {ProcessError::BadArgument, -1, "refused address: " + url};
    }
    return StartDetached("xdg-open", {url});
}

std::filesystem::path RunningProgramPath() {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
}

namespace {

// A source id of 0 means not installed, as GLib's ids are greater than 0.
struct SignalWatch {
    std::function<void()> onSignal;
    unsigned sources[2] = {0, 0};
};

SignalWatch& TheSignalWatch() {
    static SignalWatch watch;
    return watch;
}

// Runs from the main loop, not inside the signal handler, so onSignal may do ordinary work.
// Continuing keeps the source for later signals and its stored id valid for removal.
gboolean OnTerminationSignal(gpointer) {
    if (const auto& onSignal = TheSignalWatch().onSignal) {
        onSignal();
    }
    return G_SOURCE_CONTINUE;
}

} // namespace

void WatchTerminationSignals(std::function<void()> onSignal) {
    // Old sources go first; otherwise their ids would be overwritten and they could no longer be
    // removed.
    StopWatchingTerminationSignals();
    SignalWatch& watch = TheSignalWatch();
    watch.onSignal = std::move(onSignal);
    watch.sources[0] = g_unix_signal_add(SIGTERM, OnTerminationSignal, nullptr);
    watch.sources[1] = g_unix_signal_add(SIGINT, OnTerminationSignal, nullptr);
}

// Zeroing each id makes a repeated call, or one before any watch, do nothing. Clearing onSignal
// also releases whatever it captured.
void StopWatchingTerminationSignals() {
    SignalWatch& watch = TheSignalWatch();
    for (unsigned& source : watch.sources) {
        if (source != 0) {
            g_source_remove(source);
            source = 0;
        }
    }
    watch.onSignal = nullptr;
}

} // namespace platform

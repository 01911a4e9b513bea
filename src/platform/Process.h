#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starting other programs: always with an argument vector handed to the program
// as it is, never through a shell, so no argument is ever re-split or expanded.

enum class ProcessError {
    None,
    NotFound,                // no such program (on PATH, or at the given path)
    WorkingDirectoryMissing, // the requested working directory is not a folder
    StartFailed,             // the program exists but could not be started (permissions, resources)
    KilledBySignal,          // it started but ended by a signal, so there is no exit code
    BadArgument,             // an argument holds a NUL byte, or a refused address was given
};

struct ProcessOptions {
    // Empty: the child starts in this process's working directory.
    std::filesystem::path workingDirectory;
    // Collect everything the program writes to its standard output (only when waiting).
    bool captureStdout = false;
};

struct ProcessResult {
    ProcessError error = ProcessError::None;
    int exitCode = -1;   // the program's exit status when it ran to its end
    std::string output;  // its standard output when captured, as bytes
    std::string message; // why it failed, for the error log (UTF-8)

    // True when the program ran and ended with exit status 0.
    bool Succeeded() const { return error == ProcessError::None && exitCode == 0; }
};

struct DetachedResult {
    ProcessError error = ProcessError::None;
    int pid = -1;
    std::string message;

    bool Started() const { return error == ProcessError::None; }
};

// Runs `program` with `arguments` (argv[1...]) and waits for it to end. A program
// name without a '/' is looked up on PATH. Standard input is /dev/null; standard
// error is inherited. When output is captured, the call returns only once the
// program and every process holding its standard output have closed it.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// Starts `program` without waiting for it, in a session of its own so that it
// outlives this program's terminal. It is reaped by a small background thread when
// it ends, so no zombie is left behind. `options.captureStdout` is ignored.
DetachedResult StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const ProcessOptions& options = {});

// Opens a file or folder with the desktop's default application (`xdg-open`),
// without waiting. The path is made absolute first, so it can never be read as
// an option or an address.
DetachedResult OpenWithDesktop(const std::filesystem::path& fileOrFolder);

// Opens a web address in the user's browser (`xdg-open`), without waiting. Only
// http and https addresses are accepted; anything else gives BadArgument.
DetachedResult OpenUrlWithDesktop(const std::string& url);

// The full path of the running program (the target of /proc/self/exe); empty
// when the system does not tell it.
std::filesystem::path RunningProgramPath();

// Has the main loop call `onSignal` whenever SIGTERM or SIGINT arrives. The
// loop watches for them itself (the signal handler only wakes it), so an idle
// program sleeps until one comes. A second call replaces the first;
// StopWatchingTerminationSignals ends the watch.
void WatchTerminationSignals(std::function<void()> onSignal);
void StopWatchingTerminationSignals();

} // namespace platform

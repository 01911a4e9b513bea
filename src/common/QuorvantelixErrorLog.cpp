#include "common/QuorvantelixErrorLog.h"

#include "common/LanguageStrings.h"
#include "common/MainWindow.h"
#include "common/MessageCatalogue.h"
#include "platform/AppFolders.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace {

constexpr std::int32_t kCriticalTriplet = 5003;
// Another instance may be writing the same log at this moment; it holds the
// file for one append only, so a few short retries get through.
constexpr int kOpenAttempts = 4;
constexpr std::chrono::milliseconds kRetryInterval{50};

std::function<std::tm()>& Clock() {
    static std::function<std::tm()> clock;
    return clock;
}

std::tm LocalNow() {
    if (Clock()) {
        return Clock()();
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The entry is built by appending: the message and the severity are a
// caller's or a file's text and never pass through a format pattern.
std::wstring EntryOf(const std::wstring& message, const std::wstring& severity) {
    std::tm t = LocalNow();
    std::wstring entry = platform::Format(L"%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                                          t.tm_hour, t.tm_min, t.tm_sec);
    entry += L"      ";
    entry += severity;
    entry += L": ";
    entry += message;
    entry += L"\n\n";
    return entry;
}

enum class AppendResult { Written, OpenFailed, WriteFailed };

AppendResult Append(const platform::Path& path, const std::wstring& entry) {
    platform::NamedLock lock(QuorvantelixErrorLog::LockNameOf(path));
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(kRetryInterval);
        }
        if (!lock.TryLock()) {
            continue;
        }
        platform::FileError error = platform::FileError::None;
        bool written = platform::AppendText(path, entry, &error);
        lock.Unlock();
        if (written) {
            return AppendResult::Written;
        }
        if (error != platform::FileError::Open) {
            return AppendResult::WriteFailed;
        }
    }
    return AppendResult::OpenFailed;
}

} // namespace

QuorvantelixErrorLog::~QuorvantelixErrorLog() = default;

void QuorvantelixErrorLog::Write(const std::wstring& message, const std::wstring& severity) {
    bool debug = severity == L"Debug";
    bool critical = !debug && severity == LoadLanguageString(kCriticalTriplet);
    if (!debug && !critical) {
        return;
    }
    // The log's own failures go to the catalogue's "QuorvantelixErrorLog"
    // rows, which show a box and never log, so a failing log cannot loop.
    switch (Append(CurrentPath(), EntryOf(message, severity))) {
    case AppendResult::Written:
        break;
    case AppendResult::OpenFailed:
        ShowMessage(L"QuorvantelixErrorLog", 1, false, L"");
        break;
    case AppendResult::WriteFailed:
        ShowMessage(L"QuorvantelixErrorLog", 4, true, L"");
        break;
    }
    // A debug entry never ends the program, even when it could not be written.
    // The close saves the project; a critical entry written by that save must
    // not ask for the close again, or a failing save would never end.
    static bool closing = false;
    if (critical && !closing) {
        closing = true;
        CloseMainWindow();
        closing = false;
    }
}

platform::Path QuorvantelixErrorLog::CurrentPath() {
    std::wstring project = GetMainWindowProjectName();
    if (project.empty()) {
        project = L"Quorvantelix";
    }
    platform::Path folder = platform::ProjectsFolder();
    // No project can be named "Quorvantelix"; the word stands for "none".
    if (project != L"Quorvantelix") {
        folder /= platform::ToPath(project);
    }
    return folder / "foutLog.txt";
}

// The name carries a hash of the path rather than the path itself, which
// could exceed the length of a file name.
std::wstring QuorvantelixErrorLog::LockNameOf(const platform::Path& logFile) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : logFile.string()) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return L"foutLog-" + std::to_wstring(hash);
}

namespace testing_hooks {
void SetErrorLogClock(std::function<std::tm()> clock) {
    Clock() = std::move(clock);
}
} // namespace testing_hooks

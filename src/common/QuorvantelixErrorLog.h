#pragma once

// The error log "foutLog.txt", in the open project's folder or, with no
// project open, in the projects folder. Only two severities are recorded: the
// critical one (the text of triplet 5003 in the user-interface language,
// "Kritisch", "Critique" or "Critical") and "Debug"; every other severity, the
// warning of triplet 5000 among them, is accepted and recorded nowhere. After
// a critical entry the main window is closed, which ends the program.

#include "platform/FileSystem.h"

#include <ctime>
#include <functional>
#include <string>

class QuorvantelixErrorLog {
public:
    virtual ~QuorvantelixErrorLog();

    // Appends "dd/mm/yyyy hh:mm:ss", six spaces, the severity, ": ", the
    // message and an empty line (CRLF line ends) when the severity is
    // recorded; then closes the main window after a critical entry. The log
    // reports its own failures in a box and never writes them into itself.
    static void Write(const std::wstring& message, const std::wstring& severity);

    // The log a write would use now: "foutLog.txt" in the folder of the
    // project the main window has open (not in a folder that stands in for it
    // meanwhile, such as an upgrade's working copy, which may be removed), or
    // in the projects folder while no project is open.
    static platform::Path CurrentPath();
    // The named lock held around every append to a log file, so that one
    // writer (or a reader copying the file) has it at a time, in every
    // running instance.
    static std::wstring LockNameOf(const platform::Path& logFile);
};

namespace testing_hooks {
// Replaces the local time of the entries (nullptr: the real clock again).
void SetErrorLogClock(std::function<std::tm()> clock);
} // namespace testing_hooks

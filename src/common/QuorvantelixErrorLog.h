#pragma once

// The error log "foutLog.txt": critical and "Debug" entries are recorded;
// after a critical one the program's main window is closed.

#include <string>

class QuorvantelixErrorLog {
public:
    virtual ~QuorvantelixErrorLog();
    static void Write(const std::wstring& message, const std::wstring& severity);
};

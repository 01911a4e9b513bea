#pragma once

// The byte-exact page files of the step to 11's tests, in
// tests/upgrade/fixtures/to11/: pre-11 pages as an older program wrote them
// and the version-11 pages the step must write from them, worked out by hand.

#include "support/BuildPaths.h"
#include "support/TestHome.h"

#include <filesystem>
#include <string>

inline std::string To11Fixture(const std::string& name) {
    return testing_support::ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests/upgrade/fixtures/to11" / name);
}

// Text with LF line ends as CRLF bytes, for fixtures written inline.
inline std::string Crlf(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

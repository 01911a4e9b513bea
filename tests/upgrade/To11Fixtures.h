#pragma once

// The byte-exact page files of the step to 11's tests, in
// tests/upgrade/fixtures/to11/: pre-11 pages as an older program wrote them
// and the version-11 pages the step must write from them, worked out by hand.

#include "support/BuildPaths.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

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

// The bytes with the first occurrence of one text replaced; a text not found
// fails the test.
inline std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

#pragma once

// The byte-exact page files of the step to 13's tests, in
// tests/upgrade/fixtures/to13/: version-11 pages as the step to 11 writes
// them and the version-13 pages the step must write from them, worked out by
// hand. woning-v11/ is a whole version-11 project, woning-v13/ the folder the
// step makes of it.

#include "support/BuildPaths.h"
#include "support/TestHome.h"

#include <filesystem>
#include <string>

inline std::filesystem::path To13FixtureFolder() {
    return std::filesystem::path(QV_SOURCE_DIR) / "tests/upgrade/fixtures/to13";
}

inline std::string To13Fixture(const std::string& name) {
    return testing_support::ReadBytes(To13FixtureFolder() / name);
}

// Text with LF line ends as CRLF bytes, for fixtures written inline.
inline std::string To13Crlf(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

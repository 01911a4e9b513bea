#pragma once

// The tests of the data step to version 16: a project "Woning" in a fresh
// user folder, its message boxes recorded, with helpers that write and read
// its files byte for byte (every line ended by CRLF, as the program writes
// them) and run the step on it.

#include "support/BuildPaths.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include "project/ProjectPaths.h"
#include "upgrade/UpgradeStep.h"
#include "upgrade/to16/ProjectTranslator.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace to16_testing {

inline constexpr wchar_t kProject[] = L"Woning";

// The lines of a file as the program writes them, each ended by CRLF.
inline std::string Crlf(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// A section: title, underline, the records (one empty line without any) and two empty lines.
inline std::string Section(const std::string& title, std::initializer_list<std::string> records) {
    std::string bytes = Crlf({title, std::string(title.size(), '=')});
    for (const std::string& record : records) {
        bytes += record + "\r\n";
    }
    if (records.size() == 0) {
        bytes += "\r\n";
    }
    return bytes + "\r\n\r\n";
}

// The fixtures of the step, byte for byte: a project at version 13 and the same project at version 16.
inline std::filesystem::path FixtureFolder(const char* name) {
    return std::filesystem::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures" / "to16" / name;
}

class To16Test : public ::testing::Test {
protected:
    To16Test() { std::filesystem::create_directories(folder); }

    void Write(const std::string& name, const std::string& bytes) const {
        testing_support::WriteBytes(folder / name, bytes);
    }
    std::string Read(const std::string& name) const { return testing_support::ReadBytes(folder / name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    void CopyFixture(const char* name) const {
        std::filesystem::copy(FixtureFolder(name), folder,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    }

    bool Run(const std::wstring& language = L"NL") {
        UpgradeStepContext context;
        context.projectName = kProject;
        context.folder = folder;
        context.language = language;
        return TranslateTo16::RunUpgradeStep(context);
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    std::filesystem::path folder = *ProjectFolderOf(kProject);
};

} // namespace to16_testing

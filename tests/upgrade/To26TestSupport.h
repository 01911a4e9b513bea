#pragma once

// A project folder in a fresh test home, as the upgrade chain hands its
// working copy to the steps to 21 and 26, with its files written and read
// byte for byte.

#include "support/TestHome.h"

#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "upgrade/UpgradeStep.h"

#include <filesystem>
#include <map>
#include <string>

namespace to26_testing {

class StepProject {
public:
    explicit StepProject(const std::wstring& name = L"Upgrade") : name_(name) {
        folder_ = platform::ProjectsFolder() / platform::ToPath(name);
        std::filesystem::create_directories(folder_);
    }

    const std::wstring& Name() const { return name_; }
    const std::filesystem::path& Folder() const { return folder_; }

    void Write(const std::string& file, const std::string& bytes) const {
        testing_support::WriteBytes(folder_ / file, bytes);
    }
    std::string Read(const std::string& file) const { return testing_support::ReadBytes(folder_ / file); }

    // Every regular file of the folder by name, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.is_regular_file()) {
                files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
            }
        }
        return files;
    }

    UpgradeStepContext Context(const std::wstring& language = L"EN") const {
        UpgradeStepContext context;
        context.projectName = name_;
        context.folder = folder_;
        context.language = language;
        return context;
    }

private:
    testing_support::TestHome home_;
    std::wstring name_;
    std::filesystem::path folder_;
};

// Lines joined with the CRLF line end the program writes after each.
inline std::string Crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace to26_testing

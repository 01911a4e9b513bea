#pragma once

// A project open in a fresh user-data folder: the main window's stand-in
// reports its name and records the building menus it is asked to build, and
// every message and question of the project code is recorded instead of shown.

#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class OpenProjectFixture : public platform::MainFrameMessages {
public:
    explicit OpenProjectFixture(std::wstring projectName = L"Woning") : name(std::move(projectName)) {
        ResetProjectGlobals();
        // The dialogs' own texts are Dutch unless a test chooses another language.
        Config::Instance()->SetLanguage(L"NL");
        if (!name.empty()) {
            std::filesystem::create_directories(Folder());
        }
    }
    ~OpenProjectFixture() override { ResetProjectGlobals(); }

    std::wstring GetCurrentProjectName() override { return name; }
    void FillBuildingMenu(const std::wstring& buildings) override { buildingMenus.push_back(buildings); }
    std::int32_t OnFindBuildingDiagramPage(const std::wstring& building) override {
        return buildingPages.count(building) ? 0 : -1;
    }

    std::filesystem::path Projects() const { return home.Projects(); }
    std::filesystem::path Folder() const { return home.Projects() / platform::ToPath(name); }
    void Write(const std::string& file, const std::string& bytes) const {
        testing_support::WriteBytes(Folder() / file, bytes);
    }
    std::string Read(const std::string& file) const { return testing_support::ReadBytes(Folder() / file); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(Folder() / file); }

    testing_support::TestHome home;
    std::wstring name;
    std::vector<std::wstring> buildingMenus;
    std::set<std::wstring> buildingPages;
    NoticeRecorder notices;

private:
    platform::ScopedReceiver<platform::MainFrameMessages> receiver_{this};
};

// The notices recorded, for comparing in one go.
inline Notice Message(std::wstring context, std::int32_t number, std::wstring extra = L"") {
    return Notice{std::move(context), number, false, std::move(extra), false};
}
// A read error names its file (in its box and the error log); the other file errors name none.
inline Notice FileErrorMessage(std::wstring context, std::int32_t number, std::wstring file = L"") {
    return Notice{std::move(context), number, true, std::move(file), false};
}
inline Notice Question(std::wstring context, std::int32_t number) {
    return Notice{std::move(context), number, false, L"", true};
}

inline void PrintTo(const Notice& n, std::ostream* os) {
    *os << (n.question    ? "question("
            : n.fileError ? "file error("
                          : "message(")
        << '"' << platform::ToUtf8(n.context) << "\", " << n.number;
    if (!n.extra.empty()) {
        *os << ", \"" << platform::ToUtf8(n.extra) << '"';
    }
    *os << ')';
}

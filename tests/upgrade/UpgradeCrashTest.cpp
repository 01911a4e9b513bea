// A crash at any moment of the open of an older project, for every starting
// version the fixtures hold: once start-up has cleaned up after it, the
// project is the original or the whole upgrade the open makes, byte for byte,
// and it opens. The upgrade is run in a child process that ends itself at
// the n-th moment the chain offers, as a kill would, for n = 0, 1, ... until
// the open runs through.
#include "upgrade/UpgradeChain.h"

#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "project/ProjectFolders.h"
#include "project/ProjectTestFixture.h"
#include "support/BuildPaths.h"
#include "support/ScriptedUi.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kKilled = 3;

// Every file of the project but the error log, which may tell of an open.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (name != "foutLog.txt") {
            files[name] = entry.is_regular_file() ? testing_support::ReadBytes(entry.path()) : "/";
        }
    }
    return files;
}

// The main window of the child: it has the project open.
class ChildFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return L"Woning"; }
    void FillBuildingMenu(const std::wstring&) override {}
};

bool registeredOpen = testing_support::RegisterChild("open-killed-at", [](const std::vector<std::string>& args) {
    const int killAt = std::stoi(args.at(0));
    int moment = 0;
    testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment, const platform::Path&) {
        if (moment++ == killAt) {
            _exit(kKilled);
        }
    });
    ChildFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver(&frame);
    testing_support::ScriptedUi ui;
    NoticeRecorder notices;
    Config::Instance()->SetLanguage(L"NL");
    CQuorvantelixView view;
    const bool opened = view.LoadProjectPages(L"Woning");
    view.ClearProject(false);
    return opened ? 0 : 1;
});

struct StartingVersion {
    const char* name;
    // The project folder, under tests/upgrade/fixtures/.
    const char* project;
};

void PrintTo(const StartingVersion& start, std::ostream* os) {
    *os << start.project;
}

class UpgradeCrash : public ::testing::TestWithParam<StartingVersion> {};

} // namespace

// One test per starting version, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(
    FromEveryVersion, UpgradeCrash,
    ::testing::Values(StartingVersion{"pre11", "to11/project-pre11"}, StartingVersion{"v11", "to13/woning-v11"},
                      StartingVersion{"v13", "to16/project-v13"}, StartingVersion{"v16", "to18/Full/v16"},
                      StartingVersion{"v18", "to26/project18"}, StartingVersion{"v21to25", "to26/project21"}),
    [](const ::testing::TestParamInfo<StartingVersion>& version) { return version.param.name; });

TEST_P(UpgradeCrash, AtAnyMomentTheProjectIsTheOriginalOrTheWholeUpgradeAndOpens) {
    ASSERT_TRUE(registeredOpen);
    const StartingVersion& start = GetParam();
    const fs::path fixtures = fs::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures";
    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    const auto lay = [&] {
        fs::remove_all(project.Folder());
        fs::copy(fixtures / start.project, project.Folder(), fs::copy_options::recursive);
        fs::remove_all(platform::SystemBackupsFolder());
        ResetProjectGlobals();
    };
    lay();
    const auto original = Contents(project.Folder());
    {
        CQuorvantelixView view;
        ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
        view.ClearProject(false);
    }
    const auto upgraded = Contents(project.Folder());
    ASSERT_NE(upgraded, original);

    int killAt = 0;
    for (;; ++killAt) {
        SCOPED_TRACE("ended at moment " + std::to_string(killAt));
        lay();
        const int code = testing_support::RunChild("open-killed-at", {std::to_string(killAt)});
        if (code == 0) {
            break;
        }
        ASSERT_EQ(code, kKilled);
        // The next start of the program.
        RemoveStaleWorkFiles();
        DeleteTempProjectFolders();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(project.Projects())) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::vector<std::string>{"Woning"});
        for (const auto& entry : fs::directory_iterator(platform::SystemBackupsFolder())) {
            EXPECT_FALSE(platform::IsHiddenWorkName(entry.path().filename().string())) << entry.path();
        }
        const auto after = Contents(project.Folder());
        if (after != original) {
            EXPECT_EQ(after, upgraded);
        }
        // A fresh open upgrades the original as an uninterrupted open does,
        // whatever the killed one left in the backups folder, or finds the
        // current project and writes nothing.
        ResetProjectGlobals();
        CQuorvantelixView view;
        EXPECT_TRUE(view.LoadProjectPages(L"Woning"));
        view.ClearProject(false);
        EXPECT_EQ(Contents(project.Folder()), upgraded);
    }
    // Before the copy, after it, after the archive, after at least one
    // step, before and after the swap.
    EXPECT_GE(killAt, 6);
}

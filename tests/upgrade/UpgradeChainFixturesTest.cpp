// A project of every older data version opens: the byte-exact project of
// each step's own tests, carried on through every later step to version 26.
// After each step the next one must read the folder whole; where a step's
// tests hold the folder it makes, the chain makes the same bytes; the folder
// at version 26 is held byte for byte, so a changed byte in any step shows;
// the program's own pages read it back unchanged; and the open of the
// project with the program's chain, model repair included, succeeds and
// upgrades it to the same bytes.
#include "upgrade/UpgradeChain.h"

#include "ProgramReadsBack.h"
#include "support/BuildPaths.h"

#include "project/ProjectData.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using upgrade_testing::FolderContents;

fs::path Fixtures() {
    return fs::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures";
}

// A step's tests hold the folder that step makes, with the version of its
// input left in the settings: the chain writes each step's version there.
std::map<std::string, std::string> WithoutDataVersion(std::map<std::string, std::string> files) {
    static const std::regex version("Data Versie: [0-9]*\r\n");
    if (auto log = files.find("ProjectData.log"); log != files.end()) {
        log->second = std::regex_replace(log->second, version, "Data Versie: #\r\n");
    }
    return files;
}

void ExpectSameFiles(const std::map<std::string, std::string>& actual,
                     const std::map<std::string, std::string>& expected) {
    for (const auto& [file, bytes] : expected) {
        ASSERT_TRUE(actual.count(file)) << file;
        EXPECT_EQ(actual.at(file), bytes) << file;
    }
    for (const auto& entry : actual) {
        EXPECT_TRUE(expected.count(entry.first)) << "an extra file " << entry.first;
    }
}

struct StepResult {
    std::int32_t step;
    const char* folder;
};

struct StartingVersion {
    const char* name;
    // The project folder, under tests/upgrade/fixtures/.
    const char* project;
    std::int32_t version;
    // The folders a step's own tests hold of what it makes of this project.
    std::vector<StepResult> onTheWay;
    // The project at version 26, under tests/upgrade/fixtures/chain/; none
    // where the last step's tests hold it.
    const char* upgraded;
    // The boxes the steps show: the fix-ups' messages of the step to 13 and
    // the protection-device warning of the step to 26.
    std::size_t boxes;
    // How the symbols come back from the program's pages: the older projects
    // were written with symbol lengths of their own.
    upgrade_testing::SymbolPoints points;
};

constexpr upgrade_testing::SymbolPoints kOwnLengths = upgrade_testing::SymbolPoints::TakeTheirPicturesLength;
constexpr upgrade_testing::SymbolPoints kPictureLengths = upgrade_testing::SymbolPoints::Kept;

const std::vector<StartingVersion>& StartingVersions() {
    static const std::vector<StartingVersion> starts = {
        {"pre-11",
         "to11/project-pre11",
         10,
         {{11, "to11/project-v11"}, {13, "to13/project-v13"}},
         "pre11-26",
         1,
         kOwnLengths},
        {"11", "to13/woning-v11", 11, {{13, "to13/woning-v13"}}, "woning11-26", 3, kOwnLengths},
        {"13", "to16/project-v13", 13, {{16, "to16/project-v16"}}, "project13-26", 1, kOwnLengths},
        {"16", "to18/Full/v16", 16, {{18, "to18/Full/v18"}}, "full16-26", 1, kOwnLengths},
        {"16 without situation plan",
         "to18/NoSituation/v16",
         16,
         {{18, "to18/NoSituation/v18"}},
         "nosituation16-26",
         1,
         kOwnLengths},
        {"18", "to26/project18", 18, {{26, "to26/project18-26"}}, nullptr, 1, kPictureLengths},
        {"21", "to26/project21", 24, {{26, "to26/project21-26"}}, nullptr, 0, kPictureLengths},
    };
    return starts;
}

class UpgradeChainFixtures : public ::testing::Test {
protected:
    void TearDown() override { testing_hooks::SetUpgradeChainHook(nullptr); }

    void CopyProject(const StartingVersion& start) {
        fs::remove_all(project.Folder());
        fs::copy(Fixtures() / start.project, project.Folder(), fs::copy_options::recursive);
        ui.shown.clear();
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
};

} // namespace

TEST_F(UpgradeChainFixtures, EveryStepReadsWhatTheOneBeforeWroteUpToVersion26) {
    for (const StartingVersion& start : StartingVersions()) {
        SCOPED_TRACE(std::string("from version ") + start.name);
        CopyProject(start);
        UpgradeStepContext context;
        context.projectName = project.name;
        context.folder = project.Folder();
        context.language = L"NL";
        bool upgraded = true;
        for (const UpgradeStep& step : UpgradeChain::ProgramSteps()) {
            if (step.threshold <= start.version) {
                continue;
            }
            SCOPED_TRACE("the step to " + std::to_string(step.threshold));
            upgraded = step.run(context);
            ASSERT_TRUE(upgraded);
            if (step.threshold != 11) {
                ASSERT_TRUE(ProjectData().SetDataVersion(step.threshold, project.Folder()));
            }
            for (const StepResult& made : start.onTheWay) {
                if (made.step == step.threshold) {
                    ExpectSameFiles(WithoutDataVersion(FolderContents(project.Folder())),
                                    WithoutDataVersion(FolderContents(Fixtures() / made.folder)));
                }
            }
        }
        EXPECT_EQ(ui.shown.size(), start.boxes);
        EXPECT_EQ(ProjectData().GetDataVersion(project.name), 26);
        if (start.upgraded) {
            ExpectSameFiles(FolderContents(project.Folder()), FolderContents(Fixtures() / "chain" / start.upgraded));
        }
        upgrade_testing::ExpectTheProgramReadsItBack(project.name, project.Folder(), start.points);
    }
}

TEST_F(UpgradeChainFixtures, TheOpenUpgradesWithTheProgramsChainRepairsAndLoadsEveryProject) {
    for (const StartingVersion& start : StartingVersions()) {
        SCOPED_TRACE(std::string("from version ") + start.name);
        CopyProject(start);
        // The working copy once every step ran, and once the open finished it
        // before it takes the project's place.
        std::map<std::string, std::string> upgraded;
        std::map<std::string, std::string> finished;
        testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
            if (moment == testing_hooks::UpgradeMoment::AfterStep) {
                upgraded = FolderContents(copy);
            } else if (moment == testing_hooks::UpgradeMoment::BeforeSwap) {
                finished = FolderContents(copy);
            }
        });
        CQuorvantelixView view;
        const bool loaded = view.LoadProjectPages(project.name);
        testing_hooks::SetUpgradeChainHook(nullptr);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(ProjectData().GetDataVersion(project.name), 26);
        EXPECT_EQ(ui.shown.size(), start.boxes);
        if (start.upgraded) {
            ExpectSameFiles(upgraded, FolderContents(Fixtures() / "chain" / start.upgraded));
        } else {
            ExpectSameFiles(WithoutDataVersion(upgraded),
                            WithoutDataVersion(FolderContents(Fixtures() / start.onTheWay.back().folder)));
        }
        EXPECT_NE(upgraded["ProjectData.log"].find("Data Versie: 26\r\n"), std::string::npos);
        // The open wrote nothing after the swap: the finished copy was complete.
        EXPECT_EQ(FolderContents(project.Folder()), finished);
        view.ClearProject(false);
    }
}

TEST_F(UpgradeChainFixtures, AVersionThePagesBelieIsNeverReadAsTheOldest) {
    // The settings file of a project of every later version, and of each
    // one's upgraded folder, made to give a version below 11: the open
    // refuses it with the read error of "ProjectData.log" as its one box,
    // and the project stays as it was.
    struct LogDamage {
        const char* name;
        std::function<void(const fs::path& log)> apply;
    };
    const std::vector<LogDamage> damages{
        {"missing", [](const fs::path& log) { fs::remove(log); }},
        {"empty", [](const fs::path& log) { testing_support::WriteBytes(log, ""); }},
        {"cut short before its version line",
         [](const fs::path& log) {
             const std::string bytes = testing_support::ReadBytes(log);
             testing_support::WriteBytes(log, bytes.substr(0, bytes.find("Data Versie:")));
         }},
        {"version -1",
         [](const fs::path& log) {
             const std::string bytes = testing_support::ReadBytes(log);
             const std::size_t at = bytes.find("Data Versie: ");
             const std::size_t end = bytes.find("\r\n", at);
             testing_support::WriteBytes(log, bytes.substr(0, at) + "Data Versie: -1" + bytes.substr(end));
         }},
    };
    std::vector<fs::path> projects;
    for (const StartingVersion& start : StartingVersions()) {
        if (start.version >= 11) {
            projects.push_back(Fixtures() / start.project);
        }
        if (start.upgraded) {
            projects.push_back(Fixtures() / "chain" / start.upgraded);
        }
    }
    // The smallest: the home-automation page of the version-24 project alone,
    // with modules and no power supply.
    testing_support::TempDir smallest;
    const fs::path panelOnly = smallest.Path() / "panel only";
    fs::create_directories(panelOnly);
    fs::copy(Fixtures() / "to26" / "project21" / "ProjectData.log", panelOnly);
    std::string panel = testing_support::ReadBytes(Fixtures() / "to26" / "project21" / "SELV_Q.txt");
    const std::string supplies = "Voeding\r\n=======\r\n";
    panel.erase(panel.find(supplies) + supplies.size());
    testing_support::WriteBytes(panelOnly / "SELV_Q.txt", panel + "\r\n\r\n\r\n");
    projects.push_back(panelOnly);
    for (const fs::path& fixture : projects) {
        for (const LogDamage& damage : damages) {
            SCOPED_TRACE(fixture.filename().string() + " of " + fixture.parent_path().filename().string() +
                         ", its settings file " + damage.name);
            fs::remove_all(project.Folder());
            fs::copy(fixture, project.Folder(), fs::copy_options::recursive);
            damage.apply(project.Folder() / "ProjectData.log");
            ui.shown.clear();
            project.notices.Clear();
            const std::map<std::string, std::string> before = FolderContents(project.Folder());
            ResetProjectGlobals();
            CQuorvantelixView view;
            EXPECT_FALSE(view.LoadProjectPages(project.name));
            view.ClearProject(false);
            EXPECT_TRUE(ui.shown.empty());
            std::vector<Notice> messages;
            std::copy_if(project.notices.notices.begin(), project.notices.notices.end(), std::back_inserter(messages),
                         [](const Notice& notice) { return !notice.question; });
            EXPECT_EQ(messages, std::vector<Notice>{FileErrorMessage(L"ProjectData", 3, L"ProjectData.log")});
            ExpectSameFiles(FolderContents(project.Folder()), before);
        }
    }

    // A pre-11 project without a version line is one of the oldest and upgrades.
    const StartingVersion& oldest = StartingVersions().front();
    CopyProject(oldest);
    const fs::path log = project.Folder() / "ProjectData.log";
    std::string settings = testing_support::ReadBytes(log);
    settings.erase(settings.find("Data Versie: 10\r\n"), 17);
    testing_support::WriteBytes(log, settings);
    ResetProjectGlobals();
    // The working copy after the last step, before the open finished it.
    std::map<std::string, std::string> upgraded;
    testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
        if (moment == testing_hooks::UpgradeMoment::AfterStep) {
            upgraded = FolderContents(copy);
        }
    });
    CQuorvantelixView view;
    ASSERT_TRUE(view.LoadProjectPages(project.name));
    testing_hooks::SetUpgradeChainHook(nullptr);
    view.ClearProject(false);
    EXPECT_EQ(ui.shown.size(), oldest.boxes);
    std::map<std::string, std::string> expected = FolderContents(Fixtures() / "chain" / oldest.upgraded);
    upgraded.erase("ProjectData.log");
    expected.erase("ProjectData.log");
    ExpectSameFiles(upgraded, expected);
}

TEST_F(UpgradeChainFixtures, AStrayCopyOfTheAccessoryPageStopsNoUpgrade) {
    // The version-13 project keeps supply accessories in "AccessoryTemp.txt";
    // a copy of it beside the page, or in its place, is passed over by every
    // step and the open, and stays as it is.
    const StartingVersion& start = StartingVersions()[2];
    ASSERT_EQ(start.version, 13);
    const std::string copyName = "AccessoryTemp - Kopie.txt";
    for (const bool pageKept : {true, false}) {
        SCOPED_TRACE(pageKept ? "beside the page" : "in the page's place");
        CopyProject(start);
        const std::string page = testing_support::ReadBytes(project.Folder() / "AccessoryTemp.txt");
        testing_support::WriteBytes(project.Folder() / copyName, page);
        if (!pageKept) {
            fs::remove(project.Folder() / "AccessoryTemp.txt");
        }
        // The working copy after the last step, before the open finished it.
        std::map<std::string, std::string> upgraded;
        testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
            if (moment == testing_hooks::UpgradeMoment::AfterStep) {
                upgraded = FolderContents(copy);
            }
        });
        CQuorvantelixView view;
        const bool loaded = view.LoadProjectPages(project.name);
        testing_hooks::SetUpgradeChainHook(nullptr);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(ui.shown.size(), start.boxes);
        EXPECT_EQ(upgraded[copyName], page);
        if (pageKept) {
            std::map<std::string, std::string> expected = FolderContents(Fixtures() / "chain" / start.upgraded);
            expected[copyName] = page;
            ExpectSameFiles(upgraded, expected);
        }
        view.ClearProject(false);
    }
}

namespace {

// The program's step of an index, which then fails with its one box after it
// changed the working copy.
template <std::size_t Index> bool RunThenFail(UpgradeStepContext& context) {
    UpgradeChain::ProgramSteps()[Index].run(context);
    ShowUpgradeFailure(context.language);
    return false;
}

template <std::size_t... Index> std::vector<UpgradeStepRun> FailingSteps(std::index_sequence<Index...>) {
    return {&RunThenFail<Index>...};
}

} // namespace

TEST_F(UpgradeChainFixtures, AFailureInAnyStepLeavesTheOriginalAsItWas) {
    const StartingVersion& start = StartingVersions().front();
    const std::vector<UpgradeStepRun> failing = FailingSteps(std::make_index_sequence<6>());
    ASSERT_EQ(failing.size(), UpgradeChain::ProgramSteps().size());
    for (std::size_t index = 0; index < failing.size(); ++index) {
        std::vector<UpgradeStep> steps = UpgradeChain::ProgramSteps();
        SCOPED_TRACE("the step to " + std::to_string(steps[index].threshold) + " fails");
        steps[index].run = failing[index];
        CopyProject(start);
        const std::map<std::string, std::string> before = FolderContents(project.Folder());
        EXPECT_FALSE(UpgradeChain(steps).Upgrade(project.name, start.version, L"NL").upgraded);
        EXPECT_EQ(FolderContents(project.Folder()), before);
        EXPECT_FALSE(fs::exists(project.Projects() / platform::ToPath(UpgradeCopyName(project.name))));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, UpgradeFailureText(L"NL"));
    }
}

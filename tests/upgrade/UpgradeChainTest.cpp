#include "upgrade/UpgradeChain.h"

#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/NamedLock.h"
#include "project/ProjectFolders.h"
#include "project/ProjectPaths.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        files[it->path().lexically_relative(folder).string()] = it->is_regular_file() ? ReadBytes(it->path()) : "/";
    }
    return files;
}

// The data version written in a folder's settings file.
std::string VersionIn(const fs::path& folder) {
    const std::string text = ReadBytes(folder / "ProjectData.log");
    const std::size_t at = text.find("Data Versie: ");
    return at == std::string::npos ? "" : text.substr(at + 13, text.find('\r', at) - at - 13);
}

// What the stand-in steps saw; a step marks the copy with a file of its own.
struct StepLog {
    std::vector<std::string> seen;
    std::map<std::int32_t, std::function<bool(UpgradeStepContext&)>> behaviour;
    UpgradeStepContext last;
};

StepLog& Log() {
    static StepLog log;
    return log;
}

template <std::int32_t Threshold> bool StandInStep(UpgradeStepContext& context) {
    Log().seen.push_back(std::to_string(Threshold) + " at " + VersionIn(context.folder));
    Log().last = context;
    WriteBytes(context.folder / ("Step" + std::to_string(Threshold) + ".txt"), "done\r\n");
    auto it = Log().behaviour.find(Threshold);
    return it == Log().behaviour.end() || it->second(context);
}

std::vector<UpgradeStep> AllStandIns() {
    // Given out of order: the chain runs them by threshold.
    return {{16, &StandInStep<16>}, {11, &StandInStep<11>}, {13, &StandInStep<13>},
            {18, &StandInStep<18>}, {21, &StandInStep<21>}, {26, &StandInStep<26>}};
}

class UpgradeChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log() = StepLog();
        project.Write("ProjectData.log", "Font: 15\r\nData Versie: 10\r\nEendraad Schaal: 100\r\n");
        project.Write("Verdeelkast_A.txt", "Id:      A\r\n");
        project.Write("Situatieschema_B.txt", "Contactdoos\r\n");
        project.Write("Grondplan_C.txt", "Walls\r\n");
        fs::create_directories(project.Folder() / "Achtergrond");
        project.Write("Achtergrond/foto.bmp", std::string("\0\1\2", 3));
        before = Contents(project.Folder());
    }
    void TearDown() override { testing_hooks::SetUpgradeChainHook(nullptr); }

    UpgradeResult Run(std::vector<UpgradeStep> steps, std::int32_t version = 10) {
        UpgradeChain chain(std::move(steps));
        return chain.Upgrade(L"Woning", version, L"EN", [this](std::int32_t p) { positions.push_back(p); });
    }
    fs::path Copy() const { return project.Projects() / "QuorvantelixTemp_Woning"; }
    std::vector<std::string> Archives() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(project.home.Root() / "SystemBackups")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    std::map<std::string, std::string> before;
    std::vector<std::int32_t> positions;
};

} // namespace

TEST_F(UpgradeChainTest, EveryStepAboveTheVersionRunsOnTheCopyInOrderAndTheCopyTakesThePlace) {
    Log().behaviour[21] = [](UpgradeStepContext& context) {
        context.cableList = L"_A:B;XVB 3G2,5";
        return true;
    };
    const UpgradeResult result = Run(AllStandIns());
    ASSERT_TRUE(result.upgraded);
    EXPECT_EQ(result.cableList, L"_A:B;XVB 3G2,5");
    // No version after the step to 11; every later step's after it.
    EXPECT_EQ(Log().seen,
              (std::vector<std::string>{"11 at 10", "13 at 10", "16 at 13", "18 at 16", "21 at 18", "26 at 21"}));
    EXPECT_EQ(positions, (std::vector<std::int32_t>{10, 15, 20, 25, 30}));
    EXPECT_EQ(Log().last.projectName, L"QuorvantelixTemp_Woning");
    EXPECT_EQ(Log().last.folder, Copy());
    EXPECT_EQ(Log().last.language, L"EN");
    EXPECT_EQ(Log().last.boxCount, 1);
    EXPECT_EQ(Log().last.situationCount, 1);
    EXPECT_EQ(Log().last.floorplanCount, 1);
    EXPECT_EQ(Log().last.selvCount, 0);
    EXPECT_EQ(VersionIn(project.Folder()), "26");
    EXPECT_TRUE(project.Exists("Step11.txt") && project.Exists("Step26.txt"));
    EXPECT_EQ(project.Read("Achtergrond/foto.bmp"), std::string("\0\1\2", 3));
    EXPECT_FALSE(fs::exists(Copy())) << "the old project goes with the copy's name";
    EXPECT_TRUE(ui.shown.empty());

    // The kept original holds the project as it was before any step.
    ASSERT_EQ(Archives(), (std::vector<std::string>{"Woning.data10.tar.gz"}));
    testing_support::TempDir unpacked;
    ASSERT_TRUE(
        platform::UnpackArchive(project.home.Root() / "SystemBackups/Woning.data10.tar.gz", unpacked.Path() / "x")
            .Ok());
    EXPECT_EQ(Contents(unpacked.Path() / "x"), before);
}

TEST_F(UpgradeChainTest, OnlyTheStepsAboveTheVersionRunAndNoneLeavesTheFolderAlone) {
    project.Write("ProjectData.log", "Data Versie: 17\r\n");
    ASSERT_TRUE(Run(AllStandIns(), 17).upgraded);
    EXPECT_EQ(Log().seen, (std::vector<std::string>{"18 at 17", "21 at 18", "26 at 21"}));
    EXPECT_EQ(positions, (std::vector<std::int32_t>{10, 15, 20, 25, 30}));

    Log().seen.clear();
    const auto now = Contents(project.Folder());
    ASSERT_TRUE(Run(AllStandIns(), 26).upgraded);
    EXPECT_TRUE(Log().seen.empty());
    EXPECT_EQ(Contents(project.Folder()), now);
    EXPECT_EQ(Archives().size(), 1u) << "nothing to lift, nothing archived";
}

TEST_F(UpgradeChainTest, TheKeptOriginalNeverReplacesAnArchive) {
    const fs::path backups = platform::SystemBackupsFolder();
    WriteBytes(backups / "Woning.tar.gz", "older backup");
    WriteBytes(backups / "Woning.data10.tar.gz", "an earlier upgrade");
    ASSERT_TRUE(Run({{11, &StandInStep<11>}}).upgraded);
    EXPECT_EQ(Archives(),
              (std::vector<std::string>{"Woning.data10-2.tar.gz", "Woning.data10.tar.gz", "Woning.tar.gz"}));
    EXPECT_EQ(ReadBytes(backups / "Woning.tar.gz"), "older backup");
    EXPECT_EQ(ReadBytes(backups / "Woning.data10.tar.gz"), "an earlier upgrade");
}

TEST_F(UpgradeChainTest, EveryFailureKeepsTheProjectAsItWasWithOneBox) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<UpgradeStep> steps;
        std::wstring box;
    };
    const std::wstring failure = UpgradeFailureText(L"EN");
    platform::NamedLock copyLock(L"");
    const Case cases[] = {
        {"a step not built yet", [] {}, {{11, &StandInStep<11>}, {13, nullptr}}, failure},
        {"the copy's lock is held elsewhere",
         [&] {
             copyLock = platform::NamedLock(ProjectLockName(L"QuorvantelixTemp_Woning"));
             ASSERT_TRUE(copyLock.TryLock());
         },
         {{11, &StandInStep<11>}},
         failure},
        {"the copy is incomplete",
         [] {
             testing_hooks::SetUpgradeChainHook([](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
                 if (moment == testing_hooks::UpgradeMoment::AfterCopy) {
                     fs::remove(copy / "Achtergrond/foto.bmp");
                 }
             });
         },
         {{11, &StandInStep<11>}},
         failure},
        {"a file of the copy differs",
         [] {
             testing_hooks::SetUpgradeChainHook([](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
                 if (moment == testing_hooks::UpgradeMoment::AfterCopy) {
                     WriteBytes(copy / "Verdeelkast_A.txt", "Id:      B\r\n");
                 }
             });
         },
         {{11, &StandInStep<11>}},
         failure},
        {"the archive cannot be written",
         [&] {
             fs::remove_all(project.home.Root() / "SystemBackups");
             WriteBytes(project.home.Root() / "SystemBackups", "a file in the folder's place");
         },
         {{11, &StandInStep<11>}},
         failure},
        {"a step fails with its own box",
         [] {
             Log().behaviour[13] = [](UpgradeStepContext&) {
                 platform::Ui().ShowMessageBox(L"Quorvantelix", L"the step's own box", platform::MessageIcon::Error);
                 return false;
             };
         },
         {{11, &StandInStep<11>}, {13, &StandInStep<13>}, {16, &StandInStep<16>}},
         L"the step's own box"},
        {"the version cannot be written",
         [] {
             Log().behaviour[13] = [](UpgradeStepContext& context) {
                 fs::remove(context.folder / "ProjectData.log");
                 fs::create_directories(context.folder / "ProjectData.log");
                 return true;
             };
         },
         {{11, &StandInStep<11>}, {13, &StandInStep<13>}},
         failure},
        {"the swap cannot be made",
         [] {
             testing_hooks::SetUpgradeChainHook([](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
                 if (moment == testing_hooks::UpgradeMoment::BeforeSwap) {
                     fs::remove_all(copy);
                 }
             });
         },
         {{11, &StandInStep<11>}},
         failure},
    };
    for (const Case& c : cases) {
        Log() = StepLog();
        ui.shown.clear();
        c.arrange();
        EXPECT_FALSE(Run(c.steps).upgraded) << c.name;
        EXPECT_EQ(Contents(project.Folder()), before) << c.name;
        EXPECT_FALSE(fs::exists(Copy())) << c.name;
        ASSERT_EQ(ui.Messages().size(), 1u) << c.name;
        EXPECT_EQ(ui.Messages()[0], c.box) << c.name;
        testing_hooks::SetUpgradeChainHook(nullptr);
        copyLock.Unlock();
        if (fs::is_regular_file(project.home.Root() / "SystemBackups")) {
            fs::remove(project.home.Root() / "SystemBackups");
        }
    }
}

TEST_F(UpgradeChainTest, AProjectWhoseCopyWouldReadAsAnImportsSetAsideProjectIsCopiedUnderAnotherName) {
    EXPECT_EQ(UpgradeCopyName(L"Woning"), L"QuorvantelixTemp_Woning");
    EXPECT_EQ(UpgradeCopyName(L"X_Replaced"), L"QuorvantelixTemp_X_Replaced_Upgrade");
}

TEST_F(UpgradeChainTest, QuestionSixteenIsAskedForOldDataWhoseAdministrationMarksTheInstallation) {
    std::string admin;
    for (int i = 0; i < 11; ++i) {
        admin += "Veld:      x\r\n";
    }
    admin += "Schema's Voor:      Voor 1/10/1981\r\n";
    struct Case {
        std::int32_t version;
        platform::Answer answer;
        bool asked, pre1981;
    };
    const Case cases[] = {
        {18, platform::Answer::Yes, true, true},
        {12, platform::Answer::No, true, false},
        {19, platform::Answer::Yes, false, false},
    };
    for (const Case& c : cases) {
        project.Write("AdministrationData.txt", admin);
        project.notices.Clear();
        project.notices.answers = {c.answer};
        bool pre1981 = false;
        Log().behaviour[21] = [&](UpgradeStepContext& context) {
            pre1981 = context.pre1981;
            return true;
        };
        ASSERT_TRUE(Run({{21, &StandInStep<21>}}, c.version).upgraded) << c.version;
        EXPECT_EQ(project.notices.notices.size(), c.asked ? 1u : 0u) << c.version;
        if (c.asked) {
            EXPECT_EQ(project.notices.notices[0], Question(L"CQuorvantelixView", 16));
            EXPECT_EQ(project.Read("AdministrationData.txt").find("Schema's Voor:"), std::string::npos)
                << "the copy's file was rewritten without the old line, and the copy took the place";
        }
        EXPECT_EQ(pre1981, c.pre1981) << c.version;
    }
}

namespace {

// A chain of stand-ins that dies at one moment, as a crash would.
bool registeredCrash = testing_support::RegisterChild("upgrade-crash", [](const std::vector<std::string>& args) {
    const auto moment =
        args.at(0) == "before" ? testing_hooks::UpgradeMoment::BeforeSwap : testing_hooks::UpgradeMoment::AfterSwap;
    testing_hooks::SetUpgradeChainHook([moment](testing_hooks::UpgradeMoment now, const platform::Path&) {
        if (now == moment) {
            _exit(3);
        }
    });
    UpgradeChain chain({{11, &StandInStep<11>}});
    chain.Upgrade(L"Woning", 10, L"EN");
    return 0;
});

} // namespace

TEST_F(UpgradeChainTest, ACrashBeforeOrAfterTheSwapLeavesOneWholeProjectOnceStartUpHasCleaned) {
    ASSERT_TRUE(registeredCrash);
    EXPECT_EQ(testing_support::RunChild("upgrade-crash", {"before"}), 3);
    EXPECT_EQ(Contents(project.Folder()), before);
    DeleteTempProjectFolders();
    EXPECT_FALSE(fs::exists(Copy()));
    EXPECT_EQ(Contents(project.Folder()), before) << "the original, untouched";

    EXPECT_EQ(testing_support::RunChild("upgrade-crash", {"after"}), 3);
    DeleteTempProjectFolders();
    EXPECT_FALSE(fs::exists(Copy()));
    EXPECT_TRUE(project.Exists("Step11.txt")) << "the upgraded project in place";
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), "Id:      A\r\n");
}

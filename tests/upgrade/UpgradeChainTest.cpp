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
#include <utility>

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Keys are paths relative to the folder and values are the file bytes. Whatever is not a regular
// file gets "/" as its value, so an empty subfolder counts in a comparison too. An error ends the
// walk instead of throwing, so a folder that does not exist gives an empty map.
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
    // The label is 13 characters long, so the number starts at "at" + 13 and runs up to the next
    // carriage return. In the fixture's file the label starts at 10 and the carriage return is at
    // 25, which leaves 25 - 10 - 13 = 2 characters, "10". A file without the label gives an empty
    // string.
    const std::size_t at = text.find("Data Versie: ");
    return at == std::string::npos ? "" : text.substr(at + 13, text.find('\r', at) - at - 13);
}

// What the stand-in steps saw; a step marks the copy with a file of its own.
struct StepLog {
    // One entry for each step run, such as "13 at 10": the step's threshold and the version the
    // settings file held when the step began.
    std::vector<std::string> seen;
    // What a step does beyond marking the copy, by threshold. A step without an entry here
    // succeeds.
    std::map<std::int32_t, std::function<bool(UpgradeStepContext&)>> behaviour;
    // The context as the latest step received it, copied before that step's behaviour could change
    // it.
    UpgradeStepContext last;
};

// The chain takes plain function pointers, which cannot capture a fixture, so steps and tests meet
// in this one static object. It outlives a test and has to be reset before each use.
StepLog& Log() {
    static StepLog log;
    return log;
}

template <std::int32_t Threshold> bool StandInStep(UpgradeStepContext& context) {
    // The version is read before the step touches anything, so the entry shows what the chain had
    // written after the step before.
    Log().seen.push_back(std::to_string(Threshold) + " at " + VersionIn(context.folder));
    Log().last = context;
    // The marker file is written before the behaviour runs, so a step that fails has already
    // changed its folder. A failure that reached the project itself would therefore show in the
    // comparison.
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
        // Drops the entries and behaviours an earlier test left in the static log.
        Log() = StepLog();
        project.Write("ProjectData.log", "Font: 15\r\nData Versie: 10\r\nEendraad Schaal: 100\r\n");
        project.Write("Verdeelkast_A.txt", "Id:      A\r\n");
        project.Write("Situatieschema_B.txt", "Contactdoos\r\n");
        project.Write("Grondplan_C.txt", "Walls\r\n");
        fs::create_directories(project.Folder() / "Achtergrond");
        // The length is given because the bytes start with a zero, at which a string built from
        // the literal alone would end. The file lies in a subfolder so that the copy, the archive
        // and the swap are also held to nested, binary content.
        project.Write("Achtergrond/foto.bmp", std::string("\0\1\2", 3));
        // Taken last, once every file is written, since the failure tests compare the whole
        // project with it.
        before = Contents(project.Folder());
    }
    // The hook is not part of the fixture, so it is cleared here even when a failed assertion left
    // a test early.
    void TearDown() override { testing_hooks::SetUpgradeChainHook(nullptr); }

    // The version is what the caller says the data has, and the default of 10 matches the settings
    // file of the fixture. Positions are added to the list on every run and not cleared between
    // runs.
    UpgradeResult Run(std::vector<UpgradeStep> steps, std::int32_t version = 10, const UpgradeFinish& finish = {}) {
        UpgradeChain chain(std::move(steps));
        return chain.Upgrade(
            L"Woning", version, L"EN", [this](std::int32_t p) { positions.push_back(p); }, finish);
    }
    // The first name the chain tries for its working copy.
    fs::path Copy() const { return project.Projects() / "QuorvantelixTemp_Woning"; }
    std::vector<std::string> Archives() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(project.home.Root() / "SystemBackups")) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted before tests compare
        // them with a fixed list.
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
    // The list set in the step to 21 has to survive the step to 26 and reach the finishing, which
    // shows that one context is carried through the chain.
    Log().behaviour[21] = [](UpgradeStepContext& context) {
        context.cableList = L"_A:B;XVB 3G2,5";
        return true;
    };
    // The open's finishing gets the copy once every step ran, while the project is still the original.
    UpgradeFinishing finished;
    std::map<std::string, std::string> projectWhileFinishing;
    const UpgradeResult result = Run(AllStandIns(), 10, [&](const UpgradeFinishing& copy) {
        finished = copy;
        // Read from inside the finishing, because only then can the test see that the project has
        // not been replaced yet.
        projectWhileFinishing = Contents(project.Folder());
        WriteBytes(copy.folder / "Finished.txt", "done\r\n");
        return true;
    });
    ASSERT_TRUE(result.upgraded);
    EXPECT_EQ(finished.projectName, L"QuorvantelixTemp_Woning");
    EXPECT_EQ(finished.folder, Copy());
    EXPECT_EQ(finished.initialVersion, 10);
    EXPECT_EQ(finished.cableList, L"_A:B;XVB 3G2,5");
    EXPECT_EQ(projectWhileFinishing, before);
    EXPECT_TRUE(project.Exists("Finished.txt")) << "what the finishing wrote was swapped in";
    // No version after the step to 11; every later step's after it.
    EXPECT_EQ(Log().seen,
              (std::vector<std::string>{"11 at 10", "13 at 10", "16 at 13", "18 at 16", "21 at 18", "26 at 21"}));
    // The positions do not count steps: the same five come when only three steps run.
    EXPECT_EQ(positions, (std::vector<std::int32_t>{10, 15, 20, 25, 30}));
    EXPECT_EQ(Log().last.projectName, L"QuorvantelixTemp_Woning");
    EXPECT_EQ(Log().last.folder, Copy());
    EXPECT_EQ(Log().last.language, L"EN");
    // The counts agree with the files the fixture wrote: one "Verdeelkast_", one "Situatieschema_"
    // and one "Grondplan_" page, and no SELV page.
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
    // The settings file is set to the version passed below, so the first log entry reads "18 at
    // 17". The thresholds 11, 13 and 16 are not above 17 and are skipped.
    project.Write("ProjectData.log", "Data Versie: 17\r\n");
    ASSERT_TRUE(Run(AllStandIns(), 17).upgraded);
    EXPECT_EQ(Log().seen, (std::vector<std::string>{"18 at 17", "21 at 18", "26 at 21"}));
    EXPECT_EQ(positions, (std::vector<std::int32_t>{10, 15, 20, 25, 30}));

    Log().seen.clear();
    const auto now = Contents(project.Folder());
    // A step runs only when its threshold is above the version, so 26 leaves none. The single
    // archive counted below comes from the first run.
    ASSERT_TRUE(Run(AllStandIns(), 26).upgraded);
    EXPECT_TRUE(Log().seen.empty());
    EXPECT_EQ(Contents(project.Folder()), now);
    EXPECT_EQ(Archives().size(), 1u) << "nothing to lift, nothing archived";
}

TEST_F(UpgradeChainTest, TheKeptOriginalNeverReplacesAnArchive) {
    const fs::path backups = platform::SystemBackupsFolder();
    WriteBytes(backups / "Woning.tar.gz", "older backup");
    // The name for data version 10 is taken as well, so the new archive gets "-2" before its
    // extension. It sorts first in the expected list because "-" comes before "." in ASCII.
    WriteBytes(backups / "Woning.data10.tar.gz", "an earlier upgrade");
    ASSERT_TRUE(Run({{11, &StandInStep<11>}}).upgraded);
    EXPECT_EQ(Archives(),
              (std::vector<std::string>{"Woning.data10-2.tar.gz", "Woning.data10.tar.gz", "Woning.tar.gz"}));
    EXPECT_EQ(ReadBytes(backups / "Woning.tar.gz"), "older backup");
    EXPECT_EQ(ReadBytes(backups / "Woning.data10.tar.gz"), "an earlier upgrade");
}

TEST_F(UpgradeChainTest, EveryFailureKeepsTheProjectAsItWasWithOneBox) {
    // A case is arranged just before its run. The finishing stays empty where a case gives none,
    // and the box is the one message the user may see.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<UpgradeStep> steps;
        std::wstring box;
        UpgradeFinish finish;
    };
    const std::wstring failure = UpgradeFailureText(L"EN");
    const Case cases[] = {
        {"a step not built yet", [] {}, {{11, &StandInStep<11>}, {13, nullptr}}, failure},
        {"the copy is incomplete",
         [] {
             testing_hooks::SetUpgradeChainHook([](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
                 if (moment == testing_hooks::UpgradeMoment::AfterCopy) {
                     // The hook fires between the copying and the chain's comparison of the copy
                     // with the project, so the missing file must be noticed before a step runs on
                     // it.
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
                     // The new text is as long as the old one and differs in one letter, so
                     // comparing names or sizes would not find it.
                     WriteBytes(copy / "Verdeelkast_A.txt", "Id:      B\r\n");
                 }
             });
         },
         {{11, &StandInStep<11>}},
         failure},
        {"the archive cannot be written",
         [&] {
             fs::remove_all(project.home.Root() / "SystemBackups");
             // With a regular file in the folder's place, no archive can be created under that
             // path.
             WriteBytes(project.home.Root() / "SystemBackups", "a file in the folder's place");
         },
         {{11, &StandInStep<11>}},
         failure},
        {"a step fails with its own box",
         [] {
             Log().behaviour[13] = [](UpgradeStepContext&) {
                 // The step tells the user itself, and the chain must not add its general message:
                 // exactly one box is expected.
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
                 // A folder under the settings file's name makes writing the version fail although
                 // the step itself reported success.
                 fs::create_directories(context.folder / "ProjectData.log");
                 return true;
             };
         },
         {{11, &StandInStep<11>}, {13, &StandInStep<13>}},
         failure},
        {"the open's finishing fails with its own box after it changed the copy",
         [] {},
         {{11, &StandInStep<11>}},
         L"the finishing's own box",
         [](const UpgradeFinishing& copy) {
             WriteBytes(copy.folder / "Verdeelkast_A.txt", "Id:      B\r\n");
             platform::Ui().ShowMessageBox(L"Quorvantelix", L"the finishing's own box", platform::MessageIcon::Error);
             return false;
         }},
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
        // The cases share one project. Each failure must leave it equal to the snapshot, which is
        // also what gives the next case its starting point.
        Log() = StepLog();
        ui.shown.clear();
        c.arrange();
        EXPECT_FALSE(Run(c.steps, 10, c.finish).upgraded) << c.name;
        EXPECT_EQ(Contents(project.Folder()), before) << c.name;
        EXPECT_FALSE(fs::exists(Copy())) << c.name;
        ASSERT_EQ(ui.Messages().size(), 1u) << c.name;
        EXPECT_EQ(ui.Messages()[0], c.box) << c.name;
        testing_hooks::SetUpgradeChainHook(nullptr);
        // The archive case leaves a file where the backups folder belongs, and it would make every
        // later case fail for the wrong reason.
        if (fs::is_regular_file(project.home.Root() / "SystemBackups")) {
            fs::remove(project.home.Root() / "SystemBackups");
        }
    }
}

TEST_F(UpgradeChainTest, TheCopyTakesANameOfItsOwnAndRemovesNothingItFindsUnderOne) {
    testing_support::TempDir outside;
    WriteBytes(outside.Path() / "keep.txt", "outside");
    // The first name has no number and the later ones do: 1 gives "QuorvantelixTemp_Woning" and 2
    // gives "QuorvantelixTemp_Woning_2".
    const auto nameOf = [this](std::int32_t n) {
        return project.Projects() / ("QuorvantelixTemp_Woning" + (n == 1 ? std::string() : "_" + std::to_string(n)));
    };
    // Declared outside the cases so that a lock taken while arranging one is still held during the
    // run that follows.
    platform::NamedLock held(L"");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The name the copy takes; 0 where every name is taken and the upgrade is refused.
        std::int32_t copyName;
        // Whether start-up then still finds something under the first name: a
        // folder goes, a file or a link stays.
        bool firstNameAfterStartUp;
    };
    const Case cases[] = {
        {"a file", [&] { WriteBytes(nameOf(1), "a file of the user's"); }, 2, true},
        {"a link to a folder elsewhere", [&] { fs::create_directory_symlink(outside.Path(), nameOf(1)); }, 2, true},
        {"another case of the name", [&] { WriteBytes(project.Projects() / "quorvantelixtemp_woning", "x"); }, 2,
         false},
        {"a folder whose maker is gone, left for start-up",
         [&] { WriteBytes((fs::create_directories(nameOf(1)), nameOf(1) / "left.txt"), "left"); }, 2, false},
        {"a name whose lock another holds",
         [&] {
             // Nothing lies on disk under the first name here. The held lock alone must make the
             // chain move on to the second name.
             held = platform::NamedLock(ProjectLockName(L"QuorvantelixTemp_Woning"));
             ASSERT_TRUE(held.TryLock());
         },
         2, false},
        {"the first two names taken",
         [&] {
             WriteBytes(nameOf(1), "x");
             fs::create_directory_symlink(outside.Path(), nameOf(2));
         },
         3, true},
        {"every name taken",
         [&] {
             // Fills the plain name and the numbers 2 to 100, after which the chain gives up and
             // refuses the upgrade.
             for (std::int32_t n = 1; n <= 100; ++n) {
                 WriteBytes(nameOf(n), "x");
             }
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log() = StepLog();
        ui.shown.clear();
        c.arrange();
        std::map<std::string, std::string> around = Contents(project.Projects());
        // Keys are relative paths, so this drops the project folder and everything in it, which
        // the upgrade is meant to change. Only what lies beside it is compared.
        std::erase_if(around, [](const auto& entry) { return entry.first.starts_with("Woning"); });
        const UpgradeResult result = Run({{11, &StandInStep<11>}});
        if (c.copyName == 0) {
            EXPECT_FALSE(result.upgraded);
            EXPECT_EQ(Contents(project.Folder()), before);
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0], UpgradeFailureText(L"EN"));
        } else {
            EXPECT_TRUE(result.upgraded);
            EXPECT_EQ(Log().last.folder, nameOf(c.copyName));
            EXPECT_TRUE(project.Exists("Step11.txt"));
            EXPECT_TRUE(ui.shown.empty());
        }
        // Whatever lay beside the project lies there still, byte for byte.
        std::map<std::string, std::string> after = Contents(project.Projects());
        std::erase_if(after, [](const auto& entry) { return entry.first.starts_with("Woning"); });
        // Equality also shows that the chain left no working copy of its own behind, since that
        // would be an extra entry.
        EXPECT_EQ(after, around);
        EXPECT_EQ(ReadBytes(outside.Path() / "keep.txt"), "outside");
        // Released before the start-up cleaning, so that the lock cannot influence what the
        // cleaning finds.
        held.Unlock();
        DeleteTempProjectFolders();
        // The status of the link itself is asked, so a link counts as present whatever its target
        // is.
        EXPECT_EQ(fs::exists(fs::symlink_status(nameOf(1))), c.firstNameAfterStartUp);
        // The step to 11 is followed by no version write, so removing its marker brings the
        // project back to the snapshot. The last case, where the upgrade is refused, compares with
        // that snapshot.
        fs::remove(project.Folder() / "Step11.txt");
        for (const auto& entry : fs::directory_iterator(project.Projects())) {
            if (entry.path().filename() != "Woning") {
                // Removing a link this way takes the link and leaves the folder it points to.
                fs::remove_all(entry.path());
            }
        }
    }
}

// Where copy and project cannot be swapped in one step, the project is first
// set aside under a name of its own; a copy gone before the swap takes that
// way too. What the user keeps under that name stays, and the upgrade is
// refused with one box.
TEST_F(UpgradeChainTest, TheSwapRemovesNothingItFindsUnderTheNameItSetsTheProjectAsideUnder) {
    testing_support::TempDir outside;
    WriteBytes(outside.Path() / "keep.txt", "outside");
    const fs::path aside = project.Projects() / "QuorvantelixTemp_Woning_Replaced";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a file", [&] { WriteBytes(aside, "a file of the user's"); }},
        {"a link to a folder elsewhere", [&] { fs::create_directory_symlink(outside.Path(), aside); }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        Log() = StepLog();
        ui.shown.clear();
        arrange();
        testing_hooks::SetUpgradeChainHook([](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
            if (moment == testing_hooks::UpgradeMoment::BeforeSwap) {
                fs::remove_all(copy);
            }
        });
        EXPECT_FALSE(Run({{11, &StandInStep<11>}}).upgraded);
        EXPECT_EQ(Contents(project.Folder()), before);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0], UpgradeFailureText(L"EN"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        // The file must still be a file and the link still a link, so an entry replaced by another
        // kind under the same name would show.
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(aside)), std::string(name) != "a file");
        EXPECT_EQ(ReadBytes(outside.Path() / "keep.txt"), "outside");
        testing_hooks::SetUpgradeChainHook(nullptr);
        fs::remove(aside);
    }
}

TEST_F(UpgradeChainTest, AProjectWhoseCopyWouldReadAsAnImportsSetAsideProjectIsCopiedUnderAnotherName) {
    EXPECT_EQ(UpgradeCopyName(L"Woning"), L"QuorvantelixTemp_Woning");
    // The plain result would be "QuorvantelixTemp_X_Replaced", which is the very name a project
    // "X" is set aside under during a swap. The extra ending keeps the two apart.
    EXPECT_EQ(UpgradeCopyName(L"X_Replaced"), L"QuorvantelixTemp_X_Replaced_Upgrade");
}

TEST_F(UpgradeChainTest, QuestionSixteenIsAskedForOldDataWhoseAdministrationMarksTheInstallation) {
    std::string admin;
    // Eleven filler lines put the marking line in twelfth place.
    for (int i = 0; i < 11; ++i) {
        admin += "Veld:      x\r\n";
    }
    admin += "Schema's Voor:      Voor 1/10/1981\r\n";
    struct Case {
        std::int32_t version;
        platform::Answer answer;
        bool asked, pre1981;
    };
    // The limit lies between 18 and 19. At 18 and 12 the question comes and its answer ends up in
    // the context, while at 19 the prepared Yes is never used and the flag stays false.
    const Case cases[] = {
        {18, platform::Answer::Yes, true, true},
        {12, platform::Answer::No, true, false},
        {19, platform::Answer::Yes, false, false},
    };
    for (const Case& c : cases) {
        // Written anew for each case, because an upgrade that asked the question puts a file
        // without the old line in the project.
        project.Write("AdministrationData.txt", admin);
        project.notices.Clear();
        project.notices.answers = {c.answer};
        bool pre1981 = false;
        Log().behaviour[21] = [&](UpgradeStepContext& context) {
            pre1981 = context.pre1981;
            return true;
        };
        // The version passed in decides, not the settings file: after the first case that file
        // says 21, yet passing 12 still brings the question.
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
    // Any argument other than "before" means the moment after the swap.
    const auto moment =
        args.at(0) == "before" ? testing_hooks::UpgradeMoment::BeforeSwap : testing_hooks::UpgradeMoment::AfterSwap;
    testing_hooks::SetUpgradeChainHook([moment](testing_hooks::UpgradeMoment now, const platform::Path&) {
        if (now == moment) {
            // Ends the process at once without running destructors or exit handlers, so nothing
            // gets a chance to tidy up. The code 3 sets this end apart from the 0 returned when
            // the chain runs through.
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
    // The working copy may still lie beside the project at this point, and the start-up cleaning
    // has to remove it without touching the project.
    EXPECT_EQ(Contents(project.Folder()), before);
    DeleteTempProjectFolders();
    EXPECT_FALSE(fs::exists(Copy()));
    EXPECT_EQ(Contents(project.Folder()), before) << "the original, untouched";

    // The first crash left the project as it was, so the second child starts from the same state.
    // After the swap the old project bears the copy's name, and the cleaning removes it.
    EXPECT_EQ(testing_support::RunChild("upgrade-crash", {"after"}), 3);
    DeleteTempProjectFolders();
    EXPECT_FALSE(fs::exists(Copy()));
    EXPECT_TRUE(project.Exists("Step11.txt")) << "the upgraded project in place";
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), "Id:      A\r\n");
}

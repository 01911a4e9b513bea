#include "view/view/CQuorvantelixView.h"

#include "model/UndoRecording.h"
#include "pages/PageFile.h"
#include "platform/AppFolders.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "project/ProjectLock.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "upgrade/UpgradeChain.h"
#include "view/ProjectPagesFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <vector>

namespace {

using testing_support::ReadBytes;

// A project folder whose main window records the archives and the progress it is asked for.
class SessionProject : public OpenProjectFixture {
public:
    std::int32_t OnBackupProject(std::int32_t wParam) override {
        backups.push_back(wParam);
        return backupResult;
    }
    void AdvanceProgress(std::int32_t position, std::int32_t maximum) override {
        progress.emplace_back(position, maximum);
        if (onProgress) {
            onProgress(position);
        }
    }
    std::int32_t GetPageMenuCapacity(std::int32_t kind) override {
        auto cap = capacities.find(kind);
        return cap == capacities.end() ? 0x7fffffff : cap->second;
    }
    std::map<std::int32_t, std::int32_t> capacities;
    std::vector<std::int32_t> backups;
    std::int32_t backupResult = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> progress;
    // Runs at every position, after it is recorded: the reading reaches 36 once the first page file is read.
    std::function<void(std::int32_t)> onProgress;
};

// A page file's bytes and the file that holds them: a file written anew (the atomic writer) is another inode.
struct OnDisk {
    std::string bytes;
    ino_t inode = 0;
    bool operator==(const OnDisk&) const = default;
};

void PrintTo(const OnDisk& file, std::ostream* out) {
    *out << file.bytes.size() << " bytes in inode " << file.inode;
}

std::map<std::string, OnDisk> PageFilesOnDisk(const std::filesystem::path& folder) {
    std::map<std::string, OnDisk> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat st {};
        std::size_t prefix = 0;
        if (KindOfFile(platform::FromPath(entry.path().filename()), prefix) != kNoPage &&
            ::stat(entry.path().c_str(), &st) == 0) {
            files[entry.path().filename().string()] = {ReadBytes(entry.path()), st.st_ino};
        }
    }
    return files;
}

// Changes a text of a file in place, as a program outside would, and gives it back its size and its times.
void ChangeOutside(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    const auto time = std::filesystem::last_write_time(file);
    std::string bytes = ReadBytes(file);
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    testing_support::WriteBytes(file, bytes);
    std::filesystem::last_write_time(file, time);
}

std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

class FakeChain : public UpgradeChain {
public:
    // Lifts the project in its own folder, finished by the open as a real chain's copy is.
    UpgradeResult Upgrade(const std::wstring& projectName, std::int32_t initialVersion, const std::wstring& language,
                          const UpgradeProgress& progress, const UpgradeFinish& finish) override {
        if (progress) {
            progress(10);
        }
        calls.push_back({projectName, initialVersion, language});
        const std::optional<platform::Path> folder = ProjectFolderOf(projectName);
        return {succeeds && folder && finish && finish({projectName, *folder, initialVersion, cableList})};
    }
    struct Call {
        std::wstring project;
        std::int32_t version;
        std::wstring language;
    };
    std::vector<Call> calls;
    bool succeeds = true;
    std::wstring cableList;
};

class ViewProjectSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ProjectData().CreateDefaultFile(project.Folder(), L""));
        programVersion = ProjectData().GetDataVersion(L"Woning");
        UpgradeChain::SetCurrent(&chain);
    }
    void TearDown() override {
        UpgradeChain::SetCurrent(nullptr);
        view.ClearProject(false);
    }
    // Empty page files receive their skeleton when they are loaded.
    void AddPages(std::initializer_list<const char*> files) {
        for (const char* file : files) {
            project.Write(file, "");
        }
    }
    void SetVersion(std::int32_t version) {
        ProjectData().SetDataVersion(version);
        ResetProjectGlobals();
    }

    SessionProject project;
    testing_support::ScriptedUi ui;
    FakeChain chain;
    CQuorvantelixView view;
    std::int32_t programVersion = 0;
};

TEST_F(ViewProjectSessionTest, ACurrentProjectLoadsEveryPageFileInListingOrderAndIsSaved) {
    // Created in another order than the listing's.
    AddPages({"Table_T.txt", "Grondplan_Blokschema_Huis.txt", "SELV_D1.txt", "Grondplan_KabelTrace_Tuin.txt",
              "Verdeelkast_K1.txt", "Grondplan_Gelijkvloers.txt", "Situatieschema_Keuken.txt", "AccessoryTemp.txt",
              "Ontwerp_O1.txt", "Verdeelkast_A.txt"});
    project.Write("notes.doc", "x");
    project.Write("Verdeelkast_K9.bak", "x");
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_Map.txt");

    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_TRUE(chain.calls.empty());
    EXPECT_TRUE(project.notices.notices.empty());
    std::vector<std::int32_t> kinds;
    for (const FloorplanData& plan : view.FloorplanPages) {
        kinds.push_back(plan.GetPlanKind());
    }
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{0, 1, 2})) << "floor plan, cable route, block diagram";
    ASSERT_EQ(view.BoxPages.size(), 2u);
    EXPECT_EQ(view.BoxPages.front().GetName(), L"A");
    EXPECT_EQ(view.BoxPages.back().GetName(), L"K1");
    ASSERT_EQ(view.SituatieSchemaPages.size(), 2u);
    EXPECT_TRUE(view.SituatieSchemaPages.front().IsAccessoryTempPage());
    EXPECT_EQ(view.SELVPages.size(), 1u);
    EXPECT_EQ(view.TablePages.size(), 1u);
    EXPECT_EQ(view.OntwerpPages.size(), 1u);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_TRUE(UndoRecordingEnabled);
    EXPECT_FALSE(project.buildingMenus.empty());
    // 35 plus the nine counted page files (designs do not count); the position never passes it.
    ASSERT_FALSE(project.progress.empty());
    EXPECT_EQ(project.progress.front(), std::make_pair(0, 44));
    for (const auto& [position, maximum] : project.progress) {
        EXPECT_LE(position, maximum);
    }
    EXPECT_EQ(ProjectData().GetDataVersion(L"Woning"), programVersion);
}

TEST_F(ViewProjectSessionTest, ADamagedPageFileEndsTheLoadWithAnEmptyView) {
    AddPages({"Verdeelkast_A.txt", "Verdeelkast_B.txt", "Verdeelkast_C.txt"});
    project.Write("Verdeelkast_B.txt", "no such section\r\n");
    const auto before = Contents(project.Folder());
    EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
    EXPECT_TRUE(view.BoxPages.empty());
    EXPECT_FALSE(UndoRecordingEnabled);
    EXPECT_EQ(Contents(project.Folder()).at("Verdeelkast_B.txt"), before.at("Verdeelkast_B.txt"));
    EXPECT_FALSE(project.Exists("Verdeelkast_C.txt") && ReadBytes(project.Folder() / "Verdeelkast_C.txt").size() > 0)
        << "the files after the damaged one are not read";
}

TEST_F(ViewProjectSessionTest, AStrayCopyOfTheAccessoryPageLeavesItOnePage) {
    using project_pages::Section;
    auto accessoryPage = [](const std::vector<std::wstring>& accessories) {
        return project_pages::Stored(Section(L"Contactdoos", {}) + Section(L"Verlichting", {}) +
                                     Section(L"Machines", {}) + Section(L"Schakelaar", {}) + Section(L"Telecom", {}) +
                                     Section(L"Overig", accessories) + Section(L"Fire Alarm", {}) +
                                     Section(L"Omvormer", {}) + Section(L"Solar Panel", {}));
    };
    const std::wstring bell = L"-1;-1;16;-1;7;108;Deurbel;A:E2;Voordeur;ctl;20;3F;opt;lnk;;;SN1;Bel;B1;";
    const std::wstring chime = L"-1;-1;16;-1;7;109;Gong;A:E3;Achterdeur;ctl;20;3F;opt;lnk;;;SN2;Gong;B2;";
    project.Write("AccessoryTemp.txt", accessoryPage({bell}));
    // Listed before the page itself, as such copies are.
    project.Write("AccessoryTemp - Copy.txt", accessoryPage({bell, chime}));
    AddPages({"Situatieschema_Keuken.txt"});
    const std::string copy = project.Read("AccessoryTemp - Copy.txt");

    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    ASSERT_EQ(view.SituatieSchemaPages.size(), 2u) << "the holding page once, and the kitchen";
    EXPECT_TRUE(view.SituatieSchemaPages.front().IsAccessoryTempPage());
    EXPECT_FALSE(view.SituatieSchemaPages.back().IsAccessoryTempPage());
    ASSERT_EQ(view.SituatieSchemaPages.front().Accessories().size(), 1u) << "read from AccessoryTemp.txt";
    EXPECT_EQ(view.SituatieSchemaPages.front().Accessories().front().GetId(), 108);
    EXPECT_TRUE(project.notices.notices.empty());
    ASSERT_TRUE(view.SaveAllPages());
    EXPECT_EQ(project.Read("AccessoryTemp - Copy.txt"), copy) << "the copy is no page: neither read nor written";
}

TEST_F(ViewProjectSessionTest, PagesPastTheirMenuAreLeftUnopenedUntouchedAndTold) {
    AddPages({"Verdeelkast_A.txt", "Verdeelkast_B.txt", "Verdeelkast_C.txt", "Verdeelkast_D.txt", "Ontwerp_O1.txt",
              "Ontwerp_O2.txt", "SELV_S.txt"});
    project.capacities = {{1, 2}, {3, 1}};
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(view.BoxPages.size(), 2u);
    EXPECT_EQ(view.OntwerpPages.size(), 1u);
    EXPECT_EQ(view.SELVPages.size(), 1u);
    EXPECT_EQ(project.notices.notices,
              (std::vector<Notice>{Message(L"CQuorvantelixView", 24, L"verdeelkasten: 2, ontwerpen: 1")}));
    for (const char* file : {"Verdeelkast_C.txt", "Verdeelkast_D.txt", "Ontwerp_O2.txt"}) {
        EXPECT_EQ(project.Read(file), "") << file << " is neither read nor written";
    }
    EXPECT_NE(project.Read("Verdeelkast_B.txt"), "");

    // In the user's language.
    view.ClearProject(false);
    project.notices.Clear();
    Config::Instance()->SetLanguage(L"EN");
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(project.notices.notices,
              (std::vector<Notice>{Message(L"CQuorvantelixView", 24, L"distribution boxes: 2, cabinet designs: 1")}));
    Config::Instance()->SetLanguage(L"NL");
}

TEST_F(ViewProjectSessionTest, TheDataVersionDecidesBetweenRefusingUpgradingAndLoading) {
    AddPages({"Verdeelkast_A.txt"});

    // Newer data: question 11, nothing loaded, no upgrade.
    SetVersion(programVersion + 1);
    EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Question(L"CQuorvantelixView", 11)}));
    EXPECT_TRUE(chain.calls.empty());
    EXPECT_TRUE(view.BoxPages.empty());

    // Older data: question 6 until No, the system archive, then the chain with the initial version.
    project.notices.Clear();
    SetVersion(12);
    project.notices.answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No};
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(project.notices.notices.size(), 3u);
    EXPECT_EQ(project.backups, (std::vector<std::int32_t>{-1, -1, 1}));
    ASSERT_EQ(chain.calls.size(), 1u);
    EXPECT_EQ(chain.calls[0].version, 12);
    EXPECT_EQ(chain.calls[0].language, L"NL");
    EXPECT_NE(std::find(project.progress.begin(), project.progress.end(), std::make_pair(10, 36)),
              project.progress.end())
        << "the chain's positions reach the progress display";
    EXPECT_EQ(view.BoxPages.size(), 1u);
    ResetProjectGlobals();
    EXPECT_EQ(ProjectData().GetDataVersion(L"Woning"), programVersion);

    // An archive made ends the questions at once; a failing chain ends the load.
    project.notices.Clear();
    project.backups.clear();
    project.backupResult = 1;
    chain.succeeds = false;
    SetVersion(20);
    project.notices.answers = {platform::Answer::Yes};
    EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(project.notices.notices.size(), 1u);
    EXPECT_EQ(project.backups, (std::vector<std::int32_t>{-1, 1}));
    EXPECT_TRUE(view.BoxPages.empty());
}

TEST_F(ViewProjectSessionTest, AStepNotBuiltYetRefusesOlderDataAndLeavesTheFolderAsItWas) {
    UpgradeChain withoutStep({{18, nullptr}, {21, [](UpgradeStepContext&) { return true; }}});
    UpgradeChain::SetCurrent(&withoutStep);
    AddPages({"Verdeelkast_A.txt", "Situatieschema_B.txt"});
    SetVersion(17);
    const auto before = Contents(project.Folder());
    EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(Contents(project.Folder()), before);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].rfind(L"Kan de data niet upgraden. ", 0), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.Projects()), {}), 1) << "no copy made";
}

TEST_F(ViewProjectSessionTest, OpeningFinishesAnInterruptedSaveAndDropsStrayTemporaries) {
    AddPages({"Verdeelkast_A.txt"});
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    const std::string saved = project.Read("Verdeelkast_A.txt");
    view.ClearProject(false);
    project.Write(".Verdeelkast_A.txt.tmp-abcdef", "half written");
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_FALSE(project.Exists(".Verdeelkast_A.txt.tmp-abcdef"));
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), saved);
}

TEST_F(ViewProjectSessionTest, AFailedSaveIsAskedAgainAndNoIsTheUsersChoice) {
    AddPages({"Verdeelkast_A.txt"});
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    std::filesystem::remove(project.Folder() / "Verdeelkast_A.txt");
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_A.txt");
    view.ProjectSaved = false;
    project.notices.Clear();
    project.notices.answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No};
    view.AskSaveChanges();
    std::size_t questions = 0;
    for (const Notice& notice : project.notices.notices) {
        questions += notice.question && notice.number == 1;
    }
    EXPECT_EQ(questions, 3u);
    EXPECT_FALSE(view.ProjectSaved);

    // The Demo is never asked about.
    project.notices.Clear();
    project.name = L"Demo";
    view.AskSaveChanges();
    EXPECT_TRUE(project.notices.notices.empty());
    project.name = L"Woning";
}

TEST_F(ViewProjectSessionTest, AutosaveRetriesAFailedSaveAndNeverSavesDuringALoad) {
    if (!Config::Instance()->GetAutoSave()) {
        Config::Instance()->ToggleAutoSave();
    }
    AddPages({"Verdeelkast_A.txt", "Verdeelkast_B.txt"});
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    const std::string oldA = project.Read("Verdeelkast_A.txt");
    std::filesystem::remove(project.Folder() / "Verdeelkast_B.txt");
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_B.txt");
    view.ProjectSaved = false;
    view.OnTimer();
    EXPECT_FALSE(view.ProjectSaved) << "the second box could not be written";
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), oldA);
    std::filesystem::remove(project.Folder() / "Verdeelkast_B.txt");
    view.ProjectLoading = true;
    view.OnTimer();
    EXPECT_FALSE(view.ProjectSaved) << "a tick during a load";
    view.ProjectLoading = false;
    view.OnTimer();
    EXPECT_TRUE(view.ProjectSaved) << "the next tick saves";
    EXPECT_TRUE(project.Exists("Verdeelkast_B.txt"));
    Config::ReleaseInstance();
}

// The open writes back only what its reading repaired. Beside pages as the
// program writes them stand two that read alike but are not in the form a
// save gives (a box of the older layout, an outlet whose line is not its
// symbol's): no page is written unless a case repairs it, the project's one
// lock is taken once for every page, and a repaired page holds what a save of
// it writes.
TEST_F(ViewProjectSessionTest, TheOpenWritesBackThePagesItsReadingRepairedAndNoOther) {
    using project_pages::Section;
    using project_pages::Stored;
    const std::wstring emptySections = Section(L"Poort", {}) + Section(L"Raam", {}) + Section(L"Rechte Trap", {}) +
                                       Section(L"Bad", {}) + Section(L"Douche", {}) + Section(L"Lavabo", {}) +
                                       Section(L"Toilet", {}) + Section(L"Vaste Constructie", {}) +
                                       Section(L"Draaitrap", {}) + Section(L"Hoektrap", {}) + Section(L"Tekst", {});
    const std::string box = Stored(project_pages::kBox);
    struct Case {
        const char* what;
        const char* file; // the page the open repairs, or none
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing to repair", nullptr, {}},
        {"a wall without an id", "Grondplan_Nieuw.txt",
         Stored(L"Background Set:      false\nCalibration Length:      -1.0\n\n" +
                Section(L"Walls", {L"0;0;10;20;30;20;-1;true;"}) + Section(L"Deur", {}) + emptySections)},
        {"a supply's contact without an id", "SELV_Voeding.txt",
         Stored(Section(L"SELV Componeneten", {}) +
                Section(L"Voeding", {L"600;300;410;-1;Voeding;Bord:C3;;PSU;2A;1P;KNX;201_;;;;Kast;0;4;2;"}))},
        {"an empty file, which receives its skeleton", "Verdeelkast_Leeg.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(project.Folder())) {
            if (entry.path().filename() != "ProjectData.log") {
                std::filesystem::remove(entry.path());
            }
        }
        for (const auto& [file, text] : project_pages::kPages) {
            project.Write(file, Stored(text));
        }
        project.Write("Verdeelkast_Oud.txt", box.substr(0, box.find("Gebouw:")) + box.substr(box.find("\r\n\r\n") + 2));
        project.Write("Situatieschema_Telecom.txt",
                      Stored(Section(L"Contactdoos", {}) + Section(L"Verlichting", {}) + Section(L"Machines", {}) +
                             Section(L"Schakelaar", {}) +
                             Section(L"Telecom", {L"100;200;140;200;0;12;UTP;Standaard;;"}) + Section(L"Overig", {}) +
                             Section(L"Fire Alarm", {}) + Section(L"Omvormer", {}) + Section(L"Solar Panel", {})));
        if (c.file) {
            project.Write(c.file, c.bytes);
        }
        const std::map<std::string, OnDisk> before = PageFilesOnDisk(project.Folder());
        std::int32_t locksTaken = 0;
        platform::testing_hooks::SetBeforeLockHook([&] { ++locksTaken; });
        ResetProjectGlobals();
        const bool opened = view.LoadProjectPages(L"Woning");
        platform::testing_hooks::SetBeforeLockHook(nullptr);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(project.notices.notices.empty());
        EXPECT_EQ(locksTaken, 1) << "the project's lock, and none per page file";

        std::map<std::string, OnDisk> after = PageFilesOnDisk(project.Folder());
        if (c.file) {
            EXPECT_NE(after.at(c.file).bytes, before.at(c.file).bytes);
            ASSERT_TRUE(view.SaveAllPages());
            EXPECT_EQ(PageFilesOnDisk(project.Folder()).at(c.file), after.at(c.file)) << "written as a save writes it";
            after[c.file] = before.at(c.file);
        }
        EXPECT_EQ(after, before);
        view.ClearProject(false);
    }
}

// Every element of a project holds an id no other holds, a supply's contact
// too. A contact an older save left without one gets one at the open that no
// page holds, a page read after its own among them; a supply placed since
// keeps the ids its placing gave it through a save and the next open.
TEST_F(ViewProjectSessionTest, ASupplysContactHoldsAnIdThatNoOtherElementOfTheProjectHolds) {
    using project_pages::Section;
    using project_pages::Stored;
    project.Write("SELV_Bord.txt",
                  Stored(Section(L"SELV Componeneten", {}) +
                         Section(L"Voeding", {L"600;300;10;-1;Voeding;Bord:C3;;PSU;2A;1P;KNX;;;;;Kast;0;4;2;"})));
    // Read after the home-automation page, with the id the counter stood one below.
    project.Write("Situatieschema_Gelijkvloers.txt",
                  Stored(Section(L"Contactdoos", {}) + Section(L"Verlichting", {}) + Section(L"Machines", {}) +
                         Section(L"Schakelaar", {}) + Section(L"Telecom", {L"100;200;140;200;0;11;UTP;Standaard;;"}) +
                         Section(L"Overig", {}) + Section(L"Fire Alarm", {}) + Section(L"Omvormer", {}) +
                         Section(L"Solar Panel", {})));
    auto ids = [this] {
        std::vector<std::int32_t> held;
        for (const SELVData& page : view.SELVPages) {
            for (const ExternalElement& supply : page.Supplies()) {
                held.push_back(supply.GetId());
                held.push_back(supply.GetContact().GetId());
            }
        }
        for (const SituatieSchemaData& plan : view.SituatieSchemaPages) {
            for (const Telecom& outlet : plan.Telecoms()) {
                held.push_back(outlet.GetId());
            }
        }
        return held;
    };
    auto distinct = [](std::vector<std::int32_t> held) {
        std::sort(held.begin(), held.end());
        return std::adjacent_find(held.begin(), held.end()) == held.end() &&
               std::find(held.begin(), held.end(), -1) == held.end();
    };

    ResetProjectGlobals();
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    const std::vector<std::int32_t> opened = ids();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(distinct(opened)) << "supply " << opened[0] << ", its contact " << opened[1] << ", outlet "
                                  << opened[2];

    ExternalElement placed;
    placed.InitComponent(648, {0, 0, 1000, 800}, {300, 300}, true, 0);
    ASSERT_EQ(view.SELVPages.front().AddElement(placed, true), 1);
    const std::vector<std::int32_t> held = ids();
    ASSERT_EQ(held.size(), 5u);
    EXPECT_TRUE(distinct(held));
    view.ProjectSaved = false;
    ASSERT_TRUE(view.SaveAllPages());
    view.ClearProject(false);

    ResetProjectGlobals();
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_EQ(ids(), held) << "as placed and saved";
}

// Every symbol of an opened plan holds its plan's place in the list as its
// page index, whichever plan it stands on: the holding page, a plan read
// again because a record of it had no id, and the plans read after that one.
TEST_F(ViewProjectSessionTest, EverySymbolOfAnOpenedPlanHoldsItsPlansPlaceAsItsPageIndex) {
    using project_pages::Section;
    using project_pages::Stored;
    auto plan = [](const std::vector<std::wstring>& telecoms, const std::vector<std::wstring>& accessories) {
        return Stored(Section(L"Contactdoos", {}) + Section(L"Verlichting", {}) + Section(L"Machines", {}) +
                      Section(L"Schakelaar", {}) + Section(L"Telecom", telecoms) + Section(L"Overig", accessories) +
                      Section(L"Fire Alarm", {}) + Section(L"Omvormer", {}) + Section(L"Solar Panel", {}));
    };
    const std::wstring bell = L"-1;-1;16;-1;7;108;Deurbel;A:E2;Voordeur;ctl;20;3F;opt;lnk;;;SN1;Bel;B1;";
    project.Write("AccessoryTemp.txt", plan({}, {bell}));
    project.Write("Situatieschema_A.txt", plan({L"100;200;140;200;0;21;UTP;Standaard;;"}, {}));
    project.Write("Situatieschema_B.txt",
                  plan({L"100;200;140;200;0;-1;UTP;Standaard;;", L"300;200;340;200;0;22;UTP;Standaard;;"}, {}));
    project.Write("Situatieschema_C.txt", plan({L"100;200;140;200;0;23;UTP;Standaard;;"}, {}));
    project.Write("Situatieschema_D.txt", plan({}, {}));

    ResetProjectGlobals();
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    ASSERT_EQ(view.SituatieSchemaPages.size(), 5u);
    std::int32_t index = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    for (const SituatieSchemaData& page : view.SituatieSchemaPages) {
        for (const Telecom& outlet : page.Telecoms()) {
            seen.emplace_back(index, outlet.GetPageIndex());
        }
        for (const Accessory& accessory : page.Accessories()) {
            seen.emplace_back(index, accessory.GetPageIndex());
        }
        ++index;
    }
    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [place, pageIndex] : seen) {
        EXPECT_EQ(pageIndex, place);
    }
}

// The open project's one lock is held from the open until the project is let
// go: another holder finds the project busy, no page takes a lock file of its
// own (a save, a renamed page), and the project let go leaves no lock file. A
// lock left by an instance that ended is taken over.
TEST_F(ViewProjectSessionTest, TheOpenProjectHoldsItsLockUntilItIsLetGo) {
    AddPages({"Verdeelkast_A.txt", "Situatieschema_Keuken.txt", "SELV_Bord.txt"});
    const auto lockFiles = [] {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(platform::LocksFolder(), ec)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    };
    // An instance that ended holding the project's lock, its lock file left behind.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProjectLock ended(L"Woning");
        ::_exit(ended.TryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(lockFiles(), std::vector<std::string>{"project-Woning.lock"});

    std::int32_t locksTaken = 0;
    platform::testing_hooks::SetBeforeLockHook([&] { ++locksTaken; });
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    EXPECT_TRUE(project.notices.notices.empty());
    EXPECT_EQ(locksTaken, 1);
    EXPECT_FALSE(platform::NamedLock(ProjectLockName(L"Woning")).TryLock()) << "held while the project is open";

    locksTaken = 0;
    view.BoxPages.front().SetIdentification(L"K");
    view.ProjectSaved = false;
    EXPECT_TRUE(view.SaveAllPages());
    view.RenameSituatieSchemaPage(L"Berging", 0);
    ASSERT_TRUE(project.Exists("Situatieschema_Berging.txt"));
    EXPECT_EQ(locksTaken, 0) << "the save and the rename take no lock";
    EXPECT_EQ(lockFiles(), std::vector<std::string>{"project-Woning.lock"});

    view.ClearProject(false);
    platform::testing_hooks::SetBeforeLockHook(nullptr);
    EXPECT_TRUE(lockFiles().empty());
    EXPECT_TRUE(platform::NamedLock(ProjectLockName(L"Woning")).TryLock());
}

// A page changed outside after its reading, with its size and times as they
// were (a file system that keeps times to the second shows nothing else): the
// open does not write over it, and a later save compares the page with the
// file as it is then, so the project the user saves is what the files hold.
TEST_F(ViewProjectSessionTest, APageChangedOutsideAfterItsReadingIsNeitherOverwrittenByTheOpenNorTakenForUnchanged) {
    project.Write("SELV_Bord.txt", project_pages::Stored(project_pages::kSelv));
    project.Write("Verdeelkast_Kelder.txt", project_pages::Stored(project_pages::kBox));
    const std::string selv = project.Read("SELV_Bord.txt");
    const std::string box = project.Read("Verdeelkast_Kelder.txt");
    // The home-automation page is read first; the box after it.
    project.onProgress = [&](std::int32_t position) {
        if (position == 36) {
            ChangeOutside(project.Folder() / "SELV_Bord.txt", "Relaismodule", "Relaismodulx");
        }
    };
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    project.onProgress = nullptr;
    EXPECT_NE(project.Read("SELV_Bord.txt"), selv) << "the open kept the change made outside";
    EXPECT_EQ(project.Read("Verdeelkast_Kelder.txt"), box);

    ChangeOutside(project.Folder() / "Verdeelkast_Kelder.txt", "Pomp", "Pomx");
    view.ProjectSaved = false;
    ASSERT_TRUE(view.SaveAllPages());
    EXPECT_EQ(project.Read("Verdeelkast_Kelder.txt"), box);
    EXPECT_EQ(project.Read("SELV_Bord.txt"), selv);
}

} // namespace

#include "view/view/CQuorvantelixView.h"

#include "model/UndoRecording.h"
#include "project/ProjectPaths.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "upgrade/UpgradeChain.h"
#include "view/ProjectPagesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>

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
    }
    std::int32_t GetPageMenuCapacity(std::int32_t kind) override {
        auto cap = capacities.find(kind);
        return cap == capacities.end() ? 0x7fffffff : cap->second;
    }
    std::map<std::int32_t, std::int32_t> capacities;
    std::vector<std::int32_t> backups;
    std::int32_t backupResult = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> progress;
};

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

} // namespace

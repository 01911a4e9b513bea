/*
 * Runs the frame's project commands (import, export, backup, delete, Demo, circuit list) on small
 * project folders below a test home. The fixture answers the dialogs from queues: `picks` chooses
 * a listed project and `names` supplies typed names, while file, folder and yes/no answers are
 * queued in `ui`. A test fills the queues, sends the command, then checks the messages, the files
 * on disk and what the view recorded. Locks taken by the test itself play the part of another
 * instance.
 */
#include "app/CMainFrame.h"

#include "app/AppFixture.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "common/QuestionDlg.h"
#include "platform/Archive.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "project/ProjectFolders.h"
#include "settings/SelectDlg.h"

#include <deque>
#include <filesystem>

namespace app_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Stands in for the real view: it reports each load as successful without reading a page, so a
// test sees which project the frame asked for and how often it asked to save.
class LoadingView : public RecordingView {
public:
    bool LoadProjectPages(const std::wstring& name) override {
        loads.push_back(name);
        return true;
    }
    void AskSaveChanges() override { ++asks; }
    void ExportCircuitList(const std::wstring& listName) override { lists.push_back(listName); }
    std::vector<std::wstring> loads;
    std::vector<std::wstring> lists;
    int asks = 0;
};

// The two projects hold different page texts, so a test can tell from the bytes whose page ended
// up in a folder. The dialog handlers keep a pointer to this fixture and read its queues, so they
// must not run once it is destroyed.
class ProjectFolderCommands : public AppTest {
protected:
    ProjectFolderCommands() {
        SetLanguage(L"NL");
        MakeProject("Villa", "villa page");
        MakeProject("Bron", "bron page");
        frame.Attach(&skin, &view);
        frame.OnCreateClient();
        frame.ActivateFrame();
        // Picks the listed project named first in `picks`, or cancels.
        ui.dialogs["SelectDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            if (picks.empty()) {
                return platform::DialogResult::Cancel;
            }
            const std::wstring want = picks.front();
            picks.pop_front();
            // A name that isn't listed falls through to Cancel, and its pick is used up all the
            // same.
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(dialog.Entries().size()); ++i) {
                if (dialog.Entries()[static_cast<std::size_t>(i)] == want) {
                    dialog.OnListSelChange(i);
                    return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
                }
            }
            return platform::DialogResult::Cancel;
        };
        ui.dialogs["QuestionDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<QuestionDlg&>(form);
            // Recorded before the queue is looked at, so a cancelled dialog counts too and the
            // size of `proposals` tells how often the dialog was opened.
            proposals.push_back(dialog.OnInitDialog());
            if (names.empty()) {
                return platform::DialogResult::Cancel;
            }
            // One name is used per opening. A second name is tried only if the command opens the
            // dialog again.
            const std::wstring name = names.front();
            names.pop_front();
            return dialog.OnOK(name) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
    }
    // This body runs before the members are destroyed, so the frame can still reach its skin and
    // view.
    ~ProjectFolderCommands() override { frame.LoadProjectIntoFrame(L"Quorvantelix"); }

    void MakeProject(const std::string& name, const std::string& page) {
        fs::create_directories(home.Projects() / name);
        WriteBytes(home.Projects() / name / "Verdeelkast_Kast.txt", page);
    }
    fs::path PackOf(const std::string& name) {
        const fs::path archive = home.Root() / (name + ".tar.gz");
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and can't be used
        // in a function that returns one.
        EXPECT_TRUE(platform::PackFolder(home.Projects() / name, archive, false).Ok());
        return archive;
    }
    // Looks through all messages of the test so far, so it proves neither order nor count.
    bool Shown(const std::wstring& part) const {
        for (const std::wstring& text : ui.Messages()) {
            if (text.find(part) != std::wstring::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared before `frame`, which is given pointers to both; members go in reverse order, so
    // the frame is destroyed first.
    FakeSkin skin;
    LoadingView view;
    CMainFrame frame;
    std::deque<std::wstring> picks;
    std::deque<std::wstring> names;
    std::vector<std::wstring> proposals;
};

TEST_F(ProjectFolderCommands, ImportAsksToSaveKeepsTheNameRulesAndOpensTheNewProject) {
    const fs::path archive = PackOf("Bron");
    ui.fileChoices = {platform::FromPath(archive)};
    // The first two names are refused although their case differs from Demo and Quorvantelix; only
    // the third one gets through.
    names = {L"demo", L"QUORVANTELIX", L"Nieuw"};
    frame.OnCommand(command_ids::ID_IMPORT);
    EXPECT_EQ(view.asks, 1);
    EXPECT_EQ(proposals.front(), L"Bron");
    EXPECT_TRUE(Shown(L"niet Demo zijn"));
    EXPECT_TRUE(Shown(L"niet Quorvantelix zijn"));
    EXPECT_EQ(view.loads, std::vector<std::wstring>{L"Nieuw"});
    EXPECT_EQ(ReadBytes(home.Projects() / "Nieuw" / "Verdeelkast_Kast.txt"), "bron page");
    EXPECT_FALSE(platform::NamedLock(L"project-Nieuw").TryLock()) << "open, and held";
}

TEST_F(ProjectFolderCommands, ImportOverAnOpenOrLockedProjectIsRefusedAndAskedAgain) {
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    const fs::path archive = PackOf("Bron");
    ui.fileChoices = {platform::FromPath(archive)};
    // Even with a Yes waiting for a question, the open project isn't replaced. With one name
    // queued, the second opening of the dialog cancels and ends the import.
    ui.answers = {platform::Answer::Yes};
    names = {L"Villa"};
    frame.OnCommand(command_ids::ID_IMPORT);
    EXPECT_TRUE(Shown(L"Dit project is open."));
    EXPECT_EQ(proposals.size(), 2u) << "the name dialog again";
    EXPECT_EQ(ReadBytes(home.Projects() / "Villa" / "Verdeelkast_Kast.txt"), "villa page");
}

// A project that a replace cut short left set aside still holds its name: an
// import under it asks, as over any existing project, before it takes the name.
TEST_F(ProjectFolderCommands, ImportUnderTheNameOfASetAsideProjectAsksFirst) {
    MakeProject("QuorvantelixTemp_Other2_Replaced", "the original");
    const fs::path archive = PackOf("Bron");
    // No answer is queued here, and the question then counts as No.
    ui.fileChoices = {platform::FromPath(archive)};
    names = {L"Other2"};
    frame.OnCommand(command_ids::ID_IMPORT);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].question);
    EXPECT_NE(ui.shown[0].text.find(L"Er bestaat al een project met deze naam"), std::wstring::npos);
    EXPECT_EQ(proposals.size(), 2u) << "No: the name dialog again";
    EXPECT_FALSE(fs::exists(home.Projects() / "Other2"));
    EXPECT_EQ(ReadBytes(home.Projects() / "QuorvantelixTemp_Other2_Replaced" / "Verdeelkast_Kast.txt"), "the original");
}

TEST_F(ProjectFolderCommands, ExportOfAProjectAnotherHoldsIsRefused) {
    platform::NamedLock other(L"project-Bron");
    ASSERT_TRUE(other.TryLock());
    picks = {L"Bron"};
    ui.folderChoices = {platform::FromPath(home.Root())};
    frame.OnCommand(command_ids::ID_EXPORT);
    EXPECT_TRUE(Shown(L"open in een andere Quorvantelix venster"));
    EXPECT_FALSE(fs::exists(home.Root() / "Bron.tar.gz"));

    other.Unlock();
    // Only the pick is queued again. The folder choice is still there from the refused export,
    // which therefore ended before asking for a folder.
    picks = {L"Bron"};
    frame.OnCommand(command_ids::ID_EXPORT);
    EXPECT_TRUE(fs::exists(home.Root() / "Bron.tar.gz"));
    EXPECT_TRUE(Shown(L"Gedaan!"));
}

TEST_F(ProjectFolderCommands, TheSystemBackupIsMadeOnceAndNeverReplaced) {
    EXPECT_EQ(frame.OnBackupProject(1), 0) << "no project open";
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    EXPECT_EQ(frame.OnBackupProject(1), 1);
    const fs::path backup = home.Root() / "SystemBackups" / "Villa.tar.gz";
    const std::string first = ReadBytes(backup);
    // With the page changed, a newly made archive would hold other contents, so equal bytes below
    // show that the first one was kept. The call still returns 1: a backup that exists already
    // counts as done.
    WriteBytes(home.Projects() / "Villa" / "Verdeelkast_Kast.txt", "changed");
    EXPECT_EQ(frame.OnBackupProject(1), 1);
    EXPECT_EQ(ReadBytes(backup), first);
    EXPECT_TRUE(ui.Messages().empty());

    // Used in order by the two calls with -1: the first gets the cancelled choice and returns 0,
    // the second gets the folder.
    ui.folderChoices = {std::nullopt, platform::FromPath(home.Root())};
    EXPECT_EQ(frame.OnBackupProject(-1), 0) << "no folder chosen";
    EXPECT_EQ(frame.OnBackupProject(-1), 1);
    EXPECT_TRUE(fs::exists(home.Root() / "Villa.tar.gz"));
}

TEST_F(ProjectFolderCommands, DeletionIsRefusedWhileTheProjectIsHeldAndAsksNothingMore) {
    platform::NamedLock other(L"project-Bron");
    ASSERT_TRUE(other.TryLock());
    picks = {L"Bron"};
    frame.OnCommand(command_ids::ID_VerwijderProject);
    EXPECT_TRUE(Shown(L"Het is niet mogelijk om een open project te verwijderen."));
    EXPECT_TRUE(fs::exists(home.Projects() / "Bron"));
    other.Unlock();
    // The refused attempt used up its pick, so the project has to be queued again.
    picks = {L"Bron"};
    // Cleared so that the check below sees only what the successful deletion asks of the view.
    view.calls.clear();
    frame.OnCommand(command_ids::ID_VerwijderProject);
    EXPECT_FALSE(fs::exists(home.Projects() / "Bron"));
    EXPECT_EQ(view.calls, std::vector<std::wstring>{L"diagram -1 -1 -1"});
}

TEST_F(ProjectFolderCommands, TheDemoOpensPristineEveryTimeAndWithoutFilesNotAtAll) {
    const fs::path demo = home.Projects() / "Demo";
    frame.OnFirstPaint();
    ASSERT_TRUE(fs::exists(demo / "version" / "ProjectData.log")) << "installed once the window was painted";
    EXPECT_EQ(frame.OnOpenDemoProject(), 0);
    EXPECT_EQ(view.loads, std::vector<std::wstring>{L"Demo"});
    EXPECT_EQ(view.asks, 1);
    // Changes the working file only; the copy below "version" stays as installed and is what the
    // reopened Demo is compared with.
    WriteBytes(demo / "ProjectData.log", "changed in the Demo");

    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    EXPECT_FALSE(fs::exists(demo / "ProjectData.log")) << "leaving the Demo empties it";
    EXPECT_EQ(frame.OnOpenDemoProject(), 0);
    EXPECT_EQ(ReadBytes(demo / "ProjectData.log"), ReadBytes(demo / "version" / "ProjectData.log"));
    frame.OnCloseProject();
    EXPECT_FALSE(fs::exists(demo / "ProjectData.log"));

    fs::remove_all(demo / "version");
    view.loads.clear();
    // The result is 0 here as well as for an open that worked, so the message and the empty
    // `loads` are what show the failure.
    EXPECT_EQ(frame.OnOpenDemoProject(), 0);
    EXPECT_TRUE(Shown(L"Kan het Demo Project niet laden."));
    EXPECT_TRUE(view.loads.empty());
}

TEST_F(ProjectFolderCommands, TheCircuitListIsNamedByItsKindAndPage) {
    // Two pages now share the name Kast and differ only in kind, so the page name alone could not
    // tell their lists apart. The files may be empty, since the view here loads no pages.
    WriteBytes(home.Projects() / "Villa" / "Ontwerp_Kast.txt", "");
    WriteBytes(home.Projects() / "Villa" / "Verdeelkast_K1.txt", "");
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    // Each item selects a page and the print command then acts on it: 1637 gives Ontwerp_Kast,
    // 1638 Verdeelkast_K1 and 1639 Verdeelkast_Kast.
    for (std::int32_t item : {1637, 1638, 1639}) {
        frame.OnCommand(item);
        frame.OnCommand(command_ids::ID_POPRINT);
    }
    EXPECT_EQ(view.lists, (std::vector<std::wstring>{L"Ontwerp_Kast", L"Verdeelkast_K1", L"Verdeelkast_Kast"}));
}

} // namespace
} // namespace app_tests

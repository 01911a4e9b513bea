/*
 * Drives CMainFrame through opening, closing, copying and creating projects, with a counting skin
 * and a scripted view but real folders on disk. A test first sets what the view and the dialogs
 * will answer, then issues a frame call or a command, and at the end reads the counters, the
 * window title, the messages and the projects folder. Whether a project is held is tested from
 * outside, by trying a lock named "project-" and the project's name.
 */
#include "app/CMainFrame.h"

#include "app/AppFixture.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "dialogs/SelectNewType.h"
#include "platform/NamedLock.h"
#include "project/CAddInfoDlg.h"
#include "project/ProjectFolders.h"
#include "settings/Config.h"
#include "settings/SelectDlg.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

namespace app_tests {
namespace {

class TitleSkin : public FakeSkin {
public:
    void SetWindowTitle(const std::wstring& text) override { title = text; }
    void CloseWindow() override { ++closes; }
    std::wstring title;
    int closes = 0;
};

class SessionView : public RecordingView {
public:
    bool LoadProjectPages(const std::wstring& name) override {
        loads.push_back(name);
        // The hook runs while the frame is still inside its open, so a test can look at the frame
        // or call it at that moment. The name is recorded before it, for a failing load too.
        if (duringLoad) {
            duringLoad();
        }
        return loadSucceeds;
    }
    void ClearProject(bool) override { ++clears; }
    void SaveBeforeLeaving() override { ++saves; }
    bool IsProjectBusy() override { return busy; }
    bool IsProjectSaved() override { return saved; }
    // Each save of all pages succeeds or fails as the test lists; none listed: it succeeds.
    void SaveAllPages() override {
        ++saveAlls;
        // With results {false, true} the first save leaves the project unsaved, the second saves
        // it, and a third finds the list empty and succeeds. empty() must be asked first, as
        // front() on an empty deque is undefined.
        saved = saveResults.empty() || saveResults.front();
        if (!saveResults.empty()) {
            saveResults.pop_front();
        }
    }
    std::vector<std::wstring> loads;
    bool saved = true;
    std::deque<bool> saveResults;
    int saveAlls = 0;
    std::function<void()> duringLoad;
    bool loadSucceeds = true;
    bool busy = false;
    int clears = 0;
    int saves = 0;
};

class ProjectSessionTest : public AppTest {
protected:
    // The language comes first because the tests compare Dutch message texts. A test body then
    // starts with an activated frame and a folder Villa ready to open.
    ProjectSessionTest() {
        SetLanguage(L"NL");
        frame.Attach(&skin, &view);
        frame.OnCreateClient();
        frame.ActivateFrame();
        std::filesystem::create_directories(home.Projects() / "Villa");
    }
    ~ProjectSessionTest() override { frame.LoadProjectIntoFrame(L"Quorvantelix"); }

    TitleSkin skin;
    SessionView view;
    // Declared last, hence destroyed first: the frame was given pointers to the skin and the view,
    // which outlive it this way.
    CMainFrame frame;
};

TEST_F(ProjectSessionTest, AnOpenProjectIsHeldAgainstEverySecondOpenAndReleasedWhenLeft) {
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    EXPECT_EQ(skin.title, L"Villa");
    EXPECT_EQ(CQuorvantelixApp::GetCurrentProjectName(), L"Villa");

    // This instance and any other are refused while it is open.
    EXPECT_FALSE(frame.OpenProject(L"Villa"));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].find(L"reeds geopend"), std::wstring::npos);
    // Another lock object of the same name is refused even inside this process, which is why the
    // test can play the second instance itself.
    EXPECT_FALSE(platform::NamedLock(L"project-Villa").TryLock());
    EXPECT_EQ(view.loads.size(), 1u);

    frame.OnCloseProject();
    EXPECT_EQ(view.saves, 1);
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(skin.title, L"Quorvantelix");
    EXPECT_TRUE(CQuorvantelixApp::GetCurrentProjectName().empty());
    EXPECT_TRUE(platform::NamedLock(L"project-Villa").TryLock());
}

// Every page menu is built once from one look at the folder, before the
// load and again after it for the situation plans, and the window shows the
// menus once, when the open is over.
TEST_F(ProjectSessionTest, AnOpenShowsItsPageMenusOnceAtItsEnd) {
    // One file for each of six page kinds. Kinds 1, 2, 3, 4 and 7 therefore count one page, while
    // kind 5, the situation plans, counts two once the load has added its own file.
    for (const char* file : {"Grondplan_Kelder.txt", "Situatieschema_Kelder_Hal.txt", "Verdeelkast_A.txt",
                             "SELV_Domo.txt", "Ontwerp_Kast.txt", "Table_Buiten.txt"}) {
        std::ofstream(home.Projects() / "Villa" / file) << "x";
    }
    // A repaint count does not go below zero, so -1 makes the comparison fail if the hook does not
    // run.
    int repaintsDuringLoad = -1;
    view.duringLoad = [&] {
        repaintsDuringLoad = skin.repaints;
        // What the load writes shows in the situation-plan menu it gets after the load.
        std::ofstream(home.Projects() / "Villa" / "Situatieschema_Kelder_Bad.txt") << "x";
    };
    const int before = skin.repaints;
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    EXPECT_EQ(repaintsDuringLoad, before) << "nothing shown before the load";
    EXPECT_EQ(skin.repaints, before + 1);
    for (std::int32_t kind : {1, 2, 3, 4, 7}) {
        EXPECT_EQ(frame.GetPageCount(kind), 1) << "kind " << kind;
    }
    EXPECT_EQ(frame.GetPageCount(5), 2);
    // Kelder_Bad stands ahead of Kelder_Hal although its file was written later, so the first name
    // tells a menu made after the load from one made before it.
    EXPECT_EQ(frame.GetSituationPlanName(0), L"Kelder_Bad");
}

TEST_F(ProjectSessionTest, AFailedLoadReturnsToTheStartPageWithTheProjectFree) {
    view.loadSucceeds = false;
    EXPECT_FALSE(frame.OpenProject(L"Villa"));
    EXPECT_EQ(skin.title, L"Quorvantelix");
    EXPECT_TRUE(CQuorvantelixApp::GetCurrentProjectName().empty());
    view.loadSucceeds = true;
    EXPECT_TRUE(frame.OpenProject(L"Villa")) << "the lock went with the failed open";
}

// While the view is busy the close is refused and nothing is saved. Once it is idle the same call
// saves once, returns true and frees the lock.
TEST_F(ProjectSessionTest, AProgramCloseDuringASaveWaitsAndOtherwiseSavesTheProject) {
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    view.busy = true;
    EXPECT_FALSE(frame.OnProgramClose());
    EXPECT_EQ(view.saves, 0);
    view.busy = false;
    EXPECT_TRUE(frame.OnProgramClose());
    EXPECT_EQ(view.saves, 1);
    EXPECT_TRUE(platform::NamedLock(L"project-Villa").TryLock());
}

// A refused program close is remembered, and the skin is told to close when the running operation
// is over. Two ways lead there: the frame's own open, where the close has run by the time
// OpenProject returns, and work of the view, whose end is reported through
// OnProjectOperationReturned.
TEST_F(ProjectSessionTest, ACloseDeferredDuringAnOpenOrAnAutosaveRunsOnceItHasReturned) {
    // The start page opens a project by name; the load asks for the program's end.
    view.duringLoad = [this] { EXPECT_FALSE(frame.OnProgramClose()); };
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    EXPECT_EQ(skin.closes, 1);
    view.duringLoad = nullptr;

    // An autosave tick of the view.
    view.busy = true;
    EXPECT_FALSE(frame.OnProgramClose());
    EXPECT_EQ(skin.closes, 1);
    view.busy = false;
    // The first report uses up the waiting close, taking the count from 1 to 2; the second finds
    // nothing left to run.
    frame.OnProjectOperationReturned();
    EXPECT_EQ(skin.closes, 2);
    frame.OnProjectOperationReturned();
    EXPECT_EQ(skin.closes, 2) << "one close asked, one close run";
}

} // namespace
} // namespace app_tests

namespace app_tests {
namespace {

TEST_F(ProjectSessionTest, TheOpenCommandLetsTheUserChooseAProject) {
    // The handler is found by the dialog's name and answers in place of a user. The cast is not
    // checked at run time, so the key must name the class of the form that arrives.
    ui.dialogs["SelectDlg"] = [](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        // The list offers the Demo too, installed when the frame was first activated.
        const auto& entries = dialog.Entries();
        dialog.OnListSelChange(
            static_cast<std::int32_t>(std::find(entries.begin(), entries.end(), L"Villa") - entries.begin()));
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    frame.OnCommand(command_ids::ID_OPEN);
    EXPECT_EQ(view.loads, std::vector<std::wstring>{L"Villa"});
    EXPECT_EQ(skin.title, L"Villa");
}

} // namespace
} // namespace app_tests

namespace app_tests {
namespace {

// The dialogs of the new and copy commands, answered from the test's lists.
class NewOrCopyTest : public ProjectSessionTest {
protected:
    // Each handler takes its answer from a queue the test fills, so one command can pass through
    // the same dialog several times with a different answer each time. An empty queue cancels,
    // which also keeps a chooser that comes back from looping for ever.
    NewOrCopyTest() {
        if (Config::Instance()->GetAutoSave()) {
            Config::Instance()->ToggleAutoSave();
        }
        std::ofstream(home.Projects() / "Villa" / "Grondplan.txt") << "plan";
        ui.dialogs["SelectNewType"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectNewType&>(form);
            messages.push_back(dialog.Message());
            dialog.OnInitDialog();
            const std::int32_t choice = Next(choices, SelectNewType::kCancelled);
            dialog.SetFirstChecked(choice == SelectNewType::kFirst);
            dialog.Result = dialog.OnOk();
            return choice == SelectNewType::kCancelled ? platform::DialogResult::Cancel : platform::DialogResult::Ok;
        };
        ui.dialogs["SelectDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            if (!Next(sourcePicks, false)) {
                return platform::DialogResult::Cancel;
            }
            dialog.OnListSelChange(0);
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
        ui.dialogs["CAddInfoDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = dynamic_cast<CAddInfoDlg&>(form);
            const std::wstring name = Next(names, std::wstring());
            if (name.empty()) {
                return platform::DialogResult::Cancel;
            }
            dialog.OnInitDialog();
            dialog.OnEditChange(CAddInfoDlg::kProjectNameEdit, name);
            dialog.OnEditChange(CAddInfoDlg::kProjectStreetEdit, L"Dorp");
            dialog.OnEditChange(CAddInfoDlg::kProjectCityEdit, L"Aalst");
            dialog.OnEditChange(CAddInfoDlg::kProjectNumberEdit, L"3");
            dialog.OnEditChange(CAddInfoDlg::kProjectPostcodeEdit, L"9300");
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
    }
    // The element is copied before pop_front destroys it. T is deduced from both arguments and
    // must come out the same, so callers pass std::wstring() and not a literal.
    template <typename T> static T Next(std::deque<T>& list, T none) {
        if (list.empty()) {
            return none;
        }
        T front = list.front();
        list.pop_front();
        return front;
    }
    bool Exists(const char* name) const { return std::filesystem::exists(home.Projects() / name); }
    // Counts everything directly in the projects folder, temporary folders included, so that a
    // half-made copy left behind shows up as one more. The {} is the end iterator.
    std::ptrdiff_t ProjectCount() const {
        return std::distance(std::filesystem::directory_iterator(home.Projects()), {});
    }

    std::deque<std::int32_t> choices;
    std::deque<bool> sourcePicks;
    std::deque<std::wstring> names;
    std::vector<std::wstring> messages;
};

// The first Yes leads to a save that fails and leaves the project unsaved, so the question comes
// again; the second Yes leads to one that holds, and the copy follows. That gives two saves and
// uses both answers.
TEST_F(NewOrCopyTest, SaveAsSavesUntilTheSaveHoldsThenOpensTheCopyAndLeavesTheOriginal) {
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    view.saved = false;
    view.saveResults = {false, true};
    ui.answers = {platform::Answer::Yes, platform::Answer::Yes};
    names = {L"Villa 2"};
    frame.OnCommand(command_ids::ID_SAVEAS);

    EXPECT_EQ(view.saveAlls, 2) << "a failed save asks again";
    EXPECT_EQ(view.loads, (std::vector<std::wstring>{L"Villa", L"Villa 2"}));
    EXPECT_EQ(skin.title, L"Villa 2");
    std::ifstream copied(home.Projects() / "Villa 2" / "Grondplan.txt");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "plan");
    EXPECT_TRUE(Exists("Villa/Grondplan.txt"));
    EXPECT_TRUE(platform::NamedLock(L"project-Villa").TryLock()) << "the original is left";
    EXPECT_FALSE(platform::NamedLock(L"project-Villa 2").TryLock()) << "the copy is held";
}

// Two ways out without a copy: a declined save question, after which the name dialog is not
// reached, and, with the project saved so that the question is skipped, a name that is already a
// folder.
TEST_F(NewOrCopyTest, SaveAsDeclinedOrOntoAnExistingProjectLeavesEverythingAsItWas) {
    ASSERT_TRUE(frame.OpenProject(L"Villa"));
    view.saved = false;
    frame.OnCommand(command_ids::ID_SAVEAS); // No to the save: no copy
    EXPECT_EQ(view.saveAlls, 0);
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{});

    std::filesystem::create_directories(home.Projects() / "Woning");
    const std::ptrdiff_t projects = ProjectCount();
    std::ofstream(home.Projects() / "Woning" / "Eigen.txt") << "woning";
    view.saved = true;
    names = {L"Woning"};
    frame.OnCommand(command_ids::ID_SAVEAS);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Projects() / "Woning"), {}), 1)
        << "an existing project is never written over";
    EXPECT_EQ(ProjectCount(), projects) << "no half-made copy";
    EXPECT_EQ(skin.title, L"Villa");
    EXPECT_EQ(view.loads.size(), 1u);
}

// Three rounds of the chooser: a copy cancelled at the source list, a copy with a source picked
// but no name given, and an empty project named Huis, which goes on to the installation data.
TEST_F(NewOrCopyTest, NewReturnsToTheChooserAfterACancelledCopyAndMakesAnEmptyProject) {
    choices = {SelectNewType::kSecond, SelectNewType::kSecond, SelectNewType::kFirst};
    sourcePicks = {false, true};
    names = {L"", L"Huis"};
    frame.OnCommand(command_ids::ID_NEW);

    EXPECT_EQ(ui.dialogsShown,
              (std::vector<std::string>{"SelectNewType", "SelectDlg", "SelectNewType", "SelectDlg", "CAddInfoDlg",
                                        "SelectNewType", "CAddInfoDlg", "InstallationDataDlg"}));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], L"Wenst u een nieuw leeg project te maken of te starten met een kopie van een bestaand "
                           L"project?");
    EXPECT_EQ(view.clears, 1);
    // The installation data were cancelled: the start page, the new folder kept.
    EXPECT_EQ(skin.title, L"Quorvantelix");
    EXPECT_TRUE(Exists("Huis/AdministrationData.txt"));
    EXPECT_TRUE(view.loads.empty());
    EXPECT_TRUE(platform::NamedLock(L"project-Huis").TryLock());
}

// A replace that a kill cut short between its two renames leaves the original
// project set aside and its name free. A new project or a copy under that name
// would leave the original nowhere to go back to (the start-up removes a
// set-aside project whose name is taken): the name counts as taken, no
// temporary folder is removed, and the next start puts the original back.
TEST_F(NewOrCopyTest, ASetAsideProjectKeepsItsNameUntilTheNextStartPutsItBack) {
    const std::filesystem::path aside = home.Projects() / "QuorvantelixTemp_Other2_Replaced";
    const std::filesystem::path copy = home.Projects() / "QuorvantelixTemp_Other2";
    for (const auto& folder : {aside, copy}) {
        std::filesystem::create_directories(folder);
    }
    // The two files share a name but not their text, so the content restored at the end tells
    // which folder was put back.
    std::ofstream(aside / "Verdeelkast_Kast.txt") << "the original";
    std::ofstream(copy / "Verdeelkast_Kast.txt") << "the copy that was to take its place";

    choices = {SelectNewType::kFirst};
    names = {L"Other2"};
    frame.OnCommand(command_ids::ID_NEW);
    // The first command's queue runs out after kFirst, which cancels a chooser that returns; here
    // the cancel is listed outright. One name for each command gives one refusal for each, hence
    // two messages.
    choices = {SelectNewType::kSecond, SelectNewType::kCancelled};
    sourcePicks = {true};
    names = {L"Other2"};
    frame.OnCommand(command_ids::ID_NEW);
    EXPECT_EQ(ui.Messages().size(), 2u) << "the name is taken, twice";
    EXPECT_FALSE(Exists("Other2"));
    EXPECT_TRUE(Exists("QuorvantelixTemp_Other2/Verdeelkast_Kast.txt"));
    EXPECT_TRUE(Exists("QuorvantelixTemp_Other2_Replaced/Verdeelkast_Kast.txt"));

    // The next start.
    DeleteTempProjectFolders();
    std::ifstream restored(home.Projects() / "Other2" / "Verdeelkast_Kast.txt");
    std::string text;
    // getline and not >>, because the text has spaces in it and >> would stop after "the".
    std::getline(restored, text);
    EXPECT_EQ(text, "the original");
    EXPECT_FALSE(Exists("QuorvantelixTemp_Other2"));
    EXPECT_FALSE(Exists("QuorvantelixTemp_Other2_Replaced"));
}

TEST_F(NewOrCopyTest, NewCancelledAtTheChooserDoesNothing) {
    SetLanguage(L"EN");
    const std::ptrdiff_t projects = ProjectCount();
    frame.OnCommand(command_ids::ID_NEW);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              L"Would you like to create a new blank project or start with a copy of an existing project?");
    EXPECT_EQ(ProjectCount(), projects);
}

} // namespace
} // namespace app_tests

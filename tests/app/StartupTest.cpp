/*
 * Drives the application's start-up through a shell that stands in for the main window, then
 * checks its printer selection. The shell and the scripted dialogs write into one log, so the
 * order of the steps can be compared as a list of words. A first start adds the terms, the cleanup
 * of old version files and the company data request to what a later start does. The application
 * and the settings are singletons, so a test that starts twice releases the settings in between,
 * and the printer tests reset the selection first.
 */
#include "app/CQuorvantelixApp.h"

#include "common/UseConditionsDlg.h"
#include "pages/EditBackgroundDlg.h"
#include "settings/BuiltInFiles.h"

#include "app/AppFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace app_tests {
namespace {

namespace fs = std::filesystem;

// Records the start-up's steps on the window, in order.
class RecordingShell : public CQuorvantelixApp::Shell {
public:
    // Only a reference is kept, so the log must outlive the shell. Sharing it lets the dialog
    // handlers put their words between the window's steps.
    explicit RecordingShell(std::vector<std::string>& log) : log_(log) {}
    bool CreateMainWindow() override {
        // Logged before the outcome is returned, so a failed creation still leaves "create"
        // behind.
        log_.push_back("create");
        exists_ = windowCanBeMade;
        return windowCanBeMade;
    }
    void ShowMainWindowMaximised() override { log_.push_back("show"); }
    bool MainWindowExists() const override { return exists_; }
    void CloseMainWindow() override {
        log_.push_back("close");
        exists_ = false;
    }
    // Notes only that a function was handed over; the function is dropped without being called.
    void RunWhenShown(std::function<void()>) override { log_.push_back("company data"); }

    bool windowCanBeMade = true;

private:
    std::vector<std::string>& log_;
    bool exists_ = false;
};

// Makes the main frame's logic as the program's window does, activated once made.
class FrameMakingShell : public RecordingShell {
public:
    using RecordingShell::RecordingShell;
    // Activates the frame before returning, so whatever the activation opens is logged after
    // "create" and before "show".
    bool CreateMainWindow() override {
        RecordingShell::CreateMainWindow();
        // Destroys the previous frame first; assigning alone would build the new frame while the
        // old one was still alive.
        frame.reset();
        frame = std::make_unique<CMainFrame>();
        frame->Attach(&skin, &view);
        frame->OnCreateClient();
        frame->ActivateFrame();
        return true;
    }

    // The skin and the view come before the frame so that they are destroyed after it, as the
    // frame is attached to both by pointer.
    FakeSkin skin;
    RecordingView view;
    std::unique_ptr<CMainFrame> frame;
};

// The terms dialog answers by itself here. Its handler runs during InitInstance and reads
// acceptTerms at that moment, so a test may still change the flag after the fixture is built.
class Startup : public AppTest {
protected:
    Startup() : shell(log) {
        InstallMissingConfigFiles();
        ui.dialogs[UseConditionsDlg::kFormName] = [this](platform::DialogForm& form) {
            log.push_back("terms");
            auto& terms = static_cast<UseConditionsDlg&>(form);
            // Runs the form's own handlers instead of just returning a result, so that what the
            // form does on acceptance happens as well.
            terms.OnInitDialog();
            terms.OnAcceptCheck(acceptTerms);
            if (acceptTerms) {
                terms.OnOk();
                return platform::DialogResult::Ok;
            }
            return platform::DialogResult::Cancel;
        };
    }

    // The version files of a Demo installed with an earlier program, and an old configuration version folder.
    void MakeStaleFiles() {
        // The names differ in one point at a time: with and without the _v1.0 mark, .txt and .log,
        // file and folder. The nested old.txt means that the configuration folder can only go
        // together with its contents.
        fs::create_directories(demoVersion);
        for (const char* name : {"Grondplan_Kelder_v1.0.txt", "ProjectData_v1.0.log", "Grondplan_Kelder.txt"}) {
            testing_support::WriteBytes(demoVersion / name, "x");
        }
        fs::create_directories(demoVersion / "sub_v1.0");
        fs::create_directories(home.ConfigDir() / "version" / "deep");
        testing_support::WriteBytes(home.ConfigDir() / "version" / "deep" / "old.txt", "x");
    }

    // Declared before the shell that refers to it, so it is also destroyed later.
    std::vector<std::string> log;
    RecordingShell shell;
    bool acceptTerms = true;
    fs::path demoVersion = home.Projects() / "Demo" / "version";
};

TEST_F(Startup, AFirstStartCleansAcceptsTheTermsShowsTheWindowAndAsksForTheCompanyData) {
    MakeStaleFiles();
    ASSERT_TRUE(CQuorvantelixApp::Instance().InitInstance(shell, "/opt/Quorvantelix/quorvantelix"));
    EXPECT_EQ(log, (std::vector<std::string>{"terms", "create", "show", "company data"}));
    EXPECT_FALSE(fs::exists(demoVersion / "Grondplan_Kelder_v1.0.txt"));
    EXPECT_FALSE(fs::exists(demoVersion / "ProjectData_v1.0.log"));
    // The same name without the version mark stays, so the mark decides and not the folder the
    // file lies in.
    EXPECT_TRUE(fs::exists(demoVersion / "Grondplan_Kelder.txt"));
    EXPECT_TRUE(fs::exists(demoVersion / "sub_v1.0")) << "only files are deleted";
    EXPECT_FALSE(fs::exists(home.ConfigDir() / "version"));
    EXPECT_TRUE(fs::exists(home.ConfigDir() / "config.cfg"));
    EXPECT_GE(UndoManager::Instance()->CurrentStep(), -1);
    ASSERT_TRUE(CQuorvantelixApp::Instance().GetPrinterSelection().has_value());
}

TEST_F(Startup, AnEmptySettingsFileIsAFirstStartAsTheSettingsTakeIt) {
    MakeStaleFiles();
    // The file exists but holds no bytes, so its mere presence must not count as settings in
    // place.
    testing_support::WriteBytes(home.ConfigDir() / "config.cfg", "");
    ASSERT_TRUE(CQuorvantelixApp::Instance().InitInstance(shell, "/opt/Quorvantelix/quorvantelix"));
    EXPECT_EQ(log, (std::vector<std::string>{"terms", "create", "show", "company data"}));
    EXPECT_FALSE(fs::exists(demoVersion / "ProjectData_v1.0.log"));
    EXPECT_FALSE(fs::exists(home.ConfigDir() / "version"));
}

TEST_F(Startup, AFirstStartsWindowShowsTheGettingStartedGuideOnceItsSettingsAreWritten) {
    FrameMakingShell frameShell(log);
    std::int32_t mode = -1;
    bool writtenBefore = false;
    ui.dialogs["EditBackgroundDlg"] = [&](platform::DialogForm& form) {
        log.push_back("guide");
        mode = static_cast<EditBackgroundDlg&>(form).Mode();
        // Read while the guide is open: by then the settings must no longer report a first start,
        // although the start-up itself is still running.
        writtenBefore = !Config::IsFirstStart();
        // Whatever closes the guide, the start goes on.
        return platform::DialogResult::Cancel;
    };
    ASSERT_TRUE(CQuorvantelixApp::Instance().InitInstance(frameShell, "/opt/Quorvantelix/quorvantelix"));
    EXPECT_EQ(log, (std::vector<std::string>{"terms", "create", "guide", "show", "company data"}));
    EXPECT_EQ(mode, EditBackgroundDlg::kGuideMode);
    EXPECT_TRUE(writtenBefore);

    // Neither the same window activated again nor a start with the settings in place shows it.
    log.clear();
    // The log was emptied just before, so a guide opened by this second activation would show up
    // in the comparison below.
    frameShell.frame->ActivateFrame();
    // Drops the settings held in memory, so the next start has to take them from what the first
    // one wrote.
    Config::ReleaseInstance();
    ASSERT_TRUE(CQuorvantelixApp::Instance().InitInstance(frameShell, "/opt/Quorvantelix/quorvantelix"));
    EXPECT_EQ(log, (std::vector<std::string>{"create", "show"}));
    // Counts over both starts and the extra activation, as the list of shown dialogs is not
    // emptied with the log.
    EXPECT_EQ(std::count(ui.dialogsShown.begin(), ui.dialogsShown.end(), "EditBackgroundDlg"), 1);
}

TEST_F(Startup, AStartWithSettingsDeletesNothingAndAsksNothing) {
    ASSERT_TRUE(CQuorvantelixApp::Instance().InitInstance(shell, "/opt/Quorvantelix/quorvantelix"));
    Config::ReleaseInstance();
    log.clear();
    // The old files must be made after the first start, which would otherwise have deleted them
    // before the second start could leave them alone.
    MakeStaleFiles();
    ASSERT_TRUE(CQuorvantelixApp::Instance().InitInstance(shell, "/opt/Quorvantelix/quorvantelix"));
    EXPECT_EQ(log, (std::vector<std::string>{"create", "show"}));
    EXPECT_TRUE(fs::exists(demoVersion / "Grondplan_Kelder_v1.0.txt"));
    EXPECT_TRUE(fs::exists(home.ConfigDir() / "version" / "deep" / "old.txt"));
}

TEST_F(Startup, DecliningTheTermsEndsBeforeAnyWindow) {
    acceptTerms = false;
    EXPECT_FALSE(CQuorvantelixApp::Instance().InitInstance(shell, "/opt/Quorvantelix/quorvantelix"));
    EXPECT_EQ(log, std::vector<std::string>{"terms"});
    // Declining leaves no settings file behind.
    EXPECT_FALSE(fs::exists(home.ConfigDir() / "config.cfg"));
}

TEST_F(Startup, AWindowThatCannotBeMadeEndsTheStart) {
    shell.windowCanBeMade = false;
    EXPECT_FALSE(CQuorvantelixApp::Instance().InitInstance(shell, "/opt/Quorvantelix/quorvantelix"));
    // Neither "show" nor "company data" follows the failed creation.
    EXPECT_EQ(log, (std::vector<std::string>{"terms", "create"}));
}

TEST_F(Startup, TheInstallationFolderIsToldAndTheWindowClosed) {
    ASSERT_TRUE(
        CQuorvantelixApp::Instance().InitInstance(shell, "/home/me/QuorvantelixInstall/Quorvantelix/Quorvantelix.exe"));
    // The start still succeeds and shows its window, but "close" takes the place of "company
    // data".
    EXPECT_EQ(log, (std::vector<std::string>{"terms", "create", "show", "close"}));
    ASSERT_EQ(ui.Messages().size(), 1u);
    // The terms were accepted in Dutch.
    EXPECT_EQ(ui.Messages()[0].rfind(L"Het is niet mogelijk Quorvantelix te starten vanuit de installatiemap.", 0), 0u);
    struct Case {
        const char* path;
        bool guarded;
    } cases[] = {
        {"/x/QuorvantelixInstall/Quorvantelix/Quorvantelix.exe", true},
        {"QuorvantelixInstall/Quorvantelix/Quorvantelix.exe", true},
        {"/x/quorvantelixinstall/Quorvantelix/Quorvantelix.exe", false},
        {"/x/QuorvantelixInstall/Quorvantelix/quorvantelix", false},
        {"/x/QuorvantelixInstall\\Quorvantelix\\Quorvantelix.exe", false},
        {"", false},
    };
    // The folder names and the program's name must match in case and be parted by forward slashes.
    // A relative path without a leading folder matches too, and an empty path does not.
    for (const Case& c : cases) {
        EXPECT_EQ(CQuorvantelixApp::IsInstallationFolder(c.path), c.guarded) << c.path;
    }
}

TEST_F(Startup, TheCleanupKeepsToARootThatIsAbsolute) {
    MakeStaleFiles();
    const fs::path root = home.Root();
    const fs::path previous = fs::current_path();
    // From the parent folder the bare folder name leads to the real files, so a cleanup that
    // accepted a relative root would find and delete them.
    fs::current_path(root.parent_path());
    setenv("QUORVANTELIX_HOME", root.filename().c_str(), 1);
    CQuorvantelixApp::FirstStartCleanup();
    // The environment and the current folder belong to the whole process, so both are put back
    // before anything is checked.
    setenv("QUORVANTELIX_HOME", root.c_str(), 1);
    fs::current_path(previous);
    EXPECT_TRUE(fs::exists(demoVersion / "ProjectData_v1.0.log"));
    // The same call with the absolute root does delete the file, which shows that the relative
    // root was what held it back.
    CQuorvantelixApp::FirstStartCleanup();
    EXPECT_FALSE(fs::exists(demoVersion / "ProjectData_v1.0.log"));
}

TEST(PrinterSelection, TheOrientationNeedsASelection) {
    CQuorvantelixApp& app = CQuorvantelixApp::Instance();
    // The application object is shared by the tests of this program, so a selection left by an
    // earlier one has to go first.
    app.ResetPrinter();
    EXPECT_EQ(app.SetPrintOrientation(PrinterSelection::kLandscape), nullptr);
    app.LoadDefaultPrinter();
    EXPECT_EQ(app.GetPrinterSelection()->orientation, PrinterSelection::kPortrait);
    // The result is null without a selection and not null with one, and the new orientation is
    // kept in the selection itself.
    ASSERT_NE(app.SetPrintOrientation(PrinterSelection::kLandscape), nullptr);
    EXPECT_EQ(app.GetPrinterSelection()->orientation, PrinterSelection::kLandscape);
}

// Printing, below the application, reads and sets the application's selection
// through the printer choice it installs.
TEST(PrinterSelection, PrintingReachesTheApplicationsSelection) {
    CQuorvantelixApp& app = CQuorvantelixApp::Instance();
    app.ResetPrinter();
    EXPECT_EQ(Printer().SetPrintOrientation(PrinterSelection::kLandscape), nullptr);
    EXPECT_FALSE(Printer().GetPrinterSelection().has_value());
    app.LoadDefaultPrinter();
    ASSERT_NE(Printer().SetPrintOrientation(PrinterSelection::kLandscape), nullptr);
    EXPECT_EQ(app.GetPrinterSelection()->orientation, PrinterSelection::kLandscape);
    // Compares addresses and not values: both ways must lead to the one stored selection, not to
    // equal copies.
    EXPECT_EQ(&*Printer().GetPrinterSelection(), &*app.GetPrinterSelection());
}

} // namespace
} // namespace app_tests

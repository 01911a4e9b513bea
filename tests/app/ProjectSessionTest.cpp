#include "app/CMainFrame.h"

#include "app/AppFixture.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "common/SelectDlg.h"
#include "platform/NamedLock.h"

#include <filesystem>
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
        if (duringLoad) {
            duringLoad();
        }
        return loadSucceeds;
    }
    void ClearProject(bool) override { ++clears; }
    void SaveBeforeLeaving() override { ++saves; }
    bool IsProjectBusy() override { return busy; }
    std::vector<std::wstring> loads;
    std::function<void()> duringLoad;
    bool loadSucceeds = true;
    bool busy = false;
    int clears = 0;
    int saves = 0;
};

class ProjectSessionTest : public AppTest {
protected:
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
    EXPECT_FALSE(platform::NamedLock(L"project-Villa").TryLock());
    EXPECT_EQ(view.loads.size(), 1u);

    frame.OnCloseProject();
    EXPECT_EQ(view.saves, 1);
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(skin.title, L"Quorvantelix");
    EXPECT_TRUE(CQuorvantelixApp::GetCurrentProjectName().empty());
    EXPECT_TRUE(platform::NamedLock(L"project-Villa").TryLock());
}

TEST_F(ProjectSessionTest, AFailedLoadReturnsToTheStartPageWithTheProjectFree) {
    view.loadSucceeds = false;
    EXPECT_FALSE(frame.OpenProject(L"Villa"));
    EXPECT_EQ(skin.title, L"Quorvantelix");
    EXPECT_TRUE(CQuorvantelixApp::GetCurrentProjectName().empty());
    view.loadSucceeds = true;
    EXPECT_TRUE(frame.OpenProject(L"Villa")) << "the lock went with the failed open";
}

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
    ui.dialogs["SelectDlg"] = [](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        dialog.OnListSelChange(0);
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    frame.OnCommand(command_ids::ID_OPEN);
    EXPECT_EQ(view.loads, std::vector<std::wstring>{L"Villa"});
    EXPECT_EQ(skin.title, L"Villa");
}

} // namespace
} // namespace app_tests

// The lock files an hour of work leaves: opening, editing, saving and closing
// projects through the main window takes a lock for each project and each page
// file it reads or writes, and every one of them is gone again once the
// projects are closed.
#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"
#include "attributes/AttributeView.h"
#include "common/CurrentPageIndices.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/DemoFiles.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace app_tests {
namespace {

namespace fs = std::filesystem;

class ProjectLocksTest : public AppTest {
protected:
    ProjectLocksTest() {
        view.OnInitialUpdate(1450, 850);
        view.SetWindow(&window);
        frame.Attach(&skin, &adapter);
        frame.OnCreateClient();
        frame.ActivateFrame();
    }
    ~ProjectLocksTest() override {
        view.ClearProject(false);
        view.SetWindow(nullptr);
    }

    // A project of the Demo's pages under its own name.
    void MakeProject(const std::wstring& name) {
        const fs::path folder = home.Projects() / platform::ToPath(name);
        fs::create_directories(folder);
        for (const DemoFile& file : DemoFiles()) {
            std::ofstream(folder / platform::ToPath(file.name), std::ios::binary) << file.bytes;
        }
    }
    std::vector<std::string> LockFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(home.ConfigDir() / "locks", ec)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    ViewWindow window;
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    FrameViewAdapter adapter{view};
    AttributeView pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    FakeSkin skin;
    CMainFrame frame;
};

TEST_F(ProjectLocksTest, ProjectsOpenedEditedSavedAndClosedLeaveNoLockFile) {
    constexpr std::int32_t kFirstBoxItem = 1143;
    for (const wchar_t* name : {L"Villa", L"Hoeve", L"Loft"}) {
        MakeProject(name);
        ASSERT_TRUE(frame.OpenProject(name)) << platform::ToPath(name);
        EXPECT_FALSE(LockFiles().empty()) << "the open project is held";
        frame.OnCommand(kFirstBoxItem);
        ASSERT_NE(CurrentPageIndices[kCurrentBox], -1);
        EXPECT_EQ(view.OnSetBoxHeaderField(4, L"Garage"), 1);
        frame.OnSaveProject();
        frame.OnCloseProject();
        EXPECT_TRUE(LockFiles().empty()) << platform::ToPath(name);
    }
    EXPECT_TRUE(ui.Messages().empty()) << platform::ToUtf8(ui.Messages().front());
}

} // namespace
} // namespace app_tests

/*
 * Checks that the project name and the close request go through the receiver currently installed,
 * and that without one the name is empty and closing simply returns.
 */
#include "common/MainWindow.h"

#include "CommonFixture.h"

namespace {

TEST(MainWindow, WithoutAMainWindowThereIsNoProjectAndNothingToClose) {
    platform::ScopedReceiver<platform::MainFrameMessages> none(nullptr);
    EXPECT_EQ(GetCurrentProjectName(), L"");
    CloseMainWindow();
}

TEST(MainWindow, TheMainWindowAnswersAndReceivesTheCloseRequest) {
    common_tests::RecordingMainFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver(&frame);
    EXPECT_EQ(GetCurrentProjectName(), L"");
    frame.projectName = L"Demo";
    EXPECT_EQ(GetCurrentProjectName(), L"Demo");
    CloseMainWindow();
    EXPECT_EQ(frame.closeCount, 1);
}

} // namespace

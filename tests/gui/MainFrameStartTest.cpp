// The main window's start, a resize to a small screen and back, and its close,
// as the toolkit sees them: none of its widgets may be laid out at a negative
// size on the way, which GTK and pixman report on standard error.
#include "FrameTestSupport.h"
#include "app/gui/MainFrame.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MainFrameStartTest, StartResizeAndCloseLeaveNoToolkitFaultOnStderr) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    testing_support::TestHome home;
    gui_tests::AcceptTermsBefore();
    gui_tests::StderrCapture capture;
    auto* frame = new MainFrame();
    wxTheApp->SetTopWindow(frame);
    frame->Activate();
    frame->ShowMaximised();
    gui_tests::Settle();
    const wxSize full = frame->GetSize();
    frame->SetSize(1024, 700);
    gui_tests::Settle();
    EXPECT_EQ(frame->GetSize(), wxSize(1024, 700));
    frame->SetSize(full);
    gui_tests::Settle();
    frame->Destroy();
    gui_tests::Settle();
    Config::ReleaseInstance();
    EXPECT_EQ(gui_tests::ToolkitFaults(capture.Finish()), "");
}

} // namespace

// The main window on a laptop's screen of 1600 x 900 that the toolkit scales
// by 2, under a window manager: the program sees a screen of 800 x 450, less
// than the room the frame would like, so the frame asks no minimum size the
// screen cannot give and stands within the work area with its status bar in
// view, and on every tab the ribbon's panels lie within its width, not all
// folded into one button each. The screen is a private X server; this binary
// runs again on it, with the toolkit's scale set, to show the window.
#include "FrameTestSupport.h"
#include "app/CQuorvantelixApp.h"
#include "app/RibbonResource.h"
#include "app/gui/MainFrame.h"
#include "platform/AppFolders.h"
#include "support/BuildPaths.h"
#include "support/PrivateScreen.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

TEST(ScaledScreen, TheMainWindowFitsTheScreenAndEveryTabShowsItsPanelsWithinTheRibbon) {
    if (!testing_support::OnPrivateScreen()) {
        GTEST_SKIP() << "runs on the private screen MainFrameOnScaledScreen starts";
    }
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    testing_support::TestHome home;
    gui_tests::AcceptTermsBefore();
    // A project with a page of every kind, for every tab to show its panels.
    CQuorvantelixApp::SetCurrentProjectName(L"Villa");
    const std::filesystem::path project = platform::ProjectsFolder() / "Villa";
    std::filesystem::create_directories(project);
    for (const char* page : {"Verdeelkast_A.txt", "SELV_Domo.txt", "Ontwerp_Kast.txt", "Grondplan_Kelder.txt",
                             "Situatieschema_Kelder_Hal.txt", "Table_Buiten.txt"}) {
        std::ofstream(project / page) << "x";
    }
    auto* frame = new MainFrame();
    wxTheApp->SetTopWindow(frame);
    frame->Activate();
    for (std::int32_t kind = 1; kind <= 7; ++kind) {
        frame->Core().RebuildPageMenus(kind);
    }
    frame->ShowMaximised();
    // Until the window manager has framed the window, for a few seconds at most.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (frame->GetSize() == frame->GetClientSize() && Clock::now() < deadline) {
        gui_tests::Settle(2);
    }
    gui_tests::Settle();

    const int index = wxDisplay::GetFromWindow(frame);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    ASSERT_LT(area.GetHeight(), 560) << "the toolkit does not scale the screen by 2";
    const wxSize minimum = frame->GetMinSize();
    EXPECT_LE(minimum.GetWidth(), area.GetWidth());
    EXPECT_LE(minimum.GetHeight(), area.GetHeight());
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    const wxRect statusBar = frame->GetStatusBar()->GetScreenRect();
    EXPECT_TRUE(area.Contains(statusBar))
        << "the status bar at y " << statusBar.y << " lies below the work area's " << area.GetBottom();

    wxRibbonBar* ribbon = frame->RibbonBar();
    for (std::int32_t category = 0; category < static_cast<std::int32_t>(ribbon->GetPageCount()); ++category) {
        const wxRect tab = frame->TabRect(category);
        wxUIActionSimulator mouse;
        mouse.MouseMove(ribbon->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2));
        gui_tests::Settle(2);
        mouse.MouseClick();
        gui_tests::Settle();
        ASSERT_EQ(frame->ActiveCategory(), category);
        wxRibbonPage* page = ribbon->GetPage(category);
        int panels = 0;
        int folded = 0;
        int smallest = 0;
        std::vector<wxRibbonPanel*> shown;
        for (wxWindow* child : page->GetChildren()) {
            if (auto* panel = wxDynamicCast(child, wxRibbonPanel); panel && panel->IsShown()) {
                shown.push_back(panel);
                ++panels;
                folded += panel->IsMinimised();
                smallest += panel->GetMinSize().GetWidth();
            }
        }
        // Where the panels do not fit even at their smallest, the ribbon scrolls the page instead.
        const bool fits = smallest <= page->GetClientSize().GetWidth();
        std::printf("tab %d: %d panels, %d folded, %d px at their smallest in %d px\n", category, panels, folded,
                    smallest, page->GetClientSize().GetWidth());
        for (const wxRibbonPanel* panel : shown) {
            EXPECT_TRUE(!fits || panel->GetRect().GetRight() <= page->GetClientSize().GetWidth())
                << "tab " << category << ": the panel " << panel->GetLabel() << " is cut at the right";
        }
        EXPECT_GT(panels, 0) << "tab " << category;
        EXPECT_LT(folded, panels) << "tab " << category << ": every panel is folded";
    }
    frame->Destroy();
    gui_tests::Settle();
    CQuorvantelixApp::SetCurrentProjectName(L"");
    Config::ReleaseInstance();
}

} // namespace

TEST(MainFrameOnScaledScreen, TheMainWindowFitsALaptopScreenScaledByTwo) {
    testing_support::PrivateScreen screen(1600, 900);
    if (!screen.Start()) {
        GTEST_SKIP() << "no X server (Xvfb) could be started";
    }
    // The toolkit of the test run on the screen reads the scale as it starts;
    // this one's has started already.
    ASSERT_EQ(setenv("GDK_SCALE", "2", 1), 0);
    std::string output;
    const auto status = screen.RunTests(QV_HELPER_BINARY, "ScaledScreen.*", output, std::chrono::seconds(100));
    unsetenv("GDK_SCALE");
    ASSERT_TRUE(status) << "the window did not end in time:\n" << output;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

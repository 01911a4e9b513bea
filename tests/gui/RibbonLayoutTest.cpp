// The ribbon lays out only the tab it shows, when it shows it for texts, a
// size or contents it was not laid out for; what it shows is, pixel for
// pixel, what it shows when every tab is laid out again at every step. The
// same steps run twice in each language, in a child process each: once as the
// program takes them, once with the whole ribbon laid out again after each
// step, and the pictures of the ribbon after every step must match.
#include "FrameTestSupport.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "platform/AppFolders.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/ribbon/bar.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace command_ids;

namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"NL", "FR", "EN"};

fs::path ProjectFolder() {
    return platform::ProjectsFolder() / "Villa";
}

// The pictures are written and read as PNG files.
void PngHandler() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
}

// The ribbon as the screen shows it.
wxImage RibbonPicture(MainFrame& frame) {
    wxRibbonBar* ribbon = frame.RibbonBar();
    wxClientDC source(ribbon);
    const wxSize size = ribbon->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.GetWidth(), size.GetHeight(), &source, 0, 0);
    }
    return bitmap.ConvertToImage();
}

// The pixels in which two pictures of one size differ.
std::size_t DifferingPixels(const wxImage& a, const wxImage& b) {
    std::size_t differing = 0;
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    for (std::size_t p = 0; p < bytes; p += 3) {
        differing += a.GetData()[p] != b.GetData()[p] || a.GetData()[p + 1] != b.GetData()[p + 1] ||
                     a.GetData()[p + 2] != b.GetData()[p + 2];
    }
    return differing;
}

// A main window of the program in the language, made and activated as the
// start makes it, not shown yet.
MainFrame* MakeFrameIn(const std::string& language) {
    gui_tests::AcceptTermsBefore();
    Config::Instance()->SetLanguage(std::wstring(language.begin(), language.end()));
    auto* frame = new MainFrame();
    wxTheApp->SetTopWindow(frame);
    frame->Activate();
    return frame;
}

struct Step {
    std::string name;
    std::function<void(MainFrame&)> take;
};

// The steps, in a language: tab switches by clicks on the tabs, pages added,
// renamed and deleted, the language changed in the language box, the window
// made smaller and larger again.
std::vector<Step> Steps(const std::string& language) {
    const auto click = [](std::int32_t category) {
        return [category](MainFrame& frame) {
            const wxRect tab = frame.TabRect(category);
            wxUIActionSimulator mouse;
            mouse.MouseMove(frame.RibbonBar()->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2));
            gui_tests::Settle(2);
            mouse.MouseClick();
        };
    };
    const auto pages = [](const char* removed, const char* added) {
        return [removed, added](MainFrame& frame) {
            if (*removed) {
                fs::remove(ProjectFolder() / removed);
            }
            if (*added) {
                std::ofstream(ProjectFolder() / added) << "x";
            }
            frame.Core().RebuildPageMenus(5);
        };
    };
    std::string next = language == "NL" ? "FR" : language == "FR" ? "EN" : "NL";
    return {
        {"start", [](MainFrame&) {}},
        {"first switch", click(ribbon_categories::kSituationPlans)},
        {"another first switch", click(ribbon_categories::kBoxes)},
        {"repeated switch", click(ribbon_categories::kSituationPlans)},
        {"page added", pages("", "Situatieschema_Kelder_Keuken.txt")},
        {"page renamed", pages("Situatieschema_Kelder_Keuken.txt", "Situatieschema_Kelder_Bad.txt")},
        {"page deleted", pages("Situatieschema_Kelder_Bad.txt", "")},
        {"language changed",
         [next](MainFrame& frame) {
             frame.Core().OnComboChanged(ID_CHANGELANGUAGE, std::wstring(next.begin(), next.end()));
         }},
        {"first switch after the language", click(ribbon_categories::kFloorPlans)},
        {"switch to a tab laid out before the language", click(ribbon_categories::kBoxes)},
        {"window made smaller",
         [](MainFrame& frame) {
             frame.Maximize(false);
             frame.SetSize(40, 30, 1280, 720);
         }},
        {"first switch at that size", click(ribbon_categories::kTables)},
        {"switch to a tab laid out at the larger size", click(ribbon_categories::kSituationPlans)},
        {"window made larger", [](MainFrame& frame) { frame.SetSize(0, 0, 1500, 900); }},
        {"switch after the window grew", click(ribbon_categories::kHome)},
    };
}

// The child: takes the steps in a language, with or without the whole
// ribbon laid out after each, and writes the picture after every step into
// the folder named.
int RibbonStepsChild(const std::vector<std::string>& args) {
    if (args.size() != 3 || !gui_tests::EnsureToolkit()) {
        return 100;
    }
    const std::string language = args[0];
    const bool whole = args[1] == "whole";
    const fs::path pictures = args[2];
    testing_support::TestHome home;
    gui_tests::AcceptTermsBefore();
    Config::Instance()->SetLanguage(std::wstring(language.begin(), language.end()));
    CQuorvantelixApp::SetCurrentProjectName(L"Villa");
    fs::create_directories(ProjectFolder());
    for (const char* page : {"Verdeelkast_A.txt", "SELV_Domo.txt", "Ontwerp_Kast.txt", "Grondplan_Kelder.txt",
                             "Situatieschema_Kelder_Hal.txt", "Table_Buiten.txt"}) {
        std::ofstream(ProjectFolder() / page) << "x";
    }
    auto* frame = new MainFrame();
    wxTheApp->SetTopWindow(frame);
    frame->Activate();
    for (std::int32_t kind = 1; kind <= 7; ++kind) {
        frame->Core().RebuildPageMenus(kind);
    }
    frame->ShowMaximised();
    gui_tests::Settle();
    PngHandler();
    int step = 0;
    for (const Step& s : Steps(language)) {
        s.take(*frame);
        // No tab or button lit by the pointer.
        wxUIActionSimulator().MouseMove(frame->Canvas()->GetScreenPosition() + wxPoint(300, 300));
        gui_tests::Settle();
        if (whole) {
            frame->RelayoutWholeRibbon();
            gui_tests::Settle();
        }
        if (!RibbonPicture(*frame).SaveFile((pictures / (std::to_string(step++) + ".png")).string(),
                                            wxBITMAP_TYPE_PNG)) {
            return 101;
        }
    }
    frame->Destroy();
    gui_tests::Settle();
    CQuorvantelixApp::SetCurrentProjectName(L"");
    Config::ReleaseInstance();
    return 0;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("ribbon-steps", RibbonStepsChild);

class RibbonLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RibbonLayoutTest, EachTabLaidOutWhenShownLooksAsWhenTheWholeRibbonIsLaidOutAgain) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    PngHandler();
    const char* language = GetParam();
    const fs::path shots = fs::current_path() / "screenshots" / "ribbon-layout" / language;
    const fs::path lazy = shots / "shown";
    const fs::path whole = shots / "whole";
    fs::remove_all(shots);
    fs::create_directories(lazy);
    fs::create_directories(whole);
    ASSERT_EQ(testing_support::RunChild("ribbon-steps", {language, "shown", lazy.string()}), 0);
    ASSERT_EQ(testing_support::RunChild("ribbon-steps", {language, "whole", whole.string()}), 0);
    const std::vector<Step> steps = Steps(language);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string file = std::to_string(i) + ".png";
        const wxImage a(wxString((lazy / file).string()), wxBITMAP_TYPE_PNG);
        const wxImage b(wxString((whole / file).string()), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(a.IsOk() && b.IsOk()) << steps[i].name;
        ASSERT_EQ(a.GetSize(), b.GetSize()) << "after the step " << steps[i].name;
        EXPECT_EQ(DifferingPixels(a, b), 0u)
            << "after the step " << steps[i].name << " (pictures in " << shots.string() << ", " << file << ")";
    }
}

// The start makes of the tabs not shown only the panels the ribbon's height
// needs: at its first paint the ribbon is as tall as once every tab is made.
TEST_P(RibbonLayoutTest, TheRibbonIsAsTallAtTheFirstPaintAsWithEveryTabMade) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    testing_support::TestHome home;
    MainFrame* frame = MakeFrameIn(GetParam());
    frame->ShowMaximised();
    const int atStart = frame->RibbonBar()->GetSize().GetHeight();
    frame->RelayoutWholeRibbon();
    EXPECT_EQ(frame->RibbonBar()->GetSize().GetHeight(), atStart);
    EXPECT_EQ(frame->RibbonBar()->GetMinSize().GetHeight(), atStart);
    frame->Destroy();
    gui_tests::Settle();
    Config::ReleaseInstance();
}

// Until the first idle time after its first paint, the tab shown has of its
// buttons' pictures only those it draws: that paint shows the ribbon pixel for
// pixel as it stands once every picture is made.
TEST_P(RibbonLayoutTest, TheFirstPaintShowsTheRibbonAsWithEveryPictureMade) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const std::string language = GetParam();
    testing_support::TestHome home;
    // The pointer stays off the ribbon, over where the drawing pane comes.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    wxUIActionSimulator().MouseMove(screen.GetBottomRight() - wxPoint(200, 200));
    gui_tests::Settle(2);
    MainFrame* frame = MakeFrameIn(language);
    // Taken right after the paint, before anything else the program does.
    wxImage first;
    frame->RibbonBar()->Bind(wxEVT_PAINT, [frame, &first](wxPaintEvent& event) {
        event.Skip();
        frame->CallAfter([frame, &first] {
            if (!first.IsOk()) {
                first = RibbonPicture(*frame);
            }
        });
    });
    frame->ShowMaximised();
    for (int round = 0; round < 100 && !first.IsOk(); ++round) {
        gui_tests::Settle(1);
    }
    ASSERT_TRUE(first.IsOk());
    gui_tests::Settle();
    const wxImage made = RibbonPicture(*frame);
    ASSERT_EQ(first.GetSize(), made.GetSize());
    const std::size_t differing = DifferingPixels(first, made);
    EXPECT_EQ(differing, 0u);
    if (differing != 0) {
        const fs::path shots = fs::current_path() / "screenshots" / "ribbon-first-paint" / language;
        fs::create_directories(shots);
        first.SaveFile(wxString((shots / "first.png").string()), wxBITMAP_TYPE_PNG);
        made.SaveFile(wxString((shots / "made.png").string()), wxBITMAP_TYPE_PNG);
        ADD_FAILURE() << "pictures in " << shots.string();
    }
    frame->Destroy();
    gui_tests::Settle();
    Config::ReleaseInstance();
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, RibbonLayoutTest, ::testing::ValuesIn(kLanguages));

// A tab made the one to show before the window stands (as the start's pass
// over every tab does) is the one the ribbon shows once the window is shown,
// however it is shown.
TEST(RibbonTabBeforeShowing, TheTabMadeTheOneToShowIsShownWithTheWindow) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const std::function<void(MainFrame&)> showings[] = {
        [](MainFrame& frame) { frame.ShowMaximised(); },
        [](MainFrame& frame) { frame.Show(true); },
    };
    for (const auto& show : showings) {
        testing_support::TestHome home;
        gui_tests::AcceptTermsBefore();
        auto* frame = new MainFrame();
        wxTheApp->SetTopWindow(frame);
        frame->Activate();
        frame->SetActiveCategory(ribbon_categories::kSituationPlans);
        EXPECT_EQ(frame->ActiveCategory(), ribbon_categories::kSituationPlans);
        show(*frame);
        gui_tests::Settle();
        EXPECT_EQ(frame->ActiveCategory(), ribbon_categories::kSituationPlans);
        EXPECT_EQ(frame->RibbonBar()->GetActivePage(), static_cast<int>(ribbon_categories::kSituationPlans));
        EXPECT_TRUE(frame->RibbonBar()->GetPage(ribbon_categories::kSituationPlans)->IsShown());
        EXPECT_FALSE(frame->RibbonBar()->GetPage(ribbon_categories::kHome)->IsShown());
        frame->Destroy();
        gui_tests::Settle();
        Config::ReleaseInstance();
    }
}

} // namespace

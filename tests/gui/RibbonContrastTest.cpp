// Every text of the ribbon (the tab labels, the panel titles and the labels of
// the enabled buttons, on every tab) stands out from its background by at
// least 4.5:1, and every enabled button's picture by at least 3:1, measured
// on the ribbon as drawn, under the light and the dark desktop theme. Each theme runs in a child process of its own,
// since the theme is chosen as the toolkit starts.
#include "FrameTestSupport.h"
#include "app/CQuorvantelixApp.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The least contrast a text and a picture have against their background.
constexpr double kReadableText = 4.5;
constexpr double kReadablePicture = 3.0;

double Luminance(unsigned char r, unsigned char g, unsigned char b) {
    auto linear = [](unsigned char channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double PixelLuminance(const wxImage& image, int x, int y) {
    return Luminance(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The contrast of the text in an area: its most frequent colour is the
// background, the pixel that stands out most from it the ink.
double TextContrast(const wxImage& image, const wxRect& area) {
    std::map<unsigned long, int> counts;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            ++counts[(static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
                     (static_cast<unsigned long>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y)];
        }
    }
    if (counts.empty()) {
        return 0.0;
    }
    const unsigned long background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                         return a.second < b.second;
                                     })->first;
    const double back = Luminance((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    double contrast = 1.0;
    for (const auto& [colour, count] : counts) {
        const double ink = Luminance((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
        contrast = std::max(contrast, (std::max(ink, back) + 0.05) / (std::min(ink, back) + 0.05));
    }
    return contrast;
}

// The labels in a strip of tabs: runs of columns where the brightness changes
// sharply from one column to the next (the strokes of letters; a gradient
// changes from row to row, slowly), as areas of the band. A border line is a
// run too narrow for a label.
std::vector<wxRect> LabelsInStrip(const wxImage& image, const wxRect& band) {
    std::vector<wxRect> labels;
    int start = -1;
    int lastInked = -1;
    for (int x = band.GetLeft() + 1; x <= band.GetRight() + 6; ++x) {
        bool inked = false;
        for (int y = band.GetTop(); x <= band.GetRight() && y <= band.GetBottom() && !inked; ++y) {
            inked = std::abs(PixelLuminance(image, x, y) - PixelLuminance(image, x - 1, y)) > 0.08;
        }
        if (inked) {
            start = start < 0 ? x : start;
            lastInked = x;
        } else if (start >= 0 && x - lastInked > 5) {
            if (lastInked - start >= 5) {
                labels.emplace_back(wxPoint(start - 1, band.GetTop()), wxPoint(lastInked, band.GetBottom()));
            }
            start = -1;
        }
    }
    return labels;
}

// The main window under the theme the child was started with; the exit code
// counts the ribbon texts that do not stand out from their backgrounds.
int RibbonContrastChild(const std::vector<std::string>& args) {
    if (args.empty()) {
        return 100;
    }
    setenv("GTK_THEME", args[0].c_str(), 1);
    if (!gui_tests::EnsureToolkit()) {
        return 101;
    }
    testing_support::TestHome home;
    gui_tests::AcceptTermsBefore();
    CQuorvantelixApp::SetCurrentProjectName(L"Villa");
    std::filesystem::create_directories(platform::ProjectsFolder() / "Villa");
    for (const char* page : {"Verdeelkast_A.txt", "SELV_Domo.txt", "Ontwerp_Kast.txt", "Grondplan_Kelder.txt",
                             "Situatieschema_Kelder_Hal.txt", "Table_Buiten.txt"}) {
        std::ofstream(platform::ProjectsFolder() / "Villa" / page) << "x";
    }
    auto* frame = new MainFrame();
    wxTheApp->SetTopWindow(frame);
    frame->Activate();
    for (std::int32_t kind = 1; kind <= 7; ++kind) {
        frame->Core().RebuildPageMenus(kind);
    }
    frame->ShowMaximised();
    gui_tests::Settle();
    // No button lit, no tab hovered.
    wxUIActionSimulator().MouseMove(frame->Canvas()->GetScreenPosition() + wxPoint(300, 300));
    gui_tests::Settle();

    wxRibbonBar* ribbon = frame->RibbonBar();
    int unreadable = 0;
    auto check = [&](const wxImage& image, const wxRect& area, const std::string& what, double least) {
        const wxRect inside = area.Intersect(wxRect(image.GetSize()));
        if (inside.IsEmpty()) {
            return;
        }
        const double contrast = TextContrast(image, inside);
        if (contrast < least) {
            ++unreadable;
            std::fprintf(stderr, "%s: %s at contrast %.2f\n", args[0].c_str(), what.c_str(), contrast);
        }
    };
    for (std::int32_t category = 0; category < static_cast<std::int32_t>(frame->Core().Ribbon().categories.size());
         ++category) {
        frame->SetActiveCategory(category);
        frame->Core().OnChangeRibbonCategory();
        gui_tests::Settle(3);
        wxClientDC source(ribbon);
        const wxSize size = ribbon->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC target(bitmap);
            target.Blit(0, 0, size.GetWidth(), size.GetHeight(), &source, 0, 0);
        }
        const wxImage image = bitmap.ConvertToImage();
        if (const char* shots = std::getenv("QV_RIBBON_SCREENSHOTS")) {
            wxInitAllImageHandlers();
            image.SaveFile(std::string(shots) + "/" + args[0] + "-" + std::to_string(category) + ".png",
                           wxBITMAP_TYPE_PNG);
        }
        wxRibbonPage* page = ribbon->GetPage(category);
        const std::string tab = "tab " + std::to_string(category);
        // The tab strip above the page: every label in it, the active tab's too.
        const int stripHeight = page->GetPosition().y;
        const wxRect band(0, stripHeight * 3 / 10, size.GetWidth(), stripHeight / 2);
        const std::vector<wxRect> labels = LabelsInStrip(image, band);
        if (labels.size() < frame->Core().Ribbon().categories.size()) {
            ++unreadable;
            std::fprintf(stderr, "%s: %s shows %zu tab labels\n", args[0].c_str(), tab.c_str(), labels.size());
        }
        for (const wxRect& label : labels) {
            check(image, label, tab + ", a tab label at x " + std::to_string(label.x), kReadableText);
        }
        for (wxWindow* child : page->GetChildren()) {
            auto* panel = wxDynamicCast(child, wxRibbonPanel);
            if (!panel || !panel->IsShown()) {
                continue;
            }
            const wxRect panelRect(ribbon->ScreenToClient(panel->GetScreenPosition()), panel->GetSize());
            const std::string name = tab + ", panel " + panel->GetLabel().ToStdString();
            const int titleHeight = panel->GetTextExtent("Xg").GetHeight() + 2;
            check(image, wxRect(panelRect.x + 2, panelRect.y + 1, panelRect.width - 4, titleHeight), name + " title",
                  kReadableText);
            for (wxWindow* inside : panel->GetChildren()) {
                auto* bar = wxDynamicCast(inside, wxRibbonButtonBar);
                if (!bar) {
                    continue;
                }
                for (size_t i = 0; i < bar->GetButtonCount(); ++i) {
                    wxRibbonButtonBarButtonBase* button = bar->GetItem(i);
                    const int id = bar->GetItemId(button);
                    if (!frame->Core().GetCommandState(id).enabled) {
                        continue;
                    }
                    wxRect rect = bar->GetItemRect(id);
                    rect.SetPosition(ribbon->ScreenToClient(bar->ClientToScreen(rect.GetPosition())));
                    // The label below a large picture, or right of a small one.
                    const bool large = rect.height > 40;
                    const wxRect label = large ? wxRect(rect.x + 2, rect.y + 36, rect.width - 4, rect.height - 38)
                                               : wxRect(rect.x + 22, rect.y + 2, rect.width - 24, rect.height - 4);
                    const RibbonElement* element = frame->Core().Ribbon().FindInCategory(category, id);
                    const std::string what = name + ", button " +
                                             (element ? platform::ToUtf8(element->caption) : std::to_string(id)) +
                                             (large ? " (large)" : " (small)");
                    check(image, label, what, kReadableText);
                    // Its picture: above a large button's label, left of a small one's.
                    const wxRect picture = large ? wxRect(rect.x + 2, rect.y + 2, rect.width - 4, 34)
                                                 : wxRect(rect.x + 2, rect.y + 2, 19, rect.height - 4);
                    check(image, picture, what + ", its picture", kReadablePicture);
                }
            }
        }
    }
    frame->Destroy();
    gui_tests::Settle();
    CQuorvantelixApp::SetCurrentProjectName(L"");
    Config::ReleaseInstance();
    return unreadable;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("ribbon-contrast", RibbonContrastChild);

TEST(RibbonContrastTest, EveryRibbonTextAndPictureIsReadableUnderTheLightAndTheDarkTheme) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    for (const char* theme : {"Adwaita", "Adwaita:dark"}) {
        EXPECT_EQ(testing_support::RunChild("ribbon-contrast", {theme}), 0) << theme;
    }
}

} // namespace

// The attribute pane under a dark desktop theme: where it fixes a background
// colour it fixes the text colour too, so every row, greyed and read-only
// ones included, and the description stay readable. Run in a child process of
// its own, since the theme is chosen as the toolkit starts.
#include "attributes/gui/AttributePaneSkin.h"

#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using attributes::AttributeListControl;

double Luminance(const wxColour& c) {
    return (0.2126 * c.Red() + 0.7152 * c.Green() + 0.0722 * c.Blue()) / 255.0;
}

// The contrast of an area's ink against its background: the area's most
// frequent colour is taken as the background, the pixel farthest from it in
// brightness as the ink. 0 when the area holds one colour only.
double InkContrast(const wxImage& image, const wxRect& area) {
    std::map<unsigned long, int> counts;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            ++counts[(static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
                     (static_cast<unsigned long>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y)];
        }
    }
    const auto background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
    const wxColour back((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    double contrast = 0.0;
    for (const auto& [colour, count] : counts) {
        const wxColour ink((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
        contrast = std::max(contrast, std::abs(Luminance(ink) - Luminance(back)));
    }
    return contrast;
}

// The pane with a plain, a greyed and a read-only row, drawn under the dark
// theme; the exit code counts the rows (and the description) whose text does
// not stand out from its cell.
int DarkPaneChild(const std::vector<std::string>&) {
    setenv("GTK_THEME", "Adwaita:dark", 1);
    static int argc = 1;
    static char name[] = "gui_attributes_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        return 100;
    }
    testing_support::TestHome home;
    Config::Instance()->SetLanguage(L"NL");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(420, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    auto group = AttributeListControl::MakeGroup(L"Lichtpunt");
    auto plain = AttributeListControl::MakeProperty(L"Label", L"L1", L"Het label van het lichtpunt.");
    auto greyed = AttributeListControl::MakeProperty(L"Kring", L"K1:A1", L"");
    greyed->enabled = false;
    auto readOnly = AttributeListControl::MakeProperty(L"Type", L"Spot", L"");
    const std::int32_t ids[] = {plain->id, greyed->id, readOnly->id};
    group->AddSubItem(std::move(plain));
    group->AddSubItem(std::move(greyed));
    group->AddSubItem(std::move(readOnly));
    skin->View().Grid().AddProperty(std::move(group));
    for (int i = 0; i < 10; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(20);
    }
    wxPropertyGrid* grid = skin->Grid();
    // The first row clicked, as a user would, so that the description shows its text.
    wxPGProperty* first = grid->GetPropertyByName(wxString::Format("p%d", ids[0]));
    if (!first) {
        return 101;
    }
    const wxRect firstRect = grid->GetPropertyRect(first, first);
    wxUIActionSimulator mouse;
    mouse.MouseMove(
        grid->ClientToScreen(wxPoint(firstRect.GetLeft() + 30, firstRect.GetTop() + firstRect.GetHeight() / 2)));
    mouse.MouseClick();
    for (int i = 0; i < 10; ++i) {
        wxYield();
        wxMilliSleep(20);
    }
    if (grid->GetSelection() != first) {
        return 103;
    }
    auto capture = [](wxWindow* window) {
        wxClientDC source(window);
        const wxSize size = window->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.GetWidth(), size.GetHeight(), &source, 0, 0);
        target.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    const wxImage rows = capture(grid);
    int unreadable = 0;
    for (std::int32_t id : {ids[1], ids[2]}) {
        wxPGProperty* shown = grid->GetPropertyByName(wxString::Format("p%d", id));
        if (!shown) {
            return 101;
        }
        const wxRect rect = grid->GetPropertyRect(shown, shown);
        const int splitter = grid->GetSplitterPosition();
        const wxRect value(splitter + 2, rect.GetTop() + 1, rect.GetRight() - splitter - 4, rect.GetHeight() - 2);
        if (InkContrast(rows, value) < 0.35) {
            ++unreadable;
        }
    }
    // The description's texts are windows of their own over the manager's
    // background: their ink against that background.
    wxWindow* manager = grid->GetParent();
    int descriptions = 0;
    for (wxWindow* child : manager->GetChildren()) {
        if (child != grid && wxDynamicCast(child, wxStaticText)) {
            ++descriptions;
            if (std::abs(Luminance(child->GetForegroundColour()) - Luminance(manager->GetBackgroundColour())) < 0.35) {
                ++unreadable;
            }
        }
    }
    if (descriptions == 0) {
        return 102;
    }
    // And as drawn: the area below the rows shows the selected row's description, readable.
    const wxImage whole = capture(manager);
    const wxRect rowsArea = grid->GetRect();
    // Inside the box's frame, whose line would stand out from an empty box too.
    const wxRect descriptionArea =
        wxRect(0, rowsArea.GetBottom() + 1, whole.GetWidth(), whole.GetHeight() - rowsArea.GetBottom() - 1).Deflate(6);
    if (descriptionArea.GetHeight() <= 0 || InkContrast(whole, descriptionArea) < 0.35) {
        ++unreadable;
    }
    if (const char* shot = std::getenv("QV_PANE_SCREENSHOT")) {
        wxInitAllImageHandlers();
        whole.SaveFile(shot, wxBITMAP_TYPE_PNG);
    }
    frame->Destroy();
    Config::ReleaseInstance();
    return unreadable;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("dark-pane", DarkPaneChild);

TEST(AttributePaneThemeTest, UnderADarkThemeEveryRowAndTheDescriptionStayReadable) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    EXPECT_EQ(testing_support::RunChild("dark-pane", {}), 0);
}

} // namespace

// The main window on the screen: every tab shown in turn, the appliance menu
// opened from its drop-down button, and the ribbon put into French. Each step
// leaves a screenshot of the frame alone under screenshots/ in the test's
// working folder, to be looked at.
#include "FrameTestSupport.h"
#include "app/AppIcon.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/gui/AboutDlgSkin.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "common/UseConditionsDlg.h"
#include "platform/AppFolders.h"
#include "platform/gui/WxUiServices.h"
#include "settings/BuiltInFiles.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace command_ids;

namespace {

using gui_tests::AcceptTermsBefore;
using gui_tests::EnsureToolkit;
using gui_tests::Settle;

std::filesystem::path ShotFolder() {
    std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// The toolkit's and cairo's drawing calls, looked up in the running program
// (both come with the GUI library).
struct ToolkitDrawing {
    ToolkitDrawing() {
        Find(draw, "gtk_widget_draw");
        Find(width, "gtk_widget_get_allocated_width");
        Find(height, "gtk_widget_get_allocated_height");
        Find(toplevel, "gtk_widget_get_toplevel");
        Find(gdkWindow, "gtk_widget_get_window");
        Find(origin, "gdk_window_get_origin");
        Find(createSurface, "cairo_image_surface_create");
        Find(create, "cairo_create");
        Find(translate, "cairo_translate");
        Find(save, "cairo_save");
        Find(restore, "cairo_restore");
        Find(destroy, "cairo_destroy");
        Find(writePng, "cairo_surface_write_to_png");
        Find(destroySurface, "cairo_surface_destroy");
    }
    template <typename F> void Find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        ok = ok && function != nullptr;
    }
    // Where a top-level window's widget stands on the screen.
    wxPoint Origin(void* window) const {
        int x = 0;
        int y = 0;
        origin(gdkWindow(window), &x, &y);
        return {x, y};
    }

    bool ok = true;
    void (*draw)(void*, void*) = nullptr;
    int (*width)(void*) = nullptr;
    int (*height)(void*) = nullptr;
    void* (*toplevel)(void*) = nullptr;
    void* (*gdkWindow)(void*) = nullptr;
    int (*origin)(void*, int*, int*) = nullptr;
    void* (*createSurface)(int, int, int) = nullptr;
    void* (*create)(void*) = nullptr;
    void (*translate)(void*, double, double) = nullptr;
    void (*save)(void*) = nullptr;
    void (*restore)(void*) = nullptr;
    void (*destroy)(void*) = nullptr;
    int (*writePng)(void*, const char*) = nullptr;
    void (*destroySurface)(void*) = nullptr;
};

// A screenshot of the frame alone as a PNG, with the menu that stands open over
// it: drawn by the toolkit itself, so no other window on the display (another
// test's dialog) gets into the picture. True when one was written.
bool Screenshot(wxWindow* frame, const std::string& name, wxMenu* openMenu = nullptr) {
    static const ToolkitDrawing gtk;
    if (!gtk.ok) {
        return false;
    }
    constexpr int kRgb24 = 1;
    constexpr int kWritten = 0;
    void* window = frame->GetHandle();
    const wxPoint frameOrigin = gtk.Origin(window);
    void* surface = gtk.createSurface(kRgb24, gtk.width(window), gtk.height(window));
    void* cr = gtk.create(surface);
    gtk.draw(window, cr);
    if (openMenu) {
        void* popup = gtk.toplevel(openMenu->m_menu);
        const wxPoint at = gtk.Origin(popup) - frameOrigin;
        gtk.save(cr);
        gtk.translate(cr, at.x, at.y);
        gtk.draw(popup, cr);
        gtk.restore(cr);
    }
    gtk.destroy(cr);
    const std::filesystem::path file = ShotFolder() / (name + ".png");
    std::filesystem::remove(file);
    const bool written = gtk.writePng(surface, file.string().c_str()) == kWritten;
    gtk.destroySurface(surface);
    return written && std::filesystem::exists(file) && std::filesystem::file_size(file) > 0;
}

class MainFrameSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureToolkit());
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        AcceptTermsBefore();
        // A project is open, so that every tab shows its own page kind.
        CQuorvantelixApp::SetCurrentProjectName(L"Villa");
        std::filesystem::create_directories(platform::ProjectsFolder() / "Villa");
        // One page of each kind, so that no tab starts its new-page command.
        for (const char* page : {"Verdeelkast_A.txt", "SELV_Domo.txt", "Ontwerp_Kast.txt", "Grondplan_Kelder.txt",
                                 "Situatieschema_Kelder_Hal.txt", "Table_Buiten.txt"}) {
            std::ofstream(platform::ProjectsFolder() / "Villa" / page) << "x";
        }
        frame = new MainFrame();
        wxTheApp->SetTopWindow(frame);
        frame->Activate();
        for (std::int32_t kind = 1; kind <= 7; ++kind) {
            frame->Core().RebuildPageMenus(kind);
        }
        frame->ShowMaximised();
        Settle();
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            Settle();
        }
        CQuorvantelixApp::SetCurrentProjectName(L"");
        Config::ReleaseInstance();
    }

    testing_support::TestHome home;
    MainFrame* frame = nullptr;
};

TEST_F(MainFrameSkinTest, ShowsEveryTabThenOpensTheApplianceMenu) {
    const wxString expectedTabs[] = {"Home",           "Verdeelkast",          "Domotica", "Ontwerp", "Grondplan",
                                     "Situatieschema", L"E\u00E9ndraadschema", "Tabel"};
    for (std::int32_t category = 0; category < ribbon_categories::kCount; ++category) {
        frame->SetActiveCategory(category);
        frame->Core().OnChangeRibbonCategory();
        Settle();
        EXPECT_EQ(frame->ActiveCategory(), category);
        EXPECT_EQ(frame->RibbonBar()->GetPage(static_cast<size_t>(category))->GetLabel(), expectedTabs[category]);
        EXPECT_TRUE(Screenshot(frame, "tab" + std::to_string(category)));
    }

    // The appliance button's drop-down, opened by a click on it as a user would.
    frame->SetActiveCategory(ribbon_categories::kSituationPlans);
    Settle();
    wxRibbonButtonBar* bar = frame->ButtonBarOf(ribbon_categories::kSituationPlans, ID_TOESTEL);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->MakeMenu(ribbon_categories::kSituationPlans, ID_TOESTEL)->GetMenuItemCount(), 18u);
    const wxRect button = bar->GetItemRect(ID_TOESTEL);
    const wxPoint target = bar->ClientToScreen(button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
    // The menu as it opens, so that its window can be drawn over the frame's.
    wxMenu* openMenu = nullptr;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        openMenu = event.GetMenu();
        event.Skip();
    });
    bool menuShot = false;
    wxTimer whileOpen;
    whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        menuShot = openMenu && Screenshot(frame, "dropdown", openMenu);
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    whileOpen.StartOnce(700);
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    Settle();
    mouse.MouseClick();
    for (int i = 0; i < 60 && !menuShot; ++i) {
        Settle();
    }
    EXPECT_TRUE(menuShot) << "the menu was not open long enough to be seen";
    Settle();

    // The ribbon in French, as the language box would put it.
    Config::Instance()->SetLanguage(L"FR");
    frame->Core().ApplyRibbonLanguage(L"NL");
    Settle();
    EXPECT_EQ(frame->RibbonBar()->GetPage(1)->GetLabel(), "Tableau de Distribution");
    EXPECT_TRUE(Screenshot(frame, "french"));
    wxComboBox* language = frame->ComboOf(ribbon_categories::kHome, ID_CHANGELANGUAGE);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->GetValue(), "FR");
}

TEST_F(MainFrameSkinTest, OnANarrowerScreenNoPanelStaysFoldedBesideRoomForIt) {
    Config::Instance()->SetLanguage(L"FR");
    frame->Core().ApplyRibbonLanguage(L"NL");
    frame->SetSize(1280, 800);
    Settle();
    for (std::int32_t category = 0; category < ribbon_categories::kCount; ++category) {
        frame->SetActiveCategory(category);
        Settle();
        wxRibbonPage* page = frame->RibbonBar()->GetPage(static_cast<size_t>(category));
        std::vector<wxRibbonPanel*> panels;
        int used = 0;
        for (wxWindow* child : page->GetChildren()) {
            if (auto* panel = wxDynamicCast(child, wxRibbonPanel)) {
                panels.push_back(panel);
                used = std::max(used, panel->GetRect().GetRight() + 1);
            }
        }
        const int free = page->GetClientSize().GetWidth() - used;
        for (wxRibbonPanel* panel : panels) {
            if (panel->IsMinimised()) {
                const int opening = panel->GetNextLargerSize(wxHORIZONTAL).GetWidth() - panel->GetSize().GetWidth();
                EXPECT_GT(opening, free) << "tab " << category << ", panel " << panel->GetLabel();
                EXPECT_TRUE(panel->GetMinimisedIcon().IsOk())
                    << "a folded panel shows a picture: tab " << category << ", panel " << panel->GetLabel();
                continue;
            }
            // An open panel shows its buttons.
            for (wxWindow* content : panel->GetChildren()) {
                EXPECT_GT(content->GetSize().GetHeight(), 0) << "tab " << category << ", panel " << panel->GetLabel();
            }
        }
        Screenshot(frame, "narrow" + std::to_string(category));
    }
}

TEST_F(MainFrameSkinTest, AModalWindowTakesTheLitButtonAndItsTooltipOffTheRibbon) {
    frame->SetActiveCategory(ribbon_categories::kHome);
    Settle();
    wxRibbonButtonBar* bar = frame->ButtonBarOf(ribbon_categories::kHome, ID_AUTOSAVE);
    ASSERT_NE(bar, nullptr);
    const wxRect button = bar->GetItemRect(ID_AUTOSAVE);
    wxUIActionSimulator mouse;
    mouse.MouseMove(bar->ClientToScreen(button.GetPosition() + wxPoint(button.width / 2, button.height / 2)));
    Settle();
    ASSERT_NE(bar->GetHoveredItem(), nullptr) << "the pointer lights the button";
    ASSERT_NE(bar->GetToolTip(), nullptr) << "and the bar has its tooltip";
    // A dialog of a form, as every dialog of the program is shown, that looks at the bar while it is up.
    bool seen = false;
    wxRibbonButtonBarButtonBase* litMeanwhile = nullptr;
    wxToolTip* tipMeanwhile = nullptr;
    platform::gui::RegisterDialogSkin("ModalProbe", [&](platform::DialogForm&, wxWindow* parent) {
        wxDialog dialog(parent, wxID_ANY, "probe", wxDefaultPosition, wxSize(200, 100));
        wxTimer whileOpen;
        whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            seen = true;
            litMeanwhile = bar->GetHoveredItem();
            tipMeanwhile = bar->GetToolTip();
            dialog.EndModal(wxID_OK);
        });
        whileOpen.StartOnce(300);
        dialog.ShowModal();
        return platform::DialogResult::Ok;
    });
    struct Probe : platform::DialogForm {
        std::string FormName() const override { return "ModalProbe"; }
    } probe;
    platform::gui::WxUiServices ui;
    platform::SetUi(&ui);
    ui.ShowDialog(probe);
    platform::SetUi(nullptr);
    EXPECT_TRUE(seen) << "the dialog was shown";
    EXPECT_EQ(litMeanwhile, nullptr) << "no button stays lit under the box";
    EXPECT_EQ(tipMeanwhile, nullptr) << "no tooltip stays over the box";
}

// A button whose command opened a menu or a dialog is not left lit once that
// has closed with the pointer elsewhere, nor the title of any panel: the
// ribbon heard nothing of the pointer while the menu or the dialog had it.
TEST_F(MainFrameSkinTest, NoButtonStaysLitAfterTheMenuOrDialogItOpenedHasClosed) {
    struct Case {
        const char* name;
        std::int32_t category;
        std::int32_t command;
    } cases[] = {{"the situation plans' page menu", ribbon_categories::kSituationPlans, ID_PAGINAS_SITUATIESCHEMA},
                 {"the company data dialog", ribbon_categories::kHome, ID_MODIFY_OWNER_DATA}};
    wxUIActionSimulator mouse;
    const wxPoint elsewhere = frame->Canvas()->GetScreenPosition() + wxPoint(300, 300);
    // The dialog is answered as the user would: the pointer goes to it, away from the ribbon.
    platform::gui::RegisterDialogSkin("CConfigInputDlg", [&](platform::DialogForm&, wxWindow* parent) {
        wxDialog dialog(parent, wxID_ANY, "probe", wxDefaultPosition, wxSize(200, 100));
        wxTimer whileOpen;
        whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            mouse.MouseMove(elsewhere);
            dialog.EndModal(wxID_CANCEL);
        });
        whileOpen.StartOnce(300);
        dialog.ShowModal();
        return platform::DialogResult::Cancel;
    });
    platform::gui::WxUiServices ui;
    platform::SetUi(&ui);
    for (const Case& c : cases) {
        frame->SetActiveCategory(c.category);
        frame->Core().OnChangeRibbonCategory();
        Settle();
        wxRibbonButtonBar* bar = frame->ButtonBarOf(c.category, c.command);
        ASSERT_NE(bar, nullptr) << c.name;
        const wxRect button = bar->GetItemRect(c.command);
        mouse.MouseMove(bar->ClientToScreen(button.GetPosition() + wxPoint(button.width / 2, button.height / 2)));
        Settle();
        ASSERT_NE(bar->GetHoveredItem(), nullptr) << c.name << ": the pointer lights the button";
        // A menu is left as the user leaves it: the pointer goes to the page, Escape closes it.
        wxTimer menuOpen;
        menuOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            mouse.MouseMove(elsewhere);
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        if (c.command == ID_PAGINAS_SITUATIESCHEMA) {
            menuOpen.StartOnce(400);
        }
        mouse.MouseClick();
        Settle(10);
        menuOpen.Stop();
        EXPECT_EQ(bar->GetHoveredItem(), nullptr) << c.name << ": a button stays lit";
        EXPECT_EQ(bar->GetActiveItem(), nullptr) << c.name << ": a button stays pressed";
        // Nor is a panel's title left lit, on this tab or another.
        for (std::int32_t category = 0; category < static_cast<std::int32_t>(frame->Core().Ribbon().categories.size());
             ++category) {
            for (wxWindow* child : frame->RibbonBar()->GetPage(category)->GetChildren()) {
                if (auto* panel = wxDynamicCast(child, wxRibbonPanel)) {
                    EXPECT_FALSE(panel->IsHovered()) << c.name << ": the title of panel " << panel->GetLabel()
                                                     << " of tab " << category << " stays lit";
                }
            }
        }
        mouse.MouseMove(elsewhere);
        Settle();
    }
    platform::SetUi(nullptr);
}

TEST_F(MainFrameSkinTest, TheWindowShowsTheProgramsOwnIconAtEverySizeItIsDrawnIn) {
    const wxIconBundle icons = frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), AppIconPictures().size());
    for (const AppIconPicture& picture : AppIconPictures()) {
        const wxIcon icon = icons.GetIconOfExactSize(wxSize(picture.size, picture.size));
        ASSERT_TRUE(icon.IsOk()) << picture.size;
        const wxImage image = wxBitmap(icon).ConvertToImage();
        // A rounded tile: the corner is see-through, the middle blue.
        ASSERT_TRUE(image.HasAlpha()) << picture.size;
        EXPECT_EQ(image.GetAlpha(0, 0), 0) << picture.size;
        EXPECT_EQ(image.GetAlpha(picture.size / 2, picture.size / 2), 255) << picture.size;
    }
}

TEST_F(MainFrameSkinTest, TheCreditLineKeepsRoomForItsWholeTextAtEverySize) {
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    auto room = [&] {
        wxRect field;
        status->GetFieldRect(1, field);
        return field.width;
    };
    const int text = status->GetTextExtent(status->GetStatusText(1)).GetWidth();
    const wxSize full = frame->GetSize();
    EXPECT_GE(room(), text);
    // Not maximised, the size grip takes the end of the last field (its rectangle leaves the grip out).
    frame->Maximize(false);
    frame->SetSize(1024, 700);
    Settle();
    EXPECT_GE(room(), text);
    frame->SetSize(full);
    Settle();
    EXPECT_GE(room(), text);
    EXPECT_EQ(status->GetStatusText(1), platform::gui::ToWx(CMainFrame::CreditLine()));
}

TEST_F(MainFrameSkinTest, APageMenuAndThePercentageBoxesShowTheModel) {
    for (const char* file : {"Grondplan_Kelder.txt", "Grondplan_KabelTrace_Tuin.txt"}) {
        std::ofstream(platform::ProjectsFolder() / "Villa" / file) << "x";
    }
    frame->Core().RebuildPageMenus(4);
    std::unique_ptr<wxMenu> menu = frame->MakeMenu(ribbon_categories::kFloorPlans, ID_PAGINAS_GRONDPLAN);
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Kelder");
    EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabelText(), "Tuin");
    EXPECT_TRUE(menu->FindItemByPosition(1)->GetBitmap().IsOk()) << "a cable-route plan has its picture";

    frame->SetActiveCategory(ribbon_categories::kFloorPlans);
    frame->Core().OnChangeRibbonCategory();
    frame->Core().OnZoomStep(-3);
    Settle();
    EXPECT_EQ(frame->ComboOf(ribbon_categories::kFloorPlans, ID_ZOOM)->GetValue(), "70%");

    frame->SetActiveCategory(ribbon_categories::kSingleLine);
    frame->Core().OnChangeRibbonCategory();
    frame->Core().OnDiagramScaleRange(80, 137);
    Settle();
    wxComboBox* scale = frame->ComboOf(ribbon_categories::kSingleLine, ID_WEERGAVE);
    EXPECT_EQ(scale->GetValue(), "80%");
    ASSERT_EQ(scale->GetCount(), 10u);
    EXPECT_EQ(scale->GetString(0), "137%");
}

TEST_F(MainFrameSkinTest, ACheckButtonShowsTheStateOfItsCommandAfterAClick) {
    // The background check box: the floor plan shown has no background to show.
    frame->SetActiveCategory(ribbon_categories::kFloorPlans);
    frame->Core().OnChangeRibbonCategory();
    Settle();
    wxRibbonButtonBar* bar = frame->ButtonBarOf(ribbon_categories::kFloorPlans, ID_SHOWPDF);
    ASSERT_NE(bar, nullptr);
    const wxRect button = bar->GetItemRect(ID_SHOWPDF);
    ASSERT_FALSE(frame->Core().GetCommandState(ID_SHOWPDF).checked);
    // Pictures taken with the pointer on the page, so that no button is lit.
    wxUIActionSimulator mouse;
    const wxPoint onThePage = frame->Canvas()->GetScreenPosition() + wxPoint(300, 300);
    const wxPoint onTheButton =
        bar->ClientToScreen(button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
    // Both pictures follow the same way of the pointer, over the button and
    // back, so that the panels' hover frames match.
    mouse.MouseMove(onTheButton);
    Settle();
    mouse.MouseMove(onThePage);
    Settle();
    ASSERT_TRUE(Screenshot(frame, "check-before"));
    mouse.MouseMove(onTheButton);
    Settle();
    mouse.MouseClick();
    Settle();
    mouse.MouseMove(onThePage);
    Settle();
    ASSERT_TRUE(Screenshot(frame, "check-after"));
    auto bytes = [](const char* name) {
        std::ifstream in(ShotFolder() / (std::string(name) + ".png"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_TRUE(bytes("check-before") == bytes("check-after")) << "the button stays unchecked, as its command says";
}

TEST_F(MainFrameSkinTest, ATabChangeKeepsTheButtonsUnderThePointer) {
    frame->SetActiveCategory(ribbon_categories::kHome);
    Settle();
    wxRibbonButtonBar* bar = frame->ButtonBarOf(ribbon_categories::kHome, ID_AUTOSAVE);
    ASSERT_NE(bar, nullptr);
    const wxRect button = bar->GetItemRect(ID_AUTOSAVE);
    wxUIActionSimulator mouse;
    // The pointer lights a button: the bar keeps a pointer to it.
    mouse.MouseMove(bar->ClientToScreen(button.GetPosition() + wxPoint(button.width / 2, button.height / 2)));
    Settle();
    wxRibbonButtonBarButtonBase* before = bar->GetItemById(ID_AUTOSAVE);
    frame->ShowRibbonChanges();
    Settle();
    EXPECT_EQ(bar->GetItemById(ID_AUTOSAVE), before) << "an unchanged bar is not rebuilt";
    // A new language changes the captions: the bar is rebuilt under the
    // pointer, and moving on over it must find no freed button.
    frame->Core().ApplyRibbonLanguage(L"FR");
    Settle();
    mouse.MouseMove(bar->ClientToScreen(button.GetPosition() + wxPoint(button.width / 2 + 2, button.height / 2)));
    Settle();
    mouse.MouseMove(frame->Canvas()->GetScreenPosition() + wxPoint(300, 300));
    Settle();
    frame->Core().ApplyRibbonLanguage(L"NL");
    Settle();
    EXPECT_NE(bar->GetItemById(ID_AUTOSAVE), nullptr);
}

TEST_F(MainFrameSkinTest, ThePadFollowsTheDrawingPaneWhileHidden) {
    frame->SetActiveCategory(ribbon_categories::kBoxes);
    frame->Core().OnChangeRibbonCategory();
    frame->Canvas()->SetFocus();
    Settle();
    EXPECT_EQ(frame->Core().GetActivePane(), CMainFrame::Pane::View);
    // The pad follows the drawing pane, 8 pixels to its left, though it is hidden.
    ASSERT_NE(frame->PositionPad(), nullptr);
    EXPECT_FALSE(frame->PositionPad()->IsShown());
    const wxPoint pane = frame->Canvas()->GetScreenPosition();
    EXPECT_EQ(frame->PositionPad()->GetPosition(), wxPoint(pane.x - 8, pane.y));
}

TEST_F(MainFrameSkinTest, TheAboutBoxShowsTheFormsTexts) {
    Config::Instance()->SetLanguage(L"EN");
    AboutDlg form;
    AboutDlgSkin skin(frame, form);
    skin.Show();
    Settle();
    EXPECT_EQ(skin.VersionText()->GetLabel(), platform::gui::ToWx(form.GetVersionText()));
    EXPECT_EQ(skin.LogButton()->GetLabel(), "Get Log");
    EXPECT_TRUE(Screenshot(&skin, "about"));
    skin.Hide();
}

} // namespace

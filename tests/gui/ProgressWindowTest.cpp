// The windows a project's load shows over the main window: the progress window
// belongs to the main window (centred on it, in front of it, with its icons and
// no buttons of its own), and a short message box that follows, or a narrow
// dialog, is wide enough for its title. Under the progress window the drawing
// pane is painted once, when the load has ended.
#include "FrameTestSupport.h"
#include "app/CQuorvantelixApp.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "platform/gui/ProgramDialog.h"
#include "platform/gui/WxUiServices.h"
#include "support/BuildPaths.h"
#include "support/TestHome.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/iconbndl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gui_tests::Settle;

// Calls looked up in the running program by name: `ok` stays true while
// every one is found.
struct RunningCalls {
    template <typename F> void Find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        ok = ok && function != nullptr;
    }
    bool ok = true;
};

// The toolkit's window calls.
struct ToolkitWindows : RunningCalls {
    ToolkitWindows() {
        Find(transientFor, "gtk_window_get_transient_for");
        Find(gdkWindow, "gtk_widget_get_window");
        Find(decorations, "gdk_window_get_decorations");
        Find(listToplevels, "gtk_window_list_toplevels");
        Find(listFree, "g_list_free");
        Find(typeName, "g_type_name_from_instance");
        Find(allocatedWidth, "gtk_widget_get_allocated_width");
        Find(respond, "gtk_dialog_response");
        Find(title, "gtk_window_get_title");
        Find(typeHint, "gtk_window_get_type_hint");
        Find(deletable, "gtk_window_get_deletable");
    }
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    void* OpenMessageDialog() const {
        void* found = nullptr;
        List* windows = listToplevels();
        for (List* item = windows; item; item = item->next) {
            if (std::string(typeName(item->data)) == "GtkMessageDialog") {
                found = item->data;
            }
        }
        listFree(windows);
        return found;
    }

    static constexpr int kMinimise = 1 << 5;
    static constexpr int kMaximise = 1 << 6;
    static constexpr int kOk = -5;
    static constexpr int kUtility = 5;
    void* (*transientFor)(void*) = nullptr;
    void* (*gdkWindow)(void*) = nullptr;
    int (*decorations)(void*, int*) = nullptr;
    List* (*listToplevels)() = nullptr;
    void (*listFree)(List*) = nullptr;
    const char* (*typeName)(void*) = nullptr;
    int (*allocatedWidth)(void*) = nullptr;
    void (*respond)(void*, int) = nullptr;
    const char* (*title)(void*) = nullptr;
    int (*typeHint)(void*) = nullptr;
    int (*deletable)(void*) = nullptr;
};

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gui_tests::EnsureToolkit());
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        ASSERT_TRUE(gtk.ok);
        gui_tests::AcceptTermsBefore();
        platform::SetUi(&ui);
        CQuorvantelixApp::SetCurrentProjectName(L"Villa");
        // Made and shown as the program makes it: the frame becomes the top window once it stands.
        frame = new MainFrame();
        wxTheApp->SetTopWindow(frame);
        frame->Activate();
        frame->ShowMaximised();
        Settle();
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            Settle();
        }
        platform::SetUi(nullptr);
        CQuorvantelixApp::SetCurrentProjectName(L"");
        Config::ReleaseInstance();
    }

    // The progress window on the screen: the dialog whose caption says the project loads.
    wxDialog* ShownProgress() const {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = wxDynamicCast(window, wxDialog);
            if (dialog && dialog->IsShown() && dialog->GetTitle() == "Villa Aan Het Laden") {
                return dialog;
            }
        }
        return nullptr;
    }

    // The job's advances, some 10 ms apart, as a load's are; the test makes
    // the program's event loop active, in which a load runs.
    void Advance(int times) {
        for (int i = 0; i < times; ++i) {
            wxMilliSleep(10);
            frame->Core().AdvanceProgress(advanced++ % 10, 10);
        }
    }

    // A job begun: the progress window shown and advanced a few times.
    void StartJob() {
        frame->Core().ShowProgressDialog(true);
        frame->Core().AdvanceProgress(0, 10);
        Advance(5);
    }

    int advanced = 0;
    testing_support::TestHome home;
    ToolkitWindows gtk;
    platform::gui::WxUiServices ui;
    MainFrame* frame = nullptr;
};

TEST_F(ProgressWindowTest, TheProgressWindowBelongsToTheMainWindowAtEveryLoad) {
    // Every load shows it anew, each time where the main window stands now.
    const wxRect shapes[] = {frame->GetScreenRect(), wxRect(200, 150, 900, 600)};
    for (int load = 0; load < 2; ++load) {
        frame->Core().ShowProgressDialog(true);
        frame->Core().AdvanceProgress(0, 10);
        Settle();
        wxDialog* progress = ShownProgress();
        ASSERT_NE(progress, nullptr) << "no progress window at load " << load;
        EXPECT_EQ(progress->GetParent(), frame);
        EXPECT_EQ(gtk.transientFor(progress->GetHandle()), frame->GetHandle())
            << "it stands in front of the main window";
        const wxRect main = frame->GetScreenRect();
        const wxRect shown = progress->GetScreenRect();
        const wxPoint offCentre = shown.GetPosition() + shown.GetSize() / 2 - (main.GetPosition() + main.GetSize() / 2);
        // A window manager's title bar may take a few pixels off one side.
        const int slack = frame->FromDIP(12);
        EXPECT_LE(std::abs(offCentre.x), slack) << "centred on the main window at load " << load;
        EXPECT_LE(std::abs(offCentre.y), slack) << "centred on the main window at load " << load;
        EXPECT_EQ(progress->GetIcons().GetIconCount(), frame->GetIcons().GetIconCount()) << "the program's icons";
        int decorations = 0;
        ASSERT_TRUE(gtk.decorations(gtk.gdkWindow(progress->GetHandle()), &decorations));
        EXPECT_EQ(decorations & (ToolkitWindows::kMinimise | ToolkitWindows::kMaximise), 0) << "no buttons of its own";
        EXPECT_FALSE(progress->HasFlag(wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER));
        EXPECT_EQ(gtk.typeHint(progress->GetHandle()), ToolkitWindows::kUtility) << "a tool window of the main window";
        EXPECT_FALSE(gtk.deletable(progress->GetHandle())) << "nothing to close";
        frame->Core().ShowProgressDialog(false);
        Settle();
        EXPECT_EQ(ShownProgress(), nullptr);
        // The main window moves before the next load.
        frame->Maximize(false);
        frame->SetSize(shapes[1]);
        Settle();
    }
}

// The window kept between loads: one dragged away during a load, or left
// where it stood while the main window moved, is centred again at the next.
TEST_F(ProgressWindowTest, TheProgressWindowIsCentredAgainAfterItWasDraggedOrTheMainWindowMoved) {
    struct Case {
        const char* what;
        bool dragged;
        wxRect mainWindow;
        // The bar needs this much more width while the window is hidden (as
        // another font or theme could make it).
        int widerBar = 0;
    };
    const Case cases[] = {
        {"shown again where it stood", false, wxRect()},
        {"dragged away", true, wxRect()},
        {"the main window moved", false, wxRect(240, 120, 900, 640)},
        {"dragged away and the main window moved", true, wxRect(80, 60, 1000, 700)},
        {"shown again where it stood, its bar needing more room", false, wxRect(), 160},
    };
    for (const Case& c : cases) {
        frame->Core().ShowProgressDialog(true);
        Settle();
        wxDialog* progress = ShownProgress();
        ASSERT_NE(progress, nullptr) << c.what;
        if (c.dragged) {
            progress->Move(progress->GetPosition() + wxPoint(150, 90));
            Settle();
        }
        frame->Core().ShowProgressDialog(false);
        Settle();
        if (c.widerBar != 0) {
            wxWindow* bar = progress->GetChildren().GetFirst()->GetData();
            bar->SetMinSize(wxSize(bar->GetSize().GetWidth() + c.widerBar, -1));
        }
        if (!c.mainWindow.IsEmpty()) {
            frame->Maximize(false);
            frame->SetSize(c.mainWindow);
            Settle();
        }
        frame->Core().ShowProgressDialog(true);
        Settle();
        progress = ShownProgress();
        ASSERT_NE(progress, nullptr) << c.what;
        const wxRect main = frame->GetScreenRect();
        const wxRect shown = progress->GetScreenRect();
        const wxPoint offCentre = shown.GetPosition() + shown.GetSize() / 2 - (main.GetPosition() + main.GetSize() / 2);
        const int slack = frame->FromDIP(12);
        EXPECT_LE(std::abs(offCentre.x), slack) << c.what;
        EXPECT_LE(std::abs(offCentre.y), slack) << c.what;
        const wxSize needed = progress->GetSizer()->GetMinSize();
        EXPECT_GE(progress->GetClientSize().GetWidth(), needed.GetWidth()) << c.what << ": the bar shown whole";
        // It stands as a fit to the screen's work area would place it.
        static_cast<platform::gui::ProgramDialog*>(progress)->FitToWorkArea();
        Settle();
        EXPECT_EQ(progress->GetScreenRect(), shown) << c.what;
        frame->Core().ShowProgressDialog(false);
        Settle();
    }
}

TEST_F(ProgressWindowTest, TheDrawingPaneIsPaintedOnceTheLoadHasEndedNotInItsMidst) {
    std::filesystem::copy(std::filesystem::path(QV_SOURCE_DIR) / "resources" / "demo", home.Projects() / "Villa",
                          std::filesystem::copy_options::recursive);
    int paints = 0;
    frame->Canvas()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    ASSERT_TRUE(frame->Core().OpenProject(L"Villa"));
    const int duringTheOpen = paints;
    Settle();
    EXPECT_EQ(duringTheOpen, 0) << "the page was painted before the load had ended";
    EXPECT_GE(paints, 1) << "the page the load ended on was not painted";
    EXPECT_FALSE(frame->Canvas()->View().SituatieSchemaPages.empty());
}

// A click on the project's line of the start page: the load holds the pane's
// repaints, and the page it ends on is painted once by the click, not also
// while the progress window goes. (What the window's going uncovers is
// repainted after the click, when a window manager tells of it.)
TEST_F(ProgressWindowTest, AnOpenFromTheStartPagePaintsTheDrawingPaneOnce) {
    std::filesystem::copy(std::filesystem::path(QV_SOURCE_DIR) / "resources" / "demo", home.Projects() / "Villa",
                          std::filesystem::copy_options::recursive);
    CQuorvantelixApp::SetCurrentProjectName(L"");
    CQuorvantelixView& view = frame->Canvas()->View();
    // The start page lists the project once it has been drawn since.
    view.RepaintNow();
    Settle();
    int paints = 0;
    frame->Canvas()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    // The middle of the first project line, from page units to the pane's pixels.
    const double scale = view.Zoom * view.FitFactor;
    const platform::Point line{view.PageOrigin.x + static_cast<std::int32_t>((view.FrameRect.left + 80) * scale),
                               view.PageOrigin.y + static_cast<std::int32_t>((view.PageRect.top + 365) * scale)};
    view.OnLButtonDown(InputModifiers{}, line);
    view.OnLButtonUp(InputModifiers{}, line);
    const int byTheClick = paints;
    Settle();
    ASSERT_EQ(CQuorvantelixApp::GetCurrentProjectName(), L"Villa");
    EXPECT_FALSE(view.SituatieSchemaPages.empty());
    EXPECT_EQ(byTheClick, 1);
}

// While the progress window is shown, a click and a key on the main window
// are dropped as the job's advances let the screen catch up, not carried out
// after the job; the progress window still takes its own clicks, and once it
// is gone the main window takes its input again.
TEST_F(ProgressWindowTest, InputToTheMainWindowDuringALoadIsDroppedAndTheProgressWindowTakesItsOwn) {
    int canvasPresses = 0;
    int canvasKeys = 0;
    frame->Canvas()->Bind(wxEVT_LEFT_DOWN, [&canvasPresses](wxMouseEvent& event) {
        ++canvasPresses;
        event.Skip();
    });
    frame->Canvas()->Bind(wxEVT_KEY_DOWN, [&canvasKeys](wxKeyEvent& event) {
        ++canvasKeys;
        event.Skip();
    });
    // A corner of the pane beside the page, where a click starts nothing.
    const wxPoint corner = frame->Canvas()->GetScreenPosition() + frame->FromDIP(wxPoint(6, 6));
    frame->Canvas()->SetFocus();
    Settle();
    // The job runs in the program's event loop, as a load does.
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);

    frame->Core().ShowProgressDialog(true);
    frame->Core().AdvanceProgress(0, 10);
    Advance(10);
    wxDialog* progress = ShownProgress();
    ASSERT_NE(progress, nullptr);
    int progressPresses = 0;
    std::vector<wxWindow*> progressWindows{progress};
    for (wxWindow* child : progress->GetChildren()) {
        progressWindows.push_back(child);
    }
    for (wxWindow* window : progressWindows) {
        window->Bind(wxEVT_LEFT_DOWN, [&progressPresses](wxMouseEvent& event) {
            ++progressPresses;
            event.Skip();
        });
    }
    wxUIActionSimulator input;
    input.MouseMove(corner);
    Advance(5);
    input.MouseClick();
    input.Char('a');
    Advance(20);
    EXPECT_EQ(canvasPresses, 0) << "a click on the main window was taken during the job";
    EXPECT_EQ(canvasKeys, 0) << "a key was taken during the job";
    input.MouseMove(progress->GetScreenRect().GetPosition() + progress->GetScreenRect().GetSize() / 2);
    Advance(5);
    input.MouseClick();
    Advance(20);
    EXPECT_GE(progressPresses, 1) << "the progress window no longer takes its own clicks";

    frame->Core().ShowProgressDialog(false);
    Settle();
    EXPECT_EQ(canvasPresses, 0) << "the click during the job was carried out after it";
    EXPECT_EQ(canvasKeys, 0) << "the key during the job was carried out after it";
    input.MouseMove(corner);
    Settle();
    input.MouseClick();
    Settle();
    EXPECT_EQ(canvasPresses, 1) << "the main window does not take a click after the job";
}

TEST_F(ProgressWindowTest, AShortMessageIsWideEnoughForItsTitle) {
    int width = 0;
    wxTimer whileOpen;
    whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (void* box = gtk.OpenMessageDialog()) {
            width = gtk.allocatedWidth(box);
            // Once it has taken its width.
            if (width > 1) {
                whileOpen.Stop();
                gtk.respond(box, ToolkitWindows::kOk);
            }
        }
    });
    whileOpen.Start(100);
    ui.ShowMessageBox(L"Quorvantelix", L"Gedaan!", platform::MessageIcon::None);
    whileOpen.Stop();
    // The title in the bold title font, beside the window manager's icon and three buttons.
    wxScreenDC screen;
    screen.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    const int title = screen.GetTextExtent("Quorvantelix").GetWidth();
    EXPECT_GE(width, title + frame->FromDIP(100)) << "the box is " << width << " pixels wide";
}

// A dialog of the program whose controls are narrower than its title (the
// French question after the parts list, "Elements Lâches ou Nomenclature") is
// made wide enough for the title, lays its controls out over that width and
// stays centred on the main window.
TEST_F(ProgressWindowTest, ANarrowDialogIsWideEnoughForItsTitle) {
    const wxString title = wxString::FromUTF8("Elements L\u00e2ches ou Nomenclature");
    int width = 0;
    int clientWidth = 0;
    int buttonRight = 0;
    int centre = 0;
    platform::gui::RegisterDialogSkin("NarrowProbe", [&](platform::DialogForm&, wxWindow* parent) {
        wxDialog dialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddStretchSpacer();
        auto* ok = new wxButton(&dialog, wxID_OK, "Ok");
        row->Add(ok, 0, wxALL, 4);
        dialog.SetSizerAndFit(row);
        dialog.CentreOnParent();
        wxTimer whileOpen;
        whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const wxRect shown = dialog.GetScreenRect();
            width = shown.width;
            centre = shown.x + shown.width / 2;
            clientWidth = dialog.GetClientSize().GetWidth();
            buttonRight = ok->GetRect().GetRight();
            dialog.EndModal(wxID_OK);
        });
        whileOpen.StartOnce(300);
        dialog.ShowModal();
        return platform::DialogResult::Ok;
    });
    struct Probe : platform::DialogForm {
        std::string FormName() const override { return "NarrowProbe"; }
    } probe;
    ui.ShowDialog(probe);
    wxScreenDC screen;
    screen.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    const int needed = screen.GetTextExtent(title).GetWidth() + frame->FromDIP(100);
    EXPECT_GE(width, needed) << "the dialog is " << width << " pixels wide";
    EXPECT_GE(buttonRight, clientWidth - frame->FromDIP(12)) << "its controls are laid out over the width";
    const wxRect main = frame->GetScreenRect();
    EXPECT_LE(std::abs(centre - (main.x + main.width / 2)), frame->FromDIP(12)) << "it stays centred";
}

} // namespace

// The window system's own calls, for a close asked of the main window as a
// window manager asks it (its title bar's close button, Alt+F4): a
// WM_PROTOCOLS client message naming WM_DELETE_WINDOW.
#include <X11/Xlib.h>

namespace {

struct WindowManagerClose : RunningCalls {
    WindowManagerClose() {
        Find(defaultDisplay, "gdk_display_get_default");
        Find(xdisplay, "gdk_x11_display_get_xdisplay");
        Find(xid, "gdk_x11_window_get_xid");
        Find(gdkWindow, "gtk_widget_get_window");
        Find(internAtom, "XInternAtom");
        Find(sendEvent, "XSendEvent");
        Find(flush, "XFlush");
    }
    void Ask(void* widget) const {
        Display* display = xdisplay(defaultDisplay());
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = xid(gdkWindow(widget));
        event.xclient.message_type = internAtom(display, "WM_PROTOCOLS", 0);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(internAtom(display, "WM_DELETE_WINDOW", 0));
        event.xclient.data.l[1] = 0; // CurrentTime
        sendEvent(display, event.xclient.window, 0, 0, &event);
        flush(display);
    }
    void* (*defaultDisplay)() = nullptr;
    Display* (*xdisplay)(void*) = nullptr;
    Window (*xid)(void*) = nullptr;
    void* (*gdkWindow)(void*) = nullptr;
    Atom (*internAtom)(Display*, const char*, int) = nullptr;
    int (*sendEvent)(Display*, Window, int, long, XEvent*) = nullptr;
    int (*flush)(Display*) = nullptr;
};

} // namespace

// The main window's close button pressed while the progress window is shown
// is input of another window too: dropped, not heard by the main window
// during the job and not carried out after it.
TEST_F(ProgressWindowTest, AWindowManagersCloseOfTheMainWindowDuringALoadIsDropped) {
    WindowManagerClose close;
    ASSERT_TRUE(close.ok);
    int closes = 0;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&closes](wxCloseEvent& event) {
        ++closes;
        event.Veto();
    });
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    StartJob();
    ASSERT_NE(ShownProgress(), nullptr);
    close.Ask(frame->GetHandle());
    Advance(20);
    EXPECT_EQ(closes, 0) << "the main window heard a close during the job";
    frame->Core().ShowProgressDialog(false);
    Settle();
    EXPECT_EQ(closes, 0) << "the close during the job was carried out after it";
    // Once the job is over, the main window hears its close again.
    close.Ask(frame->GetHandle());
    Settle();
    EXPECT_EQ(closes, 1) << "the main window does not hear a close after the job";
}

// A message box that opens while a job's advance lets the screen catch up
// (a timer's, or one a paint put off until after it) stands over the
// progress window as any message box does: it takes its own keys, and the
// user can answer it.
TEST_F(ProgressWindowTest, AMessageBoxOpenedDuringAnAdvanceTakesItsOwnInput) {
    struct Case {
        const char* what;
        bool byTimer;
    };
    for (const Case c : {Case{"a timer's", true}, Case{"one put off by a paint", false}}) {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        StartJob();
        ASSERT_NE(ShownProgress(), nullptr);
        bool shown = false;
        bool answeredByKey = false;
        // While the box stands: Return pressed for it, and should the box
        // not take it, the box answered by the toolkit so the test goes on.
        wxTimer press;
        wxTimer giveUp;
        press.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxUIActionSimulator input;
            input.Char(WXK_RETURN);
        });
        giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (void* box = gtk.OpenMessageDialog()) {
                gtk.respond(box, ToolkitWindows::kOk);
            }
        });
        const auto showBox = [&] {
            shown = ShownProgress() != nullptr;
            press.StartOnce(300);
            giveUp.StartOnce(3000);
            const auto before = std::chrono::steady_clock::now();
            platform::Ui().ShowMessageBox(L"Villa", L"Gedaan!", platform::MessageIcon::Information);
            answeredByKey = std::chrono::steady_clock::now() - before < std::chrono::milliseconds(2500);
            giveUp.Stop();
        };
        wxTimer opener;
        opener.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { showBox(); });
        if (c.byTimer) {
            opener.StartOnce(1);
        } else {
            frame->CallAfter(showBox);
        }
        Advance(30);
        frame->Core().ShowProgressDialog(false);
        Settle();
        opener.Stop();
        if (!shown) {
            // Not run during the job: nothing to check for this way in.
            std::fprintf(stderr, "%s message box was not opened during the job\n", c.what);
            continue;
        }
        EXPECT_TRUE(answeredByKey) << c.what << " message box did not take its Return during the job";
    }
}

#include "platform/gui/WxPlacement.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace platform::gui {
namespace {

// GTK's own calls for the window, looked up in the toolkit the program runs on
// (its headers are not needed for these two).
// Room kept above and below a dialog for the window manager's frame.
constexpr int kWindowFrameAllowance = 48;

template <typename F> F Gtk(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

void CentreOnScreenAsShown(wxTopLevelWindow& window) {
    using SetPosition = void (*)(void*, int);
    using MoveWindow = void (*)(void*, int, int);
    static const auto setPosition = Gtk<SetPosition>("gtk_window_set_position");
    static const auto moveWindow = Gtk<MoveWindow>("gtk_window_move");
    constexpr int kCentre = 1; // GTK_WIN_POS_CENTER
    if (setPosition && window.GetHandle()) {
        setPosition(window.GetHandle(), kCentre);
    }
    // A window manager that places a window without a parent by its own rule
    // (the top-left corner) is asked once more when the shown window has its
    // size. The request goes to GTK itself: the toolkit holds the centred place
    // as the window's own and would not ask for it again.
    constexpr int kLeastRealWidth = 50;
    auto centred = std::make_shared<bool>(false);
    window.Bind(wxEVT_SIZE, [&window, centred](wxSizeEvent& event) {
        event.Skip();
        const wxSize size = event.GetSize();
        if (*centred || !window.IsShown() || size.GetWidth() < kLeastRealWidth || !moveWindow) {
            return;
        }
        *centred = true;
        window.CallAfter([&window, size] {
            const int index = wxDisplay::GetFromWindow(&window);
            const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
            moveWindow(window.GetHandle(), area.GetLeft() + std::max(0, (area.GetWidth() - size.GetWidth()) / 2),
                       area.GetTop() + std::max(0, (area.GetHeight() - size.GetHeight()) / 2));
        });
    });
}

bool KeepInWorkArea(wxDialog& dialog) {
    wxWindow* parent = dialog.GetParent();
    int index = wxDisplay::GetFromWindow(parent ? parent : &dialog);
    if (index == wxNOT_FOUND) {
        index = 0;
    }
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    // The window manager's title bar and frame come on top of the client area.
    const int frame = dialog.FromDIP(kWindowFrameAllowance);
    wxSizer* content = dialog.GetSizer();
    if (!content) {
        return false;
    }
    // What the content asks for: the fitted size may already be cut to the screen.
    const wxSize needed = content->GetMinSize();
    const wxSize client(std::max(dialog.GetClientSize().GetWidth(), needed.GetWidth()), needed.GetHeight());
    if (client.GetHeight() + frame <= area.GetHeight()) {
        return false;
    }
    auto* body = new wxScrolledWindow(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    wxWindowList children = dialog.GetChildren();
    for (wxWindow* child : children) {
        if (child != body && !child->IsTopLevel()) {
            child->Reparent(body);
        }
    }
    dialog.SetSizer(nullptr, false);
    body->SetSizer(content);
    body->SetScrollRate(0, dialog.FromDIP(10));
    body->FitInside();
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(body, 1, wxEXPAND);
    dialog.SetSizer(outer);
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &dialog);
    const wxSize fitted(client.GetWidth() + std::max(scrollBar, 0), area.GetHeight() - frame);
    dialog.SetMinClientSize(wxSize(fitted.GetWidth(), std::min(fitted.GetHeight(), dialog.FromDIP(200))));
    dialog.SetClientSize(fitted);
    return true;
}

} // namespace platform::gui

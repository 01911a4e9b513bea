#include "platform/gui/WxPlacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace platform::gui {
namespace {

// GTK's own calls for the window, looked up in the toolkit the program runs on
// (its headers are not needed for these two).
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

} // namespace platform::gui

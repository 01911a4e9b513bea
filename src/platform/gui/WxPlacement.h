#pragma once

// Where a top-level window without a parent appears. wxWidgets centres such a
// window from the size it has before it is shown, and a window manager may
// place it by its own rule (the top-left corner) all the same; GTK's own
// centring places it from the size it has as it appears.

class wxDialog;
class wxTopLevelWindow;

namespace platform::gui {

// Has the window centred on the screen when it is shown: call before Show or ShowModal.
void CentreOnScreenAsShown(wxTopLevelWindow& window);

// A dialog laid out by its sizer that would be taller than the screen's work
// area (its buttons out of reach below the screen's edge) gets its content
// in a body that scrolls, and the height the work area leaves. Call once the
// dialog has its fitted size, before it is shown. True when it had to.
bool KeepInWorkArea(wxDialog& dialog);

} // namespace platform::gui

#pragma once

// Where a top-level window without a parent appears. wxWidgets centres such a
// window from the size it has before it is shown, and a window manager may
// place it by its own rule (the top-left corner) all the same; GTK's own
// centring places it from the size it has as it appears.

class wxTopLevelWindow;

namespace platform::gui {

// Has the window centred on the screen when it is shown: call before Show or ShowModal.
void CentreOnScreenAsShown(wxTopLevelWindow& window);

} // namespace platform::gui

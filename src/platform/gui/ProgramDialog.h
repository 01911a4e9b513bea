#pragma once

// A dialog of the program on the screen it opens on. Every skin's dialog is
// one, so that each of them, from a laptop's 1280 x 720 up:
// - lies within the work area of its screen (the screen less its panels): a
//   dialog whose fields need more room than that gets them in a body that
//   scrolls, with its row of closing buttons kept in view below the body,
//   and it never asks the window manager for a minimum size the screen
//   cannot give;
// - answers the keyboard as soon as it opens: the focus starts in its first
//   field, Enter presses the default button and Escape the cancel button (a
//   dialog without one ends as cancelled, as by its close box).
//   Enter stays with the field in a multi-line field (a new line), in a field
//   that takes Enter itself and on a button (which it presses).
// The toolkit's controls know their true size only once they are on screen,
// so the dialog is fitted once more right after it has been shown.

#include <wx/dialog.h>

class wxScrolledWindow;
class wxTopLevelWindow;

namespace platform::gui {

// The work area of the screen a window opens on: its parent's screen, else its own.
wxRect WorkAreaOf(const wxWindow& window);
// The largest size, as the window's own size counts it, that keeps the window
// with its frame within that work area (room for the window manager's title
// bar is kept while the window has not been framed yet).
wxSize LargestWindowSize(const wxTopLevelWindow& window);

class ProgramDialog : public wxDialog {
public:
    ProgramDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    int ShowModal() override;
    bool Show(bool show = true) override;

    // Sizes and places the dialog for the work area of its screen, as
    // described above; a skin that changed its layout while shown may call it
    // again. True when the dialog's body scrolls.
    bool FitToWorkArea();

    // The body that scrolls, once the dialog needed one; nullptr before.
    wxScrolledWindow* ScrollingBody() const { return body_; }

private:
    enum class Placement {
        KeepCentre, // centred where it stands now
        OnParent,   // centred over its parent, or on the work area without one
    };
    bool FitAndPlace(Placement placement);
    // The client size that shows every control whole.
    wxSize NeededClientSize() const;
    // Moves the fields into a body that scrolls, the row of closing buttons
    // (when the layout has one) below it.
    void MakeScrollingBody();
    void OnCharHook(wxKeyEvent& event);
    // Right after the dialog was shown, and once more when it has settled.
    void OnShown(bool settled);
    // The first field of the dialog that takes the focus, else its default
    // button; nullptr when nothing in it does.
    wxWindow* InitialFocus() const;

    wxScrolledWindow* body_ = nullptr;
    bool runningModal_ = false;
};

} // namespace platform::gui

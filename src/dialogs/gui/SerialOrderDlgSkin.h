#pragma once

// The window of the series-order dialog: the add panel, the selection panel,
// undo, redo and OK beside the preview, laid out as dialog 824 places them in
// dialog units, with a caption but no close box. It forwards every click,
// selection and typed text to SerialOrderDlg and shows the form's state
// after each. While it is shown a filter hands the form every left click in
// the dialog before the control gets it, and a key hook keeps Enter and
// Escape from closing it: OK is the only way out. The preview panel only
// paints the form's preview through a device context over its own cairo one.

#include "dialogs/SerialOrderDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <map>

class wxButton;
class wxComboBox;
class wxStaticBox;
class wxStaticText;

class SerialOrderDlgSkin : public platform::gui::ProgramDialog, private wxEventFilter {
public:
    SerialOrderDlgSkin(SerialOrderDlg& form, wxWindow* parent);
    ~SerialOrderDlgSkin() override;

    wxWindow* Preview() const { return preview_; }

private:
    int FilterEvent(wxEvent& event) override;
    // Shows the form's texts, lists, selections and control states, repaints
    // the preview, gives OK the focus and starts the timer when the form asked.
    void Sync();
    wxWindow* Place(wxWindow* control, int x, int y, int width, int height);
    void OnPaintPreview();

    SerialOrderDlg& form_;
    std::map<int, wxWindow*> controls_;
    wxWindow* preview_ = nullptr;
    wxTimer timer_;
    std::int32_t focusRequests_ = 0;
    // Set while Sync writes the controls, so that what it writes is no edit of the user's.
    bool syncing_ = false;
};

// Shows the dialog modally over a parent window (or none); it always ends with Ok.
platform::DialogResult ShowSerialOrderDlg(SerialOrderDlg& form, wxWindow* parent);

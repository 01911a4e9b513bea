#pragma once

// The window of the background dialog. The guide: the step text above the
// picture, the tip beside it, the paging buttons, the video button and the
// close button. The editor: the picture with the crop frame drawn over it
// (GTK has no inverting frame), the turn, crop, cancel and save buttons and
// the brightness slider in its group. Every click, mouse move and slider
// release goes to the EditBackgroundDlg form; Escape and the close box count
// as its cancel.

#include "pages/EditBackgroundDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxSlider;
class wxStaticBox;
class wxStaticBitmap;
class wxStaticText;

class EditBackgroundDlgSkin : public platform::gui::ProgramDialog {
public:
    EditBackgroundDlgSkin(EditBackgroundDlg& form, wxWindow* parent);

    wxButton* Button(EditBackgroundDlg::Control control) const;
    wxStaticText* StepText() const { return step_; }
    wxStaticText* TipText() const { return tip_; }
    wxStaticBitmap* Picture() const { return picture_; }

private:
    void Cancel();
    void LayoutControls();
    void Refresh();
    void OnMouse(wxMouseEvent& event, wxPoint origin);

    EditBackgroundDlg& form_;
    wxStaticText* step_ = nullptr;
    wxStaticText* tip_ = nullptr;
    wxStaticBitmap* picture_ = nullptr;
    wxButton* previous_ = nullptr;
    wxButton* next_ = nullptr;
    wxButton* video_ = nullptr;
    wxButton* close_ = nullptr;
    wxStaticBox* brightnessGroup_ = nullptr;
    wxSlider* brightness_ = nullptr;
    EditBackgroundDlg::Layout layout_;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowEditBackgroundDlg(EditBackgroundDlg& form, wxWindow* parent);

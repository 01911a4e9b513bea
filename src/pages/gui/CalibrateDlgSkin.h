#pragma once

// The window of the length calibration: the two choices ("Breedte" checked
// first, "Hoogte"), the length field with "m" behind it, the explanation,
// Cancel and the default OK. Every change of the field and OK go to the
// CalibrateDlg form; a refused OK keeps the dialog open.

#include "pages/CalibrateDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxRadioButton;
class wxTextCtrl;

class CalibrateDlgSkin : public platform::gui::ProgramDialog {
public:
    CalibrateDlgSkin(wxWindow* parent, CalibrateDlg& form);

    wxTextCtrl* LengthEdit() const { return length_; }
    wxRadioButton* WidthChoice() const { return width_; }
    wxRadioButton* HeightChoice() const { return height_; }

private:
    void OnChangeLength(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    CalibrateDlg& form_;
    wxRadioButton* width_ = nullptr;
    wxRadioButton* height_ = nullptr;
    wxTextCtrl* length_ = nullptr;
    // Set while the skin writes a filtered text back, so that it is not filtered again.
    bool writingBack_ = false;
};

// Runs a CalibrateDlg form modally under `parent`.
platform::DialogResult ShowCalibrateDlg(CalibrateDlg& form, wxWindow* parent);

#pragma once

// The window of the text dialog: the prompt, the editable drop-down of
// favourite texts and the five buttons, laid out as the dialog's resource
// places them in dialog units. It forwards every edit and click to TextDlg
// and shows the form's state after each; where the form changes the text
// field itself (a refused character put back, Reset, the list refilled) the
// field is written without raising a new edit.

#include "dialogs/TextDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxComboBox;
class wxStaticText;

class TextDlgSkin : public platform::gui::ProgramDialog {
public:
    TextDlgSkin(TextDlg& form, wxWindow* parent);

    wxComboBox* TextField() const { return combo_; }

private:
    // Shows the form's texts, list, field and control states.
    void Sync();
    wxWindow* Place(wxWindow* control, int x, int y, int width, int height);

    TextDlg& form_;
    wxStaticText* prompt_ = nullptr;
    wxComboBox* combo_ = nullptr;
    wxButton* manage_ = nullptr;
    wxButton* add_ = nullptr;
    wxButton* reset_ = nullptr;
    wxButton* cancel_ = nullptr;
    wxButton* ok_ = nullptr;
    // Set while Sync writes the controls, so that what it writes is no edit of the user's.
    bool syncing_ = false;
};

// Shows the dialog modally over a parent window (or none): Ok when OK accepted the text.
platform::DialogResult ShowTextDlg(TextDlg& form, wxWindow* parent);

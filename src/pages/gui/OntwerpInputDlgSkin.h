#pragma once

// The window of the cabinet design input dialog: the introduction, the three
// labelled edits (digits only) with "mm" behind the label height, Cancel and
// OK. OK, also by Enter, goes to the OntwerpInputDlg form; Cancel and Escape
// end the dialog with Cancel.

#include "pages/OntwerpInputDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

class OntwerpInputDlgSkin : public platform::gui::ProgramDialog {
public:
    OntwerpInputDlgSkin(wxWindow* parent, OntwerpInputDlg& form);

    wxTextCtrl* RowCountEdit() const { return rowCount_; }
    wxTextCtrl* ModulesPerRowEdit() const { return modulesPerRow_; }
    wxTextCtrl* LabelHeightEdit() const { return labelHeight_; }
    wxButton* OkButton() const { return ok_; }
    wxButton* CancelButton() const { return cancel_; }

private:
    wxTextCtrl* AddEdit(const std::wstring& text);
    void OnChar(wxKeyEvent& event);
    void OnOk(wxCommandEvent& event);

    OntwerpInputDlg& form_;
    wxTextCtrl* rowCount_ = nullptr;
    wxTextCtrl* modulesPerRow_ = nullptr;
    wxTextCtrl* labelHeight_ = nullptr;
    wxButton* ok_ = nullptr;
    wxButton* cancel_ = nullptr;
};

// Runs an OntwerpInputDlg form modally under `parent`.
platform::DialogResult ShowOntwerpInputDlg(OntwerpInputDlg& form, wxWindow* parent);

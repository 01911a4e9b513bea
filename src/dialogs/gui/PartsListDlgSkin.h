#pragma once

// The window of the parts-list dialog: the list in report view without a
// header, with grid lines and its first row bold and underlined, the check box
// for the stray elements and the three buttons. It forwards every event to
// PartsListDlg and shows the form's rows after each; printing goes through
// the toolkit's printer.

#include "dialogs/PartsListDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxCheckBox;
class wxListCtrl;

class PartsListDlgSkin : public platform::gui::ProgramDialog {
public:
    PartsListDlgSkin(PartsListDlg& form, wxWindow* parent);

    wxListCtrl* List() const { return list_; }

private:
    // Shows the form's rows.
    void FillRows();

    PartsListDlg& form_;
    wxListCtrl* list_ = nullptr;
    wxCheckBox* includeStray_ = nullptr;
    wxButton* export_ = nullptr;
    wxButton* print_ = nullptr;
    wxButton* done_ = nullptr;
    wxFont titleFont_;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowPartsListDlg(PartsListDlg& form, wxWindow* parent);

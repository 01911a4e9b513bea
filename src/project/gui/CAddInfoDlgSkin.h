#pragma once

// The window of the administrative information dialog: lays out the fields of
// a CAddInfoDlg form and passes every change and button to it.

#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"
#include "project/CAddInfoDlg.h"

#include <map>

class wxButton;
class wxCheckBox;
class wxTextCtrl;

class CAddInfoDlgSkin : public platform::gui::ProgramDialog {
public:
    CAddInfoDlgSkin(CAddInfoDlg& form, wxWindow* parent);

private:
    void OnEdit(std::int32_t edit);
    void OnOk();
    void Refresh();

    CAddInfoDlg& form_;
    std::map<std::int32_t, wxTextCtrl*> edits_;
    wxCheckBox* backupCheck_ = nullptr;
    wxButton* backupButton_ = nullptr;
    bool updating_ = false;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowCAddInfoDlg(CAddInfoDlg& form, wxWindow* parent);

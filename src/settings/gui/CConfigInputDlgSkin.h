#pragma once

// The window of the installer data dialog: lays out the edits, the check box,
// the logo and signature buttons and OK of a CConfigInputDlg form and passes
// every change and button to it. It has no cancel button and no system menu;
// Escape ends it with Cancel.

#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"
#include "settings/CConfigInputDlg.h"

#include <map>

class wxButton;
class wxCheckBox;
class wxTextCtrl;

class CConfigInputDlgSkin : public platform::gui::ProgramDialog {
public:
    CConfigInputDlgSkin(CConfigInputDlg& form, wxWindow* parent);

    wxTextCtrl* Edit(std::int32_t edit) const { return edits_.at(edit); }
    wxCheckBox* SendMailsCheck() const { return sendMails_; }
    wxButton* LogoButton() const { return logo_; }
    wxButton* SignatureButton() const { return signature_; }

private:
    void OnEdit(std::int32_t edit);
    void OnOk();
    void OnCharHook(wxKeyEvent& event);
    void Refresh();
    void ShowPicture(wxButton* button, CConfigInputDlg::TextItem label, const std::optional<platform::Bitmap>& picture);

    CConfigInputDlg& form_;
    std::map<std::int32_t, wxTextCtrl*> edits_;
    wxCheckBox* sendMails_ = nullptr;
    wxButton* logo_ = nullptr;
    wxButton* signature_ = nullptr;
    bool updating_ = false;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowCConfigInputDlg(CConfigInputDlg& form, wxWindow* parent);

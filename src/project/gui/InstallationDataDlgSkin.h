#pragma once

// The window of the installation data dialog: lays out the controls of an
// InstallationDataDlg form and passes every change and button to it.

#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"
#include "project/InstallationDataDlg.h"

#include <map>

class wxButton;
class wxChoice;
class wxComboBox;
class wxListBox;
class wxTextCtrl;
class wxWindow;

class InstallationDataDlgSkin : public platform::gui::ProgramDialog {
public:
    InstallationDataDlgSkin(InstallationDataDlg& form, wxWindow* parent);

private:
    void OnText(std::int32_t control, const std::wstring& text);
    void OnSelection(std::int32_t control, std::int32_t selection);
    void OnOk();
    void Refresh();

    InstallationDataDlg& form_;
    std::map<std::int32_t, wxTextCtrl*> edits_;
    std::map<std::int32_t, wxComboBox*> combos_;
    std::map<std::int32_t, wxChoice*> choices_;
    std::map<std::int32_t, wxButton*> buttons_;
    wxListBox* buildingList_ = nullptr;
    bool updating_ = false;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowInstallationDataDlg(InstallationDataDlg& form, wxWindow* parent);

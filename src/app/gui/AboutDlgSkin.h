#pragma once

// The wxWidgets skin of the about box: the program's picture beside the version,
// maker and help lines, the "Log Ophalen" button and OK; it forwards to AboutDlg.

#include "dialogs/AboutDlg.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxStaticText;

class AboutDlgSkin : public platform::gui::ProgramDialog {
public:
    AboutDlgSkin(wxWindow* parent, AboutDlg& form);

    wxStaticText* VersionText() const { return version_; }
    wxStaticText* MakerText() const { return maker_; }
    wxStaticText* HelpText() const { return help_; }
    wxButton* LogButton() const { return log_; }

private:
    AboutDlg& form_;
    wxStaticText* version_ = nullptr;
    wxStaticText* maker_ = nullptr;
    wxStaticText* help_ = nullptr;
    wxButton* log_ = nullptr;
};

// Runs an AboutDlg form modally under `parent`: what the user-interface services
// do for the form name "AboutDlg".
platform::DialogResult ShowAboutDlg(AboutDlg& form, wxWindow* parent);

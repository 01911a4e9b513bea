#pragma once

// The window of the choose-one dialog: the prompt, the drop-down list and the
// two buttons of a SelectDlg form.

#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"
#include "settings/SelectDlg.h"

class wxButton;
class wxChoice;

class SelectDlgSkin : public platform::gui::ProgramDialog {
public:
    SelectDlgSkin(SelectDlg& form, wxWindow* parent);

private:
    SelectDlg& form_;
    wxChoice* list_ = nullptr;
    wxButton* cancel_ = nullptr;
};

// Shows the dialog modally over a parent window (or none). In the mode
// "Unconnected Parts" Cancel is the button that leads to the elements.
platform::DialogResult ShowSelectDlg(SelectDlg& form, wxWindow* parent);

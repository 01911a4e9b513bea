#pragma once

// The wxWidgets skin of the terms-of-use dialog: lays out the controls, shows
// the form's state and forwards the user's actions to it.

#include "platform/UiServices.h"

#include <functional>
#include <string>

class UseConditionsDlg;
class wxWindow;

// Shows the form modally; true when the user accepted with OK. When the terms
// of the first language cannot be read, the form has told the user and the
// dialog is not shown (false).
bool ShowUseConditionsDlg(UseConditionsDlg& form, wxWindow* parent);

// A skin as a registry of dialog skins keeps it: shows one form over a parent.
using DialogSkin = std::function<platform::DialogResult(platform::DialogForm& form, wxWindow* parent)>;
// Hands the skin to the user-interface services' registry under the form's
// name, so that platform::Ui().ShowDialog(form) shows it.
void RegisterUseConditionsDlgSkin(
    const std::function<void(const std::string& formName, DialogSkin skin)>& registerSkin);

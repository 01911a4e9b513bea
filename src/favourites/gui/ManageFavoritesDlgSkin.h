#pragma once

// The window of the managing dialog: the list of names with an up-down control
// beside it, OK, delete and cancel. Every click goes to the ManageFavoritesDlg
// form; the window shows the form's list, selection and enabled controls.

#include "favourites/ManageFavoritesDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxListBox;
class wxSpinButton;

class ManageFavoritesDlgSkin : public platform::gui::ProgramDialog {
public:
    ManageFavoritesDlgSkin(ManageFavoritesDlg& form, wxWindow* parent);

    wxListBox* List() const { return list_; }
    wxSpinButton* Spin() const { return spin_; }
    wxButton* DeleteButton() const { return delete_; }

private:
    void Refresh();

    ManageFavoritesDlg& form_;
    wxListBox* list_ = nullptr;
    wxSpinButton* spin_ = nullptr;
    wxButton* delete_ = nullptr;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowManageFavoritesDlg(ManageFavoritesDlg& form, wxWindow* parent);

#pragma once

// The window of the print-order dialog: the picture, the two groups with the
// three check boxes and the two list boxes, the up-down arrows and the four
// buttons, laid out as the dialog's resource places them in dialog units. It
// forwards every event to PrintOrderDlg and shows the form's state after each.

#include "dialogs/PrintOrderDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class wxSpinButton;
class wxStaticBox;

class PrintOrderDlgSkin : public platform::gui::ProgramDialog {
public:
    PrintOrderDlgSkin(PrintOrderDlg& form, wxWindow* parent);

    wxListBox* PrintListBox() const { return print_; }
    wxListBox* DoNotPrintListBox() const { return doNotPrint_; }
    wxSpinButton* UpDown() const { return upDown_; }

private:
    // Shows the form's texts, lists, selections and control states.
    void Sync();
    // Widens the buttons to their texts and the groups and the dialog to what
    // they hold, where the toolkit needs more room than the resource gives.
    void FitToControls();
    wxWindow* Place(wxWindow* control, int x, int y, int width, int height);

    PrintOrderDlg& form_;
    wxStaticBox* printGroup_ = nullptr;
    wxStaticBox* doNotPrintGroup_ = nullptr;
    wxCheckBox* coverPage_ = nullptr;
    wxCheckBox* ontwerp_ = nullptr;
    wxCheckBox* legend_ = nullptr;
    wxListBox* print_ = nullptr;
    wxListBox* doNotPrint_ = nullptr;
    wxSpinButton* upDown_ = nullptr;
    wxButton* reset_ = nullptr;
    wxButton* move_ = nullptr;
    wxButton* cancel_ = nullptr;
    wxButton* ok_ = nullptr;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowPrintOrderDlg(PrintOrderDlg& form, wxWindow* parent);

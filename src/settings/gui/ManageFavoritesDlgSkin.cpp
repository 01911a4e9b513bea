/*
 * Shows a form's list of favourites with controls to reorder and delete entries. List, spin and
 * delete events go to the form first, and Refresh then redraws the list, the selection and the
 * enabled states from it, so the window keeps no state of its own. OK tells the form before
 * closing; Cancel closes without a call to it.
 */
#include "settings/gui/ManageFavoritesDlgSkin.h"

#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>

using platform::gui::ToWx;

// OnInitDialog runs first, since the caption, the button texts and the list content are read from
// the form afterwards.
ManageFavoritesDlgSkin::ManageFavoritesDlgSkin(ManageFavoritesDlg& form, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString()), form_(form) {
    using D = ManageFavoritesDlg;
    form_.OnInitDialog();
    SetTitle(ToWx(form_.Caption()));
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));

    list_ = new wxListBox(this, D::kListBox, wxDefaultPosition, ConvertDialogToPixels(wxSize(140, 110)), 0, nullptr,
                          wxLB_SINGLE | wxLB_NEEDED_SB);
    spin_ = new wxSpinButton(this, D::kSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // The control only reports steps; its own value stays in the middle of a
    // wide range so that it never stops at an end.
    spin_->SetRange(-1000, 1000);
    spin_->SetValue(0);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    delete_ = new wxButton(this, D::kDeleteButton, ToWx(form_.DeleteCaption()));
    // No handler is bound: wxDialog itself ends with wxID_CANCEL for this button and for Escape.
    auto* cancel = new wxButton(this, wxID_CANCEL, ToWx(form_.CancelCaption()));

    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        form_.OnListSelChange(list_->GetSelection());
        Refresh();
    });
    // Both spin handlers hold their own copy of this lambda, because the local variable is gone
    // once the constructor returns. Setting the value back to 0 after a step keeps the control
    // away from its limits.
    auto step = [this](std::int32_t delta) {
        form_.OnSpinDeltaPos(delta);
        spin_->SetValue(0);
        Refresh();
    };
    // The upper arrow moves the entry up the list.
    spin_->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent&) { step(-1); });
    spin_->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent&) { step(1); });
    delete_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnDeleteButton();
        Refresh();
    });
    // The form is told before EndModal, so its work is done when ShowModal returns to the caller.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnOkButton();
        EndModal(wxID_OK);
    });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(list_, 1, wxEXPAND);
    row->Add(spin_, 0, wxEXPAND | wxLEFT, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(delete_, 0, wxRIGHT, 6);
    buttons->Add(cancel);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
    Refresh();
    CentreOnParent();
    // A GTK list that takes the focus selects its first entry by itself; the
    // dialog opens with nothing selected, so the focus starts on OK.
    ok->SetFocus();
}

// Within this class the name hides the wx window method Refresh, which merely repaints.
void ManageFavoritesDlgSkin::Refresh() {
    wxArrayString items;
    for (const auto& entry : form_.Entries()) {
        items.Add(ToWx(entry));
    }
    // Set replaces all the rows and drops the selection and scroll position, so it runs only when
    // the texts or their order differ.
    if (list_->GetStrings() != items) {
        list_->Set(items);
    }
    // This follows the refill because Set clears the selection. A negative value means none, and a
    // row still marked is then released.
    if (form_.Selection() >= 0) {
        list_->SetSelection(form_.Selection());
    } else if (list_->GetSelection() != wxNOT_FOUND) {
        list_->DeselectAll();
    }
    delete_->Enable(form_.DeleteEnabled());
    spin_->Enable(form_.SpinEnabled());
}

// The skin refers to the caller's form, so the edited list is found there after the dialog. A
// result other than wxID_OK counts as Cancel.
platform::DialogResult ShowManageFavoritesDlg(ManageFavoritesDlg& form, wxWindow* parent) {
    ManageFavoritesDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

#include "favourites/gui/ManageFavoritesDlgSkin.h"

#include "common/SymbolResources.h"
#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>

using platform::gui::ToWx;

ManageFavoritesDlgSkin::ManageFavoritesDlgSkin(ManageFavoritesDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString()), form_(form) {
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
    auto* cancel = new wxButton(this, wxID_CANCEL, ToWx(form_.CancelCaption()));

    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        form_.OnListSelChange(list_->GetSelection());
        Refresh();
    });
    // The upper arrow moves the entry up the list. Each step is vetoed, so the
    // control's value stays where it is and the next press is reported as a
    // step again; setting the value back from here would make the toolkit
    // report the reverse step, and the entry would move back at once.
    auto step = [this](wxSpinEvent& event, std::int32_t delta) {
        event.Veto();
        form_.OnSpinDeltaPos(delta);
        Refresh();
    };
    spin_->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& event) { step(event, -1); });
    spin_->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& event) { step(event, 1); });
    delete_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnDeleteButton();
        Refresh();
    });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnOkButton();
        EndModal(wxID_OK);
    });

    auto* picture =
        new wxStaticBitmap(this, wxID_ANY, platform::gui::ToWxBitmap(LoadSymbolResource(D::kPictureResource)));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(picture, 0, wxALIGN_TOP | wxRIGHT, 6);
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

void ManageFavoritesDlgSkin::Refresh() {
    wxArrayString items;
    for (const auto& entry : form_.Entries()) {
        items.Add(ToWx(entry));
    }
    if (list_->GetStrings() != items) {
        list_->Set(items);
    }
    if (form_.Selection() >= 0) {
        list_->SetSelection(form_.Selection());
    } else if (list_->GetSelection() != wxNOT_FOUND) {
        list_->DeselectAll();
    }
    delete_->Enable(form_.DeleteEnabled());
    spin_->Enable(form_.SpinEnabled());
}

platform::DialogResult ShowManageFavoritesDlg(ManageFavoritesDlg& form, wxWindow* parent) {
    ManageFavoritesDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

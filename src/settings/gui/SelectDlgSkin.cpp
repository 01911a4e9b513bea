/*
 * Builds the dialog's controls from a SelectDlg form and passes the user's actions back to it. The
 * window reads texts, entries and selection from the form while it is built, and asks again after
 * a new choice whether Cancel is enabled. ShowSelectDlg runs it modally and reduces the outcome to
 * Ok or Cancel.
 */
#include "settings/gui/SelectDlgSkin.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

SelectDlgSkin::SelectDlgSkin(SelectDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION), form_(form) {
    // Must come before the reads below, so that the controls show the form as it stands after its
    // initialization.
    form_.OnInitDialog();
    SetTitle(form_.Caption());
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* prompt = new wxStaticText(this, SelectDlg::kPrompt, form_.Prompt(), wxDefaultPosition, wxSize(300, -1));
    prompt->Wrap(300);
    top->Add(prompt, 1, wxEXPAND | wxALL, 8);

    list_ = new wxChoice(this, SelectDlg::kList);
    for (const auto& entry : form_.Entries()) {
        list_->Append(entry);
    }
    // A negative selection leaves the list without a chosen entry.
    if (form_.Selection() >= 0) {
        list_->SetSelection(form_.Selection());
    }
    list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        form_.OnListSelChange(list_->GetSelection());
        cancel_->Enable(form_.CancelEnabled());
    });
    top->Add(list_, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    cancel_ = new wxButton(this, wxID_CANCEL, form_.CancelText());
    cancel_->Enable(form_.CancelEnabled());
    buttons->Add(cancel_, 0, wxALL, 4);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, form_.OkText());
    ok->SetDefault();
    // The event is not skipped, so when the form refuses, wxWidgets' own OK handling does not
    // close the dialog either.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (form_.OnOkButton()) {
            EndModal(wxID_OK);
        }
    });
    buttons->Add(ok, 0, wxALL, 4);
    top->Add(buttons, 0, wxEXPAND | wxALL, 4);

    SetSizerAndFit(top);
    Centre();
}

platform::DialogResult ShowSelectDlg(SelectDlg& form, wxWindow* parent) {
    SelectDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

/*
 * Shows a QuestionDlg form as a modal window and lets the form judge every text. The constructor
 * builds the controls, fills in the form's opening text and only then connects the events. Each
 * edit goes to the form, which accepts it or has its last accepted text put back; OK closes the
 * window only when the form agrees. ShowQuestionDlg runs the window and turns its return code into
 * a dialog result.
 */
#include "common/gui/QuestionDlgSkin.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString ToWx(const std::wstring& text) {
    return wxString(text.c_str());
}

std::wstring FromWx(const wxString& text) {
    return text.ToStdWstring();
}

} // namespace

// The form is held by reference and must outlive the window. The controls made with new belong to
// the dialog, which deletes them with itself.
QuestionDlgSkin::QuestionDlgSkin(wxWindow* parent, QuestionDlg& form)
    : ProgramDialog(parent, wxID_ANY, "Quorvantelix"), form_(form) {
    // Set before any control is made, because dialog units are converted to pixels by the dialog's
    // font.
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));

    // Sizes in dialog units, as the dialog was laid out: 187 by 94 in all.
    prompt_ = new wxStaticText(this, wxID_ANY, ToWx(form_.GetPrompt()), wxDefaultPosition,
                               ConvertDialogToPixels(wxSize(172, 48)));
    // Without wxTE_PROCESS_ENTER the field sends no wxEVT_TEXT_ENTER, and the binding to OnOk
    // below would not fire.
    answer_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(172, 12)),
                             wxTE_PROCESS_ENTER);
    cancel_ = new wxButton(this, wxID_CANCEL, ToWx(form_.GetCancelCaption()), wxDefaultPosition,
                           ConvertDialogToPixels(wxSize(57, 14)));
    ok_ = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, ConvertDialogToPixels(wxSize(57, 14)));
    ok_->SetDefault();

    // ChangeValue sends no change event: the opening text has been checked by the form.
    answer_->ChangeValue(ToWx(form_.OnInitDialog()));
    answer_->SetInsertionPointEnd();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(cancel_, 0, wxRIGHT, ConvertDialogToPixels(wxSize(6, 0)).x);
    buttons->Add(ok_);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int margin = ConvertDialogToPixels(wxSize(8, 0)).x;
    column->Add(prompt_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    column->Add(answer_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    column->Add(buttons, 0, wxEXPAND | wxALL, margin);
    // Gives the window its final size, which CentreOnParent needs.
    SetSizerAndFit(column);
    CentreOnParent();

    answer_->Bind(wxEVT_TEXT, &QuestionDlgSkin::OnAnswerChange, this);
    answer_->Bind(wxEVT_TEXT_ENTER, &QuestionDlgSkin::OnOk, this);
    // The button handlers do not skip their events, so wxDialog's own handling of OK and Cancel
    // does not run; otherwise OK would close the window even when the form refuses the answer.
    ok_->Bind(wxEVT_BUTTON, &QuestionDlgSkin::OnOk, this);
    cancel_->Bind(wxEVT_BUTTON, &QuestionDlgSkin::OnCancel, this);
    answer_->SetFocus();
}

// When the form refuses, its last accepted text returns: after "12", a pasted "ab" that is refused
// leaves "12". ChangeValue sends no event, so this does not call the handler again.
void QuestionDlgSkin::OnAnswerChange(wxCommandEvent&) {
    if (form_.OnAnswerChange(FromWx(answer_->GetValue()))) {
        return;
    }
    // The whole change is undone, not only the refused character.
    answer_->ChangeValue(ToWx(form_.GetLastAccepted()));
    answer_->SetFocus();
    // Replacing the text moves the cursor, so it is put back at the end for typing to go on.
    answer_->SetInsertionPointEnd();
    answer_->ShowPosition(answer_->GetLastPosition());
}

void QuestionDlgSkin::OnOk(wxCommandEvent&) {
    if (form_.OnOK(FromWx(answer_->GetValue()))) {
        EndModal(wxID_OK);
    } else {
        answer_->SetFocus();
    }
}

void QuestionDlgSkin::OnCancel(wxCommandEvent&) {
    EndModal(wxID_CANCEL);
}

// A form that is not a QuestionDlg is answered with Cancel and no window opens.
platform::DialogResult ShowQuestionDlg(wxWindow* parent, platform::DialogForm& form) {
    auto* question = dynamic_cast<QuestionDlg*>(&form);
    if (question == nullptr) {
        return platform::DialogResult::Cancel;
    }
    QuestionDlgSkin skin(parent, *question);
    // Any return code other than wxID_OK counts as Cancel.
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

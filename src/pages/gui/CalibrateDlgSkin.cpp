/*
 * Presents a CalibrateDlg form as a small modal window laid out by sizers. The constructor takes
 * the texts and the starting length from the form, then binds the length field and OK. Each edit
 * goes through OnChangeLength, where the form may replace the text, and OnOk closes the window
 * only when the form accepts the length and the choice. ShowCalibrateDlg maps the modal result to
 * Ok or Cancel.
 */
#include "pages/gui/CalibrateDlgSkin.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Goes through c_str(), so the result stops at the first embedded null character.
wxString ToWx(const std::wstring& text) {
    return wxString(text.c_str());
}

} // namespace

CalibrateDlgSkin::CalibrateDlgSkin(wxWindow* parent, CalibrateDlg& form)
    : ProgramDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxCAPTION), form_(form) {
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    const CalibrateDlg::Texts texts = form_.GetTexts();
    SetTitle(ToWx(texts.caption));

    // wxRB_GROUP starts the group and the next radio button joins it, so checking one clears the
    // other. OnOk can therefore pass width_ alone: false means the height was chosen.
    width_ = new wxRadioButton(this, 1450, ToWx(texts.width), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    height_ = new wxRadioButton(this, 1449, ToWx(texts.height));
    width_->SetValue(true);
    length_ = new wxTextCtrl(this, 1451, ToWx(form_.OnInitDialog()), wxDefaultPosition,
                             ConvertDialogToPixels(wxSize(40, 14)));
    auto* explanation = new wxStaticText(this, 1454, ToWx(texts.explanation), wxDefaultPosition,
                                         ConvertDialogToPixels(wxSize(160, -1)));
    // Wrapped before SetSizerAndFit, so that the window is fitted to the height of the broken
    // lines.
    explanation->Wrap(ConvertDialogToPixels(wxSize(160, 0)).x);
    auto* cancel = new wxButton(this, wxID_CANCEL, ToWx(texts.cancel));
    auto* ok = new wxButton(this, wxID_OK, ToWx(texts.ok));
    ok->SetDefault();

    const int margin = ConvertDialogToPixels(wxSize(7, 0)).x;
    auto* field = new wxBoxSizer(wxHORIZONTAL);
    field->Add(width_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, margin);
    field->Add(height_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, margin);
    field->Add(length_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, margin / 2);
    field->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTER_VERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The spacer pushes both buttons to the right; this works only because the row is added to the
    // column with wxEXPAND.
    buttons->AddStretchSpacer();
    buttons->Add(cancel, 0, wxRIGHT, margin);
    buttons->Add(ok);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(field, 0, wxALL, margin);
    column->Add(explanation, 0, wxLEFT | wxRIGHT, margin);
    column->Add(buttons, 0, wxEXPAND | wxALL, margin);
    SetSizerAndFit(column);
    CentreOnParent();

    // Bound after the field was created, so the form's own starting text does not pass through the
    // filter.
    length_->Bind(wxEVT_TEXT, &CalibrateDlgSkin::OnChangeLength, this);
    ok->Bind(wxEVT_BUTTON, &CalibrateDlgSkin::OnOk, this);
    SetEscapeId(wxID_CANCEL);
    length_->SetFocus();
}

void CalibrateDlgSkin::OnChangeLength(wxCommandEvent&) {
    if (writingBack_) {
        return;
    }
    std::wstring text = length_->GetValue().ToStdWstring();
    // True means the form wants its version of the text shown. ChangeValue replaces it without
    // sending wxEVT_TEXT, and the caret is put at the end so that typing continues there.
    if (form_.OnChangeLength(text)) {
        writingBack_ = true;
        length_->ChangeValue(ToWx(text));
        length_->SetInsertionPointEnd();
        writingBack_ = false;
    }
}

// The event is not skipped, so wxDialog's own OK handling does not run and a refusal by the form
// leaves the window open.
void CalibrateDlgSkin::OnOk(wxCommandEvent&) {
    if (form_.OnClickedOk(length_->GetValue().ToStdWstring(), width_->GetValue())) {
        EndModal(wxID_OK);
    }
}

platform::DialogResult ShowCalibrateDlg(CalibrateDlg& form, wxWindow* parent) {
    CalibrateDlgSkin skin(parent, form);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

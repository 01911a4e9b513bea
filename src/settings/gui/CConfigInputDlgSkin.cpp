/*
 * Builds the window around a form object that holds the data, and keeps the two in step. A change
 * in an edit goes to the form, and Refresh then reads texts, pictures and any focus request back,
 * so the form has the last word on what is shown. The flag updating_ keeps Refresh's own writes
 * from being taken for user input. OK closes the window if the form agrees, while Escape ends it
 * without asking the form.
 */
#include "settings/gui/CConfigInputDlgSkin.h"

#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using platform::gui::ToWx;

// The form is initialised before its texts are read for the title and the labels. The controls are
// then created empty, and the Refresh near the end fills them.
CConfigInputDlgSkin::CConfigInputDlgSkin(CConfigInputDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION), form_(form) {
    using D = CConfigInputDlg;
    form_.OnInitDialog();
    SetTitle(ToWx(form_.Text(D::kCaption)));
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    // Dialog units are converted with the current font, so the font has to be set before this
    // line.
    const int fieldWidth = ConvertDialogToPixels(wxSize(150, 0)).x;

    // Adds one label and edit pair and registers the edit under its id, which OnEdit and Refresh
    // use to find it. The id is captured by value because the handler outlives this call. The
    // owner is passed in because the address controls must be children of the static box.
    auto addRow = [this, fieldWidth](wxWindow* owner, wxFlexGridSizer* grid, D::TextItem label, std::int32_t edit) {
        // A label id that is not positive cannot serve as a window id, so wx picks one.
        grid->Add(new wxStaticText(owner, label > 0 ? static_cast<int>(label) : static_cast<int>(wxID_ANY),
                                   ToWx(form_.Text(label))),
                  0, wxALIGN_CENTER_VERTICAL);
        auto* ctrl = new wxTextCtrl(owner, edit, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1));
        ctrl->Bind(wxEVT_TEXT, [this, edit](wxCommandEvent&) { OnEdit(edit); });
        edits_[edit] = ctrl;
        grid->Add(ctrl, 1, wxEXPAND);
    };
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* company = new wxFlexGridSizer(2, wxSize(8, 4));
    company->AddGrowableCol(1);
    addRow(this, company, D::kLabelName, D::kNameEdit);
    addRow(this, company, D::kLabelVat, D::kVatEdit);
    top->Add(company, 0, wxEXPAND | wxALL, 8);

    auto* address = new wxStaticBoxSizer(wxVERTICAL, this, ToWx(form_.Text(D::kGroupAddress)));
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
    grid->AddGrowableCol(1);
    addRow(address->GetStaticBox(), grid, D::kLabelStreet, D::kStreetEdit);
    addRow(address->GetStaticBox(), grid, D::kLabelCity, D::kCityEdit);
    addRow(address->GetStaticBox(), grid, D::kLabelNumber, D::kNumberEdit);
    addRow(address->GetStaticBox(), grid, D::kLabelPostcode, D::kPostcodeEdit);
    address->Add(grid, 1, wxEXPAND | wxALL, 4);
    top->Add(address, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* mail = new wxFlexGridSizer(2, wxSize(8, 4));
    mail->AddGrowableCol(1);
    addRow(this, mail, D::kLabelEmail, D::kEmailEdit);
    top->Add(mail, 0, wxEXPAND | wxALL, 8);
    sendMails_ = new wxCheckBox(this, D::kSendMailsCheck, ToWx(form_.Text(D::kSendMailsCheck)));
    // No Refresh is needed here: the box already shows its new state when the event arrives.
    sendMails_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { form_.OnSendMailsCheck(sendMails_->IsChecked()); });
    top->Add(sendMails_, 0, wxLEFT | wxRIGHT, 8);

    const wxSize pictureButton = ConvertDialogToPixels(wxSize(73, 24));
    logo_ = new wxButton(this, D::kLogoButton, ToWx(form_.Text(D::kLogoButton)), wxDefaultPosition, pictureButton);
    signature_ = new wxButton(this, D::kSignatureButton, ToWx(form_.Text(D::kSignatureButton)), wxDefaultPosition,
                              pictureButton);
    // The form may hold another picture after the call, so the button is redrawn from it; the
    // signature button works the same way.
    logo_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnLogoButton();
        Refresh();
    });
    signature_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnSignatureButton();
        Refresh();
    });
    auto* ok = new wxButton(this, wxID_OK, ToWx(form_.Text(D::kOkButton)));
    ok->SetDefault();
    // The handler does not skip the event, so wx's own handling of wxID_OK, which would close the
    // dialog, is not reached and the form can refuse.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(logo_, 0, wxRIGHT, 8);
    buttons->Add(signature_, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxALIGN_BOTTOM);
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);

    // Without a cancel button wx would map Escape to OK; here it ends the dialog as Cancel.
    SetEscapeId(wxID_NONE);
    // The hook sees a key before the focused control does, so Escape works from within an edit
    // too.
    Bind(wxEVT_CHAR_HOOK, &CConfigInputDlgSkin::OnCharHook, this);

    // The window is fitted while the picture buttons still carry their labels. Refresh then puts
    // in the contents, and centring comes last because it needs the final size.
    SetSizerAndFit(top);
    Refresh();
    Centre();
}

// Events that arrive while Refresh writes to the controls are dropped; otherwise they would go
// back to the form and start another Refresh.
void CConfigInputDlgSkin::OnEdit(std::int32_t edit) {
    if (updating_) {
        return;
    }
    form_.OnEditChange(edit, platform::gui::FromWx(edits_[edit]->GetValue()));
    Refresh();
}

void CConfigInputDlgSkin::OnOk() {
    if (form_.OnOkButton()) {
        EndModal(wxID_OK);
    }
}

void CConfigInputDlgSkin::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        EndModal(wxID_CANCEL);
        return;
    }
    // Other keys must be passed on, or typing and the Tab key would stop working.
    event.Skip();
}

// A button shows either the picture or its label. The one is cleared before the other is set, so
// that the two never appear together.
void CConfigInputDlgSkin::ShowPicture(wxButton* button, CConfigInputDlg::TextItem label,
                                      const std::optional<platform::Bitmap>& picture) {
    if (picture) {
        button->SetLabel(wxString());
        button->SetBitmap(platform::gui::ToWxBitmap(*picture));
    } else {
        button->SetBitmap(wxBitmap());
        button->SetLabel(ToWx(form_.Text(label)));
    }
}

// Copies the form's state into the controls. Within this class the name hides the wx window method
// Refresh, which merely repaints.
void CConfigInputDlgSkin::Refresh() {
    updating_ = true;
    for (auto& [id, ctrl] : edits_) {
        wxString text = ToWx(form_.EditText(id));
        // Writing an unchanged text would move the caret while the user types. ChangeValue, unlike
        // SetValue, sends no text event.
        if (ctrl->GetValue() != text) {
            ctrl->ChangeValue(text);
        }
    }
    sendMails_->SetValue(form_.SendMailsChecked());
    ShowPicture(logo_, CConfigInputDlg::kLogoButton, form_.LogoPicture());
    ShowPicture(signature_, CConfigInputDlg::kSignatureButton, form_.SignaturePicture());
    // The id must be one that addRow registered. The caret goes behind the last character, so
    // typing continues at the end.
    if (auto focus = form_.TakeFocusRequest()) {
        wxTextCtrl* ctrl = edits_[*focus];
        ctrl->SetFocus();
        ctrl->SetInsertionPointEnd();
        ctrl->ShowPosition(ctrl->GetLastPosition());
    }
    updating_ = false;
}

// The skin lives just for this call and holds a reference to the form, so the entered values
// remain in the caller's form. A result other than wxID_OK counts as Cancel.
platform::DialogResult ShowCConfigInputDlg(CConfigInputDlg& form, wxWindow* parent) {
    CConfigInputDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

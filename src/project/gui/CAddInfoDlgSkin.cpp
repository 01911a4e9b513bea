/*
 * Builds the window for a CAddInfoDlg form and keeps the two in step. The constructor initialises
 * the form, creates the controls and registers the edits by id in edits_. After that, a change in
 * an edit, the backup check box, the copy button or the folder button goes to the form first, and
 * Refresh then brings the form's resulting state back to the controls. The form therefore holds
 * the data and the controls only mirror it. OK is put to the form as well, and the dialog ends
 * with it only when the form agrees.
 */
#include "project/gui/CAddInfoDlgSkin.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int kFieldWidth = 260;
}

CAddInfoDlgSkin::CAddInfoDlgSkin(CAddInfoDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION), form_(form) {
    using D = CAddInfoDlg;
    // The form is initialised before anything is read from it: the title, the labels and the first
    // Refresh below all take their content from it.
    form_.OnInitDialog();
    SetTitle(form_.Text(D::kCaption));
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));

    // Two columns, the customer's data beside the installation's, so that
    // the dialog stays low enough for a small screen.
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 1, wxEXPAND);
    columns->Add(right, 1, wxEXPAND);
    top->Add(columns, 1, wxEXPAND);
    // A group of labelled fields; `mark` flags the mandatory ones.
    auto group = [this](D::TextItem title, bool mark, std::initializer_list<std::pair<D::TextItem, std::int32_t>> rows,
                        wxSizer* into) {
        // The mark is appended to the translated title, so the form's texts stay free of it.
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, form_.Text(title) + (mark ? wxString(" *") : wxString()));
        auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
        // Column 1 holds the edits, so extra width goes to them and the labels keep their size.
        grid->AddGrowableCol(1);
        for (const auto& [label, edit] : rows) {
            grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, form_.Text(label)), 0, wxALIGN_CENTER_VERTICAL);
            auto* ctrl =
                new wxTextCtrl(box->GetStaticBox(), edit, wxString(), wxDefaultPosition, wxSize(kFieldWidth, -1));
            // The id is copied into the handler because the row it comes from no longer exists
            // once the group is built.
            ctrl->Bind(wxEVT_TEXT, [this, id = edit](wxCommandEvent&) { OnEdit(id); });
            // The map only refers to the control. Its parent window owns and destroys it.
            edits_[edit] = ctrl;
            grid->Add(ctrl, 1, wxEXPAND);
        }
        box->Add(grid, 1, wxEXPAND | wxALL, 4);
        into->Add(box, 0, wxEXPAND | wxALL, 4);
    };
    group(D::kGroupProject, true, {{D::kLabelProjectName, D::kProjectNameEdit}}, left);
    group(D::kGroupCustomer, false,
          {{D::kLabelCustomerName, D::kCustomerNameEdit}, {D::kLabelEmail, D::kCustomerEmailEdit}}, left);
    group(D::kGroupCustomerAddress, false,
          {{D::kLabelCustomerStreet, D::kCustomerStreetEdit},
           {D::kLabelCustomerCity, D::kCustomerCityEdit},
           {D::kLabelCustomerNumber, D::kCustomerNumberEdit},
           {D::kLabelCustomerPostcode, D::kCustomerPostcodeEdit}},
          left);
    auto* copy = new wxButton(this, D::kCopyAddressButton, form_.Text(D::kCopyAddressButton));
    // The form changes its own address fields here, and without the Refresh the edits would go on
    // showing the old ones.
    copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnCopyClientAddress();
        Refresh();
    });
    left->Add(copy, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 8);
    group(D::kGroupProjectAddress, true,
          {{D::kLabelProjectStreet, D::kProjectStreetEdit},
           {D::kLabelProjectCity, D::kProjectCityEdit},
           {D::kLabelProjectNumber, D::kProjectNumberEdit},
           {D::kLabelProjectPostcode, D::kProjectPostcodeEdit}},
          right);

    auto* backup = new wxStaticBoxSizer(wxVERTICAL, this, form_.Text(D::kGroupBackup));
    backupCheck_ = new wxCheckBox(backup->GetStaticBox(), D::kBackupCheck, form_.Text(D::kBackupCheck));
    backupCheck_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        form_.OnBackupCheck(backupCheck_->IsChecked());
        Refresh();
    });
    // The label starts empty because it shows the backup folder, which Refresh fills in.
    backupButton_ = new wxButton(backup->GetStaticBox(), wxID_ANY, wxString());
    backupButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnBackupFolderButton();
        Refresh();
    });
    backup->Add(backupCheck_, 0, wxALL, 4);
    backup->Add(backupButton_, 0, wxEXPAND | wxALL, 4);
    right->Add(backup, 0, wxEXPAND | wxALL, 4);
    right->Add(new wxStaticText(this, D::kMandatoryNote, form_.Text(D::kMandatoryNote)), 0, wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, form_.Text(D::kCancelButton)), 0, wxALL, 4);
    auto* ok = new wxButton(this, wxID_OK, form_.Text(D::kOkButton));
    ok->SetDefault();
    // The handler does not skip the event, so the standard closing of a wxID_OK button does not
    // run and OnOk alone decides whether the dialog ends.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    buttons->Add(ok, 0, wxALL, 4);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);

    SetSizerAndFit(top);
    // Comes after the whole layout, since Refresh uses the project name edit, the check box and
    // the folder button without testing that they exist.
    Refresh();
    Centre();
}

// Passes the whole text of one edit to the form. The form may store something other than what was
// typed, so Refresh follows to show what it kept.
void CAddInfoDlgSkin::OnEdit(std::int32_t edit) {
    if (updating_) {
        return;
    }
    form_.OnEditChange(edit, edits_[edit]->GetValue().ToStdWstring());
    Refresh();
}

void CAddInfoDlgSkin::OnOk() {
    if (form_.OnOkButton()) {
        EndModal(wxID_OK);
    }
}

// Copies the form's state to the controls. While updating_ is set OnEdit returns at once, so an
// event raised by these writes cannot reach the form and start another Refresh.
void CAddInfoDlgSkin::Refresh() {
    updating_ = true;
    for (auto& [id, ctrl] : edits_) {
        wxString text = form_.EditText(id);
        // Writing only on a difference keeps the caret in place while the user types: if the form
        // accepted "abc" as typed, the edit is not touched. ChangeValue, unlike SetValue, sends no
        // text event.
        if (ctrl->GetValue() != text) {
            ctrl->ChangeValue(text);
        }
    }
    edits_[CAddInfoDlg::kProjectNameEdit]->Enable(form_.NameEditable());
    backupCheck_->SetValue(form_.BackupChecked());
    backupButton_->SetLabel(form_.BackupFolder());
    // Taken after the texts are written, so the caret goes to the end of the final text. The id
    // has to be one of the edits in the map.
    if (auto focus = form_.TakeFocusRequest()) {
        auto* ctrl = edits_[*focus];
        ctrl->SetFocus();
        ctrl->SetInsertionPointEnd();
        // Scrolls to the end when the text is wider than the edit.
        ctrl->ShowPosition(ctrl->GetLastPosition());
    }
    updating_ = false;
}

// The window lives only for this call, while the form belongs to the caller and keeps the entered
// data. A result other than wxID_OK counts as Cancel.
platform::DialogResult ShowCAddInfoDlg(CAddInfoDlg& form, wxWindow* parent) {
    CAddInfoDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

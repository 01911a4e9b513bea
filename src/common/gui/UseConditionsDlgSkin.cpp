/*
 * Shows a UseConditionsDlg form in a wxWidgets window and keeps the two in step. User actions go
 * to the form first; ticking the box or picking a language then has ShowForm copy the whole state
 * back to the controls, so no handler sets single controls itself. Once the form has ended,
 * EndWithForm closes the modal window with the form's result. The form can end while the window is
 * still being constructed, when the first terms cannot be read, and ShowUseConditionsDlg then
 * never opens it.
 */
#include "common/gui/UseConditionsDlgSkin.h"

#include "common/UseConditionsDlg.h"
#include "platform/gui/ProgramDialog.h"
#include "platform/gui/WxPlacement.h"

#include <wx/wx.h>

namespace {

// Control ids of the dialog's layout.
constexpr int kAgreementId = 1224;
constexpr int kAcceptId = 1223;
constexpr int kDisclaimerId = 1218;
constexpr int kAgreementLabelId = 1262;
constexpr int kDisclaimerLabelId = 1263;
constexpr int kLanguageGroupId = 1245;
// OnRadio tells the languages apart by these three ids, so they must differ.
constexpr int kDutchId = 1246;
constexpr int kFrenchId = 1261;
constexpr int kEnglishId = 1247;

// The window around one form. It keeps no state of its own beyond the controls; what they show
// comes from the form.
class TermsOfUseDialog : public platform::gui::ProgramDialog {
public:
    TermsOfUseDialog(UseConditionsDlg& form, wxWindow* parent)
        : ProgramDialog(parent, wxID_ANY, form.Texts().caption, wxDefaultPosition, wxDefaultSize, wxCAPTION),
          form_(form) {
        // The font comes before Build, since the sizes there are in dialog units, which follow the
        // dialog's font.
        SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
        Build();
        // Comes after Build, which needs only the control texts the form has from its constructor.
        // It loads the first terms, and may end the form when they cannot be read.
        form_.OnInitDialog();
        ShowForm();
        // Fitted after ShowForm, so that the size allows for the labels as they will be shown, and
        // before centring, which depends on the size.
        Fit();
        // Shown before the main window exists: centred on the screen.
        platform::gui::CentreOnScreenAsShown(*this);
    }

private:
    void Build() {
        agreementLabel_ = new wxStaticText(this, kAgreementLabelId, form_.Texts().agreementLabel);
        agreement_ = new wxTextCtrl(this, kAgreementId, wxEmptyString, wxDefaultPosition,
                                    wxDLG_UNIT(this, wxSize(486, 191)), wxTE_MULTILINE | wxTE_READONLY);
        disclaimerLabel_ = new wxStaticText(this, kDisclaimerLabelId, form_.Texts().disclaimerLabel);
        disclaimer_ = new wxTextCtrl(this, kDisclaimerId, wxEmptyString, wxDefaultPosition,
                                     wxDLG_UNIT(this, wxSize(486, 54)), wxTE_MULTILINE | wxTE_READONLY);

        // The box is made before the radio buttons because it is their parent.
        languageGroup_ = new wxStaticBox(this, kLanguageGroupId, form_.Texts().languageGroup);
        // wxRB_GROUP opens a group that the next two radio buttons join, so picking one clears the
        // others. The creation order matters: a radio button made before this one would not belong
        // to the group.
        dutch_ = new wxRadioButton(languageGroup_, kDutchId, UseConditionsDlg::kDutchRadio, wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP);
        french_ = new wxRadioButton(languageGroup_, kFrenchId, UseConditionsDlg::kFrenchRadio);
        english_ = new wxRadioButton(languageGroup_, kEnglishId, UseConditionsDlg::kEnglishRadio);
        auto* radios = new wxStaticBoxSizer(languageGroup_, wxHORIZONTAL);
        for (wxRadioButton* radio : {dutch_, french_, english_}) {
            radios->Add(radio, 0, wxALL, FromDIP(4));
        }

        accept_ = new wxCheckBox(this, kAcceptId, form_.Texts().acceptBox);
        ok_ = new wxButton(this, wxID_OK, UseConditionsDlg::kOkButton);
        cancel_ = new wxButton(this, wxID_CANCEL, form_.Texts().cancelButton);
        // Escape acts as a press of Cancel and so reaches OnCancel.
        SetEscapeId(wxID_CANCEL);

        // The accept box sits above the buttons, so that its longest text
        // (French) fits beside the language group.
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(ok_, 0, wxRIGHT, FromDIP(6));
        buttons->Add(cancel_);
        auto* acceptAndButtons = new wxBoxSizer(wxVERTICAL);
        acceptAndButtons->Add(accept_, 0, wxALIGN_RIGHT | wxBOTTOM, FromDIP(6));
        acceptAndButtons->Add(buttons, 0, wxALIGN_RIGHT);
        auto* bottom = new wxBoxSizer(wxHORIZONTAL);
        bottom->Add(radios, 0, wxALIGN_BOTTOM);
        bottom->AddStretchSpacer();
        bottom->Add(acceptAndButtons, 0, wxALIGN_BOTTOM);

        auto* main = new wxBoxSizer(wxVERTICAL);
        int border = FromDIP(7);
        main->Add(agreementLabel_, 0, wxLEFT | wxRIGHT | wxTOP, border);
        // The proportion of 1 gives the agreement the spare height, while the disclaimer keeps its
        // own.
        main->Add(agreement_, 1, wxEXPAND | wxLEFT | wxRIGHT, border);
        main->Add(disclaimerLabel_, 0, wxLEFT | wxRIGHT | wxTOP, border);
        main->Add(disclaimer_, 0, wxEXPAND | wxLEFT | wxRIGHT, border);
        main->Add(bottom, 0, wxEXPAND | wxALL, border);
        SetSizer(main);

        // Command events travel up from the controls to the dialog, also from the radio buttons
        // inside the box, so they can all be bound here by id. The handlers do not skip them, so
        // wxDialog's own handling of OK, Cancel and closing does not run, and the form hears of
        // each one before the window ends.
        Bind(wxEVT_CHECKBOX, &TermsOfUseDialog::OnAccept, this, kAcceptId);
        Bind(wxEVT_RADIOBUTTON, &TermsOfUseDialog::OnRadio, this, kDutchId);
        Bind(wxEVT_RADIOBUTTON, &TermsOfUseDialog::OnRadio, this, kFrenchId);
        Bind(wxEVT_RADIOBUTTON, &TermsOfUseDialog::OnRadio, this, kEnglishId);
        Bind(wxEVT_BUTTON, &TermsOfUseDialog::OnOk, this, wxID_OK);
        Bind(wxEVT_BUTTON, &TermsOfUseDialog::OnCancel, this, wxID_CANCEL);
        Bind(wxEVT_CLOSE_WINDOW, &TermsOfUseDialog::OnClose, this);
    }

    // Puts the form's state on the controls.
    void ShowForm() {
        const auto& texts = form_.Texts();
        SetTitle(texts.caption);
        languageGroup_->SetLabel(texts.languageGroup);
        agreementLabel_->SetLabel(texts.agreementLabel);
        disclaimerLabel_->SetLabel(texts.disclaimerLabel);
        accept_->SetLabel(texts.acceptBox);
        cancel_->SetLabel(texts.cancelButton);
        // ChangeValue, unlike SetValue on a text control, sends no change event. Setting the check
        // box and radio buttons from code sends none either, so ShowForm never sets off the
        // handlers that call it.
        agreement_->ChangeValue(form_.Agreement());
        disclaimer_->ChangeValue(form_.Disclaimer());
        accept_->SetValue(form_.AcceptTicked());
        ok_->Enable(form_.OkEnabled());
        // Only the selected button is set; its group clears the other two.
        switch (form_.SelectedRadio()) {
        case UseConditionsDlg::Language::Dutch:
            dutch_->SetValue(true);
            break;
        case UseConditionsDlg::Language::French:
            french_->SetValue(true);
            break;
        case UseConditionsDlg::Language::English:
            english_->SetValue(true);
            break;
        }
        // The labels differ in length between languages, so the controls are placed again.
        Layout();
    }

    // EndModal is valid only while the modal loop runs, hence the test. The return code follows
    // the form's result, not the button that was pressed.
    void EndWithForm() {
        if (IsModal()) {
            EndModal(form_.Result() == platform::DialogResult::Ok ? wxID_OK : wxID_CANCEL);
        }
    }

    // Ticking the box makes the form enable OK, and ShowForm passes that on to the button;
    // clearing it disables OK the same way.
    void OnAccept(wxCommandEvent& event) {
        form_.OnAcceptCheck(event.IsChecked());
        ShowForm();
    }

    void OnRadio(wxCommandEvent& event) {
        switch (event.GetId()) {
        case kFrenchId:
            form_.OnLanguageRadio(UseConditionsDlg::Language::French);
            break;
        case kEnglishId:
            form_.OnLanguageRadio(UseConditionsDlg::Language::English);
            break;
        // Only the three radio ids are bound to this handler, so what remains here is Dutch.
        default:
            form_.OnLanguageRadio(UseConditionsDlg::Language::Dutch);
            break;
        }
        ShowForm();
        // Loading the new language may have failed, which ends the form with Cancel. The form
        // cannot close the window itself, so that is done here.
        if (form_.Ended()) {
            EndWithForm();
        }
    }

    void OnOk(wxCommandEvent&) {
        form_.OnOk();
        EndWithForm();
    }

    void OnCancel(wxCommandEvent&) {
        form_.OnCancel();
        EndWithForm();
    }

    // Closing the window counts as Cancel. The event is handled here without being skipped, so it
    // is EndWithForm that ends the modal loop.
    void OnClose(wxCloseEvent&) {
        form_.OnCancel();
        EndWithForm();
    }

    // Must outlive the window; ShowUseConditionsDlg reads the result from the form after the modal
    // loop.
    UseConditionsDlg& form_;
    // The controls belong to their parent windows, which delete them; these pointers are only for
    // reaching them.
    wxStaticText* agreementLabel_ = nullptr;
    wxTextCtrl* agreement_ = nullptr;
    wxStaticText* disclaimerLabel_ = nullptr;
    wxTextCtrl* disclaimer_ = nullptr;
    wxStaticBox* languageGroup_ = nullptr;
    wxRadioButton* dutch_ = nullptr;
    wxRadioButton* french_ = nullptr;
    wxRadioButton* english_ = nullptr;
    wxCheckBox* accept_ = nullptr;
    wxButton* ok_ = nullptr;
    wxButton* cancel_ = nullptr;
};

} // namespace

bool ShowUseConditionsDlg(UseConditionsDlg& form, wxWindow* parent) {
    TermsOfUseDialog dialog(form, parent);
    // The constructor has already loaded the first terms, so a form that could not read them is
    // ended by now. A form stays ended for good, so each showing needs a fresh one.
    if (!form.Ended()) {
        dialog.ShowModal();
    }
    // However the window went, a form not ended by the user counts as declined.
    form.OnCancel();
    // After OK the call above changed nothing, as the form keeps its first result; in every other
    // case the result is Cancel.
    return form.Result() == platform::DialogResult::Ok;
}

void RegisterUseConditionsDlgSkin(
    const std::function<void(const std::string& formName, DialogSkin skin)>& registerSkin) {
    // Registered under the name that FormName returns, so that a lookup by a form's name finds
    // this skin.
    registerSkin(UseConditionsDlg::kFormName, [](platform::DialogForm& form, wxWindow* parent) {
        // The registry passes the base type; a form of another class is answered with Cancel and
        // not shown.
        auto* terms = dynamic_cast<UseConditionsDlg*>(&form);
        if (!terms) {
            return platform::DialogResult::Cancel;
        }
        return ShowUseConditionsDlg(*terms, parent) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    });
}

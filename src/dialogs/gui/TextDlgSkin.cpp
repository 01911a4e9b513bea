/*
 * Shows the text form in a window and passes edits and clicks to it, after which Sync writes the
 * form's answer back into the controls. The form has the last word on the field: what the user
 * typed is handed over, and if the form holds a different text, that one replaces it. The form is
 * initialised before any control is made, and the constructor ends with a first Sync that fills
 * them. OK closes the window only if the form agrees.
 */
#include "dialogs/gui/TextDlgSkin.h"

#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <algorithm>

using D = TextDlg;
using platform::gui::FromWx;
using platform::gui::ToWx;

TextDlgSkin::TextDlgSkin(TextDlg& form, wxWindow* parent) : ProgramDialog(parent, wxID_ANY, wxString()), form_(form) {
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    form_.OnInitDialog();

    prompt_ = new wxStaticText(this, D::kPrompt, wxString());
    Place(prompt_, 7, 7, 484, 8);
    combo_ =
        new wxComboBox(this, D::kTextCombo, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN);
    Place(combo_, 7, 21, 484, 12);
    combo_->SetSize(wxSize(combo_->GetSize().x, std::max(combo_->GetSize().y, combo_->GetBestSize().y)));
    manage_ = new wxButton(this, D::kManageButton, wxString());
    Place(manage_, 7, 40, 100, 14);
    add_ = new wxButton(this, D::kAddButton, wxString());
    Place(add_, 109, 40, 100, 14);
    reset_ = new wxButton(this, D::kResetButton, wxString());
    Place(reset_, 211, 40, 100, 14);
    cancel_ = new wxButton(this, wxID_CANCEL, wxString());
    Place(cancel_, 313, 40, 100, 14);
    ok_ = new wxButton(this, wxID_OK, wxString());
    Place(ok_, 415, 40, 75, 14);
    ok_->SetDefault();
    // The buttons sit below the field as tall as the toolkit makes it.
    const int buttonTop = std::max(ConvertDialogToPixels(wxPoint(0, 40)).y, combo_->GetRect().GetBottom() + 6);
    for (wxButton* button : {manage_, add_, reset_, cancel_, ok_}) {
        wxRect rect = button->GetRect();
        rect.y = buttonTop;
        rect.height = std::max(rect.height, button->GetBestSize().y);
        button->SetSize(rect);
    }
    wxSize client = ConvertDialogToPixels(wxSize(498, 61));
    // The width of 0 leaves the width as it is; only the height grows when the buttons have moved
    // down.
    client.IncTo(wxSize(0, ok_->GetRect().GetBottom() + 1 + ConvertDialogToPixels(wxPoint(0, 7)).y));
    SetClientSize(client);

    combo_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (syncing_) {
            return;
        }
        form_.OnTextEditChange(FromWx(combo_->GetValue()));
        Sync();
    });
    auto forward = [this](auto handler) {
        return [this, handler](wxCommandEvent&) {
            handler();
            Sync();
        };
    };
    manage_->Bind(wxEVT_BUTTON, forward([this] { form_.OnManageFavorites(); }));
    add_->Bind(wxEVT_BUTTON, forward([this] { form_.OnAddFavorite(); }));
    reset_->Bind(wxEVT_BUTTON, forward([this] { form_.OnReset(); }));
    // A refused OK keeps the window open, and Sync then shows whatever the form changed while
    // refusing.
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (form_.OnOkButton()) {
            EndModal(wxID_OK);
        } else {
            Sync();
        }
    });

    Sync();
    combo_->SetFocus();
    CentreOnParent();
}

wxWindow* TextDlgSkin::Place(wxWindow* control, int x, int y, int width, int height) {
    control->SetSize(wxRect(ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(width, height))));
    return control;
}

// Writes texts and states first, then the list, then the field, and the focus last. The order
// matters from the list on, since refilling it can disturb the field, and giving the focus can
// change the selection.
void TextDlgSkin::Sync() {
    syncing_ = true;
    SetTitle(ToWx(form_.Text(D::kCaption)));
    prompt_->SetLabel(ToWx(form_.Text(D::kPrompt)));
    // OK and Cancel carry the toolkit's own ids in the window, so each button is paired here with
    // the id by which the form knows it.
    for (auto [button, control] :
         {std::pair{manage_, D::kManageButton}, std::pair{add_, D::kAddButton}, std::pair{reset_, D::kResetButton},
          std::pair{cancel_, D::kCancelButton}, std::pair{ok_, D::kOkButton}}) {
        button->SetLabel(ToWx(form_.Text(control)));
        button->Enable(form_.IsEnabled(control));
    }
    reset_->Show(form_.IsShown(D::kResetButton));

    wxArrayString items;
    for (const auto& item : form_.Items()) {
        items.Add(ToWx(item));
    }
    if (!(combo_->GetStrings() == items)) {
        // Refilling the list may empty the field; the form's field is written next.
        const wxString shown = combo_->GetValue();
        combo_->Set(items);
        combo_->ChangeValue(shown);
    }
    const wxString field = ToWx(form_.FieldText());
    // The field is left alone when it already holds the form's text, which keeps the caret where
    // the user is typing. After a replacement a negative caret means the end of the text: "abc"
    // with -1 puts it at 3.
    if (combo_->GetValue() != field) {
        combo_->ChangeValue(field);
        const long caret = form_.Caret() >= 0 ? form_.Caret() : static_cast<long>(field.length());
        combo_->SetSelection(caret, caret);
    }
    // Here a negative caret becomes 0, the start of the field. The selection is set after the
    // focus, because an entry that gets the focus may select its whole text.
    if (form_.TakeFocusRequest()) {
        combo_->SetFocus();
        const long caret = std::max<long>(form_.Caret(), 0);
        combo_->SetSelection(caret, caret);
    }
    syncing_ = false;
}

platform::DialogResult ShowTextDlg(TextDlg& form, wxWindow* parent) {
    TextDlgSkin skin(form, parent);
    // Every return code other than wxID_OK counts as Cancel.
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

/*
 * Builds a modal dialog with three digit edits and lets a form object decide whether the input is
 * good. The constructor fetches the texts and starting values from the form, creates and lays out
 * the controls and connects their events. OnChar filters what is typed, and OnOk hands the three
 * strings to the form and closes the window when the form accepts them. ShowOntwerpInputDlg
 * reduces the modal result to Ok or Cancel.
 */
#include "pages/gui/OntwerpInputDlgSkin.h"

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

OntwerpInputDlgSkin::OntwerpInputDlgSkin(wxWindow* parent, OntwerpInputDlg& form)
    : ProgramDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxCAPTION), form_(form) {
    // Dialog units are derived from the window's font, so the font must be set before the first
    // ConvertDialogToPixels.
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    const OntwerpInputDlg::Texts texts = form_.GetTexts();
    const OntwerpInputDlg::Values values = form_.OnInitDialog();
    SetTitle(ToWx(texts.caption));

    // Sizes in dialog units, as the dialog was laid out: 190 by 115 in all.
    auto* introduction = new wxStaticText(this, wxID_ANY, ToWx(texts.introduction), wxDefaultPosition,
                                          ConvertDialogToPixels(wxSize(176, 23)));
    // Three columns: label, edit, unit. The grid fills by order of adding, so a row without a unit
    // still adds an empty text; otherwise the next label would slide into its place.
    auto* grid = new wxFlexGridSizer(3, ConvertDialogToPixels(wxSize(4, 4)));
    // The edit goes in as a reference to the member pointer, so the row fills in rowCount_ and its
    // siblings itself.
    auto addRow = [&](const std::wstring& label, wxTextCtrl*& edit, const std::wstring& value,
                      const std::wstring& unit) {
        grid->Add(
            new wxStaticText(this, wxID_ANY, ToWx(label), wxDefaultPosition, ConvertDialogToPixels(wxSize(117, 8))), 0,
            wxALIGN_CENTER_VERTICAL);
        edit = AddEdit(value);
        grid->Add(edit);
        grid->Add(new wxStaticText(this, wxID_ANY, ToWx(unit)), 0, wxALIGN_CENTER_VERTICAL);
    };
    addRow(texts.rowCountLabel, rowCount_, values.rowCount, L"");
    addRow(texts.modulesPerRowLabel, modulesPerRow_, values.modulesPerRow, L"");
    addRow(texts.labelHeightLabel, labelHeight_, values.labelHeight, texts.unit);

    // Tab follows the order of creation: the three edits, then Cancel, then OK.
    cancel_ =
        new wxButton(this, wxID_CANCEL, ToWx(texts.cancel), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 16)));
    ok_ = new wxButton(this, wxID_OK, ToWx(texts.ok), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 16)));
    ok_->SetDefault();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(cancel_, 0, wxRIGHT, ConvertDialogToPixels(wxSize(16, 0)).x);
    buttons->Add(ok_);
    buttons->AddStretchSpacer();
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int margin = ConvertDialogToPixels(wxSize(7, 0)).x;
    column->Add(introduction, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    column->Add(grid, 0, wxLEFT | wxRIGHT | wxTOP, margin);
    column->Add(buttons, 0, wxEXPAND | wxALL, margin);
    // Fitting comes before centring, because the centre depends on the final size.
    SetSizerAndFit(column);
    CentreOnParent();

    // This handler does not skip the event, so the standard wxID_OK handling does not close the
    // dialog when the form refuses the input.
    ok_->Bind(wxEVT_BUTTON, &OntwerpInputDlgSkin::OnOk, this);
    // Escape and Cancel end the dialog with Cancel through the standard id.
    SetEscapeId(wxID_CANCEL);
    rowCount_->SetFocus();
}

// Without wxTE_PROCESS_ENTER the edit would send no wxEVT_TEXT_ENTER, and Enter would not reach
// OnOk.
wxTextCtrl* OntwerpInputDlgSkin::AddEdit(const std::wstring& text) {
    auto* edit = new wxTextCtrl(this, wxID_ANY, ToWx(text), wxDefaultPosition, ConvertDialogToPixels(wxSize(22, 14)),
                                wxTE_PROCESS_ENTER);
    edit->Bind(wxEVT_CHAR, &OntwerpInputDlgSkin::OnChar, this);
    edit->Bind(wxEVT_TEXT_ENTER, &OntwerpInputDlgSkin::OnOk, this);
    return edit;
}

// Skipping an event here lets the edit handle it; a character that is not skipped is swallowed.
void OntwerpInputDlgSkin::OnChar(wxKeyEvent& event) {
    const wxChar c = event.GetUnicodeKey();
    // Control keys (editing, Tab, Enter, Escape) pass; of the typed characters only digits.
    if (c == WXK_NONE || c < WXK_SPACE || c == WXK_DELETE || OntwerpInputDlg::IsAllowed(static_cast<wchar_t>(c))) {
        event.Skip();
    }
}

void OntwerpInputDlgSkin::OnOk(wxCommandEvent&) {
    // The order must match the form's values: row count, modules per row, label height. On refusal
    // the window stays open with the texts untouched.
    if (form_.OnOK(
            {FromWx(rowCount_->GetValue()), FromWx(modulesPerRow_->GetValue()), FromWx(labelHeight_->GetValue())})) {
        EndModal(wxID_OK);
    }
}

platform::DialogResult ShowOntwerpInputDlg(OntwerpInputDlg& form, wxWindow* parent) {
    OntwerpInputDlgSkin skin(parent, form);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

#include "dialogs/gui/PrintOrderDlgSkin.h"

#include "common/SymbolResources.h"
#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include <algorithm>

using D = PrintOrderDlg;
using platform::gui::ToWx;

namespace {

// The arrows only report a step; the value is kept in the middle of a range
// so that a step is reported in both directions every time.
constexpr int kUpDownRange = 1000;

void ShowItems(wxListBox* box, const std::vector<std::wstring>& items, std::int32_t selection) {
    wxArrayString shown;
    for (const auto& item : items) {
        shown.Add(ToWx(item));
    }
    if (!(box->GetStrings() == shown)) {
        box->Set(shown);
    }
    if (selection >= 0 && selection < static_cast<std::int32_t>(box->GetCount())) {
        box->SetSelection(selection);
    } else {
        box->SetSelection(wxNOT_FOUND);
    }
}

} // namespace

PrintOrderDlgSkin::PrintOrderDlgSkin(PrintOrderDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString()), form_(form) {
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    form_.OnInitDialog();

    Place(new wxStaticBitmap(this, wxID_ANY, platform::gui::ToWxBitmap(LoadSymbolResource(D::kPictureResource))), 7, 7,
          20, 24);
    printGroup_ = new wxStaticBox(this, D::kPrintGroup, wxString());
    Place(printGroup_, 30, 11, 271, 202);
    coverPage_ = new wxCheckBox(this, D::kCoverPageCheck, wxString());
    Place(coverPage_, 40, 24, 122, 10);
    ontwerp_ = new wxCheckBox(this, D::kOntwerpCheck, wxString());
    Place(ontwerp_, 165, 24, 120, 10);
    legend_ = new wxCheckBox(this, D::kLegendCheck, wxString());
    Place(legend_, 40, 39, 122, 10);
    print_ = new wxListBox(this, D::kPrintListBox, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    Place(print_, 40, 53, 245, 155);
    upDown_ = new wxSpinButton(this, D::kUpDown, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    upDown_->SetRange(-kUpDownRange, kUpDownRange);
    upDown_->SetValue(0);
    Place(upDown_, 290, 107, 9, 45);
    // The toolkit's arrows need more room than the resource gives them.
    wxSize upDownSize = upDown_->GetSize();
    upDownSize.IncTo(upDown_->GetBestSize());
    upDown_->SetSize(upDownSize);
    doNotPrintGroup_ = new wxStaticBox(this, D::kDoNotPrintGroup, wxString());
    Place(doNotPrintGroup_, 30, 215, 271, 61);
    doNotPrint_ = new wxListBox(this, D::kDoNotPrintListBox, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    Place(doNotPrint_, 40, 228, 245, 43);
    reset_ = new wxButton(this, D::kResetButton, wxString());
    Place(reset_, 29, 281, 66, 19);
    move_ = new wxButton(this, D::kMoveButton, wxString());
    Place(move_, 98, 281, 66, 19);
    cancel_ = new wxButton(this, wxID_CANCEL, wxString());
    Place(cancel_, 167, 281, 66, 19);
    ok_ = new wxButton(this, wxID_OK, wxString());
    Place(ok_, 236, 281, 66, 19);
    ok_->SetDefault();

    auto forward = [this](auto handler) {
        return [this, handler](wxCommandEvent&) {
            handler();
            Sync();
        };
    };
    coverPage_->Bind(wxEVT_CHECKBOX, forward([this] { form_.OnToggleCoverPage(); }));
    legend_->Bind(wxEVT_CHECKBOX, forward([this] { form_.OnToggleLegend(); }));
    ontwerp_->Bind(wxEVT_CHECKBOX, forward([this] { form_.OnToggleOntwerp(); }));
    print_->Bind(wxEVT_LISTBOX, forward([this] { form_.OnPrintSelChange(print_->GetSelection()); }));
    doNotPrint_->Bind(wxEVT_LISTBOX, forward([this] { form_.OnDoNotPrintSelChange(doNotPrint_->GetSelection()); }));
    move_->Bind(wxEVT_BUTTON, forward([this] { form_.OnMoveToOtherList(); }));
    reset_->Bind(wxEVT_BUTTON, forward([this] { form_.OnResetAll(); }));
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnOK();
        EndModal(wxID_OK);
    });
    // The up arrow steps towards the top of the list (-1), the down arrow
    // towards its end. Each step is vetoed, so the arrows' value stays where
    // it is and the next step is reported as a step again; resetting the
    // value from the handler would make the toolkit report the reverse step.
    auto step = [this](wxSpinEvent& event, std::int32_t delta) {
        event.Veto();
        form_.OnMoveUpDown(delta);
        Sync();
    };
    upDown_->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& event) { step(event, -1); });
    upDown_->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& event) { step(event, 1); });

    Sync();
    FitToControls();
    CentreOnParent();
}

void PrintOrderDlgSkin::FitToControls() {
    auto dialogX = [this](int x) { return ConvertDialogToPixels(wxPoint(x, 0)).x; };
    // Each button as wide as its text needs, at least as the resource makes
    // it, in a row from the left with the resource's gaps.
    int x = dialogX(29);
    for (wxButton* button : {reset_, move_, cancel_, ok_}) {
        wxRect rect = button->GetRect();
        rect.x = x;
        rect.width = std::max(rect.width, button->GetBestSize().x);
        button->SetSize(rect);
        x = rect.GetRight() + 1 + dialogX(3);
    }
    // The groups reach past the arrows and the buttons, and the dialog's
    // margin follows the groups.
    int groupRight = std::max(
        {dialogX(301), upDown_->GetRect().GetRight() + 1 + dialogX(4), ok_->GetRect().GetRight() + 1 - dialogX(1)});
    for (wxStaticBox* group : {printGroup_, doNotPrintGroup_}) {
        wxRect rect = group->GetRect();
        rect.width = groupRight - rect.x;
        group->SetSize(rect);
    }
    wxSize client = ConvertDialogToPixels(wxSize(313, 307));
    client.IncTo(wxSize(groupRight + dialogX(12), 0));
    SetClientSize(client);
}

wxWindow* PrintOrderDlgSkin::Place(wxWindow* control, int x, int y, int width, int height) {
    control->SetSize(wxRect(ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(width, height))));
    return control;
}

void PrintOrderDlgSkin::Sync() {
    SetTitle(ToWx(form_.Text(D::kCaption)));
    printGroup_->SetLabel(ToWx(form_.Text(D::kPrintGroup)));
    doNotPrintGroup_->SetLabel(ToWx(form_.Text(D::kDoNotPrintGroup)));
    coverPage_->SetLabel(ToWx(form_.Text(D::kCoverPageCheck)));
    ontwerp_->SetLabel(ToWx(form_.Text(D::kOntwerpCheck)));
    legend_->SetLabel(ToWx(form_.Text(D::kLegendCheck)));
    reset_->SetLabel(ToWx(form_.Text(D::kResetButton)));
    move_->SetLabel(ToWx(form_.Text(D::kMoveButton)));
    cancel_->SetLabel(ToWx(form_.Text(D::kCancelButton)));
    ok_->SetLabel(ToWx(form_.Text(D::kOkButton)));
    coverPage_->SetValue(form_.IsChecked(D::kCoverPageCheck));
    ontwerp_->SetValue(form_.IsChecked(D::kOntwerpCheck));
    legend_->SetValue(form_.IsChecked(D::kLegendCheck));
    ShowItems(print_, form_.PrintListBox(), form_.PrintSelection());
    ShowItems(doNotPrint_, form_.DoNotPrintListBox(), form_.DoNotPrintSelection());
    reset_->Enable(form_.IsEnabled(D::kResetButton));
    move_->Enable(form_.IsEnabled(D::kMoveButton));
    upDown_->Enable(form_.IsEnabled(D::kUpDown));
}

platform::DialogResult ShowPrintOrderDlg(PrintOrderDlg& form, wxWindow* parent) {
    PrintOrderDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

/*
 * Builds the parts-list window around a PartsListDlg and keeps its list in step with the form. The
 * constructor initialises the form, creates and places the controls with the form's texts, fills
 * the list and then binds the events. FillRows rebuilds the whole list from the form's rows, at
 * the start and after the check box changes. ShowPartsListDlg runs the window modally and turns
 * its end code into a dialog result.
 */
#include "dialogs/gui/PartsListDlgSkin.h"

#include "dialogs/gui/WxDocumentPrinter.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include <algorithm>

using D = PartsListDlg;
using platform::gui::ToWx;

PartsListDlgSkin::PartsListDlgSkin(PartsListDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString()), form_(form) {
    // Set before any placing, as dialog units are converted with the window's font.
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    // Runs before the controls are created, since their labels and the rows are read from the
    // form.
    form_.OnInitDialog();
    auto place = [this](wxWindow* control, int x, int y, int width, int height) {
        control->SetSize(wxRect(ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(width, height))));
    };
    list_ = new wxListCtrl(this, D::kList, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_NO_HEADER | wxLC_HRULES | wxLC_VRULES | wxLC_SINGLE_SEL);
    place(list_, 7, 6, 486, 318);
    includeStray_ = new wxCheckBox(this, D::kIncludeStrayCheck, ToWx(form_.Text(D::kIncludeStrayCheck)));
    place(includeStray_, 7, 330, 116, 16);
    export_ = new wxButton(this, D::kExportButton, ToWx(form_.Text(D::kExportButton)));
    place(export_, 130, 330, 116, 16);
    print_ = new wxButton(this, D::kPrintButton, ToWx(form_.Text(D::kPrintButton)));
    place(print_, 253, 330, 116, 16);
    done_ = new wxButton(this, D::kDoneButton, ToWx(form_.Text(D::kDoneButton)));
    place(done_, 376, 330, 116, 16);
    done_->SetDefault();
    SetTitle(ToWx(form_.Text(D::kCaption)));
    SetClientSize(ConvertDialogToPixels(wxSize(500, 353)));

    list_->InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT, D::kComponentColumnWidth);
    list_->InsertColumn(1, wxString(), wxLIST_FORMAT_LEFT, D::kCountColumnWidth);
    list_->InsertColumn(2, wxString(), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    // The last column gets the list's full inner width, whatever the first two take, so the list
    // can scroll sideways.
    list_->SetColumnWidth(2, list_->GetClientSize().x);
    // Has to be ready before FillRows, which both draws and measures the first row with it.
    titleFont_ = GetFont();
    titleFont_.SetWeight(wxFONTWEIGHT_BOLD);
    titleFont_.SetUnderlined(true);
    FillRows();

    includeStray_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        form_.OnIncludeStrayElements(includeStray_->GetValue());
        FillRows();
    });
    export_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { form_.OnExportCsv(); });
    print_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The printer lives only for this one OnPrint call.
        WxDocumentPrinter printer(this);
        form_.OnPrint(printer);
    });
    done_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    CentreOnParent();
}

void PartsListDlgSkin::FillRows() {
    // Holds back repainting during the rebuild; each path out of here has to reach Thaw.
    list_->Freeze();
    list_->DeleteAllItems();
    const auto& rows = form_.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const long item = list_->InsertItem(static_cast<long>(i), ToWx(rows[i].component));
        list_->SetItem(item, 1, ToWx(rows[i].count));
        list_->SetItem(item, 2, ToWx(rows[i].specifications));
    }
    // With no rows there is no item 0 to set a font on.
    if (!rows.empty()) {
        list_->SetItemFont(0, titleFont_);
    }
    // The component column is as wide as its longest text needs (a French
    // name such as "Coffret de Comptage avec interrupteur-sectionneur" is
    // longer than its usual width), and never narrower than that width.
    constexpr int kCellPadding = 16;
    int widest = D::kComponentColumnWidth;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first row is measured in its bold font, which usually needs more room than the
        // list's own.
        const wxFont font = i == 0 ? titleFont_ : list_->GetFont();
        int width = 0;
        list_->GetTextExtent(ToWx(rows[i].component), &width, nullptr, nullptr, nullptr, &font);
        // A text 300 pixels wide with 16 pixels of padding asks for 316; the widest request so far
        // is kept.
        widest = std::max(widest, width + FromDIP(kCellPadding));
    }
    list_->SetColumnWidth(0, widest);
    list_->Thaw();
}

platform::DialogResult ShowPartsListDlg(PartsListDlg& form, wxWindow* parent) {
    PartsListDlgSkin skin(form, parent);
    // Only the done button ends with wxID_OK here; another end code is reported as Cancel.
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

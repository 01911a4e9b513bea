/*
 * Presents a BackgroundDlg form as a modal wxWidgets window with fixed pixel positions. The
 * constructor has the form initialise, builds the controls and binds the paging and select buttons
 * to calls on the form. The form keeps the state: after a page step, Refresh copies its texts,
 * button states and rendered page into the controls again. ShowBackgroundDlg runs the window and
 * turns its modal result into a DialogResult.
 */
#include "pages/gui/BackgroundDlgSkin.h"

#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

using D = BackgroundDlg;
using platform::gui::ToWx;

namespace {

constexpr int kPictureWidth = 700;
constexpr int kPictureHeight = 400;
constexpr int kMargin = 15;

} // namespace

BackgroundDlgSkin::BackgroundDlgSkin(BackgroundDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX),
      form_(form) {
    // Must come before Refresh, which asks the form for its texts and page. On failure the
    // controls are still built; the caller has to ask IsOpen before showing the window.
    open_ = form_.OnInitDialog();
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    picture_ = new wxStaticBitmap(this, D::kPicture, wxBitmap());
    previous_ = new wxButton(this, D::kPreviousButton, wxString());
    pageText_ = new wxStaticText(this, D::kPageText, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL);
    next_ = new wxButton(this, D::kNextButton, wxString());
    select_ = new wxButton(this, D::kSelectButton, wxString());
    cancel_ = new wxButton(this, wxID_CANCEL, wxString());
    select_->SetDefault();

    previous_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnPreviousPage();
        Refresh();
    });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnNextPage();
        Refresh();
    });
    // A failed save was reported by the form; the dialog then ends as cancelled.
    select_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(form_.OnSelectPage() ? wxID_OK : wxID_CANCEL); });

    const int buttonHeight = select_->GetBestSize().y;
    // The button row starts one margin below the picture: 15 + 400 + 15 = 430.
    const int top = kMargin + kPictureHeight + kMargin;
    SetClientSize(kPictureWidth + 2 * kMargin, top + buttonHeight + kMargin);
    picture_->SetSize(kMargin, kMargin, kPictureWidth, kPictureHeight);
    previous_->SetSize(kMargin, top, 60, buttonHeight);
    pageText_->SetSize(kMargin + 65, top + buttonHeight / 4, 70, buttonHeight);
    next_->SetSize(kMargin + 140, top, 60, buttonHeight);
    cancel_->SetSize(kMargin + kPictureWidth - 330, top, 150, buttonHeight);
    // Ends flush with the picture: 15 + 700 - 170 = 545, and 545 + 170 = 715. Cancel ends at 535,
    // which leaves a gap of 10.
    select_->SetSize(kMargin + kPictureWidth - 170, top, 170, buttonHeight);
    Refresh();
    CentreOnParent();
}

// Hides wxWindow::Refresh, so a plain Refresh() in this class reloads the controls from the form
// and does not merely request a repaint.
void BackgroundDlgSkin::Refresh() {
    SetTitle(ToWx(form_.Text(D::kCaption)));
    select_->SetLabel(ToWx(form_.Text(D::kSelectButton)));
    cancel_->SetLabel(ToWx(form_.Text(D::kCancelButton)));
    previous_->SetLabel(ToWx(form_.Text(D::kPreviousButton)));
    next_->SetLabel(ToWx(form_.Text(D::kNextButton)));
    pageText_->SetLabel(ToWx(form_.Text(D::kPageText)));
    previous_->Enable(form_.IsEnabled(D::kPreviousButton));
    next_->Enable(form_.IsEnabled(D::kNextButton));
    select_->Enable(form_.IsEnabled(D::kSelectButton));
    const platform::Bitmap page = form_.RenderFitted(kPictureWidth, kPictureHeight);
    // An empty page clears the picture and is never handed to the conversion.
    picture_->SetBitmap(page.IsEmpty() ? wxBitmap() : platform::gui::ToWxBitmap(page, kPictureWidth, kPictureHeight));
}

platform::DialogResult ShowBackgroundDlg(BackgroundDlg& form, wxWindow* parent) {
    BackgroundDlgSkin skin(form, parent);
    if (!skin.IsOpen()) {
        return platform::DialogResult::Cancel;
    }
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

/*
 * Builds the about box from an AboutDlg form and runs it modally. The constructor copies the
 * form's texts into static controls once and hands presses of the log button back to the form,
 * which it refers to but does not own, so the form must outlive the window.
 */
#include "app/gui/AboutDlgSkin.h"

#include "common/SymbolResources.h"
#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// The program's picture.
constexpr std::int32_t kProgramBitmap = 324;

} // namespace

AboutDlgSkin::AboutDlgSkin(wxWindow* parent, AboutDlg& form)
    : ProgramDialog(parent, wxID_ANY, "Quorvantelix"), form_(form) {
    using platform::gui::ToWx;
    // Runs before the texts are read: each is fetched just once below, so a later change in the
    // form would not show.
    form_.OnInitDialog();
    const platform::Bitmap picture = LoadSymbolResource(kProgramBitmap);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    version_ = new wxStaticText(this, wxID_ANY, ToWx(form_.GetVersionText()));
    maker_ = new wxStaticText(this, wxID_ANY, ToWx(form_.GetMakerText()));
    help_ = new wxStaticText(this, wxID_ANY, ToWx(form_.GetHelpText()));
    // Wrap breaks the label's present text, so it follows the text and precedes SetSizerAndFit,
    // which measures the broken lines.
    help_->Wrap(FromDIP(360));
    texts->Add(version_, 0, wxBOTTOM, FromDIP(6));
    texts->Add(maker_, 0, wxBOTTOM, FromDIP(6));
    texts->Add(help_, 0);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    if (!picture.IsEmpty()) {
        top->Add(new wxStaticBitmap(this, wxID_ANY,
                                    platform::gui::ToWxBitmap(picture, picture.Width() * 2, picture.Height() * 2)),
                 0, wxRIGHT, FromDIP(12));
    }
    top->Add(texts, 1);

    log_ = new wxButton(this, wxID_ANY, ToWx(form_.GetLogButtonText()));
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(log_);
    buttons->AddStretchSpacer();
    buttons->Add(ok);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 1, wxEXPAND | wxALL, FromDIP(12));
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    SetSizerAndFit(sizer);
    CentreOnParent();

    log_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { form_.OnGetLog(); });
}

// Blocks until the box closes and drops ShowModal's result, so Escape gives Ok just as the button
// does.
platform::DialogResult ShowAboutDlg(AboutDlg& form, wxWindow* parent) {
    AboutDlgSkin skin(parent, form);
    skin.ShowModal();
    return platform::DialogResult::Ok;
}

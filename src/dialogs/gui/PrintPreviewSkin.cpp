#include "dialogs/gui/PrintPreviewSkin.h"

#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <wx/button.h>
#include <wx/statbmp.h>

#include <cmath>

using D = PrintPreview;
using platform::gui::ToWx;

namespace {

wxColour BackgroundColour() {
    return wxColour(platform::GetR(D::kBackground), platform::GetG(D::kBackground), platform::GetB(D::kBackground));
}

} // namespace

PrintPreviewSkin::PrintPreviewSkin(PrintPreview& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString()), form_(form), timer_(this, D::kTimerId) {
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    auto place = [this](wxWindow* control, int x, int y, int width, int height) {
        control->SetSize(wxRect(ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(width, height))));
    };
    picture_ = new wxStaticBitmap(this, D::kPicture, wxBitmap());
    picture_->Move(ConvertDialogToPixels(wxPoint(7, 7)));
    previous_ = new wxButton(this, D::kPreviousButton, wxString());
    place(previous_, 467, 7, 49, 14);
    next_ = new wxButton(this, D::kNextButton, wxString());
    place(next_, 515, 7, 49, 14);
    print_ = new wxButton(this, D::kPrintButton, wxString());
    place(print_, 467, 24, 97, 14);
    close_ = new wxButton(this, D::kCloseButton, wxString());
    place(close_, 467, 42, 97, 14);
    close_->SetDefault();
    // The window as the resource lays it out: its client area and the frame's
    // borders, but on a screen too small for it the most its work area holds,
    // so that the page is scaled to what the screen shows (the form makes the
    // window a little taller than the height it is handed). It is sized once,
    // to the form's size, as a first size set before the window is shown
    // would override a later one.
    constexpr int kFormGrowth = 5;
    wxSize window = ConvertDialogToPixels(wxSize(571, 401)) + (GetSize() - GetClientSize());
    window.DecTo(platform::gui::LargestWindowSize(*this) - wxSize(0, kFormGrowth));
    const wxSize button = close_->GetSize();
    form_.OnInitDialog({window.x, window.y}, {button.x, button.y});
    SetTitle(ToWx(form_.Text(D::kCaption)));
    previous_->SetLabel(ToWx(form_.Text(D::kPreviousButton)));
    next_->SetLabel(ToWx(form_.Text(D::kNextButton)));
    print_->SetLabel(ToWx(form_.Text(D::kPrintButton)));
    close_->SetLabel(ToWx(form_.Text(D::kCloseButton)));
    close_->Show(form_.IsShown(D::kCloseButton));
    previous_->Enable(form_.IsEnabled(D::kPreviousButton));
    next_->Enable(form_.IsEnabled(D::kNextButton));

    SetSize(wxSize(form_.WindowSize().cx, form_.WindowSize().cy));
    Centre();
    // The window's top-right corner in client coordinates: the client area
    // starts inside the frame's side border and below its title bar (the
    // frame is not on screen yet, so its borders are taken from the sizes).
    const wxSize frame = GetSize();
    const wxSize client = GetClientSize();
    const int border = (frame.x - client.x) / 2;
    const int titleBar = frame.y - client.y - border;
    const D::ButtonPlaces places = form_.PlaceButtons({frame.x - border, -titleBar});
    previous_->Move(places.previous.x, places.previous.y);
    next_->Move(places.next.x, places.next.y);
    print_->Move(places.print.x, places.print.y);
    close_->Move(places.close.x, places.close.y);

    SetBackgroundColour(BackgroundColour());
    Bind(wxEVT_MOUSEWHEEL, &PrintPreviewSkin::OnWheel, this);
    for (wxWindow* child : GetChildren()) {
        child->SetBackgroundColour(BackgroundColour());
        child->Bind(wxEVT_MOUSEWHEEL, &PrintPreviewSkin::OnWheel, this);
    }

    previous_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnPreviousPage();
        ShowPage();
    });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnNextPage();
        ShowPage();
    });
    print_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnPrint();
        EndModal(wxID_OK);
    });
    close_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnClose();
        EndModal(wxID_CLOSE);
    });
    // Escape and the close box end the dialog as cancelled.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Cancel();
        } else {
            event.Skip();
        }
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (IsModal()) {
            Cancel();
        } else {
            event.Skip();
        }
    });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        timer_.Stop();
        // On screen now, the dialog knows the scale of the screen it shows on.
        form_.SetDeviceScale(static_cast<std::int32_t>(std::lround(GetContentScaleFactor())));
        form_.OnTimer();
        ShowPage();
    });
    timer_.StartOnce(D::kFirstPageDelayMs);
}

PrintPreviewSkin::~PrintPreviewSkin() {
    timer_.Stop();
}

void PrintPreviewSkin::ShowPage() {
    // The picture is in the screen's pixels: the window shows it at its
    // logical size, one of its pixels to each of the screen's.
    wxBitmap shown = platform::gui::ToWxBitmap(form_.ShownPage());
    if (shown.IsOk()) {
        shown.SetScaleFactor(form_.DeviceScale());
    }
    picture_->SetBitmap(shown);
    if (shown.IsOk()) {
        picture_->SetSize(shown.GetLogicalSize());
    }
    previous_->Enable(form_.IsEnabled(D::kPreviousButton));
    next_->Enable(form_.IsEnabled(D::kNextButton));
}

void PrintPreviewSkin::OnWheel(wxMouseEvent& event) {
    const std::int32_t before = form_.CurrentPage();
    form_.OnMouseWheel(event.GetWheelRotation());
    if (form_.CurrentPage() != before) {
        ShowPage();
    }
}

void PrintPreviewSkin::Cancel() {
    form_.OnCancel();
    EndModal(wxID_CANCEL);
}

platform::DialogResult ShowPrintPreview(PrintPreview& form, wxWindow* parent) {
    PrintPreviewSkin skin(form, parent);
    skin.ShowModal();
    return form.Result() == D::kResultPrint ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

/*
 * Presents an EditBackgroundDlg form as one modal window with two faces: a guide with step and tip
 * texts, or an editor with a brightness slider. Button, slider and mouse events go to the form,
 * which holds the state, and Refresh then copies its texts, button states and image back into the
 * controls. LayoutControls must run before a picture can appear, because Refresh scales the image
 * to the rectangle kept in layout_. Cancelling and saving close the window only when the form
 * agrees.
 */
#include "pages/gui/EditBackgroundDlgSkin.h"

#include "platform/gui/WxBitmap.h"
#include "platform/gui/WxUiServices.h"

#include <algorithm>
#include <cstdlib>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

using D = EditBackgroundDlg;
using platform::gui::ToWx;

namespace {

constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 640;
constexpr int kStepTextHeight = 80;
constexpr int kTipTextWidth = 220;
constexpr int kMargin = 15;
constexpr int kSliderWidth = 220;

} // namespace

EditBackgroundDlgSkin::EditBackgroundDlgSkin(EditBackgroundDlg& form, wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX),
      form_(form) {
    // Comes first because the mode, the slider position and the texts are read from the form
    // below.
    form_.OnInitDialog();
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    // The texts keep the size the layout gives them and are wrapped to it.
    step_ = new wxStaticText(this, D::kStepText, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    tip_ = new wxStaticText(this, D::kTipText, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    picture_ = new wxStaticBitmap(this, D::kPicture, wxBitmap());
    // The member names do not tell the roles: previous_ carries the rotate id, next_ the crop id,
    // video_ the cancel id and close_ the save id. Button() keeps the same mapping.
    previous_ = new wxButton(this, D::kRotateButton, wxString());
    next_ = new wxButton(this, D::kCropButton, wxString());
    video_ = new wxButton(this, D::kCancelButton, wxString());
    close_ = new wxButton(this, D::kSaveButton, wxString());
    close_->SetDefault();
    brightnessGroup_ = new wxStaticBox(this, D::kBrightnessGroup, wxString());
    brightness_ = new wxSlider(this, D::kBrightnessTrackbar, form_.BrightnessPosition(), 0, 100);
    // The visibility of the texts and the slider is set only here, while LayoutControls asks for
    // the mode again at each layout.
    const bool editor = form_.Mode() == D::kEditorMode;
    step_->Show(!editor);
    tip_->Show(!editor);
    brightnessGroup_->Show(editor);
    brightness_->Show(editor);
    // The slider counts when the thumb is let go, not while it moves.
    brightness_->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent& event) {
        form_.OnBrightness(event.GetPosition());
        Refresh();
    });
    // Also catches moves by keyboard or a click on the track, which have no thumb release. A drag
    // can raise both events, and the form then gets the same position twice.
    brightness_->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent& event) {
        form_.OnBrightness(event.GetPosition());
        Refresh();
    });
    // Mouse events reach the window under the pointer in that window's own coordinates, so the
    // dialog and the picture are both bound. The picture's position is read at the time of the
    // event and therefore stays right after a new layout.
    for (wxWindow* window : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(picture_)}) {
        for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MOTION}) {
            window->Bind(type, [this, window](wxMouseEvent& event) {
                OnMouse(event, window == this ? wxPoint() : picture_->GetPosition());
            });
        }
    }

    previous_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnRotateButton();
        Refresh();
    });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnCropButton();
        Refresh();
    });
    video_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
    close_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // False keeps the window open. Once the form is done, a failed save still closes it, but
        // with the cancel result, so the caller does not take it for a stored image.
        if (form_.OnSaveButton()) {
            EndModal(form_.SaveFailed() ? wxID_CANCEL : wxID_OK);
        }
    });
    // Escape and the close box are the form's cancel, which in the guide
    // opens the video and keeps the window open.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Cancel();
        } else {
            // The hook sees keys before the focused control does; without Skip the slider and
            // buttons would get no keyboard input.
            event.Skip();
        }
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // When the form refuses the cancel, the close is vetoed and the window stays.
        if (IsModal() && form_.OnCancel()) {
            EndModal(wxID_CANCEL);
        } else if (event.CanVeto()) {
            event.Veto();
        }
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutControls();
        event.Skip();
    });

    SetClientSize(kClientWidth, kClientHeight);
    // Fills layout_ even if setting the client size raised no size event.
    LayoutControls();
    Refresh();
    // A first start's guide comes while the main window is not yet on the
    // screen: it is centred on the screen, not on where that window will be.
    if (GetParent() != nullptr && GetParent()->IsShownOnScreen()) {
        CentreOnParent();
    } else {
        CentreOnScreen();
    }
}

// Finds the button for a form control id; ids that belong to no button give nullptr.
wxButton* EditBackgroundDlgSkin::Button(EditBackgroundDlg::Control control) const {
    switch (control) {
    case D::kRotateButton:
        return previous_;
    case D::kCropButton:
        return next_;
    case D::kCancelButton:
        return video_;
    case D::kSaveButton:
        return close_;
    default:
        return nullptr;
    }
}

void EditBackgroundDlgSkin::Cancel() {
    if (form_.OnCancel()) {
        EndModal(wxID_CANCEL);
    } else {
        Refresh();
    }
}

// Translates a mouse event to dialog client coordinates for the crop frame. With the picture at
// (15, 100), a press at (10, 20) inside it reaches the form as (25, 120). Outside cropping the
// event is only skipped on to its default handling.
void EditBackgroundDlgSkin::OnMouse(wxMouseEvent& event, wxPoint origin) {
    event.Skip();
    if (!form_.IsCropping()) {
        return;
    }
    const platform::Point client{event.GetX() + origin.x, event.GetY() + origin.y};
    if (event.GetEventType() == wxEVT_LEFT_DOWN) {
        form_.OnLeftButtonDown(client);
    } else {
        form_.OnMouseMove(client, event.LeftIsDown());
    }
    // Redrawn only while a handle is held, so that moving the pointer about does not rescale the
    // image each time.
    if (form_.GrabHandle() != 0) {
        Refresh();
    }
}

void EditBackgroundDlgSkin::LayoutControls() {
    if (close_ == nullptr) {
        return;
    }
    const wxSize client = GetClientSize();
    const int buttonHeight = close_->GetBestSize().y;
    const bool editor = form_.Mode() == D::kEditorMode;
    layout_ = editor ? form_.LayoutEditor(client.x, client.y, buttonHeight)
                     : form_.LayoutGuide(client.x, client.y, kStepTextHeight, kTipTextWidth, buttonHeight);
    const platform::Rect& p = layout_.picture;
    step_->SetSize(kMargin, kMargin / 2, client.x - 2 * kMargin, kStepTextHeight);
    picture_->SetSize(p.left, p.top, p.Width(), p.Height());
    tip_->SetSize(p.right + kMargin, p.top, kTipTextWidth, p.Height());
    // Leaves a quarter of a button height below the row: with a client height of 640 and buttons
    // of 24, the top is 640 - 24 - 6 = 610.
    const int buttonsTop = client.y - buttonHeight - buttonHeight / 4;
    const int buttonWidth = 150;
    previous_->SetSize(kMargin, buttonsTop, 60, buttonHeight);
    next_->SetSize(kMargin + 70, buttonsTop, 60, buttonHeight);
    close_->SetSize(client.x - kMargin - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    video_->SetSize(client.x - 2 * kMargin - 2 * buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    // The editor replaces the narrow guide sizes of the first two buttons with full-width ones.
    // They then end at 2 * 15 + 2 * 150 = 330, and the brightness group starts one margin further,
    // at 345.
    if (editor) {
        previous_->SetSize(kMargin, buttonsTop, buttonWidth, buttonHeight);
        next_->SetSize(2 * kMargin + buttonWidth, buttonsTop, buttonWidth, buttonHeight);
        const int groupLeft = 3 * kMargin + 2 * buttonWidth;
        // The group reaches from above the buttons to the window's bottom edge.
        const int groupTop = buttonsTop - buttonHeight / 2 - 6;
        // With the row at 610 and buttons of 24, groupTop is 610 - 12 - 6 = 592 and the height 640
        // - 2 - 592 = 46. The max keeps the group at least one button high.
        const int groupHeight = std::max(client.y - 2 - groupTop, buttonHeight);
        brightnessGroup_->SetSize(groupLeft, groupTop, kSliderWidth + 20, groupHeight);
        brightness_->SetSize(groupLeft + 10, groupTop + (groupHeight - buttonHeight) / 2 + 4, kSliderWidth,
                             buttonHeight);
    }
    // The image has to be scaled again to the new rectangle and the step text wrapped to the new
    // width.
    Refresh();
}

// Hides wxWindow::Refresh and reloads the controls from the form. It relies on layout_ for the
// picture's size.
void EditBackgroundDlgSkin::Refresh() {
    SetTitle(ToWx(form_.Text(D::kCaption)));
    previous_->SetLabel(ToWx(form_.Text(D::kRotateButton)));
    next_->SetLabel(ToWx(form_.Text(D::kCropButton)));
    video_->SetLabel(ToWx(form_.Text(D::kCancelButton)));
    close_->SetLabel(ToWx(form_.Text(D::kSaveButton)));
    previous_->Enable(form_.IsEnabled(D::kRotateButton));
    next_->Enable(form_.IsEnabled(D::kCropButton));
    close_->Enable(form_.IsEnabled(D::kSaveButton));
    brightnessGroup_->SetLabel(ToWx(form_.Text(D::kBrightnessGroup)));
    step_->SetLabel(ToWx(form_.Text(D::kStepText)));
    // Wrap puts line breaks into the label itself, so it must follow SetLabel; starting from the
    // form's text each time keeps old breaks from piling up.
    step_->Wrap(GetClientSize().x - 2 * kMargin);
    tip_->SetLabel(ToWx(form_.Text(D::kTipText)));
    tip_->Wrap(kTipTextWidth);
    const platform::Rect& p = layout_.picture;
    // With no room for a picture there is nothing to scale to, so the old bitmap is cleared.
    if (p.IsEmpty()) {
        picture_->SetBitmap(wxBitmap());
        return;
    }
    wxBitmap shown = platform::gui::ToWxBitmap(form_.DisplayedImage(), p.Width(), p.Height());
    if (form_.IsCropping() && shown.IsOk()) {
        // The crop frame, 2 pixels thick, drawn into the shown copy.
        wxMemoryDC dc(shown);
        dc.SetPen(wxPen(*wxRED, 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const platform::Rect& f = form_.CropFrame();
        // A frame whose sides have crossed is drawn the same way: left 300 and right 120 give x
        // 120 and width 180. Drawing into a bitmap made anew at each call leaves no trace of the
        // previous frame.
        dc.DrawRectangle(std::min(f.left, f.right), std::min(f.top, f.bottom), std::abs(f.Width()),
                         std::abs(f.Height()));
        // Releases the bitmap from the DC before the picture control takes it.
        dc.SelectObject(wxNullBitmap);
    }
    picture_->SetBitmap(shown);
}

// Ok comes back only after a save that the form did not report as failed; other endings give
// Cancel.
platform::DialogResult ShowEditBackgroundDlg(EditBackgroundDlg& form, wxWindow* parent) {
    EditBackgroundDlgSkin skin(form, parent);
    return skin.ShowModal() == wxID_OK ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

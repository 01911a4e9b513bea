/*
 * Shows a small pad of four arrow buttons around a centre button and passes the clicks to the form
 * it owns. After each click and on each change of visibility the form is asked again which arrows
 * are enabled. The background handlers drag the window: down stores the grab point and captures
 * the mouse, move follows it, up releases it.
 */
#include "pages/gui/PositionDlgSkin.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace {

// Dialog-unit positions of the buttons: up, down, left, right, then the centre.
const std::array<wxPoint, PositionDlg::kArrowCount> kArrowPositions = {wxPoint(26, 7), wxPoint(26, 45), wxPoint(7, 26),
                                                                       wxPoint(45, 26)};
const wxPoint kCentrePosition(26, 26);
const wxSize kButtonSize(17, 17);

} // namespace

PositionDlgSkin::PositionDlgSkin(wxWindow* parent)
    : ProgramDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                    wxBORDER_SIMPLE | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT) {
    // Set before the conversions below, which measure dialog units by this font.
    SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    SetClientSize(ConvertDialogToPixels(wxSize(69, 70)));
    // One index serves the ids, glyphs, positions and buttons, so their order must follow
    // PositionDlg::Arrow.
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        const auto arrow = static_cast<PositionDlg::Arrow>(i);
        arrows_[i] = new wxButton(this, PositionDlg::kArrowIds[i], wxString(PositionDlg::kArrowGlyphs[i]),
                                  ConvertDialogToPixels(kArrowPositions[i]), ConvertDialogToPixels(kButtonSize));
        arrows_[i]->Bind(wxEVT_BUTTON, [this, arrow](wxCommandEvent&) {
            form_.OnArrow(arrow);
            Refresh();
        });
    }
    centre_ = new wxButton(this, PositionDlg::kCentreId, wxString(PositionDlg::kCentreGlyph),
                           ConvertDialogToPixels(kCentrePosition), ConvertDialogToPixels(kButtonSize));
    centre_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        form_.OnCentre();
        Refresh();
    });
    // Closing only hides the pad; it lives as long as the main window.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
    Bind(wxEVT_LEFT_DOWN, &PositionDlgSkin::OnBackgroundDown, this);
    Bind(wxEVT_MOTION, &PositionDlgSkin::OnBackgroundMove, this);
    Bind(wxEVT_LEFT_UP, &PositionDlgSkin::OnBackgroundUp, this);
    // wxWidgets asserts when a window that captured the mouse leaves this event unhandled.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

bool PositionDlgSkin::Show(bool show) {
    // The window system tells a window of a change of its visibility only.
    if (show == IsShown()) {
        return ProgramDialog::Show(show);
    }
    // The form hears of hiding too. Moving happens before the base call, so the pad does not
    // appear at its old place first.
    if (form_.OnShowWindow(show)) {
        Move(wxGetMousePosition());
    }
    Refresh();
    return ProgramDialog::Show(show);
}

// Updates the arrows' enabled state; it is not the repainting Refresh of wxWindow, which it hides.
void PositionDlgSkin::Refresh() {
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->Enable(form_.IsEnabled(static_cast<PositionDlg::Arrow>(i)));
    }
}

void PositionDlgSkin::OnBackgroundDown(wxMouseEvent& event) {
    grab_ = event.GetPosition();
    CaptureMouse();
}

void PositionDlgSkin::OnBackgroundMove(wxMouseEvent& event) {
    if (HasCapture() && event.Dragging()) {
        // Grabbed at (5, 5) with the client area at screen (100, 100), a pointer at client (12, 9)
        // gives (112, 109) - (5, 5) = (107, 104).
        Move(ClientToScreen(event.GetPosition()) - grab_);
    }
}

void PositionDlgSkin::OnBackgroundUp(wxMouseEvent&) {
    // Releasing without holding the capture would assert, as when the button went down elsewhere.
    if (HasCapture()) {
        ReleaseMouse();
    }
}

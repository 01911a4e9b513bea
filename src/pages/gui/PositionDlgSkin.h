#pragma once

// The window of the positioning pad: five small glyph buttons in a cross,
// no caption. It is dragged by any point of its background, put at the
// pointer the first time it is shown (as far as the window system lets a
// program place its windows), and hides when closed. Buttons and showing go
// to the PositionDlg form.

#include "pages/PositionDlg.h"
#include "platform/gui/ProgramDialog.h"

#include <array>

class wxButton;

class PositionDlgSkin : public platform::gui::ProgramDialog {
public:
    explicit PositionDlgSkin(wxWindow* parent);

    bool Show(bool show = true) override;
    PositionDlg& Form() { return form_; }
    wxButton* ArrowButton(PositionDlg::Arrow arrow) const { return arrows_[arrow]; }
    wxButton* CentreButton() const { return centre_; }

private:
    void Refresh();
    void OnBackgroundDown(wxMouseEvent& event);
    void OnBackgroundMove(wxMouseEvent& event);
    void OnBackgroundUp(wxMouseEvent& event);

    PositionDlg form_;
    std::array<wxButton*, PositionDlg::kArrowCount> arrows_{};
    wxButton* centre_ = nullptr;
    // Where the background was grabbed, relative to the pad's corner.
    wxPoint grab_;
};

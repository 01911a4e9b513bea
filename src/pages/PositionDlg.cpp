/*
 * Turns button presses into shift requests to the drawing view and keeps, per arrow, whether that
 * direction is still open. Both asking and moving go through Shift, and only the step value tells
 * them apart. An answer of 1 from the view disables the arrow.
 */
#include "pages/PositionDlg.h"

#include "platform/WindowMessages.h"

namespace {

constexpr std::int32_t kDefaultStep = -1;
constexpr std::int32_t kTestOnly = -1000;

// Vertical moves go up (-1) and down (1), horizontal ones left (-1) and right (1).
std::int32_t Shift(PositionDlg::Arrow arrow, std::int32_t step) {
    platform::ViewMessages* view = platform::View();
    // Without a view the answer is 0, which is not 1, so the arrows count as enabled.
    if (!view) {
        return 0;
    }
    switch (arrow) {
    case PositionDlg::kUp:
        return view->OnShiftVertically(-1, step);
    case PositionDlg::kDown:
        return view->OnShiftVertically(1, step);
    case PositionDlg::kLeft:
        return view->OnShiftHorizontally(-1, step);
    default:
        return view->OnShiftHorizontally(1, step);
    }
}

PositionDlg::Arrow Opposite(PositionDlg::Arrow arrow) {
    switch (arrow) {
    case PositionDlg::kUp:
        return PositionDlg::kDown;
    case PositionDlg::kDown:
        return PositionDlg::kUp;
    case PositionDlg::kLeft:
        return PositionDlg::kRight;
    default:
        return PositionDlg::kLeft;
    }
}

} // namespace

void PositionDlg::UpdateArrows() {
    for (Arrow arrow : {kDown, kRight, kLeft, kUp}) {
        enabled_[arrow] = Shift(arrow, kTestOnly) != 1;
    }
}

void PositionDlg::OnArrow(Arrow arrow) {
    enabled_[arrow] = Shift(arrow, kDefaultStep) != 1;
    enabled_[Opposite(arrow)] = true;
}

void PositionDlg::OnCentre() {
    if (platform::ViewMessages* view = platform::View()) {
        view->OnCentrePlan(0);
    }
    // Centring can open or close any direction, so all four are asked again.
    UpdateArrows();
}

bool PositionDlg::OnShowWindow(bool show) {
    // Read before the flag is set, or the first call could not answer true.
    const bool first = !WasPositioned;
    WasPositioned = true;
    if (show) {
        UpdateArrows();
    }
    return first;
}

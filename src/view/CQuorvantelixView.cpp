/*
 * Paints an empty page, centred on a grey surround, and keeps the values of the last placing tool.
 * Painting works out the page's place afresh from the client size it is given, so no layout is
 * stored that a resize could leave stale. The mouse, key and timer handlers accept their events
 * and change nothing.
 */
#include "view/CQuorvantelixView.h"

#include "platform/DeviceContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr platform::Colour kSurroundColour = platform::Rgb(160, 160, 160);

} // namespace

CQuorvantelixView::CQuorvantelixView() = default;

CQuorvantelixView::~CQuorvantelixView() = default;

platform::Rect CQuorvantelixView::PageRect(std::int32_t clientWidth, std::int32_t clientHeight) {
    const std::int32_t roomWidth = clientWidth - 2 * kPageMargin;
    const std::int32_t roomHeight = clientHeight - 2 * kPageMargin;
    if (roomWidth <= 0 || roomHeight <= 0) {
        return {};
    }
    // The tighter direction sets the scale. A client area of 735 by 850 leaves room for 715 by
    // 830, so the scale is min(0.5, 1.0) = 0.5 and the page becomes 715 by 415 at left 10, top
    // 217.
    const double scale =
        std::min(static_cast<double>(roomWidth) / kPageWidth, static_cast<double>(roomHeight) / kPageHeight);
    // Keeps rounding from pushing the page into the margins. std::clamp needs an upper bound of at
    // least 1, which the early return guarantees.
    const auto width = std::clamp(static_cast<std::int32_t>(std::lround(kPageWidth * scale)), 1, roomWidth);
    const auto height = std::clamp(static_cast<std::int32_t>(std::lround(kPageHeight * scale)), 1, roomHeight);
    const std::int32_t left = (clientWidth - width) / 2;
    const std::int32_t top = (clientHeight - height) / 2;
    return {left, top, left + width, top + height};
}

void CQuorvantelixView::OnPaint(platform::DeviceContext& dc, std::int32_t clientWidth, std::int32_t clientHeight) {
    dc.FillRect({0, 0, clientWidth, clientHeight}, platform::Brush::Solid(kSurroundColour));
    const platform::Rect page = PageRect(clientWidth, clientHeight);
    if (page.IsEmpty()) {
        return;
    }
    // The pen and brush set here must not outlast the page's frame.
    dc.SaveState();
    dc.SetPen(platform::Pen::Solid(platform::kBlack));
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    dc.Rectangle(page);
    dc.RestoreState();
}

void CQuorvantelixView::OnMouseDown(MouseButton, platform::Point, InputModifiers) {}

void CQuorvantelixView::OnMouseUp(MouseButton, platform::Point, InputModifiers) {}

void CQuorvantelixView::OnMouseMove(platform::Point, InputModifiers) {}

void CQuorvantelixView::OnMouseDoubleClick(MouseButton, platform::Point, InputModifiers) {}

void CQuorvantelixView::OnMouseWheel(std::int32_t, platform::Point, InputModifiers) {}

void CQuorvantelixView::OnKeyDown(std::int32_t, InputModifiers) {}

void CQuorvantelixView::OnKeyUp(std::int32_t, InputModifiers) {}

void CQuorvantelixView::OnTimer() {}

void CQuorvantelixView::StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) {
    toolCode_ = toolCode;
    toolCursor_ = cursorId;
    toolVariant_ = variant;
}

bool CQuorvantelixView::HasMeterCabinet(bool) {
    return false;
}

std::int32_t CQuorvantelixView::SelectDiagramPage(std::int32_t, std::int32_t, std::int32_t) {
    return 100;
}

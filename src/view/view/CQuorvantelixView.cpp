#include "view/view/CQuorvantelixView.h"
#include "common/DeferredText.h"

#include "common/CurrentPageIndices.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"
#include "platform/WindowMessages.h"
#include "view/circuits/CircuitConnections.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace {

constexpr platform::Colour kSurroundColour = platform::Rgb(188, 220, 252);

// The page records: every page but a table keeps its own zoom percent and
// scroll position; the single-line sheets share the diagram manager's.
platform::Point ScrollOf(const FloorplanData& page) {
    return page.GetScrollPosition();
}
platform::Point ScrollOf(const EendraadschemaManager& manager) {
    return manager.GetScrollPosition();
}
template <typename Page> platform::Point ScrollOf(const Page& page) {
    return {page.GetScrollX(), page.GetScrollY()};
}
void SetScrollOf(FloorplanData& page, platform::Point position) {
    page.SetScrollPosition(position);
}
void SetScrollOf(EendraadschemaManager& manager, platform::Point position) {
    manager.SetScrollPosition(position);
}
template <typename Page> void SetScrollOf(Page& page, platform::Point position) {
    page.SetScroll(position.x, position.y);
}

// Calls visit with the record of the current page, first match winning: the
// situation plan, the floor plan, the box, the home-automation page, the
// single-line sheets, the cabinet design. False when there is none (the start
// page, a table or circuit list, or an index that names no page).
template <typename View, typename Visit> bool VisitCurrentRecord(View& view, Visit&& visit) {
    if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        if (auto* page = ElementAt(view.SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan])) {
            visit(*page);
            return true;
        }
    }
    if (CurrentPageIndices[kCurrentFloorplan] != -1) {
        if (auto* page = ElementAt(view.FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
            visit(*page);
            return true;
        }
    }
    if (CurrentPageIndices[kCurrentBox] != -1) {
        if (auto* page = ElementAt(view.BoxPages, CurrentPageIndices[kCurrentBox])) {
            visit(*page);
            return true;
        }
    }
    if (CurrentPageIndices[kCurrentSelv] != -1) {
        if (auto* page = ElementAt(view.SELVPages, CurrentPageIndices[kCurrentSelv])) {
            visit(*page);
            return true;
        }
    }
    if (CurrentPageIndices[kCurrentEendraadSheet] != -1) {
        visit(view.DiagramManager);
        return true;
    }
    if (CurrentPageIndices[kCurrentOntwerp] != -1) {
        if (auto* page = ElementAt(view.OntwerpPages, CurrentPageIndices[kCurrentOntwerp])) {
            visit(*page);
            return true;
        }
    }
    return false;
}

} // namespace

CQuorvantelixView::CQuorvantelixView() : circuitConnections_(std::make_unique<CircuitConnections>(*this)) {
    for (platform::DeviceContext* dc : {&PageDC, &CompositionDC, &WorkDC}) {
        dc->SetTextLayoutCache(&TextCache);
    }
    SetConnections(circuitConnections_.get());
    startPage_ = MakeStartPage(WorkDC);
    Home = startPage_.get();
    ApplyZoom(1.0);
    ClearProject(false);
}

CQuorvantelixView::~CQuorvantelixView() = default;

const platform::Font& CQuorvantelixView::TextFont() {
    return ::TextFont();
}

void CQuorvantelixView::OnInitialUpdate(std::int32_t clientWidth, std::int32_t clientHeight) {
    PageRect = {0, 0, kPageWidth, kPageHeight};
    FrameRect = {PageRect.left + 15, PageRect.top + 15, PageRect.right - 15, PageRect.bottom - 15};
    InnerFrameRect = {FrameRect.left + 10, FrameRect.top + 10, FrameRect.right - 10, FrameRect.bottom - 10};
    PageBitmap = platform::Bitmap(kPageWidth, kPageHeight, platform::kWhite);
    CompositionBitmap = platform::Bitmap(kPageWidth, kPageHeight, platform::kWhite);
    // New surfaces: nothing drawn before stands on them.
    pageLayerCurrent_ = false;
    shown_.valid = false;
    layer_.valid = false;
    DiagramManager.SetupPageSurface(SituatieSchemaPages, BoxPages, SELVPages, FrameRect, PageRect);
    SerialOrder.CreatePreviewSurface(WorkDC);
    windowReady_ = true;
    ClientRect = {0, 0, clientWidth, clientHeight};
    UpdateFitFactor();
    LastAutoSaveTime = static_cast<std::int64_t>(std::time(nullptr));
    if (window_) {
        window_->StartTimer(kTimerIntervalMs);
    }
}

void CQuorvantelixView::OnSize(std::int32_t clientWidth, std::int32_t clientHeight) {
    if (PageRect.Height() == 0) {
        return;
    }
    ClientRect = {0, 0, clientWidth, clientHeight};
    UpdateFitFactor();
}

void CQuorvantelixView::UpdateFitFactor() {
    const double h = (ClientRect.Height() - 2.0 * kPageMargin) / kPageHeight;
    const double w = (ClientRect.Width() - 2.0 * kPageMargin) / kPageWidth;
    // No room inside the margins: a fit of 0 or below would make every page
    // point the origin, so the last fit stays and the paint shows the surround.
    if (h <= 0.0 || w <= 0.0) {
        return;
    }
    FitFactor = h <= w ? h : w;
    FittedPageSize = {static_cast<std::int32_t>(kPageWidth * FitFactor),
                      static_cast<std::int32_t>(kPageHeight * FitFactor)};
    if (ZoomReady) {
        if (auto* frame = platform::MainFrame()) {
            frame->OnZoomStep(0);
        }
        // The start, table and circuit-list pages have no zoom record and no
        // zoom box that would answer the request: they always show at 100 %,
        // so the view places them itself.
        if (GetPageZoomPercent() == -1) {
            ApplyZoom(1.0);
        }
    }
}

void CQuorvantelixView::ApplyZoom(double zoom) {
    if (!windowReady_) {
        return;
    }
    const std::int32_t oldPercent = GetPageZoomPercent();
    // Without a record the zoom counts from the one shown, so that the anchor
    // rule keeps the page in place rather than mirroring it by a negative ratio.
    const double old = oldPercent != -1 ? oldPercent / 100.0 : Zoom;
    ZoomReady = false;
    Zoom = zoom;
    const std::int32_t width = ClientRect.Width();
    const std::int32_t height = ClientRect.Height();
    const std::int32_t centredX =
        std::max(static_cast<std::int32_t>(width - FittedPageSize.cx * zoom) / 2, kPageMargin);
    const std::int32_t centredY =
        std::max(static_cast<std::int32_t>(height - FittedPageSize.cy * zoom) / 2, kPageMargin);
    if (zoom <= 1.0) {
        PageOrigin = {centredX, centredY};
        ScrollSizes = {1, 1};
        SetPageScrollPosition({0, 0});
        MirrorScrollBars();
    } else {
        ScrollSizes = {static_cast<std::int32_t>(width * zoom), static_cast<std::int32_t>(height * zoom)};
        if (oldPercent != -1 && zoom == old) {
            const platform::Point stored = GetPageScrollPosition();
            SetScrollBarPosition(true, stored.x);
            SetScrollBarPosition(false, stored.y);
            PageOrigin = {centredX - stored.x, centredY - stored.y};
            MirrorScrollBars();
        } else {
            const platform::Point anchor =
                LastPointerPosition.x > 0 ? LastPointerPosition : platform::Point{width / 2, height / 2};
            const double ratio = old > 0.0 ? zoom / old : 1.0;
            PageOrigin.x = anchor.x - static_cast<std::int32_t>((anchor.x - PageOrigin.x) * ratio);
            PageOrigin.y = anchor.y - static_cast<std::int32_t>((anchor.y - PageOrigin.y) * ratio);
            platform::Point topLeft{0, 0};
            ClientToPagePoint(topLeft);
            SetPageScrollPosition({0, 0});
            MirrorScrollBars();
            OnScrollBy(static_cast<std::int32_t>(topLeft.x * zoom), static_cast<std::int32_t>(topLeft.y * zoom), false);
        }
    }
    ZoomReady = true;
}

bool CQuorvantelixView::OnScrollBy(std::int32_t dx, std::int32_t dy, bool doScroll) {
    (void)doScroll;
    // Without a page record (a zoomed table or circuit list) the scroll bars
    // alone hold the position, so that scrolling goes on from where they stand.
    const bool recorded = VisitCurrentRecord(*this, [](const auto&) {});
    const platform::Point stored = recorded ? GetPageScrollPosition() : ScrollPosition;
    if (dx != 0) {
        SetScrollBarPosition(true, stored.x + dx);
        SetPageScrollPosition(ScrollPosition);
    }
    if (dy != 0) {
        SetScrollBarPosition(false, stored.y + dy);
        SetPageScrollPosition(ScrollPosition);
    }
    MirrorScrollBars();
    if (!ZoomReady) {
        return true;
    }
    if (dx != 0) {
        PageOrigin.x += stored.x - ScrollPosition.x;
    }
    if (dy != 0) {
        PageOrigin.y += stored.y - ScrollPosition.y;
    }
    DrawMode = -1;
    RepaintNow();
    return true;
}

void CQuorvantelixView::OnScrollBar(bool horizontal, ScrollAction action, std::int32_t thumbPosition) {
    const std::int32_t total = horizontal ? ScrollSizes.cx : ScrollSizes.cy;
    const std::int32_t current = horizontal ? ScrollPosition.x : ScrollPosition.y;
    const std::int32_t page = total / 10;
    const std::int32_t line = page / 10;
    std::int32_t target = current;
    switch (action) {
    case ScrollAction::LineUp:
        target = current - line;
        break;
    case ScrollAction::LineDown:
        target = current + line;
        break;
    case ScrollAction::PageUp:
        target = current - page;
        break;
    case ScrollAction::PageDown:
        target = current + page;
        break;
    case ScrollAction::Top:
        target = 0;
        break;
    case ScrollAction::Bottom:
        target = total;
        break;
    case ScrollAction::Thumb:
        target = thumbPosition;
        break;
    }
    const std::int32_t clientExtent = horizontal ? ClientRect.Width() : ClientRect.Height();
    target = std::clamp(target, 0, std::max(0, total - clientExtent));
    if (target == current) {
        return;
    }
    if (horizontal) {
        OnScrollBy(target - current, 0, true);
    } else {
        OnScrollBy(0, target - current, true);
    }
}

platform::Point CQuorvantelixView::GetPageScrollPosition() const {
    platform::Point position{-1, -1};
    VisitCurrentRecord(*this, [&](const auto& record) { position = ScrollOf(record); });
    return position;
}

void CQuorvantelixView::SetPageScrollPosition(platform::Point position) {
    if (position == platform::Point{0, 0}) {
        ScrollPosition = {0, 0};
    }
    VisitCurrentRecord(*this, [&](auto& record) { SetScrollOf(record, position); });
}

std::int32_t CQuorvantelixView::GetPageZoomPercent() const {
    std::int32_t percent = -1;
    VisitCurrentRecord(*this, [&](const auto& record) { percent = record.GetZoomPercent(); });
    return percent;
}

void CQuorvantelixView::SetPageZoomPercent(std::int32_t percent) {
    VisitCurrentRecord(*this, [&](auto& record) { record.SetZoomPercent(percent); });
}

void CQuorvantelixView::SetScrollBarPosition(bool horizontal, std::int32_t position) {
    // A scroll bar clamps its position to its range: the scroll size less the
    // client extent, nothing when the scroll size fits the client area.
    if (horizontal) {
        ScrollPosition.x = std::clamp(position, 0, std::max(0, ScrollSizes.cx - ClientRect.Width()));
    } else {
        ScrollPosition.y = std::clamp(position, 0, std::max(0, ScrollSizes.cy - ClientRect.Height()));
    }
}

void CQuorvantelixView::MirrorScrollBars() {
    if (window_) {
        window_->MirrorScrollBars(ScrollSizes, ScrollPosition, ClientSize());
    }
}

void CQuorvantelixView::RepaintNow() {
    // A paint asked for before this one and not drawn yet (repaints held, a
    // window too small for a page, or one not shown) leaves an edit the
    // composition does not show, of which the layer's record knows nothing.
    if (std::exchange(paintAsked_, true)) {
        layer_.valid = false;
    }
    if (window_) {
        window_->RepaintNow();
    } else {
        // What this paint was asked for is never drawn: the composition may no longer be the pages'.
        layer_.valid = false;
    }
}

void CQuorvantelixView::SetSelection(std::int32_t id, std::int32_t type) {
    if (type != -100 && id == SelectedId && type == SelectedType) {
        return;
    }
    SelectedId = id;
    SelectedType = type;
    if (type != -100 || MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
}

bool CQuorvantelixView::IsUndoRecordingActive() const {
    return ::IsUndoRecordingActive();
}

void CQuorvantelixView::ClientToPagePoint(platform::Point& point) const {
    const double scale = Zoom * FitFactor;
    point.x = static_cast<std::int32_t>(((point.x - PageOrigin.x) / scale + 2.5) / kGridStep) * kGridStep;
    point.y = static_cast<std::int32_t>(((point.y - PageOrigin.y) / scale + 2.5) / kGridStep) * kGridStep;
}

void CQuorvantelixView::OnPaint(platform::DeviceContext& dc, std::int32_t clientWidth, std::int32_t clientHeight) {
    if (clientWidth <= 2 * kPageMargin || clientHeight <= 2 * kPageMargin || FrameRect.Height() == 0 ||
        ClientRect.Width() != clientWidth || ClientRect.Height() != clientHeight) {
        // Before the first size, or with no room for a page: the surround only.
        dc.FillRect({0, 0, clientWidth, clientHeight}, platform::Brush::Solid(kSurroundColour));
        if (clientWidth <= 2 * kPageMargin || clientHeight <= 2 * kPageMargin || FrameRect.Height() == 0) {
            return;
        }
    }
    if (PrintRendering) {
        // A print or its preview holds the pages: the window keeps showing its
        // last picture (nothing drawn would leave the marks of the dialogs
        // that stood over it), and no page is rendered for the print from here.
        if (paintBuffer_.Width() == clientWidth && paintBuffer_.Height() == clientHeight) {
            dc.Copy(0, 0, paintBuffer_);
        } else {
            dc.FillRect({0, 0, clientWidth, clientHeight}, platform::Brush::Solid(kSurroundColour));
        }
        return;
    }
    OnDraw(dc);
}

void CQuorvantelixView::OnMouseMove(platform::Point position, InputModifiers modifiers) {
    OnMouseMoveTo(false, modifiers, position);
}

void CQuorvantelixView::OnMouseDoubleClick(MouseButton, platform::Point, InputModifiers) {}

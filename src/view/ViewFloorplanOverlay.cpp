// The floor plan's screen feedback on the paint's copy: the round wall's arc
// or chord, the moved element where it may go, the line of a wall tool with
// its length, the lifted wall, the wall end being moved, the polyline being
// drawn, and the selection frames.

#include "pages/Obstruction.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace {

constexpr std::int32_t kBuildingBlock = 0;
constexpr std::int32_t kCableLink = 2;

void Line(platform::DeviceContext& dc, platform::Point from, platform::Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

} // namespace

void CQuorvantelixView::DrawLengthLabel(bool polylineMode, platform::DeviceContext& dc) {
    FloorplanData* plan = CurrentFloorplanForWalls();
    if (!plan || plan->GetCalibrationLength() == -1.0) {
        return;
    }
    platform::Point from = PressPoint;
    platform::Point at = CurrentPoint;
    if (polylineMode) {
        // back() on an empty point list is undefined, so a polyline without points ends here.
        if (ToolPolyline.GetPointCount() == 0) {
            return;
        }
        from = ToolPolyline.GetPoints().back();
        // The label stands at the last fixed point in polyline mode, at the moving pointer
        // otherwise.
        at = from;
    }
    const double d = std::hypot(double(CurrentPoint.x) - from.x, double(CurrentPoint.y) - from.y);
    wchar_t digits[64];
    std::swprintf(digits, std::size(digits), L"%.1f", d * plan->GetCalibrationLength() / 100.0);
    std::wstring label = digits;
    for (wchar_t& c : label) {
        if (c == L'.') {
            c = L',';
        }
    }
    label += L"m";
    // The saved state keeps the label's font and transparent background from reaching whatever is
    // drawn next.
    dc.SaveState();
    SelectTextFont(dc, 12, false, 0.0);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.TextOut(at.x, at.y - 20, label);
    dc.RestoreState();
}

// Draws one kind of feedback per call: the order of the tests decides which, and a drag inside the
// inner frame goes before all the others. Some branches draw nothing, for instance when the moved
// element may not go where the pointer is.
void CQuorvantelixView::DrawFloorplanFeedback(platform::DeviceContext& dc) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    // A press point of (0, 0) stands for no press, so the drag feedback waits for a real one.
    const bool dragging =
        DraggingSelection && PressPoint != platform::Point{0, 0} && InnerFrameRect.Contains(CurrentPoint);
    if (dragging) {
        dc.SetPen(BlackPen);
        const auto* block = dynamic_cast<const Obstruction*>(selected);
        // Cable links are excluded: dragging one draws no moved copy.
        const bool movable = selected && (SelectedType >= 0 || SelectedType == -3 || SelectedType == -6) &&
                             !(block && block->GetBlockType() == kCableLink);
        if (ToolCode == -2 && PendingWall.GetArcCenter() != platform::Point{0, 0}) {
            const platform::Point c = PendingWall.GetArcCenter();
            const double dx = double(c.x) - PendingWall.GetStart().x;
            const double dy = double(c.y) - PendingWall.GetStart().y;
            // The radius is the distance from centre to start, rounded to the nearest whole number
            // by the added 0.5: offsets of 30 and 40 give 50.
            const auto r = static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy) + 0.5);
            dc.Arc({c.x - r, c.y - r, c.x + r, c.y + r}, PendingWall.GetEnd(), PendingWall.GetStart());
        } else if (movable) {
            const std::int32_t ox = CurrentPoint.x - PressPoint.x;
            const std::int32_t oy = CurrentPoint.y - PressPoint.y;
            const platform::Rect box = selected->GetRegionBox();
            // The test uses the element's box shifted by the drag so far; once part of it would
            // leave the drawing area, no copy is drawn.
            if (IsRectInDrawingArea(box.left + ox, box.top + oy, box.right + ox, box.bottom + oy)) {
                FloorplanData* plan = CurrentFloorplanForWalls();
                // Only building blocks also need the plan's consent; for other elements the
                // drawing area is the only limit.
                const bool refused = block && plan && block->GetBlockType() == kBuildingBlock &&
                                     !plan->CanPlaceBlock(FrameRect, SelectedId, ox, oy);
                if (!refused) {
                    DrawElement(selected, SelectedId, dc);
                }
            }
        } else if (!selected && ToolCode == -100) {
            if (MultiSelection.empty()) {
                // The rubber band.
                dc.SetPen(platform::Pen::Dashed(platform::kBlack));
                dc.SetBrush(platform::Brush::Null());
                // Taking the smaller and larger coordinates lets the band be dragged in any
                // direction, and the added 1 keeps it from having zero width or height.
                dc.Rectangle({std::min(PressPoint.x, CurrentPoint.x), std::min(PressPoint.y, CurrentPoint.y),
                              std::max(PressPoint.x, CurrentPoint.x) + 1, std::max(PressPoint.y, CurrentPoint.y) + 1});
                dc.SetPen(BlackPen);
            }
        } else if (!selected && ToolCode < 0) {
            Line(dc, PressPoint, CurrentPoint);
            DrawLengthLabel(false, dc);
        }
    } else if (ToolCode == -2 && PendingWall.GetEnd() != platform::Point{0, 0}) {
        // No drag is going on but the round wall has both ends: its chord is shown until a centre
        // is set and a drag draws the arc.
        dc.SetPen(BlackPen);
        Line(dc, PendingWall.GetStart(), PendingWall.GetEnd());
    } else if (MovePending) {
        // overlayRegion_ is a scratch region shared with the wall end branch, so it has to be
        // filled right before it is framed.
        MovingWall.CopyRegionTo(overlayRegion_);
        dc.FrameRegion(overlayRegion_, DarkBlueBrush, 1, 1);
    } else if (WallEndRedraw) {
        // The square marks the end opposite the press point. If the press point is not the wall's
        // start, the start is marked.
        const platform::Point end =
            PressPoint == MoveOriginWall.GetStart() ? MoveOriginWall.GetEnd() : MoveOriginWall.GetStart();
        dc.SaveState();
        dc.SetPen(RedPen);
        dc.SetBrush(RedBrush);
        dc.Rectangle({end.x - 5, end.y - 5, end.x + 5, end.y + 5});
        dc.RestoreState();
        MoveOriginWall.CopyRegionTo(overlayRegion_);
        dc.FrameRegion(overlayRegion_, RedBrush, 2, 2);
    } else if (ToolPolyline.GetPointCount() >= 1) {
        DrawElement(&ToolPolyline, -4, dc);
        FloorplanData* plan = CurrentFloorplanForWalls();
        if (ToolPolyline.GetBlockType() < 1 && plan && plan->GetCalibrationLength() != -1.0) {
            DrawLengthLabel(true, dc);
        }
    }
}

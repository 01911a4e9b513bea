// The floor plan's screen feedback on the paint's copy: the round wall's arc
// or chord, the moved element where it may go, the line of a wall tool with
// its length, the lifted wall, the wall end being moved, the polyline being
// drawn, and the selection frames.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "pages/Obstruction.h"
#include "project/InstallationData.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <iterator>

namespace {

// Turns the state of the mouse and the tool into a passing picture over the floor plan, while the
// dragged elements keep their stored places. DrawFloorplanOverlay runs DrawFloorplanFeedback first
// and frames the selection after it, so a selection reset by DrawToolPreview already counts for
// the frames. The feedback reads PressPoint, CurrentPoint, ToolCode and the selection, and shows
// one situation per paint. A point at (0, 0) counts as not set, for the press as well as for the
// pending wall.
constexpr std::int32_t kBuildingBlock = 0;
constexpr std::int32_t kBoxBlock = 1;
constexpr std::int32_t kCableLink = 2;

// Inside the band, its edges included.
bool InBand(const platform::Rect& band, platform::Point p) {
    return p.x >= band.left && p.x <= band.right && p.y >= band.top && p.y <= band.bottom;
}

void Line(platform::DeviceContext& dc, platform::Point from, platform::Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

} // namespace

// A calibration length of -1 means the plan has no scale, and then no label is drawn. Polyline
// mode measures from the last point placed to the pointer and writes the text near that point; the
// other mode measures from the press and writes it near the pointer.
void CQuorvantelixView::DrawLengthLabel(bool polylineMode, platform::DeviceContext& dc) {
    FloorplanData* plan = CurrentFloorplanForWalls();
    if (!plan || plan->GetCalibrationLength() == -1.0) {
        return;
    }
    platform::Point from = PressPoint;
    platform::Point at = CurrentPoint;
    if (polylineMode) {
        if (ToolPolyline.GetPointCount() == 0) {
            return;
        }
        from = ToolPolyline.GetPoints().back();
        at = from;
    }
    const double d = std::hypot(double(CurrentPoint.x) - from.x, double(CurrentPoint.y) - from.y);
    wchar_t digits[64];
    // The calibration length is what 100 page units stand for: at 2.5, a drag of 300 by 400 units
    // is 500 long and gives 12.5, shown as 12,5m.
    std::swprintf(digits, std::size(digits), L"%.1f", d * plan->GetCalibrationLength() / 100.0);
    std::wstring label = digits;
    for (wchar_t& c : label) {
        if (c == L'.') {
            c = L',';
        }
    }
    label += L"m";
    dc.SaveState();
    SelectTextFont(dc, 12, false, 0.0);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.TextOut(at.x, at.y - 20, label);
    dc.RestoreState();
}

void CQuorvantelixView::DrawFloorplanFeedback(platform::DeviceContext& dc) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    // A drag whose pointer leaves the inner frame does not count as one here, so the branches
    // after this block are tried instead.
    const bool dragging =
        DraggingSelection && PressPoint != platform::Point{0, 0} && InnerFrameRect.Contains(CurrentPoint);
    if (dragging) {
        dc.SetPen(BlackPen);
        const auto* block = dynamic_cast<const Obstruction*>(selected);
        const bool movable = selected && (SelectedType >= 0 || SelectedType == -3 || SelectedType == -6) &&
                             !(block && block->GetBlockType() == kCableLink);
        if (ToolCode == -2 && PendingWall.GetArcCenter() != platform::Point{0, 0}) {
            const platform::Point c = PendingWall.GetArcCenter();
            const double dx = double(c.x) - PendingWall.GetStart().x;
            const double dy = double(c.y) - PendingWall.GetStart().y;
            // The radius is rounded to the nearest unit: offsets of 30 and 41 give 50.8, and so
            // 51.
            const auto r = static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy) + 0.5);
            dc.Arc({c.x - r, c.y - r, c.x + r, c.y + r}, PendingWall.GetEnd(), PendingWall.GetStart());
        } else if (movable) {
            const std::int32_t ox = CurrentPoint.x - PressPoint.x;
            const std::int32_t oy = CurrentPoint.y - PressPoint.y;
            const platform::Rect box = selected->GetRegionBox();
            if (IsRectInDrawingArea(box.left + ox, box.top + oy, box.right + ox, box.bottom + oy)) {
                FloorplanData* plan = CurrentFloorplanForWalls();
                bool refused = block && plan && block->GetBlockType() == kBuildingBlock &&
                               !plan->CanPlaceBlock(FrameRect, SelectedId, ox, oy);
                if (block && plan && block->GetBlockType() == kBoxBlock &&
                    plan->GetPlanKind() == FloorplanData::kBlockDiagram) {
                    // A box block stays within the band of its floor.
                    const std::optional<platform::Rect> band = BoxBlockFloorBand(*plan, *block);
                    // Two opposite corners are enough, as box and band are both upright
                    // rectangles. A block without a band is refused too.
                    const platform::Point topLeft{box.left + ox, box.top + oy};
                    const platform::Point bottomRight{box.right + ox, box.bottom + oy};
                    refused = !band || !InBand(*band, topLeft) || !InBand(*band, bottomRight);
                }
                if (!refused) {
                    // The offset is not passed on: DrawElement works it out again from PressPoint
                    // and CurrentPoint, and an Obstruction is drawn as dragged only when the index
                    // equals SelectedId.
                    DrawElement(selected, SelectedId, dc);
                }
            }
        } else if (!movable && ToolCode >= 0 && DrawToolPreview(dc)) {
            // The fixture the tool would place, with its length.
        } else if (!movable && ToolCode == -100) {
            if (!selected && MultiSelection.empty()) {
                // The rubber band.
                dc.SetPen(platform::Pen::Dashed(platform::kBlack));
                dc.SetBrush(platform::Brush::Null());
                // Ordered corners let the band be pulled in any direction: a press at (300, 200)
                // with the pointer at (100, 50) gives 100, 50, 301, 201.
                dc.Rectangle({std::min(PressPoint.x, CurrentPoint.x), std::min(PressPoint.y, CurrentPoint.y),
                              std::max(PressPoint.x, CurrentPoint.x) + 1, std::max(PressPoint.y, CurrentPoint.y) + 1});
                dc.SetPen(BlackPen);
            }
        } else if (!movable && ToolCode != -100) {
            // Also reached with a fixture tool when DrawToolPreview returned false, so the user
            // still sees a line and its length.
            Line(dc, PressPoint, CurrentPoint);
            DrawLengthLabel(false, dc);
        }
    } else if (ToolCode == -2 && PendingWall.GetEnd() != platform::Point{0, 0}) {
        dc.SetPen(BlackPen);
        Line(dc, PendingWall.GetStart(), PendingWall.GetEnd());
    } else if (MovePending) {
        MovingWall.CopyRegionTo(overlayRegion_);
        dc.FrameRegion(overlayRegion_, DarkBlueBrush, 1, 1);
    } else if (WallEndRedraw) {
        // The square marks the end opposite the press: for a wall from (100, 100) to (400, 100)
        // pressed at its start, it is drawn around (400, 100).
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
        if (plan && ToolPolyline.GetBlockType() == kCableLink) {
            // The box block the cable link starts from.
            const std::wstring& type = ToolPolyline.GetTypeName();
            // The box name is the part before the first colon: "A:B" gives "A". Without a colon,
            // find returns npos and the whole name is compared.
            const std::wstring boxName = type.substr(0, type.find(L':'));
            for (const Obstruction& candidate : plan->Obstructions()) {
                if (candidate.GetBlockType() == kBoxBlock && candidate.GetTypeName() == boxName) {
                    candidate.CopyRegionTo(overlayRegion_);
                    dc.FrameRegion(overlayRegion_, RedBrush, 2, 2);
                    break;
                }
            }
        }
        if (ToolPolyline.GetBlockType() < 1 && plan && plan->GetCalibrationLength() != -1.0) {
            DrawLengthLabel(true, dc);
        }
    }
}

// Gives the horizontal strip of the block diagram that belongs to the block's floor, or nothing
// when the floor cannot be determined; the caller then refuses the position.
std::optional<platform::Rect> CQuorvantelixView::BoxBlockFloorBand(const FloorplanData& plan,
                                                                   const Obstruction& block) {
    InstallationData installation;
    std::int32_t low = 0;
    std::int32_t high = 0;
    installation.GetFloorRange(plan.GetName(), low, high);
    std::wstring floor;
    const std::wstring& name = block.GetTypeName();
    if (name == L"Tellerkast") {
        floor = installation.GetMeterBoxFloor();
    } else {
        const auto box =
            std::find_if(BoxPages.begin(), BoxPages.end(), [&](BoxData& b) { return b.GetName() == name; });
        if (box == BoxPages.end()) {
            return std::nullopt; // a block that names no box has no floor
        }
        floor = box->GetFloor();
    }
    wchar_t* end = nullptr;
    // A leading number is enough, so "2a" reads as 2, while text without one leaves end at the
    // start and is refused. The limits also catch the extreme values wcstol returns on overflow
    // and keep the narrowing cast below within range.
    const auto parsed = std::wcstol(floor.c_str(), &end, 10);
    if (floor.empty() || end == floor.c_str() || parsed < -1000 || parsed > 1000) {
        return std::nullopt;
    }
    const auto f = static_cast<std::int32_t>(parsed);
    // The range includes both ends, so -1 to 3 is five floors. A reversed range must stop here,
    // before the division.
    const std::int32_t floors = high - low + 1;
    if (floors <= 0) {
        return std::nullopt;
    }
    // Floors are stacked upwards from y = 805, the lowest at the bottom. With low -1 and high 3
    // each is 150 high, and floor 0 has k = 1, which gives 505 to 655. The remainder of the
    // integer division stays unused above the top floor.
    const std::int32_t l = 750 / floors;
    const std::int32_t k = f - low;
    return platform::Rect{FrameRect.left, 805 - (k + 1) * l, FrameRect.right, 805 - k * l};
}

// The preview lives in a member that is built anew on each call, so nothing of the previous
// fixture carries over. On false the selection is left as it was.
bool CQuorvantelixView::DrawToolPreview(platform::DeviceContext& dc) {
    CQuorvantelixDraw& preview = toolPreview_.emplace();
    // Only showing where the fixture would go: the project is not changed by it.
    const bool saved = ProjectSaved;
    const bool prepared = PrepareNewSymbol(preview, L"");
    ProjectSaved = saved;
    if (!prepared) {
        return false;
    }
    // The selection must be cleared before drawing: with SelectedType at 0 or higher, or at -3,
    // DrawElement would add the drag offset to the preview's position. FrameSelection also shifts
    // no frames when the type is -100.
    SelectedId = -1;
    SelectedType = -100;
    if (MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
    DrawElement(&preview, -4, dc);
    DrawLengthLabel(false, dc);
    return true;
}

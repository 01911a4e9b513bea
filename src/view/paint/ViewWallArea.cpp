// Repaints only the band around one wall of the current floor plan in the
// page layer, while walls are drawn, moved or changed: the walls there are
// filled and framed again, and a lifted wall's band first gets its background
// back, so the wall disappears and the walls it touched are restored.

#include "common/CurrentPageIndices.h"
#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <iterator>

namespace {

std::int32_t ArcRadius(const Wall& wall) {
    const double dx = double(wall.GetArcCenter().x) - wall.GetStart().x;
    const double dy = double(wall.GetArcCenter().y) - wall.GetStart().y;
    return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy) + 0.5);
}

platform::Region SquareAround(const Wall& wall, std::int32_t margin) {
    const platform::Point c = wall.GetArcCenter();
    const std::int32_t half = ArcRadius(wall) + margin;
    return platform::Region::FromRect({c.x - half, c.y - half, c.x + half, c.y + half});
}

} // namespace

FloorplanData* CQuorvantelixView::CurrentFloorplanForWalls() {
    const std::int32_t index = CurrentPageIndices[kCurrentFloorplan];
    if (index < 0 || static_cast<std::size_t>(index) >= FloorplanPages.size()) {
        return nullptr;
    }
    return &*std::next(FloorplanPages.begin(), index);
}

const Wall* CQuorvantelixView::WallOfWallArea(bool pendingUnlessSelected) {
    FloorplanData* plan = CurrentFloorplanForWalls();
    if (!plan) {
        return nullptr;
    }
    if (pendingUnlessSelected && SelectedId == -1) {
        return &PendingWall;
    }
    return plan->GetWalls().GetWall(SelectedId);
}

void CQuorvantelixView::RepaintWallArea(const Wall& wall, bool withBackground) {
    FloorplanData* plan = CurrentFloorplanForWalls();
    if (!plan) {
        return;
    }
    const platform::Region& walls = plan->GetWalls().GetUnionRegion();
    const bool round = wall.GetArcCenter() != platform::Point{0, 0};
    platform::Region clip;
    platform::Region redrawn;
    if (round) {
        clip = SquareAround(wall, 10);
        redrawn = SquareAround(wall, 20);
    } else {
        wall.AddStripToRegion(clip, 12, false, false);
        wall.AddStripToRegion(redrawn, withBackground ? 15 : 20, false, false);
    }
    redrawn = redrawn.Combined(walls, platform::RegionCombine::Intersect);
    PageDC.SaveState();
    PageDC.SetClipRegion(clip);
    if (withBackground) {
        DrawBackgroundImage(PageDC, !PrintRendering, false);
    }
    PageDC.FillRegion(redrawn, BlueHatchBrush);
    PageDC.FrameRegion(redrawn, DarkBlueBrush, 2, 2);
    PageDC.RestoreState();
}

void CQuorvantelixView::RefreshStraightWallArea() {
    if (const Wall* wall = WallOfWallArea(false)) {
        RepaintWallArea(*wall, false);
    }
}

void CQuorvantelixView::RefreshRoundWallArea() {
    RefreshStraightWallArea();
}

void CQuorvantelixView::DrawStraightWallSelection() {
    if (const Wall* wall = WallOfWallArea(true)) {
        RepaintWallArea(*wall, true);
    }
}

void CQuorvantelixView::DrawWallSelection() {
    // A round wall's highlight: the walls inside the square round its arc,
    // over the background of a slightly smaller square.
    const Wall* wall = WallOfWallArea(true);
    FloorplanData* plan = CurrentFloorplanForWalls();
    if (!wall || !plan) {
        return;
    }
    const platform::Region filled =
        SquareAround(*wall, 20).Combined(plan->GetWalls().GetUnionRegion(), platform::RegionCombine::Intersect);
    PageDC.SaveState();
    PageDC.SetClipRegion(SquareAround(*wall, 10));
    DrawBackgroundImage(PageDC, !PrintRendering, false);
    PageDC.FillRegion(filled, BlueHatchBrush);
    PageDC.FrameRegion(filled, DarkBlueBrush, 2, 2);
    PageDC.RestoreState();
}

void CQuorvantelixView::ClearPendingWall() {
    PendingWall.SetPageIndex(-1);
    PendingWall.SetArcCenter({0, 0}, false);
    PendingWall.SetPoints({0, 0}, {0, 0}, false, false);
}

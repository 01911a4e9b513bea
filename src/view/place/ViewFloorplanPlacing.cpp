// The end of a left-button gesture on a floor plan, a cable-route plan or a
// block diagram: walls, fittings, texts, fixed constructions, buildings and
// box blocks placed, cable links edited, the selection's drag ended, and the
// elements on a moved wall taken along with it.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "dialogs/TextDlg.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "project/InstallationData.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <iterator>

namespace {

// Turns the release of the left button into a change of the current floor plan.
// OnLButtonUpFloorplan tries the possible gestures in a fixed order, a lifted wall first, then a
// dragged selection, then clicks and polygon points, then new walls, arcs and fittings, and the
// first that fits decides the outcome. The handlers work on state shared through the view: the
// press and current points, the tool code and its polyline, the pending wall and the selection.
// They leave DrawMode and the undo step set to match the outcome. When a wall has moved or been
// redrawn, MoveElementsWithWall compares its new place with MoveOriginWall, which must still hold
// the old one.
const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kBuildingsOverlap = 5;
constexpr std::int32_t kWallMovesFailed = 13;
constexpr std::int32_t kWallElementsLeft = 14;
// The number doubles as the selection type of a placed block: PlacePolygonOrBlock hands ToolCode
// to SelectOnPlan, and the drag and link code test SelectedType for -6. The two must stay equal.
constexpr std::int32_t kBlockTool = -6;
constexpr std::int32_t kWallRunTool = -7;
// The floor bands of a block diagram run up from here over this height.
constexpr std::int32_t kBandsBottom = 805;
constexpr std::int32_t kBandsHeight = 750;

// The tool codes are also kind ids, because the release handler passes ToolCode straight to
// SetKindId and SelectOnPlan. A code added here must therefore be a valid kind of floor plan
// element.
bool IsFittingTool(std::int32_t kind) {
    switch (kind) {
    case 377:
    case 379:
    case 381:
    case 384:
    case 386:
    case 388:
    case 389:
    case 391:
    case 395:
    case 397:
        return true;
    default:
        return false;
    }
}

// Callers pass false when the move or placement was refused, and true to keep what was done since
// the step began.
void CommitStep(bool keep) {
    UndoManager::Instance()->Commit(keep);
}

// The release point aligned with the anchor along the coordinate that differs least.
platform::Point AlignWith(platform::Point point, platform::Point anchor) {
    // With the anchor at (100, 100) and the point at (103, 140) the differences are 3 and 40, so x
    // becomes 100 and the line runs vertically. Equal differences take the other branch and give a
    // horizontal line.
    if (std::abs(point.x - anchor.x) < std::abs(point.y - anchor.y)) {
        point.x = anchor.x;
    } else {
        point.y = anchor.y;
    }
    return point;
}

std::wstring CountText(std::int32_t count) {
    wchar_t written[32];
    std::swprintf(written, 32, L"%ld", static_cast<long>(count));
    return written;
}

// No points and block type -1 mean that no polygon is under way; the release handlers read the
// point count for this. Call it after the polyline has been copied into the plan, since its points
// are lost here.
void ResetToolPolyline(Obstruction& polyline) {
    polyline.SetPageIndex(-1);
    polyline.ClearPoints();
    polyline.SetTypeName(L"Vaste Constructie", false);
    polyline.SetBlockType(-1);
}

} // namespace

bool CQuorvantelixView::InGestureDrag() const {
    return Dragging || DraggingSelection;
}

// The panes are synchronised only on a real change. Both fields are set first, because
// SyncPanesWithSelection gets no arguments and has to find the new selection in the view.
void CQuorvantelixView::SelectOnPlan(std::int32_t index, std::int32_t type) {
    if (SelectedId != index || SelectedType != type) {
        SelectedId = index;
        SelectedType = type;
        SyncPanesWithSelection();
    }
}

// Returns false when no floor plan is current. Otherwise the answer mostly comes from the result
// lambda, which also counts a polygon or arc still being drawn as something going on.
bool CQuorvantelixView::OnLButtonUpFloorplan() {
    const std::int32_t planIndex = CurrentPageIndices[kCurrentFloorplan];
    if (planIndex < 0 || planIndex >= static_cast<std::int32_t>(FloorplanPages.size())) {
        return false;
    }
    FloorplanData& plan = *std::next(FloorplanPages.begin(), planIndex);
    Walls& walls = plan.GetWalls();
    const bool drag = InGestureDrag();
    const bool click = CurrentPoint == PressPoint;
    // Captures by reference, so it must be called after DrawMode has been set. It gives false when
    // DrawMode is -1, the tool polyline is empty and no arc wall waits for its second drag. After
    // the first polygon click DrawMode is -1 too, but two points are stored and the answer is
    // true.
    const auto result = [&] {
        const bool roundWaiting = ToolCode == -2 && PendingWall.GetStart() != platform::Point{0, 0};
        return !(DrawMode == -1 && ToolPolyline.GetPointCount() == 0 && !roundWaiting);
    };

    if (MovePending) {
        // The lifted wall goes down where it was carried to.
        const std::int32_t index = walls.AddWall(MovingWall, planIndex, false);
        SelectOnPlan(index, MovingWall.GetKindId() == -2 ? -2 : -1);
        // The wall has to be in the plan by now, as it is looked up by index. With false the
        // elements shift along with the wall's start. The call leaves DrawMode at 3, so the -2
        // below must come after it, and the commit comes last to close one step over wall and
        // elements.
        MoveElementsWithWall(index, false);
        DrawMode = -2;
        MovePending = false;
        CommitStep(true);
        ProjectSaved = false;
        return true;
    }

    // A selected wall has type -1 or -2, which none of the branches inside handles, so such a drag
    // passes on to the tool tests further down.
    if (drag && !click && SelectedType != -100 && SelectedId != -1) {
        if (SelectedType >= 0) {
            CQuorvantelixDraw* element = plan.GetElement(SelectedType, SelectedId);
            if (element && MoveElementToTarget(*element, -1)) {
                CommitStep(true);
                DrawMode = 3;
                ProjectSaved = false;
            } else {
                CommitStep(false);
                DrawMode = -1;
            }
            return result();
        }
        if (SelectedType == -3) {
            CQuorvantelixDraw* text = plan.GetElement(-3, SelectedId);
            const bool moved =
                text && text->MoveByIfInside(CurrentPoint.x - PressPoint.x, CurrentPoint.y - PressPoint.y, FrameRect);
            CommitStep(moved);
            DrawMode = 3;
            ProjectSaved = false;
            return true;
        }
        if (SelectedType == -6) {
            Obstruction* block = ElementAt(plan.Obstructions(), SelectedId);
            // A cable link is not dragged as a whole; its course is changed by clicks in
            // EditCableLink.
            if (!block || block->GetBlockType() == Obstruction::kCableLink) {
                DrawMode = -1;
                return result();
            }
            const std::int32_t dx = CurrentPoint.x - PressPoint.x;
            const std::int32_t dy = CurrentPoint.y - PressPoint.y;
            // The floor band binds box blocks in a block diagram. Other blocks, and box blocks on
            // other plans, are held by the frame that MoveBlock receives.
            if (plan.GetPlanKind() == FloorplanData::kBlockDiagram && block->GetBlockType() == Obstruction::kBoxBlock &&
                !BoxBlockStaysInBand(plan, *block, dx, dy)) {
                DrawMode = -1;
                return result();
            }
            CommitStep(plan.MoveBlock(*block, dx, dy, FrameRect, SelectedId));
            DrawMode = 3;
            ProjectSaved = false;
            return true;
        }
    }

    // The two polygon tools come here even when the pointer moved between press and release, so
    // that the release point still counts as a polygon point.
    if (click || ToolCode == kBlockTool || ToolCode == kWallRunTool) {
        // A click on an existing text opens no dialog for a new one. If the dialog is cancelled,
        // control runs on to EditCableLink, which finds no link to edit unless a block is selected
        // and sets DrawMode to -1.
        if (ToolCode == -3 && SelectedType != -3) {
            TextDlg dialog;
            dialog.SetTexts(L"", TextDlg::kNewTextMode, L"");
            if (dialog.DoModal() == TextDlg::kOk) {
                CQuorvantelixDraw text;
                if (!PrepareNewSymbol(text, dialog.m_text)) {
                    DrawMode = -1;
                    return false;
                }
                DrawMode = 2;
                const std::int32_t index = plan.AddElement(text, true);
                SelectOnPlan(index, -3);
                return true;
            }
        }
        // Points are placed while nothing is selected. The order of the operands matters:
        // PlacePolygonOrBlock sets DrawMode and the polyline, and result reads them afterwards.
        if (SelectedType == -100 && (ToolCode == kBlockTool || ToolCode == kWallRunTool)) {
            return PlacePolygonOrBlock(plan, planIndex) && result();
        }
        EditCableLink(plan);
        return result();
    }

    if (drag && ToolCode == -1) {
        Wall wall;
        wall.SetKindId(-1, false, false);
        // A redrawn wall keeps the thickness it had and ends the tool, while a new wall takes its
        // thickness from the tool variant and leaves the tool active for the next one.
        if (WallEndRedraw) {
            wall.SetThin(MoveOriginWall.IsThin());
            wall.SetId(-1, true);
            ToolCode = -100;
        } else {
            wall.SetThin(ToolVariant == 0);
        }
        wall.SetPoints(PressPoint, CurrentPoint, true, false);
        // The box around the wall is tested, not just its two end points, so its whole extent has
        // to fit in the drawing area.
        const platform::Rect box = wall.GetRegionBox();
        if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
            if (WallEndRedraw) {
                // The wall goes back as it was, and the step that took it off leaves no trace.
                UndoManager* undo = UndoManager::Instance();
                undo->Commit(true);
                undo->Undo(true);
                walls.AppendWall(MoveOriginWall);
                SelectOnPlan(walls.GetCount() - 1, -1);
                DrawMode = 1;
            } else {
                DrawMode = -1;
            }
        } else {
            const std::int32_t index = walls.AddWall(wall, planIndex, !WallEndRedraw);
            SelectOnPlan(index, -1);
            if (WallEndRedraw) {
                // With true the elements keep their positions; they are only settled again and
                // checked against the redrawn wall.
                MoveElementsWithWall(index, true);
            }
            DrawMode = -2;
            CommitStep(true);
            ProjectSaved = false;
        }
        // Cleared after both outcomes, because the code above reads it several times and the next
        // drag has to draw a new wall.
        WallEndRedraw = false;
        return result();
    }

    if (drag && ToolCode == -2) {
        // An arc wall takes two drags. An arc centre of (0, 0) stands for not set yet, so this
        // first drag just stores the two end points, without an undo step. A later drag, with the
        // centre set, adds the wall to the plan and commits.
        if (PendingWall.GetArcCenter() == platform::Point{0, 0}) {
            PendingWall.SetThin(ToolVariant == 0);
            PendingWall.SetKindId(-2, false, false);
            PendingWall.SetPoints(PressPoint, CurrentPoint, false, false);
            return true;
        }
        const Wall made(PendingWall);
        const std::int32_t index = walls.AddWall(made, planIndex, true);
        SelectOnPlan(index, -2);
        ClearPendingWall();
        DrawMode = -2;
        CommitStep(true);
        ProjectSaved = false;
        return true;
    }

    if (drag && IsFittingTool(ToolCode)) {
        CQuorvantelixDraw fitting;
        if (PrepareNewSymbol(fitting, L"")) {
            DrawMode = ToolCode == FloorplanData::kDoorKind ? 3 : 2;
            fitting.SetKindId(ToolCode, false, false);
            const std::int32_t index = plan.AddElement(fitting, true);
            SelectOnPlan(index, ToolCode);
            return true;
        }
        DrawMode = -1;
        return result();
    }

    // What is left is a gesture that places nothing. The result is still true while a polygon or
    // an arc wall is waiting to be finished.
    DrawMode = -1;
    return result();
}

// Tells whether the block, shifted by dx and dy, stays within the band of its own floor. With
// floors -1 to 1 there are three bands of 250; a box on floor 0 has top 805 - 2 * 250 = 305 and
// bottom 805 - 250 = 555.
bool CQuorvantelixView::BoxBlockStaysInBand(FloorplanData& plan, const Obstruction& block, std::int32_t dx,
                                            std::int32_t dy) {
    InstallationData installation;
    // These start values give a count of 0, which is treated as no floor range if GetFloorRange
    // leaves them as they are.
    std::int32_t lowest = 0;
    std::int32_t highest = -1;
    installation.GetFloorRange(plan.GetName(), lowest, highest);
    const std::int64_t count = std::int64_t{highest} - lowest + 1;
    std::wstring floorText;
    bool known = false;
    const std::wstring& label = block.GetTypeName();
    // The meter box gets its floor from the installation data, not from the box list. The label
    // must match the one under which FillBuilding places the block.
    if (label == L"Tellerkast") {
        floorText = installation.GetMeterBoxFloor();
        known = true;
    } else {
        for (const BoxData& box : BoxPages) {
            if (box.GetName() == label) {
                floorText = box.GetFloor();
                known = true;
                break;
            }
        }
    }
    wchar_t* end = nullptr;
    // Reads the leading number, so a text like "2e" gives 2. When there are no digits, end stays
    // at the start of the text, which tells a missing floor from floor 0.
    const long read = std::wcstol(floorText.c_str(), &end, 10);
    // No floor range, or no floor for the block: it moves within the page frame like any block.
    if (count < 1 || !known || end == floorText.c_str()) {
        return true;
    }
    // A damaged floor text cannot push the band arithmetic past its range.
    const std::int64_t floor = std::clamp<long>(read, INT32_MIN, INT32_MAX);
    // Whole-number division: four floors give bands of 187, which together cover 748 of the 750.
    const std::int64_t height = kBandsHeight / count;
    const std::int64_t top = kBandsBottom - (floor - lowest + 1) * height;
    const std::int64_t bottom = kBandsBottom - (floor - lowest) * height;
    const auto inBand = [&](platform::Point p) {
        // Widened to 64 bits before adding, so a large shift cannot overflow.
        const std::int64_t x = std::int64_t{p.x} + dx;
        const std::int64_t y = std::int64_t{p.y} + dy;
        return x >= FrameRect.left && x <= FrameRect.right && y >= top && y <= bottom;
    };
    // The count is tested first because point 2 is read; a block with fewer than three points is
    // refused.
    return block.GetPointCount() >= 3 && inBand(block.GetPoint(0)) && inBand(block.GetPoint(2));
}

// Handles one release of a polygon tool. A box block is placed at once; otherwise the release adds
// a point or finishes the polygon, which becomes a run of walls or a block. Returns false when a
// finished polygon yields nothing: too few points, or a building that cannot stand there.
// Collecting points returns true.
bool CQuorvantelixView::PlacePolygonOrBlock(FloorplanData& plan, std::int32_t planIndex) {
    Obstruction& tool = ToolPolyline;
    if (tool.GetBlockType() == Obstruction::kBoxBlock) {
        const std::wstring label = tool.GetTypeName();
        std::int32_t x = CurrentPoint.x;
        const std::int32_t y = std::max(45, CurrentPoint.y);
        const std::int32_t width = MeasureTextWidth(label, 0.0, false, PageDC, -1);
        // Keeps the label and a margin of 20 inside the right edge. With the edge at 1000 and a
        // text 80 wide, any x from 900 up becomes 900.
        if (x >= FrameRect.right - width - 20) {
            x = FrameRect.right - width - 20;
        }
        plan.AddLabelledBlock(label, x, y, 0, FrameRect, PageDC, planIndex);
        // The new block is the last one at this moment, so its index is taken before
        // AddBoxSupplyLinks runs. ToolCode is still needed as the selection type and is cleared
        // further down.
        SelectOnPlan(static_cast<std::int32_t>(plan.Obstructions().size()) - 1, ToolCode);
        AddBoxSupplyLinks(planIndex);
        CommitStep(true);
        DrawMode = -2;
        ToolVariant = -1;
        ProjectSaved = false;
        ToolCode = -100;
        CreateCursorFromBitmap(-1);
        return true;
    }

    const std::int32_t points = tool.GetPointCount();
    // The last stored point is the moving one, so the last fixed point, to which the new one is
    // aligned, stands at points - 2.
    if ((HorizontalVerticalOnly || CtrlDown) && points >= 2) {
        CurrentPoint = AlignWith(CurrentPoint, tool.GetPoint(points - 2));
    }
    // The first click stores its point twice, once as the fixed start and once as the moving
    // point. From here on the list holds one point more than has been fixed.
    if (points == 0) {
        tool.AddPoint(CurrentPoint, false);
        tool.AddPoint(CurrentPoint, false);
        DrawMode = -1;
        return true;
    }
    // The moving point stands where the button went up; a click on the last
    // fixed point again finishes the polygon.
    tool.SetPoint(points - 1, CurrentPoint, false);
    // Clicks on A, B and C leave A, B, C and a moving copy of C. A second click within 5 units of
    // C sets that copy and finishes the polygon with points at 4.
    const bool finished = points >= 2 && PointDistance(tool.GetPoint(points - 1), tool.GetPoint(points - 2)) < 5.0;
    if (!finished) {
        tool.AddPoint(CurrentPoint, false);
        DrawMode = -1;
        return true;
    }

    bool changed = true;
    if (ToolCode == kWallRunTool) {
        // A segment that does not fit in the drawing area is left out while the others are still
        // placed. One commit after the loop covers the whole run.
        for (std::int32_t i = 0; i + 1 < points; ++i) {
            Wall wall;
            wall.SetKindId(-1, false, false);
            wall.SetThin(ToolVariant == 0);
            wall.SetPoints(tool.GetPoint(i), tool.GetPoint(i + 1), true, false);
            const platform::Rect box = wall.GetRegionBox();
            if (IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
                plan.GetWalls().AddWall(wall, planIndex, true);
            }
        }
        DrawMode = -2;
        ProjectSaved = false;
        // Clicking the start point twice finishes with just two stored points, which make no area;
        // nothing is added and the polyline is reset.
        CommitStep(true);
    } else if (points < 3) {
        DrawMode = -1;
        changed = false;
    } else {
        tool.SetPoint(points - 1, CurrentPoint, true);
        tool.SetPageIndex(planIndex);
        // The block is added before it is tested, because CanPlaceBlock looks it up by its index
        // in the plan. On refusal it is still the last one and is popped off again.
        plan.AddObstruction(tool, false);
        const std::int32_t index = static_cast<std::int32_t>(plan.Obstructions().size()) - 1;
        if (tool.GetBlockType() == Obstruction::kBuildingBlock && !plan.CanPlaceBlock(FrameRect, index, 0, 0)) {
            CommitStep(false);
            plan.Obstructions().pop_back();
            tool.SetPageIndex(-1);
            tool.ClearPoints();
            ShowNotice(kViewContext, kBuildingsOverlap, false, L"");
            ResetToolPolyline(tool);
            DrawMode = -1;
            return false;
        }
        SelectOnPlan(index, ToolCode);
        // A variant other than -1 asks for the building to be filled. FillBuilding reads the label
        // and corner from the tool polyline, so the reset has to wait until after it.
        if (ToolVariant != -1) {
            FillBuilding(plan, planIndex, tool);
        }
        ToolVariant = -1;
        DrawMode = -2;
        CommitStep(true);
    }
    ResetToolPolyline(tool);
    return changed;
}

// Puts the building's name at its top left corner and adds blocks for its boxes that are not on
// the plan yet, then their supply links. It commits nothing; the caller closes the step over
// building and contents together.
void CQuorvantelixView::FillBuilding(FloorplanData& plan, std::int32_t planIndex, const Obstruction& building) {
    InstallationData installation;
    const std::wstring label = building.GetTypeName();
    const platform::Point corner = building.GetTopLeft();
    CQuorvantelixDraw caption;
    caption.SetKindId(-3, false, false);
    caption.SetTypeName(installation.GetBuildingName(label), false);
    caption.SetTextSize(12);
    caption.SetPoints(corner, corner, false, false);
    caption.SetGroupNumber(1);
    caption.SetPageIndex(planIndex);
    RotateTextElement(0.0, caption, false);
    plan.AddElement(caption, false);
    // Slots count the blocks placed here, not the boxes looked at. If the second of three boxes is
    // already on the plan, the others get slots 1 and 2, and the meter box follows in slot 3.
    std::int32_t slot = 1;
    for (const BoxData& box : BoxPages) {
        if (box.GetBuilding() == label && plan.FindBlockByLabel(box.GetName(), Obstruction::kBoxBlock) == -1) {
            plan.AddLabelledBlock(box.GetName(), corner.x, corner.y, slot++, FrameRect, PageDC, planIndex);
        }
    }
    if (installation.GetMeterBoxBuilding() == label &&
        plan.FindBlockByLabel(L"Tellerkast", Obstruction::kBoxBlock) == -1) {
        plan.AddLabelledBlock(L"Tellerkast", corner.x, corner.y, slot, FrameRect, PageDC, planIndex);
    }
    AddBoxSupplyLinks(planIndex);
    ProjectSaved = false;
}

// Works over several clicks. The first, on a selected link, loads it into the tool polyline; later
// clicks add bends or move the start; a click on a valid far end writes the link back and commits.
void CQuorvantelixView::EditCableLink(FloorplanData& plan) {
    Obstruction& tool = ToolPolyline;
    if (tool.GetPointCount() == 0) {
        Obstruction* link = SelectedType == -6 ? ElementAt(plan.Obstructions(), SelectedId) : nullptr;
        if (link && link->GetBlockType() == Obstruction::kCableLink && link->GetPointCount() >= 2) {
            // The final click writes back through this index and does not depend on the selection
            // at that time.
            EditedLinkIndex = SelectedId;
            tool.CopyFrom(*link);
            const platform::Point first = link->GetPoint(0);
            const platform::Point last = link->GetPoint(link->GetPointCount() - 1);
            // The copy keeps the link's name, which FindLinkEndPoint needs later, but the old
            // bends are dropped. What remains is the start, a moving point and the end.
            tool.ClearPoints();
            tool.AddPoint(first, false);
            tool.AddPoint(CurrentPoint, false);
            tool.AddPoint(last, false);
        }
        DrawMode = -1;
        return;
    }
    const std::int32_t count = tool.GetPointCount();
    if (count < 3) {
        DrawMode = -1;
        return;
    }
    // The last two points are the moving one and the link's end, so count - 3 is the last fixed
    // point.
    const platform::Point anchor = tool.GetPoint(count - 3);
    if (HorizontalVerticalOnly || CtrlDown) {
        CurrentPoint = AlignWith(CurrentPoint, anchor);
    }
    // The signs of the answer carry its meaning. An x of 0 or more is a new start point. A
    // negative x with a positive y is the far end with x negated, so (-300, 200) means (300, 200).
    // Anything else makes the click a bend.
    const platform::Point end = plan.FindLinkEndPoint(tool.GetTypeName(), CurrentPoint, anchor);
    if (end.x >= 0) {
        tool.SetPoint(0, end, false);
    } else if (end.y > 0) {
        // The end is set before the moving point is removed, since the removal shifts the indices.
        tool.SetPoint(count - 1, {-end.x, end.y}, false);
        tool.RemovePoint(count - 2);
        tool.RebuildRegion();
        if (Obstruction* link = ElementAt(plan.Obstructions(), EditedLinkIndex)) {
            link->CopyFrom(tool);
        }
        CommitStep(true);
        ResetToolPolyline(tool);
        EditedLinkIndex = -1;
        ProjectSaved = false;
        DrawMode = -2;
        return;
    } else {
        // Start, moving, end becomes start, bend, moving, end, and at the next click the bend is
        // the anchor.
        tool.SetPoint(count - 2, CurrentPoint, false);
        tool.InsertPoint(count - 1, CurrentPoint, false);
    }
    DrawMode = -1;
}

// Offers the plan's doors, gates and windows, and then the elements of the situation plans drawn
// on this floor plan, to MoveElementWithWall, which skips those that were not on the old wall.
// Problems are counted and reported once at the end. DrawMode is left at 3, so a caller that wants
// another mode sets it afterwards.
void CQuorvantelixView::MoveElementsWithWall(std::int32_t wallIndex, bool keepPositions) {
    const std::int32_t planIndex = CurrentPageIndices[kCurrentFloorplan];
    FloorplanData* plan = ElementAt(FloorplanPages, planIndex);
    const Wall* changed = plan ? plan->GetWalls().GetWall(wallIndex) : nullptr;
    if (!changed) {
        return;
    }
    // Held as a copy, so the comparison stays the same while elements are being moved.
    const Wall newWall(*changed);
    std::int32_t failed = 0;
    std::int32_t off = 0;
    for (const std::int32_t kind : {FloorplanData::kDoorKind, FloorplanData::kGateKind, FloorplanData::kWindowKind}) {
        if (std::list<CQuorvantelixDraw>* list = plan->FixtureList(kind)) {
            for (CQuorvantelixDraw& element : *list) {
                MoveElementWithWall(element, -1, keepPositions, newWall, failed, off, false);
            }
        }
    }
    std::int32_t situationIndex = 0;
    for (SituatieSchemaData& situation : SituatieSchemaPages) {
        platform::MainFrameMessages* frame = platform::MainFrame();
        if (frame && frame->FloorPlanIndexOfSituationPlan(situationIndex) == planIndex) {
            const auto walk = [&](auto& list) {
                for (auto& element : list) {
                    MoveElementWithWall(element, situationIndex, keepPositions, newWall, failed, off, true);
                }
            };
            walk(situation.Plugs());
            for (Machine& machine : situation.Machines()) {
                if (!machine.IsPluggedInto(nullptr)) {
                    MoveElementWithWall(machine, situationIndex, keepPositions, newWall, failed, off, true);
                }
            }
            for (LightPoint& light : situation.LightPoints()) {
                if (light.GetKindId() == 405) {
                    MoveElementWithWall(light, situationIndex, keepPositions, newWall, failed, off, true);
                }
            }
            walk(situation.Switches());
            walk(situation.Telecoms());
            walk(situation.Accessories());
            walk(situation.Inverters());
            walk(situation.Alarms());
        }
        // Counted for skipped situation plans too, because the main frame is asked by position in
        // the whole list.
        ++situationIndex;
    }
    if (failed != 0) {
        ShowNotice(kViewContext, kWallMovesFailed, false, CountText(failed));
    }
    if (off != 0) {
        ShowNotice(kViewContext, kWallElementsLeft, false, CountText(off));
    }
    DrawMode = 3;
    RepaintNow();
}

// Moves one element if it lay on the wall's old place. It adds to failed when the move is refused
// and to off when the element moved but no longer lies on the new wall. A pageIndex of -1 stands
// for the floor plan itself.
void CQuorvantelixView::MoveElementWithWall(CQuorvantelixDraw& element, std::int32_t pageIndex, bool keepPosition,
                                            const Wall& newWall, std::int32_t& failed, std::int32_t& off,
                                            bool turnBack) {
    if (!MoveOriginWall.ContainsElement(element, false)) {
        return;
    }
    const platform::Point start = element.GetStart();
    platform::Point target = start;
    // If the wall's start goes from (100, 200) to (130, 200), an element at (150, 200) is sent to
    // (180, 200).
    if (!keepPosition) {
        target.x += newWall.GetStart().x - MoveOriginWall.GetStart().x;
        target.y += newWall.GetStart().y - MoveOriginWall.GetStart().y;
    }
    const bool mirrored = element.IsMirrored();
    // The move refers to the element's own start and target, not to the gesture's points.
    const platform::Point press = PressPoint;
    const platform::Point current = CurrentPoint;
    PressPoint = start;
    CurrentPoint = target;
    const bool moved = MoveElementToTarget(element, pageIndex);
    // Restored before the outcome is looked at, so the gesture's own points return whether the
    // move succeeded or not.
    PressPoint = press;
    CurrentPoint = current;
    if (!moved) {
        // An element of a situation plan that could not follow loses its rotation, as that
        // belonged to the old wall, and is settled again where it stands.
        if (turnBack) {
            element.Rotate(-element.GetAngle());
            SettleMovedElement(element);
        }
        ++failed;
    } else if (!newWall.ContainsElement(element, false)) {
        // The move can flip a door; its former side is put back once it is known to lie on the new
        // wall.
        ++off;
    } else if (element.GetKindId() == FloorplanData::kDoorKind && element.IsMirrored() != mirrored) {
        element.SetMirrored(mirrored, true);
    }
}

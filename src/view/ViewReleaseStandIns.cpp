// Least forms of the release handlers' helpers the mouse input calls: the
// selection under the pointer, the end of a tool, the multi-selection
// lookups and the copy test. The click handlers per page kind replace them.

#include "model/CQuorvantelixDraw.h"
#include "model/LightPoint.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"

// Asks the current page for the element under CurrentPoint, trying the plan first, then floor
// plan, box and SELV page. A miss clears the selection, while with none of these pages current the
// old selection stays.
void CQuorvantelixView::SelectElementAtPoint() {
    std::int32_t index = -1;
    std::int32_t kind = CQuorvantelixDraw::kKindNone;
    if (auto* plan = CurrentPlan()) {
        kind = plan->HitTest(CurrentPoint, index);
    } else if (auto* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
        kind = floorplan->HitTest(CurrentPoint, index);
    } else if (auto* box = CurrentBox()) {
        kind = box->HitTest(CurrentPoint, index);
    } else if (auto* selv = CurrentSelv()) {
        kind = selv->HitTest(CurrentPoint, index);
    } else {
        return;
    }
    if (kind == CQuorvantelixDraw::kKindNone || index == -1) {
        SetSelection(-1, -100);
    } else {
        SetSelection(index, kind);
    }
}

void CQuorvantelixView::FinishDrawingTool(bool redraw) {
    ToolPolyline.ClearPoints();
    ToolPolyline.SetTypeName(L"Vaste Constructie", false);
    ToolPolyline.SetBlockType(-1);
    ToolPolyline.SetPageIndex(-1);
    ClearPendingWall();
    // Kept before the flag is reset below, because it still decides the draw mode of the repaint
    // at the end.
    const bool wallMoved = MovePending;
    FloorplanData* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    // A page index of -1 in MoveOriginWall means that no lifted wall is waiting to go back.
    if ((MovePending || WallEndRedraw) && floorplan && MoveOriginWall.GetPageIndex() != -1) {
        // A lifted wall that was not placed goes back where it was: the
        // removal is dropped with the open step, so nothing is left to undo.
        UndoManager::Instance()->Commit(false);
        floorplan->GetWalls().AppendWall(MoveOriginWall);
        // Marks the wall as returned, so a second call does not append it again.
        MoveOriginWall.SetPageIndex(-1);
        ProjectSaved = false;
    }
    MovePending = false;
    WallEndRedraw = false;
    MultiSelection.clear();
    CurrentDesignPart = nullptr;
    ToolCode = -100;
    CreateCursorFromBitmap(-1);
    // Without a redraw the tool ends but SelectedId and SelectedType stay, so the caller can go on
    // with the selection.
    if (redraw) {
        SelectedId = -1;
        SelectedType = -100;
        SyncPanesWithSelection();
        DrawMode = wallMoved ? -2 : -1;
        RepaintNow();
    }
}

// Ends the tool through FinishDrawingTool, which also puts back a lifted wall, and then clears the
// drag state.
void CQuorvantelixView::CancelGesture() {
    FinishDrawingTool(true);
    DragMoved = false;
    DraggingSelection = false;
    RepaintNow();
    PressPoint = {0, 0};
}

// Gives the position in the list, not the id, and -1 if the id is absent.
std::int32_t CQuorvantelixView::FindIdInList(const std::vector<CQuorvantelixDraw*>& list, std::int32_t id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->GetId() == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// A light point with a circuit name takes every light point of that circuit out with it. Other
// elements, and a selection of fewer than two, lose at most the one entry with the same id.
void CQuorvantelixView::RemoveFromMultiSelection(CQuorvantelixDraw& element) {
    auto* lightPoint = dynamic_cast<LightPoint*>(&element);
    if (lightPoint && !lightPoint->GetCircuitName().empty() && MultiSelection.size() >= 2) {
        // A copy of the name, so the comparison does not depend on the element while the list
        // changes.
        const std::wstring circuit = lightPoint->GetCircuitName();
        std::erase_if(MultiSelection, [&](CQuorvantelixDraw* member) {
            auto* other = dynamic_cast<LightPoint*>(member);
            return other && other->GetCircuitName() == circuit;
        });
        return;
    }
    const std::int32_t index = FindIdInList(MultiSelection, element.GetId());
    if (index != -1) {
        MultiSelection.erase(MultiSelection.begin() + index);
    }
}

bool CQuorvantelixView::IsCopyableSelectionType() const {
    const std::int32_t k = SelectedType;
    // The gaps are deliberate limits of the ranges: 752 and 754 can be copied, while 753, 764 and
    // 782 cannot.
    return (k >= 430 && k <= 432) || k == 706 || (k >= 745 && k <= 752) || (k >= 754 && k <= 763) ||
           (k >= 765 && k <= 781) || k == 783 || k == -8;
}

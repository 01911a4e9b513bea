// What the mouse input asks beyond the release handlers: the selection under
// the pointer, and a gesture cancelled when the pointer leaves the drawing area.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/CQuorvantelixDraw.h"
#include "model/LightPoint.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "view/view/CQuorvantelixView.h"

void CQuorvantelixView::SelectElementAtPoint() {
    std::int32_t index = -1;
    std::int32_t kind = CQuorvantelixDraw::kKindNone;
    // Of overlapping symbols, the selected one stays selected while the point lies on it.
    auto keepSelected = [&] {
        if (kind != CQuorvantelixDraw::kKindNone && kind == SelectedType && SelectedId != -1) {
            if (const CQuorvantelixDraw* selected = GetSelectedElement(); selected && selected->HitTest(CurrentPoint)) {
                index = SelectedId;
            }
        }
    };
    if (auto* plan = CurrentPlan()) {
        kind = plan->HitTest(CurrentPoint, index);
        keepSelected();
    } else if (auto* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
        kind = floorplan->HitTest(CurrentPoint, index);
    } else if (auto* box = CurrentBox()) {
        kind = box->HitTest(CurrentPoint, index);
    } else if (auto* selv = CurrentSelv()) {
        kind = selv->HitTest(CurrentPoint, index);
        keepSelected();
    } else if (auto* design = ElementAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp])) {
        // While a row is moved nothing is picked; a placing tool picks only
        // on a taken slot, so a click on a free one places instead.
        if (ToolCode == -11) {
            return;
        }
        if (ToolCode != -100) {
            platform::Point slot = CurrentPoint;
            if (!design->FindSlotAtPoint(FrameRect, slot) || IsDesignSlotFree(slot)) {
                return;
            }
        }
        CurrentDesignPart = FindDesignPartAt(*design, CurrentPoint);
        ToolCode = -100;
        CreateCursorFromBitmap(-1);
        SyncPanesWithSelection();
    } else {
        return;
    }
    if (kind == CQuorvantelixDraw::kKindNone || index == -1) {
        SetSelection(-1, -100);
    } else {
        SetSelection(index, kind);
    }
}

void CQuorvantelixView::CancelGesture() {
    FinishDrawingTool(true);
    DragMoved = false;
    DraggingSelection = false;
    Dragging = false;
    RepaintNow();
    PressPoint = {0, 0};
}

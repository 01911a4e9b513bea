// A new plan symbol made ready before it is added, or shown as the preview of
// the placement tool under the mouse: its kind and type, its page, its points
// from the press to the mouse and its symbol.

#include "project/ProjectData.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"

bool CQuorvantelixView::PrepareNewSymbol(CQuorvantelixDraw& element, const std::wstring& typeName) {
    element.SetKindId(ToolCode, false, false);
    element.SetTypeName(typeName.empty() ? element.GetDefaultTypeName() : typeName, false);
    std::int32_t page = CurrentPageIndices[kCurrentBox];
    if (page == -1) {
        page = CurrentPageIndices[kCurrentSituationPlan];
    }
    if (page == -1) {
        page = CurrentPageIndices[kCurrentFloorplan];
    }
    element.SetPageIndex(page);
    element.SetPoints({PressPoint.x, PressPoint.y + 1}, {CurrentPoint.x, CurrentPoint.y + 1}, false, false);
    const bool text = element.GetKindId() == -3;
    if (!text) {
        element.ApplyDefaultLength(10, true, false);
    }
    if (text) {
        ProjectData project;
        element.SetTextSize(project.GetFontSize());
        if (!RotateTextElement(0.0, element, false)) {
            return false;
        }
    } else if (element.GetKindId() != -6) {
        element.LoadSymbolBitmap();
    }
    CurrentPoint = element.GetEnd();
    const platform::Rect box = element.GetRegionBox();
    if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
        return false;
    }
    ProjectSaved = false;
    return true;
}

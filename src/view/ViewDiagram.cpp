// The single-line diagram in the view: sheets made on demand, and a click on
// a sheet leading to the component drawn there.

#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"

void CQuorvantelixView::EnsureDiagramSheets() {
    if (CurrentPageIndices[kCurrentEendraadSheet] == -1 || DiagramManager.HasPages()) {
        return;
    }
    RebuildAllConnectionChains();
    DiagramManager.Generate(!PrintRendering);
    ScaleDiagramPositionsToSheet();
}

bool CQuorvantelixView::SelectDiagramComponentAt(platform::Point sheetPoint) {
    MultiSelection.clear();
    std::int32_t result = -1;
    std::vector<CQuorvantelixDraw*> found;
    DiagramManager.NavigateToComponent(sheetPoint, CurrentPageIndices[kCurrentEendraadSheet], result, found);
    if (found.empty()) {
        return false;
    }
    MultiSelection = found;
    SetSelection(result, found.front()->GetKindId());
    DrawMode = -1;
    // A single hit is a plain selection.
    if (MultiSelection.size() == 1) {
        MultiSelection.clear();
    }
    return true;
}

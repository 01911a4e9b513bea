// The single-line diagram in the view: sheets made on demand, and a click on
// a sheet leading to the component drawn there.

#include "platform/UiServices.h"
#include "platform/WindowMessages.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"

void CQuorvantelixView::EnsureDiagramSheets() {
    if (CurrentPageIndices[kCurrentEendraadSheet] == -1 || DiagramManager.HasPages()) {
        return;
    }
    if (platform::IsPainting() && window_ && !PrintRendering) {
        // Asked for once; a generation that made no sheet is not tried again
        // until the page is drawn afresh, so its message is not repeated by
        // every repaint.
        if (!diagramRequested_ && !diagramTried_) {
            diagramRequested_ = true;
            window_->RunAfterPaint([this] { GenerateRequestedDiagram(); });
        }
        return;
    }
    RebuildAllConnectionChains();
    DiagramManager.Generate(!PrintRendering);
    ScaleDiagramPositionsToSheet();
}

void CQuorvantelixView::GenerateRequestedDiagram() {
    if (!diagramRequested_) {
        return;
    }
    // The repaints while a message of the generation is open keep the page as
    // it is (sheet browsing drops no sheets) and ask for nothing more.
    DrawMode = -4;
    EnsureDiagramSheets();
    diagramRequested_ = false;
    diagramTried_ = true;
    std::int32_t& sheet = CurrentPageIndices[kCurrentEendraadSheet];
    if (DiagramManager.HasPages() && sheet >= DiagramManager.PageCount()) {
        // A sheet past the last one made shows the last one, in the ribbon too.
        sheet = DiagramManager.PageCount() - 1;
        if (auto* frame = platform::MainFrame()) {
            frame->SetCurrentSheetIndex(sheet);
        }
    }
    RedrawWithMode(-4);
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

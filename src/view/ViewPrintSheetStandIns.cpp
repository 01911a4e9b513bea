// ============================================================================
// STAND-INS, to be replaced when the real routines are merged:
// - FinishDrawingTool belongs to the drawing tools; this least form only ends
//   the tool and the multi-selection.
// Delete this file when those definitions land.
// ============================================================================

#include "view/CQuorvantelixView.h"
#include "view/DeferredText.h"

void CQuorvantelixView::FinishDrawingTool(bool repaint) {
    MultiSelection.clear();
    ToolCode = -100;
    if (repaint) {
        SelectedId = -1;
        SelectedType = -100;
        SyncPanesWithSelection();
        RedrawWithMode(-1);
    }
}

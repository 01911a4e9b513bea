// ============================================================================
// STAND-INS, to be replaced when the real routines are merged:
// - DrawCutLine, RenderCircuitListForPrint and CloseCircuitListPrintPage belong
//   to the page display (circuit list and cut line); DrawCutLine is drawn here
//   in full, the circuit list in its least form (the first sheet stays empty).
// - FinishDrawingTool belongs to the drawing tools; this least form only ends
//   the tool and the multi-selection.
// Delete this file when those definitions land.
// ============================================================================

#include "view/CQuorvantelixView.h"
#include "view/DeferredText.h"

void CQuorvantelixView::DrawCutLine(std::int32_t x, std::int32_t right, platform::DeviceContext& dc, std::int32_t y) {
    const platform::Colour grey = platform::Rgb(200, 200, 200);
    dc.SetPen(platform::Pen::Dashed(grey));
    dc.MoveTo(x + 50, y);
    dc.LineTo(right, y);
    // The scissors: two blades and two handles.
    dc.SetPen(platform::Pen::Solid(grey));
    dc.MoveTo(x, y + 25);
    dc.LineTo(x + 100, y - 25);
    dc.MoveTo(x, y - 25);
    dc.LineTo(x + 100, y + 25);
    dc.Polyline({{x, y + 25}, {x + 20, y + 30}, {x + 25, y + 12}});
    dc.Polyline({{x, y - 25}, {x + 20, y - 30}, {x + 25, y - 12}});
    dc.SetPen(BlackPen);
}

void CQuorvantelixView::RenderCircuitListForPrint(const platform::Rect& sheet, platform::DeviceContext& dc) {
    CloseCircuitListPrintPage(sheet, sheet.top, true, dc);
}

void CQuorvantelixView::CloseCircuitListPrintPage(const platform::Rect& sheet, std::int32_t y, bool flushTexts,
                                                  platform::DeviceContext& dc) {
    (void)sheet;
    (void)y;
    if (flushTexts) {
        DrawTextOverlay({0, 0}, 1.0, L"Tabel", -1, dc);
        ClearDeferredTexts();
    }
}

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

// The click positions the single-line diagram recorded, brought to page
// units when its sheets are drawn at another size than the page.

#include "common/DeferredText.h"
#include "pages/SituatieSchemaData.h"
#include "view/view/CQuorvantelixView.h"

void CQuorvantelixView::ScaleDiagramPositionsToSheet() {
    if (!DiagramManager.HasPages()) {
        return;
    }
    const std::int32_t width = DiagramManager.GetPageWidth(0);
    const std::int32_t height = DiagramManager.GetPageHeight(0);
    if (height == PageRect.Height() || width <= 0 || height <= 0) {
        return;
    }
    ScaleDiagramPositions(static_cast<double>(PageRect.Width()) / width,
                          static_cast<double>(PageRect.Height()) / height);
}

void CQuorvantelixView::ScaleDiagramPositions(double fx, double fy) {
    // A project whose only situation plan is the temporary accessory page has none to scale.
    const bool onlyTemporary = SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage();
    if (!onlyTemporary) {
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            plan.ScaleDiagramPositions(fx, fy);
        }
    }
    for (BoxData& box : BoxPages) {
        box.ScaleDiagramPositions(fx, fy);
    }
    for (SELVData& page : SELVPages) {
        page.ScaleElementPositions(fx, fy);
    }
    ScaleEendraadDeferredTexts(fx, fy);
}

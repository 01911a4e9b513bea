// The least forms of what the text overlay reads of the view's selection,
// drawing area and text editing, until the view's element lookup, its chain
// queries and its editing operations define them in full: the selected
// element without its connection chain, the drawing-area test, and a text
// refit that changes nothing.

#include "model/CSituatieschemaObject.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"

#include <iterator>

namespace {

template <typename T> T* PageAt(std::list<T>& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

// The drawing area: the page inside its frame and margin, right and bottom outside.
constexpr platform::Rect kDrawingArea{25, 25, 1405, 805};

bool InDrawingArea(std::int64_t x, std::int64_t y) {
    return x >= kDrawingArea.left && x < kDrawingArea.right && y >= kDrawingArea.top && y < kDrawingArea.bottom;
}

} // namespace

CQuorvantelixDraw* CQuorvantelixView::GetSelectedElement() {
    if (CurrentPageIndices[kCurrentOntwerp] != -1 || SelectedId == -1) {
        return nullptr;
    }
    if (SituatieSchemaData* plan = PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan])) {
        CQuorvantelixDraw* element = plan->GetElementAt(SelectedType, SelectedId);
        if (SelectedType == 521) {
            return element;
        }
        return dynamic_cast<CSituatieschemaObject*>(element);
    }
    if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        return nullptr;
    }
    if (FloorplanData* plan = PageAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
        return plan->GetElement(SelectedType, SelectedId);
    }
    if (BoxData* box = PageAt(BoxPages, CurrentPageIndices[kCurrentBox])) {
        return box->GetComponentByKindAndIndex(SelectedType, SelectedId);
    }
    if (SELVData* page = PageAt(SELVPages, CurrentPageIndices[kCurrentSelv])) {
        return page->GetElementByType(SelectedType, SelectedId);
    }
    return nullptr;
}

bool CQuorvantelixView::IsRectInDrawingArea(const platform::Rect& rect) const {
    std::int64_t x1 = rect.left;
    std::int64_t x2 = rect.right;
    std::int64_t y2 = rect.bottom;
    // A box component's texts reach beyond its hit region.
    if (CurrentPageIndices[kCurrentBox] != -1 || CurrentPageIndices[kCurrentSelv] != -1) {
        x1 -= 9;
        x2 += 32;
        y2 -= 2;
    }
    return InDrawingArea(x1, rect.top) && InDrawingArea(x2, y2);
}

bool CQuorvantelixView::RotateTextElement(double, CQuorvantelixDraw&, bool) {
    return false;
}

// The circuit list of a box or a cabinet design on screen: one row per
// breaker or fuse that feeds something, 26 rows to a page, the name column
// as wide as the widest name.

#include "common/CurrentPageIndices.h"
#include "model/CProtectObject.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>

namespace {

// Collects the listed circuits of one design or box and draws one page of them as a table. The
// work takes two passes over DrawCircuitTable: the first, with its flag false, only measures the
// name column, and the second draws with the width of the widest name. The collected items, the
// page count and the column position stay in the view after drawing, so other methods can use the
// list without searching again.
constexpr std::int32_t kRowsPerPage = 26;
constexpr std::int32_t kRowPitch = 28;
constexpr std::int32_t kNameHeight = 18;
constexpr std::int32_t kLabelHeight = 15;
constexpr std::int32_t kTextHeight = 12;
constexpr std::int32_t kColumnGap = 9;

template <typename T> T* At(std::list<T>& pages, std::int32_t index) {
    // The negative test must come first, because a negative index cast to std::size_t would become
    // a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

// A breaker or fuse that feeds something makes a row of the list.
CProtectObject* AsListedCircuit(CQuorvantelixDraw* element) {
    auto* device = dynamic_cast<CProtectObject*>(element);
    if (!device || (device->GetKindId() != 431 && device->GetKindId() != 432) || device->GetSwitchedBy().empty()) {
        return nullptr;
    }
    return device;
}

} // namespace

// An element placed from a box or a SELV page goes before the design's own module at the same
// slot. The result is null when neither exists or the design index is out of range.
CQuorvantelixDraw* CQuorvantelixView::FindDesignModuleAt(std::int32_t row, std::int32_t position,
                                                         std::int32_t designIndex) {
    if (CQuorvantelixDraw* placed = FindDesignElementAt(row, position, designIndex)) {
        return placed;
    }
    OntwerpData* design = At(OntwerpPages, designIndex);
    return design ? design->FindModuleAtSlot(row, position) : nullptr;
}

void CQuorvantelixView::DrawCircuitListLayer(platform::DeviceContext& dc) {
    CircuitListItems.clear();
    CircuitListTextLeft = 0;
    std::int32_t y = FrameRect.top;
    // The table index counts table pages, then designs, then boxes. With 3 table pages and 2
    // designs, entry 4 gives 1, the second design, and entry 6 gives 3, which less the 2 designs
    // is box 1. A table page gives a negative number and an empty list.
    const std::int32_t tableIndex = CurrentPageIndices[kCurrentTable] - static_cast<std::int32_t>(TablePages.size());
    const std::int32_t designs = static_cast<std::int32_t>(OntwerpPages.size());
    const bool isDesign = tableIndex >= 0 && tableIndex < designs;
    auto collect = [&](CQuorvantelixDraw* element) {
        if (CProtectObject* device = AsListedCircuit(element)) {
            CircuitListItems.push_back(device);
            const std::int32_t width = device->DrawCircuitTable(y, isDesign, FrameRect, kNameHeight, kLabelHeight,
                                                                kTextHeight, CircuitListTextLeft, false, dc);
            CircuitListTextLeft = std::max(CircuitListTextLeft, width);
        }
    };
    if (isDesign) {
        const CabinetLayout& layout = At(OntwerpPages, tableIndex)->Layout();
        const std::int32_t rows = layout.Rows();
        const std::int32_t positions = layout.ModulesPerRow();
        for (std::int32_t row = 0; row < rows; ++row) {
            for (std::int32_t position = 0; position < positions; ++position) {
                if (CQuorvantelixDraw* element = FindDesignModuleAt(row, position, tableIndex)) {
                    collect(element);
                    // Skips the other slots of a wide element so that it is not listed twice. A
                    // width of 3 at position 4 adds 2, and the loop's own step goes on to 7. A
                    // width of 0 counts as 1.
                    position += std::max(element->GetDesignWidth(), 1) - 1;
                }
            }
        }
    } else if (BoxData* box = At(BoxPages, tableIndex - designs)) {
        for (CProtectObject& device : box->ProtectionDevices()) {
            collect(&device);
        }
    }
    CircuitListTextLeft += kColumnGap;
    const std::int32_t rows = static_cast<std::int32_t>(CircuitListItems.size());
    // A started page counts as a whole one: 52 rows make 2 pages, 53 make 3, and an empty list has
    // 0.
    CircuitListPageCount = rows / kRowsPerPage + (rows % kRowsPerPage != 0 ? 1 : 0);
    const std::int32_t first = CircuitListPage * kRowsPerPage;
    // With 53 rows, page 2 starts at row 52 and shows 1 row. A page past the end gives a negative
    // difference, which becomes 0, so the loop below never indexes outside the list.
    CircuitListRowCount = std::clamp(rows - first, 0, kRowsPerPage);
    for (std::int32_t i = 0; i < CircuitListRowCount; ++i) {
        CircuitListItems[static_cast<std::size_t>(first + i)]->DrawCircuitTable(
            y, isDesign, FrameRect, kNameHeight, kLabelHeight, kTextHeight, CircuitListTextLeft, true, dc);
        y += kRowPitch;
    }
    // The frame: the column divider, the left, top and right edges; the last
    // row closes it at the bottom.
    const std::int32_t left = FrameRect.left;
    const std::int32_t top = FrameRect.top;
    dc.MoveTo(left + CircuitListTextLeft, top);
    dc.LineTo(left + CircuitListTextLeft, y);
    dc.MoveTo(left, y);
    dc.LineTo(left, top);
    dc.LineTo(FrameRect.right - 2, top);
    dc.LineTo(FrameRect.right - 2, y);
    // Until here the value was a distance from the frame's left edge, as the drawing above needs;
    // from now on it is a position on the drawing surface.
    CircuitListTextLeft += left;
}

#include "app/FrameViewAdapter.h"

#include "view/CQuorvantelixView.h"

void FrameViewAdapter::StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) {
    view_.StartSymbolPlacement(toolCode, cursorId, variant);
}

bool FrameViewAdapter::HasMeterCabinet(bool allPages) {
    return view_.HasMeterCabinet(allPages);
}

std::int32_t FrameViewAdapter::SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex,
                                                 std::int32_t sheetIndex) {
    return view_.SelectDiagramPage(boxIndex, selvIndex, sheetIndex);
}

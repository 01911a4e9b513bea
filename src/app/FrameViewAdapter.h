#pragma once

// The drawing view seen through the frame's FrameView: forwards what the view
// has and answers the rest as "nothing shown / nothing done" until the view
// implements FrameView itself.

#include "app/FrameView.h"

class CQuorvantelixView;

class FrameViewAdapter : public FrameView {
public:
    explicit FrameViewAdapter(CQuorvantelixView& view) : view_(view) {}

    void StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) override;
    bool HasMeterCabinet(bool allPages) override;
    std::int32_t SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex, std::int32_t sheetIndex) override;

private:
    CQuorvantelixView& view_;
};

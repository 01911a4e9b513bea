#pragma once

// A fixed construction of a floor plan in the data step to version 16, or a
// block (building, distribution box, cable link) of a block diagram or
// cable-route plan: a closed polygon. Its line is the same in versions 13 and
// 16: the corners, an empty field that closes them, the type name, the block
// type, the group number and the element id.

#include "upgrade/to16/ElementBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo16 {

class Obstruction : public CQuorvantelixDraw {
public:
    Obstruction();

    void WriteLine(std::wstring& text) const override;
    // The corners are read up to the field that closes them; a list of
    // corners that the text never closes is damaged, and the reader then
    // takes nothing, so the plan's section ends there as a failed read. An
    // empty type name stays empty.
    void ReadLine(std::wstring_view& text) override;

    // The index must lie within the list of corners.
    void SetPoint(std::int32_t index, platform::Point point) { points_[static_cast<std::size_t>(index)] = point; }
    platform::Point GetPoint(std::int32_t index) const { return points_[static_cast<std::size_t>(index)]; }
    void AddPoint(platform::Point point) { points_.push_back(point); }
    void ClearPoints() { points_.clear(); }
    std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points_.size()); }
    // -1 a plain fixed construction, 0 a building, 1 a distribution box, 2 a cable link.
    std::int32_t GetBlockType() const { return blockType_; }
    void SetBlockType(std::int32_t blockType) { blockType_ = blockType; }

private:
    std::vector<platform::Point> points_;
    std::int32_t blockType_ = -1;
};

} // namespace TranslateTo16

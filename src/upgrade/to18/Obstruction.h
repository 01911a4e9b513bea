#pragma once

// The step to 18's fixed construction of a floor plan, or a block of a block
// diagram or cable-route plan (a building, a distribution box, a cable link):
// a closed polygon. Its line passes the step unchanged: the corners, an empty
// field that closes them, the type name, the block type, the group and the id.

#include "upgrade/to18/CQuorvantelixDraw.h"

#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo18 {

class Obstruction : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kObstructionKind = -6;

    Obstruction();
    // The defaults, the block type and the corners, then the draw-level copy.
    Obstruction(const Obstruction& other);

    void WriteLine(std::wstring& line) const override;
    // The corners are read up to the field that closes them; a list of
    // corners that the text never closes is damaged, and the reader then
    // takes nothing, so the plan's section ends there as a failed read.
    void ReadLine(std::wstring_view& text) override;
    using CQuorvantelixDraw::CopyValues;
    // Block type and corners, then the draw-level copy.
    void CopyValues(const Obstruction& other);

    // The index must lie within the point list.
    platform::Point GetPoint(std::int32_t index) const { return points_[static_cast<std::size_t>(index)]; }
    void AddPoint(platform::Point point) { points_.push_back(point); }
    void ClearPoints() { points_.clear(); }
    std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points_.size()); }
    void SetBlockType(std::int32_t type) { blockType_ = type; }
    std::int32_t GetBlockType() const { return blockType_; }

private:
    std::vector<platform::Point> points_;
    std::int32_t blockType_ = -1;
};

} // namespace TranslateTo18

#pragma once

// A polyline element of a plan page. On a floor plan it is a fixed
// construction ("Vaste Constructie": a chimney, a shaft, a built-in cupboard,
// any outline drawn point by point); on cable-route plans and block diagrams
// the same class is the building block, the distribution-box block and the
// cable link between two boxes, told apart by the block type. A closed
// outline repeats its first point at its end; the class closes nothing.
//
// Its type name is its text: the building's number for a building block, the
// box's name for a box block ("Tellerkast" for the meter cabinet), the link's
// label for a cable link. A cable link's group number is also its pen colour.
//
// The setters take the undo snapshot first, a copy of the element of its own
// class recorded directly in the step being built; copies record nothing.

#include "model/CQuorvantelixDraw.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Obstruction : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kFixedConstruction = -1;
    static constexpr std::int32_t kBuildingBlock = 0;
    static constexpr std::int32_t kBoxBlock = 1;
    static constexpr std::int32_t kCableLink = 2;

    // No points, "Vaste Constructie", kind -6, a fixed construction with a
    // 1-pixel pen in RGB(102, 102, 102).
    Obstruction();
    Obstruction(const Obstruction& source);
    ~Obstruction() override;
    void CopyFrom(const Obstruction& source);

    std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points_.size()); }
    // The point at an index; (0, 0) for an index it does not have.
    platform::Point GetPoint(std::int32_t index) const;
    const std::vector<platform::Point>& GetPoints() const { return points_; }
    void CopyPointsTo(std::vector<platform::Point>& points) const;
    // The smallest x and the smallest y of the points; (0, 0) without points.
    platform::Point GetTopLeft() const;
    std::int32_t GetBlockType() const { return blockType_; }
    std::int32_t GetLineWidth() const { return lineWidth_; }

    // An index outside the points changes nothing; InsertPoint takes the count too (appends).
    void AddPoint(platform::Point point, bool rebuild);
    void InsertPoint(std::int32_t index, platform::Point point, bool rebuild);
    void SetPoint(std::int32_t index, platform::Point point, bool rebuild);
    void RemovePoint(std::int32_t index);
    // The region is left as it was.
    void ClearPoints();
    void SetBlockType(std::int32_t blockType);
    void SetLineWidth(std::int32_t lineWidth);

    // A box block is hit in the rectangle from its point 0 to its point 2 (one
    // unit larger to the right and below); every other element on a band of
    // its line width + 4 to each side of each segment, 5 units past its ends.
    void RebuildRegion();

    // Move every point by direction × distance along x (y), unless the
    // distance is kNoStep, and answer whether the region's box reaches or
    // passes the bounds on that side (right or bottom for direction 1).
    bool MovePointsHorizontally(std::int32_t direction, const platform::Rect& bounds, std::int32_t distance);
    bool MovePointsVertically(std::int32_t direction, const platform::Rect& bounds, std::int32_t distance);

    // Where a block's caption goes: centred over the points for the width of
    // the type name in bold at height 16, 30 % down.
    platform::Point GetLabelPosition(platform::DeviceContext& dc);
    // Draws the polyline with the pen of its type, moved by the offset while
    // it is dragged; a box block queues its name (the meter cabinet's in the
    // user's language, the block widened to it).
    void Draw(platform::Point offset, bool applyOffset, platform::DeviceContext& dc);

    // "x;y;" per point, an empty field, the type name, then block type, group,
    // id, colour and line width, each "%ld;", and a line break.
    void WriteLine(std::wstring& line) const override;
    // Consumes such a line from the front; the point list ends at the empty
    // field or when no ";" is left. Appends to the points it has.
    void ReadLine(std::wstring_view& line) override;

private:
    void RecordUndoSnapshot();
    void MovePoints(std::int64_t dx, std::int64_t dy);

    std::vector<platform::Point> points_;
    std::int32_t blockType_ = kFixedConstruction;
    std::int32_t lineWidth_ = 1;
};

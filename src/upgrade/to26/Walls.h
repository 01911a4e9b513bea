#pragma once

// The walls and fixed constructions of a plan page as the step to data
// version 26 reads and writes them. A wall's line is the same in data
// versions 16 to 26; the step only gives each wall its kind. A fixed
// construction (or a block of a block diagram or cable-route plan) gets the
// colour and line width of the current line, and the meter cabinet's block
// its second corner back.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo26 {

class Wall : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kStraightKind = -1;
    static constexpr std::int32_t kRoundKind = -2;

    Wall() = default;
    Wall(const Wall& other);
    Wall& operator=(const Wall& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;

    Point GetArcCenter() const { return arcCenter_; }
    void SetArcCenter(Point centre) { arcCenter_ = centre; }
    bool IsThin() const { return thin_; }
    void SetThin(bool thin) { thin_ = thin; }

private:
    // (0, 0) marks a straight wall.
    Point arcCenter_;
    bool thin_ = true;
};

// The wall list of a plan page.
class Walls {
public:
    virtual ~Walls() = default;
    void AppendWall(const Wall& wall) { walls_.push_back(wall); }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(walls_.size()); }
    void Clear() { walls_.clear(); }
    const std::list<Wall>& GetWalls() const { return walls_; }

private:
    std::list<Wall> walls_;
};

class Obstruction : public CQuorvantelixDraw {
public:
    // The grey of a plain fixed construction.
    static constexpr std::int32_t kGrey = 0x666666;

    Obstruction();
    Obstruction(const Obstruction& other);
    Obstruction& operator=(const Obstruction& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // A record whose own line carries "newData" after its id keeps the
    // colour and line width that follow it.
    void ReadLine(std::wstring_view& text, const SectionText& section);

    void ClearPoints() { points_.clear(); }
    void AddPoint(Point point) { points_.push_back(point); }
    std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points_.size()); }
    Point GetPoint(std::int32_t index) const { return points_.at(static_cast<std::size_t>(index)); }
    std::int32_t GetBlockType() const { return blockType_; }
    void SetBlockType(std::int32_t type) { blockType_ = type; }
    std::int32_t GetLineWidth() const { return lineWidth_; }
    void SetLineWidth(std::int32_t width) { lineWidth_ = width; }

private:
    void Read(std::wstring_view& text, const SectionText* section);

    std::vector<Point> points_;
    // -1 a plain polygon, 0 a building, 1 a distribution box, 2 a cable link.
    std::int32_t blockType_ = -1;
    std::int32_t lineWidth_ = 1;
};

} // namespace TranslateTo26

#pragma once

// The step to 18's wall of a floor plan, and the plan's list of walls. A wall
// runs from its start to its end point, straight when its arc centre is
// (0, 0) and round about that centre otherwise; it is thin (inner) or thick
// (outer). Its line is the same in versions 16 and 18; reading it also gives
// the wall its kind, straight or round, which no line holds.

#include "upgrade/to18/CQuorvantelixDraw.h"

#include <list>
#include <string>
#include <string_view>

namespace TranslateTo18 {

class Wall : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kStraightWallKind = -1;
    static constexpr std::int32_t kRoundWallKind = -2;

    Wall() = default;
    // The source's arc centre and thin flag, then the draw-level copy.
    Wall(const Wall& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // Arc centre, thin flag, then the draw-level copy.
    void CopyFrom(const Wall& other);

    platform::Point GetArcCenter() const { return arcCenter_; }
    void SetArcCenter(platform::Point centre) { arcCenter_ = centre; }
    bool IsThin() const { return thin_; }
    void SetThin(bool thin) { thin_ = thin; }

private:
    platform::Point arcCenter_;
    bool thin_ = true;
};

// The walls of one plan, in file order.
class Walls {
public:
    virtual ~Walls() = default;
    void Add(const Wall& wall) { walls_.push_back(wall); }
    void Clear() { walls_.clear(); }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(walls_.size()); }
    const std::list<Wall>& GetWalls() const { return walls_; }

private:
    std::list<Wall> walls_;
};

} // namespace TranslateTo18

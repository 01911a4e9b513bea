// The drawn-element operations that only box components use.
#include "model/CQuorvantelixDraw.h"

#include "common/Geometry.h"

// Shifts a box's start point and finds which part of the box a point hits, summing in 64 bits so
// that clamping sees the true value.
void CQuorvantelixDraw::MoveStartBy(std::int32_t dx, std::int32_t dy) {
    SetPoints({ClampCoordinate(std::int64_t{start_.x} + dx), ClampCoordinate(std::int64_t{start_.y} + dy)}, {-1, -1},
              true, true);
}

std::int32_t CQuorvantelixDraw::HitTestBoxParts(std::int32_t x, std::int32_t y) const {
    const platform::Rect box = GetRegionBox();
    constexpr std::int32_t kBand = 31;
    platform::Rect body = box;
    // The two areas overlap in tall boxes, so the body test must come first: with a box from 0 to
    // 100, y 50 gives -1, while y 10 gives 1 or, for other kinds, 0.
    body.top = ClampCoordinate(std::int64_t{box.top} + kBand);
    if (body.Contains({x, y})) {
        return -1;
    }
    if (IsProtectionKind() || kind_ == 648 || kind_ == 659 || kind_ == 662) {
        platform::Rect top = box;
        top.bottom = ClampCoordinate(std::int64_t{box.bottom} - kBand);
        if (top.Contains({x, y})) {
            return 1;
        }
    }
    return 0;
}

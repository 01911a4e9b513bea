// A door, gate or window in a round wall: the part of the wall's band that
// lies between the fitting's line and a band beside it, reaching across the
// arc on the side away from its centre.

#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <vector>

namespace {

constexpr std::int32_t kWallHalfWidth = 15;

// The point shifted by d across the element's line, as the offset corners take it.
void Shifted(const CQuorvantelixDraw& element, platform::Point a, platform::Point b, std::int32_t d,
             platform::Point& aOut, platform::Point& bOut) {
    platform::Point corners[4] = {a, b, {}, {}};
    element.GetOffsetCorners(corners, d);
    aOut = corners[3];
    bOut = corners[2];
}

} // namespace

platform::Region CQuorvantelixView::RoundWallOpeningRegion(const CQuorvantelixDraw& element, const Wall& wall) {
    platform::Region band;
    wall.BuildRegion(band, kWallHalfWidth);
    const platform::Point centre = wall.GetArcCenter();
    const platform::Point start = wall.GetStart();
    const double dx = double(centre.x) - start.x;
    const double dy = double(centre.y) - start.y;
    const auto r = static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy) + 0.5);
    const platform::Point s = element.GetStart();
    const platform::Point e = element.GetEnd();
    auto quadrilateral = [&](std::int32_t far, std::int32_t near) {
        std::vector<platform::Point> points(4);
        Shifted(element, e, s, far, points[0], points[1]);
        Shifted(element, s, e, near, points[2], points[3]);
        return points;
    };
    std::vector<platform::Point> points = quadrilateral(2 * r, -kWallHalfWidth);
    if (platform::Region::FromPolygon(points).Contains(centre)) {
        points = quadrilateral(-2 * r, kWallHalfWidth);
    }
    return platform::Region::FromPolygon(points).Combined(band, platform::RegionCombine::Intersect);
}

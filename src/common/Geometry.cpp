#include "common/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kTwoPi = 6.283185307179586;
// Below this angle a line counts as horizontal, so that a line drawn by hand
// within about one degree of the horizontal is exactly horizontal.
constexpr double kHorizontalSnap = 0.017;

} // namespace

double LineAngle(platform::Point p1, platform::Point p2) {
    if (p2.x == p1.x) {
        return p2.y < p1.y ? kHalfPi : kThreeHalfPi;
    }
    // y points down, so the screen's counter-clockwise angle is minus the atan.
    double a = -std::atan((static_cast<double>(p2.y) - p1.y) / (static_cast<double>(p2.x) - p1.x));
    if (std::fabs(a) < kHorizontalSnap) {
        a = 0;
    }
    if (p2.x < p1.x) {
        return a + kPi;
    }
    return a < 0 ? a + kTwoPi : a;
}

double PointDistance(platform::Point p, platform::Point q) {
    // Squared and summed as doubles: exact, and so equal to an integer sum of
    // squares, for every distance below 2^26 units, and without the overflow a
    // 32-bit sum has for points more than 46340 units apart.
    double dx = static_cast<double>(p.x) - q.x;
    double dy = static_cast<double>(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

double LineSlope(platform::Point p1, platform::Point p2) {
    return (static_cast<double>(p2.y) - p1.y) / (static_cast<double>(p2.x) - p1.x);
}

std::int32_t TruncateCoordinate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}

std::int32_t ClampCoordinate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

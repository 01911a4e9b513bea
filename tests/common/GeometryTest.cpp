/*
 * Pins down the angle, distance and slope of lines between integer points, with a table of cases
 * in each test. The y axis runs down the page while angles grow counter-clockwise from the right,
 * so a line from the origin to (0, -10) has angle π/2 and one to (0, 10) has 3π/2. Nearly
 * horizontal lines snap to exactly 0 or π.
 */
#include "common/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using platform::Point;

constexpr double kPi = 3.141592653589793;

TEST(GeometryTest, LineAngleAtTheBoundaries) {
    struct Case {
        const char* what;
        Point p1;
        Point p2;
        double angle;
    };
    // The snap limit is bracketed from both sides: a slope of 17/1000 gives 0, while 18/1000 keeps
    // its angle of 2π - atan(0.018).
    const Case cases[] = {
        {"right", {0, 0}, {10, 0}, 0},
        {"left", {0, 0}, {-10, 0}, kPi},
        {"up the page", {0, 0}, {0, -10}, kPi / 2},
        {"down the page", {0, 0}, {0, 10}, 3 * kPi / 2},
        {"zero length", {5, 5}, {5, 5}, 4.71238898038469},
        {"up and right", {0, 0}, {10, -10}, kPi / 4},
        {"down and right", {0, 0}, {10, 10}, 7 * kPi / 4},
        {"up and left", {0, 0}, {-10, -10}, 3 * kPi / 4},
        {"down and left", {0, 0}, {-10, 10}, 5 * kPi / 4},
        {"atan(0.01) snaps to horizontal", {0, 0}, {100, 1}, 0},
        {"atan(0.01) up snaps too", {0, 0}, {100, -1}, 0},
        {"atan(0.02) does not snap", {0, 0}, {100, 2}, 2 * kPi - std::atan(0.02)},
        {"atan(0.017) just below the snap", {0, 0}, {1000, 17}, 0},
        {"atan(0.018) just above the snap", {0, 0}, {1000, 18}, 2 * kPi - std::atan(0.018)},
        {"leftward lines snap to π", {0, 0}, {-100, 1}, kPi},
        {"leftward, not snapped", {0, 0}, {-100, -2}, kPi - std::atan(0.02)},
        {"away from the origin", {200, 300}, {210, 290}, kPi / 4},
    };
    for (const auto& c : cases) {
        double angle = LineAngle(c.p1, c.p2);
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.what;
        EXPECT_GE(angle, 0) << c.what;
        // The upper bound is strict: a line that drops slightly, such as (100, 1), must give 0 and
        // not a value next to 2π.
        EXPECT_LT(angle, 2 * kPi) << c.what;
    }
    // The snapped and vertical results are exact.
    EXPECT_EQ(LineAngle({0, 0}, {100, 1}), 0.0);
    EXPECT_EQ(LineAngle({0, 0}, {-100, 1}), 3.141592653589793);
    EXPECT_EQ(LineAngle({0, 0}, {0, -1}), 1.5707963267948966);
    EXPECT_EQ(LineAngle({0, 0}, {0, 1}), 4.71238898038469);
}

TEST(GeometryTest, PointDistance) {
    struct Case {
        Point p;
        Point q;
        double distance;
    };
    // 50000 squared is 2,500,000,000, past the signed 32-bit maximum of 2,147,483,647; in the last
    // case the difference of 4,000,000,000 is already past it.
    const Case cases[] = {
        {{0, 0}, {3, 4}, 5},
        {{3, 4}, {0, 0}, 5},
        {{-3, -4}, {0, 0}, 5},
        {{7, 7}, {7, 7}, 0},
        {{0, 0}, {1, 1}, std::sqrt(2.0)},
        // Beyond what a 32-bit sum of squares holds.
        {{0, 0}, {50000, 0}, 50000},
        {{-2000000000, 0}, {2000000000, 0}, 4000000000.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PointDistance(c.p, c.q), c.distance) << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
    }
}

TEST(GeometryTest, LineSlope) {
    struct Case {
        Point p1;
        Point p2;
        double slope;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {{0, 0}, {10, 5}, 0.5}, {{0, 0}, {-10, 5}, -0.5}, {{0, 0}, {3, 0}, 0},
        {{0, 0}, {0, 5}, inf},  {{0, 0}, {0, -5}, -inf},  {{1, 1}, {4, 2}, 1.0 / 3.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineSlope(c.p1, c.p2), c.slope) << c.p2.x << "," << c.p2.y;
    }
    // NaN is not equal even to itself, so the zero-length line cannot join the table above, which
    // compares with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(LineSlope({2, 2}, {2, 2})));
}

} // namespace

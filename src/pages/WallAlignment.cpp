// Setting doors, windows, gates and wall-mounted symbols onto a wall: turned
// to the wall's direction, moved onto its line or arc, and put on the side of
// the cursor.
#include "model/Wall.h"

#include "common/Geometry.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using platform::Point;
using platform::Region;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kTwoPi = 6.283185307179586;

// A door is mirrored onto the side it opens to.
constexpr std::int32_t kDoorKind = 377;

// The steepest ray a round wall's alignment takes for a slope; a vertical ray counts as this.
constexpr double kVerticalRaySlope = 100000.0;

Point Moved(Point p, std::int64_t dx, std::int64_t dy) {
    return {ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)};
}

void MoveElement(CQuorvantelixDraw& element, std::int64_t dx, std::int64_t dy) {
    element.SetPoints(Moved(element.GetStart(), dx, dy), Moved(element.GetEnd(), dx, dy), true, false);
}

// The element's two points moved d units to the left of its direction.
void OffsetPoints(const CQuorvantelixDraw& element, std::int32_t d, Point& start, Point& end) {
    Point corners[4] = {element.GetStart(), element.GetEnd(), {}, {}};
    element.GetOffsetCorners(corners, d);
    start = corners[3];
    end = corners[2];
}

// The end of the ray from the centre through a point, 2R long.
Point RayEnd(Point centre, Point through, double radius) {
    if (through.x == centre.x) {
        const double y = through.y < centre.y ? centre.y - 2 * radius : centre.y + 2 * radius;
        return {centre.x, TruncateCoordinate(y)};
    }
    const double m = (static_cast<double>(centre.y) - through.y) / (static_cast<double>(centre.x) - through.x);
    const double step = 2 * radius / std::sqrt(m * m + 1);
    const double x = through.x > centre.x ? centre.x + step : centre.x - step;
    return {TruncateCoordinate(x), TruncateCoordinate(centre.y + m * (x - centre.x))};
}

// The slope of the ray from the centre through a point; a vertical ray counts as very steep.
double RaySlope(Point centre, Point through) {
    if (through.x == centre.x) {
        return kVerticalRaySlope;
    }
    return (static_cast<double>(centre.y) - through.y) / (static_cast<double>(centre.x) - through.x);
}

// The two candidate points on a ray of slope m within the box of the wall
// piece: near the box's right (first) and left (second) edge, half the wall's
// width inside; a steep ray takes the box's top or bottom instead.
void RayCandidates(const platform::Rect& box, double m, Point centre, std::int32_t pointY, std::int32_t h,
                   Point& nearRight, Point& nearLeft) {
    const double a = std::atan(m);
    if (std::fabs(a) < 1.4) {
        const double w = std::fabs(std::cos(a)) * h;
        auto at = [&](double x) {
            return Point{TruncateCoordinate(x), TruncateCoordinate((x - centre.x) * m + centre.y)};
        };
        nearRight = at(box.right - w);
        nearLeft = at(box.left + w);
        return;
    }
    const bool nearBottom = std::abs(std::int64_t{pointY} - box.bottom) < std::abs(std::int64_t{pointY} - box.top);
    const std::int32_t y = ClampCoordinate(nearBottom ? std::int64_t{box.bottom} - h : std::int64_t{box.top} + h);
    nearRight = {box.right, y};
    nearLeft = {box.left, y};
}

double SegmentAngle(Point a, Point b) {
    if (a.x == b.x) {
        return kHalfPi;
    }
    return -std::atan((static_cast<double>(b.y) - a.y) / (static_cast<double>(b.x) - a.x));
}

} // namespace

bool Wall::AlignElementToStraightWall(CQuorvantelixDraw& element, std::int32_t offset, bool allowTurn,
                                      std::int32_t cursorX, std::int32_t cursorY) const {
    const std::int32_t h = thin_ ? 5 : 10;
    const double length = PointDistance(element.GetStart(), element.GetEnd()) + 0.5;

    // The smallest of the three turns onto the wall's direction.
    double alpha = element.GetAngle();
    const double beta = GetLineAngle();
    const double d0 = beta - alpha;
    const double d1 = beta > kHalfPi ? beta - kPi - alpha : beta + kPi - alpha;
    const double d2 = beta > kHalfPi ? beta - kTwoPi - alpha : beta + kTwoPi - alpha;
    double turn = 0.0;
    if (std::fabs(d1) <= std::fabs(d0)) {
        turn = std::fabs(d2) <= std::fabs(d1) ? d2 : d1;
    } else {
        turn = std::fabs(d0) <= std::fabs(d2) ? d0 : d2;
    }
    element.Rotate(turn);

    alpha = element.GetAngle();
    const double m = GetSlope();
    const bool wallVertical = start_.x == end_.x;
    bool side = false;
    if (element.GetStart().x == element.GetEnd().x) {
        auto lineX = [&] {
            if (wallVertical) {
                return start_.x;
            }
            return ClampCoordinate(
                std::int64_t{TruncateCoordinate((static_cast<double>(element.GetStart().y) - start_.y) / m)} +
                start_.x);
        };
        std::int32_t x = lineX();
        side = (alpha == kHalfPi && cursorX > x) || (alpha == kThreeHalfPi && cursorX < x);
        if (allowTurn && side) {
            element.Rotate(kPi);
        }
        x = lineX();
        element.SetPoints({x, element.GetStart().y}, element.GetEnd(), false, false);
        element.SetPoints(element.GetStart(), {element.GetStart().x, element.GetEnd().y}, true, false);
        if (offset > 0) {
            const std::int64_t s = kPi > element.GetAngle() ? -1 : 1;
            MoveElement(element, (h + offset) * s, 0);
        }
    } else if (element.GetStart().y == element.GetEnd().y) {
        auto lineY = [&] {
            return ClampCoordinate(start_.y + std::int64_t{TruncateCoordinate(
                                                  (static_cast<double>(element.GetStart().x) - start_.x) * m)});
        };
        std::int32_t y = lineY();
        side = (alpha == 0.0 && cursorY > y) || (alpha == kPi && cursorY < y);
        if (allowTurn && side) {
            element.Rotate(kPi);
        }
        y = lineY();
        element.SetPoints({element.GetStart().x, y}, element.GetEnd(), false, false);
        element.SetPoints(element.GetStart(), {element.GetEnd().x, element.GetStart().y}, true, false);
        if (offset > 0) {
            const std::int64_t s = kHalfPi > element.GetAngle() ? -1 : 1;
            MoveElement(element, 0, (h + offset) * s);
        }
    } else {
        Point strip[4];
        GetStripCorners(strip, 50, true, true);
        const Region region = Region::FromPolygon({strip[0], strip[1], strip[2], strip[3]});
        side = !region.Contains({cursorX, cursorY});
        if (element.GetKindId() == kDoorKind && alpha > kHalfPi && alpha < kThreeHalfPi) {
            side = !side;
        }
        if (allowTurn && side) {
            element.Rotate(kPi);
        }
        // The foot of the perpendicular from the element's start onto the wall's line.
        const double p = -std::tan(alpha + kHalfPi);
        const double sx = element.GetStart().x;
        const double sy = element.GetStart().y;
        const std::int32_t xi = TruncateCoordinate((sy - p * sx + m * start_.x - start_.y) / (m - p));
        const std::int32_t yi =
            ClampCoordinate(start_.y + std::int64_t{TruncateCoordinate((static_cast<double>(xi) - start_.x) * m)});
        MoveElement(element, std::int64_t{xi} - element.GetStart().x, std::int64_t{yi} - element.GetStart().y);
        if (offset > 0) {
            Point newStart;
            Point newEnd;
            OffsetPoints(element, h + offset, newStart, newEnd);
            element.SetPoints(newStart, newEnd, true, false);
        }
    }
    element.ApplyDefaultLength(TruncateCoordinate(length), true, true);
    return side;
}

bool Wall::AlignElementToRoundWall(CQuorvantelixDraw& element, Point cursor, std::int32_t offset,
                                   bool allowTurn) const {
    const std::int32_t h = thin_ ? 5 : 10;
    const Point centre = arcCenter_;
    const double radius = PointDistance(centre, start_);
    const bool mirrored = element.IsMirrored();
    const double length = PointDistance(element.GetStart(), element.GetEnd()) + 0.5;
    const bool cursorInside = radius > PointDistance(cursor, centre);

    if (offset >= 0) {
        double target = LineAngle(centre, cursor) + kHalfPi;
        if (target > kTwoPi) {
            target -= kTwoPi;
        }
        element.Rotate(target - element.GetAngle());
    }

    // The piece of the wall between the rays from the centre through the element's ends.
    const Point startRay = RayEnd(centre, element.GetStart(), radius);
    const Point endRay = RayEnd(centre, element.GetEnd(), radius);
    Region piece = Region::FromPolygon({centre, startRay, endRay});
    piece.Combine(GetRegion(), platform::RegionCombine::Intersect);
    const platform::Rect box = piece.BoundingBox();

    const double ms = RaySlope(centre, element.GetStart());
    const double me = RaySlope(centre, element.GetEnd());
    Point a1;
    Point a2;
    RayCandidates(box, ms, centre, element.GetStart().y, h, a1, a2);
    Point b2;
    Point b1;
    RayCandidates(box, me, centre, element.GetEnd().y, h, b2, b1);

    // The chord nearest the direction halfway between the two rays' normals.
    double wanted = kHalfPi - std::atan((ms + me) / 2);
    if (wanted > kHalfPi) {
        wanted -= kPi;
    }
    const Point pairs[4][2] = {{a1, b1}, {a1, b2}, {a2, b1}, {a2, b2}};
    std::int32_t chosen = 0;
    double nearest = std::fabs(SegmentAngle(pairs[0][0], pairs[0][1]) - wanted);
    for (std::int32_t i = 1; i < 4; ++i) {
        const double distance = std::fabs(SegmentAngle(pairs[i][0], pairs[i][1]) - wanted);
        if (distance < nearest) {
            nearest = distance;
            chosen = i;
        }
    }
    const Point first = pairs[chosen][0];
    const Point second = pairs[chosen][1];

    if (offset == -1) {
        const bool near = static_cast<std::int64_t>(PointDistance(element.GetStart(), first)) < 25 &&
                          static_cast<std::int64_t>(PointDistance(element.GetEnd(), second)) < 25;
        if (!near) {
            element.ApplyDefaultLength(TruncateCoordinate(length), true, true);
            return mirrored;
        }
    }
    element.SetPoints(first, second, true, false);

    // The element lies inside the wall when its region stays within the disc the wall bounds.
    const std::int64_t discRadius = static_cast<std::int64_t>(radius) + 10;
    const Region disc =
        Region::FromEllipse({ClampCoordinate(centre.x - discRadius), ClampCoordinate(centre.y - discRadius),
                             ClampCoordinate(centre.x + discRadius), ClampCoordinate(centre.y + discRadius)});
    Region elementRegion;
    element.CopyRegionTo(elementRegion);
    const bool withinDisc = elementRegion.Combined(disc, platform::RegionCombine::Intersect) == elementRegion;
    const bool side = cursorInside ? !withinDisc : withinDisc;
    if (allowTurn && side) {
        element.Rotate(kPi);
        element.SetPoints(second, first, true, false);
    }

    if (offset > 0) {
        // Walked off the wall in 2-unit steps to its left: both points, then
        // the start alone, then the end alone. The last step taken becomes a
        // step of offset - 1 units; without any step there is none to replace.
        // The walk ends at the latest after as many steps as the page has units.
        enum class WalkStep { None, Both, Start, End };
        WalkStep last = WalkStep::None;
        Point beforeStart;
        Point beforeEnd;
        auto step = [&](WalkStep which, std::int32_t d) {
            Point start;
            Point end;
            OffsetPoints(element, d, start, end);
            if (which == WalkStep::Start) {
                end = element.GetEnd();
            } else if (which == WalkStep::End) {
                start = element.GetStart();
            }
            element.SetPoints(start, end, true, false);
        };
        constexpr std::int32_t kMaxSteps = 1 << 16;
        auto walk = [&](WalkStep which, auto stillOnWall) {
            for (std::int32_t n = 0; n < kMaxSteps && stillOnWall(); ++n) {
                last = which;
                beforeStart = element.GetStart();
                beforeEnd = element.GetEnd();
                step(which, 2);
            }
        };
        walk(WalkStep::Both, [&] { return HitTest(element.GetStart()) && HitTest(element.GetEnd()); });
        walk(WalkStep::Start, [&] { return HitTest(element.GetStart()); });
        walk(WalkStep::End, [&] { return HitTest(element.GetEnd()); });
        if (offset > 1 && last != WalkStep::None) {
            element.SetPoints(beforeStart, beforeEnd, true, false);
            step(last, offset - 1);
        }
    }
    element.ApplyDefaultLength(TruncateCoordinate(length), true, true);
    return side;
}

/*
 * Keeps a wall's arc centre and thickness, reads and writes its text line, and derives directions,
 * strips and hit regions from its points. Setters record an undo snapshot before they touch a
 * field. Straight bands come from GetStripCorners, either directly or through AddStripToRegion,
 * which lengthens the wall first; round bands are a ring cut by such a strip. An arc centre of (0,
 * 0) selects the straight case throughout, so the centre must be set before a region is built.
 */
#include "model/Wall.h"

#include "common/Geometry.h"
#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Region;

namespace {

// Adds in 64 bits, so that the sum reaches ClampCoordinate before it could wrap at 32 bits.
Point Offset(Point p, std::int64_t dx, std::int64_t dy) {
    return {ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)};
}

} // namespace

Wall::Wall() = default;

Wall::Wall(const Wall& source) : CQuorvantelixDraw(source), arcCenter_(source.arcCenter_), thin_(source.thin_) {}

Wall::~Wall() = default;

void Wall::CopyFrom(const Wall& source) {
    // Until the end of the scope IsUndoRecordingActive answers false, so setters that ask it
    // record no half-copied wall.
    const UndoRecordingSuspension suspension;
    arcCenter_ = source.arcCenter_;
    thin_ = source.thin_;
    CopyDrawAttributes(source);
}

void Wall::RecordUndoSnapshot() {
    if (NeedsUndoSnapshot()) {
        // The copy is taken from the wall as it stands, so callers must come here before they
        // write the field.
        UndoManager::Instance()->RecordChange(std::make_unique<Wall>(*this), AtomicUndo::kChanged, true);
    }
}

void Wall::SetArcCenter(Point centre, bool rebuild) {
    RecordUndoSnapshot();
    arcCenter_ = centre;
    if (rebuild) {
        RebuildRegion();
    }
}

void Wall::SetThin(bool thin) {
    RecordUndoSnapshot();
    thin_ = thin;
    RebuildRegion();
}

void Wall::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, arcCenter_.x);
    AppendLineNumber(line, arcCenter_.y);
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, id_);
    line += thin_ ? L"true;\n" : L"false;\n";
}

void Wall::ReadLine(std::wstring_view& line) {
    // The fields must be taken in the order WriteLine appends them, since each call consumes its
    // part from the front.
    const std::int32_t cx = TakeLineNumber(line);
    const std::int32_t cy = TakeLineNumber(line);
    SetArcCenter({cx, cy}, false);
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetId(TakeLineId(line), false);
    RecordUndoSnapshot();
    // Assigned directly after its own snapshot, because SetThin would also rebuild the region,
    // before the kind is known.
    thin_ = TakeLeadingFlag(line);
    // The kind comes last: it is derived from the centre, and the rebuild it causes needs the
    // points and the thickness in place.
    SetKindId(arcCenter_ == Point{} ? kKindStraightWall : kKindRoundWall, true, false);
}

WallDirection Wall::GetDirection() const {
    if (start_.x == end_.x) {
        return {true, 0.0};
    }
    return {false, GetSlope()};
}

bool Wall::IsParallelTo(const WallDirection& direction) const {
    const bool vertical = start_.x == end_.x;
    if (direction.vertical) {
        return vertical;
    }
    // Slopes are compared, not angles, so the tolerance narrows as lines get steeper: 0 and 0.11
    // differ by about 6 degrees and pass, while 10 and 10.11 pass at less than a tenth of a
    // degree. A vertical wall has no slope and matches only a vertical direction.
    return !vertical && std::fabs(direction.slope - GetSlope()) < 0.12;
}

double Wall::GetLineAngle() const {
    if (start_.x == end_.x) {
        return std::numbers::pi / 2;
    }
    // Converted to double before subtracting, so that far apart coordinates cannot overflow.
    const double slope = (static_cast<double>(end_.y) - start_.y) / (static_cast<double>(end_.x) - start_.x);
    const double a = std::atan(slope);
    if (std::fabs(a) < 0.017) {
        return 0.0;
    }
    // From (0, 0) to (10, 10) the slope is 1 and the answer 2π - π/4; to (10, -10) it is π/4.
    // Swapping the ends changes neither.
    return -a < 0 ? -a + 2 * std::numbers::pi : -a;
}

void Wall::GetStripCorners(Point out[4], std::int32_t width, bool oneSide, bool orderByX) const {
    Point p0 = start_;
    Point p1 = end_;
    if (orderByX && end_.x < start_.x) {
        // The swap reverses the direction, and with it the side on which a one-sided strip lies.
        std::swap(p0, p1);
    }
    const double length = PointDistance(p0, p1);
    if (length == 0) {
        // A wall of length 0 has no direction, and no strip.
        out[0] = out[1] = out[2] = out[3] = p0;
        return;
    }
    // (f, g) is the normal (dy, -dx) scaled to the width. For (0, 0) to (100, 0) and width 10 it
    // is (0, -10): one-sided the strip spans y from -10 to 0, otherwise from -10 to 10.
    const std::int32_t f = TruncateCoordinate((static_cast<double>(p1.y) - p0.y) * width / length);
    const std::int32_t g = TruncateCoordinate((static_cast<double>(p0.x) - p1.x) * width / length);
    if (oneSide) {
        out[0] = p0;
        out[1] = p1;
        out[2] = Offset(p1, f, g);
        out[3] = Offset(p0, f, g);
    } else {
        out[0] = Offset(p0, f, g);
        out[1] = Offset(p1, f, g);
        // Widened before the negation, which would overflow for the lowest 32-bit value.
        out[2] = Offset(p1, -std::int64_t{f}, -std::int64_t{g});
        out[3] = Offset(p0, -std::int64_t{f}, -std::int64_t{g});
    }
}

void Wall::MakeExtendedCopy(std::int32_t distance, Wall& target, bool bothEnds) const {
    const double angle = GetLineAngle();
    const bool vertical = start_.x == end_.x;
    // GetLineAngle is the same for both ways along the line, so the sign restores the way from
    // start to end. From (100, 0) to (0, 0) with distance 10, dx is -10: the end goes to (-10, 0)
    // and, with bothEnds, the start to (110, 0). A wall of length 0 counts as vertical and grows
    // along y.
    const double sign = end_.x < start_.x || (vertical && start_.y < end_.y) ? -1.0 : 1.0;
    target.SetThin(thin_);
    target.SetArcCenter(arcCenter_, false);
    const std::int32_t dx = TruncateCoordinate(std::cos(angle) * sign * distance);
    const std::int32_t dy = TruncateCoordinate(sign * std::sin(angle) * distance);
    const Point end = Offset(end_, dx, -std::int64_t{dy});
    const Point start = bothEnds ? Offset(start_, -std::int64_t{dx}, dy) : start_;
    target.SetPoints(start, end, false, false);
}

void Wall::AddStripToRegion(Region& region, std::int32_t width, bool oneSide, bool halveExtension) const {
    Wall extended;
    MakeExtendedCopy(halveExtension ? width / 2 : width, extended, true);
    Point corners[4];
    extended.GetStripCorners(corners, width, oneSide, false);
    region.Combine(Region::FromPolygon({corners[0], corners[1], corners[2], corners[3]}),
                   platform::RegionCombine::Union);
}

void Wall::BuildRegion(Region& region, std::int32_t halfWidth) const {
    if (arcCenter_ == Point{}) {
        Point corners[4];
        GetStripCorners(corners, halfWidth, false, false);
        region = Region::FromPolygon({corners[0], corners[1], corners[2], corners[3]});
        return;
    }
    const std::int64_t radius = std::llround(PointDistance(arcCenter_, start_));
    const std::int64_t outer = radius + halfWidth;
    const std::int64_t inner = radius - halfWidth;
    auto square = [this](std::int64_t r) {
        return Rect{ClampCoordinate(arcCenter_.x - r), ClampCoordinate(arcCenter_.y - r),
                    ClampCoordinate(arcCenter_.x + r), ClampCoordinate(arcCenter_.y + r)};
    };
    Region ring = Region::FromEllipse(square(outer));
    // With the inner ellipse inside the outer one, Xor leaves the ring between them: radius 100
    // and half-width 10 give the band from 90 to 110.
    ring.Combine(Region::FromEllipse(square(inner)), platform::RegionCombine::Xor);
    Region side;
    // The strip must be wide enough that only the chord cuts the ring. With radius 100 and
    // half-width 10 the ring reaches at most 210 from the chord, the strip 400.
    AddStripToRegion(side, ClampCoordinate(4 * radius), true, false);
    region = ring.Combined(side, platform::RegionCombine::Intersect);
}

void Wall::RebuildRegion() {
    BuildRegion(RegionForWriting(), thin_ ? 6 : 10);
}

bool Wall::ContainsPoint(Point point) const {
    const std::int32_t width = thin_ ? 4 : 10;
    Region band;
    if (arcCenter_ == Point{}) {
        AddStripToRegion(band, width, false, false);
    } else {
        BuildRegion(band, width);
    }
    return band.Contains(point);
}

bool Wall::ContainsElement(const CQuorvantelixDraw& element, bool useRegion) const {
    const std::int32_t offset = element.GetWallOffset();
    std::int32_t halfWidth = 0;
    if (thin_) {
        // A thin wall gives 9 for offset -1 and 15 for offset 6; a thick one gives 15 and 21.
        halfWidth = offset >= 0 ? offset + 9 : 9;
    } else {
        halfWidth = std::max(offset, 0) + 15;
    }
    Region band;
    BuildRegion(band, halfWidth);
    // An element with offset -1 is tested by its two points even when useRegion is set.
    if (useRegion && offset != -1) {
        Region region;
        element.CopyRegionTo(region);
        return !region.Combined(band, platform::RegionCombine::Intersect).IsEmpty();
    }
    return band.Contains(element.GetStart()) && band.Contains(element.GetEnd());
}

void Wall::MoveHorizontally(std::int32_t direction, std::int32_t distance) {
    if (distance == kNoStep) {
        return;
    }
    const std::int64_t d = std::int64_t{direction} * distance;
    // A straight wall's centre must stay (0, 0), since any other value would make it round. A
    // round wall's centre moves with its points, which keeps the radius.
    if (arcCenter_ != Point{}) {
        SetArcCenter(Offset(arcCenter_, d, 0), false);
    }
    SetPoints(Offset(start_, d, 0), Offset(end_, d, 0), true, false);
}

void Wall::MoveVertically(std::int32_t direction, std::int32_t distance) {
    if (distance == kNoStep) {
        return;
    }
    const std::int64_t d = std::int64_t{direction} * distance;
    if (arcCenter_ != Point{}) {
        SetArcCenter(Offset(arcCenter_, 0, d), false);
    }
    SetPoints(Offset(start_, 0, d), Offset(end_, 0, d), true, false);
}

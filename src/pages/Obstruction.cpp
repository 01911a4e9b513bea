/*
 * Keeps a polyline element of a plan: its points, the region it is hit in, its drawing and its
 * line in a page file. The editing members record the element's earlier state for undo before they
 * touch a field. The region is derived from points, block type and line width and follows a change
 * only when RebuildRegion runs, so a series of point changes can leave that to its last call.
 * Moving and drawing at an offset go through the same point setter, and WriteLine and ReadLine
 * depend on one shared field order.
 */
#include "pages/Obstruction.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "model/Wall.h"
#include "platform/DeviceContext.h"

#include <algorithm>
#include <limits>
#include <memory>

using platform::Point;
using platform::Rect;
using platform::Region;

namespace {

constexpr wchar_t kDefaultTypeName[] = L"Vaste Constructie";
constexpr wchar_t kMeterCabinet[] = L"Tellerkast";
constexpr std::int32_t kMeterCabinetText = 5102;
constexpr platform::Colour kDefaultColour = platform::Rgb(102, 102, 102);
constexpr platform::Colour kBuildingBlockColour = platform::Rgb(136, 194, 252);

// The sums are taken in 64 bits and clamped afterwards, so a large step cannot wrap a 32-bit
// coordinate.
Point Moved(Point p, std::int64_t dx, std::int64_t dy) {
    return {ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)};
}

} // namespace

Obstruction::Obstruction() {
    typeName_ = kDefaultTypeName;
    kind_ = kKindFixedConstruction;
    colour_ = kDefaultColour;
}

Obstruction::Obstruction(const Obstruction& source) : CQuorvantelixDraw() {
    CopyFrom(source);
}

Obstruction::~Obstruction() = default;

void Obstruction::CopyFrom(const Obstruction& source) {
    // Copying an element onto itself would otherwise clear the very points the loop is about to
    // read.
    if (&source == this) {
        return;
    }
    // Stays in force until the function returns, so it also covers CopyDrawAttributes at the end.
    // RecordUndoSnapshot itself makes its snapshot through this copy.
    const UndoRecordingSuspension suspension;
    points_.clear();
    for (const Point& p : source.points_) {
        points_.push_back(p);
    }
    blockType_ = source.blockType_;
    lineWidth_ = source.lineWidth_;
    CopyDrawAttributes(source);
}

// The snapshot is a full copy of the present state, so callers must call this before they change
// anything; afterwards it would hold the new values and undo would restore nothing.
void Obstruction::RecordUndoSnapshot() {
    if (NeedsUndoSnapshot()) {
        UndoManager::Instance()->RecordChange(std::make_unique<Obstruction>(*this), AtomicUndo::kChanged, true);
    }
}

Point Obstruction::GetPoint(std::int32_t index) const {
    if (index < 0 || index >= GetPointCount()) {
        return {};
    }
    return points_[static_cast<std::size_t>(index)];
}

void Obstruction::CopyPointsTo(std::vector<Point>& points) const {
    if (&points != &points_) {
        points = points_;
    }
}

Point Obstruction::GetTopLeft() const {
    if (points_.empty()) {
        return {};
    }
    // Starting at the largest value lets the first point replace both coordinates. x and y are
    // minimised separately, so the result need not be one of the points: (10, 50) and (40, 20)
    // give (10, 20).
    Point topLeft{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
    for (const Point& p : points_) {
        topLeft.x = std::min(topLeft.x, p.x);
        topLeft.y = std::min(topLeft.y, p.y);
    }
    return topLeft;
}

// With rebuild false the region still describes the earlier points; a caller adding several points
// passes true with the last one.
void Obstruction::AddPoint(Point point, bool rebuild) {
    RecordUndoSnapshot();
    points_.push_back(point);
    if (rebuild) {
        RebuildRegion();
    }
}

void Obstruction::InsertPoint(std::int32_t index, Point point, bool rebuild) {
    // The count itself is accepted because inserting at the end iterator is valid; SetPoint and
    // RemovePoint need an existing point and refuse it.
    if (index < 0 || index > GetPointCount()) {
        return;
    }
    RecordUndoSnapshot();
    points_.insert(points_.begin() + index, point);
    if (rebuild) {
        RebuildRegion();
    }
}

void Obstruction::SetPoint(std::int32_t index, Point point, bool rebuild) {
    if (index < 0 || index >= GetPointCount()) {
        return;
    }
    RecordedAssign(*this, points_[static_cast<std::size_t>(index)], point);
    if (rebuild) {
        RebuildRegion();
    }
}

void Obstruction::RemovePoint(std::int32_t index) {
    if (index < 0 || index >= GetPointCount()) {
        return;
    }
    RecordUndoSnapshot();
    points_.erase(points_.begin() + index);
    RebuildRegion();
}

void Obstruction::ClearPoints() {
    RecordUndoSnapshot();
    points_.clear();
}

// The region's shape depends on the block type but is not rebuilt here. ReadLine sets the line
// width afterwards, and that call rebuilds it.
void Obstruction::SetBlockType(std::int32_t blockType) {
    RecordedAssign(*this, blockType_, blockType);
}

void Obstruction::SetLineWidth(std::int32_t lineWidth) {
    RecordedAssign(*this, lineWidth_, lineWidth);
    RebuildRegion();
}

void Obstruction::RebuildRegion() {
    if (blockType_ == kBoxBlock) {
        // A block without its corners has no rectangle to be hit in.
        if (points_.size() < 3) {
            SetRegion(Region());
            return;
        }
        // Points 0 and 2 are opposite corners, top left and bottom right as Draw lays them out.
        // Corners (10, 20) and (110, 60) give the rectangle 10, 20, 111, 61; the added 1 is summed
        // in 64 bits so that it cannot overflow.
        const Point p0 = points_[0];
        const Point p2 = points_[2];
        SetRegion(Region::FromRect(
            {p0.x, p0.y, ClampCoordinate(std::int64_t{p2.x} + 1), ClampCoordinate(std::int64_t{p2.y} + 1)}));
        return;
    }
    Region region;
    const std::int32_t width = ClampCoordinate(std::int64_t{lineWidth_} + 4);
    // Each pair of neighbouring points adds one polygon to the union. With fewer than two points
    // the loop does not run and the element gets an empty region.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // The walls are only temporary geometry helpers: one holds the segment, the other its
        // lengthened copy, from which the four corners of the band are taken.
        Wall segment;
        segment.SetPoints(points_[i - 1], points_[i], false, false);
        Wall longer;
        segment.MakeExtendedCopy(5, longer, true);
        Point corners[4];
        longer.GetStripCorners(corners, width, false, false);
        region.Combine(Region::FromPolygon({corners[0], corners[1], corners[2], corners[3]}),
                       platform::RegionCombine::Union);
    }
    SetRegion(region);
}

void Obstruction::MovePoints(std::int64_t dx, std::int64_t dy) {
    for (std::int32_t i = 0; i < GetPointCount(); ++i) {
        const Point p = points_[static_cast<std::size_t>(i)];
        // Only the last point asks for a rebuild, so the region is computed once, from points that
        // have all moved. Without points nothing is rebuilt.
        SetPoint(i, Moved(p, dx, dy), i == GetPointCount() - 1);
    }
}

bool Obstruction::MovePointsHorizontally(std::int32_t direction, const Rect& bounds, std::int32_t distance) {
    if (distance != kNoStep) {
        MovePoints(std::int64_t{direction} * distance, 0);
    }
    // The box is read after the move, so the answer describes the new place; with kNoStep it is a
    // plain test of the present one. Touching counts as reaching: for direction 1 and a bound of
    // 500, a right edge of 500 answers true and 499 false. A direction other than 1 tests the left
    // side.
    const Rect box = GetRegionBox();
    if (direction == 1) {
        return !(box.right < bounds.right);
    }
    return !(bounds.left < box.left);
}

bool Obstruction::MovePointsVertically(std::int32_t direction, const Rect& bounds, std::int32_t distance) {
    if (distance != kNoStep) {
        MovePoints(0, std::int64_t{direction} * distance);
    }
    const Rect box = GetRegionBox();
    if (direction == 1) {
        return !(box.bottom < bounds.bottom);
    }
    return !(bounds.top < box.top);
}

Point Obstruction::GetLabelPosition(platform::DeviceContext& dc) {
    std::int64_t minX = 10000;
    std::int64_t minY = 10000;
    std::int64_t maxX = 0;
    std::int64_t maxY = 0;
    for (const Point& p : points_) {
        minX = std::min<std::int64_t>(minX, p.x);
        minY = std::min<std::int64_t>(minY, p.y);
        maxX = std::max<std::int64_t>(maxX, p.x);
        maxY = std::max<std::int64_t>(maxY, p.y);
    }
    const std::int64_t width = MeasureTextWidth(typeName_, 0.0, true, dc, 16);
    // For points spanning x 100 to 300 and y 200 to 300 and a text 60 wide, the caption goes to x
    // = 100 + (200 - 60) / 2 = 170 and y = 200 + 30 = 230. A text wider than the block makes the
    // offset negative and hangs over on both sides.
    return {ClampCoordinate(minX + (maxX - minX - width) / 2),
            ClampCoordinate(minY + TruncateCoordinate(0.3 * static_cast<double>(maxY - minY)))};
}

void Obstruction::Draw(Point offset, bool applyOffset, platform::DeviceContext& dc) {
    const platform::Pen previousPen = dc.GetPen();
    const platform::Brush previousBrush = dc.GetBrush();
    if (blockType_ == kBuildingBlock) {
        dc.SetPen(platform::Pen::Solid(kBuildingBlockColour, 3));
    } else if (blockType_ == kCableLink) {
        dc.SetPen(platform::Pen::Solid(groupNumber_, 1));
    } else {
        dc.SetPen(platform::Pen::Solid(colour_, lineWidth_));
    }
    dc.SetBrush(platform::Brush::Null());
    if (applyOffset) {
        // The element's own points and region are shifted for the drawing and shifted back below,
        // so everything between the two calls works in moved coordinates, the widening of the
        // meter cabinet included. A return added in between would leave the element displaced.
        MovePoints(offset.x, offset.y);
    }
    // Four points are required because the widening below replaces points 2 and 3, which SetPoint
    // would ignore if they were absent.
    if (blockType_ == kBoxBlock && points_.size() >= 4) {
        // The name is replaced only in this local copy. The stored type name must stay as it is,
        // since the comparison below and the page file rely on it.
        std::wstring text = typeName_;
        if (text == kMeterCabinet) {
            // The meter cabinet is named in the user's language and the block fits that name.
            text = LoadLanguageString(kMeterCabinetText);
            const std::int64_t width = MeasureTextWidth(text, 0.0, false, dc, -1);
            const Point p0 = points_[0];
            const Point p1 = points_[1];
            // The 8 units leave a margin of 4 on each side of the text, which starts 4 units in.
            // With point 0 at x = 100 and a text 72 wide, the right edge is 180 and the text runs
            // from 104 to 176. The region is rebuilt with the second corner only.
            SetPoint(2, {ClampCoordinate(p0.x + width + 8), p1.y}, false);
            SetPoint(3, {ClampCoordinate(p0.x + width + 8), p0.y}, true);
        }
        AddDeferredText(ClampCoordinate(std::int64_t{points_[0].x} + 4), points_[0].y, 0.0, false, text, pageIndex_,
                        id_, -1, 0);
    }
    dc.Polyline(points_);
    if (applyOffset) {
        // The offset is widened before it is negated, because the smallest 32-bit value has no
        // positive counterpart.
        MovePoints(-std::int64_t{offset.x}, -std::int64_t{offset.y});
    }
    dc.SetPen(previousPen);
    dc.SetBrush(previousBrush);
}

void Obstruction::WriteLine(std::wstring& line) const {
    for (const Point& p : points_) {
        AppendLineNumber(line, p.x);
        AppendLineNumber(line, p.y);
    }
    // The last coordinate already ends in a semicolon, so this one makes an empty field: points
    // (10, 20) and (30, 40) begin the line as "10;20;30;40;;". ReadLine recognises the end of the
    // points by it.
    line += L';';
    AppendLineText(line, typeName_);
    AppendLineNumber(line, blockType_);
    AppendLineNumber(line, groupNumber_);
    AppendLineNumber(line, id_);
    AppendLineNumber(line, colour_);
    AppendLineNumber(line, lineWidth_);
    line += L'\n';
}

void Obstruction::ReadLine(std::wstring_view& line) {
    // A point list without its closing empty field ends where the fields do.
    while (!line.empty() && line.front() != L';' && line.find(L';') != std::wstring_view::npos) {
        const std::int32_t x = TakeLineNumber(line);
        const std::int32_t y = TakeLineNumber(line);
        RecordUndoSnapshot();
        points_.push_back({x, y});
    }
    if (!line.empty() && line.front() == L';') {
        line.remove_prefix(1);
    }
    SetTypeName(TakeLineText(line), false);
    // The fields are taken in the order WriteLine puts them. The points and the block type must be
    // in place before the line width, whose setter builds the region from all three.
    SetBlockType(TakeLineNumber(line));
    SetGroupNumber(TakeLineNumber(line));
    SetId(TakeLineId(line), false);
    SetColour(TakeLineNumber(line));
    // The line width is the line's last field: a section's lines are read
    // joined, so a field taken after it would be the next element's first.
    SetLineWidth(TakeLineNumber(line));
}

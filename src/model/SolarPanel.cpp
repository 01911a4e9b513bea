// The solar panel: its connection to a PV string, its geometry with the
// moves, scaling and attribute edits that keep it on the page, its element
// line and its drawings.
#include "model/SolarPanel.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "model/ElementLine.h"
#include "model/ElementQueries.h"
#include "model/Omvormer.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "project/UserNotices.h"

#include <cmath>
#include <numbers>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

// Where a panel may be moved to when no page says otherwise.
constexpr Rect kPlanArea{0, 0, 9000, 9000};
// One unit outside kPlanArea, which starts at 0. ClearCorners gives it to the apex and all four
// corners, so the outline shrinks to a point.
constexpr Point kOffPlan{-1, -1};
// The catalogue's message that an edited panel would not fit on the page.
constexpr std::int32_t kDoesNotFitMessage = 1;

// Cosines and sines of the re-lay, truncated to three decimals.
double Trunc3(double value) {
    // Cuts towards zero, so -0.8667 becomes -0.866. The tiny remainder that cos(pi / 2) leaves in
    // floating point becomes 0, which keeps quarter turns exactly square.
    return std::trunc(value * 1000.0) / 1000.0;
}

// The offsets are 64 bits wide, so the sum cannot overflow before it is clamped.
Point Moved(Point p, std::int64_t dx, std::int64_t dy) {
    return {ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)};
}

Point Truncated(double x, double y) {
    return {TruncateCoordinate(x), TruncateCoordinate(y)};
}

} // namespace

SolarPanel::SolarPanel() {
    SetKindId(kKindSolarPanel, false, false);
}

SolarPanel::SolarPanel(const SolarPanel& source) : CSituatieschemaObject() {
    // The base starts out default-constructed and CopyFrom fills in everything, so construction
    // and assignment share one path. A new member has to be added there.
    CopyFrom(source);
}

SolarPanel& SolarPanel::operator=(const SolarPanel& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

SolarPanel::~SolarPanel() = default;

void SolarPanel::CopyFrom(const SolarPanel& source) {
    // Must live until the end of the function: SetInverter assigns through RecordedAssign, and a
    // copy should not leave undo steps behind.
    const UndoRecordingSuspension suspension;
    SetInverter(source.GetCircuitName(), source.pvString_);
    corners_ = source.corners_;
    apex_ = source.apex_;
    CSituatieschemaObject::CopyFrom(source);
}

Point SolarPanel::GetCorner(std::int32_t i) const {
    // An index outside the four corners gives a default point instead of reading past the array.
    if (i < 0 || i >= static_cast<std::int32_t>(corners_.size())) {
        return {};
    }
    return corners_[static_cast<std::size_t>(i)];
}

double SolarPanel::GetWidth(std::int32_t s) const {
    // -100 stands for no scale: the width is then the unit and GetLength gives the ratio to it.
    // Otherwise 200 units at s = 50 give 1.0, which SetWidth turns back into 200 when given the
    // scale as s / 100, here 0.5.
    if (s == -100) {
        return 1.0;
    }
    return PointDistance(corners_[0], corners_[1]) * s / 10000.0;
}

double SolarPanel::GetLength(std::int32_t s) const {
    const double length = PointDistance(corners_[1], corners_[2]);
    if (s == -100) {
        const double width = PointDistance(corners_[0], corners_[1]);
        // A ratio of length to width, such as 1.6 for 160 by 100. A panel without width, for
        // instance one with cleared corners, gives 0 instead of dividing by zero.
        return width == 0.0 ? 0.0 : length / width;
    }
    return length * s / 10000.0;
}

void SolarPanel::SetInverter(std::wstring_view designation, std::wstring_view pvString) {
    // The designation may be a view of this panel's own PV string, which the first assignment replaces.
    const std::wstring owner(designation);
    RecordedAssign(*this, pvString_, pvString);
    SetCircuitName(owner, false);
}

void SolarPanel::SetCorners(Point p0, Point p1, double d, double angle) {
    // Lays the panel out at right angles to the line p0-p1, with a length of 2 * d. The apex comes
    // out midway along the width if d is the distance from p0 to p1. With p0 (100, 300), p1 (200,
    // 300), d 100 and angle 0, the far corners are (200, 100) and (100, 100) and the apex is (150,
    // 250). Sines are subtracted because y grows downwards.
    const double u = angle + std::numbers::pi / 2;
    const std::int32_t ax = TruncateCoordinate(d * -2.0 * std::cos(u));
    const std::int32_t ay = TruncateCoordinate(2 * d * std::sin(u));
    corners_[0] = p0;
    corners_[1] = p1;
    corners_[2] = Moved(p1, -std::int64_t{ax}, -std::int64_t{ay});
    corners_[3] = Moved(p0, -std::int64_t{ax}, -std::int64_t{ay});
    apex_ = Moved(p0, TruncateCoordinate(0.5 * d * std::cos(angle) + 0.5 * d * std::cos(u)),
                  -std::int64_t{TruncateCoordinate(0.5 * d * std::sin(angle) + 0.5 * d * std::sin(u))});
    RebuildRegion();
}

// Records no undo snapshot, so a caller making a lasting change records one first; DrawOnPlan
// relies on this to put the panel back unrecorded.
void SolarPanel::SetGeometry(const std::array<Point, 4>& corners, Point apex) {
    corners_ = corners;
    apex_ = apex;
    RebuildRegion();
}

bool SolarPanel::MoveBy(std::int32_t dx, std::int32_t dy, const Rect& bounds) {
    // All corners are tested before anything changes, so a refused move leaves the panel untouched
    // and without a snapshot. The apex is not tested but moves along.
    for (const Point& corner : corners_) {
        if (!bounds.Contains(Moved(corner, dx, dy))) {
            return false;
        }
    }
    // Has to come before the corners change, so that undo gets the old position.
    RecordConcreteSnapshot(*this);
    for (Point& corner : corners_) {
        corner = Moved(corner, dx, dy);
    }
    apex_ = Moved(apex_, dx, dy);
    RebuildRegion();
    return true;
}

void SolarPanel::Scale(double factor) {
    RecordConcreteSnapshot(*this);
    for (Point& corner : corners_) {
        // Every coordinate is truncated, so scaling back need not restore the panel: 101 at 0.5
        // becomes 50, and doubled again 100. There is no check against the page here.
        corner = Truncated(corner.x * factor, corner.y * factor);
    }
    apex_ = Truncated(apex_.x * factor, apex_.y * factor);
    RebuildRegion();
}

void SolarPanel::ClearCorners() {
    RecordConcreteSnapshot(*this);
    SetGeometry({kOffPlan, kOffPlan, kOffPlan, kOffPlan}, kOffPlan);
}

void SolarPanel::RebuildRegion() {
    // The corners must go round the outline in index order, or the polygon would cross itself.
    // GetRegionBox is read all over this class, so corners set directly need this call before the
    // box is used.
    SetRegion(platform::Region::FromPolygon({corners_.begin(), corners_.end()}));
}

void SolarPanel::AcceptRelaid(SolarPanel& copy, const Rect& page) {
    // Last step of SetAngle, SetWidth and SetLength, which change the copy's corners directly;
    // without this the box would still be the old one.
    copy.RebuildRegion();
    const Rect box = copy.GetRegionBox();
    // Two opposite corners are enough, since the box is upright. If it does not fit, the user gets
    // a notice and the panel keeps its geometry without a snapshot.
    if (page.Contains({box.left, box.top}) && page.Contains({box.right, box.bottom})) {
        RecordConcreteSnapshot(*this);
        SetGeometry(copy.corners_, copy.apex_);
    } else {
        ShowNotice(L"SolarPanel", kDoesNotFitMessage, false, L"");
    }
}

void SolarPanel::SetAngle(double angle, const Rect& page) {
    // The sizes come from the present corners. The panel is first laid out from corner 0 at the
    // new angle and then shifted back to its old centre. Coordinates are truncated, so repeated
    // turns can change the sizes slightly.
    const double w = PointDistance(corners_[0], corners_[1]);
    const double l = PointDistance(corners_[1], corners_[2]);
    const double c = Trunc3(std::cos(angle));
    const double s = Trunc3(std::sin(angle));
    const double cu = Trunc3(std::cos(angle + std::numbers::pi / 2));
    const double su = Trunc3(std::sin(angle + std::numbers::pi / 2));
    const double x0 = corners_[0].x;
    const double y0 = corners_[0].y;

    // Laid out in a copy on no page, which records nothing.
    SolarPanel copy(*this);
    copy.SetPageIndex(-1);
    const Point c1 = Truncated(x0 + w * c, y0 - w * s);
    copy.corners_[1] = c1;
    copy.corners_[2] = Truncated(c1.x + l * cu, c1.y - l * su);
    copy.corners_[3] = Truncated(x0 + l * cu, y0 - l * su);
    // Half the width along and a quarter of the length inwards, the same place SetCorners gives
    // the apex.
    copy.apex_ = Truncated(0.5 * w * c + x0 + 0.25 * l * cu, y0 - 0.5 * w * s - 0.25 * l * su);
    copy.RebuildRegion();
    // Turned about the centre of its box, which stays where it was.
    const Rect before = GetRegionBox();
    const Rect after = copy.GetRegionBox();
    // For corners (100, 300), (200, 300), (200, 100), (100, 100) turned to pi / 2, the layout
    // spans -100 to 100 across and 200 to 300 down. Its centre (0, 250) is moved to the old centre
    // (150, 200), so dx is 150 and dy is -50.
    const std::int64_t dx = (std::int64_t{before.left} + (std::int64_t{before.right} - before.left) / 2) -
                            (std::int64_t{after.left} + (std::int64_t{after.right} - after.left) / 2);
    const std::int64_t dy = (std::int64_t{before.bottom} - (std::int64_t{before.bottom} - before.top) / 2) -
                            (std::int64_t{after.bottom} - (std::int64_t{after.bottom} - after.top) / 2);
    // If the shift would take a corner out of kPlanArea, MoveBy refuses and the copy stays where
    // the turn put it; AcceptRelaid then judges that position.
    copy.MoveBy(ClampCoordinate(dx), ClampCoordinate(dy), kPlanArea);
    AcceptRelaid(copy, page);
}

void SolarPanel::SetWidth(double scale, double value, const Rect& page) {
    const double w = PointDistance(corners_[0], corners_[1]);
    const double l = PointDistance(corners_[1], corners_[2]);
    const double a = LineAngle(corners_[0], corners_[1]);
    const double c = Trunc3(std::cos(a));
    const double s = Trunc3(std::sin(a));
    const double cu = Trunc3(std::cos(a + std::numbers::pi / 2));
    const double su = Trunc3(std::sin(a + std::numbers::pi / 2));
    const double x0 = corners_[0].x;
    const double y0 = corners_[0].y;
    // A scale of -1 makes the value a factor on the present width, so 1.5 turns 100 into 150. With
    // a scale of 0.5 a value of 1 gives 200 units.
    const double width = scale == -1.0 ? w * value : value * 100 / scale;

    SolarPanel copy(*this);
    copy.SetPageIndex(-1);
    // Corners 0 and 3 stay and corners 1 and 2 move, so the panel widens along its own direction
    // and keeps its angle and length. The apex is worked out again to stay midway.
    const Point c1 = Truncated(x0 + width * c, y0 - width * s);
    copy.corners_[1] = c1;
    copy.corners_[2] = Truncated(c1.x + l * cu, c1.y - l * su);
    copy.apex_ = Truncated(0.5 * width * c + x0 + 0.25 * l * cu, y0 - 0.5 * width * s - 0.25 * l * su);
    AcceptRelaid(copy, page);
}

void SolarPanel::SetLength(double scale, double value, const Rect& page) {
    const double w = PointDistance(corners_[0], corners_[1]);
    const double a = LineAngle(corners_[0], corners_[1]);
    const double c = Trunc3(std::cos(a));
    const double s = Trunc3(std::sin(a));
    const double cu = Trunc3(std::cos(a + std::numbers::pi / 2));
    const double su = Trunc3(std::sin(a + std::numbers::pi / 2));
    const double x0 = corners_[0].x;
    const double y0 = corners_[0].y;
    const double x1 = corners_[1].x;
    const double y1 = corners_[1].y;
    // Without a scale the value is the ratio of length to width.
    const double length = scale == -1.0 ? w * value : value * 100 / scale;

    SolarPanel copy(*this);
    copy.SetPageIndex(-1);
    // Corners 0 and 1 stay where they are and the far side moves. The apex follows, as it lies a
    // quarter of the length from the near side.
    copy.corners_[2] = Truncated(x1 + length * cu, y1 - length * su);
    copy.corners_[3] = Truncated(x0 + length * cu, y0 - length * su);
    copy.apex_ = Truncated(0.5 * w * c + x0 + 0.25 * length * cu, y0 - 0.5 * w * s - 0.25 * length * su);
    AcceptRelaid(copy, page);
}

bool SolarPanel::ShiftVertically(std::int32_t direction, const Rect& bound, std::int32_t step) {
    // With kNoStep nothing moves and the call just asks whether the panel is at the edge. The
    // answer comes from the box after the step: a bottom of 790 moved down by 10 against a bound
    // of 800 gives true. A direction other than 1 is tested against the top.
    if (step != kNoStep) {
        MoveBy(0, ClampCoordinate(std::int64_t{direction} * step), kPlanArea);
    }
    const Rect box = GetRegionBox();
    return direction == 1 ? box.bottom >= bound.bottom : box.top <= bound.top;
}

bool SolarPanel::ShiftHorizontally(std::int32_t direction, const Rect& bound, std::int32_t step) {
    // The sideways counterpart: 1 tests the right edge, other directions the left. A step that
    // MoveBy refuses leaves the box, and so the answer, as it was.
    if (step != kNoStep) {
        MoveBy(ClampCoordinate(std::int64_t{direction} * step), 0, kPlanArea);
    }
    const Rect box = GetRegionBox();
    return direction == 1 ? box.right >= bound.right : box.left <= bound.left;
}

void SolarPanel::PrepareForPaste(const Rect& page) {
    // Off every page first, so that nothing below records an undo snapshot.
    SetPageIndex(-1);
    // The small offset keeps the pasted panel from lying exactly on the one it was copied from.
    MoveBy(10, 10, kPlanArea);
    // Read once for both directions, which works because a sideways move does not change top or
    // bottom. A panel sticking out ends up 15 inside the edge: a right of 820 on a page ending at
    // 800 is moved by -35 to 785.
    const Rect box = GetRegionBox();
    if (box.left < page.left) {
        MoveBy(ClampCoordinate(std::int64_t{page.left} - box.left + 15), 0, kPlanArea);
    } else if (box.right > page.right) {
        MoveBy(ClampCoordinate(std::int64_t{page.right} - box.right - 15), 0, kPlanArea);
    }
    if (box.top < page.top) {
        MoveBy(0, ClampCoordinate(std::int64_t{page.top} - box.top + 15), kPlanArea);
    } else if (box.bottom > page.bottom) {
        MoveBy(0, ClampCoordinate(std::int64_t{page.bottom} - box.bottom - 15), kPlanArea);
    }
    // The pasted panel starts without a switch, inverter or PV string, so it does not join the
    // circuit of its source.
    SetSwitchedBy(L"", false);
    SetInverter(L"", L"");
}

void SolarPanel::WriteLine(std::wstring& line) const {
    // The order is the format: four corners, apex, colour, id, circuit name, PV string and what
    // switches it. ReadLine takes the fields back in this same order, so a change must be made in
    // both.
    for (const Point& corner : corners_) {
        AppendLineNumber(line, corner.x);
        AppendLineNumber(line, corner.y);
    }
    AppendLineNumber(line, apex_.x);
    AppendLineNumber(line, apex_.y);
    AppendLineNumber(line, colour_);
    AppendLineNumber(line, id_);
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, pvString_);
    AppendLineText(line, GetSwitchedBy());
    line += L"\n";
}

void SolarPanel::ReadLine(std::wstring_view& line) {
    for (Point& corner : corners_) {
        corner.x = TakeLineNumber(line);
        corner.y = TakeLineNumber(line);
    }
    apex_.x = TakeLineNumber(line);
    apex_.y = TakeLineNumber(line);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);
    // Each Take call moves the line on past its field, so the designation is kept for its second
    // use in SetInverter, where the PV string is the next field to be read.
    const std::wstring_view designation = TakeLineField(line);
    SetCircuitName(designation, false);
    SetInverter(designation, TakeLineField(line));
    SetSwitchedBy(TakeLineField(line), false);
    // The region is not in the line and has to be built from the corners just read.
    RebuildRegion();
}

void SolarPanel::DrawOnPlan(Point offset, bool displaced, platform::DeviceContext& dc, const Rect& bounds) {
    // The caller's pen and brush are kept and put back at the end.
    const platform::Pen pen = dc.GetPen();
    const platform::Brush brush = dc.GetBrush();
    dc.SetPen(platform::Pen::Solid(colour_));
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    // A dragged panel is drawn where the drag has taken it, then put back.
    const std::array<Point, 4> corners = corners_;
    const Point apex = apex_;
    // If the drag would leave the bounds, MoveBy refuses and the panel is drawn at its own place,
    // with nothing to restore afterwards.
    const bool moved = displaced && MoveBy(offset.x, offset.y, bounds);
    dc.Polygon({corners_.begin(), corners_.end()});
    // Two lines from the apex to both ends of the near side form a triangle that shows which way
    // the panel faces.
    dc.MoveTo(apex_.x, apex_.y);
    dc.LineTo(corners_[0].x, corners_[0].y);
    dc.MoveTo(apex_.x, apex_.y);
    dc.LineTo(corners_[1].x, corners_[1].y);
    if (moved) {
        // Restored as it was rather than moved back: the way back may leave the bounds.
        SetGeometry(corners, apex);
    }
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

void SolarPanel::PlacePlanText(platform::DeviceContext& dc) {
    // The text appears just for a panel that has something switching it, though it names the
    // inverter and the PV string.
    if (GetSwitchedBy().empty()) {
        return;
    }
    const double a = LineAngle(corners_[0], corners_[1]);
    const double s = std::sin(a);
    const double c = std::cos(a);
    std::wstring text = FormatComponentReference(GetCircuitName());
    if (!pvString_.empty()) {
        text += L"." + pvString_;
    }
    const double tw = MeasureTextWidth(text, 0.0, false, dc, -1);
    // Shifts the text from the apex towards the far side of the panel while keeping it horizontal.
    // For a width of 40, angle 0 puts it 20 left and 10 up, centred above the apex; at pi / 2 it
    // goes 45 left and 5 up, and at -pi / 2 it starts 4 to the right.
    const std::int64_t x = std::int64_t{apex_.x} - TruncateCoordinate(0.5 * tw * (s + 1) + 5 * s + 0.5);
    const std::int64_t y = std::int64_t{apex_.y} - TruncateCoordinate(5 * (c + 1) + 0.5);
    AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, pageIndex_, id_, -1, 0);
}

void SolarPanel::DrawInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    // A temporary inverter that does the drawing and is gone when the call ends.
    Omvormer inverter;
    Point point{ClampCoordinate(std::int64_t{bounds.left} + 12), bounds.bottom};
    dc.MoveTo(bounds.left, bounds.bottom);
    dc.LineTo(point.x, point.y);
    // The name must be set before OnRefreshInverterCopy, as nothing else tells the view which
    // inverter is meant.
    inverter.SetCircuitName(GetCircuitName(), false);
    model_detail::View().OnRefreshInverterCopy(inverter);
    // Starts at the end of the 12-unit line drawn above. The PV string is handed over as a number,
    // along with this panel and the bounds.
    inverter.DrawPvString(this, bounds, point, platform::Atol(pvString_), dc);
}

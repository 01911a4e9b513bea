/*
 * Paints the grid of a cabinet design page and turns a point on that page back into a row, a slot
 * or a module. Two geometries meet here: the cells come from GetDesignRect with the pitches of
 * layout_ and the page's top left corner, while the rails and their strips are measured from
 * RowLine. Painting and look-ups share both, so a change to either moves the picture and the hits
 * together. Row drags go through FindRowDropTarget, which builds on FindRowAtPoint and Strip.
 */
#include "pages/OntwerpData.h"

#include "pages/DesignPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using platform::Point;
using platform::Rect;

namespace {

// The cells and rails lie between margins of 20 units.
constexpr std::int32_t kMargin = 20;
// The rails of a row, below its line, in the order they are drawn.
constexpr std::int32_t kRails[] = {11, 14, 29, 26};
// The strip of a row spans its outermost rails, 11 to 29 below the line, so these two have to
// follow kRails when a rail moves.
constexpr std::int32_t kStripTop = 11;
constexpr std::int32_t kStripBottom = 29;

constexpr platform::Colour kOutline = platform::Rgb(200, 200, 200);
constexpr platform::Colour kEvenColumn = platform::Rgb(220, 220, 220);
constexpr platform::Colour kOddColumn = platform::Rgb(230, 230, 230);

// Callers add in 64 bits and pin the sum here: a line at 2147483640 plus 29 gives 2147483647
// instead of wrapping to a negative coordinate.
std::int32_t Clamp(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// Row 0 has its line one full pitch below the page top, and the 0.5 rounds before the cut: with
// top 10 and pitch 62.3, row 1 gives 124.6 + 0.5, cut to 125, so 135. Row -1 gives the page top
// itself, which FindRowDropTarget uses when row 0 is dragged.
std::int32_t OntwerpData::RowLine(const Rect& page, std::int32_t row) const {
    return Clamp(std::int64_t{page.top} + static_cast<std::int64_t>((row + 1.0) * layout_.rowPitch + 0.5));
}

Rect OntwerpData::Strip(const Rect& page, std::int32_t row) const {
    const std::int32_t line = RowLine(page, row);
    return Rect{page.left + kMargin, Clamp(std::int64_t{line} + kStripTop), page.right - kMargin,
                Clamp(std::int64_t{line} + kStripBottom)};
}

void OntwerpData::Draw(platform::DeviceContext& dc, const Rect& page) const {
    const platform::Pen outline = platform::Pen::Solid(kOutline);
    const platform::Pen evenPen = platform::Pen::Solid(kEvenColumn);
    const platform::Brush evenBrush = platform::Brush::Solid(kEvenColumn);
    const platform::Pen oddPen = platform::Pen::Solid(kOddColumn);
    const platform::Brush oddBrush = platform::Brush::Solid(kOddColumn);
    // Kept so that the context can be handed back as it came; the loops leave their own pen and
    // brush selected.
    const platform::Pen previousPen = dc.GetPen();
    const platform::Brush previousBrush = dc.GetBrush();
    dc.SetPen(outline);
    dc.SetBrush(evenBrush);

    // One scratch cell for every position.
    CQuorvantelixDraw cell;
    cell.SetDesignWidth(1, false);
    const Point origin{page.left, page.top};
    const std::int32_t rows = layout_.Rows();
    const std::int32_t columns = layout_.ModulesPerRow();
    for (std::int32_t r = 0; r < rows; ++r) {
        cell.SetDesignRow(r, false);
        for (std::int32_t c = 0; c < columns; ++c) {
            const bool even = c % 2 == 0;
            dc.SetPen(even ? evenPen : oddPen);
            dc.SetBrush(even ? evenBrush : oddBrush);
            cell.SetDesignColumn(c, false);
            dc.Rectangle(cell.GetDesignRect(layout_.modulePitch, layout_.rowPitch, origin));
        }
        // The cells left a column colour selected, so the outline pen has to return before the
        // rails, which are drawn over the cells of their row.
        dc.SetPen(outline);
        const std::int32_t line = RowLine(page, r);
        for (std::int32_t rail : kRails) {
            dc.MoveTo(page.left + kMargin, line + rail);
            dc.LineTo(page.right - kMargin, line + rail);
        }
    }
    dc.SetPen(previousPen);
    dc.SetBrush(previousBrush);
}

// Only the strip counts as the row: with page top 0 and pitch 100, y 120 is row 0 and y 150 gives
// -1. Should strips overlap, the lowest row number wins.
std::int32_t OntwerpData::FindRowAtPoint(const Rect& page, Point point) const {
    const std::int32_t rows = layout_.Rows();
    for (std::int32_t i = 0; i < rows; ++i) {
        if (Strip(page, i).Contains(point)) {
            return i;
        }
    }
    return -1;
}

// A result of -1 has two meanings, told apart by strip: the dragged row's own strip when the point
// lies in a gap beside it, an empty rectangle when the point hits nothing. A point on the dragged
// row's strip returns draggedRow itself.
std::int32_t OntwerpData::FindRowDropTarget(const Rect& page, Point point, std::int32_t draggedRow, Rect& strip) const {
    const std::int32_t n = layout_.Rows();
    const std::int32_t left = page.left + kMargin;
    const std::int32_t right = page.right - kMargin;
    auto gapBelow = [&](std::int32_t i) {
        return Rect{left, Clamp(std::int64_t{RowLine(page, i)} + kStripBottom), right,
                    Clamp(std::int64_t{RowLine(page, i + 1)} + kStripTop)};
    };
    const std::int32_t found = FindRowAtPoint(page, point);
    if (found >= 0) {
        strip = Strip(page, found);
        return found;
    }
    // Everything above the first strip or below the last belongs to the end rows. This is tested
    // before the area around the dragged row, so pulling row 0 upwards gives 0 and not -1.
    if (n > 0) {
        const Rect above{left, page.top, right,
                         Clamp(std::int64_t{page.top} + static_cast<std::int64_t>(layout_.rowPitch + 0.5) + kStripTop)};
        if (above.Contains(point)) {
            strip = Strip(page, 0);
            return 0;
        }
        const Rect below{left, Clamp(std::int64_t{RowLine(page, n - 1)} + kStripBottom), right, page.bottom};
        if (below.Contains(point)) {
            strip = Strip(page, n - 1);
            return n - 1;
        }
    }
    // Both gaps beside the dragged row lead back to where it already stands. With page top 0,
    // pitch 100 and row 2 dragged, the area runs from 229 to 411.
    const Rect around{left, Clamp(std::int64_t{RowLine(page, draggedRow - 1)} + kStripBottom), right,
                      Clamp(std::int64_t{RowLine(page, draggedRow + 1)} + kStripTop)};
    if (around.Contains(point)) {
        strip = Strip(page, draggedRow);
        return -1;
    }
    // A gap above the dragged row selects the row below it, a gap below the row above it.
    for (std::int32_t f = 0; f < std::min(draggedRow, n); ++f) {
        if (gapBelow(f).Contains(point)) {
            strip = Strip(page, f + 1);
            return f + 1;
        }
    }
    // With row 0 dragged, the gap between rows 2 and 3 gives 2 and not 3, since the rows below the
    // dragged one stand one place higher once it is taken out.
    for (std::int32_t i = std::max(draggedRow + 1, 0); i < n; ++i) {
        if (gapBelow(i).Contains(point)) {
            strip = Strip(page, i);
            return i;
        }
    }
    strip = Rect{0, 0, 0, 0};
    return -1;
}

// The point is both question and answer: on true it holds the slot, column in x and row in y; on
// false it stays as it came.
bool OntwerpData::FindSlotAtPoint(const Rect& page, Point& point) const {
    CQuorvantelixDraw cell;
    cell.SetDesignWidth(1, false);
    const Point origin{page.left, page.top};
    const std::int32_t rows = layout_.Rows();
    const std::int32_t columns = layout_.ModulesPerRow();
    for (std::int32_t r = 0; r < rows; ++r) {
        cell.SetDesignRow(r, false);
        // Column 0 stands for the whole row in the vertical test, which drops a row before its
        // other columns are looked at.
        cell.SetDesignColumn(0, false);
        const Rect first = cell.GetDesignRect(layout_.modulePitch, layout_.rowPitch, origin);
        // Here the bottom edge counts as inside the row.
        if (point.y < first.top || point.y > first.bottom) {
            continue;
        }
        for (std::int32_t c = 0; c < columns; ++c) {
            cell.SetDesignColumn(c, false);
            if (cell.GetDesignRect(layout_.modulePitch, layout_.rowPitch, origin).Contains(point)) {
                point = Point{c, r};
                return true;
            }
        }
    }
    return false;
}

// The pitches and origin come from the caller, not from layout_, so they must be the ones the
// modules were drawn with.
CQuorvantelixDraw* OntwerpData::FindModuleAtPoint(Point point, double modulePitch, double rowPitch, Point origin) {
    return design_placement::FindAtPoint([this](auto&& visit) { WalkModules(visit); }, nullptr, point, modulePitch,
                                         rowPitch, origin);
}

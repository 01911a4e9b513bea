// The layout of cable-route plans and block diagrams: the floor bands of the
// page's building, box blocks and where they go, and the cable links between
// them. Blocks are placed between x = 225 and 1200 in the band of their
// floor; the bands fill y = 55 to 805, the highest floor on top.
#include "pages/FloorplanData.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "pages/FloorplanDataLinks.h"
#include "pages/PageLists.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/InstallationData.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Region;

namespace {

// Band edges are counted upward from this value, so y falls as floors rise and what integer
// division leaves over ends up above the highest band.
constexpr std::int32_t kBandsBottom = 805;
constexpr std::int32_t kBandsHeight = 750;
constexpr std::int32_t kBandLeft = 215;
constexpr std::int32_t kBandRight = 1215;
constexpr std::int32_t kBlocksLeft = 225;
// Limits a block's left edge during the search. Its right edge is held by the band region, which
// ends at kBandRight.
constexpr std::int32_t kBlocksRight = 1200;
constexpr std::int32_t kBlockHeight = 14;
constexpr std::int32_t kFloorText = 6233;

// The link colours run in steps of 500 000 through the colour values and
// return to the first after this many.
constexpr std::int32_t kLinkGroupStep = 500000;
constexpr std::int32_t kLinkGroupWrap = 16776000;
// Must be recomputed when the step or the wrap changes: their greatest common divisor is 4000, and
// 16776000 / 4000 = 4194 different values come up before the first returns.
constexpr std::int32_t kLinkGroupCycle = 4194;

// The box block's corners top-left, bottom-left, bottom-right (points 0 to 2).
bool HasCorners(const Obstruction& block) {
    // Checked before points 0 to 2 are read by index, since an obstruction may hold fewer points.
    return block.GetPointCount() >= 3;
}

} // namespace

// Splits the 750 units evenly over the floors between the lowest and highest that the installation
// data gives for this page's name. Floors -1 to 3 make five bands of 150 units. The count is taken
// in 64 bits because the difference of two 32-bit floors can overflow.
FloorplanData::Bands FloorplanData::GetBands() const {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    InstallationData().GetFloorRange(GetName(), lowest, highest);
    Bands bands;
    bands.lowest = lowest;
    const std::int64_t count = std::int64_t{highest} - lowest + 1;
    if (count < 1) {
        // Floors that make no range: one band, which is not drawn.
        bands.drawn = false;
        return bands;
    }
    // The cap only keeps the count within 32 bits. From 751 floors up the height is already 0,
    // because it is divided by the uncapped count.
    bands.count = static_cast<std::int32_t>(std::min<std::int64_t>(count, kBandsHeight + 1));
    // Rounded down: four floors get 187 units each, so the highest band ends at y = 57 instead of
    // 55.
    bands.height = static_cast<std::int32_t>(kBandsHeight / count);
    // More floors than the page has units: no band can be drawn.
    bands.drawn = bands.height > 0;
    return bands;
}

// Builds a box around the label, 8 units wider than its text, and adds it to the obstructions.
// Slots are 30 units apart, so blocks given the same x and y but different slots do not cover each
// other. The rectangle is first drawn in by 15 units on each side.
void FloorplanData::AddLabelledBlock(const std::wstring& label, std::int32_t x, std::int32_t y, std::int32_t slot,
                                     const Rect& rect, platform::DeviceContext& dc, std::int32_t pageIndex) {
    Obstruction block;
    block.SetTypeName(label, false);
    block.SetBlockType(Obstruction::kBoxBlock);
    const std::int64_t width = MeasureTextWidth(label, 0.0, false, dc, -1);
    const std::int32_t slotY = ClampCoordinate(std::int64_t{y} + 30 * std::int64_t{slot});
    // A text of the label's width shows where the block fits inside the rectangle.
    CQuorvantelixDraw probe;
    probe.SetKindId(CQuorvantelixDraw::kKindText, false, false);
    probe.SetTextSize(12);
    probe.SetPoints({x, slotY}, {ClampCoordinate(x + width), slotY}, true, false);
    probe.KeepInside({ClampCoordinate(std::int64_t{rect.left} + 15), ClampCoordinate(std::int64_t{rect.top} + 15),
                      ClampCoordinate(std::int64_t{rect.right} - 15), ClampCoordinate(std::int64_t{rect.bottom} - 15)});
    const Point start = probe.GetStart();
    // If the probe kept its y, the block stays in its slot below the given y. If its y was
    // changed, the slots are counted upward from the new y instead: a y of 185 for slot 2 gives a
    // top of 125.
    const std::int32_t top = start.y == slotY ? start.y : ClampCoordinate(start.y - 30 * std::int64_t{slot});
    const std::int32_t right = ClampCoordinate(start.x + width + 8);
    const std::int32_t bottom = ClampCoordinate(std::int64_t{top} + kBlockHeight);
    // The order matters: AddCableLink and FindLinkEndPoint read points 0 to 2 as top-left,
    // bottom-left and bottom-right. The first point is repeated at the end to close the outline.
    block.AddPoint({start.x, top}, false);
    block.AddPoint({start.x, bottom}, false);
    block.AddPoint({right, bottom}, false);
    block.AddPoint({right, top}, false);
    block.AddPoint({start.x, top}, true);
    block.SetPageIndex(pageIndex);
    AddObstruction(block, false);
}

// Tries places from left to right and then in rows 30 units lower, and returns the first where a
// block of this width lies wholly on free ground of the floor's band. With lowest floor -1 and
// bands of 150, floor 0 has k = 1 and spans y = 505 to 655, so its rows start at 515, 545, 575,
// 605 and 635.
Point FloorplanData::FindFreeBlockPosition(std::int32_t floor, std::int32_t width) const {
    const Bands bands = GetBands();
    const std::int64_t k = std::int64_t{floor} - bands.lowest;
    const std::int32_t top = ClampCoordinate(kBandsBottom - (k + 1) * bands.height);
    const std::int32_t bottom = ClampCoordinate(kBandsBottom - k * bands.height);
    // What remains of the band once the box blocks are cut out. Cable links are not subtracted, so
    // a block may be placed over one.
    Region free = Region::FromRect({kBandLeft, top, kBandRight, bottom});
    for (const Obstruction& block : obstructions_) {
        if (block.GetBlockType() == Obstruction::kBoxBlock) {
            Region taken;
            block.CopyRegionTo(taken);
            free.Combine(taken, platform::RegionCombine::Difference);
        }
    }
    const Point first{kBlocksLeft, ClampCoordinate(std::int64_t{top} + 10)};
    // A width that gives no step forward would search one place for ever.
    const std::int64_t step = std::max<std::int64_t>(std::int64_t{width} + 15, 1);
    std::int64_t x = first.x;
    std::int64_t y = first.y;
    for (;;) {
        const Region candidate = Region::FromRect(
            {ClampCoordinate(x), ClampCoordinate(y), ClampCoordinate(x + width), ClampCoordinate(y + kBlockHeight)});
        // Nothing left after subtracting the free region means that the candidate touches no box
        // and does not stick out of the band.
        if (candidate.Combined(free, platform::RegionCombine::Difference).IsEmpty()) {
            return {ClampCoordinate(x), ClampCoordinate(y)};
        }
        x += step;
        if (x > kBlocksRight) {
            y += 30;
            x = kBlocksLeft;
        }
        // Tested after every step, also within a row, so a band less than 25 units high gets a
        // single try at its first place.
        if (bottom < y + 15) {
            // A full band: its first place, taken or not.
            return first;
        }
    }
}

// Returns the position in obstructions_ of the first match, or -1. For a box the label is cut at
// its first ":", so "A:2" finds the box "A"; without a colon the whole label is used. Other block
// types are compared by their full label.
std::int32_t FloorplanData::FindBlockByLabel(const std::wstring& label, std::int32_t blockType) const {
    std::wstring name = label;
    if (blockType == Obstruction::kBoxBlock) {
        name = platform::Left(label, static_cast<std::int32_t>(std::min(label.find(L':'), label.size())));
    }
    std::int32_t index = 0;
    for (const Obstruction& block : obstructions_) {
        if (block.GetBlockType() == blockType && block.GetTypeName() == name) {
            return index;
        }
        ++index;
    }
    return -1;
}

// Adds a four-point link from the block named first in the label to the one named second. It does
// nothing for an empty label, for a link that already exists, or when either box is absent or has
// too few points.
void FloorplanData::AddCableLink(const std::wstring& label, std::int32_t pageIndex) {
    if (label.empty() || FindBlockByLabel(label, Obstruction::kCableLink) != -1) {
        return;
    }
    const std::wstring firstName = floorplan_links::FirstName(label);
    const std::wstring secondName = floorplan_links::SecondName(label);
    const Obstruction* a = nullptr;
    const Obstruction* b = nullptr;
    // The first box of each name is taken. The pointers refer to elements of obstructions_, so
    // they must not be used once AddObstruction has changed it.
    for (const Obstruction& block : obstructions_) {
        if (block.GetBlockType() != Obstruction::kBoxBlock) {
            continue;
        }
        if (a == nullptr && block.GetTypeName() == firstName) {
            a = &block;
        }
        if (b == nullptr && block.GetTypeName() == secondName) {
            b = &block;
        }
    }
    if (a == nullptr || b == nullptr || !HasCorners(*a) || !HasCorners(*b)) {
        return;
    }
    // Both anchors are chosen before the new link is added, so only earlier links push them aside.
    const std::int32_t xa = FindLinkAnchorX(a->GetRegionBox());
    const std::int32_t xb = FindLinkAnchorX(b->GetRegionBox());
    const Point a0 = a->GetPoint(0);
    const Point a1 = a->GetPoint(1);
    const Point a2 = a->GetPoint(2);
    const Point b0 = b->GetPoint(0);
    const Point b1 = b->GetPoint(1);
    const Point b2 = b->GetPoint(2);
    // The link leaves A on its nearer horizontal or vertical edge.
    auto distance = [](std::int32_t p, std::int32_t q) { return std::llabs(std::int64_t{p} - q); };
    // Both heights are measured from the bottom-left corner. For an upright box a2.y equals a1.y,
    // so dh is 0 and the link leaves through the bottom edge at xa, unless xa lies on a side edge.
    const std::int64_t dh = std::min(distance(a0.y, a1.y), distance(a2.y, a1.y));
    const std::int64_t dv = std::min(distance(a0.x, xa), distance(a2.x, xa));
    Point p0;
    if (dh < dv) {
        p0 = {xa, distance(a2.y, a1.y) < distance(a0.y, a1.y) ? a2.y : a0.y};
    } else {
        p0 = {distance(a0.x, xa) >= distance(a2.x, xa) ? a2.x : a0.x, a1.y};
    }
    // The link runs 14 units below both boxes. With both bottoms at y = 529 it goes from 529 down
    // to 543, across to xb, and up to 528, one unit inside the second box.
    const Point p1{xa, ClampCoordinate(std::int64_t{a1.y} + kBlockHeight)};
    const Point p2{xb, ClampCoordinate(std::int64_t{b1.y} + kBlockHeight)};
    const Point p3 = SnapToRectEdge({xb, b1.y}, p2, {b0.x, b0.y, b2.x, b2.y}, false);

    Obstruction link;
    link.SetTypeName(label, false);
    link.SetBlockType(Obstruction::kCableLink);
    link.SetGroupNumber(NextLinkGroupNumber());
    link.AddPoint(p0, false);
    link.AddPoint(p1, false);
    link.AddPoint(p2, false);
    link.AddPoint(p3, true);
    link.SetPageIndex(pageIndex);
    AddObstruction(link, false);
}

// Gathers the numbers of all obstructions, not just of links, and steps through the candidates
// until one is not found in that text.
std::int32_t FloorplanData::NextLinkGroupNumber() const {
    std::wstring groups;
    for (const Obstruction& element : obstructions_) {
        groups += platform::Format(L"%ld;", element.GetGroupNumber());
    }
    std::int32_t candidate = kLinkGroupStep;
    // The candidates repeat after one cycle: when every one is in use, the
    // search ends on the first again instead of going round for ever.
    for (std::int32_t tries = 0;
         tries < kLinkGroupCycle && groups.find(platform::ToText(candidate)) != std::wstring::npos; ++tries) {
        // The 33rd candidate is 16500000. Another step would give 17000000, past the wrap, so the
        // search goes on at 224000.
        if (candidate + std::int64_t{kLinkGroupStep} > kLinkGroupWrap) {
            candidate = candidate + kLinkGroupStep - kLinkGroupWrap;
        } else {
            candidate += kLinkGroupStep;
        }
    }
    return std::max(candidate, 3);
}

// Picks the middle of the widest gap between the link points already at the box and its two sides,
// so that links spread out. For a box from x = 225 to 300 the first anchor is 262; with a link
// there, the gaps are 36 and 37 and the next anchor is 280.
std::int32_t FloorplanData::FindLinkAnchorX(const Rect& rect) const {
    std::vector<std::int64_t> xs{std::int64_t{rect.left} + 1, std::int64_t{rect.right} - 1};
    // Grown by one unit so that link points lying on the box's edge are counted too.
    const Rect grown{ClampCoordinate(std::int64_t{rect.left} - 1), ClampCoordinate(std::int64_t{rect.top} - 1),
                     ClampCoordinate(std::int64_t{rect.right} + 1), ClampCoordinate(std::int64_t{rect.bottom} + 1)};
    for (const Obstruction& link : obstructions_) {
        if (link.GetBlockType() != Obstruction::kCableLink) {
            continue;
        }
        for (const Point& p : link.GetPoints()) {
            if (grown.Contains(p)) {
                xs.push_back(p.x);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    std::int64_t left = xs[0];
    std::int64_t widest = -1;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const std::int64_t gap = xs[i] - xs[i - 1];
        // Of equal gaps the leftmost wins. The two side values are always present, so there is at
        // least one gap to choose.
        if (gap > widest) {
            widest = gap;
            left = xs[i - 1];
        }
    }
    return ClampCoordinate(left + widest / 2);
}

// Moves the point straight to the nearest edge and leaves its other coordinate alone. On a tie a
// side edge goes before top or bottom, the top before the bottom, and the right before the left.
Point FloorplanData::SnapToRectEdge(Point point, Point previous, const Rect& rect, bool exact) {
    auto distance = [](std::int32_t p, std::int32_t q) { return std::llabs(std::int64_t{p} - q); };
    const std::int64_t dt = distance(rect.top, point.y);
    const std::int64_t db = distance(rect.bottom, point.y);
    const std::int64_t dl = distance(rect.left, point.x);
    const std::int64_t dr = distance(rect.right, point.x);
    // Not exact: one unit past the edge, on the side away from the previous point.
    auto past = [&](std::int32_t edge, std::int32_t towards) {
        // An edge at 529 reached from 543 gives 528, and reached from 500 gives 530.
        return ClampCoordinate(edge < towards ? std::int64_t{edge} - 1 : std::int64_t{edge} + 1);
    };
    if (std::min(dt, db) < std::min(dl, dr)) {
        const std::int32_t ye = db < dt ? rect.bottom : rect.top;
        return {point.x, exact ? ye : past(ye, previous.y)};
    }
    const std::int32_t xe = dl >= dr ? rect.right : rect.left;
    return {exact ? xe : past(xe, previous.x), point.y};
}

// Finds the box near the point that the link names. At its first block the result lies exactly on
// the nearest edge, at its end block it is snapped one unit past the edge, and (-1, -1) means that
// neither is near. Boxes of other names are passed over, even when the point touches them.
Point FloorplanData::FindLinkEndPoint(const std::wstring& linkLabel, Point point, Point previous) const {
    const std::wstring firstName = floorplan_links::FirstName(linkLabel);
    for (const Obstruction& block : obstructions_) {
        if (block.GetBlockType() != Obstruction::kBoxBlock || !HasCorners(block)) {
            continue;
        }
        const Point p0 = block.GetPoint(0);
        const Point p2 = block.GetPoint(2);
        const Rect near{ClampCoordinate(std::int64_t{p0.x} - 1), ClampCoordinate(std::int64_t{p0.y} - 1),
                        ClampCoordinate(std::int64_t{p2.x} + 2), ClampCoordinate(std::int64_t{p2.y} + 2)};
        if (!near.Contains(point)) {
            continue;
        }
        const std::wstring& name = block.GetTypeName();
        // Tested before the end, so a box that is both the start and the end of the link counts as
        // its start.
        if (name == firstName) {
            auto distance = [](std::int32_t p, std::int32_t q) { return std::llabs(std::int64_t{p} - q); };
            if (std::min(distance(p0.y, point.y), distance(p2.y, point.y)) <
                std::min(distance(p0.x, point.x), distance(p2.x, point.x))) {
                return {point.x, distance(p2.y, point.y) < distance(p0.y, point.y) ? p2.y : p0.y};
            }
            return {distance(p0.x, point.x) < distance(p2.x, point.x) ? p0.x : p2.x, point.y};
        }
        if (floorplan_links::EndsAt(linkLabel, name)) {
            Point end = SnapToRectEdge(point, previous, {p0.x, p0.y, p2.x, p2.y}, false);
            // A negative x tells the drawing tool that the link reached its end block.
            end.x = ClampCoordinate(-std::int64_t{end.x});
            return end;
        }
    }
    return {-1, -1};
}

void FloorplanData::DrawFloorBands(std::int32_t pageIndex, platform::DeviceContext& dc) const {
    const std::wstring name = GetName();
    const std::int64_t nameWidth = MeasureTextWidth(name, 0.0, true, dc, 20);
    // Centred on x = 750: a name 200 units wide starts at 650. The text needs the same size and
    // flag as the measurement above, or it would be off centre.
    AddDeferredText(ClampCoordinate((1000 - nameWidth) / 2 + 250), 25, 0.0, true, name, pageIndex, -1, 20, 0);
    const Bands bands = GetBands();
    if (!bands.drawn) {
        return;
    }
    const std::int32_t b = bands.height;
    // One line more than there are bands, from the bottom up. From the second line on, each also
    // labels the band beneath it, hence the floor number lowest + i - 1.
    for (std::int32_t i = 0; i <= bands.count; ++i) {
        const std::int32_t y = kBandsBottom - i * b;
        dc.MoveTo(kBandLeft, y);
        dc.LineTo(kBandRight, y);
        if (i > 0) {
            const std::wstring label =
                LoadLanguageString(kFloorText) + L" " + platform::ToText(std::int64_t{bands.lowest} + i - 1);
            const std::int64_t width = MeasureTextWidth(label, 0.0, false, dc, -1);
            // Ends at x = 211, just left of the band, and sits 6 units above the band's middle.
            AddDeferredText(ClampCoordinate(211 - width), 799 + b / 2 - i * b, 0.0, false, label, pageIndex, -1, -1, 0);
        }
        // This line is the lower edge of floor 0, drawn wider than the bands. It is left out when
        // no band edge falls there, as for floors 1 to 3.
        if (std::int64_t{bands.lowest} + i == 0) {
            dc.MoveTo(15, y);
            dc.LineTo(1415, y);
        }
    }
    const std::int32_t top = kBandsBottom - 1 - bands.count * b;
    dc.MoveTo(kBandLeft, kBandsBottom);
    dc.LineTo(kBandLeft, top);
    dc.MoveTo(kBandRight, kBandsBottom);
    dc.LineTo(kBandRight, top);
}

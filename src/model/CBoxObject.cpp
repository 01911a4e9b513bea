/*
 * Gives a box component its symbol, its hit areas, its feeder link and its label strip.
 * LoadSymbolBitmap picks the bitmaps from the kind and type and stores their size, from which
 * RebuildHitRegion makes the symbol's region around start_, the middle of the symbol's bottom
 * edge. The link to a feeding element has a region of its own, linkRegion_; RebuildLinkRegion and
 * DrawLink both work from the feeding element and link text the caller passes, so the two calls
 * need matching arguments. The label methods share the rule that kind 706 shows no circuit
 * reference, and PlaceInArea keeps a moved component within an area.
 */
#include "model/CBoxObject.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "common/SymbolResources.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/DeviceContext.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kMeterCabinetText = 5102; // "Tellerkast"

// Where a component's feeder line ends on it: the top centre of its symbol.
platform::Point TopCentre(const CQuorvantelixDraw& element) {
    // The start point lies on the symbol's bottom edge, so subtracting the height reaches the top:
    // start {200, 300} with a height of 40 gives {200, 260}.
    return {element.GetStart().x, ClampCoordinate(std::int64_t{element.GetStart().y} - element.GetBitmapSize().y)};
}

// The band of the given half-width along the line from p0 to p1, its corners
// as Wall::GetStripCorners gives them for a wall of those points (both
// sides, in the line's own order); found without making a wall, which would
// count as an element made and leave the view's indexes to be made again.
std::vector<platform::Point> BandCorners(platform::Point p0, platform::Point p1, std::int32_t width) {
    const auto offset = [](platform::Point p, std::int64_t dx, std::int64_t dy) {
        return platform::Point{ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)};
    };
    const double length = PointDistance(p0, p1);
    // Two equal points have no direction and would divide by zero below; four equal corners
    // enclose nothing.
    if (length == 0) {
        return {p0, p0, p0, p0};
    }
    // f and g are the line's direction turned a quarter and scaled to the half-width. From {0, 0}
    // to {0, 100} with width 8, f is 8 and g is 0, so the corners are {8, 0}, {8, 100}, {-8, 100}
    // and {-8, 0}, a band 16 wide. The subtraction is done in double so that distant points cannot
    // overflow.
    const std::int32_t f = TruncateCoordinate((static_cast<double>(p1.y) - p0.y) * width / length);
    const std::int32_t g = TruncateCoordinate((static_cast<double>(p0.x) - p1.x) * width / length);
    // The corners run round the band; in another order the polygon's sides would cross.
    return {offset(p0, f, g), offset(p1, f, g), offset(p1, -std::int64_t{f}, -std::int64_t{g}),
            offset(p0, -std::int64_t{f}, -std::int64_t{g})};
}

} // namespace

CBoxObject::CBoxObject() = default;

CBoxObject::CBoxObject(const CBoxObject& source) : CSituatieschemaObject() {
    CBoxObject::CopyBoxFrom(source);
}

CBoxObject& CBoxObject::operator=(const CBoxObject& source) {
    if (this != &source) {
        CBoxObject::CopyBoxFrom(source);
    }
    return *this;
}

CBoxObject::~CBoxObject() = default;

void CBoxObject::CopyBoxFrom(const CBoxObject& source) {
    const UndoRecordingSuspension suspension;
    // Copied as it stands and not worked out again, so it still fits the source's position and
    // link until RebuildLinkRegion is called.
    linkRegion_ = source.linkRegion_;
    CSituatieschemaObject::CopyFrom(source);
}

void CBoxObject::LoadSymbolBitmap() {
    const platform::Bitmap loaded = LoadSymbolResource(kind_);
    const std::int32_t width = loaded.Width();
    const std::int32_t height = loaded.Height();
    // -1 stands for no diagram icon and ends as an empty bitmap below. For external elements the
    // choice depends on typeName_, so the type must be set before the symbol is loaded.
    std::int32_t icon = -1;
    if (IsProtectionKind()) {
        // Kind 431 takes icon 620, kind 706 takes 708, and the other protection kinds share 535.
        icon = kind_ == 431 ? 620 : kind_ == 706 ? 708 : 535;
    } else if (IsExternalElementKind()) {
        if (typeName_ == L"Controller") {
            icon = 539;
        } else if (typeName_ == L"Voeding") {
            icon = 609;
        }
    }
    // The anchor is the middle of the bottom edge; an odd width is rounded down, so 41 gives 20.
    SetSymbolBitmaps(CDisplayedBitmap(loaded, {width / 2, height}),
                     icon == -1 ? CDisplayedBitmap() : CDisplayedBitmap(LoadSymbolResource(icon)));
    bitmapWidth_ = width;
    bitmapHeight_ = height;
    // Has to come last, since the region is made from the sizes stored just above.
    RebuildHitRegion();
}

void CBoxObject::RebuildHitRegion() {
    // The full width is added to the left edge instead of doubling the anchor, so an odd width
    // loses no column. With start {100, 200}, anchor {25, 40} and width 50 the region runs from
    // {75, 160} to {125, 200}.
    const std::int64_t width = static_cast<std::int64_t>(bitmapWidth_);
    const platform::Point anchor = GetBitmapSize();
    const std::int64_t left = std::int64_t{start_.x} - anchor.x;
    SetRegion(platform::Region::FromRect({ClampCoordinate(left), ClampCoordinate(std::int64_t{start_.y} - anchor.y),
                                          ClampCoordinate(left + width), start_.y}));
}

void CBoxObject::RebuildLinkRegion(const CQuorvantelixDraw* feeding, const std::wstring& linkText, bool linked) {
    // Three cases: no link text clears the region, so an old link can no longer be hit; a linked
    // component with a known feeding element gets the band along the line; anything else gets the
    // box under the component.
    if (linkText.empty()) {
        linkRegion_ = platform::Region();
    } else if (linked && feeding) {
        linkRegion_ = platform::Region::FromPolygon(BandCorners(start_, TopCentre(*feeding), 8));
    } else {
        // The link text under the component, about 2.2 units a character.
        const std::int64_t f = TruncateCoordinate(static_cast<double>(linkText.size()) * 2.2 + 0.5);
        linkRegion_ =
            platform::Region::FromRect({ClampCoordinate(start_.x - f - 5), start_.y, ClampCoordinate(start_.x + f + 5),
                                        ClampCoordinate(std::int64_t{start_.y} + 34)});
    }
}

void CBoxObject::DrawLink(const CQuorvantelixDraw* feeding, const std::wstring& linkText, bool solid,
                          platform::DeviceContext& dc) {
    dc.SetPen(solid ? platform::Pen::Solid(platform::kBlack) : platform::Pen::Dashed(platform::kBlack));
    const platform::Point at = start_;
    // With a feeding element the line alone shows the link and linkText is not used.
    if (feeding) {
        const platform::Point to = TopCentre(*feeding);
        dc.MoveTo(at.x, at.y);
        dc.LineTo(to.x, to.y);
        return;
    }
    // An arrow standing on the component, the feeding element's name under it.
    const std::int32_t tip = ClampCoordinate(std::int64_t{at.y} + 18);
    // The arrowhead is at the component: both short strokes start there and go 4 units outward and
    // down. The pen is moved back each time because LineTo leaves it at the end of the stroke.
    dc.MoveTo(at.x, at.y);
    dc.LineTo(at.x, tip);
    dc.MoveTo(at.x, at.y);
    dc.LineTo(ClampCoordinate(at.x - 4LL), ClampCoordinate(at.y + 4LL));
    dc.MoveTo(at.x, at.y);
    dc.LineTo(ClampCoordinate(at.x + 4LL), ClampCoordinate(at.y + 4LL));
    const std::wstring text =
        linkText == L"Tellerkast" ? LoadLanguageString(kMeterCabinetText) : FormatCircuitNamesForDisplay(linkText);
    // Nothing to name leaves the arrow standing without text.
    if (text.empty()) {
        return;
    }
    const std::int32_t width = MeasureTextWidth(text, 0.0, false, dc, -1);
    AddDeferredText(ClampCoordinate(at.x - std::int64_t{width / 2}), tip, 0.0, false, text, pageIndex_, id_, -1, 0);
}

void CBoxObject::DrawDesignLabel(double moduleWidth, std::int32_t left, std::int32_t top, std::int32_t height,
                                 std::int32_t rightLimit, platform::DeviceContext& dc) {
    // A surge protector's strip shows only its label.
    const std::wstring reference = kind_ == 706 ? std::wstring() : FormatComponentReference(GetCircuitName());
    // The strip is as wide as the design width in modules allows; an empty reference takes no
    // line, so the label then starts at the top.
    DrawLabelStrip(moduleWidth, left, top, height, rightLimit, reference, GetLabel(), dc);
}

void CBoxObject::DrawLabelStrip(double moduleWidth, std::int32_t left, std::int32_t top, std::int32_t height,
                                std::int32_t rightLimit, const std::wstring& reference, const std::wstring& label,
                                platform::DeviceContext& dc) {
    const std::int64_t bottom = std::int64_t{top} + height;
    // A quarter of the height for the reference and a sixth for the label, up to a limit. A height
    // of 600 gives 150 and 100; the limits meet the fractions exactly, as 620 / 4 is 155 and 708 /
    // 6 is 118, so the size does not jump.
    const std::int32_t referenceSize = height >= 620 ? 155 : height / 4;
    const std::int32_t labelSize = height >= 708 ? 118 : height / 6;
    // The right edge steps by whole modules while it stays before the limit.
    std::int64_t right = left;
    const std::int64_t step = TruncateCoordinate(moduleWidth + 0.5);
    // With left 0, a step of 18, four modules and a limit of 60 the edge goes to 18, 36 and 54 and
    // stops, as 72 would pass the limit. If not even one module fits, the strip has no width.
    for (std::int32_t k = 0, modules = GetDesignWidth(); k < modules && right + step < rightLimit; ++k) {
        right += step;
    }
    dc.MoveTo(left, top);
    dc.LineTo(left, ClampCoordinate(bottom));
    dc.MoveTo(ClampCoordinate(right), top);
    dc.LineTo(ClampCoordinate(right), ClampCoordinate(bottom));

    const std::int64_t room = right - left;
    // Shared by both calls of write, which captures it by reference: the label goes on under the
    // last line of the reference.
    std::int64_t y = std::int64_t{top} + 10;
    // Each text in lines broken at any character. Every line keeps at least
    // one character, so a strip narrower than one character still shows the
    // text a character a line, and the loop always ends.
    auto write = [&](std::wstring rest, bool bold, std::int32_t size) {
        // Holds what was cut from the end of the line, put in at the front to keep its order. If
        // "ABCDE" has room for three, E and then D move over, "ABC" is queued and "DE" becomes the
        // next line.
        std::wstring carry;
        // A line that would reach the strip's bottom is not begun, and the rest of the text is
        // dropped.
        while (!rest.empty() && y + size < bottom) {
            std::int32_t width = MeasureTextWidth(rest, 0.0, bold, dc, size);
            while (rest.size() > 1 && width > room) {
                carry.insert(carry.begin(), rest.back());
                rest.pop_back();
                width = MeasureTextWidth(rest, 0.0, bold, dc, size);
            }
            // Centres the line: room 54 and width 30 give an offset of 12. A single character
            // wider than the room gets a negative offset and sticks out on both sides.
            const std::int64_t x =
                left + std::int64_t{TruncateCoordinate(static_cast<double>(room) * 0.5 - width * 0.5)};
            AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, bold, rest, -1, -1, size, 0);
            y += size;
            rest.swap(carry);
            // After the swap carry holds the line just queued; left there, it would be added to
            // the next one.
            carry.clear();
        }
    };
    write(reference, true, referenceSize);
    write(label, false, labelSize);
}

// Keeps the start point's y between top + 40 and bottom, and its x between left + 25 and right -
// 50. The lower limit is applied first, so in an area too small for both the upper one wins: top
// 100 and bottom 120 turn y 50 into 140 and then 120.
void CBoxObject::PlaceInArea(const platform::Rect& area, platform::Point point) {
    std::int32_t y = point.y;
    if (y < std::int64_t{area.top} + 40) {
        y = ClampCoordinate(std::int64_t{area.top} + 40);
    }
    if (y > area.bottom) {
        y = area.bottom;
    }
    SetPoints({start_.x, y}, end_, true, true);
    std::int32_t x = point.x;
    if (x < std::int64_t{area.left} + 25) {
        x = ClampCoordinate(std::int64_t{area.left} + 25);
    }
    if (x > std::int64_t{area.right} - 50) {
        x = ClampCoordinate(std::int64_t{area.right} - 50);
    }
    // Passes on start_.y as the first call left it, so the height just set is kept while x
    // changes. The end point is handed back unchanged both times.
    SetPoints({x, start_.y}, end_, true, true);
}

std::wstring CBoxObject::GetLabelExportText() const {
    if (kind_ == 706) {
        return GetLabel();
    }
    // The separator is written even if both parts are empty, so these kinds fill two fields, where
    // kind 706 above fills one.
    return FormatComponentReference(GetCircuitName()) + L";" + GetLabel();
}

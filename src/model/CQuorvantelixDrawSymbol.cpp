// The element's symbol: the bitmap drawn along its line (scaled or stretched,
// mirrored, turned, tinted), its icon, its default length, and the hit region
// with its helpers.
#include "model/CQuorvantelixDraw.h"

#include "common/Geometry.h"
#include "common/SymbolPictures.h"
#include "common/SymbolResources.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Point;

namespace {

// A turn by three quarters: the icons of some symbols stand upright in the diagram.
constexpr double kThreeQuarterTurn = 4.71238898038469;

// The largest side a drawn symbol may take, above the page's diagonal of 1653 units.
constexpr double kMaxSymbolSide = 2048.0;

// The resource of the icon for kind 796, which has no diagram symbol of its own.
constexpr std::int32_t kIconOf796 = 536;

// The shared picture of a symbol drawn from its resource as it is.
constexpr std::uint32_t kResourcePicture = 0;

bool IsWallKind(std::int32_t kind) {
    return kind == CQuorvantelixDraw::kKindStraightWall || kind == CQuorvantelixDraw::kKindRoundWall;
}

// The element has been given points: a new one stands at (-1, -1) until it is placed.
bool IsPlaced(Point start) {
    return start.x != -1 || start.y != -1;
}

// (trunc(sin θ · d), trunc(cos θ · d)): d units across a line of angle θ, toward
// the top of a symbol standing on it.
Point Across(double angle, double d) {
    return {TruncateCoordinate(std::sin(angle) * d), TruncateCoordinate(std::cos(angle) * d)};
}

Point Minus(Point p, Point q) {
    return {ClampCoordinate(std::int64_t{p.x} - q.x), ClampCoordinate(std::int64_t{p.y} - q.y)};
}

// The gates and windows keep their picture's height when stretched to their line.
bool KeepsHeight(std::int32_t kind) {
    return kind == 379 || kind == 381;
}

// How many page readers defer the symbols they rebuild (SymbolDeferral).
thread_local std::int32_t gDeferrals = 0;

} // namespace

SymbolDeferral::SymbolDeferral() {
    ++gDeferrals;
}

SymbolDeferral::~SymbolDeferral() {
    --gDeferrals;
}

bool SymbolDeferral::Active() {
    return gDeferrals > 0;
}

void CQuorvantelixDraw::LoadSymbolBitmap() {
    if (IsWallKind(kind_)) {
        // A wall has no symbol; its region is the wall's own shape.
        RebuildWallRegion();
        return;
    }
    const double angle = GetAngle();
    double scale = GetSymbolScale();
    // The sizes of the picture, without making it: an unknown kind has none.
    platform::Size size = SymbolResourceSize(kind_);
    if (size.cx <= 0 || size.cy <= 0) {
        size = {};
    }
    bitmapHeight_ = size.cy;
    bitmapWidth_ = size.cx;
    const bool hasSymbol = size.cx > 0;
    // A kind without a picture keeps empty bitmaps and is not stretched: its
    // width of 0 would give an infinite factor.
    if (!IsSizedSymbol() && hasSymbol) {
        scale = PointDistance(start_, end_) / bitmapWidth_;
    }
    // No page needs a symbol larger than its diagonal; a line that long comes
    // from a damaged file, and its picture would take more memory than every
    // page of the project. It is left without one, as a factor of 0 leaves it.
    if (hasSymbol && (scale * bitmapWidth_ > kMaxSymbolSide || scale * bitmapHeight_ > kMaxSymbolSide)) {
        scale = 0.0;
    }

    // The line takes the width of a symbol at the project's symbol size.
    // Without a picture (no resource, or a factor of 0) there is no width to
    // take, and the element keeps its length rather than shrink onto its
    // start. A symbol stretched to its line already has the line's length:
    // its picture's whole pixels would only shorten a slanted line, again at
    // every load of its page.
    if (IsPlaced(start_) && hasSymbol && IsSizedSymbol()) {
        platform::Size scaled = size;
        if (scale != 1.0) {
            scaled = SharedScaledSymbolSize({kind_, kResourcePicture}, LoadSymbolResource(kind_), scale,
                                            KeepsHeight(kind_), true);
        }
        if (scaled.cx > 0 && scaled.cy > 0) {
            SetLength(scaled.cx, false);
        }
    }
    // The band is built for a placed symbol and always for the doors, gates
    // and windows; an unplaced one keeps its region.
    FinishSymbolRebuild(scale, angle, kind_ == 377 || KeepsHeight(kind_) || IsPlaced(start_));
}

void CQuorvantelixDraw::MakeSymbol() const {
    const platform::Bitmap loaded = LoadSymbolResource(kind_);
    // Every symbol shares its pictures with every symbol of its kind that
    // shows the same: at the project's symbol size, or stretched to a line of
    // the same length (each door of one width), mirrored and turned alike.
    const SymbolPictureKey key{kind_, kResourcePicture};
    const bool keepHeight = KeepsHeight(kind_);
    const double scale = SymbolScale();
    const std::int32_t h = SharedScaledSymbol(key, loaded, scale, keepHeight, true).GetAnchor().y;
    CDisplayedBitmap displayed = SharedTurnedSymbol(key, loaded, scale, keepHeight, true, mirrored_, SymbolAngle());
    if (colour_ != 0) {
        displayed.TintNonWhitePixels(colour_);
    }

    if (kind_ == 405 || kind_ == 521 || kind_ == 524) {
        ShowSymbol(std::move(displayed),
                   SharedSymbolPicture({kind_, kUprightIconPicture},
                                       [&] {
                                           CDisplayedBitmap icon;
                                           icon.CreateRotatedCopy(CDisplayedBitmap(loaded), kThreeQuarterTurn);
                                           return icon;
                                       }),
                   false);
    } else if (kind_ == 796) {
        ShowSymbol(std::move(displayed), CDisplayedBitmap(LoadSymbolResource(kIconOf796)), true);
    } else {
        ShowSymbol(std::move(displayed), CDisplayedBitmap(loaded), true);
    }

    if (KeepsHeight(kind_)) {
        MakeBand(14, 14, mirrored_);
    } else if (kind_ == 377) {
        MakeBand(std::max(h, 16), 16, mirrored_);
    } else if (IsPlaced(start_)) {
        MakeBand(std::max(h, 6), 0, mirrored_);
    }
}

void CQuorvantelixDraw::FinishSymbolRebuild(double scale, double angle, bool replacesRegion) {
    const bool defer = replacesRegion && SymbolDeferral::Active();
    if (!defer) {
        // The symbol as it stands, for the region that stays and the anchor
        // an attached icon keeps.
        EnsureSymbol();
    }
    iconAnchor_ = IconAnchorBeforeRebuild();
    keepsIconAnchor_ = false;
    symbolScale_ = scale;
    symbolAngle_ = angle;
    if (defer) {
        symbolState_ = SymbolState::kPending;
        return;
    }
    symbolState_ = SymbolState::kMade;
    MakeSymbol();
}

void CQuorvantelixDraw::MakeSymbolNow() const {
    if (symbolState_ == SymbolState::kBorrowed) {
        const CQuorvantelixDraw& source = *borrowedFrom_;
        source.EnsureSymbol();
        symbolState_ = SymbolState::kMade;
        displayedBitmap_ = source.displayedBitmap_;
        iconBitmap_ = source.iconBitmap_;
        region_ = source.region_;
        region_.Offset(borrowedShift_.x, borrowedShift_.y);
        return;
    }
    // Made before the make runs: nothing the make asks can start it again.
    symbolState_ = SymbolState::kMade;
    MakeSymbol();
}

void CQuorvantelixDraw::ShowSymbol(CDisplayedBitmap displayed, CDisplayedBitmap icon, bool attachIcon) const {
    if (attachIcon || keepsIconAnchor_) {
        icon.SetAnchor(iconAnchor_);
    }
    displayedBitmap_ = std::move(displayed);
    iconBitmap_ = std::move(icon);
}

platform::Point CQuorvantelixDraw::IconAnchorBeforeRebuild() const {
    switch (symbolState_) {
    case SymbolState::kMade:
        return iconBitmap_.GetAnchor();
    case SymbolState::kBorrowed:
        return borrowedFrom_->IconAnchorBeforeRebuild();
    case SymbolState::kPending:
        break;
    }
    if (keepsIconAnchor_) {
        return iconAnchor_;
    }
    EnsureSymbol();
    return iconBitmap_.GetAnchor();
}

void CQuorvantelixDraw::BorrowSymbol(const CQuorvantelixDraw& source) {
    // The source's own symbol, never one it borrows.
    if (source.symbolState_ == SymbolState::kBorrowed) {
        source.EnsureSymbol();
    }
    symbolState_ = SymbolState::kBorrowed;
    borrowedFrom_ = &source;
    borrowedShift_ = {};
}

void CQuorvantelixDraw::OwnBorrowedSymbol() {
    const CQuorvantelixDraw& source = *borrowedFrom_;
    // A record that rebuilt nothing has the source's angle and length, so its
    // own symbol is made at the source's scale and angle. A symbol that was
    // never rebuilt (no picture sizes) has no picture to tint.
    if (colour_ != source.colour_ && bitmapWidth_ >= 0) {
        FinishSymbolRebuild(source.symbolScale_, source.symbolAngle_,
                            kind_ == 377 || KeepsHeight(kind_) || IsPlaced(start_));
        return;
    }
    MakeSymbolNow();
}

void CQuorvantelixDraw::ShiftRegion(std::int32_t dx, std::int32_t dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    if (symbolState_ == SymbolState::kBorrowed && borrowedShift_ == Point{}) {
        borrowedShift_ = {dx, dy};
        return;
    }
    EnsureSymbol();
    region_.Offset(dx, dy);
}

void CQuorvantelixDraw::SetSymbolBitmaps(CDisplayedBitmap displayed, CDisplayedBitmap icon) {
    EnsureSymbol();
    displayedBitmap_ = std::move(displayed);
    iconBitmap_ = std::move(icon);
}

void CQuorvantelixDraw::SetIconBitmap(CDisplayedBitmap icon) {
    EnsureSymbol();
    iconBitmap_ = std::move(icon);
}

void CQuorvantelixDraw::BuildLineRegion(std::int32_t a, std::int32_t b) {
    EnsureSymbol();
    MakeBand(a, b, mirrored_);
}

void CQuorvantelixDraw::MakeBand(std::int32_t a, std::int32_t b, bool mirrored) const {
    Point p0 = start_;
    Point p1 = end_;
    static constexpr std::wstring_view kEarthDisconnector = L"Aardingsonderbreker";
    if (typeName_ == kEarthDisconnector) {
        // An earth disconnector is drawn wider than its line.
        p0.x = ClampCoordinate(std::int64_t{p0.x} - 2);
        p1.x = ClampCoordinate(std::int64_t{p1.x} + 2);
    }
    const double angle = GetAngle();
    const Point side = Across(angle, mirrored ? -a : a);
    // The four corners go into a buffer kept for the next band: every symbol
    // read builds one, and none needs a fresh allocation for its corners.
    thread_local std::vector<Point> corners;
    if (b == 0) {
        corners.assign({p0, p1, Minus(p1, side), Minus(p0, side)});
    } else {
        const Point other = Across(angle, mirrored ? b : -b);
        corners.assign({Minus(p0, side), Minus(p1, side), Minus(p1, other), Minus(p0, other)});
    }
    region_ = platform::Region::FromPolygon(corners);
}

void CQuorvantelixDraw::ApplyDefaultLength(std::int32_t length, bool centre, bool rebuild) {
    const double current = PointDistance(start_, end_);
    if (IsFloorplanKind()) {
        // A floor-plan element only grows to the length; a text takes it exactly.
        if (!(length > current || kind_ == kKindText)) {
            if (rebuild && kind_ != kKindNone) {
                LoadSymbolBitmap();
            }
            return;
        }
    } else {
        length = TruncateCoordinate(SymbolResourceSize(kind_).cx * GetSymbolScale()) + 1;
    }
    if (start_ == end_) {
        const Point at = start_;
        if (centre) {
            const std::int32_t half = length / 2;
            SetPoints(at, {ClampCoordinate(std::int64_t{at.x} + half), at.y}, false, false);
            SetPoints({ClampCoordinate(std::int64_t{at.x} - half), at.y},
                      {ClampCoordinate(std::int64_t{at.x} + half), at.y}, rebuild, true);
        } else {
            SetPoints(at, {ClampCoordinate(std::int64_t{at.x} + length), at.y}, rebuild, true);
        }
        return;
    }
    SetLength(length, rebuild);
}

void CQuorvantelixDraw::RebuildWallRegion() {
    if (auto* wall = dynamic_cast<Wall*>(this)) {
        wall->RebuildRegion();
        return;
    }
    // An element of a wall kind that is no Wall has no arc or thickness of its
    // own: it is hit as a thin straight wall.
    Wall wall;
    wall.SetPoints(start_, end_, false, false);
    wall.RebuildRegion();
    wall.CopyRegionTo(RegionForWriting());
}

void CQuorvantelixDraw::OffsetRegion(std::int32_t dx, std::int32_t dy) {
    SendUndoSnapshot();
    ShiftRegion(dx, dy);
}

void CQuorvantelixDraw::ExtendBounds(std::int32_t& left, std::int32_t& right, std::int32_t& top,
                                     std::int32_t& bottom) const {
    const platform::Rect box = GetRegionBox();
    left = std::min(left, box.left);
    right = std::max(right, box.right);
    top = std::min(top, box.top);
    bottom = std::max(bottom, box.bottom);
}

void CQuorvantelixDraw::CollectIfInside(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect) {
    const platform::Rect box = GetRegionBox();
    if (rect.Contains({box.left, box.top}) && rect.Contains({box.right, box.bottom})) {
        found.push_back(this);
    }
}

void CQuorvantelixDraw::GetOffsetCorners(Point points[4], std::int32_t d) const {
    const Point offset = Across(GetAngle(), d);
    points[2] = Minus(points[1], offset);
    points[3] = Minus(points[0], offset);
}

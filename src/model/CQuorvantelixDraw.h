#pragma once

// The base of every element drawn on a page: the floor-plan fittings, texts
// and fixed constructions (plain CQuorvantelixDraw objects), the walls, and
// through their own bases every plan symbol and box component. An element is
// a line from a start point to an end point in page units (y pointing down);
// its symbol bitmap lies along that line and its hit region is a band around
// it. Its kind is also its symbol's resource id and decides its family.
//
// Pages hold elements by value and copy them freely; no element points to
// itself. The setters take the undo snapshot first: when NeedsUndoSnapshot
// holds, the view is asked to record a copy of the element as it still is
// (ViewMessages::OnUndoSnapshot). Setters with a notify flag then tell the
// view (OnElementChanged), so that linked parts follow. With no view
// installed a setter only changes the element. Copies record nothing: a copy
// suspends recording for its run and puts back what it found at its end.
//
// Each element stores itself as one line of ";"-ended fields. The readers
// take their fields from the front of a line (a view they advance), so that
// a derived class reads its own fields and hands the rest on; they never fail.
//
// A symbol's rebuild sets its sizes and length at once (the length is saved)
// but, while a page is read (SymbolDeferral), leaves its picture, icon and
// hit region to be made when they are first asked for: a page of two
// thousand symbols opens without making what it may never draw. They are
// made from the state the element holds then, and the scale and angle the
// rebuild fixed; a change to anything they are made from (the points, kind,
// mirror, tint, type, the control flags and what a family composes its
// picture from) makes them first. Every reader goes through the getters
// below, so none sees an unmade symbol, and what it sees is what a rebuild
// made at once would have shown.

#include "common/CDisplayedBitmap.h"
#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Region.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DeviceContext;
}

class CQuorvantelixDraw {
public:
    // The special kinds; every positive kind names its symbol bitmap.
    static constexpr std::int32_t kKindNone = -1000; // no kind yet: no bitmap is ever loaded
    static constexpr std::int32_t kKindStraightWall = -1;
    static constexpr std::int32_t kKindRoundWall = -2;
    static constexpr std::int32_t kKindText = -3;              // a floor-plan text, hit on a band of its text size
    static constexpr std::int32_t kKindFixedConstruction = -6; // its copies carry no bitmaps
    static constexpr std::int32_t kKindSolarPanel = -8;
    static constexpr std::int32_t kKindDesignModule = -10; // a module on a cabinet design

    // Kind none, id -1 (none), on no page, text size 10, design row and
    // column "-1" and an empty design width.
    CQuorvantelixDraw();
    // Empty bitmaps and region, then CopyDrawAttributes of the source.
    CQuorvantelixDraw(const CQuorvantelixDraw& source);
    // Assignment is CopyDrawAttributes, which derived classes override.
    CQuorvantelixDraw& operator=(const CQuorvantelixDraw&) = delete;

    // The fourteen virtual operations, in their slot order, and the make of a
    // symbol (MakeSymbol, below). Wherever the base rebuilds its symbol or its
    // band it calls slots 3 and 4 virtually.
    virtual ~CQuorvantelixDraw();
    // Angle of the start-to-end line in radians, in [0, 2π), counter-clockwise on screen.
    virtual double GetAngle() const;
    // (end.y − start.y) / (end.x − start.x): infinite for a vertical line.
    virtual double GetSlope() const;
    // Rebuilds both bitmaps, their sizes and the hit region from the kind
    // (the bitmaps and region when first asked for, while a page is read).
    virtual void LoadSymbolBitmap();
    // The hit region as a band along the line, a units to one side and b to the other.
    virtual void BuildLineRegion(std::int32_t a, std::int32_t b);
    // Appends the geometry record: "x1;y1;x2;y2;id;" and "true;\n" or "false;\n".
    virtual void WriteLine(std::wstring& line) const;
    // Consumes the geometry record from the front of the line.
    virtual void ReadLine(std::wstring_view& line);
    // Appends the cabinet-design record: "type;id;design;row;column;width;\n".
    virtual void WriteDesignLine(std::wstring& line) const;
    // Consumes the cabinet-design record.
    virtual void ReadDesignLine(std::wstring_view& line);
    // Turns the element by an angle (radians, counter-clockwise on screen)
    // about the centre of its region, which stays where it was.
    virtual void Rotate(double angle);
    // Move both points by direction · step along y (x), unless step is
    // kNoStep, and answer whether the region's box then reaches the bound on
    // that side: bottom (right) for direction 1, top (left) for any other.
    virtual bool ShiftVertically(std::int32_t direction, const platform::Rect& bound, std::int32_t step);
    virtual bool ShiftHorizontally(std::int32_t direction, const platform::Rect& bound, std::int32_t step);
    // The type name a new element of this kind gets. Not const: a class may
    // also give the new element the attributes that go with its type.
    virtual std::wstring GetDefaultTypeName();
    // Copies every base attribute of another element, with recording suspended.
    virtual void CopyDrawAttributes(const CQuorvantelixDraw& source);

    // A shift step that moves nothing and only asks whether the bound is reached.
    static constexpr std::int32_t kNoStep = -1000;

    platform::Point GetStart() const { return start_; }
    platform::Point GetEnd() const { return end_; }
    std::int32_t GetKindId() const { return kind_; }
    std::int32_t GetId() const { return id_; }
    // The id token that other elements' id lists hold: the id and "_".
    std::wstring GetIdPrefix() const;
    std::int32_t GetPageIndex() const { return pageIndex_; }
    const std::wstring& GetTypeName() const { return typeName_; }
    std::int32_t GetTextSize() const { return textSize_; }
    std::int32_t GetGroupNumber() const { return groupNumber_; }
    bool IsMirrored() const { return mirrored_; }
    platform::Colour GetColour() const { return colour_; }
    // Where the start point lies within the displayed bitmap.
    platform::Point GetBitmapSize() const { return GetDisplayedBitmap().GetAnchor(); }
    // The symbol as drawn on the page, its icon as the single-line diagram
    // draws it, and the height of the kind's resource bitmap.
    const CDisplayedBitmap& GetDisplayedBitmap() const {
        EnsureSymbol();
        return displayedBitmap_;
    }
    const CDisplayedBitmap& GetIconBitmap() const {
        EnsureSymbol();
        return iconBitmap_;
    }
    double GetResourceBitmapHeight() const { return bitmapHeight_; }
    // The design numbers as integers from their texts' leading digits (0 when none).
    std::int32_t GetDesignRow() const;
    std::int32_t GetDesignColumn() const;
    std::int32_t GetDesignWidth() const;
    const std::wstring& GetDesignName() const { return designName_; }
    // The hit region, a band around the line in page units. Its box and its
    // tests treat right and bottom as outside, as platform::Rect does.
    const platform::Region& GetRegion() const {
        EnsureSymbol();
        return region_;
    }
    void SetRegion(const platform::Region& region) {
        EnsureSymbol();
        region_ = region;
    }
    void CopyRegionTo(platform::Region& region) const { region = GetRegion(); }
    // The bounding box of the hit region; all zero for an empty region.
    platform::Rect GetRegionBox() const { return GetRegion().BoundingBox(); }
    bool HitTest(platform::Point point) const { return GetRegion().Contains(point); }
    // Moves the hit region only (the points stay), after the undo snapshot.
    void OffsetRegion(std::int32_t dx, std::int32_t dy);
    // Widens the given bounds to take in the region's box.
    void ExtendBounds(std::int32_t& left, std::int32_t& right, std::int32_t& top, std::int32_t& bottom) const;
    // Appends the element when both corners of its region's box lie inside the
    // rectangle (right and bottom exclusive), as a rubber-band selection takes it.
    void CollectIfInside(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect);
    // Given corners 1 and 2 (points[0] and points[1]) of a segment, sets
    // corners 3 and 4 to lie d units beside them across the element's line
    // (above it for a line pointing right): a band of width d beside the segment.
    void GetOffsetCorners(platform::Point points[4], std::int32_t d) const;

    // Setters snapshot first; "notify" tells the view afterwards and "rebuild"
    // rebuilds the symbol (never for kind none). A text setter reads its
    // argument only until the field holds it, so the text may be a view into
    // a line being read, or into any element the snapshot leaves alone.
    void SetTypeName(std::wstring_view typeName, bool notify);
    void SetMirrored(bool mirrored, bool rebuild);
    void SetTextSize(std::int32_t textSize);
    void SetGroupNumber(std::int32_t groupNumber);
    // The tint shows from the next LoadSymbolBitmap on.
    void SetColour(platform::Colour colour);
    // With rebuild: kinds none and fixed construction nothing, a text its band,
    // walls their own region, every other kind its symbol.
    void SetKindId(std::int32_t kind, bool rebuild, bool notify);
    // No snapshot. An id of -1 with fresh set takes the project's next element id.
    void SetId(std::int32_t id, bool fresh);
    // No snapshot; an element on a page (index not -1) records snapshots.
    void SetPageIndex(std::int32_t pageIndex);
    // Without rebuild the region moves with the start point. With rebuild a
    // symbol is reloaded only when its angle or length changed (an appliance
    // always), otherwise its region moves too.
    void SetPoints(platform::Point start, platform::Point end, bool rebuild, bool notify);
    // Stored as decimal text.
    void SetDesignRow(std::int32_t row, bool notify);
    void SetDesignColumn(std::int32_t column, bool notify);
    void SetDesignWidth(std::int32_t width, bool notify);
    void SetDesignName(std::wstring_view designName, bool notify);

    // Both points times the factor, truncated toward zero; rebuilt and notified.
    void ScalePoints(double factor);
    // Moves the end along the line so the element gets the given length
    // (rounded half up); notifies. Coinciding points have no direction and stay.
    void SetLength(double length, bool rebuild);
    // SetLength to trunc(factor · bitmap width) + 1, rebuilt.
    void ScaleLength(double factor);
    // Moves the element so that its region's box, where it crossed an edge of
    // the rectangle, ends 15 units inside it (x first, then y, one box).
    void KeepInside(const platform::Rect& rect);
    // Moves the element by (dx, dy) when its region's box, so moved, has both
    // corners inside the rectangle (right and bottom exclusive).
    bool MoveByIfInside(std::int32_t dx, std::int32_t dy, const platform::Rect& rect);
    // Gives the element its default length, or a floor-plan element its
    // minimum length; with centre a point element grows both ways.
    void ApplyDefaultLength(std::int32_t length, bool centre, bool rebuild);

    // Texts beside a symbol on a situation plan: each routine chooses a place
    // by the direction of the line, clear of the hit region and, unless
    // page.right is 0, inside the page, and queues the text (AddDeferredText)
    // with the element's page index and id. Widths are measured in the given
    // device context at height 10, not bold.
    // The label beside the end of the symbol; tight puts it closer above a
    // symbol pointing up.
    void PlaceLabelText(const std::wstring& text, bool tight, platform::DeviceContext& dc, const platform::Rect& page);
    // An extra text (a height, a count) 8 units below where a label goes; with
    // asLabel it is placed as a tight label.
    void PlaceExtraText(const std::wstring& text, bool asLabel, platform::DeviceContext& dc,
                        const platform::Rect& page);
    // The circuit designation (or type) beside the symbol, centred along a
    // horizontal one; alternative uses PlaceCircuitTextAlt unless the symbol
    // lies near the horizontal pointing right.
    void PlaceCircuitText(const std::wstring& text, bool alternative, platform::DeviceContext& dc,
                          const platform::Rect& page);
    // The circuit text 8 units higher; tight brings it closer above.
    void PlaceCircuitTextAlt(const std::wstring& text, bool tight, platform::DeviceContext& dc,
                             const platform::Rect& page);
    // A short text at the centre of the hit region; offset first moves the
    // centre 9 scaled units across the line (down for a symbol pointing right).
    void PlaceCentreText(const std::wstring& text, bool offset, platform::DeviceContext& dc);
    // Moves x by 2 units at a time (left or right) while the strip 2 to 6 units
    // below y under a text of that width meets the hit region.
    void SlideTextOffRegion(std::int32_t& x, std::int32_t y, std::int32_t width, bool left) const;

    // The element as a module on a cabinet design: module pitch, row pitch and
    // the design's origin in page units. A module is 44 units high and starts
    // half a pitch after the row's 20-unit margin.
    platform::Rect GetDesignRect(double modulePitch, double rowPitch, platform::Point origin) const;
    // The module on screen: its rectangle with the current pen on white, and its
    // type name centred, bold, cut from its end to fit.
    void DrawDesignModule(double modulePitch, double rowPitch, platform::Point origin, platform::DeviceContext& dc);
    // The module on a printed design: its two side lines from y0 to y0 + height
    // (the right one stepped by whole pitches while it stays before rightLimit)
    // and its type name in lines broken at any character.
    void DrawDesignModuleForPrint(double pitch, std::int32_t x0, std::int32_t y0, std::int32_t height,
                                  std::int32_t rightLimit, platform::DeviceContext& dc);
    // Keeps the element on its row when row `from` of its design moves to row
    // `to`: the rows between shift by one. Changes go through SetDesignRow with notify.
    void MoveDesignRow(const std::wstring& designName, std::int32_t from, std::int32_t to);

    // The element's family, from tables of kinds.
    bool IsPlugKind() const;
    bool IsLightPointKind() const;
    bool IsMachineKind() const; // an appliance
    bool IsManualSwitchKind() const;
    bool IsSwitchKind() const;
    bool IsDisconnectorKind() const;
    bool IsAccessoryKind() const;
    bool IsAlarmKind() const;
    bool IsProtectionKind() const;
    bool IsSELVModuleKind() const;
    bool IsExternalElementKind() const;
    // Kinds that switch other elements.
    bool IsSwitchingKind() const;
    bool IsFloorplanKind() const;
    // Drawn at the project's symbol size instead of stretched to its line.
    bool IsSizedSymbol() const;
    // How the element stands to a wall: -1 set into it, 0 on it, 1 against
    // it, 3 at a distance, -100 not bound to a wall.
    std::int32_t GetWallOffset() const;
    // The project's symbol size / 100 for a sized symbol (the default 70 when
    // the size is 0 or below), else 1.
    double GetSymbolScale() const;

    // A box component's start point moved by (dx, dy), its end point (-1, -1);
    // rebuilt and notified.
    void MoveStartBy(std::int32_t dx, std::int32_t dy);
    // Where a point lies on a box component: -1 in its body (the region's box
    // without its top 31 units), 1 in the top band of a protection device,
    // supply or gateway (the box without its bottom 31 units), else 0.
    std::int32_t HitTestBoxParts(std::int32_t x, std::int32_t y) const;

    // Floor-plan record: "x1;y1;x2;y2;text size;group;id;type;\n".
    void WriteFloorplanLine(std::wstring& line) const;
    void ReadFloorplanLine(std::wstring_view& line);

    // True when recording is active, the element is on a page, has an id and
    // holds no entry other than an addition in the undo step being built.
    bool NeedsUndoSnapshot() const;

    // For the page readers, which read each record of a section into a new
    // element of the list. A record read on from the one before it finds
    // what that one left, as if one element had read them all: its points,
    // kind, type, mirror, tint, text size and group, the sizes of its picture
    // and its symbol, shown as the one before it shows it, moved as its own
    // region is moved, until it is rebuilt. Every other field a record reads
    // whole, or no record changes. The previous element must stay as it is,
    // and alive, until the record is read and settled.
    void TakeRecordState(const CQuorvantelixDraw& previous);
    // The element as a copy of the one that read the record would be: its
    // design numbers as the numbers write them, its icon at the anchor a new
    // element's icon has, and its symbol its own, in the tint it read: a record
    // that rebuilt nothing shows the one before's symbol in its own tint.
    void SettleRecord();

protected:
    // Asks the view for a snapshot when one is due; call before every change.
    void SendUndoSnapshot();
    // Tells the view that the element's shared attributes changed.
    void SendElementChanged();

    // Called before anything the symbol is made from changes: a symbol still
    // to be made is made first, from the state it was rebuilt with.
    void BeforeSymbolInputChange() {
        if (symbolState_ == SymbolState::kPending) {
            MakeSymbolNow();
        }
    }
    // The end of a rebuild, once the sizes and the length are set: the
    // picture, icon and band are made (now, or while a page is read when first
    // asked for) with the scale and angle given. replacesRegion: the make
    // builds the band; otherwise the region stays as it was.
    void FinishSymbolRebuild(double scale, double angle, bool replacesRegion);
    // The make of a rebuild (FinishSymbolRebuild), run once per rebuild: the
    // picture, icon and band from the element's state, the scale and angle the
    // rebuild fixed (SymbolScale, SymbolAngle), through ShowSymbol and
    // MakeBand only; the sizes and the length were set by the rebuild.
    virtual void MakeSymbol() const;
    double SymbolScale() const { return symbolScale_; }
    double SymbolAngle() const { return symbolAngle_; }
    // The made picture and icon. attachIcon: the icon keeps the anchor the
    // element's icon had, as CDisplayedBitmap::Attach keeps it.
    void ShowSymbol(CDisplayedBitmap displayed, CDisplayedBitmap icon, bool attachIcon) const;
    // The band of BuildLineRegion as the made region; mirrored gives its side.
    void MakeBand(std::int32_t a, std::int32_t b, bool mirrored) const;
    // The region to change in place (a wall, a panel, a block builds its own).
    platform::Region& RegionForWriting() {
        EnsureSymbol();
        return region_;
    }
    // Both bitmaps of a symbol rebuilt at once (the box components).
    void SetSymbolBitmaps(CDisplayedBitmap displayed, CDisplayedBitmap icon);
    void SetIconBitmap(CDisplayedBitmap icon);

    double bitmapHeight_ = -1.0; // of the kind's resource bitmap
    double bitmapWidth_ = -1.0;
    platform::Point start_;
    platform::Point end_;
    bool mirrored_ = false;
    std::int32_t kind_ = kKindNone;
    std::wstring typeName_;
    std::int32_t textSize_ = 10;
    std::int32_t groupNumber_ = 0;
    std::int32_t id_ = -1;
    std::int32_t pageIndex_ = -1;
    platform::Colour colour_ = 0; // tint of the non-white pixels; 0 is none
    std::wstring designRow_;
    std::wstring designColumn_;
    std::wstring designName_;
    std::wstring designWidth_;

private:
    // Made (the bitmaps and region hold the symbol), pending (made when first
    // asked for, from the element's state), or borrowed (the symbol of
    // borrowedFrom_, its region moved by borrowedShift_).
    enum class SymbolState : std::uint8_t { kMade, kPending, kBorrowed };

    void EnsureSymbol() const {
        if (symbolState_ != SymbolState::kMade) {
            MakeSymbolNow();
        }
    }
    void MakeSymbolNow() const;
    // Shows the source's symbol, moved as this element's region is moved, until the next rebuild.
    void BorrowSymbol(const CQuorvantelixDraw& source);
    // Makes the borrowed symbol the element's own: the source's, or, when the
    // element's tint is another, one made anew in its tint at the scale and
    // angle of the source's, its sizes and its line left as they are.
    void OwnBorrowedSymbol();
    // Moves the hit region; a borrowed region takes its first move without being made.
    void ShiftRegion(std::int32_t dx, std::int32_t dy);
    // The anchor an icon that a make attaches keeps.
    platform::Point IconAnchorBeforeRebuild() const;

    // Walls build their region from their own shape.
    void RebuildWallRegion();

    // The measures a text placement starts from: the text's width, the angle,
    // the symbol scale and the points at the symbol's height above end and start.
    struct TextFrame;
    TextFrame MeasureTextFrame(const std::wstring& text, platform::DeviceContext& dc) const;
    // The page test that ends a placement: a text that would cross the page's
    // right or left edge (10 units in) is pushed inside when its angle is in
    // the routine's exempt class, else moved to the other side of the symbol,
    // k units down, and slid clear of it.
    void PlaceOnPage(std::int32_t& x, std::int32_t& y, const TextFrame& frame, bool exempt, std::int32_t k,
                     const platform::Rect& page) const;
    // Queues a text placed beside the symbol.
    void QueueSymbolText(const std::wstring& text, std::int32_t x, std::int32_t y) const;
    // Moves both points by (dx, dy) through SetPoints.
    void MoveBy(std::int64_t dx, std::int64_t dy, bool rebuild, bool notify);

    mutable CDisplayedBitmap displayedBitmap_; // as drawn on the page: scaled, mirrored, turned, tinted
    mutable CDisplayedBitmap iconBitmap_;      // as the single-line diagram draws it
    mutable platform::Region region_;
    mutable SymbolState symbolState_ = SymbolState::kMade;
    // A pending icon shows at iconAnchor_ (a copy keeps its own anchor, an
    // attached icon the one it had) when keepsIconAnchor_.
    bool keepsIconAnchor_ = false;
    platform::Point iconAnchor_;
    // Fixed by the last rebuild: the scale its picture is made at and the
    // angle of the line it was turned to.
    double symbolScale_ = 1.0;
    double symbolAngle_ = 0.0;
    const CQuorvantelixDraw* borrowedFrom_ = nullptr;
    platform::Point borrowedShift_;
};

// While one lives, the rebuilds of the symbols leave their pictures, icons and
// hit regions to be made when first asked for (the page readers hold one while
// they read a page's records). Nested scopes are allowed.
class SymbolDeferral {
public:
    SymbolDeferral();
    ~SymbolDeferral();
    SymbolDeferral(const SymbolDeferral&) = delete;
    SymbolDeferral& operator=(const SymbolDeferral&) = delete;
    static bool Active();
};

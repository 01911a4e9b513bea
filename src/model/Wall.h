#pragma once

// One straight or round wall of a floor plan, cable-route plan or block
// diagram: a drawn element with the centre of its arc and its thickness. A
// wall whose arc centre is (0, 0) is straight (kind -1); any other centre
// makes it the arc of the circle through its start around that centre, on the
// side of the chord start->end toward (dy, -dx) (kind -2). A thin wall is an
// inner wall, a thick one an outer wall.
//
// A wall builds its own hit region; the element base has every wall-kind
// element rebuild it here instead of building a symbol band. The other
// elements use walls as temporary values for the strips along a segment.

#include "model/CQuorvantelixDraw.h"

#include <cstdint>
#include <string>
#include <string_view>

// The direction of a wall or a line: vertical, or the slope of a line that is not.
struct WallDirection {
    bool vertical = false;
    double slope = 0.0;
};

class Wall : public CQuorvantelixDraw {
public:
    // Straight (centre (0, 0)), thin, with the base's defaults.
    Wall();
    // The arc centre and the thickness, then every base attribute; records nothing.
    Wall(const Wall& source);
    ~Wall() override;
    void CopyFrom(const Wall& source);

    platform::Point GetArcCenter() const { return arcCenter_; }
    bool IsThin() const { return thin_; }
    // Both take the undo snapshot first. The kind is left as it is.
    void SetArcCenter(platform::Point centre, bool rebuild);
    // Always rebuilds the region.
    void SetThin(bool thin);

    // Appends the wall line: arc centre, start, end and id, each "%ld;", then
    // "true;" for a thin wall or "false;" and a line break.
    void WriteLine(std::wstring& line) const override;
    // Consumes a wall line from the front: a stored id of -1 takes a fresh id,
    // every id raises the project's counter, anything but "true" gives a thick
    // wall, and the kind (round when the centre is not (0, 0)) rebuilds the region.
    void ReadLine(std::wstring_view& line) override;

    // Vertical when start and end share x, else the slope of the line.
    WallDirection GetDirection() const;
    // Vertical for vertical, else a slope within 0.12 of the wall's.
    bool IsParallelTo(const WallDirection& direction) const;

    // The direction of the wall's line, the same for both ways along it:
    // π/2 when vertical, else in [0, π/2] ∪ (3π/2, 2π), 0 within about a degree
    // of the horizontal.
    double GetLineAngle() const;
    // The four corners, in polygon order, of the strip of the given width along
    // the segment: centred on it (width to each side), or with oneSide from the
    // segment to the side (dy, -dx) only. orderByX takes the segment from its
    // left end. A wall of length 0 has all four corners on its start.
    void GetStripCorners(platform::Point out[4], std::int32_t width, bool oneSide, bool orderByX) const;
    // The target becomes this wall lengthened by the distance along its own
    // line, at its end or at both ends, with this wall's thickness and centre.
    void MakeExtendedCopy(std::int32_t distance, Wall& target, bool bothEnds) const;
    // Adds to the region the strip of the given width along the wall lengthened
    // by that width (half of it with halveExtension) at both ends.
    void AddStripToRegion(platform::Region& region, std::int32_t width, bool oneSide, bool halveExtension) const;
    // Replaces the region by the band of the given half-width along the wall:
    // a strip for a straight wall (not lengthened), the part of the ring around
    // the arc on the arc's side of the chord for a round one.
    void BuildRegion(platform::Region& region, std::int32_t halfWidth) const;
    // The hit region: the band of half-width 6 for a thin wall, 10 for a thick one.
    void RebuildRegion();

    // Whether a point lies on the wall: within 4 units of a thin wall, 10 of
    // a thick one; a straight wall's band also reaches that far past its ends.
    bool ContainsPoint(platform::Point point) const;
    // Whether an element stands on the wall, in a band that grows with the
    // element's distance from walls: its hit region meets the band (useRegion,
    // for elements beside the wall), or both its points lie in it (always for
    // doors, windows and gates).
    bool ContainsElement(const CQuorvantelixDraw& element, bool useRegion) const;

    // Moves the wall, and a round wall's centre, by direction × distance along
    // x (y); a distance of kNoStep moves nothing.
    void MoveHorizontally(std::int32_t direction, std::int32_t distance);
    void MoveVertically(std::int32_t direction, std::int32_t distance);

    // Sets an element onto the wall: turned to the wall's direction (the
    // smallest turn), onto its line, and for offset > 0 moved beside it to the
    // left of its own direction. Offset is the element's wall-placement class
    // (-1 set into the wall). The answer is the side decision: the cursor lies
    // on the element's other side; with allowTurn the element was turned over
    // to the cursor's side.
    bool AlignElementToStraightWall(CQuorvantelixDraw& element, std::int32_t offset, bool allowTurn,
                                    std::int32_t cursorX, std::int32_t cursorY) const;
    // The same onto a round wall: the element becomes the chord of the arc
    // piece under it, nearest its own direction. With offset -1 an element
    // further than 25 units from that chord is not moved, and the answer is
    // then its mirror flag.
    bool AlignElementToRoundWall(CQuorvantelixDraw& element, platform::Point cursor, std::int32_t offset,
                                 bool allowTurn) const;

private:
    // Records a copy of the wall as it still is in the undo step, when one is due.
    void RecordUndoSnapshot();

    platform::Point arcCenter_;
    bool thin_ = true;
};

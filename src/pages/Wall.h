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

private:
    // Records a copy of the wall as it still is in the undo step, when one is due.
    void RecordUndoSnapshot();

    platform::Point arcCenter_;
    bool thin_ = true;
};

/*
 * Keeps the walls of a page joined up: a new wall is merged with walls along its line, its ends
 * are pulled onto neighbours they nearly touch, and walls ending on a moved wall follow it.
 * AddWall goes through ConnectWall to MergeCollinear, then to JoinWall for a straight wall or
 * SnapRoundWall for a round one. RebuildRegion closes the pass, because the steps before it leave
 * the union out of date. Walls are named by their list index, so a removal shifts the later ones,
 * and joinCandidates_ and the index handed back are corrected for that.
 */
#include "pages/Walls.h"

#include "common/Geometry.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>

using platform::Point;
using platform::Rect;
using platform::Region;

namespace {

bool IsRound(const Wall& wall) {
    return wall.GetArcCenter() != Point{};
}

// A wall without length passes this test and IsHorizontal alike. For a round wall it tells about
// the chord between its ends, not the arc.
bool IsVertical(const Wall& wall) {
    return wall.GetStart().x == wall.GetEnd().x;
}

bool IsHorizontal(const Wall& wall) {
    return wall.GetStart().y == wall.GetEnd().y;
}

// The box of the wall's two points, or for a round wall of its whole circle,
// grown by a margin: no band of up to that reach can hold a point outside it.
// The neighbour lookups test this before they build a band.
bool IsNear(const Wall& wall, Point point, std::int64_t margin) {
    // The sums are 64-bit, so a radius or margin added to a coordinate near the limit does not
    // wrap.
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    if (IsRound(wall)) {
        const std::int64_t r = std::llround(PointDistance(wall.GetArcCenter(), wall.GetStart()));
        left = wall.GetArcCenter().x - r;
        right = wall.GetArcCenter().x + r;
        top = wall.GetArcCenter().y - r;
        bottom = wall.GetArcCenter().y + r;
    } else {
        left = std::min(wall.GetStart().x, wall.GetEnd().x);
        right = std::max(wall.GetStart().x, wall.GetEnd().x);
        top = std::min(wall.GetStart().y, wall.GetEnd().y);
        bottom = std::max(wall.GetStart().y, wall.GetEnd().y);
    }
    return point.x >= left - margin && point.x <= right + margin && point.y >= top - margin &&
           point.y <= bottom + margin;
}

// The band of half-width 5 around a wall lengthened by 10 at both ends, in
// which the collinear merge looks for a touching end.
Region TouchBand(const Wall& wall) {
    Wall longer;
    wall.MakeExtendedCopy(10, longer, true);
    Region band;
    longer.BuildRegion(band, 5);
    return band;
}

} // namespace

Walls::Walls() = default;

// joinCandidates_ and addingWallId_ are left out: they mean something only in the middle of an
// AddWall on the source. The assignment below resets them for the same reason.
Walls::Walls(const Walls& other)
    : unionRegion_(other.unionRegion_), unionPending_(other.unionPending_), wallList_(other.wallList_) {}

Walls& Walls::operator=(const Walls& other) {
    if (&other != this) {
        unionRegion_ = other.unionRegion_;
        unionPending_ = other.unionPending_;
        wallList_.clear();
        for (const Wall& wall : other.wallList_) {
            wallList_.push_back(wall);
        }
        joinCandidates_.clear();
        addingWallId_ = -1;
    }
    return *this;
}

Walls::~Walls() {
    EmptyFromBack(wallList_);
}

Wall* Walls::GetWall(std::int32_t index) {
    MakePendingUnion();
    return ElementAt(wallList_, index);
}

const Wall* Walls::GetWall(std::int32_t index) const {
    return ElementAt(wallList_, index);
}

// Returns the index of the wall that now stands for the new one, which need not be the last. With
// four walls on the page, a straight wall merged into wall 1 gives 1 and the page still has four.
// With page index -1 the wall is only appended, without joining, and freshId has no effect.
std::int32_t Walls::AddWall(const Wall& wall, std::int32_t pageIndex, bool freshId) {
    const std::int32_t count = GetCount();
    Wall copy(wall);
    std::int32_t result = count;
    if (pageIndex == -1) {
        wallList_.push_back(copy);
        RebuildRegion();
    } else {
        if (freshId) {
            copy.SetId(-1, true);
        }
        // The removal methods compare against this id, so a new wall that is merged away leaves no
        // removal record for a wall the undo step never saw as added.
        addingWallId_ = copy.GetId();
        // The new wall joins while it is on no page: its own changes need no
        // snapshots (it is recorded as added), and when it merges into another
        // wall nothing of it stays in the step.
        copy.SetPageIndex(-1);
        wallList_.push_back(copy);
        result = count;
        ConnectWall(result, count + 1);
        // The last wall has the new id only if the new wall was not merged into another; otherwise
        // the last one is an older wall, which must keep its page index and must not be recorded
        // as added.
        if (!wallList_.empty() && wallList_.back().GetId() == copy.GetId()) {
            wallList_.back().SetPageIndex(pageIndex);
        }
    }
    if (IsUndoRecordingActive() && !wallList_.empty() && wallList_.back().GetId() == copy.GetId()) {
        UndoManager::Instance()->RecordChange(std::make_unique<Wall>(wallList_.back()), AtomicUndo::kAdded, false);
    }
    addingWallId_ = -1;
    return result;
}

// Merging comes first because it can change both which wall index names and that wall's end
// points, and the joining works from those. The index is updated for the caller.
void Walls::ConnectWall(std::int32_t& index, std::int32_t countAfterAdd) {
    if (GetWall(index) == nullptr) {
        return;
    }
    index = MergeCollinear(index, false);
    // Asked again for the wall at the new index, which may be another one than was passed in.
    const bool straight = !IsRound(*GetWall(index));
    if (straight) {
        JoinWall(index, -1, -1, true);
    } else if (GetCount() == countAfterAdd) {
        SnapRoundWall(index);
    }
    // The whole list is checked, as the joining may also have moved ends of walls other than the
    // new one.
    if (straight) {
        // A wall without length has no direction: it gets one of 5 units.
        for (Wall& w : wallList_) {
            if (w.GetStart() == w.GetEnd()) {
                w.SetPoints(w.GetStart(), {ClampCoordinate(std::int64_t{w.GetStart().x} + 5), w.GetEnd().y}, true,
                            false);
            }
        }
    }
    RebuildRegion();
}

void Walls::RemoveWall(std::int32_t index) {
    Wall* wall = GetWall(index);
    if (wall == nullptr) {
        return;
    }
    // The copy has to be taken before the erase below.
    if (wall->GetId() != addingWallId_ && IsUndoRecordingActive()) {
        UndoManager::Instance()->RecordChange(std::make_unique<Wall>(*wall), AtomicUndo::kRemoved, true);
    }
    EraseAt(wallList_, index);
    RebuildRegion();
}

// Adds the wall as it is: no joining, no page index, no undo record.
void Walls::AppendWall(const Wall& wall) {
    wallList_.push_back(wall);
    RebuildRegion();
}

// The empty region is already the right union for an empty list, so nothing stays pending. No
// removal is recorded here.
void Walls::Clear() {
    wallList_.clear();
    unionRegion_ = Region();
    unionPending_ = false;
}

void Walls::SetPageIndex(std::int32_t pageIndex) {
    for (Wall& wall : wallList_) {
        wall.SetPageIndex(pageIndex);
    }
}

namespace {

// The walls whose neighbour band can hold a point of a square of the page,
// for the look-ups of one rebuild of the union: the box test of
// Walls::FindNearestWall passes only for the walls of the point's square,
// and a round wall, or one too long for a few squares, stands in every one.
// Each square lists its walls in the page's order.
class NeighbourGrid {
public:
    // The reach must be no smaller than the margin of the box test in ConsiderNeighbour, or a
    // look-up would miss walls that a scan of the whole list finds.
    NeighbourGrid(const std::vector<const Wall*>& walls, std::int64_t reach) {
        for (std::size_t i = 0; i < walls.size(); ++i) {
            const Wall& wall = *walls[i];
            const std::int32_t index = static_cast<std::int32_t>(i);
            const Point s = wall.GetStart();
            const Point e = wall.GetEnd();
            const std::int64_t x0 = Square(std::int64_t{std::min(s.x, e.x)} - reach);
            const std::int64_t x1 = Square(std::int64_t{std::max(s.x, e.x)} + reach);
            const std::int64_t y0 = Square(std::int64_t{std::min(s.y, e.y)} - reach);
            const std::int64_t y1 = Square(std::int64_t{std::max(s.y, e.y)} + reach);
            // A wall listed by squares takes at most 8 by 8 of them, which bounds the cost of a
            // long slanted wall. A round wall goes here because its arc can leave the box of its
            // two ends.
            if (IsRound(wall) || x1 - x0 >= kMaxSpan || y1 - y0 >= kMaxSpan) {
                everywhere_.push_back(index);
                continue;
            }
            for (std::int64_t y = y0; y <= y1; ++y) {
                for (std::int64_t x = x0; x <= x1; ++x) {
                    squares_[Key(x, y)].push_back(index);
                }
            }
        }
    }
    // The walls to try for the point, in the page's order.
    const std::vector<std::int32_t>& At(Point point) {
        // The result may refer to merged_, which the next call overwrites, so it has to be used up
        // before asking for another point.
        const auto it = squares_.find(Key(Square(point.x), Square(point.y)));
        if (it == squares_.end()) {
            return everywhere_;
        }
        merged_.clear();
        // Both lists are ascending, since the constructor goes through the walls in order, and no
        // wall is in both. The merged list is therefore in page order without repeats, and ties
        // between equally near walls fall as in FindNearestWall.
        std::merge(it->second.begin(), it->second.end(), everywhere_.begin(), everywhere_.end(),
                   std::back_inserter(merged_));
        return merged_;
    }

private:
    static constexpr std::int64_t kSide = 128;
    static constexpr std::int64_t kMaxSpan = 8;
    // Rounds down for negative values too: -1 and -128 give square -1, and -129 gives -2. Plain
    // division would put -1 and 1 into the same square 0.
    static std::int64_t Square(std::int64_t v) { return v >= 0 ? v / kSide : (v + 1) / kSide - 1; }
    // The row number fits well within 32 bits, so two different squares cannot share a key, even
    // with negative numbers.
    static std::int64_t Key(std::int64_t x, std::int64_t y) { return x * 0x100000000 + y; }

    std::map<std::int64_t, std::vector<std::int32_t>> squares_;
    std::vector<std::int32_t> everywhere_;
    std::vector<std::int32_t> merged_;
};

} // namespace

// Builds the union from the end points and thickness of the walls, not from their hit regions. The
// pointers and indices gathered here hold only while wallList_ stays unchanged.
void Walls::RebuildRegion() {
    std::vector<const Wall*> walls;
    walls.reserve(wallList_.size());
    for (const Wall& wall : wallList_) {
        walls.push_back(&wall);
    }
    NeighbourGrid grid(walls, kNeighbourReach);
    // Each wall's piece on its own, then joined two by two: a union does not
    // depend on the order it is taken in, and joining pieces of like size
    // keeps the work near the size of the result, where adding each piece to
    // the whole grew with the square of the walls.
    std::vector<Region> pieces(walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Wall& wall = *walls[i];
        const std::int32_t index = static_cast<std::int32_t>(i);
        Region& piece = pieces[i];
        if (IsRound(wall)) {
            wall.BuildRegion(piece, wall.IsThin() ? 5 : 10);
        } else if (wall.IsThin()) {
            // The strip call lengthens the wall by 5 at each end, so two thin walls meeting at a
            // corner fill it.
            wall.AddStripToRegion(piece, 5, false, false);
        } else if (HasThickNeighbourAtEnds(wall, index, walls, grid)) {
            // Lengthened into the corner it shares with a thick neighbour.
            Wall longer;
            // Lengthened by 4 here and by half of 10 in the strip call, the piece reaches 9 beyond
            // each end instead of the 5 of the branch below.
            wall.MakeExtendedCopy(4, longer, true);
            longer.AddStripToRegion(piece, 10, false, true);
        } else {
            wall.AddStripToRegion(piece, 10, false, true);
        }
    }
    // With five pieces, step 1 joins 0 with 1 and 2 with 3, step 2 joins 0 with 2, and step 4
    // joins 0 with 4. Piece 0 ends up holding everything, and a piece without a partner waits for
    // a later step.
    for (std::size_t step = 1; step < pieces.size(); step *= 2) {
        for (std::size_t i = 0; i + step < pieces.size(); i += 2 * step) {
            pieces[i].Combine(pieces[i + step], platform::RegionCombine::Union);
            // Gives up the merged piece early, so the parts and the growing union are not all held
            // to the end.
            pieces[i + step] = Region();
        }
    }
    unionRegion_ = pieces.empty() ? Region() : std::move(pieces.front());
    unionPending_ = false;
}

std::int32_t Walls::FindById(std::int32_t id) const {
    return IndexOfId(wallList_, id);
}

std::int32_t Walls::FindWallAt(Point point) const {
    std::int32_t index = 0;
    for (const Wall& wall : wallList_) {
        if (wall.HitTest(point)) {
            return index;
        }
        ++index;
    }
    return -1;
}

std::int32_t Walls::FindWallForElement(const CQuorvantelixDraw& element, bool useRegion) const {
    // An element with this offset is matched to no wall, wherever it lies.
    if (element.GetWallOffset() == -100) {
        return -1;
    }
    std::int32_t index = 0;
    for (const Wall& wall : wallList_) {
        if (wall.ContainsElement(element, useRegion)) {
            return index;
        }
        ++index;
    }
    return -1;
}

// Repeats MergeStep until nothing more joins and returns the index of the wall that is left. With
// keepCandidates the list from an earlier call is used; otherwise every wall but a is a candidate.
std::int32_t Walls::MergeCollinear(std::int32_t a, bool keepCandidates) {
    if (!keepCandidates) {
        joinCandidates_.clear();
        for (std::int32_t i = 0; i < GetCount(); ++i) {
            if (i != a) {
                joinCandidates_.push_back(i);
            }
        }
    }
    // Each step that returns true also takes a wall off the candidates, so the loop ends after at
    // most as many steps as there were candidates.
    while (MergeStep(a)) {
    }
    return a;
}

bool Walls::IsCandidate(std::int32_t index) const {
    return std::find(joinCandidates_.begin(), joinCandidates_.end(), index) != joinCandidates_.end();
}

void Walls::DropCandidate(std::int32_t index) {
    joinCandidates_.erase(std::remove(joinCandidates_.begin(), joinCandidates_.end(), index), joinCandidates_.end());
}

void Walls::RemoveMergedWall(std::int32_t index) {
    Wall* wall = GetWall(index);
    if (wall == nullptr) {
        return;
    }
    if (wall->GetId() != addingWallId_ && IsUndoRecordingActive()) {
        UndoManager::Instance()->RecordChange(std::make_unique<Wall>(*wall), AtomicUndo::kRemoved, true);
    }
    EraseAt(wallList_, index);
    // The candidates keep naming the same walls.
    DropCandidate(index);
    // After wall 2 is removed, candidates 0, 1, 3, 4 become 0, 1, 2, 3. The removed wall must be
    // dropped first, or its old index would come to stand for the wall behind it.
    for (std::int32_t& candidate : joinCandidates_) {
        if (candidate > index) {
            --candidate;
        }
    }
    // The union is rebuilt once the joining ends.
}

// Joins wall a with one parallel wall that touches it, and returns whether another try is
// worthwhile. When a is absorbed, its index is changed to that of the wall which took it in, and
// the merging goes on from there.
bool Walls::MergeStep(std::int32_t& a) {
    Wall& wa = *GetWall(a);
    if (IsRound(wa)) {
        // A round wall that repeats an earlier one stands for it; nothing is merged.
        std::int32_t index = 0;
        for (const Wall& w : wallList_) {
            if (IsRound(w) && PointDistance(w.GetArcCenter(), wa.GetArcCenter()) < 6 &&
                PointDistance(w.GetStart(), wa.GetStart()) < 11 && PointDistance(w.GetEnd(), wa.GetEnd()) < 11) {
                break;
            }
            ++index;
        }
        // The search finds at least the wall itself, so the result never lies behind a. The
        // repeated wall stays in the list; only the index points to the earlier one.
        a = std::min(index, a);
        return false;
    }
    const std::int32_t j = FindJoinableWall(a);
    if (j == -1) {
        return false;
    }
    Wall& wj = *GetWall(j);
    const Point as = wa.GetStart();
    const Point ae = wa.GetEnd();
    const Point js = wj.GetStart();
    const Point je = wj.GetEnd();
    // Removing a shifts the walls behind it: a = 2, j = 5 gives 4, while a = 5, j = 2 gives 2. It
    // has to be worked out before a is assigned.
    auto mergedIndex = [&] { return a < j ? j - 1 : j; };

    if (wa.IsThin() == wj.IsThin()) {
        // The two points farthest apart become the merged wall.
        const Point pairs[6][2] = {{js, as}, {js, ae}, {as, ae}, {je, as}, {je, ae}, {js, je}};
        std::int32_t far = 0;
        double farthest = -1.0;
        for (std::int32_t i = 0; i < 6; ++i) {
            const double d = PointDistance(pairs[i][0], pairs[i][1]);
            if (d > farthest) {
                farthest = d;
                far = i;
            }
        }
        Point start = pairs[far][0];
        Point end = pairs[far][1];
        // A level or upright wall keeps its own line. Wall j from (0, 0) to (100, 0) and wall a
        // from (90, 2) to (150, 2) give js and ae as the farthest pair, and the end is set back to
        // y 0: (0, 0) to (150, 0).
        if (js.x == je.x) {
            start.x = end.x = js.x;
        }
        if (js.y == je.y) {
            start.y = end.y = js.y;
        }
        wj.SetPoints(start, end, true, false);
        RemoveMergedWall(a);
        a = mergedIndex();
        DropCandidate(a);
        return true;
    }

    // A thin and a thick wall: the one is trimmed where it meets the other.
    Wall longer;
    wj.MakeExtendedCopy(20, longer, true);
    Region band;
    longer.BuildRegion(band, 10);
    const bool startIn = band.Contains(as);
    const bool endIn = band.Contains(ae);
    // A vertical or horizontal wall takes only the coordinate along its own line, so the trimming
    // cannot tilt it.
    auto moved = [&](Point own, Point target) {
        if (as.x == ae.x) {
            return Point{own.x, target.y};
        }
        if (as.y == ae.y) {
            return Point{target.x, own.y};
        }
        return target;
    };
    if (startIn && !endIn) {
        // The end inside the band goes to the end of wall j nearer the free end. With j from x 0
        // to 100 and a from 90 to 200 on the same line, a becomes 100 to 200 and both walls
        // remain.
        const Point target = PointDistance(ae, js) <= PointDistance(ae, je) ? js : je;
        wa.SetPoints(moved(as, target), ae, true, false);
        DropCandidate(j);
        return true;
    }
    if (endIn && !startIn) {
        const Point target = PointDistance(as, js) <= PointDistance(as, je) ? js : je;
        wa.SetPoints(as, moved(ae, target), true, false);
        DropCandidate(j);
        return true;
    }
    // Wall a runs past j on both sides, so j takes its length and keeps its own thickness: j from
    // 0 to 100 and a from -50 to 180 leave j from -50 to 180. With both ends inside, a lies within
    // j and is simply removed below.
    if (!startIn && !endIn) {
        Point start = as;
        Point end = ae;
        if (as.x == ae.x) {
            start.x = end.x = js.x;
        }
        if (as.y == ae.y) {
            start.y = end.y = js.y;
        }
        wj.SetPoints(start, end, true, false);
    }
    RemoveMergedWall(a);
    a = mergedIndex();
    DropCandidate(a);
    return true;
}

// Returns the first candidate, not the nearest, that is straight, parallel and has an end in the
// other's touch band, or -1. Both directions are tested, because a short wall against the middle
// of a long one has no end of the long wall in its band.
std::int32_t Walls::FindJoinableWall(std::int32_t w) const {
    const Wall& ww = *GetWall(w);
    const WallDirection direction = ww.GetDirection();
    Region wBand;
    bool wBandBuilt = false;
    std::int32_t index = 0;
    for (const Wall& wi : wallList_) {
        const std::int32_t i = index++;
        if (!IsCandidate(i) || IsRound(wi) || !wi.IsParallelTo(direction)) {
            continue;
        }
        // Ends further apart than both bands reach cannot touch.
        constexpr std::int64_t kReach = 17;
        // A touch band goes 10 lengthwise and 5 sideways, so it lies within 15 of the wall's box
        // on either axis. The other 2 units leave room for rounding.
        if (!IsNear(wi, ww.GetStart(), kReach) && !IsNear(wi, ww.GetEnd(), kReach) &&
            !IsNear(ww, wi.GetStart(), kReach) && !IsNear(ww, wi.GetEnd(), kReach)) {
            continue;
        }
        if (!wBandBuilt) {
            wBand = TouchBand(ww);
            wBandBuilt = true;
        }
        const Region iBand = TouchBand(wi);
        if (iBand.Contains(ww.GetStart()) || iBand.Contains(ww.GetEnd()) || wBand.Contains(wi.GetStart()) ||
            wBand.Contains(wi.GetEnd())) {
            return i;
        }
    }
    return -1;
}

bool Walls::NeighbourBandHolds(const Wall& wall, Point point) const {
    // A straight band reaches 20 beyond the ends and 20 to the side; a round
    // one 20 to either side of the circle. Truncation adds at most a unit.
    if (IsRound(wall)) {
        const double radius = static_cast<double>(std::llround(PointDistance(wall.GetArcCenter(), wall.GetStart())));
        if (std::fabs(PointDistance(wall.GetArcCenter(), point) - radius) > 22) {
            return false;
        }
    } else if (!IsNear(wall, point, 42)) {
        return false;
    }
    Region band;
    if (IsRound(wall)) {
        wall.BuildRegion(band, 20);
    } else {
        wall.AddStripToRegion(band, 20, false, false);
    }
    return band.Contains(point);
}

// Makes wall i the nearest if its band holds the point and it is closer than the best so far.
// Straight walls parallel to the direction are passed over, as there is no crossing to join them
// at.
void Walls::ConsiderNeighbour(const Wall& wall, std::int32_t i, Point point, std::int32_t excluded,
                              const WallDirection& direction, Nearest& nearest) const {
    // The box test of the band first: it turns away nearly every wall of a
    // plan before the slope is worked out.
    const bool round = IsRound(wall);
    if (i == excluded || (!round && (!IsNear(wall, point, kNeighbourReach) || wall.IsParallelTo(direction))) ||
        !NeighbourBandHolds(wall, point)) {
        return;
    }
    // Measured to the endless line through the wall's two ends, for a round wall as well. A wall
    // from (0, 0) with slope 1 and the point (10, 0) give 10 / √2, about 7.07.
    double distance = 0.0;
    if (IsVertical(wall)) {
        distance = std::fabs(static_cast<double>(point.x) - wall.GetEnd().x);
    } else {
        const double m = wall.GetSlope();
        distance = std::fabs(m * (static_cast<double>(point.x) - wall.GetStart().x) -
                             (static_cast<double>(point.y) - wall.GetStart().y)) /
                   std::sqrt(m * m + 1);
    }
    // Strictly less, so of two equally near walls the earlier one stays; callers have to offer the
    // walls in page order.
    if (distance < nearest.distance) {
        nearest.distance = distance;
        nearest.index = i;
    }
}

Walls::Nearest Walls::FindNearestWall(Point point, std::int32_t excluded, const WallDirection& direction) const {
    Nearest nearest;
    std::int32_t index = 0;
    for (const Wall& wall : wallList_) {
        ConsiderNeighbour(wall, index++, point, excluded, direction, nearest);
    }
    return nearest;
}

// The first wall from index from onwards whose band holds the point, or -1. Passing the last
// result plus one goes on to the next such wall, which is how JoinWall visits them all.
std::int32_t Walls::FindCrossingWall(Point point, std::int32_t excluded, std::int32_t from) const {
    const Wall* excludedWall = GetWall(excluded);
    if (excludedWall == nullptr) {
        return -1;
    }
    const WallDirection direction = excludedWall->GetDirection();
    std::int32_t index = 0;
    for (const Wall& wall : wallList_) {
        const std::int32_t i = index++;
        if (i < from || i == excluded) {
            continue;
        }
        if ((IsRound(wall) || !wall.IsParallelTo(direction)) && NeighbourBandHolds(wall, point)) {
            return i;
        }
    }
    return -1;
}

// With first set, finds the neighbours b and c of the start and end itself and afterwards brings
// along the walls that ended on any of the three. Without it, b and c are given, -1 for an end to
// leave alone, and nothing else follows; this keeps the calls from the loop below from recursing
// further.
void Walls::JoinWall(std::int32_t a, std::int32_t b, std::int32_t c, bool first) {
    Wall& wa = *GetWall(a);
    const Point s = wa.GetStart();
    const Point e = wa.GetEnd();
    bool joins = true;
    if (first) {
        b = FindNearestWall(s, a, wa.GetDirection()).index;
        c = FindNearestWall(e, a, wa.GetDirection()).index;
        joins = b != -1 || c != -1;
    }
    const bool slanted = s.x != e.x && s.y != e.y;
    if (joins && slanted) {
        // When both ends find the same neighbour the wall is left as it is, since pulling both
        // onto one line would flatten it against that neighbour.
        if (b != c) {
            auto snapped = [&](std::int32_t n, Point p) {
                const Wall& wn = *GetWall(n);
                // A slanted wall may change its direction a little, so it alone moves: onto a
                // corner less than 20 away, else onto the neighbour's line or arc. The neighbour
                // stays put.
                if (PointDistance(wn.GetStart(), p) < 20) {
                    return wn.GetStart();
                }
                if (PointDistance(wn.GetEnd(), p) < 20) {
                    return wn.GetEnd();
                }
                return ProjectPointOntoWall(wn, p);
            };
            if (b != -1) {
                wa.SetPoints(snapped(b, s), wa.GetEnd(), true, false);
            }
            if (c != -1) {
                wa.SetPoints(wa.GetStart(), snapped(c, e), true, false);
            }
        }
    } else if (joins && !IsRound(wa)) {
        const bool vertical = s.x == e.x;
        // One end against its neighbour: onto the neighbour's corner, moving
        // that corner too, or onto the neighbour's line.
        auto join = [&](std::int32_t n, Point p, bool atStart) {
            if (n == -1) {
                return;
            }
            Wall& wn = *GetWall(n);
            // A neighbour along the same axis has no single crossing with this wall's line, and
            // the formulas below need one.
            if (IsRound(wn) || (vertical ? IsVertical(wn) : IsHorizontal(wn))) {
                return;
            }
            const Point ns = wn.GetStart();
            const Point ne = wn.GetEnd();
            Point target;
            if (PointDistance(ns, p) < 20) {
                // This wall must stay upright or level, so the neighbour's corner gives way in the
                // other coordinate. For a vertical wall ending at (100, 50) and a corner at (105,
                // 45), both come to (100, 45).
                target = vertical ? Point{p.x, ns.y} : Point{ns.x, p.y};
                wn.SetPoints(target, ne, true, false);
            } else if (PointDistance(ne, p) < 20) {
                target = vertical ? Point{p.x, ne.y} : Point{ne.x, p.y};
                wn.SetPoints(ns, target, true, false);
            } else {
                // The wall is lengthened or shortened along its own axis until it meets the
                // neighbour's line. For a vertical wall at x 40 and a neighbour from (0, 0) with
                // slope 0.5, the end goes to y 20.
                const double m = wn.GetSlope();
                if (vertical) {
                    target = {p.x, TruncateCoordinate(ns.y + m * (static_cast<double>(p.x) - ns.x))};
                } else {
                    target = {TruncateCoordinate(ns.x + (static_cast<double>(p.y) - ns.y) / m), p.y};
                }
            }
            if (atStart) {
                wa.SetPoints(target, wa.GetEnd(), true, false);
            } else {
                wa.SetPoints(wa.GetStart(), target, true, false);
            }
        };
        if (vertical || s.y == e.y) {
            join(b, s, true);
            join(c, e, false);
        }
    }
    if (!first) {
        return;
    }
    // The walls that end on the joined walls follow them.
    for (std::int32_t k = 0; k < GetCount(); ++k) {
        // These three have been placed already. The others are tried even if the new wall found no
        // neighbour itself, because they may end on the new wall.
        if (k == a || k == b || k == c) {
            continue;
        }
        for (const bool atStart : {true, false}) {
            for (std::int32_t from = 0;;) {
                // Read afresh each time round, as the last JoinWall may have moved this end.
                const Wall& wk = *GetWall(k);
                const Point end = atStart ? wk.GetStart() : wk.GetEnd();
                const std::int32_t n = FindCrossingWall(end, k, from);
                if (n == -1) {
                    break;
                }
                const Wall& wn = *GetWall(n);
                // Only an end that is near one of the joined walls but not on it needs to be
                // pulled along.
                if (!IsRound(wn) && (n == a || n == b || n == c) && !wn.ContainsPoint(end)) {
                    JoinWall(k, atStart ? n : -1, atStart ? -1 : n, false);
                    const Wall& joined = *GetWall(k);
                    // Other walls that met wall k at the old point go with it, or the corner would
                    // come apart.
                    MoveSharedEnds(end, atStart ? joined.GetStart() : joined.GetEnd());
                }
                // Going on behind n visits each wall once per end, so the loop ends even if the
                // moved end still lies in n's band.
                from = n + 1;
            }
        }
    }
}

// Upright and level walls are solved directly, and a point already on the wall is returned
// unchanged. For the rest, a short element laid through the point is aligned to the wall and its
// middle is taken.
Point Walls::ProjectPointOntoWall(const Wall& wall, Point point) const {
    if (!IsRound(wall)) {
        if (IsVertical(wall)) {
            return {wall.GetStart().x, point.y};
        }
        if (IsHorizontal(wall)) {
            return {point.x, wall.GetStart().y};
        }
    }
    if (wall.ContainsPoint(point)) {
        return point;
    }
    CQuorvantelixDraw probe;
    probe.SetKindId(406, false, false);
    probe.SetMirrored(false, false);
    // The probe is 24 units long and centred on the point. Both alignments below get offset 0,
    // which puts it on the wall instead of beside it, and allowTurn false, so it is not flipped to
    // a side.
    probe.SetPoints({ClampCoordinate(std::int64_t{point.x} - 12), point.y},
                    {ClampCoordinate(std::int64_t{point.x} + 12), point.y}, true, false);
    if (IsRound(wall)) {
        wall.AlignElementToRoundWall(probe, probe.GetStart(), 0, false);
    } else {
        wall.AlignElementToStraightWall(probe, 0, false, point.x, point.y);
    }
    const Point p1 = probe.GetStart();
    const Point p2 = probe.GetEnd();
    // The middle is formed from the smaller value plus half the distance in 64 bits, so the sum
    // cannot overflow: 88 and 112 give 100.
    const std::int64_t x = std::min(p1.x, p2.x) + (std::int64_t{std::max(p1.x, p2.x)} - std::min(p1.x, p2.x)) / 2;
    Point result{ClampCoordinate(x), point.y};
    if (IsRound(wall)) {
        result.y =
            ClampCoordinate(std::min(p1.y, p2.y) + (std::int64_t{std::max(p1.y, p2.y)} - std::min(p1.y, p2.y)) / 2);
    } else {
        // On a straight wall y follows from the wall's line at the rounded x, so the result does
        // not depend on how the probe's ends were rounded. From (0, 0) with slope 0.5, x 30 gives
        // y 15.
        result.y = ClampCoordinate(
            wall.GetStart().y +
            std::int64_t{TruncateCoordinate((static_cast<double>(result.x) - wall.GetStart().x) * wall.GetSlope())});
    }
    return result;
}

// A round wall is joined only to a corner of a neighbour less than 20 away, never to the middle of
// one. It is shifted as a whole, so radius and shape stay, and the neighbour does not move.
void Walls::SnapRoundWall(std::int32_t a) {
    Wall& wa = *GetWall(a);
    const std::int32_t b = FindNearestWall(wa.GetStart(), a, wa.GetDirection()).index;
    const std::int32_t c = FindNearestWall(wa.GetEnd(), a, wa.GetDirection()).index;
    if (b == -1 && c == -1) {
        return;
    }
    // The start has precedence: the end's neighbour is looked at only when the start has none.
    const bool atStart = b != -1;
    const Wall& neighbour = *GetWall(atStart ? b : c);
    const Point end = atStart ? wa.GetStart() : wa.GetEnd();
    Point target;
    if (PointDistance(neighbour.GetStart(), end) < 20) {
        target = neighbour.GetStart();
    } else if (PointDistance(neighbour.GetEnd(), end) < 20) {
        target = neighbour.GetEnd();
    } else {
        return;
    }
    // The whole arc moves with the end.
    const std::int64_t dx = std::int64_t{target.x} - end.x;
    const std::int64_t dy = std::int64_t{target.y} - end.y;
    auto moved = [&](Point p) { return Point{ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)}; };
    // Centre and both ends take the same shift, for example (6, -3) for an end at (100, 100) and a
    // corner at (106, 97). The centre goes first without a rebuild, since with the old ends it
    // would describe another arc.
    wa.SetArcCenter(moved(wa.GetArcCenter()), false);
    wa.SetPoints(moved(wa.GetStart()), moved(wa.GetEnd()), true, false);
}

// Only ends exactly on the old point move, which is how walls sharing a corner are recognised. A
// wall with both ends there has both moved.
void Walls::MoveSharedEnds(Point from, Point to) {
    for (Wall& wall : wallList_) {
        const bool start = wall.GetStart() == from;
        const bool end = wall.GetEnd() == from;
        if (start || end) {
            wall.SetPoints(start ? to : wall.GetStart(), end ? to : wall.GetEnd(), true, false);
        }
    }
}

// Tells whether the nearest neighbour at either end is thick; a thick wall farther off than a thin
// one does not count. The grid is a template parameter because its type is local to this source
// file.
template <typename Grid>
bool Walls::HasThickNeighbourAtEnds(const Wall& wall, std::int32_t index, const std::vector<const Wall*>& walls,
                                    Grid& grid) const {
    const WallDirection direction = wall.GetDirection();
    for (const Point end : {wall.GetStart(), wall.GetEnd()}) {
        Nearest nearest;
        // The grid only narrows down the walls to try; ConsiderNeighbour makes the same decision
        // as in FindNearestWall.
        for (std::int32_t i : grid.At(end)) {
            ConsiderNeighbour(*walls[static_cast<std::size_t>(i)], i, end, index, direction, nearest);
        }
        if (nearest.index != -1 && !walls[static_cast<std::size_t>(nearest.index)]->IsThin()) {
            return true;
        }
    }
    return false;
}

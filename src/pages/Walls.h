#pragma once

// The walls of one floor plan, cable-route plan or block diagram, held by
// value in the order they were drawn, with the union of their display
// regions that the plan renderer fills as one shape. A wall that is drawn is
// joined into the network: collinear pieces that touch merge into one wall,
// a thin and a thick wall that overlap are trimmed to meet end to end, wall
// ends near another wall snap onto its corner or its line, and the walls that
// hung on a moved end follow it. A wall's index is its position; removing a
// wall moves the later ones down by one.
//
// Undo: the new wall of AddWall is recorded as added ("d") when it survives
// the joining (nothing when it merged into another); existing walls that the
// joining changes record their snapshots through the element setters, and
// walls that the merge removes are recorded as removed ("a").

#include "model/Wall.h"
#include "platform/Region.h"

#include <cstdint>
#include <list>
#include <vector>

class Walls {
public:
    Walls();
    Walls(const Walls& other);
    Walls& operator=(const Walls& other);
    virtual ~Walls();

    std::int32_t GetCount() const { return static_cast<std::int32_t>(wallList_.size()); }
    const std::list<Wall>& GetWalls() const { return wallList_; }
    // The walls to change: a union still to be made is made first, from the walls as they stand.
    std::list<Wall>& GetWalls() {
        MakePendingUnion();
        return wallList_;
    }
    // The wall at an index, or nullptr.
    Wall* GetWall(std::int32_t index);
    const Wall* GetWall(std::int32_t index) const;
    const platform::Region& GetUnionRegion() const {
        MakePendingUnion();
        return unionRegion_;
    }
    // The shifts of the plan move the union with the walls instead of rebuilding it.
    void OffsetUnionRegion(std::int32_t dx, std::int32_t dy) {
        MakePendingUnion();
        unionRegion_.Offset(dx, dy);
    }
    // Gives every wall the page index; the walls' shapes stay as they are.
    void SetPageIndex(std::int32_t pageIndex);

    // Adds a copy of the wall. With page index -1 the copy is only appended;
    // otherwise it goes on that page (with a fresh id when asked) and is
    // joined into the network. Answers the index of the wall that stands for
    // it afterwards (the wall it merged into, when it did).
    std::int32_t AddWall(const Wall& wall, std::int32_t pageIndex, bool freshId);
    // Joins the wall at the index into the network (also after a wall was
    // changed); the index follows the wall when merging moves it.
    // countAfterAdd is the count right after the wall was added: a round wall
    // is only snapped onto its neighbours while no merge removed a wall.
    void ConnectWall(std::int32_t& index, std::int32_t countAfterAdd);
    // Removes the wall at the index, recorded as removed unless it is the wall being added.
    void RemoveWall(std::int32_t index);
    // Appends a copy without joining and without undo.
    void AppendWall(const Wall& wall);
    // Appends copies of many walls the same way, as loading and copying a
    // page do; the union is made once, when it is first asked for or before
    // a wall is changed, from the walls as they stand then.
    template <typename Range> void AppendWalls(const Range& walls) {
        for (const Wall& wall : walls) {
            wallList_.push_back(wall);
        }
        unionPending_ = true;
    }
    // Takes the walls over whole, as a page's reading gathers them: they are
    // already copies of their records and need no copy again.
    void AppendWalls(std::list<Wall>&& walls) {
        wallList_.splice(wallList_.end(), walls);
        unionPending_ = true;
    }
    void Clear();
    void RebuildRegion();

    // Lookups; -1 when there is none.
    std::int32_t FindById(std::int32_t id) const;
    // The first wall whose hit region holds the point.
    std::int32_t FindWallAt(platform::Point point) const;
    // The first wall the element stands on (Wall::ContainsElement); -1 at
    // once for an element that is not bound to walls.
    std::int32_t FindWallForElement(const CQuorvantelixDraw& element, bool useRegion) const;

private:
    struct Nearest {
        std::int32_t index = -1;
        double distance = 10000.0;
    };

    // The collinear merge from wall a on; answers where the merged wall ends up.
    std::int32_t MergeCollinear(std::int32_t a, bool keepCandidates);
    // One merge; false when nothing more can be merged into the wall at a.
    bool MergeStep(std::int32_t& a);
    std::int32_t FindJoinableWall(std::int32_t w) const;
    Nearest FindNearestWall(platform::Point point, std::int32_t excluded, const WallDirection& direction) const;
    std::int32_t FindCrossingWall(platform::Point point, std::int32_t excluded, std::int32_t from) const;
    // The end joints of wall a with its neighbours b at its start and c at
    // its end; the first call finds them itself and then re-examines the
    // walls that end on a, b or c.
    void JoinWall(std::int32_t a, std::int32_t b, std::int32_t c, bool first);
    void SnapRoundWall(std::int32_t a);
    platform::Point ProjectPointOntoWall(const Wall& wall, platform::Point point) const;
    void MoveSharedEnds(platform::Point from, platform::Point to);
    // The reach of a neighbour's band around its points, which its box test takes.
    static constexpr std::int64_t kNeighbourReach = 42;
    // One wall's step of FindNearestWall: the wall becomes the nearest when
    // its band holds the point nearer than the nearest so far.
    void ConsiderNeighbour(const Wall& wall, std::int32_t i, platform::Point point, std::int32_t excluded,
                           const WallDirection& direction, Nearest& nearest) const;
    // Whether the nearest wall at either end of the wall at the index is
    // thick, trying only the walls the grid gives for each end.
    template <typename Grid>
    bool HasThickNeighbourAtEnds(const Wall& wall, std::int32_t index, const std::vector<const Wall*>& walls,
                                 Grid& grid) const;
    // Removes a wall during a merge: the candidates follow the indexes.
    void RemoveMergedWall(std::int32_t index);
    void DropCandidate(std::int32_t index);
    bool IsCandidate(std::int32_t index) const;
    // The 20-unit band around a wall that the neighbour lookups test.
    bool NeighbourBandHolds(const Wall& wall, platform::Point point) const;

    void MakePendingUnion() const {
        if (unionPending_) {
            const_cast<Walls*>(this)->RebuildRegion();
        }
    }

    platform::Region unionRegion_;
    // The union is still to be made from the walls (AppendWalls).
    bool unionPending_ = false;
    std::list<Wall> wallList_;
    std::vector<std::int32_t> joinCandidates_;
    std::int32_t addingWallId_ = -1;
};

// Blocks and links that stay tied together: a moved building takes its
// boxes' blocks, their links and its caption along, a moved box drags its
// links' ends, a deleted building or box takes its dependants with it, and
// the meter-cabinet block follows the installation data. A box lies in a
// building when the view gives the building's number as the box's building.
#include "pages/FloorplanData.h"

#include "common/Geometry.h"
#include "model/UndoManager.h"
#include "pages/FloorplanDataLinks.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "project/InstallationData.h"

#include <memory>

using platform::Point;
using platform::Rect;
using platform::Region;

namespace {

using floorplan_links::BuildingOfBox;
using floorplan_links::kMeterCabinet;

// The offsets are 64-bit, so each sum is formed in 64 bits and cannot wrap before ClampCoordinate
// brings it back into range.
Point Moved(Point p, std::int64_t dx, std::int64_t dy) {
    return {ClampCoordinate(p.x + dx), ClampCoordinate(p.y + dy)};
}

// Every point moved, the hit region rebuilt with the last one.
void MoveAllPoints(Obstruction& element, std::int32_t dx, std::int32_t dy) {
    for (std::int32_t i = 0; i < element.GetPointCount(); ++i) {
        element.SetPoint(i, Moved(element.GetPoint(i), dx, dy), i == element.GetPointCount() - 1);
    }
}

// True for either end of the link. Anything that is not a cable link fails on its type, whatever
// its label says.
bool LinksTo(const Obstruction& link, const std::wstring& block) {
    return link.GetBlockType() == Obstruction::kCableLink &&
           (floorplan_links::StartsAt(link.GetTypeName(), block) || floorplan_links::EndsAt(link.GetTypeName(), block));
}

} // namespace

// The fit is tested before anything moves, so a refusal needs no rollback. A building goes through
// CanPlaceBlock, since it must also avoid other blocks; other elements only have to stay within
// the rectangle.
bool FloorplanData::MoveBlock(Obstruction& block, std::int32_t dx, std::int32_t dy, const Rect& rect,
                              std::int32_t blockIndex) {
    if (block.GetBlockType() == Obstruction::kBuildingBlock) {
        if (!CanPlaceBlock(rect, blockIndex, dx, dy)) {
            return false;
        }
        for (Obstruction& box : obstructions_) {
            if (box.GetBlockType() == Obstruction::kBoxBlock &&
                BuildingOfBox(box.GetTypeName()) == block.GetTypeName()) {
                MoveAllPoints(box, dx, dy);
                // A link between two boxes of this building gets a new point at both ends, one
                // from each box's turn. MoveLinksOfBlock walks the same list but only adds points
                // inside links, never list elements, so this loop is undisturbed.
                MoveLinksOfBlock(box, dx, dy);
            }
        }
        MoveBlockCaption(block, dx, dy);
        MoveAllPoints(block, dx, dy);
        return true;
    }
    const Rect box = block.GetRegionBox();
    // Two opposite corners are enough, because the region box is an axis-parallel rectangle.
    if (!rect.Contains(Moved({box.left, box.top}, dx, dy)) || !rect.Contains(Moved({box.right, box.bottom}, dx, dy))) {
        return false;
    }
    if (block.GetBlockType() == Obstruction::kBoxBlock) {
        MoveLinksOfBlock(block, dx, dy);
    }
    MoveAllPoints(block, dx, dy);
    return true;
}

// Works by subtraction: the rectangle minus everything in the way is the free area, and the moved
// outline fits when nothing of it is left outside that area. Example in x: rectangle 0 to 100,
// another building at 50 to 80, this one at 10 to 30. Moved by 30 it covers 40 to 60, of which 50
// to 60 is not free, so the answer is false.
bool FloorplanData::CanPlaceBlock(const Rect& rect, std::int32_t blockIndex, std::int32_t dx, std::int32_t dy) const {
    const Obstruction* building = ElementAt(obstructions_, blockIndex);
    if (building == nullptr) {
        return false;
    }
    Region free = Region::FromRect(rect);
    std::int32_t index = 0;
    for (const Obstruction& other : obstructions_) {
        // The building itself is left out; otherwise its present place would forbid every move
        // shorter than its own size.
        if (index++ == blockIndex) {
            continue;
        }
        if (other.GetBlockType() == Obstruction::kBuildingBlock) {
            // The building's own boxes are not subtracted, because they travel with it. Boxes that
            // BuildingOfBox assigns elsewhere are obstacles.
            free.Combine(Region::FromPolygon(other.GetPoints()), platform::RegionCombine::Difference);
        } else if (other.GetBlockType() == Obstruction::kBoxBlock &&
                   BuildingOfBox(other.GetTypeName()) != building->GetTypeName()) {
            Region taken;
            other.CopyRegionTo(taken);
            free.Combine(taken, platform::RegionCombine::Difference);
        }
    }
    std::vector<Point> moved;
    for (const Point& p : building->GetPoints()) {
        moved.push_back(Moved(p, dx, dy));
    }
    return Region::FromPolygon(moved).Combined(free, platform::RegionCombine::Difference).IsEmpty();
}

// Adds a point instead of shifting the old one. A link (10,10), (10,50) that starts at a block
// moved by (5,0) becomes (15,10), (10,10), (10,50); if it ends there, (15,50) is appended instead.
void FloorplanData::MoveLinksOfBlock(const Obstruction& block, std::int32_t dx, std::int32_t dy) {
    const std::wstring name = block.GetTypeName();
    for (Obstruction& link : obstructions_) {
        if (link.GetBlockType() != Obstruction::kCableLink || link.GetPointCount() == 0) {
            continue;
        }
        if (floorplan_links::StartsAt(link.GetTypeName(), name)) {
            link.InsertPoint(0, Moved(link.GetPoint(0), dx, dy), true);
        } else if (floorplan_links::EndsAt(link.GetTypeName(), name)) {
            link.AddPoint(Moved(link.GetPoint(link.GetPointCount() - 1), dx, dy), true);
        }
    }
}

// The caption is tied to its block only by equal text and the caption group, so a free text with
// the same wording stays where it is. The first match ends the search.
void FloorplanData::MoveBlockCaption(const Obstruction& block, std::int32_t dx, std::int32_t dy) {
    for (CQuorvantelixDraw& text : texts_) {
        if (text.GetGroupNumber() == kBlockCaption && text.GetTypeName() == block.GetTypeName()) {
            text.SetPoints(Moved(text.GetStart(), dx, dy), Moved(text.GetEnd(), dx, dy), true, false);
            return;
        }
    }
}

void FloorplanData::ReanchorLinkEnd(Obstruction& link, const Rect& oldRect, std::int32_t blockIndex) {
    const Obstruction* block = ElementAt(obstructions_, blockIndex);
    if (block == nullptr || block->GetPointCount() < 3 || link.GetPointCount() == 0) {
        return;
    }
    const Point p0 = block->GetPoint(0);
    const Point p2 = block->GetPoint(2);
    // Points 0 and 2 are taken as the block's top-left and bottom-right corners, hence the check
    // for at least three points.
    const Rect newRect{p0.x, p0.y, p2.x, p2.y};
    if (newRect.Width() >= oldRect.Width()) {
        return;
    }
    // One unit of margin on each side also catches link ends lying on the old edge or just past
    // it.
    const Rect grown{ClampCoordinate(std::int64_t{oldRect.left} - 1), ClampCoordinate(std::int64_t{oldRect.top} - 1),
                     ClampCoordinate(std::int64_t{oldRect.right} + 1),
                     ClampCoordinate(std::int64_t{oldRect.bottom} + 1)};
    auto offBlock = [&](Point p) { return grown.Contains(p) && !newRect.Contains(p); };
    const std::int32_t last = link.GetPointCount() - 1;
    if (offBlock(link.GetPoint(0))) {
        // Only x changes. With the old block at x 100 to 200 and the new one at 100 to 150, an end
        // at x 200 goes to the anchor x, while one at x 120 within the new rectangle stays. At
        // most one end is moved per call.
        link.SetPoint(0, {FindLinkAnchorX(newRect), link.GetPoint(0).y}, false);
    } else if (offBlock(link.GetPoint(last))) {
        link.SetPoint(last, {FindLinkAnchorX(newRect), link.GetPoint(last).y}, false);
    }
}

void FloorplanData::EraseObstruction(std::int32_t index) {
    Obstruction* element = ElementAt(obstructions_, index);
    if (element == nullptr) {
        return;
    }
    // The undo entry gets its own copy, made before the erase destroys the element.
    UndoManager::Instance()->RecordChange(std::make_unique<Obstruction>(*element), AtomicUndo::kRemoved, true);
    EraseAt(obstructions_, index);
}

void FloorplanData::RemoveTextOf(const std::wstring& text, bool caption) {
    std::int32_t index = 0;
    for (const CQuorvantelixDraw& element : texts_) {
        const std::int32_t group = element.GetGroupNumber();
        // Texts of groups 0 and 2 match neither case, so they survive even with identical wording.
        if ((caption ? group == kBlockCaption : group >= kFirstLinkLabel) && element.GetTypeName() == text) {
            UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(element), AtomicUndo::kRemoved,
                                                  true);
            EraseAt(texts_, index);
            // Leaving at once is required: the erase has invalidated the element the loop stands
            // on.
            return;
        }
        ++index;
    }
}

// Calls itself for the boxes of a building. The count includes the links that went along, and the
// building loop below relies on it to know how far the list has shifted.
std::int32_t FloorplanData::RemoveObstruction(std::int32_t index, bool force) {
    const Obstruction* element = ElementAt(obstructions_, index);
    if (element == nullptr) {
        return 0;
    }
    // Name and type are copied because the element is gone after EraseObstruction, yet both are
    // still needed to find its dependants.
    const std::wstring name = element->GetTypeName();
    const std::int32_t type = element->GetBlockType();
    // Links go with their blocks or on their own; a block diagram keeps a box
    // block as long as its box exists, unless forced.
    if (type == Obstruction::kCableLink || (type == Obstruction::kBoxBlock && !force && planKind_ != kCableRoute)) {
        return 0;
    }
    EraseObstruction(index);
    std::int32_t removed = 1;
    if (type == Obstruction::kBuildingBlock) {
        // The boxes of the building, and those of no building, go along.
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(obstructions_.size());) {
            const Obstruction& box = *ElementAt(obstructions_, i);
            if (box.GetBlockType() != Obstruction::kBoxBlock) {
                ++i;
                continue;
            }
            const std::wstring building = BuildingOfBox(box.GetTypeName());
            if (building != name && !building.empty()) {
                ++i;
                continue;
            }
            const std::int32_t gone = RemoveObstruction(i, force);
            removed += gone;
            // More than one removal means links went too, perhaps from before i, so the scan
            // restarts. Exactly one means the next element slid into place i, so i stays. Zero
            // means the box was kept and must be stepped over, or the loop would never end.
            if (gone > 1) {
                i = 0;
            } else if (gone == 0) {
                ++i;
            }
        }
        RemoveTextOf(name, true);
    } else if (type == Obstruction::kBoxBlock) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(obstructions_.size());) {
            const Obstruction& link = *ElementAt(obstructions_, i);
            if (!LinksTo(link, name)) {
                ++i;
                continue;
            }
            // The label goes first, as its text is read from the link that the next line destroys.
            // The index then stays, since the next element moves into it.
            RemoveTextOf(link.GetTypeName(), false);
            EraseObstruction(i);
            ++removed;
        }
    }
    return removed;
}

// The way to delete a link on its own, since RemoveObstruction refuses links. Any other element at
// the index is left alone.
void FloorplanData::RemoveCableLink(std::int32_t index) {
    const Obstruction* link = ElementAt(obstructions_, index);
    if (link == nullptr || link->GetBlockType() != Obstruction::kCableLink) {
        return;
    }
    RemoveTextOf(link->GetTypeName(), false);
    EraseObstruction(index);
}

bool FloorplanData::UpdateMeterCabinetBlock() {
    InstallationData data;
    const std::wstring meterBuilding = data.GetMeterBoxBuilding();
    if (planKind_ == kFloorPlan || planKind_ == kBlockDiagram) {
        if (data.GetBuildingName(meterBuilding) != GetName()) {
            // Force is needed here: on these two plan kinds an unforced removal of a box block is
            // refused.
            RemoveObstruction(FindBlockByLabel(kMeterCabinet, Obstruction::kBoxBlock), true);
            return false;
        }
        return FindBlockByLabel(kMeterCabinet, Obstruction::kBoxBlock) == -1;
    }
    if (planKind_ == kCableRoute) {
        // A building block is labelled with the building's number, its place
        // in the list counted from 0 as the installation data numbers it; a
        // removed building keeps its place, marked by a leading "-".
        const std::vector<std::wstring> buildings = platform::SplitItems(data.GetBuildings(), L';');
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            if (platform::StartsWith(buildings[i], L"-")) {
                // For the list "A;-B;C" the marked entry has place 1, so the block labelled "1"
                // goes, together with its boxes, their links and its caption.
                RemoveObstruction(
                    FindBlockByLabel(platform::ToText(static_cast<std::int64_t>(i)), Obstruction::kBuildingBlock),
                    false);
            }
        }
        if (meterBuilding.empty()) {
            // No force is needed, because a cable-route plan lets box blocks go without it.
            RemoveObstruction(FindBlockByLabel(kMeterCabinet, Obstruction::kBoxBlock), false);
        }
    }
    return false;
}

// The floor-plan page: its lists, lookups, hit tests and page-wide operations.
#include "pages/FloorplanData.h"

#include "common/Geometry.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "project/InstallationData.h"

#include <cmath>
#include <memory>

using platform::Point;
using platform::Rect;

namespace {

// Walls come in two kinds but live together in walls_, outside the fixture lists, so both kinds
// have to be caught before a lookup there.
bool IsWallKind(std::int32_t kind) {
    return kind == CQuorvantelixDraw::kKindStraightWall || kind == CQuorvantelixDraw::kKindRoundWall;
}

// The first element of the list whose hit region holds the point: its kind
// and, through index, its position; kNothingHit and -1 when none.
template <typename T> std::int32_t HitIn(const std::list<T>& elements, Point point, std::int32_t& index) {
    index = 0;
    for (const T& element : elements) {
        if (element.HitTest(point)) {
            return element.GetKindId();
        }
        ++index;
    }
    index = -1;
    return FloorplanData::kNothingHit;
}

// Both corners of the box inside the rectangle, right and bottom edges outside.
bool BoxInside(const Rect& box, const Rect& rect) {
    // A box that reaches the right or bottom edge is therefore not inside: 0, 0, 100, 100 does not
    // fit a rectangle of the same size.
    return rect.Contains({box.left, box.top}) && rect.Contains({box.right, box.bottom});
}

} // namespace

// Kinds other than the two named ones get the plain prefix. All three end in an underscore, on
// which GetName relies to find the part behind it.
std::wstring FloorplanPrefixOf(std::int32_t kind) {
    if (kind == FloorplanData::kCableRoute) {
        return L"Grondplan_KabelTrace_";
    }
    if (kind == FloorplanData::kBlockDiagram) {
        return L"Grondplan_Blokschema_";
    }
    return L"Grondplan_";
}

FloorplanData::FloorplanData() : file_(FloorplanPrefixOf(kFloorPlan), L"FloorplanData") {}

// Sets up an ordinary empty plan first, then CopyFrom replaces its lists, file and settings.
FloorplanData::FloorplanData(const FloorplanData& other) : FloorplanData() {
    CopyFrom(other);
}

FloorplanData& FloorplanData::operator=(const FloorplanData& other) {
    CopyFrom(other);
    return *this;
}

FloorplanData::~FloorplanData() {
    // In the reverse of the file's order; the walls, read first, go last.
    EmptyFromBack(texts_);
    EmptyFromBack(cornerStairs_);
    EmptyFromBack(spiralStairs_);
    EmptyFromBack(obstructions_);
    EmptyFromBack(toilets_);
    EmptyFromBack(washBasins_);
    EmptyFromBack(showers_);
    EmptyFromBack(baths_);
    EmptyFromBack(straightStairs_);
    EmptyFromBack(windows_);
    EmptyFromBack(gates_);
    EmptyFromBack(doors_);
}

// Replaces the whole content and the page's settings. The copy constructor and the assignment both
// rest on it, so a member left out here would stay at its default in a new copy and at its old
// value after an assignment.
void FloorplanData::CopyFrom(const FloorplanData& other) {
    // Without this test, copying a page to itself would clear its walls before they are read.
    if (&other == this) {
        return;
    }
    walls_.Clear();
    walls_.AppendWalls(other.walls_.GetWalls());
    CopyList(gates_, other.gates_);
    CopyList(windows_, other.windows_);
    CopyList(straightStairs_, other.straightStairs_);
    CopyList(spiralStairs_, other.spiralStairs_);
    CopyList(baths_, other.baths_);
    CopyList(showers_, other.showers_);
    CopyList(washBasins_, other.washBasins_);
    CopyList(toilets_, other.toilets_);
    CopyList(obstructions_, other.obstructions_);
    CopyList(cornerStairs_, other.cornerStairs_);
    CopyList(doors_, other.doors_);
    CopyList(texts_, other.texts_);
    file_ = other.file_;
    zoomPercent_ = other.zoomPercent_;
    scrollPosition_ = other.scrollPosition_;
    planKind_ = other.planKind_;
    backgroundSet_ = other.backgroundSet_;
    calibrationLength_ = other.calibrationLength_;
}

// Finds the list that holds a kind. Walls and fixed constructions are stored as types of their own
// and give null, so callers deal with them before or treat null as a refusal.
std::list<CQuorvantelixDraw>* FloorplanData::FixtureList(std::int32_t kind) {
    switch (kind) {
    case kGateKind:
        return &gates_;
    case kWindowKind:
        return &windows_;
    case kStraightStairKind:
        return &straightStairs_;
    case kSpiralStairKind:
        return &spiralStairs_;
    case kBathKind:
        return &baths_;
    case kShowerKind:
        return &showers_;
    case kWashBasinKind:
        return &washBasins_;
    case kToiletKind:
        return &toilets_;
    case kCornerStairKind:
        return &cornerStairs_;
    case kDoorKind:
        return &doors_;
    case CQuorvantelixDraw::kKindText:
        return &texts_;
    default:
        return nullptr;
    }
}

const std::list<CQuorvantelixDraw>* FloorplanData::FixtureList(std::int32_t kind) const {
    // Reuses the switch of the other overload. The cast changes nothing, as that overload only
    // takes an address, and the result is const again.
    return const_cast<FloorplanData*>(this)->FixtureList(kind);
}

// Covers the eleven lists that FixtureList can return, but not the obstructions and walls, which
// page-wide operations handle after it. A new list has to be added here, in the const overload and
// in FixtureList.
template <typename Visit> void FloorplanData::VisitFixtureLists(Visit&& visit) {
    for (auto* list : {&gates_, &windows_, &straightStairs_, &spiralStairs_, &baths_, &showers_, &washBasins_,
                       &toilets_, &cornerStairs_, &doors_, &texts_}) {
        visit(*list);
    }
}

template <typename Visit> void FloorplanData::VisitFixtureLists(Visit&& visit) const {
    for (const auto* list : {&gates_, &windows_, &straightStairs_, &spiralStairs_, &baths_, &showers_, &washBasins_,
                             &toilets_, &cornerStairs_, &doors_, &texts_}) {
        visit(*list);
    }
}

// Adds a copy of the element at the end of its list and returns its index there, or -1 when the
// kind has no list, as for walls. The caller's element is changed too, since it gets the id.
std::int32_t FloorplanData::AddElement(CQuorvantelixDraw& element, bool commit) {
    if (element.GetKindId() == CQuorvantelixDraw::kKindFixedConstruction) {
        // The kind alone does not prove the type: an element that claims to be a fixed
        // construction without being an Obstruction is refused.
        auto* obstruction = dynamic_cast<Obstruction*>(&element);
        if (obstruction == nullptr) {
            return -1;
        }
        AddObstruction(*obstruction, commit);
        return LastIndex(obstructions_);
    }
    std::list<CQuorvantelixDraw>* list = FixtureList(element.GetKindId());
    if (list == nullptr) {
        return -1;
    }
    // The id is set before the undo copy is made, so that the copy and the stored element carry
    // the same one; ApplyUndoEntry finds the element by it.
    element.SetId(-1, true);
    UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(element), AtomicUndo::kAdded, commit);
    list->push_back(element);
    return LastIndex(*list);
}

// Follows the same order as AddElement: id, undo copy, list. It keeps the full Obstruction in the
// undo entry, which ApplyUndoEntry needs for its cast.
void FloorplanData::AddObstruction(Obstruction& obstruction, bool commit) {
    obstruction.SetId(-1, true);
    UndoManager::Instance()->RecordChange(std::make_unique<Obstruction>(obstruction), AtomicUndo::kAdded, commit);
    obstructions_.push_back(obstruction);
}

// Returns false and leaves the fixture lists alone for a wall, for an index without an element and
// for a text that is not free. The force flag matters only for obstructions.
bool FloorplanData::RemoveElement(std::int32_t kind, std::int32_t index, bool force, std::int32_t pageIndex) {
    (void)pageIndex;
    if (kind == CQuorvantelixDraw::kKindFixedConstruction) {
        return RemoveObstruction(index, force) > 0;
    }
    std::list<CQuorvantelixDraw>* list = FixtureList(kind);
    if (list == nullptr) {
        return false;
    }
    CQuorvantelixDraw* element = ElementAt(*list, index);
    if (element == nullptr || (kind == CQuorvantelixDraw::kKindText && element->GetGroupNumber() != kFreeText)) {
        return false;
    }
    // Recorded before erasing, because the copy is made from the element that EraseAt removes.
    UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(*element), AtomicUndo::kRemoved, true);
    EraseAt(*list, index);
    return true;
}

// Returns the position within whichever list holds the id, without telling which list that is, so
// the caller needs the kind to use it with GetElement. The walls are asked last and their answer
// is passed on as it is.
std::int32_t FloorplanData::FindElementById(std::int32_t id) const {
    for (const auto* list :
         {&gates_, &windows_, &straightStairs_, &cornerStairs_, &baths_, &showers_, &washBasins_, &toilets_}) {
        if (const std::int32_t index = IndexOfId(*list, id); index != -1) {
            return index;
        }
    }
    if (const std::int32_t index = IndexOfId(obstructions_, id); index != -1) {
        return index;
    }
    for (const auto* list : {&spiralStairs_, &doors_, &texts_}) {
        if (const std::int32_t index = IndexOfId(*list, id); index != -1) {
            return index;
        }
    }
    return walls_.FindById(id);
}

// The pointer leads to the stored element and not to a copy, so changes through it change the
// page. It must not be used after that element has been removed.
CQuorvantelixDraw* FloorplanData::GetElement(std::int32_t kind, std::int32_t index) {
    if (IsWallKind(kind)) {
        return walls_.GetWall(index);
    }
    if (kind == CQuorvantelixDraw::kKindFixedConstruction) {
        return ElementAt(obstructions_, index);
    }
    std::list<CQuorvantelixDraw>* list = FixtureList(kind);
    return list == nullptr ? nullptr : ElementAt(*list, index);
}

// The order of the lists decides which of two overlapping elements is hit: a door is found before
// the obstruction or text it covers. The kind and index returned together fit GetElement.
std::int32_t FloorplanData::HitTest(Point point, std::int32_t& index) const {
    for (const auto* list :
         {&gates_, &doors_, &cornerStairs_, &straightStairs_, &spiralStairs_, &showers_, &toilets_}) {
        if (const std::int32_t kind = HitIn(*list, point, index); kind != kNothingHit) {
            return kind;
        }
    }
    if (HitIn(obstructions_, point, index) != kNothingHit) {
        return CQuorvantelixDraw::kKindFixedConstruction;
    }
    for (const auto* list : {&washBasins_, &baths_, &windows_, &texts_}) {
        if (const std::int32_t kind = HitIn(*list, point, index); kind != kNothingHit) {
            return kind;
        }
    }
    // Walls come last, so that a door or window lying on a wall can be picked and not the wall
    // beneath it.
    index = walls_.FindWallAt(point);
    if (index == -1) {
        return kNothingHit;
    }
    // Both kinds share one list, so the arc centre tells them apart: a centre at the default point
    // means a straight wall.
    return walls_.GetWall(index)->GetArcCenter() != Point{} ? CQuorvantelixDraw::kKindRoundWall
                                                            : CQuorvantelixDraw::kKindStraightWall;
}

// Passes the vector to each candidate, which decides for itself whether it is inside. The vector
// is not cleared first, so entries already in it also make the result true.
bool FloorplanData::CollectElementsInRect(std::vector<CQuorvantelixDraw*>& found, const Rect& rect) {
    const bool blockDiagram = planKind_ == kBlockDiagram;
    for (auto* list : {&gates_, &windows_, &straightStairs_, &spiralStairs_, &baths_, &showers_, &washBasins_,
                       &toilets_, &cornerStairs_, &doors_}) {
        for (CQuorvantelixDraw& element : *list) {
            element.CollectIfInside(found, rect);
        }
    }
    for (Obstruction& obstruction : obstructions_) {
        // A block diagram's box blocks and links follow its buildings and boxes.
        if (!blockDiagram || obstruction.GetBlockType() == Obstruction::kFixedConstruction ||
            obstruction.GetBlockType() == Obstruction::kBuildingBlock) {
            obstruction.CollectIfInside(found, rect);
        }
    }
    for (CQuorvantelixDraw& text : texts_) {
        // In a block diagram only free texts are offered, as with the obstructions above; other
        // plan kinds offer all their texts.
        if (!blockDiagram || text.GetGroupNumber() == kFreeText) {
            text.CollectIfInside(found, rect);
        }
    }
    for (Wall& wall : walls_.GetWalls()) {
        wall.CollectIfInside(found, rect);
    }
    return !found.empty();
}

// Cuts the last four characters, a dot and a three-letter extension, and keeps what follows the
// last underscore. A file name Grondplan_KabelTrace_12.ext gives 12, which is then looked up as a
// building. That last part must not contain an underscore itself.
std::wstring FloorplanData::GetName() const {
    const std::wstring path = platform::FromPath(file_.Path());
    std::wstring name = platform::Left(path, static_cast<std::int32_t>(path.size()) - 4);
    name = platform::Mid(name, platform::ReverseFind(name, L'_') + 1);
    return InstallationData().GetBuildingName(name);
}

void FloorplanData::SetPageIndex(std::int32_t pageIndex) {
    VisitFixtureLists([&](std::list<CQuorvantelixDraw>& list) {
        for (CQuorvantelixDraw& element : list) {
            element.SetPageIndex(pageIndex);
        }
    });
    for (Obstruction& obstruction : obstructions_) {
        obstruction.SetPageIndex(pageIndex);
    }
    walls_.SetPageIndex(pageIndex);
}

// Unlike SetPageIndex this also renews the ids. Anything that still refers to an element by its
// old id, such as an earlier undo entry, no longer finds it afterwards.
void FloorplanData::RenewIdsAndSetPage(std::int32_t pageIndex) {
    auto renew = [&](CQuorvantelixDraw& element) {
        element.SetId(-1, true);
        element.SetPageIndex(pageIndex);
    };
    VisitFixtureLists([&](std::list<CQuorvantelixDraw>& list) {
        for (CQuorvantelixDraw& element : list) {
            renew(element);
        }
    });
    for (Obstruction& obstruction : obstructions_) {
        renew(obstruction);
    }
    for (Wall& wall : walls_.GetWalls()) {
        renew(wall);
    }
}

// Only widens the four values, so the caller has to set starting values and may pass the same ones
// through several pages. A left of 300 becomes 120 when the walls begin at 120.
void FloorplanData::ExtendContentBounds(std::int32_t& left, std::int32_t& right, std::int32_t& top,
                                        std::int32_t& bottom) const {
    VisitFixtureLists([&](const std::list<CQuorvantelixDraw>& list) {
        for (const CQuorvantelixDraw& element : list) {
            element.ExtendBounds(left, right, top, bottom);
        }
    });
    for (const Obstruction& obstruction : obstructions_) {
        obstruction.ExtendBounds(left, right, top, bottom);
    }
    // Without walls the region is empty, and its box would be taken for content.
    if (walls_.GetCount() > 0) {
        const Rect box = walls_.GetUnionRegion().BoundingBox();
        left = std::min(left, box.left);
        right = std::max(right, box.right);
        top = std::min(top, box.top);
        bottom = std::max(bottom, box.bottom);
    }
}

// Moves the whole page right for direction 1 and left for -1, and returns whether anything has
// reached that side of the bound. Elements are moved even if others have already reached it, so
// the drawing keeps its shape.
bool FloorplanData::ShiftAllHorizontally(std::int32_t direction, const Rect& bound, std::int32_t step) {
    bool reached = false;
    VisitFixtureLists([&](std::list<CQuorvantelixDraw>& list) {
        for (CQuorvantelixDraw& element : list) {
            // The call stands before the \"or\" on purpose: the other way round, the first element
            // to reach the bound would keep all later ones from being moved.
            reached = element.ShiftHorizontally(direction, bound, step) || reached;
        }
    });
    for (Obstruction& obstruction : obstructions_) {
        reached = obstruction.MovePointsHorizontally(direction, bound, step) || reached;
    }
    if (walls_.GetCount() > 0) {
        for (Wall& wall : walls_.GetWalls()) {
            wall.MoveHorizontally(direction, step);
        }
        if (step != CQuorvantelixDraw::kNoStep) {
            // The union region is kept apart from the walls and has to follow them. The product is
            // formed in 64 bits, where it cannot overflow, and then clamped to a coordinate.
            walls_.OffsetUnionRegion(ClampCoordinate(std::int64_t{direction} * step), 0);
        }
        const Rect box = walls_.GetUnionRegion().BoundingBox();
        // Measured after the move: with the bound's right side at 1000, walls ending at 995 and a
        // step of 10 end at 1005 and have reached it.
        reached = (direction == 1 ? box.right >= bound.right : bound.left >= box.left) || reached;
    }
    return reached;
}

// The vertical twin of ShiftAllHorizontally, with direction 1 moving down. The same order of call
// and \"or\" is needed in both loops.
bool FloorplanData::ShiftAllVertically(std::int32_t direction, const Rect& bound, std::int32_t step) {
    bool reached = false;
    VisitFixtureLists([&](std::list<CQuorvantelixDraw>& list) {
        for (CQuorvantelixDraw& element : list) {
            reached = element.ShiftVertically(direction, bound, step) || reached;
        }
    });
    for (Obstruction& obstruction : obstructions_) {
        reached = obstruction.MovePointsVertically(direction, bound, step) || reached;
    }
    if (walls_.GetCount() > 0) {
        for (Wall& wall : walls_.GetWalls()) {
            wall.MoveVertically(direction, step);
        }
        if (step != CQuorvantelixDraw::kNoStep) {
            walls_.OffsetUnionRegion(0, ClampCoordinate(std::int64_t{direction} * step));
        }
        const Rect box = walls_.GetUnionRegion().BoundingBox();
        // With direction -1, a step of 10 and the bound's top at 0, walls starting at 5 end at -5
        // and have reached it.
        reached = (direction == 1 ? box.bottom >= bound.bottom : bound.top >= box.top) || reached;
    }
    return reached;
}

bool FloorplanData::ScaleAll(double factor) {
    // Checked before anything is touched, so a factor that is zero, negative, infinite or not a
    // number leaves the page as it was.
    if (!std::isfinite(factor) || factor <= 0) {
        return false;
    }
    // Coordinates are whole numbers, so scaling is not exactly reversible: 15 times 0.5 is 7.5,
    // which cannot be stored, and doubling afterwards does not give 15 again.
    auto scaled = [factor](Point p) {
        return Point{TruncateCoordinate(p.x * factor), TruncateCoordinate(p.y * factor)};
    };
    VisitFixtureLists([&](std::list<CQuorvantelixDraw>& list) {
        for (CQuorvantelixDraw& element : list) {
            element.ScalePoints(factor);
        }
    });
    for (Obstruction& obstruction : obstructions_) {
        for (std::int32_t i = 0; i < obstruction.GetPointCount(); ++i) {
            // The last argument is true for the final point only; with four points it is false
            // three times and then true, once all points are in place.
            obstruction.SetPoint(i, scaled(obstruction.GetPoint(i)), i == obstruction.GetPointCount() - 1);
        }
    }
    for (Wall& wall : walls_.GetWalls()) {
        // A straight wall has its centre at 0, 0, which scaling leaves there, so HitTest still
        // takes it for straight.
        wall.SetArcCenter(scaled(wall.GetArcCenter()), false);
        wall.SetPoints(scaled(wall.GetStart()), scaled(wall.GetEnd()), true, false);
    }
    // Done once after the last wall. The bounds, the shifts and FitsInRect read the union region
    // and not the single walls.
    walls_.RebuildRegion();
    return true;
}

// An empty page fits any rectangle. Once one box is outside, the remaining ones are no longer
// measured, which is harmless here because nothing is moved.
bool FloorplanData::FitsInRect(const Rect& rect) const {
    bool fits = true;
    VisitFixtureLists([&](const std::list<CQuorvantelixDraw>& list) {
        for (const CQuorvantelixDraw& element : list) {
            fits = fits && BoxInside(element.GetRegionBox(), rect);
        }
    });
    for (const Obstruction& obstruction : obstructions_) {
        fits = fits && BoxInside(obstruction.GetRegionBox(), rect);
    }
    if (walls_.GetCount() > 0) {
        fits = fits && BoxInside(walls_.GetUnionRegion().BoundingBox(), rect);
    }
    return fits;
}

// Applies one undo or redo step: insert adds the entry, remove erases the element with its id, and
// with neither flag the two exchange their contents. An entry whose element is gone, or whose kind
// has no list, has no effect.
void FloorplanData::ApplyUndoEntry(CQuorvantelixDraw& entry, bool insert, bool remove) {
    if (entry.GetKindId() == CQuorvantelixDraw::kKindFixedConstruction) {
        auto* copy = dynamic_cast<Obstruction*>(&entry);
        if (copy == nullptr) {
            return;
        }
        if (insert) {
            // The element returns at the end of the list: the first of three, removed and brought
            // back, has index 2 and not 0. Indexes kept from before are then out of date.
            obstructions_.push_back(*copy);
            return;
        }
        Obstruction* element = ElementAt(obstructions_, IndexOfId(obstructions_, copy->GetId()));
        if (element == nullptr) {
            return;
        }
        if (remove) {
            EraseAt(obstructions_, IndexOfId(obstructions_, copy->GetId()));
            return;
        }
        // The old state is saved before it is overwritten and then goes into the entry, so
        // applying the same entry again reverses the step.
        const Obstruction previous(*element);
        element->CopyFrom(*copy);
        copy->CopyFrom(previous);
        return;
    }
    std::list<CQuorvantelixDraw>* list = FixtureList(entry.GetKindId());
    if (list == nullptr) {
        return;
    }
    if (insert) {
        list->push_back(entry);
        return;
    }
    // Looked up by id, since other additions and removals may have changed the index since the
    // entry was recorded.
    const std::int32_t index = IndexOfId(*list, entry.GetId());
    CQuorvantelixDraw* element = ElementAt(*list, index);
    if (element == nullptr) {
        return;
    }
    if (remove) {
        EraseAt(*list, index);
        return;
    }
    // The same exchange as for obstructions: if the page holds A and the entry B, the page ends
    // with B and the entry with A, ready for the opposite step.
    const CQuorvantelixDraw previous(*element);
    element->CopyDrawAttributes(entry);
    entry.CopyDrawAttributes(previous);
}

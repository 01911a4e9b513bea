/*
 * Checks how a SELV page keeps its elements: a list of module parts and a separate list of
 * supplies, each addressed by index, with ids that stay with an element when its index shifts.
 * Tests fill the lists through AddElement or by pushing straight into them, then call the page and
 * compare ids and indexes with the stored order. A direct push records nothing, so the expected
 * action counts cover the page calls alone. Actions gather in a step under construction, which a
 * commit turns into one step for undo and redo.
 */
#include "pages/SELVData.h"

#include "pages/SelvPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rect;

class SELVDataElementsTest : public SelvPageTest {
protected:
    // Gives the step still collecting actions. A commit empties it and raises StepCount, so a test
    // must read it before committing to see what a call recorded.
    const AtomicUndo& Building() { return History().BuildingStep(); }

    // A diagram position on the sheet, placed there.
    static void PlaceOnSheet(CSituatieschemaObject& element, const Rect& rect, const std::wstring& sheet) {
        element.AddPositionRect(rect);
        // The zero offset leaves the rectangle's coordinates as given; the call is made for the
        // sheet it assigns to the position just added.
        element.OffsetPositions(0, 0, sheet);
    }

    // Keeps the order of the found list, so comparing the ids also checks the order in which the
    // page collected them. The pointers are followed unchecked and must not be null.
    std::vector<std::int32_t> IdsOf(const std::vector<CQuorvantelixDraw*>& found) const {
        std::vector<std::int32_t> ids;
        for (const CQuorvantelixDraw* e : found) {
            ids.push_back(e->GetId());
        }
        return ids;
    }
};

} // namespace

TEST_F(SELVDataElementsTest, AddingGivesAFreshIdAOnePartModuleAndAnUndoEntry) {
    // Id -1 and an empty channel list mark an element not yet on a page. AddElement fills in both:
    // the first free id is 1, and the list becomes that id plus an underscore, "1_".
    SELVElement relay = Module(653, -1, L"Kelder:1", L"", {200, 300});
    // The return value is the index in the element's own list, which is why the supply added below
    // also gets 0. True commits the addition as a step of its own.
    EXPECT_EQ(page.AddElement(relay, true), 0);
    EXPECT_EQ(relay.GetId(), 1) << "the caller's object keeps its new id";
    EXPECT_EQ(relay.GetChannelList(), L"1_");
    EXPECT_EQ(page.Modules().front().GetChannelList(), L"1_");
    EXPECT_EQ(History().StepCount(), 1) << "committed at once";
    EXPECT_EQ(Building().Size(), 0) << "the channel list is set unrecorded";
    EXPECT_EQ(selv.chainRebuilds, 1);

    ExternalElement supply = Supply(-1, L"Bord:C3");
    // False leaves the addition in the open step, so the recorded action can be inspected before
    // the test commits it by hand.
    EXPECT_EQ(page.AddElement(supply, false), 0);
    EXPECT_EQ(supply.GetId(), 2);
    EXPECT_EQ(supply.GetContact().GetId(), 3) << "its contact is an element of its own";
    EXPECT_EQ(page.Supplies().front().GetContact().GetId(), 3);
    ASSERT_EQ(Building().Size(), 1);
    EXPECT_EQ(Building().ActionAt(0), AtomicUndo::kAdded);
    // CopyAt hands out a base reference. The pointer cast gives null if the history had kept only
    // the base part of the supply, and the contact would then be lost on redo.
    const auto* recorded = dynamic_cast<const ExternalElement*>(&Building().CopyAt(0));
    ASSERT_NE(recorded, nullptr);
    // The copy must already hold the contact's id 3 when it is recorded; a copy taken before the
    // ids were given out would bring the supply back with another contact id.
    EXPECT_EQ(recorded->GetContact().GetId(), 3);
    EXPECT_EQ(selv.chainRebuilds, 2);
    History().Commit(true);

    // Neither a supply nor a module, or not of the class its kind belongs to.
    CQuorvantelixDraw plug;
    // The two refused objects fail for different reasons: 406 is a kind the page does not take,
    // while 653 is a module kind carried by an object that is not a SELVElement. Checking the kind
    // alone would let the second one through.
    plug.SetKindId(406, false, false);
    CQuorvantelixDraw moduleKindOnly;
    moduleKindOnly.SetKindId(653, false, false);
    for (CQuorvantelixDraw* refused : {&plug, &moduleKindOnly}) {
        // A refusal returns -1 and has no side effects: although a commit is asked for, the step
        // count, the open step and the chain rebuild count stay as they were.
        EXPECT_EQ(page.AddElement(*refused, true), -1);
    }
    EXPECT_EQ(page.Modules().size(), 1u);
    EXPECT_EQ(page.Supplies().size(), 1u);
    EXPECT_EQ(History().StepCount(), 2);
    EXPECT_EQ(Building().Size(), 0);
    EXPECT_EQ(selv.chainRebuilds, 2);

    // Undone, both additions go again; redone, they come back.
    History().Undo(false);
    EXPECT_TRUE(page.Supplies().empty());
    History().Undo(false);
    EXPECT_TRUE(page.Modules().empty());
    // Undo took the supply first and the module second; redo runs the other way, so the module
    // with id 1 returns before the supply with id 2.
    History().Redo();
    EXPECT_EQ(ModuleIds(), std::vector<std::int32_t>{1});
    History().Redo();
    ASSERT_EQ(SupplyIds(), std::vector<std::int32_t>{2});
    EXPECT_EQ(page.Supplies().front().GetContact().GetId(), 3) << "redone with the ids it was placed with";
}

TEST_F(SELVDataElementsTest, RemovingRecordsTheEntryAndLeavesTheOthersInOrder) {
    for (std::int32_t id : {1, 2, 3}) {
        page.Supplies().push_back(Supply(id, L"Bord:C" + std::to_wstring(id)));
    }
    AddThreePartModule();

    // The element passed only tells which list is meant; the index picks the entry. The front
    // supply has id 1, yet index 1 removes the supply with id 2.
    page.RemoveElement(page.Supplies().front(), 1);
    EXPECT_EQ(SupplyIds(), (std::vector<std::int32_t>{1, 3}));
    ASSERT_EQ(Building().Size(), 1);
    EXPECT_EQ(Building().ActionAt(0), AtomicUndo::kRemoved);
    EXPECT_EQ(Building().CopyAt(0).GetId(), 2);
    EXPECT_EQ(selv.chainRebuilds, 1);

    // A part goes alone: the module's other parts stay as they were.
    page.RemoveElement(page.Modules().front(), 1);
    // The parts are stored as 32, 31, 33, so index 1 was part 31, the module's leading part.
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 33}));
    // The remaining parts still name 31 in their channel list, so a token there need not belong to
    // a part on the page.
    EXPECT_EQ(Part(32).GetChannelList(), L"31_32_33_");

    // An index outside the list removes and records nothing.
    for (std::int32_t index : {-1, 2, 99}) {
        // Both lists hold two entries by now, so 2 is the first index past the end, and -1 and 99
        // lie well outside on either side.
        page.RemoveElement(page.Modules().front(), index);
        page.RemoveElement(page.Supplies().front(), index);
    }
    EXPECT_EQ(ModuleIds().size(), 2u);
    EXPECT_EQ(SupplyIds().size(), 2u);
    EXPECT_EQ(Building().Size(), 2);
    EXPECT_EQ(selv.chainRebuilds, 2);

    // Undone, the removed entries come back at the ends of their lists.
    History().Commit(true);
    History().Undo(false);
    // Both removals were committed as one step, so a single undo restores them. Entries are
    // appended rather than put back at their old index, so an index remembered from before the
    // removal may name another element, while the id still fits.
    EXPECT_EQ(SupplyIds(), (std::vector<std::int32_t>{1, 3, 2}));
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 33, 31}));
}

TEST_F(SELVDataElementsTest, ASupplyOfAnotherExternalKindIsFoundAndRemovedInTheSupplies) {
    // A supply record whose type name is not "Voeding" reads as another
    // external kind; it must never stand for the module at its index.
    page.Modules().push_back(Module(653, 31, L"Kelder:1", L"31_"));
    ExternalElement& controller = page.Supplies().emplace_back(Supply(40, L"Bord:C3"));
    // The kind follows from the type name only when UpdateKindFromTypeName runs, so the name has
    // to be set first. The object stays an ExternalElement while its kind becomes 537.
    controller.SetTypeName(L"Controller", false);
    controller.UpdateKindFromTypeName(true, false);
    ASSERT_EQ(controller.GetKindId(), 537);

    std::int32_t index = -1;
    const std::int32_t code = page.HitTest({600, 280}, index);
    EXPECT_EQ(code, 537);
    // Index 0 exists in both lists, so the code returned by the hit test decides alone. If 537
    // were not taken as a supply code, the lookup would miss or give module 31.
    EXPECT_EQ(page.GetElementByType(code, index), &page.Supplies().front());
    page.RemoveElement(page.Supplies().front(), 0);
    EXPECT_TRUE(page.Supplies().empty());
    EXPECT_EQ(ModuleIds(), std::vector<std::int32_t>{31});
    History().Commit(true);
    History().Undo(false);
    // The undo entry also has kind 537 and must be sorted into the supplies, not dropped or added
    // to the modules.
    EXPECT_EQ(SupplyIds(), std::vector<std::int32_t>{40});
}

TEST_F(SELVDataElementsTest, UndoEntriesAppendEraseOrSwapButNeverTouchAnAbsentId) {
    AddThreePartModule();
    page.Supplies().push_back(Supply(40, L"Bord:C3"));

    // Taken by value, because the erase below removes the list entry and the same object is then
    // used to add the part again.
    SELVElement copy = Part(31);
    // The two flags mean add and remove. Remove erases the entry with the copy's id, add appends
    // the copy, and with both false the entry and the copy trade contents.
    page.ApplyUndoEntry(copy, false, true);
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 33}));
    page.ApplyUndoEntry(copy, true, false);
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 33, 31}));

    // A change applied twice restores both sides.
    SELVElement changed = Part(33);
    changed.SetLabel(L"Before", false);
    page.ApplyUndoEntry(changed, false, false);
    EXPECT_EQ(Part(33).GetLabel(), L"Before");
    // The old label comes back in the caller's object, which is what lets one history entry serve
    // undo first and redo next.
    EXPECT_EQ(changed.GetLabel(), L"");
    page.ApplyUndoEntry(changed, false, false);
    EXPECT_EQ(Part(33).GetLabel(), L"");
    EXPECT_EQ(changed.GetLabel(), L"Before");

    ExternalElement supply = page.Supplies().front();
    supply.SetProtocol(L"KNX");
    page.ApplyUndoEntry(supply, false, false);
    EXPECT_EQ(page.Supplies().front().GetProtocol(), L"KNX");

    // An id the page does not hold, and an entry of another page kind, change nothing.
    SELVElement absent = Module(653, 77, L"Kelder:9", L"77_");
    ExternalElement absentSupply = Supply(78, L"Bord:C9");
    CQuorvantelixDraw other;
    other.SetKindId(406, false, false);
    // Id 31 does exist on the page, so a match on the id alone would wrongly hit the module; kind
    // 406 has to keep this entry out.
    other.SetId(31, false);
    // Runs the swap and the erase for each entry. Adding is left out, since an added id is by
    // nature not on the page yet.
    for (bool remove : {false, true}) {
        page.ApplyUndoEntry(absent, false, remove);
        page.ApplyUndoEntry(absentSupply, false, remove);
        page.ApplyUndoEntry(other, false, remove);
    }
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 33, 31}));
    EXPECT_EQ(SupplyIds(), std::vector<std::int32_t>{40});
    // The caller's object keeps its own data as well, so nothing was swapped into it.
    EXPECT_EQ(absent.GetCircuitName(), L"Kelder:9");
}

TEST_F(SELVDataElementsTest, APartReadWithAnUnknownTypeNameIsRemovedAndChangedUndoably) {
    // A record whose type name names no module kind reads as a part of no kind.
    SELVElement unknown;
    std::wstring_view record = L"200;300;31;31_;Onbekend;Kelder:1;;;;;;;;;;;;;;-1;-1;4;";
    unknown.ReadLine(record);
    // The rest of the test depends on this: a part of no kind must still be treated as a module by
    // its class, where a lookup by kind would find no list for it.
    ASSERT_EQ(unknown.GetKindId(), CQuorvantelixDraw::kKindNone);
    unknown.SetPageIndex(0);
    page.Modules().push_back(unknown);
    page.Modules().push_back(Module(653, 32, L"Kelder:2", L"32_"));

    page.RemoveElement(Part(31), 0);
    EXPECT_EQ(ModuleIds(), std::vector<std::int32_t>{32});
    History().Commit(true);
    History().Undo(false);
    ASSERT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 31})) << "undone, the removed part is back";

    // The label setter records the change itself, so the commit that follows has a step to close
    // without any call on the page.
    Part(31).SetLabel(L"Hal", false);
    History().Commit(true);
    History().Undo(false);
    EXPECT_EQ(Part(31).GetLabel(), L"") << "undone, the change is gone";
    History().Redo();
    EXPECT_EQ(Part(31).GetLabel(), L"Hal");
}

TEST_F(SELVDataElementsTest, LookupsByTypeCodeAndId) {
    AddThreePartModule();
    page.Supplies().push_back(Supply(40, L"Bord:C3"));
    struct Case {
        std::int32_t code;
        std::int32_t index;
        std::int32_t id; // -1: none
    };
    // The code only chooses the list and is not compared with the entry's kind: 653 at index 2
    // finds part 33, whose kind is 656. Index 3 is the first past the three modules, and 406 and
    // kKindNone belong to neither list.
    for (const Case& c : std::vector<Case>{{656, 0, 32},
                                           {653, 2, 33},
                                           {SELVData::kModuleLinkCode, 1, 31},
                                           {SELVData::kSupplyKind, 0, 40},
                                           {SELVData::kSupplyLinkCode, 0, 40},
                                           {656, 3, -1},
                                           {656, -1, -1},
                                           {SELVData::kSupplyKind, 1, -1},
                                           {406, 0, -1},
                                           {CQuorvantelixDraw::kKindNone, 0, -1}}) {
        CBoxObject* found = page.GetElementByType(c.code, c.index);
        EXPECT_EQ(found ? found->GetId() : -1, c.id) << c.code << " at " << c.index;
    }

    EXPECT_EQ(page.FindModuleById(33), 2);
    EXPECT_EQ(page.FindSupplyById(40), 0);
    EXPECT_EQ(page.FindModuleById(40), -1);
    EXPECT_EQ(page.FindElementById(31), 1);
    // This is an index without its list: supply 40 and part 32 both stand at 0. A caller that
    // needs the element itself uses GetElementById, which tells them apart.
    EXPECT_EQ(page.FindElementById(40), 0);
    EXPECT_EQ(page.FindElementById(5), -1);
    EXPECT_EQ(page.GetElementById(40), &page.Supplies().front());
    EXPECT_EQ(page.GetElementById(32), &page.Modules().front());
    EXPECT_EQ(page.GetElementById(5), nullptr);
}

TEST_F(SELVDataElementsTest, FindingByDesignationTakesPartOneOrTheAskedPart) {
    AddThreePartModule();
    page.Modules().push_back(Module(653, 34, L"Kelder:2", L"34_"));
    // Its token is missing from its list: channel 1, which the designation lookup takes as part 1.
    page.Modules().push_back(Module(653, 35, L"Kelder:3", L"36_37_"));
    // Supply 41 below has an empty designation as well, so the empty name could match in either
    // list. Token 39 names no part of the page.
    page.Modules().push_back(Module(653, 38, L"", L"38_39_"));
    page.Supplies().push_back(Supply(40, L"Bord:C3"));
    page.Supplies().push_back(Supply(41, L""));
    struct Case {
        std::wstring designation;
        std::int32_t part;
        std::int32_t id; // -1: none
    };
    // Part -1 asks for the leading part, so "Kelder:1" gives 31 although 32 is stored first. A
    // supply ignores the part number, as "Bord:C3" with part 2 shows. The empty name finds module
    // 38 before supply 41, and with part 2 it finds nothing.
    for (const Case& c : std::vector<Case>{{L"Kelder:1", -1, 31},
                                           {L"Kelder:1", 1, 31},
                                           {L"Kelder:1", 2, 32},
                                           {L"Kelder:1", 3, 33},
                                           {L"Kelder:1", 4, -1},
                                           {L"Kelder:2", -1, 34},
                                           {L"Kelder:3", -1, 35},
                                           {L"Bord:C3", -1, 40},
                                           {L"Bord:C3", 2, 40},
                                           {L"", -1, 38},
                                           {L"", 2, -1},
                                           {L"Kelder:9", -1, -1}}) {
        CBoxObject* found = page.FindElementByDesignation(c.designation, c.part);
        EXPECT_EQ(found ? found->GetId() : -1, c.id) << platform::ToUtf8(c.designation) << " part " << c.part;
    }
}

TEST_F(SELVDataElementsTest, HitsFindPartOneOnTheSymbolAndAnyPartOnItsLink) {
    // All three parts stand at (200, 300), part 2 first in the list; only part 3 has a link.
    AddThreePartModule();
    Part(33).RebuildLinkRegion(nullptr, L"Bord:A1", false);
    page.Supplies().push_back(Supply(40, L"Bord:C3", {600, 300}));
    page.Supplies().front().RebuildLinkRegion(nullptr, L"Bord:C", false);
    struct Case {
        Point point;
        std::int32_t code;
        std::int32_t index;
    };
    // At (200, 280) the three symbols overlap and part 31 at index 1 wins over part 32 at index 0,
    // being part one. The link at (200, 320) belongs to part 33 at index 2. The miss leaves the
    // index at its starting 7.
    for (const Case& c : std::vector<Case>{{{200, 280}, 656, 1},
                                           {{200, 320}, SELVData::kModuleLinkCode, 2},
                                           {{600, 280}, SELVData::kSupplyKind, 0},
                                           {{600, 320}, SELVData::kSupplyLinkCode, 0},
                                           {{1000, 700}, CQuorvantelixDraw::kKindNone, 7}}) {
        std::int32_t index = 7;
        EXPECT_EQ(page.HitTest(c.point, index), c.code) << c.point.x << "," << c.point.y;
        EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
    }

    // Without a leading part the symbol is not hit at all.
    Part(31).SetChannelList(L"32_31_33_", false);
    // Part 31 is now second in its own list, and 32 and 33 still read theirs as second and third,
    // so no entry counts as part one.
    std::int32_t index = 7;
    EXPECT_EQ(page.HitTest({200, 280}, index), CQuorvantelixDraw::kKindNone);
    EXPECT_EQ(index, 7);
}

TEST_F(SELVDataElementsTest, RectanglesAndTheUnconnectedListTakeSuppliesAndFirstPartsOnly) {
    AddThreePartModule();
    page.Modules().push_back(Module(653, 34, L"Kelder:2", L"34_", {400, 300}));
    // The connection keeps module 34 off the unconnected list further down, while the rectangle
    // selection still takes it.
    Part(34).SetConnectedTo(L"Bord:A2", false);
    page.Supplies().push_back(Supply(40, L"Bord:C3", {600, 300}));
    page.Supplies().push_back(Supply(41, L"Bord:C4", {700, 300}, L"9_"));

    std::vector<CQuorvantelixDraw*> found;
    EXPECT_TRUE(page.SelectInRectangle(found, {0, 0, 1430, 830}));
    // Supplies come before modules here, and parts 32 and 33 are left out although they lie in the
    // rectangle too.
    EXPECT_EQ(IdsOf(found), (std::vector<std::int32_t>{40, 41, 31, 34}));
    // Only what lies wholly inside counts; what the list held before counts too.
    found.resize(1);
    EXPECT_TRUE(page.SelectInRectangle(found, {150, 200, 250, 299}));
    // Nothing was added, yet the call returned true: the result says whether the list holds
    // something, not whether this rectangle matched. With an empty list the same rectangle gives
    // false.
    EXPECT_EQ(found.size(), 1u);
    found.clear();
    EXPECT_FALSE(page.SelectInRectangle(found, {150, 200, 250, 299}));

    found.clear();
    page.CollectUnconnectedElements(found);
    // Modules come first here, the reverse of the rectangle selection.
    EXPECT_EQ(IdsOf(found), (std::vector<std::int32_t>{31, 40})) << "the module once, by its first part";
}

TEST_F(SELVDataElementsTest, SheetPositionsFindTheNearestSupplyAndTheFirstPart) {
    SELVElement target = Module(653, 90, L"Bord:A1", L"90_");
    // Positions right of the click at x 100, in the band y 0..50; the nearer one wins.
    auto supplyAt = [&](std::int32_t id, std::int32_t left) {
        ExternalElement s = Supply(id, L"Bord:C" + std::to_wstring(id));
        PlaceOnSheet(s, {left, 0, left + 40, 50}, L"S1");
        return s;
    };
    // Supply 1 stands at x 200 and supply 2 at x 300 in both rounds; only their stored order
    // changes. That shows the smaller distance decides, not the first match.
    for (bool nearFirst : {true, false}) {
        page.Supplies().clear();
        page.Supplies().push_back(supplyAt(nearFirst ? 1 : 2, nearFirst ? 200 : 300));
        page.Supplies().push_back(supplyAt(nearFirst ? 2 : 1, nearFirst ? 300 : 200));
        // A chain holds the address of the stored entry, so the chains are set only once both
        // supplies are in the list.
        for (ExternalElement& s : page.Supplies()) {
            s.SetConnectionChain({&s, &target});
        }
        std::int32_t index = -1;
        // The distance goes in as the best so far and comes out as the new best: the click at x
        // 100 and the left edge at 200 give 100. It is carried into the next call, as when several
        // pages are searched in turn.
        std::int32_t distance = 100000;
        ExternalElement* found = page.FindSupplyAtPointOnSheet(target, {100, 20}, L"S1", index, distance);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetId(), 1) << "near first " << nearFirst;
        EXPECT_EQ(index, nearFirst ? 0 : 1);
        EXPECT_EQ(distance, 100);
        // Another page that holds no nearer position does not take it.
        index = 5;
        EXPECT_EQ(page.FindSupplyAtPointOnSheet(target, {100, 20}, L"S2", index, distance), nullptr);
        EXPECT_EQ(index, 5);
    }

    AddThreePartModule();
    // Parts 32 and 31 get the same rectangle, so only the stored order or the first-part flag can
    // decide between them.
    for (std::int32_t id : {32, 31}) {
        PlaceOnSheet(Part(id), {500, 500, 600, 560}, L"S1");
    }
    struct Case {
        Point point;
        std::wstring sheet;
        bool firstPartsOnly;
        std::int32_t id; // -1: none
        std::int32_t index;
    };
    // The supplies are those of the last round above, 2 and then 1, so x 210 finds supply 1 at
    // index 1. The right edge at x 600 no longer belongs to the rectangle.
    for (const Case& c : std::vector<Case>{{{510, 510}, L"S1", false, 32, 0},
                                           {{510, 510}, L"S1", true, 31, 1},
                                           {{210, 10}, L"S1", true, 1, 1},
                                           {{510, 510}, L"S2", false, -1, -1},
                                           {{600, 510}, L"S1", false, -1, -1}}) {
        // Unlike HitTest, this search writes the index on a miss too: the 7 has to turn into -1.
        std::int32_t index = 7;
        CBoxObject* found = page.FindElementAtPointOnSheet(c.point, c.sheet, index, c.firstPartsOnly);
        EXPECT_EQ(found ? found->GetId() : -1, c.id) << c.point.x << " " << c.firstPartsOnly;
        EXPECT_EQ(index, c.index) << c.point.x << " " << c.firstPartsOnly;
    }

    page.ScaleElementPositions(2.0, 0.5);
    // Horizontal values are doubled and vertical ones halved: 500, 500, 600, 560 becomes 1000,
    // 250, 1200, 280.
    EXPECT_EQ(Part(31).GetPositionRects().front(), (Rect{1000, 250, 1200, 280}));
    EXPECT_EQ(page.Supplies().front().GetPositionRects().front(), (Rect{600, 0, 680, 25}));
    // Rectangles, sheets and placed marks belong together per position, so clearing has to empty
    // them together, in modules and supplies alike.
    page.ClearElementPositions();
    EXPECT_TRUE(Part(31).GetPositionRects().empty());
    EXPECT_TRUE(Part(31).GetPositionSheets().empty());
    EXPECT_TRUE(page.Supplies().back().GetPositionPlaced().empty());
}

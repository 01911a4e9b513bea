/*
 * Checks what a CSituatieschemaObject records, tells and keeps when it is changed, copied, placed
 * on a sheet or clicked. The fixture's symbols object notes the ids of elements about to change,
 * the elements reported as changed and the questions about junction boxes, while History() holds
 * the undo step being built. Tests change an element and then read those records, so whatever the
 * setup recorded has to be cleared with Reset before a test counts anything. Positions go through
 * a fixed order: a rectangle is added, offset onto a named sheet, and from then on scaled and hit.
 */
#include "model/CSituatieschemaObject.h"

#include "model/PlacedSymbolFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Point;
using platform::Rect;

class CSituatieschemaObjectTest : public PlacedSymbolTest {
protected:
    // The element gets kind 406 and id 7, the id that later expectations look for. Reset comes
    // last, so that nothing done while placing the element counts in a test.
    CSituatieschemaObjectTest() {
        TestSymbol::Make(symbol, 406, 7);
        Reset();
    }
    // Brings the records back to none without touching the elements themselves. It resets the load
    // counter of the member symbol alone, and leaves the junction boxes and their query count as
    // they are.
    void Reset() {
        symbols.snapshots.clear();
        symbols.changed.clear();
        History().ClearHistory();
        symbol.loads = 0;
    }
    // The cast is to a reference, so a recorded copy of an unrelated class throws and fails the
    // test instead of giving a null to read through.
    const CSituatieschemaObject& RecordedCopy(std::int32_t index = 0) {
        return dynamic_cast<const CSituatieschemaObject&>(History().BuildingStep().CopyAt(index));
    }

    TestSymbol symbol;
};

TEST_F(CSituatieschemaObjectTest, ANewSymbolHoldsNothing) {
    CSituatieschemaObject e;
    // Taking these addresses works because the getters return references to the stored texts; a
    // getter returning by value would not compile here.
    for (const std::wstring* text : {&e.GetCircuitName(), &e.GetLabel(), &e.GetSwitchedBy(), &e.GetJunctionPath(),
                                     &e.GetSerialNumber(), &e.GetManufacturer(), &e.GetModel()}) {
        EXPECT_EQ(*text, L"");
    }
    EXPECT_FALSE(e.HasControlFlag());
    EXPECT_TRUE(e.GetPositionRects().empty());
    EXPECT_TRUE(e.GetConnectionChain().empty());
    EXPECT_EQ(e.GetKindId(), CQuorvantelixDraw::kKindNone);
}

// Every row makes one change to a fresh element and expects the same trail: one snapshot for id 7,
// a recorded copy with the old value, a new value in the element, and a notification only where
// the row says so.
TEST_F(CSituatieschemaObjectTest, SettersRecordTheOldStateThroughTheViewFirstAndNotifyWhenAsked) {
    using Setter = std::function<void(CSituatieschemaObject&)>;
    using Getter = std::function<std::wstring(const CSituatieschemaObject&)>;
    // Packs the five control flags into one text, so that flags and text fields can share a reader
    // type. Turning wireless on, for example, changes "-----" into "-W---".
    auto flags = [](const CSituatieschemaObject& e) {
        return std::wstring{e.HasLocalButtonControl() ? L'L' : L'-', e.HasWirelessControl() ? L'W' : L'-',
                            e.HasProgrammedControl() ? L'P' : L'-', e.HasDetectionControl() ? L'D' : L'-',
                            e.HasButtonExtensionControl() ? L'E' : L'-'};
    };
    struct Case {
        const char* name;
        Setter change;
        Getter read;
        // Follows the last argument of the setter. The junction path and serial number setters are
        // called without such an argument and are expected to notify nobody.
        bool notifies;
    } cases[] = {
        {"circuit", [](auto& e) { e.SetCircuitName(L"A:B2", true); }, &CSituatieschemaObject::GetCircuitName, true},
        {"label", [](auto& e) { e.SetLabel(L"keuken", false); }, &CSituatieschemaObject::GetLabel, false},
        {"switched by", [](auto& e) { e.SetSwitchedBy(L"3_", true); }, &CSituatieschemaObject::GetSwitchedBy, true},
        {"junction path", [](auto& e) { e.SetJunctionPath(L"9_"); }, &CSituatieschemaObject::GetJunctionPath, false},
        {"serial", [](auto& e) { e.SetSerialNumber(L"S1"); }, &CSituatieschemaObject::GetSerialNumber, false},
        {"manufacturer", [](auto& e) { e.SetManufacturer(L"M", true); }, &CSituatieschemaObject::GetManufacturer, true},
        {"model", [](auto& e) { e.SetModel(L"X", false); }, &CSituatieschemaObject::GetModel, false},
        {"local button", [](auto& e) { e.SetLocalButtonControl(true, false, true); }, flags, true},
        {"wireless", [](auto& e) { e.SetWirelessControl(true, false, false); }, flags, false},
        {"programmed", [](auto& e) { e.SetProgrammedControl(true, false, true); }, flags, true},
        {"detection", [](auto& e) { e.SetDetectionControl(true, false, false); }, flags, false},
        {"button extension", [](auto& e) { e.SetButtonExtensionControl(true, false, true); }, flags, true},
    };
    for (const auto& c : cases) {
        TestSymbol e;
        TestSymbol::Make(e, 406, 7);
        // These starting values differ from the ones in the table, so a change shows: A:B1 becomes
        // A:B2, 2_ becomes 3_ and 8_ becomes 9_.
        e.SetCircuitName(L"A:B1", false);
        e.SetSwitchedBy(L"2_", false);
        e.SetJunctionPath(L"8_");
        // Needed after the setup calls: a step keeps the first copy of an element, so without
        // clearing it the copy read below would show the element before its setup, not before the
        // tested change.
        Reset();
        const std::wstring before = c.read(e);
        c.change(e);
        // An assertion that stops the test, because the next line reads copy 0 and needs one to
        // exist.
        ASSERT_EQ(symbols.snapshots, std::vector<std::int32_t>{7}) << c.name;
        EXPECT_EQ(c.read(RecordedCopy()), before) << c.name << ": the copy holds the state before the change";
        EXPECT_NE(c.read(e), before) << c.name;
        EXPECT_EQ(symbols.changed.size(), c.notifies ? 1u : 0u) << c.name;
        // The flag setters in the table all pass false as their second argument, the one that asks
        // for a rebuild, so no symbol may be loaded.
        EXPECT_EQ(e.loads, 0) << c.name;
    }
}

// The second change finds the element already in the step, so neither the view is asked again nor
// a copy added. Undoing the step therefore has the state before "een" to go back to, not the one
// between the two changes.
TEST_F(CSituatieschemaObjectTest, TwoChangesInOneStepRecordOneCopyWithTheFirstState) {
    symbol.SetLabel(L"een", false);
    symbol.SetLabel(L"twee", false);
    EXPECT_EQ(symbols.snapshots.size(), 1u);
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(RecordedCopy().GetLabel(), L"");
}

TEST_F(CSituatieschemaObjectTest, AConcreteSetterRecordsACopyOfItsOwnClass) {
    symbol.SetColourName(L"rood");
    symbol.SetColourName(L"groen");
    EXPECT_TRUE(symbols.snapshots.empty()) << "variant B does not ask the view";
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    // A pointer cast this time, since it gives null for another class and the next line can report
    // that. A copy made as the base class would have lost colourName.
    const auto* copy = dynamic_cast<const TestSymbol*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->colourName, L"");
    EXPECT_EQ(History().BuildingStep().ActionAt(0), L"");

    // This element gets an id but is not placed through Make, so its change leaves the step at the
    // one copy made for the first symbol.
    TestSymbol offPage;
    offPage.SetId(8, false);
    offPage.SetColourName(L"blauw");
    EXPECT_EQ(History().BuildingStep().Size(), 1) << "an element on no page records nothing";
}

TEST_F(CSituatieschemaObjectTest, AnEmptyDesignationOrSwitchedByListEmptiesTheJunctionPath) {
    struct Case {
        const char* name;
        std::function<void(CSituatieschemaObject&)> change;
        const wchar_t* path;
    } cases[] = {
        {"empty designation", [](auto& e) { e.SetCircuitName(L"", false); }, L""},
        {"empty switched-by list", [](auto& e) { e.SetSwitchedBy(L"", false); }, L""},
        {"other designation", [](auto& e) { e.SetCircuitName(L"A:C1", false); }, L"4_5_"},
        {"other switched-by list", [](auto& e) { e.SetSwitchedBy(L"6_", false); }, L"4_5_"},
    };
    for (const auto& c : cases) {
        // The same element serves all rows, so the three texts are set again each time; an earlier
        // row may have left the designation, the list or the path empty.
        symbol.SetCircuitName(L"A:B1", false);
        symbol.SetSwitchedBy(L"3_", false);
        symbol.SetJunctionPath(L"4_5_");
        c.change(symbol);
        EXPECT_EQ(symbol.GetJunctionPath(), c.path) << c.name;
    }
}

TEST_F(CSituatieschemaObjectTest, AControlFlagRebuildsTheSymbolOnlyWhenAskedAndWhenTheKindIsSet) {
    // The second argument asks for the rebuild. The call below changes the flag back without
    // asking, so the count stays at 1.
    symbol.SetWirelessControl(true, true, false);
    EXPECT_EQ(symbol.loads, 1);
    symbol.SetWirelessControl(false, false, false);
    EXPECT_EQ(symbol.loads, 1);

    // Without a kind there is no symbol to build, so the request is passed over, yet the flag
    // itself is still stored.
    TestSymbol noKind;
    noKind.SetDetectionControl(true, true, false);
    EXPECT_EQ(noKind.loads, 0);
    EXPECT_TRUE(noKind.HasDetectionControl());
}

TEST_F(CSituatieschemaObjectTest, AnExternalComponentPassesItsDesignationToItsContact) {
    TestSymbol contact;
    TestSymbol external;
    // Kind 630 passes its designation on. The second half gives a contact to an element of kind
    // 406 as well, and there the contact must keep A:K1 instead of taking A:B9.
    TestSymbol::Make(external, 630, 11);
    external.contact = &contact;
    external.SetCircuitName(L"A:K1", false);
    EXPECT_EQ(contact.GetCircuitName(), L"A:K1");

    TestSymbol plain;
    TestSymbol::Make(plain, 406, 12);
    plain.contact = &contact;
    plain.SetCircuitName(L"A:B9", false);
    EXPECT_EQ(contact.GetCircuitName(), L"A:K1") << "only an external component has a contact";
}

TEST_F(CSituatieschemaObjectTest, CopiesTakeEveryFieldButTheChainAndRecordNothing) {
    TestSymbol source;
    TestSymbol::Make(source, 406, 21);
    source.SetCircuitName(L"A:B3", false);
    source.SetLabel(L"bureau", false);
    source.SetSwitchedBy(L"5_6_", false);
    source.SetLocalButtonControl(true, false, false);
    source.SetDetectionControl(true, false, false);
    source.SetJunctionPath(L"9_");
    source.SetSerialNumber(L"SN");
    source.SetManufacturer(L"Niko", false);
    source.SetModel(L"M1", false);
    // The arguments are a corner, a width and a height: {1, 2} with 3 and 4 gives {1, 2, 4, 6},
    // and the offset of 10 makes it {11, 12, 14, 16}. The rectangle added after the offset stays
    // unplaced and has no sheet.
    source.AddPosition({1, 2}, 3, 4);
    source.OffsetPositions(10, 10, L"Blad 1");
    source.AddPosition({5, 6}, 1, 1);
    // The source needs a chain here, or finding none in the copies would prove nothing.
    source.SetConnectionChain({&source, &symbol});
    Reset();

    auto check = [&](const CSituatieschemaObject& copy, const char* how) {
        EXPECT_EQ(copy.GetId(), 21) << how;
        EXPECT_EQ(copy.GetKindId(), 406) << how;
        EXPECT_EQ(copy.GetCircuitName(), L"A:B3") << how;
        EXPECT_EQ(copy.GetLabel(), L"bureau") << how;
        EXPECT_EQ(copy.GetSwitchedBy(), L"5_6_") << how;
        EXPECT_TRUE(copy.HasLocalButtonControl() && copy.HasDetectionControl()) << how;
        EXPECT_FALSE(copy.HasWirelessControl() || copy.HasProgrammedControl() || copy.HasButtonExtensionControl())
            << how;
        EXPECT_EQ(copy.GetJunctionPath(), L"9_") << how;
        EXPECT_EQ(copy.GetSerialNumber(), L"SN") << how;
        EXPECT_EQ(copy.GetManufacturer(), L"Niko") << how;
        EXPECT_EQ(copy.GetModel(), L"M1") << how;
        EXPECT_EQ(copy.GetPositionRects(), (std::vector<Rect>{{11, 12, 14, 16}, {5, 6, 6, 7}})) << how;
        // One sheet for two rectangles: sheets are kept for placed rectangles only, so an index
        // into the rectangles is not an index into the sheets.
        EXPECT_EQ(copy.GetPositionSheets(), std::vector<std::wstring>{L"Blad 1"}) << how;
        EXPECT_EQ(copy.GetPositionPlaced(), (std::vector<bool>{true, false})) << how;
        EXPECT_TRUE(copy.GetConnectionChain().empty()) << how;
    };
    TestSymbol constructed(source);
    check(constructed, "copy constructor");
    // Gives the target a chain of its own, so that the check after CopyFrom shows it being emptied
    // and not merely left out. Setting a chain records nothing either, as the empty step below
    // confirms.
    symbol.SetConnectionChain({&symbol});
    // The target sits on a page with id 7 and takes over id 21 as well, all without a snapshot or
    // an undo copy.
    symbol.CopyFrom(source);
    check(symbol, "copy onto an element on a page");
    symbol.CopyFrom(symbol);
    check(symbol, "copy onto itself");
    EXPECT_TRUE(symbols.snapshots.empty());
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    // Read after all three copies: none of them may leave this flag switched on.
    EXPECT_FALSE(UndoRecordingSuspended);
}

TEST_F(CSituatieschemaObjectTest, OffsettingPlacesEachRectangleOnceAndTheJunctionBoxesWithIt) {
    TestSymbol box;
    TestSymbol::Make(box, 845, 30);
    box.AddPosition({100, 0}, 10, 10);
    // The key is the id of the symbol whose junction boxes are asked for, not the id of the box.
    symbols.junctionBoxes[7] = {&box};

    symbol.AddPosition({0, 0}, 10, 20);
    symbol.OffsetPositions(5, 7, L"S1");
    EXPECT_EQ(symbols.junctionQueries, 0) << "no junction path, nothing to ask";
    symbol.SetJunctionPath(L"30_");
    symbol.AddPosition({50, 50}, 2, 2);
    // The first rectangle already has its place and stays at {5, 7, 15, 27}; only the new one
    // moves, from {50, 50, 52, 52} to {150, 150, 152, 152}. With a junction path set, the box is
    // now moved by the same amount and gets sheet S2.
    symbol.OffsetPositions(100, 100, L"S2");

    EXPECT_EQ(symbol.GetPositionRects(), (std::vector<Rect>{{5, 7, 15, 27}, {150, 150, 152, 152}}));
    EXPECT_EQ(symbol.GetPositionSheets(), (std::vector<std::wstring>{L"S1", L"S2"}));
    EXPECT_EQ(box.GetPositionRects(), (std::vector<Rect>{{200, 100, 210, 110}}));
    EXPECT_EQ(box.GetPositionSheets(), std::vector<std::wstring>{L"S2"});

    symbol.AddPosition({1, 1}, 1, 1);
    // Horizontal and vertical factors are separate and fractions are dropped: {5, 7, 15, 27}
    // becomes 2.5, 14, 7.5, 54 and is stored as {2, 14, 7, 54}.
    symbol.ScalePositions(0.5, 2.0);
    EXPECT_EQ(symbol.GetPositionRects(), (std::vector<Rect>{{2, 14, 7, 54}, {75, 300, 76, 304}, {1, 1, 2, 2}}))
        << "rectangles never offset are not scaled";

    symbol.ClearJunctionBoxPositions();
    EXPECT_TRUE(box.GetPositionRects().empty() && box.GetPositionSheets().empty() && box.GetPositionPlaced().empty());
    EXPECT_EQ(symbol.GetPositionRects().size(), 3u);
}

TEST_F(CSituatieschemaObjectTest, AppendedPositionsKeepTheirSheetsAndBits) {
    TestSymbol other;
    other.AddPosition({0, 0}, 1, 1);
    // An offset of zero moves nothing but still marks the rectangle as placed and gives it its
    // sheet.
    other.OffsetPositions(0, 0, L"S");
    other.AddPosition({2, 2}, 1, 1);
    symbol.AddPositionRect({9, 9, 10, 10});
    symbol.AppendPositionsFrom(other);
    EXPECT_EQ(symbol.GetPositionRects(), (std::vector<Rect>{{9, 9, 10, 10}, {0, 0, 1, 1}, {2, 2, 3, 3}}));
    EXPECT_EQ(symbol.GetPositionPlaced(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(symbol.GetPositionSheets(), std::vector<std::wstring>{L"S"});
}

// A hit needs the target in the element's chain, the right sheet, a click left of the rectangle's
// left edge and a height within the band. The distance is the left edge minus the click's x.
TEST_F(CSituatieschemaObjectTest, AClickFindsTheNearestElementToItsRightWithinItsBand) {
    TestSymbol target;
    TestSymbol::Make(target, 406, 50);
    TestSymbol near;
    TestSymbol far;
    TestSymbol device;
    TestSymbol other;
    TestSymbol::Make(device, 430, 53);
    for (TestSymbol* e : {&near, &far, &device, &other}) {
        e->SetConnectionChain({e, &target});
    }
    // Takes the target out of this chain again. The element starts at x 90, only 10 from a click
    // at 80, so it would win over the nearer one if the chain were not looked at.
    other.SetConnectionChain({&other});
    near.AddPosition({100, 10}, 20, 20);
    far.AddPosition({200, 10}, 20, 20);
    device.AddPosition({150, 10}, 20, 20);
    other.AddPosition({90, 10}, 20, 20);
    for (TestSymbol* e : {&near, &far, &device, &other}) {
        e->OffsetPositions(0, 0, L"S");
    }

    struct Case {
        const char* name;
        Point click;
        const wchar_t* sheet;
        const CSituatieschemaObject* expected;
        std::int32_t distance;
    } cases[] = {
        {"left of both: the nearer wins", {80, 15}, L"S", &near, 20},
        {"on the left edge: not left of it", {100, 15}, L"S", &far, 100},
        {"right of the left edge", {110, 15}, L"S", &far, 90},
        {"top edge inside", {80, 10}, L"S", &near, 20},
        {"bottom edge: outside, where a protection device's band begins", {80, 30}, L"S", &device, 70},
        {"below a protection device", {120, 80}, L"S", &device, 30},
        {"another sheet", {80, 15}, L"T", nullptr, 1000},
    };
    for (const auto& c : cases) {
        // Goes in as the limit and comes back as the distance of the hit. From a click at 80, far
        // lowers it to 120 and near then to 20; without a hit it stays 1000.
        std::int32_t best = 1000;
        const CSituatieschemaObject* found = nullptr;
        for (TestSymbol* e : {&far, &device, &near, &other}) {
            if (CSituatieschemaObject* hit = e->HitTestPositions(target, c.click, c.sheet, best)) {
                found = hit;
            }
        }
        EXPECT_EQ(found, c.expected) << c.name;
        EXPECT_EQ(best, c.distance) << c.name;
    }
}

} // namespace

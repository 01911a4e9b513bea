/*
 * Tests what a page does with the rectangles its symbols occupy in the diagram: finding the symbol
 * at a point, scaling and clearing the rectangles, finding the nearest symbol fed by a given one,
 * and counting meter cabinets and earthing disconnectors. The tests fill the page's lists first
 * and then give the listed symbols rectangles under a sheet name, which the searches compare with
 * the sheet asked for. Index, distance and count are passed by reference and may carry a value in
 * from an earlier call, so the tests preset them to tell a value written from one left alone.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/PlanWorkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Where the diagram drew the symbols: rectangles given a sheet name, as the
// diagram places them, and rectangles still waiting for theirs.
class SituatieSchemaDataDiagramTest : public PlanWorkTest {
protected:
    // The zero offset leaves the rectangle where it was added, so OffsetPositions serves here to
    // give it the sheet name. Calling this again for the same symbol adds another rectangle,
    // possibly on another sheet.
    static void DrawnAt(CSituatieschemaObject& element, const platform::Rect& rect, const std::wstring& sheet) {
        element.AddPositionRect(rect);
        element.OffsetPositions(0, 0, sheet);
    }

    template <typename Symbol> Symbol& Add(std::list<Symbol>& list, std::int32_t kind, std::int32_t id) {
        // Tests must change and compare the listed symbol through the returned reference. It stays
        // valid while more symbols are added, because std::list does not move its elements.
        list.push_back(Make<Symbol>(kind, id, {0, 0, 10, 10}));
        return list.back();
    }

    Accessory& AddAccessory(std::int32_t kind, std::int32_t id, const std::wstring& type, bool placed) {
        Accessory& a = Add(page.Accessories(), kind, id);
        a.SetTypeName(type, false);
        if (!placed) {
            // Points at (-1, -1) mark an accessory without a place on the plan.
            a.SetPoints({-1, -1}, {-1, -1}, false, false);
        }
        return a;
    }
};

} // namespace

TEST_F(SituatieSchemaDataDiagramTest, OnlyNamedPositionsAreFoundAndScaled) {
    Plug& outlet = Add(page.Plugs(), 406, 1);
    DrawnAt(outlet, {100, 100, 140, 120}, L"Blad 1");
    // Drawn, but not yet placed on a sheet.
    outlet.AddPositionRect({300, 100, 340, 120});

    std::int32_t index = 42;
    // (310, 110) lies inside the second rectangle, but that one has no sheet name and so is not
    // found. The miss overwrites the 42 with -1.
    EXPECT_EQ(page.FindElementAtDiagramPoint({310, 110}, L"Blad 1", index), nullptr);
    EXPECT_EQ(index, -1);
    // The point is the rectangle's own corner: left and top edges count as inside.
    EXPECT_EQ(page.FindElementAtDiagramPoint({100, 100}, L"Blad 1", index), &outlet);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(page.FindElementAtDiagramPoint({100, 100}, L"blad 1", index), nullptr);

    page.ScaleDiagramPositions(0.5, 1.5);
    // x is multiplied by 0.5 and y by 1.5, so {100, 100, 140, 120} becomes {50, 150, 70, 180}. The
    // rectangle without a sheet keeps its coordinates.
    EXPECT_EQ(outlet.GetPositionRects(), (std::vector<platform::Rect>{{50, 150, 70, 180}, {300, 100, 340, 120}}));

    page.ClearDiagramPositions();
    EXPECT_TRUE(outlet.GetPositionRects().empty());
    EXPECT_TRUE(outlet.GetPositionSheets().empty());
    EXPECT_TRUE(outlet.GetPositionPlaced().empty());
    EXPECT_EQ(work.snapshots, std::vector<std::int32_t>{});
    SituatieSchemaData().ClearDiagramPositions();
}

TEST_F(SituatieSchemaDataDiagramTest, TheFirstHitInListOrderDecidesAndMeterCabinetsAnswerForAllPages) {
    Plug& outlet = Add(page.Plugs(), 406, 1);
    LightPoint& first = Add(page.LightPoints(), 407, 2);
    LightPoint& second = Add(page.LightPoints(), 407, 3);
    Switch& s = Add(page.Switches(), 477, 4);
    Accessory& earthing = AddAccessory(720, 5, L"Aardingsonderbreker", true);
    Accessory& cabinet = AddAccessory(534, 6, L"Tellerkast", true);
    Accessory& bell = AddAccessory(524, 7, L"Deurbel", true);
    Omvormer& inverter = Add(page.Inverters(), 613, 8);
    DrawnAt(outlet, {0, 0, 50, 50}, L"S");
    DrawnAt(first, {0, 0, 50, 50}, L"T");
    DrawnAt(second, {0, 0, 50, 50}, L"S");
    // Drawn before the first light point's rectangle at the same place, so that list order and
    // drawing order give different answers.
    DrawnAt(second, {100, 0, 150, 50}, L"S");
    DrawnAt(first, {100, 0, 150, 50}, L"S");
    DrawnAt(s, {200, 0, 250, 50}, L"S");
    DrawnAt(earthing, {300, 0, 350, 50}, L"S");
    DrawnAt(cabinet, {400, 0, 450, 50}, L"S");
    DrawnAt(bell, {500, 0, 550, 50}, L"S");
    // The inverter covers the places of the earthing disconnector, the cabinet and the bell, and
    // has the one at 600 to itself. Accessories are searched before it, so it is found only there.
    for (std::int32_t x : {300, 400, 500, 600}) {
        DrawnAt(inverter, {x, 0, x + 50, 50}, L"S");
    }

    struct Case {
        platform::Point point;
        const CSituatieschemaObject* found;
        // A hit gives the place in the symbol's own list: the bell is 2, behind the two other
        // accessories. With no symbol returned, -1 means nothing was hit, -2 an earthing
        // disconnector and -3 a meter cabinet.
        std::int32_t index;
    };
    for (const Case& c : std::vector<Case>{
             {{10, 10}, &outlet, 0},
             // Both light points hold it: the earlier one, though its own position there comes later.
             {{120, 10}, &first, 0},
             {{200, 49}, &s, 0},
             // The inverter further on holds the point too.
             {{310, 10}, nullptr, -2},
             {{449, 49}, nullptr, -3},
             {{510, 10}, &bell, 2},
             {{610, 10}, &inverter, 0},
             // Right and bottom edges lie outside.
             {{250, 10}, nullptr, -1},
             {{210, 50}, nullptr, -1},
         }) {
        std::int32_t index = 42;
        EXPECT_EQ(page.FindElementAtDiagramPoint(c.point, L"S", index), c.found) << c.point.x << "," << c.point.y;
        EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
    }
}

TEST_F(SituatieSchemaDataDiagramTest, TheNearestFedSymbolRightOfThePointAcrossPages) {
    CSituatieschemaObject feeder;
    feeder.SetId(99, false);
    CSituatieschemaObject other;
    other.SetId(98, false);
    const auto fedBy = [&](CSituatieschemaObject& e, CSituatieschemaObject& upstream, std::int32_t left) {
        // The chain begins with the symbol itself, followed by the one that feeds it.
        e.SetConnectionChain({&e, &upstream});
        DrawnAt(e, {left, 0, left + 20, 40}, L"S");
    };
    Plug& far = Add(page.Plugs(), 406, 1);
    fedBy(far, feeder, 400);
    LightPoint& notFed = Add(page.LightPoints(), 407, 2);
    fedBy(notFed, other, 150);
    Machine& near = Add(page.Machines(), 441, 3);
    fedBy(near, feeder, 200);
    Machine& nearer = Add(page.Machines(), 441, 4);
    fedBy(nearer, feeder, 180);
    // Never searched, however near: a switch, an alarm, a transformer and a meter cabinet.
    fedBy(Add(page.Switches(), 477, 5), feeder, 110);
    fedBy(Add(page.Alarms(), 745, 6), feeder, 110);
    fedBy(AddAccessory(796, 7, L"Transfo", true), feeder, 110);
    fedBy(AddAccessory(534, 8, L"kWh Teller", false), feeder, 110);
    Accessory& bell = AddAccessory(524, 9, L"Deurbel", true);
    fedBy(bell, feeder, 500);

    std::int32_t index = 42;
    std::int32_t distance = 100000;
    // Distance runs from the point to a symbol's left edge. The machines are 200 - 100 = 100 and
    // 180 - 100 = 80 away, the outlet 300 and the bell 400, so the second machine wins. The light
    // point is only 50 away but hangs on the other feeder.
    EXPECT_EQ(page.FindElementAtPointOnSheet(feeder, {100, 20}, L"S", index, distance), &nearer);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(distance, 80);
    // Outside every height band, or left of the point: nothing, index and distance kept.
    EXPECT_EQ(page.FindElementAtPointOnSheet(feeder, {100, 40}, L"S", index, distance), nullptr);
    // The largest left edge is 500, so no symbol begins to the right of 600.
    EXPECT_EQ(page.FindElementAtPointOnSheet(feeder, {600, 20}, L"S", index, distance), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(distance, 80);

    // The distance carried from a page with a nearer hit keeps this page's farther ones out.
    SituatieSchemaData next;
    next.Accessories().push_back(Make<Accessory>(524, 10, {0, 0, 10, 10}));
    fedBy(next.Accessories().back(), feeder, 150);
    // The accessory is 150 - 100 = 50 away, which does not beat 30. With 100000 carried in, the
    // same symbol is taken.
    distance = 30;
    index = 42;
    EXPECT_EQ(next.FindElementAtPointOnSheet(feeder, {100, 20}, L"S", index, distance), nullptr);
    distance = 100000;
    EXPECT_EQ(next.FindElementAtPointOnSheet(feeder, {100, 20}, L"S", index, distance), &next.Accessories().back());
    EXPECT_EQ(index, 0);
    EXPECT_EQ(distance, 50);
}

TEST_F(SituatieSchemaDataDiagramTest, MeterCabinetsAndEarthingDisconnectorsAreCountedWithTheirMatchIndex) {
    AddAccessory(534, 1, L"Tellerkast", false);
    AddAccessory(720, 2, L"Aardingsonderbreker", false);
    // These eight take places 2 to 9 in the list, behind the two unplaced accessories; a match
    // index is such a place, here the id minus 1.
    for (std::int32_t id = 3; id <= 10; ++id) {
        AddAccessory(534, id, L"Tellerkast", true);
    }
    AddAccessory(534, 11, L"kWh Teller", true);
    AddAccessory(720, 12, L"Aardingsonderbreker", true);

    struct Case {
        bool earthing;
        std::int32_t count;
        std::int32_t limit;
        std::int32_t matchIndex;
        std::int32_t matches;
        std::int32_t countAfter;
        std::int32_t matchIndexAfter;
    };
    for (const Case& c : std::vector<Case>{
             // The unplaced cabinet and the kWh meter are no meter cabinets of the page.
             {false, -1, -1, -1, 8, 0, 2},
             // The first six matches each take the index: count runs -1 ... 5.
             {false, -1, 5, -1, 8, 5, 7},
             // A match index from an earlier page stays.
             {false, -1, -1, 4, 8, -1, 4},
             // Earthing disconnectors count placed or not.
             {true, -1, -1, -1, 2, 0, 1},
             {true, -1, 5, -1, 2, 1, 11},
         }) {
        std::int32_t count = c.count;
        std::int32_t matchIndex = c.matchIndex;
        // The return value counts every match, also those beyond the limit. With limit 5 the match
        // index stops at place 7, the sixth cabinet, yet 8 is returned.
        EXPECT_EQ(page.CountMeterCabinets(count, c.limit, matchIndex, c.earthing), c.matches);
        EXPECT_EQ(count, c.countAfter) << c.earthing << " " << c.limit;
        EXPECT_EQ(matchIndex, c.matchIndexAfter) << c.earthing << " " << c.limit;
    }
}

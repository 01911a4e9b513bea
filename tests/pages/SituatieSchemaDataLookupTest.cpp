/*
 * Tests the ways a page looks up its symbols: by id in one list or across several, by kind and
 * index, by type name, and by a point on the plan. The fixture numbers the symbols through the
 * lists in order, so an id tells which list and place to expect. A lookup answers with a place in
 * the symbol's own list, with a pointer to the symbol in the page, or with a kind plus an index
 * passed by reference. Pointers are compared by address, so a copy of the right symbol would not
 * pass.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/SituationPlanFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small plan: an outlet and a light point overlapping at (105, 105), two
// appliances, a group of two switches at different places and a lone switch,
// a telecom outlet, an unplaced and a placed meter cabinet and a junction
// box, two inverters, an alarm and a solar panel. Ids follow the lists:
// outlet 1, light 2, appliances 3 and 4, switches 5, 6, 7, telecom 8,
// accessories 9, 10, 11, inverters 12, 13, alarm 14, panel 15.
class SituatieSchemaDataLookupTest : public SituationPlanTest {
protected:
    SituatieSchemaDataLookupTest() {
        // The outlet's box ends at 120 and the light point's at 130, so (105, 105) lies in both
        // and (125, 125) in the light point alone.
        page.Plugs().push_back(Make<Plug>(406, 1, {100, 100, 120, 120}));
        page.LightPoints().push_back(Make<LightPoint>(407, 2, {100, 100, 130, 130}));
        page.Machines().push_back(Make<Machine>(441, 3, {200, 100, 220, 120}));
        page.Machines().push_back(Make<Machine>(449, 4, {240, 100, 260, 120}));
        for (auto [id, region] :
             {std::pair{5, platform::Rect{300, 100, 320, 120}}, std::pair{6, platform::Rect{340, 100, 360, 120}},
              std::pair{7, platform::Rect{380, 100, 400, 120}}}) {
            Switch s = Make<Switch>(477, id, region);
            // Both members of the group carry the same string with both ids, while the lone switch
            // names just itself. Switch 5 comes first and acts as the leader.
            s.SetLinks(id == 7 ? L"7_" : L"5_6_", false);
            page.Switches().push_back(s);
        }
        page.Telecoms().push_back(Make<Telecom>(Telecom::kKind, 8, {420, 100, 440, 120}));
        Accessory unplaced = Make<Accessory>(534, 9);
        // The unplaced cabinet goes in ahead of the placed one of the same type, so a search that
        // ignores placement stops at it and one for placed accessories has to pass over it.
        unplaced.SetPoints({-1, -1}, {-1, -1}, false, false);
        unplaced.SetTypeName(L"Tellerkast", false);
        page.Accessories().push_back(unplaced);
        Accessory placed = Make<Accessory>(534, 10, {460, 100, 480, 120});
        placed.SetTypeName(L"Tellerkast", false);
        page.Accessories().push_back(placed);
        page.Accessories().push_back(Make<Accessory>(845, 11, {500, 100, 520, 120}));
        // The two inverters differ in kind, 613 and 836, but share one list.
        page.Inverters().push_back(Make<Omvormer>(613, 12, {540, 100, 560, 120}));
        page.Inverters().push_back(Make<Omvormer>(836, 13, {580, 100, 600, 120}));
        page.Alarms().push_back(Make<Alarm>(745, 14, {620, 100, 640, 120}));
        page.SolarPanels().push_back(Make<SolarPanel>(CQuorvantelixDraw::kKindSolarPanel, 15, {660, 100, 700, 140}));
    }
};

} // namespace

TEST_F(SituatieSchemaDataLookupTest, EachListFindsItsOwnIdsOnly) {
    struct Case {
        const char* list;
        // The finders share one signature, so a member pointer lets a single loop run them all.
        std::int32_t (SituatieSchemaData::*find)(std::int32_t) const;
        std::int32_t id;
        std::int32_t index;
    };
    // Id 2 exists, but as a light point, so the outlet finder must answer -1. Id 14 is likewise an
    // alarm and no panel.
    for (const Case& c : std::vector<Case>{{"plugs", &SituatieSchemaData::FindPlugById, 1, 0},
                                           {"plugs", &SituatieSchemaData::FindPlugById, 2, -1},
                                           {"lights", &SituatieSchemaData::FindLightPointById, 2, 0},
                                           {"machines", &SituatieSchemaData::FindMachineById, 4, 1},
                                           {"switches", &SituatieSchemaData::FindSwitchById, 7, 2},
                                           {"telecoms", &SituatieSchemaData::FindTelecomById, 8, 0},
                                           {"accessories", &SituatieSchemaData::FindAccessoryById, 11, 2},
                                           {"inverters", &SituatieSchemaData::FindOmvormerById, 13, 1},
                                           {"alarms", &SituatieSchemaData::FindAlarmById, 14, 0},
                                           {"panels", &SituatieSchemaData::FindSolarPanelById, 15, 0},
                                           {"panels", &SituatieSchemaData::FindSolarPanelById, 14, -1}}) {
        EXPECT_EQ((page.*c.find)(c.id), c.index) << c.list << " " << c.id;
    }
}

TEST_F(SituatieSchemaDataLookupTest, LookupsAcrossTheListsFollowTheirOwnOrders) {
    EXPECT_EQ(page.GetElementById(13), &page.Inverters().back());
    EXPECT_EQ(page.GetElementById(15), &page.SolarPanels().front());
    // Telecom outlets are no placed symbols for GetElementById, but FindElementById knows them.
    EXPECT_EQ(page.GetElementById(8), nullptr);
    // The result is a place within the list that holds the id and does not say which list that is:
    // telecom outlet 8 gives 0 and switch 6 gives 1.
    EXPECT_EQ(page.FindElementById(8), 0);
    EXPECT_EQ(page.FindElementById(6), 1);
    EXPECT_EQ(page.FindElementById(99), -1);
    EXPECT_EQ(page.GetElementById(99), nullptr);

    // The first list in the order wins when two hold the same id.
    page.Alarms().front().SetId(12, false);
    // Inverter 12 and the renumbered alarm both stand at place 0 of their lists, so it is this
    // pointer that shows inverters are searched before alarms.
    EXPECT_EQ(page.GetElementById(12), &page.Inverters().front());
    EXPECT_EQ(page.FindElementById(12), 0);

    // Switches and inverters are found as chain elements; light point 2 is not, although the page
    // holds it.
    EXPECT_EQ(page.FindChainElementById(5), &page.Switches().front());
    EXPECT_EQ(page.FindChainElementById(12), &page.Inverters().front());
    EXPECT_EQ(page.FindChainElementById(2), nullptr);
    // Accessory 11 has kind 845 and is found as a junction box. Accessory 10 is in the same list
    // but is a meter cabinet, so its id gives null.
    EXPECT_EQ(page.FindJunctionBoxById(11), &page.Accessories().back());
    EXPECT_EQ(page.FindJunctionBoxById(10), nullptr);
}

TEST_F(SituatieSchemaDataLookupTest, ElementsByKindAndIndex) {
    // The kind selects the list and is not compared with the symbol's own. Asking for 836 at place
    // 0 gives the inverter of kind 613, and 433 gives the outlet made as 406.
    EXPECT_EQ(page.GetElementAt(836, 0), &page.Inverters().front());
    EXPECT_EQ(page.GetElementAt(613, 1), &page.Inverters().back());
    EXPECT_EQ(page.GetElementAt(433, 0), &page.Plugs().front());
    EXPECT_EQ(page.GetElementAt(Telecom::kKind, 0), &page.Telecoms().front());
    EXPECT_EQ(page.GetElementAt(CQuorvantelixDraw::kKindSolarPanel, 0), &page.SolarPanels().front());
    EXPECT_EQ(page.GetElementAt(477, 2), &page.Switches().back());
    // There are three switches, so place 3 is one past the end. A place out of range and a kind
    // without a list both give null.
    EXPECT_EQ(page.GetElementAt(477, 3), nullptr);
    EXPECT_EQ(page.GetElementAt(406, -1), nullptr);
    EXPECT_EQ(page.GetElementAt(430, 0), nullptr);
    EXPECT_EQ(page.GetElementAt(CQuorvantelixDraw::kKindNone, 0), nullptr);
}

TEST_F(SituatieSchemaDataLookupTest, AccessoriesByTypeNameLabelAndPlacement) {
    std::int32_t index = 42;
    // The third argument filters on placement: -1 takes any accessory, 1 a placed one and 0 an
    // unplaced one. The value 2 further down matches neither.
    EXPECT_EQ(page.FindAccessory(L"Tellerkast", L"", -1, index), &page.Accessories().front());
    EXPECT_EQ(index, 0);
    EXPECT_EQ(page.FindAccessory(L"Tellerkast", L"", 1, index), &*std::next(page.Accessories().begin()));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(page.FindAccessory(L"Tellerkast", L"", 0, index), &page.Accessories().front());
    EXPECT_EQ(index, 0);
    index = 42;
    EXPECT_EQ(page.FindAccessory(L"Tellerkast", L"", 2, index), nullptr);
    // Type names are compared with case.
    EXPECT_EQ(page.FindAccessory(L"tellerkast", L"", -1, index), nullptr);
    EXPECT_EQ(page.FindAccessory(L"Tellerkast", L"kWh1", -1, index), nullptr);
    // None of the three misses touched the index, unlike the diagram search, which writes -1.
    // Callers must look at the pointer before using the index.
    EXPECT_EQ(index, 42);
}

TEST_F(SituatieSchemaDataLookupTest, HitTestsTakeTheFirstSymbolAndOnlyTheLeaderOfAGroup) {
    struct Case {
        const char* what;
        platform::Point point;
        std::int32_t kind;
        // The place counts all symbols of the list, also those that cannot be hit: the lone switch
        // is 2 behind both group members, and the placed cabinet is 1 behind the unplaced one.
        std::int32_t index;
    };
    for (const Case& c : std::vector<Case>{
             {"an outlet over a light point", {105, 105}, 406, 0},
             {"the light point beside it", {125, 125}, 407, 0},
             {"the second appliance", {245, 105}, 449, 1},
             {"the group's leader", {305, 105}, 477, 0},
             {"the second of the group: nothing", {345, 105}, CQuorvantelixDraw::kKindNone, 42},
             {"a lone switch", {385, 105}, 477, 2},
             {"the telecom outlet", {425, 105}, Telecom::kKind, 0},
             {"the placed meter cabinet", {465, 105}, 534, 1},
             {"the second inverter", {585, 105}, 836, 1},
             {"the alarm", {625, 105}, 745, 0},
             {"the panel", {665, 135}, CQuorvantelixDraw::kKindSolarPanel, 0},
             {"nothing", {10, 10}, CQuorvantelixDraw::kKindNone, 42},
         }) {
        // Preset again for each case, as a miss leaves it alone and the value of the previous case
        // would otherwise show through.
        std::int32_t index = 42;
        EXPECT_EQ(page.HitTest(c.point, index), c.kind) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
}

TEST_F(SituatieSchemaDataLookupTest, AnEmptyPageFindsNothing) {
    SituatieSchemaData empty;
    std::int32_t index = 42;
    // Without symbols each lookup gives its usual answer for a miss: the empty kind, null or -1.
    // The index is still 42 after both calls that take it.
    EXPECT_EQ(empty.HitTest({105, 105}, index), CQuorvantelixDraw::kKindNone);
    EXPECT_EQ(empty.FindAccessory(L"Tellerkast", L"", -1, index), nullptr);
    EXPECT_EQ(index, 42);
    EXPECT_EQ(empty.GetElementById(1), nullptr);
    EXPECT_EQ(empty.FindElementById(1), -1);
    EXPECT_EQ(empty.FindChainElementById(1), nullptr);
    EXPECT_EQ(empty.FindJunctionBoxById(1), nullptr);
    EXPECT_EQ(empty.FindPlugById(1), -1);
    EXPECT_EQ(empty.GetElementAt(406, 0), nullptr);
}

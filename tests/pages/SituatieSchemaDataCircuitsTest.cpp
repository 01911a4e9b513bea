/*
 * Checks how a SituatieSchemaData page changes the circuit names of its symbols and looks symbols
 * up: renaming, renumbering after a removal, copying a switch's attributes to its group, and
 * finding by designation, by place in a group or by junction path. The tests put symbols on a
 * page, keep references to them, make the call and read the result back. A name is a reference
 * such as A:B with a number behind it, and in id lists '_' ends an id; many expectations guard
 * against matching just a part of either.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/SituationPlanFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SituatieSchemaDataCircuitsTest : public SituationPlanTest {
protected:
    // The returned reference stays valid while more symbols are added, because a std::list does
    // not move its elements; the tests hold such references over many calls. The kind is a
    // separate argument since one class serves several, such as 531, 534 and 796 for Accessory.
    template <typename Symbol>
    Symbol& Add(std::list<Symbol>& list, std::int32_t kind, std::int32_t id, const std::wstring& circuit) {
        Symbol& s = list.emplace_back(Make<Symbol>(kind, id));
        s.SetCircuitName(circuit, false);
        return s;
    }

    Switch& AddSwitch(std::int32_t id, const std::wstring& links, const std::wstring& circuit = L"") {
        Switch& s = Add(page.Switches(), 477, id, circuit);
        s.SetLinks(links, false);
        return s;
    }
};

} // namespace

// RenameCircuit replaces the reference and keeps the rest: A:B3 is A:B with 3 behind it and
// becomes A:C3. The rest may also be 12_ or a transformer's TR1. A:BB1 begins with A:B as well,
// but its rest would be B1, so it belongs to another circuit and stays.
TEST_F(SituatieSchemaDataCircuitsTest, RenamingACircuitKeepsEachSymbolsNumberAndWhatFollowsIt) {
    LightPoint& light = Add(page.LightPoints(), 407, 1, L"A:B3");
    Plug& otherCase = Add(page.Plugs(), 406, 2, L"a:B3");
    Machine& underscore = Add(page.Machines(), 441, 3, L"A:B12_");
    Accessory& controlled = Add(page.Accessories(), 531, 4, L"A:B4");
    // This text has nothing in common with A:B, so the later A:C4 shows that the new designation
    // is written over the controller and not patched into it. An empty controller stays empty.
    controlled.SetController(L"somewhere");
    Accessory& uncontrolled = Add(page.Accessories(), 531, 5, L"A:B5");
    Accessory& transformer = Add(page.Accessories(), 796, 6, L"A:BTR1");
    Omvormer& inverter = Add(page.Inverters(), 613, 7, L"A:B6");
    Alarm& battery = Add(page.Alarms(), 747, 8, L"A:B7");
    battery.SetInverterName(L"A:B6");
    SolarPanel& panel = Add(page.SolarPanels(), CQuorvantelixDraw::kKindSolarPanel, 9, L"A:B8");
    Switch& group = AddSwitch(10, L"10_", L"A:B9");
    Plug& otherCircuit = Add(page.Plugs(), 406, 11, L"A:BB1");
    Plug& diff = Add(page.Plugs(), 406, 12, L"A:diff1");

    page.RenameCircuit(L"A:B", L"A:C");
    EXPECT_EQ(light.GetCircuitName(), L"A:C3");
    EXPECT_EQ(otherCase.GetCircuitName(), L"a:B3");
    EXPECT_EQ(underscore.GetCircuitName(), L"A:C12_");
    EXPECT_EQ(controlled.GetCircuitName(), L"A:C4");
    EXPECT_EQ(controlled.GetController(), L"A:C4");
    EXPECT_EQ(uncontrolled.GetController(), L"");
    EXPECT_EQ(transformer.GetCircuitName(), L"A:CTR1");
    EXPECT_EQ(inverter.GetCircuitName(), L"A:C6");
    // The inverter's battery follows its new designation.
    EXPECT_EQ(battery.GetInverterName(), L"A:C6");
    EXPECT_EQ(battery.GetCircuitName(), L"A:C7");
    EXPECT_EQ(panel.GetCircuitName(), L"A:C8");
    EXPECT_EQ(group.GetCircuitName(), L"A:C9");
    EXPECT_EQ(otherCircuit.GetCircuitName(), L"A:BB1");
    EXPECT_TRUE(plan.changed.empty());

    // A designation holding ":diff" is its own reference: only a whole match renames it.
    page.RenameCircuit(L"A:diff", L"A:diffX");
    // Taken as the reference A:diff with 1 behind it, the name would have become A:diffX1.
    EXPECT_EQ(diff.GetCircuitName(), L"A:diff1");
    page.RenameCircuit(L"A:diff1", L"A:diff2");
    EXPECT_EQ(diff.GetCircuitName(), L"A:diff2");
}

TEST_F(SituatieSchemaDataCircuitsTest, LinkedNamesFollowARenameAndAnEmptyOldNameChangesNothing) {
    Alarm& battery = Add(page.Alarms(), 747, 1, L"");
    Alarm& loose = Add(page.Alarms(), 747, 2, L"");
    battery.SetInverterName(L"A:G1");
    Accessory& meter = Add(page.Accessories(), 534, 3, L"");
    Accessory& unlinked = Add(page.Accessories(), 534, 4, L"");
    meter.SetLinkedName(L"A:B3");

    // Symbols 2 and 4 have no link, so their link equals the empty old name. If that counted as a
    // match, both would end up linked to X.
    page.RenameAlarmLinks(L"", L"X");
    page.RenameAccessoryLinks(L"", L"X", 12);
    EXPECT_EQ(loose.GetInverterName(), L"");
    EXPECT_EQ(unlinked.GetLinkedName(), L"");

    page.RenameAlarmLinks(L"A:G1", L"A:H1");
    page.RenameAccessoryLinks(L"A:B3", L"A:C3", 12);
    EXPECT_EQ(battery.GetInverterName(), L"A:H1");
    EXPECT_EQ(meter.GetLinkedName(), L"A:C3");
}

TEST_F(SituatieSchemaDataCircuitsTest, AnEmptyNewNameUnlinksTheSwitchesTheElementSwitchedFirst) {
    Accessory& meter = Add(page.Accessories(), 534, 1, L"");
    meter.SetLinkedName(L"A:B3");
    Switch& first = AddSwitch(2, L"2_");
    first.SetSwitchedBy(L"12_5_", false);
    first.SetJunctionPath(L"30_");
    // The element given below is 12. The text 112_ contains 12_, and switch 4 has a whole 12_ in
    // second place, yet both keep their lists: the id has to match at the very start, as in 12_5_.
    // Switch 2 then loses its whole list, the 5_ included, and its junction path.
    Switch& longer = AddSwitch(3, L"3_");
    longer.SetSwitchedBy(L"112_", false);
    Switch& second = AddSwitch(4, L"4_");
    second.SetSwitchedBy(L"5_12_", false);

    page.RenameAccessoryLinks(L"A:B3", L"", 12);
    EXPECT_EQ(meter.GetLinkedName(), L"");
    EXPECT_EQ(first.GetSwitchedBy(), L"");
    EXPECT_EQ(first.GetJunctionPath(), L"");
    EXPECT_EQ(longer.GetSwitchedBy(), L"112_");
    EXPECT_EQ(second.GetSwitchedBy(), L"5_12_");
}

TEST_F(SituatieSchemaDataCircuitsTest, RenumberingMovesTheHigherNumbersDownAcrossTheLists) {
    Plug& two = Add(page.Plugs(), 406, 1, L"A:B2");
    LightPoint& three = Add(page.LightPoints(), 407, 2, L"A:B3");
    Machine& four = Add(page.Machines(), 441, 3, L"A:B4");
    Accessory& five = Add(page.Accessories(), 531, 4, L"A:B5");
    five.SetController(L"A:B5");
    Switch& six = AddSwitch(5, L"5_", L"A:B6");
    Alarm& otherCircuit = Add(page.Alarms(), 745, 6, L"A:C7");
    SolarPanel& eight = Add(page.SolarPanels(), CQuorvantelixDraw::kKindSolarPanel, 7, L"A:B8");

    // Numbers above 3 drop by one, so 4 becomes 3 and 8 becomes 7. The comparison is strict: the
    // light point on A:B3 itself stays and afterwards shares its name with the former A:B4. The
    // accessory's controller moves along with its circuit.
    page.RenumberAfterCircuitRemoval(L"A:B", 3);
    EXPECT_EQ(two.GetCircuitName(), L"A:B2");
    EXPECT_EQ(three.GetCircuitName(), L"A:B3");
    EXPECT_EQ(four.GetCircuitName(), L"A:B3");
    EXPECT_EQ(five.GetCircuitName(), L"A:B4");
    EXPECT_EQ(five.GetController(), L"A:B4");
    EXPECT_EQ(six.GetCircuitName(), L"A:B5");
    EXPECT_EQ(otherCircuit.GetCircuitName(), L"A:C7");
    EXPECT_EQ(eight.GetCircuitName(), L"A:B7");
}

// One read of a page answers whether a name is still used, as the search by
// designation does, and gathers what a renumbering changes: over the gathered
// symbols it changes the same names and controllers as over the whole page.
TEST_F(SituatieSchemaDataCircuitsTest, OneReadAnswersTheSearchAndGathersTheRenumbering) {
    const auto fill = [&](SituatieSchemaData& target) {
        // The trailing auto& keeps the result a reference. A copy would take the SetController,
        // SetLinks and SetInverter calls below and leave the symbol in the list as it was.
        const auto add = [&](auto& list, std::int32_t kind, std::int32_t id, const std::wstring& circuit) -> auto& {
            auto& symbol = list.emplace_back(Make<std::decay_t<decltype(list.front())>>(kind, id));
            symbol.SetCircuitName(circuit, false);
            return symbol;
        };
        add(target.Plugs(), 406, 1, L"A:B1 (x)");
        add(target.LightPoints(), 407, 2, L"A:B2");
        add(target.Machines(), 441, 3, L"A:B3").SetLabel(L"Fan", false);
        add(target.Accessories(), 531, 4, L"A:B8").SetController(L"A:B8");
        add(target.Accessories(), 531, 5, L"A:B9");
        Accessory& meter = add(target.Accessories(), 534, 6, L"");
        meter.SetTypeName(L"Tellerkast", false);
        meter.SetPoints({-1, -1}, {-1, -1}, false, false);
        // Only the group's leader answers for the circuit.
        add(target.Switches(), 477, 7, L"A:B6").SetLinks(L"8_7_", false);
        add(target.Switches(), 477, 8, L"A:B4").SetLinks(L"8_7_", false);
        // An alarm is renumbered but never found.
        add(target.Alarms(), 745, 9, L"A:B5");
        add(target.Inverters(), 613, 10, L"A:G1");
        add(target.SolarPanels(), CQuorvantelixDraw::kKindSolarPanel, 11, L"").SetInverter(L"", L"A:B7");
        add(target.SolarPanels(), CQuorvantelixDraw::kKindSolarPanel, 12, L"").SetInverter(L"A:G1", L"Zuid");
        // This name and a:B9 below have to come through a renumbering of A:B unchanged, although 9
        // is above a removed number such as 5.
        add(target.Plugs(), 406, 13, L"A:BB9");
        add(target.Plugs(), 406, 14, L"a:B9");
    };
    const auto names = [](SituatieSchemaData& target) {
        std::vector<std::wstring> all;
        const auto note = [&](auto& list) {
            for (auto& symbol : list) {
                all.push_back(symbol.GetCircuitName());
            }
        };
        note(target.Plugs());
        note(target.LightPoints());
        note(target.Machines());
        note(target.Accessories());
        note(target.Switches());
        note(target.Alarms());
        note(target.Inverters());
        note(target.SolarPanels());
        for (Accessory& accessory : target.Accessories()) {
            all.push_back(accessory.GetController());
        }
        return all;
    };
    struct Case {
        std::wstring name;
        std::wstring reference;
        std::int32_t number;
    };
    for (const Case& c : std::vector<Case>{
             {L"A:B2", L"A:B", 2},
             {L"A:B3", L"A:B", 3},
             {L"A:B4", L"A:B", 4},
             {L"A:B5", L"A:B", 5},
             {L"A:B6", L"A:B", 6},
             {L"A:B7", L"A:B", 7},
             {L"A:B1 (x)", L"A:B", 1},
             {L"A:B3 (y)", L"A:B", 3},
             {L"A:G1.Zuid", L"A:G", 1},
             {L"A:G1.Noord", L"A:G", 1},
             {L"Tellerkast", L"", 0},
             {L"A:B20", L"A:B", 20},
             {L"A:C1", L"A:C", 1},
             {L"B1", L"B", 1},
         }) {
        SituatieSchemaData gathered;
        SituatieSchemaData whole;
        fill(gathered);
        fill(whole);
        std::vector<SituatieSchemaData::CircuitMember> members;
        // Either the name is in use and members stays empty, or it is free and members holds what
        // the renumbering needs. For A:B5 the alarm does not count as use, so gathering goes
        // ahead, and A:B8 then becomes A:B7 together with its controller.
        const bool holds = gathered.HoldsCircuitNameElseGather(c.name, c.reference, members);
        EXPECT_EQ(holds, whole.FindElementByCircuitName(c.name, false, -1, false, -1) != nullptr) << c.name;
        if (holds) {
            EXPECT_TRUE(members.empty()) << c.name;
            continue;
        }
        // This static call sees nothing of the page but the members, so they have to refer to the
        // symbols inside gathered, which must still exist here.
        SituatieSchemaData::RenumberMembers(members, c.reference, c.number);
        whole.RenumberAfterCircuitRemoval(c.reference, c.number);
        EXPECT_EQ(names(gathered), names(whole)) << c.name;
    }
}

TEST_F(SituatieSchemaDataCircuitsTest, AGroupTakesTheSharedAttributesOfTheSwitchThatChanged) {
    Switch& source = AddSwitch(5, L"5_6_", L"A:B3");
    Switch& member = AddSwitch(6, L"5_6_");
    Switch& outsider = AddSwitch(7, L"7_5_");
    source.SetLabel(L"Hal", false);
    source.SetSwitchedBy(L"30_", false);
    source.SetMounting(L"Opbouw", false);
    source.SetPoles(L"2P", false);
    source.SetTypeName(L"Kruis", false);
    source.SetKindId(481, false, false);
    source.SetPoints({300, 200}, {325, 200}, false, false);
    source.SetWirelessControl(true, false, false);
    source.SetInDistributionBox(true, false, false);
    // The source's list grows before the call while switch 6 still has the old one, so the copied
    // list shows. Id 8 has no switch on this page and is passed over.
    source.SetLinks(L"5_6_8_", false);

    page.SyncLinkedSwitches(source);
    EXPECT_EQ(member.GetCircuitName(), L"A:B3");
    EXPECT_EQ(member.GetLabel(), L"Hal");
    EXPECT_EQ(member.GetSwitchedBy(), L"30_");
    EXPECT_EQ(member.GetMounting(), L"Opbouw");
    EXPECT_EQ(member.GetPoles(), L"2P");
    EXPECT_EQ(member.GetTypeName(), L"Kruis");
    EXPECT_EQ(member.GetKindId(), 481);
    EXPECT_EQ(member.GetStart(), (platform::Point{300, 200}));
    EXPECT_EQ(member.GetEnd(), (platform::Point{325, 200}));
    EXPECT_TRUE(member.HasWirelessControl());
    EXPECT_TRUE(member.IsInDistributionBox());
    EXPECT_EQ(member.GetLinks(), L"5_6_8_");
    // Its own token is in no list of the source's: the third switch is left alone.
    EXPECT_EQ(outsider.GetLinks(), L"7_5_");
    EXPECT_EQ(outsider.GetMounting(), L"Inbouw");
    EXPECT_EQ(outsider.GetLabel(), L"");
    EXPECT_TRUE(plan.changed.empty());
}

TEST_F(SituatieSchemaDataCircuitsTest, WithoutADesignationOnEitherSideWhatSwitchesAMemberStays) {
    Switch& source = AddSwitch(5, L"5_6_");
    Switch& member = AddSwitch(6, L"5_6_");
    source.SetLabel(L"Hal", false);
    member.SetLabel(L"Trap", false);
    // With both circuit names empty, the source's empty switched-by text must not wipe out 40_,
    // and its label does not replace Trap either. In the test above, where the source is on A:B3,
    // both fields were copied.
    member.SetSwitchedBy(L"40_", false);
    // The view answers that no supply feeds either switch directly.
    page.SyncLinkedSwitches(source);
    EXPECT_EQ(member.GetLabel(), L"Trap");
    EXPECT_EQ(member.GetSwitchedBy(), L"40_");
}

TEST_F(SituatieSchemaDataCircuitsTest, OnlyAWholeIdEndedByAnUnderscoreNamesAMember) {
    // 2_ does not begin the list, 5_ stands in it only inside 15_, and the 7 at
    // the end lacks its '_'.
    Switch& source = AddSwitch(12, L"12_15_7", L"A:B3");
    struct Case {
        std::int32_t id;
        bool follows;
    };
    // Apart from the source's own id, 15 is the one whole entry. 1 begins both 12 and 15, and 125
    // begins with 12, so comparing leading digits would wrongly take them in.
    const std::vector<Case> cases{{15, true}, {2, false}, {5, false}, {1, false}, {7, false}, {125, false}};
    std::vector<Switch*> others;
    for (const Case& c : cases) {
        others.push_back(&AddSwitch(c.id, L"", L"A:C1"));
    }
    page.SyncLinkedSwitches(source);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(others[i]->GetCircuitName(), cases[i].follows ? L"A:B3" : L"A:C1") << cases[i].id;
        // A follower receives the list exactly as it stands, including the 7 without an ending.
        EXPECT_EQ(others[i]->GetLinks(), cases[i].follows ? L"12_15_7" : L"") << cases[i].id;
    }
    EXPECT_EQ(source.GetCircuitName(), L"A:B3");
}

TEST_F(SituatieSchemaDataCircuitsTest, TheNthSwitchOfAGroup) {
    const Switch& leader = AddSwitch(5, L"5_6_");
    AddSwitch(6, L"5_6_");
    struct Case {
        std::int32_t n;
        std::int32_t index;
    };
    // n counts from 1 along the id list, while the answer counts from 0 along the page's switches,
    // with -1 for none. An n below 1 is treated as 1, so -3 and 0 give the leader at index 0; 2
    // reads id 6 and gives index 1.
    for (const Case& c : std::vector<Case>{{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, -1}, {9, -1}}) {
        EXPECT_EQ(page.FindLinkedSwitchAt(leader, c.n), c.index) << c.n;
    }
    // Beyond the list the id read is 0: a switch with that id is found.
    AddSwitch(0, L"0_");
    // The same call gave -1 above. Now the third switch on the page has id 0, so its index 2 comes
    // back.
    EXPECT_EQ(page.FindLinkedSwitchAt(leader, 3), 2);
}

TEST_F(SituatieSchemaDataCircuitsTest, SymbolsByDesignationFollowTheModes) {
    Plug& plug = Add(page.Plugs(), 406, 1, L"A:B1");
    LightPoint& light = Add(page.LightPoints(), 407, 2, L"A:B2");
    Machine& boiler = Add(page.Machines(), 441, 3, L"A:B3");
    boiler.SetLabel(L"Boiler", false);
    Machine& fan = Add(page.Machines(), 441, 4, L"A:B3");
    fan.SetLabel(L"Fan", false);
    Accessory& meter = Add(page.Accessories(), 534, 5, L"");
    meter.SetTypeName(L"Tellerkast", false);
    Accessory& placedMeter = Add(page.Accessories(), 534, 6, L"");
    placedMeter.SetTypeName(L"Tellerkast", false);
    // This member stands before its leader and has the same circuit, so taking the first match in
    // list order would return the wrong switch.
    AddSwitch(7, L"8_7_", L"A:B4");
    Switch& leader = AddSwitch(8, L"8_7_", L"A:B4");
    Omvormer& inverter = Add(page.Inverters(), 613, 9, L"A:G1");
    SolarPanel& panel = Add(page.SolarPanels(), CQuorvantelixDraw::kKindSolarPanel, 10, L"A:G1");
    // The panel's circuit name equals the inverter's, yet A:G1 in mode 1 finds nothing: a panel
    // answers to inverter, dot and string, here A:G1.Zuid.
    panel.SetInverter(L"A:G1", L"Zuid");
    meter.SetPoints({-1, -1}, {-1, -1}, false, false);
    placedMeter.SetPoints({10, 10}, {20, 10}, false, false);

    struct Case {
        const char* what;
        std::wstring name;
        bool machinesOnly;
        std::int32_t mode;
        CSituatieschemaObject* found;
    };
    // Mode -1 reaches all the symbols expected here, -2 still finds the light point but no panel,
    // 0 finds the inverter but no outlet, and 1 finds the panel but no inverter. The call below
    // passes false for the label comparison, which is why A:B3 (Fan) gives the boiler, the first
    // appliance on A:B3.
    for (const Case& c : std::vector<Case>{
             {"an outlet", L"A:B1", false, -1, &plug},
             {"a light point", L"A:B2", false, -2, &light},
             {"no outlet for appliances only", L"A:B1", true, -1, nullptr},
             {"the first appliance", L"A:B3", true, -1, &boiler},
             {"a label in brackets, not compared", L"A:B3 (Fan)", false, -1, &boiler},
             {"the unplaced meter cabinet", L"Tellerkast", false, -1, &meter},
             {"the leader, not the member before it", L"A:B4", false, -1, &leader},
             {"an inverter for every mode up to 0", L"A:G1", false, 0, &inverter},
             {"the inverter before the panels", L"A:G1", false, -1, &inverter},
             {"a panel by designation and string", L"A:G1.Zuid", false, -1, &panel},
             {"a panel in mode 1", L"A:G1.Zuid", false, 1, &panel},
             {"no panels in other negative modes", L"A:G1.Zuid", false, -2, nullptr},
             {"mode 1 finds no inverter", L"A:G1", false, 1, nullptr},
             {"mode 0 finds no outlet", L"A:B1", false, 0, nullptr},
             {"modes above 1 find nothing", L"A:B1", false, 2, nullptr},
             {"an empty name", L"", false, -1, nullptr},
         }) {
        EXPECT_EQ(page.FindElementByCircuitName(c.name, c.machinesOnly, c.mode, false, -1), c.found) << c.what;
    }
}

TEST_F(SituatieSchemaDataCircuitsTest, AppliancesByLabelAndChain) {
    Machine& boiler = Add(page.Machines(), 441, 3, L"A:B3");
    boiler.SetLabel(L"Boiler", false);
    Machine& fan = Add(page.Machines(), 441, 4, L"A:B3");
    fan.SetLabel(L"Fan", false);
    Switch& s = AddSwitch(7, L"7_");
    // The true makes the label count, and the fan has the right one. It is refused because no
    // chain has been set in which element 1 could stand.
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Fan)", false, -1, true, -1), nullptr);
    // The appliance's own place at the head of the chain does not count: -4 asks for the fan's own
    // id and fails, while 4 demands its absence and succeeds.
    fan.SetConnectionChain({&fan, &s});
    // With chainId <= 0 the element -chainId must stand in the chain after the appliance.
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Fan)", false, -1, true, -7), &fan);
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Fan)", false, -1, true, -4), nullptr);
    // With chainId > 0 it must not, and the chain must be known.
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Fan)", false, -1, true, 7), nullptr);
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Fan)", false, -1, true, 4), &fan);
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Boiler)", false, -1, true, 4), nullptr);
    boiler.SetConnectionChain({&boiler});
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B3 (Boiler)", false, -1, true, 4), &boiler);

    // The name loses its label only once an appliance is compared.
    SituatieSchemaData noMachines;
    Plug& plug = noMachines.Plugs().emplace_back(Make<Plug>(406, 1));
    plug.SetCircuitName(L"A:B1 (x)", false);
    Accessory& bracketed = noMachines.Accessories().emplace_back(Make<Accessory>(531, 2));
    bracketed.SetCircuitName(L"A:B9 (y)", false);
    EXPECT_EQ(noMachines.FindElementByCircuitName(L"A:B1 (x)", false, -1, false, -1), &plug);
    EXPECT_EQ(noMachines.FindElementByCircuitName(L"A:B9 (y)", false, -1, false, -1), &bracketed);
    // This page has appliances, and they are compared before the accessories. By then the name has
    // been cut to A:B9, which matches an accessory without brackets.
    Accessory& plain = page.Accessories().emplace_back(Make<Accessory>(531, 5));
    plain.SetCircuitName(L"A:B9", false);
    EXPECT_EQ(page.FindElementByCircuitName(L"A:B9 (y)", false, -1, false, -1), &plain);
}

TEST_F(SituatieSchemaDataCircuitsTest, JunctionPathsHoldWholeTokensOnly) {
    Plug& plug = Add(page.Plugs(), 406, 1, L"A:B1");
    // The text 5_ occurs twice in this path, but both times as the tail of a longer id, so a plain
    // search would wrongly report it as used.
    plug.SetJunctionPath(L"15_25_");
    EXPECT_FALSE(page.IsJunctionPathUsed(L"5_"));
    Switch& s = AddSwitch(2, L"2_", L"A:B2");
    s.SetJunctionPath(L"15_5_");
    // Here 5_ is the second token and 15_ the first: a whole token counts at the start and after
    // another one.
    EXPECT_TRUE(page.IsJunctionPathUsed(L"5_"));
    EXPECT_TRUE(page.IsJunctionPathUsed(L"15_"));
    // An empty text is contained in any string, so it has to be turned away separately.
    EXPECT_FALSE(page.IsJunctionPathUsed(L""));
    // Solar panels are not asked.
    SolarPanel& panel = Add(page.SolarPanels(), CQuorvantelixDraw::kKindSolarPanel, 3, L"A:B3");
    panel.SetJunctionPath(L"40_");
    EXPECT_FALSE(page.IsJunctionPathUsed(L"40_"));
}

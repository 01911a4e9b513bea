/*
 * Checks two jobs of a SituatieSchemaData page: writing choice lists as text in which ';' ends an
 * entry, and collecting the symbols that lack a connection. Two fixtures fill a page and set the
 * answers that work gives; the tests then call the page and compare the text or the ids, and also
 * the logs in work and pane of what was asked. The builders append to the string they get and look
 * in it for duplicates, so it has to start empty unless it stands for earlier pages.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/PlanWorkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One page with candidates and non-candidates of every choice list. The view
// describes circuit X:B1 as "Keuken", puts light point 5, appliance 12,
// outlet 21, door bell 31, inverter 41 and panels 51 and 53 behind a time
// switch, has outlet 23 feed a washing machine and outlet 24 an air
// conditioner, and finds what each switch works with ("X:B" and the
// switch's number).
class SituatieSchemaDataChoicesTest : public PlanWorkTest {
protected:
    SituatieSchemaDataChoicesTest() {
        // Light 1 on X:B11 comes before light 2 on X:B1, so a search for the bare text X:B1 in the
        // result would wrongly take it as listed. Lights 2 and 3 share a circuit to give a
        // duplicate, light 4 has nothing that switches it and so is no candidate, and light 5 lies
        // under X:C for the filter cases.
        for (auto [id, circuit, switchedBy] :
             std::vector<std::tuple<std::int32_t, const wchar_t*, const wchar_t*>>{{1, L"X:B11", L"90_"},
                                                                                   {2, L"X:B1", L"90_"},
                                                                                   {3, L"X:B1", L"91_"},
                                                                                   {4, L"X:B2", L""},
                                                                                   {5, L"X:C1", L"92_"},
                                                                                   {6, L"X:B3", L"90_"}}) {
            page.LightPoints().push_back(Wired<LightPoint>(407, id, circuit, L"", switchedBy));
        }
        // The modes of ListMachineChoices choose by kind: mode 1 lists 441, 454 and 455, mode 2
        // drops 455, and mode 3 keeps just 454. Appliances 12 and 13 share X:D2 and differ in
        // label, which is enough for separate entries, while 15 has no switch and is not listed.
        page.Machines().push_back(Wired<Machine>(441, 11, L"X:D1", L"Airco", L"90_"));
        page.Machines().push_back(Wired<Machine>(454, 12, L"X:D2", L"", L"90_"));
        page.Machines().push_back(Wired<Machine>(454, 13, L"X:D2", L"M2", L"90_"));
        page.Machines().push_back(Wired<Machine>(455, 14, L"X:D3", L"", L"90_"));
        page.Machines().push_back(Wired<Machine>(457, 15, L"X:D4", L"", L""));
        page.Machines().push_back(Wired<Machine>(454, 16, L"", L"Los", L"90_"));
        for (auto [id, type, label] :
             std::vector<std::tuple<std::int32_t, const wchar_t*, const wchar_t*>>{{21, L"Contactdoos", L""},
                                                                                   {22, L"USB", L""},
                                                                                   {23, L"Contactdoos", L""},
                                                                                   {24, L"Contactdoos", L"Buiten"}}) {
            Plug p = Wired<Plug>(406, id, L"X:E" + std::to_wstring(id - 20), label, L"90_");
            p.SetPlugType(type);
            page.Plugs().push_back(p);
        }
        // Pairs of appliance id and outlet id. In mode 2 of ListPlugChoices outlet 24 stays
        // because it feeds appliance 11 of kind 441, outlet 23 drops out because of appliance 15
        // of kind 457, and outlet 21, which feeds nothing, stays too.
        work.feedingOutlet = {{15, 23}, {11, 24}};

        page.Accessories().push_back(Wired<Accessory>(524, 31, L"X:F1", L"Voordeur", L"90_"));
        Accessory lock = Wired<Accessory>(526, 32, L"X:F4", L"", L"90_");
        lock.SetController(L"X:G1");
        page.Accessories().push_back(lock);
        Accessory siren = Wired<Accessory>(850, 33, L"X:F2", L"", L"90_");
        siren.SetTypeName(L"Sirene", false);
        page.Accessories().push_back(siren);
        page.Accessories().push_back(Wired<Accessory>(723, 34, L"X:F3", L"", L""));
        Accessory meter = Wired<Accessory>(534, 35, L"X:A1", L"kWh1", L"");
        meter.SetTypeName(L"kWh Teller", false);
        meter.SetLinkedName(L"X:B1");
        page.Accessories().push_back(meter);
        // A transformer's entry is label, underscore and option, as in TR1_230VAC/12VDC, but the
        // bare label when unplaced ones are asked for. TR2 is placed and fails that second list;
        // 38 has an option but no label and fails both.
        for (auto [id, label, option, placed] :
             std::vector<std::tuple<std::int32_t, const wchar_t*, const wchar_t*, bool>>{
                 {36, L"TR1", L"230VAC/12VDC", false}, {37, L"TR2", L"230VAC/24VDC", true}, {38, L"", L"x", false}}) {
            Accessory transformer = Wired<Accessory>(796, id, L"", label, L"");
            transformer.SetTypeName(L"Transfo", false);
            transformer.SetOption(option);
            if (!placed) {
                transformer.SetPoints({-1, -1}, {-1, -1}, false, false);
            }
            page.Accessories().push_back(transformer);
        }
        page.Accessories().push_back(Wired<Accessory>(845, 39, L"", L"AFT1", L""));
        page.Accessories().push_back(Wired<Accessory>(845, 40, L"", L"", L""));

        page.Inverters().push_back(Wired<Omvormer>(613, 41, L"X:H1", L"Dak", L"90_"));
        page.Inverters().push_back(Wired<Omvormer>(836, 42, L"X:H2", L"", L""));
        // An entry is the inverter's designation, a dot and the string, so panels 51 and 52
        // together give one X:H1.1. Panel 54 has no string and panel 55 no switch, and neither
        // gives an entry.
        for (auto [id, string, switchedBy] : std::vector<std::tuple<std::int32_t, const wchar_t*, const wchar_t*>>{
                 {51, L"1", L"41_"}, {52, L"1", L"41_"}, {53, L"2", L"41_"}, {54, L"", L"41_"}, {55, L"3", L""}}) {
            SolarPanel panel;
            panel.SetId(id, false);
            panel.SetInverter(L"X:H1", string);
            panel.SetSwitchedBy(switchedBy, false);
            panel.SetPageIndex(0);
            page.SolarPanels().push_back(panel);
        }

        controller.SetKindId(537, false, false);
        // ListSwitchesOfKind takes 0 for manual switches, 1 for push buttons and otherwise a kind
        // id. Switch 63 has kind 477 but the type text Drukknop, so it is listed under both 0 and
        // 1, whereas 62 of kind 510 comes under 1 alone. Asking for 834 also brings in 64 of kind
        // 625, but asking for 625 does not bring in 65.
        for (auto [id, kind, type] :
             std::vector<std::tuple<std::int32_t, std::int32_t, const wchar_t*>>{{61, 477, L"Enkelpolig"},
                                                                                 {62, 510, L"Drukknop"},
                                                                                 {63, 477, L"Drukknop"},
                                                                                 {64, 625, L"Melder"},
                                                                                 {65, 834, L"Bewegingsmelder"},
                                                                                 {66, 627, L"Rolluikschakelaar"},
                                                                                 {67, 477, L"Enkelpolig"},
                                                                                 {68, 477, L"Enkelpolig"}}) {
            Switch s = Wired<Switch>(kind, id, L"X:S1", L"", L"");
            s.SetTypeName(type, false);
            page.Switches().push_back(s);
            work.switching[id] = L"X:B" + std::to_wstring(id - 60);
        }
        // Switch 67 is driven directly by a box's controller; 68 only through something else.
        Switch& driven = *std::next(page.Switches().begin(), 6);
        // The chain starts with the switch itself, and the controller right behind it as the last
        // element takes 67 off the manual list. The symbol is reached by reference, since a chain
        // set on a copy would leave the page unchanged.
        driven.SetConnectionChain({&driven, &controller});
        Switch& further = page.Switches().back();
        // The same object stands in the chain twice just to make it three long. With more than one
        // element behind the switch, 68 stays on the manual list as X:B8.
        further.SetConnectionChain({&further, &controller, &controller});

        work.commonLabel[L"X:B1"] = L"Keuken";
        work.behindTimeSwitch = {5, 12, 21, 31, 41, 51, 53};
        History().Commit(false);
    }

    // A member of the fixture because the chains of switches 67 and 68 point at it while a test
    // runs; a local of the constructor would be gone by then.
    CSituatieschemaObject controller;
};

} // namespace

TEST_F(SituatieSchemaDataChoicesTest, EachBuilderListsItsCandidatesInListOrder) {
    using Build = std::function<void(std::wstring&)>;
    struct Case {
        const char* what;
        Build build;
        std::wstring expected;
    };
    SituatieSchemaData& p = page;
    // The circuit filter is a designation without its number: X:C finds X:C1, but X:C1 as a filter
    // finds nothing, although a plain comparison of beginnings would match. The time switch flag
    // drops a symbol and not its circuit: with appliance 12 gone, X:D2 (M2) still comes in through
    // appliance 13.
    const std::vector<Case> cases{
        // One entry per circuit; "X:B11" is no entry for "X:B1".
        {"lights", [&](std::wstring& r) { p.ListLightPointChoices(r, false, L""); }, L"X:B11;X:B1 (Keuken);X:C1;X:B3;"},
        // An earlier page's entries count: their circuits are not listed again.
        {"lights after an earlier page",
         [&](std::wstring& r) {
             // The text already holds the description, so X:B1 (Keuken) has to count as X:B1 when
             // light 2 comes up. X:B3 is skipped likewise, and X:B11 and X:C1 go behind.
             r = L"X:B1 (Keuken);X:B3;";
             p.ListLightPointChoices(r, false, L"");
         },
         L"X:B1 (Keuken);X:B3;X:B11;X:C1;"},
        {"lights behind no time switch", [&](std::wstring& r) { p.ListLightPointChoices(r, true, L""); },
         L"X:B11;X:B1 (Keuken);X:B3;"},
        {"lights of a circuit", [&](std::wstring& r) { p.ListLightPointChoices(r, false, L"X:C"); }, L"X:C1;"},
        {"lights of no such circuit", [&](std::wstring& r) { p.ListLightPointChoices(r, false, L"X:C1"); }, L""},
        // Two motors on one circuit give two entries; the appliance on no circuit adds nothing.
        {"machines", [&](std::wstring& r) { p.ListMachineChoices(r, 1, false, L""); },
         L"X:D1 (Airco);X:D2;X:D2 (M2);X:D3;"},
        {"climate, motor, general", [&](std::wstring& r) { p.ListMachineChoices(r, 2, false, L""); },
         L"X:D1 (Airco);X:D2;X:D2 (M2);"},
        {"motors", [&](std::wstring& r) { p.ListMachineChoices(r, 3, false, L""); }, L"X:D2;X:D2 (M2);"},
        {"machines of no mode", [&](std::wstring& r) { p.ListMachineChoices(r, 4, false, L""); }, L""},
        {"machines behind no time switch", [&](std::wstring& r) { p.ListMachineChoices(r, 1, true, L"X:D"); },
         L"X:D1 (Airco);X:D2 (M2);X:D3;"},
        {"every outlet", [&](std::wstring& r) { p.ListPlugChoices(r, 1, false, L""); },
         L"X:E1;X:E2;X:E3;X:E4 (Buiten);"},
        // Outlet 23 feeds a washing machine.
        {"outlets for climate appliances", [&](std::wstring& r) { p.ListPlugChoices(r, 2, false, L""); },
         L"X:E1;X:E4 (Buiten);"},
        {"outlets but USB", [&](std::wstring& r) { p.ListPlugChoices(r, 0, false, L""); }, L"X:E1;X:E3;X:E4 (Buiten);"},
        {"outlets behind no time switch", [&](std::wstring& r) { p.ListPlugChoices(r, 1, true, L""); },
         L"X:E2;X:E3;X:E4 (Buiten);"},
        // The lock has a controller; the charging point is switched by nothing.
        {"accessories", [&](std::wstring& r) { p.ListAccessoryChoices(r, false, L""); }, L"X:F1 (Voordeur);X:F2;"},
        {"accessories behind no time switch", [&](std::wstring& r) { p.ListAccessoryChoices(r, true, L""); }, L"X:F2;"},
        {"inverters", [&](std::wstring& r) { p.ListOmvormerChoices(r, false, L""); }, L"X:H1 (Dak);"},
        {"inverters behind no time switch", [&](std::wstring& r) { p.ListOmvormerChoices(r, true, L""); }, L""},
        {"PV strings", [&](std::wstring& r) { p.ListSolarPanelChoices(r, false); }, L"X:H1.1;X:H1.2;"},
        // Panel 51 is left out, its string comes in through panel 52; string 2 has no other panel.
        {"PV strings behind no time switch", [&](std::wstring& r) { p.ListSolarPanelChoices(r, true); }, L"X:H1.1;"},
        {"manual switches", [&](std::wstring& r) { p.ListSwitchesOfKind(r, -1, 0); }, L"X:B1 (Keuken);X:B3;X:B8;"},
        {"manual switches but the selected", [&](std::wstring& r) { p.ListSwitchesOfKind(r, 63, 0); },
         L"X:B1 (Keuken);X:B8;"},
        {"push buttons by type", [&](std::wstring& r) { p.ListSwitchesOfKind(r, -1, 1); }, L"X:B2;X:B3;"},
        {"detectors of kind 625", [&](std::wstring& r) { p.ListSwitchesOfKind(r, -1, 625); }, L"X:B4;"},
        {"detectors of kind 834", [&](std::wstring& r) { p.ListSwitchesOfKind(r, -1, 834); }, L"X:B4;X:B5;"},
        {"shutter switches", [&](std::wstring& r) { p.ListSwitchesOfKind(r, -1, 627); }, L"X:B6;"},
        {"transformers", [&](std::wstring& r) { p.ListTransformers(r, L"", false); },
         L"TR1_230VAC/12VDC;TR2_230VAC/24VDC;"},
        {"unplaced transformers", [&](std::wstring& r) { p.ListTransformers(r, L"", true); }, L"TR1;"},
        {"junction boxes", [&](std::wstring& r) { p.ListJunctionBoxes(r); }, L"AFT1;;"},
    };
    for (const Case& c : cases) {
        std::wstring result;
        c.build(result);
        EXPECT_EQ(result, c.expected) << c.what;
    }
    // None of them changed anything.
    EXPECT_EQ(History().BuildingStep().Size(), 0);
    // With an empty reference ListTransformers takes the labelled transformers without putting the
    // link question to the view. ListKwhMeters does put it and is not among these cases.
    EXPECT_TRUE(work.linkAsked.empty());
}

TEST_F(SituatieSchemaDataChoicesTest, TheResultOfEarlierPagesCountsForTheDuplicates) {
    std::wstring result = L"X:B3;X:H1.2;";
    page.ListLightPointChoices(result, false, L"");
    page.ListSolarPanelChoices(result, false);
    EXPECT_EQ(result, L"X:B3;X:H1.2;X:B11;X:B1 (Keuken);X:C1;X:H1.1;");

    // A page without symbols has to hand the string back as it came, neither cleared nor with a
    // separator added.
    SituatieSchemaData empty;
    std::wstring unchanged = L"A;";
    empty.ListLightPointChoices(unchanged, true, L"");
    empty.ListSwitchesOfKind(unchanged, -1, 0);
    empty.ListJunctionBoxes(unchanged);
    EXPECT_EQ(unchanged, L"A;");
}

TEST_F(SituatieSchemaDataChoicesTest, TheViewIsAskedOnlyForWhatPassedTheOtherTests) {
    std::wstring result;
    page.ListLightPointChoices(result, true, L"");
    // Not the duplicate 3, not the unswitched 4; the time switch last, before the description.
    EXPECT_EQ(work.timeSwitchAsked, (std::vector<std::int32_t>{1, 2, 5, 6}));
    // Light 5 was asked about above, turned out to be behind a time switch, and was dropped there,
    // so no description of X:C1 is requested.
    EXPECT_EQ(work.labelAsked,
              (std::vector<std::pair<std::int32_t, std::wstring>>{{0, L"X:B11"}, {0, L"X:B1"}, {0, L"X:B3"}}));

    // The switch builder sends the excluded id and registers each listed switch with the pane.
    result.clear();
    work.switchingAsked.clear();
    // Kind 1 would admit 62 and 63. The exclusion removes 63 before the question is put, so 62 is
    // the one switch asked about, and the excluded id goes along as text.
    page.ListSwitchesOfKind(result, 63, 1);
    EXPECT_EQ(result, L"X:B2;");
    EXPECT_EQ(work.switchingAsked, (std::vector<std::pair<std::int32_t, std::wstring>>{{62, L"63"}}));
    EXPECT_EQ(pane.listed, std::vector<std::int32_t>{62});
}

TEST_F(SituatieSchemaDataChoicesTest, TransformersAndMetersTheViewAccepts) {
    // Answers by accessory id. Transformer 36 gets 2 and is refused, 37 gets 1 and is kept. 38
    // would be accepted as well, so its absence comes from the missing label and not from the
    // answer.
    work.linkAnswer = {{35, 1}, {36, 2}, {37, 1}, {38, 1}};
    struct Case {
        const char* what;
        std::function<void(std::wstring&)> build;
        std::wstring expected;
        std::vector<std::int32_t> asked;
    };
    SituatieSchemaData& p = page;
    // In the unplaced case the view is asked about 37 although it is placed: 36 falls by its
    // answer, 37 by its place, and the list stays empty.
    for (const Case& c : std::vector<Case>{
             // Only the answer 1 keeps one; the unlabelled transformer is never asked.
             {"for a reference",
              [&](std::wstring& r) { p.ListTransformers(r, L"X:B", false); },
              L"TR2_230VAC/24VDC;",
              {36, 37}},
             {"unplaced for a reference", [&](std::wstring& r) { p.ListTransformers(r, L"X:B", true); }, L"", {36, 37}},
             {"meters", [&](std::wstring& r) { p.ListKwhMeters(r); }, L"kWh1_X:B1;", {35}},
         }) {
        work.linkAsked.clear();
        std::wstring result;
        c.build(result);
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(work.linkAsked, c.asked) << c.what;
    }
    // A question without an answer counts as a refusal, so the meter listed above now disappears.
    work.linkAnswer.clear();
    std::wstring none;
    page.ListKwhMeters(none);
    EXPECT_EQ(none, L"");
}

namespace {

// Symbols connected and not: outlets 1 (on a circuit) and 2, light point 3,
// appliance 4 (on a circuit); switches: lone 5 (nothing found), lone 6
// (switched), lone 7 (the view finds it), group 8, 9, 10 (only 10 found),
// group 11, 12 (nothing found); accessories: a meter cabinet 20, door bells
// 21 and 22 (switched), junction boxes 23 (used elsewhere) and 24, a
// distribution box 25 and an earthing disconnector 26; inverter 30; alarms:
// fire panel 31, detector 32, alarm panel 33 (on a circuit); panel 34; a
// telecom outlet 35.
class SituatieSchemaDataUnconnectedTest : public PlanWorkTest {
protected:
    SituatieSchemaDataUnconnectedTest() {
        page.Plugs().push_back(Wired<Plug>(406, 1, L"X:A1", L"", L""));
        page.Plugs().push_back(Wired<Plug>(406, 2, L"", L"", L""));
        page.LightPoints().push_back(Wired<LightPoint>(407, 3, L"", L"", L""));
        page.Machines().push_back(Wired<Machine>(441, 4, L"X:A2", L"", L""));
        // The members of a group carry the same id list, and the first id in it stands for the
        // group: 8 for 8_9_10_ and 11 for 11_12_. A lone switch lists itself. Switch 6 gets no
        // finding from the view, but being switched by 90_ is enough to count as connected.
        for (auto [id, links, switchedBy] :
             std::vector<std::tuple<std::int32_t, const wchar_t*, const wchar_t*>>{{5, L"5_", L""},
                                                                                   {6, L"6_", L"90_"},
                                                                                   {7, L"7_", L""},
                                                                                   {8, L"8_9_10_", L""},
                                                                                   {9, L"8_9_10_", L""},
                                                                                   {10, L"8_9_10_", L""},
                                                                                   {11, L"11_12_", L""},
                                                                                   {12, L"11_12_", L""}}) {
            Switch s = Wired<Switch>(477, id, L"", L"", switchedBy);
            s.SetLinks(links, false);
            page.Switches().push_back(s);
        }
        work.switching = {{7, L"X:A3"}, {10, L"X:A4"}};
        // Kinds 534, 531 and 720 stay out of the selection even without a circuit or a switch. Of
        // kind 524, 21 is selected and 22 is spared by what switches it. For kind 845 the view is
        // asked about the box's token: 23_ is in use, 24_ is not, so 24 is selected.
        for (auto [id, kind, switchedBy] :
             std::vector<std::tuple<std::int32_t, std::int32_t, const wchar_t*>>{{20, 534, L""},
                                                                                 {21, 524, L""},
                                                                                 {22, 524, L"90_"},
                                                                                 {23, 845, L"90_"},
                                                                                 {24, 845, L""},
                                                                                 {25, 531, L""},
                                                                                 {26, 720, L""}}) {
            page.Accessories().push_back(Wired<Accessory>(kind, id, L"", L"", switchedBy));
        }
        work.usedJunctionTokens = {L"23_"};
        page.Inverters().push_back(Wired<Omvormer>(613, 30, L"", L"", L""));
        // A missing circuit alone does not decide for alarms: 31 of kind 759 is selected, 32 of
        // kind 745 is not.
        page.Alarms().push_back(Wired<Alarm>(759, 31, L"", L"", L""));
        page.Alarms().push_back(Wired<Alarm>(745, 32, L"", L"", L""));
        page.Alarms().push_back(Wired<Alarm>(746, 33, L"X:A5", L"", L""));
        SolarPanel panel;
        panel.SetId(34, false);
        page.SolarPanels().push_back(panel);
        page.Telecoms().push_back(Make<Telecom>(Telecom::kKind, 35, {0, 0, 10, 10}));
        History().Commit(false);
    }
};

} // namespace

TEST_F(SituatieSchemaDataUnconnectedTest, EachListByItsOwnRuleAndAGroupThroughItsFirstSwitch) {
    // Outlet 1 is connected and yet stays in front of the result, because the method adds to a
    // selection and does not rebuild it.
    std::vector<CQuorvantelixDraw*> selection{&page.Plugs().front()};
    page.CollectUnconnectedElements(selection);
    EXPECT_EQ(IdsOf(selection), (std::vector<std::int32_t>{1, 2, 3, 5, 11, 21, 24, 30, 31, 34}));
    // Index 4 holds id 11, the seventh switch. Comparing addresses proves that the selection
    // points at the page's own symbol; equal ids would not rule out a copy.
    EXPECT_EQ(selection[4], &*std::next(page.Switches().begin(), 6));

    // Every question asks for the first finding only; a group's first switch
    // is asked once, the walk ends at the first member found.
    std::vector<std::int32_t> asked;
    for (const auto& [id, text] : work.switchingAsked) {
        asked.push_back(id);
        EXPECT_EQ(text, L"StopAt1") << id;
    }
    // Switch 6 is missing because what switches it settles the matter before the view is asked. 9
    // and 10 appear once, in the walk from 8, and start no walk of their own.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{5, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(work.junctionAsked, (std::vector<std::wstring>{L"23_", L"24_"}));
    EXPECT_EQ(History().BuildingStep().Size(), 0);
}

TEST_F(SituatieSchemaDataUnconnectedTest, AGroupWithAnyConnectedMemberIsConnected) {
    struct Case {
        std::map<std::int32_t, std::wstring> found;
        bool groupSelected;
    };
    for (const Case& c : std::vector<Case>{{{}, true}, {{{8, L"X"}}, false}, {{{9, L"X"}}, false}}) {
        // Replaces the constructor's answers, under which switch 10 connected the group. With the
        // empty map nothing is found, and 8 is selected for all three.
        work.switching = c.found;
        std::vector<CQuorvantelixDraw*> selection;
        page.CollectUnconnectedElements(selection);
        const std::vector<std::int32_t> ids = IdsOf(selection);
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 8) != ids.end(), c.groupSelected);
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 9), ids.end());
    }
}

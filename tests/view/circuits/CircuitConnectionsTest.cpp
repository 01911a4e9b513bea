/*
 * Exercises the queries and changes on the links between plan elements, switches, meters and
 * protection devices. Tests add elements through OnPlan with a designation and a switched-by text,
 * a run of ids each closed by "_", then call the view or connections() and compare the outcome.
 * RowsOf gives "id: designation | switched-by text" for each id, or "gone" for a deleted element,
 * and ChainIds gives the ids from an element up to the end of its chain. Designation and chain are
 * separate data: light point 203 is named K1:A2 but hangs through switch 103 on breaker 11, which
 * is K1:B.
 */
#include "view/CircuitFixture.h"

#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<std::int32_t>;
using platform::Answer;

class CircuitConnectionsTest : public CircuitFixture {};

// --- queries ---

TEST_F(CircuitConnectionsTest, IsOnCircuitClimbsFromChainEndToChainEnd) {
    auto& cabinetUser = OnPlan(plan().Machines(), 310, 441, L"Machine", L"", L"400_");
    // The name is put on the meter cabinet itself, so a climb that also compared the cabinet would
    // find K9:X and the case below would fail.
    Element(400).SetCircuitName(L"K9:X", false);
    struct Case {
        const char* name;
        const CSituatieschemaObject* element;
        std::wstring designation;
        bool expected;
    };
    const Case cases[] = {
        {"null element", nullptr, L"K1:B", false},
        {"empty designation", &Element(203), L"", false},
        {"its own designation", &Element(203), L"K1:A2", true},
        {"its breaker", &Element(203), L"K1:B", true},
        {"the residual-current device above the breaker", &Element(203), L"K1:diffA", true},
        {"the box above that", &Element(203), L"K2:A", true},
        {"another circuit", &Element(203), L"K1:A", false},
        {"never past the meter cabinet", &cabinetUser, L"K9:X", false},
        {"a cycle of switched-by texts ends", &Element(204), L"K1:A", false},
    };
    // For 203 the climb passes switch 103, breaker K1:B, K1:diffA and then K2:A. K1:A is refused
    // although 203 is named K1:A2, so a designation has to match as a whole and not as a prefix.
    for (const Case& c : cases) {
        EXPECT_EQ(view.IsOnCircuit(c.element, c.designation), c.expected) << c.name;
    }
}

TEST_F(CircuitConnectionsTest, DirectSupplyAndViaReferences) {
    EXPECT_EQ(view.GetDirectSupplyName(Element(106)), L"D1:1") << "push button on the gateway";
    EXPECT_EQ(view.GetDirectSupplyName(Element(44)), L"D1:V") << "module on the supply";
    EXPECT_EQ(view.GetDirectSupplyName(Element(203)), L"") << "a light point on a switch";

    auto& output = static_cast<SELVElement&>(Element(44));
    auto& input = static_cast<SELVElement&>(Element(41));
    // Builds a path of two steps: output 44 goes via D1:IN, the name of input 41, and 41 goes via
    // K1:TL1. Both names must be found from the output, and FindViaSource must return the far end
    // and not the first step.
    output.SetConnectedTo(L"D1:IN", false);
    input.SetConnectedTo(L"K1:TL1", false);
    EXPECT_TRUE(view.ViaPathReachesCircuit(output, L"D1:IN"));
    EXPECT_TRUE(view.ViaPathReachesCircuit(output, L"K1:TL1"));
    EXPECT_FALSE(view.ViaPathReachesCircuit(output, L"K1:A"));
    const CSituatieschemaObject* source = view.FindViaSource(output);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetCircuitName(), L"K1:TL1") << "the impulse switch at the top";

    input.SetConnectedTo(L"D1:2", false); // leads back to the output module
    EXPECT_FALSE(view.ViaPathReachesCircuit(output, L"K1:TL1"));
    // With 44 leading to 41 and 41 back to 44 there is no top, so the search has to end with null
    // instead of circling.
    EXPECT_EQ(view.FindViaSource(output), nullptr);
}

// --- token removal ---

TEST_F(CircuitConnectionsTest, TokensAreRemovedOnlyAsWholeTokens) {
    // Id 1102 ends in the same characters as 102. Cutting the bare text "102_" out of "101_1102_"
    // would leave "101_1", so row 206 must come through unchanged, while row 207 loses a real
    // token at its start.
    OnPlan(plan().Switches(), 1102, 477, L"Schakelaar", L"K1:A1", L"100_");
    OnPlan(plan().LightPoints(), 206, 405, L"Lichtpunt", L"K1:A1", L"101_1102_");
    OnPlan(plan().LightPoints(), 207, 405, L"Lichtpunt", L"K1:A1", L"102_101_");
    connections().DetachFromSwitchingModuleLinks(Element(102));
    const Rows expected = {
        "200: K1:A1 | 101_", "201: K1:A1 | 101_", "206: K1:A1 | 101_1102_", "207: K1:A1 | 101_", "102: K1:A1 | ",
    };
    EXPECT_EQ(RowsOf({200, 201, 206, 207, 102}), expected);
}

// --- connecting and disconnecting ---

TEST_F(CircuitConnectionsTest, DisconnectingReleasesWhatFedOnlyTheElement) {
    struct Case {
        const char* name;
        std::int32_t element;
        Rows expected;
    };
    const Case cases[] = {
        {"the switch of one light point is released", 203, {"203:  | ", "103: K1:A2 | "}},
        {"a switch shared with other light points keeps its link",
         200,
         {"200:  | ", "101: K1:A1 | 100_", "201: K1:A1 | 101_102_"}},
    };
    // The cases run one after the other on the same model, so the second starts from what the
    // first left behind. A new case must not rely on the links of 203 or 103.
    for (const Case& c : cases) {
        connections().DisconnectElement(Element(c.element));
        Rows ids;
        // The ids to look up are taken from the expected rows themselves: "103: K1:A2 | " gives
        // "103". A case therefore lists just the elements it cares about, and the order of its
        // rows is kept.
        for (const std::string& row : c.expected) {
            ids.push_back(row.substr(0, row.find(':')));
        }
        Rows actual;
        for (const std::string& id : ids) {
            actual.push_back(RowsOf({std::stoi(id)}).front());
        }
        EXPECT_EQ(actual, c.expected) << c.name;
    }
}

TEST_F(CircuitConnectionsTest, DisconnectingDeletesAnUnplacedTransformerThatFedOnlyIt) {
    Element(401).SetSwitchedBy(L"11_", false);
    // Corners at -1 mark the transformer as not placed on the drawing. The chain is 208, 402, 401,
    // 11, and disconnecting 208 deletes 401 but leaves the placed 402 with its feed and label
    // emptied.
    Element(401).SetPoints({-1, -1}, {-1, -1}, false, false);
    auto& placed = OnPlan(plan().Accessories(), 402, 796, L"Transfo", L"", L"401_");
    placed.SetPoints({40, 40}, {60, 60}, false, false);
    placed.SetLabel(L"TR2", false);
    OnPlan(plan().LightPoints(), 208, 405, L"Lichtpunt", L"K1:B2", L"402_");
    connections().DisconnectElement(Element(208));
    EXPECT_EQ(RowsOf({208, 402, 401}), (Rows{"208:  | ", "402:  | ", "401: gone"}));
    EXPECT_EQ(placed.GetLabel(), L"") << "a placed transformer stays without its texts";
}

TEST_F(CircuitConnectionsTest, ConnectingToADeviceNameTakesItsNextNumber) {
    OnPlan(plan().LightPoints(), 209, 405, L"Lichtpunt", L"", L"");
    auto& breaker = static_cast<CProtectObject&>(Element(11));
    // Asking for the next number also uses it up, which is why the element is expected to get
    // before + 1 and not before.
    const std::int32_t before = breaker.NextCircuitNumber();
    EXPECT_TRUE(connections().ConnectElement(&Element(209), L"K1:B", false, true));
    EXPECT_EQ(Element(209).GetCircuitName(), L"K1:B" + std::to_wstring(before + 1));
    EXPECT_EQ(ChainIds(209), (Ids{209, 11}));
}

TEST_F(CircuitConnectionsTest, ReleasingACircuitNumberClosesTheGap) {
    OnPlan(plan().LightPoints(), 220, 405, L"Lichtpunt", L"K1:A3", L"10_");
    OnPlan(plan().Plugs(), 221, 406, L"Contactdoos", L"K1:A5", L"10_");
    auto& device = static_cast<CProtectObject&>(Element(10));
    // Uses up five numbers so that the counter has something to give back. Without the release
    // below, the next call would return 6 instead of 5.
    for (int i = 0; i < 5; ++i) {
        device.NextCircuitNumber();
    }
    // Numbers above 2 go down by one: 3 becomes 2 and 5 becomes 4, so the older gap at 4 moves
    // along and is not closed. The holder of the released number is left alone, which is why 203
    // and 220 both read K1:A2 afterwards.
    connections().ReleaseCircuitNumber(L"K1:A2");
    EXPECT_EQ(RowsOf({203, 220, 221, 200}),
              (Rows{"203: K1:A2 | 103_", "220: K1:A2 | 10_", "221: K1:A4 | 10_", "200: K1:A1 | 101_102_"}));
    EXPECT_EQ(device.NextCircuitNumber(), 5) << "the counter went down by one";
}

TEST_F(CircuitConnectionsTest, DisconnectingTheLastOfADesignationRenumbersTheLaterOnes) {
    // Switch 103 also bears K1:A2. Renaming it makes light point 203 the last holder, without
    // which the number would stay taken and 222 would keep K1:A3.
    Element(103).SetCircuitName(L"K1:B9", false);
    OnPlan(plan().LightPoints(), 222, 405, L"Lichtpunt", L"K1:A3", L"10_");
    // An empty designation means disconnect. Once 203 has lost its name nothing holds K1:A2, so
    // the number is released and K1:A3 moves down into its place.
    EXPECT_TRUE(connections().ConnectElement(&Element(203), L"", false, true));
    EXPECT_EQ(RowsOf({203, 222}), (Rows{"203:  | ", "222: K1:A2 | 10_"}));
}

// What holds the disconnected element's designation on a second plan: a
// light point keeps the number taken; an alarm never holds it, though it is
// renumbered with the others on every plan.
struct SecondPlanCase {
    // Becomes the last part of the test's name through the generator below, and GoogleTest accepts
    // only letters, digits and underscores there.
    const char* what;
    std::wstring lightOnSecondPlan;
    std::vector<std::string> rows;
};

class ReleaseAcrossPlansTest : public CircuitFixture, public testing::WithParamInterface<SecondPlanCase> {};

TEST_P(ReleaseAcrossPlansTest, TheDesignationIsReleasedOnlyWhenNoPlanHoldsIt) {
    Element(103).SetCircuitName(L"K1:B9", false);
    OnPlan(plan().LightPoints(), 222, 405, L"Lichtpunt", L"K1:A3", L"10_");
    SituatieSchemaData& second = view.SituatieSchemaPages.emplace_back();
    Set(second.Alarms().emplace_back(), 230, 745, L"Alarm", L"K1:A4", L"").SetPageIndex(1);
    // This alarm bears the very designation being released, in both cases. If alarms counted as
    // holders, the second case would keep K1:A3 and K1:A4 instead of moving them down to K1:A2 and
    // K1:A3.
    Set(second.Alarms().emplace_back(), 232, 745, L"Alarm", L"K1:A2", L"").SetPageIndex(1);
    Set(second.LightPoints().emplace_back(), 231, 405, L"Lichtpunt", GetParam().lightOnSecondPlan, L"").SetPageIndex(1);
    EXPECT_TRUE(connections().ConnectElement(&Element(203), L"", false, true));
    EXPECT_EQ(RowsOf({222, 230, 231}), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ReleaseAcrossPlansTest,
    testing::Values(
        SecondPlanCase{"HeldOnTheSecondPlan", L"K1:A2", {"222: K1:A3 | 10_", "230: K1:A4 | ", "231: K1:A2 | "}},
        SecondPlanCase{"HeldByNothingButAnAlarm", L"", {"222: K1:A2 | 10_", "230: K1:A3 | ", "231:  | "}}),
    [](const testing::TestParamInfo<SecondPlanCase>& param) { return std::string(param.param.what); });

TEST_F(CircuitConnectionsTest, DisconnectingAnOutletTakesItsAppliancesOffAndLiftsThem) {
    auto& appliance = OnPlan(plan().Machines(), 320, 441, L"Machine", L"K1:A1", L"100_");
    appliance.SetPoints({200, 300}, {220, 320}, false, false);
    EXPECT_TRUE(connections().ConnectElement(&Element(100), L"", true, true));
    EXPECT_EQ(RowsOf({100, 320}), (Rows{"100:  | ", "320:  | "}));
    // Drawing coordinates grow downwards, so a smaller y is higher up. The test fixes the
    // direction of the move but not its distance.
    EXPECT_LT(appliance.GetStart().y, 300) << "lifted";
}

TEST_F(CircuitConnectionsTest, ADeclinedBusQuestionChangesNothing) {
    auto& module = static_cast<SELVElement&>(Element(44));
    // Puts the module on the bus that element 42 names, so that disconnecting 42 would touch
    // another element and has to be asked about first. The answer No must leave both ends of the
    // link as they are.
    module.SetConnectedTo(L"D1:V", false);
    ui.answers = {Answer::No};
    EXPECT_FALSE(connections().ConnectElement(&Element(42), L"", true, true));
    // The question may arrive through the scripted dialogs or through the notices, so the two are
    // added up and just their total is fixed.
    EXPECT_EQ(ui.shown.size() + notices.notices.size(), 1u) << "asked once";
    EXPECT_EQ(Element(42).GetCircuitName(), L"D1:V");
    EXPECT_EQ(module.GetConnectedTo(), L"D1:V");
}

TEST_F(CircuitConnectionsTest, AnInverterGainsOneStringAndLosesAllWithItsCircuit) {
    auto& inverter = OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"", L"");
    EXPECT_TRUE(connections().ConnectElement(&inverter, L"K1:C", true, true));
    EXPECT_EQ(inverter.GetStringCount(), 1);
    auto& unplaced = OnPlan(plan().SolarPanels(), 510, -8, L"Zonnepaneel", inverter.GetCircuitName(), L"600_");
    unplaced.SetInverter(inverter.GetCircuitName(), L"1");
    unplaced.ClearCorners();
    // A second string is added so that the disconnection has to remove them all; with one string,
    // taking off a single one would pass as well. The call also deletes the panel without corners,
    // so the reference unplaced must not be used after it.
    inverter.AddString(PvStringRecord{});
    EXPECT_TRUE(connections().ConnectElement(&inverter, L"", true, true));
    EXPECT_EQ(inverter.GetStringCount(), 0);
    EXPECT_EQ(RowsOf({510}), Rows{"510: gone"});
}

// --- series order ---

class SeriesOrderTest : public CircuitConnectionsTest {
protected:
    // Light point 600 on switches 601, 602, 603 in series on breaker 11.
    SeriesOrderTest() {
        // The chain reads 600, 601, 602, 603, 11. Outlet 606 and transformer 608 carry the same
        // text as switch 601, and outlet 607 the same as switch 602, which lets the tests see who
        // follows when the switches change places.
        OnPlan(plan().LightPoints(), 600, 405, L"Lichtpunt", L"", L"601_");
        OnPlan(plan().Switches(), 601, 476, L"Schakelaar", L"", L"602_");
        OnPlan(plan().Switches(), 602, 476, L"Schakelaar", L"", L"603_");
        OnPlan(plan().Switches(), 603, 476, L"Schakelaar", L"", L"11_");
        OnPlan(plan().Plugs(), 606, 406, L"Contactdoos", L"", L"602_");
        OnPlan(plan().Plugs(), 607, 406, L"Contactdoos", L"", L"603_");
        OnPlan(plan().Accessories(), 608, 796, L"Transfo", L"", L"602_");
    }
    // The series chain as it was made.
    void Reset() {
        // Puts back the switched-by texts of the lamp, the switches and the two outlets.
        // Transformer 608 is not in the list, so a test in which its text changes has to restore
        // it separately.
        const std::pair<std::int32_t, const wchar_t*> paths[] = {{600, L"601_"}, {601, L"602_"}, {602, L"603_"},
                                                                 {603, L"11_"},  {606, L"602_"}, {607, L"603_"}};
        for (const auto& [id, path] : paths) {
            Element(id).SetSwitchedBy(path, false);
        }
    }
};

TEST_F(SeriesOrderTest, AMemberAndItsNeighbourChangePlaces) {
    struct Case {
        const char* name;
        std::int32_t direction;
        std::int32_t chosen;
        Ids expected;
    };
    const Case cases[] = {
        {"up", -1, 602, {600, 601, 603, 602, 11}},
        {"down: the one below moves up", +1, 602, {600, 602, 601, 603, 11}},
        {"up without a neighbour to pass but the chain end", -1, 603, {600, 601, 602, 603, 11}},
        {"down from the element itself", +1, 600, {600, 601, 602, 603, 11}},
    };
    // Direction -1 moves the chosen switch towards the breaker and +1 towards the element. Moving
    // 602 up rewrites three links: 601 to "603_", 603 to "602_" and 602 to "11_". Where there is
    // no switch to pass, as for 603 below breaker 11, the chain must stay as it was.
    for (const Case& c : cases) {
        Reset();
        connections().ApplySeriesOrder(c.direction, Element(600), Element(c.chosen));
        EXPECT_EQ(ChainIds(600), c.expected) << c.name;
    }
}

TEST_F(SeriesOrderTest, ElementsHangingLikeTheLowerNeighbourFollow) {
    // Set to true first, so that the false at the end can come only from the move itself.
    view.ProjectSaved = true;
    // Switch 601 goes from "602_" to "603_", and outlet 606, which had the same text, gets the
    // same replacement. Outlet 607 keeps "603_", although 603 now hangs on 602.
    connections().ApplySeriesOrder(-1, Element(600), Element(602));
    EXPECT_EQ(RowsOf({606, 607, 608}), (Rows{"606:  | 603_", "607:  | 603_", "608:  | 602_"}))
        << "the outlet on the moved switch follows, the one above and the transformer stay";
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(SeriesOrderTest, TheLightPointsOfACircuitAreAskedAboutOnce) {
    Element(600).SetCircuitName(L"K1:B5", false);
    // Same designation and same first switch as 600, so one question covers both light points. The
    // answer No does not stop the move, and 609 shows the new order because its path runs through
    // the shared switch 601.
    OnPlan(plan().LightPoints(), 609, 405, L"Lichtpunt", L"K1:B5", L"601_");
    ui.answers = {Answer::No};
    notices.answers = {Answer::No};
    connections().ApplySeriesOrder(-1, Element(600), Element(602));
    EXPECT_EQ(ui.shown.size(), 1u) << "not about the light points of circuits the move does not pass";
    EXPECT_EQ(ChainIds(600), (Ids{600, 601, 603, 602, 11}));
    EXPECT_EQ(ChainIds(609), (Ids{609, 601, 603, 602, 11})) << "it hangs on the same switches";
}

// --- linking ---

TEST_F(CircuitConnectionsTest, LinkingToTheControllerThatSwitchesItToggles) {
    // The link is written into the second element's text, as the id of the first. A repeated call
    // finds "32_" there and takes it off, and the third call shows that the emptied text can be
    // linked again.
    connections().LinkSwitchToElement(Element(32), Element(108));
    EXPECT_EQ(Element(108).GetSwitchedBy(), L"32_");
    connections().LinkSwitchToElement(Element(32), Element(108));
    EXPECT_EQ(Element(108).GetSwitchedBy(), L"");
    connections().LinkSwitchToElement(Element(32), Element(108));
    EXPECT_EQ(Element(108).GetSwitchedBy(), L"32_");
}

TEST_F(CircuitConnectionsTest, AVoltageFreeInputCollectsItsPushButtons) {
    OnPlan(plan().Switches(), 109, 507, L"Drukknop", L"", L"");
    OnPlan(plan().Switches(), 111, 507, L"Drukknop", L"", L"");
    // Here the link runs the other way: the ids of the push buttons collect in the input's own
    // text. The input already lists 108, and new ids go to the end, so the order of linking can be
    // read from the text.
    connections().LinkSwitchToElement(Element(41), Element(109));
    EXPECT_EQ(Element(41).GetSwitchedBy(), L"108_109_");
    connections().LinkSwitchToElement(Element(41), Element(111));
    EXPECT_EQ(Element(41).GetSwitchedBy(), L"108_109_111_");
}

TEST_F(CircuitConnectionsTest, AnUnconnectedSwitchJoinsTheLightPointsChain) {
    OnPlan(plan().Switches(), 120, 476, L"Schakelaar", L"", L"");
    connections().LinkSwitchToElement(Element(203), Element(120));
    const Ids chain = ChainIds(203);
    // The chain was 203, 103, 11 and grows by one. Whether 120 lands before or after 103 is left
    // open; what counts is that it is in the chain and the breaker is still the last.
    EXPECT_EQ(chain.size(), 4u);
    EXPECT_NE(std::find(chain.begin(), chain.end(), 120), chain.end());
    EXPECT_EQ(chain.back(), 11) << "still on its breaker";
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(CircuitConnectionsTest, PanelsOfOneStringShareOneFeed) {
    OnPlan(plan().Switches(), 121, 476, L"Schakelaar", L"", L"");
    // Only panel 500 is named in the call, yet 501 gets the same feed, since the panels of one
    // string share it. Panel 502 is on the same circuit K1:C but keeps "12_".
    connections().LinkSwitchToElement(Element(500), Element(121));
    EXPECT_EQ(RowsOf({500, 501, 502}), (Rows{"500: K1:C | 121_", "501: K1:C | 121_", "502: K1:C | 12_"}));
}

TEST_F(CircuitConnectionsTest, ASwitcherIsInsideTheFeedOnlyWhenItFeedsTheCircuitsDevice) {
    Element(12).SetSwitchedBy(L"31_", false); // breaker K1:C fed through the impulse switch's contact
    auto& point = OnPlan(plan().LightPoints(), 240, 405, L"Lichtpunt", L"K1:C1", L"103_");
    struct Case {
        const char* name;
        std::int32_t switcher;
        bool outside;
    };
    const Case cases[] = {
        {"the contact that feeds the breaker", 31, false},
        {"a plan switch", 103, true},
        {"the contactor of another box", 22, true},
    };
    // Switch 103 stands in the light point's own text and still counts as outside, because the
    // question is what feeds breaker 12 and not what the point hangs on.
    for (const Case& c : cases) {
        EXPECT_EQ(connections().IsOutsideCircuitFeed(point, Element(c.switcher)), c.outside) << c.name;
    }
}

TEST_F(CircuitConnectionsTest, ADevicesSwitcherIsInsideWhenItFeedsTheFeedingDevice) {
    // Residual-current device 13 fed through the impulse switch's contact 31, which hangs on 20.
    // The general component 34 and its contact hang on breaker 10 (K1:A).
    for (ExternalElement& component : k1().OtherComponents()) {
        const std::int32_t id = component.GetId();
        if (id == 30 || id == 34) {
            // Component and contact each hold a switched-by text, so both get the same one.
            // Setting just one of them would leave the pair on two different feeds.
            component.SetSwitchedBy(id == 30 ? L"20_" : L"10_", false);
            component.GetContact().SetSwitchedBy(id == 30 ? L"20_" : L"10_", false);
        }
    }
    Element(13).SetSwitchedBy(L"31_", false);
    struct Case {
        const char* name;
        std::int32_t device;
        std::int32_t switcher;
        bool outside;
    };
    const Case cases[] = {
        {"a plan switch outside the feeding device's chain", 10, 103, true},
        {"a device fed by nothing", 20, 103, true},
        {"the contact in the feeding device's chain", 10, 31, false},
        {"a contact outside it", 10, 22, true},
        {"a component whose box entry lies on the device's circuit", 10, 39, false},
        {"a module without a supply on the circuit", 10, 44, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(connections().IsOutsideCircuitFeed(Element(c.device), Element(c.switcher)), c.outside) << c.name;
    }
    // Nothing else changes from the last case above, so the answer turns from outside to inside
    // through the extra supply alone: K1:A is the name of device 10.
    static_cast<SELVElement&>(Element(44)).SetExtraSupplyCircuit(L"K1:A", false);
    EXPECT_FALSE(connections().IsOutsideCircuitFeed(Element(10), Element(44)))
        << "a module whose extra supply is the device's circuit";
}

TEST_F(CircuitConnectionsTest, DevicesOnACircuitTakeItsInstallationPeriod) {
    auto& feeding = static_cast<CProtectObject&>(Element(13));
    feeding.SetInstallationDate(L"2019");
    // The period is handed downwards: 10, 11 and 12 are fed by device 13 and take its 2019, while
    // 20, which feeds 13, must not change.
    connections().UpdateDevicesFedBy(feeding);
    for (std::int32_t id : {10, 11, 12}) {
        EXPECT_EQ(static_cast<CProtectObject&>(Element(id)).GetInstallationDate(), L"2019") << id;
    }
    EXPECT_NE(static_cast<CProtectObject&>(Element(20)).GetInstallationDate(), L"2019") << "the device above";
}

TEST_F(CircuitConnectionsTest, ALoneTemporaryPageCountsAsNoPlanForUnlinkingOnly) {
    // The plan's switches and light points moved onto the only, temporary page.
    SituatieSchemaData& temp = view.SituatieSchemaPages.emplace_back();
    ASSERT_TRUE(temp.Load(project.name, L"", true));
    // Splicing moves the list nodes without copying, so the elements keep their addresses. It has
    // to come before pop_front, which destroys the first page with whatever is still on it.
    temp.Switches().splice(temp.Switches().end(), plan().Switches());
    temp.LightPoints().splice(temp.LightPoints().end(), plan().LightPoints());
    view.SituatieSchemaPages.pop_front();
    ASSERT_TRUE(view.SituatieSchemaPages.front().IsAccessoryTempPage());
    // The elements changed pages directly through the lists, so the chains are built anew before
    // any of the calls below reads them.
    view.RebuildAllConnectionChains();

    connections().DetachFromAllSwitchedBy(Element(103), false);
    EXPECT_EQ(RowsOf({203}), (Rows{"203: K1:A2 | 103_"})) << "no plan: the light point is not bridged";
    connections().DetachFromSwitchingModuleLinks(Element(103));
    EXPECT_EQ(RowsOf({203, 103}), (Rows{"203: K1:A2 | ", "103: K1:A2 | "})) << "the token goes on every page";
}

TEST_F(CircuitConnectionsTest, ConnectingTheSelection) {
    for (std::int32_t id : {200, 201, 203}) {
        view.MultiSelection.push_back(&Element(id));
    }
    // Light points 200 and 201 share K1:A1, the designation of the element passed in, and move to
    // K1:B7. Light point 203 is selected too but bears K1:A2, so mode 3 passes it by.
    connections().ConnectSelectionToElement(&Element(200), L"K1:B7", 3);
    // On another device's circuit the light points leave their old switches;
    // the element hangs on the new device.
    EXPECT_EQ(RowsOf({200, 201, 203}), (Rows{"200: K1:B7 | 11_", "201: K1:B7 | ", "203: K1:A2 | 103_"}))
        << "mode 3 leaves the other circuit's light point alone";

    // The selection is not filled again, so this call relies on the first one having left it in
    // place. This time 203 is disconnected as well.
    connections().ConnectSelectionToElement(nullptr, L"", 0);
    EXPECT_EQ(RowsOf({200, 201, 203}), (Rows{"200:  | ", "201:  | ", "203:  | "}))
        << "no element: every member is disconnected";
}

// --- meters and transformers ---

class MeterTest : public CircuitConnectionsTest {
protected:
    MeterTest() {
        // The second argument is the position in the list of light points, counted from 0.
        // CreateMeterOrTransformerFromLink is given no element, so the selection decides whose
        // chain gets the meter.
        SelectOnPlan(405, 3); // light point 203 on switch 103 on breaker 11
    }
    std::int32_t MeterCount() {
        std::int32_t n = 0;
        for (const Accessory& a : plan().Accessories()) {
            n += a.GetTypeName() == L"kWh Teller" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(MeterTest, AMadeUpMeterSitsBelowTheChainEnd) {
    std::wstring link = L"->X";
    std::int32_t id = -1;
    // The text after "->" becomes the linked name, while the label kWh1 is made up. The new meter
    // takes the place between switch 103 and breaker 11, and its id comes back in id.
    ASSERT_TRUE(connections().CreateMeterOrTransformerFromLink(link, false, id));
    const CSituatieschemaObject& meter = Element(id);
    EXPECT_EQ(meter.GetLabel(), L"kWh1");
    EXPECT_EQ(static_cast<const Accessory&>(meter).GetLinkedName(), L"X");
    EXPECT_EQ(ChainIds(203), (Ids{203, 103, id, 11}));

    // A second element of the circuit shares the meter.
    SelectOnPlan(405, 5); // light point 205 (K1:B1) on the impulse switch
    // Giving the label of a meter that exists joins it instead of making another, so the count
    // stays at 1 and the chain of 205 runs through the same id.
    EXPECT_EQ(connections().LinkMeterOrTransformer(Element(205), L"kWh1", -2, id), 1);
    EXPECT_EQ(MeterCount(), 1);
    const Ids shared = ChainIds(205);
    EXPECT_NE(std::find(shared.begin(), shared.end(), meter.GetId()), shared.end());
}

TEST_F(MeterTest, TheOnlyUserRenamesAndTakesOffItsMeter) {
    OnPlan(plan().LightPoints(), 209, 405, L"Lichtpunt", L"K1:B3", L"11_");
    // The new light point was appended, so its position is the size of the list minus one.
    SelectOnPlan(405, static_cast<std::int32_t>(plan().LightPoints().size()) - 1);
    std::wstring link = L"->X";
    std::int32_t id = -1;
    ASSERT_TRUE(connections().CreateMeterOrTransformerFromLink(link, false, id));
    const std::int32_t meterId = id;
    EXPECT_EQ(ChainIds(209), (Ids{209, meterId, 11}));
    // No meter is called Hoofd. As 209 is the sole user of kWh1, that meter is renamed and keeps
    // its id; no second one is made.
    EXPECT_EQ(connections().LinkMeterOrTransformer(Element(209), L"Hoofd", -2, id), 1);
    EXPECT_EQ(RowsOf({meterId}).size(), 1u);
    EXPECT_EQ(MeterCount(), 1);
    ASSERT_NE(plan().GetElementById(meterId), nullptr);
    EXPECT_EQ(plan().GetElementById(meterId)->GetLabel(), L"Hoofd");

    // An empty label takes the meter off: 209 hangs straight on breaker 11 again, and the meter,
    // now without users or a place on the drawing, is deleted.
    EXPECT_EQ(connections().LinkMeterOrTransformer(Element(209), L"", -2, id), 1);
    EXPECT_EQ(ChainIds(209), (Ids{209, 11}));
    EXPECT_EQ(MeterCount(), 0) << "an unplaced meter that serves nothing is deleted";
}

TEST_F(MeterTest, RefusalsAndTheMeterCabinet) {
    std::wstring link = L"->X";
    std::int32_t id = -1;
    ASSERT_TRUE(connections().CreateMeterOrTransformerFromLink(link, false, id));
    // Drops what making the meter may have reported, so that the single notice counted below
    // belongs to the refusal.
    notices.Clear();
    // A light point of another device's circuit may not share it.
    EXPECT_EQ(connections().LinkMeterOrTransformer(Element(110), L"kWh1", -2, id), -1);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].number, 5);

    std::wstring noArrow = L"kWh1";
    EXPECT_FALSE(connections().CreateMeterOrTransformerFromLink(noArrow, false, id));
    EXPECT_EQ(MeterCount(), 1);

    auto& cabinetUser = OnPlan(plan().Machines(), 330, 441, L"Machine", L"", L"400_");
    // An empty label asks to take a meter off. The result is 1 as for a success, but the feed
    // "400_" has to stay, or the machine would lose its supply.
    EXPECT_EQ(connections().LinkMeterOrTransformer(cabinetUser, L"", -2, id), 1);
    EXPECT_EQ(cabinetUser.GetSwitchedBy(), L"400_") << "the meter cabinet is no meter";
}

} // namespace

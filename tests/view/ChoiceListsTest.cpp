// The option lists the attribute pane asks the view for, the switch-type
// eligibility questions and the label queries, on the small chain project.

#include "ChainFixture.h"

#include "attributes/AttributeView.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Switch.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

class ChoiceListsTest : public ChainFixture {
protected:
    ChoiceListsTest() {
        // Two junction boxes, a kWh meter in front of the plug on K1:A, a
        // second meter that measures nothing, and an inverter on K1:C with three strings.
        Set(plan().Accessories().emplace_back(), 450, 845, L"Aftakdoos", L"", L"").SetLabel(L"AFT1", false);
        Set(plan().Accessories().emplace_back(), 451, 845, L"Aftakdoos", L"", L"").SetLabel(L"AFT2", false);
        Accessory& meter = Set(plan().Accessories().emplace_back(), 410, 797, L"kWh Teller", L"", L"10_");
        meter.SetLabel(L"M1", false);
        meter.SetLinkedName(L"K1:A");
        Accessory& spare = Set(plan().Accessories().emplace_back(), 411, 797, L"kWh Teller", L"", L"");
        spare.SetLabel(L"M2", false);
        spare.SetLinkedName(L"K2:A");
        plan().Plugs().front().SetSwitchedBy(L"410_", false);
        Omvormer& inverter = Set(plan().Inverters().emplace_back(), 600, 613, L"Omvormer", L"K1:C", L"12_");
        for (const wchar_t* label : {L"Oost", L"", L"West"}) {
            PvStringRecord record;
            record.label = label;
            inverter.AddString(record);
        }
        plan().SetPageIndex(0);
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }

    // Selects the element of the plan list of that kind at that position.
    void SelectOnPlan(std::int32_t type, std::int32_t position) {
        view.SelectedType = type;
        view.SelectedId = position;
    }

    std::wstring Ask(const std::function<void(std::wstring&)>& query, const std::wstring& in = L"") {
        std::wstring text = in;
        query(text);
        return text;
    }

    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

TEST_F(ChoiceListsTest, AppendingListsKeepTheTextAndReplacingOnesDoNot) {
    SelectOnPlan(476, 3); // switch 103
    using Query = std::function<void(std::wstring&)>;
    struct Case {
        const char* name;
        Query query;
        bool appends;
    };
    const Case cases[] = {
        {"0x18", [this](std::wstring& t) { view.OnListProtectionDeviceChoices(3, t); }, true},
        {"0x88", [this](std::wstring& t) { view.OnListDesignComponentChoices(0, t); }, true},
        {"0x7f without a star", [this](std::wstring& t) { view.OnListPvStringChoices(0, t); }, true},
        {"0x82", [this](std::wstring& t) { view.OnQueryJunctionBoxes(1, t); }, false},
        {"0x65", [this](std::wstring& t) { view.OnQueryKwhMeters(1, t); }, false},
        {"0x5d", [this](std::wstring& t) { view.OnListBoxSwitchChoices(0, t); }, false},
    };
    for (const Case& c : cases) {
        const std::wstring once = Ask(c.query);
        ASSERT_FALSE(once.empty()) << c.name;
        std::wstring text = L"X;";
        c.query(text);
        c.query(text);
        EXPECT_EQ(text, c.appends ? L"X;" + once + once : once) << c.name;
    }
    // With a star the current value is replaced by that inverter's strings.
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListPvStringChoices(0, t); }, L"K1:C*2;;"),
              L"K1:C.1 (Oost);K1:C.2;K1:C.3 (West);");
}

TEST_F(ChoiceListsTest, PvStringsFollowThePanelsAndTakeTheirOwnLabels) {
    // Panels are on strings 1 and 2; string 3 is free and comes last.
    const std::wstring all = L"K1:C.1 (Oost);K1:C.2;K1:C.3 (West);";
    struct Case {
        const wchar_t* in;
        std::wstring out;
    };
    const Case cases[] = {
        {L"", all},
        {L"Geen;", L"Geen;K1:C.1 (Oost);K1:C.2;K1:C.3 (West);"},
        {L"K1:C*3", all}, // the current value alone names its inverter
        {L"K9:Z*1;", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListPvStringChoices(0, t); }, c.in), c.out) << Narrow(c.in);
    }
}

TEST_F(ChoiceListsTest, JunctionBoxChoicesCarryTheChainsCurrentValue) {
    const std::wstring list = L"AFT1;AFT2;";
    plan().LightPoints().front().SetJunctionPath(L"450_"); // light point 200
    auto it = std::next(plan().LightPoints().begin(), 3);  // light point 203
    it->SetJunctionPath(L"450_");
    std::next(plan().Switches().begin(), 2)->SetJunctionPath(L"451_"); // switch 103
    k2().ProtectionDevices().front().SetJunctionPath(L"451_");         // the chain end K2:A
    struct Case {
        std::int32_t type;
        std::int32_t position;
        std::int32_t mode;
        std::wstring out;
    };
    const Case cases[] = {
        {405, 0, 0, L"AFT1;;" + list},     // one token along the chain
        {405, 3, 0, L"Meerdere;;" + list}, // two junction boxes
        {405, 3, 1, list},                 // the list alone
        {405, 1, 0, list},                 // nothing on 201's chain
        {406, 1, 0, list},                 // the chain end's own path does not count
    };
    for (const Case& c : cases) {
        SelectOnPlan(c.type, c.position);
        EXPECT_EQ(Ask([&](std::wstring& t) { view.OnQueryJunctionBoxes(c.mode, t); }), c.out) << c.position;
    }
    view.SelectedId = -1;
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryJunctionBoxes(0, t); }), list);
}

TEST_F(ChoiceListsTest, ShutterAndThermostatNeedMotorsOrClimateAppliances) {
    // Switch 109 switches a motor, switch 111 an outlet with a boiler.
    Set(plan().Switches().emplace_back(), 109, 476, L"Schakelaar", L"", L"11_");
    Set(plan().Machines().emplace_back(), 303, 454, L"Motor", L"K1:B3", L"109_");
    Set(plan().Switches().emplace_back(), 111, 476, L"Schakelaar", L"", L"11_");
    Set(plan().Plugs().emplace_back(), 112, 406, L"Contactdoos", L"K1:B4", L"111_");
    Set(plan().Machines().emplace_back(), 304, 443, L"Boiler", L"", L"112_");
    plan().SetPageIndex(0);
    auto position = [this](std::int32_t id) { return plan().FindSwitchById(id); };
    struct Case {
        std::int32_t id;
        std::int32_t shutter;
    };
    const Case cases[] = {
        {103, 0}, // a light point is no motor
        {109, 1},
        {106, 0}, // fed straight from the gateway
        {111, 0}, // the outlet's appliance is no motor
    };
    for (const Case& c : cases) {
        SelectOnPlan(476, position(c.id));
        EXPECT_EQ(view.OnQueryShutterSwitchAllowed(), c.shutter) << c.id;
    }

    // The thermostat question looks through the linked switches.
    Switch& asked = *std::next(plan().Switches().begin(), position(104));
    struct Link {
        const wchar_t* links;
        bool inBox;
        std::int32_t allowed;
    };
    const Link links[] = {
        {L"", false, 1},         // nothing linked
        {L"103_", false, 0},     // switches a light point
        {L"109_", false, 1},     // a motor
        {L"111_", false, 1},     // an outlet feeding a boiler
        {L"108_103_", false, 0}, // push button 108 switches an input module, 108 is no 1P switch
        {L"109_", true, 0},      // never in a distribution box
        {L"999_", false, 0},     // no such switch
    };
    for (const Link& l : links) {
        asked.SetLinks(l.links, false);
        asked.SetInDistributionBox(l.inBox, false, false);
        SelectOnPlan(476, position(104));
        EXPECT_EQ(view.OnQueryThermostatAllowed(), l.allowed) << Narrow(l.links);
    }
}

TEST_F(ChoiceListsTest, MeterAndTransformerLinkTexts) {
    // The offered meters depend on the selection (none that would make a loop).
    SelectOnPlan(406, 0); // plug 100 behind meter M1
    const std::wstring meters = Ask([this](std::wstring& t) { view.OnQueryKwhMeters(2, t); });
    ASSERT_EQ(meters, L"M2_K2:A;");
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryKwhMeters(0, t); }), L"M1_K1:A;;" + meters);
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryKwhMeters(2, t); }), meters);
    // Behind two meters the current value is several.
    Accessory& m1 = *std::next(plan().Accessories().begin(), 4);
    Accessory& m2 = *std::next(plan().Accessories().begin(), 5);
    m2.SetSwitchedBy(L"10_", false);
    m1.SetSwitchedBy(L"411_", false);
    const std::wstring behindTwo = Ask([this](std::wstring& t) { view.OnQueryKwhMeters(1, t); });
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryKwhMeters(0, t); }), L"Meerdere;;" + behindTwo);
    SelectOnPlan(405, 1); // light point 201: no meter
    const std::wstring now = Ask([this](std::wstring& t) { view.OnQueryKwhMeters(1, t); });
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryKwhMeters(0, t); }), L";" + now);

    // Transformer 401 hangs on the plug; wParam 1 offers the unplaced ones of the first page by label.
    Accessory& transformer = *std::next(plan().Accessories().begin(), 1);
    transformer.SetLabel(L"T1", false);
    transformer.SetOption(L"230/24");
    transformer.SetPoints({-1, -1}, {-1, -1}, false, false);
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryTransformers(1, t); }), L"T1;") << "unplaced";
    transformer.SetPoints({10, 10}, {20, 20}, false, false);
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryTransformers(1, t); }), L"");
}

TEST_F(ChoiceListsTest, CommonLabelOfComponentNames) {
    k1().ProtectionDevices().front().SetLabel(L"Keuken", false);                // K1:A
    std::next(k1().ProtectionDevices().begin(), 1)->SetLabel(L"Keuken", false); // K1:B
    std::next(k1().ProtectionDevices().begin(), 2)->SetLabel(L"Garage", false); // K1:C
    std::next(plan().LightPoints().begin(), 1)->SetLabel(L"Hal", false);        // 201, partner of 200
    struct Case {
        std::int32_t code;
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {0, L"K1:A;K1:B", L"Keuken"},
        {0, L"K1:A;K1:S1;K1:B", L"Keuken,..."} /* box switch 36 is "S1" */,
        {0, L"K1:S1;;", L"S1"},    // the doubled separator is no name
        {0, L"K9:Q;K1:S1", L"S1"}, // a name of nothing is skipped
        {0, L"K1:A1", L""},        // light point 200 has no label of its own
        {0, L"", L""},
        {0, L"K1:A;", L"Keuken"}, // a trailing separator names nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask([&](std::wstring& t) { view.OnQueryCommonLabel(c.code, t); }, c.in), c.out) << Narrow(c.in);
    }
}

TEST_F(ChoiceListsTest, LabelBoxIdInverterCopyAndColumnHelp) {
    std::next(k1().ProtectionDevices().begin(), 2)->SetLabel(L"Garage", false);
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryLabelByName(1, t); }, L"K1:C"), L"Garage");
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryLabelByName(1, t); }, L"K9:C"), L"");

    std::wstring box = L"K1";
    EXPECT_EQ(view.OnQueryBoxId(box), 1);
    EXPECT_EQ(box, L"K1");
    box = L"k1";
    EXPECT_EQ(view.OnQueryBoxId(box), 0) << "case matters";
    EXPECT_EQ(box, L"k1");

    Omvormer copy;
    copy.SetCircuitName(L"K1:C", false);
    view.OnRefreshInverterCopy(copy);
    EXPECT_EQ(copy.GetStringCount(), 3);
    EXPECT_EQ(copy.GetStringLabel(3), L"West");
    Omvormer stranger;
    stranger.SetCircuitName(L"K9:C", false);
    view.OnRefreshInverterCopy(stranger);
    EXPECT_EQ(stranger.GetStringCount(), 0);

    std::wstring help = L"old";
    EXPECT_EQ(view.OnQueryTableColumnHelp(0, help), 1);
    EXPECT_EQ(help, TableData::GetColumnHelpText(0));
    std::wstring parts = L"old";
    view.OnQueryModulePartsLabel(parts);
    EXPECT_EQ(parts, L"") << "no design part";
}

TEST_F(ChoiceListsTest, AppliancesOnTheSelectedOutletOfTheCurrentPage) {
    Set(plan().Machines().emplace_back(), 305, 443, L"Boiler", L"", L"100_");
    Set(plan().Machines().emplace_back(), 306, 443, L"Boiler", L"", L"100_");
    Set(plan().Machines().emplace_back(), 307, 441, L"Droogkast", L"", L"110_");
    SelectOnPlan(406, 0);
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListMachineChoices(0, t); }), L"Boiler;Boiler;");
    SelectOnPlan(405, 0); // not an outlet
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListMachineChoices(0, t); }), L"");
}

TEST_F(ChoiceListsTest, FedDevicesOfTheMeterCabinet) {
    Accessory& cabinet = *std::next(plan().Accessories().begin(), 0); // 400
    cabinet.SetLabel(L"Tellerkast", false);
    cabinet.SetPoints({-1, -1}, {-1, -1}, false, false);
    k2().ProtectionDevices().front().SetSwitchedBy(L"400_", false); // K2:A
    const std::wstring fed = Ask([this](std::wstring& t) { view.OnListFedProtectionDevices(1, t); }, L"Tellerkast");
    EXPECT_NE(fed.find(L"K2:A"), std::wstring::npos) << Narrow(fed);
    cabinet.SetPoints({5, 5}, {9, 9}, false, false); // a placed cabinet is not the meter cabinet
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListFedProtectionDevices(1, t); }, L"Tellerkast"), L"");
}

TEST_F(ChoiceListsTest, OnlyTheAccessoryHoldingPageListsNoPlanSymbols) {
    std::list<SituatieSchemaData> plans;
    plans.splice(plans.begin(), view.SituatieSchemaPages);
    view.SituatieSchemaPages.emplace_back().Load(project.name, L"", true);
    ASSERT_TRUE(view.SituatieSchemaPages.front().IsAccessoryTempPage());
    Accessory& meter =
        Set(view.SituatieSchemaPages.front().Accessories().emplace_back(), 420, 797, L"kWh Teller", L"", L"");
    meter.SetLabel(L"M9", false);
    meter.SetLinkedName(L"K1:B");
    view.SelectedId = -1;
    using Query = std::function<void(std::wstring&)>;
    const Query empty[] = {
        [this](std::wstring& t) { view.OnListAccessoryChoices(0, t); },
        [this](std::wstring& t) { view.OnListOmvormerChoices(0, t); },
        [this](std::wstring& t) { view.OnListMachineChoices(-3, t); },
        [this](std::wstring& t) { view.OnListLightPointChoices(1, t); },
        [this](std::wstring& t) { view.OnListPlugAndMachineChoices(1, t); },
        [this](std::wstring& t) { view.OnQueryJunctionBoxes(1, t); },
        [this](std::wstring& t) { view.OnListPvStringChoices(0, t); },
    };
    for (const Query& q : empty) {
        EXPECT_EQ(Ask(q, L"K1:A*1;"), L"");
    }
    // Meters waiting on the holding page are offered all the same.
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryKwhMeters(1, t); }), L"M9_K1:B;");
    view.SituatieSchemaPages.clear();
    view.SituatieSchemaPages.splice(view.SituatieSchemaPages.begin(), plans);
}

TEST_F(ChoiceListsTest, WithoutBoxesOrHomeAutomationPagesTheirListsAreEmpty) {
    view.BoxPages.clear();
    view.SELVPages.clear();
    view.SelectedId = -1;
    using Query = std::function<void(std::wstring&)>;
    const Query queries[] = {
        [this](std::wstring& t) { view.OnListSwitchedByChoices(3, t); },
        [this](std::wstring& t) { view.OnListSwitchedByChoices(645, t); },
        [this](std::wstring& t) { view.OnQueryFeedingElements(1, t); },
        [this](std::wstring& t) { view.OnQueryModulesOfKind(662, t); },
        [this](std::wstring& t) { view.OnQueryModulesOfKind(230, t); },
        [this](std::wstring& t) { view.OnListBoxSwitchChoices(476, t); },
        [this](std::wstring& t) { view.OnListModuleParallelTexts(1, t); },
        [this](std::wstring& t) { view.OnListParallelSwitchChoices(813, t); },
    };
    for (const Query& q : queries) {
        EXPECT_EQ(Ask(q, L"isString"), L"");
    }
    std::wstring kept = L"X;";
    view.OnListProtectionDeviceChoices(3, kept);
    view.OnListDesignComponentChoices(4, kept);
    EXPECT_EQ(kept, L"X;");
}

} // namespace

namespace {

TEST_F(ChoiceListsTest, ConnectedToChoicesOfTheSwitchPageAreTheReferencedSupplies) {
    k1().OtherComponents().front().SetSwitchedBy(L"11_", false);                // the impulse switch is no supply
    std::next(k1().OtherComponents().begin(), 2)->SetSwitchedBy(L"10_", false); // supply K1:V
    std::next(k1().OtherComponents().begin(), 2)->SetLabel(L"Bel", false);
    d1().Supplies().front().SetSwitchedBy(L"10_", false); // D1:V
    view.SELVPages.emplace_back();
    SELVData& d2 = view.SELVPages.back();
    d2.Load(project.name, L"D2");
    Set(d2.Modules().emplace_back(), 60, 645, L"Schakelmodule", L"D2:1", L"").SetConnectedTo(L"K1:V", false);
    std::next(d1().Modules().begin(), 2)->SetConnectedTo(L"K1:V", false);
    d2.SetPageIndex(1);

    const std::wstring full = Ask([this](std::wstring& t) { view.OnQueryFeedingElements(1, t); });
    EXPECT_EQ(full, L"K1:V (Bel);D1:V;");
    // Referred to on both home-automation pages: listed twice; D1:V by none.
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnQueryFeedingElements(0, t); }, L"old"), L"K1:V (Bel);K1:V (Bel);");
}

TEST_F(ChoiceListsTest, OutletChoicesOfTheCurrentPageOrOfEveryPage) {
    view.SituatieSchemaPages.emplace_back();
    SituatieSchemaData& upstairs = view.SituatieSchemaPages.back();
    upstairs.Load(project.name, L"Verdieping", false);
    Set(upstairs.Plugs().emplace_back(), 120, 406, L"Contactdoos", L"K1:A5", L"10_");
    upstairs.SetPageIndex(1);
    auto list = [this](std::int32_t mode) {
        return Ask([this, mode](std::wstring& t) { view.OnListPlugAndMachineChoices(mode, t); });
    };
    const std::wstring here = list(0);
    EXPECT_NE(here.find(L"K1:A1"), std::wstring::npos) << Narrow(here);
    EXPECT_EQ(here.find(L"K1:A5"), std::wstring::npos) << "only the current page";
    EXPECT_NE(list(1).find(L"K1:A5"), std::wstring::npos);
    EXPECT_EQ(list(1).rfind(here, 0), 0u) << "the current page first, as it is the first";
    CurrentPageIndices[kCurrentSituationPlan] = 1;
    EXPECT_EQ(list(0), L"K1:A5;");
    CurrentPageIndices[kCurrentSituationPlan] = -1;
    EXPECT_EQ(list(0), L"") << "no current page";
}

TEST_F(ChoiceListsTest, InputModulesAt230FollowTheSelectedElementsSupply) {
    std::next(d1().Modules().begin(), 1)->SetInputType(L"230V", false); // D1:IN
    std::next(d1().Modules().begin(), 1)->SetInputSupply(L"K1:A");
    std::next(d1().Modules().begin(), 1)->SetConnectedTo(L"D1:1", false);
    d1().Modules().front().SetConnectedTo(L"D1:V", false);                      // the gateway is connected
    Set(plan().Plugs().emplace_back(), 113, 406, L"Contactdoos", L"", L"400_"); // on the meter cabinet
    plan().SetPageIndex(0);
    auto ask = [this](std::int32_t code) {
        return Ask([this, code](std::wstring& t) { view.OnQueryModulesOfKind(code, t); }, L"old");
    };
    view.SelectedId = -1;
    EXPECT_EQ(ask(230), L"D1:IN#1;") << "nothing selected: unfiltered";
    EXPECT_EQ(ask(662), L"D1:1;");
    SelectOnPlan(406, 1); // plug 110, fed from K2:A
    EXPECT_EQ(ask(230), L"") << "the module feeds from K1:A";
    EXPECT_EQ(ask(-230), L"D1:IN#1;") << "only 230 itself filters";
    std::next(d1().Modules().begin(), 1)->SetInputSupply(L"K2:A");
    EXPECT_EQ(ask(230), L"D1:IN#1;");
    SelectOnPlan(406, static_cast<std::int32_t>(plan().Plugs().size()) - 1);
    EXPECT_EQ(ask(230), L"");
}

} // namespace

namespace {

TEST_F(ChoiceListsTest, BoxListsAskTheBoxesOfTheirMode) {
    struct Case {
        std::int32_t box;      // current box page, -1 the plan
        std::int32_t selected; // position of the selection in its list, -1 none
        std::int32_t mode;
        const wchar_t* out;
    };
    const Case cases[] = {
        {-1, -1, 3, L"X;K1:A;K1:B;K1:C;K2:A;"},     // every box, no residual-current device
        {-1, -1, 0, L"X;K1:A;K1:B;K1:C;K1:diffA;"}, // upstream: connected ones, the RCD last
        {1, -1, 2, L"X;K2:A;"},                     // the current box only
        {0, 0, 1, L"X;K1:B;K1:C;K1:diffA;"},        // never the selected device itself
        {0, 0, 3, L"X;K1:B;K1:C;K2:A;"},
        {-1, -1, 1, L"X;"}, // no current box
    };
    for (const Case& c : cases) {
        CurrentPageIndices[kCurrentSituationPlan] = c.box == -1 ? 0 : -1;
        CurrentPageIndices[kCurrentBox] = c.box;
        view.SelectedType = 432;
        view.SelectedId = c.selected;
        EXPECT_EQ(Ask([&](std::wstring& t) { view.OnListProtectionDeviceChoices(c.mode, t); }, L"X;"), c.out)
            << c.box << " " << c.mode;
    }
}

TEST_F(ChoiceListsTest, ParallelChoicesLeaveOutTheSelectedSwitch) {
    struct Case {
        std::int32_t selected; // position among the plan's switches, -1 none
        std::int32_t mode;
        const wchar_t* out;
    };
    const Case cases[] = {
        {-1, 0, L"K1:A1;K1:A1;K1:A2;"}, // the manual switches 101, 102 and 103
        {0, 0, L"K1:A1;;K1:A2;"},       // not 101 itself; its partner 102 comes as the current value
        {-1, 5, L""},                   // a mode of no list
    };
    for (const Case& c : cases) {
        SelectOnPlan(477, c.selected);
        EXPECT_EQ(Ask([&](std::wstring& t) { view.OnListParallelSwitchChoices(c.mode, t); }, L"old"), c.out)
            << c.selected << " " << c.mode;
    }
    // Each listed switch is announced to the pane once, in list order.
    struct ListedIds : platform::AttributePaneMessages {
        void AddListedElementId(std::int32_t elementId) override { ids.push_back(elementId); }
        std::vector<std::int32_t> ids;
    } pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    SelectOnPlan(477, -1);
    Ask([this](std::wstring& t) { view.OnListParallelSwitchChoices(0, t); });
    EXPECT_EQ(pane.ids, (std::vector<std::int32_t>{101, 102, 103}));
    {
        // The partner 102 walked after 103 still leads the list, and so does its
        // id among the pane's ids: each id stands where its entry does.
        plan().Switches().splice(plan().Switches().begin(), plan().Switches(), std::next(plan().Switches().begin(), 2));
        AttributeView attributes;
        platform::ScopedReceiver<platform::AttributePaneMessages> attributesReceiver{&attributes};
        SelectOnPlan(477, 1); // switch 101
        EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListParallelSwitchChoices(0, t); }), L"K1:A1;;K1:A2;");
        EXPECT_EQ(attributes.m_listedIds, (std::vector<std::int32_t>{102, 103}));
    }
    // Box switches are named by page and label.
    view.SelectedId = -1;
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListBoxSwitchChoices(476, t); }, L"old"), L"K1:S1;");
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListFedProtectionDevices(1, t); }, L"K2:A"), L"K1:diffA;");
}

} // namespace

namespace {

TEST_F(ChoiceListsTest, AnOtherComponentFeedsTheDevicesBehindItNotOnlyThoseOnIt) {
    // K1:D behind the impulse switch (through its contact), which K1:B feeds;
    // K1:E straight on the controller.
    Device(k1(), 14, 432, L"K1:D", L"30_");
    Device(k1(), 15, 432, L"K1:E", L"32_");
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListFedProtectionDevices(1, t); }, L"K1:TL1"), L"K1:D;");
    EXPECT_EQ(Ask([this](std::wstring& t) { view.OnListFedProtectionDevices(1, t); }, L"K1:CTRL"), L"K1:E;");
}

TEST_F(ChoiceListsTest, CommonLabelOfPvStrings) {
    // Solar panels 500 and 501 are on string 1 of inverter K1:C, 502 on string 2.
    std::next(plan().SolarPanels().begin(), 0)->SetLabel(L"Dak", false);
    std::next(plan().SolarPanels().begin(), 2)->SetLabel(L"Zuid", false);
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"K1:C_2", L"Zuid"},           // the panel of string 2
        {L"K1:C_1;K1:C_2", L"Dak,..."}, // the first label, then several
        {L"K1:C_3", L""},               // no panel on string 3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask([&](std::wstring& t) { view.OnQueryCommonLabel(4, t); }, c.in), c.out) << Narrow(c.in);
    }
}

} // namespace

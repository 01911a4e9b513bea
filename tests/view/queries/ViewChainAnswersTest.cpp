// The view's answers about circuits, connections, switching chains and
// home-automation supplies, on one project built in code; each answer is
// also asked while the only situation page is the accessory holding page.

#include "view/ChainFixture.h"
#include "view/ViewTestDoubles.h"

#include "common/DeferredText.h"
#include "model/LightPoint.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "project/ComponentNames.h"

#include <gtest/gtest.h>

namespace {

// The chain fixture with what the circuit queries look for besides: labels,
// a junction box, a transformer feeding a plug and a light point, a 230 V
// input module, an extra operating supply, an inverter with a battery, a
// thermostat, a light point on a module output.
class ViewChainAnswersTest : public ChainFixture {
protected:
    ViewChainAnswersTest() {
        auto plug = plan().Plugs().begin();
        plug->SetLabel(L"Keuken", false);
        auto light = plan().LightPoints().begin();
        (light++)->SetLabel(L"Keuken", false);
        light->SetLabel(L"Hal", false);
        std::next(k1().OtherComponents().begin(), 3)->SetLabel(L"Pomp", false); // 34, "K2:A"
        Set(plan().Accessories().emplace_back(), 402, 845, L"Aftakdoos", L"", L"").SetLabel(L"AFT1", false);
        Set(plan().Plugs().emplace_back(), 111, 406, L"Contactdoos", L"K1:A4", L"401_");
        Set(plan().LightPoints().emplace_back(), 206, 405, L"Lichtpunt", L"K1:A3", L"401_");
        Set(plan().Inverters().emplace_back(), 600, 613, L"Omvormer", L"K1:C", L"12_");
        Set(plan().Alarms().emplace_back(), 700, 842, L"Batterij", L"", L"").SetInverterName(L"K1:C");
        Set(plan().Alarms().emplace_back(), 701, 842, L"Batterij", L"", L"").SetInverterName(L"K9:A");
        Set(plan().Switches().emplace_back(), 109, 530, L"Thermostaat", L"K1:B3", L"11_");
        Set(plan().LightPoints().emplace_back(), 207, 405, L"Lichtpunt", L"K1:B3", L"109_");
        Set(plan().LightPoints().emplace_back(), 208, 405, L"Lichtpunt", L"", L"44_");
        auto module = std::next(d1().Modules().begin(), 2); // 44, the first part of "D1:2"
        module->SetExtraSupplyCircuit(L"K2:A4", false);
        std::next(module)->SetSwitchedBy(L"", false);
        std::next(module, 2)->SetSwitchedBy(L"", false);
        SELVElement& input = Set(d1().Modules().emplace_back(), 48, 656, L"Inputmodule", L"D1:IN2", L"");
        input.SetChannelList(L"48_", false);
        input.SetInputType(L"230V", false);
        input.SetInputSupply(L"K2:A3");
        plan().SetPageIndex(0);
        d1().SetPageIndex(0);
        view.RebuildAllConnectionChains();
        UndoManager::Instance()->ClearHistory();
        view.ProjectSaved = true;
    }

    // Puts the accessory holding page in place of the plan for the call.
    template <typename Ask> void WithOnlyAccessoryHoldingPage(Ask&& ask) {
        std::list<SituatieSchemaData> plans;
        plans.splice(plans.begin(), view.SituatieSchemaPages);
        view.SituatieSchemaPages.emplace_back().Load(project.name, L"", true);
        ASSERT_TRUE(view.SituatieSchemaPages.front().IsAccessoryTempPage());
        ask();
        view.SituatieSchemaPages.clear();
        view.SituatieSchemaPages.splice(view.SituatieSchemaPages.begin(), plans);
    }

    // Queries change nothing the user would see.
    void ExpectNothingChanged() {
        EXPECT_FALSE(UndoManager::Instance()->CanUndo());
        EXPECT_TRUE(UndoManager::Instance()->BuildingStep().IsEmpty());
        EXPECT_TRUE(view.ProjectSaved);
        EXPECT_EQ(window.repaints, 0);
    }

    template <typename Element> static std::vector<std::int32_t> Ids(const std::vector<Element*>& elements) {
        std::vector<std::int32_t> ids;
        for (const Element* e : elements) {
            ids.push_back(e->GetId());
        }
        return ids;
    }

    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    view_test::RecordingWindow window;
};

TEST_F(ViewChainAnswersTest, ConnectedElementsTextListsEachLabelOnce) {
    view.SetWindow(&window);
    struct Case {
        const wchar_t* circuit;
        const wchar_t* answer;
        const wchar_t* withoutPlans;
    };
    const Case cases[] = {
        {L"K1:A", L"Keuken, Hal", L""},
        {L"K2:A", L"Pomp, Extra Bedrijfsspanning D1:2, Voeding Ingang D1:IN2#1",
         L"Pomp, Extra Bedrijfsspanning D1:2, Voeding Ingang D1:IN2#1"},
        {L"K9:Z", L"", L""},
    };
    for (const Case& c : cases) {
        std::wstring text = c.circuit;
        view.OnBuildConnectedElementsText(text);
        EXPECT_EQ(text, c.answer) << c.circuit;
        WithOnlyAccessoryHoldingPage([&] {
            std::wstring again = c.circuit;
            view.OnBuildConnectedElementsText(again);
            EXPECT_EQ(again, c.withoutPlans) << c.circuit;
        });
    }
    ExpectNothingChanged();
}

TEST_F(ViewChainAnswersTest, FedThroughListsSortedNamesAndNothingForAnUnlinkedMeter) {
    view.SetWindow(&window);
    struct Case {
        std::int32_t id;
        const wchar_t* option;
        std::wstring answer;
    };
    const Case cases[] = {
        {401, L"", FormatComponentReference(L"K1:A3") + L"," + FormatComponentReference(L"K1:A4")},
        {401, L"fullID", FormatCircuitNamesForDisplay(L"K1:A3") + L"," + FormatCircuitNamesForDisplay(L"K1:A4")},
        {400, L"", L""},
        {999, L"", L""},
    };
    for (const Case& c : cases) {
        std::wstring text = c.option;
        view.OnListFedThrough(c.id, text);
        EXPECT_EQ(text, c.answer) << c.id << " " << c.option;
    }
    ExpectNothingChanged();
}

TEST_F(ViewChainAnswersTest, ListsOfBatteriesPanelsAndDirectlySwitchedElements) {
    view.SetWindow(&window);
    std::vector<Alarm*> batteries;
    view.OnListInverterBatteries(600, batteries);
    EXPECT_EQ(Ids(batteries), (std::vector<std::int32_t>{700}));
    std::vector<SolarPanel*> panels;
    view.OnListInverterPanels(600, panels);
    EXPECT_EQ(Ids(panels), (std::vector<std::int32_t>{500, 501, 502}));
    panels.clear();
    view.OnListInverterPanels(999, panels);
    EXPECT_TRUE(panels.empty());

    struct Case {
        std::int32_t supply;
        std::vector<std::int32_t> switched;
        std::vector<std::int32_t> withoutPlans;
    };
    const Case cases[] = {
        {40, {106}, {}},            // a push button on the gateway
        {35, {107}, {}},            // and on the box dimmer
        {100, {101, 102}, {}},      // the two-way group on the plug
        {42, {44}, {44}},           // the module parts the supply feeds
        {11, {103, 109, 31}, {31}}, // two plan switches, then the impulse switch's contact
    };
    for (const Case& c : cases) {
        std::vector<CSituatieschemaObject*> switched;
        view.OnListDirectlySwitched(c.supply, switched);
        EXPECT_EQ(Ids(switched), c.switched) << c.supply;
        WithOnlyAccessoryHoldingPage([&] {
            std::vector<CSituatieschemaObject*> again;
            view.OnListDirectlySwitched(c.supply, again);
            EXPECT_EQ(Ids(again), c.withoutPlans) << c.supply;
            std::vector<Alarm*> none;
            view.OnListInverterBatteries(600, none);
            EXPECT_TRUE(none.empty());
        });
    }
    ExpectNothingChanged();
}

TEST_F(ViewChainAnswersTest, JunctionBoxesOfAConnectionAndWhetherOneIsUsed) {
    view.SetWindow(&window);
    EXPECT_EQ(view.OnQueryJunctionBoxUsed(L"402_"), 0);
    k2().ProtectionDevices().front().SetJunctionPath(L"402_");
    EXPECT_EQ(view.OnQueryJunctionBoxUsed(L"402_"), 1) << "a box page's element";
    EXPECT_EQ(view.OnQueryJunctionBoxUsed(L"40_"), 0) << "a token is matched whole";

    // A path naming a junction box, a deleted one and the same again.
    plan().Plugs().front().SetJunctionPath(L"402_999_402_");
    std::vector<CSituatieschemaObject*> path{&plan().Plugs().front()};
    view.OnResolveJunctionPath(path);
    EXPECT_EQ(Ids(path), (std::vector<std::int32_t>{402, 402}));
    // A damaged path without a closing "_" still ends.
    plan().Plugs().front().SetJunctionPath(L"402");
    path = {&plan().Plugs().front()};
    view.OnResolveJunctionPath(path);
    EXPECT_TRUE(path.empty());
    ExpectNothingChanged();
}

TEST_F(ViewChainAnswersTest, SwitchingQueriesRelayTheirOptionsAndAnswerNeutrallyForNothing) {
    view.SetWindow(&window);
    // What switches an element: the options come from the text.
    for (const wchar_t* option : {L"", L"StopAt1", L"7"}) {
        std::wstring text = option;
        const std::int32_t status = view.OnQuerySwitchingElements(203, text);
        std::wstring direct = option;
        std::int32_t kind = 1;
        std::int32_t reference = platform::Atol(direct);
        view.FindSwitchingModule(203, direct, direct == L"StopAt1", !direct.empty(), kind, reference);
        EXPECT_EQ(text, direct) << option;
        EXPECT_EQ(status, kind) << option;
    }
    EXPECT_EQ(view.OnQueryThermostatControlled(L""), 0);
    EXPECT_EQ(view.OnQueryThermostatControlled(L"K1:B3"), 1);
    EXPECT_EQ(view.OnQueryThermostatControlled(L"K1:A2"), 0);
    EXPECT_EQ(view.OnQueryCanBeControlled(101), 1) << "on a circuit";
    EXPECT_EQ(view.OnQueryCanBeControlled(104), 1) << "no current situation plan";
    EXPECT_EQ(view.OnQueryCanBeControlled(999), 1);

    EXPECT_EQ(view.OnQueryPushButtonLabelWidth(203), 50) << "no push button acts on it";
    plan().Switches().begin()->SetLabel(L"x", false);
    std::next(plan().Switches().begin(), 5)->SetLabel(L"Knop Hal", false); // 106 on the gateway
    EXPECT_EQ(view.OnQueryPushButtonLabelWidth(40), MeasureTextWidth(L"Knop Hal", 0.0, false, view.WorkDC, 12) + 50);
    ExpectNothingChanged();
}

TEST_F(ViewChainAnswersTest, SummaryOfWhatSwitchesTheSelection) {
    view.SetWindow(&window);
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    struct Case {
        const char* name;
        std::int32_t selectedId; // position among the light points
        std::int32_t stringNumber;
        std::wstring answer;
    };
    const Case cases[] = {
        {"one plain switch", 3, -1, L"1;;;;;;;;;;"},
        {"an impulse switch", 5, -1, L"0;;;;" + FormatCircuitNamesForDisplay(L"K1:TL1") + L";;;;;;"},
        {"a thermostat counts as a plain switching element", 7, -1, L"1;;;;;;;;;;"},
        {"a module output", 8, -1, L"0;;;;;;;;;D1:2#1;"},
        {"nothing selected", -1, -1, L"0;;;;;;;;;;"},
        {"a PV string that no panel has", 3, 4, L"0;;;;;;;;;;"},
    };
    for (const Case& c : cases) {
        view.SelectedId = c.selectedId;
        view.SelectedType = c.selectedId == -1 ? -100 : 405;
        std::wstring text = L"old";
        EXPECT_EQ(view.OnDescribeSwitchingDevices(c.stringNumber, text), 0) << c.name;
        EXPECT_EQ(text, c.answer) << c.name;
    }
    ExpectNothingChanged();
}

TEST_F(ViewChainAnswersTest, HomeAutomationSupplies) {
    view.SetWindow(&window);
    struct VoltageCase {
        std::int32_t id;
        std::int32_t volts;
    };
    // What the element switches decides: a module output feeds a light point,
    // a voltage-free input reads the push button.
    for (const VoltageCase& c : {VoltageCase{44, 230}, VoltageCase{108, 0}, VoltageCase{999, -1}}) {
        EXPECT_EQ(view.OnQuerySwitchingVoltage(c.id), c.volts) << c.id;
    }

    struct SupplyCase {
        std::int32_t id;
        const wchar_t* incoming;
        std::int32_t answer;
        const wchar_t* text;
    };
    const SupplyCase supplies[] = {
        {106, L"", 1, L"D1:1"},                       // on the gateway directly
        {106, L"x", 1, L"D1:1"}, {203, L"x", 0, L""}, // a text in: no look at the input modules
        {203, L"", 0, L""},      {999, L"", 0, L""},
    };
    for (const SupplyCase& c : supplies) {
        std::wstring text = c.incoming;
        EXPECT_EQ(view.OnQueryDirectSupply(c.id, text), c.answer) << c.id << " " << c.incoming;
        EXPECT_EQ(text, c.text) << c.id;
    }

    for (const auto& [name, supply] : {std::pair{L"D1:2", L"D1:V"}, std::pair{L"D1:IN", L""}, std::pair{L"D9", L""}}) {
        std::wstring text = name;
        view.OnQueryModuleSupplyName(text);
        EXPECT_EQ(text, supply) << name;
    }

    // A later part of a multi-part module counts as connected through its first part.
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = 645;
    view.SelectedId = 4; // module 46
    EXPECT_EQ(view.OnQueryModuleConnected(), 1);
    view.SelectedId = 1; // the voltage-free input, read by push button 108
    EXPECT_EQ(view.OnQueryModuleConnected(), 1);
    std::next(d1().Modules().begin())->SetSwitchedBy(L"", false);
    EXPECT_EQ(view.OnQueryModuleConnected(), 0);
    ExpectNothingChanged();
}

} // namespace

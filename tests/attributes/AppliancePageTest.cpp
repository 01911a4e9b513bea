/*
 * Checks the property page an attribute pane builds for one appliance. The fixture feeds the pane
 * from a scripted view and a scripted main window, Show() rebuilds the page, and the tests look
 * rows up by caption to compare values, options and typing rules. Type, kind, circuit and
 * connection chain live on one shared appliance object, so within a test they carry over from one
 * table row to the next until set again. The queries the page sends are logged by the view and
 * checked as part of the result.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Switch.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

// Answers which socket outlet feeds the appliance (-1: none).
class ApplianceView : public page_test::ScriptedView {
public:
    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject&) override { return socketId; }
    // The default of -1 is the case in which the page has a "Via Aftakdoos" row; the rows test
    // sets 7 to see that row disappear.
    std::int32_t socketId = -1;
};

// Each name ends in a semicolon, the last one too. The order matters, because the tests compare
// whole option lists in menu order.
const std::wstring kMenu = L"Afwasmachine;Koelkast;Wasmachine;Boiler;Motor;Verwarming;Algemeen Toestel;";

class AppliancePage : public testing::Test {
protected:
    void SetUp() override {
        // The captions and type names the tests look up are Dutch, so the language must be set
        // before a page is built.
        Config::Instance()->SetLanguage(L"NL");
        frame.appliances = kMenu;
        appliance.SetTypeName(L"Boiler", false);
        appliance.SetKindId(443, false, false);
        appliance.SetCircuitName(L"B1:Q3", false);
    }
    // Config is a single shared instance, and one test here switches it to English.
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    // Returns a reference into the pane's grid, which the next call empties, so fetch rows again
    // after every call. The count is checked with EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    const GridProperty& Show() {
        pane.Grid().RemoveAll();
        // Clearing the log makes AskedOf report the queries of this build alone.
        view.asked.clear();
        pane.ShowMachineAttributes(appliance);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
    // A switching element of that type in the appliance's chain.
    void SwitchedBy(const std::vector<const wchar_t*>& types) {
        // The appliance heads its own chain and the switches follow in the order given; an empty
        // list leaves a chain of just the appliance.
        std::vector<CSituatieschemaObject*> chain = {&appliance};
        for (const wchar_t* type : types) {
            // Each switch is held by pointer so that its address in the chain stays valid when the
            // vector grows. Callers empty the vector first, and must then call this before
            // anything reads the chain, which would still name the deleted switches.
            auto& s = switches.emplace_back(std::make_unique<Switch>());
            s->SetKindId(507, false, false);
            s->SetTypeName(type, false);
            chain.push_back(s.get());
        }
        appliance.SetConnectionChain(chain);
    }

    testing_support::TestHome home;
    ApplianceView view;
    page_test::ScriptedFrame frame;
    AttributeView pane;
    Machine appliance;
    std::vector<std::unique_ptr<Switch>> switches;
    // Declared after the view, frame and pane, so the receivers are destroyed before the objects
    // they point to.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(AppliancePage, ChainFlagsCountSwitchingElementsOnly) {
    struct Case {
        const char* what;
        std::vector<const wchar_t*> types;
        bool blindOrValve, thermostat;
    };
    // The blind flag is expected wherever the type name contains "Rolluik", as in "Dubbele
    // Rolluikschakelaar". The other two names must match exactly: "Ventielsturing 2" and the
    // lower-case "thermostaat" set nothing.
    const Case cases[] = {
        {"nothing upstream", {}, false, false},
        {"a blind switch", {L"Dubbele Rolluikschakelaar"}, true, false},
        {"a valve control", {L"Ventielsturing"}, true, false},
        {"a valve control is matched whole", {L"Ventielsturing 2"}, false, false},
        {"a thermostat", {L"Thermostaat"}, false, true},
        {"thermostat is matched whole", {L"thermostaat"}, false, false},
        {"both", {L"Thermostaat", L"Rolluik"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches.clear();
        SwitchedBy(c.types);
        const AttributeView::ApplianceControl control = AttributeView::ReadApplianceControl(appliance);
        EXPECT_EQ(control.blindOrValve, c.blindOrValve);
        EXPECT_EQ(control.thermostat, c.thermostat);
    }
    // A thermostat that is not of a switching kind does not count.
    LightPoint notSwitching;
    // The type name is the one that sets the flag in the table above, but the kind is 405 instead
    // of the 507 used by SwitchedBy.
    notSwitching.SetKindId(405, false, false);
    notSwitching.SetTypeName(L"Thermostaat", false);
    appliance.SetConnectionChain({&appliance, &notSwitching});
    EXPECT_FALSE(AttributeView::ReadApplianceControl(appliance).thermostat);
}

TEST_F(AppliancePage, TypeOptionsAndTypingByKindAndSwitching) {
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t kind;
        std::vector<const wchar_t*> switchedBy;
        Strings options;
        bool open;
    };
    const Strings all = {L"Afwasmachine", L"Koelkast",   L"Wasmachine",      L"Boiler",
                         L"Motor",        L"Verwarming", L"Algemeen Toestel"};
    // The menu without its first three names, which is what remains for a heater behind a
    // thermostat.
    const Strings notHousehold = {L"Boiler", L"Motor", L"Verwarming", L"Algemeen Toestel"};
    // Kind and chain decide together. A thermostat shortens the list for kind 446 but not for 444;
    // a blind switch or valve control closes it for the motor, thermostat or not, yet leaves the
    // heater's list whole.
    const Case cases[] = {
        {"a household appliance takes every type", L"Afwasmachine", 444, {}, all, true},
        {"a household appliance behind a thermostat still does", L"Afwasmachine", 444, {L"Thermostaat"}, all, true},
        {"a heater", L"Verwarming", 446, {}, all, true},
        {"a heater behind a thermostat", L"Verwarming", 446, {L"Thermostaat"}, notHousehold, true},
        {"a motor behind a blind switch", L"Motor", 454, {L"Rolluikschakelaar"}, {}, false},
        {"a motor behind a valve control and a thermostat",
         L"Motor",
         454,
         {L"Ventielsturing", L"Thermostaat"},
         {},
         false},
        {"a heater behind a blind switch", L"Verwarming", 446, {L"Rolluikschakelaar"}, all, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        appliance.SetTypeName(c.type, false);
        appliance.SetKindId(c.kind, false, false);
        switches.clear();
        SwitchedBy(c.switchedBy);
        const GridProperty& page = Show();
        const GridProperty* type = Find(page, L"Type");
        // Stops here if the row is absent, since the lines below dereference it.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->value, c.type);
        EXPECT_EQ(type->options, c.options);
        EXPECT_EQ(type->openList, c.open);
        EXPECT_EQ(type->validChars, pane.TextChars());
    }
    // Typing is allowed for a climate kind only through "Algemeen Toestel".
    frame.appliances = L"Boiler;Motor;";
    appliance.SetTypeName(L"Verwarming", false);
    appliance.SetKindId(446, false, false);
    switches.clear();
    SwitchedBy({});
    EXPECT_FALSE(Find(Show(), L"Type")->openList);
    // An empty menu must give an empty list, not one with a blank entry, and typing is closed as
    // well.
    frame.appliances.clear();
    const GridProperty* none = Find(Show(), L"Type");
    EXPECT_TRUE(none->options.empty());
    EXPECT_FALSE(none->openList);
}

TEST_F(AppliancePage, RowsConnectionOptionsAndQueries) {
    // Both answers are deliberately unsorted. The page is expected to sort each one separately and
    // put a blank option between them, giving B1:Q1, B1:Q2, blank, CD 1, CD 2.
    view.Script(L"18", 3, L"B1:Q2;B1:Q1;");
    view.Script(L"22", 0, L"CD 2;B1:Q1;CD 1;");
    appliance.SetPower(L"2");
    appliance.SetLabel(L"zolder", false);
    struct Case {
        const char* what;
        std::int32_t socketId;
        // The captions the page must start with, in order. Other rows may follow, as long as
        // "Geschakeld Door" comes last.
        Strings head;
    };
    const Case cases[] = {
        {"on its own circuit", -1, {L"Stroombaan/Contactdoos", L"Type", L"Vermogen", L"Via Aftakdoos", L"Label"}},
        {"plugged into an outlet", 7, {L"Stroombaan/Contactdoos", L"Type", L"Vermogen", L"Label"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.socketId = c.socketId;
        const GridProperty& page = Show();
        EXPECT_EQ(page.caption, L"Toestel");
        const Strings captions = Captions(page);
        // Guards the iterator arithmetic below, and asks for at least one row beyond the head for
        // the closing "Geschakeld Door".
        ASSERT_GE(captions.size(), c.head.size() + 1);
        EXPECT_EQ(Strings(captions.begin(), captions.begin() + static_cast<std::ptrdiff_t>(c.head.size())), c.head);
        EXPECT_EQ(captions.back(), L"Geschakeld Door");
        const GridProperty* connection = Find(page, L"Stroombaan/Contactdoos");
        // The flag passed is true only when no outlet feeds the appliance, so the expected text
        // follows the same choice as the page.
        EXPECT_EQ(connection->value, appliance.GetCircuitDisplayName(c.socketId == -1));
        EXPECT_EQ(connection->options, (Strings{L"B1:Q1", L"B1:Q2", L"", L"CD 1", L"CD 2"}));
        EXPECT_FALSE(connection->openList);
        const GridProperty* power = Find(page, L"Vermogen");
        EXPECT_EQ(power->value, L"2");
        EXPECT_EQ(power->validChars, L"0123456789") << "no comma";
        EXPECT_TRUE(power->options.empty());
        EXPECT_EQ(Find(page, L"Label")->value, L"zolder");
        // One query of each sort per build, in this order; a repeated query would fail the
        // comparison too.
        EXPECT_EQ(view.AskedOf({L"18", L"22"}), (Strings{L"18/3 ", L"22/0 "}));
    }
}

TEST_F(AppliancePage, SwitchedByOffersBlindAndValveModulesToAMotorOnly) {
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t kind;
        std::wstring switchedBy;
        bool blindAndValve; // the blind (645) and valve (649) modules asked for
    };
    const Case cases[] = {
        {"a switched motor", L"Motor", 454, L"S1", true},
        {"a switched boiler", L"Boiler", 443, L"S1", false},
        {"a motor nothing switches", L"Motor", 454, L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        appliance.SetTypeName(c.type, false);
        appliance.SetKindId(c.kind, false, false);
        // No connection chain is set in this test, so the outcome rests on type, kind and this
        // name. When it is empty the row has no sub-items and neither module query is sent.
        appliance.SetSwitchedBy(c.switchedBy, false);
        const GridProperty& page = Show();
        const GridProperty* switchedBy = Find(page, L"Geschakeld Door");
        ASSERT_NE(switchedBy, nullptr);
        EXPECT_EQ(switchedBy->subItems.empty(), c.switchedBy.empty());
        const Strings modules = view.AskedOf({L"45"});
        for (const wchar_t* kind : {L"45/645 ", L"45/649 "}) {
            // Counting, rather than searching, also catches a module asked for twice.
            EXPECT_EQ(std::count(modules.begin(), modules.end(), kind), c.blindAndValve ? 1 : 0) << kind;
        }
        if (!c.switchedBy.empty()) {
            EXPECT_NE(Find(*switchedBy, L"Domotica Module"), nullptr);
        }
    }
}

TEST_F(AppliancePage, EnglishMenuIsReadAsDutchNames) {
    // The main window's menu speaks the interface language.
    Config::Instance()->SetLanguage(L"EN");
    frame.appliances = L"Washing Machine;Refrigerator;Boiler;General Appliance;";
    // The appliance keeps its Dutch type name in every language; only the value shown on the page
    // is translated, here to "Heating".
    appliance.SetTypeName(L"Verwarming", false);
    appliance.SetKindId(446, false, false);
    SwitchedBy({L"Thermostaat"});
    const GridProperty& page = Show();
    EXPECT_EQ(page.caption, L"Appliance");
    EXPECT_NE(Find(page, L"Circuit/Socket"), nullptr);
    const GridProperty* type = Find(page, L"Type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->value, L"Heating");
    // The thermostat removes the household types, which works only if "Washing Machine" and
    // "Refrigerator" are recognised as their Dutch counterparts. The names left over are offered
    // in English again.
    EXPECT_EQ(type->options, (Strings{L"Boiler", L"General Appliance"}));
    EXPECT_TRUE(type->openList);
    EXPECT_NE(Find(page, L"Power"), nullptr);
}

} // namespace

/*
 * Checks the attribute page of a SolarPanel and the rows of the inverter string it is connected
 * to. The fixture's view holds an inverter with three strings; Connect ties a panel to it, and
 * Show rebuilds the page and returns its one group. A connected panel with a string number gets a
 * "String" sub-group after its five rows, which AddPvStringProperties fills. That method also
 * reads m_pvStringKey from the pane, so tests that call it directly set the key first.
 */
#include "attributes/AttributeView.h"

#include "ScriptedModuleView.h"
#include "common/LanguageStrings.h"
#include "model/Omvormer.h"
#include "model/SolarPanel.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;
using platform::Point;

// Power and earthing are the two fields that vary, so a test can tell by them which string a row
// was filled from; the rest is the same for all strings.
PvStringRecord StringOf(const std::wstring& power, const std::wstring& earthed) {
    PvStringRecord record;
    record.panelPower = power;
    record.panelCount = L"12";
    record.earthed = earthed;
    record.manufacturer = L"Zon NV";
    record.label = L"Dak";
    return record;
}

class SolarPage : public testing::Test {
protected:
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        view.inverterDesignation = L"PV:1";
        // The id ends up in the pane's string key: inverter 42 with string 2 gives "42_;2".
        view.inverter.SetId(42, false);
        view.inverter.SetCircuitName(L"PV:1", false);
        // The three strings cover earthed, not earthed and not filled in. Strings are numbered
        // from 1, so the 375,5 one is string 2.
        view.inverter.AddString(StringOf(L"400", L"Ja"));
        view.inverter.AddString(StringOf(L"375,5", L"Nee"));
        view.inverter.AddString(StringOf(L"300", L""));
    }
    // The configuration is one shared instance, so a language left on French or English would
    // carry over into later tests.
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    // A panel with its first edge from p0 to p1, 500 units deep.
    static void Place(SolarPanel& panel, Point p0, Point p1) { panel.SetCorners(p0, p1, 250, 0); }
    // The name must equal the designation given to the view's inverter in SetUp; an empty string
    // number means connected to the inverter but to none of its strings.
    static void Connect(SolarPanel& panel, const std::wstring& string) {
        panel.SetInverter(L"PV:1", string);
        panel.SetSwitchedBy(L"1", false);
    }
    // Clears the log of questions as well as the grid, so that AskedOf reports just what this one
    // call asked.
    const GridProperty& Show(SolarPanel& panel, std::int32_t scale = 100) {
        pane.Grid().RemoveAll();
        view.asked.clear();
        pane.ShowSolarPanelAttributes(scale, panel);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
    // The "String" sub-group: the group's last item.
    static const GridProperty& Strings_(const GridProperty& group) { return *group.subItems.back(); }

    testing_support::TestHome home;
    module_test::ScriptedModuleView view;
    switch_test::ScriptedFrame frame;
    AttributeView pane;
    // The receivers are declared after the objects they point to. Members are destroyed in reverse
    // order, so they go first and do not outlive view, frame or pane.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(SolarPage, UnconnectedPanel) {
    SolarPanel panel;
    Place(panel, {0, 0}, {1000, 0});
    view.Script(L"81", 0, L"PV:2;PV:1;");
    const GridProperty& group = Show(panel);
    EXPECT_EQ(group.caption, L"Zonnepaneel");
    EXPECT_EQ(Captions(group), (Strings{L"Omvormer", L"String", L"Breedte", L"Lengte", L"Hoek"}));
    EXPECT_EQ(group.subItems[0]->value, L"");
    // The inverters come back as PV:2, PV:1 and are offered sorted behind a blank entry.
    EXPECT_EQ(group.subItems[0]->options, (Strings{L"", L"PV:1", L"PV:2"}));
    EXPECT_FALSE(group.subItems[0]->openList);
    EXPECT_FALSE(group.subItems[1]->enabled);
    EXPECT_TRUE(group.subItems[1]->options.empty());
    // The item at index 1 is the plain string number row, greyed and without options; an
    // unconnected panel has no sub-group.
    EXPECT_FALSE(group.subItems[1]->isGroup);
    // Without an inverter there is no label and no string data to ask for.
    EXPECT_TRUE(view.AskedOf({L"49", L"80"}).empty());
}

TEST_F(SolarPage, ConnectedPanelAndItsString) {
    SolarPanel panel;
    Place(panel, {0, 0}, {1000, 0});
    Connect(panel, L"2");
    view.Script(L"49", 0, L"Garage");
    const GridProperty& group = Show(panel);
    EXPECT_EQ(group.subItems[0]->value, FormatCircuitNamesForDisplay(L"PV:1") + L" (Garage)");
    const GridProperty& row = *group.subItems[1];
    EXPECT_EQ(row.caption, L"String");
    EXPECT_TRUE(row.enabled);
    EXPECT_EQ(row.value, L"2");
    EXPECT_EQ(row.options, (Strings{L"1", L"2", L"3"}));
    EXPECT_EQ(view.AskedOf({L"80"}), (Strings{L"80/0 PV:1"}));
    // Showing the panel also sets the key that AddPvStringProperties relies on.
    EXPECT_EQ(pane.m_pvStringKey, L"42_;2");
    const GridProperty& strings = Strings_(group);
    EXPECT_TRUE(strings.isGroup);
    EXPECT_EQ(strings.caption, L"String");
    EXPECT_EQ(Find(strings, L"Vermogen")->value, L"375,5");

    // Without a label the designation stands alone; without a string number no string rows.
    view.Script(L"49", 0, L"");
    Connect(panel, L"");
    const GridProperty& bare = Show(panel);
    EXPECT_EQ(bare.subItems[0]->value, FormatCircuitNamesForDisplay(L"PV:1"));
    EXPECT_EQ(bare.subItems[1]->options, (Strings{L"1", L"2", L"3"}));
    // Five items are the plain rows alone, so the sub-group is gone, while the string row still
    // offers all three numbers.
    EXPECT_EQ(bare.subItems.size(), 5u);
}

TEST_F(SolarPage, SizesOnCalibratedAndUncalibratedPlans) {
    struct Case {
        std::int32_t scale;
        std::wstring width, length;
    };
    // The first edge 1000 long, the panel 500 deep.
    const Case cases[] = {
        {100, L"10,0", L"5,0"}, {250, L"25,0", L"12,5"}, {-100, L"1,0", L"0,5"},
        {0, L"1,0", L"0,5"},    {3, L"0,3", L"0,1"},
    };
    for (const Case& c : cases) {
        SolarPanel panel;
        Place(panel, {0, 0}, {1000, 0});
        const GridProperty& group = Show(panel, c.scale);
        EXPECT_EQ(Find(group, L"Breedte")->value, c.width) << c.scale;
        EXPECT_EQ(Find(group, L"Lengte")->value, c.length) << c.scale;
        EXPECT_EQ(Find(group, L"Breedte")->validChars, L"0123456789.,");
    }
}

TEST_F(SolarPage, AngleOfTheFirstEdge) {
    struct Case {
        Point p0, p1;
        std::wstring angle;
    };
    // Y grows downwards, so an edge going up the plan is 90 degrees. Fractions are dropped before
    // the direction is applied: 16 down over 1000 is about 0.92 degrees and gives 0, not 359,
    // while 18 is about 1.03 and gives 359 downwards or 1 upwards. An edge without length gives
    // 270.
    const Case cases[] = {
        {{0, 0}, {1000, 0}, L"0"},    {{0, 1000}, {0, 0}, L"90"},     {{1000, 0}, {0, 0}, L"180"},
        {{0, 0}, {0, 1000}, L"270"},  {{0, 0}, {1000, -1000}, L"45"}, {{0, 0}, {1000, 16}, L"0"},
        {{1000, 0}, {0, 16}, L"180"}, {{0, 0}, {1000, -18}, L"1"},    {{0, 0}, {1000, 18}, L"359"},
        {{5, 5}, {5, 5}, L"270"},
    };
    for (const Case& c : cases) {
        SolarPanel panel;
        Place(panel, c.p0, c.p1);
        const GridProperty* row = Find(Show(panel), L"Hoek");
        EXPECT_EQ(row->value, c.angle) << c.p1.x << "," << c.p1.y;
        // The eight listed angles are suggestions; another whole angle, such as 359, is shown as
        // it is.
        EXPECT_TRUE(row->openList);
        EXPECT_EQ(row->options, (Strings{L"0", L"45", L"90", L"135", L"180", L"225", L"270", L"315"}));
    }
}

TEST_F(SolarPage, PvStringRowsOverCountsKeysAndEarthing) {
    struct Case {
        const char* what;
        std::int32_t strings;
        std::wstring key;
        std::int32_t n;
        Strings sameAs;
        bool sameAsEnabled;
        std::wstring earthedShown;
        bool earthingEnabled;
        std::wstring power;
    };
    // The key and n do different work. The number in the key is left out of the strings to copy
    // from, and n picks the string whose values are shown. With key "7" and n 1, string 1 is shown
    // and is still offered. With number 9 nothing is left out and the values are empty.
    const Case cases[] = {
        {"one string", 1, L"42_;1", 1, {}, false, L"Ja", true, L"400"},
        {"string 2 of 3", 3, L"42_;2", 2, {L"1", L"3"}, true, L"Nee", false, L"375,5"},
        {"string 3, not earthed", 3, L"42_;3", 3, {L"1", L"2"}, true, L"", false, L"300"},
        {"a key without string number", 3, L"7", 1, {L"1", L"2", L"3"}, true, L"Ja", true, L"400"},
        {"a number past the count", 3, L"42_;9", 9, {L"1", L"2", L"3"}, true, L"", false, L""},
    };
    for (const Case& c : cases) {
        // A fresh inverter takes the first strings of the fixture's inverter, so the single-string
        // case has power 400 and is earthed.
        Omvormer inverter;
        for (std::int32_t i = 1; i <= c.strings; ++i) {
            inverter.AddString(StringOf(view.inverter.GetStringPanelPower(i), view.inverter.GetStringEarthed(i)));
        }
        // The method has no parameter for the key, so it must be in the pane before the call.
        pane.m_pvStringKey = c.key;
        GridProperty parent;
        pane.AddPvStringProperties(inverter, c.n, parent);
        ASSERT_EQ(parent.subItems.size(), 1u);
        const GridProperty& strings = *parent.subItems[0];
        EXPECT_EQ(strings.caption, L"String");
        EXPECT_EQ(Captions(strings),
                  (Strings{L"Aantal Panelen", L"Kenmerken Idem Aan String", L"Kenmerken van Favoriet", L"Vermogen",
                           L"Geaard", L"Type Kabel Aarding", L"Draadsectie Aarding", L"Fabrikant", L"Model",
                           L"Type Kabel", L"Draadsectie", L"Afstand", L"Label", L"Geschakeld Door"}))
            << c.what;
        const GridProperty* sameAs = Find(strings, L"Kenmerken Idem Aan String");
        EXPECT_EQ(sameAs->options, c.sameAs) << c.what;
        // With one string there is no other to copy from, and the row is greyed.
        EXPECT_EQ(sameAs->enabled, c.sameAsEnabled) << c.what;
        EXPECT_FALSE(sameAs->openList);
        EXPECT_EQ(Find(strings, L"Geaard")->value, c.earthedShown) << c.what;
        // The two earthing cable rows are open only when the string is earthed with Ja; Nee and an
        // empty value both grey them.
        EXPECT_EQ(Find(strings, L"Type Kabel Aarding")->enabled, c.earthingEnabled) << c.what;
        EXPECT_EQ(Find(strings, L"Draadsectie Aarding")->enabled, c.earthingEnabled) << c.what;
        EXPECT_EQ(Find(strings, L"Vermogen")->value, c.power) << c.what;
        EXPECT_TRUE(Find(strings, L"Geschakeld Door")->isGroup);
    }
}

TEST_F(SolarPage, PvStringOptionsAndLanguages) {
    Omvormer inverter;
    inverter.AddString(StringOf(L"400", L"Ja"));
    pane.m_pvStringKey = L"1_;1";
    struct Case {
        std::wstring language, group, earthed, earthingType, manage;
    };
    const Case cases[] = {
        {L"NL", L"String", L"Ja", L"Type Kabel Aarding", L"Beheer Favorieten"},
        {L"FR", L"String", L"Oui", L"Type de Câble Terre", L"Gérer Les Favoris"},
        {L"EN", L"String", L"Yes", L"Type of Cable Ground", L"Manage Favorites"},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        GridProperty parent;
        pane.AddPvStringProperties(inverter, 1, parent);
        const GridProperty& strings = *parent.subItems[0];
        EXPECT_EQ(strings.caption, c.group);
        // Rows are taken by index here because their captions change with the language; the order
        // is the one the previous test fixes, with Geaard at 4 and its cable type at 5.
        const GridProperty* earthed = strings.subItems[4].get();
        EXPECT_EQ(earthed->value, c.earthed);
        EXPECT_EQ(earthed->options, (Strings{L"", c.earthed}));
        EXPECT_EQ(strings.subItems[5]->caption, c.earthingType);
        // No favourite PV strings: only the way to manage them.
        EXPECT_EQ(strings.subItems[2]->options, (Strings{c.manage}));
    }
    Config::Instance()->SetLanguage(L"NL");
    GridProperty parent;
    pane.AddPvStringProperties(inverter, 1, parent);
    const GridProperty& strings = *parent.subItems[0];
    EXPECT_EQ(Find(strings, L"Draadsectie Aarding")->options, (Strings{L"", L"1,5", L"2,5", L"4", L"6", L"10"}));
    EXPECT_EQ(Find(strings, L"Type Kabel Aarding")->options, (Strings{L"", L"VOB"}));
    EXPECT_EQ(Find(strings, L"Type Kabel")->options, (Strings{L"", L"Solar"}));
    EXPECT_EQ(Find(strings, L"Draadsectie")->options, (Strings{L"", L"4", L"6", L"10"}));
    // Decimal rows accept both the point and the comma, whereas the panel count below takes digits
    // alone.
    for (const wchar_t* decimal : {L"Vermogen", L"Draadsectie Aarding", L"Draadsectie", L"Afstand"}) {
        EXPECT_EQ(Find(strings, decimal)->validChars, L"0123456789.,") << decimal;
    }
    EXPECT_EQ(Find(strings, L"Aantal Panelen")->validChars, L"0123456789");
    EXPECT_EQ(Find(strings, L"Label")->value, L"Dak");
}

} // namespace

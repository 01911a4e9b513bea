/*
 * Checks the attribute page of a Switch, whose rows depend on its type, its kind, its circuit and
 * what it is connected to. Prepare gives a switch its basic data and Show builds the page, while
 * the scripted view answers the pane's questions and logs them. The type list is also tested on
 * its own through AddSwitchTypeOptions, including which questions it asks and in what order.
 * Several tests show more than one switch in the same grid, so a row is read before the next Show
 * replaces it.
 */
#include "attributes/AttributeView.h"

#include "ScriptedSwitchView.h"
#include "common/LanguageStrings.h"
#include "model/Switch.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using attributes::GridProperty;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

// The shared configuration is put back to Dutch on both sides of a test, as captions and values
// are compared as Dutch text unless a test changes the language.
class SwitchPage : public testing::Test {
protected:
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    // Leaves the switch with id 5 and the single link "5_". Tests that need other links, a circuit
    // or a supply set them afterwards, because a later call here would overwrite the links.
    static void Prepare(Switch& s, const std::wstring& type, std::int32_t kind) {
        s.SetId(5, false);
        s.SetTypeName(type, false);
        s.SetKindId(kind, false, false);
        s.SetLinks(L"5_", false);
    }
    // The switch's group, the only one in the grid.
    const GridProperty& Show(Switch& s) {
        // Without this the group of the previous switch would stay in the grid, and property 0
        // would be the old one.
        pane.Grid().RemoveAll();
        pane.ShowSwitchAttributes(s);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }

    testing_support::TestHome home;
    switch_test::ScriptedSwitchView view;
    switch_test::ScriptedFrame frame;
    AttributeView pane;
    // The receivers keep the addresses of the three objects above, so a test may assign a new
    // value to view but the object itself has to stay in place.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(SwitchPage, TypeOptionsByTypeFlagsAndConnection) {
    // The two answers are what the view replies about the shutter and the thermostat; asked lists
    // the questions that must reach it. A case with an empty list also proves that its answers had
    // no influence.
    struct Case {
        const char* what;
        std::wstring type;
        bool controlled, inBox, switched;
        std::wstring links;
        std::int32_t state;
        std::int32_t shutterAnswer, thermostatAnswer;
        Strings options;
        Strings asked;
    };
    const Strings all = {L"Drukknop",          L"Gewoon",     L"Melder", L"Wissel", L"Kruis", L"Serie", L"Dimmer",
                         L"Rolluikschakelaar", L"Thermostaat"};
    // The flags remove entries from the full list. A dimmer that is switched loses the shutter and
    // the thermostat, and one in a box loses the detector and the thermostat. A two-way or
    // ordinary switch asks 5a and then 09, and an answer of 0 drops the matching type. A push
    // button with three links skips 5a and is left with itself and the thermostat.
    const Case cases[] = {
        {"a free dimmer", L"Dimmer", false, false, false, L"5_", 0, 1, 1, all, {}},
        {"a switched dimmer",
         L"Dimmer",
         false,
         false,
         true,
         L"5_",
         0,
         1,
         1,
         {L"Drukknop", L"Gewoon", L"Melder", L"Wissel", L"Kruis", L"Serie", L"Dimmer"},
         {}},
        {"a free dimmer in a box",
         L"Dimmer",
         false,
         true,
         false,
         L"5_",
         0,
         1,
         1,
         {L"Drukknop", L"Gewoon", L"Wissel", L"Kruis", L"Serie", L"Dimmer", L"Rolluikschakelaar"},
         {}},
        {"a switched shutter switch keeps its type, not the dimmer",
         L"Rolluikschakelaar",
         false,
         false,
         true,
         L"5_",
         0,
         1,
         1,
         {L"Drukknop", L"Gewoon", L"Melder", L"Wissel", L"Kruis", L"Serie", L"Rolluikschakelaar"},
         {}},
        {"a controlled free shutter switch",
         L"Rolluikschakelaar",
         true,
         false,
         false,
         L"5_",
         0,
         1,
         1,
         {L"Drukknop", L"Gewoon", L"Wissel", L"Kruis", L"Serie", L"Dimmer", L"Rolluikschakelaar", L"Thermostaat"},
         {}},
        {"a two-way switch asks both questions",
         L"Wissel",
         false,
         false,
         false,
         L"5_",
         0,
         1,
         0,
         {L"Drukknop", L"Gewoon", L"Melder", L"Wissel", L"Kruis", L"Serie", L"Dimmer", L"Rolluikschakelaar"},
         {L"5a/0 ", L"09/0 "}},
        {"an ordinary switch with one link",
         L"Gewoon",
         false,
         false,
         false,
         L"5_",
         0,
         0,
         1,
         {L"Drukknop", L"Gewoon", L"Melder", L"Wissel", L"Kruis", L"Serie", L"Dimmer", L"Thermostaat"},
         {L"5a/0 ", L"09/0 "}},
        {"a push button with three links",
         L"Drukknop",
         false,
         false,
         false,
         L"4_5_6_",
         0,
         1,
         1,
         {L"Drukknop", L"Thermostaat"},
         {L"09/0 "}},
        {"a push button on a home-automation supply",
         L"Drukknop",
         false,
         false,
         true,
         L"5_",
         1,
         1,
         0,
         {L"Drukknop", L"Melder"},
         {L"09/0 "}},
        {"an ordinary switch on an input module",
         L"Gewoon",
         false,
         false,
         false,
         L"5_",
         2,
         1,
         1,
         {L"Drukknop", L"Gewoon", L"Melder", L"Thermostaat"},
         {L"09/0 "}},
        {"an ordinary switch without links", L"Gewoon", false, false, false, L"", 0, 1, 0, {L"Drukknop"}, {L"09/0 "}},
        {"a controlled detector in state 1 is not offered the detector",
         L"Melder",
         true,
         false,
         true,
         L"5_",
         1,
         1,
         1,
         {L"Drukknop", L"Gewoon", L"Wissel", L"Kruis", L"Serie", L"Dimmer", L"Rolluikschakelaar", L"Thermostaat"},
         {L"5a/0 ", L"09/0 "}},
        {"a type outside the table", L"", false, false, false, L"5_", 0, 1, 1, {L"Drukknop"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view forgets the scripts and the log of the previous case; without it the
        // questions would pile up and asked would not match.
        view = switch_test::ScriptedSwitchView();
        view.Script(L"5a", 0, L"", c.shutterAnswer);
        view.Script(L"09", 0, L"", c.thermostatAnswer);
        Switch s;
        Prepare(s, c.type, 476);
        // Replaces the "5_" from Prepare; the number of links is one of the things that decide the
        // list.
        s.SetLinks(c.links, false);
        s.SetLocalButtonControl(c.controlled, false, false);
        s.SetInDistributionBox(c.inBox, false, false);
        s.SetSwitchedBy(c.switched ? L"9_" : L"", false);
        GridProperty row;
        pane.AddSwitchTypeOptions(s, c.state, row);
        EXPECT_EQ(row.options, c.options);
        EXPECT_EQ(view.asked, c.asked);
    }
}

TEST_F(SwitchPage, TypeOptionsInEnglish) {
    Config::Instance()->SetLanguage(L"EN");
    Switch s;
    Prepare(s, L"Dimmer", 476);
    GridProperty row;
    // Nothing is scripted because a dimmer asks no questions. The English names keep the order of
    // the Dutch list, so the options are not sorted by their translated text.
    pane.AddSwitchTypeOptions(s, 0, row);
    EXPECT_EQ(row.options, (Strings{L"Push Button", L"Ordinary", L"Motion Detector", L"Two-Way", L"Four-Way", L"2-in-1",
                                    L"Dimmer", L"Shutter", L"Thermostat"}));
}

TEST_F(SwitchPage, RowsByTypeKindConnectionAndCircuit) {
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t kind;
        std::int32_t state;
        // Goes into the frame's selvPages. The cases that expect the "Aangesloten Op" row have it
        // set and have a state other than 0.
        bool selv;
        std::function<void(Switch&)> setUp;
        std::wstring group;
        Strings rows;
    };
    // These blocks come as a whole or not at all in the cases below, so they are written once and
    // joined into the expected rows.
    const Strings features = {L"(Half) Waterdicht", L"Vertraagde Opening", L"Met Status Lamp"};
    const Strings controls = {L"Lokale Drukknop Sturing", L"Draadloos Sturing", L"Geprogrammeerd Sturing",
                              L"Detectie Sturing", L"Uitbreiding Met Drukknop Sturing"};
    auto join = [](std::initializer_list<Strings> parts) {
        Strings all;
        for (const Strings& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // The label and the switching group depend on the connection. A push button on no circuit has
    // Schakelt and no label, and on a circuit it is the reverse. In state 1 the supply row and the
    // maximum current replace the features and Schakelt goes; in state 2 the thermostat keeps
    // Schakelt and gets no current row. A time switch has no type row even with kind 798, which
    // does bring the poles and the nominal current.
    const Case cases[] = {
        {"a detector",
         L"Melder",
         509,
         0,
         false,
         {},
         L"Schakelaar",
         {L"Type", L"Detector", L"Montage", L"Label", L"Schakelt"}},
        {"a push button on no circuit: no label",
         L"Drukknop",
         507,
         0,
         false,
         {},
         L"Schakelaar",
         join({{L"Type", L"Aantal Knoppen"},
               features,
               controls,
               {L"Met Afscherming", L"Montage", L"In Verdeelkast", L"Schakelt"}})},
        {"a push button on a circuit: the label, no switching group", L"Drukknop", 507, 0, false,
         [](Switch& s) { s.SetCircuitName(L"K:A1", false); }, L"Schakelaar",
         join({{L"Type", L"Aantal Knoppen"},
               features,
               controls,
               {L"Met Afscherming", L"Montage", L"In Verdeelkast", L"Label"}})},
        {"a push button on a home-automation supply", L"Drukknop", 507, 1, true,
         [](Switch& s) { s.SetSwitchedBy(L"9_", false); }, L"Schakelaar",
         join({{L"Type", L"Aantal Knoppen", L"Aangesloten Op", L"Maximum Stroomverbruik (mA)"},
               controls,
               {L"Met Afscherming", L"Montage", L"In Verdeelkast", L"Fabrikant", L"Model", L"Label"}})},
        {"a controlled ordinary switch", L"Gewoon", 476, 0, false,
         [](Switch& s) { s.SetWirelessControl(true, false, false); }, L"Schakelaar",
         join({{L"Type", L"Stroombaan", L"Aantal Polen", L"Trekkoord"},
               features,
               controls,
               {L"Montage", L"Via Aftakdoos", L"In Verdeelkast", L"Label", L"Schakelt"}})},
        {"a thermostat on an input module", L"Thermostaat", 530, 2, true,
         [](Switch& s) { s.SetSwitchedBy(L"9_", false); }, L"Schakelaar",
         join({{L"Type", L"Aantal Knoppen", L"Aangesloten Op"},
               controls,
               {L"Montage", L"Fabrikant", L"Model", L"Schakelt"}})},
        {"a manual box switch",
         L"Lastscheider",
         798,
         0,
         false,
         {},
         L"Manuele Schakelaar",
         {L"Type", L"Aantal Polen", L"Nominale Stroom", L"Label", L"Schakelt"}},
        {"a time switch", L"Schakelklok", 641, 0, false, {}, L"Schakelklok", {L"Label", L"Schakelt"}},
        {"a time switch of a manual box switch's kind: still no type row",
         L"Schakelklok",
         798,
         0,
         false,
         {},
         L"Schakelklok",
         {L"Aantal Polen", L"Nominale Stroom", L"Label", L"Schakelt"}},
        {"a dimmer with internal control circuit on a supply",
         L"Dimmer Int. Stuurkring",
         813,
         1,
         true,
         [](Switch& s) { s.SetSwitchedBy(L"9_", false); },
         L"Dimmer Int. Stuurkring",
         {L"Fabrikant", L"Model", L"Label"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view = switch_test::ScriptedSwitchView();
        // The reply carries the name of the supply and, as its result, the connection state of
        // this case.
        view.Script(L"5f", 0, L"SELV1:3", c.state);
        // The frame is not renewed between cases, so the flag is set in each pass.
        frame.selvPages = c.selv;
        Switch s;
        Prepare(s, c.type, c.kind);
        // Most cases leave this function empty, and calling an empty std::function throws.
        if (c.setUp) {
            c.setUp(s);
        }
        const GridProperty& group = Show(s);
        EXPECT_EQ(group.caption, c.group);
        EXPECT_TRUE(group.isGroup);
        EXPECT_EQ(Captions(group), c.rows);
    }
}

// Every value differs from the blank default where the switch was given one, so a row filled from
// the wrong field shows up. Trekkoord was left unset and stays blank.
TEST_F(SwitchPage, ValuesOptionsAndInputOfTheRows) {
    Switch s;
    Prepare(s, L"Gewoon", 476);
    s.SetPoles(L"2P", false);
    s.SetWaterproof(true, false);
    s.SetStatusLamp(L"Signalisatielamp", false);
    s.SetMounting(L"Opbouw", false);
    s.SetInDistributionBox(true, false, false);
    s.SetLabel(L"S1", false);
    const GridProperty& group = Show(s);
    const Strings yesNo = {L"", L"Ja"};
    struct Case {
        std::wstring row, value;
        Strings options;
        bool enabled;
    };
    // The switch sits in a distribution box. Trekkoord and Montage are expected greyed, yet
    // Montage still shows its stored value.
    const Case cases[] = {
        {L"Aantal Polen", L"2P", {L"1P", L"2P", L"3P", L"4P"}, true},
        {L"Trekkoord", L"", yesNo, false},
        {L"(Half) Waterdicht", L"Ja", yesNo, true},
        {L"Met Status Lamp", L"Signalisatielamp", {L"", L"Verklikkerlamp", L"Signalisatielamp"}, true},
        {L"Montage", L"Opbouw", {L"Inbouw", L"Opbouw"}, false},
        {L"In Verdeelkast", L"Ja", yesNo, true},
        {L"Label", L"S1", {}, true},
    };
    for (const Case& c : cases) {
        const GridProperty* row = Find(group, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->value, c.value) << c.row;
        EXPECT_EQ(row->options, c.options) << c.row;
        EXPECT_EQ(row->enabled, c.enabled) << c.row;
        // A row accepts free text exactly when it has no options; here that is the label alone.
        EXPECT_EQ(row->openList, c.options.empty()) << c.row;
        EXPECT_FALSE(row->description.empty()) << c.row;
    }
    EXPECT_EQ(Find(group, L"Label")->validChars, pane.TextChars());
    // An ordinary switch has a plain label; the box switches in the next test have a mask.
    EXPECT_TRUE(Find(group, L"Label")->editMask.empty());

    Switch two;
    Prepare(two, L"Wissel", 476);
    // A two-way switch stops at two poles, whereas the ordinary switch above goes up to four.
    EXPECT_EQ(Find(Show(two), L"Aantal Polen")->options, (Strings{L"1P", L"2P"}));
    Switch button;
    Prepare(button, L"Drukknop", 507);
    // The button count follows the links: "5_6_" holds two, so the row shows 2.
    button.SetLinks(L"5_6_", false);
    const GridProperty& buttonGroup = Show(button);
    // A push button is not offered the second lamp type that the ordinary switch has.
    EXPECT_EQ(Find(buttonGroup, L"Met Status Lamp")->options, (Strings{L"", L"Verklikkerlamp"}));
    EXPECT_EQ(Find(buttonGroup, L"Aantal Knoppen")->value, L"2");
    EXPECT_EQ(Find(buttonGroup, L"Aantal Knoppen")->validChars, L"0123456789");
    Switch detector;
    Prepare(detector, L"Melder", 509);
    detector.SetDetectorTechnology(L"IR+RF");
    const GridProperty* technology = Find(Show(detector), L"Detector");
    EXPECT_EQ(technology->value, L"IR+RF");
    EXPECT_EQ(technology->options, (Strings{L"IR", L"RF", L"IR+RF"}));
}

TEST_F(SwitchPage, BoxSwitchLabelsCarryTheirFixedLetters) {
    struct Case {
        std::wstring type;
        std::int32_t kind;
        std::wstring templ;
    };
    // The template starts with three letters that belong to the type, and the mask has blanks in
    // those places, so that typing begins at the fourth character.
    const Case cases[] = {
        {L"Scheider", 799, L"MSC_______"},
        {L"Schakelklok", 641, L"SCK_______"},
        {L"Dimmer Int. Stuurkring", 813, L"DIS_______"},
    };
    for (const Case& c : cases) {
        Switch s;
        Prepare(s, c.type, c.kind);
        s.SetLabel(L"MSCKast 1", false);
        const GridProperty* label = Find(Show(s), L"Label");
        ASSERT_NE(label, nullptr) << c.type;
        EXPECT_EQ(label->editMask, L"   aaaaaaa") << c.type;
        EXPECT_EQ(label->editTemplate, c.templ) << c.type;
        // The stored label is shown unchanged, even where its first letters differ from the
        // template: MSCKast 1 also appears for the time switch and the dimmer.
        EXPECT_EQ(label->value, L"MSCKast 1") << c.type;
    }
    Switch disconnector;
    Prepare(disconnector, L"Lastschakelaar", 800);
    const GridProperty* type = Find(Show(disconnector), L"Type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->value, L"Lastschakelaar");
    // A manual box switch can be changed only into one of these three, and the list takes no other
    // text.
    EXPECT_EQ(type->options, (Strings{L"Lastscheider", L"Scheider", L"Lastschakelaar"}));
    EXPECT_FALSE(type->openList);
}

TEST_F(SwitchPage, ConnectedToShowsTheSupplyAndOffersSuppliesAndGateways) {
    frame.selvPages = true;
    // The first three numbers differ in meaning per question, so a reply is scripted for a code
    // together with a number; 45 gets two replies, one for each kind it is asked about.
    view.Script(L"5f", 0, L"SELV1:3", 1);
    view.Script(L"49", -1, L"Voeding");
    view.Script(L"43", 0, L"V2;V1;");
    view.Script(L"45", 662, L"G1;V1;");
    view.Script(L"45", 659, L"D1;");
    Switch s;
    // The id 5 set here comes back in the log as 5f/5.
    Prepare(s, L"Drukknop", 507);
    s.SetSwitchedBy(L"9_", false);
    s.SetMaxCurrent(L"20", false);
    const GridProperty& group = Show(s);
    const GridProperty* connected = Find(group, L"Aangesloten Op");
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->value, L"SELV1:3 (Voeding)");
    // The replies are appended in the order they were asked, each sorted in itself: V2;V1 gives
    // V1, V2, then G1, then D1. The V1 that comes again with the gateways is dropped, and D1 stays
    // behind G1.
    EXPECT_EQ(connected->options, (Strings{L"", L"V1", L"V2", L"G1", L"D1"}));
    EXPECT_TRUE(connected->enabled);
    EXPECT_FALSE(connected->openList);
    EXPECT_EQ(Find(group, L"Maximum Stroomverbruik (mA)")->value, L"20");
    // 18 is in the filter but not in the expected list, which proves that this page does not ask
    // for the box circuits. The order matters too: the state is asked first and the label needs
    // the name it returns.
    EXPECT_EQ(view.AskedOf({L"5f", L"78", L"18", L"49", L"43", L"45"}),
              (Strings{L"5f/5 ", L"78/0 ", L"49/-1 SELV1:3", L"43/0 ", L"45/662 ", L"45/659 "}));

    // Without a label only the designation; on a circuit the row is greyed.
    view.Script(L"49", -1, L"");
    // The script for 5f still stands, so the row remains on the page and the circuit alone greys
    // it.
    s.SetCircuitName(L"K:A1", false);
    connected = Find(Show(s), L"Aangesloten Op");
    EXPECT_EQ(connected->value, L"SELV1:3");
    EXPECT_FALSE(connected->enabled);
}

TEST_F(SwitchPage, TypeRowOfAPushButtonOnABoxDimmerIsGreyedWithoutOptions) {
    // A result of 1 for question 78 fixes the type: the row shows it but offers nothing to choose.
    view.Script(L"78", 0, L"", 1);
    Switch s;
    Prepare(s, L"Drukknop", 507);
    const GridProperty* type = Find(Show(s), L"Type");
    ASSERT_NE(type, nullptr);
    EXPECT_FALSE(type->enabled);
    EXPECT_TRUE(type->options.empty());
    EXPECT_EQ(type->value, L"Drukknop");
    // A push button otherwise asks 09 for its type list, so silence here shows that the list was
    // not built at all.
    EXPECT_TRUE(view.AskedOf({L"5a", L"09"}).empty());
}

TEST_F(SwitchPage, CircuitRowOffersTheBoxCircuits) {
    // K:A10 comes before K:A2 in the reply. A plain text sort would keep it so, but the options
    // compare the numbers and put 2 before 10.
    view.Script(L"18", 3, L"K:B2;K:A10;K:A2;");
    Switch s;
    Prepare(s, L"Gewoon", 476);
    s.SetLocalButtonControl(true, false, false);
    s.SetCircuitName(L"K:A2", false);
    const GridProperty* circuit = Find(Show(s), L"Stroombaan");
    ASSERT_NE(circuit, nullptr);
    // The value is shortened to K:A although K:A2 is stored, while the options keep their full
    // names.
    EXPECT_EQ(circuit->value, L"K:A");
    EXPECT_EQ(circuit->options, (Strings{L"", L"K:A2", L"K:A10", L"K:B2"}));
    EXPECT_FALSE(circuit->openList);
}

TEST_F(SwitchPage, CaptionsFollowTheLanguageButTheTypeRow) {
    Config::Instance()->SetLanguage(L"FR");
    Switch s;
    Prepare(s, L"Drukknop", 507);
    const GridProperty& group = Show(s);
    EXPECT_EQ(group.caption, L"Interrupteur");
    // Stops the test before the two indexed reads if the page is too short.
    ASSERT_GE(group.subItems.size(), 2u);
    EXPECT_EQ(group.subItems[0]->caption, L"Type");
    // The caption stays "Type", but the value in the row is translated from the stored Drukknop.
    EXPECT_EQ(group.subItems[0]->value, L"Bouton Poussoir");
    EXPECT_EQ(group.subItems[1]->caption, L"Nombre de Boutons");

    Config::Instance()->SetLanguage(L"NL");
    Switch plain;
    // An empty type falls back to the general group caption and offers the push button alone, the
    // same list as for a type outside the table.
    Prepare(plain, L"", 476);
    const GridProperty& plainGroup = Show(plain);
    EXPECT_EQ(plainGroup.caption, L"Schakelaar");
    EXPECT_EQ(plainGroup.subItems[0]->value, L"");
    EXPECT_EQ(plainGroup.subItems[0]->options, Strings{L"Drukknop"});
}

TEST_F(SwitchPage, SwitchingGroupOfAPushButtonHasItsPositionRow) {
    Switch s;
    Prepare(s, L"Drukknop", 507);
    const GridProperty* switching = Find(Show(s), L"Schakelt");
    ASSERT_NE(switching, nullptr);
    // The row must be the first of the group, hence the index instead of a lookup by caption.
    EXPECT_EQ(switching->subItems[0]->caption, L"Via Knop");
    Switch plain;
    Prepare(plain, L"Gewoon", 476);
    switching = Find(Show(plain), L"Schakelt");
    ASSERT_NE(switching, nullptr);
    EXPECT_EQ(Find(*switching, L"Via Knop"), nullptr);
    // The same switch had the group a moment ago; the state 1 in this reply is enough to remove
    // it.
    view.Script(L"5f", 0, L"", 1);
    EXPECT_EQ(Find(Show(plain), L"Schakelt"), nullptr);
}

} // namespace

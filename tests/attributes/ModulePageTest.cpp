/*
 * Checks two attribute pages for building automation modules, the general module page and the
 * input module page. Prepare fills a SELVElement, ShowModule or ShowInputs renders it into an
 * emptied grid, and the test inspects the returned group. The view is scripted: a test sets
 * replies and filter drops first, then reads the query log to see what the page requested and in
 * which order. Type names and input types are stored in Dutch and translated for display.
 */
#include "attributes/AttributeView.h"

#include "ScriptedModuleView.h"
#include "common/LanguageStrings.h"
#include "model/SELVElement.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

class ModulePage : public testing::Test {
protected:
    // Most lookups here use Dutch captions, so the language is fixed before a test and put back
    // after those that change it.
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    // Gives the module id 5 and number 4, the part after the colon in SELV1:4. Entries of the
    // channel list end in an underscore, so 5_6_7_ means three channels, and id 5 is the first of
    // them.
    static void Prepare(SELVElement& m, const std::wstring& type, const std::wstring& connectedTo,
                        const std::wstring& channels = L"5_6_7_") {
        m.SetId(5, false);
        m.SetTypeName(type, false);
        m.SetCircuitName(L"SELV1:4", false);
        m.SetChannelList(channels, false);
        m.SetConnectedTo(connectedTo, false);
    }
    // Emptying the grid makes group 0 the new one, and clearing the log leaves just this
    // rendering's queries. The returned reference belongs to the grid, so finish with it before
    // showing again.
    const GridProperty& ShowModule(SELVElement& m) {
        pane.Grid().RemoveAll();
        view.asked.clear();
        pane.ShowDomoticsModuleAttributes(m);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
    const GridProperty& ShowInputs(SELVElement& m) {
        pane.Grid().RemoveAll();
        view.asked.clear();
        pane.ShowInputModuleAttributes(m);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }

    testing_support::TestHome home;
    module_test::ScriptedModuleView view;
    switch_test::ScriptedFrame frame;
    AttributeView pane;
    // The receivers hold pointers to the objects above. Declared last, they are destroyed first
    // and so never outlive the view, frame or pane.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(ModulePage, RowsByTypeName) {
    struct Case {
        std::wstring type;
        std::wstring connectedTo;
        std::wstring group;
        Strings rows;
    };
    const Strings common = {L"Fabrikant", L"Model", L"Maximum Stroomverbruik (mA)", L"Aangesloten Op"};
    // The four common rows sit in the middle; head and tail vary by type. Head is taken by value,
    // so growing it leaves the caller's list alone.
    auto rows = [&](Strings head, Strings tail) {
        head.insert(head.end(), common.begin(), common.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Strings channel = rows({L"Naam", L"Extra Bedrijfsspanning", L"Aantal Uitgangen"}, {});
    const Strings gateway = rows({L"Naam", L"Extra Bedrijfsspanning", L"Verbinding Naar"}, {L"Label"});
    const Strings plain = rows({L"Naam", L"Extra Bedrijfsspanning"}, {L"Label"});
    // A relay module gains the Schakelt row once it is connected. The gateways and the plain
    // modules end in Label, while the channel modules have no such row.
    const Case cases[] = {
        {L"Relaismodule", L"", L"Relaismodule", channel},
        {L"Relaismodule", L"Voeding1", L"Relaismodule",
         rows({L"Naam", L"Extra Bedrijfsspanning", L"Aantal Uitgangen"}, {L"Schakelt"})},
        {L"Dimmermodule", L"", L"Dimmermodule", channel},
        {L"Rolluikmodule", L"", L"Rolluikmodule", channel},
        {L"Ventielsturing", L"", L"Ventielsturing", channel},
        {L"0-10V/1-10V Stuurmodule", L"", L"0-10V/1-10V Stuurmodule", channel},
        {L"DALIGateway", L"Voeding1", L"DALIGateway", gateway},
        {L"Gateway", L"", L"Gateway", gateway},
        {L"Server/PC", L"Voeding1", L"Server/PC", plain},
        {L"Algemeen Module", L"", L"Algemeen Module", plain},
    };
    for (const Case& c : cases) {
        SELVElement m;
        Prepare(m, c.type, c.connectedTo);
        const GridProperty& group = ShowModule(m);
        EXPECT_EQ(group.caption, c.group) << c.type;
        EXPECT_EQ(Captions(group), c.rows) << c.type << " connected to '" << c.connectedTo << "'";
    }
}

TEST_F(ModulePage, CaptionsInThreeLanguages) {
    struct Case {
        std::wstring language;
        std::wstring relayGroup, countRow, generalGroup, inputGroup, inputCount, via;
    };
    const Case cases[] = {
        {L"NL", L"Relaismodule", L"Aantal Uitgangen", L"Algemeen Module", L"Inputmodule", L"Aantal Ingangen",
         L"Via Ingang"},
        {L"FR", L"Module Relais", L"Nombre de Sorties", L"Module Général", L"Module Entrée", L"Nombre de Entrées",
         L"Via Entrée"},
        {L"EN", L"Relay Module", L"Number of Outputs", L"General Module", L"Input Module", L"Number of Inputs",
         L"Via Input"},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        SELVElement relay;
        Prepare(relay, L"Relaismodule", L"");
        const GridProperty& relayGroup = ShowModule(relay);
        EXPECT_EQ(relayGroup.caption, c.relayGroup);
        // The row is taken by position, since its caption is the thing under test.
        EXPECT_EQ(relayGroup.subItems[2]->caption, c.countRow) << c.language;

        SELVElement general;
        Prepare(general, L"Algemeen Module", L"");
        EXPECT_EQ(ShowModule(general).caption, c.generalGroup);

        SELVElement input;
        // The connection matters: an unconnected input module has no Inputs group, and the last
        // item would then be an ordinary row.
        Prepare(input, L"Inputmodule", L"Voeding1");
        const GridProperty& inputGroup = ShowInputs(input);
        EXPECT_EQ(inputGroup.caption, c.inputGroup);
        EXPECT_EQ(inputGroup.subItems[2]->caption, c.inputCount) << c.language;
        EXPECT_EQ(inputGroup.subItems.back()->subItems[0]->caption, c.via) << c.language;
    }
}

TEST_F(ModulePage, ModuleNumberAndCount) {
    // The text after the first colon is the number, so A:B:C gives B:C. Without a colon the whole
    // name comes back, and empty stays empty.
    EXPECT_EQ(AttributeView::ModuleNumberText(L"SELV1:4"), L"4");
    EXPECT_EQ(AttributeView::ModuleNumberText(L"SELV1"), L"SELV1");
    EXPECT_EQ(AttributeView::ModuleNumberText(L"A:B:C"), L"B:C");
    EXPECT_EQ(AttributeView::ModuleNumberText(L""), L"");

    SELVElement m;
    Prepare(m, L"Relaismodule", L"");
    const GridProperty& group = ShowModule(m);
    EXPECT_EQ(Find(group, L"Naam")->value, L"4");
    EXPECT_EQ(Find(group, L"Naam")->validChars, pane.TextChars());
    EXPECT_EQ(Find(group, L"Aantal Uitgangen")->value, L"3");
    EXPECT_EQ(Find(group, L"Aantal Uitgangen")->validChars, L"0123456789");
    EXPECT_EQ(Find(group, L"Maximum Stroomverbruik (mA)")->validChars, L"0123456789");
}

TEST_F(ModulePage, ExtraSupplyValueAndOptions) {
    SELVElement m;
    Prepare(m, L"Relaismodule", L"");
    // Empty: no label question.
    const GridProperty& empty = ShowModule(m);
    EXPECT_EQ(Find(empty, L"Extra Bedrijfsspanning")->value, L"");
    EXPECT_TRUE(view.AskedOf({L"49"}).empty());

    view.Script(L"18", 3, L"B1:Q2;B1:Q1;B2:Q9;");
    // The filter removes B2:Q9 from the reply, and the remaining two are sorted behind the empty
    // choice.
    view.switchFilterDrops = {L"B2:Q9"};
    m.SetExtraSupplyCircuit(L"B1:Q1", false);
    view.Script(L"49", 1, L"Keuken");
    const GridProperty& labelled = ShowModule(m);
    const GridProperty* row = Find(labelled, L"Extra Bedrijfsspanning");
    // The label goes in brackets behind the display form of the circuit. With an empty label the
    // brackets vanish too, as the last check shows.
    EXPECT_EQ(row->value, FormatCircuitNamesForDisplay(GetCircuitReference(L"B1:Q1")) + L" (Keuken)");
    EXPECT_EQ(row->options, (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    EXPECT_FALSE(row->openList);
    EXPECT_TRUE(row->validChars.empty());
    EXPECT_EQ(view.AskedOf({L"18", L"0a"}).front(), L"18/3 ");
    // The filter receives the raw reply, unsorted and with B2:Q9 still in it, so filtering comes
    // before sorting.
    EXPECT_EQ(view.AskedOf({L"18", L"0a"})[1], L"0a/0 B1:Q2;B1:Q1;B2:Q9;");

    view.Script(L"49", 1, L"");
    EXPECT_EQ(Find(ShowModule(m), L"Extra Bedrijfsspanning")->value,
              FormatCircuitNamesForDisplay(GetCircuitReference(L"B1:Q1")));
}

TEST_F(ModulePage, GatewayConnectionRow) {
    struct Case {
        std::wstring language, type, bus, shown;
        bool enabled;
        std::wstring measurement;
    };
    // Meetmodule is the one bus name in these cases that gets translated. KNX is shown although it
    // is not among the options, so an unlisted stored value survives. The row is locked for
    // DALIGateway and editable for Gateway.
    const Case cases[] = {
        {L"NL", L"DALIGateway", L"DALI", L"DALI", false, L"Meetmodule"},
        {L"NL", L"Gateway", L"Meetmodule", L"Meetmodule", true, L"Meetmodule"},
        {L"FR", L"Gateway", L"Meetmodule", L"Module de Mesurement", true, L"Module de Mesurement"},
        {L"EN", L"Gateway", L"Meetmodule", L"Measurement Module", true, L"Measurement Module"},
        {L"EN", L"Gateway", L"KNX", L"KNX", true, L"Measurement Module"},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        SELVElement m;
        Prepare(m, c.type, L"");
        m.SetBusType(c.bus);
        const GridProperty& group = ShowModule(m);
        const GridProperty* row = group.subItems[2].get();
        EXPECT_EQ(row->caption, LoadLanguageString(5279));
        EXPECT_EQ(row->value, c.shown) << c.type << " " << c.language;
        EXPECT_EQ(row->enabled, c.enabled) << c.type;
        EXPECT_TRUE(row->openList);
        EXPECT_EQ(row->options, (Strings{L"", c.measurement, L"M-Bus", L"Modbus", L"DMX", L"DALI"}));
    }
}

TEST_F(ModulePage, ConnectedToValueAndOptions) {
    struct Case {
        const char* what;
        std::wstring connectedTo;
        std::vector<std::wstring> boxes;
        std::wstring label;
        std::wstring value;
        std::wstring boxAsked;
    };
    // The box query carries the part before the colon: B1:Q1 asks about B1, SELV2:1 about SELV2.
    // Voeding1 has no colon, so the query text is empty and the name shows unchanged even though a
    // box page called Voeding1 is scripted. Without a connection nothing is asked.
    const Case cases[] = {
        {"nothing", L"", {}, L"", L"", L""},
        {"a box's device", L"B1:Q1", {L"B1"}, L"", FormatCircuitNamesForDisplay(L"B1:Q1"), L"37/0 B1"},
        {"a module, labelled", L"SELV2:1", {L"B1"}, L"Hal", L"SELV2:1 (Hal)", L"37/0 SELV2"},
        {"a name without colon", L"Voeding1", {L"Voeding1"}, L"", L"Voeding1", L"37/0 "},
    };
    for (const Case& c : cases) {
        SELVElement m;
        Prepare(m, L"Server/PC", c.connectedTo);
        view.boxPages = c.boxes;
        view.Script(L"49", -1, c.label);
        const GridProperty& group = ShowModule(m);
        EXPECT_EQ(Find(group, L"Aangesloten Op")->value, c.value) << c.what;
        // The displayed form may ask about boxes again; the first question is the page's own.
        const Strings box = view.AskedOf({L"37"});
        if (c.boxAsked.empty()) {
            EXPECT_TRUE(box.empty()) << c.what;
        } else {
            ASSERT_FALSE(box.empty()) << c.what;
            EXPECT_EQ(box.front(), c.boxAsked) << c.what;
        }
    }

    // The options: feeds filtered, then the gateways without the module itself, none twice.
    SELVElement m;
    // Prepare names this module SELV1:4, which the first gateway reply also contains, so the
    // module would be offered to itself unless removed.
    Prepare(m, L"Gateway", L"");
    view.Script(L"43", 1, L"Voeding2;Voeding1;Weg;");
    view.switchFilterDrops = {L"Weg"};
    // Replies are kept per code and number, so 662 and 659 give separate gateway lists.
    view.Script(L"45", 662, L"SELV1:4;SELV1:7;Voeding1;");
    view.Script(L"45", 659, L"SELV1:9;SELV1:7;");
    view.supplyFilterDrops = {L"SELV1:9"};
    const GridProperty* row = Find(ShowModule(m), L"Aangesloten Op");
    // Weg is filtered out and the feeds sort to Voeding1, Voeding2. Of the gateways, SELV1:4 goes
    // as the module itself, Voeding1 and the second SELV1:7 as duplicates, and SELV1:9 through its
    // filter. SELV1:7 stays behind the feeds, so the two groups are not sorted together.
    EXPECT_EQ(row->options, (Strings{L"", L"Voeding1", L"Voeding2", L"SELV1:7"}));
    EXPECT_FALSE(row->openList);
    // The first 0a query, with empty text, belongs to the extra supply row, which comes earlier
    // and has no scripted reply here. After that, each list is fetched and then filtered before
    // the next one is requested.
    EXPECT_EQ(view.AskedOf({L"43", L"0a", L"45", L"6f"}),
              (Strings{L"0a/0 ", L"43/1 ", L"0a/0 Voeding2;Voeding1;Weg;", L"45/662 ",
                       L"6f/0 SELV1:4;SELV1:7;Voeding1;", L"45/659 ", L"6f/0 SELV1:9;SELV1:7;"}));
}

TEST_F(ModulePage, InputModuleRowsAndTypes) {
    struct Case {
        const char* what;
        std::wstring type, connectedTo, contact, supply, switchedBy;
        std::int32_t inUse;
        Strings rows;   // of the group
        Strings inputs; // of the "Inputs" sub-group
        Strings typeOptions;
        bool typeEnabled;
        // Being in use locks the contact row, but a contact that is already set keeps it editable.
        // The value goes unchecked for cases without an Inputs group.
        bool contactEnabled;
        // True for the voltage-free and the supplied case. The 24 V case names S1 as its switch
        // but has no supply, so its group stays empty.
        bool switchedByFilled;
    };
    const Strings top = {L"Naam",  L"Extra Bedrijfsspanning",      L"Aantal Ingangen", L"Type Ingangen", L"Fabrikant",
                         L"Model", L"Maximum Stroomverbruik (mA)", L"Aangesloten Op"};
    Strings withInputs = top;
    withInputs.push_back(L"Inputs");
    const Strings all = {L"Spanningsloos", L"12V", L"24V", L"230V"};
    // An unused module may take any of the four types. Once in use, 12V can change to 24V and
    // back, while voltage-free and 230V are locked without choices. The Inputs group needs a
    // connection; its supply row is Stroombaan for 230V, Voeding for 12V and 24V, and absent for
    // voltage-free. An external contact removes the switched-by group.
    const Case cases[] = {
        {"not connected", L"12V", L"", L"", L"", L"", 0, top, {}, all, true, true, false},
        {"voltage-free",
         L"Spanningsloos",
         L"V1",
         L"",
         L"",
         L"",
         0,
         withInputs,
         {L"Via Ingang", L"Extern Contact", L"Via Aftakdoos", L"Label", L"Geschakeld Door"},
         all,
         true,
         true,
         true},
        {"230 V unsupplied",
         L"230V",
         L"V1",
         L"",
         L"",
         L"",
         0,
         withInputs,
         {L"Via Ingang", L"Stroombaan", L"Extern Contact", L"Via Aftakdoos", L"Label", L"Geschakeld Door"},
         all,
         true,
         true,
         false},
        {"12 V supplied, in use",
         L"12V",
         L"V1",
         L"",
         L"Voeding1",
         L"",
         1,
         withInputs,
         {L"Via Ingang", L"Voeding", L"Extern Contact", L"Via Aftakdoos", L"Label", L"Geschakeld Door"},
         {L"24V"},
         true,
         false,
         true},
        {"24 V in use",
         L"24V",
         L"V1",
         L"",
         L"",
         L"S1",
         1,
         withInputs,
         {L"Via Ingang", L"Voeding", L"Extern Contact", L"Via Aftakdoos", L"Label", L"Geschakeld Door"},
         {L"12V"},
         true,
         false,
         false},
        {"external contact",
         L"24V",
         L"V1",
         L"Deurcontact",
         L"",
         L"",
         1,
         withInputs,
         {L"Via Ingang", L"Extern Contact", L"Via Aftakdoos", L"Label"},
         {L"12V"},
         true,
         true,
         false},
        {"voltage-free in use", L"Spanningsloos", L"", L"", L"", L"", 1, top, {}, {}, false, true, false},
        {"230 V in use", L"230V", L"", L"", L"", L"", 1, top, {}, {}, false, true, false},
    };
    for (const Case& c : cases) {
        SELVElement m;
        Prepare(m, L"Inputmodule", c.connectedTo);
        m.SetInputType(c.type, false);
        m.SetExternalContact(c.contact);
        m.SetInputSupply(c.supply);
        view.Script(L"66", 0, c.supply);
        m.SetSwitchedBy(c.switchedBy, false);
        view.moduleConnected = c.inUse;
        const GridProperty& group = ShowInputs(m);
        EXPECT_EQ(group.caption, L"Inputmodule");
        EXPECT_EQ(Captions(group), c.rows) << c.what;
        const GridProperty* type = Find(group, L"Type Ingangen");
        EXPECT_EQ(type->options, c.typeOptions) << c.what;
        EXPECT_EQ(type->enabled, c.typeEnabled) << c.what;
        EXPECT_FALSE(type->openList);
        // Unlike the module page, this page does not run its lists through the 0a filter, and
        // query 7b must come before the others.
        EXPECT_TRUE(view.AskedOf({L"0a"}).empty()) << c.what;
        EXPECT_EQ(view.asked.front(), L"7b/0 ") << c.what;
        const GridProperty* inputs = Find(group, L"Inputs");
        if (c.inputs.empty()) {
            EXPECT_EQ(inputs, nullptr) << c.what;
            // The remaining checks look inside the Inputs group, so they end here for cases that
            // have none.
            continue;
        }
        ASSERT_NE(inputs, nullptr) << c.what;
        EXPECT_EQ(Captions(*inputs), c.inputs) << c.what;
        EXPECT_EQ(Find(*inputs, L"Extern Contact")->enabled, c.contactEnabled) << c.what;
        if (const GridProperty* switchedBy = Find(*inputs, L"Geschakeld Door")) {
            EXPECT_TRUE(switchedBy->isGroup);
            EXPECT_EQ(!switchedBy->subItems.empty(), c.switchedByFilled) << c.what;
        }
    }
}

TEST_F(ModulePage, InputModuleValuesAndChoices) {
    SELVElement m;
    Prepare(m, L"Inputmodule", L"V1");
    m.SetInputType(L"Spanningsloos", false);
    Config::Instance()->SetLanguage(L"FR");
    // The stored type remains Spanningsloos; its display follows the language.
    EXPECT_EQ(Find(ShowInputs(m), LoadLanguageString(5297))->value, L"Sans Tension");
    Config::Instance()->SetLanguage(L"EN");
    const GridProperty& english = ShowInputs(m);
    EXPECT_EQ(Find(english, L"Type of Inputs")->value, L"Voltage Free");
    EXPECT_EQ(Find(english, L"Type of Inputs")->options.front(), L"Voltage Free");
    Config::Instance()->SetLanguage(L"NL");

    // The channel position and its choices; no choices without channels.
    const GridProperty* via = Find(*Find(ShowInputs(m), L"Inputs"), L"Via Ingang");
    // The position of id 5 in 5_6_7_, counted from 1.
    EXPECT_EQ(via->value, L"1");
    EXPECT_EQ(via->options, (Strings{L"1", L"2", L"3"}));
    EXPECT_FALSE(via->openList);
    m.SetChannelList(L"", false);
    EXPECT_TRUE(Find(*Find(ShowInputs(m), L"Inputs"), L"Via Ingang")->options.empty());

    // A 230 V input picks among the protection devices, a 24 V one among the feeding elements.
    m.SetChannelList(L"5_", false);
    m.SetInputType(L"230V", false);
    m.SetInputSupply(L"B1:Q3");
    // Both lists are scripted up front, so a row that reads the wrong one shows Voeding1 where
    // B1:Q3 is expected.
    view.Script(L"18", 3, L"B1:Q3;");
    view.Script(L"43", 1, L"Voeding1;");
    view.Script(L"49", 1, L"Bel");
    const GridProperty* circuit = Find(*Find(ShowInputs(m), L"Inputs"), L"Stroombaan");
    EXPECT_EQ(circuit->value, FormatCircuitNamesForDisplay(GetCircuitReference(L"B1:Q3")) + L" (Bel)");
    EXPECT_EQ(circuit->options, (Strings{L"", L"B1:Q3"}));

    // The stored supply is still B1:Q3, yet the value must be Voeding1: for a 24 V input it is
    // taken from the reply to 66.
    m.SetInputType(L"24V", false);
    view.Script(L"66", 0, L"Voeding1");
    view.Script(L"49", -1, L"");
    const GridProperty* supply = Find(*Find(ShowInputs(m), L"Inputs"), L"Voeding");
    EXPECT_EQ(supply->value, L"Voeding1");
    EXPECT_EQ(supply->options, (Strings{L"", L"Voeding1"}));
}

} // namespace

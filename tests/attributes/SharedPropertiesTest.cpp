/*
 * Checks the property rows that several attribute pages share: the sorted option lists, the
 * junction box row, the switched-by rows, and the transformer and meter groups. Each test scripts
 * replies in the view, asks the fixture for a new group, lets the pane add rows to it, and then
 * compares captions, values, options and often the exact queries sent. The language is global and
 * is read while rows are built, so a test sets it before building. Answers persist within a test,
 * and the call log is cleared where only the next step counts.
 */
#include "attributes/AttributeView.h"

#include "ScriptedPaneView.h"
#include "model/CSituatieschemaObject.h"
#include "model/Machine.h"
#include "platform/Text.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using testing_support::ScriptedPaneView;
using Options = std::vector<std::wstring>;
using V = platform::ViewMessages;

// Member order matters: the view exists before the receiver that is given its address and before
// the pane that queries it, and destruction runs the other way round.
class SharedRows : public testing::Test {
protected:
    SharedRows() : receiver(&view) {
        // The expected captions are Dutch unless a test switches language. The non-empty
        // switched-by value makes the element count as connected, which leaves its rows enabled.
        Config::Instance()->SetLanguage(L"NL");
        element.SetKindId(441, false, false);
        element.SetSwitchedBy(L"12_", false);
    }
    // Config is a singleton that outlives the fixture, so a language set by one test would
    // otherwise carry over into the next.
    ~SharedRows() override { Config::Instance()->SetLanguage(L"NL"); }

    // Shows a page first and then adds an empty group for the rows under test. Call it after
    // setting the language and the replies, and work with the newest reference.
    GridProperty& Group() {
        pane.ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
        return *pane.Grid().AddProperty(AttributeListControl::MakeGroup(L"Element"));
    }
    static std::vector<std::wstring> Captions(const GridProperty& group) {
        std::vector<std::wstring> captions;
        for (const auto& item : group.subItems) {
            captions.push_back(item->caption);
        }
        return captions;
    }

    testing_support::TestHome home;
    ScriptedPaneView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver;
    AttributeView pane;
    CSituatieschemaObject element;
};

TEST_F(SharedRows, SortedOptionsAreFilteredSortedAndOfferedOnce) {
    struct Case {
        std::wstring list, excluded;
        Options before, options;
    };
    // Empty entries vanish, and options already on the row keep their place in front. Sorting
    // compares numbers inside names by value, so B2 comes before B10. In the K1 case the earlier
    // K1:Q2 stays second and only K1:Q1 and K1:Q10 are added behind it.
    const Case cases[] = {
        {L"B;A;;A;", L"", {}, {L"A", L"B"}},
        {L"A;B;C;", L"B", {}, {L"A", L"C"}},
        {L"b;B;", L"B", {}, {L"b"}},     // exclusion is exact and case-sensitive
        {L"Y;X", L"", {}, {L"X", L"Y"}}, // an unterminated last entry still counts
        {L"C1;B10;B2;", L"", {}, {L"B2", L"B10", L"C1"}},
        {L"A;B;", L"", {L"", L"A"}, {L"", L"A", L"B"}}, // no option twice
        // Repeats within the list and of an earlier option, in component order.
        {L"K1:Q10;K1:Q2;K1:Q10;K1:Q1;K1:Q2;", L"", {L"", L"K1:Q2"}, {L"", L"K1:Q2", L"K1:Q1", L"K1:Q10"}},
        {L"", L"", {L""}, {L""}},
        {L";;;", L"x", {L""}, {L""}},
    };
    for (const Case& c : cases) {
        auto row = AttributeListControl::MakeProperty(L"R", L"", L"");
        row->options = c.before;
        // AddSortedOptions takes the list by reference and empties it, so each const case needs
        // its own copy.
        std::wstring list = c.list;
        AttributeView::AddSortedOptions(list, c.excluded, *row);
        EXPECT_EQ(row->options, c.options) << platform::ToUtf8(c.list);
        EXPECT_TRUE(list.empty());
    }
}

TEST_F(SharedRows, JunctionBoxRowFollowsTheReply) {
    struct Case {
        std::wstring language, reply, switchedBy, value;
        Options options;
    };
    // Text before a double semicolon is the current value and the rest is the choice list:
    // "AD1;;AD1;AD2;" shows AD1 and offers both. "AD3;AD1;" has no such part, so the value stays
    // empty and both names are only offered. The word Meerdere is translated for display, here to
    // Plusieurs.
    const Case cases[] = {
        {L"FR", L"Meerdere;;AD2;AD1;", L"12_", L"Plusieurs", {L"", L"AD1", L"AD2"}},
        {L"NL", L"AD1;;AD1;AD2;", L"12_", L"AD1", {L"", L"AD1", L"AD2"}},
        {L"NL", L"AD3;AD1;", L"12_", L"", {L"", L"AD1", L"AD3"}},
        {L"EN", L"", L"", L"", {L""}},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        element.SetSwitchedBy(c.switchedBy, false);
        view.Answer(V::kOnQueryJunctionBoxes, 0, c.reply);
        GridProperty& group = Group();
        pane.AddJunctionBoxProperty(element, group);
        ASSERT_EQ(group.subItems.size(), 1u);
        const GridProperty& row = *group.subItems[0];
        EXPECT_EQ(row.caption, c.language == L"FR"   ? L"Par Boite de Derivation"
                               : c.language == L"EN" ? L"Via Junction Box"
                                                     : L"Via Aftakdoos");
        EXPECT_EQ(row.value, c.value) << platform::ToUtf8(c.reply);
        EXPECT_EQ(row.options, c.options) << platform::ToUtf8(c.reply);
        EXPECT_FALSE(row.openList);
        // The row is greyed exactly when the element has no switched-by value: "12_" enables it,
        // an empty string does not.
        EXPECT_EQ(row.enabled, !c.switchedBy.empty());
    }
}

TEST_F(SharedRows, SwitchedByRowsTakeTheirFieldsInOrder) {
    // The summary holds ten fields, one for each row in order. Every field has a different text,
    // so a value that lands on the wrong row shows up.
    view.Answer(V::kOnDescribeSwitchingDevices, -1, L"S1;K1;D1;M1;I1;C1;E1;T1;G1;R1;");
    // The list replies arrive unsorted here and below, so the expected options also prove that the
    // pane sorts them.
    view.Answer(V::kOnListBoxSwitchChoices, 641, L"K2;K1;");
    view.Answer(V::kOnListSwitchedByChoices, -630, L"I1;Ix;");
    view.Answer(V::kOnQueryModulesOfKind, 653, L"R2;R1;");
    view.Answer(V::kOnQueryModulesOfKind, 645, L"Sh1;");
    view.Answer(V::kOnQueryModulesOfKind, 649, L"Va1;");
    // Ix and R2 must disappear from their rows. Sh1 is listed too and is still expected on the
    // module row, because its list does not pass through the filter.
    view.filteredOut = {L"Ix", L"R2", L"Sh1"};
    GridProperty& group = Group();
    // The first two flags add the 645 and 649 lists to the module row, the third adds the external
    // dimmer and module rows, and the fourth leaves only the module row. The last argument is the
    // PV string number, -1 when there is none.
    pane.AddSwitchedByProperties(group, true, true, true, false, -1);

    EXPECT_EQ(Captions(group), (std::vector<std::wstring>{
                                   L"Andere Schakelaars", L"Schakelklok", L"Dimmer Int. Stuurkring",
                                   L"Manuele Schakelaar", L"Impulsschakelaar", L"Contactor", L"Dimmer Ext. Stuurking",
                                   L"Tijdschakelaar", L"Algemeen Component", L"Domotica Module"}));
    const Options values = {L"S1", L"K1", L"D1", L"M1", L"I1", L"C1", L"E1", L"T1", L"G1", L"R1"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(group.subItems[i]->value, values[i]) << i;
        // Only the first row has an open list. It is also disabled and has no options, so it
        // merely shows its field.
        EXPECT_EQ(group.subItems[i]->openList, i == 0) << i;
    }
    const GridProperty& others = *group.subItems[0];
    EXPECT_FALSE(others.enabled);
    EXPECT_EQ(others.validChars, pane.TextChars());
    EXPECT_TRUE(others.options.empty());
    // An empty choice comes first so that the user can clear the value; the answer "K2;K1;"
    // follows in sorted order.
    EXPECT_EQ(group.subItems[1]->options, (Options{L"", L"K1", L"K2"}));
    EXPECT_EQ(group.subItems[1]->description.substr(0, 30), L"Gelieve aan te geven of/met we");
    EXPECT_EQ(group.subItems[4]->options, (Options{L"", L"I1"}));
    // The shutter and valve modules are not filtered.
    EXPECT_EQ(group.subItems[9]->options, (Options{L"", L"R1", L"Sh1", L"Va1"}));

    using Call = ScriptedPaneView::Call;
    // The summary is asked once, up front. After that each list query is followed at once by a
    // filter call that carries the answer just received, so "K2;K1;" goes out unsorted. The module
    // row joins several lists and filters them one by one, except the last two. A reordered or
    // extra query breaks this comparison.
    const std::vector<Call> expected = {
        {V::kOnDescribeSwitchingDevices, -1, L""},      {V::kOnListBoxSwitchChoices, 641, L""},
        {V::kOnFilterConnectionChoices, -1, L"K2;K1;"}, {V::kOnListBoxSwitchChoices, 813, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnListBoxSwitchChoices, 3, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnListSwitchedByChoices, -630, L""},
        {V::kOnFilterConnectionChoices, -1, L"I1;Ix;"}, {V::kOnListSwitchedByChoices, -635, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnListSwitchedByChoices, -637, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnListSwitchedByChoices, -636, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnListSwitchedByChoices, -533, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnQueryModulesOfKind, 653, L""},
        {V::kOnFilterConnectionChoices, -1, L"R2;R1;"}, {V::kOnQueryModulesOfKind, 672, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnQueryModulesOfKind, 666, L""},
        {V::kOnFilterConnectionChoices, -1, L""},       {V::kOnQueryModulesOfKind, 645, L""},
        {V::kOnQueryModulesOfKind, 649, L""},
    };
    EXPECT_EQ(view.calls, expected);
}

TEST_F(SharedRows, SwitchedByRowsPerFlagCombination) {
    view.Answer(V::kOnDescribeSwitchingDevices, -1, L"S1;K1;D1;M1;I1;C1;E1;T1;G1;R1;");
    view.Answer(V::kOnDescribeSwitchingDevices, 3, L"S;K;");

    // Without the module rows: fields 8 and 9 still go to their rows.
    GridProperty& group = Group();
    pane.AddSwitchedByProperties(group, false, false, false, false, -1);
    // The rows for E1 and R1 are missing, so T1 moves up to row 6 and G1 to row 7. Values
    // therefore follow the field's position in the summary and not the index of the row.
    ASSERT_EQ(Captions(group),
              (std::vector<std::wstring>{L"Andere Schakelaars", L"Schakelklok", L"Dimmer Int. Stuurkring",
                                         L"Manuele Schakelaar", L"Impulsschakelaar", L"Contactor", L"Tijdschakelaar",
                                         L"Algemeen Component"}));
    EXPECT_EQ(group.subItems[6]->value, L"T1");
    EXPECT_EQ(group.subItems[7]->value, L"G1");

    // Only the module row: no summary asked, an empty value.
    view.calls.clear();
    GridProperty& only = Group();
    pane.AddSwitchedByProperties(only, false, false, true, true, -1);
    ASSERT_EQ(Captions(only), (std::vector<std::wstring>{L"Domotica Module"}));
    EXPECT_EQ(only.subItems[0]->value, L"");
    // With the first two flags off, the module row asks three kinds and filters each. No summary
    // query precedes them.
    EXPECT_EQ(view.Messages(), (std::vector<std::uint32_t>{V::kOnQueryModulesOfKind, V::kOnFilterConnectionChoices,
                                                           V::kOnQueryModulesOfKind, V::kOnFilterConnectionChoices,
                                                           V::kOnQueryModulesOfKind, V::kOnFilterConnectionChoices}));

    // A PV string: its number goes to every query, the lists are asked "isString";
    // a short summary leaves the later rows empty.
    view.calls.clear();
    GridProperty& string = Group();
    pane.AddSwitchedByProperties(string, false, false, true, false, 3);
    // The summary "S;K;" has only two fields, yet all ten rows are built.
    ASSERT_EQ(string.subItems.size(), 10u);
    EXPECT_EQ(string.subItems[1]->value, L"K");
    EXPECT_EQ(string.subItems[2]->value, L"");
    EXPECT_EQ(string.subItems[9]->value, L"");
    for (const auto& call : view.calls) {
        // The module queries are left out of this check, since the marker text is expected only
        // with these two list messages.
        if (call.message == V::kOnListBoxSwitchChoices || call.message == V::kOnListSwitchedByChoices) {
            EXPECT_EQ(call.text, L"isString");
        }
        if (call.message == V::kOnFilterConnectionChoices || call.message == V::kOnDescribeSwitchingDevices) {
            EXPECT_EQ(call.wParam, 3);
        }
    }
    // And in English the rows keep their table's texts, typos included.
    Config::Instance()->SetLanguage(L"EN");
    // Captions are fixed when a row is made, so the change of language needs a new group.
    GridProperty& english = Group();
    pane.AddSwitchedByProperties(english, false, false, true, false, -1);
    EXPECT_EQ(english.subItems[2]->caption, L"Dimmmer Int. Control");
    EXPECT_EQ(english.subItems[6]->caption, L"Dimmmer Ext. Control");
    EXPECT_EQ(english.subItems[9]->caption, L"Domotics Module");
}

// One scripted pair of transformer and meter replies with the rows expected from it; what names
// the case in failure messages.
struct FeedCase {
    const char* what;
    std::int32_t kind;
    std::wstring transformers, meters;
    std::vector<std::wstring> captions;
    std::wstring transformerName, type, meterName, connected;
    Options transformerNames, extraTypes, meterNames;
};

TEST_F(SharedRows, FeedRowsReadTheReplies) {
    const Options builtIn = {L"230VAC/12VDC", L"230VAC/24VAC", L"230VAC/24VDC", L"3x230V/3x400V+N", L"3x400V+N/3x230V"};
    // This label is shown in brackets behind the connected component, giving "A:Q2 (Keuken)".
    view.Answer(V::kOnQueryLabelByName, -1, L"Keuken");
    // The feeding elements come back as A:Q2, B:Q1 after sorting. GW1 and DALI1 are appended list
    // by list in the order asked and not merged, which is why DALI1 stays behind GW1.
    view.Answer(V::kOnQueryFeedingElements, 1, L"B:Q1;A:Q2;");
    view.Answer(V::kOnQueryModulesOfKind, 662, L"GW1;");
    view.Answer(V::kOnQueryModulesOfKind, 659, L"DALI1;");
    // An entry is a name and a detail joined by an underscore, and the part before the first empty
    // entry is the current one: "T1_230VAC/24VDC;;" gives name T1 and that type. A type that is
    // not built in is offered once, so T2_48V and T3_48V add a single 48V. Meerdere fills both the
    // name and the detail and gets no label behind it. Kinds 648 and 540 have no transformer
    // group, even when a transformer reply is scripted.
    const FeedCase cases[] = {
        {"current",
         441,
         L"T1_230VAC/24VDC;;T1_230VAC/24VDC;T2_48V;T3_48V;",
         L"K1_A:Q2;;K1_A:Q2;K2_B:Q1;",
         {L"Transfo", L"kWh Teller"},
         L"T1",
         L"230VAC/24VDC",
         L"K1",
         L"A:Q2 (Keuken)",
         {L"", L"T1", L"T2", L"T3"},
         {L"48V"},
         {L"", L"K1", L"K2"}},
        {"none",
         441,
         L";T1_230VAC/24VDC;T2_48V;",
         L";K1_A:Q2;",
         {L"Transfo", L"kWh Teller"},
         L"",
         L"",
         L"",
         L"",
         {L"", L"T1", L"T2"},
         {L"48V"},
         {L"", L"K1"}},
        {"multiple",
         441,
         L"Meerdere;;T1_230VAC/24VDC;",
         L"Meerdere;;K1_A:Q2;",
         {L"Transfo", L"kWh Teller"},
         L"Meerdere",
         L"Meerdere",
         L"Meerdere",
         L"Meerdere",
         {L"", L"T1"},
         {},
         {L"", L"K1"}},
        {"power supply", 648, L"T1_48V;;T1_48V;", L"", {L"kWh Teller"}, L"", L"", L"", L"", {}, {}, {L""}},
        {"power supply 540", 540, L"", L"", {L"kWh Teller"}, L"", L"", L"", L"", {}, {}, {L""}},
    };
    for (const FeedCase& c : cases) {
        view.Answer(V::kOnQueryTransformers, 0, c.transformers);
        view.Answer(V::kOnQueryKwhMeters, 0, c.meters);
        element.SetKindId(c.kind, false, false);
        // The log must start empty for each case, because the front of it is checked below.
        view.calls.clear();
        GridProperty& group = Group();
        pane.AddFeedProperties(element, group);
        ASSERT_EQ(Captions(group), c.captions) << c.what;
        // The meter group comes last with or without a transformer group, so back() finds it in
        // every case.
        const GridProperty& meter = *group.subItems.back();
        ASSERT_EQ(Captions(meter), (std::vector<std::wstring>{L"Naam", L"Aangesloten Op"})) << c.what;
        EXPECT_EQ(meter.subItems[0]->value, c.meterName) << c.what;
        EXPECT_EQ(meter.subItems[0]->options, c.meterNames) << c.what;
        EXPECT_EQ(meter.subItems[1]->value, c.connected) << c.what;
        EXPECT_EQ(meter.subItems[1]->options, (Options{L"", L"A:Q2", L"B:Q1", L"GW1", L"DALI1"})) << c.what;
        // The connection can only be picked from the list, while a meter name may also be typed
        // in.
        EXPECT_FALSE(meter.subItems[1]->openList);
        EXPECT_TRUE(meter.subItems[0]->openList);
        if (c.captions.size() == 1) {
            // For a power supply the meter query comes first, with no transformer query ahead of
            // it. The checks below are skipped because subItems[0] is then the meter group.
            EXPECT_EQ(view.Messages().front(), V::kOnQueryKwhMeters) << c.what;
            continue;
        }
        const GridProperty& transformer = *group.subItems[0];
        ASSERT_EQ(Captions(transformer), (std::vector<std::wstring>{L"Naam", L"Type"})) << c.what;
        EXPECT_EQ(transformer.subItems[0]->value, c.transformerName) << c.what;
        EXPECT_EQ(transformer.subItems[0]->options, c.transformerNames) << c.what;
        EXPECT_EQ(transformer.subItems[0]->validChars, pane.TextChars());
        EXPECT_EQ(transformer.subItems[1]->value, c.type) << c.what;
        // Sorted by text, then as component names: by the number they start with.
        Options types = {L"", L"3x230V/3x400V+N", L"3x400V+N/3x230V"};
        // An extra 48V belongs between the two blocks, since 3 < 48 < 230.
        types.insert(types.end(), c.extraTypes.begin(), c.extraTypes.end());
        types.insert(types.end(), {L"230VAC/12VDC", L"230VAC/24VAC", L"230VAC/24VDC"});
        EXPECT_EQ(transformer.subItems[1]->options, types) << c.what;
    }
    // The connected component's label is asked by its name, the "_" left behind.
    view.Answer(V::kOnQueryKwhMeters, 0, L"K1_A:Q2;;K1_A:Q2;");
    // Without an answer the label comes back empty, and the value must then be the bare name with
    // no brackets.
    view.answers.erase({V::kOnQueryLabelByName, -1});
    view.calls.clear();
    GridProperty& group = Group();
    pane.AddFeedProperties(element, group);
    EXPECT_EQ(group.subItems.back()->subItems[1]->value, L"A:Q2");
    // The loop alone would also pass if no label had been asked for, so the flag makes sure that
    // at least one query was seen.
    bool asked = false;
    for (const auto& call : view.calls) {
        if (call.message == V::kOnQueryLabelByName) {
            EXPECT_EQ(call, (ScriptedPaneView::Call{V::kOnQueryLabelByName, -1, L"A:Q2"}));
            asked = true;
        }
    }
    EXPECT_TRUE(asked);
}

TEST_F(SharedRows, FeedRowsOfAPluggedInApplianceOrAnUnconnectedElement) {
    view.Answer(V::kOnQueryTransformers, 0, L"T1_48V;;T1_48V;T2_48V;");
    view.Answer(V::kOnQueryKwhMeters, 0, L"K1_Q;;K1_Q;");
    Machine appliance;
    appliance.SetKindId(449, false, false);
    appliance.SetSwitchedBy(L"7_", false);
    // With a feeding socket the appliance still shows its current transformer and meter, but their
    // names are not offered for change. The transformer type keeps its choices.
    view.feedingSocketId = 5;
    GridProperty& group = Group();
    pane.AddFeedProperties(appliance, group);
    EXPECT_EQ(group.subItems[0]->subItems[0]->value, L"T1");
    EXPECT_TRUE(group.subItems[0]->subItems[0]->options.empty());
    EXPECT_TRUE(group.subItems[1]->subItems[0]->options.empty());
    EXPECT_FALSE(group.subItems[0]->subItems[1]->options.empty());

    // Not plugged in: the names are offered; unconnected: all four rows greyed.
    view.feedingSocketId = -1;
    // An empty switched-by value is what makes the appliance unconnected. The name lists return
    // because the socket id is -1 again.
    appliance.SetSwitchedBy(L"", false);
    GridProperty& loose = Group();
    pane.AddFeedProperties(appliance, loose);
    EXPECT_EQ(loose.subItems[0]->subItems[0]->options, (Options{L"", L"T1", L"T2"}));
    for (const auto& sub : loose.subItems) {
        for (const auto& row : sub->subItems) {
            EXPECT_FALSE(row->enabled) << platform::ToUtf8(row->caption);
        }
    }
}

TEST_F(SharedRows, ModuleRowIsRebuiltForTheNewApplianceType) {
    // Nine empty fields come before R1, so only the tenth, the module row's, has a value.
    view.Answer(V::kOnDescribeSwitchingDevices, -1, L";;;;;;;;;R1;");
    view.Answer(V::kOnQueryModulesOfKind, 645, L"Sh1;");
    view.Answer(V::kOnQueryModulesOfKind, 653, L"R1;");
    struct Case {
        std::wstring language, type;
        Options options;
    };
    // A motor also gets the 645 list with Sh1, and its type is recognised in the language in use:
    // Motor in Dutch, Moteur in French. A boiler gets only the 653 answer.
    const Case cases[] = {
        {L"NL", L"Motor", {L"", L"R1", L"Sh1"}},
        {L"FR", L"Moteur", {L"", L"R1", L"Sh1"}},
        {L"NL", L"Boiler", {L"", L"R1"}},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        GridProperty& group = Group();
        GridProperty& type = *group.AddSubItem(AttributeListControl::MakeProperty(L"Type", c.type, L""));
        // The switching group is added after the type row, so it is the last one in the group and
        // the one whose module row gets rebuilt.
        GridProperty& switching = *group.AddSubItem(AttributeListControl::MakeGroup(L"Geschakeld"));
        pane.AddSwitchedByProperties(switching, false, false, true, false, -1);
        // The count is taken beforehand because the rebuild must replace the last row, neither
        // adding a second one nor leaving a gap.
        const std::size_t rows = switching.subItems.size();
        ASSERT_EQ(switching.subItems.back()->value, L"R1");
        pane.RebuildModuleProperty(c.type, type.id);
        ASSERT_EQ(switching.subItems.size(), rows) << platform::ToUtf8(c.type);
        // The value is cleared although the scripted summary still says R1: a choice made for the
        // old type is not carried over.
        EXPECT_EQ(switching.subItems.back()->value, L"") << platform::ToUtf8(c.type);
        EXPECT_EQ(switching.subItems.back()->options, c.options) << platform::ToUtf8(c.type);
    }
    // A last group that does not end in the module row stays as it is.
    Config::Instance()->SetLanguage(L"NL");
    GridProperty& group = Group();
    GridProperty& type = *group.AddSubItem(AttributeListControl::MakeProperty(L"Type", L"Motor", L""));
    GridProperty& last = *group.AddSubItem(AttributeListControl::MakeGroup(L"Feed"));
    pane.AddFeedProperties(element, last);
    const std::size_t rows = last.subItems.size();
    // Building the feed rows has filled the log, so it is cleared to show that the rebuild itself
    // sends no query.
    view.calls.clear();
    pane.RebuildModuleProperty(L"Motor", type.id);
    EXPECT_EQ(last.subItems.size(), rows);
    EXPECT_TRUE(view.calls.empty());
}

} // namespace

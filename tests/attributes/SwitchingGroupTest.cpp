/*
 * Checks which rows, values, options and view queries an AttributeView pane produces for the
 * "Schakelt" group of an element. A test first scripts the view's replies per message and number,
 * then calls the pane, then compares the GridProperty rows with the expected ones and often also
 * the queries the view recorded. Scripts must be in place before that call, because the pane asks
 * while it builds. Some tests call the list fillers directly; the others go through
 * AddSwitchingGroup by way of Build. Language and the collapse setting live in the Config
 * singleton and outlast a test, so the fixture puts both in a known state before each one.
 */
#include "attributes/AttributeView.h"

#include "ScriptedSwitchView.h"
#include "common/LanguageStrings.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;
using Ids = std::vector<std::int32_t>;

class SwitchingGroup : public testing::Test {
protected:
    // Config offers only a toggle for collapsing, so the current state is read first; toggling
    // blindly would leave the outcome dependent on what an earlier test did.
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        if (Config::Instance()->GetCollapseSwitches()) {
            Config::Instance()->ToggleCollapseSwitches();
        }
    }
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }
    void SetCollapse(bool collapse) {
        if (Config::Instance()->GetCollapseSwitches() != collapse) {
            Config::Instance()->ToggleCollapseSwitches();
        }
    }
    // The groups are held through unique_ptr, so a returned reference stays valid when a later
    // call makes the vector grow. They live until the test ends, which lets tests keep pointers to
    // rows deep inside them.
    GridProperty& NewGroup(const std::wstring& caption) {
        groups.push_back(AttributeListControl::MakeGroup(caption));
        return *groups.back();
    }
    // The "Schakelt" group that AddSwitchingGroup put under a fresh page group.
    GridProperty& Build(CQuorvantelixDraw& element, bool withPosition) {
        GridProperty& page = NewGroup(L"Schakelaar");
        pane.AddSwitchingGroup(element, page, withPosition);
        // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
        // returning void. The count of one also proves that the last sub-item is the group just
        // added.
        EXPECT_EQ(page.subItems.size(), 1u);
        return *page.subItems.back();
    }

    // Members are built in this order and destroyed in reverse: home is there before the pane and
    // goes after it.
    testing_support::TestHome home;
    switch_test::ScriptedSwitchView view;
    switch_test::ScriptedFrame frame;
    AttributeView pane;
    // The receivers hold raw pointers to view, frame and pane, so they are declared after them and
    // are gone before their targets are destroyed. Tests that need a new view assign to the
    // existing object, which keeps this pointer valid.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    std::vector<std::unique_ptr<GridProperty>> groups;
};

// Ids and reply entries are matched by position. An entry that is not offered, being marked or a
// duplicate, must still use up its id, or the entries after it would be tied to the wrong element.
TEST_F(SwitchingGroup, ParallelCandidatesKeepIdsInStepWithTheEntries) {
    struct Case {
        const char* what;
        std::wstring reply;
        Ids ids;
        bool allowMarked;
        std::wstring value;
        Strings options;
        // One id per offered option, leaving out the leading empty option, so this list is one
        // shorter than options.
        Ids optionIds;
        bool expands;
    };
    // In the first case A before the ;; takes id 1 and becomes the value, the repeated A uses up
    // id 2 without being offered, and B gets id 3, which gives {1, 3}. With a single id for three
    // entries the list is filled up with -1 to {5, -1, -1}.
    const Case cases[] = {
        {"a partner before ;; is the value and sets the flag",
         L"A;;A;B;",
         {1, 2, 3},
         true,
         L"A",
         {L"", L"A", L"B"},
         {1, 3},
         true},
        {"a plain list leaves value and flag", L"S1;S2;", {4, 5}, true, L"", {L"", L"S1", L"S2"}, {4, 5}, false},
        {"a marked entry not offered still takes its id", L"M#2;S1;", {7, 8}, false, L"", {L"", L"S1"}, {8}, false},
        {"marked entries offered when allowed", L"M#2;S1;", {7, 8}, true, L"", {L"", L"M#2", L"S1"}, {7, 8}, false},
        {"a duplicate is offered once, with the first id",
         L"S1;S2;S1;",
         {1, 2, 3},
         true,
         L"",
         {L"", L"S1", L"S2"},
         {1, 2},
         false},
        {"fewer ids than entries: -1, never past the list",
         L"S1;S2;S3;",
         {5},
         true,
         L"",
         {L"", L"S1", L"S2", L"S3"},
         {5, -1, -1},
         false},
        {"an empty reply gives the row with its empty option", L"", {}, true, L"", {L""}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Option ids pile up over successive calls, so each case has to start with empty lists to
        // compare its own ids alone.
        pane.m_listedIds.clear();
        pane.m_optionIds.clear();
        view.Script(L"3c", 625, c.reply, 0, c.ids);
        GridProperty& parallel = NewGroup(L"Parallel Met");
        bool expand = false;
        pane.AddParallelCandidates(&expand, c.allowMarked, AttributeView::CandidateQuery::Switches, 625, 5612, 5657,
                                   parallel);
        ASSERT_EQ(parallel.subItems.size(), 1u);
        const GridProperty& row = *parallel.subItems[0];
        EXPECT_EQ(row.caption, L"Melder");
        EXPECT_EQ(row.description, LoadLanguageString(5657));
        EXPECT_EQ(row.value, c.value);
        EXPECT_EQ(row.options, c.options);
        EXPECT_FALSE(row.openList);
        EXPECT_EQ(pane.m_optionIds, c.optionIds);
        // The listed ids are used up by the call; leftovers would be taken for ids of the next
        // row's entries.
        EXPECT_TRUE(pane.m_listedIds.empty());
        EXPECT_EQ(expand, c.expands);
    }
    // The flag is set, never cleared.
    bool expand = true;
    // R1 comes without a ;; and so gives no reason to expand; a true that the caller brought in
    // must survive, since several rows share one flag. The recorded query shows that a Modules
    // query goes out as message 59, where Switches uses 3c.
    view.Script(L"59", 645, L"R1;", 0, {30});
    GridProperty& parallel = NewGroup(L"Parallel Met");
    pane.AddParallelCandidates(&expand, false, AttributeView::CandidateQuery::Modules, 645, 5786, 5234, parallel);
    EXPECT_TRUE(expand);
    EXPECT_EQ(view.AskedOf({L"59"}), Strings{L"59/645 "});
}

// All rows of a parallel group share one id list, so a row's options are found only after counting
// past those of the rows before it. The flag pointer may be null when the caller has no interest
// in expanding.
TEST_F(SwitchingGroup, OptionIdsOfSeveralRowsFindTheirElements) {
    GridProperty& parallel = NewGroup(L"Parallel Met");
    // One id for three entries becomes 11, -1, -1, and the next row adds 21, 22. D1 is thus at
    // index 3; without the -1 padding it would move to index 1 and the lookup would return another
    // element.
    view.Script(L"3c", 0, L"S1;S2;S3;", 0, {11});
    view.Script(L"3c", 1, L"D1;D2;", 0, {21, 22});
    pane.AddParallelCandidates(nullptr, true, AttributeView::CandidateQuery::Switches, 0, 5231, 4730, parallel);
    pane.AddParallelCandidates(nullptr, true, AttributeView::CandidateQuery::Switches, 1, 5606, 4730, parallel);
    const GridProperty& buttons = *parallel.subItems[1];
    EXPECT_EQ(pane.FindOptionElementId(*parallel.subItems[0], L"S1"), 11);
    EXPECT_EQ(pane.FindOptionElementId(*parallel.subItems[0], L"S3"), -1);
    EXPECT_EQ(pane.FindOptionElementId(buttons, L"D1"), 21);
    EXPECT_EQ(pane.FindOptionElementId(buttons, L"D2"), 22);
}

// Covers groups whose links are settled from the texts alone. The result tells whether to expand:
// true when switches are not collapsed, even for an empty list, or when a row turned out to be
// linked.
TEST_F(SwitchingGroup, SwitchedListRows) {
    struct Case {
        const char* what;
        std::wstring group, list, links;
        bool collapse;
        Strings captions;
        Strings values;
        bool expands;
    };
    // One link marks one row: with A:1 twice in the list and once in the links, only the first row
    // gets "Ja". Sorting compares numbers as numbers, so B:2 comes before B:10. Text in brackets
    // is ignored for matching, so link A:1 marks "A:1 (Hal)".
    const Case cases[] = {
        {"input modules: one row each, linked input as value",
         L"Inputmodule",
         L"M1#1;M1#2;M2#1;",
         L"M1#2;",
         false,
         {L"M1", L"M2"},
         {L"2", L""},
         true},
        {"same name twice outside the run groups: one linked row",
         L"Overige",
         L"A:1;A:1;",
         L"A:1;",
         true,
         {L"A:1", L"A:1"},
         {L"Ja", L""},
         true},
        {"text order, then numbers",
         L"Overige",
         L"B:10;B:2;A:1 (Hal);",
         L"",
         false,
         {L"A:1 (Hal)", L"B:2", L"B:10"},
         {L"", L"", L""},
         true},
        {"a qualifier is not part of the link",
         L"Verlichtingspunten",
         L"A:1 (Hal);A:2;",
         L"A:1;",
         true,
         {L"A:1 (Hal)", L"A:2"},
         {L"Ja", L""},
         true},
        {"nothing linked, switches collapsed", L"Overige", L"A:1;", L"A:2;", true, {L"A:1"}, {L""}, false},
        {"an empty list, switches collapsed", L"Overige", L"", L"A:2;", true, {}, {}, false},
        {"an empty list, switches shown", L"Overige", L"", L"", false, {}, {}, true},
        {"a last entry without its ;", L"Overige", L"A:1;A:2", L"A:2;", true, {L"A:1", L"A:2"}, {L"", L"Ja"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCollapse(c.collapse);
        GridProperty& group = NewGroup(c.group);
        // FillSwitchedList empties the string it is given, so it works on a copy of the constant
        // case data.
        std::wstring list = c.list;
        EXPECT_EQ(pane.FillSwitchedList(list, c.links, group), c.expands);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(Captions(group), c.captions);
        Strings values;
        for (const auto& row : group.subItems) {
            values.push_back(row->value);
            EXPECT_FALSE(row->openList);
        }
        EXPECT_EQ(values, c.values);
    }
    // Message 77 is the view's say in a link; none of these groups may send it, even where a name
    // occurs twice.
    EXPECT_TRUE(view.AskedOf({L"77"}).empty());
}

// Entries are split at the #: the part before it names the row, the part after it becomes an
// option of that row.
TEST_F(SwitchingGroup, InputRowsOfferEveryInputOfTheirModuleOnce) {
    GridProperty& group = NewGroup(L"Inputmodule");
    // M1#2 occurs twice with another entry between, so dropping duplicates cannot rely on
    // neighbours in the incoming order. M1 ends with inputs 1, 2 and 3 sorted, M2 with input 1.
    std::wstring list = L"M2#1;M1#2;M1#1;M1#2;M1#3 (Keuken);";
    pane.FillSwitchedList(list, L"X;M1#3;", group);
    ASSERT_EQ(Captions(group), (Strings{L"M1", L"M2"}));
    EXPECT_EQ(group.subItems[0]->options, (Strings{L"", L"1", L"2", L"3 (Keuken)"}));
    // The value is the bare number from the link M1#3, while the option keeps its "(Keuken)".
    EXPECT_EQ(group.subItems[0]->value, L"3");
    EXPECT_EQ(group.subItems[0]->description, LoadLanguageString(5759));
    EXPECT_EQ(group.subItems[1]->options, (Strings{L"", L"1"}));
}

// When entries differ only in the bracketed text, a link like T:1 cannot tell them apart, so the
// view decides. The pane starts with the last entry in sort order, here Oven after Kookplaat, and
// that row also comes first.
TEST_F(SwitchingGroup, ApplianceAndSocketRunsAskTheViewAboutTheLastOfTheName) {
    struct Case {
        const char* what;
        std::int32_t groupId;
        std::int32_t answer;
        Strings captions;
        Strings values;
        Strings asked;
    };
    // A confirmed link is used up, so with answer 1 Oven gets "Ja" and Kookplaat is never asked
    // about. With answer 0 the link stays open and is tried on Kookplaat too, which gives two
    // queries and no linked row. The query number is 0 for appliances and 1 for sockets.
    const Case cases[] = {
        {"the view confirms the last appliance of the name",
         5564,
         1,
         {L"T:1 (Oven)", L"T:1 (Kookplaat)"},
         {L"Ja", L""},
         {L"77/0 T:1 (Oven)"}},
        {"a socket the view denies stays unlinked and the link is tried again",
         5558,
         0,
         {L"T:1 (Oven)", L"T:1 (Kookplaat)"},
         {L"", L""},
         {L"77/1 T:1 (Oven)", L"77/1 T:1 (Kookplaat)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same view serves both cases here, so its record is emptied; otherwise the first
        // case's query would show up in the second.
        view.asked.clear();
        view.Script(L"77", c.groupId == 5564 ? 0 : 1, L"", c.answer);
        // The group carries nothing but its caption, so that text is what makes FillSwitchedList
        // treat it as an appliance or socket group.
        GridProperty& group = NewGroup(LoadLanguageString(c.groupId));
        std::wstring list = L"T:1 (Oven);T:1 (Kookplaat);";
        pane.FillSwitchedList(list, L"T:1;", group);
        EXPECT_EQ(Captions(group), c.captions);
        EXPECT_EQ(group.subItems[0]->value, c.values[0]);
        EXPECT_EQ(group.subItems[1]->value, c.values[1]);
        EXPECT_EQ(view.AskedOf({L"77"}), c.asked);
    }
}

// Appliance groups are recognised by their caption in the current language: "Appareils" has to
// trigger message 77 just as the Dutch caption does.
TEST_F(SwitchingGroup, YesTextAndRunGroupsFollowTheLanguage) {
    Config::Instance()->SetLanguage(L"FR");
    view.Script(L"77", 0, L"", 1);
    GridProperty& group = NewGroup(L"Appareils");
    // Already in sort order, and still the row for B comes first, so the last-first order comes
    // from the handling of equal names and not from the incoming list.
    std::wstring list = L"T:1 (A);T:1 (B);";
    pane.FillSwitchedList(list, L"T:1;", group);
    ASSERT_EQ(group.subItems.size(), 2u);
    EXPECT_EQ(group.subItems[0]->caption, L"T:1 (B)");
    EXPECT_EQ(group.subItems[0]->value, L"Oui");
    EXPECT_EQ(group.subItems[0]->options, (Strings{L"", L"Oui"}));
    EXPECT_EQ(view.AskedOf({L"77"}), Strings{L"77/0 T:1 (B)"});
}

// An element of the given type and kind, fed from the chain's end.
struct Fixture {
    Switch element;
    CSituatieschemaObject device;
    // An end of "Tellerkast" is set as the device's type; other text, the empty one included,
    // becomes its circuit name. The id 5 matches the links "5_", so the element occurs in its own
    // list.
    explicit Fixture(const std::wstring& type, std::int32_t kind = 501, const std::wstring& end = L"K:A3") {
        element.SetId(5, false);
        element.SetTypeName(type, false);
        element.SetKindId(kind, false, false);
        element.SetLinks(L"5_", false);
        if (end == L"Tellerkast") {
            device.SetTypeName(L"Tellerkast", false);
        } else {
            device.SetCircuitName(end, false);
        }
        // The chain points at this object's own members, so a Fixture must stay where it was
        // built; a copy would still refer to the original's element and device.
        element.SetConnectionChain({&element, &device});
    }
};

// Four inputs decide the outcome together: the element's type, the link code answered to message
// 47, the module code answered to 57 and the far end of the chain. Groups and queries are compared
// apart, because a group can be present without any query being sent for it.
TEST_F(SwitchingGroup, CategoryGroupsByTypeLinkCodeModuleCodeAndReference) {
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t linkCode;
        std::int32_t moduleCode;
        std::wstring end;
        bool selv;
        Strings groups;  // the sub-groups of "Schakelt" after the position and label rows
        Strings filled;  // the groups that got rows
        // Written as message/number and text, so "22/-1 " is message 22 with number -1 and an
        // empty text; the trailing space belongs to the expectation. A circuit K:A3 is passed on
        // as the reference K:A, without its number.
        Strings queries; // the category queries, in order
    };
    const Case cases[] = {
        {"an ordinary switch fed from a circuit",
         L"Gewoon",
         1,
         -1,
         L"K:A3",
         false,
         {L"Parallel Met", L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"PV"},
         {L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"PV"},
         {L"1d/0 K:A", L"22/1 K:A", L"26/1 K:A", L"10/1 K:A", L"32/4 K:A", L"58/1 K:A", L"68/0 P1;", L"81/1 K:A",
          L"7f/1 I1;"}},
        {"a time switch: negative sign, inputs of its own",
         L"Schakelklok",
         1,
         -1,
         L"",
         false,
         {L"Parallel Met", L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"Inputmodule", L"PV"},
         {L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"Inputmodule", L"PV"},
         {L"1d/1 ", L"22/-1 ", L"26/-1 ", L"10/-1 ", L"32/5 ", L"18/0 ", L"68/0 P0;", L"45/-1 ", L"81/-1 ",
          L"7f/-1 I1;"}},
        {"a thermostat",
         L"Thermostaat",
         1,
         -1,
         L"K:A3",
         false,
         {L"Contactdozen", L"Toestellen", L"Overige Componenten"},
         {L"Contactdozen", L"Toestellen", L"Overige Componenten"},
         {L"22/2 K:A", L"26/2 K:A", L"32/6 K:A"}},
        {"a shutter switch",
         L"Rolluikschakelaar",
         1,
         -1,
         L"K:A3",
         false,
         {L"Parallel Met", L"Toestellen"},
         {L"Toestellen"},
         {L"26/3 K:A"}},
        {"fed from the meter cabinet",
         L"Gewoon",
         1,
         -1,
         L"Tellerkast",
         false,
         {L"Parallel Met", L"Beveiligingscomponenten"},
         {L"Beveiligingscomponenten"},
         {L"58/1 Tellerkast", L"68/0 P1;"}},
        {"link code 2: the groups stay empty",
         L"Gewoon",
         2,
         -1,
         L"K:A3",
         false,
         {L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"PV"},
         {L"PV"},
         {L"7f/1 "}},
        {"link code 2, a push button: dimmers from the links",
         L"Drukknop",
         2,
         230,
         L"K:A3",
         false,
         {L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Dimmer Int. Stuurkring", L"Beveiligingscomponenten", L"PV"},
         {L"Dimmer Int. Stuurkring"},
         {}},
        {"link code 3: other components from the links",
         L"Gewoon",
         3,
         -1,
         L"K:A3",
         false,
         {L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"PV"},
         {L"Overige Componenten", L"PV"},
         {L"7f/1 "}},
        {"a 12 V input module switches it: no reference, inputs asked, PV left",
         L"Drukknop",
         1,
         12,
         L"K:A3",
         true,
         {L"Parallel Met", L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Dimmer Int. Stuurkring", L"Beveiligingscomponenten", L"Inputmodule", L"PV"},
         {L"Verlichtingspunten", L"Contactdozen", L"Toestellen", L"Overige", L"Overige Componenten",
          L"Beveiligingscomponenten", L"Inputmodule"},
         {L"1d/0 ", L"22/1 ", L"26/1 ", L"10/1 ", L"32/4 ", L"18/4 ", L"68/0 P4;", L"45/12 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view drops the scripts and the record of the previous case. The frame is kept, so
        // its flag has to be set for each case, also when it is false.
        view = switch_test::ScriptedSwitchView();
        frame.selvPages = c.selv;
        Fixture f(c.type, 501, c.end);
        // With link code 1 the links match none of the scripted entries. With the other codes they
        // are themselves a source of rows, as for the dimmer group of code 2 and the other
        // components of code 3.
        const std::wstring links = c.linkCode == 1 ? L"X:9;" : L"B:C2;";
        view.Script(L"47", 0, links, c.linkCode);
        view.Script(L"57", 0, L"", c.moduleCode);
        // Replies exist for far more numbers than one case uses, so a query with a wrong number
        // would still fill its group; it is the comparison of the queries that catches it.
        for (const wchar_t* m : {L"1d", L"22", L"26", L"10", L"32", L"45"}) {
            for (std::int32_t w : {-1, 0, 1, 2, 3, 4, 5, 6, 12}) {
                view.Script(m, w, L"E:1;");
            }
        }
        // Each reply names its own number, which makes visible that it is handed on as the text of
        // message 68: "58/1 K:A" answers P1; and is followed by "68/0 P1;".
        for (std::int32_t w : {0, 1, 4}) {
            view.Script(L"18", w, L"P" + std::to_wstring(w) + L";");
            view.Script(L"58", w, L"P" + std::to_wstring(w) + L";");
        }
        // The reply to 81 travels on in the same way, as the text of 7f: I1; leads to "7f/1 I1;".
        // With link codes 2 and 3, 81 is not asked and 7f goes out with an empty text.
        view.Script(L"81", 1, L"I1;");
        view.Script(L"81", -1, L"I1;");
        view.Script(L"7f", 1, L"S1;");
        view.Script(L"7f", -1, L"S1;");
        GridProperty& group = Build(f.element, false);
        Strings filled;
        for (const auto& item : group.subItems) {
            EXPECT_TRUE(item->isGroup) << item->caption;
            // Parallel rows are added even when the view's reply is empty, so having rows says
            // nothing about that group here.
            if (!item->subItems.empty() && item->caption != L"Parallel Met") {
                filled.push_back(item->caption);
            }
        }
        EXPECT_EQ(Captions(group), c.groups);
        EXPECT_EQ(filled, c.filled);
        // Message 5d is listed although no case expects it, so sending it would make the
        // comparison fail.
        EXPECT_EQ(view.AskedOf({L"1d", L"22", L"26", L"10", L"32", L"5d", L"18", L"58", L"68", L"45", L"81", L"7f"}),
                  c.queries);
    }
}

// Each row sends one query, so the queries must come in the order of the rows. With empty replies
// the rows are still there, which leaves the element's type as the only thing that selects them.
TEST_F(SwitchingGroup, ParallelRowsByType) {
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t kind;
        Strings rows;
        Strings queries;
    };
    const Case cases[] = {
        {"an ordinary switch",
         L"Gewoon",
         501,
         {L"Schakelaar", L"Melder", L"Drukknop", L"Schakelklok", L"Dimmer Int. Stuurkring", L"Overig Component",
          L"Domotica Module"},
         {L"3c/0 ", L"3c/625 ", L"3c/1 ", L"3c/641 ", L"3c/813 ", L"3c/2 ", L"59/0 "}},
        {"a time switch has no time-switch row",
         L"Schakelklok",
         641,
         {L"Schakelaar", L"Melder", L"Drukknop", L"Dimmer Int. Stuurkring", L"Overig Component", L"Domotica Module"},
         {L"3c/0 ", L"3c/625 ", L"3c/1 ", L"3c/813 ", L"3c/2 ", L"59/0 "}},
        {"a shutter switch",
         L"Rolluikschakelaar",
         627,
         {L"Rolluikschakelaar", L"Domotica Module"},
         {L"3c/627 ", L"59/645 "}},
        {"a valve control", L"Ventielsturing", 649, {L"Domotica Module"}, {L"59/649 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view = switch_test::ScriptedSwitchView();
        Fixture f(c.type, c.kind);
        view.Script(L"47", 0, L"", 1);
        GridProperty& group = Build(f.element, false);
        const GridProperty* parallel = Find(group, L"Parallel Met");
        ASSERT_NE(parallel, nullptr);
        EXPECT_EQ(Captions(*parallel), c.rows);
        EXPECT_EQ(view.AskedOf({L"3c", L"59"}), c.queries);
    }
    // These types get no parallel group at all, although link code 1 gives one to an ordinary
    // switch.
    for (const wchar_t* type : {L"Thermostaat", L"Lastscheider", L"Lastschakelaar", L"Scheider"}) {
        view = switch_test::ScriptedSwitchView();
        Fixture f(type);
        view.Script(L"47", 0, L"", 1);
        EXPECT_EQ(Find(Build(f.element, false), L"Parallel Met"), nullptr) << type;
    }
    view = switch_test::ScriptedSwitchView();
    Fixture traced(L"Gewoon");
    view.Script(L"47", 0, L"", 1);
    // Module code 1 takes the group away from the same ordinary switch that has it in the first
    // case above.
    view.Script(L"57", 0, L"", 1);
    EXPECT_EQ(Find(Build(traced.element, false), L"Parallel Met"), nullptr);
}

// Ids left from an earlier selection would shift the positions by which options are looked up, so
// building the group has to start from empty lists.
TEST_F(SwitchingGroup, ParallelGroupEmptiesTheIdListsAndOpensWithAPartner) {
    for (const bool partner : {false, true}) {
        SCOPED_TRACE(partner);
        // With switches collapsed, a linked partner is the only thing left that can open the
        // group.
        SetCollapse(true);
        view = switch_test::ScriptedSwitchView();
        Fixture f(L"Gewoon");
        view.Script(L"47", 0, L"", 1);
        // With a partner, the repeated M:1 uses up id 41 without being offered, so both rounds end
        // with the ids {42, 43}. The other rows have empty replies and add no ids, so M:2 is found
        // at 43.
        view.Script(L"3c", 625, partner ? L"M:1;;M:1;M:2;" : L"M:1;M:2;", 0, partner ? Ids{42, 41, 43} : Ids{42, 43});
        pane.m_listedIds = {99};
        pane.m_optionIds = {98};
        const GridProperty* parallel = Find(Build(f.element, false), L"Parallel Met");
        ASSERT_NE(parallel, nullptr);
        EXPECT_EQ(parallel->expanded, partner);
        EXPECT_EQ(pane.m_optionIds, (Ids{42, 43}));
        EXPECT_EQ(pane.FindOptionElementId(*Find(*parallel, L"Melder"), L"M:2"), 43);
    }
}

// The ;; is taken out whole, not reduced to one semicolon: "A;;B" becomes "AB" and therefore links
// the entry AB. The last link also counts without a closing semicolon.
TEST_F(SwitchingGroup, LinksLoseTheirDoubleSemicolonsBeforeAnyUse) {
    Fixture f(L"Gewoon");
    view.Script(L"47", 0, L"A;;B", 1);
    view.Script(L"10", 1, L"AB;C;");
    GridProperty& group = Build(f.element, false);
    const GridProperty* other = Find(group, L"Overige");
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(Captions(*other), (Strings{L"AB", L"C"}));
    EXPECT_EQ(other->subItems[0]->value, L"Ja");
    // One query for the links serves all groups; they are not asked for again per group.
    EXPECT_EQ(view.AskedOf({L"47"}), Strings{L"47/5 0"});
}

// The module's name is the link up to the #, so IM1#2 asks message 66 about IM1. A supply of K:B4
// gives the reference K:B; when the reply is empty, the name IM1 itself is used as the reference.
TEST_F(SwitchingGroup, ReferenceOfAnInputModuleComesFromItsSupplyChain) {
    struct Case {
        std::wstring supply;
        Strings queries;
    };
    const Case cases[] = {
        {L"K:B4", {L"66/0 IM1", L"1d/0 K:B"}},
        {L"", {L"66/0 IM1", L"1d/0 IM1"}},
    };
    for (const Case& c : cases) {
        view = switch_test::ScriptedSwitchView();
        Fixture f(L"Gewoon");
        view.Script(L"47", 0, L"IM1#2;", 1);
        view.Script(L"57", 0, L"", 230);
        view.Script(L"66", 0, c.supply);
        // The built group does not matter here, only the queries sent along the way.
        Build(f.element, false);
        EXPECT_EQ(view.AskedOf({L"66", L"1d"}), c.queries) << c.supply;
    }
}

// With link code 4 and module code 1 the element's own links go into message 7f, with the
// underscore replaced by a star, and 81 is skipped. The same link 3_1 still marks the row 3.1, so
// the star form is for the query alone.
TEST_F(SwitchingGroup, PvStringsOfATracedElementGetTheLinksWithStars) {
    Fixture f(L"Gewoon");
    view.Script(L"47", 0, L"3_1;", 4);
    view.Script(L"57", 0, L"", 1);
    view.Script(L"7f", 1, L"3.1;4.1;");
    GridProperty& group = Build(f.element, false);
    EXPECT_EQ(view.AskedOf({L"81", L"7f"}), Strings{L"7f/1 3*1;"});
    const GridProperty* pv = Find(group, L"PV");
    ASSERT_NE(pv, nullptr);
    ASSERT_EQ(Captions(*pv), (Strings{L"3.1", L"4.1"}));
    EXPECT_EQ(pv->subItems[0]->value, L"Ja");
}

// Captions are loaded while the rows are built, so the language has to be set before Build;
// TearDown puts it back.
TEST_F(SwitchingGroup, PositionExternalContactAndLabelRows) {
    Config::Instance()->SetLanguage(L"FR");
    Fixture f(L"Drukknop", 507);
    // The element has id 5, the second of the ids 4, 5 and 6, which gives position "2" out of the
    // options 1 to 3.
    f.element.SetLinks(L"4_5_6_", false);
    f.element.SetLabel(L"Hal", false);
    view.Script(L"47", 0, L"", 1);
    GridProperty& group = Build(f.element, true);
    EXPECT_EQ(group.caption, L"Commute");
    ASSERT_GE(group.subItems.size(), 2u);
    const GridProperty& position = *group.subItems[0];
    EXPECT_EQ(position.caption, L"Par Bouton");
    EXPECT_EQ(position.value, L"2");
    EXPECT_EQ(position.options, (Strings{L"1", L"2", L"3"}));
    EXPECT_EQ(position.validChars, L"0123456789");
    EXPECT_FALSE(position.openList);
    EXPECT_EQ(group.subItems[1]->caption, L"Étiquette");
    EXPECT_EQ(group.subItems[1]->value, L"Hal");
    EXPECT_EQ(group.subItems[1]->validChars, pane.TextChars());

    struct ModuleCase {
        std::wstring contact, links;
        Strings captions;
        bool contactEnabled;
    };
    // An external contact ends the group after the contact row, so label and parallel rows are
    // left out. That row can be edited while there are no links; contact K1 together with link X:1
    // disables it.
    const ModuleCase modules[] = {
        {L"", L"", {L"Via Sortie", L"Contact externe", L"Étiquette", L"Parallèle avec"}, true},
        {L"K1", L"", {L"Via Sortie", L"Contact externe"}, true},
        {L"K1", L"X:1;", {L"Via Sortie", L"Contact externe"}, false},
    };
    for (const ModuleCase& c : modules) {
        SCOPED_TRACE(c.contact + L"|" + c.links);
        view = switch_test::ScriptedSwitchView();
        view.Script(L"47", 0, c.links, 1);
        SELVElement module;
        module.SetId(12, false);
        module.SetKindId(653, false, false);
        module.SetExternalContact(c.contact);
        GridProperty& moduleGroup = Build(module, true);
        Strings captions = Captions(moduleGroup);
        // Only the leading captions are compared, since the module without a contact gets further
        // groups after these. The size check below pins the exact count for the cases with a
        // contact.
        captions.resize(std::min(captions.size(), c.captions.size()));
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(moduleGroup.subItems[0]->value, L"1");
        EXPECT_TRUE(moduleGroup.subItems[0]->options.empty());
        EXPECT_EQ(moduleGroup.subItems[1]->enabled, c.contactEnabled);
        if (!c.contact.empty()) {
            EXPECT_EQ(moduleGroup.subItems.size(), 2u);
            EXPECT_TRUE(view.AskedOf({L"57"}).empty());
        }
    }
    Config::Instance()->SetLanguage(L"EN");
    view = switch_test::ScriptedSwitchView();
    SELVElement module;
    module.SetKindId(653, false, false);
    EXPECT_EQ(Build(module, true).subItems[0]->caption, L"Via Output");
}

// Whether an element can take inputs shows in two places that must agree: the presence of the
// "Inputmodule" group and whether marked entries are offered in the parallel rows.
TEST_F(SwitchingGroup, InputCapableByButtonPolesKindAndChain) {
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t kind;
        std::wstring poles;
        bool selv;
        bool moduleInChain;
        bool inputs;
    };
    // The first two cases differ only in the home-automation pages, which a push button needs. The
    // time switch and the impulse switch qualify without them, the latter even with two poles,
    // while the two-pole ordinary switch does not qualify with them.
    const Case cases[] = {
        {"a one-pole push button with home automation", L"Drukknop", 507, L"1P", true, false, true},
        {"no home-automation pages: not button-like, kind 507 is no box component", L"Drukknop", 507, L"1P", false,
         false, false},
        {"two poles", L"Gewoon", 501, L"2P", true, false, false},
        {"a time switch is button-like without home automation", L"Schakelklok", 641, L"1P", false, false, true},
        {"an impulse switch contact", L"Impulsschakelaar", 630, L"2P", false, false, true},
        {"a general component behind a module", L"Algemeen Component", 533, L"1P", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view = switch_test::ScriptedSwitchView();
        frame.selvPages = c.selv;
        Fixture f(c.type, c.kind);
        f.element.SetPoles(c.poles, false);
        SELVElement module;
        module.SetKindId(653, false, false);
        if (c.moduleInChain) {
            // Replaces the chain made by Fixture, with the module now between the element and its
            // supply.
            f.element.SetConnectionChain({&f.element, &module, &f.device});
        }
        view.Script(L"47", 0, L"", 1);
        // IM#1 is a marked entry and S:1 a plain one. An element that takes inputs is offered the
        // empty option and both, so three; another is offered the empty option and S:1, so two.
        view.Script(L"3c", 0, L"IM#1;S:1;", 0, {1, 2});
        GridProperty& group = Build(f.element, false);
        EXPECT_EQ(Find(group, L"Inputmodule") != nullptr, c.inputs);
        const GridProperty* parallel = Find(group, L"Parallel Met");
        ASSERT_NE(parallel, nullptr);
        EXPECT_EQ(parallel->subItems[0]->options.size(), c.inputs ? 3u : 2u);
    }
}

} // namespace

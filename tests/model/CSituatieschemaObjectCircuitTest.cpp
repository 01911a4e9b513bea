#include "model/CSituatieschemaObject.h"

#include "model/PlacedSymbolFixture.h"
#include "settings/Config.h"

#include <gtest/gtest.h>

#include <list>

namespace {

class CircuitBookkeepingTest : public PlacedSymbolTest {
protected:
    // Kind 406 is not a switch, so tests that need a switch, a dimmer or a module make their own
    // symbol.
    CircuitBookkeepingTest() { TestSymbol::Make(symbol, 406, 7); }

    TestSymbol symbol;
};

TEST_F(CircuitBookkeepingTest, LabelsAndDisplayNames) {
    struct Case {
        const char* name;
        const wchar_t* label;
        bool separator;
        const wchar_t* expected;
    } labels[] = {
        {"label and separator", L"hal", true, L"A:B1 (hal);"},
        {"label only", L"hal", false, L"A:B1 (hal)"},
        {"no label: only the separator", L"", true, L"A:B1;"},
        {"nothing", L"", false, L"A:B1"},
    };
    for (const auto& c : labels) {
        symbol.SetLabel(c.label, false);
        std::wstring text = L"A:B1";
        // The separator is written even without a label, so A:B1 becomes A:B1; and the next entry
        // of a list stays apart from it.
        symbol.AppendLabel(text, c.separator);
        EXPECT_EQ(text, c.expected) << c.name;
    }

    // Two labels tell the two modes apart: false looks up the whole designation A:B12, true first
    // cuts it to its reference A:B.
    symbols.labels = {{L"A:B12", L"keuken"}, {L"A:B", L"gelijkvloers"}};
    symbol.SetCircuitName(L"A:B12", false);
    EXPECT_EQ(symbol.GetCircuitDisplayName(false), L"A:B12 (keuken)");
    EXPECT_EQ(symbols.labelKinds, 1);
    EXPECT_EQ(symbol.GetCircuitDisplayName(true), L"A:B (gelijkvloers)");
    symbols.labels.clear();
    EXPECT_EQ(symbol.GetCircuitDisplayName(false), L"A:B12");
    symbol.SetCircuitName(L"", false);
    // Preset so that an unchanged -1 shows that no question was asked.
    symbols.labelKinds = -1;
    EXPECT_EQ(symbol.GetCircuitDisplayName(false), L"");
    EXPECT_EQ(symbols.labelKinds, -1) << "an empty designation asks nothing";
}

TEST_F(CircuitBookkeepingTest, CircuitReferenceOfAModuleIsThatOfItsSupply) {
    symbol.SetCircuitName(L"A:B12", false);
    EXPECT_EQ(symbol.GetCircuitReferenceText(), L"A:B");
    TestSymbol module;
    TestSymbol::Make(module, 656, 8);
    module.SetCircuitName(L"D:M1", false);
    // The module's own D:M1 is passed over; the supply's A:C4 loses its number and gives A:C.
    module.supplyText = L"A:C4";
    EXPECT_EQ(module.GetCircuitReferenceText(), L"A:C");
}

TEST_F(CircuitBookkeepingTest, DescribingAConnection) {
    // The language belongs to a shared instance. It is released before and after the test, so the
    // word Multiple does not depend on earlier tests and English does not carry over into later
    // ones.
    Config::ReleaseInstance();
    Config::Instance()->SetLanguage(L"EN");
    symbol.SetCircuitName(L"A:B3", false);
    symbol.SetLabel(L"hal", false);
    TestSymbol dimmer;
    TestSymbol::Make(dimmer, 813, 8);
    dimmer.SetCircuitName(L"A:B4", false);
    dimmer.SetLabel(L"dimmer", false);

    std::wstring text;
    symbol.DescribeConnection(text);
    EXPECT_EQ(text, L"A:B3 (hal)");
    // The same string goes in again. As it is no longer empty, it counts as an earlier connection,
    // and the text is replaced by one word instead of growing.
    symbol.DescribeConnection(text);
    EXPECT_EQ(text, L"Multiple");
    text.clear();
    // A dimmer is described by its label alone, without A:B4. The string is cleared first because
    // a filled one would count as an earlier connection.
    dimmer.DescribeConnection(text);
    EXPECT_EQ(text, L"dimmer");
    Config::ReleaseInstance();
}

TEST_F(CircuitBookkeepingTest, ParallelTexts) {
    struct Case {
        const char* name;
        std::wstring answer;
        std::int32_t code;
        std::wstring commonLabel;
        std::wstring before;
        std::wstring after;
        bool listed;
        std::wstring labelAsked;
    } cases[] = {
        {"nothing switches it", L"", 4, L"", L"x;", L"x;", false, L""},
        {"an empty answer", L"", 2, L"", L"x;", L"x;", false, L""},
        {"a list, repeats and group marks cleaned", L"A:B1;A:C2;A:B1;;", 2, L"", L"x;", L"x;A:B1,A:C2;", true,
         L"2:A:B1;A:C2;A:B1;;"},
        {"with a common label", L"A:B1;", 1, L"hal", L"", L"A:B1, (hal);", true, L"1:A:B1;"},
        {"parallel: in front, prefix cut", L"Parallel:A:B1;A:B2;", 3, L"", L"x;", L"A:B1,A:B2,;;x;", true,
         L"3:A:B1;A:B2;"},
        {"parallel with a label", L"Parallel:A:B1;", 1, L"hal", L"x;", L"A:B1, (hal);;x;", true, L"1:A:B1;"},
        // A partner left out lists no id either, so that the ids stay with the entries.
        {"parallel only once", L"Parallel:A:B9;", 1, L"", L"A:B1,;;x;", L"A:B1,;;x;", false, L"1:A:B9;"},
    };
    // For Parallel:A:B1;A:B2; the prefix is cut, each semicolon becomes a comma, and the result is
    // closed with ;; and set in front of the old text: A:B1,A:B2,;;x;. A plain answer goes behind
    // the old text instead, and keeps its last comma only when a common label follows.
    for (const auto& c : cases) {
        symbols.switching[7] = {c.answer, c.code};
        symbols.commonLabel = c.commonLabel;
        symbols.switchingAsked.clear();
        symbols.commonLabelAsked.clear();
        pane.listed.clear();
        std::wstring text = c.before;
        // A text that already begins with a parallel part takes no second one: A:B9 is dropped,
        // although its common label is still asked for.
        symbol.BuildParallelText(text, 3);
        EXPECT_EQ(text, c.after) << c.name;
        EXPECT_EQ(symbols.switchingAsked, std::vector<std::wstring>{L"3"}) << c.name;
        EXPECT_EQ(pane.listed, c.listed ? std::vector<std::int32_t>{7} : std::vector<std::int32_t>{}) << c.name;
        // The question for the common label carries the answer's code and the list before
        // cleaning: the prefix is gone, but repeats and empty group marks are still in it.
        EXPECT_EQ(symbols.commonLabelAsked,
                  c.labelAsked.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.labelAsked})
            << c.name;
    }
}

TEST_F(CircuitBookkeepingTest, AnExternalComponentIsListedByItsContact) {
    TestSymbol contact;
    contact.SetId(99, false);
    TestSymbol external;
    TestSymbol::Make(external, 635, 12);
    external.contact = &contact;
    // The view is asked under the component's own id 12, while the pane lists the contact's id 99
    // in its place.
    symbols.switching[12] = {L"A:B1;", 1};
    std::wstring text;
    external.BuildParallelText(text, 0);
    EXPECT_EQ(pane.listed, std::vector<std::int32_t>{99});
}

// The kinds fall into three sorts: some can be switched as they are, some cannot, and 476, 507 and
// 627 need a control flag first and then the view's consent. Rows of the first sort have no flag
// and a view that says no, yet expect true, so there the kind alone decides.
TEST_F(CircuitBookkeepingTest, WhatCanBeSwitched) {
    struct Case {
        const char* name;
        std::int32_t kind;
        bool flag;
        std::int32_t viewAnswer;
        bool expected;
        bool asksView;
    } cases[] = {
        {"socket outlet", 406, false, 0, true, false},
        {"light point", 405, false, 0, true, false},
        {"appliance", 441, false, 0, true, false},
        {"inverter 613", 613, false, 0, true, false},
        {"inverter 836", 836, false, 0, true, false},
        {"accessory", 524, false, 0, true, false},
        {"earthing disconnector", 720, false, 1, false, false},
        {"transformer", 796, false, 1, false, false},
        {"meter cabinet", 534, false, 1, false, false},
        {"distribution box", 531, false, 1, false, false},
        {"junction box", 845, false, 1, false, false},
        {"alarm 746", 746, false, 0, true, false},
        {"alarm 763", 763, false, 0, true, false},
        {"other alarm", 745, true, 1, false, false},
        {"solar panel", CQuorvantelixDraw::kKindSolarPanel, true, 1, false, false},
        {"protection device", 430, true, 1, false, false},
        {"manual switch without flags", 476, false, 1, false, false},
        {"manual switch, view says yes", 476, true, 1, true, true},
        {"manual switch, view says no", 476, true, 0, false, true},
        {"push button, view says yes", 507, true, 1, true, true},
        {"627, view says yes", 627, true, 1, true, true},
        {"dimmer 813 is no candidate", 813, true, 1, false, false},
    };
    for (const auto& c : cases) {
        TestSymbol e;
        TestSymbol::Make(e, c.kind, 40);
        e.SetProgrammedControl(c.flag, false, false);
        symbols.canBeControlled = c.viewAnswer;
        symbols.controlAsked.clear();
        EXPECT_EQ(e.CanBeSwitched(), c.expected) << c.name;
        // An empty record means that the decision fell before the view was reached, as for a
        // manual switch without flags, where the view would have said 1.
        EXPECT_EQ(symbols.controlAsked, c.asksView ? std::vector<std::int32_t>{40} : std::vector<std::int32_t>{})
            << c.name;
    }
}

// The checks run in this order: a kind that is no switch needs no refresh, a switch with a circuit
// name needs one, and a switch without a name leaves it to the view. Only the answer 1 counts as
// fed directly; 2 does not.
TEST_F(CircuitBookkeepingTest, WhenASwitchMustRefreshItsLinks) {
    struct Case {
        const char* name;
        std::int32_t kind;
        const wchar_t* circuit;
        std::int32_t supplyAnswer;
        bool expected;
        bool asks;
    } cases[] = {
        {"not a switch", 406, L"", 1, false, false},
        {"a switch on a circuit", 476, L"A:B1", 0, true, false},
        {"fed directly by a supply", 476, L"", 1, true, true},
        {"not fed directly", 476, L"", 2, false, true},
    };
    for (const auto& c : cases) {
        TestSymbol e;
        TestSymbol::Make(e, c.kind, 41);
        e.SetCircuitName(c.circuit, false);
        symbols.directSupply[41] = c.supplyAnswer;
        symbols.directSupplyAsked.clear();
        EXPECT_EQ(e.NeedsSwitchRefresh(), c.expected) << c.name;
        EXPECT_EQ(symbols.directSupplyAsked, c.asks ? std::vector<std::wstring>{L"false"} : std::vector<std::wstring>{})
            << c.name;
    }
}

// A number drops by one only when it is higher than the removed one: with 3 removed, 12 becomes 11
// while 3 and 1 stay. The return value tells whether the designation changed.
TEST_F(CircuitBookkeepingTest, RenumberingAfterACircuitIsRemoved) {
    struct Case {
        const wchar_t* designation;
        const wchar_t* reference;
        std::int32_t removed;
        const wchar_t* expected;
        bool changed;
    } cases[] = {
        {L"A:B4", L"A:B", 3, L"A:B3", true},
        {L"A:B12", L"A:B", 3, L"A:B11", true},
        {L"A:B3", L"A:B", 3, L"A:B3", false},
        {L"A:B1", L"A:B", 3, L"A:B1", false},
        {L"A:C4", L"A:B", 3, L"A:C4", false},
        {L"K:B4", L"A:B", 3, L"K:B4", false},
        {L"B7", L"B", 2, L"B6", true},
        // Beginning as the reference does is not being on it; a name's
        // reference may drop a suffix; a name shorter than the reference.
        {L"A:BC4", L"A:B", 3, L"A:BC4", false},
        {L"A:BTR5", L"A:B", 3, L"A:BTR4", true},
        {L"A:", L"A:B", 0, L"A:", false},
        {L"A:B", L"A:B", 0, L"A:B", false},
        {L"", L"", 0, L"", false},
    };
    for (const auto& c : cases) {
        symbol.SetCircuitName(c.designation, false);
        EXPECT_EQ(symbol.RenumberAfterCircuitRemoval(c.reference, c.removed), c.changed) << c.designation;
        EXPECT_EQ(symbol.GetCircuitName(), c.expected) << c.designation;
    }
    History().ClearHistory();
    symbols.snapshots.clear();
    symbol.SetCircuitName(L"A:B5", false);
    // Cleared again after the name is set, so the one snapshot found below can only come from
    // renumbering B5 to B4.
    History().ClearHistory();
    symbols.snapshots.clear();
    symbol.RenumberAfterCircuitRemoval(L"A:B", 1);
    EXPECT_EQ(symbols.snapshots, std::vector<std::int32_t>{7}) << "renumbering is an undoable change";
}

// A token matches only at the start of the path or right after an underscore. Plain text
// replacement of 2_ would turn 12_7_ into 17_, which names a different box.
TEST_F(CircuitBookkeepingTest, RemovingAJunctionBoxTakesOnlyWholeTokens) {
    struct Case {
        const char* name;
        const wchar_t* path;
        const wchar_t* token;
        const wchar_t* expected;
    } cases[] = {
        {"first and in the middle", L"2_5_2_7_", L"2_", L"5_7_"},
        {"the tail of another id stays", L"12_2_", L"2_", L"12_"},
        {"another id ending in it, first", L"12_7_", L"2_", L"12_7_"},
        {"repeated at the front", L"2_2_5_", L"2_", L"5_"},
        {"repeated inside", L"5_2_2_2_", L"2_", L"5_"},
        {"the only token", L"2_", L"2_", L""},
        {"not there", L"5_", L"2_", L"5_"},
        {"no token", L"5_", L"", L"5_"},
    };
    for (const auto& c : cases) {
        symbol.SetJunctionPath(c.path);
        History().ClearHistory();
        symbols.snapshots.clear();
        // Repeats that touch each other must go as well: in 5_2_2_2_ the underscore that closes
        // one token also marks the start of the next.
        symbol.RemoveFromJunctionPath(c.token);
        EXPECT_EQ(symbol.GetJunctionPath(), c.expected) << c.name;
        EXPECT_EQ(symbols.snapshots, std::vector<std::int32_t>{7}) << c.name << ": recorded even when unchanged";
    }
}

// One call moves a list by one step at most: a list holding the token becomes b, b becomes c, c
// becomes d, and d stays. A list that has just become B_ must not run on to C_ in the same call.
// The token counts only as a whole, so 4_ does not match inside 14_.
TEST_F(CircuitBookkeepingTest, SeriesOrderRotationOfSwitchedByLists) {
    struct Case {
        const char* name;
        std::int32_t kind;
        const wchar_t* circuit;
        const wchar_t* list;
        const wchar_t* expected;
        bool notified;
    } cases[] = {
        {"holds the token first", 406, L"", L"4_9_", L"B_", false},
        {"holds the token inside", 406, L"", L"9_4_", L"B_", false},
        {"holds a longer id only", 406, L"", L"14_", L"14_", false},
        {"was b", 406, L"", L"B_", L"C_", false},
        {"was c", 406, L"", L"C_", L"D_", false},
        {"was d", 406, L"", L"D_", L"D_", false},
        {"a switch on a circuit notifies", 476, L"A:B1", L"B_", L"C_", true},
    };
    for (const auto& c : cases) {
        TestSymbol e;
        TestSymbol::Make(e, c.kind, 42);
        e.SetCircuitName(c.circuit, false);
        e.SetSwitchedBy(c.list, false);
        // Emptied after the setters, so that only a notification from ReplaceSwitchedBy is
        // counted.
        symbols.changed.clear();
        e.ReplaceSwitchedBy(L"4_", L"B_", L"C_", L"D_");
        EXPECT_EQ(e.GetSwitchedBy(), c.expected) << c.name;
        EXPECT_EQ(symbols.changed.size(), c.notified ? 1u : 0u) << c.name;
    }
}

// A chain: the element, the members of one parallel group in chain order,
// and the chain's end; the group is normalised and the view's 0x92 text read.
class ParallelGroupTest : public CircuitBookkeepingTest {
protected:
    struct Member {
        std::int32_t kind;
        const wchar_t* typeName;
        bool twoWay;
    };
    // Makes the members with ids from 10 upward in row order, so 10_12_11_ reads as first, third,
    // second. The result is the one renaming sent to the view; with none or several it is a < and
    // their number, which matches no expected text and shows the count in the failure message.
    std::wstring Normalize(const std::vector<Member>& members, bool& single) {
        elements.clear();
        std::vector<CSituatieschemaObject*> chain{&symbol};
        std::int32_t id = 10;
        for (const Member& m : members) {
            TestSymbol& e = elements.emplace_back();
            TestSymbol::Make(e, m.kind, id++);
            e.SetTypeName(m.typeName, false);
            e.twoWay = m.twoWay;
            // 90_ names the end device made below with id 90.
            e.SetSwitchedBy(L"90_", false);
            chain.push_back(&e);
        }
        TestSymbol& end = elements.emplace_back();
        TestSymbol::Make(end, 430, 90);
        chain.push_back(&end);
        symbol.SetSwitchedBy(L"old_", false);
        symbol.SetConnectionChain(chain);
        symbols.renames.clear();
        // The offset counts from the chain's end, where 0 is the end device. So 1 starts at the
        // last member, the size reaches back to the first, and the entry before the group is the
        // element, whose list old_ gets the new name.
        symbol.NormalizeParallelGroup(1, static_cast<std::int32_t>(members.size()), single);
        return symbols.renames.size() == 1 ? symbols.renames.front() : L"<" + std::to_wstring(symbols.renames.size());
    }
    // A list keeps its elements in place while it grows, which the pointers collected for the
    // chain rely on.
    std::list<TestSymbol> elements;
};

// An intermediate switch is placed between two two-way switches wherever it stands in the chain:
// with two-way 10 and 11 and intermediate 12, the list becomes 10_12_11_.
TEST_F(ParallelGroupTest, OrdersFromTheRenamingTheViewIsSent) {
    const Member twoWay{477, L"Wissel", true};
    const Member cross{481, L"Kruis", false};
    const Member manual{476, L"Gewoon", false};
    // Without type names the kinds come out as 641, 630, 656, 649, 627, 645, 813, whatever their
    // place in the chain, hence the ids 14, 12, 13, 11, 16, 10, 15. A type name can outweigh the
    // kind: called Drukknop, 641 falls behind a 627 called Melder.
    struct Case {
        const char* name;
        std::vector<Member> members;
        const wchar_t* renaming;
        bool single;
    } cases[] = {
        {"two-way, intermediate, two-way", {twoWay, cross, twoWay}, L"old_->10_11_12_", false},
        {"two-way, two-way, intermediate", {twoWay, twoWay, cross}, L"old_->10_12_11_", false},
        {"intermediate first", {cross, twoWay, twoWay}, L"old_->11_10_12_", false},
        {"the first two-way in front", {manual, twoWay}, L"old_->11_10_", false},
        {"one manual switch", {{507, L"Drukknop", false}, {530, L"Melder", false}, manual}, L"old_->12_11_10_", true},
        {"categories in their order",
         {{645, L"", false},
          {649, L"", false},
          {630, L"", false},
          {656, L"", false},
          {641, L"", false},
          {813, L"", false},
          {627, L"", false}},
         L"old_->14_12_13_11_16_10_15_",
         false},
        {"complete before a later category",
         {{641, L"Drukknop", false}, {627, L"Melder", false}},
         L"old_->11_10_",
         false},
        {"a member of no category is left out", {manual, {406, L"", false}}, L"old_->10_", true},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a flag that is not written fails the
        // row. It comes out true for a group with one manual switch, even beside a member that is
        // left out.
        bool single = !c.single;
        EXPECT_EQ(Normalize(c.members, single), c.renaming) << c.name;
        EXPECT_EQ(single, c.single) << c.name;
    }
}

TEST_F(ParallelGroupTest, AVoltageFreeInputRenamesItsOwnList) {
    symbol.SetKindId(656, false, false);
    bool single = false;
    symbol.inputType = L"230V";
    EXPECT_EQ(Normalize({{476, L"", false}}, single), L"old_->10_");
    // The entry before the group is the element itself here; put one between.
    TestSymbol between;
    TestSymbol::Make(between, 507, 20);
    between.SetSwitchedBy(L"between_", false);
    std::vector<CSituatieschemaObject*> chain(symbol.GetConnectionChain().begin(), symbol.GetConnectionChain().end());
    // Between now stands directly before the group and the element one place further off, so the
    // two lists can be told apart.
    chain.insert(chain.begin() + 1, &between);
    symbol.SetConnectionChain(chain);
    using Input = std::pair<const wchar_t*, const wchar_t*>;
    for (const auto& [input, renaming] : {Input{L"230V", L"between_->10_"}, Input{L"Spanningsloos", L"old_->10_"}}) {
        symbol.inputType = input;
        symbols.renames.clear();
        // Offset 1 still means the member with id 10, now at index 2 of four, because the count
        // runs from the end. With 230V the list of the entry just before the group is renamed,
        // between_; a voltage-free input passes over it and renames the element's old_.
        symbol.NormalizeParallelGroup(1, 1, single);
        EXPECT_EQ(symbols.renames, std::vector<std::wstring>{renaming}) << testing::PrintToString(input);
    }
}

TEST_F(ParallelGroupTest, AGroupOutsideTheChainRenamesNothing) {
    bool single = true;
    Normalize({{476, L"", false}}, single);
    using Group = std::pair<std::int32_t, std::int32_t>;
    // The chain has three entries here. The first group covers it whole and leaves no entry before
    // it whose list could be renamed, the second is empty, the third starts past the last index
    // and the fourth at a negative one.
    for (auto [offset, size] : {Group{0, 3}, Group{1, 0}, Group{3, 1}, Group{-1, 1}}) {
        // Goes in as true because a group that is turned down must still reset the flag.
        single = true;
        symbols.renames.clear();
        symbol.NormalizeParallelGroup(offset, size, single);
        EXPECT_TRUE(symbols.renames.empty()) << offset << "," << size;
        EXPECT_FALSE(single);
    }
}

// A view that handles none of the questions answers each as "nothing found".
TEST(ViewWithoutAnswers, EveryQuestionFindsNothing) {
    platform::ViewMessages view;
    CSituatieschemaObject element;
    // The list goes in filled, since the default has to empty it and not merely leave the caller's
    // content alone.
    std::vector<CSituatieschemaObject*> boxes{&element};
    view.OnResolveJunctionPath(boxes);
    EXPECT_TRUE(boxes.empty());

    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer. The two
        // questions whose result is not used return a fixed 0 to fit the same signature.
        std::int32_t (*ask)(platform::ViewMessages&, std::wstring&);
        std::int32_t answer;
        const wchar_t* text;
    } cases[] = {
        // 4 would claim that a PV string feeds the element.
        {"what switches it", [](auto& v, auto& t) { return v.OnQuerySwitchingElements(5, t); }, 1, L""},
        {"direct supply", [](auto& v, auto& t) { return v.OnQueryDirectSupply(5, t); }, 0, L""},
        {"switching-device rating", [](auto& v, auto& t) { return v.OnQuerySwitchingDeviceRating(t); }, 0, L"in"},
        {"label by name",
         [](auto& v, auto& t) {
             v.OnQueryLabelByName(1, t);
             return 0;
         },
         0, L""},
        {"common label",
         [](auto& v, auto& t) {
             v.OnQueryCommonLabel(2, t);
             return 0;
         },
         0, L""},
    };
    for (const auto& c : cases) {
        // Filled beforehand to tell an emptied text from an untouched one: the rating question
        // leaves it standing, the other rows expect it cleared.
        std::wstring text = L"in";
        EXPECT_EQ(c.ask(view, text), c.answer) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    // These two defaults are not zero: a push button label still gets a width of 50, and 1 is the
    // answer with which CanBeSwitched accepts a flagged manual switch.
    EXPECT_EQ(view.OnQueryPushButtonLabelWidth(5), 50);
    EXPECT_EQ(view.OnQueryCanBeControlled(5), 1);
}

TEST(FormatMountingCode, CodesOfTheInstallationMethods) {
    struct Case {
        const wchar_t* method;
        bool inWallSymbol;
        std::wstring code;
        bool result;
    } cases[] = {
        {L"", true, L"keep", false},
        {L"In Muur In Buis", false, L"mom", false},
        {L"In Muur In Buis", true, L"\u0448o\u0448", true},
        {L"In Muur", false, L"m m", false},
        {L"In Muur", true, L"\u0448 \u0448", true},
        {L"Op Muur In Buis", true, L"\u0448o\u0448", false},
        {L"Op Muur", false, L"\u0448 \u0448", false},
        {L"Onder Grond In Buis", false, L"\u2261O", false},
        {L"Onder Grond", false, L"\u2261", false},
        {L"Luchtleiding", false, L"\u04E8", false},
        {L"In Muur, Op Muur", false, L"m m", false},
        {L"Kabelgoot", false, L"keep", false},
    };
    for (const auto& c : cases) {
        // The preset shows that an empty or unknown method leaves the caller's text alone. When
        // two methods are named, as in the row with In Muur and Op Muur, the code is that of In
        // Muur.
        std::wstring code = L"keep";
        EXPECT_EQ(FormatMountingCode(c.method, code, c.inWallSymbol), c.result) << testing::PrintToString(c.method);
        EXPECT_EQ(code, c.code) << testing::PrintToString(c.method);
    }
}

} // namespace

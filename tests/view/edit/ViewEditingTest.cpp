/*
 * Runs the view's editing operations directly on the chain fixture and reads the outcome back from
 * the elements. Links are texts of upstream ids, such as "101_102_" for a group of two, and a
 * connection chain lists an element followed by what feeds it. Operations that ask first draw on
 * scripted answers, and the questions shown are counted; calls that would change module
 * connections are recorded instead, so their order can be compared. Where a test puts link texts
 * back by hand, it rebuilds the chains before going on.
 */
#include "view/ChainFixture.h"
#include "view/RecordingConnections.h"

#include "platform/WindowMessages.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<std::int32_t>;
using platform::Answer;

class ViewEditingTest : public ChainFixture {
protected:
    // The view holds a bare pointer to a member of this class and outlives it, so the destructor
    // takes the pointer back before the member is gone.
    ViewEditingTest() { view.SetConnections(&connections); }
    ~ViewEditingTest() override { view.SetConnections(nullptr); }

    const std::wstring& Text(std::int32_t id) { return Element(id).GetSwitchedBy(); }

    // The switch starts with no circuit and no upstream, and goes in at the end of the plan's
    // list; the series test relies on that when it removes it with pop_back.
    Switch& NewSwitch(std::int32_t id, std::int32_t kind) {
        Switch& added = Set(plan().Switches().emplace_back(), id, kind, L"Schakelaar", L"", L"");
        added.SetPageIndex(0);
        return added;
    }

    // Keeps the order of the elements, so a comparison checks their sequence as well as their
    // membership.
    Ids IdsOf(const std::vector<CQuorvantelixDraw*>& elements) {
        Ids ids;
        for (const CQuorvantelixDraw* e : elements) {
            ids.push_back(e->GetId());
        }
        return ids;
    }

    testing_support::ScriptedUi ui;
    RecordingConnections connections;
    // Declared last and therefore destroyed first, while the scripted answers and the recorder
    // still exist.
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

TEST_F(ViewEditingTest, LightPointsOfACircuitAreTakenAlongFromEveryPlan) {
    view.SituatieSchemaPages.emplace_back();
    SituatieSchemaData& upstairs = view.SituatieSchemaPages.back();
    upstairs.Load(project.name, L"Verdiep", false);
    // Same circuit as 200, 201 and 202 but on the second plan, so it is found only if the search
    // covers more than one page.
    Set(upstairs.LightPoints().emplace_back(), 210, 405, L"Lichtpunt", L"K1:A1", L"101_102_");
    upstairs.SetPageIndex(1);
    const std::wstring asked =
        L"Er zitten meerdere lichtpunten op kring K1:A1. Wilt u al deze lichtpunten mee wijzigen?";

    struct Case {
        const char* name;
        Ids start;
        bool silent;
        std::vector<Answer> answers;
        Ids expected;
        std::size_t questions;
    };
    // The expected ids begin with the starting elements in their given order, followed by those
    // taken along. In the fourth row a second question would meet the Yes and pull in 202 and 210;
    // the unchanged pair shows that the first No settles the whole circuit.
    const Case cases[] = {
        {"silent: all of the circuit, no question", {200}, true, {}, {200, 201, 202, 210}, 0},
        {"Yes: all of the circuit", {200}, false, {Answer::Yes}, {200, 201, 202, 210}, 1},
        {"No: none taken along", {200}, false, {Answer::No}, {200}, 1},
        {"one question for two members of one circuit", {201, 200}, false, {Answer::No, Answer::Yes}, {201, 200}, 1},
        {"a circuit with no other light point asks nothing", {203}, false, {}, {203}, 0},
        {"no circuit designation: never taken along", {204}, true, {}, {204}, 0},
        {"not a light point", {103}, false, {}, {103}, 0},
    };
    for (const Case& c : cases) {
        // The scripted interface lives as long as the test, so questions and unused answers of one
        // row must not reach the next.
        ui.shown.clear();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        std::vector<CQuorvantelixDraw*> elements;
        for (std::int32_t id : c.start) {
            elements.push_back(&Element(id));
        }
        // The list is both input and result: the operation appends to it in place.
        view.ConfirmCircuitLightPointsChange(elements, c.silent);
        EXPECT_EQ(IdsOf(elements), c.expected) << c.name;
        // Stops the test on a wrong count, because front() below needs at least one question.
        ASSERT_EQ(ui.shown.size(), c.questions) << c.name;
        if (c.questions > 0) {
            EXPECT_EQ(ui.shown.front().text, asked) << c.name;
        }
    }
}

TEST_F(ViewEditingTest, AParallelSwitchJoinsItsTwinsGroupInEveryChain) {
    NewSwitch(109, 477);
    // The existing twin comes first, the new switch second. Light points that held "101_102_" get
    // "109_" appended, and 109 copies the twin's own feed "100_".
    view.AddSwitchInParallel(Element(101), Element(109));
    // The group of the light points' circuit, on each of them, once.
    for (std::int32_t id : {200, 201, 202}) {
        EXPECT_EQ(Text(id), L"101_102_109_") << id;
    }
    EXPECT_EQ(Text(109), L"100_") << "fed like its twin";
    // The chain names the whole group before its feed, and 100 appears once although it feeds more
    // than one member.
    EXPECT_EQ(ChainIds(201), (Ids{201, 101, 102, 109, 100}));
    EXPECT_EQ(Text(203), L"103_") << "its chain does not pass the twin";
    EXPECT_EQ(Text(100), L"10_");

    // Again: every chain already holds the new switch.
    view.AddSwitchInParallel(Element(101), Element(109));
    for (std::int32_t id : {200, 201, 202}) {
        EXPECT_EQ(Text(id), L"101_102_109_") << id << " lists the new switch once";
    }
}

TEST_F(ViewEditingTest, AParallelSwitchBesideALoneSwitchMakesAGroup) {
    NewSwitch(120, 476);
    // Light point 203 held "103_" alone, so the group comes into being here: its text becomes
    // "103_120_", and 120 takes over the "11_" that feeds 103.
    view.AddSwitchInParallel(Element(103), Element(120));
    EXPECT_EQ(Text(203), L"103_120_");
    EXPECT_EQ(Text(120), L"11_");
    EXPECT_EQ(ChainIds(203), (Ids{203, 103, 120, 11}));
}

TEST_F(ViewEditingTest, ASeriesSwitchGoesInAtThePlaceOfItsKind) {
    struct Case {
        const char* name;
        std::int32_t switched;
        std::int32_t kind;
        Ids expected;
    };
    // Without 121 the chains are 203, 103, 11 and 200, 101, 102, 100. The one-way switch lands
    // between 103 and its feed 11; the two-way switch lands between the light point and the group
    // 101, 102.
    const Case cases[] = {
        {"a one-way switch above the last free switch", 203, 476, {203, 103, 121, 11}},
        {"a two-way switch right above a light point on a group", 200, 477, {200, 121, 101, 102, 100}},
    };
    for (const Case& c : cases) {
        Switch& added = NewSwitch(121, c.kind);
        std::vector<CSituatieschemaObject*> switchedChain;
        std::vector<CSituatieschemaObject*> newChain;
        view.BuildConnectionChain(Element(c.switched), switchedChain, false);
        view.BuildConnectionChain(added, newChain, false);
        // Saved before the insertion, which rewrites the upstream texts of chain entries.
        std::vector<std::wstring> before;
        for (const CSituatieschemaObject* entry : switchedChain) {
            before.push_back(entry->GetSwitchedBy());
        }
        view.InsertSwitchInSeries(switchedChain, newChain);
        EXPECT_EQ(ChainIds(c.switched), c.expected) << c.name;
        // The next case starts from the fixture's texts.
        for (std::size_t i = 0; i < switchedChain.size(); ++i) {
            switchedChain[i]->SetSwitchedBy(before[i], false);
        }
        // The new switch is the last in the list. Texts and switch are both put back before the
        // rebuild, or the chains of the next row would still run through 121.
        plan().Switches().pop_back();
        view.RebuildAllConnectionChains();
    }
}

TEST_F(ViewEditingTest, ElementsSwitchedThroughAnElementAreListedSortedOnce) {
    std::wstring list;
    // Passed in as an id and changed by the call: 102 shares the group "101_102_" with switch 101,
    // so it comes back as 1. In the second half 103 is not in such a group and keeps its value.
    std::int32_t reference = 102;
    EXPECT_TRUE(view.AddIfSwitchedThrough(Element(201), 101, list, false, reference));
    EXPECT_TRUE(view.AddIfSwitchedThrough(Element(200), 101, list, false, reference));
    EXPECT_TRUE(view.AddIfSwitchedThrough(Element(100), 10, list, true, reference));
    EXPECT_FALSE(view.AddIfSwitchedThrough(Element(203), 101, list, false, reference));
    // 200 and 201 sit on the same circuit, so its name is entered once. 203 is refused because its
    // chain, 103 and 11, does not pass 101.
    EXPECT_EQ(list, L"K1:A1;");
    EXPECT_EQ(reference, 1) << "the reference stands in the group of the switch";

    // The calls add to whatever the list already holds, so it is emptied before the panels.
    list.clear();
    reference = 103;
    EXPECT_TRUE(view.AddIfSwitchedThrough(Element(502), 12, list, false, reference));
    EXPECT_TRUE(view.AddIfSwitchedThrough(Element(500), 12, list, false, reference));
    EXPECT_EQ(list, L"K1:C_1;K1:C_2;") << "panels by inverter and string";
    EXPECT_EQ(reference, 103);
}

TEST_F(ViewEditingTest, AMeterOrTransformerFeedingNothingIsReleased) {
    Accessory& cabinet = static_cast<Accessory&>(Element(400));
    // Refills the four fields before a release, since a release that keeps the element may have
    // blanked them.
    auto dress = [&] {
        cabinet.SetCircuitName(L"K1:A3", false);
        cabinet.SetLabel(L"kWh1", false);
        cabinet.SetOption(L"400V");
        cabinet.SetSwitchedBy(L"10_", false);
    };
    dress();
    // False means the element stays, yet its circuit, label, option and feed are cleared because
    // nothing hangs on it any more.
    EXPECT_FALSE(view.ReleaseIfUnused(cabinet)) << "placed: kept";
    EXPECT_EQ(cabinet.GetCircuitName(), L"");
    EXPECT_EQ(cabinet.GetLabel(), L"");
    EXPECT_EQ(cabinet.GetOption(), L"");
    EXPECT_EQ(cabinet.GetSwitchedBy(), L"");

    dress();
    // One element naming "400_" as its feed is enough to count as use, and then the fields are
    // left untouched.
    Element(203).SetSwitchedBy(L"400_", false);
    EXPECT_FALSE(view.ReleaseIfUnused(cabinet)) << "still feeds a light point";
    EXPECT_EQ(cabinet.GetLabel(), L"kWh1");
    Element(203).SetSwitchedBy(L"103_", false);

    cabinet.SetTypeName(L"kWh Teller", false);
    // True tells the caller to delete the element; the method itself neither removes it nor clears
    // its fields, so the label is still there.
    EXPECT_TRUE(view.ReleaseIfUnused(cabinet)) << "a kWh meter is deleted";
    EXPECT_EQ(cabinet.GetLabel(), L"kWh1");
    cabinet.SetTypeName(L"Tellerkast", false);
    // Points of -1, -1 mark the cabinet as not drawn on a plan.
    cabinet.SetPoints({-1, -1}, {-1, -1}, false, false);
    EXPECT_TRUE(view.ReleaseIfUnused(cabinet)) << "unplaced: deleted";
}

TEST_F(ViewEditingTest, ModulesLeaveABusOnlyAfterOneYes) {
    SELVElement& input = static_cast<SELVElement&>(Element(41));
    // Three modules hang on the bus, but only 41 is given an input type and supply here, and it is
    // the one that also gets disconnected.
    input.SetConnectedTo(L"D1:1", false);
    input.SetInputType(L"230V", false);
    input.SetInputSupply(L"D1:1");
    static_cast<SELVElement&>(Element(44)).SetConnectedTo(L"D1:1", false);
    static_cast<SELVElement&>(Element(45)).SetConnectedTo(L"D1:1", false);

    ui.answers = {Answer::No};
    // A No must come back before any connection is touched.
    EXPECT_FALSE(view.ReleaseModulesOnBus(L"D1:1"));
    EXPECT_TRUE(connections.calls.empty());

    ui.answers = {Answer::Yes};
    EXPECT_TRUE(view.ReleaseModulesOnBus(L"D1:1"));
    // Compared in order: the supply links of both modules are updated before 41 is disconnected.
    const std::vector<std::string> expected = {
        "UpdateModuleSupplyLinks 41 -",
        "UpdateModuleSupplyLinks 44 -", // 45 is the second channel of the module
        "DisconnectElement 41",
    };
    EXPECT_EQ(connections.calls, expected);
    EXPECT_EQ(ui.shown.size(), 2u) << "one question per release";
    EXPECT_TRUE(ui.shown.back().text.starts_with(L"Deze component van de bus halen zal de volledige configuratie"));

    connections.calls.clear();
    // An empty name and a bus without modules both count as released, with no question and no
    // call.
    EXPECT_TRUE(view.ReleaseModulesOnBus(L""));
    EXPECT_TRUE(view.ReleaseModulesOnBus(L"D1:9"));
    EXPECT_TRUE(connections.calls.empty());
    EXPECT_EQ(ui.shown.size(), 2u);
}

TEST_F(ViewEditingTest, NamesInUseAreViaReferencesAndLinkedNames) {
    // Two kinds of reference are set up, a module's bus link and an accessory's linked name;
    // either one makes a name count as used.
    static_cast<SELVElement&>(Element(44)).SetConnectedTo(L"D1:1", false);
    static_cast<Accessory&>(Element(401)).SetLinkedName(L"K1:A");
    EXPECT_TRUE(view.IsNameReferenced(L"D1:1"));
    EXPECT_TRUE(view.IsNameReferenced(L"K1:A"));
    EXPECT_FALSE(view.IsNameReferenced(L"K1:B"));
    EXPECT_FALSE(view.IsNameReferenced(L"")) << "an empty reference names nothing";
}

TEST_F(ViewEditingTest, NewJunctionBoxesAndBoxSwitchesTakeTheNextNumber) {
    Accessory& first = Set(plan().Accessories().emplace_back(), 402, 845, L"Aftakdoos", L"", L"");
    view.NameNewJunctionBox(first);
    EXPECT_EQ(first.GetLabel(), L"AFT1");
    // Leaves a gap at 2. The next box gets AFT4, one above the highest number, rather than the
    // free AFT2.
    first.SetLabel(L"AFT3", false);
    Accessory& next = Set(plan().Accessories().emplace_back(), 403, 845, L"Aftakdoos", L"", L"");
    view.NameNewJunctionBox(next);
    EXPECT_EQ(next.GetLabel(), L"AFT4");

    // Numbers run separately for each prefix: SCK3 leads to SCK4 and DIS2 to DIS3, while MSC has
    // no earlier label and starts at 1. Kind 476 gets a bare number.
    Set(k2().Switches().emplace_back(), 23, 641, L"Tijdschakelaar", L"", L"").SetLabel(L"SCK3", false);
    Element(35).SetLabel(L"DIS2", false);
    struct Case {
        std::int32_t kind;
        const wchar_t* expected;
    };
    for (const Case& c : {Case{641, L"SCK4"}, Case{813, L"DIS3"}, Case{800, L"MSC1"}, Case{476, L"1"}}) {
        // The test does not add this switch to a box, so a label given in one row cannot raise the
        // number in the next.
        Switch boxSwitch;
        boxSwitch.SetKindId(c.kind, false, false);
        view.NameNewBoxSwitch(boxSwitch);
        EXPECT_EQ(boxSwitch.GetLabel(), c.expected) << c.kind;
    }
}

} // namespace

/*
 * Adds, removes, undoes and renumbers the symbols of a plan page and checks what each step leaves
 * in the family lists, the undo history and the plan. Symbols are built loose by New and handed to
 * AddSymbol, which gives them an id, files them under their family and puts a copy in the step
 * being built. That step has to be committed before Undo can take it back. The last two tests
 * leave the history aside and check how RenewCopiedPage turns a loaded or hand-built page into one
 * with ids and switch groups of its own.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/SituationPlanFixture.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Ids come in list order, so a comparison checks the position of each symbol as well as its
// presence.
template <typename T> std::vector<std::int32_t> IdsOf(const std::list<T>& elements) {
    std::vector<std::int32_t> ids;
    for (const T& e : elements) {
        ids.push_back(e.GetId());
    }
    return ids;
}

template <typename T> std::vector<std::wstring> LabelsOf(const std::list<T>& elements) {
    std::vector<std::wstring> labels;
    for (const T& e : elements) {
        labels.push_back(e.GetLabel());
    }
    return labels;
}

class SituatieSchemaDataSymbolsTest : public SituationPlanTest {
protected:
    // A symbol of the class and kind as the view places it on page 0.
    template <typename Symbol> static Symbol New(std::int32_t kind, const std::wstring& label = L"") {
        // The symbol is left without an id, since AddSymbol assigns one. For a class that does not
        // derive from CSituatieschemaObject the label is dropped without notice, as the
        // compile-time test below leaves the call out.
        Symbol s;
        s.SetKindId(kind, false, false);
        if constexpr (std::is_base_of_v<CSituatieschemaObject, Symbol>) {
            s.SetLabel(label, false);
        }
        s.SetPageIndex(0);
        return s;
    }

    // The step that collects entries until the next commit. It is empty again after a commit,
    // which the tests use to tell committed changes from waiting ones.
    const AtomicUndo& Building() { return History().BuildingStep(); }
};

} // namespace

// One counter serves all families: the ids follow the order of the calls, not the lists. The plug
// added first gets 1 and the one added last gets 8, though it is only the second plug. The return
// value is the position in the family's own list, hence 0 for seven of the calls and 1 for the
// last.
TEST_F(SituatieSchemaDataSymbolsTest, AddingGivesAFreshIdAndAppendsToTheFamilysList) {
    Plug plug = New<Plug>(406);
    EXPECT_EQ(page.AddSymbol(plug, true), 0);
    // AddSymbol writes the new id into the caller's object too, so the caller can go on using it
    // to name the symbol.
    EXPECT_EQ(plug.GetId(), 1);
    Machine machine = New<Machine>(449);
    EXPECT_EQ(page.AddSymbol(machine, true), 0);
    Accessory bell = New<Accessory>(524);
    EXPECT_EQ(page.AddSymbol(bell, true), 0);
    Omvormer inverter = New<Omvormer>(836);
    EXPECT_EQ(page.AddSymbol(inverter, true), 0);
    Alarm alarm = New<Alarm>(745);
    EXPECT_EQ(page.AddSymbol(alarm, true), 0);
    LightPoint light = New<LightPoint>(407);
    EXPECT_EQ(page.AddSymbol(light, true), 0);
    Telecom telecom = New<Telecom>(Telecom::kKind);
    EXPECT_EQ(page.AddSymbol(telecom, true), 0);
    Plug second = New<Plug>(433);
    EXPECT_EQ(page.AddSymbol(second, false), 1);

    EXPECT_EQ(IdsOf(page.Plugs()), (std::vector<std::int32_t>{1, 8}));
    EXPECT_EQ(IdsOf(page.Machines()), std::vector<std::int32_t>{2});
    EXPECT_EQ(IdsOf(page.Accessories()), std::vector<std::int32_t>{3});
    EXPECT_EQ(IdsOf(page.Inverters()), std::vector<std::int32_t>{4});
    EXPECT_EQ(IdsOf(page.Alarms()), std::vector<std::int32_t>{5});
    EXPECT_EQ(IdsOf(page.LightPoints()), std::vector<std::int32_t>{6});
    EXPECT_EQ(IdsOf(page.Telecoms()), std::vector<std::int32_t>{7});
    EXPECT_EQ(plan.chainRebuilds, 8);
    // Seven committed additions; the eighth waits in the step being built.
    EXPECT_EQ(History().StepCount(), 7);
    ASSERT_EQ(Building().Size(), 1);
    EXPECT_EQ(Building().ActionAt(0), L"d");
    EXPECT_EQ(Building().CopyAt(0).GetId(), 8);
    // The copy in the history keeps the class of the symbol. Held as a plain base object it would
    // lose the fields of a plug, and a redo could not bring them back.
    EXPECT_NE(dynamic_cast<const Plug*>(&Building().CopyAt(0)), nullptr);
}

// The links passed in are overwritten by the switch's own id and an underscore: id 1 gives "1_".
// The caller's object, the one in the list and the copy in the undo step must agree, or a redo
// would bring back a switch tied to 40 and 41.
TEST_F(SituatieSchemaDataSymbolsTest, ANewSwitchFormsAGroupOfItsOwn) {
    Switch s = New<Switch>(476);
    s.SetLinks(L"40_41_", false);
    ASSERT_EQ(page.AddSymbol(s, false), 0);
    EXPECT_EQ(s.GetLinks(), L"1_");
    EXPECT_EQ(page.Switches().front().GetLinks(), L"1_");
    ASSERT_EQ(Building().Size(), 1);
    EXPECT_EQ(dynamic_cast<const Switch&>(Building().CopyAt(0)).GetLinks(), L"1_");
    // Its own list was written with recording suspended: no snapshot of it.
    EXPECT_TRUE(plan.snapshots.empty());
    EXPECT_FALSE(UndoRecordingSuspended);
}

// The id is drawn before the kind is looked at, so a refused symbol still uses one up. A refusal
// shows as -1, and neither the history nor the chains are touched.
TEST_F(SituatieSchemaDataSymbolsTest, AKindOfNoFamilyIsNotAddedButGetsItsId) {
    CQuorvantelixDraw device;
    device.SetKindId(430, false, false);
    EXPECT_EQ(page.AddSymbol(device, true), -1);
    EXPECT_EQ(device.GetId(), 1);
    // An object not of its family's class is refused the same way.
    CQuorvantelixDraw plain;
    // Kind 406 is accepted for a Plug in the other tests. Here the object is a bare base object,
    // so kind and class both have to fit.
    plain.SetKindId(406, false, false);
    EXPECT_EQ(page.AddSymbol(plain, true), -1);
    EXPECT_TRUE(page.Plugs().empty());
    EXPECT_TRUE(Building().IsEmpty());
    EXPECT_EQ(History().StepCount(), 0);
    EXPECT_EQ(plan.chainRebuilds, 0);
}

// The arguments are the PV string, the switch links, the circuit and the page index. Corners at
// -1,-1 mean the panel has no place on the plan yet. The entry waits in the step being built, so
// the caller has to commit it.
TEST_F(SituatieSchemaDataSymbolsTest, AnAddedSolarPanelIsUnplacedOnItsCircuitAndNotCommitted) {
    EXPECT_EQ(page.AddSolarPanel(L"Zuid", L"16_", L"A:G1", 0), 0);
    const SolarPanel& panel = page.SolarPanels().front();
    EXPECT_EQ(panel.GetKindId(), CQuorvantelixDraw::kKindSolarPanel);
    EXPECT_EQ(panel.GetCorner(0), (platform::Point{-1, -1}));
    EXPECT_EQ(panel.GetCorner(3), (platform::Point{-1, -1}));
    EXPECT_EQ(panel.GetCircuitName(), L"A:G1");
    EXPECT_EQ(panel.GetPvString(), L"Zuid");
    EXPECT_EQ(panel.GetSwitchedBy(), L"16_");
    EXPECT_EQ(panel.GetPageIndex(), 0);
    EXPECT_EQ(panel.GetId(), 1);
    EXPECT_EQ(History().StepCount(), 0);
    ASSERT_EQ(Building().Size(), 1);
    EXPECT_EQ(Building().ActionAt(0), L"d");
}

// Two committed additions are two steps, taken back last one first. Redo puts back the recorded
// symbols with their ids 1 and 2 and draws no fresh ones, so references by id stay valid.
TEST_F(SituatieSchemaDataSymbolsTest, UndoingAnAdditionRemovesItAndRedoAppendsItAgain) {
    for (const wchar_t* label : {L"A", L"B"}) {
        Plug plug = New<Plug>(406, label);
        page.AddSymbol(plug, true);
    }
    History().Undo(false);
    EXPECT_EQ(LabelsOf(page.Plugs()), std::vector<std::wstring>{L"A"});
    History().Undo(false);
    EXPECT_TRUE(page.Plugs().empty());
    History().Redo();
    History().Redo();
    EXPECT_EQ(LabelsOf(page.Plugs()), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(IdsOf(page.Plugs()), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(SituatieSchemaDataSymbolsTest, UndoingARemovalAppendsTheSymbolAtTheEnd) {
    for (const wchar_t* label : {L"A", L"B", L"C"}) {
        Switch s = New<Switch>(476, label);
        page.AddSymbol(s, true);
    }
    // The symbol passed in only tells the family, the index tells which one goes: the front switch
    // A is passed, yet B at index 1 is removed.
    page.DeleteSymbol(page.Switches().front(), 1);
    EXPECT_EQ(LabelsOf(page.Switches()), (std::vector<std::wstring>{L"A", L"C"}));
    // Three additions and one removal, each with one rebuild.
    EXPECT_EQ(plan.chainRebuilds, 4);
    // A removal never commits the step itself.
    ASSERT_EQ(Building().Size(), 1);
    EXPECT_EQ(Building().ActionAt(0), L"a");
    History().Commit(true);
    History().Undo(false);
    // The old position is not recorded: A, B, C without B is A, C, and undo appends B behind C.
    // Nothing may rely on list positions staying the same across an undo.
    EXPECT_EQ(LabelsOf(page.Switches()), (std::vector<std::wstring>{L"A", L"C", L"B"}));
    History().Redo();
    EXPECT_EQ(LabelsOf(page.Switches()), (std::vector<std::wstring>{L"A", L"C"}));
}

TEST_F(SituatieSchemaDataSymbolsTest, UndoingAChangeExchangesTheValueSets) {
    Alarm alarm = New<Alarm>(745, L"old");
    page.AddSymbol(alarm, true);
    // The reference stays good through undo and redo because the values are exchanged inside the
    // list element, which is neither removed nor replaced.
    Alarm& stored = page.Alarms().front();
    stored.SetLabel(L"new", false);
    stored.SetAddress(L"12");
    History().Commit(true);
    // Both changes were made before one commit, so a single undo takes back label and address
    // together.
    History().Undo(false);
    EXPECT_EQ(stored.GetLabel(), L"old");
    EXPECT_EQ(stored.GetAddress(), L"");
    History().Redo();
    EXPECT_EQ(stored.GetLabel(), L"new");
    EXPECT_EQ(stored.GetAddress(), L"12");
    // A second undo after the redo shows that the exchange leaves the entry usable: each pass puts
    // the other set of values back into it.
    History().Undo(false);
    EXPECT_EQ(stored.GetLabel(), L"old");
    EXPECT_EQ(page.Alarms().size(), 1u);
}

// Symbols are found by id, and 99 is on no symbol of the page. Such an entry changes neither the
// page nor the entry itself, which is why the stranger's label is checked as well.
TEST_F(SituatieSchemaDataSymbolsTest, EntriesOfAbsentSymbolsAndIndexesOutsideTheListsDoNothing) {
    Plug plug = New<Plug>(406, L"kept");
    page.AddSymbol(plug, true);
    Plug stranger = New<Plug>(406, L"stranger");
    stranger.SetId(99, false);
    page.ApplyUndoEntry(stranger, false, true);
    page.ApplyUndoEntry(stranger, false, false);
    EXPECT_EQ(LabelsOf(page.Plugs()), std::vector<std::wstring>{L"kept"});
    EXPECT_EQ(stranger.GetLabel(), L"stranger");
    CQuorvantelixDraw device;
    device.SetKindId(430, false, false);
    page.ApplyUndoEntry(device, true, false);

    // Counted here so that only the deletions below are measured. With one plug the sole valid
    // index is 0, so 1 lies just past the end and -1 just before the start.
    const std::int32_t rebuilds = plan.chainRebuilds;
    page.DeleteSymbol(plug, 1);
    page.DeleteSymbol(plug, -1);
    EXPECT_EQ(page.Plugs().size(), 1u);
    EXPECT_TRUE(Building().IsEmpty());
    EXPECT_EQ(plan.chainRebuilds, rebuilds);
    // A kind of no family removes nothing but still has the chains rebuilt.
    page.DeleteSymbol(device, 0);
    EXPECT_EQ(plan.chainRebuilds, rebuilds + 1);
    EXPECT_TRUE(Building().IsEmpty());
}

// The outlet gets id 1 and the three appliances get 2, 3 and 4. Removing 2 must rebuild the region
// of 3, which shares its outlet, and leave that of 4 alone.
TEST_F(SituatieSchemaDataSymbolsTest, RemovingAnApplianceRebuildsTheRegionsOfTheOthersOnItsOutlet) {
    Plug outlet = New<Plug>(406);
    page.AddSymbol(outlet, true);
    for (std::int32_t i = 0; i < 3; ++i) {
        Machine m = New<Machine>(441);
        m.SetPoints({100, 100}, {125, 100}, true, false);
        page.AddSymbol(m, true);
    }
    // Looks up by position at the moment of the call. After the removal machine(0) is therefore
    // appliance 3 and machine(1) is appliance 4.
    auto machine = [&](std::size_t i) -> Machine& { return *std::next(page.Machines().begin(), std::ptrdiff_t(i)); };
    // Appliances 2 and 3 hang on the outlet, appliance 4 on none.
    plan.feedingOutlet = {{2, 1}, {3, 1}};
    const platform::Rect far{900, 700, 910, 710};
    // A region far from the symbols, which stand at 100 to 125, marks both appliances as stale: a
    // hit at 900,700 later means the region was not rebuilt.
    machine(1).SetRegion(platform::Region::FromRect(far));
    machine(2).SetRegion(platform::Region::FromRect(far));
    // Adding the appliances may have asked the plan as well. Cleared here, the first question left
    // is the one of the removal.
    plan.feedingAsked.clear();

    page.DeleteSymbol(machine(0), 0);
    // Asked about the removed appliance first, while it stood in its list.
    ASSERT_FALSE(plan.feedingAsked.empty());
    EXPECT_EQ(plan.feedingAsked.front(), 2);
    EXPECT_EQ(IdsOf(page.Machines()), (std::vector<std::int32_t>{3, 4}));
    EXPECT_FALSE(machine(0).HitTest({900, 700}));
    // A copy rebuilt by hand gives the region to expect, so the test needs no fixed coordinates
    // for it.
    Machine rebuilt(machine(0));
    rebuilt.RebuildHitRegion();
    EXPECT_EQ(machine(0).GetRegionBox(), rebuilt.GetRegionBox());
    EXPECT_FALSE(machine(0).GetRegionBox().IsEmpty());
    EXPECT_TRUE(machine(1).HitTest({900, 700}));
}

TEST_F(SituatieSchemaDataSymbolsTest, ACopiedPageGetsFreshIdsAndLosesItsCircuitTies) {
    UndoRecordingEnabled = false;
    project.Write("Situatieschema_A.txt", testing_support::ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests" /
                                                                     "pages" / "data" / "Situatieschema_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"A", false));
    // Goes in as the last appliance number used and comes back raised: the general appliance gets
    // 6, the other one gets -1 and uses up no number.
    std::int32_t counter = 5;
    page.RenewCopiedPage(counter, 1);

    std::set<std::int32_t> ids;
    // Collecting into a set makes a repeated id show as a smaller count. The source page holds 19
    // symbols and one is dropped, so 18 different ids must remain, each above the 19 the source
    // used.
    auto collect = [&](const auto& list) {
        for (const auto& e : list) {
            EXPECT_GT(e.GetId(), 19);
            EXPECT_EQ(e.GetPageIndex(), 1);
            ids.insert(e.GetId());
        }
    };
    collect(page.Plugs());
    collect(page.LightPoints());
    collect(page.Machines());
    collect(page.Switches());
    collect(page.Telecoms());
    collect(page.Accessories());
    collect(page.Inverters());
    collect(page.Alarms());
    collect(page.SolarPanels());
    // The unplaced meter cabinet stays with the source page.
    EXPECT_EQ(ids.size(), 18u);
    EXPECT_EQ(page.Accessories().size(), 1u);

    // Fresh ids are drawn list by list: outlets, lights, accessories, inverters, appliances, switches, ...
    EXPECT_EQ(IdsOf(page.Plugs()), (std::vector<std::int32_t>{20, 21, 22}));
    // Three outlets take 20 to 22 and two light points 23 and 24, so the door bell gets 25. The
    // dropped meter cabinet draws no id.
    EXPECT_EQ(IdsOf(page.Accessories()), std::vector<std::int32_t>{25});
    EXPECT_EQ(IdsOf(page.Inverters()), (std::vector<std::int32_t>{26, 27, 28}));
    EXPECT_EQ(IdsOf(page.Switches()), (std::vector<std::int32_t>{31, 32, 33}));
    EXPECT_EQ(IdsOf(page.Telecoms()), std::vector<std::int32_t>{36});

    EXPECT_EQ(page.Plugs().front().GetCircuitName(), L"");
    EXPECT_EQ(page.Plugs().front().GetLabel(), L"Keuken");
    const Accessory& bell = page.Accessories().front();
    EXPECT_EQ(bell.GetCircuitName(), L"");
    EXPECT_EQ(bell.GetController(), L"");
    for (const Omvormer& inverter : page.Inverters()) {
        EXPECT_EQ(inverter.GetStringCount(), 0);
        EXPECT_EQ(inverter.GetCircuitName(), L"");
    }
    // The general appliance numbers on from the view's counter.
    EXPECT_EQ(page.Machines().front().GetApplianceNumber(), 6);
    EXPECT_EQ(page.Machines().back().GetApplianceNumber(), -1);
    EXPECT_EQ(counter, 6);
    const Alarm& detector = page.Alarms().front();
    const Alarm& battery = page.Alarms().back();
    // The detector keeps its option because it belongs to the symbol itself. The battery loses the
    // inverter name and the power, which tie it to the source page.
    EXPECT_EQ(detector.GetOption(), L"Rook");
    EXPECT_EQ(battery.GetInverterName(), L"");
    EXPECT_EQ(battery.GetBatteryPower(), L"");
    EXPECT_EQ(page.Telecoms().front().GetLabel(), L"Bureau");
    EXPECT_EQ(page.SolarPanels().front().GetPvString(), L"");
    EXPECT_EQ(page.SolarPanels().front().GetCircuitName(), L"");

    // The group of two carries both new ids; the lone switch its own.
    std::vector<std::wstring> links;
    for (const Switch& s : page.Switches()) {
        links.push_back(s.GetLinks());
        EXPECT_EQ(s.GetCircuitName(), L"");
        EXPECT_TRUE(s.GetConnectionChain().empty());
    }
    EXPECT_EQ(links, (std::vector<std::wstring>{L"31_32_", L"31_32_", L"33_"}));
}

TEST_F(SituatieSchemaDataSymbolsTest, ACopiedGroupKeepsItsOrderWhenItsSecondSwitchStandsFirst) {
    UndoRecordingEnabled = false;
    for (std::int32_t id : {9, 8, 10}) {
        // Put straight into the list, because AddSymbol would replace both the id and the links.
        Switch& s = page.Switches().emplace_back();
        s.SetKindId(477, false, false);
        s.SetId(id, false);
        // 12 names no switch of the page: it is left out of the group.
        s.SetLinks(id == 10 ? L"10_" : L"8_12_9_", false);
    }
    // Raises the counter past the missing 12, so the fresh ids start at 13 and none of them equals
    // an old number in the links.
    RaiseElementId(12);
    std::int32_t counter = 0;
    page.RenewCopiedPage(counter, 0);
    // Fresh ids follow the list: 9 became 13, 8 became 14, 10 became 15.
    std::vector<std::wstring> links;
    for (const Switch& s : page.Switches()) {
        links.push_back(s.GetLinks());
    }
    // Order comes from the links, not from the list: in "8_12_9_" the 8 becomes 14, 12 drops out
    // and 9 becomes 13, giving "14_13_" for both switches of the group.
    EXPECT_EQ(links, (std::vector<std::wstring>{L"14_13_", L"14_13_", L"15_"}));
}

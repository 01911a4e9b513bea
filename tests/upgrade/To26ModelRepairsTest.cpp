/*
 * Tests the repairs that the step to 26 makes on a project held in memory. Model wraps a
 * ProjectTranslator whose pages the tests fill by hand; the records refer to each other by id,
 * through switched-by paths such as "11_2_" and link lists such as "12_15_".
 * RebuildAllConnectionChains turns the paths into chains of record pointers, and the completeness
 * check, the input-module repair and the syncing of linked switches are tested on chains built
 * that way first. Moving accessories, snapping to the grid and repairing protection fields are
 * called without a rebuild.
 */
#include "upgrade/to26/ProjectTranslator.h"

#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace TranslateTo26;

namespace {

// A translator with one page of each kind but plans, filled by the tests.
struct Model {
    // Makes one page of each of the three kinds, a situation plan included, so that Plan(), Box()
    // and Panel() have a first page to return.
    Model() {
        translator.SituationPages().emplace_back();
        translator.BoxPages().emplace_back();
        translator.SELVPages().emplace_back();
    }
    // Adds empty plans until index exists, so Plan(1) on a new model makes the second plan. A test
    // may name a later plan first and still gets the earlier ones in front of it.
    SituatieSchemaData& Plan(std::size_t index = 0) {
        while (translator.SituationPages().size() <= index) {
            translator.SituationPages().emplace_back();
        }
        return *std::next(translator.SituationPages().begin(), static_cast<std::ptrdiff_t>(index));
    }
    BoxData& Box() { return translator.BoxPages().front(); }
    SELVData& Panel() { return translator.SELVPages().front(); }

    // The record is made at the end of its list. The reference stays good while others are added,
    // since a std::list does not move its elements, and ends when the record is erased.
    template <typename T> T& Add(std::list<T>& list, std::int32_t id, std::int32_t kind, const std::wstring& by) {
        T& record = list.emplace_back();
        record.SetId(id);
        record.SetKindId(kind);
        record.SetSwitchedBy(by);
        return record;
    }

    // Gives a chain as ids, with the record's own id first. A contactor that was reached through
    // its contact shows the contact's id.
    std::vector<std::int32_t> ChainIds(const CSituatieschemaObject& record) {
        std::vector<std::int32_t> ids;
        for (const CSituatieschemaObject* r : record.Chain()) {
            ids.push_back(r->GetId());
        }
        return ids;
    }

    ProjectTranslator translator;
};

using Ids = std::vector<std::int32_t>;

} // namespace

// Breaker, box switch and contactor stand in the box and the rest on a plan, so the paths cross
// pages by id. The plug shows the plain walk: its "2_" gives 2, the "1_" of 2 gives 1, and the
// empty path of 1 ends the chain at 10, 2, 1.
TEST(To26ModelRepairs, BuildChainsUpstreamAlongTheSwitchedByPaths) {
    Model m;
    CProtectObject& breaker = m.Add(m.Box().ProtectionDevices(), 1, 432, L"");
    Switch& boxSwitch = m.Add(m.Box().Switches(), 2, 800, L"1_");
    // Component and contact are two records with an id and a path each. The path is on the contact
    // here, so a walk that went on from the component itself would stop at it and not reach 2 and
    // 1.
    ExternalElement& contactor = m.Add(m.Box().OtherComponents(), 3, 635, L"");
    contactor.Contact().SetId(30);
    contactor.Contact().SetSwitchedBy(L"2_");
    Plug& plug = m.Add(m.Plan().Plugs(), 10, 406, L"2_");
    Switch& wall = m.Add(m.Plan().Switches(), 11, 476, L"30_");
    LightPoint& lamp = m.Add(m.Plan().LightPoints(), 12, 405, L"11_");
    LightPoint& loose = m.Add(m.Plan().LightPoints(), 13, 405, L"");
    LightPoint& twoTokens = m.Add(m.Plan().LightPoints(), 14, 405, L"11_2_");
    LightPoint& noUnderscore = m.Add(m.Plan().LightPoints(), 15, 405, L"11");
    // A loop of two switches that never reaches a chain end.
    Switch& a = m.Add(m.Plan().Switches(), 20, 476, L"21_");
    m.Add(m.Plan().Switches(), 21, 476, L"20_");
    LightPoint& onLoop = m.Add(m.Plan().LightPoints(), 22, 405, L"20_");
    // A real record with id 0 makes the look-ups of 0 visible. For the path "11" the two passes
    // add 0 twice, and the path of 0 then adds 1.
    Switch& zero = m.Add(m.Plan().Switches(), 0, 476, L"1_");

    m.translator.RebuildAllConnectionChains();
    EXPECT_EQ(m.ChainIds(breaker), (Ids{1}));
    EXPECT_EQ(m.ChainIds(boxSwitch), (Ids{2, 1}));
    EXPECT_EQ(m.ChainIds(plug), (Ids{10, 2, 1}));
    // A contactor is reached through its contact, which its own path continues.
    EXPECT_EQ(m.ChainIds(wall), (Ids{11, 30, 2, 1}));
    EXPECT_EQ(m.ChainIds(lamp), (Ids{12, 11, 30, 2, 1}));
    EXPECT_EQ(m.ChainIds(loose), (Ids{13}));
    // Both tokens, in order, and on from the second.
    EXPECT_EQ(m.ChainIds(twoTokens), (Ids{14, 11, 2, 1}));
    // Without "_" every character is a pass that looks up id 0.
    EXPECT_EQ(m.ChainIds(noUnderscore), (Ids{15, 0, 0, 1}));
    // A loop ends where the walk would go on again from a record it went on from.
    EXPECT_EQ(m.ChainIds(a), (Ids{20, 21, 20}));
    EXPECT_EQ(m.ChainIds(onLoop), (Ids{22, 20, 21, 20}));
    EXPECT_EQ(m.ChainIds(zero), (Ids{0, 1}));
    // The plug's chain ends at the breaker. The light point's chain goes round between 20 and 21
    // and has no such end.
    EXPECT_TRUE(m.translator.IsChainComplete(plug));
    EXPECT_FALSE(m.translator.IsChainComplete(onLoop));
}

TEST(To26ModelRepairs, AnIdSharedByRecordsFindsTheFirstOfTheWalk) {
    // The pages in list order, situation plans before boxes before panels;
    // on a plan accessories, switches, socket outlets, inverters; in a box
    // switches, protection devices, components by their own or their
    // contact's id; on a panel modules, supplies.
    using Found = std::pair<CSituatieschemaObject*, CSituatieschemaObject*>;
    struct Case {
        const char* shows;
        // Places the records with id 5 and answers the one the look-up finds
        // and the one that enters a chain through it.
        std::function<Found(Model&)> place;
    };
    const auto same = [](CSituatieschemaObject& record) { return Found{&record, &record}; };
    // As with Plan(index), boxes are added until the wanted one is there.
    const auto box = [](Model& m, std::size_t index) -> BoxData& {
        while (m.translator.BoxPages().size() <= index) {
            m.translator.BoxPages().emplace_back();
        }
        return *std::next(m.translator.BoxPages().begin(), static_cast<std::ptrdiff_t>(index));
    };
    const auto panel = [](Model& m, std::size_t index) -> SELVData& {
        while (m.translator.SELVPages().size() <= index) {
            m.translator.SELVPages().emplace_back();
        }
        return *std::next(m.translator.SELVPages().begin(), static_cast<std::ptrdiff_t>(index));
    };
    // Where lists compete, the record to be found is added last, so that having been added first
    // cannot be why it wins. The two rows that turn on a contact's id are the exception: there the
    // record to be found is added first.
    const Case cases[] = {
        {"an earlier plan's inverter before a later plan's accessory",
         [&](Model& m) {
             m.Add(m.Plan(1).Accessories(), 5, 531, L"");
             return same(m.Add(m.Plan(0).Inverters(), 5, 613, L""));
         }},
        {"accessories before switches, socket outlets and inverters",
         [&](Model& m) {
             m.Add(m.Plan().Inverters(), 5, 613, L"");
             m.Add(m.Plan().Plugs(), 5, 406, L"");
             m.Add(m.Plan().Switches(), 5, 476, L"");
             return same(m.Add(m.Plan().Accessories(), 5, 531, L""));
         }},
        {"switches before socket outlets",
         [&](Model& m) {
             m.Add(m.Plan().Plugs(), 5, 406, L"");
             return same(m.Add(m.Plan().Switches(), 5, 476, L""));
         }},
        {"socket outlets before inverters",
         [&](Model& m) {
             m.Add(m.Plan().Inverters(), 5, 613, L"");
             return same(m.Add(m.Plan().Plugs(), 5, 406, L""));
         }},
        {"a light point is never looked at, a later plan's socket outlet is",
         [&](Model& m) {
             m.Add(m.Plan(0).LightPoints(), 5, 405, L"");
             m.Add(m.Box().ProtectionDevices(), 5, 432, L"");
             return same(m.Add(m.Plan(1).Plugs(), 5, 406, L""));
         }},
        {"the last plan's inverter before the first box's switch",
         [&](Model& m) {
             m.Add(m.Box().Switches(), 5, 800, L"");
             return same(m.Add(m.Plan(1).Inverters(), 5, 613, L""));
         }},
        {"box switches before protection devices before components",
         [&](Model& m) {
             m.Add(m.Box().OtherComponents(), 5, 537, L"");
             m.Add(m.Box().ProtectionDevices(), 5, 432, L"");
             return same(m.Add(m.Box().Switches(), 5, 800, L""));
         }},
        {"a component by its contact's id in an earlier box, entering as its contact",
         [&](Model& m) {
             ExternalElement& component = m.Add(m.Box().OtherComponents(), 4, 635, L"");
             component.Contact().SetId(5);
             m.Add(box(m, 1).Switches(), 5, 800, L"");
             // The two answers differ: the look-up of 5 gives the component, whose own id is 4,
             // while the chain takes in the contact, which carries the 5.
             return Found{&component, &component.Contact()};
         }},
        {"the first of two components",
         [&](Model& m) {
             ExternalElement& first = m.Add(m.Box().OtherComponents(), 5, 537, L"");
             m.Add(m.Box().OtherComponents(), 6, 537, L"").Contact().SetId(5);
             return same(first);
         }},
        {"the last box's component before the first panel's module",
         [&](Model& m) {
             m.Add(m.Panel().Modules(), 5, 662, L"");
             return same(m.Add(box(m, 1).OtherComponents(), 5, 540, L""));
         }},
        {"an earlier panel's supply before a later panel's module",
         [&](Model& m) {
             m.Add(panel(m, 1).Modules(), 5, 662, L"");
             return same(m.Add(m.Panel().Supplies(), 5, 648, L""));
         }},
        {"modules before supplies",
         [&](Model& m) {
             m.Add(m.Panel().Supplies(), 5, 648, L"");
             return same(m.Add(m.Panel().Modules(), 5, 662, L""));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Model m;
        const auto [found, entered] = c.place(m);
        EXPECT_EQ(m.translator.FindElementById(5), found);
        // Each plan's own look-up, asked plan by plan, finds the index's
        // answer when that stands on a plan, and nothing otherwise.
        CSituatieschemaObject* onPlans = nullptr;
        bool foundOnAPlan = false;
        for (SituatieSchemaData& plan : m.translator.SituationPages()) {
            // Once a plan has answered, the later plans are not asked, so an earlier plan wins
            // here as it does in the look-up over all pages.
            onPlans = onPlans ? onPlans : plan.FindChainElementById(5);
            // Compares addresses and not ids, since several records of a row have id 5. The
            // structured binding found is handed to the lambda through a capture of its own.
            const auto holds = [&, found = found](auto& list) {
                return std::any_of(list.begin(), list.end(), [&](const auto& record) { return &record == found; });
            };
            foundOnAPlan = foundOnAPlan || holds(plan.Accessories()) || holds(plan.Switches()) || holds(plan.Plugs()) ||
                           holds(plan.Inverters());
        }
        EXPECT_EQ(onPlans, foundOnAPlan ? found : nullptr);
        // Added after the look-ups have been compared. Its path "5_" makes a chain of 99 followed
        // by whatever 5 stands for, and index 1 is that record. The size is asserted first,
        // because a failed look-up could leave a chain of one.
        LightPoint& light = m.Add(m.Plan().LightPoints(), 99, 405, L"5_");
        m.translator.RebuildAllConnectionChains();
        ASSERT_GE(light.Chain().size(), 2u);
        EXPECT_EQ(light.Chain()[1], entered);
    }
    // A component is never found by -1; a box switch or a device is.
    Model m;
    // Both ids are set to -1, so the look-up has to pass over the component's own id as well as
    // its contact's.
    m.Add(m.Box().OtherComponents(), -1, 537, L"").Contact().SetId(-1);
    EXPECT_EQ(m.translator.FindElementById(-1), nullptr);
    Model withDevice;
    withDevice.Add(withDevice.Box().OtherComponents(), -1, 537, L"");
    CProtectObject& device = withDevice.Add(withDevice.Box().ProtectionDevices(), -1, 432, L"");
    EXPECT_EQ(withDevice.translator.FindElementById(-1), &device);
}

// The control's chain is 2, 1 in each row. The answer therefore hangs on the kind it ends at, on
// the control's own kind and type name, and on whether an input module refers to the control.
TEST(To26ModelRepairs, CompleteAControlChainAtItsGatewayOrController) {
    struct Case {
        const char* name;
        const wchar_t* type;
        std::int32_t kind;
        std::int32_t upstreamKind;
        // Adds an input module with the path "2_", whose chain then holds the control too. The
        // push button on a gateway appears twice, with and without it, and is complete without it
        // only.
        bool inInputModule;
        bool complete;
    };
    const Case cases[] = {
        {"a push button on a gateway", L"Drukknop", 510, 662, false, true},
        {"a detector on a supply", L"Melder", 834, 648, false, true},
        {"a meter on a DALI gateway", L"kWh Teller", 534, 659, false, true},
        {"a push button on a gateway, seen by an input module", L"Drukknop", 510, 662, true, false},
        {"a push button on an internal dimmer", L"Drukknop", 510, 813, false, true},
        {"anything on a controller", L"Gewoon", 476, 537, false, true},
        {"an ordinary switch on a gateway", L"Gewoon", 476, 662, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        SELVElement& gateway = m.Add(m.Panel().Modules(), 1, c.upstreamKind, L"");
        // The type name is the same in each row, so it is the kind that tells a gateway, a supply,
        // a dimmer and a controller apart here.
        gateway.SetTypeName(L"Gateway");
        Switch& control = m.Add(m.Plan().Switches(), 2, c.kind, L"1_");
        control.SetTypeName(c.type);
        if (c.inInputModule) {
            m.Add(m.Panel().Modules(), 3, 656, L"2_");
        }
        // Runs after the input module has been added, so that the chain of that module is there
        // when completeness is asked.
        m.translator.RebuildAllConnectionChains();
        EXPECT_EQ(m.translator.IsChainComplete(control), c.complete);
    }
}

// Two input modules show the two outcomes of one repair. Module 1 leads to kWh meter 5, which is
// taken off its plan; module 2 leads to bell 6, which stays with its texts and path emptied.
// "230V" and "Spanningsloos" leave both modules and their accessories as they were, while an empty
// type and "24V" do not.
TEST(To26ModelRepairs, DetachWhatHangsOnAnInputModuleOfAnUnknownInputType) {
    struct Case {
        const char* name;
        const wchar_t* inputType;
        bool repaired;
    };
    for (const Case& c : {Case{"no input type", L"", true}, Case{"an old input type", L"24V", true},
                          Case{"230V", L"230V", false}, Case{"potential-free", L"Spanningsloos", false}}) {
        SCOPED_TRACE(c.name);
        Model m;
        SELVElement& module = m.Add(m.Panel().Modules(), 1, 656, L"5_");
        module.SetInputType(c.inputType);
        Accessory& meter = m.Add(m.Plan().Accessories(), 5, 534, L"");
        meter.SetTypeName(L"kWh Teller");
        meter.SetCircuitName(L"K:1");
        SELVElement& second = m.Add(m.Panel().Modules(), 2, 656, L"6_");
        second.SetInputType(c.inputType);
        // No record has the id 9, so the chain of module 2 ends at the bell. The path is there to
        // show that the repair empties the accessory's own path too, and not just the module's.
        Accessory& bell = m.Add(m.Plan().Accessories(), 6, 524, L"9_");
        bell.SetTypeName(L"Deurbel");
        bell.SetCircuitName(L"B:1");
        bell.SetLabel(L"Bel");
        bell.SetOption(L"Gong");
        m.translator.RebuildAllConnectionChains();
        m.translator.RepairInputModules();
        if (c.repaired) {
            EXPECT_EQ(module.GetSwitchedBy(), L"");
            // The kWh meter leaves its page; the bell stays, detached.
            ASSERT_EQ(m.Plan().Accessories().size(), 1u);
            // Taken from the list and not through the references above: the meter's record is gone
            // in these rows, and its reference with it.
            const Accessory& kept = m.Plan().Accessories().front();
            EXPECT_EQ(kept.GetId(), 6);
            EXPECT_EQ(kept.GetCircuitName(), L"");
            EXPECT_EQ(kept.GetLabel(), L"");
            EXPECT_EQ(kept.GetOption(), L"");
            EXPECT_EQ(kept.GetSwitchedBy(), L"");
        } else {
            EXPECT_EQ(module.GetSwitchedBy(), L"5_");
            EXPECT_EQ(m.Plan().Accessories().size(), 2u);
            EXPECT_EQ(bell.GetLabel(), L"Bel");
        }
    }
}

// Neither module gets an input type, so both are open to the repair. Module 1 keeps its path
// because the supply it hangs on has a circuit name, "V1". Module 2 does lose its path; what the
// other chain saves is accessory 8, which stays on the plan with light point 9 still pointing at
// it.
TEST(To26ModelRepairs, LeaveAnInputModuleFedByANamedSupplyOrSharedWithAnotherChain) {
    Model m;
    SELVElement& fed = m.Add(m.Panel().Modules(), 1, 656, L"7_");
    ExternalElement& supply = m.Add(m.Panel().Supplies(), 7, 648, L"");
    supply.SetCircuitName(L"V1");
    SELVElement& shared = m.Add(m.Panel().Modules(), 2, 656, L"8_");
    m.Add(m.Plan().Accessories(), 8, 531, L"");
    // The light point's chain holds the accessory too: it stays connected.
    m.Add(m.Plan().LightPoints(), 9, 405, L"8_");
    m.translator.RebuildAllConnectionChains();
    m.translator.RepairInputModules();
    EXPECT_EQ(fed.GetSwitchedBy(), L"7_");
    EXPECT_EQ(shared.GetSwitchedBy(), L"");
    EXPECT_EQ(m.Plan().Accessories().size(), 1u);
}

// The lead is the first id of the links, 12 in "12_15_". Member 15 starts with kind 476, the label
// "own" and no path, and ends with the lead's kind, type name, label and path.
TEST(To26ModelRepairs, SyncEveryFirstSwitchOfALinkedGroup) {
    Model m;
    SELVElement& gateway = m.Add(m.Panel().Modules(), 1, 662, L"");
    gateway.SetTypeName(L"Gateway");
    Switch& lead = m.Add(m.Plan().Switches(), 12, 510, L"1_");
    lead.SetLinks(L"12_15_");
    lead.SetTypeName(L"Drukknop");
    lead.SetLabel(L"K1");
    Switch& member = m.Add(m.Plan().Switches(), 15, 476, L"");
    member.SetLinks(L"12_15_");
    member.SetLabel(L"own");
    // Whether the lead is fed straight from gateway 1 is read from its chain, so the chains have
    // to be built before the sync.
    m.translator.RebuildAllConnectionChains();
    m.translator.SyncLinkedSwitchesOf(m.Plan());
    // Fed straight from a gateway: label and switched-by go along, though the
    // lead has no circuit.
    EXPECT_EQ(member.GetKindId(), 510);
    EXPECT_EQ(member.GetTypeName(), L"Drukknop");
    EXPECT_EQ(member.GetLabel(), L"K1");
    EXPECT_EQ(member.GetSwitchedBy(), L"1_");
    // The member's chain already follows its new path, although the test calls no rebuild after
    // the sync.
    EXPECT_EQ(m.ChainIds(member), (Ids{15, 1}));
}

TEST(To26ModelRepairs, ALeadDecidesOnItsChainAsTheGroupsBeforeItLeftIt) {
    // A lead without a circuit fed straight from a supply gives its group its
    // label; whether it is fed so is read from its chain as a rebuild after
    // every earlier group would leave it.
    struct Case {
        const char* shows;
        std::function<void(Model&)> place;
        bool fedDirectly;
    };
    // Makes a group of two on one page: the lead and a member with the next id, both holding the
    // same links, "20_21_" for lead 20. The member's label "own" shows afterwards whether the
    // lead's label was passed on. The lead is returned so that a row can give it a circuit name.
    const auto linked = [](Model& m, SituatieSchemaData& page, std::int32_t lead, std::int32_t kind,
                           const std::wstring& by) -> Switch& {
        const std::wstring links = std::to_wstring(lead) + L"_" + std::to_wstring(lead + 1) + L"_";
        Switch& source = m.Add(page.Switches(), lead, kind, by);
        source.SetLinks(links);
        source.SetLabel(L"lead " + std::to_wstring(lead));
        Switch& member = m.Add(page.Switches(), lead + 1, 476, L"");
        member.SetLinks(links);
        member.SetLabel(L"own");
        return source;
    };
    const Case cases[] = {
        {"an earlier group gave the switch it hangs on a feed of its own",
         [&](Model& m) {
             // Group 10 comes first and gives switch 11 the path "5_". Lead 20 hangs on 11, so its
             // chain grows from 20, 11 to 20, 11, 5: the supply is now two steps away and 20 is
             // not fed straight. The chain from before the group changed would still end at 11.
             m.Add(m.Panel().Supplies(), 5, 648, L"");
             linked(m, m.Plan(0), 10, 662, L"5_").SetCircuitName(L"K1:1");
             linked(m, m.Plan(0), 20, 476, L"11_");
         },
         false},
        {"an accessory moved to the first page after a group changed is not yet what its id finds",
         [&](Model& m) {
             // Switch 7 and accessory 7 share an id. Group 30 changes while the accessory is still
             // on the second plan, so "7_" finds the switch, of kind 540. The accessory then moves
             // to the first plan, where accessories are looked at before switches, but no group
             // changes between that move and lead 20. Its chain still holds the switch, and 20
             // counts as fed straight.
             m.Add(m.Plan(0).Switches(), 7, 540, L"");
             linked(m, m.Plan(0), 30, 476, L"1_").SetCircuitName(L"K1:1");
             m.Add(m.Plan(1).Accessories(), 7, 531, L"").SetPoints({-1, -1}, {-1, -1});
             linked(m, m.Plan(2), 20, 476, L"7_");
         },
         true},
        {"an accessory moved to the first page before a group changed is what its id finds after that group",
         [&](Model& m) {
             // The records of the row above, with group 30 on the third plan instead. It now
             // changes after the accessory has moved, so "7_" finds the accessory, of kind 531, by
             // the time lead 20 is looked at, and the member keeps its label.
             m.Add(m.Plan(0).Switches(), 7, 540, L"");
             m.Add(m.Plan(1).Accessories(), 7, 531, L"").SetPoints({-1, -1}, {-1, -1});
             linked(m, m.Plan(2), 30, 476, L"1_").SetCircuitName(L"K1:1");
             linked(m, m.Plan(2), 20, 476, L"7_");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Model m;
        c.place(m);
        m.translator.RebuildAllConnectionChains();
        // The plans are taken in order, so what an earlier plan changes or moves is done before
        // the groups of a later one decide. The last two rows depend on this.
        m.translator.SyncLinkedSwitchesAndMoveAccessories();
        const Switch* member = nullptr;
        for (SituatieSchemaData& page : m.translator.SituationPages()) {
            for (const Switch& s : page.Switches()) {
                // Member 21 is searched for on the plans because the rows put group 20 on
                // different ones.
                member = s.GetId() == 21 ? &s : member;
            }
        }
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->GetLabel(), c.fedDirectly ? L"lead 20" : L"own");
        // The chains are those of a rebuild at the end.
        std::vector<Ids> synced;
        std::vector<Ids> rebuilt;
        for (SituatieSchemaData& page : m.translator.SituationPages()) {
            for (const Switch& s : page.Switches()) {
                synced.push_back(m.ChainIds(s));
            }
        }
        // The ids were written down beforehand because this rebuild replaces the chains in the
        // records.
        m.translator.RebuildAllConnectionChains();
        for (SituatieSchemaData& page : m.translator.SituationPages()) {
            for (const Switch& s : page.Switches()) {
                rebuilt.push_back(m.ChainIds(s));
            }
        }
        EXPECT_EQ(synced, rebuilt);
    }
}

// The start decides: accessory 4 moves although its end is 0,0, since its start is -1,-1, while 3
// has a start on the plan and stays. The moved ones go behind what the first plan already holds
// and keep their order, so 1 is followed by 2 and 4.
TEST(To26ModelRepairs, MoveAccessoriesWithoutAPlaceToTheFirstPage) {
    Model m;
    m.Add(m.Plan(0).Accessories(), 1, 531, L"").SetPoints({-1, -1}, {-1, -1});
    m.Add(m.Plan(1).Accessories(), 2, 531, L"").SetPoints({-1, -1}, {-1, -1});
    m.Add(m.Plan(1).Accessories(), 3, 531, L"").SetPoints({5, 5}, {30, 5});
    m.Add(m.Plan(1).Accessories(), 4, 531, L"").SetPoints({-1, -1}, {0, 0});
    m.translator.MoveUnplacedAccessories(m.Plan(1));
    auto ids = [](std::list<Accessory>& list) {
        Ids found;
        for (const Accessory& a : list) {
            found.push_back(a.GetId());
        }
        return found;
    };
    EXPECT_EQ(ids(m.Plan(0).Accessories()), (Ids{1, 2, 4}));
    EXPECT_EQ(ids(m.Plan(1).Accessories()), (Ids{3}));
    // The look-up by id has to give the record at its new place, the end of the first plan's list.
    EXPECT_EQ(m.translator.FindElementById(4), &m.Plan(0).Accessories().back());
}

// Coordinates go to multiples of 5: 7 to 5, 13 to 15, 122 to 120 and 63 to 65. Below zero the
// expected results are -5 for -8 and 0 for -3.
TEST(To26ModelRepairs, SnapBoxAndPanelComponentsToTheGrid) {
    Model m;
    struct Case {
        Point start;
        Point end;
        Point snappedStart;
        Point snappedEnd;
    };
    // A switch's end is not snapped by itself but placed 26 to the right of the snapped start. The
    // first switch is 33 long, from 7 to 40, and becomes 5 to 31. The third already fits and does
    // not change.
    const Case switches[] = {{{7, 20}, {40, 20}, {5, 20}, {31, 20}},
                             {{10, 13}, {36, 13}, {10, 15}, {36, 15}},
                             {{10, 20}, {36, 20}, {10, 20}, {36, 20}}};
    for (const Case& c : switches) {
        m.Box().Switches().emplace_back().SetPoints(c.start, c.end);
    }
    m.Box().ProtectionDevices().emplace_back().SetPoints({122, 63}, {-1, -1});
    m.Box().OtherComponents().emplace_back().SetPoints({-8, 7}, {-1, -1});
    m.Panel().Modules().emplace_back().SetPoints({-3, 13}, {-1, -1});
    m.Panel().Supplies().emplace_back().SetPoints({2, 3}, {-1, -1});
    m.translator.SnapComponentsToGrid();
    // The switches stand in the list in the order of the table, so the iterator and the loop run
    // in step.
    auto at = m.Box().Switches().begin();
    for (const Case& c : switches) {
        EXPECT_EQ(at->GetStart(), c.snappedStart);
        EXPECT_EQ(at->GetEnd(), c.snappedEnd);
        ++at;
    }
    EXPECT_EQ(m.Box().ProtectionDevices().front().GetStart(), (Point{120, 65}));
    // An end of -1,-1 is left as it is and not pulled to the grid.
    EXPECT_EQ(m.Box().ProtectionDevices().front().GetEnd(), (Point{-1, -1}));
    EXPECT_EQ(m.Box().OtherComponents().front().GetStart(), (Point{-5, 5}));
    EXPECT_EQ(m.Panel().Modules().front().GetStart(), (Point{0, 15}));
    EXPECT_EQ(m.Panel().Supplies().front().GetStart(), (Point{0, 5}));
}

// Two boxes with a device to repair in each still give one message, so the warning counts per
// project and not per device or box. An unset language gives the English text.
TEST(To26ModelRepairs, RepairProtectionFieldsWithOneWarning) {
    struct Case {
        const wchar_t* language;
        const wchar_t* start;
    };
    for (const Case& c :
         {Case{L"NL", L"LET OP:\r\n\r\nEr was een probleem"}, Case{L"FR", L"REMARQUE:\r\n\r\nIl y avait"},
          Case{L"EN", L"NOTE:\r\n\r\nThere was a problem"}, Case{L"", L"NOTE:"}}) {
        Model m;
        // The second box, as Model already has one.
        m.translator.BoxPages().emplace_back();
        m.translator.SetLanguage(c.language);
        for (BoxData& box : m.translator.BoxPages()) {
            CProtectObject& device = box.ProtectionDevices().emplace_back();
            device.SetKindId(432);
            device.SetRatedCurrent(L"16A");
        }
        // Made anew for each row and before the repair runs, so that shown starts empty and holds
        // the messages of this row alone.
        testing_support::ScriptedUi ui;
        m.translator.RepairProtectionDevices();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption, L"Quorvantelix");
        EXPECT_TRUE(ui.shown[0].text.starts_with(c.start))
            << std::string(ui.shown[0].text.begin(), ui.shown[0].text.end());
        // The number written with its unit is kept, and the warning still shows.
        for (BoxData& box : m.translator.BoxPages()) {
            EXPECT_EQ(box.ProtectionDevices().front().GetRatedCurrent(), L"16");
        }
    }
    {
        // No language is set here, so the English text is expected, and this time it is compared
        // in full. The repair empties a mounting method instead of keeping a number, and the
        // warning is the same.
        Model m;
        CProtectObject& device = m.Box().ProtectionDevices().emplace_back();
        device.SetKindId(430);
        device.SetMountingMethod(L"in muur");
        testing_support::ScriptedUi ui;
        m.translator.RepairProtectionDevices();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, L"NOTE:\r\n\r\nThere was a problem with the favorite electrical safety components. "
                                    L"Please check the data of all your electrical safety components placed via "
                                    L"favorites.\r\n\r\nWe apologize for the inconvenience!");
    }
    Model clean;
    // 432 is a kind whose fields are looked at, and those of a new device are empty. The silence
    // therefore means that nothing was repaired, not that the device was skipped.
    clean.Box().ProtectionDevices().emplace_back().SetKindId(432);
    testing_support::ScriptedUi ui;
    clean.translator.RepairProtectionDevices();
    EXPECT_TRUE(ui.shown.empty());
}

// The reference and supply repairs of the step to 18, each alone on a small model.
#include "upgrade/to18/ProjectTranslator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace TranslateTo18;

// Appends an element and returns a reference to it. The lists are std::list, so the reference
// stays valid while later elements are added, and tests keep it for their checks. The switchedBy
// text is the id of the element it hangs on followed by an underscore: "12_" hangs on the element
// with id 12, and an empty text hangs on nothing.
template <typename Element> Element& Add(std::list<Element>& list, std::int32_t id, const std::wstring& switchedBy) {
    Element& element = list.emplace_back();
    element.SetId(id);
    element.SetSwitchedBy(switchedBy);
    return element;
}

Accessory& AddAccessory(SituatieSchemaData& page, std::int32_t id, const std::wstring& type, platform::Point at,
                        const std::wstring& switchedBy = L"") {
    Accessory& accessory = Add(page.Accessories(), id, switchedBy);
    accessory.SetTypeName(type);
    // Derives the code from the name, so the name has to be set on the line before.
    accessory.SetTypeCodeFromName();
    // Both points get the same value, so an accessory made with kUnplaced has -1 in all its
    // coordinates.
    accessory.SetPoints(at, at);
    return accessory;
}

// Returns the ids in list order, so one comparison checks both which accessories are left and that
// the repair kept their order.
std::vector<std::int32_t> AccessoryIds(SituatieSchemaData& page) {
    std::vector<std::int32_t> ids;
    for (const Accessory& accessory : page.Accessories()) {
        ids.push_back(accessory.GetId());
    }
    return ids;
}

// Unplaced means that both coordinates are -1. One of them is not enough: the cabinet at {-1, 5}
// in the first test below is passed over.
constexpr platform::Point kUnplaced{-1, -1};
constexpr platform::Point kPlaced{100, 50};

// Only cabinet 4 can go. Cabinet 2 has one real coordinate, 3 has its label in lower case, and 4
// is the first that matches, at index 3 counted from zero. With the device on "4_" nothing is
// removed. With the device on "6_" cabinet 4 goes, while 5, which matches just as well, stays: one
// call removes at most one cabinet.
TEST(To18Repairs, AnUnplacedMeterCabinetStaysOnlyWhenADeviceHangsOnIt) {
    for (bool fed : {true, false}) {
        ProjectTranslator translator;
        SituatieSchemaData& first = translator.SituationPages().emplace_back();
        SituatieSchemaData& second = translator.SituationPages().emplace_back();
        AddAccessory(first, 1, L"Deurbel", kPlaced);
        AddAccessory(first, 2, L"Tellerkast", {-1, 5}).SetLabel(L"Tellerkast");
        AddAccessory(first, 3, L"Tellerkast", kUnplaced).SetLabel(L"tellerkast");
        AddAccessory(first, 4, L"Tellerkast", kUnplaced).SetLabel(L"Tellerkast");
        AddAccessory(first, 5, L"Tellerkast", kUnplaced).SetLabel(L"Tellerkast");
        AddAccessory(second, 6, L"Tellerkast", kUnplaced).SetLabel(L"Tellerkast");
        CProtectObject& device = Add(translator.Boxes().emplace_back().ProtectionDevices(), 9, fed ? L"4_" : L"6_");
        device.SetKindId(432);
        std::int32_t index = -1;
        ASSERT_NE(nullptr, first.FindUnplacedMeterCabinet(index));
        EXPECT_EQ(3, index);
        // The connection chains are built from the switchedBy texts, so they are brought up to
        // date after the model is filled and before the repair runs. The other tests whose repairs
        // depend on what hangs on what do the same.
        translator.RebuildAllConnectionChains();
        translator.RemoveMeterCabinetFeedingNothing();
        EXPECT_EQ(fed ? (std::vector<std::int32_t>{1, 2, 3, 4, 5}) : (std::vector<std::int32_t>{1, 2, 3, 5}),
                  AccessoryIds(first));
        EXPECT_EQ(std::vector<std::int32_t>{6}, AccessoryIds(second));
        // The chains were rebuilt after the removal: none points at the cabinet that went.
        EXPECT_EQ(fed ? 4 : 6, device.GetConnectionChain().back()->GetId());
    }
    SituatieSchemaData empty;
    // 17 is an arbitrary start value: when no cabinet is found the result is null and the index
    // must keep what the caller put in it.
    std::int32_t index = 17;
    EXPECT_EQ(nullptr, empty.FindUnplacedMeterCabinet(index));
    EXPECT_EQ(17, index);
}

// Switch 1 hangs directly on module 60 and keeps "60_". Switch 2 hangs on another switch, 70,
// which has no supply of its own, and loses its text. Switch 3 hangs on that same switch 70 but
// has circuit A1, and the circuit alone is enough to keep "70_". Switch 70 comes first in the
// list, so its empty text is the first expected value.
TEST(To18Repairs, ALooseSwitchKeepsOnlyADirectSupply) {
    ProjectTranslator translator;
    SituatieSchemaData& page = translator.SituationPages().emplace_back();
    SELVData& panel = translator.SelvPages().emplace_back();
    SELVElement& gateway = Add(panel.Modules(), 60, L"");
    gateway.SetKindId(659);
    gateway.SetCircuitName(L"G1");
    Add(page.Switches(), 70, L"").SetKindId(476);
    Add(page.Switches(), 1, L"60_").SetKindId(476);
    Add(page.Switches(), 2, L"70_").SetKindId(476);
    Switch& withCircuit = Add(page.Switches(), 3, L"70_");
    withCircuit.SetCircuitName(L"A1");
    translator.RebuildAllConnectionChains();
    translator.ClearLooseSituationSwitches();
    std::vector<std::wstring> texts;
    for (const Switch& s : page.Switches()) {
        texts.push_back(s.GetSwitchedBy());
    }
    EXPECT_EQ((std::vector<std::wstring>{L"", L"60_", L"", L"70_"}), texts);
}

TEST(To18Repairs, ALooseSwitchIsOneThatStandsUpstreamOfNothingThatCounts) {
    // Switch 12, without a circuit, keeps its text only where it stands
    // upstream of what counts; alone and among all the repairs alike.
    struct Case {
        const char* shows;
        // Adds to the model what the case is about. It also gets the switch, because some cases
        // change what the switch itself hangs on instead of adding something behind it.
        std::function<void(ProjectTranslator&, Switch&)> place;
        bool kept;
    };
    // These helpers take the first box, page and panel, so the loop below has to create one of
    // each before a case is placed.
    const auto box = [](ProjectTranslator& t) -> BoxData& { return t.Boxes().front(); };
    const auto plan = [](ProjectTranslator& t) -> SituatieSchemaData& { return t.SituationPages().front(); };
    const auto panel = [](ProjectTranslator& t) -> SELVData& { return t.SelvPages().front(); };
    const Case cases[] = {
        {"in a protection device's chain",
         [&](ProjectTranslator& t, Switch&) { Add(box(t).ProtectionDevices(), 8, L"12_").SetKindId(432); }, true},
        {"in a light point's chain", [&](ProjectTranslator& t, Switch&) { Add(plan(t).LightPoints(), 30, L"12_"); },
         true},
        {"in a contactor's chain",
         [&](ProjectTranslator& t, Switch&) { Add(box(t).OtherComponents(), 40, L"12_").SetKindId(635); }, true},
        {"switched by a controller",
         [&](ProjectTranslator& t, Switch& s) {
             // Direction matters for a component of kind 537: a switch that hangs on it keeps its
             // text, but in the case after this one, where the same kind hangs on the switch, the
             // switch is cleared. Kind 635 in the case before does count when it hangs on the
             // switch.
             Add(box(t).OtherComponents(), 40, L"").SetKindId(537);
             s.SetSwitchedBy(L"40_");
         },
         true},
        {"in a controller's chain only",
         [&](ProjectTranslator& t, Switch&) { Add(box(t).OtherComponents(), 40, L"12_").SetKindId(537); }, false},
        {"a push button on a box dimmer",
         [&](ProjectTranslator& t, Switch& s) {
             // The case gives the box switch kind 813 and the loose switch the type name Drukknop,
             // and replaces the starting text "7_" by "50_", so the switch hangs on the dimmer and
             // not on device 7.
             Add(box(t).Switches(), 50, L"").SetKindId(813);
             s.SetTypeName(L"Drukknop");
             s.SetSwitchedBy(L"50_");
         },
         true},
        {"in a 230 V input module's chain",
         [&](ProjectTranslator& t, Switch&) {
             SELVElement& module = Add(panel(t).Modules(), 60, L"12_");
             module.SetKindId(656);
             // The input type decides: the next case has the same kind 656 and the same chain, and
             // with "Spanningsloos" the switch is cleared.
             module.SetInputType(L"230V");
         },
         true},
        {"in a voltage-free input module's chain",
         [&](ProjectTranslator& t, Switch&) {
             SELVElement& module = Add(panel(t).Modules(), 60, L"12_");
             module.SetKindId(656);
             module.SetInputType(L"Spanningsloos");
         },
         false},
        {"in a kWh meter's chain",
         [&](ProjectTranslator& t, Switch&) { AddAccessory(plan(t), 70, L"kWh Teller", kPlaced, L"12_"); }, false},
        {"in a bell's chain",
         [&](ProjectTranslator& t, Switch&) {
             // The circuit keeps the bell's own text: ClearLooseAccessories clears a bell that has
             // neither a circuit nor anything hanging on it. Without A1 the run of all the repairs
             // could cut the very link this case is about.
             AddAccessory(plan(t), 70, L"Deurbel", kPlaced, L"12_").SetCircuitName(L"A1");
         },
         true},
        {"in nothing", [](ProjectTranslator&, Switch&) {}, false},
    };
    for (const Case& c : cases) {
        // Each case runs twice on a newly built model, since a repair changes the texts it reads.
        // The second run shows that the other repairs in RunRepairs do not change the outcome for
        // this switch.
        for (const bool alone : {true, false}) {
            SCOPED_TRACE(std::string(c.shows) + (alone ? ", alone" : ", among all the repairs"));
            ProjectTranslator translator;
            translator.SituationPages().emplace_back();
            translator.Boxes().emplace_back();
            translator.SelvPages().emplace_back();
            Add(box(translator).ProtectionDevices(), 7, L"").SetKindId(432);
            // The switch starts on device 7, which exists, and has no circuit name, so its text is
            // not kept for the circuit's sake and the outcome depends on what the case places.
            Switch& loose = Add(plan(translator).Switches(), 12, L"7_");
            loose.SetKindId(476);
            c.place(translator, loose);
            // Taken after the case is placed, because two cases give the switch a new text: a kept
            // switch must still show "40_" or "50_" there, not the "7_" it started with.
            const std::wstring text = loose.GetSwitchedBy();
            translator.RebuildAllConnectionChains();
            if (alone) {
                translator.ClearLooseSituationSwitches();
            } else {
                translator.RunRepairs();
            }
            EXPECT_EQ(loose.GetSwitchedBy(), c.kept ? text : L"");
        }
    }
}

// Each component has a contact whose id is one higher, so 10 has 11 and 20 has 21. Light point 30
// hangs on 21, so that contact keeps "5_", while contact 11 loses it. Plug 50 likewise saves
// module 41 of kind 653, and module 40 is cleared. Module 42 keeps its text with nothing hanging
// on it, because its kind is 656.
TEST(To18Repairs, ContactsAndModulesThatSwitchNothingLoseTheirTexts) {
    ProjectTranslator translator;
    SituatieSchemaData& page = translator.SituationPages().emplace_back();
    BoxData& box = translator.Boxes().emplace_back();
    SELVData& panel = translator.SelvPages().emplace_back();
    for (std::int32_t id : {10, 20}) {
        // No element here has id 5, so a text that leads nowhere is not by itself a reason to
        // clear it; what counts is whether something hangs on the contact or module.
        ExternalElement& component = Add(box.OtherComponents(), id, L"5_");
        component.SetKindId(635);
        component.GetContact().SetKindId(635);
        component.GetContact().SetId(id + 1);
        component.GetContact().SetSwitchedBy(L"5_");
    }
    Add(page.LightPoints(), 30, L"21_");
    Add(panel.Modules(), 40, L"5_").SetKindId(653);
    Add(panel.Modules(), 41, L"5_").SetKindId(653);
    Add(panel.Modules(), 42, L"5_").SetKindId(656);
    Add(page.Plugs(), 50, L"41_");
    translator.RebuildAllConnectionChains();
    translator.ClearLooseContacts();
    translator.ClearLooseModules();
    EXPECT_EQ(L"", box.OtherComponents().front().GetContact().GetSwitchedBy());
    // Only the contact's text is cleared. The component that owns it keeps its own, although both
    // held the same "5_".
    EXPECT_EQ(L"5_", box.OtherComponents().front().GetSwitchedBy());
    EXPECT_EQ(L"5_", box.OtherComponents().back().GetContact().GetSwitchedBy());
    std::vector<std::wstring> texts;
    for (const SELVElement& module : panel.Modules()) {
        texts.push_back(module.GetSwitchedBy());
    }
    EXPECT_EQ((std::vector<std::wstring>{L"", L"5_", L"5_"}), texts);
}

// The expected texts follow the accessories 1 to 7. A transformer is kept by its linked name (2
// against 1), a bell by its circuit (5 against 4), and a meter by something that hangs on it (7
// against 3). The junction box, 6, has none of these and still keeps its text, so its type is left
// alone by this repair.
TEST(To18Repairs, AccessoriesOnNothingLoseTheirTexts) {
    ProjectTranslator translator;
    SituatieSchemaData& page = translator.SituationPages().emplace_back();
    AddAccessory(page, 1, L"Transfo", kPlaced, L"9_");
    AddAccessory(page, 2, L"Transfo", kPlaced, L"9_").SetLinkedName(L"Bel");
    AddAccessory(page, 3, L"kWh Teller", kPlaced, L"9_");
    AddAccessory(page, 4, L"Deurbel", kPlaced, L"9_");
    AddAccessory(page, 5, L"Deurbel", kPlaced, L"9_").SetCircuitName(L"A1");
    AddAccessory(page, 6, L"Aftakdoos", kPlaced, L"9_");
    // A meter that a socket hangs on stays linked.
    AddAccessory(page, 7, L"kWh Teller", kPlaced, L"9_");
    Add(page.Plugs(), 8, L"7_");
    translator.RebuildAllConnectionChains();
    translator.ClearLooseAccessories();
    std::vector<std::wstring> texts;
    for (const Accessory& accessory : page.Accessories()) {
        texts.push_back(accessory.GetSwitchedBy());
    }
    EXPECT_EQ((std::vector<std::wstring>{L"", L"9_", L"", L"", L"9_", L"9_", L"9_"}), texts);
}

// Unlike the cabinet repair, one call removes all that qualify on the first page: 1, 2 and 6.
// Meters 1 and 2 stand next to each other, so a loop that skipped the entry after a removed one
// would leave 2 behind. Transformer 3 stays because it is placed, 4 because plug 8 hangs on it,
// and bell 5 because of its type.
TEST(To18Repairs, UnplacedMetersAndTransformersOnNothingGo) {
    ProjectTranslator translator;
    SituatieSchemaData& first = translator.SituationPages().emplace_back();
    SituatieSchemaData& second = translator.SituationPages().emplace_back();
    AddAccessory(first, 1, L"kWh Teller", kUnplaced);
    AddAccessory(first, 2, L"kWh Teller", kUnplaced);
    AddAccessory(first, 3, L"Transfo", kPlaced);
    AddAccessory(first, 4, L"Transfo", kUnplaced, L"3_");
    AddAccessory(first, 5, L"Deurbel", kUnplaced);
    AddAccessory(first, 6, L"Transfo", kUnplaced);
    AddAccessory(second, 7, L"Transfo", kUnplaced);
    Add(first.Plugs(), 8, L"4_");
    translator.RebuildAllConnectionChains();
    translator.RemoveUnplacedMetersOnNothing();
    EXPECT_EQ((std::vector<std::int32_t>{3, 4, 5}), AccessoryIds(first));
    // Transformer 7 is unplaced and feeds nothing, yet it stays: the second page is not searched.
    EXPECT_EQ(std::vector<std::int32_t>{7}, AccessoryIds(second));
    // A chain starts with the element itself and goes up through its supplies: plug 8 hangs on
    // "4_" and transformer 4 on "3_", which gives 8, 4, 3. The entries must still be valid after
    // the removals around them.
    EXPECT_EQ((std::vector<std::int32_t>{8, 4, 3}), [&] {
        std::vector<std::int32_t> ids;
        for (const CSituatieschemaObject* entry : first.Plugs().front().GetConnectionChain()) {
            ids.push_back(entry->GetId());
        }
        return ids;
    }());
}

TEST(To18Repairs, UnconnectedInvertersAreReset) {
    ProjectTranslator translator;
    SituatieSchemaData& page = translator.SituationPages().emplace_back();
    // The two inverters differ only in their supply text. The empty one is reset, and the one with
    // "9_" stays as filled although no element has that id.
    for (const std::wstring& text : {std::wstring(), std::wstring(L"9_")}) {
        Omvormer& inverter = Add(page.Inverters(), 1, text);
        inverter.SetCircuitName(L"K1");
        inverter.SetEarthed(false);
        inverter.SetEarthingSection(L"6");
        inverter.SetEarthingCableType(L"VOB");
        for (int i = 0; i < 3; ++i) {
            inverter.AddString({});
        }
    }
    // Runs without chains being built first: the inverter's own text decides whether it is
    // connected.
    translator.ResetUnconnectedInverters();
    const Omvormer& reset = page.Inverters().front();
    EXPECT_EQ(0, reset.GetStringCount());
    EXPECT_EQ(L"", reset.GetCircuitName());
    EXPECT_EQ(L"", reset.GetEarthingSection());
    EXPECT_EQ(L"", reset.GetEarthingCableType());
    // Reset does not mean false here: the inverter was set to unearthed above and comes back as
    // earthed, which is also what the written line ends with.
    EXPECT_TRUE(reset.IsEarthed());
    std::wstring line;
    reset.WriteLine(line);
    EXPECT_TRUE(line.ends_with(L"Omvormer;;true;\n"));
    EXPECT_EQ(3, page.Inverters().back().GetStringCount());
    EXPECT_EQ(L"K1", page.Inverters().back().GetCircuitName());
}

// An alarm finds the device whose circuit name its own circuit starts with: "A:3" finds "A:" and
// "B:diff2" finds "B:diff". Devices 11 and 12 share "A:" and the first one wins, giving "11_". The
// first box has no devices, so the search has to go on to the second.
TEST(To18Repairs, AlarmsHangOnTheDeviceOfTheirCircuit) {
    ProjectTranslator translator;
    SituatieSchemaData& page = translator.SituationPages().emplace_back();
    translator.Boxes().emplace_back();
    BoxData& second = translator.Boxes().emplace_back();
    for (std::int32_t id : {11, 12}) {
        CProtectObject& device = Add(second.ProtectionDevices(), id, L"");
        device.SetCircuitName(L"A:");
    }
    Add(second.ProtectionDevices(), 13, L"").SetCircuitName(L"B:diff");
    struct Case {
        std::wstring circuit;
        std::wstring before;
        std::wstring after;
    };
    // A found device replaces the old text, and also fills an empty one. The last two alarms, with
    // circuit C:1 that no device has and with no circuit at all, keep "5_".
    const std::vector<Case> cases{
        {L"A:3", L"5_", L"11_"}, {L"B:diff2", L"", L"13_"}, {L"C:1", L"5_", L"5_"}, {L"", L"5_", L"5_"}};
    for (const Case& c : cases) {
        Alarm& alarm = Add(page.Alarms(), 1, c.before);
        alarm.SetCircuitName(c.circuit);
    }
    translator.LinkAlarmsToTheirDevices();
    // The alarms all have id 1, so they are matched to their cases by position: the list holds
    // them in the order in which the loop above added them.
    auto alarm = page.Alarms().begin();
    for (const Case& c : cases) {
        EXPECT_EQ(c.after, (alarm++)->GetSwitchedBy()) << std::string(c.circuit.begin(), c.circuit.end());
    }
}

// Letters are handed out in the order of the old letters, not of the list: E, C becomes B, A
// because C comes first. Equal letters follow the list, so D, D becomes A, B. An id of more
// letters is closed up too, AB to A. Ids past P, lower-case ones and empty ones keep their value
// and take no letter, so an empty id and O become an empty id and A.
TEST(To18Repairs, BoxLettersCloseTheirGapsUpToP) {
    struct Case {
        std::vector<std::wstring> before;
        std::vector<std::wstring> after;
    };
    const std::vector<Case> cases{
        {{L"A", L"C", L"E"}, {L"A", L"B", L"C"}},
        {{L"B", L"Q"}, {L"A", L"Q"}},
        {{}, {}},
        {{L"E", L"C"}, {L"B", L"A"}},
        {{L"AB", L"C"}, {L"A", L"B"}},
        {{L"D", L"D"}, {L"A", L"B"}},
        {{L"A", L"B", L"P", L"Z", L"a"}, {L"A", L"B", L"P", L"Z", L"a"}},
        {{L"", L"O"}, {L"", L"A"}},
    };
    for (const Case& c : cases) {
        ProjectTranslator translator;
        for (const std::wstring& id : c.before) {
            translator.Boxes().emplace_back().SetBoxId(id);
        }
        translator.CloseBoxLetterGaps();
        std::vector<std::wstring> after;
        for (const BoxData& box : translator.Boxes()) {
            after.push_back(box.GetBoxId());
        }
        EXPECT_EQ(c.after, after);
    }
}

} // namespace

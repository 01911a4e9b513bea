/*
 * Checks the texts that a box builds for its choice lists, where each entry ends in a semicolon.
 * One shared box holds devices, other components and switches chosen so that each filter has
 * something to keep and something to drop. Tests hand rows to Check, which sets the view's
 * answers, runs one builder and compares the whole text, so order counts too. Some builders
 * replace the text they are given and others append to it, which the starting text of a row
 * reveals. The last tests fill their own small box or leave it empty.
 */
#include "pages/BoxData.h"

#include "pages/BoxPageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Box K for the choice lists, ids in brackets, switched-by lists after "<":
//   devices: K:A (1) "Keuken" <50_, K:B (2) placed on a design, K:diffA (3)
//     "Nat" <60_, K:diffB (4), a surge protector (5) "SPD" <1_, a surge
//     protector (6) <77_ (no device of the box);
//   chains: 1 -> supply 14, 2 alone, 3 -> 14, 4 -> 16, 5 -> 14;
//   other components (contact ids one above): contactor K:A1 (10) "Pomp" <1_,
//     controller K:A2 (12) placed <1_, supply K:A3 (14) "24V" <1_, supply
//     without designation (16), general component K:B3 (18) <2_, impulse
//     switch K:B2 (20) <2_ whose contact is switched <99_, external dimmer
//     control K:B4 (22) <2_;
//   switches: disconnector MSC1 (30), switch-disconnector MSC2 (31) <1_, time
//     switch SCK1 (32), internal dimmer DIS1 (33), load switch MSC3 (34) placed.
class BoxChoicesTest : public BoxPageTest {
protected:
    BoxChoicesTest() {
        UndoRecordingEnabled = false;
        // The returned references are kept and used in chains while more devices are added, so the
        // container must not move its elements. The switched-by text holds ids that each end in an
        // underscore, as in "1_".
        auto device = [&](std::int32_t kind, const std::wstring& designation, std::int32_t id,
                          const std::wstring& label, const std::wstring& switchedBy) -> CProtectObject& {
            CProtectObject& d = box.ProtectionDevices().emplace_back(Device(kind, designation, id));
            d.SetLabel(label, false);
            d.SetSwitchedBy(switchedBy, false);
            return d;
        };
        CProtectObject& a = device(432, L"K:A", 1, L"Keuken", L"50_");
        CProtectObject& b = device(431, L"K:B", 2, L"", L"");
        // A design row makes this device placed: it drops out of the unplaced list but is still
        // offered as an upstream device.
        b.SetDesignRow(0, false);
        CProtectObject& diffA = device(430, L"K:diffA", 3, L"Nat", L"60_");
        CProtectObject& diffB = device(430, L"K:diffB", 4, L"", L"");
        CProtectObject& surge = device(706, L"", 5, L"SPD", L"1_");
        device(706, L"", 6, L"", L"77_");

        auto component = [&](std::int32_t kind, const std::wstring& designation, std::int32_t id,
                             const std::wstring& label, const std::wstring& switchedBy) -> ExternalElement& {
            // The contact gets id + 1, so component 20 has contact 21. Expectations depend on
            // which of the two ids a builder passes to the view.
            ExternalElement& c = box.OtherComponents().emplace_back(Component(kind, designation, id, id + 1));
            c.SetLabel(label, false);
            c.SetSwitchedBy(switchedBy, false);
            return c;
        };
        ExternalElement& contactor = component(635, L"K:A1", 10, L"Pomp", L"1_");
        component(537, L"K:A2", 12, L"", L"1_").SetDesignRow(1, false);
        ExternalElement& supply = component(540, L"K:A3", 14, L"24V", L"1_");
        ExternalElement& bare = component(540, L"", 16, L"", L"");
        component(533, L"K:B3", 18, L"", L"2_");
        // The component and its contact carry separate switched-by lists, here "2_" and "99_", so
        // tests can tell which one a builder reads.
        component(630, L"K:B2", 20, L"", L"2_").GetContact().SetSwitchedBy(L"99_", false);
        component(637, L"K:B4", 22, L"", L"2_");

        auto boxSwitch = [&](std::int32_t kind, const std::wstring& label, std::int32_t id,
                             const std::wstring& switchedBy) -> Switch& {
            Switch& s = box.Switches().emplace_back(BoxSwitch(kind, label, id));
            s.SetSwitchedBy(switchedBy, false);
            return s;
        };
        boxSwitch(798, L"MSC1", 30, L"");
        boxSwitch(800, L"MSC2", 31, L"1_");
        boxSwitch(641, L"SCK1", 32, L"");
        boxSwitch(813, L"DIS1", 33, L"");
        boxSwitch(799, L"MSC3", 34, L"").SetDesignRow(0, false);

        // A chain starts with the element itself and its last entry is what feeds it. The chain of
        // b holds b alone, so nothing feeds it.
        a.SetConnectionChain({&a, &supply});
        b.SetConnectionChain({&b});
        diffA.SetConnectionChain({&diffA, &supply});
        diffB.SetConnectionChain({&diffB, &bare});
        surge.SetConnectionChain({&surge, &supply});
        contactor.GetContact().SetConnectionChain({&contactor.GetContact(), &a});

        // Ids missing here, such as switch 34 and contact 11, have no known voltage, and the
        // voltage filter lets them pass.
        boxView.voltage = {{30, 230}, {31, 24}, {21, 24}};
    }

    // Each builder with the text given; the view answers from the sets.
    struct Case {
        // The two sets default to empty so that most rows can omit them. A row that needs only
        // fedByController must write {} for the set before it.
        const char* what;
        std::function<void(BoxData&, std::wstring&)> build;
        std::wstring before;
        std::wstring after;
        std::set<std::int32_t> behindTimeSwitch = {};
        std::set<std::int32_t> fedByController = {};
    };
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Both sets are assigned for each case, so answers from one row do not leak into the
            // next.
            boxView.behindTimeSwitch = c.behindTimeSwitch;
            boxView.fedByController = c.fedByController;
            std::wstring text = c.before;
            c.build(box, text);
            EXPECT_EQ(text, c.after) << c.what;
        }
    }
};

using B = BoxData;

} // namespace

// The second argument selects the family: 0 devices, 1 other components, 7 switches. K:B, K:A2 and
// MSC3 are missing because they are placed, and supply 16 because it has no designation. Surge
// protector 5 has "1_", which leads to K:A, while 6 has "77_", which matches no device and leaves
// the bare kind text.
TEST_F(BoxChoicesTest, UnplacedComponentsPerFamilyReplaceTheText) {
    Check({
        {"devices: a surge protector by its kind's text and the device of this box that switches it",
         [](B& b, std::wstring& t) { b.ListUnplacedComponents(t, 0); }, L"old;",
         L"K:A (Keuken);K:diffA (Nat);K:diffB;Overspanningsbeveiliging K:A (SPD);Overspanningsbeveiliging;"},
        {"other components with a designation", [](B& b, std::wstring& t) { b.ListUnplacedComponents(t, 1); }, L"old;",
         L"K:A1 (Pomp);K:A3 (24V);K:B3;K:B2;K:B4;"},
        {"switches by label", [](B& b, std::wstring& t) { b.ListUnplacedComponents(t, 7); }, L"old;",
         L"MSC1;MSC2;SCK1;DIS1;"},
    });
}

// The arguments after the text are: connected only, the id to leave out, and the time-switch test.
// Connected means a non-empty switched-by list: K:diffA counts with "60_" although the box holds
// no element 60, and K:B with an empty list does not. The surge protector stays out even though
// something switches it.
TEST_F(BoxChoicesTest, UpstreamDevicesBreakersFirstThenConnectedResidualCurrentDevices) {
    Check({
        {"every breaker and fuse, no residual-current device",
         [](B& b, std::wstring& t) { b.ListUpstreamDeviceChoices(t, false, -1, false); }, L"old;",
         L"K:A (Keuken);K:B;"},
        {"connected only: what something switches",
         [](B& b, std::wstring& t) { b.ListUpstreamDeviceChoices(t, true, -1, false); }, L"old;",
         L"K:A (Keuken);K:diffA (Nat);"},
        {"the selected element itself is never offered",
         [](B& b, std::wstring& t) { b.ListUpstreamDeviceChoices(t, false, 1, false); }, L"", L"K:B;"},
        {"with the test, none behind a time switch",
         [](B& b, std::wstring& t) { b.ListUpstreamDeviceChoices(t, true, -1, true); },
         L"",
         L"K:diffA (Nat);",
         {1}},
        {"without the test the view is not asked about time switches",
         [](B& b, std::wstring& t) { b.ListUpstreamDeviceChoices(t, true, -1, false); },
         L"",
         L"K:A (Keuken);K:diffA (Nat);",
         {1, 3}},
    });
}

// The time-switch test goes with false as first argument here, whereas ListUpstreamDeviceChoices
// takes true for it. The chains of 1, 3 and 5 end at supply 14, but 5 has no designation and is
// skipped. Asking for id 2 finds the chain that holds only K:B, and a device does not count as
// feeding itself.
TEST_F(BoxChoicesTest, DevicesFedByASupplyAreThoseWhoseChainEndsThere) {
    Check({
        {"named devices whose chain ends at the supply, appended; not the surge protector",
         [](B& b, std::wstring& t) { b.ListDevicesFedBy(true, 14, t); }, L"x;", L"x;K:A (Keuken);K:diffA (Nat);"},
        {"with the time-switch test",
         [](B& b, std::wstring& t) { b.ListDevicesFedBy(false, 14, t); },
         L"",
         L"K:A (Keuken);",
         {3}},
        {"another supply", [](B& b, std::wstring& t) { b.ListDevicesFedBy(true, 16, t); }, L"", L"K:diffB;"},
        {"a chain of the device alone feeds nothing", [](B& b, std::wstring& t) { b.ListDevicesFedBy(true, 2, t); },
         L"x;", L"x;"},
        {"switched supplies", [](B& b, std::wstring& t) { b.ListSwitchedSupplies(t); }, L"x;", L"x;K:A3 (24V);"},
    });
}

// Code 3 covers kinds 798, 799 and 800, while other codes match one kind exactly. At 230, MSC1
// matches, MSC2 at 24 is dropped and MSC3 passes for want of an answer. Being placed does not
// exclude MSC3 here. Entries carry the box name, so label MSC1 becomes K:MSC1, unlike in the
// unplaced list.
TEST_F(BoxChoicesTest, SwitchesForLinkingByKindVoltageAndController) {
    Check({
        {"any disconnector kind at the voltage; no answer admits every voltage",
         [](B& b, std::wstring& t) { b.ListSwitchesForLinking(3, t, 230, false); }, L"x;", L"x;K:MSC1;K:MSC3;"},
        {"a switched one when it is not directly under a controller",
         [](B& b, std::wstring& t) { b.ListSwitchesForLinking(3, t, 24, false); }, L"", L"K:MSC2;K:MSC3;"},
        {"a switched one hanging under a controller",
         [](B& b, std::wstring& t) { b.ListSwitchesForLinking(3, t, 24, false); },
         L"",
         L"K:MSC3;",
         {},
         {31}},
        {"no switched one for a controller asking",
         [](B& b, std::wstring& t) { b.ListSwitchesForLinking(3, t, 24, true); }, L"", L"K:MSC3;"},
        {"exactly the kind asked", [](B& b, std::wstring& t) { b.ListSwitchesForLinking(800, t, 24, false); }, L"",
         L"K:MSC2;"},
        {"a time switch", [](B& b, std::wstring& t) { b.ListSwitchesForLinking(641, t, 230, false); }, L"", L"K:SCK1;"},
        {"the internally controlled dimmers", [](B& b, std::wstring& t) { b.ListInternalDimmerSwitches(t); }, L"x;",
         L"x;K:DIS1;"},
    });
}

TEST_F(BoxChoicesTest, OtherComponentsBySelectionCodeReferenceAndTimeSwitch) {
    // The inner lambda captures by value because it is stored in the case and runs after this call
    // has returned.
    auto choices = [](std::int32_t code, std::int32_t excluded, bool test, std::wstring reference) {
        return [=](B& b, std::wstring& t) { b.ListOtherComponentChoices(code, t, excluded, test, reference); };
    };
    // Entries follow the order in which the components were added, so K:B3 stands before K:B2.
    // Code 2 drops K:A2 and K:B4, and code 4 drops only K:A2 from the list of code 0. Codes 2 and
    // 6 give the same result for this box. The time-switch question is asked with the component's
    // own id, 20, not that of its contact.
    Check({
        {"codes 0 and 1: every switched component but the supplies", choices(0, -1, false, L""), L"x;",
         L"x;K:A1 (Pomp);K:A2;K:B3;K:B2;K:B4;"},
        {"code 1 as code 0", choices(1, -1, false, L""), L"", L"K:A1 (Pomp);K:A2;K:B3;K:B2;K:B4;"},
        {"code 2: switching kinds only", choices(2, -1, false, L""), L"", L"K:A1 (Pomp);K:B3;K:B2;"},
        {"code 4: every kind but controllers", choices(4, -1, false, L""), L"", L"K:A1 (Pomp);K:B3;K:B2;K:B4;"},
        {"code 6: switching kinds, no controllers", choices(6, -1, false, L""), L"", L"K:A1 (Pomp);K:B3;K:B2;"},
        {"on a reference only", choices(0, -1, false, L"K:B"), L"", L"K:B3;K:B2;K:B4;"},
        {"the selected element left out", choices(0, 10, false, L""), L"", L"K:A2;K:B3;K:B2;K:B4;"},
        {"none behind a time switch", choices(0, -1, true, L""), L"", L"K:A1 (Pomp);K:A2;K:B3;K:B4;", {20}},
    });
}

TEST_F(BoxChoicesTest, OtherComponentsOfAKindByTheirContactsVoltageAndController) {
    auto ofKind = [](std::int32_t kind, std::int32_t voltage, bool controller) {
        return [=](B& b, std::wstring& t) { b.ListOtherComponentsOfKind(kind, t, voltage, -1, controller); };
    };
    // Kind 630 is K:B2, whose contact 21 is at 24 and switched by "99_". Asked for 230 it fails on
    // voltage. Asked for 24 it passes, unless the view reports contact 21 as fed by a controller.
    // When a controller asks, the switched contact alone rules it out. For kind 540, supply 16 is
    // dropped because nothing switches it.
    Check({
        {"a free contact of no known voltage", ofKind(635, 230, false), L"x;", L"x;K:A1 (Pomp);"},
        {"a contact at another voltage", ofKind(630, 230, false), L"", L""},
        {"a switched contact not under a controller", ofKind(630, 24, false), L"", L"K:B2;"},
        {"a switched contact under a controller", ofKind(630, 24, false), L"", L"", {}, {21}},
        {"a controller asking: no voltage test, no switched contact", ofKind(630, 230, true), L"", L""},
        {"only components that something switches", ofKind(540, 230, false), L"", L"K:A3 (24V);"},
        {"the selected element left out",
         [](B& b, std::wstring& t) { b.ListOtherComponentsOfKind(635, t, 230, 10, false); }, L"", L""},
    });
    // The contact's voltage is asked, not the component's.
    boxView.voltageAsked.clear();
    std::wstring text;
    // Exactly one question is expected, for contact 21: components of other kinds must be filtered
    // out before the view is asked.
    box.ListOtherComponentsOfKind(630, text, 24, -1, false);
    EXPECT_EQ(boxView.voltageAsked, std::vector<std::int32_t>{21});
}

TEST_F(BoxChoicesTest, ParallelTextsOfComponentsAndSwitchesNotUnderAControllerOrDimmer) {
    // The view's answers for components 10 and 20 and time switch 32. An element without an answer
    // adds no text.
    boxView.switchedBy = {{10, L"K:A"}, {20, L"K:B"}, {32, L"K:SCK"}};
    // Positions follow the order in the fixture's constructor: component 5 is K:B2 (20) and switch
    // 3 is DIS1 (33). Adding or reordering entries there shifts these lookups.
    ExternalElement& impulse = *std::next(box.OtherComponents().begin(), 5);
    Switch& dimmer = *std::next(box.Switches().begin(), 3);
    // Puts the impulse switch under a dimmer, so its answer K:B must not appear and only the
    // contactor's K:A is left.
    impulse.GetContact().SetConnectionChain({&impulse.GetContact(), &dimmer});

    std::wstring text;
    box.CollectParallelTexts(text, -1, 2);
    EXPECT_EQ(text, L"K:A;");
    text.clear();
    // The element left out is named by its contact's id, 11, not by the contactor's own id, 10.
    box.CollectParallelTexts(text, 11, 2);
    EXPECT_EQ(text, L"");

    text.clear();
    box.CollectParallelTexts(text, -1, 641);
    EXPECT_EQ(text, L"K:SCK;");
    Switch& timeSwitch = *std::next(box.Switches().begin(), 2);
    ExternalElement& controller = *std::next(box.OtherComponents().begin(), 1);
    // Component 1 is the controller K:A2. Once the time switch hangs under it, the text collected
    // a moment ago disappears.
    timeSwitch.SetConnectionChain({&timeSwitch, &controller});
    text.clear();
    box.CollectParallelTexts(text, -1, 641);
    EXPECT_EQ(text, L"");
}

TEST_F(BoxChoicesTest, EntriesShowDesignationsInDisplayFormButResidualCurrentDevicesAsStored) {
    // The setting can only be toggled, so its starting value is asserted first; otherwise the
    // toggle could turn it off.
    ASSERT_FALSE(ProjectData().GetNamesWithNumbers());
    ProjectData().ToggleNamesWithNumbers();
    ASSERT_TRUE(ProjectData().GetNamesWithNumbers());
    // In display form the letter becomes its number: K:A turns into K:1, K:A1 into K:1.1 and K:B3
    // into K:2.3. K:diffA stays as stored, and so do switch labels. The device named in a surge
    // protector's entry is converted as well.
    Check({
        {"device entries", [](B& b, std::wstring& t) { b.ListUpstreamDeviceChoices(t, true, -1, false); }, L"",
         L"K:1 (Keuken);K:diffA (Nat);"},
        {"fed devices", [](B& b, std::wstring& t) { b.ListDevicesFedBy(true, 14, t); }, L"",
         L"K:1 (Keuken);K:diffA (Nat);"},
        {"surge protectors", [](B& b, std::wstring& t) { b.ListUnplacedComponents(t, 0); }, L"",
         L"K:1 (Keuken);K:diffA (Nat);K:diffB;Overspanningsbeveiliging K:1 (SPD);Overspanningsbeveiliging;"},
        {"other components", [](B& b, std::wstring& t) { b.ListOtherComponentChoices(2, t, -1, false, L""); }, L"",
         L"K:1.1 (Pomp);K:2.3;K:2.2;"},
        {"switches keep their labels", [](B& b, std::wstring& t) { b.ListSwitchesForLinking(641, t, 230, false); }, L"",
         L"K:SCK1;"},
    });
}

TEST_F(BoxPageTest, ASurgeProtectorSwitchedByNothingNamesNoDevice) {
    // Read as a number, an empty list would be 0, the id of the first device here.
    box.ProtectionDevices().push_back(Device(CProtectObject::kCircuitBreaker, L"K:A", 0));
    // The switched-by list is never set here, so the entry must show the kind's text alone.
    box.ProtectionDevices().push_back(Device(CProtectObject::kSurgeProtector, L"", 5));
    std::wstring text;
    box.ListUnplacedComponents(text, 0);
    EXPECT_EQ(text, L"K:A;Overspanningsbeveiliging;");
    // Now "0_" really names id 0, so the same device does appear. This keeps id 0 valid and
    // distinct from an empty list.
    box.ProtectionDevices().back().SetSwitchedBy(L"0_", false);
    // The text still holds the earlier result on purpose: this builder replaces it, so no clearing
    // is needed.
    box.ListUnplacedComponents(text, 0);
    EXPECT_EQ(text, L"K:A;Overspanningsbeveiliging K:A;");
}

TEST_F(BoxPageTest, AnEmptyBoxEmptiesAReplacedTextAndLeavesAnAppendedOne) {
    struct Case {
        const char* what;
        std::function<void(BoxData&, std::wstring&)> build;
        std::wstring after;
    };
    // The temporary vector stays alive for the whole loop, because the range expression is bound
    // to a reference. Only the first two builders replace the text and so return it empty.
    for (const Case& c : std::vector<Case>{
             {"unplaced", [](B&b, std::wstring&t) { b.ListUnplacedComponents(t, 0); }, L""},
             {"upstream", [](B&b, std::wstring&t) { b.ListUpstreamDeviceChoices(t, false, -1, true); }, L""},
             {"fed by", [](B&b, std::wstring&t) { b.ListDevicesFedBy(false, 1, t); }, L"x;"},
             {"supplies", [](B&b, std::wstring&t) { b.ListSwitchedSupplies(t); }, L"x;"},
             {"linking", [](B&b, std::wstring&t) { b.ListSwitchesForLinking(3, t, 230, false); }, L"x;"},
             {"dimmers", [](B&b, std::wstring&t) { b.ListInternalDimmerSwitches(t); }, L"x;"},
             {"parallel", [](B&b, std::wstring&t) { b.CollectParallelTexts(t, -1, 2); }, L"x;"},
             {"other components", [](B&b, std::wstring&t) { b.ListOtherComponentChoices(0, t, -1, true, L""); }, L"x;"},
             {"of a kind", [](B&b, std::wstring&t) { b.ListOtherComponentsOfKind(635, t, 230, -1, false); }, L"x;"},
         }) {
        std::wstring text = L"x;";
        c.build(box, text);
        EXPECT_EQ(text, c.after) << c.what;
    }
}

// The connection chains of the step to 18, on small models held in memory.
#include "upgrade/to18/ProjectTranslator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace TranslateTo18;

// Appends an element and hands back a reference to it. A std::list keeps such references valid
// while more elements are added, which the tests need: they hold on to elements, and chains store
// pointers to them.
template <typename Element> Element& Add(std::list<Element>& list, std::int32_t id, const std::wstring& switchedBy) {
    Element& element = list.emplace_back();
    element.SetId(id);
    element.SetSwitchedBy(switchedBy);
    return element;
}

// Turns a chain into its ids, so that a failed comparison prints numbers instead of addresses.
std::vector<std::int32_t> Ids(const CSituatieschemaObject::Chain& chain) {
    std::vector<std::int32_t> ids;
    for (const CSituatieschemaObject* entry : chain) {
        ids.push_back(entry->GetId());
    }
    return ids;
}

// A project of one situation plan, one box and one panel.
struct Model {
    // The translator has to be declared first, because members are initialised in order and the
    // three references below point into it. Some tests add further pages while they use these
    // references, so they rely on the page containers not moving their entries.
    ProjectTranslator translator;
    SituatieSchemaData& plan = translator.SituationPages().emplace_back();
    BoxData& box = translator.Boxes().emplace_back();
    SELVData& panel = translator.SelvPages().emplace_back();

    // Builds the element's chain and answers its ids. The builder gives its result twice, in the
    // list passed in and in the element's own chain, and each call checks that the two agree.
    std::vector<std::int32_t> ChainOf(CSituatieschemaObject& element) {
        ProjectTranslator::Chain chain;
        translator.BuildConnectionChain(element, chain);
        EXPECT_EQ(Ids(chain), Ids(element.GetConnectionChain()));
        return Ids(chain);
    }
};

// Places a protection device of kind 432 in the box. Without a text it switches on nothing
// further, so a chain that reaches it ends there.
CProtectObject& Device(Model& m, std::int32_t id, const std::wstring& switchedBy = L"") {
    CProtectObject& device = Add(m.box.ProtectionDevices(), id, switchedBy);
    device.SetKindId(432);
    return device;
}

TEST(To18Chains, AChainFollowsTheSwitchedByTextsUpToItsEnd) {
    Model m;
    Device(m, 7, L"99_");
    Switch& s = Add(m.plan.Switches(), 12, L"7_");
    s.SetKindId(476);
    LightPoint& light = Add(m.plan.LightPoints(), 20, L"12_");
    // The element itself is the first entry. From 20 the text "12_" leads to switch 12 and its
    // "7_" to device 7, where the chain ends; the device's own "99_" names no element.
    EXPECT_EQ((std::vector<std::int32_t>{20, 12, 7}), m.ChainOf(light));
    EXPECT_TRUE(m.translator.IsChainComplete(light));
    EXPECT_TRUE(ProjectTranslator::ChainHoldsId(light, 7));
    // An element's own id does not count, although 20 stands at the front of its chain.
    EXPECT_FALSE(ProjectTranslator::ChainHoldsId(light, 20));
}

TEST(To18Chains, EveryTokenOfATextEntersBeforeTheLastOneIsFollowed) {
    Model m;
    Add(m.plan.Switches(), 12, L"7_").SetKindId(476);
    Add(m.plan.Switches(), 34, L"8_").SetKindId(476);
    Add(m.plan.Switches(), 8, L"").SetKindId(476);
    Device(m, 7);
    LightPoint& light = Add(m.plan.LightPoints(), 20, L"12_34_");
    // Both tokens of "12_34_" enter, but only the text of the last one, 34, is followed, which
    // brings in 8. Device 7 stays out although switch 12 names it.
    EXPECT_EQ((std::vector<std::int32_t>{20, 12, 34, 8}), m.ChainOf(light));
    // The chain ends at switch 8, which has no text and is no supply, so it is not complete.
    EXPECT_FALSE(m.translator.IsChainComplete(light));
}

TEST(To18Chains, AComponentEntersAsItsContactUnlessItFeedsOrControls) {
    Model m;
    ExternalElement& impulse = Add(m.box.OtherComponents(), 30, L"");
    impulse.SetKindId(630);
    impulse.GetContact().SetId(31);
    impulse.GetContact().SetSwitchedBy(L"7_");
    ExternalElement& controller = Add(m.box.OtherComponents(), 40, L"");
    controller.SetKindId(537);
    controller.GetContact().SetId(41);
    Device(m, 7);
    LightPoint& byContact = Add(m.plan.LightPoints(), 20, L"31_");
    // Token 31 is the contact's id. The contact enters and its own text "7_" is followed, not the
    // empty text of the component.
    EXPECT_EQ((std::vector<std::int32_t>{20, 31, 7}), m.ChainOf(byContact));
    EXPECT_EQ(&impulse.GetContact(), byContact.GetConnectionChain()[1]);
    LightPoint& byComponent = Add(m.plan.LightPoints(), 21, L"30_");
    // The comma operator builds the chain before its second entry is read. Naming the component by
    // its own id 30 still brings in the contact.
    EXPECT_EQ(&impulse.GetContact(), (m.ChainOf(byComponent), byComponent.GetConnectionChain()[1]));
    LightPoint& byController = Add(m.plan.LightPoints(), 22, L"41_");
    m.ChainOf(byController);
    // For kind 537 it is the other way round: the contact's id 41 brings in the component itself.
    EXPECT_EQ(&controller, byController.GetConnectionChain()[1]);
    // A controller at the end completes a chain without any protection device in it.
    EXPECT_TRUE(m.translator.IsChainComplete(byController));
}

TEST(To18Chains, ThePlansAreSearchedBeforeTheBoxesAndPanels) {
    Model m;
    Add(m.plan.Accessories(), 5, L"").SetKindId(534);
    Add(m.plan.Switches(), 5, L"").SetKindId(476);
    Device(m, 5);
    Add(m.plan.LightPoints(), 6, L"");
    Machine& machine = Add(m.plan.Machines(), 1, L"5_6_");
    m.ChainOf(machine);
    // Two entries, the machine and one element for 5. Token 6 adds nothing, since a light point is
    // the one element with that id and the look-up does not search light points.
    ASSERT_EQ(2u, machine.GetConnectionChain().size());
    EXPECT_EQ(&m.plan.Accessories().front(), machine.GetConnectionChain()[1]);
    EXPECT_EQ(nullptr, m.plan.FindChainElementById(6));
    EXPECT_EQ(&m.plan.Accessories().front(), m.translator.FindElementById(5));
    EXPECT_EQ(nullptr, m.box.GetElementById(-1));
}

TEST(To18Chains, AnIdSharedByElementsFindsTheFirstOfTheWalk) {
    // The pages in list order, situation plans before boxes before panels;
    // on a plan accessories, switches, plugs, inverters; in a box switches,
    // protection devices, components by their own or their contact's id.
    struct Case {
        const char* shows;
        // Places the elements with id 5 and answers the one the look-up
        // finds and the one that enters a chain through it.
        std::function<std::pair<CSituatieschemaObject*, CSituatieschemaObject*>(Model&)> place;
    };
    // For an element that enters a chain as itself, so that the found and the entered one are the
    // same.
    const auto same = [](CSituatieschemaObject& element) { return std::make_pair(&element, &element); };
    // The second pages are added by the cases that need them, so the other cases keep to one page
    // of each sort.
    const auto secondPlan = [](Model& m) -> SituatieSchemaData& {
        return m.translator.SituationPages().emplace_back();
    };
    const auto secondBox = [](Model& m) -> BoxData& { return m.translator.Boxes().emplace_back(); };
    const auto secondPanel = [](Model& m) -> SELVData& { return m.translator.SelvPages().emplace_back(); };
    const Case cases[] = {
        {"an earlier plan's inverter before a later plan's accessory",
         [&](Model& m) {
             CSituatieschemaObject& first = Add(m.plan.Inverters(), 5, L"");
             Add(secondPlan(m).Accessories(), 5, L"");
             return same(first);
         }},
        {"accessories before switches, plugs and inverters",
         [&](Model& m) {
             // The elements are added in the reverse of the search order, so the right answer
             // cannot come from the order in which they were placed.
             Add(m.plan.Inverters(), 5, L"");
             Add(m.plan.Plugs(), 5, L"");
             Add(m.plan.Switches(), 5, L"");
             return same(Add(m.plan.Accessories(), 5, L""));
         }},
        {"switches before plugs",
         [&](Model& m) {
             Add(m.plan.Plugs(), 5, L"");
             return same(Add(m.plan.Switches(), 5, L""));
         }},
        {"plugs before inverters",
         [&](Model& m) {
             Add(m.plan.Inverters(), 5, L"");
             return same(Add(m.plan.Plugs(), 5, L""));
         }},
        {"a light point is never looked at, a later plan's plug is",
         [&](Model& m) {
             Add(m.plan.LightPoints(), 5, L"");
             // The device competes as well: the later plan's plug has to win over the first plan's
             // light point and over the box.
             Device(m, 5);
             return same(Add(secondPlan(m).Plugs(), 5, L""));
         }},
        {"the last plan's inverter before the first box's switch",
         [&](Model& m) {
             Add(m.box.Switches(), 5, L"");
             return same(Add(secondPlan(m).Inverters(), 5, L""));
         }},
        {"box switches before protection devices before components",
         [&](Model& m) {
             Add(m.box.OtherComponents(), 5, L"").SetKindId(537);
             Device(m, 5);
             return same(Add(m.box.Switches(), 5, L""));
         }},
        {"a component by its contact's id in an earlier box, entering as its contact",
         [&](Model& m) {
             // The component's own id is 4 and it matches by its contact's 5. The look-up answers
             // the component, while the chain takes in the contact, so the two halves of the pair
             // differ here.
             ExternalElement& component = Add(m.box.OtherComponents(), 4, L"");
             component.SetKindId(630);
             component.GetContact().SetId(5);
             Add(secondBox(m).Switches(), 5, L"");
             return std::make_pair<CSituatieschemaObject*, CSituatieschemaObject*>(&component, &component.GetContact());
         }},
        {"the first of two components",
         [&](Model& m) {
             // The first component matches by its own id and the second by its contact's. Both
             // count as a match, so the place in the list decides.
             ExternalElement& first = Add(m.box.OtherComponents(), 5, L"");
             first.SetKindId(537);
             ExternalElement& second = Add(m.box.OtherComponents(), 6, L"");
             second.GetContact().SetId(5);
             return same(first);
         }},
        {"the last box's component before the first panel's module",
         [&](Model& m) {
             Add(m.panel.Modules(), 5, L"");
             ExternalElement& component = Add(secondBox(m).OtherComponents(), 5, L"");
             component.SetKindId(540);
             return same(component);
         }},
        {"an earlier panel's supply before a later panel's module",
         [&](Model& m) {
             // Panels are walked one after the other. A first panel's supply therefore comes
             // before a second panel's module, although within one panel the modules come first.
             ExternalElement& supply = Add(m.panel.Supplies(), 5, L"");
             Add(secondPanel(m).Modules(), 5, L"");
             return same(supply);
         }},
        {"modules before supplies",
         [&](Model& m) {
             Add(m.panel.Supplies(), 5, L"");
             return same(Add(m.panel.Modules(), 5, L""));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // A new model for each case, since elements with id 5 left over from an earlier one would
        // change the answer.
        Model m;
        const auto [found, entered] = c.place(m);
        EXPECT_EQ(found, m.translator.FindElementById(5));
        // Each plan's own look-up, asked plan by plan, finds the index's
        // answer when that stands on a plan, and nothing otherwise.
        CSituatieschemaObject* onPlans = nullptr;
        bool foundOnAPlan = false;
        for (SituatieSchemaData& plan : m.translator.SituationPages()) {
            // Keeps the first plan's answer and asks no further plan once there is one.
            onPlans = onPlans ? onPlans : plan.FindChainElementById(5);
            // The init capture copies the pointer under its own name, because a C++17 lambda
            // cannot capture a structured binding directly. Addresses are compared, not ids, as
            // several elements here share the id 5.
            const auto holds = [&, found = found](auto& list) {
                return std::any_of(list.begin(), list.end(), [&](const auto& element) { return &element == found; });
            };
            foundOnAPlan = foundOnAPlan || holds(plan.Accessories()) || holds(plan.Switches()) || holds(plan.Plugs()) ||
                           holds(plan.Inverters());
        }
        EXPECT_EQ(foundOnAPlan ? found : nullptr, onPlans);
        // The light point gets id 99 so that it cannot be mistaken for the element sought. The
        // elements with id 5 have no text of their own, so its chain is exactly itself and the
        // entered one.
        LightPoint& light = Add(m.plan.LightPoints(), 99, L"5_");
        m.translator.RebuildAllConnectionChains();
        ASSERT_EQ(2u, light.GetConnectionChain().size());
        EXPECT_EQ(entered, light.GetConnectionChain()[1]);
    }
    // A component is never found by -1; a box switch or a device is.
    Model m;
    ExternalElement& component = Add(m.box.OtherComponents(), -1, L"");
    component.GetContact().SetId(-1);
    EXPECT_EQ(nullptr, m.translator.FindElementById(-1));
    CProtectObject& device = Device(m, -1);
    // The device was added after the first look-up, so everything is rebuilt before the second
    // one.
    m.translator.RebuildAllConnectionChains();
    EXPECT_EQ(&device, m.translator.FindElementById(-1));
}

TEST(To18Chains, PushButtonsOnABoxDimmerOrAGateway) {
    Model m;
    Switch& dimmer = Add(m.box.Switches(), 50, L"");
    dimmer.SetKindId(813);
    SELVElement& gateway = Add(m.panel.Modules(), 60, L"");
    gateway.SetKindId(659);
    gateway.SetCircuitName(L"G1");
    Switch& onDimmer = Add(m.plan.Switches(), 1, L"50_");
    onDimmer.SetTypeName(L"Drukknop");
    Switch& onGateway = Add(m.plan.Switches(), 2, L"60_");
    onGateway.SetTypeName(L"Drukknop");
    m.ChainOf(onDimmer);
    m.ChainOf(onGateway);
    // Neither chain holds a protection device: for a push button, a box switch of kind 813 or a
    // panel module of kind 659 at the end is enough.
    EXPECT_TRUE(m.translator.IsChainComplete(onDimmer));
    EXPECT_TRUE(m.translator.IsChainComplete(onGateway));
    // The name comes from the gateway at the end of the chain, not from the button.
    EXPECT_EQ(L"G1", m.translator.GetDirectSupplyName(onGateway));

    // An input module that takes the button in makes its chain go on.
    SELVElement& input = Add(m.panel.Modules(), 70, L"2_");
    input.SetKindId(656);
    input.SetTypeName(L"Inputmodule");
    m.ChainOf(onGateway);
    EXPECT_FALSE(m.translator.IsChainComplete(onGateway));
    EXPECT_EQ(&input, m.translator.FindInputModuleOfElement(2));
    // With the input module in between, the gateway no longer supplies the button directly, so the
    // name is empty.
    EXPECT_EQ(L"", m.translator.GetDirectSupplyName(onGateway));
}

TEST(To18Chains, TokensThatNameNothingOrNoNumber) {
    Model m;
    // Device 0 makes a token read as 0 visible: without it the chain for "ab" would be {3} instead
    // of {3, 0}.
    Device(m, 0);
    Device(m, 7);
    LightPoint& dangling = Add(m.plan.LightPoints(), 1, L"99_7_");
    // An id that names nothing is skipped, and the tokens after it still count.
    EXPECT_EQ((std::vector<std::int32_t>{1, 7}), m.ChainOf(dangling));
    LightPoint& lastDangling = Add(m.plan.LightPoints(), 2, L"7_99_");
    EXPECT_EQ((std::vector<std::int32_t>{2, 7}), m.ChainOf(lastDangling));
    // Without "_" every character is dropped as a token of id 0.
    LightPoint& noUnderscore = Add(m.plan.LightPoints(), 3, L"ab");
    EXPECT_EQ((std::vector<std::int32_t>{3, 0}), m.ChainOf(noUnderscore));
}

TEST(To18Chains, SwitchedByTextsInACircleEndTheChain) {
    Model m;
    Add(m.plan.Switches(), 1, L"2_").SetKindId(476);
    Add(m.plan.Switches(), 2, L"3_").SetKindId(476);
    Add(m.plan.Switches(), 3, L"1_").SetKindId(476);
    Add(m.plan.Switches(), 4, L"4_").SetKindId(476);
    // The texts lead from 1 to 2 to 3 and back to 1. An element already in the chain does not
    // enter again, so the walk stops there; switch 4, which names itself, is left with just its
    // own entry.
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), m.ChainOf(m.plan.Switches().front()));
    EXPECT_EQ((std::vector<std::int32_t>{4}), m.ChainOf(m.plan.Switches().back()));
    m.translator.RebuildAllConnectionChains();
    EXPECT_EQ(3u, m.plan.Switches().front().GetConnectionChain().size());
}

TEST(To18Chains, ModulesThatAskForTheirOwnInputModulesEnd) {
    // Damaged panels: input modules typed as push buttons on a gateway, each in
    // the other's chain, make every completeness test look for input modules again.
    Model m;
    SELVElement& gateway = Add(m.panel.Modules(), 60, L"");
    gateway.SetKindId(659);
    // Eight modules of the same make, so that a search starting over for each of them would
    // multiply its work. That the calls below return at all is a good part of what is tested.
    for (std::int32_t id = 1; id <= 8; ++id) {
        SELVElement& module = Add(m.panel.Modules(), id, L"60_");
        module.SetKindId(656);
        module.SetTypeName(L"Drukknop");
        module.SetInputType(L"230V");
    }
    // Module 9 names all eight others, so each of them has an input module that takes it in.
    Add(m.panel.Modules(), 9, L"1_2_3_4_5_6_7_8_").SetKindId(656);
    m.translator.RebuildAllConnectionChains();
    Switch& button = Add(m.plan.Switches(), 10, L"60_");
    button.SetTypeName(L"Drukknop");
    m.ChainOf(button);
    EXPECT_TRUE(m.translator.IsChainComplete(button));
    // No module's text names 10, so the button's chain of itself and the gateway stays complete.
    // Id 3 is named by module 9.
    EXPECT_EQ(nullptr, m.translator.FindInputModuleOfElement(10));
    EXPECT_NE(nullptr, m.translator.FindInputModuleOfElement(3));
}

TEST(To18Chains, WhereAnElementStandsUpstream) {
    Model m;
    Device(m, 7, L"12_");
    Switch& planSwitch = Add(m.plan.Switches(), 12, L"40_");
    planSwitch.SetKindId(476);
    ExternalElement& controller = Add(m.box.OtherComponents(), 40, L"");
    controller.SetKindId(537);
    m.translator.RebuildAllConnectionChains();
    // In a device's chain.
    EXPECT_TRUE(m.translator.IsInOtherChain(planSwitch, true));
    // Upstream of nothing, but switched by a controller: only without the controller flag.
    Switch& loose = Add(m.plan.Switches(), 13, L"40_");
    loose.SetKindId(476);
    m.translator.RebuildAllConnectionChains();
    // No chain but its own holds switch 13. It counts just because its text leads to controller
    // 40, and passing true leaves that reason out.
    EXPECT_TRUE(m.translator.IsInOtherChain(loose, false));
    EXPECT_FALSE(m.translator.IsInOtherChain(loose, true));
    // A text of its own is needed for all but the input modules.
    Switch& unswitched = Add(m.plan.Switches(), 14, L"");
    SELVElement& input = Add(m.panel.Modules(), 70, L"14_");
    input.SetKindId(656);
    input.SetInputType(L"230V");
    Add(m.plan.LightPoints(), 80, L"14_");
    m.translator.RebuildAllConnectionChains();
    // Switch 14 has no text, so light point 80 does not count for it; the input module with "14_"
    // does.
    EXPECT_TRUE(m.translator.IsInOtherChain(unswitched, false));
    // With this input type the module no longer counts either, although its text and the chains
    // are unchanged.
    input.SetInputType(L"Spanningsloos");
    EXPECT_FALSE(m.translator.IsInOtherChain(unswitched, false));
    // In a light point's chain, with a text of its own.
    unswitched.SetSwitchedBy(L"7_");
    EXPECT_TRUE(m.translator.IsInOtherChain(unswitched, false));
}

TEST(To18Chains, DesignationPrefixes) {
    // Digits before the colon cut nothing, as in "B1:Q12". After the colon the letters in front of
    // the first digit stay, so "A:diff2" gives "A:diff". Without digits there, as in "A:diff", the
    // prefix ends at the colon. With no colon the cut is at the first digit, which leaves "12"
    // empty.
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"A:3", L"A:"}, {L"A:diff", L"A:"}, {L"A:diff2", L"A:diff"}, {L"B1:Q12", L"B1:Q"}, {L"Q12", L"Q"}, {L"", L""},
        {L"A:", L"A:"},  {L"12", L""},       {L"A:3:4", L"A:"},
    };
    for (const auto& [designation, prefix] : cases) {
        EXPECT_EQ(prefix, ProjectTranslator::GetDesignationPrefix(designation))
            << std::string(designation.begin(), designation.end());
    }
}

} // namespace

/*
 * Checks how the view finds elements: by id, by circuit name within a scope, by the current
 * selection, and by stepping through names and breakers. The tests work on the plans, boxes and
 * pages of ChainFixture and compare element ids, so the numbers in the tables are ids of fixture
 * elements. PlanNameSearch has no fixed table of answers; it must agree with the view's own walk
 * over the plans, and a few literal ids then pin that walk down. Several lookups also change
 * state, such as connection chains, circuit counters and the current design part, and those
 * effects are checked next to the results.
 */
#include "platform/Text.h"
#include "view/ChainFixture.h"
#include "view/queries/PlanNameSearch.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

class ViewLookupTest : public ChainFixture {};

// Turns a null result into -1, so a table can state "nothing found" as an ordinary expected value
// and a failure prints ids instead of pointers.
std::int32_t IdOf(const CQuorvantelixDraw* element) {
    return element ? element->GetId() : -1;
}

// Goes through the kinds of element an id can lead to. Id 200 does exist, as the light point that
// GetSelectedElement returns further down, so its -1 is a rule of this lookup and not a gap in the
// data. Id 31 shows that the answer may carry another id than the one asked for: a contact's id
// yields its component, 30.
TEST_F(ViewLookupTest, FindElementByIdReachesWhatChainsReach) {
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"a plug", 100, 100},
        {"a plan switch", 101, 101},
        {"an accessory", 400, 400},
        {"a light point is not searched", 200, -1},
        {"a machine is not searched", 300, -1},
        {"a box device", 10, 10},
        {"a box component by its contact's id", 31, 30},
        {"a box switch", 36, 36},
        {"a module part", 46, 46},
        {"a home-automation supply", 42, 42},
        {"nothing", 999, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdOf(view.FindElementById(c.id)), c.expected) << c.name;
    }
}

TEST_F(ViewLookupTest, FindElementByNameSearchesThePageKindsOfItsScope) {
    // What the situation plan's own search answers for the plug's circuit.
    const std::int32_t onPlan = IdOf(plan().FindElementByCircuitName(L"K2:A1", false, -1, false, -1));
    // Without this stop a plan search that finds nothing would make onPlan -1, and the rows
    // expecting onPlan would then pass on an empty answer.
    ASSERT_NE(onPlan, -1);
    struct Case {
        const char* name;
        std::wstring text;
        std::int32_t scope;
        std::int32_t expected;
    };
    // The scope picks what is searched: 0 plans, 1 boxes, 2 pages, -1 boxes then pages, -2 all
    // three, other negatives pages, and 3 nothing. The same text is repeated under different
    // scopes to show this: K2:A1 is found with 0 and -2, but not with 1 or -1.
    const Case cases[] = {
        {"plans only", L"K2:A1", 0, onPlan},
        {"plans, boxes and pages", L"K2:A1", -2, onPlan},
        {"a plan name is not looked for in boxes", L"K2:A1", 1, -1},
        {"a box prefix limits the search to that box", L"K2:A", 1, 20},
        {"a device in the first box", L"K1:A", 1, 10},
        {"a component in the first box", L"K1:TL1", -1, 30},
        {"a switch by its label after the prefix", L"K1:S1", 1, 36},
        {"no colon: every box in order", L"R1", 1, 21},
        {"boxes are not searched with scope 2", L"K1:A", 2, -1},
        {"module part 3 after \" : \"", L"D1:2 : 3", 2, 46},
        {"module part 3 after \"#\"", L"D1:2#3", 2, 46},
        {"the designation alone: the first part", L"D1:2", 2, 44},
        {"boxes then pages", L"D1:2", -1, 44},
        {"any other negative scope: pages", L"D1:2", -7, 44},
        {"a supply by its designation", L"D1:V", -2, 42},
        {"scope 3 finds nothing", L"K1:A", 3, -1},
        {"plans are not searched with scope 1", L"K2:A1", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdOf(view.FindElementByName(c.text, c.scope)), c.expected) << c.name;
    }
    // An empty text must give null in each of these scopes; otherwise it could match elements
    // whose designation is empty.
    for (std::int32_t scope : {-7, -2, -1, 0, 1, 2, 3}) {
        EXPECT_EQ(view.FindElementByName(L"", scope), nullptr) << scope;
    }
}

TEST_F(ViewLookupTest, PlanNameSearchAnswersAsTheWalkOverThePlans) {
    // A second plan: a name it shares with the first, names only it holds,
    // an appliance with a label, a panel string without a designation and a
    // meter cabinet of its own; the first plan's second switch of a pair.
    view.SituatieSchemaPages.emplace_back();
    // Taken after the page is appended, so that append cannot invalidate the reference.
    SituatieSchemaData& second = view.SituatieSchemaPages.back();
    second.Load(project.name, L"Verdieping", false);
    Set(second.Plugs().emplace_back(), 600, 406, L"Contactdoos", L"K1:A1", L"10_");
    Set(second.Plugs().emplace_back(), 601, 406, L"Contactdoos", L"K2:B1", L"20_");
    Set(second.Machines().emplace_back(), 602, 441, L"Machine", L"K2:B2", L"20_").SetLabel(L"Pomp", false);
    Set(second.Switches().emplace_back(), 603, 476, L"Schakelaar", L"K2:B3", L"20_");
    Set(second.Inverters().emplace_back(), 604, 613, L"Omvormer", L"K2:B4", L"20_");
    // The circuit name is empty, so only the inverter text 7 can lead to this panel. The lookup of
    // "7" below expects 605.
    Set(second.SolarPanels().emplace_back(), 605, -8, L"Zonnepaneel", L"", L"").SetInverter(L"", L"7");
    Set(second.Accessories().emplace_back(), 606, 534, L"Tellerkast", L"", L"");
    // The first two switches get the same links and the same name K1:L, which gives the pair. The
    // third takes K2:B3, a name that switch 603 on the second plan also holds.
    plan().Switches().front().SetLinks(L"101_102_", false);
    plan().Switches().front().SetCircuitName(L"K1:L", false);
    std::next(plan().Switches().begin())->SetLinks(L"101_102_", false);
    std::next(plan().Switches().begin())->SetCircuitName(L"K1:L", false);
    std::next(plan().Switches().begin(), 2)->SetLinks(L"102_103_", false);
    std::next(plan().Switches().begin(), 2)->SetCircuitName(L"K2:B3", false);
    second.SetPageIndex(1);

    // Made only after both plans have their final names and links, so the search and the walk look
    // at the same data.
    const PlanNameSearch search(view.SituatieSchemaPages);
    const std::wstring names[] = {
        L"", L"K1:A1", L"K1:A2", L"K1:B1", L"K2:A1", L"K2:B1", L"K2:B2", L"K2:B2 (Pomp)", L"K2:B2 (Other)",
        L"K2:B3", L"K2:B4", L"K2:B4 (x)", L"K1:L", L"K1:C", L"K1:C.1", L"K1:C.2", L"K1:C.3", L"K1:C.1.2", L"7",
        L"7 (x)", L"Tellerkast", L"Tellerkast (x)", L"K1:A", L"nothing", L" (", L".",
    };
    // Made for the names it is asked, all at once or one by one, it answers as one made for every name.
    const std::vector<std::wstring> asked(std::begin(names), std::end(names));
    const PlanNameSearch forTheNames(view.SituatieSchemaPages, asked);
    for (const std::wstring& name : names) {
        // The walk supplies the expected id for each name, including names that match nothing,
        // where both sides must give -1.
        const std::int32_t walked = IdOf(view.WalkForElementByName(name, 0, false, -1, false, -1));
        EXPECT_EQ(IdOf(search.Find(name)), walked) << platform::ToUtf8(name);
        EXPECT_EQ(IdOf(forTheNames.Find(name)), walked) << platform::ToUtf8(name);
        // A search made for a single name must not depend on other names having been asked along
        // with it.
        const PlanNameSearch forTheName(view.SituatieSchemaPages, {name});
        EXPECT_EQ(IdOf(forTheName.Find(name)), walked) << platform::ToUtf8(name);
    }
    // The cases that show the search reaching past the first plan and the panels without a designation.
    EXPECT_EQ(IdOf(search.Find(L"K2:B1")), 601);
    EXPECT_EQ(IdOf(search.Find(L"K2:B2 (Pomp)")), 602);
    EXPECT_EQ(IdOf(search.Find(L"7")), 605);
    // Both plans hold K1:A1, as 100 and 600; the first plan in order wins.
    EXPECT_EQ(IdOf(search.Find(L"K1:A1")), 100);
}

// The fifth argument is the machine option. The name matches nothing on purpose, so the chain of
// two can only be a side effect of the search and not of a hit.
TEST_F(ViewLookupTest, FindElementByNameWithTheMachineOptionBuildsTheMachinesChains) {
    CSituatieschemaObject& machine = plan().Machines().back();
    machine.SetCircuitName(L"K1:M1", false);
    // Shows that setting the circuit name alone builds no chain, so the size checked at the end
    // comes from the lookup.
    ASSERT_TRUE(machine.GetConnectionChain().empty());
    view.FindElementByName(L"nothing of that name", 0, false, -1, true, -1);
    EXPECT_EQ(machine.GetConnectionChain().size(), 2u);
}

// SelectedId is a position within the selected type and not an element id: with SelectedId 0 the
// answers are elements 200, 20 and 42. Page indices are cleared between the parts so that an
// earlier page kind cannot answer for a later one.
TEST_F(ViewLookupTest, GetSelectedElementLooksOnTheCurrentPage) {
    EXPECT_EQ(view.GetSelectedElement(), nullptr) << "no page, nothing selected";

    // A situation plan over its floor plan: the plan is asked.
    view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    view.SelectedType = 405;
    view.SelectedId = 0;
    CQuorvantelixDraw* selected = view.GetSelectedElement();
    EXPECT_EQ(IdOf(selected), 200);
    EXPECT_EQ(plan().LightPoints().front().GetConnectionChain().size(), 4u) << "its chain refreshed";
    view.SelectedId = -1;
    EXPECT_EQ(view.GetSelectedElement(), nullptr);

    // A box page.
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentBox] = 1;
    view.SelectedType = 430;
    view.SelectedId = 0;
    EXPECT_EQ(IdOf(view.GetSelectedElement()), 20);
    // A home-automation page.
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = -5;
    EXPECT_EQ(IdOf(view.GetSelectedElement()), 42);

    // A cabinet design answers its current part, whatever the selection.
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    view.SelectedId = -1;
    // SelectedId is -1 here, which gave null on the situation plan, so element 10 can only come
    // from CurrentDesignPart.
    view.CurrentDesignPart = &k1().ProtectionDevices().front();
    EXPECT_EQ(IdOf(view.GetSelectedElement()), 10);
}

// A failed call returns null and leaves both the name and the device's counter alone. A successful
// call raises the counter and appends it to the prefix, so K1:A gives K1:A1 and then K1:A2, with
// the counter ending at 2.
TEST_F(ViewLookupTest, TakeNextCircuitPointNameCountsOnePerCall) {
    std::wstring name = L"unchanged";
    EXPECT_EQ(view.TakeNextCircuitPointName(L"K3:A", name), nullptr);
    EXPECT_EQ(view.TakeNextCircuitPointName(L"K1:Z", name), nullptr);
    EXPECT_EQ(view.TakeNextCircuitPointName(L"A", name), nullptr) << "no colon: a box of empty name";
    EXPECT_EQ(name, L"unchanged");
    EXPECT_EQ(k1().ProtectionDevices().front().GetCircuitCounter(), 0);

    EXPECT_EQ(IdOf(view.TakeNextCircuitPointName(L"K1:A", name)), 10);
    EXPECT_EQ(name, L"K1:A1");
    EXPECT_EQ(IdOf(view.TakeNextCircuitPointName(L"K1:A", name)), 10);
    EXPECT_EQ(name, L"K1:A2");
    EXPECT_EQ(k1().ProtectionDevices().front().GetCircuitCounter(), 2);
}

TEST_F(ViewLookupTest, AdvanceToNextUnplacedBreakerStaysInTheGroup) {
    // Breakers 10, 11, 12 of K1 are all fed by 13 and on no design row.
    for (CProtectObject& device : k1().ProtectionDevices()) {
        // Row -1 means not placed. Only breaker 10 gets a row, which leaves 11 and 12 as the ones
        // to step to.
        device.SetDesignRow(device.GetId() == 10 ? 0 : -1, false);
    }
    CProtectObject& first = k1().ProtectionDevices().front();
    view.CurrentDesignPart = &first;
    // With false the call only tells whether a next breaker exists; with true it also makes that
    // breaker the current part.
    EXPECT_TRUE(view.AdvanceToNextUnplacedBreaker(false));
    EXPECT_EQ(view.CurrentDesignPart, &first) << "without move the part stays";
    EXPECT_TRUE(view.AdvanceToNextUnplacedBreaker(true));
    EXPECT_EQ(IdOf(view.CurrentDesignPart), 11);
    // The scan goes on from the current part: the test gives 11 no row in between, yet the next
    // move lands on 12.
    EXPECT_TRUE(view.AdvanceToNextUnplacedBreaker(true));
    EXPECT_EQ(IdOf(view.CurrentDesignPart), 12);
    EXPECT_FALSE(view.AdvanceToNextUnplacedBreaker(true)) << "the residual-current device ends the scan";

    // Not a breaker, or no feeding device: false.
    view.CurrentDesignPart = &k1().ProtectionDevices().back();
    EXPECT_FALSE(view.AdvanceToNextUnplacedBreaker(true));
    view.CurrentDesignPart = &k2().ProtectionDevices().front();
    EXPECT_FALSE(view.AdvanceToNextUnplacedBreaker(true));
    view.CurrentDesignPart = nullptr;
    EXPECT_FALSE(view.AdvanceToNextUnplacedBreaker(true));
}

} // namespace

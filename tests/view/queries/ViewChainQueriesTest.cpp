/*
 * Checks how the view walks from an element through what switches it up to the device that feeds
 * it, and what it reads from such a chain. Some tests let the view build the chain from the
 * fixture's links; the insert-position tests put one together by hand from ids, with the element
 * itself at index 0. Several tests change fixture elements halfway, so their later expectations
 * depend on the setters before them. The drawing-area test stands apart and depends only on which
 * page is current.
 */
#include "view/ChainFixture.h"

#include <gtest/gtest.h>

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

// Turns "no element" into -1, so a wrong or missing result shows up as an id in the failure text.
std::int32_t IdOf(const CQuorvantelixDraw* element) {
    return element ? element->GetId() : -1;
}

class ViewChainQueriesTest : public ChainFixture {
protected:
    // Builds the chain afresh on each call, so it reflects links changed earlier in the same test.
    Chain ChainOf(std::int32_t id) {
        Chain chain;
        view.BuildConnectionChain(Element(id), chain, false);
        return chain;
    }
};

TEST_F(ViewChainQueriesTest, ChainEnds) {
    struct Case {
        std::int32_t id;
        bool expected;
    };
    // Breaker, residual-current device, box supply, home-automation supply,
    // plug, meter cabinet; switch, controller, gateway, transformer.
    const Case cases[] = {{10, true},  {13, true},   {33, true},  {42, true},  {100, true},
                          {400, true}, {101, false}, {32, false}, {40, false}, {401, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CQuorvantelixView::IsChainEnd(Element(c.id)), c.expected) << c.id;
    }
    // The same element was no chain end in the table above; changing its kind alone makes it one.
    Element(401).SetKindId(613, false, false);
    EXPECT_TRUE(CQuorvantelixView::IsChainEnd(Element(401))) << "an inverter";
}

TEST_F(ViewChainQueriesTest, ChainsOfTwoThatAreComplete) {
    struct Case {
        const char* name;
        std::int32_t id;
        bool expected;
    };
    const Case cases[] = {
        {"push button on a gateway", 106, true},  {"push button on an internal dimmer", 107, true},
        {"anything on a controller", 302, true},  {"a switch through an impulse switch to its breaker", 205, true},
        {"a push button on nothing", 108, false}, {"a chain cut short by a missing id", 301, false},
    };
    for (const Case& c : cases) {
        ChainOf(c.id);
        EXPECT_EQ(view.IsChainComplete(Element(c.id)), c.expected) << c.name;
    }
    // A switch (no push button) on the dimmer is not complete there: the walk goes on to the breaker.
    Element(108).SetTypeName(L"Schakelaar", false);
    // Push button 107 is complete on this same dimmer. As a plain switch, 108 gets a chain of
    // three: itself, the dimmer and the breaker.
    Element(108).SetSwitchedBy(L"35_", false);
    EXPECT_EQ(ChainOf(108).size(), 3u);
}

TEST_F(ViewChainQueriesTest, FeedingProtectionDevice) {
    // Starts at 5, a value none of the answers uses, so the checks show that the call writes it.
    // It comes back as 1 for a protection device, 0 for the meter cabinet and -1 for no such end.
    std::int32_t kind = 5;
    EXPECT_EQ(IdOf(view.GetFeedingProtectionDevice(Element(203), kind)), 11);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(view.GetFeedingProtectionDevice(Element(400), kind), nullptr) << "a chain of one";
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(view.GetFeedingProtectionDevice(Element(200), kind), nullptr) << "ends at a socket";
    EXPECT_EQ(kind, -1);
    // Feeds the transformer straight from the meter cabinet. The result is still null, and only
    // the kind tells this end from the others.
    Element(401).SetSwitchedBy(L"400_", false);
    EXPECT_EQ(view.GetFeedingProtectionDevice(Element(401), kind), nullptr) << "ends at the meter cabinet";
    EXPECT_EQ(kind, 0);
}

TEST_F(ViewChainQueriesTest, InputModulesAndChainMembership) {
    // 41 is the module that reads push button 108, so the search goes from the button to its
    // reader.
    EXPECT_EQ(IdOf(view.FindInputModuleOfElement(108)), 41);
    EXPECT_EQ(view.FindInputModuleOfElement(41), nullptr) << "never for its own id";
    EXPECT_EQ(view.FindInputModuleOfElement(106), nullptr);

    EXPECT_TRUE(view.IsInConnectionChain(Element(200), 102));
    EXPECT_TRUE(view.IsInConnectionChain(Element(200), 100));
    EXPECT_FALSE(view.IsInConnectionChain(Element(200), 200)) << "the element itself does not count";
    // The chain of 200 stops at plug 100, so breaker 10 is never reached.
    EXPECT_FALSE(view.IsInConnectionChain(Element(200), 10));
}

TEST_F(ViewChainQueriesTest, RectInDrawingArea) {
    // The cases sit on both sides of each limit. On a plan, x and y start at 25 and the last
    // fitting corner is 1404, 804. A box page narrows x to 34 up to 1372, and a home-automation
    // page lets y reach 806.
    struct Case {
        const char* name;
        CurrentPageKind page;
        std::int32_t x1, y1, x2, y2;
        bool expected;
    };
    const Case cases[] = {
        {"the whole area on a plan", kCurrentSituationPlan, 25, 25, 1404, 804, true},
        {"right edge is exclusive", kCurrentSituationPlan, 25, 25, 1405, 100, false},
        {"bottom edge is exclusive", kCurrentSituationPlan, 25, 25, 100, 805, false},
        {"left of the area", kCurrentSituationPlan, 24, 25, 100, 100, false},
        {"a box page: right corner 1372 fits", kCurrentBox, 100, 100, 1372, 200, true},
        {"a box page: right corner 1373 does not", kCurrentBox, 100, 100, 1373, 200, false},
        {"a box page: left corner 34 fits", kCurrentBox, 34, 100, 200, 200, true},
        {"a box page: left corner 33 does not", kCurrentBox, 33, 100, 200, 200, false},
        {"a home-automation page: bottom raised by 2", kCurrentSelv, 100, 100, 200, 806, true},
    };
    for (const Case& c : cases) {
        // The indices are global and the area depends on the current page, so the page of the
        // previous case must be cleared first.
        ClearCurrentPageIndices();
        CurrentPageIndices[c.page] = 0;
        EXPECT_EQ(view.IsRectInDrawingArea(c.x1, c.y1, c.x2, c.y2), c.expected) << c.name;
    }
}

TEST_F(ViewChainQueriesTest, ChainPathsContainOnlyGroupTokens) {
    // The chain is 200, 101, 102, 100. Its group text names both switches, so a token is tried at
    // the start of the text and behind another one.
    const Chain chain = ChainOf(200);
    EXPECT_TRUE(CQuorvantelixView::ChainPathsContainId(chain, L"101_")) << "at the start of a group text";
    EXPECT_TRUE(CQuorvantelixView::ChainPathsContainId(chain, L"102_")) << "after a \"_\"";
    EXPECT_TRUE(CQuorvantelixView::IsInSwitchGroup(chain, L"102_"));
    EXPECT_FALSE(CQuorvantelixView::ChainPathsContainId(chain, L"100_")) << "a text of one token never matches";
    EXPECT_FALSE(CQuorvantelixView::ChainPathsContainId(chain, L"2_")) << "2_ is not found inside 102_";
}

TEST_F(ViewChainQueriesTest, SwitchInsertPosition) {
    // The mode goes in as -1 for two-way, -2 for cross and -3 for other, and is written on return.
    // When a position is found, the mode comes back equal to it. When the result is -1, it comes
    // back as 1 or 2, or unchanged if the element is alone. In 203, 101, 103, 11 the last free
    // member is 103 at index 2, so "below it" is 3, while "after the first two-way member" is 2.
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;
        std::int32_t modeIn;
        std::int32_t skip;
        std::int32_t result;
        std::int32_t modeOut;
    };
    // 101 is a free two-way switch here (its group's text is not in these chains), 103 a one-way one.
    const Case cases[] = {
        {"the element alone: the mode stays", {203}, -1, -1, -1, -1},
        {"two-way, one two-way member: below the last free member", {203, 101, 103, 11}, -1, -1, 3, 3},
        {"cross: after the first two-way member", {203, 101, 103, 11}, -2, -1, 2, 2},
        {"other: after the last free member", {203, 101, 103, 11}, -3, -1, 3, 3},
        {"two-way, no two-way member: none", {203, 103, 11}, -1, -1, -1, 1},
        {"cross without two-way: as other", {203, 103, 11}, -2, -1, 2, 2},
        {"two-way with a second two-way member: at it", {203, 101, 103, 102, 11}, -1, -1, 3, 3},
        {"a transformer on the element stays with it", {203, 401, 103, 11}, -1, -1, -1, 2},
        {"the skipped member is passed over", {203, 103, 11}, -3, 103, -1, 2},
        {"group members are not free", {200, 101, 102, 100}, -3, -1, -1, 1},
    };
    for (const Case& c : cases) {
        Chain chain;
        for (std::int32_t id : c.ids) {
            chain.push_back(&Element(id));
        }
        // A copy, because the call overwrites the mode and the table is const.
        std::int32_t mode = c.modeIn;
        EXPECT_EQ(CQuorvantelixView::FindSwitchInsertPosition(chain, mode, c.skip), c.result) << c.name;
        EXPECT_EQ(mode, c.modeOut) << c.name;
    }
}

TEST_F(ViewChainQueriesTest, ChainInsertPositionOfControls) {
    // Type names decide what counts as a valve or shutter control, so two fixture switches are
    // renamed to serve as one of each.
    Element(108).SetTypeName(L"Ventielsturing", false);
    Element(107).SetTypeName(L"Rolluiksturing", false);
    // Id 999 stands for a control that is in none of the chains. The result -1 covers two
    // situations: the control is already a member, or there is nothing to join. A push button
    // stays below a valve control: with 108 at index 1 its position is 2 and not 1. A valve
    // control is looked for from index 0, the element itself.
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;
        std::wstring type;
        std::int32_t control;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"already in the chain", {200, 101, 102, 100}, L"Drukknop", 101, -1},
        {"a push button above the first group", {200, 101, 102, 100}, L"Drukknop", 999, 1},
        {"at the first push button", {203, 103, 106, 11}, L"Drukknop", 999, 2},
        {"at the first switching member", {203, 103, 11}, L"Drukknop", 999, 1},
        {"not above a valve control", {200, 108, 102, 100}, L"Drukknop", 999, 2},
        {"nothing to join", {203, 11}, L"Drukknop", 999, -1},
        {"a valve control at index 0", {108, 103, 11}, L"Ventielsturing", 999, 0},
        {"a valve control at the first one", {203, 103, 108, 11}, L"Ventielsturing", 999, 2},
        {"a shutter control by its name", {203, 107, 11}, L"Rolluik Op/Neer", 999, 1},
        {"no shutter control", {203, 103, 11}, L"Rolluik Op/Neer", 999, -1},
    };
    for (const Case& c : cases) {
        Chain chain;
        for (std::int32_t id : c.ids) {
            chain.push_back(&Element(id));
        }
        EXPECT_EQ(CQuorvantelixView::FindChainInsertPosition(chain, c.type, c.control), c.expected) << c.name;
        // Both searches must agree on each case, including the -1 answers.
        EXPECT_EQ(CQuorvantelixView::FindSameControlInChain(chain, c.type, c.control), c.expected) << c.name;
    }
}

TEST_F(ViewChainQueriesTest, FedByCircuitClimbsTheFeedingDevices) {
    EXPECT_TRUE(view.IsFedByCircuit(13, L"K1:A")) << "in the breaker's own chain";
    EXPECT_TRUE(view.IsFedByCircuit(20, L"K1:A")) << "in the chain of the device feeding it";
    // Asks the same as the line before, with the circuit name first and the id second.
    EXPECT_TRUE(view.IsInFeedingChainOf(L"K1:A", 20));
    EXPECT_FALSE(view.IsFedByCircuit(100, L"K1:A")) << "downstream does not count";
    EXPECT_FALSE(view.IsFedByCircuit(13, L"")) << "no name";
    EXPECT_FALSE(view.IsFedByCircuit(13, L"K9:A")) << "a name of nothing";
    // Devices feeding each other round in a circle: the climb ends.
    Element(20).SetSwitchedBy(L"10_", false);
    // Id 999 matches no device on the way, so the climb cannot stop early on a hit; it has to
    // notice the ring and answer false.
    EXPECT_FALSE(view.IsFedByCircuit(999, L"K1:A"));
}

} // namespace

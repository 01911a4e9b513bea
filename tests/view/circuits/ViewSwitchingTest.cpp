/*
 * Checks what the view answers when asked what an element switches, and the text it builds for the
 * path upstream of an element. The tests first alter the plan and boxes set up by the fixture,
 * then call FindSwitchingModule through one helper, or AppendUpstreamPathText directly, and
 * compare text, kind, reference and returned element. Expected rows rest on the fixture's ids and
 * names together with those edits, so a change to either shifts the results.
 */
#include "view/ChainFixture.h"

#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

class ViewSwitchingTest : public ChainFixture {
protected:
    struct Found {
        std::wstring text;
        std::int32_t kind = 0;
        std::int32_t reference = 0;
        std::int32_t element = -1;
    };

    // The text starts as "stale" so that a look-up which finds nothing must still empty it, as the
    // rows for 400 and 9999 expect. The reference goes in and comes back changed or not: 102
    // returns as 1, 103 stays 103.
    Found Switching(std::int32_t id, bool firstOnly, bool namesOnly = false, std::int32_t reference = 0) {
        Found found;
        found.text = L"stale";
        found.kind = 0;
        found.reference = reference;
        CSituatieschemaObject* element =
            view.FindSwitchingModule(id, found.text, firstOnly, namesOnly, found.kind, found.reference);
        // A null result becomes -1, so one column tells both which element came back and that none
        // did.
        found.element = element ? element->GetId() : -1;
        return found;
    }

    // Appliances ask the view whether they are plugged in.
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

TEST_F(ViewSwitchingTest, WhatAnElementSwitchesIsListedOrFoundFirst) {
    Set(plan().Plugs().emplace_back(), 112, 406, L"Contactdoos", L"K1:B9", L"32_");
    Set(plan().Machines().emplace_back(), 303, 441, L"Machine", L"K2:A2", L"110_");
    SELVElement& input = static_cast<SELVElement&>(Element(41));
    input.SetChannelList(L"43_41_", false);
    Element(33).SetSwitchedBy(L"13_", false);
    Set(plan().Plugs().emplace_back(), 113, 406, L"Contactdoos", L"K1:V1", L"33_");

    struct Case {
        const char* name;
        std::int32_t id;
        bool firstOnly;
        std::int32_t reference;
        const wchar_t* text;
        std::int32_t kind;
        std::int32_t element;
        std::int32_t referenceAfter;
    };
    const Case cases[] = {
        {"a breaker: its plug", 10, false, 0, L"K1:A1", 1, -1, 0},
        {"sorted, one entry per circuit, a box component too", 11, false, 0, L"K1:A2;K1:B1;K1:TL1", 1, -1, 0},
        {"first only: the first one found, and it is returned", 11, true, 0, L"K1:TL1", 1, 30, 0},
        {"a component stands as its contact", 30, false, 0, L"K1:B1", 1, -1, 0},
        {"a supply stands as itself, as in the chains", 33, false, 0, L"K1:V1", 1, -1, 0},
        {"a controller in the chain, whatever first only says", 112, true, 0, L"K1:CTRL", 3, 32, 0},
        {"a voltage-free push button: the input and its channel", 108, false, 0, L"D1:IN#2", 1, -1, 0},
        {"a machine plugged into the outlet is marked", 110, false, 0, L"K2:A2;;", 1, -1, 0},
        {"the same, found first", 110, true, 0, L"K2:A2;;", 1, 303, 0},
        {"only solar panels: listed by string", 12, false, 0, L"K1:C_1;K1:C_2", 4, -1, 0},
        {"a reference in the same group", 101, false, 102, L"Parallel:K1:A1", 1, -1, 1},
        {"a reference elsewhere", 101, false, 103, L"K1:A1", 1, -1, 103},
        {"a top element that no input reads", 400, false, 0, L"", 1, -1, 0},
        {"an id that names nothing", 9999, false, 1, L"", 1, -1, 1},
    };
    for (const Case& c : cases) {
        const Found found = Switching(c.id, c.firstOnly, false, c.reference);
        EXPECT_EQ(found.text, c.text) << c.name;
        EXPECT_EQ(found.kind, c.kind) << c.name;
        EXPECT_EQ(found.element, c.element) << c.name;
        EXPECT_EQ(found.reference, c.referenceAfter) << c.name;
    }
}

// Counterpart of the solar row in the table above: there 12 gives "K1:C_1;K1:C_2" with kind 4, but
// one plug switched by "12_" is enough to drop both strings and give kind 1.
TEST_F(ViewSwitchingTest, SolarPanelsCountOnlyWhenNothingElseIsSwitched) {
    Set(plan().Plugs().emplace_back(), 112, 406, L"Contactdoos", L"K1:C1", L"12_");
    const Found found = Switching(12, false);
    EXPECT_EQ(found.text, L"K1:C1");
    EXPECT_EQ(found.kind, 1);
}

TEST_F(ViewSwitchingTest, APushButtonOnABoxDimmerGivesTheDimmersLabel) {
    Element(35).SetLabel(L"DIS1", false);
    struct Case {
        const wchar_t* identification;
        bool namesOnly;
        const wchar_t* text;
    };
    for (const Case& c : {Case{L"A", false, L"DIS1"}, Case{L"B", false, L"B:DIS1"}, Case{L"B", true, L"K1:DIS1"}}) {
        // The prefix depends on the box: "A" gives the bare label, "B" gives "B:DIS1", and with
        // namesOnly the same box stands as "K1".
        k1().SetIdentification(c.identification);
        const Found found = Switching(107, false, c.namesOnly);
        EXPECT_EQ(found.text, c.text) << c.identification << c.namesOnly;
        EXPECT_EQ(found.kind, 2);
        EXPECT_EQ(found.element, 35);
    }
}

TEST_F(ViewSwitchingTest, TheUpstreamPathEndsAtTheMeterCabinetOrARecurringElement) {
    Element(20).SetSwitchedBy(L"400_", false);
    Element(10).SetLabel(L"keuken", false);
    for (std::int32_t id : {104, 105, 204}) {
        // Names follow from the id less 100: 104 becomes K1:X4, 105 becomes K1:X5 and 204 becomes
        // K1:X104.
        Element(id).SetCircuitName(L"K1:X" + std::to_wstring(id - 100), false);
    }
    // The edits above were made on the elements themselves, so the chains are built anew before
    // the path is asked for.
    view.RebuildAllConnectionChains();

    std::wstring text = L"Voeding: ";
    view.AppendUpstreamPathText(true, Element(100), text);
    // The call appends, so "Voeding: " stays in front; that is why the text is cleared before the
    // second walk.
    EXPECT_EQ(text, L"Voeding: K1:A1;K1:A (keuken);K1:diffA;K2:A;");

    // Switches switching each other: each written once, then the walk ends.
    text.clear();
    view.AppendUpstreamPathText(true, Element(204), text);
    EXPECT_EQ(text, L"K1:X104;K1:X5;K1:X4;");
}

} // namespace

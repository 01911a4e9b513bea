/*
 * Fills a page with modules and supplies and compares the choice texts built from them, where a
 * semicolon ends an entry. The helpers append parts and supplies, the tests vary label,
 * connection, contact or design row, and a list call turns the page into text. ListModuleChoices
 * replaces the text it is given, while the other list calls add to it, so their tests expect the
 * starting "X;" back in front. Answers about supplies and time switches come from tables in selv,
 * filled before the call.
 */
#include "pages/SELVData.h"

#include "pages/SelvPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SELVDataChoicesTest : public SelvPageTest {
protected:
    // Circuit letters shown as numbers: a supply's "Bord:C3" shows as "Bord:3.3".
    void ShowNumbers() { project.Write("ProjectData.log", "Namen Met Nummers: 1\r\n"); }

    // Parts of one module share a designation and a channel list of their ids. Finish with the
    // returned reference before adding another part, as the tests do, unless the container is
    // known to leave its elements in place.
    SELVElement& AddPart(std::int32_t kind, std::int32_t id, const std::wstring& designation,
                         const std::wstring& channels, const std::wstring& connectedTo = L"Bord:A1",
                         const std::wstring& label = L"") {
        SELVElement& part = page.Modules().emplace_back(Module(kind, id, designation, channels));
        part.SetConnectedTo(connectedTo, false);
        part.SetLabel(label, false);
        return part;
    }
    ExternalElement& AddSupply(std::int32_t id, const std::wstring& designation, const std::wstring& switchedBy,
                               const std::wstring& label = L"") {
        ExternalElement& supply = page.Supplies().emplace_back(Supply(id, designation, {600, 300}, switchedBy));
        supply.SetLabel(label, false);
        return supply;
    }
};

} // namespace

TEST_F(SELVDataChoicesTest, UnplacedModulesOnceByTheirLabelAndSuppliesAfterAnEmptyEntry) {
    std::wstring text = L"old;";
    // On a page without modules, family 4 gives an empty text but family 3 a lone empty entry.
    page.ListModuleChoices(text, 4);
    EXPECT_EQ(text, L"");
    text = L"old;";
    page.ListModuleChoices(text, 3);
    EXPECT_EQ(text, L";");

    // A four-part module stored part 2 first, labelled on part 2 only.
    for (std::int32_t id : {32, 31, 33, 34}) {
        // The four parts must come out as one entry. With the label on part 2 it reads "Kelder:1
        // (...Hal)", while Kelder:2, labelled on its single part, has no dots.
        AddPart(653, id, L"Kelder:1", L"31_32_33_34_", L"", id == 32 ? L"Hal" : L"");
    }
    AddPart(653, 35, L"Kelder:2", L"35_", L"", L"Licht");
    // Design row 0 already counts as placed, so Kelder:3 must be missing.
    AddPart(653, 36, L"Kelder:3", L"36_").SetDesignRow(0, false);
    // Its token is missing from its list: it is channel 1 and offered.
    AddPart(653, 37, L"Kelder:4", L"38_39_");
    AddSupply(40, L"Bord:C3", L"");
    AddSupply(41, L"Bord:C4", L"", L"PSU");
    AddSupply(42, L"", L"");
    // Supply 43 drops out through its design row, supply 42 through its empty designation.
    AddSupply(43, L"Bord:C5", L"").SetDesignRow(1, false);
    ShowNumbers();
    struct Case {
        std::int32_t family;
        std::wstring text;
    };
    for (const Case& c : std::vector<Case>{{4, L"Kelder:1 (...Hal);Kelder:2 (Licht);Kelder:4;"},
                                           {1, L";Bord:3.3;Bord:3.4 (PSU);"},
                                           {5, L";Bord:3.3;Bord:3.4 (PSU);"}}) {
        text = L"old;";
        page.ListModuleChoices(text, c.family);
        EXPECT_EQ(text, c.text) << c.family;
    }

    // Once its first part is on a cabinet design, the module is no longer offered.
    Part(31).SetDesignRow(2, false);
    // The text still holds the supplies of the family 5 case and is replaced. A row on part 31
    // alone removes all of Kelder:1, although part 32 is stored first.
    page.ListModuleChoices(text, 4);
    EXPECT_EQ(text, L"Kelder:2 (Licht);Kelder:4;");
}

TEST_F(SELVDataChoicesTest, InputChannelsForAWantedInput) {
    AddPart(656, 31, L"Kelder:1", L"31_32_").SetInputType(SELVElement::kVoltageFree, false);
    AddPart(656, 32, L"Kelder:1", L"31_32_", L"Bord:A1", L"Hal").SetInputType(SELVElement::kVoltageFree, false);
    SELVElement& mains = AddPart(656, 33, L"Kelder:2", L"33_");
    mains.SetInputType(L"230V", false);
    mains.SetInputSupply(L"Bord:C7");
    AddPart(656, 34, L"Kelder:3", L"34_").SetInputType(L"24V", false);
    // The key is the designation, " : " and the channel. This entry gets part 34 offered, while
    // part 35, also 24V, has none.
    selv.channelSupplies[L"Kelder:3 : 1"] = L"Bord:T1";
    // Never offered: a low-voltage input without a known supply, one with an
    // external contact, one connected to nothing, and a relay module.
    AddPart(656, 35, L"Kelder:4", L"35_").SetInputType(L"24V", false);
    SELVElement& contact = AddPart(656, 36, L"Kelder:5", L"36_");
    contact.SetInputType(SELVElement::kVoltageFree, false);
    contact.SetExternalContact(L"Deur");
    AddPart(656, 37, L"Kelder:6", L"37_", L"").SetInputType(SELVElement::kVoltageFree, false);
    AddPart(653, 38, L"Kelder:7", L"38_").SetInputType(SELVElement::kVoltageFree, false);
    struct Case {
        std::int32_t wanted;
        bool timeSwitchTest;
        std::wstring text;
    };
    // This matters just when the flag is set: Kelder:2#1 is in the first list and missing from the
    // last.
    selv.behindTimeSwitch = {33};
    // Wanted 0 takes voltage-free inputs, 230 and 24 those of that voltage, and 1 all three sorts.
    // Part 32 is second in "31_32_", hence #2.
    for (const Case& c : std::vector<Case>{{1, false, L"Kelder:1#1;Kelder:1#2 (Hal);Kelder:2#1;Kelder:3#1;"},
                                           {0, false, L"Kelder:1#1;Kelder:1#2 (Hal);"},
                                           {230, false, L"Kelder:2#1;"},
                                           {24, false, L"Kelder:3#1;"},
                                           {12, false, L""},
                                           {1, true, L"Kelder:1#1;Kelder:1#2 (Hal);Kelder:3#1;"}}) {
        selv.timeSwitchAsked.clear();
        std::wstring text = L"X;";
        page.ListInputModuleChoices(text, c.wanted, c.timeSwitchTest);
        EXPECT_EQ(text, L"X;" + c.text) << c.wanted << " " << c.timeSwitchTest;
        // The view is asked only about the candidates, and only with the flag.
        EXPECT_EQ(selv.timeSwitchAsked,
                  c.timeSwitchTest ? (std::vector<std::int32_t>{31, 32, 33, 34}) : std::vector<std::int32_t>{});
    }
}

TEST_F(SELVDataChoicesTest, ModulesOfOneKindCarryTheirChannelExceptGateways) {
    AddPart(653, 41, L"Kelder:1", L"41_42_");
    AddPart(653, 42, L"Kelder:1", L"41_42_", L"Bord:A1", L"Licht");
    AddPart(653, 43, L"Kelder:2", L"43_").SetExternalContact(L"Deur");
    AddPart(653, 44, L"Kelder:3", L"44_", L"");
    // Its token is missing from its list: part 1.
    AddPart(653, 45, L"Kelder:4", L"46_47_");
    // An external contact keeps Kelder:2 out of the 653 list, but this kind is offered in spite of
    // one.
    AddPart(659, 50, L"Kelder:5", L"50_", L"Bord:A1", L"Dali").SetExternalContact(L"Bus");
    AddPart(662, 51, L"Kelder:6", L"51_");
    AddPart(662, 52, L"Kelder:7", L"52_", L"");
    AddSupply(40, L"Bord:C3", L"9_");
    struct Case {
        std::int32_t kind;
        std::wstring text;
    };
    for (const Case& c : std::vector<Case>{{653, L"Kelder:1#1;Kelder:1#2 (Licht);Kelder:4#1;"},
                                           {659, L"Kelder:5 (Dali);"},
                                           {662, L"Kelder:6;"},
                                           {672, L""},
                                           {648, L""}}) {
        std::wstring text = L"X;";
        page.ListModuleChoicesOfType(text, c.kind);
        EXPECT_EQ(text, L"X;" + c.text) << c.kind;
    }
}

TEST_F(SELVDataChoicesTest, SuppliesInUseInDisplayForm) {
    ShowNumbers();
    AddSupply(40, L"Bord:C3", L"9_", L"PSU");
    // Without a switching text this supply is not in use, so Bord:3.5 must not appear.
    AddSupply(41, L"Bord:C5", L"");
    AddSupply(42, L"Bord:C4", L"10_");
    // Has the same "9_" as supply 40, yet a module must stay out of this list.
    AddPart(653, 31, L"Kelder:1", L"31_").SetSwitchedBy(L"9_", false);
    std::wstring text = L"X;";
    page.ListSwitchedSupplies(text);
    EXPECT_EQ(text, L"X;Bord:3.3 (PSU);Bord:3.4;");
}

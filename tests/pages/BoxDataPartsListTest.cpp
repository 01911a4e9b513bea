/*
 * Checks the texts a parts list gets from the contents of boxes. Boxes are filled through the
 * fixture's Make helpers and run through Count, and the returned texts are compared row by row, a
 * row being a key, a count and a semicolon, worded in the language set beforehand. The second
 * argument of Count decides whether loose elements are counted, while unconnectedPages names the
 * boxes that hold loose ones either way. The last test leaves Count out and asks a box directly
 * for its loose elements.
 */
#include "pages/BoxData.h"

#include "pages/PartsListFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The flag that lets loose elements count is on, so the box has every chance to add a row or its
// name and must still add neither.
TEST_F(PartsListTest, AnEmptyBoxAddsNothing) {
    const PlanPartTexts texts = Count({}, true, {}, {&box1});
    EXPECT_EQ(texts.Joined(), L"");
    EXPECT_EQ(texts.unconnectedPages, L"");
}

TEST_F(PartsListTest, ProtectionDevicesCountByKindAndRatings) {
    struct Case {
        const char* name;
        std::int32_t kind;
        std::wstring poles, current, residual, type, curve, ka;
        // Index of the one entry of boxDevices that should receive the row.
        std::size_t text;
        // The row up to its count; the check appends "1;" because each case holds a single device.
        std::wstring key;
    };
    // An unknown rating shows as ? before its unit, so the key keeps its fields. A rating the kind
    // does not list is dropped even when it is set: the fuse's 300 mA and the breaker's type A are
    // missing from their keys. Kind 432 is split by its residual current: with 30 it goes to text
    // 1, with an empty one to text 2.
    const std::vector<Case> cases{
        {"residual-current device", 430, L"2P", L"40", L"30", L"A", L"", L"3", 0,
         L"Verliesstroomschakelaar_2P_40A_30mA_Type=A_3kA_"},
        {"residual-current device, nothing known", 430, L"", L"", L"", L"", L"C", L"", 0,
         L"Verliesstroomschakelaar_?P_?A_?mA_Type=?_?kA_"},
        {"breaker with a residual current", 432, L"2P", L"16", L"30", L"A", L"C", L"6", 1,
         L"Differentieel-Automaat_2P_16A_30mA_C_6kA_"},
        {"breaker", 432, L"1P", L"16", L"", L"A", L"B", L"", 2, L"Automatische Schakelaar_1P_16A_B_?kA_"},
        {"fuse, nothing known", 431, L"", L"", L"", L"", L"", L"", 3, L"Smeltzekering_?P_?A_?_?kA_"},
        {"fuse", 431, L"3P+N", L"25", L"300", L"", L"gG", L"10", 3, L"Smeltzekering_3P+N_25A_gG_10kA_"},
        {"surge protection", 706, L"2P", L"", L"", L"", L"", L"40", 4, L"Overspanningsbeveiliging_40kA_"},
        {"surge protection, nothing known", 706, L"", L"", L"", L"", L"", L"", 4, L"Overspanningsbeveiliging_?kA_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxData box;
        box.ProtectionDevices().push_back(MakeDevice(c.kind, 1, c.poles, c.current, c.residual, c.type, c.curve, c.ka));
        const PlanPartTexts texts = Count({}, false, {}, {&box});
        // Every text is compared, so a device counted in a second text as well would fail here.
        for (std::size_t text = 0; text < texts.boxDevices.size(); ++text) {
            EXPECT_EQ(texts.boxDevices[text], text == c.text ? c.key + L"1;" : L"") << "text " << text;
        }
    }

    // Only the name in the key is translated, from Differentieel-Automaat to Disjoncteur RCBO; the
    // ratings part stays as in the Dutch case.
    SetLanguage(L"FR");
    BoxData box;
    box.ProtectionDevices().push_back(MakeDevice(432, 1, L"2P", L"16", L"30", L"A", L"C", L"6"));
    EXPECT_EQ(Count({}, false, {}, {&box}).boxDevices[1], L"Disjoncteur RCBO_2P_16A_30mA_C_6kA_1;");
}

// An empty last argument makes a device loose. Devices 1 and 2 are connected and have equal
// ratings, so they share one row with count 2 although their boxes and ids differ. Device 3 has
// the same ratings but is loose, and raises the count to 3 when the flag is on.
TEST_F(PartsListTest, EqualDevicesOfTwoBoxesShareARowAndLooseOnesCountOnRequest) {
    box1.ProtectionDevices().push_back(MakeDevice(430, 1, L"2P", L"40", L"30", L"A", L"", L"3"));
    box2.ProtectionDevices().push_back(MakeDevice(430, 2, L"2P", L"40", L"30", L"A", L"", L"3"));
    box2.ProtectionDevices().push_back(MakeDevice(430, 3, L"2P", L"40", L"30", L"A", L"", L"3", L""));
    box2.ProtectionDevices().push_back(MakeDevice(431, 4, L"1P", L"16", L"", L"", L"gG", L"", L""));

    PlanPartTexts texts = Count({}, false, {}, {&box1, &box2});
    EXPECT_EQ(texts.boxDevices[0], L"Verliesstroomschakelaar_2P_40A_30mA_Type=A_3kA_2;");
    EXPECT_EQ(texts.boxDevices[3], L"");
    // Devices 3 and 4 are both loose, yet their box is named once.
    EXPECT_EQ(texts.unconnectedPages, L"Box2;");

    texts = Count({}, true, {}, {&box1, &box2});
    EXPECT_EQ(texts.boxDevices[0], L"Verliesstroomschakelaar_2P_40A_30mA_Type=A_3kA_3;");
    EXPECT_EQ(texts.boxDevices[3], L"Smeltzekering_1P_16A_gG_?kA_1;");
    EXPECT_EQ(texts.unconnectedPages, L"Box2;");
}

TEST_F(PartsListTest, OtherComponentsCountByTypeIntoTheirTexts) {
    struct Case {
        const char* name;
        std::int32_t kind;
        std::wstring typeName, poles, current, label;
        std::size_t text;
        std::wstring nl, fr;
    };
    // Kinds 630, 635 and 636 put poles and current in the key. The controller has both set and
    // shows neither. A label becomes part of the key for the general component, where an empty one
    // leaves no gap, but not for the power supply: "Bel" is ignored.
    const std::vector<Case> cases{
        {"impulse switch", 630, L"Impulsschakelaar", L"2P", L"16", L"", 0, L"Impulsschakelaar_2P_16A_",
         L"Télérupteur_2P_16A_"},
        {"contactor, nothing known", 635, L"Contactor", L"", L"", L"", 0, L"Contactor_?P_?A_", L"Contacteur_?P_?A_"},
        {"time-delay switch", 636, L"Tijdschakelaar", L"1P", L"", L"", 0, L"Tijdschakelaar_1P_?A_",
         L"Minuterie_1P_?A_"},
        {"controller, as it is", 537, L"Controller", L"2P", L"16", L"", 0, L"Controller_", L"Contrôleur_"},
        {"externally controlled dimmer", 637, L"Dimmer Ext. Stuurking", L"1P", L"2", L"", 0, L"Dimmer Ext. Stuurking_",
         L"Variateur Commande Ext._"},
        {"general component with its label", 533, L"Algemeen Component", L"1P", L"", L"Pomp", 1,
         L"Algemeen Component_Pomp_", L"Composant Général_Pomp_"},
        {"general component", 533, L"Algemeen Component", L"1P", L"", L"", 1, L"Algemeen Component_",
         L"Composant Général_"},
        {"power supply", 540, L"Voeding", L"1P", L"5", L"Bel", 2, L"Voeding_", L"Alimentation_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxData box;
        ExternalElement component = MakeComponent(c.kind, 1, c.typeName, c.poles, c.current);
        component.SetLabel(c.label, false);
        box.OtherComponents().push_back(component);
        for (const wchar_t* language : {L"NL", L"FR"}) {
            SetLanguage(language);
            const PlanPartTexts texts = Count({}, false, {}, {&box});
            // The comparison goes through a std::wstring so that it compares the characters; two
            // wchar_t pointers would be compared by address.
            const std::wstring& key = language == std::wstring(L"NL") ? c.nl : c.fr;
            for (std::size_t text = 0; text < texts.boxComponents.size(); ++text) {
                EXPECT_EQ(texts.boxComponents[text], text == c.text ? key + L"1;" : L"") << "text " << text;
            }
        }
    }

    // General components that differ only in their label have rows of their own.
    for (const wchar_t* label : {L"Pomp", L"Grote Pomp", L"Pomp"}) {
        // The three components share id 1, so the counts 2 and 1 below can come only from the
        // labels. The rows stand in order of first appearance, with Pomp before Grote Pomp, not
        // sorted.
        ExternalElement component = MakeComponent(533, 1, L"Algemeen Component", L"1P", L"");
        component.SetLabel(label, false);
        box1.OtherComponents().push_back(component);
    }
    // The empty last argument makes this supply loose: it gets a row only in the Count with the
    // flag on, while the box is named already without it.
    box1.OtherComponents().push_back(MakeComponent(540, 2, L"Voeding", L"1P", L"", L""));
    SetLanguage(L"NL");
    PlanPartTexts texts = Count({}, false, {}, {&box1});
    EXPECT_EQ(texts.boxComponents[1], L"Algemeen Component_Pomp_2;Algemeen Component_Grote Pomp_1;");
    EXPECT_EQ(texts.boxComponents[2], L"");
    EXPECT_EQ(texts.unconnectedPages, L"Box1;");
    EXPECT_EQ(Count({}, true, {}, {&box1}).boxComponents[2], L"Voeding_1;");
}

// Two clocks and one dimmer in each box add up to 4 and 2 over both boxes. Kinds 798, 800 and 799
// fill the last three texts with poles and current in their keys, and the 476 switch in box2
// reaches none of the five.
TEST_F(PartsListTest, BoxSwitchesCountByKindAndClocksAndDimmersBoxByBox) {
    for (BoxData* box : {&box1, &box2}) {
        box->Switches().push_back(MakeBoxSwitch(641, 1, L"1P", L""));
        box->Switches().push_back(MakeBoxSwitch(641, 2, L"1P", L""));
        box->Switches().push_back(MakeBoxSwitch(813, 3, L"1P", L""));
    }
    box1.Switches().push_back(MakeBoxSwitch(798, 4, L"2P", L"40"));
    box1.Switches().push_back(MakeBoxSwitch(800, 5, L"", L""));
    box1.Switches().push_back(MakeBoxSwitch(799, 6, L"4P", L"63"));
    box2.Switches().push_back(MakeBoxSwitch(800, 7, L"", L""));
    box2.Switches().push_back(MakeBoxSwitch(476, 8, L"1P", L"10"));

    const PlanPartTexts texts = Count({}, false, {}, {&box1, &box2});
    EXPECT_EQ(texts.boxSwitches,
              (std::array<std::wstring, 5>{L"Schakelklok_4;", L"Dimmer Int. Stuurkring_2;", L"Scheider_2P_40A_1;",
                                           L"Lastscheider_?P_?A_2;", L"Lastschakelaar_4P_63A_1;"}));
    EXPECT_EQ(texts.unconnectedPages, L"");

    SetLanguage(L"FR");
    EXPECT_EQ(Count({}, false, {}, {&box1}).boxSwitches,
              (std::array<std::wstring, 5>{L"Interrupteur Horaire_2;", L"Variateur Commande Int._1;",
                                           L"Sectionneur_2P_40A_1;", L"Interrupteur-Sectionneur_?P_?A_1;",
                                           L"Commutateur de Charge_4P_63A_1;"}));
    // Switches that something switches are never asked about.
    EXPECT_TRUE(parts.switchingAsked.empty());
}

// With an empty last argument the switch itself names nothing that switches it, so the view is
// asked. It has an answer for id 1 alone: that clock counts as connected, while 2 and 3 are loose.
TEST_F(PartsListTest, ABoxSwitchIsLooseOnlyWhenTheViewFindsNothingSwitchingIt) {
    box1.Switches().push_back(MakeBoxSwitch(641, 1, L"1P", L"", L""));
    box1.Switches().push_back(MakeBoxSwitch(641, 2, L"1P", L"", L""));
    box1.Switches().push_back(MakeBoxSwitch(798, 3, L"2P", L"40", L""));
    parts.switching[1] = L"SELV:1 : 2";

    PlanPartTexts texts = Count({}, false, {}, {&box1});
    EXPECT_EQ(texts.boxSwitches[0], L"Schakelklok_1;");
    EXPECT_EQ(texts.boxSwitches[2], L"");
    EXPECT_EQ(texts.unconnectedPages, L"Box1;");
    // The view is asked once for each switch, in list order, with StopAt1 as the mode.
    EXPECT_EQ(parts.switchingAsked,
              (std::vector<std::pair<std::int32_t, std::wstring>>{{1, L"StopAt1"}, {2, L"StopAt1"}, {3, L"StopAt1"}}));

    texts = Count({}, true, {}, {&box1});
    EXPECT_EQ(texts.boxSwitches[0], L"Schakelklok_2;");
    EXPECT_EQ(texts.boxSwitches[2], L"Scheider_2P_40A_1;");
}

TEST_F(PartsListTest, TheUnconnectedComponentsOfABoxComeComponentsSwitchesDevices) {
    box1.ProtectionDevices().push_back(MakeDevice(432, 1, L"1P", L"16", L"", L"", L"B", L"", L""));
    box1.ProtectionDevices().push_back(MakeDevice(432, 2, L"1P", L"16", L"", L"", L"B", L""));
    box1.Switches().push_back(MakeBoxSwitch(641, 3, L"1P", L"", L""));
    box1.Switches().push_back(MakeBoxSwitch(641, 4, L"1P", L"", L""));
    box1.Switches().push_back(MakeBoxSwitch(641, 5, L"1P", L""));
    box1.OtherComponents().push_back(MakeComponent(635, 6, L"Contactor", L"1P", L"", L""));
    box1.OtherComponents().push_back(MakeComponent(635, 7, L"Contactor", L"1P", L""));
    parts.switching[4] = L"T1";

    // The null entry stands for something already collected: the call must append behind it and
    // leave it alone. The loop below starts at 1 because calling GetId on it would dereference
    // null.
    std::vector<CQuorvantelixDraw*> found{nullptr};
    box1.CollectUnconnectedElements(found);
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < found.size(); ++i) {
        ids.push_back(found[i]->GetId());
    }
    EXPECT_EQ(found.front(), nullptr);
    // The boxes' lists were filled in the order devices, switches, components, and the result
    // comes out the other way round. Switch 4 is absent because the view finds T1 for it; 2, 5 and
    // 7 are connected by the helpers' default argument.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{6, 3, 1}));
    // The collected pointers refer to the elements in the box's own lists, not to copies, so they
    // are valid only as long as those elements are.
    EXPECT_EQ(found[1], &box1.OtherComponents().front());
    EXPECT_EQ(found[3], &box1.ProtectionDevices().front());
}

} // namespace

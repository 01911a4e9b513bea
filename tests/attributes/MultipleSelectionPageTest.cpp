/*
 * Checks what the attribute pane shows when several drawing elements are selected together. The
 * selection is first sorted into a family by the elements' classes and kind ids, and the family
 * decides the group and its rows; where the elements disagree, a row shows the word for several in
 * the interface language. The tests alter the fixture's own elements, hand their addresses to the
 * pane and read the group back from its grid. The scripted view supplies the circuit lists and
 * records the questions put to it, so the tests can also check what the page asks.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/SolarPanel.h"
#include "model/Telecom.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Family = AttributeView::SelectionFamily;
using Strings = std::vector<std::wstring>;

// GoogleTest makes a new fixture for each test, so changed kinds, circuits and corners do not leak
// from one test to the next. Inside a test they do stay, which is why the loops below set each
// field they vary again for every case.
class MultipleSelectionPage : public page_test::PageTest {
protected:
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        for (LightPoint& light : lights) {
            light.SetKindId(405, false, false);
            light.SetCircuitName(L"B1:Q3", false);
            light.SetLabel(L"A", false);
        }
        appliance.SetKindId(443, false, false);
        // The wall is a LightPoint like the lights, so the kind id alone has to keep it out of
        // their family.
        wall.SetKindId(-1, false, false);
        telecom.SetKindId(521, false, false);
        // These two pair the class of one family with the kind id of another. A classification
        // that looked only at the class or only at the kind would let one of them through.
        oddTelecom.SetKindId(405, false, false);
        oddPanel.SetKindId(-8, false, false);
        for (SolarPanel& panel : panels) {
            panel.SetCorners({0, 0}, {1000, 0}, 250, 0);
        }
    }

    // Empties the grid and the record of questions first, so that property 0 and the questions
    // belong to this selection alone. Returns null when the selection yields no group. Use the
    // result before the next call, which empties the grid again.
    const GridProperty* Show(std::vector<CQuorvantelixDraw*> selection, std::int32_t scale = 100) {
        pane.Grid().RemoveAll();
        view.asked.clear();
        pane.ShowMultipleAttributes(scale, selection);
        return pane.Grid().GetPropertyCount() == 0 ? nullptr : pane.Grid().GetProperty(0);
    }

    LightPoint lights[3];
    Machine appliance, telecom;
    LightPoint wall;
    SolarPanel panels[2];
    Telecom oddTelecom;
    LightPoint oddPanel;
};

// Each selection is checked twice, by its family and by the page it leads to. For the family None
// the grid must stay empty: Show then returns null, which is compared as an empty caption.
TEST_F(MultipleSelectionPage, ClassificationInListOrder) {
    struct Case {
        const char* what;
        std::vector<CQuorvantelixDraw*> selection;
        Family family;
        std::wstring caption; // empty: no group
    };
    const Case cases[] = {
        {"light points", {&lights[0], &lights[1]}, Family::LightPoints, L"Lichtpunten"},
        {"a light point and an appliance", {&lights[0], &appliance}, Family::Switchable, L"Componenten"},
        {"an appliance and a light point", {&appliance, &lights[0]}, Family::Switchable, L"Componenten"},
        {"solar panels", {&panels[0], &panels[1]}, Family::SolarPanels, L"Zonnepaneel"},
        {"a light point and a wall", {&lights[0], &wall}, Family::None, L""},
        {"an appliance and a telecom outlet", {&appliance, &telecom}, Family::None, L""},
        {"a light point and a solar panel", {&lights[0], &panels[0]}, Family::None, L""},
        {"a telecom outlet given a light point's kind", {&lights[0], &oddTelecom}, Family::None, L""},
        {"a light point given a panel's kind", {&panels[0], &oddPanel}, Family::None, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AttributeView::ClassifySelection(c.selection), c.family);
        const GridProperty* group = Show(c.selection);
        EXPECT_EQ(group == nullptr ? std::wstring() : group->caption, c.caption);
    }
}

TEST_F(MultipleSelectionPage, LightPointsShareCircuitsAndLabel) {
    // The boxes are scripted as Q2 before Q1, while the rows below expect an empty choice, then
    // Q1, then Q2: the page has to order them.
    view.Script(L"18", 3, L"B1:Q2;B1:Q1;");
    view.Script(L"1d", 0, L"B1:Q3;B1:Q4;");
    struct Case {
        const char* what;
        Strings circuits, labels;
        std::wstring circuit, existing;
    };
    // Read before the loop alters the lights. The three cases with one circuit all expect this
    // text although their labels differ, so the label must not change the circuit that is shown.
    const std::wstring shown = lights[0].GetCircuitDisplayName(true);
    // The label joins the existing circuit only if all three agree on one that is not empty: A, A,
    // A gives "B1:Q3 (A)", but A, B, A gives "B1:Q3". Differing circuits hide the label even where
    // it agrees.
    const Case cases[] = {
        {"one circuit, one label", {L"B1:Q3", L"B1:Q3", L"B1:Q3"}, {L"A", L"A", L"A"}, shown, L"B1:Q3 (A)"},
        {"one circuit, labels differ", {L"B1:Q3", L"B1:Q3", L"B1:Q3"}, {L"A", L"B", L"A"}, shown, L"B1:Q3"},
        {"one circuit, no label", {L"B1:Q3", L"B1:Q3", L"B1:Q3"}, {L"", L"", L""}, shown, L"B1:Q3"},
        {"two circuits", {L"B1:Q3", L"B2:Q4", L"B1:Q3"}, {L"A", L"A", L"A"}, L"Meerdere", L"Meerdere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < 3; ++i) {
            lights[i].SetCircuitName(c.circuits[i], false);
            lights[i].SetLabel(c.labels[i], false);
        }
        const GridProperty* group = Show({&lights[0], &lights[1], &lights[2]});
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(Captions(*group), (Strings{L"Stroombaan", L"Gedeelde Kring"}));
        const GridProperty* circuit = Find(*group, L"Stroombaan");
        EXPECT_EQ(circuit->value, c.circuit);
        EXPECT_EQ(circuit->options, (Strings{L"", L"B1:Q1", L"B1:Q2"}));
        EXPECT_FALSE(circuit->openList);
        const GridProperty& shared = *Find(*group, L"Gedeelde Kring");
        EXPECT_EQ(Captions(shared), (Strings{L"Nieuw", L"Bestaand"}));
        EXPECT_EQ(Find(shared, L"Nieuw")->value, c.circuit);
        EXPECT_EQ(Options(Find(shared, L"Nieuw")), (Strings{L"", L"B1:Q1", L"B1:Q2"}));
        EXPECT_EQ(Find(shared, L"Bestaand")->value, c.existing);
        EXPECT_EQ(Options(Find(shared, L"Bestaand")), (Strings{L"B1:Q3", L"B1:Q4"}));
        EXPECT_EQ(view.AskedOf({L"18", L"1d"}), (Strings{L"18/3 ", L"1d/0 "})) << "the box list is asked once";
    }
}

TEST_F(MultipleSelectionPage, SolarPanelsWithinTolerance) {
    struct Case {
        const char* what;
        platform::Point secondEnd;
        std::wstring secondString;
        std::string several; // per sub-item "Omvormer", "String", "Breedte", "Lengte", "Hoek"
        std::int32_t scale = 100;
        double secondDepth = 250;
        std::wstring firstWidth = L"10,0";
    };
    // The turned ends keep the width near 1000, so that only the angle can differ: (999, -50) lies
    // about 1000.2 away and turns by 0.05 radian, (980, -199) about 1000 away and turns by 0.2.
    const Case cases[] = {
        {"the same panels", {1000, 0}, L"", "00000"},
        {"angles 0.05 apart", {999, -50}, L"", "00000"},
        {"angles 0.2 apart", {980, -199}, L"", "00001"},
        {"widths 0.2 apart", {1020, 0}, L"", "00100"},
        {"other strings", {1000, 0}, L"2", "01000"},
        // Without a current floor plan the sizes are those of an uncalibrated
        // plan: width 1, length the ratio of length to width.
        {"no floor plan, other length ratios", {1000, 0}, L"", "00010", 0, 500, L"1,0"},
        {"no floor plan, other widths of one ratio", {1020, 0}, L"", "00000", 0, 255, L"1,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the second panel varies. At scale 0 a depth of 500 on a width of 1000 gives the
        // ratio 0.5 against the first panel's 0.25, so the lengths differ; 255 on 1020 gives 0.25
        // again and they agree.
        panels[1].SetCorners({0, 0}, c.secondEnd, c.secondDepth, 0);
        panels[1].SetInverter(L"", c.secondString);
        const GridProperty* group = Show({&panels[0], &panels[1]}, c.scale);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->subItems.size(), 5u);
        // One digit per row in the order of the rows, so that a failure shows at once which rows
        // disagreed.
        std::string several;
        for (const auto& item : group->subItems) {
            several += item->value == L"Meerdere" ? '1' : '0';
            if (item->value == L"Meerdere") {
                EXPECT_EQ(item->referenceValue, L"Meerdere") << "shown as unchanged";
            }
        }
        EXPECT_EQ(several, c.several);
        if (c.several[2] == '0') {
            EXPECT_EQ(group->subItems[2]->value, c.firstWidth) << "the first panel's width";
        }
    }
}

TEST_F(MultipleSelectionPage, FrenchSeveral) {
    Config::Instance()->SetLanguage(L"FR");
    // The second light alone moves to another circuit, so the circuit row, which comes first, has
    // to show the French word.
    lights[1].SetCircuitName(L"B2:Q1", false);
    const GridProperty* group = Show({&lights[0], &lights[1]});
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(group->subItems.empty());
    EXPECT_EQ(group->subItems[0]->value, L"Plusieurs");
}

} // namespace

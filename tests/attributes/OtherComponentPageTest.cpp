/*
 * Checks the page of a single component of the remaining kinds: which rows its kind brings, which
 * values and choices they hold and how the texts follow the interface language. Each test sets the
 * kind, the type name and any further fields on the fixture's one element and then has the page
 * built on an emptied grid, so a value set after Show would not be seen in the group it returned.
 * The recorded questions tell which lists the page fetched from the view.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/ExternalElement.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

class OtherComponentPage : public page_test::PageTest {
protected:
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }

    // Sets only the kind and the type name. Other fields keep what an earlier case of the same
    // test gave them, so a loop that varies such a field has to set it every time.
    void Make(std::int32_t kind, const std::wstring& typeName) {
        component.SetKindId(kind, false, false);
        component.SetTypeName(typeName, false);
    }
    const GridProperty& Show() {
        return ShowGroup([&] { pane.ShowOtherComponentAttributes(component); });
    }

    ExternalElement component;
};

TEST_F(OtherComponentPage, RowsByKind) {
    // Loaded after SetUp has chosen Dutch, so that it matches the Dutch captions written out in
    // the cases.
    const std::wstring jb = LoadLanguageString(6383);
    struct Case {
        std::int32_t kind;
        std::wstring typeName;
        Strings captions;
        bool nameEnabled;
        // The number the page sends along with question 18, recorded after the slash. Kinds 648
        // and 540 share a type name and the same rows but expect "18/3 " and "18/2 ", so it
        // depends on the kind.
        std::int32_t circuitWParam;
    };
    const Case cases[] = {
        {537,
         L"Controller",
         {L"Stroombaan", L"Naam", jb, L"Label", L"Transfo", L"kWh Teller", L"Geschakeld Door"},
         false,
         2},
        {648,
         L"Voeding",
         {L"Stroombaan", L"Naam", L"Maximum Verbruik", L"Protocol", L"Label", L"kWh Teller"},
         false,
         3},
        {540,
         L"Voeding",
         {L"Stroombaan", L"Naam", L"Maximum Verbruik", L"Protocol", L"Label", L"kWh Teller"},
         false,
         2},
        {635,
         L"Contactor",
         {L"Stroombaan", L"Naam", L"Aantal Polen", L"Nominale Stroom", jb, L"Label", L"Transfo", L"kWh Teller",
          L"Geschakeld Door"},
         true,
         2},
        {533,
         L"Algemeen Component",
         {L"Stroombaan", L"Naam", jb, L"Label", L"Transfo", L"kWh Teller", L"Geschakeld Door"},
         true,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Make(c.kind, c.typeName);
        const GridProperty& group = Show();
        EXPECT_EQ(group.caption, L"Overig Component");
        EXPECT_EQ(Captions(group), c.captions);
        EXPECT_EQ(Find(group, L"Naam")->enabled, c.nameEnabled);
        // The whole list is compared, so the page may put this question only once.
        EXPECT_EQ(view.AskedOf({L"18"}), (Strings{L"18/" + std::to_wstring(c.circuitWParam) + L" "}));
    }
}

TEST_F(OtherComponentPage, ContactorValuesAndOptions) {
    view.Script(L"18", 2, L"B1:Q1;B1:Q2;");
    Make(635, L"Contactor");
    // The poles are kept by the component's contact and the rated current by the component itself;
    // the page has to read each from its own place.
    component.GetContact().SetPoles(L"2P", false);
    component.SetRatedCurrent(L"13");
    const GridProperty& group = Show();
    EXPECT_EQ(Options(Find(group, L"Stroombaan")), (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    const GridProperty* name = Find(group, L"Naam");
    EXPECT_EQ(name->value, L"Contactor");
    EXPECT_EQ(name->options, (Strings{L"Impulsschakelaar", L"Contactor", L"Dimmer Ext. Stuurking", L"Tijdschakelaar",
                                      L"Algemeen Component"}));
    EXPECT_FALSE(name->openList);
    const GridProperty* poles = Find(group, L"Aantal Polen");
    EXPECT_EQ(poles->value, L"2P");
    EXPECT_EQ(poles->options, (Strings{L"1P", L"2P", L"3P", L"4P"}));
    EXPECT_FALSE(poles->openList);
    const GridProperty* current = Find(group, L"Nominale Stroom");
    EXPECT_EQ(current->value, L"13");
    EXPECT_EQ(current->options.size(), 11u);
    // An open list takes typed text besides its choices, but not every text: "13" passes and "1,3"
    // is refused. The name and the poles above are closed lists.
    EXPECT_TRUE(current->openList);
    EXPECT_TRUE(current->AllowsText(L"13"));
    EXPECT_FALSE(current->AllowsText(L"1,3"));
}

TEST_F(OtherComponentPage, SupplyMaximumAndProtocol) {
    Make(648, L"Voeding");
    // As with the poles, the maximum goes through the contact, while the protocol belongs to the
    // component.
    component.GetContact().SetMaxCurrent(L"640", false);
    component.SetProtocol(L"KNX");
    const GridProperty& group = Show();
    EXPECT_EQ(Find(group, L"Maximum Verbruik")->value, L"640");
    EXPECT_EQ(Find(group, L"Maximum Verbruik")->validChars, L"0123456789");
    const GridProperty* protocol = Find(group, L"Protocol");
    EXPECT_EQ(protocol->value, L"KNX");
    EXPECT_EQ(protocol->options,
              (Strings{L"", L"KNX", L"Qbus", L"Niko Home Control", L"IPBuilding", L"Duotecno", L"DALI"}));
}

TEST_F(OtherComponentPage, SwitchedComponentsShowWhatTheySwitch) {
    const std::wstring switching = LoadLanguageString(5228);
    struct Case {
        std::int32_t kind;
        std::wstring switchedBy;
        bool switchingGroup;
    };
    // The extra group needs both a switching element and a fitting kind: 635 gets it with S1 but
    // not with an empty name, and 537 does not get it even with S1.
    const Case cases[] = {{635, L"", false}, {635, L"S1", true}, {537, L"S1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.switchedBy) + std::to_string(c.kind));
        Make(c.kind, c.kind == 537 ? L"Controller" : L"Contactor");
        component.SetSwitchedBy(c.switchedBy, false);
        const GridProperty& group = Show();
        // The row that names the switching element comes last unless the extra group follows it,
        // so a different last caption shows that the group is there. Question 47 must be asked in
        // just that case.
        EXPECT_EQ(Captions(group).back() != switching, c.switchingGroup);
        EXPECT_EQ(view.AskedOf({L"47"}).empty(), !c.switchingGroup);
        const GridProperty* switchedBy = Find(group, switching);
        ASSERT_NE(switchedBy, nullptr);
        // The rows below this one depend on the switching element alone: kind 537 with S1 has them
        // too, although it gets no extra group.
        EXPECT_EQ(switchedBy->subItems.empty(), c.switchedBy.empty()) << "filled once something switches it";
    }
}

TEST_F(OtherComponentPage, TextsInTheInterfaceLanguage) {
    struct Case {
        std::wstring language;
        std::int32_t kind;
        std::wstring typeName, group, nameCaption, name, nameDescription;
    };
    // The element holds the Dutch type name in every language and the page translates it for
    // display: Contactor becomes Contacteur in French, Impulsschakelaar becomes Teleruptor in
    // English.
    const Case cases[] = {
        {L"NL", 537, L"Controller", L"Overig Component", L"Naam", L"Controller",
         L"Gelieve aan te geven welk type Overig Component geplaatst wordt."},
        {L"FR", 635, L"Contactor", L"Autre Composant", L"Nom", L"Contacteur",
         L"Veuillez indiquer quel type d'autre composant est placé."},
        {L"EN", 630, L"Impulsschakelaar", L"Other Component", L"Name", L"Teleruptor",
         L"Please indicate which type of other component is placed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        // The language has to be set before the page is built and before the expected choices are
        // loaded below, as both take their texts from the current language.
        Config::Instance()->SetLanguage(c.language);
        Make(c.kind, c.typeName);
        const GridProperty& group = Show();
        EXPECT_EQ(group.caption, c.group);
        const GridProperty* name = Find(group, c.nameCaption);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->value, c.name);
        EXPECT_EQ(name->description, c.nameDescription);
        EXPECT_EQ(name->options.front(), LoadLanguageString(5192));
        EXPECT_EQ(name->options.back(), LoadLanguageString(5078));
    }
}

} // namespace

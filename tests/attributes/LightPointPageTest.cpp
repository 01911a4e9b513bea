/*
 * Checks the attribute page of a light point: which rows appear, which are enabled, and how stored
 * values turn into shown text. A test changes the light point, and Show renders it again and
 * returns the group to inspect. The type name decides whether the tube and angle rows exist and
 * which dependent rows can be edited, while the kind number decides the built-in switch and
 * connection values. Scripted replies of the view feed the circuit choices.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/LightPoint.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

class LightPointPage : public page_test::PageTest {
protected:
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        light.SetTypeName(L"Spot", false);
        light.SetCircuitName(L"B1:Q3", false);
    }

    const GridProperty& Show() {
        return ShowGroup([&] { pane.ShowLightPointAttributes(light); });
    }
    // Builds one character per caption, in the order given. An absent row becomes a dash rather
    // than a failure, so a missing row and a greyed-out one stay distinguishable within one
    // comparison.
    std::string Enabled(const GridProperty& page, const Strings& captions) {
        std::string enabled;
        for (const std::wstring& caption : captions) {
            const GridProperty* row = Find(page, caption);
            enabled += row == nullptr ? '-' : row->enabled ? '1' : '0';
        }
        return enabled;
    }

    LightPoint light;
};

TEST_F(LightPointPage, RowsInOrderWithQueriesAndOptions) {
    // The replies hold a duplicate and an empty entry. Circuits B1:Q2;B1:Q1;B1:Q2 must come out as
    // empty, B1:Q1, B1:Q2, and shared circuits B1:Q7;;B1:Q3 as B1:Q3, B1:Q7 with the empty entry
    // gone.
    view.Script(L"18", 3, L"B1:Q2;B1:Q1;B1:Q2;");
    view.Script(L"1d", 0, L"B1:Q7;;B1:Q3;");
    light.SetLabel(L"hal", false);
    const GridProperty& page = Show();
    EXPECT_EQ(page.caption, L"Verlichting");
    const Strings head = {L"Stroombaan",
                          L"Type",
                          L"(Half) Waterdicht",
                          L"Ingebouwde Schakelaar",
                          L"Lokale Drukknop Sturing",
                          L"Draadloos Sturing",
                          L"Geprogrammeerd Sturing",
                          L"Detectie Sturing",
                          L"Uitbreiding Met Drukknop Sturing",
                          L"Aansluiting",
                          L"Gedeelde Kring",
                          L"Via Aftakdoos",
                          L"Label"};
    const Strings captions = Captions(page);
    // Thirteen head rows plus the closing group; other rows may stand between them without failing
    // the test.
    ASSERT_GE(captions.size(), head.size() + 1);
    EXPECT_EQ(Strings(captions.begin(), captions.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(captions.back(), L"Geschakeld Door");
    EXPECT_TRUE(Find(page, L"Geschakeld Door")->subItems.empty()) << "nothing switches the light point";

    const GridProperty* circuit = Find(page, L"Stroombaan");
    EXPECT_EQ(circuit->value, light.GetCircuitDisplayName(true));
    EXPECT_EQ(circuit->options, (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    EXPECT_FALSE(circuit->openList);
    const GridProperty* type = Find(page, L"Type");
    EXPECT_EQ(type->value, L"Spot");
    // These choices keep a fixed order rather than an alphabetical one, unlike the circuits.
    EXPECT_EQ(type->options, (Strings{L"Aansluitpunt", L"Wand", L"Nood", L"Spot", L"LED", L"TL"}));
    EXPECT_FALSE(type->openList);
    const GridProperty* shared = Find(page, L"Gedeelde Kring");
    EXPECT_EQ(shared->value, L"B1:Q3");
    EXPECT_EQ(shared->options, (Strings{L"B1:Q3", L"B1:Q7"})) << "no empty option";
    EXPECT_EQ(shared->description, L"Gelieve de gedeelde kring aan te geven.");
    EXPECT_EQ(Options(Find(page, L"(Half) Waterdicht")), (Strings{L"", L"Ja"}));
    const GridProperty* label = Find(page, L"Label");
    EXPECT_EQ(label->value, L"hal");
    EXPECT_TRUE(label->options.empty());
    EXPECT_EQ(label->validChars, pane.TextChars());

    // The log keeps the order of asking, so this also pins that circuits are requested before
    // shared circuits, once apiece.
    const Strings asked = view.AskedOf({L"18", L"1d"});
    EXPECT_EQ(asked, (Strings{L"18/3 ", L"1d/0 "}));
}

TEST_F(LightPointPage, TypeAndKindDecideTheDependentRows) {
    const Strings judged = {L"Aantal Buislampen", L"Hoek", L"Ingebouwde Schakelaar", L"Aansluiting"};
    struct Case {
        const char* what;
        std::wstring type;
        std::int32_t kind;
        std::string enabled; // per judged row: '-' absent, '1' enabled, '0' greyed out
        std::wstring builtInSwitch, connection;
    };
    // Type and kind vary independently. Kind 420 gives Ja for both a connection point and a spot,
    // yet the switch row is enabled for the connection point alone. Kind 422 gives the safety
    // circuit, and the connection row is enabled in both Nood cases. The type comparison is
    // case-sensitive: tl gets neither a tube nor an angle row.
    const Case cases[] = {
        {"a connection point with a built-in switch", L"Aansluitpunt", 420, "--10", L"Ja", L"Autonoom"},
        {"a plain connection point", L"Aansluitpunt", 405, "--10", L"", L"Autonoom"},
        {"an emergency light on a safety circuit", L"Nood", 422, "--01", L"", L"Veiligheidsstroombaan"},
        {"an autonomous emergency light", L"Nood", 421, "--01", L"", L"Autonoom"},
        {"a spot of the built-in-switch kind", L"Spot", 420, "--00", L"Ja", L"Autonoom"},
        {"a fluorescent fitting", L"TL", 414, "1100", L"", L"Autonoom"},
        {"a lowercase type is not a fluorescent fitting", L"tl", 414, "--00", L"", L"Autonoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        light.SetTypeName(c.type, false);
        light.SetKindId(c.kind, false, false);
        const GridProperty& page = Show();
        EXPECT_EQ(Enabled(page, judged), c.enabled);
        EXPECT_EQ(Find(page, L"Ingebouwde Schakelaar")->value, c.builtInSwitch);
        EXPECT_EQ(Find(page, L"Aansluiting")->value, c.connection);
        EXPECT_EQ(Options(Find(page, L"Aansluiting")), (Strings{L"Veiligheidsstroombaan", L"Autonoom"}));
        if (c.enabled[0] == '-') {
            EXPECT_EQ(Captions(page)[2], L"(Half) Waterdicht") << "follows the type directly";
        }
    }
}

TEST_F(LightPointPage, FluorescentRowsShowTubesAndWholeDegrees) {
    light.SetTypeName(L"TL", false);
    light.SetTubeCount(2);
    // From the origin to y -100 the line is vertical, and the angle must read 90, not -90 or 270.
    light.SetPoints({0, 0}, {0, -100}, false, false);
    const GridProperty& page = Show();
    const GridProperty* tubes = Find(page, L"Aantal Buislampen");
    ASSERT_NE(tubes, nullptr);
    EXPECT_EQ(tubes->value, L"2");
    EXPECT_EQ(tubes->options, (Strings{L"1", L"2", L"3", L"4", L"5"}));
    EXPECT_TRUE(tubes->openList);
    EXPECT_EQ(tubes->validChars, L"0123456789");
    const GridProperty* angle = Find(page, L"Hoek");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->value, L"90");
    EXPECT_EQ(angle->options, (Strings{L"0", L"45", L"90", L"135"}));
    EXPECT_EQ(angle->validChars, L"0123456789");

    // Degrees are rounded to the nearest whole number, not cut off: 3.1415 is about 179.995 and
    // reads 180, 1.0 is about 57.3 and reads 57, and 0.0087 is about 0.498 and reads 0.
    const std::pair<double, const wchar_t*> degrees[] = {
        {std::numbers::pi / 2, L"90"}, {1.0, L"57"}, {3.1415, L"180"}, {0.0, L"0"}, {0.0087, L"0"}};
    for (const auto& [radians, text] : degrees) {
        EXPECT_EQ(AttributeView::AngleText(radians), text) << radians;
    }
}

TEST_F(LightPointPage, FlagsAndFrenchTexts) {
    light.SetWaterproof(true);
    light.SetWirelessControl(true, false, false);
    light.SetDetectionControl(true, false, false);
    light.SetTypeName(L"Nood", false);
    light.SetKindId(422, false, false);
    light.SetCircuitName(L"", false);
    {
        // The block limits this reference to the first rendering; the second Show below yields its
        // own.
        const GridProperty& page = Show();
        const Strings flags = {L"(Half) Waterdicht", L"Lokale Drukknop Sturing",
                               L"Draadloos Sturing", L"Geprogrammeerd Sturing",
                               L"Detectie Sturing",  L"Uitbreiding Met Drukknop Sturing"};
        Strings values;
        for (const std::wstring& caption : flags) {
            values.push_back(Find(page, caption)->value);
        }
        // Waterproof, wireless and detection were set, giving Ja in the first, third and fifth
        // place. An unset flag reads empty rather than as a word for no.
        EXPECT_EQ(values, (Strings{L"Ja", L"", L"Ja", L"", L"Ja", L""}));
        EXPECT_EQ(Find(page, L"Stroombaan")->value, L"");
        // Nothing was scripted for the circuits, so the empty choice is what remains.
        EXPECT_EQ(Options(Find(page, L"Stroombaan")), (Strings{L""}));
    }
    Config::Instance()->SetLanguage(L"FR");
    const GridProperty& page = Show();
    EXPECT_EQ(page.caption, L"Éclairage");
    const GridProperty* type = Find(page, L"Type");
    ASSERT_NE(type, nullptr) << "\"Type\" stays the same in every language";
    // The light point still holds Nood; the page translates it for display.
    EXPECT_EQ(type->value, L"De Secours");
    EXPECT_EQ(type->options.front(), L"Point Lumineux");
    EXPECT_EQ(Find(page, L"(Semi) Étanche")->value, L"Oui");
    EXPECT_EQ(Find(page, L"Raccordement")->value, L"Circuit de Sécurité");
    EXPECT_NE(Find(page, L"Circuit Partagé"), nullptr);
}

} // namespace

/*
 * Checks the rows that the attribute pane builds for alarm elements such as centrals, detectors,
 * sirens and batteries. The fixture sets the kind, the type name and the option on one alarm,
 * shows it and hands back the resulting group for reading. Further tests cover the translated type
 * lists, the battery's link to its inverter, the masked expiry date and the angle of an escape
 * sign. What the pane learns from the view is scripted beforehand, and the questions it asked are
 * compared afterwards.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/Alarm.h"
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

class AlarmPage : public page_test::PageTest {
protected:
    // Each test begins in Dutch, whatever language the one before it ended with.
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }

    // Takes the option as well, so a reused alarm does not keep the option of the previous case.
    void Make(std::int32_t kind, const std::wstring& typeName, const std::wstring& option) {
        alarm.SetKindId(kind, false, false);
        alarm.SetTypeName(typeName, false);
        alarm.SetOption(option);
    }
    const GridProperty& Show() {
        return ShowGroup([&] { pane.ShowAlarmAttributes(alarm); });
    }

    Alarm alarm;
};

TEST_F(AlarmPage, RowsByKind) {
    // Loaded in the test body, after SetUp has chosen Dutch, so that it matches the caption the
    // pane will show.
    const std::wstring jb = LoadLanguageString(6383);
    struct Case {
        std::int32_t kind;
        std::wstring typeName, option;
        Strings captions;
    };
    const Case cases[] = {
        {763,
         L"Cameracentrale",
         L"",
         {L"Stroombaan", L"Fabrikant", L"Model", L"Type Kabel", L"Draadsectie", jb, L"Label"}},
        {759,
         L"Brandcentrale",
         L"",
         {L"Stroombaan", L"Fabrikant", L"Model", L"Serienummer", L"Type Kabel", L"Draadsectie", jb, L"Label"}},
        {755,
         L"Algemeen Alarm",
         L"",
         {L"Stroombaan", L"Adres", L"Fabrikant", L"Model", L"Serienummer", L"Type Kabel", L"Draadsectie", jb,
          L"Label"}},
        {747,
         L"Batterij",
         L"",
         {L"Omvormer", L"Vermogen", L"Fabrikant", L"Model", L"Serienummer", L"Type Kabel", L"Draadsectie", L"Label"}},
        {761, L"Vluchtweg", L"Rechts", {L"Type", L"Hoek", L"Fabrikant", L"Model", L"Label"}},
        {757, L"Blusapparaat", L"", {L"Fabrikant", L"Model", L"Vervaldatum", L"Label"}},
        {758, L"Brandhaspel", L"", {L"Fabrikant", L"Model", L"Label"}},
        {762,
         L"Sirene",
         L"Met Flikkerlicht",
         {L"Type", L"Adres", L"Fabrikant", L"Model", L"Geluidssterkte", L"Type Kabel", L"Draadsectie", L"Label"}},
        {767, L"Detector", L"IR", {L"Type", L"Adres", L"Fabrikant", L"Model", L"Type Kabel", L"Draadsectie", L"Label"}},
    };
    // In these cases the junction box caption appears just where there is a circuit row. The
    // battery, the siren and the detector have cable rows without it, and the sign, the
    // extinguisher and the hose have no cable rows at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typeName) + " kind " + std::to_string(c.kind));
        Make(c.kind, c.typeName, c.option);
        EXPECT_EQ(Captions(Show()), c.captions);
    }
}

TEST_F(AlarmPage, TypeValuesAndOptions) {
    const Strings motion = {L"PIR Binnen", L"PIR Buiten", L"IR", L"Gordijn", L"Glasbreuk", L"Magneet"};
    const Strings smoke = {L"CO", L"Rook", L"Hitte", L"Dual", L"Gas", L"Vocht"};
    struct Case {
        std::wstring language, typeName, option, value;
        Strings options;
    };
    const Case cases[] = {
        {L"NL", L"Detector", L"IR", L"IR", motion},
        {L"NL", L"Detector", L"PIR Binnen", L"PIR Binnen", motion},
        {L"NL", L"Detector", L"Hitte", L"Hitte", smoke},
        {L"NL", L"Detector", L"CO", L"CO", smoke},
        {L"NL", L"Camera", L"Dome PTZ", L"Dome PTZ", {L"Bullet", L"Bullet PTZ", L"Dome", L"Dome PTZ"}},
        {L"NL", L"Sirene", L"Met Flikkerlicht", L"Met Flikkerlicht", {L"Met Flikkerlicht", L"Zonder Flikkerlicht"}},
        {L"NL", L"Vluchtweg", L"Omhoog", L"Omhoog", {L"Rechts", L"Links", L"Omhoog", L"Omlaag"}},
        {L"FR",
         L"Detector",
         L"PIR Binnen",
         L"PIR Intérieur",
         {L"PIR Intérieur", L"PIR Extérieur", L"IR", L"Rideau", L"Bris de Verre", L"Magnétique"}},
        {L"FR", L"Detector", L"Hitte", L"Chaleur", {L"CO", L"Fumée", L"Chaleur", L"Double", L"Gaz", L"Humidité"}},
        {L"FR", L"Detector", L"Rook", L"Fumée", {L"CO", L"Fumée", L"Chaleur", L"Double", L"Gaz", L"Humidité"}},
    };
    // Kind 767 is used throughout, so the type name picks the list. For a detector the stored
    // option decides further: "IR" brings the motion list and "Hitte" the smoke list. The option
    // stays Dutch, so in French "Hitte" is shown as "Chaleur".
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language + L" " + c.option));
        Config::Instance()->SetLanguage(c.language);
        Make(767, c.typeName, c.option);
        const GridProperty* type = Find(Show(), L"Type");
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->value, c.value);
        EXPECT_EQ(type->options, c.options);
        EXPECT_FALSE(type->openList);
    }
}

TEST_F(AlarmPage, BatteryInverterAndCableOptions) {
    view.Script(L"81", 0, L"OMV1;OMV2;");
    struct Case {
        std::wstring inverter, label, value;
        std::size_t cableOptions;
    };
    const Case cases[] = {
        {L"", L"", L"", 17},
        {L"OMV1", L"", L"OMV1", 0},
        {L"OMV1", L"Dak", L"OMV1 (Dak)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        // The label is scripted only from the third round on, so the second round still sees an
        // inverter without one.
        if (!c.label.empty()) {
            view.Script(L"49", 0, c.label);
        }
        Make(747, L"Batterij", L"");
        alarm.SetInverterName(c.inverter);
        const GridProperty& group = Show();
        const GridProperty* inverter = Find(group, L"Omvormer");
        ASSERT_NE(inverter, nullptr);
        // The label is added in brackets behind the name, so "OMV1" with "Dak" reads "OMV1 (Dak)",
        // while the choices keep the bare names.
        EXPECT_EQ(inverter->value, c.value);
        EXPECT_EQ(Options(inverter), (Strings{L"", L"OMV1", L"OMV2"}));
        EXPECT_FALSE(inverter->openList);
        // A battery without an inverter offers 17 cable types; once one is set the row stays but
        // its list is empty.
        EXPECT_EQ(Find(group, L"Type Kabel")->options.size(), c.cableOptions);
        // The label is asked for only when there is an inverter name to ask about.
        EXPECT_EQ(view.AskedOf({L"49"}).size(), c.inverter.empty() ? 0u : 1u);
    }
    // These are the questions of the last round alone: first the label of the current inverter,
    // then the list of inverters.
    EXPECT_EQ(view.AskedOf({L"49", L"81"}), (Strings{L"49/0 OMV1", L"81/0 "}));
    EXPECT_EQ(Find(Show(), L"Vermogen")->validChars, L"0123456789.,");
}

TEST_F(AlarmPage, CentralCircuitQueryAndExpiryMask) {
    view.Script(L"18", 3, L"B1:Q1;B1:Q2;");
    Make(746, L"Alarmcentrale", L"");
    const GridProperty* circuit = Find(Show(), L"Stroombaan");
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(Options(circuit), (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    // The central asks for its circuits just once, with an empty text.
    EXPECT_EQ(view.AskedOf({L"18"}), (Strings{L"18/3 "}));

    Make(757, L"Blusapparaat", L"");
    alarm.SetSoundLevelOrExpiry(L"01/02/2030");
    const GridProperty* expiry = Find(Show(), L"Vervaldatum");
    ASSERT_NE(expiry, nullptr);
    EXPECT_EQ(expiry->value, L"01/02/2030");
    // Each D in the mask stands over a place to fill in, and the blanks fall on the slashes of the
    // template. The slash can therefore be missing from the valid characters though the value
    // contains it.
    EXPECT_EQ(expiry->editMask, L"DD DD DDDD");
    EXPECT_EQ(expiry->editTemplate, L"__/__/____");
    EXPECT_EQ(expiry->validChars, L"0123456789");
    EXPECT_TRUE(expiry->AcceptsMaskedText(L"12/03/2031"));
    // The letter falls on the second D, where only a digit will do.
    EXPECT_FALSE(expiry->AcceptsMaskedText(L"1a/03/2031"));
}

TEST_F(AlarmPage, EscapeSignAngleInDegrees) {
    struct Case {
        double degrees;
        std::wstring shown;
    };
    // The text is rounded to whole degrees, not cut off: 89.6 becomes 90, while 44.4 becomes 44.
    const Case cases[] = {{0.0, L"0"}, {89.6, L"90"}, {44.4, L"44"}, {359.4, L"359"}};
    for (const Case& c : cases) {
        // AngleText takes radians, hence the conversion from the table's degrees.
        EXPECT_EQ(AttributeView::AngleText(c.degrees * std::numbers::pi / 180.0), c.shown) << c.degrees;
    }
    Make(761, L"Vluchtweg", L"Links");
    // A line from (0, 0) to (100, 0) lies flat, so its angle is 0.
    alarm.SetPoints({0, 0}, {100, 0}, false, false);
    const GridProperty* angle = Find(Show(), L"Hoek");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->value, L"0");
    EXPECT_EQ(angle->options, (Strings{L"0", L"45", L"90"}));
    EXPECT_TRUE(angle->openList);
    EXPECT_EQ(angle->validChars, L"0123456789");
}

} // namespace

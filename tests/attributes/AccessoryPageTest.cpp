/*
 * Checks the rows that the attribute pane builds for an accessory. A test sets up the accessory,
 * scripts the answers of the view and the frame, lets the pane fill its grid and then reads
 * captions, values and options back. The view and the frame stand in for the receivers of the
 * pane's questions and note each question as code, number and incoming text. The language comes
 * from the shared settings, so the fixture sets it to Dutch before and after each test.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

// Answers two of the pane's questions itself. The string is both input and output, so the incoming
// text is noted before it is overwritten; "64/1 " with nothing after the space means that it came
// in empty.
class AccessoryView : public page_test::ScriptedView {
public:
    void OnQueryTransformers(std::int32_t mode, std::wstring& text) override {
        asked.push_back(L"64/" + std::to_wstring(mode) + L" " + text);
        // Only mode 1 gets the list, so a question with another mode would leave the row without
        // names.
        text = mode == 1 ? transformers : std::wstring();
    }
    std::int32_t OnDescribeSwitchingDevices(std::int32_t stringNumber, std::wstring& summary) override {
        asked.push_back(L"5b/" + std::to_wstring(stringNumber) + L" " + summary);
        summary.clear();
        return 0;
    }
    std::wstring transformers;
};

// Its notes are not emptied by Show, unlike the view's, so they add up over a whole test.
class AccessoryFrame : public page_test::ScriptedFrame {
public:
    void OnGetBoxPageList(std::wstring& list) override {
        asked.push_back(L"2d/0 " + list);
        list = boxPages;
    }
    std::wstring boxPages;
    std::vector<std::wstring> asked;
};

class AccessoryPage : public testing::Test {
protected:
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }
    // The language lives in the shared settings and would otherwise carry over to tests that
    // follow, as one test here switches it to English.
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    // Sets only the kind and the type name. Where a test reuses the accessory and depends on the
    // option, the controller or the switch, it has to set them itself.
    void Make(std::int32_t kind, const std::wstring& typeName) {
        accessory.SetKindId(kind, false, false);
        accessory.SetTypeName(typeName, false);
    }
    // Starts with an empty grid and empty notes, so what is read afterwards belongs to this
    // display alone. The result refers to a property in the grid, so finish with it before calling
    // Show again.
    const GridProperty& Show() {
        pane.Grid().RemoveAll();
        view.asked.clear();
        pane.ShowAccessoryAttributes(accessory);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }

    testing_support::TestHome home;
    AccessoryView view;
    AccessoryFrame frame;
    AttributeView pane;
    Accessory accessory;
    // The receivers come after the objects they point to, so they are destroyed first and no
    // message can reach a dead object.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(AccessoryPage, RowsByKind) {
    struct Case {
        std::int32_t kind;
        std::wstring typeName, option, controller;
        Strings captions;
    };
    const Case cases[] = {
        {720, L"Aardingsonderbreker", L"", L"", {}},
        {531, L"Verdeelkast", L"", L"", {L"Naam"}},
        {534, L"Tellerkast", L"", L"", {L"Label"}},
        {534, L"kWh Teller", L"", L"", {L"Via Aftakdoos", L"Label"}},
        {796, L"Transfo", L"230/24", L"", {L"Naam", L"Type"}},
        {845, L"Aftakdoos", L"", L"", {L"Naam"}},
        {723,
         L"Laadpaal",
         L"",
         L"",
         {L"Stroombaan", L"Vermogen", L"Aantal Fasen", L"Fabrikant", L"Model", L"Serienummer", L"Via Aftakdoos",
          L"Label", L"Transfo", L"kWh Teller", L"Geschakeld Door"}},
        {529, L"Klok", L"", L"", {L"Stroombaan", L"Controller", L"Via Aftakdoos", L"Label", L"Transfo", L"kWh Teller"}},
        {524,
         L"Deurbel",
         L"",
         L"",
         {L"Stroombaan", L"Controller", L"Via Aftakdoos", L"Label", L"Transfo", L"kWh Teller", L"Geschakeld Door"}},
        {524, L"Deurbel", L"", L"C1", {L"Stroombaan", L"Controller", L"Via Aftakdoos", L"Label"}},
        {823,
         L"Sirene",
         L"Met Flikkerlicht",
         L"C1",
         {L"Stroombaan", L"Type", L"Controller", L"Via Aftakdoos", L"Label"}},
    };
    // The type name matters as well as the kind: 534 gives one row as Tellerkast and two as kWh
    // Teller. A bell with controller C1 loses the transformer, meter and switch rows, going from
    // seven rows to four.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typeName) + " kind " + std::to_string(c.kind));
        Make(c.kind, c.typeName);
        accessory.SetOption(c.option);
        accessory.SetController(c.controller);
        const GridProperty& group = Show();
        // The group must be there even without rows, as for kind 720, where only its caption is
        // left.
        EXPECT_EQ(group.caption, c.typeName);
        EXPECT_EQ(Captions(group), c.captions);
    }
}

TEST_F(AccessoryPage, MeterCabinetLabelAndTransformerType) {
    struct Case {
        std::int32_t kind;
        std::wstring typeName, caption;
        bool enabled;
    };
    const Case cases[] = {
        {534, L"Tellerkast", L"Label", false},
        {534, L"kWh Teller", L"Label", true},
        {524, L"Deurbel", L"Label", true},
        {796, L"Transfo", L"Type", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typeName));
        Make(c.kind, c.typeName);
        // Set in each round, though only the transformer's Type row is read from it.
        accessory.SetOption(L"230/12");
        const GridProperty* row = Find(Show(), c.caption);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->enabled, c.enabled);
    }
    // The loop ended on the transformer, so this display still shows its option.
    EXPECT_EQ(Find(Show(), L"Type")->value, L"230/12");
}

TEST_F(AccessoryPage, QueriesAndTheirOptions) {
    view.Script(L"18", 3, L"B1:Q1;;B1:Q2;");
    view.Script(L"32", 537, L"C1;C2;");
    Make(524, L"Deurbel");
    const GridProperty& bell = Show();
    // Three rules show here: a blank choice comes first, the empty piece between the two
    // semicolons is skipped, and the closing semicolon adds nothing. "B1:Q1;;B1:Q2;" thus gives
    // three options, not five.
    EXPECT_EQ(Options(Find(bell, L"Stroombaan")), (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    EXPECT_FALSE(Find(bell, L"Stroombaan")->openList);
    EXPECT_EQ(Options(Find(bell, L"Controller")), (Strings{L"", L"C1", L"C2"}));
    EXPECT_EQ(Find(bell, L"Controller")->value, L"");
    EXPECT_EQ(view.AskedOf({L"18", L"32"}), (Strings{L"18/3 ", L"32/537 "}));
    EXPECT_TRUE(Find(bell, L"Geschakeld Door")->subItems.empty());

    frame.boxPages = L"Kast A;Kast B";
    Make(531, L"Verdeelkast");
    const GridProperty& box = Show();
    // The last name counts without a closing semicolon too.
    EXPECT_EQ(Options(Find(box, L"Naam")), (Strings{L"", L"Kast A", L"Kast B"}));
    // As the frame's notes are never emptied, this also shows that the bell's page did not ask for
    // the box pages.
    EXPECT_EQ(frame.asked, (Strings{L"2d/0 "}));

    view.transformers = L"T1;T2;";
    Make(796, L"Transfo");
    const GridProperty& transformer = Show();
    EXPECT_EQ(Options(Find(transformer, L"Naam")), (Strings{L"", L"T1", L"T2"}));
    EXPECT_EQ(view.AskedOf({L"64"}), (Strings{L"64/1 "}));

    Make(845, L"Aftakdoos");
    const GridProperty* name = Find(Show(), L"Naam");
    // A junction box gets a name row without a list to choose from and without a set of valid
    // characters.
    EXPECT_TRUE(name->options.empty());
    EXPECT_TRUE(name->validChars.empty());
}

TEST_F(AccessoryPage, SwitchedElementOffersDeviceAndModuleRows) {
    Make(524, L"Deurbel");
    // Being switched by something is what fills the sub-items; the unswitched bell in the test
    // above has the row but nothing under it.
    accessory.SetSwitchedBy(L"S1", false);
    const GridProperty* switchedBy = Find(Show(), L"Geschakeld Door");
    ASSERT_NE(switchedBy, nullptr);
    const Strings captions = Captions(*switchedBy);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front(), L"Andere Schakelaars");
    EXPECT_NE(Find(*switchedBy, L"Dimmer Ext. Stuurking"), nullptr) << "external dimmers are offered";
    EXPECT_EQ(captions.back(), L"Domotica Module");
    EXPECT_EQ(view.AskedOf({L"5b"}), (Strings{L"5b/-1 "}));
    for (const std::wstring& question : view.AskedOf({L"45"})) {
        EXPECT_EQ(question.find(L"45/645"), std::wstring::npos) << "no blind modules";
        EXPECT_EQ(question.find(L"45/649"), std::wstring::npos) << "no valve modules";
    }
    // Without this check the loop above would also pass if no module had been asked for at all.
    EXPECT_FALSE(view.AskedOf({L"45"}).empty());

    Make(529, L"Klok");
    // The clock has no such row, so there is nothing for sub-items to hang under.
    EXPECT_EQ(Find(Show(), L"Geschakeld Door"), nullptr);
}

TEST_F(AccessoryPage, ChargingPointRows) {
    Make(723, L"Laadpaal");
    accessory.SetPower(L"11");
    accessory.SetPhases(L"Driefasig");
    const GridProperty& group = Show();
    const GridProperty* power = Find(group, L"Vermogen");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->value, L"11");
    // The choices are written with a decimal comma, while the valid characters below admit both
    // the comma and the point.
    EXPECT_EQ(power->options, (Strings{L"", L"3,7", L"7,4", L"11", L"22", L"24"}));
    EXPECT_TRUE(power->openList);
    EXPECT_EQ(power->validChars, L"0123456789.,");
    EXPECT_EQ(Find(group, L"Aantal Fasen")->value, L"Driefasig");
    EXPECT_EQ(Find(group, L"Aantal Fasen")->description, L"Gelieve het aantal fasen aan te geven.");
    // A charging point differs here from the bell and the clock, which do have a controller row.
    EXPECT_EQ(Find(group, L"Controller"), nullptr);
}

TEST_F(AccessoryPage, SirenOptionInEachLanguage) {
    struct Case {
        std::wstring language, value;
        Strings options;
        std::wstring circuitCaption;
    };
    const Case cases[] = {
        {L"NL", L"Zonder Flikkerlicht", {L"Met Flikkerlicht", L"Zonder Flikkerlicht"}, L"Stroombaan"},
        {L"EN", L"Without Flashing Light", {L"With Flashing Light", L"Without Flashing Light"}, L"Circuit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        Config::Instance()->SetLanguage(c.language);
        Make(823, L"Sirene");
        // The option is set in Dutch in both rounds and translated only for display: in English
        // "Zonder Flikkerlicht" must appear as "Without Flashing Light", and the choices must
        // follow.
        accessory.SetOption(L"Zonder Flikkerlicht");
        const GridProperty& group = Show();
        const GridProperty* type = Find(group, L"Type");
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->value, c.value);
        EXPECT_EQ(type->options, c.options);
        EXPECT_FALSE(type->openList);
        EXPECT_NE(Find(group, c.circuitCaption), nullptr);
    }
}

} // namespace

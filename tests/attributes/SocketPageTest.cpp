/*
 * Checks the attribute page that AttributeView builds for a Plug: which rows it has, which are
 * greyed, and what values and options they show. A test sets up the plug, scripts the replies of
 * the view and the appliance menu of the frame, then calls Show, which rebuilds the grid and hands
 * back its one property. Rows are found by their caption in the current language, so the language
 * must be set before Show. The returned page lives in the grid and has to be read before the next
 * Show empties it.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/Plug.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

class SocketPage : public page_test::PageTest {
protected:
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        // The type name holds the phases, while SetPlugType holds the kind of outlet; the page
        // shows them in two separate rows.
        plug.SetTypeName(L"Monofasig", false);
        plug.SetCircuitName(L"B1:Q3", false);
    }

    // Empties the grid first, so the count of 1 also proves that a page adds a single top-level
    // property. The result is a reference into the grid, not a copy.
    const GridProperty& Show() {
        pane.Grid().RemoveAll();
        pane.ShowPlugAttributes(plug);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
    // A missing group is recorded as a failure but does not stop the test, because a function that
    // returns a value cannot use ASSERT. The caller then gets an empty property to read instead of
    // a null pointer.
    static const GridProperty& Group(const GridProperty& page, const std::wstring& caption) {
        const GridProperty* group = Find(page, caption);
        EXPECT_NE(group, nullptr) << "no group " << testing::PrintToString(caption);
        // Static because a reference to it is returned; a plain local would be gone by the time
        // the caller reads it.
        static const GridProperty none;
        return group != nullptr ? *group : none;
    }

    Plug plug;
};

TEST_F(SocketPage, RowsByTypeControlTransformerAndBox) {
    // Rows whose enabled state the conditions decide, in this order.
    const Strings judged = {
        L"Aantal Contactdozen", L"Aantal Fasen",       L"Geaard",  L"Aanraakbeveiliging", L"Ingebouwde Schakelaar",
        L"(Half) Waterdicht",   L"Ingebouwde Transfo", L"Montage", L"Montagehoogte",      L"In Verdeelkast"};
    struct Case {
        const char* what;
        std::wstring type;
        bool wireless, transformer, inBox;
        std::wstring typeValue;
        Strings typeOptions;
        bool controlRows;
        std::string enabled; // one digit per judged row
        std::wstring transformerValue, inBoxValue;
    };
    const Strings all = {L"Contactdoos", L"Verbindingsdoos", L"USB"};
    // The digits of enabled follow the order of judged. For the junction box, 0110011110 greys the
    // number of outlets, the touch protection, the built-in switch and the distribution box row,
    // and leaves the other six open. With a built-in transformer, 1100011111 greys Geaard,
    // Aanraakbeveiliging and Ingebouwde Schakelaar.
    const Case cases[] = {
        {"a socket outlet", L"Contactdoos", false, false, false, L"Contactdoos", all, true, "1111111111", L"", L""},
        {"a USB outlet", L"USB", false, false, false, L"USB", all, true, "0000000111", L"", L""},
        {"a junction box", L"Verbindingsdoos", false, false, false, L"Verbindingsdoos", all, false, "0110011110", L"",
         L""},
        {"a wirelessly controlled outlet",
         L"Contactdoos",
         true,
         false,
         false,
         L"Contactdoos",
         {L"Contactdoos", L"USB"},
         true,
         "1111111111",
         L"",
         L""},
        {"a built-in transformer", L"Contactdoos", false, true, false, L"Contactdoos", all, true, "1100011111", L"Ja",
         L""},
        {"in a distribution box", L"Contactdoos", false, false, true, L"Contactdoos", all, true, "1111111001", L"",
         L"Ja"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One plug serves all cases, so the type and the three flags are set in each pass, false
        // ones too; otherwise the transformer of one case would leak into the next.
        plug.SetPlugType(c.type);
        plug.SetWirelessControl(c.wireless, false, false);
        plug.SetBuiltInTransformer(c.transformer);
        plug.SetInDistributionBox(c.inBox, false);
        const GridProperty& page = Show();
        EXPECT_EQ(page.caption, L"Contactdoos");
        const GridProperty* type = Find(page, L"Type");
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->value, c.typeValue);
        EXPECT_EQ(type->options, c.typeOptions);
        EXPECT_FALSE(type->openList);
        // Two of the control rows stand for the block; among these cases the junction box is the
        // one without them.
        EXPECT_EQ(Find(page, L"Draadloos Sturing") != nullptr, c.controlRows);
        EXPECT_EQ(Find(page, L"Uitbreiding Met Drukknop Sturing") != nullptr, c.controlRows);
        std::string enabled;
        // Builds one character per row, with '-' for a row that is missing, so that a single
        // comparison shows the whole pattern and tells a missing row from a greyed one.
        for (const std::wstring& caption : judged) {
            const GridProperty* row = Find(page, caption);
            enabled += row == nullptr ? '-' : row->enabled ? '1' : '0';
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(Find(page, L"Ingebouwde Transfo")->value, c.transformerValue);
        EXPECT_EQ(Find(page, L"In Verdeelkast")->value, c.inBoxValue);
    }
}

TEST_F(SocketPage, LayoutCircuitAndValues) {
    // The reply is unsorted and names B1:Q2 twice, to show that the option list is sorted and
    // freed of duplicates.
    view.Script(L"18", 3, L"B1:Q2;B1:Q1;B1:Q2;");
    plug.SetMountingHeight(L"120");
    plug.SetSocketCount(2, false);
    plug.SetLabel(L"keuken", false);
    const GridProperty& page = Show();
    const Strings captions = Captions(page);
    const Strings head = {L"Stroombaan",
                          L"Type",
                          L"Aantal Contactdozen",
                          L"Aantal Fasen",
                          L"Geaard",
                          L"Aanraakbeveiliging",
                          L"Ingebouwde Schakelaar",
                          L"(Half) Waterdicht",
                          L"Ingebouwde Transfo",
                          L"Lokale Drukknop Sturing",
                          L"Draadloos Sturing",
                          L"Geprogrammeerd Sturing",
                          L"Detectie Sturing",
                          L"Uitbreiding Met Drukknop Sturing",
                          L"Montage",
                          L"Montagehoogte",
                          L"Via Aftakdoos",
                          L"In Verdeelkast",
                          L"Label"};
    // Stops here if the page is too short: the iterator range below needs 19 rows and the two
    // groups at the end come on top. Rows between the head and those groups are not checked.
    ASSERT_GE(captions.size(), head.size() + 2);
    EXPECT_EQ(Strings(captions.begin(), captions.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(captions[captions.size() - 2], L"Geschakeld Door");
    EXPECT_EQ(captions.back(), L"Aangesloten Toestellen");

    const GridProperty* circuit = Find(page, L"Stroombaan");
    // The plug's own circuit, B1:Q3, is not in the reply and is not added to the options either.
    EXPECT_EQ(circuit->options, (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    EXPECT_FALSE(circuit->openList);
    EXPECT_EQ(Find(page, L"Aantal Contactdozen")->value, L"2");
    EXPECT_EQ(Find(page, L"Aantal Contactdozen")->options.size(), 10u);
    EXPECT_EQ(Find(page, L"Geaard")->value, L"Ja");
    EXPECT_EQ(Find(page, L"Geaard")->options, (Strings{L"", L"Ja"}));
    EXPECT_EQ(Find(page, L"Label")->value, L"keuken");

    // The one editable list: a height that is not an option is shown as stored.
    const GridProperty* height = Find(page, L"Montagehoogte");
    EXPECT_EQ(height->value, L"120");
    EXPECT_TRUE(height->openList);
    EXPECT_EQ(height->options, (Strings{L"Standaard", L"In Vloer", L"90", L"110", L"150", L"180", L"200", L"240"}));
    // A typed height may hold a comma, a space and letters, not just digits.
    EXPECT_TRUE(height->AllowsText(L"1,20 m"));
    // Groups and rows without options are skipped, since the rule concerns drop-down lists: apart
    // from the height, none of them accepts free text.
    for (const auto& row : page.subItems) {
        if (!row->isGroup && row.get() != height && !row->options.empty()) {
            EXPECT_FALSE(row->openList) << testing::PrintToString(row->caption);
        }
    }
    // Nothing switches the outlet: the group is there, empty.
    EXPECT_TRUE(Group(page, L"Geschakeld Door").subItems.empty());
}

TEST_F(SocketPage, TranslatedCaptionsAndValues) {
    // The plug stores the Dutch words; the page has to translate them when it is shown.
    plug.SetPlugType(L"Verbindingsdoos");
    plug.SetTypeName(L"Driefasig + N", false);
    plug.SetMounting(L"Opbouw");
    plug.SetMountingHeight(L"In Vloer");
    struct Case {
        std::wstring language, page, type, phases, mounting, height;
    };
    const Case cases[] = {
        {L"FR", L"Prise", L"Boîte de jonction", L"Trois phases + N", L"En Saillie", L"Au sol"},
        {L"EN", L"Socket", L"Junction box", L"Three phase + N", L"On Surface", L"In Floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        // Must come before Show and before the LoadLanguageString calls, so that the page and the
        // expected texts use the same language.
        Config::Instance()->SetLanguage(c.language);
        const GridProperty& page = Show();
        EXPECT_EQ(page.caption, c.page);
        ASSERT_NE(Find(page, L"Type"), nullptr);
        EXPECT_EQ(Find(page, L"Type")->value, c.type);
        // Index 1 is the junction box, second after the socket outlet; this list has no blank
        // first entry.
        EXPECT_EQ(Find(page, L"Type")->options[1], c.type);
        ASSERT_NE(Find(page, LoadLanguageString(5357)), nullptr);
        EXPECT_EQ(Find(page, LoadLanguageString(5357))->value, c.phases);
        EXPECT_EQ(Find(page, LoadLanguageString(5372))->value, LoadLanguageString(5045));
        EXPECT_EQ(Find(page, LoadLanguageString(5402))->value, c.mounting);
        EXPECT_EQ(Find(page, LoadLanguageString(5414))->value, c.height);
    }
}

TEST_F(SocketPage, SwitchedByGroupFilledOnlyWhenSwitched) {
    plug.SetSwitchedBy(L"S1", false);
    const GridProperty& page = Show();
    EXPECT_FALSE(Group(page, L"Geschakeld Door").subItems.empty());
}

TEST_F(SocketPage, ApplianceCountsAndThermostat) {
    // The menu decides which appliance rows there are and in what order; the stored list scripted
    // below only supplies the counts.
    frame.appliances = L"Wasmachine;Diepvriezer;Ventilator;Verwarming met Accumulatie en Ventilator;Boiler;Motor;"
                       L"Pomp;Koelkast";
    // Wasmachine occurs twice and gives 2. Wasmachines is not in the menu and counts for nothing,
    // and the long heating name must not count for Ventilator, so names are compared whole.
    view.Script(L"26", 0, L"Wasmachine;Diepvriezer;Wasmachine;Verwarming met Accumulatie en Ventilator;Wasmachines;");
    view.thermostatAnswer = 1;
    const GridProperty& page = Show();
    const GridProperty& appliances = Group(page, L"Aangesloten Toestellen");
    EXPECT_EQ(Captions(appliances),
              (Strings{L"Wasmachine", L"Diepvriezer", L"Ventilator", L"Verwarming met Accumulatie en Ventilator",
                       L"Boiler", L"Motor", L"Pomp", L"Koelkast"}));
    std::vector<std::wstring> values;
    std::string enabled;
    for (const auto& row : appliances.subItems) {
        values.push_back(row->value);
        enabled += row->enabled ? '1' : '0';
        EXPECT_EQ(row->options, (Strings{L"", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}));
        EXPECT_FALSE(row->openList);
    }
    EXPECT_EQ(values, (Strings{L"2", L"1", L"", L"1", L"", L"", L"", L""}));
    // With a thermostat answer of 1, the third to sixth rows stay open: Ventilator, the storage
    // heating, Boiler and Motor. The other four are greyed.
    EXPECT_EQ(enabled, "00111100");
    // The thermostat question names the stored circuit, after the two lists.
    const Strings asked = view.AskedOf({L"26", L"5c"});
    // An entry reads as the question's code, a slash, its number, a space and its text, so 5c was
    // asked with the plug's circuit B1:Q3.
    EXPECT_EQ(asked, (Strings{L"26/0 ", L"5c/0 B1:Q3"}));

    // Without a thermostat no appliance is greyed, so the pattern above comes from that answer and
    // not from the stored counts.
    view.thermostatAnswer = 0;
    for (const auto& row : Group(Show(), L"Aangesloten Toestellen").subItems) {
        EXPECT_TRUE(row->enabled);
    }
    // A USB outlet greys the whole group, even though the thermostat answer is still 0.
    plug.SetPlugType(L"USB");
    for (const auto& row : Group(Show(), L"Aangesloten Toestellen").subItems) {
        EXPECT_FALSE(row->enabled);
    }
}

TEST_F(SocketPage, AppliancesFromATranslatedMenu) {
    // The stored names are Dutch while the menu is translated, so the counts come out right only
    // if names are matched across languages. The script is set once and serves both passes.
    view.Script(L"26", 0, L"Wasmachine;Droogkast;");
    view.thermostatAnswer = 1;
    struct Case {
        std::wstring language, menu;
        Strings captions;
    };
    const Case cases[] = {
        {L"FR", L"Machine a Laver;Séchoir;Chaudière;", {L"Machine a Laver", L"Séchoir", L"Chaudière"}},
        {L"EN", L"Washing Machine;Dryer;Boiler;", {L"Washing Machine", L"Dryer", L"Boiler"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        Config::Instance()->SetLanguage(c.language);
        frame.appliances = c.menu;
        const GridProperty& appliances = Group(Show(), LoadLanguageString(5339));
        EXPECT_EQ(Captions(appliances), c.captions);
        ASSERT_EQ(appliances.subItems.size(), 3u);
        EXPECT_EQ(appliances.subItems[0]->value, L"1");
        EXPECT_EQ(appliances.subItems[1]->value, L"1");
        EXPECT_EQ(appliances.subItems[2]->value, L"");
        // The thermostat rule holds for translated names as well: the washing machine is greyed
        // and the boiler stays open.
        EXPECT_FALSE(appliances.subItems[0]->enabled);
        EXPECT_TRUE(appliances.subItems[2]->enabled);
    }
}

TEST_F(SocketPage, EmptyRepliesGiveEmptyLists) {
    // Nothing is scripted here. The circuit list then keeps its blank entry, and the appliance
    // group is still on the page but has no rows.
    const GridProperty& page = Show();
    EXPECT_EQ(Find(page, L"Stroombaan")->options, Strings{L""});
    EXPECT_TRUE(Group(page, L"Aangesloten Toestellen").subItems.empty());
}

} // namespace

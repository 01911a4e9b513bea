/*
 * Checks the attribute page of a solar inverter: row order, choices, greyed-out rows, and the
 * pane's memory of the chosen string. Show renders one inverter into an emptied grid and returns
 * its group. The memory is m_pvStringKey, made of the inverter id, an underscore, a semicolon and
 * the string number, as in 7_;3. It lives in the pane and outlasts a single Show, so one rendering
 * can depend on the one before.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/Omvormer.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

// The power doubles as the mark by which tests recognise a string; the panel count is the same for
// each.
PvStringRecord StringWithPower(const std::wstring& power) {
    PvStringRecord record;
    record.panelPower = power;
    record.panelCount = L"10";
    return record;
}

class InverterPage : public page_test::PageTest {
protected:
    void SetUp() override {
        Config::Instance()->SetLanguage(L"NL");
        // The ids 7 and 9 are what separates the two inverters in the string key, since their type
        // and circuit are equal.
        first.SetId(7, false);
        second.SetId(9, false);
        for (Omvormer* inverter : {&first, &second}) {
            inverter->SetInverterType(L"Omvormer", false);
            inverter->SetCircuitName(L"B1:Q3", false);
        }
    }

    const GridProperty& Show(Omvormer& inverter) {
        pane.Grid().RemoveAll();
        // Clears the log of earlier queries, so that AskedOf reports this rendering alone;
        // scripted replies survive it.
        view.asked.clear();
        pane.ShowInverterAttributes(inverter);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
    // Powers run 100, 200, 300 and so on, so string n is recognised by 100 times n.
    static void GiveStrings(Omvormer& inverter, std::int32_t count) {
        for (std::int32_t n = 1; n <= count; ++n) {
            inverter.AddString(StringWithPower(std::to_wstring(100 * n)));
        }
    }
    // The chosen string number and the power of the string shown under it.
    static std::pair<std::wstring, std::wstring> ShownString(const GridProperty& page) {
        const GridProperty* strings = Find(page, L"Strings");
        // A filled group holds exactly two items, the choice row and the group of the chosen
        // string. Another shape yields a marker text, so the caller's comparison fails with a
        // readable value instead of indexing an item that is not there.
        if (strings == nullptr || strings->subItems.size() != 2) {
            return {L"<none>", L"<none>"};
        }
        const GridProperty* choice = Find(*strings, L"String");
        const GridProperty& shown = *strings->subItems[1];
        const GridProperty* power = Find(shown, L"Vermogen");
        return {choice->value, power == nullptr ? L"<no power row>" : power->value};
    }

    Omvormer first, second;
};

TEST_F(InverterPage, RowsInOrderWithOptionsAndQuery) {
    // The reply is unsorted; the page is expected to sort it and put an empty choice first. The
    // inverter's own B1:Q3 is not in the reply and is not added to the options.
    view.Script(L"18", 3, L"B1:Q2;B1:Q1;");
    first.SetPeakPower(L"5,5");
    first.SetSerialNumber(L"SN-1");
    first.SetManufacturer(L"Zon NV", false);
    first.SetModel(L"Z5", false);
    first.SetLabel(L"garage", false);
    const GridProperty& page = Show(first);
    EXPECT_EQ(page.caption, L"Omvormer");
    const Strings head = {L"Stroombaan",
                          L"Type",
                          L"Geaard",
                          L"Type Kabel Aarding",
                          L"Draadsectie Aarding",
                          L"Aantal Strings",
                          L"Totaal Piekvermogen (kVA)",
                          L"Serienummer",
                          L"Fabrikant",
                          L"Model",
                          L"Via Aftakdoos",
                          L"Label"};
    const Strings captions = Captions(page);
    // Twelve head rows plus two tail rows make 14, which keeps the two slices from overlapping.
    // Rows between them are left unpinned.
    ASSERT_GE(captions.size(), head.size() + 2);
    EXPECT_EQ(Strings(captions.begin(), captions.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(Strings(captions.end() - 2, captions.end()), (Strings{L"Geschakeld Door", L"Strings"}));
    EXPECT_TRUE(Find(page, L"Geschakeld Door")->subItems.empty());
    EXPECT_TRUE(Find(page, L"Strings")->subItems.empty()) << "no strings";

    EXPECT_EQ(Options(Find(page, L"Stroombaan")), (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    const GridProperty* type = Find(page, L"Type");
    EXPECT_EQ(type->value, L"Omvormer");
    EXPECT_EQ(type->options, (Strings{L"Omvormer", L"Gelijkrichter/Omvormer"}));
    EXPECT_FALSE(type->openList);
    EXPECT_EQ(Options(Find(page, L"Type Kabel Aarding")), (Strings{L"", L"VOB"}));
    EXPECT_TRUE(Find(page, L"Type Kabel Aarding")->openList);
    EXPECT_EQ(Options(Find(page, L"Draadsectie Aarding")), (Strings{L"", L"1,5", L"2,5", L"4", L"6", L"10"}));
    EXPECT_EQ(Find(page, L"Draadsectie Aarding")->validChars, L"0123456789.,");
    const GridProperty* count = Find(page, L"Aantal Strings");
    EXPECT_EQ(count->value, L"0");
    // Numbers 0 to 15 inclusive, hence 16 choices.
    ASSERT_EQ(count->options.size(), 16u);
    EXPECT_EQ(count->options.front(), L"0");
    EXPECT_EQ(count->options.back(), L"15");
    EXPECT_FALSE(count->openList);
    const Strings texts = {L"5,5", L"SN-1", L"Zon NV", L"Z5", L"garage"};
    const Strings textRows = {L"Totaal Piekvermogen (kVA)", L"Serienummer", L"Fabrikant", L"Model", L"Label"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Find(page, textRows[i])->value, texts[i]) << textRows[i];
    }
    EXPECT_EQ(Find(page, L"Totaal Piekvermogen (kVA)")->validChars, L"0123456789.,");
    // A logged query reads code, slash, number, space, text. The text is empty here, which leaves
    // the trailing space. A single entry also shows that the list was requested once.
    EXPECT_EQ(view.AskedOf({L"18"}), (Strings{L"18/3 "}));
}

TEST_F(InverterPage, EarthingAndSwitchingDecideEnabledRows) {
    const Strings judged = {L"Type Kabel Aarding", L"Draadsectie Aarding", L"Aantal Strings"};
    struct Case {
        const char* what;
        bool earthed;
        std::wstring switchedBy;
        // One digit per judged row, in that order, with 1 for enabled. Earthing governs the first
        // two and switching the third, so an earthed but unswitched inverter gives 110.
        std::string enabled;
        std::wstring earthedValue;
    };
    const Case cases[] = {
        {"neither earthed nor switched", false, L"", "000", L""},
        {"earthed", true, L"", "110", L"Ja"},
        {"switched", false, L"S1", "001", L""},
        {"earthed and switched", true, L"S1", "111", L"Ja"},
    };
    // Set once before the loop, so the unearthed cases show that greying out does not clear the
    // values.
    first.SetEarthingCableType(L"VOB");
    first.SetEarthingSection(L"6");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first.SetEarthed(c.earthed);
        first.SetSwitchedBy(c.switchedBy, false);
        const GridProperty& page = Show(first);
        std::string enabled;
        for (const std::wstring& caption : judged) {
            enabled += Find(page, caption)->enabled ? '1' : '0';
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(Find(page, L"Geaard")->value, c.earthedValue);
        EXPECT_EQ(Find(page, L"Type Kabel Aarding")->value, L"VOB") << "the stored value, greyed out or not";
        EXPECT_EQ(Find(page, L"Draadsectie Aarding")->value, L"6");
    }
}

TEST_F(InverterPage, StringKeyFollowsTheInverterAndItsCount) {
    GiveStrings(first, 4);
    GiveStrings(second, 2);
    struct Step {
        const char* what;
        Omvormer* inverter;
        std::wstring keyBefore; // empty: keep the key the last step left
        std::wstring keyAfter;
        std::pair<std::wstring, std::wstring> shown;
    };
    // The steps share one pane and must stay in this order. After 7_;3 the second inverter finds a
    // foreign prefix and falls back to 9_;1, and returning to the first gives 7_;1, since string 3
    // was not remembered. Numbers outside 1 to the count fall back too: the second inverter has 2
    // strings, so 9_;3 becomes 9_;1.
    const Step steps[] = {
        {"a fresh pane", &first, L"", L"7_;1", {L"1", L"100"}},
        {"string 3 of the first", &first, L"7_;3", L"7_;3", {L"3", L"300"}},
        {"the second inverter", &second, L"", L"9_;1", {L"1", L"100"}},
        {"back to the first", &first, L"", L"7_;1", {L"1", L"100"}},
        {"a key without separator", &first, L"7_", L"7_;1", {L"1", L"100"}},
        {"the last string", &first, L"7_;4", L"7_;4", {L"4", L"400"}},
        {"beyond the count", &second, L"9_;3", L"9_;1", {L"1", L"100"}},
        {"a prefix that only starts alike", &first, L"7;2", L"7_;1", {L"1", L"100"}},
        {"a string number 0", &first, L"7_;0", L"7_;1", {L"1", L"100"}},
        {"a negative string number", &first, L"7_;-2", L"7_;1", {L"1", L"100"}},
        {"no string number", &first, L"7_;", L"7_;1", {L"1", L"100"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.keyBefore.empty()) {
            pane.m_pvStringKey = s.keyBefore;
        }
        const GridProperty& page = Show(*s.inverter);
        EXPECT_EQ(pane.m_pvStringKey, s.keyAfter);
        EXPECT_EQ(ShownString(page), s.shown);
        const GridProperty* choice = Find(*Find(page, L"Strings"), L"String");
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->options.size(), static_cast<std::size_t>(s.inverter->GetStringCount()));
        EXPECT_EQ(choice->options.front(), L"1");
        EXPECT_FALSE(choice->openList);
    }
    // Lowering the count below the remembered string shows string 1 again.
    pane.m_pvStringKey = L"7_;4";
    // Four strings become three, which puts the remembered number 4 out of range.
    first.RemoveLastString();
    const GridProperty& page = Show(first);
    EXPECT_EQ(pane.m_pvStringKey, L"7_;1");
    EXPECT_EQ(Find(page, L"Aantal Strings")->value, L"3");
}

TEST_F(InverterPage, EnglishTexts) {
    Config::Instance()->SetLanguage(L"EN");
    // The type is stored in Dutch whatever the language; the page has to translate it for both the
    // value and the choices.
    first.SetInverterType(L"Gelijkrichter/Omvormer", false);
    GiveStrings(first, 1);
    const GridProperty& page = Show(first);
    EXPECT_EQ(page.caption, L"Inverter");
    const GridProperty* type = Find(page, L"Type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->value, LoadLanguageString(4841));
    EXPECT_EQ(type->options, (Strings{L"Inverter", LoadLanguageString(4841)}));
    // This caption is put together from a translated text and a fixed English word.
    EXPECT_NE(Find(page, LoadLanguageString(5120) + L" Ground"), nullptr);
    ASSERT_NE(Find(page, L"Strings"), nullptr);
    EXPECT_NE(Find(*Find(page, L"Strings"), L"String"), nullptr);
}

} // namespace

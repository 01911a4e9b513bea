/*
 * Exercises the attribute pane and its property grid with no message receivers attached, so every
 * answer comes from the grid, the view's own lists or an accessory passed in. The tests let the
 * view build the page group, add an element group with sub-groups and rows by hand, and then call
 * the view. Position matters to several of these calls: the page group comes first, the element
 * group after it, and the view searches the groups inside that. References into the grid last only
 * until the next ShowPageAttributes.
 */
#include "attributes/AttributeView.h"

#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;

class AttributePane : public testing::Test {
protected:
    void SetLanguage(const std::wstring& code) { Config::Instance()->SetLanguage(code); }

    // A page group and an element group with the given sub-groups.
    GridProperty& ElementGroup() {
        // Replaces the grid, so everything returned by an earlier call is gone. The page group is
        // then at index 0 and the element group at index 1.
        view.ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
        return *view.Grid().AddProperty(AttributeListControl::MakeGroup(L"Lichtpunt"));
    }
    static GridProperty& Group(GridProperty& parent, const std::wstring& caption) {
        return *parent.AddSubItem(AttributeListControl::MakeGroup(caption));
    }
    // The value given also becomes the row's reference, so a new row starts out unmodified.
    static GridProperty& Row(GridProperty& parent, const std::wstring& caption, const std::wstring& value) {
        return *parent.AddSubItem(AttributeListControl::MakeProperty(caption, value, L""));
    }

    testing_support::TestHome home;
    AttributeView view;
};

TEST_F(AttributePane, PageGroupIsCaptionedWithThePageKindInEachLanguage) {
    struct Case {
        std::wstring language, identifier;
        std::int32_t flag;
        std::wstring group, name, value;
    };
    // The part before the underscore picks the heading and the rest is the name, so "Table_Box: K"
    // yields "Box: K". For "Grondplan" the flag decides as well: 0 gives "Grondplan", 1
    // "Kabeltracé" and 2 the block diagram.
    const Case cases[] = {
        {L"NL", L"Grondplan_Gelijkvloers", 0, L"Grondplan", L"Naam", L"Gelijkvloers"},
        {L"NL", L"Grondplan_Route", 1, L"Kabeltracé", L"Naam", L"Route"},
        {L"FR", L"Grondplan_Blok", 2, L"Schéma Bloc", L"Nom", L"Blok"},
        {L"FR", L"Situatieschema_Tuin", -1, L"Plan de Position", L"Nom", L"Tuin"},
        {L"EN", L"Eendraadschema_A", 0, L"One-Wire Diagram", L"Name", L"A"},
        {L"EN", L"SELV_Sturing", 0, L"Domotics", L"Name", L"Sturing"},
        {L"EN", L"Table_Box: K", 1, L"Table", L"Name", L"Box: K"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        view.ShowPageAttributes(c.identifier, c.flag);
        // Stops before the group is dereferenced if the page came out empty, and shows that each
        // call replaces the previous page.
        ASSERT_EQ(view.Grid().GetPropertyCount(), 1u) << c.identifier;
        const GridProperty& group = *view.Grid().GetProperty(0);
        EXPECT_TRUE(group.isGroup);
        EXPECT_EQ(group.caption, c.group) << c.identifier;
        ASSERT_EQ(group.subItems.size(), 1u);
        EXPECT_EQ(group.subItems[0]->caption, c.name);
        EXPECT_EQ(group.subItems[0]->value, c.value);
        // The wording differs per language, so here it only has to be present; the Dutch text is
        // compared in full below.
        EXPECT_FALSE(group.subItems[0]->description.empty());
    }
    SetLanguage(L"NL");
    view.ShowPageAttributes(L"Grondplan_X", 0);
    EXPECT_EQ(view.Grid().GetProperty(0)->subItems[0]->description, L"Naam van het actieve document.");
    // The start page has no attributes: the grid is emptied and stays empty.
    view.ShowPageAttributes(L"Home_", -1);
    EXPECT_EQ(view.Grid().GetPropertyCount(), 0u);
}

TEST_F(AttributePane, BoldExactlyWhileTheValueDiffersFromTheReference) {
    GridProperty& group = ElementGroup();
    GridProperty& row = Row(group, L"Label", L"L1");
    EXPECT_FALSE(row.IsModified());
    row.value = L"L2";
    EXPECT_TRUE(row.IsModified());
    // Modified is a comparison and not a flag that sticks: typing the old text back clears it.
    row.value = L"L1";
    EXPECT_FALSE(row.IsModified());
    row.value = L"L3";
    // Called on the group, the reset reaches the rows inside it and takes "L3" back to "L1".
    group.ResetToReference();
    EXPECT_EQ(row.value, L"L1");
    EXPECT_FALSE(row.IsModified());
}

TEST_F(AttributePane, CharacterSetsFilterTypedText) {
    // The exact sizes catch a character lost from either set or added to it, which the samples
    // below could miss.
    EXPECT_EQ(view.TextChars().size(), 143u);
    EXPECT_EQ(view.NameChars().size(), 111u);
    GridProperty label;
    label.validChars = view.TextChars();
    EXPECT_TRUE(label.AllowsText(L"€ 5,00 µF §2 £ çà"));
    // The semicolon is kept out of ordinary text; it is also the separator between the old and new
    // name in a page rename request.
    EXPECT_FALSE(label.AllowsText(L"a;b"));
    GridProperty name;
    name.validChars = view.NameChars();
    EXPECT_TRUE(name.AllowsText(L"Kast Één"));
    // The name set is narrower than the text set: accented capitals pass, a hyphen does not.
    EXPECT_FALSE(name.AllowsText(L"Kast-1"));
    // An empty character set means no restriction, not that everything is refused.
    EXPECT_TRUE(GridProperty{}.AllowsText(L";"));
}

TEST_F(AttributePane, OptionsRefuseDuplicatesAndIdsMapToNonEmptyOptionsInGridOrder) {
    GridProperty& parallel = Group(ElementGroup(), L"Parallel Met");
    // The ids are queued and handed out in the order they were added, so the first one taken is
    // 11.
    view.AddListedElementId(11);
    view.AddListedElementId(12);
    view.AddListedElementId(13);
    GridProperty& first = Row(parallel, L"Schakelaar", L"");
    GridProperty& second = Row(parallel, L"Drukknop", L"");
    // A page build takes one id per listed entry; the duplicate entry adds no option.
    const std::pair<GridProperty*, std::wstring> entries[] = {{&first, L"S1"}, {&first, L"S1"}, {&second, L"D1"}};
    // A blank option has no element behind it and gets no id. Counting it when mapping options to
    // ids would shift every later one by a place.
    first.AddOption(L"");
    for (const auto& [property, text] : entries) {
        // The id is taken before it is known whether the option is accepted. The second "S1"
        // therefore uses up 12 and drops it; if it did not, "D1" would receive 12 instead of 13.
        const std::int32_t id = view.TakeListedId();
        if (property->AddOption(text)) {
            view.m_optionIds.push_back(id);
        }
    }
    EXPECT_TRUE(view.m_listedIds.empty());
    EXPECT_EQ(view.m_optionIds, (std::vector<std::int32_t>{11, 13}));
    // An exhausted queue answers -1 and does not fail.
    EXPECT_EQ(view.TakeListedId(), -1);
    EXPECT_EQ(view.FindOptionElementId(first, L"S1"), 11);
    // The ids run on across properties. The blank is skipped, "S1" is the first counted option and
    // "D1" the second, which leads to 13 although "D1" is the first option of its own row.
    EXPECT_EQ(view.FindOptionElementId(second, L"D1"), 13);
    EXPECT_EQ(view.FindOptionElementId(first, L""), -1);
    EXPECT_EQ(view.FindOptionElementId(first, L"X"), -1);
}

TEST_F(AttributePane, GridKeepsStableIdsAndKnowsRemovedProperties) {
    GridProperty& group = ElementGroup();
    GridProperty* row = &Row(group, L"Label", L"L1");
    const std::int32_t rowId = row->id;
    view.Grid().SetCurrentProperty(&group);
    EXPECT_EQ(view.Grid().GetCurrentProperty(), &group);
    EXPECT_EQ(view.Grid().FindById(rowId), row);
    // The element group is at depth 0, so a row directly inside it is at 1.
    EXPECT_EQ(row->Depth(), 1);
    // Ending an edit also drops the selection, which other calls use to choose their target.
    view.OnEndPropertyEdit();
    EXPECT_EQ(view.Grid().GetCurrentProperty(), nullptr);
    view.ShowPageAttributes(L"Grondplan_Ander", 0);
    // The new page has rows of its own, yet the old id finds none of them, so a caller holding a
    // stale id gets null and not a different row.
    EXPECT_EQ(view.Grid().FindById(rowId), nullptr);
    EXPECT_EQ(view.Grid().GetPropertyCount(), 1u);
}

TEST_F(AttributePane, NameColumnLeavesAtMost250PixelsAndHalfTheWidthToValues) {
    // The name column takes the larger of half the width and the width less 250. At 400 that is
    // 200 against 150, at 700 it is 350 against 450, and at 500 both come to 250.
    EXPECT_EQ(AttributeListControl::NameColumnWidth(400), 200);
    EXPECT_EQ(AttributeListControl::NameColumnWidth(700), 450);
    EXPECT_EQ(AttributeListControl::NameColumnWidth(500), 250);
}

TEST_F(AttributePane, EditHelpers) {
    struct Case {
        std::wstring in, out;
        bool changed;
    };
    // A dot turns into a comma, and a zero in any of these spellings becomes empty text. The
    // return value says whether the text was altered, so "2,5" and an already empty text give
    // false.
    for (const Case& c : {Case{L"2.5", L"2,5", true}, Case{L"0", L"", true}, Case{L"0.0", L"", true},
                          Case{L"0,0", L"", true}, Case{L"2,5", L"2,5", false}, Case{L"", L"", false}}) {
        std::wstring text = c.in;
        EXPECT_EQ(AttributeView::NormalizeDecimalText(text), c.changed) << c.in;
        EXPECT_EQ(text, c.out);
    }
    // Everything from the first space followed by a bracket is cut. "L(1)" has no space before its
    // bracket and stays whole.
    std::wstring text = L"L1 (Keuken) (x)";
    AttributeView::StripParenthesisSuffix(text);
    EXPECT_EQ(text, L"L1");
    text = L"L(1)";
    AttributeView::StripParenthesisSuffix(text);
    EXPECT_EQ(text, L"L(1)");
}

TEST_F(AttributePane, SwitchedItemsAnswerFromTheGridAlone) {
    SetLanguage(L"NL");
    EXPECT_EQ(view.MatchSwitchedItem(0, L"L1"), 0); // empty grid
    view.ShowPageAttributes(L"Grondplan_A", 0);
    EXPECT_EQ(view.MatchSwitchedItem(0, L"L1"), 0); // only the page group
    GridProperty& switched = Group(ElementGroup(), L"Schakelt");
    // Two plain rows stand ahead of "Parallel Met", and the kind 19 cases below must still find
    // that group.
    Row(switched, L"Via Knop/Uitgang/Ingang", L"1");
    Row(switched, L"Knop 1", L"");
    GridProperty& parallel = Group(switched, L"Parallel Met");
    GridProperty& button = Row(parallel, L"Drukknop", L"D1");
    button.AddOption(L"D1");
    // Offered but not chosen, so that an option can be told apart from the current value.
    button.AddOption(L"D2");
    GridProperty& lights = Group(switched, L"Verlichtingspunten");
    Row(lights, L"L1 (Keuken)", L"");
    Row(lights, L"L2", L"");
    struct Case {
        std::int32_t kind;
        std::wstring name;
        std::int32_t answer;
    };
    // Kind 19 looks in "Parallel Met": the current value "D1" answers 2, the option "D2" answers 1
    // and the unknown "D3" answers 0. Kind 0 looks among the lights and ignores the bracketed
    // suffix, so "L1" matches "L1 (Keuken)". The names given with kinds 1, 5 and 8 exist in the
    // grid but under other groups, and answer 0.
    for (const Case& c :
         {Case{19, L"D1", 2}, Case{19, L"D2", 1}, Case{19, L"D3", 0}, Case{0, L"L1", 1}, Case{0, L"L2", 1},
          Case{0, L"L3", 0}, Case{1, L"L1", 0}, Case{5, L"D1", 0}, Case{8, L"D1", 0}}) {
        EXPECT_EQ(view.MatchSwitchedItem(c.kind, c.name), c.answer) << c.kind << L" " << c.name;
    }
    // A first item that is not "Parallel Met" answers 0 for the parallel kinds.
    GridProperty& other = Group(ElementGroup(), L"Schakelt");
    Group(other, L"Contactdozen");
    Group(other, L"Parallel Met");
    EXPECT_EQ(view.ShowSwitchedItems(19, L"D1"), 0);
}

TEST_F(AttributePane, SupplySubGroupsShowNewValuesAndKeepTheirReferences) {
    // The sub-groups below carry English captions such as "Connected To", so the language has to
    // match them.
    SetLanguage(L"EN");
    EXPECT_NO_FATAL_FAILURE(view.UpdateSupplyGroupValues(-1, nullptr)); // no grid
    view.ShowPageAttributes(L"Grondplan_A", 0);
    view.UpdateSupplyGroupValues(-1, nullptr); // only the page group: nothing
    EXPECT_EQ(view.Grid().GetProperty(0)->subItems[0]->value, L"A");
    GridProperty& element = ElementGroup();
    Row(element, L"Label", L"L1");
    GridProperty& transformer = Group(element, L"Transfo");
    Row(transformer, L"Name", L"T0");
    Row(transformer, L"Type", L"230VAC/24VDC");
    GridProperty& meter = Group(element, L"kWh Meter");
    Row(meter, L"Name", L"M0");
    Row(meter, L"Connected To", L"B1");

    view.UpdateSupplyGroupValues(-3, nullptr); // a multiple answer without its accessory: nothing
    EXPECT_EQ(transformer.subItems[0]->value, L"T0");
    // -1 empties the transformer rows and leaves the meter alone; -2 further down does the same
    // for the meter.
    view.UpdateSupplyGroupValues(-1, nullptr);
    EXPECT_EQ(transformer.subItems[0]->value, L"");
    EXPECT_EQ(transformer.subItems[1]->value, L"");
    // Only the value is cleared. The reference keeps "T0", which is why the row now shows as
    // modified.
    EXPECT_EQ(transformer.subItems[0]->referenceValue, L"T0");
    EXPECT_TRUE(transformer.subItems[0]->IsModified());
    EXPECT_EQ(meter.subItems[0]->value, L"M0");
    view.UpdateSupplyGroupValues(-2, nullptr);
    EXPECT_EQ(meter.subItems[0]->value, L"");
    EXPECT_EQ(meter.subItems[1]->value, L"");
    // With a row selected, its own group is the target.
    view.Grid().SetCurrentProperty(meter.subItems[0].get());
    view.UpdateSupplyGroupValues(-1, nullptr);
    EXPECT_EQ(meter.subItems[0]->value, L"");
    // A selected top-level row leaves no target.
    meter.ResetToReference();
    view.Grid().SetCurrentProperty(&element);
    view.UpdateSupplyGroupValues(-2, nullptr);
    EXPECT_EQ(meter.subItems[0]->value, L"M0");

    // Nothing selected: a transformer writes "Transfo", a meter the group after it.
    view.Grid().SetCurrentProperty(nullptr);
    transformer.ResetToReference();
    Accessory accessory;
    // The kind selects the group to write, and with it the source of the second row: 796 fills
    // "Type" from the option.
    accessory.SetKindId(796, false, false);
    accessory.SetLabel(L"T1", false);
    accessory.SetOption(L"230VAC/12VDC");
    view.UpdateSupplyGroupValues(0, &accessory);
    EXPECT_EQ(transformer.subItems[0]->value, L"T1");
    EXPECT_EQ(transformer.subItems[1]->value, L"230VAC/12VDC");
    EXPECT_EQ(meter.subItems[0]->value, L"M0");
    // The same accessory is reused and still holds its option. "B2" in the second row thus shows
    // that kind 534 reads the linked name instead.
    accessory.SetKindId(534, false, false);
    accessory.SetLabel(L"kWh1", false);
    accessory.SetLinkedName(L"B2");
    view.UpdateSupplyGroupValues(0, &accessory);
    EXPECT_EQ(meter.subItems[0]->value, L"kWh1");
    EXPECT_EQ(meter.subItems[1]->value, L"B2");
    EXPECT_EQ(transformer.subItems[0]->value, L"T1");
    // With an accessory, -3 writes a language string into both rows of the group its kind selects,
    // here still the meter, and the reference values stay as they were.
    view.UpdateSupplyGroupValues(-3, &accessory);
    EXPECT_EQ(meter.subItems[0]->value, LoadLanguageString(5540));
    EXPECT_EQ(meter.subItems[1]->value, LoadLanguageString(5540));
    EXPECT_EQ(meter.subItems[0]->referenceValue, L"M0");
}

} // namespace

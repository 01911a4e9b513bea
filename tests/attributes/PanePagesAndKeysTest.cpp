/*
 * Checks how the attribute pane treats its rows: the name row of a drawing page, the cutting of
 * long text, the way from a chosen option to an element id, masked typing, and the effect of keys,
 * clicks and repaints. Most tests build rows by hand in the pane's grid and then call the pane;
 * those about input select a row first, because the decision depends on the current row. Rows
 * added by hand pile up until the grid is emptied or a page is shown. A row that must be found
 * again after that is named by its place, made of captions and ordinals, not by a pointer.
 */
#include "attributes/AttributeView.h"

#include "ScriptedPaneView.h"
#include "platform/Text.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using Decision = AttributeView::PaneDecision;
using Event = AttributeView::PaneEvent;
using Keys = AttributeView::PaneKeys;

class PaneRows : public testing::Test {
protected:
    // The members are ready before this body runs, so the test home exists when the language is
    // set. The receiver is declared after the view and thus destroyed before it, so it does not
    // outlast the view it points to.
    PaneRows() : receiver(&view) { Config::Instance()->SetLanguage(L"NL"); }
    ~PaneRows() override { Config::Instance()->SetLanguage(L"NL"); }

    // The group belongs to the grid. Do not use the reference, or that of a row below it, once the
    // grid has been emptied or a page has been shown.
    GridProperty& Group(const std::wstring& caption) {
        return *pane.Grid().AddProperty(AttributeListControl::MakeGroup(caption));
    }
    static GridProperty& Row(GridProperty& parent, const std::wstring& caption, const std::wstring& value) {
        return *parent.AddSubItem(AttributeListControl::MakeProperty(caption, value, L""));
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    testing_support::ScriptedPaneView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver;
    AttributeView pane;
};

// Counts how often the series order editor is really opened, as opposed to the pane merely
// deciding that it should be.
class SeriesOrderView : public testing_support::ScriptedPaneView {
public:
    void OnEditSeriesOrder() override { ++opened; }
    std::int32_t opened = 0;
};

TEST_F(PaneRows, PageAttributesPerPrefixAndVariant) {
    enum class Chars { Name, NameAndUnderscore, None };
    struct Case {
        std::wstring page;
        std::int32_t variant;
        std::wstring group, value;
        bool enabled, editable;
        Chars chars;
    };
    // The part before the first underscore picks the group and the rest is the name:
    // "Grondplan_Route_1" shows "Route_1", and "Grondplan_" an empty name. For this prefix the
    // variant picks the group too: 0 and 1 have their own, 2 and 5 share one, but only 2 greys the
    // name.
    const Case cases[] = {
        {L"Grondplan_Gelijkvloers", 0, L"Grondplan", L"Gelijkvloers", true, true, Chars::Name},
        {L"Grondplan_Route_1", 1, L"Kabeltracé", L"Route_1", true, true, Chars::Name},
        {L"Grondplan_Blok", 2, L"Blokschema", L"Blok", false, true, Chars::Name},
        {L"Grondplan_Ander", 5, L"Blokschema", L"Ander", true, true, Chars::Name},
        {L"Situatieschema_Tuin_1", -1, L"Situatieschema", L"Tuin_1", true, true, Chars::NameAndUnderscore},
        {L"Eendraadschema_K1", -1, L"Eéndraadschema", L"K1", true, false, Chars::None},
        {L"SELV_Sturing", -1, L"Domotica", L"Sturing", true, true, Chars::Name},
        {L"Table_Invloeden", 0, L"Tabel", L"Invloeden", true, true, Chars::Name},
        {L"Table_Kast: K1", 1, L"Tabel", L"Kast: K1", false, true, Chars::Name},
        {L"Grondplan_", 0, L"Grondplan", L"", true, true, Chars::Name},
    };
    for (const Case& c : cases) {
        // A leftover group, which the page has to remove: exactly one group may remain afterwards.
        pane.Grid().AddProperty(AttributeListControl::MakeGroup(L"Oud"));
        pane.ShowPageAttributes(c.page, c.variant);
        const std::string what = platform::ToUtf8(c.page);
        ASSERT_EQ(pane.Grid().GetPropertyCount(), 1u) << what;
        const GridProperty& group = *pane.Grid().GetProperty(0);
        EXPECT_EQ(group.caption, c.group) << what;
        ASSERT_EQ(group.subItems.size(), 1u) << what;
        const GridProperty& row = *group.subItems[0];
        EXPECT_EQ(row.caption, L"Naam");
        EXPECT_EQ(row.value, c.value) << what;
        EXPECT_EQ(row.enabled, c.enabled) << what;
        // With no options to choose from, this flag decides whether the name can be typed at all.
        // The Eendraadschema row is enabled but closed, so it can only be read.
        EXPECT_EQ(row.openList, c.editable) << what;
        EXPECT_TRUE(row.options.empty());
        const std::wstring chars = c.chars == Chars::Name                ? pane.NameChars()
                                   : c.chars == Chars::NameAndUnderscore ? pane.NameChars() + L"_"
                                                                         : std::wstring();
        EXPECT_EQ(row.validChars, chars) << what;
        EXPECT_TRUE(group.expanded);
    }
    // The start page shows nothing; another page kind one unnamed group without rows.
    pane.ShowPageAttributes(L"Home_", -1);
    EXPECT_EQ(pane.Grid().GetPropertyCount(), 0u);
    // Near misses: "Home_X" is not the start page, and "Grondplan" lacks the underscore that would
    // make it a prefix.
    for (const std::wstring page : {L"Box_K1", L"Home_X", L"Grondplan"}) {
        pane.ShowPageAttributes(page, 0);
        ASSERT_EQ(pane.Grid().GetPropertyCount(), 1u) << platform::ToUtf8(page);
        EXPECT_EQ(pane.Grid().GetProperty(0)->caption, L"");
        EXPECT_TRUE(pane.Grid().GetProperty(0)->subItems.empty());
    }
}

// One folded group lies inside another, so opening only the top level would leave the inner one
// shut.
TEST_F(PaneRows, ExpandAllOpensEveryGroup) {
    GridProperty& group = Group(L"G");
    GridProperty& sub = *group.AddSubItem(AttributeListControl::MakeGroup(L"S"));
    group.expanded = false;
    sub.expanded = false;
    pane.Grid().ExpandAll();
    EXPECT_TRUE(group.expanded);
    EXPECT_TRUE(sub.expanded);
}

TEST_F(PaneRows, TruncateToMaxLengthComparesWithTheShownValue) {
    struct Case {
        std::wstring reference, typed;
        std::size_t maximum;
        std::wstring cut;
        bool relay;
        std::size_t messages;
    };
    // False is expected only if the text was cut and what remains equals the value shown before.
    // The 25 letters cut to 20 match the old value in the second case, so there is nothing new to
    // relay; "ABC" equals its old value as well but was not cut, and is relayed. A text of exactly
    // 20 stays whole and brings no message.
    const Case cases[] = {
        {L"Oud", L"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, L"ABCDEFGHIJKLMNOPQRST", true, 1},
        {L"ABCDEFGHIJKLMNOPQRST", L"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, L"ABCDEFGHIJKLMNOPQRST", false, 1},
        {L"Oud", L"ABCDEFGHIJKLMNOPQRST", 20, L"ABCDEFGHIJKLMNOPQRST", true, 0},
        {L"ABC", L"ABC", 3, L"ABC", true, 0},
    };
    for (const Case& c : cases) {
        // Groups and rows with the same captions pile up over the cases; the pane finds the right
        // one by its id.
        GridProperty& row = Row(Group(L"G"), L"Label", c.reference);
        // The row already holds the typed text when the pane checks it, so both the row and the
        // caller's text have to be cut.
        row.value = c.typed;
        ui.shown.clear();
        std::wstring text = c.typed;
        EXPECT_EQ(pane.TruncateToMaxLength(text, c.maximum, row.id), c.relay) << platform::ToUtf8(c.typed);
        EXPECT_EQ(text, c.cut);
        EXPECT_EQ(row.value, c.cut);
        ASSERT_EQ(ui.shown.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_NE(ui.shown[0].text.find(L"is 20 karakters"), std::wstring::npos);
        }
    }
}

TEST_F(PaneRows, OptionElementIdsCountTheRowsBefore) {
    GridProperty& parallel = Group(L"Parallel Met");
    GridProperty& first = Row(parallel, L"Schakelaar", L"");
    GridProperty& second = Row(parallel, L"Drukknop", L"");
    first.options = {L"", L"S1", L"S2", L"S3 (Hal)"};
    second.options = {L"", L"D1", L"D2 (Keuken)", L"D3"};
    // One flat list serves all rows of the group, without a place for the empty options. The first
    // row uses 10 to 12 and the second 13 to 15, so D2 is found after the three of the first row
    // and one of its own: 14.
    pane.m_optionIds = {10, 11, 12, 13, 14, 15};
    struct Case {
        const GridProperty* row;
        std::wstring chosen;
        std::int32_t id;
    };
    // An option is matched by the part before its bracketed text: "S3" finds "S3 (Hal)", while the
    // full "D2 (Keuken)" finds nothing. The empty choice has no element either.
    const Case cases[] = {
        {&first, L"S1", 10},  {&first, L"S3", 12}, {&second, L"D2", 14},
        {&second, L"D3", 15}, {&second, L"", -1},  {&second, L"D2 (Keuken)", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pane.FindOptionElementId(*c.row, c.chosen), c.id) << platform::ToUtf8(c.chosen);
    }
    // An option past the end of the id list has no element.
    pane.m_optionIds.resize(4);
    // Four ids are left, 10 to 13. D1 is the fourth option counted over both rows and still has
    // one; D3 would be the sixth.
    EXPECT_EQ(pane.FindOptionElementId(second, L"D1"), 13);
    EXPECT_EQ(pane.FindOptionElementId(second, L"D3"), -1);
}

TEST_F(PaneRows, MaskedTextFitsTemplateMaskAndCharacters) {
    struct Case {
        std::wstring mask, templ, chars, text;
        bool accepted;
    };
    // A blank in the mask marks a fixed place, where the text must repeat the template:
    // "12-05/2027" fails at its third character. The text may stop early, as "12/0" does, but may
    // not run past the mask. At the open places the mask letter and the list of characters both
    // count, so "S1:a-" fails even with an empty list. Without a mask only the list counts.
    const Case cases[] = {
        {L"DD DD DDDD", L"__/__/____", L"0123456789", L"12/05/2027", true},
        {L"DD DD DDDD", L"__/__/____", L"0123456789", L"12/0", true},
        {L"DD DD DDDD", L"__/__/____", L"0123456789", L"12-05/2027", false},
        {L"DD DD DDDD", L"__/__/____", L"0123456789", L"1a/05/2027", false},
        {L"DD DD DDDD", L"__/__/____", L"0123456789", L"12/05/20271", false},
        {L"    ccccccc", L"diff_______", L"", L"diffA b", true},
        {L"    ccccccc", L"diff_______", L"", L"diffA1", false},
        {L"    ccccccc", L"diff_______", L"", L"diffé", true},
        {L"   aaaaaaa", L"S1:_______", L"abcABC0123 ", L"S1:ab 12", true},
        {L"   aaaaaaa", L"S1:_______", L"abcABC0123 ", L"S1:abz", false},
        {L"   aaaaaaa", L"S1:_______", L"", L"S1:a-", false},
        {L"", L"", L"0123456789", L"123", true},
        {L"", L"", L"0123456789", L"12a", false},
    };
    for (const Case& c : cases) {
        GridProperty row;
        row.editMask = c.mask;
        row.editTemplate = c.templ;
        row.validChars = c.chars;
        EXPECT_EQ(row.AcceptsMaskedText(c.text), c.accepted) << platform::ToUtf8(c.templ + L" " + c.text);
    }
}

TEST_F(PaneRows, EscapeOrCtrlZAbandonsTheEdit) {
    GridProperty& group = Group(L"Lichtpunt");
    GridProperty& label = Row(group, L"Label", L"L1");
    struct Case {
        Event event;
        // The first flag is Escape; the other two are Ctrl and Z, which work only together.
        Keys keys;
        Decision decision;
    };
    // Escape abandons the edit with another event as well as with a key press, Ctrl+Z only with a
    // key press.
    const Case cases[] = {
        {Event::KeyDown, {true, false, false}, Decision::EditAbandoned},
        {Event::Other, {true, false, false}, Decision::EditAbandoned},
        {Event::KeyDown, {false, true, true}, Decision::EditAbandoned},
        {Event::Other, {false, true, true}, Decision::PassOn},
        {Event::KeyDown, {false, false, true}, Decision::PassOn},
        {Event::KeyDown, {false, true, false}, Decision::PassOn},
        {Event::LeftButtonDown, {}, Decision::PassOn},
    };
    for (const Case& c : cases) {
        // Selected anew for each case, because an abandoned edit drops the selection and nothing
        // is decided without one.
        pane.Grid().SetCurrentProperty(&label);
        EXPECT_EQ(pane.PreTranslateMessage(c.event, c.keys), c.decision);
        EXPECT_EQ(pane.Grid().GetCurrentProperty() == nullptr, c.decision == Decision::EditAbandoned);
        // Abandoning drops the selection only; it does not write to the row.
        EXPECT_EQ(label.value, L"L1");
    }
    // Without a selected row nothing is decided.
    pane.Grid().SetCurrentProperty(nullptr);
    EXPECT_EQ(pane.PreTranslateMessage(Event::KeyDown, {true, false, false}), Decision::PassOn);

    // A change of ribbon tab drops the selection.
    pane.Grid().SetCurrentProperty(&label);
    EXPECT_EQ(pane.ClearSelection(), 0);
    EXPECT_EQ(pane.Grid().GetCurrentProperty(), nullptr);
}

TEST_F(PaneRows, MultipleFeedRowsOpenTheSeriesOrderEditor) {
    SeriesOrderView series;
    platform::ScopedReceiver<platform::ViewMessages> seriesReceiver(&series);
    struct Case {
        std::wstring language, parent, caption, value;
        bool opens;
    };
    // A click opens the editor only if parent, caption and value all fit. The value must be the
    // word for several in the current language, so "Meerdere" does nothing in French, and the
    // label row does nothing even with the right word.
    const Case cases[] = {
        {L"EN", L"Transfo", L"Name", L"Multiple", true},
        {L"EN", L"Transfo", L"Name", L"T1", false},
        {L"NL", L"kWh Teller", L"Aangesloten Op", L"Meerdere", true},
        {L"FR", L"Compteur kWh", L"Nom", L"Plusieurs", true},
        {L"FR", L"Compteur kWh", L"Nom", L"Meerdere", false},
        {L"NL", L"Lichtpunt", L"Via Aftakdoos", L"Meerdere", true},
        {L"NL", L"Lichtpunt", L"Label", L"Meerdere", false},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        // Clears away the rows of the case before, so it has to come before the new row is added.
        pane.ShowPageAttributes(L"Grondplan_P", 0);
        GridProperty& row = Row(Group(c.parent), c.caption, c.value);
        pane.Grid().SetCurrentProperty(&row);
        const std::string what = platform::ToUtf8(c.parent + L"/" + c.caption + L"=" + c.value);
        const Decision expected = c.opens ? Decision::OpenSeriesOrder : Decision::PassOn;
        EXPECT_EQ(pane.PreTranslateMessage(Event::LeftButtonDown, {}), expected) << what;
        // A repaint of the same selection does not open the editor again; a click does.
        EXPECT_EQ(pane.PreTranslateMessage(Event::Paint, {}), Decision::PassOn) << what;
        EXPECT_EQ(pane.PreTranslateMessage(Event::LeftButtonDown, {}), expected) << what;
    }
    // A new selection of such a row opens it once on its repaint.
    Config::Instance()->SetLanguage(L"NL");
    pane.ShowPageAttributes(L"Grondplan_P", 0);
    GridProperty& transformer = Group(L"Transfo");
    GridProperty& name = Row(transformer, L"Naam", L"Meerdere");
    GridProperty& type = Row(transformer, L"Type", L"230V");
    // Going to another row and back makes a new selection: the second visit to the name opens the
    // editor again, on its first repaint only.
    for (GridProperty* selected : {&name, &type, &name}) {
        pane.Grid().SetCurrentProperty(selected);
        const Decision first = pane.PreTranslateMessage(Event::Paint, {});
        EXPECT_EQ(first, selected == &name ? Decision::OpenSeriesOrder : Decision::PassOn);
        EXPECT_EQ(pane.PreTranslateMessage(Event::Paint, {}), Decision::PassOn);
    }
    // Left by Escape or by a change of ribbon tab, then chosen again: a new selection.
    for (const bool escape : {true, false}) {
        // Both ways of leaving must also make the pane forget the row. Otherwise the same row
        // chosen again would pass for the old selection and its repaint would not open the editor.
        // Escape needs a current row, which the loop above left on the name.
        if (escape) {
            EXPECT_EQ(pane.PreTranslateMessage(Event::KeyDown, {true, false, false}), Decision::EditAbandoned);
        } else {
            pane.ClearSelection();
        }
        pane.Grid().SetCurrentProperty(&name);
        EXPECT_EQ(pane.PreTranslateMessage(Event::Paint, {}), Decision::OpenSeriesOrder) << escape;
        EXPECT_EQ(pane.PreTranslateMessage(Event::Paint, {}), Decision::PassOn) << escape;
    }
    // The editor itself is opened by the view's command.
    pane.OpenSeriesOrder();
    // Still one after all the decisions above, so PreTranslateMessage only reports that the editor
    // should open; the caller has to act on it through OpenSeriesOrder.
    EXPECT_EQ(series.opened, 1);
}

} // namespace

// Tab and Shift+Tab stop only at rows whose value can be changed and open their editor, while Up
// and Down visit every visible row, groups included, and leave the editor closed. Enter closes an
// open editor and opens a closed one. The start is given as a place, since the row the key was
// pressed in may be gone by the time the move is made.
TEST_F(PaneRows, KeysMoveOverTheRowsThatTakeAValueAndFindTheirRowInThePageBuiltAnew) {
    // The page and an element whose rows stand in every state a key meets.
    auto build = [this] {
        pane.Grid().RemoveAll();
        Row(Group(L"Verdeelkast"), L"Naam", L"K");
        GridProperty& device = Group(L"Automatische Schakelaar");
        Row(device, L"Nominale Stroom", L"16");
        GridProperty& readOnly = Row(device, L"Stroomopwaarts Element", L"Tellerkast");
        // A closed list without options leaves nothing to change, so Tab passes over this row
        // although it is enabled.
        readOnly.openList = false;
        Row(device, L"Nominale Foutstroom", L"").enabled = false;
        GridProperty& cable = *device.AddSubItem(AttributeListControl::MakeGroup(L"Transfo"));
        // The row inside could take a value but is hidden while its group is folded.
        cable.expanded = false;
        Row(cable, L"Naam", L"T1");
        GridProperty& curve = Row(device, L"Uitschakelcurve", L"B");
        // Closed as well, but with options to choose from, so Tab does stop here.
        curve.openList = false;
        curve.options = {L"", L"B", L"C"};
        Row(device, L"Label", L"Keuken");
        Row(device, L"Label", L"Tweede");
    };
    build();
    using Key = AttributeView::PaneKey;
    // The ordinal tells rows of one caption apart and applies to the last step only; the groups on
    // the way are the first of their caption. So lastLabel becomes the device group at 0 and then
    // Label at 1.
    auto placeOf = [this](const std::vector<std::wstring>& captions, std::int32_t ordinal = 0) {
        attributes::RowPlace place;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            place.steps.push_back({captions[i], i + 1 == captions.size() ? ordinal : 0});
        }
        return place;
    };
    const auto current = placeOf({L"Automatische Schakelaar", L"Nominale Stroom"});
    const auto lastLabel = placeOf({L"Automatische Schakelaar", L"Label"}, 1);
    struct Case {
        const char* what;
        Key key;
        attributes::RowPlace from;
        bool editorOpen;
        std::wstring row; // the caption and value of the row it leads to; empty: none
        bool openEditor;
    };
    const Case cases[] = {
        {"Tab passes over read-only, greyed and folded rows", Key::Tab, current, true, L"Uitschakelcurve=B", true},
        {"Shift+Tab goes back to the page's name", Key::ShiftTab, current, true, L"Naam=K", true},
        {"Tab after the last row keeps it, its editor closed", Key::Tab, lastLabel, true, L"Label=Tweede", false},
        {"Tab with no row selected opens the first", Key::Tab, {}, false, L"Naam=K", true},
        {"Shift+Tab with no row selected opens the last", Key::ShiftTab, {}, false, L"Label=Tweede", true},
        {"Enter in an editor keeps the row", Key::Enter, current, true, L"Nominale Stroom=16", false},
        {"Enter on a selected row opens its editor", Key::Enter, current, false, L"Nominale Stroom=16", true},
        {"down from an editor goes to the next row, even one without a value", Key::Down, current, true,
         L"Stroomopwaarts Element=Tellerkast", false},
        {"up from an editor goes to the group above", Key::Up, current, true, L"Automatische Schakelaar=", false},
        {"up from the first row stays", Key::Up, placeOf({L"Verdeelkast"}), true, L"Verdeelkast=", false},
        {"a row gone from the new page leads nowhere", Key::Enter, placeOf({L"Verdeelkast", L"Type"}), true, L"",
         false},
    };
    for (const Case& c : cases) {
        // Every key lands in a page built anew, as the relay of the value builds it.
        build();
        const AttributeView::RowMove move = pane.MoveFor(c.key, c.from, c.editorOpen);
        // A group has no value, so it appears as its caption with a bare "=", which keeps it apart
        // from the empty text for no row at all.
        const std::wstring landed = move.row ? move.row->caption + L"=" + move.row->value : L"";
        EXPECT_EQ(landed, c.row) << c.what;
        EXPECT_EQ(move.openEditor, c.openEditor) << c.what;
    }
    // The second of two rows with one caption is found as the second.
    build();
    GridProperty* second = pane.Grid().FindByPlace(lastLabel);
    ASSERT_NE(second, nullptr);
    // Finding a row by its place and asking the row for its place must agree; otherwise a key
    // pressed in the second Label would carry on from the first.
    EXPECT_EQ(AttributeListControl::PlaceOf(*second), lastLabel);
    EXPECT_EQ(second->value, L"Tweede");
}

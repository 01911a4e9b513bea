/*
 * Drives the edit of a single grid row through OnPropertyChanged and checks how it ends. Each test
 * builds a small grid by hand, writes a new value into a row and notifies the view, which checks
 * the text, relays it to a scripted receiver and settles the row according to the reply. The tests
 * then compare what was relayed, the value shown, the reference value and the number of messages.
 * Rows on a board-design page and rows in an element's group take different routes to the
 * receivers.
 */
#include "attributes/AttributeView.h"

#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;

// The view's and the main window's stand-ins: they record the design edits
// and answer from a script; one of them can rebuild the pane during the call.
struct DesignReceiver : platform::ViewMessages {
    std::int32_t OnSetDesignAttribute(std::int32_t code, std::wstring& text) override {
        codes.push_back(code);
        texts.push_back(text);
        // Runs while the view is still inside the edit, so the row being edited can be gone by the
        // time the reply arrives.
        if (rebuild) {
            rebuild();
        }
        return reply;
    }
    std::int32_t OnSetWallAttribute(std::int32_t length) override { return Record(L"wall", length, L""); }
    std::int32_t OnSetFixedConstructionWidth(std::int32_t width) override { return Record(L"width", width, L""); }
    std::int32_t OnSetRotation(std::int32_t degrees) override { return Record(L"rotation", degrees, L""); }
    // With no number or text to pass on, the call is logged as "mirror 0 ".
    std::int32_t OnToggleMirror() override { return Record(L"mirror", 0, L""); }
    std::int32_t OnSetSolarPanelAttribute(std::int32_t code, std::wstring& text) override {
        return Record(L"panel", code, text);
    }
    std::int32_t OnSetBoxHeaderField(std::int32_t code, const std::wstring& text) override {
        return Record(L"box", code, text);
    }
    // Joins the three parts with spaces and keeps the last space when the text is empty, so a wall
    // length of 0 reads "wall 0 " and the expected strings must end the same way.
    std::int32_t Record(const std::wstring& what, std::int32_t code, const std::wstring& text) {
        relayed.push_back(what + L" " + std::to_wstring(code) + L" " + text);
        return reply;
    }
    std::vector<std::int32_t> codes;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> relayed;
    // Given to every design call until a test changes it. What it means depends on the row: 0
    // leaves a board-design "Label" as typed but sets a "Hoek" back to its old value.
    std::int32_t reply = 1;
    std::function<void()> rebuild;
};

struct FrameReceiver : platform::MainFrameMessages {
    std::int32_t OnRenameDesignPage(std::wstring& request) override {
        requests.push_back(request);
        return reply;
    }
    std::vector<std::wstring> requests;
    std::int32_t reply = 1;
};

class AttributeEdits : public testing::Test {
protected:
    // A board-design page with one row of that caption and value.
    GridProperty& DesignRow(const std::wstring& caption, const std::wstring& value,
                            const std::wstring& group = L"Ontwerp") {
        // Replaces the whole grid, so a row returned by an earlier call no longer exists.
        view.Grid().RemoveAll();
        auto page = AttributeListControl::MakeGroup(L"Ontwerp");
        auto sub = AttributeListControl::MakeGroup(group);
        // The pointer stays good while the groups are moved into the grid, because a move hands
        // over the node itself and makes no copy.
        GridProperty* row = sub->AddSubItem(AttributeListControl::MakeProperty(caption, value, L""));
        page->AddSubItem(std::move(sub));
        view.Grid().AddProperty(std::move(page));
        return *row;
    }
    // The new text is in the row before the view hears of it; the old text remains in the
    // reference value. If the receiver rebuilds the pane, the row is destroyed during this call
    // and must not be touched afterwards.
    void Edit(GridProperty& row, const std::wstring& value) {
        row.value = value;
        view.OnPropertyChanged(row.id);
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    AttributeView view;
    DesignReceiver design;
    FrameReceiver frame;
    // Declared last so that the receivers are destroyed before the objects they point to.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&design};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
};

TEST_F(AttributeEdits, CaptionsAreNormalisedFromEachLanguage) {
    struct Case {
        std::wstring language, caption, parent, expected;
    };
    // Captions from different languages meet in one Dutch text. A bracketed suffix such as "(cm)"
    // is dropped, but "Stroombaan (Naam)" keeps its brackets because they belong to the caption.
    // The parent matters for "Draadsectie Ground", which is translated under "String" and left
    // alone under "Toestel".
    const Case cases[] = {
        {L"FR", L"Nombre de Sorties", L"", L"Aantal Knoppen/Uitgangen/Ingangen"},
        {L"EN", L"Number of Inputs", L"", L"Aantal Knoppen/Uitgangen/Ingangen"},
        {L"EN", L"Via Output", L"", L"Via Knop/Uitgang/Ingang"},
        {L"NL", L"Hoogte (cm)", L"", L"Hoogte"},
        {L"NL", L"Circuit/Contactdoos (x)", L"", L"Stroombaan/Contactdoos"},
        {L"EN", L"Name", L"", L"Naam"},
        {L"EN", L"Circuit (Name)", L"", L"Stroombaan (Naam)"},
        {L"FR", L"Circuit (Nom)", L"", L"Stroombaan (Naam)"},
        {L"EN", L"Draadsectie Ground", L"String", L"Draadsectie Aarding"},
        {L"EN", L"Draadsectie Ground", L"Toestel", L"Draadsectie Ground"},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        EXPECT_EQ(AttributeView::NormaliseCaption(c.caption, c.parent), c.expected) << c.caption;
    }
}

TEST_F(AttributeEdits, BoardDesignRowsRelayCheckAndEnd) {
    // The captions in the table are Dutch, so the language is fixed here and not inherited from
    // whatever ran before.
    Config::Instance()->SetLanguage(L"NL");
    struct Case {
        std::wstring caption, group, value;
        // The same width edit runs with two replies: 1 keeps 25, -1 brings back 4. For "Label", -1
        // also restores 4, while 0 keeps "K1".
        std::int32_t reply;
        std::vector<std::int32_t> codes; // relayed field codes, empty when refused before
        // An accepted edit does not always move the reference. "Labelhoogte" ends with 20 in both,
        // so the row counts as unmodified; "Aantal Rijen" shows " 12 " against a reference of 4
        // and stays modified.
        std::wstring shownAfter, referenceAfter;
        std::size_t messages;
    };
    // Every row starts at 4. Refused input, such as 13 or nothing for the rows, 41 modules or a
    // label height of 14, restores 4 with one message and relays nothing. A label of 17 characters
    // is different: it is cut to 16, relayed and reported. The width 25 travels in the code
    // itself, as -25, and an unknown caption is left as typed.
    const Case cases[] = {
        {L"Aantal Rijen", L"Ontwerp", L"13", 1, {}, L"4", L"4", 1},
        {L"Aantal Rijen", L"Ontwerp", L"", 1, {}, L"4", L"4", 1},
        {L"Aantal Rijen", L"Ontwerp", L" 12 ", 1, {2}, L" 12 ", L"4", 0},
        {L"Aantal Modules Per Rij", L"Ontwerp", L"41", 1, {}, L"4", L"4", 1},
        {L"Labelhoogte", L"Ontwerp", L"20", 1, {0}, L"20", L"20", 0},
        {L"Labelhoogte", L"Ontwerp", L"14", 1, {}, L"4", L"4", 1},
        {L"Breedte", L"Ontwerp", L"25", 1, {-25}, L"25", L"25", 0},
        {L"Breedte", L"Ontwerp", L"25", -1, {-25}, L"4", L"4", 0},
        {L"Label", L"Ontwerp", L"K1", -1, {4}, L"4", L"4", 0},
        {L"Label", L"Ontwerp", L"K1", 0, {4}, L"K1", L"4", 0},
        {L"Label", L"Ontwerp", L"12345678901234567", 1, {4}, L"1234567890123456", L"4", 1},
        {L"Zekering", L"Componenten", L"C16", 1, {3}, L"C16", L"4", 0},
        {L"Iets", L"Ontwerp", L"x", 1, {}, L"x", L"4", 0},
    };
    for (const Case& c : cases) {
        design.codes.clear();
        design.texts.clear();
        design.reply = c.reply;
        ui.shown.clear();
        GridProperty& row = DesignRow(c.caption, L"4", c.group);
        // Taken before the edit, so that the row can be looked up afresh and its survival checked
        // without relying on the reference.
        const std::int32_t id = row.id;
        Edit(row, c.value);
        EXPECT_EQ(design.codes, c.codes) << c.caption << L" " << c.value;
        const GridProperty* after = view.Grid().FindById(id);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->value, c.shownAfter) << c.caption << L" " << c.value;
        EXPECT_EQ(after->referenceValue, c.referenceAfter) << c.caption << L" " << c.value;
        EXPECT_EQ(ui.shown.size(), c.messages) << c.caption << L" " << c.value;
    }
    // The relayed row count is trimmed; the width goes as a negative wParam with no text.
    design.texts.clear();
    // The table compares codes only, so the text is checked here: the spaces stay in the row but
    // are not relayed.
    Edit(DesignRow(L"Aantal Rijen", L"4"), L" 12 ");
    EXPECT_EQ(design.texts, (std::vector<std::wstring>{L"12"}));
}

TEST_F(AttributeEdits, DesignRenameSendsOldAndNewAndIsRefusedOnZero) {
    for (const std::int32_t reply : {0, 1}) {
        frame.requests.clear();
        frame.reply = reply;
        GridProperty& row = DesignRow(L"Naam", L"Kast A");
        const std::int32_t id = row.id;
        Edit(row, L"Kast B");
        // The request is the same for both replies, old name first, with a semicolon between. Only
        // the row's final value depends on the answer.
        EXPECT_EQ(frame.requests, (std::vector<std::wstring>{L"Kast A;Kast B"}));
        EXPECT_EQ(view.Grid().FindById(id)->value, reply == 0 ? L"Kast A" : L"Kast B");
    }
}

TEST_F(AttributeEdits, AReceiverThatRebuildsThePaneLeavesTheNewGridAlone) {
    design.reply = 1;
    // Replaces the grid in the middle of the edit. Both the height 20 and the reply 1 are
    // acceptable, so the view would normally go on to settle a row that has just been deleted.
    design.rebuild = [&] { view.ShowPageAttributes(L"Grondplan_A", 0); };
    GridProperty& row = DesignRow(L"Labelhoogte", L"40");
    const std::int32_t id = row.id;
    Edit(row, L"20");
    // Only the saved id is used from here on, because the row reference died with the old grid.
    EXPECT_EQ(view.Grid().FindById(id), nullptr);
    ASSERT_EQ(view.Grid().GetPropertyCount(), 1u);
    // The edit must not spill over into the name row of the new page, which has to look untouched.
    EXPECT_FALSE(view.Grid().GetProperty(0)->subItems[0]->IsModified());
}

TEST_F(AttributeEdits, ModuleNameWithBracketIsRefusedOnlyOnTheHomeAutomationPage) {
    // Chooses the page whose rules apply to the edit, and empties the grid, so it has to come
    // before the group is added.
    view.ShowPageAttributes(L"SELV_Sturing", 0);
    auto group = AttributeListControl::MakeGroup(L"Domotica Module");
    GridProperty* row = group->AddSubItem(AttributeListControl::MakeProperty(L"Naam", L"M1", L""));
    view.Grid().AddProperty(std::move(group));
    Edit(*row, L"M2 (x)");
    EXPECT_EQ(row->value, L"M1");
    EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(AttributeEdits, ChainRowsRelayToTheirReceiversAndEnd) {
    Config::Instance()->SetLanguage(L"NL");
    struct Case {
        // Page, parent group and caption together pick the receiver: "Dikte" goes out as a wall
        // length under "Muur" and as a width under "Vaste Constructie".
        std::wstring page, parent, caption, value;
        std::int32_t reply;
        std::wstring relayed; // empty: nothing relayed
        std::wstring shownAfter, referenceAfter;
        std::size_t messages;
    };
    // A wall thickness of "x" is relayed as 0. For "Hoek", an empty text becomes 0 and 360 is
    // refused; on the Situatieschema page a socket outlet cannot be turned, while a solar panel
    // sends its angle through its own call with code 4. In the "Verdeelkast" group "2.5" becomes
    // "2,5", and "2.5,1" with two separators is refused. An identification of nine letters is cut
    // to seven, relayed and reported, whereas an empty one is refused.
    const Case cases[] = {
        {L"Grondplan_A", L"Muur", L"Dikte", L"x", 1, L"wall 0 ", L"x", L"4", 0},
        {L"Grondplan_A", L"Vaste Constructie", L"Dikte", L"12", 1, L"width 12 ", L"12", L"4", 0},
        {L"Grondplan_A", L"Lichtpunt", L"Hoek", L"270", 1, L"rotation 270 ", L"270", L"270", 0},
        {L"Grondplan_A", L"Lichtpunt", L"Hoek", L"", 1, L"rotation 0 ", L"0", L"0", 0},
        {L"Grondplan_A", L"Lichtpunt", L"Hoek", L"360", 1, L"", L"4", L"4", 1},
        {L"Grondplan_A", L"Lichtpunt", L"Hoek", L"90", 0, L"rotation 90 ", L"4", L"4", 0},
        {L"Situatieschema_T", L"Contactdoos", L"Hoek", L"180", 1, L"", L"4", L"4", 1},
        {L"Situatieschema_T", L"Zonnepaneel", L"Hoek", L"180", 1, L"panel 4 180", L"180", L"180", 0},
        {L"Grondplan_A", L"Lichtpunt", L"Spiegel", L"true", -1, L"mirror 0 ", L"4", L"4", 0},
        {L"Grondplan_A", L"Verdeelkast", L"Sectie Aardingskabel", L"2.5", 1, L"box 0 2,5", L"2,5", L"2,5", 0},
        {L"Grondplan_A", L"Verdeelkast", L"Sectie Aardingskabel", L"2.5,1", 1, L"", L"4", L"4", 1},
        {L"Grondplan_A", L"Verdeelkast", L"Gebouw", L"B", 0, L"box 2 B", L"4", L"4", 0},
        {L"Grondplan_A", L"Verdeelkast", L"Identificatie", L"", 1, L"", L"4", L"4", 1},
        {L"Grondplan_A", L"Verdeelkast", L"Identificatie", L"ABCDEFGHI", 1, L"box 5 ABCDEFG", L"ABCDEFG", L"ABCDEFG",
         1},
        {L"Grondplan_A", L"Verdeelkast", L"Verdiep", L" 2 ", 1, L"box 3 2", L" 2 ", L"4", 0},
        {L"Grondplan_A", L"Verdeelkast", L"Onbekend", L"x", 1, L"", L"x", L"4", 0},
    };
    for (const Case& c : cases) {
        design.relayed.clear();
        design.reply = c.reply;
        ui.shown.clear();
        // Starts each case from a fresh page, which also removes the group of the case before.
        view.ShowPageAttributes(c.page, 0);
        // This group sits directly in the grid with the row one level below, unlike DesignRow,
        // where a page group and a sub-group enclose the row.
        auto group = AttributeListControl::MakeGroup(c.parent);
        GridProperty* row = group->AddSubItem(AttributeListControl::MakeProperty(c.caption, L"4", L""));
        view.Grid().AddProperty(std::move(group));
        Edit(*row, c.value);
        const std::wstring what = c.caption + L" " + c.value + L" " + std::to_wstring(c.reply);
        // Comparing the whole log means that a second relay for one edit fails as well.
        EXPECT_EQ(design.relayed,
                  c.relayed.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.relayed})
            << what;
        EXPECT_EQ(row->value, c.shownAfter) << what;
        EXPECT_EQ(row->referenceValue, c.referenceAfter) << what;
        EXPECT_EQ(ui.shown.size(), c.messages) << what;
    }
}

} // namespace

/*
 * Drives AttributeView by changing one row of a hand-built grid and checking which message leaves
 * the view, what the row then holds and what the user is told. Build makes the grid, the test
 * writes the typed value into the row, and OnPropertyChanged takes it from there by row id.
 * RecordingView and RecordingFrame stand at the receiving end: they log what arrives as text and
 * answer with a preset reply, which decides whether the row keeps the new value. Table-driven
 * tests pass Case entries through Run, which resets the logs and rebuilds the grid per entry; the
 * remaining tests use Build directly for state that outlives a single edit.
 */
#include "attributes/AttributeView.h"

#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;

// Messages are logged as their offset from kWmApp, so the expected strings in the tables do not
// depend on the base value. The message must not lie below kWmApp, as the unsigned subtraction
// would wrap.
std::wstring Hex(std::uint32_t message) {
    // Room for "0x", five hex digits and the terminator; the offsets expected in these tests have
    // two digits.
    wchar_t text[8];
    std::swprintf(text, 8, L"0x%02x", message - platform::kWmApp);
    return text;
}

// Records every relay as "0xNN wParam text" and answers from a script.
struct RecordingView : platform::ViewMessages {
    // The separator after wParam is written even when text is empty, which is why a message
    // without text is expected as "0x0f 0 " with a trailing space.
    std::int32_t Record(std::uint32_t message, std::int32_t wParam, const std::wstring& text = L"") {
        relayed.push_back(Hex(message) + L" " + std::to_wstring(wParam) + L" " + text);
        // Runs while the view is still waiting for its answer, so a test can replace the grid in
        // the middle of an edit.
        if (rebuild) {
            rebuild();
        }
        // The same reply goes back whatever the message was; the view reads it as accepted,
        // refused or, for a wall, as the applied length.
        return reply;
    }
    std::int32_t OnSetWallAttribute(std::int32_t length) override { return Record(kOnSetWallAttribute, length); }
    std::int32_t OnToggleMirror() override { return Record(kOnToggleMirror, 0); }
    std::int32_t OnSetRotation(std::int32_t degrees) override { return Record(kOnSetRotation, degrees); }
    std::int32_t OnSetText(std::wstring& text) override { return Record(kOnSetText, 0, text); }
    std::int32_t OnSetTextSize(std::int32_t size) override { return Record(kOnSetTextSize, size); }
    std::int32_t OnSetPlugApplianceCount(std::int32_t count, std::wstring& text) override {
        return Record(kOnSetPlugApplianceCount, count, text);
    }
    std::int32_t OnToggleConnectionPointSwitch() override { return Record(kOnToggleConnectionPointSwitch, 0); }
    std::int32_t OnSetOtherComponentAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetOtherComponentAttribute, code, text);
    }
    std::int32_t OnSetBoxHeaderField(std::int32_t code, const std::wstring& text) override {
        return Record(kOnSetBoxHeaderField, code, text);
    }
    // The handler returns nothing, so the reply is dropped here and cannot refuse the rename. The
    // wParam of 1 is a constant of this recorder and not something the view passed.
    void OnRenameProtectionDevice(const std::wstring& designation) override {
        Record(kOnRenameProtectionDevice, 1, designation);
    }
    std::int32_t OnSetUpstreamElement(std::wstring& text) override { return Record(kOnSetUpstreamElement, 0, text); }
    std::int32_t OnSetProtectionAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetProtectionAttribute, code, text);
    }
    std::int32_t OnSetModuleSupply(std::int32_t code, const std::wstring& text) override {
        return Record(kOnSetModuleSupply, code, text);
    }
    std::int32_t OnEditLightPointChain(std::int32_t code, const std::wstring& text) override {
        return Record(kOnEditLightPointChain, code, text);
    }
    std::int32_t OnSetSharedCircuit(std::int32_t mode, std::wstring& text) override {
        return Record(kOnSetSharedCircuit, mode, text);
    }
    std::int32_t OnSetPlugAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetPlugAttribute, code, text);
    }
    std::int32_t OnTogglePlugFlag(std::int32_t code) override { return Record(kOnTogglePlugFlag, code); }
    std::int32_t OnSetApplianceConnection(std::int32_t mode, const std::wstring& text) override {
        return Record(kOnSetApplianceConnection, mode, text);
    }
    std::int32_t OnSetApplianceAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetApplianceAttribute, code, text);
    }
    std::int32_t OnSetSwitchAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetSwitchAttribute, code, text);
    }
    // The constant logged here is named differently from the handler, unlike in the other
    // overrides.
    std::int32_t OnSetSwitchedElement(std::int32_t code, const std::wstring& text) override {
        return Record(kOnLinkSwitchToElement, code, text);
    }
    std::int32_t OnSetTelecomAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetTelecomAttribute, code, text);
    }
    std::int32_t OnSetSelectionCircuit(std::wstring& text) override { return Record(kOnSetSelectionCircuit, 0, text); }
    std::int32_t OnSetAccessoryField(std::int32_t code, const std::wstring& text) override {
        return Record(kOnSetAccessoryField, code, text);
    }
    std::int32_t OnSetModuleAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetModuleAttribute, code, text);
    }
    std::int32_t OnSetTableCell(std::int32_t column, const std::wstring& text) override {
        return Record(kOnSetTableCell, column, text);
    }
    std::int32_t OnSetParallelWith(std::int32_t elementId) override { return Record(kOnSetParallelWith, elementId); }
    std::int32_t OnSetAlarmField(std::int32_t code, const std::wstring& text) override {
        return Record(kOnSetAlarmField, code, text);
    }
    std::int32_t OnEditSupplyChain(std::int32_t code, const std::wstring& text) override {
        return Record(kOnEditSupplyChain, code, text);
    }
    std::int32_t OnSetInverterAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetInverterAttribute, code, text);
    }
    std::int32_t OnSetSolarPanelAttribute(std::int32_t code, std::wstring& text) override {
        return Record(kOnSetSolarPanelAttribute, code, text);
    }
    std::int32_t OnSetFixedConstructionWidth(std::int32_t width) override {
        return Record(kOnSetFixedConstructionWidth, width);
    }
    // The module lists of the switched-by module row.
    void OnQueryModulesOfKind(std::int32_t kind, std::wstring& text) override {
        // Answers a query without logging it, so filling a module list leaves no entry in relayed.
        // Kind 653 gives "M653;", which the appliance test later expects as the option "M653".
        text = L"M" + std::to_wstring(kind) + L";";
    }

    std::vector<std::wstring> relayed;
    // Default for the tests that do not go through Run: edits are accepted.
    std::int32_t reply = 1;
    // Empty unless a test sets it; Record checks it before calling.
    std::function<void()> rebuild;
};

// Counterpart of RecordingView for page renames. It logs in the same format so that Run can join
// both logs and compare them with a single expected string.
struct RecordingFrame : platform::MainFrameMessages {
    std::int32_t Record(std::uint32_t message, std::int32_t wParam, const std::wstring& text) {
        relayed.push_back(Hex(message) + L" " + std::to_wstring(wParam) + L" " + text);
        return reply;
    }
    // typedByUser is logged as the wParam, whereas the other three page renames log a fixed 0.
    std::int32_t OnRenamePlanPage(std::int32_t typedByUser, std::wstring& request) override {
        return Record(kOnRenamePlanPage, typedByUser, request);
    }
    std::int32_t OnRenameBoxPage(std::wstring& request) override { return Record(kOnRenameBoxPage, 0, request); }
    std::int32_t OnRenameSelvPage(std::wstring& request) override { return Record(kOnRenameSelvPage, 0, request); }
    std::int32_t OnRenameTablePage(std::wstring& request) override { return Record(kOnRenameTablePage, 0, request); }
    std::vector<std::wstring> relayed;
    std::int32_t reply = 1;
};

// One edit: the page group's caption, the groups down to the edited row
// (">"-separated; the innermost starts with a row of value "T0"), its caption
// and the typed value; the reply of the receiver;
// what was relayed ("" nothing), what the row shows and holds as reference
// afterwards, and the start of the message shown ("" none).
struct Case {
    const wchar_t* page;
    const wchar_t* path;
    const wchar_t* caption;
    const wchar_t* value;
    // Given to both receivers. In the tables 0 and -1 each bring the row back to "4", and 1 lets
    // the new value stand; the wall cases use it as a length in centimetres.
    std::int32_t reply;
    const wchar_t* relayed;
    const wchar_t* shown;
    // Starts as "4" and stays so for many captions even after an accepted edit; others, such as
    // "Draadsectie", move it along with the value.
    const wchar_t* reference;
    const wchar_t* message;
};

// Fixture that holds one view wired to both recorders. Tests that call Build or Run more than once
// keep the same view, so m_pvStringKey and, outside Run, the logs carry over from one edit to the
// next.
class RelayChain : public testing::Test {
protected:
    // The captions in the tables are Dutch, and the language sits in a shared Config instance that
    // one of the tests switches to French and English, so it is set again before each test.
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }

    // A grid with the page group and the groups of the path, the edited row
    // (value and reference "4") last in the innermost group.
    GridProperty& Build(const std::wstring& page, const std::wstring& path, const std::wstring& caption) {
        // Discards the previous tree, so a row reference returned by an earlier Build must not be
        // used after this. Tests therefore read or copy what they need from a row before building
        // the next one.
        view.Grid().RemoveAll();
        auto pageGroup = AttributeListControl::MakeGroup(page);
        // The page group comes first in the grid and the group of the path second, also when both
        // have the same caption, as in the page rename cases.
        pageGroup->AddSubItem(AttributeListControl::MakeProperty(L"Naam", L"P", L""));
        view.Grid().AddProperty(std::move(pageGroup));
        // Owns the outermost group until the tree is complete; inner only points into it. The path
        // must name at least one group, because the rows are added through inner after the loop.
        std::unique_ptr<GridProperty> top;
        GridProperty* inner = nullptr;
        std::size_t begin = 0;
        while (begin < path.size()) {
            std::size_t end = path.find(L'>', begin);
            // The last part has no separator and runs to the end of the path. For
            // "Omvormer>String" the parts are 0 to 8 and 9 to 15; begin then becomes 16 and the
            // loop stops.
            end = end == std::wstring::npos ? path.size() : end;
            auto group = AttributeListControl::MakeGroup(path.substr(begin, end - begin));
            // The raw pointer is taken before ownership moves on, since group is empty after the
            // std::move below.
            GridProperty* made = group.get();
            if (inner == nullptr) {
                top = std::move(group);
            } else {
                inner->AddSubItem(std::move(group));
            }
            inner = made;
            begin = end + 1;
        }
        // A first row, as a transformer's or meter's name before the edited row.
        inner->AddSubItem(AttributeListControl::MakeProperty(L"Eerste", L"T0", L""));
        // Second in its group, after the "T0" row. That neighbour's value turns up in relayed
        // texts such as "T0->230V/12V", so the order and the value "4" are part of what the tables
        // expect.
        GridProperty* row = inner->AddSubItem(AttributeListControl::MakeProperty(caption, L"4", L""));
        // The tree is handed over complete; row stays valid because moving the unique_ptr does not
        // move the objects it owns.
        view.Grid().AddProperty(std::move(top));
        return *row;
    }

    // Plays one Case from a clean start: empty logs, fresh grid, preset replies, then a single
    // change notification. The description in what is added to the failures so that the failing
    // table entry can be found.
    void Run(const Case& c) {
        target.relayed.clear();
        frame.relayed.clear();
        target.reply = c.reply;
        frame.reply = c.reply;
        ui.shown.clear();
        GridProperty& row = Build(c.page, c.path, c.caption);
        // Copied because the row itself may be gone once the view has handled the change.
        const std::int32_t id = row.id;
        // Only the value is changed; the reference still holds "4", which gives the view the old
        // value to restore or to send along.
        row.value = c.value;
        view.OnPropertyChanged(id);
        const std::wstring what = std::wstring(c.page) + L" " + c.path + L" " + c.caption + L" '" + c.value + L"'";
        // A Case does not say which receiver it expects. Joining both logs means that a message
        // sent to the two of them, or sent twice, also fails the comparison.
        std::vector<std::wstring> relayed = target.relayed;
        relayed.insert(relayed.end(), frame.relayed.begin(), frame.relayed.end());
        // An empty expected string stands for no message at all, not for a message with empty
        // text.
        EXPECT_EQ(relayed, *c.relayed ? std::vector<std::wstring>{c.relayed} : std::vector<std::wstring>{}) << what;
        // Looked up again by id instead of through row; value and reference are compared when the
        // row is still in the grid.
        if (GridProperty* after = view.Grid().FindById(id)) {
            EXPECT_EQ(after->value, c.shown) << what;
            EXPECT_EQ(after->referenceValue, c.reference) << what;
        }
        const std::vector<std::wstring> messages = ui.Messages();
        if (*c.message) {
            // Fatal because the next line reads messages[0]. It leaves Run but not the loop of the
            // calling test, so the following cases still run.
            ASSERT_EQ(messages.size(), 1u) << what;
            // rfind with position 0 can match only at the start, which makes this a prefix test;
            // the tables need just the opening words of a message.
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << what << " shows " << messages[0];
        } else {
            EXPECT_TRUE(messages.empty()) << what << " shows " << (messages.empty() ? L"" : messages[0]);
        }
    }

    // Declared first, so it is constructed before the view and destroyed after it.
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    AttributeView view;
    RecordingView target;
    RecordingFrame frame;
    // Declared after target and frame, whose addresses the two receivers hold, so they are
    // destroyed before them.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&target};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
};

// The same caption leads to different messages depending on the group around it: "(Half)
// Waterdicht" goes out as 0x1c -1 under "Verlichting", 0x1f 5 under "Contactdoos" and 0x28 6 under
// "Schakelaar". The cases also cover the edges of the accepted counts and sizes.
TEST_F(RelayChain, ElementTogglesCountsAndTypesReachTheirReceivers) {
    // Decimal points become commas before sending: "16.5" is relayed and shown as "16,5". A text
    // size of 99 is sent while 100 is refused with a message and no relay. An empty "Type" is
    // refused for "Telecom" but replaced by "Algemeen Toestel" for "Toestel". A refused "Adres" is
    // first relayed, then restored to "4" with a message, while the refused "Grootte" of 99 is
    // restored silently.
    const Case cases[] = {
        {L"Grondplan", L"Verlichting", L"Ingebouwde Schakelaar", L"Ja", 1, L"0x0f 0 ", L"Ja", L"4", L""},
        {L"Grondplan", L"Contactdoos", L"Ingebouwde Schakelaar", L"Ja", 1, L"0x20 2 ", L"Ja", L"4", L""},
        {L"Grondplan", L"Verlichting", L"(Half) Waterdicht", L"Ja", 1, L"0x1c -1 ", L"Ja", L"4", L""},
        {L"Grondplan", L"Contactdoos", L"(Half) Waterdicht", L"Ja", 1, L"0x1f 5 ", L"Ja", L"4", L""},
        {L"Grondplan", L"Schakelaar", L"(Half) Waterdicht", L"Ja", 1, L"0x28 6 ", L"Ja", L"4", L""},
        {L"Grondplan", L"Contactdoos", L"Aantal Contactdozen", L"3", 1, L"0x1f -3 ", L"3", L"4", L""},
        {L"Grondplan", L"Verlichting", L"Aantal Buislampen", L"0", 1, L"", L"4", L"4", L"Het aantal buislampen"},
        {L"Grondplan", L"Verlichting", L"Aantal Buislampen", L"2", 1, L"0x1c 0 2", L"2", L"4", L""},
        {L"Situatieschema", L"Omvormer", L"Geaard", L"Ja", 1, L"0x6d 0 ", L"Ja", L"4", L""},
        {L"Situatieschema", L"Contactdoos", L"Geaard", L"Ja", 1, L"0x20 0 ", L"Ja", L"4", L""},
        {L"Verdeelkast", L"Verdeelkast", L"Geaard", L"Ja", 1, L"0x16 1 Ja", L"Ja", L"4", L""},
        {L"Grondplan", L"Verlichting>Transfo", L"Type", L"true", 1, L"", L"4", L"4", L"De waarde mag niet"},
        {L"Grondplan", L"Verlichting>Transfo", L"Type", L"230V/12V", 0, L"0x1c -2 T0->230V/12V", L"4", L"4", L""},
        {L"Grondplan", L"Contactdoos>Transfo", L"Type", L"230V/12V", 1, L"0x6b 0 T0->230V/12V", L"230V/12V", L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Type", L"Enkelpolig", 1, L"0x28 0 Enkelpolig", L"Enkelpolig", L"4", L""},
        {L"Situatieschema", L"Telecom", L"Type", L"", 1, L"", L"4", L"4", L"Het type van telecom"},
        {L"Situatieschema", L"Toestel", L"Type", L"", 1, L"0x25 1 Algemeen Toestel", L"Algemeen Toestel", L"4", L""},
        {L"Situatieschema", L"Alarm", L"Type", L"PIR Binnen", 1, L"0x56 0 PIR Binnen", L"PIR Binnen", L"4", L""},
        {L"Grondplan", L"Manuele Schakelaar", L"Type", L"X", 1, L"0x28 0 X", L"X", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Type", L"X", 1, L"0x1a 9 X", L"X", L"4", L""},
        {L"Grondplan", L"Alarm", L"Adres", L"12", 0, L"0x56 3 12", L"4", L"4", L"Het adres"},
        {L"Grondplan", L"Alarm", L"Adres", L"12", 1, L"0x56 3 12", L"12", L"4", L""},
        {L"Grondplan", L"Contactdoos", L"Aantal Fasen", L"3", 1, L"0x1f 0 3", L"3", L"4", L""},
        {L"Grondplan", L"Tekst", L"Grootte", L"100", 1, L"", L"4", L"4", L"De tekstgrootte"},
        {L"Grondplan", L"Tekst", L"Grootte", L"99", 0, L"0x0d 99 ", L"4", L"4", L""},
        {L"Grondplan", L"Tekst", L"Tekst", L"hallo", 1, L"0x0c 0 hallo", L"hallo", L"4", L""},
        {L"Verdeelkast", L"Overig Component", L"Nominale Stroom", L"16.5", 1, L"0x13 3 16,5", L"16,5", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Aantal Polen", L"2", 1, L"0x1a 7 2", L"2", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Draadsectie", L"2.5", 1, L"0x1a 0 2,5", L"2,5", L"2,5", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Draadsectie Aarding", L"6", 1, L"0x1a 11 6", L"6", L"6", L""},
        {L"Situatieschema", L"Omvormer>String", L"Draadsectie Aarding", L"6", 1, L"0x6d 18 7;2;6", L"6", L"6", L""},
        {L"Situatieschema", L"Omvormer>String", L"Type Kabel", L"XVB", 1, L"0x6d 13 7;2;XVB", L"XVB", L"4", L""},
        {L"Situatieschema", L"Verlichting", L"Stroombaan", L"Kring", 1, L"0x1e 2 Kring", L"Kring", L"4", L""},
        {L"Situatieschema", L"Lichtpunten", L"Stroombaan", L"Kring", 1, L"0x2e 0 Kring", L"Kring", L"4", L""},
        {L"Domotica", L"Module", L"Stroombaan", L"Kring", 1, L"0x1b 0 Kring", L"Kring", L"4", L""},
        {L"Situatieschema", L"Telecom", L"Montagehoogte", L"", 1, L"", L"4", L"4", L"De installatiehoogte"},
    };
    // Put in front of the value for rows of a string: "6" typed under "Omvormer>String" is relayed
    // as "7;2;6". Rows directly under "Omvormer", such as "Geaard", go out without it.
    view.m_pvStringKey = L"7;2";
    for (const Case& c : cases) {
        Run(c);
    }
}

// Covers names that are sent, names the view turns down itself and names the receiver refuses. An
// empty name, "false" and a bare "diff" give a message and no relay, whereas "diff1" is sent.
// Typing the old name "4" again gives neither a relay nor a message.
TEST_F(RelayChain, NamesRenamesAndTheirRefusals) {
    // Page renames carry the old and the new name, so "B" typed over "4" becomes "4;B". Renames of
    // elements send the new name alone, as in "0x1c -5 T1".
    const Case cases[] = {
        {L"Grondplan", L"Verlichting>Transfo", L"Naam", L"T1", 1, L"0x1c -5 T1", L"T1", L"4", L""},
        {L"Grondplan", L"Contactdoos>kWh Teller", L"Naam", L"false", 1, L"", L"4", L"4", L"De waarde mag niet"},
        {L"Grondplan", L"Contactdoos>kWh Teller", L"Naam", L"K1", 0, L"0x6b -2 K1", L"4", L"4", L""},
        {L"Grondplan", L"Aftakdoos", L"Naam", L"", 1, L"", L"4", L"4", L"De naam mag niet leeg"},
        {L"Situatieschema", L"Verdeelkast", L"Naam", L"VK2", 1, L"0x6b -10 VK2", L"VK2", L"4", L""},
        {L"Grondplan", L"Grondplan", L"Naam", L"B", 0, L"0x07 1 4;B", L"4", L"4", L""},
        {L"Kabeltracé", L"Kabeltracé", L"Naam", L"B", 1, L"0x07 1 4;B", L"B", L"4", L""},
        {L"Tabel", L"Tabel", L"Naam", L"T", 1, L"0x50 0 4;T", L"T", L"4", L""},
        {L"Verdeelkast", L"Verdeelkast", L"Naam", L"V", 0, L"0x14 0 4;V", L"4", L"4", L""},
        {L"Domotica", L"Domotica", L"Naam", L"D", 1, L"0x46 0 4;D", L"D", L"4", L""},
        {L"Verdeelkast", L"Overig Component", L"Naam", L"X", 1, L"0x13 1 X", L"X", L"4", L""},
        {L"Domotica", L"Module", L"Naam", L"", 1, L"", L"4", L"4", L"De naam mag niet leeg"},
        {L"Domotica", L"Module", L"Naam", L"M2", -1, L"0x44 8 M2", L"4", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Naam", L"diff", 1, L"", L"4", L"4", L"diff is geen"},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Naam", L"diff1", 1, L"0x17 1 diff1", L"diff1", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Naam", L"4", 1, L"", L"4", L"4", L""},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

// Covers limits and text forms that depend on the caption. Too long a text is cut and still sent,
// with a message: 17 characters of "Label" become 16, and "1234567" as "Totaal Piekvermogen"
// becomes "123456". Numbers out of range are not sent: 0 and 1000 panels are refused, 999 passes.
TEST_F(RelayChain, SwitchesInvertersPanelsAndTables) {
    // "Kortsluitstroom" refuses 100 and sends 99,5, yet "Nominale Ontladingsstootstroom" sends 100
    // under the same code 14. A panel's "Breedte" is relayed as typed, "1.2", while the row shows
    // "1,2"; its "Lengte" also moves the reference, to "1,7". Rows under "Geschakeld Door" add
    // their caption to the text, giving "K1 TheType:Schakelklok".
    const Case cases[] = {
        {L"Situatieschema", L"Schakelklok", L"Label", L"12345678901234567", 0, L"0x28 7 1234567890123456", L"4", L"4",
         L"De maximale lengte"},
        {L"Situatieschema", L"String", L"Label", L"S", 1, L"0x6d 9 7;2;S", L"S", L"4", L""},
        {L"Situatieschema", L"Kring", L"Label", L"L", 1, L"0x6b -10 L", L"L", L"4", L""},
        {L"Situatieschema", L"Batterij", L"Vermogen", L"1.2", 1, L"0x56 8 1,2", L"1,2", L"1,2", L""},
        {L"Situatieschema", L"Toestel", L"Vermogen", L"1,2.3", 1, L"", L"4", L"4",
         L"De ingegeven waarde is geen getal"},
        {L"Situatieschema", L"Contactdoos>Aangesloten Toestellen", L"Wasmachine", L"", 1, L"0x0e 0 Wasmachine", L"",
         L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Trekkoord", L"Ja", 1, L"0x28 2 ", L"Ja", L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Met Status Lamp", L"Ja", 1, L"0x28 3 Ja", L"Ja", L"4", L""},
        {L"Situatieschema", L"Omvormer", L"Totaal Piekvermogen", L"1234567", 1, L"0x6d 5 123456", L"123456", L"123456",
         L"De maximale lengte"},
        {L"Situatieschema", L"Omvormer", L"Protocol", L"true", 1, L"", L"4", L"4", L"De waarde mag niet"},
        {L"Situatieschema", L"Omvormer", L"Aantal Panelen", L"1000", 1, L"", L"4", L"4", L"Het aantal panelen"},
        {L"Situatieschema", L"Omvormer", L"Aantal Panelen", L"0", 1, L"", L"4", L"4", L"Het aantal panelen"},
        {L"Situatieschema", L"Omvormer", L"Aantal Panelen", L"999", 1, L"0x6d 4 7;2;999", L"999", L"4", L""},
        {L"Domotica", L"Module", L"Aantal Knoppen/Uitgangen/Ingangen", L"100", 1, L"", L"4", L"4",
         L"Het aantal ingangen"},
        {L"Domotica", L"Module", L"Aantal Knoppen/Uitgangen/Ingangen", L"8", -1, L"0x44 5 8", L"4", L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Aantal Knoppen", L"2", 1, L"0x28 8 2", L"2", L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Maximum Stroomverbruik", L"2.5", 1, L"0x28 14 2,5", L"2,5", L"4", L""},
        {L"Domotica", L"Module", L"Maximum Stroomverbruik", L"2.5", 1, L"0x44 7 2,5", L"2,5", L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Aangesloten Op", L"X", 1, L"0x28 9 X", L"X", L"4", L""},
        {L"Situatieschema", L"Verlichting>kWh Teller", L"Aangesloten Op", L"B", 1, L"0x1c -3 T0->B", L"B", L"4", L""},
        {L"Situatieschema", L"Contactdoos", L"Aangesloten Op", L"B", 1, L"0x19 0 B", L"B", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Kortsluitstroom", L"100", 1, L"", L"4", L"4",
         L"De kortsluitstroom"},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Kortsluitstroom", L"99.5", 1, L"0x1a 14 99,5", L"99,5", L"99,5",
         L""},
        {L"Verdeelkast", L"Overspanningsbeveiliging", L"Nominale Ontladingsstootstroom", L"100", 1, L"0x1a 14 100",
         L"100", L"100", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Railklem", L"R", -1, L"0x1a 16 R", L"4", L"4", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Afstand", L"1.5", 1, L"0x1a 17 1,5", L"1,5", L"1,5", L""},
        {L"Situatieschema", L"String", L"Afstand", L"12", 1, L"0x6d 15 7;2;12", L"12", L"12", L""},
        {L"Situatieschema", L"Verlichting", L"Via Aftakdoos", L"A1", 1, L"0x1c -9 A1", L"A1", L"4", L""},
        {L"Domotica", L"Module", L"Via Knop/Uitgang/Ingang", L"1", 1, L"0x44 2 1", L"1", L"4", L""},
        {L"Situatieschema", L"Schakelaar", L"Via Knop", L"1", 1, L"0x28 12 1", L"1", L"4", L""},
        {L"Situatieschema", L"Zonnepaneel", L"Omvormer", L"O1", 1, L"0x7e 0 O1", L"O1", L"4", L""},
        {L"Situatieschema", L"Batterij", L"Omvormer", L"O1", 1, L"0x56 2 O1", L"O1", L"4", L""},
        {L"Situatieschema", L"Contactdoos", L"In Verdeelkast", L"Ja", 1, L"0x1f 3 ", L"Ja", L"4", L""},
        {L"Situatieschema", L"Kring", L"Detectie Sturing", L"Ja", 1, L"0x6b -8 ", L"Ja", L"4", L""},
        {L"Situatieschema", L"Omvormer", L"Kenmerken van Favoriet", L"Beheer Favorieten", 1,
         L"0x6d 23 Beheer Favorieten", L"Beheer Favorieten", L"4", L""},
        {L"Situatieschema", L"Omvormer", L"Kenmerken van Favoriet", L"F1", 1, L"0x6d 22 7;2;F1", L"F1", L"4", L""},
        {L"Situatieschema", L"Zonnepaneel", L"Breedte", L"1.2", 1, L"0x7e 2 1.2", L"1,2", L"4", L""},
        {L"Situatieschema", L"Zonnepaneel", L"Breedte", L"", 1, L"", L"4", L"4", L"De lengte mag niet leeg"},
        {L"Situatieschema", L"Zonnepaneel", L"Lengte", L"1.7", 1, L"0x7e 3 1.7", L"1,7", L"1,7", L""},
        {L"Verdeelkast", L"Automatische Schakelaar", L"Installatiedatum", L"1/1/2020", 1, L"0x1a 21 1/1/2020",
         L"1/1/2020", L"4", L""},
        {L"Situatieschema", L"Schakelaar>Geschakeld Door", L"Schakelklok", L"K1", 1, L"0x6b -4 K1 TheType:Schakelklok",
         L"K1", L"4", L""},
        {L"Situatieschema", L"Omvormer>PV>String>Geschakeld Door", L"Contactor", L"C1", 1,
         L"0x6b -4 7;2;C1 TheType:Contactor", L"C1", L"4", L""},
    };
    // Expected in front of the values of "String" and of the panel count under "Omvormer".
    // Choosing "F1" as favourite sends "7;2;F1", but "Beheer Favorieten" goes out under another
    // code and without the key.
    view.m_pvStringKey = L"7;2";
    for (const Case& c : cases) {
        Run(c);
    }
}

// Metres are typed and whole centimetres sent; the reply is the length really applied, and the row
// shows that in metres with one decimal. The reference keeps the typed length, so 3.456 answered
// with 350 leaves "3,5" in the row and "3,456" as reference.
TEST_F(RelayChain, WallLengthIsSentInCentimetresAndShownAsApplied) {
    // 3.456 m is 345.6 cm and is sent as 345, so the value is cut and not rounded. 1,15 must still
    // give 115, although 1.15 * 100 in double arithmetic lies just under 115 and a plain cut would
    // give 114. A length of 0,01 is the smallest one sent here; its reply of 1 shows as "0,0".
    const Case cases[] = {
        {L"Grondplan", L"Muur", L"Lengte", L"3.456", 350, L"0x02 345 ", L"3,5", L"3,456", L""},
        {L"Grondplan", L"Muur", L"Lengte", L"1,15", 118, L"0x02 115 ", L"1,2", L"1,15", L""},
        {L"Grondplan", L"Muur", L"Lengte", L"3.456", 0, L"0x02 345 ", L"4", L"4", L""},
        {L"Grondplan", L"Muur", L"Lengte", L"", 1, L"", L"4", L"4", L"De lengte mag niet leeg"},
        {L"Grondplan", L"Muur", L"Lengte", L"0", 1, L"", L"4", L"4", L"De lengte mag niet leeg"},
        // Below a centimetre the length would be read as the thin-wall toggle.
        {L"Grondplan", L"Muur", L"Lengte", L"0,004", 1, L"", L"4", L"4", L"De lengte mag niet leeg"},
        {L"Grondplan", L"Muur", L"Lengte", L"-2", 1, L"", L"4", L"4", L"De lengte mag niet leeg"},
        {L"Grondplan", L"Muur", L"Lengte", L"0,01", 1, L"0x02 1 ", L"0,0", L"0,01", L""},
        {L"Grondplan", L"Muur", L"Lengte", L"1.2.3", 1, L"", L"4", L"4", L"De ingegeven waarde is geen getal"},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

// Rows built with translated captions must end in the same messages as the Dutch ones. The page
// still counts after translation: a count under "Module" goes out as 0x28 8 on the French plan
// page, but as 0x44 5 on the English "Domotics" page.
TEST_F(RelayChain, FrenchAndEnglishCaptionsAreMatchedInDutch) {
    struct LanguageCase {
        const wchar_t* language;
        Case edit;
    };
    const LanguageCase cases[] = {
        {L"FR", {L"Plan de Position", L"Module", L"Nombre de Sorties", L"8", 1, L"0x28 8 8", L"8", L"4", L""}},
        {L"EN", {L"Domotics", L"Module", L"Number of Inputs", L"8", 1, L"0x44 5 8", L"8", L"4", L""}},
        {L"EN", {L"Situation Diagram", L"Module", L"Via Output", L"1", 1, L"0x28 12 1", L"1", L"4", L""}},
        {L"FR", {L"Plan d'Étage", L"Plan d'Étage", L"Nom", L"B", 1, L"0x07 1 4;B", L"B", L"4", L""}},
        {L"EN", {L"Cable Route", L"Cable Route", L"Name", L"B", 1, L"0x07 1 4;B", L"B", L"4", L""}},
    };
    for (const LanguageCase& c : cases) {
        // Set before Run, so the language is already in force when the grid is built and the edit
        // is handled.
        Config::Instance()->SetLanguage(c.language);
        Run(c.edit);
    }
}

// The key is state of the view that one edit changes and a later one uses, so these three edits
// depend on their order. Build replaces the grid but leaves the key alone.
TEST_F(RelayChain, PvStringKeyFollowsTheStringRows) {
    view.m_pvStringKey = L"12;1";
    GridProperty& choice = Build(L"Situatieschema", L"Omvormer", L"String");
    choice.value = L"2";
    view.OnPropertyChanged(choice.id);
    // The chosen number is not part of the text; it ends up in the second half of the key, which
    // turns "12;1" into "12;2".
    EXPECT_EQ(target.relayed, std::vector<std::wstring>{L"0x6d 6 "});
    EXPECT_EQ(view.m_pvStringKey, L"12;2");
    target.relayed.clear();
    GridProperty& panels = Build(L"Situatieschema", L"Omvormer>String", L"Aantal Panelen");
    panels.value = L"10";
    view.OnPropertyChanged(panels.id);
    // The panel count now goes to string 2, which shows that the key set by the previous edit is
    // used.
    EXPECT_EQ(target.relayed, std::vector<std::wstring>{L"0x6d 4 12;2;10"});

    // Fewer strings than the chosen one: the key falls back to string 1.
    target.relayed.clear();
    GridProperty& strings = Build(L"Situatieschema", L"Omvormer", L"Aantal Strings");
    strings.value = L"1";
    view.OnPropertyChanged(strings.id);
    EXPECT_EQ(view.m_pvStringKey, L"12;1");
    // The number of strings is sent without a key, and the first half of the key, 12, survives the
    // fallback.
    EXPECT_EQ(target.relayed, std::vector<std::wstring>{L"0x6d 1 1"});
}

// Checks texts composed from more than the typed value: captions, group names and old values for
// switched items, and ids looked up by position for "Parallel Met".
TEST_F(RelayChain, SwitchedItemsAndParallelCandidatesComposeTheirTexts) {
    // "Schakelt" > kind group > one row per switched element.
    GridProperty& light = Build(L"Situatieschema", L"Schakelaar>Schakelt>Verlichtingspunten", L"Lamp (keuken)");
    light.value = L"Ja";
    view.OnPropertyChanged(light.id);
    GridProperty& appliance = Build(L"Situatieschema", L"Schakelaar>Schakelt>Toestellen", L"Oven (keuken)");
    appliance.value = L"Ja";
    view.OnPropertyChanged(appliance.id);
    GridProperty& input = Build(L"Situatieschema", L"Schakelaar>Schakelt>Inputmodule", L"IM1");
    input.value = L"";
    view.OnPropertyChanged(input.id);
    // The log was not cleared between the three edits, so it holds them in order. A light loses
    // the room in brackets and sends no value, an appliance keeps its full caption and adds ";Ja",
    // and the emptied input module sends its old value, "4", after the caption.
    EXPECT_EQ(target.relayed,
              (std::vector<std::wstring>{L"0x29 -1 Verlichtingspunten;Lamp", L"0x29 -1 Toestellen;Oven (keuken);Ja",
                                         L"0x29 -1 Inputmodule;IM1 : 4"}));

    // The second option of the second candidate row is entry 4 of the ids.
    target.relayed.clear();
    GridProperty& first = Build(L"Situatieschema", L"Schakelaar>Parallel Met", L"Schakelaar");
    // Added to the same group behind first, because the position of an id depends on the options
    // of the rows before it.
    GridProperty& second = *first.parent->AddSubItem(AttributeListControl::MakeProperty(L"Drukknop", L"", L""));
    for (const wchar_t* option : {L"", L"a", L"b", L"c"}) {
        first.AddOption(option);
    }
    for (const wchar_t* option : {L"", L"d (x)", L"e (y)", L"f"}) {
        second.AddOption(option);
    }
    // The blank option of a row has no id, so a, b and c take 10 to 12 and d, e and f take 13 to
    // 15. "e" is the second real option of the second row: 3 + 1 = 4, which is id 14. The value
    // matches "e (y)" without its bracketed part, and choosing the blank sends -1.
    view.m_optionIds = {10, 11, 12, 13, 14, 15};
    second.value = L"e";
    view.OnPropertyChanged(second.id);
    second.value = L"";
    view.OnPropertyChanged(second.id);
    EXPECT_EQ(target.relayed, (std::vector<std::wstring>{L"0x52 14 ", L"0x52 -1 "}));
}

// A row whose caption fits claims the edit for its number even when its parents do not fit, so a
// later catch-all must not pick it up. The first half proves this with a small table of its own,
// the second with the rows the view itself uses.
TEST_F(RelayChain, OnceANumberCaptionHoldsNoLaterNumberIsTried) {
    using attributes::CaptionMatch;
    using attributes::RelayRow;
    // Number 1 asks for "Label" under "Telecom"; number 2 accepts any caption. The order matters,
    // since the catch-all would otherwise take both edits.
    const RelayRow rows[] = {
        {.number = 1, .caption = L"Label", .parents = L"Telecom", .message = platform::ViewMessages::kOnSetText},
        {.number = 2, .match = CaptionMatch::Any, .message = platform::ViewMessages::kOnToggleMirror},
    };
    GridProperty& label = Build(L"Grondplan", L"Verlichting", L"Label");
    AttributeView::EditedProperty edit = view.ReadEdit(label);
    view.RelayThrough(rows, label.id, edit);
    // "Label" stands under "Verlichting", so number 1 holds the caption but not the parent, and
    // number 2 is not tried.
    EXPECT_TRUE(target.relayed.empty());
    GridProperty& other = Build(L"Grondplan", L"Verlichting", L"Tekst");
    edit = view.ReadEdit(other);
    view.RelayThrough(rows, other.id, edit);
    // "Tekst" does not fit the caption of number 1, so the search goes on to number 2.
    EXPECT_EQ(target.relayed, std::vector<std::wstring>{L"0x04 0 "});

    // In the pane's rows: a "Naam" under "Schakelt" is a name edit, not a switched item.
    target.relayed.clear();
    GridProperty& name = Build(L"Verdeelkast", L"Schakelaar>Schakelt>Overige", L"Naam");
    name.value = L"Q";
    view.OnPropertyChanged(name.id);
    EXPECT_EQ(target.relayed, std::vector<std::wstring>{L"0x17 1 Q"});
}

// The column of a table cell is taken from the row's data and decides how the text is treated: too
// long a text is cut and sent, an empty room name is refused.
TEST_F(RelayChain, RoomTableCellsAreCutOrRefusedByColumn) {
    GridProperty& area = Build(L"Tabel", L"Lokaal", L"Oppervlakte");
    // Column 2, logged as the wParam; its texts are limited to 5 characters, so "123456" loses its
    // last one.
    area.data = 2;
    area.value = L"123456";
    view.OnPropertyChanged(area.id);
    // Checked before the next Build, which discards this row.
    EXPECT_EQ(area.value, L"12345");
    GridProperty& room = Build(L"Tabel", L"Lokaal", L"Lokaal");
    room.value = L"";
    view.OnPropertyChanged(room.id);
    EXPECT_EQ(room.value, L"4");
    // One entry for two edits: the empty room name was not relayed and the row went back to "4".
    EXPECT_EQ(target.relayed, std::vector<std::wstring>{L"0x4f 2 12345"});
    const std::vector<std::wstring> messages = ui.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind(L"De maximale lengte van deze waarde is 5", 0), 0u);
    EXPECT_EQ(messages[1].rfind(L"De lengte mag niet leeg", 0), 0u);
}

// The reply of 350 would normally be written into the edited row as "3,5". Here the row is
// replaced before that reply arrives, so the view has to find out that the row is gone and leave
// its successor alone.
TEST_F(RelayChain, AReceiverThatRebuildsThePaneIsNotOverwritten) {
    GridProperty& wall = Build(L"Grondplan", L"Muur", L"Lengte");
    const std::int32_t id = wall.id;
    target.reply = 350;
    // Builds the same groups and captions again, so the new row differs from the old one in id and
    // value but not in where it stands.
    target.rebuild = [&] { Build(L"Grondplan", L"Muur", L"Lengte").value = L"fresh"; };
    wall.value = L"3.456";
    view.OnPropertyChanged(id);
    // The id is not reused for the new row; otherwise the late reply would land on it.
    EXPECT_EQ(view.Grid().FindById(id), nullptr);
    // Property 1 is the "Muur" group, after the page group, and sub-item 1 is the edited row,
    // after "T0". Anything other than "fresh" means the reply was written over the new row.
    EXPECT_EQ(view.Grid().GetProperty(1)->subItems[1]->value, L"fresh");
}

// The modules on offer depend on the appliance type, so changing the type replaces the module row
// at the end of the "Geschakeld Door" group and drops the module chosen before.
TEST_F(RelayChain, AnApplianceTypeChangeRemakesItsModuleRow) {
    GridProperty& type = Build(L"Situatieschema", L"Toestel", L"Type");
    GridProperty& appliance = *type.parent;
    auto switchedBy = AttributeListControl::MakeGroup(L"Geschakeld Door");
    switchedBy->AddSubItem(AttributeListControl::MakeProperty(L"Schakelklok", L"", L""));
    switchedBy->AddSubItem(AttributeListControl::MakeProperty(L"Domotica Module", L"R1", L""));
    // Must be the last sub-item of the appliance, with the module row last inside it, for the row
    // to be remade.
    GridProperty& group = *appliance.AddSubItem(std::move(switchedBy));
    type.value = L"Motor";
    view.OnPropertyChanged(type.id);
    // Still two rows: the old module row was replaced and not joined by a second one.
    ASSERT_EQ(group.subItems.size(), 2u);
    const GridProperty& row = *group.subItems.back();
    EXPECT_EQ(row.caption, L"Domotica Module");
    // The earlier choice "R1" is cleared.
    EXPECT_EQ(row.value, L"");
    EXPECT_FALSE(row.openList);
    // A blank option comes first, then the answers of OnQueryModulesOfKind in the order of the
    // kinds asked for. "Motor" gets 645 and 649 on top of the three kinds that "Oven" gets.
    EXPECT_EQ(row.options, (std::vector<std::wstring>{L"", L"M653", L"M672", L"M666", L"M645", L"M649"}));

    type.value = L"Oven";
    view.OnPropertyChanged(type.id);
    // Read through the group again, since the row seen before may have been replaced by this
    // second change.
    EXPECT_EQ(group.subItems.back()->options, (std::vector<std::wstring>{L"", L"M653", L"M672", L"M666"}));

    // A last group that does not end in the module row stays as it is.
    group.subItems.pop_back();
    // "Schakelklok" is now the last row. "Motor" would again bring a new list, but with no module
    // row at the end nothing is added or replaced.
    type.value = L"Motor";
    view.OnPropertyChanged(type.id);
    EXPECT_EQ(group.subItems.size(), 1u);
}

} // namespace

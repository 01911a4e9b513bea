/*
 * Checks AttributePaneSkin against the model behind it, with events made in the test instead of a
 * real mouse and keyboard. A test fills the model through the skin's AttributeView, calls Settle
 * so the queued rebuild runs, and finds the wxPropertyGrid row by the name "p" plus the model
 * row's id. Edits run the other way, from the grid through the pane to a ViewMessages receiver
 * that the test registers. The toolkit is started once per process and shared by the tests. The
 * grid is read only after Settle, and its rows are looked up again after a rebuild, because a
 * rebuild may replace them.
 */
#include "attributes/gui/AttributePaneSkin.h"

#include "model/Alarm.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

namespace {

using attributes::AttributeListControl;

// Starts wxWidgets without wxEntry, so googletest keeps control of the main loop. A later call
// finds wxTheApp set and returns at once.
bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    // wxEntryStart takes argc by reference and argv as a pointer, and the toolkit may look at them
    // later, so they live as long as the process.
    static int argc = 1;
    static char name[] = "gui_attributes_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// Runs the queued calls, so a rebuild the model asked for has happened.
void Settle() {
    // Several rounds, since a call that runs in one round may queue another. ProcessPendingEvents
    // runs what was queued with the application, wxYield what the window system has waiting.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

// The home exists before SetUp and goes only after TearDown, so Config is released while its
// folder is still there. Releasing it also keeps a language set in one test out of the next.
class AttributePaneSkinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnsureToolkit()); }
    void TearDown() override { Config::ReleaseInstance(); }
    testing_support::TestHome home;
};

// One pane goes through three languages in turn, so each round also checks that the rows of the
// round before were replaced.
TEST_F(AttributePaneSkinTest, ShowsThePageAndElementGroupsInEachLanguageAndRebuildsAfterTheCall) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    // The skin is a child of the frame, which deletes it, so no test deletes the skin itself.
    // Creating it also registers its view as platform::AttributePane().
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    EXPECT_EQ(platform::AttributePane(), &skin->View());
    const std::pair<std::wstring, std::wstring> languages[] = {
        {L"NL", L"Grondplan"}, {L"FR", L"Plan d'Étage"}, {L"EN", L"Floorplan"}};
    for (const auto& [language, caption] : languages) {
        // Set before the page is shown, because the page's caption is expected in this language:
        // "Grondplan" for NL, "Floorplan" for EN.
        Config::Instance()->SetLanguage(language);
        platform::AttributePane()->ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
        auto group = AttributeListControl::MakeGroup(L"Lichtpunt");
        auto label = AttributeListControl::MakeProperty(L"Label", L"L1", L"");
        label->validChars = skin->View().TextChars();
        group->AddSubItem(std::move(label));
        auto kind = AttributeListControl::MakeProperty(L"Type", L"Spot", L"");
        kind->openList = false;
        kind->options = {L"Spot", L"TL"};
        // The row was made with "Spot", and that stays its reference. With "TL" as value the two
        // differ, which is what the check for the modified flag below relies on.
        kind->value = L"TL";
        group->AddSubItem(std::move(kind));
        skin->View().Grid().AddProperty(std::move(group));
        Settle();
        wxPropertyGrid* grid = skin->Grid();
        const auto& model = skin->View().Grid();
        // The page's group is row 0 of the model and the group added above is row 1. In that group
        // subItems[0] is the label and subItems[1] the kind.
        wxPGProperty* page = grid->GetPropertyByName(wxString::Format("p%d", model.GetProperty(0)->id));
        ASSERT_NE(page, nullptr) << language;
        EXPECT_EQ(page->GetLabel().ToStdWstring(), caption);
        EXPECT_TRUE(page->IsCategory());
        const auto& kindRow = *model.GetProperty(1)->subItems[1];
        wxPGProperty* shownKind = grid->GetPropertyByName(wxString::Format("p%d", kindRow.id));
        ASSERT_NE(shownKind, nullptr);
        EXPECT_EQ(shownKind->GetValueAsString().ToStdWstring(), L"TL");
        EXPECT_TRUE(shownKind->HasFlag(wxPG_PROP_MODIFIED)) << "a value unlike its reference is bold";
    }
    frame->SetSize(wxSize(700, 500));
    Settle();
    // With QV_PANE_SCREENSHOT set to a path, the pane as drawn is saved there as a PNG for a
    // person to look at. No check depends on it.
    if (const char* shot = std::getenv("QV_PANE_SCREENSHOT")) {
        wxClientDC source(skin);
        const wxSize size = skin->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.GetWidth(), size.GetHeight(), &source, 0, 0);
        // The bitmap has to leave the memory DC before it is saved; wxWidgets does not allow other
        // use of a bitmap while it is selected into one.
        target.SelectObject(wxNullBitmap);
        // SaveFile can write a PNG only once the handler for that format is registered.
        wxInitAllImageHandlers();
        bitmap.SaveFile(shot, wxBITMAP_TYPE_PNG);
    }
    frame->Destroy();
    Settle();
    // Destroy only queues a top-level window for deletion. The pane's registration therefore ends
    // during Settle, not at the Destroy call.
    EXPECT_EQ(platform::AttributePane(), nullptr);
}

TEST_F(AttributePaneSkinTest, TheExpiryDateEditorKeepsItsTemplate) {
    Config::Instance()->SetLanguage(L"NL");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    AttributeView& view = skin->View();
    Alarm extinguisher;
    extinguisher.SetKindId(757, false, false);
    extinguisher.SetTypeName(L"Blusapparaat", false);
    extinguisher.SetSoundLevelOrExpiry(L"01/02/2030");
    // The page comes first, so that the alarm's group lands behind it as row 1, where the loop
    // below looks for the expiry date.
    view.ShowPageAttributes(L"Situatieschema_Gelijkvloers", -1);
    view.ShowAlarmAttributes(extinguisher);
    Settle();
    const attributes::GridProperty* expiry = nullptr;
    for (const auto& row : view.Grid().GetProperty(1)->subItems) {
        if (row->caption == L"Vervaldatum") {
            expiry = row.get();
        }
    }
    ASSERT_NE(expiry, nullptr);
    wxPropertyGrid* grid = skin->Grid();
    const wxString name = wxString::Format("p%d", expiry->id);
    ASSERT_NE(grid->GetPropertyByName(name), nullptr);
    EXPECT_EQ(grid->GetPropertyByName(name)->GetValueAsString().ToStdWstring(), L"01/02/2030");

    // The model's current row and the grid's selection are separate states, so the test sets both.
    // The true passed to SelectProperty puts the focus in the editor as well.
    view.Grid().SetCurrentProperty(expiry);
    ASSERT_TRUE(grid->SelectProperty(name, true));
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetValidator(), nullptr) << "the editor filters what is typed";
    // Gives the text after one typed character. ChangeValue sets the starting text without a text
    // event, and the caret goes to the end as if the user had typed so far. A key event made by
    // hand brings no native input with it, so the text returned is what the editor's own handlers
    // left.
    const auto type = [&](const wxString& before, wxChar typed) {
        editor->ChangeValue(before);
        editor->SetInsertionPointEnd();
        wxKeyEvent key(wxEVT_CHAR);
        // Both codes are set, so a handler finds the character whether it asks for the Unicode key
        // or the key code.
        key.m_uniChar = typed;
        key.m_keyCode = typed;
        key.SetEventObject(editor); // the editor's validator sees only its own events
        editor->ProcessWindowEvent(key);
        return editor->GetValue().ToStdWstring();
    };
    // After "12" the template expects a separator, so typing 0 gives the separator and the digit:
    // "12/0". In the same way "12/03" and 2 become "12/03/2".
    EXPECT_EQ(type("12", '0'), L"12/0") << "the template's separator is filled in";
    EXPECT_EQ(type("12/03", '2'), L"12/03/2");
    EXPECT_EQ(type("12", 'x'), L"12") << "a letter does not fit the date";
    frame->Destroy();
    Settle();
}

// Counts the requests for the series order editor in place of opening one.
class SeriesOrderView : public platform::ViewMessages {
public:
    void OnEditSeriesOrder() override { ++opened; }
    int opened = 0;
};

TEST_F(AttributePaneSkinTest, EscapeDropsTheTypedTextAndAMultipleFeedRowClickOpensTheSeriesOrderEditor) {
    Config::Instance()->SetLanguage(L"NL");
    SeriesOrderView series;
    // Declared after the view it points to, so it is destroyed first and no message can reach a
    // view that is gone.
    platform::ScopedReceiver<platform::ViewMessages> receiver(&series);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    AttributeView& view = skin->View();
    view.ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
    auto group = AttributeListControl::MakeGroup(L"Lichtpunt");
    // These pointers are used after the group has moved into the grid. That works because the
    // group is handed over by its owning pointer and the rows stay where they are in memory.
    auto* label = group->AddSubItem(AttributeListControl::MakeProperty(L"Label", L"L1", L""));
    auto* transformer = group->AddSubItem(AttributeListControl::MakeGroup(L"Transfo"));
    auto* name = transformer->AddSubItem(AttributeListControl::MakeProperty(L"Naam", L"Meerdere", L""));
    view.Grid().AddProperty(std::move(group));
    Settle();
    wxPropertyGrid* grid = skin->Grid();
    const wxString labelName = wxString::Format("p%d", label->id);

    // Escape while typing: the shown value again, no row selected.
    view.Grid().SetCurrentProperty(label);
    ASSERT_TRUE(grid->SelectProperty(labelName, true));
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(editor, nullptr);
    editor->SetValue("typed"); // as typed: the grid marks its editor changed
    // Sent straight to the skin, which is where Escape is handled, ahead of the editor's own key
    // handling.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    skin->ProcessWindowEvent(escape);
    Settle();
    EXPECT_EQ(view.Grid().GetCurrentProperty(), nullptr);
    EXPECT_EQ(grid->GetSelection(), nullptr);
    EXPECT_EQ(label->value, L"L1");
    ASSERT_NE(grid->GetPropertyByName(labelName), nullptr);
    EXPECT_EQ(grid->GetPropertyByName(labelName)->GetValueAsString().ToStdWstring(), L"L1");

    // A click while the transformer's "Meerdere" row is selected: the editor
    // opens once the click's handler has returned.
    view.Grid().SetCurrentProperty(name);
    // The event keeps its default position, so the row concerned is the current one set above and
    // not one found under the pointer.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    grid->ProcessWindowEvent(click);
    // Still 0 here, because the request is queued; only Settle lets it through.
    EXPECT_EQ(series.opened, 0);
    Settle();
    EXPECT_EQ(series.opened, 1);

    // A fixed list shows "multiple" though it does not offer it.
    view.ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
    auto box = AttributeListControl::MakeProperty(L"Via Aftakdoos", L"Meerdere", L"");
    box->options = {L"", L"AD1"};
    box->openList = false;
    // The id is kept instead of the pointer, as the grid's name for the row is built from it.
    const std::int32_t boxId = view.Grid().GetProperty(0)->AddSubItem(std::move(box))->id;
    // This row went into a page already in the model, not through AddProperty, so the test reports
    // the change itself.
    view.Grid().Changed();
    Settle();
    ASSERT_NE(grid->GetPropertyByName(wxString::Format("p%d", boxId)), nullptr);
    EXPECT_EQ(grid->GetPropertyByName(wxString::Format("p%d", boxId))->GetValueAsString().ToStdWstring(), L"Meerdere");

    // The single-line page's name is shown read-only.
    view.ShowPageAttributes(L"Eendraadschema_K1", -1);
    Settle();
    const auto& page = *view.Grid().GetProperty(0);
    wxPGProperty* shownName = grid->GetPropertyByName(wxString::Format("p%d", page.subItems[0]->id));
    ASSERT_NE(shownName, nullptr);
    EXPECT_TRUE(shownName->HasFlag(wxPG_PROP_READONLY));
    frame->Destroy();
    Settle();
}

// A view whose text edit runs queued calls, as a message box's loop does.
struct NestedLoopView : platform::ViewMessages {
    // Runs inside the grid's change event. If the pane rebuilt the grid during Settle, the name
    // would lead to another property afterwards, so comparing before and after shows whether the
    // rebuild waited.
    std::int32_t OnSetText(std::wstring& text) override {
        seen = text;
        before = grid->GetPropertyByName(name);
        Settle();
        after = grid->GetPropertyByName(name);
        return 1;
    }
    wxPropertyGrid* grid = nullptr;
    wxString name;
    std::wstring seen;
    wxPGProperty* before = nullptr;
    wxPGProperty* after = nullptr;
};

TEST_F(AttributePaneSkinTest, AnEditIsRebuiltOnlyAfterItsChangeEventAndKeepsItsRowSelected) {
    Config::Instance()->SetLanguage(L"NL");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    skin->View().ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
    auto group = AttributeListControl::MakeGroup(L"Tekst");
    const std::int32_t id = group->AddSubItem(AttributeListControl::MakeProperty(L"Tekst", L"oud", L""))->id;
    skin->View().Grid().AddProperty(std::move(group));
    Settle();
    NestedLoopView view;
    view.grid = skin->Grid();
    view.name = wxString::Format("p%d", id);
    // Registered only once the view has its grid and row name, which OnSetText uses.
    platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    ASSERT_NE(skin->Grid()->GetPropertyByName(view.name), nullptr);
    skin->Grid()->SelectProperty(view.name);
    // Unlike SetPropertyValue, this acts as an edit by the user and sends the change events.
    // OnSetText has therefore already run when the call returns, and the checks below need no
    // Settle.
    skin->Grid()->ChangePropertyValue(view.name, wxString("nieuw"));
    EXPECT_EQ(skin->View().Grid().FindById(id)->value, L"nieuw");
    EXPECT_EQ(view.seen, L"nieuw");
    EXPECT_NE(view.before, nullptr);
    EXPECT_EQ(view.after, view.before) << "rebuilt inside the change event";
    Settle();
    EXPECT_EQ(skin->View().Grid().GetCurrentProperty(), skin->View().Grid().FindById(id));
    // Looked up anew, since the rebuild that was held back has run by now and an earlier pointer
    // may be dead.
    wxPGProperty* shown = skin->Grid()->GetPropertyByName(view.name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetValueAsString().ToStdWstring(), L"nieuw");
    EXPECT_EQ(skin->Grid()->GetSelection(), shown);
    frame->Destroy();
    Settle();
}

// A view that counts the shared-circuit edits the pane sends.
struct SharedCircuitView : platform::ViewMessages {
    std::int32_t OnSetSharedCircuit(std::int32_t, std::wstring& text) override {
        sent.push_back(text);
        return 1;
    }
    // Not emptied between the cases, so an edit sent in one case also fails those after it.
    std::vector<std::wstring> sent;
};

TEST_F(AttributePaneSkinTest, AClosedListShowsItsValueAsItIsAndLeavingItUnchosenChangesNothing) {
    Config::Instance()->SetLanguage(L"NL");
    SharedCircuitView shared;
    platform::ScopedReceiver<platform::ViewMessages> receiver(&shared);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    AttributeView& view = skin->View();
    wxPropertyGrid* grid = skin->Grid();
    struct Case {
        const char* shows;
        std::vector<std::wstring> options;
        std::wstring value;
    };
    // The first and last cases are the hard ones: the value is not among the options, so no entry
    // can stand for it. In the first, the row must stay empty and not fall back to "HVK:A1
    // (Eettafel)".
    const Case cases[] = {
        {"no circuit, in a list without an empty entry", {L"HVK:A1 (Eettafel)", L"HVK:A2 (Zithoek)"}, L""},
        {"no circuit, in a list with an empty entry", {L"", L"HVK:A1 (Eettafel)"}, L""},
        {"a value the list offers", {L"HVK:A1 (Eettafel)", L"HVK:A2 (Zithoek)"}, L"HVK:A2 (Zithoek)"},
        {"a value the list does not offer", {L"HVK:A1 (Eettafel)"}, L"Meerdere"},
    };
    for (const Case& c : cases) {
        view.ShowPageAttributes(L"Situatieschema_Gelijkvloers", -1);
        auto group = AttributeListControl::MakeGroup(L"Verlichting");
        auto row = AttributeListControl::MakeProperty(L"Gedeelde Kring", c.value, L"");
        row->options = c.options;
        row->openList = false;
        const attributes::GridProperty* circuit = group->AddSubItem(std::move(row));
        // Gives the selection a row to move to, which closes the list's editor.
        const attributes::GridProperty* label =
            group->AddSubItem(AttributeListControl::MakeProperty(L"Label", L"", L""));
        view.Grid().AddProperty(std::move(group));
        Settle();
        const wxString name = wxString::Format("p%d", circuit->id);
        wxPGProperty* shown = grid->GetPropertyByName(name);
        ASSERT_NE(shown, nullptr) << c.shows;
        EXPECT_EQ(shown->GetValueAsString().ToStdWstring(), c.value) << c.shows;

        // The list opened in its row and left for the next row with nothing chosen.
        view.Grid().SetCurrentProperty(circuit);
        ASSERT_TRUE(grid->SelectProperty(name, true)) << c.shows;
        // The cast also checks the kind of editor: a closed list gets a combo box, where a plain
        // text editor would give null.
        auto* editor = dynamic_cast<wxOwnerDrawnComboBox*>(grid->GetEditorControl());
        ASSERT_NE(editor, nullptr) << c.shows;
        EXPECT_EQ(editor->GetValue().ToStdWstring(), c.value) << c.shows;
        // Leaving a row makes the grid commit whatever its editor changed. An entry preselected by
        // the editor would be sent as an edit at this point.
        ASSERT_TRUE(grid->SelectProperty(wxString::Format("p%d", label->id), true)) << c.shows;
        Settle();
        EXPECT_TRUE(shared.sent.empty()) << c.shows;
        EXPECT_EQ(view.Grid().FindById(circuit->id)->value, c.value) << c.shows;
        ASSERT_NE(grid->GetPropertyByName(name), nullptr) << c.shows;
        EXPECT_EQ(grid->GetPropertyByName(name)->GetValueAsString().ToStdWstring(), c.value) << c.shows;
    }
    frame->Destroy();
    Settle();
}

} // namespace

// Opens the installer data and managing dialogs under the X display and works
// them through their controls, to show that the skins forward to the forms.
#include "settings/Config.h"
#include "settings/gui/CConfigInputDlgSkin.h"
#include "favourites/gui/ManageFavoritesDlgSkin.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <wx/spinbutt.h>
#include <wx/statbmp.h>

namespace {

// The toolkit is started by the environment of this binary; started here only
// when this file runs alone.
bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    // wxEntryStart takes the count by reference, and static storage keeps it and the argument
    // array valid after this returns.
    static int argc = 1;
    static char name[] = "gui_settings_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// Returns nullptr when no dialog is modal. ShowAndRun uses it to find the dialog and again to see
// whether the steps closed it.
wxDialog* OpenModalDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal()) {
            return dialog;
        }
    }
    return nullptr;
}

// Runs `steps` once the modal dialog is up, then closes it with Cancel if the
// steps left it open, so a failing step cannot hang the test.
template <typename Show> platform::DialogResult ShowAndRun(Show show, const std::function<void(wxDialog&)>& steps) {
    // Takes a copy of the steps, as they run later, inside the modal loop. What they capture by
    // reference lives in the test, which waits in the show call meanwhile. The dialog is looked up
    // a second time because the steps may have ended it. A failed ASSERT leaves just the steps, so
    // the closing part still runs.
    wxTheApp->CallAfter([steps] {
        if (wxDialog* dialog = OpenModalDialog()) {
            steps(*dialog);
        }
        if (wxDialog* dialog = OpenModalDialog()) {
            dialog->EndModal(wxID_CANCEL);
        }
    });
    return show();
}

// Handles the click before returning, so its effect can be checked at once. The control must not
// be null.
void Press(wxWindow* control) {
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
}

// Escape reaches a dialog as a char hook event, so it is sent to the dialog and not to the control
// with the focus.
void PressEscape(wxDialog& dialog) {
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(escape);
}

// Gives nullptr both when the id is not found and when the control is of another class, so callers
// check it where a clear failure matters.
template <typename Control> Control* Child(wxWindow& parent, int id) {
    return wxDynamicCast(parent.FindWindow(id), Control);
}

class SettingsDialogSkins : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureToolkit());
        // Drops any Config left by an earlier test, so that this test's home, built before SetUp,
        // is the one in place when it is next created.
        Config::ReleaseInstance();
    }
    void TearDown() override { Config::ReleaseInstance(); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
};

// Builds a fresh record at every call, so a test can compare the form with untouched values
// afterwards.
OwnerDataRecord Owner() {
    OwnerDataRecord record;
    record.name = L"Elektro Jansens";
    record.street = L"Kerkstraat";
    record.city = L"Gent";
    record.number = L"12";
    record.postcode = L"9000";
    // Goes with the French caption that the first test expects, though no language is set in
    // Config.
    record.language = L"FR";
    return record;
}

} // namespace

TEST_F(SettingsDialogSkins, InstallerDataFiltersAsTypedAndEndsWithOk) {
    CConfigInputDlg form;
    form.SetRecord(Owner());
    wxString caption;
    wxString nameAfterTyping;
    auto result = ShowAndRun([&] { return ShowCConfigInputDlg(form, nullptr); },
                             [&](wxDialog& dialog) {
                                 caption = dialog.GetTitle();
                                 auto* name = Child<wxTextCtrl>(dialog, CConfigInputDlg::kNameEdit);
                                 ASSERT_NE(name, nullptr);
                                 EXPECT_EQ(name->GetValue(), "Elektro Jansens");
                                 // SetValue sends a text event, so the filter has run when the
                                 // next line reads the field: the underscore is dropped and
                                 // "ElektroPeeters" remains, with one message.
                                 name->SetValue("Elektro_Peeters");
                                 nameAfterTyping = name->GetValue();
                                 Press(Child<wxButton>(dialog, wxID_OK));
                             });
    EXPECT_EQ(result, platform::DialogResult::Ok);
    EXPECT_EQ(caption, wxString::FromUTF8("Propriétaire"));
    EXPECT_EQ(nameAfterTyping, "ElektroPeeters");
    EXPECT_EQ(ui.Messages().size(), 1u);
    // The record must hold the filtered text and not what was typed.
    EXPECT_EQ(form.Record().name, L"ElektroPeeters");
}

TEST_F(SettingsDialogSkins, InstallerDataEndsWithCancelOnEscape) {
    CConfigInputDlg form;
    form.SetRecord(Owner());
    bool closedByEscape = false;
    auto result = ShowAndRun([&] { return ShowCConfigInputDlg(form, nullptr); },
                             [&](wxDialog& dialog) {
                                 PressEscape(dialog);
                                 // Read before ShowAndRun closes a leftover dialog. That fallback
                                 // also gives Cancel, so the result alone would not show that
                                 // Escape worked.
                                 closedByEscape = OpenModalDialog() == nullptr;
                             });
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(result, platform::DialogResult::Cancel);
    EXPECT_EQ(form.Record(), Owner());
}

TEST_F(SettingsDialogSkins, ManagingMovesTheSelectedEntryWithTheSpinAndHandsBackTheList) {
    ManageFavoritesDlg form;
    form.SetList(L"a;b;c;");
    bool deleteWasDisabled = false;
    auto result = ShowAndRun([&] { return ShowManageFavoritesDlg(form, nullptr); },
                             [&](wxDialog& dialog) {
                                 auto* list = Child<wxListBox>(dialog, ManageFavoritesDlg::kListBox);
                                 auto* remove = Child<wxButton>(dialog, ManageFavoritesDlg::kDeleteButton);
                                 auto* spin = Child<wxSpinButton>(dialog, ManageFavoritesDlg::kSpin);
                                 ASSERT_TRUE(list && remove && spin);
                                 EXPECT_EQ(list->GetCount(), 3u);
                                 // Read before anything is selected, when there is no entry to
                                 // delete.
                                 deleteWasDisabled = !remove->IsEnabled();
                                 // Selecting from code sends no event in wxWidgets, so the list
                                 // box event that a click would make is sent as well, with the
                                 // index in its int value.
                                 list->SetSelection(2);
                                 wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
                                 select.SetEventObject(list);
                                 select.SetInt(2);
                                 list->ProcessWindowEvent(select);
                                 EXPECT_TRUE(remove->IsEnabled());
                                 // Moves the selected entry one place up: "c" goes from index 2 to
                                 // 1, the list becomes a, c, b and the selection goes along with
                                 // it.
                                 wxSpinEvent up(wxEVT_SPIN_UP, spin->GetId());
                                 up.SetEventObject(spin);
                                 spin->ProcessWindowEvent(up);
                                 EXPECT_EQ(list->GetString(1), "c");
                                 EXPECT_EQ(list->GetSelection(), 1);
                                 Press(Child<wxButton>(dialog, wxID_OK));
                             });
    EXPECT_TRUE(deleteWasDisabled);
    EXPECT_EQ(result, platform::DialogResult::Ok);
    // The list comes back in the form it was given, with a semicolon after the last entry too.
    EXPECT_EQ(form.GetList(), L"a;c;b;");
}

TEST_F(SettingsDialogSkins, ManagingCancelKeepsTheList) {
    ManageFavoritesDlg form;
    form.SetList(L"a;b;");
    // The steps leave the dialog open, so the Cancel comes from the closing part of ShowAndRun.
    auto result = ShowAndRun([&] { return ShowManageFavoritesDlg(form, nullptr); },
                             [&](wxDialog& dialog) { EXPECT_EQ(dialog.GetTitle(), "Manage Favorites"); });
    EXPECT_EQ(result, platform::DialogResult::Cancel);
    EXPECT_EQ(form.GetList(), L"a;b;");
}

TEST_F(SettingsDialogSkins, ManagingMovesOneStepForEveryPressOfTheToolkitsArrowsAndShowsItsPicture) {
    // The toolkit's own arrow press, which changes the arrows' value and
    // reports the change, as a click on them does.
    using SpinFunction = void (*)(void* spinButton, int direction, double increment);
    // Looks the GTK function up among the libraries already loaded, so no GTK header is needed.
    // The type above must match the C signature, since the cast is not checked. With another
    // toolkit the lookup gives null and the test is skipped.
    const auto spin = reinterpret_cast<SpinFunction>(dlsym(RTLD_DEFAULT, "gtk_spin_button_spin"));
    if (spin == nullptr) {
        GTEST_SKIP() << "not the GTK toolkit";
    }
    constexpr int kForward = 0; // the upper arrow
    constexpr int kBackward = 1;
    ManageFavoritesDlg form;
    form.SetList(L"a;b;c;d;");
    ManageFavoritesDlgSkin skin(form, nullptr);
    bool pictureShown = false;
    for (wxWindow* child : skin.GetChildren()) {
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
            // The picture must be valid and start further left than the list. The flag stays false
            // if no bitmap control is among the children.
            pictureShown = picture->GetBitmap().IsOk() && picture->GetPosition().x < skin.List()->GetPosition().x;
        }
    }
    EXPECT_TRUE(pictureShown) << "the picture stands left of the list";

    // Selects the last entry, "d", and sends the event that tells the form, since SetSelection
    // sends none.
    skin.List()->SetSelection(3);
    wxCommandEvent select(wxEVT_LISTBOX, skin.List()->GetId());
    select.SetEventObject(skin.List());
    select.SetInt(3);
    skin.List()->ProcessWindowEvent(select);
    // Hides the Press function for the rest of this test.
    struct Press {
        const char* name;
        int direction;
        std::vector<std::wstring> entries;
    };
    // The cases build on each other and must keep their order. "d" starts at index 3, goes to 2
    // with the first press, to 1 with the second, and back to 2 with the press down.
    const Press presses[] = {
        {"up once", kForward, {L"a", L"b", L"d", L"c"}},
        {"up again moves on", kForward, {L"a", L"d", L"b", L"c"}},
        {"down moves back one place", kBackward, {L"a", L"b", L"d", L"c"}},
    };
    for (const Press& press : presses) {
        // Calls GTK on the native widget. GTK reports a press when the value changes, so arrows
        // stuck at a limit after the first press would fail the second case.
        spin(skin.Spin()->GetHandle(), press.direction, 1.0);
        EXPECT_EQ(form.Entries(), press.entries) << press.name;
        // The list box must follow the form, or the next press would move an entry other than the
        // one shown selected.
        EXPECT_EQ(skin.List()->GetSelection(), form.Selection()) << press.name;
    }
}

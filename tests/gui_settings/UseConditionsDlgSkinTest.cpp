// Opens the terms-of-use skin under the X display and works it through its
// controls, as a user would, to show that the skin forwards to the form.
#include "common/gui/UseConditionsDlgSkin.h"

#include "common/UseConditionsDlg.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <wx/display.h>
#include <wx/wx.h>

namespace {

// Starts wxWidgets once for the test binary and works the terms-of-use dialog by sending its
// controls the events of a click. The fixture writes the licence texts into a test home, and its
// ShowAndRun queues a test's steps, shows the dialog and returns whether the terms were accepted.
// The steps run inside the modal loop, so what they need from the controls is read there, while
// the result and chosen language are read from the form afterwards. Two tests call the dialog
// without ShowAndRun and bring their own way of closing it.
class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static char name[] = "gui_settings_tests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        // A GUI application object, so that the toolkit itself is set up.
        wxApp::SetInstance(new wxApp());
        ASSERT_TRUE(wxEntryStart(argc, argv));
        ASSERT_TRUE(wxTheApp && wxTheApp->CallOnInit());
    }
    void TearDown() override {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

// Registered during static initialisation, so the toolkit runs before the first test. gtest owns
// the environment and deletes it.
const auto* const kWxEnvironment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

// Searches the windows that exist at that moment, so it is called from steps that run while the
// dialog is up. It gives nullptr for an unknown id or a control of another class.
template <typename Control> Control* Find(int id) {
    return wxDynamicCast(wxWindow::FindWindowById(id), Control);
}

// Sends a control the event a click on it makes.
void Click(wxWindow* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    // Setting a check box from code changes its state but sends no event. The state is therefore
    // changed first and the new value put in the event, the order a real click has.
    if (auto* box = wxDynamicCast(control, wxCheckBox)) {
        box->SetValue(!box->GetValue());
        event.SetInt(box->GetValue() ? 1 : 0);
    } else if (auto* radio = wxDynamicCast(control, wxRadioButton)) {
        // Clicking a radio button can only turn it on, so there is nothing to toggle and the event
        // carries 1.
        radio->SetValue(true);
        event.SetInt(1);
    }
    control->ProcessWindowEvent(event);
}

// Gives nullptr once the dialog has ended its modal loop, which the steps use to see whether it
// closed by itself.
wxDialog* ModalDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal()) {
            return dialog;
        }
    }
    return nullptr;
}

class UseConditionsDlgSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory must exist before the files are written. Texts for NL and FR are supplied
        // and none for EN; the test of a missing language file depends on that gap.
        std::filesystem::create_directories(home.ConfigDir());
        testing_support::WriteBytes(home.ConfigDir() / "LicenseNL.txt", "Artikel 1\r\n\r\nGeen garantie.\r\n");
        testing_support::WriteBytes(home.ConfigDir() / "LicenseFR.txt", "Article 1\r\n\r\nAucune garantie.\r\n");
    }

    // Runs `steps` once the modal dialog is up; whatever they do, the dialog
    // is closed afterwards so a failing step cannot hang the test.
    bool ShowAndRun(const std::function<void()>& steps) {
        // Queued before the show call, which blocks. The closing line ends with Cancel, so steps
        // that failed to close the dialog cannot pass as an acceptance.
        wxTheApp->CallAfter([steps] {
            steps();
            if (wxDialog* dialog = ModalDialog()) {
                dialog->EndModal(wxID_CANCEL);
            }
        });
        return ShowUseConditionsDlg(form, nullptr);
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    UseConditionsDlg form;
};

} // namespace

TEST_F(UseConditionsDlgSkinTest, TickingTheBoxAndOkAccepts) {
    bool okWasDisabled = false;
    bool accepted = ShowAndRun([&] {
        auto* ok = Find<wxButton>(wxID_OK);
        // A failed ASSERT returns from the steps and not from the test; ShowAndRun then still
        // closes the dialog.
        ASSERT_NE(ok, nullptr);
        // Read before the box is ticked: OK becomes available through the tick alone.
        okWasDisabled = !ok->IsEnabled();
        Click(Find<wxCheckBox>(1223), wxEVT_CHECKBOX);
        EXPECT_TRUE(ok->IsEnabled());
        Click(ok, wxEVT_BUTTON);
    });
    EXPECT_TRUE(okWasDisabled);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(form.Result(), platform::DialogResult::Ok);
    // No radio button is clicked in this test, so NL is the language the form starts with.
    EXPECT_EQ(form.ChosenLanguage(), L"NL");
}

TEST_F(UseConditionsDlgSkinTest, ALanguageRadioShowsThatLanguage) {
    wxString agreement;
    wxString label;
    bool accepted = ShowAndRun([&] {
        Click(Find<wxRadioButton>(1261), wxEVT_RADIOBUTTON);
        // The text is copied while the dialog is up, because the control cannot be counted on once
        // the dialog is gone.
        agreement = Find<wxTextCtrl>(1224)->GetValue();
        label = Find<wxStaticText>(1262)->GetLabel();
        Click(Find<wxButton>(wxID_CANCEL), wxEVT_BUTTON);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(form.ChosenLanguage(), L"FR");
    // The French file goes on after a blank line, but the control is expected to hold just the
    // first line with its line end.
    EXPECT_EQ(agreement.ToStdWstring(), L"Article 1\r\n");
    EXPECT_EQ(label.ToStdWstring(), L"Contrat");
}

TEST_F(UseConditionsDlgSkinTest, AMissingLanguageFileClosesTheDialog) {
    bool closedItself = false;
    bool accepted = ShowAndRun([&] {
        // This button selects EN, for which the fixture wrote no text. The form shows one message
        // and ends the dialog, yet keeps EN as the chosen language.
        Click(Find<wxRadioButton>(1247), wxEVT_RADIOBUTTON);
        // Taken before ShowAndRun closes anything, so it is true only if the dialog ended by
        // itself.
        closedItself = ModalDialog() == nullptr;
    });
    EXPECT_TRUE(closedItself);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(form.ChosenLanguage(), L"EN");
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(UseConditionsDlgSkinTest, ItOpensCentredOnTheScreenThoughItHasNoParent) {
    wxRect shown;
    wxTimer later;
    later.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* dialog = ModalDialog()) {
            shown = dialog->GetScreenRect();
            dialog->EndModal(wxID_CANCEL);
        }
    });
    // A one-shot timer is used in place of CallAfter, so the position is read 700 ms later, when
    // the window has had time to be placed. It must be started before the blocking show call.
    later.StartOnce(700);
    ShowUseConditionsDlg(form, nullptr);
    // The rectangle stays empty if the timer found no dialog; this stops the test before its zeros
    // are compared with the screen centre.
    ASSERT_GT(shown.GetWidth(), 200);
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_NEAR(shown.GetLeft() + shown.GetWidth() / 2, area.GetLeft() + area.GetWidth() / 2, 30);
    EXPECT_NEAR(shown.GetTop() + shown.GetHeight() / 2, area.GetTop() + area.GetHeight() / 2, 40);
}

TEST_F(UseConditionsDlgSkinTest, TheRegisteredSkinShowsTheForm) {
    std::map<std::string, DialogSkin> skins;
    // Collects what the registration hands out, so the skin can be called by its name. The count
    // is checked before the lookup because operator[] would add a default entry for a missing
    // name.
    RegisterUseConditionsDlgSkin([&](const std::string& name, DialogSkin skin) { skins[name] = std::move(skin); });
    ASSERT_EQ(skins.count("UseConditionsDlg"), 1u);
    // There is no fallback here: the click on Cancel itself has to end the dialog.
    wxTheApp->CallAfter([] { Click(Find<wxButton>(wxID_CANCEL), wxEVT_BUTTON); });
    EXPECT_EQ(skins["UseConditionsDlg"](form, nullptr), platform::DialogResult::Cancel);
    EXPECT_TRUE(form.Ended());
}

TEST_F(UseConditionsDlgSkinTest, EscapeDeclinesEvenWithTheBoxTicked) {
    bool ticked = false;
    bool closedItself = false;
    bool accepted = ShowAndRun([&] {
        Click(Find<wxCheckBox>(1223), wxEVT_CHECKBOX);
        // Records that OK was available, so the refusal below is due to Escape and not to an
        // unticked box.
        ticked = Find<wxButton>(wxID_OK)->IsEnabled();
        wxDialog* dialog = ModalDialog();
        ASSERT_NE(dialog, nullptr);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(dialog);
        dialog->ProcessWindowEvent(escape);
        // Wants both the window closed and the form ended, and is read before the fallback, which
        // would also produce a Cancel.
        closedItself = ModalDialog() == nullptr && form.Ended();
    });
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(closedItself);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(form.Result(), platform::DialogResult::Cancel);
}

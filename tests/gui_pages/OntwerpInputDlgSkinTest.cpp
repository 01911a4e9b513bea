// Opens the cabinet design input dialog under the X display: Enter runs the
// form's OK, a refused value keeps the dialog open, Escape cancels.
#include "pages/gui/OntwerpInputDlgSkin.h"

#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

namespace {

// Tests the cabinet design dialog by key: Enter in a text field must run the checks of OK, and
// Escape must leave the record as it was. The steps are queued with CallAfter and run inside the
// modal loop that ShowOntwerpInputDlg starts; its result and the layout record are compared after
// it returns. The fixture hands the form the address of its layout, so an accepted OK is visible
// there. Both tests end a dialog that their steps left open, with the result that makes the test
// fail.
bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    static int argc = 1;
    static char name[] = "gui_pages_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// Looks for the skin type itself, which gives the steps its edit accessors. It returns nullptr
// once the dialog has left its modal loop, and the steps use that to tell whether a key press
// closed it.
OntwerpInputDlgSkin* OpenSkin() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* skin = dynamic_cast<OntwerpInputDlgSkin*>(window); skin && skin->IsModal()) {
            return skin;
        }
    }
    return nullptr;
}

// Sends the event a text control makes for Enter, so the handler has finished by the time this
// returns.
void PressEnter(wxTextCtrl* edit) {
    wxCommandEvent event(wxEVT_TEXT_ENTER, edit->GetId());
    event.SetEventObject(edit);
    edit->ProcessWindowEvent(event);
}

class OntwerpInputDlgSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureToolkit());
        Config::ReleaseInstance();
        Config::Instance()->SetLanguage(L"EN");
        // The form gets a pointer and not a copy. The layout is declared before the form and is
        // therefore destroyed after it.
        form.SetLayout(&layout);
    }
    void TearDown() override { Config::ReleaseInstance(); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    // Just the row count is filled in; the empty fields let the tests tell a record that was
    // written from one left alone.
    CabinetLayout layout{L"3", L"", L""};
    OntwerpInputDlg form;
};

} // namespace

TEST_F(OntwerpInputDlgSkinTest, EnterRunsTheChecksAndAnAcceptedOkFillsTheRecord) {
    wxString title, cancel, rows;
    bool openAfterRefusal = false;
    wxTheApp->CallAfter([&] {
        OntwerpInputDlgSkin* skin = OpenSkin();
        if (skin == nullptr) {
            return;
        }
        title = skin->GetTitle();
        cancel = skin->CancelButton()->GetLabel();
        rows = skin->RowCountEdit()->GetValue();
        // ChangeValue sends no text event, so the values reach the form's checks through Enter
        // alone.
        skin->ModulesPerRowEdit()->ChangeValue("12");
        skin->LabelHeightEdit()->ChangeValue("14");
        // A label height of 14 is refused: one message is shown and the dialog stays. With 20 the
        // same check passes, and that Enter comes from the row count field, which shows that the
        // key works from more than one field.
        PressEnter(skin->LabelHeightEdit());
        openAfterRefusal = OpenSkin() == skin;
        skin->LabelHeightEdit()->ChangeValue("20");
        PressEnter(skin->RowCountEdit());
        if (OpenSkin() != nullptr) {
            OpenSkin()->EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(ShowOntwerpInputDlg(form, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(title, "Physical Cabinet Information");
    EXPECT_EQ(cancel, "Cancel");
    EXPECT_EQ(rows, "3");
    EXPECT_TRUE(openAfterRefusal);
    // One message in total: the refusal of 14. The accepted 20 must add none.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find(L"label height"), std::wstring::npos);
    EXPECT_EQ(layout.modulesPerRow, L"12");
    EXPECT_EQ(layout.labelHeight, L"20");
    EXPECT_DOUBLE_EQ(layout.rowPitch, 190.0);
}

TEST_F(OntwerpInputDlgSkinTest, EscapeCancelsAndLeavesTheRecord) {
    wxTheApp->CallAfter([&] {
        OntwerpInputDlgSkin* skin = OpenSkin();
        if (skin == nullptr) {
            return;
        }
        // The same values that OK accepts in the test above, so an unchanged record is due to
        // Escape and not to a refused check.
        skin->ModulesPerRowEdit()->ChangeValue("12");
        skin->LabelHeightEdit()->ChangeValue("20");
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(skin);
        skin->ProcessWindowEvent(escape);
        if (OpenSkin() != nullptr) {
            // Ends with OK on purpose: if Escape did not close the dialog, the result differs from
            // the expected Cancel and the test fails.
            OpenSkin()->EndModal(wxID_OK);
        }
    });
    EXPECT_EQ(ShowOntwerpInputDlg(form, nullptr), platform::DialogResult::Cancel);
    EXPECT_EQ(layout.modulesPerRow, L"");
    EXPECT_TRUE(ui.shown.empty());
}

/*
 * Drives the question dialog's skin through the running toolkit, once shown without a modal loop
 * and once run modally, and checks that the skin and its form agree on texts, answer and result.
 * The fixture makes sure the toolkit is up before each test and releases the configuration
 * afterwards, so a language set in one test is not carried over by that instance. In the modal
 * test the typing and the click are queued before the dialog opens, because the call that opens it
 * returns only once it has been closed.
 */
#include "common/gui/QuestionDlgSkin.h"

#include "settings/Config.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The toolkit is started once for the test process and left running, so other
// tests of this binary can share it.
bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    // Static, since the toolkit may refer to the arguments after this function has returned.
    static int argc = 1;
    static char name[] = "gui_common_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

class QuestionDlgSkinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnsureToolkit()); }
    void TearDown() override { Config::ReleaseInstance(); }
};

TEST_F(QuestionDlgSkinTest, OpensWithTheFormsTextsAndUndoesARefusedChange) {
    Config::Instance()->SetLanguage(L"EN");
    QuestionDlg form;
    form.SetQuestion(L"Naam van de pagina:", false, true, L"Kelder");
    QuestionDlgSkin skin(nullptr, form);
    skin.Show();
    wxYield();

    EXPECT_EQ(skin.PromptText()->GetLabel(), "Naam van de pagina:");
    EXPECT_EQ(skin.CancelButton()->GetLabel(), "Cancel");
    EXPECT_EQ(skin.OkButton()->GetLabel(), "OK");
    EXPECT_EQ(skin.AnswerEdit()->GetValue(), "Kelder");

    skin.AnswerEdit()->SetValue("Kelder 2");
    EXPECT_EQ(form.GetLastAccepted(), L"Kelder 2");
    skin.AnswerEdit()->SetValue("Kelder_2");
    EXPECT_EQ(skin.AnswerEdit()->GetValue(), "Kelder 2");
    skin.Hide();
}

TEST_F(QuestionDlgSkinTest, ModalRunClosesWithOkAndWithCancel) {
    for (bool confirm : {true, false}) {
        QuestionDlg form;
        form.SetQuestion(L"Naam:", false, false, L"");
        wxTheApp->CallAfter([confirm] {
            QuestionDlgSkin* skin = nullptr;
            for (wxWindow* w : wxTopLevelWindows) {
                skin = skin ? skin : dynamic_cast<QuestionDlgSkin*>(w);
            }
            ASSERT_NE(skin, nullptr);
            skin->AnswerEdit()->SetValue(" Zolder ");
            wxCommandEvent click(wxEVT_BUTTON, confirm ? wxID_OK : wxID_CANCEL);
            click.SetEventObject(confirm ? skin->OkButton() : skin->CancelButton());
            (confirm ? skin->OkButton() : skin->CancelButton())->ProcessWindowEvent(click);
        });
        platform::DialogResult result = ShowQuestionDlg(nullptr, form);
        EXPECT_EQ(result, confirm ? platform::DialogResult::Ok : platform::DialogResult::Cancel);
        // The answer comes back trimmed after OK and empty after Cancel, although the same text
        // was typed both times.
        EXPECT_EQ(form.GetAnswer(), confirm ? L"Zolder" : L"");
    }
}

} // namespace

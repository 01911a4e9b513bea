// The calibration dialog and the positioning pad under the X display: typing
// is filtered as it happens, a refused OK keeps the dialog open, and the
// pad's arrows follow the view's answers.
#include "pages/gui/CalibrateDlgSkin.h"
#include "pages/gui/PositionDlgSkin.h"

#include "platform/WindowMessages.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

namespace {

// Works two dialog skins through their wxWidgets controls and compares what the controls and the
// forms behind them hold afterwards. Both tests call EnsureToolkit first; it returns at once when
// an application object exists, so the toolkit is started by whichever test comes first. The
// calibration test never shows its dialog: it sets text and sends the OK event by hand, then
// counts the messages that ScriptedUi recorded. The pad test registers a view before showing the
// pad, because the answers of that view decide which arrows stay enabled.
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

// Content already at the top edge: "^" is answered 1.
class TopEdgeView : public platform::ViewMessages {
public:
    // A negative direction is the upward one: it gets 1, which disables the up arrow, while 0 for
    // any other direction leaves the down arrow usable.
    std::int32_t OnShiftVertically(std::int32_t direction, std::int32_t) override { return direction < 0 ? 1 : 0; }
};

} // namespace

TEST(CalibrateDlgSkinTest, TypingIsFilteredAndALengthBelowOneKeepsTheDialogOpen) {
    ASSERT_TRUE(EnsureToolkit());
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    Config::ReleaseInstance();
    Config::Instance()->SetLanguage(L"EN");
    CalibrateDlg form;
    form.SetInitialLength(13.0);
    {
        CalibrateDlgSkin skin(nullptr, form);
        EXPECT_EQ(skin.GetTitle(), "Calibrate Length");
        EXPECT_EQ(skin.LengthEdit()->GetValue(), "13,0");
        EXPECT_TRUE(skin.WidthChoice()->GetValue());
        // SetValue sends a text event, unlike ChangeValue, so the filter has already run when the
        // value is read back. The second comma and what follows go, giving "1,2", and one message
        // is recorded.
        skin.LengthEdit()->SetValue("1,2,3");
        EXPECT_EQ(skin.LengthEdit()->GetValue(), "1,2");
        EXPECT_EQ(ui.shown.size(), 1u);
        // "0,5" is well formed, so typing it adds no message; the second one comes from OK, which
        // refuses 0.5 as below 1.
        skin.LengthEdit()->SetValue("0,5");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        skin.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
        EXPECT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown.back().text, L"The value must be greater than or equal to 1.");
    }
    Config::ReleaseInstance();
}

TEST(PositionDlgSkinTest, ThePadShowsItsGlyphsAndDisablesTheArrowThatCannotGoFurther) {
    ASSERT_TRUE(EnsureToolkit());
    TopEdgeView view;
    // Declared after the view it points to, so it is destroyed first and never outlives it.
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
    auto* pad = new PositionDlgSkin(nullptr);
    EXPECT_EQ(pad->ArrowButton(PositionDlg::kUp)->GetLabel(), wxString(L'\u02C4'));
    EXPECT_EQ(pad->CentreButton()->GetLabel(), wxString(L'\u0298'));
    pad->Show();
    EXPECT_TRUE(pad->Form().WasPositioned);
    EXPECT_FALSE(pad->ArrowButton(PositionDlg::kUp)->IsEnabled());
    EXPECT_TRUE(pad->ArrowButton(PositionDlg::kDown)->IsEnabled());
    pad->Hide();
    // Top-level wxWidgets windows are ended with Destroy, which puts off the deletion until
    // pending events are done, rather than with delete.
    pad->Destroy();
}

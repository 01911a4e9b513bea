// Opens the Getting Started guide under the X display and pages through it
// with its buttons, to show that the skin forwards to the form.
#include "pages/gui/EditBackgroundDlgSkin.h"

#include "platform/Picture.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/wx.h>

namespace {

// Runs the background dialog in its two modes, as the Getting Started guide and as a picture
// editor, by pressing its buttons from inside the modal loop. A test queues its steps with
// CallAfter and then calls ShowEditBackgroundDlg, which blocks; the loop of the dialog runs the
// steps, and they leave their findings in locals that are checked once the call returns. The steps
// end any dialog still open, so a failure shows as a wrong result and not as a hang. The last test
// builds the skin without showing it and looks at its position alone.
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

// Gives the first top-level dialog that is in a modal loop, or nullptr. The tests also call it
// after an action: a dialog stops reporting IsModal once EndModal has run, so a changed answer
// means that it has closed.
wxDialog* OpenModalDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal()) {
            return dialog;
        }
    }
    return nullptr;
}

// The event is handled before ProcessWindowEvent returns, so the caller can check the effect on
// its next line. It goes to the handlers directly and does not ask whether the button is enabled;
// tests that care read IsEnabled themselves. The control must not be null.
void Press(wxWindow* control) {
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
}

// A guide whose browser only records what it was asked to open.
class RecordingGuide : public EditBackgroundDlg {
public:
    std::vector<std::string> opened;

protected:
    // Returning true reports success to the form without starting a browser.
    bool OpenInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class EditBackgroundDlgSkinTest : public ::testing::Test {
protected:
    // The fixture's members exist before SetUp runs, so the test home is in place when
    // Config::Instance is first called here. The language is set before a dialog is built, since
    // the tests compare English captions. A failed assertion here makes gtest leave out the test
    // body.
    void SetUp() override {
        ASSERT_TRUE(EnsureToolkit());
        Config::ReleaseInstance();
        Config::Instance()->SetLanguage(L"EN");
        guide.SetFilesAndMode(L"", L"", EditBackgroundDlg::kGuideMode);
    }
    // Runs before the members are destroyed, so Config is let go while the test home still exists.
    void TearDown() override { Config::ReleaseInstance(); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    RecordingGuide guide;
};

} // namespace

TEST_F(EditBackgroundDlgSkinTest, PagesWithItsButtonsStaysOpenOnEscapeAndCloses) {
    using D = EditBackgroundDlg;
    wxString title;
    bool previousDisabledFirst = false;
    bool previousEnabledAfter = false;
    wxString stepAfterNext;
    bool openAfterEscape = false;
    bool pictureShown = false;
    // Must be queued before the show call further down, because that call does not return until
    // the dialog ends. The locals captured by reference stay alive while the modal loop runs the
    // steps.
    wxTheApp->CallAfter([&] {
        wxDialog* dialog = OpenModalDialog();
        if (dialog == nullptr) {
            return;
        }
        // The two modes share their control ids, which are named after the editor. In the guide
        // the rotate button goes to the previous page, the crop button to the next one and the
        // save button closes.
        auto* previous = wxDynamicCast(dialog->FindWindow(D::kRotateButton), wxButton);
        auto* next = wxDynamicCast(dialog->FindWindow(D::kCropButton), wxButton);
        auto* step = wxDynamicCast(dialog->FindWindow(D::kStepText), wxStaticText);
        auto* picture = wxDynamicCast(dialog->FindWindow(D::kPicture), wxStaticBitmap);
        title = dialog->GetTitle();
        previousDisabledFirst = previous && !previous->IsEnabled();
        // A valid bitmap is not enough: the control must also be wider than 100 pixels, so one
        // that collapsed to nothing fails.
        pictureShown = picture && picture->GetBitmap().IsOk() && picture->GetSize().x > 100;
        if (next && step) {
            Press(next);
            stepAfterNext = step->GetLabel();
        }
        previousEnabledAfter = previous && previous->IsEnabled();
        // wxWidgets offers Escape to a dialog as a char hook event before ordinary key handling,
        // so sending one to the dialog stands for the key press.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(dialog);
        dialog->ProcessWindowEvent(escape);
        // Compares with the same dialog pointer, so this fails if Escape closed the guide.
        openAfterEscape = OpenModalDialog() == dialog;
        if (auto* close = dialog->FindWindow(D::kSaveButton)) {
            Press(close);
        }
        // Ends a dialog that the close button left open. The result is then Cancel, which fails
        // the expected Ok.
        if (OpenModalDialog() != nullptr) {
            OpenModalDialog()->EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(ShowEditBackgroundDlg(guide, nullptr), platform::DialogResult::Ok);
    EXPECT_EQ(title, "Getting Started");
    EXPECT_TRUE(previousDisabledFirst);
    EXPECT_TRUE(pictureShown);
    EXPECT_TRUE(stepAfterNext.StartsWith("Step 2:")) << stepAfterNext;
    EXPECT_TRUE(previousEnabledAfter);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(guide.opened.size(), 1u);
    EXPECT_EQ(guide.GuidePage(), 806);
}

TEST_F(EditBackgroundDlgSkinTest, TheEditorCropsUnderItsFrameAndSaves) {
    const std::filesystem::path source = home.Root() / "foto.png";
    const std::filesystem::path target = home.Root() / "Background_Gelijkvloers.bmp";
    // Writes a plain 1400 by 800 picture as the source. The test does not create the target
    // itself, so finding it at the end shows that the editor saved.
    platform::SavePicture(platform::Bitmap(1400, 800, platform::Rgb(0, 0, 200)), source.wstring(),
                          platform::PictureFormat::Png);
    EditBackgroundDlg editor;
    editor.SetFilesAndMode(source.wstring(), target.wstring(), EditBackgroundDlg::kEditorMode);
    editor.OnInitDialog();
    wxString cropCaption;
    bool saveDisabledWhileCropping = false;
    bool openAfterCancelCrop = false;
    bool sliderShown = false;
    bool stepHidden = false;
    wxTheApp->CallAfter([&] {
        wxDialog* dialog = OpenModalDialog();
        if (dialog == nullptr) {
            return;
        }
        auto* crop = wxDynamicCast(dialog->FindWindow(EditBackgroundDlg::kCropButton), wxButton);
        auto* cancel = wxDynamicCast(dialog->FindWindow(EditBackgroundDlg::kCancelButton), wxButton);
        auto* save = wxDynamicCast(dialog->FindWindow(EditBackgroundDlg::kSaveButton), wxButton);
        wxWindow* slider = dialog->FindWindow(EditBackgroundDlg::kBrightnessTrackbar);
        wxWindow* step = dialog->FindWindow(EditBackgroundDlg::kStepText);
        sliderShown = slider && slider->IsShown();
        // Asks for a control that exists but is hidden; a missing step text would fail as well.
        stepHidden = step && !step->IsShown();
        if (crop && cancel && save) {
            // The order matters, as the buttons change meaning. The first press starts cropping,
            // which turns the caption into "Crop Done" and disables Save; Cancel then ends the
            // crop and not the dialog; Save finally closes with Ok.
            Press(crop);
            cropCaption = crop->GetLabel();
            saveDisabledWhileCropping = !save->IsEnabled();
            Press(cancel);
            openAfterCancelCrop = OpenModalDialog() == dialog;
            Press(save);
        }
        // Reached with an open dialog if a control was missing or Save was refused; the Cancel
        // result then fails the test.
        if (OpenModalDialog() != nullptr) {
            OpenModalDialog()->EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(ShowEditBackgroundDlg(editor, nullptr), platform::DialogResult::Ok);
    EXPECT_TRUE(sliderShown);
    EXPECT_TRUE(stepHidden);
    EXPECT_EQ(cropCaption, "Crop Done");
    EXPECT_TRUE(saveDisabledWhileCropping);
    EXPECT_TRUE(openAfterCancelCrop);
    EXPECT_TRUE(std::filesystem::exists(target));
}

// A first start's guide comes before the main window is on the screen: it
// stands in the middle of the screen, not over where that window will be.
TEST_F(EditBackgroundDlgSkinTest, OverAMainWindowNotYetShownTheGuideIsCentredOnTheScreen) {
    // The frame is never shown. Its centre lies at (200, 150), so a guide centred over it would
    // miss the middle of any usual screen by far more than the tolerance.
    auto* hidden = new wxFrame(nullptr, wxID_ANY, "Quorvantelix", wxPoint(0, 0), wxSize(400, 300));
    {
        EditBackgroundDlgSkin skin(guide, hidden);
        const wxRect area = wxDisplay(0u).GetClientArea();
        const wxRect shown = skin.GetRect();
        // Both halves are integer divisions, which can be off by one for odd sizes; the tolerance
        // of 2 absorbs that. A work area of 1280 from x = 0 has its middle at 640, so 638 to 642
        // passes.
        EXPECT_NEAR(shown.x + shown.width / 2, area.x + area.width / 2, 2);
        EXPECT_NEAR(shown.y + shown.height / 2, area.y + area.height / 2, 2);
    }
    // The skin has this frame as its parent, so the frame is destroyed after the block has ended
    // the skin.
    hidden->Destroy();
}

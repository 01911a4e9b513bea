/*
 * Drives one dialog class in its two modes: a guide that pages through pictures with texts, and an
 * editor that fits, turns, brightens, crops and saves a background picture. The files and the mode
 * go in first, then OnInitDialog sets the dialog up, and after that the tests mostly call the
 * handlers directly and read back texts, enabled states and images. The modes share their buttons,
 * so the rotate handler also goes a page back and the crop handler a page on. The language and the
 * web settings are shared by the whole process and are reset between tests.
 */
#include "pages/EditBackgroundDlg.h"

#include "common/WebServiceSettings.h"
#include "pages/GuidePictures.h"
#include "platform/DeviceContext.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

using D = EditBackgroundDlg;

namespace {

// A guide whose browser only records what it was asked to open.
class RecordingGuide : public EditBackgroundDlg {
public:
    std::vector<std::string> opened;

protected:
    // Returning true tells the dialog that the browser started, while nothing outside the test is
    // opened.
    bool OpenInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class EditBackgroundDlgTest : public ::testing::Test {
protected:
    // The configuration is one shared instance, so it is dropped before and after a test;
    // otherwise the language set by one would show up in the next.
    void SetUp() override { Config::ReleaseInstance(); }
    void TearDown() override {
        Config::ReleaseInstance();
        // One of the tests puts in its own video address, so the defaults have to go back.
        WebServiceSettings::SetCurrent(WebServiceSettings::Defaults());
    }

    // The settings are not loaded: the language lives in memory only.
    static void SetLanguage(const std::wstring& language) { Config::Instance()->SetLanguage(language); }

    RecordingGuide& Open() {
        guide.SetFilesAndMode(L"", L"", D::kGuideMode);
        guide.OnInitDialog();
        return guide;
    }

    // Members are built in this order and destroyed in reverse, so the test home and the scripted
    // interface exist for the whole life of the dialog.
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    RecordingGuide guide;
};

} // namespace

TEST_F(EditBackgroundDlgTest, TheGuidePagesFrom805To810WithTheirButtonsEnabledAsTheyGo) {
    Open();
    struct Step {
        const char* name;
        void (D::*press)();
        std::int32_t page;
        bool previous;
        bool next;
    };
    // The rows form one walk: a press starts on the page where the row before it ended, so a row
    // put in between changes the pages expected after it. Back on 805 and next on 810 leave the
    // page as it is.
    const Step steps[] = {
        {"back on the first page", &D::OnRotateButton, 805, false, true},
        {"next", &D::OnCropButton, 806, true, true},
        {"next", &D::OnCropButton, 807, true, true},
        {"back", &D::OnRotateButton, 806, true, true},
        {"next", &D::OnCropButton, 807, true, true},
        {"next", &D::OnCropButton, 808, true, true},
        {"next", &D::OnCropButton, 809, true, true},
        {"next to the last page", &D::OnCropButton, 810, true, false},
        {"next on the last page", &D::OnCropButton, 810, true, false},
        {"back", &D::OnRotateButton, 809, true, true},
    };
    EXPECT_EQ(guide.GuidePage(), 805);
    EXPECT_FALSE(guide.IsEnabled(D::kRotateButton));
    EXPECT_TRUE(guide.IsEnabled(D::kCropButton));
    for (const auto& step : steps) {
        (guide.*step.press)();
        EXPECT_EQ(guide.GuidePage(), step.page) << step.name;
        EXPECT_EQ(guide.IsEnabled(D::kRotateButton), step.previous) << step.name;
        EXPECT_EQ(guide.IsEnabled(D::kCropButton), step.next) << step.name;
        EXPECT_EQ(guide.WorkingImage().Width(), D::kFrameWidth) << step.name;
        EXPECT_EQ(guide.WorkingImage().Height(), D::kFrameHeight) << step.name;
    }
    EXPECT_FALSE(guide.IsShown(D::kBrightnessGroup));
    EXPECT_FALSE(guide.IsShown(D::kBrightnessTrackbar));
}

TEST_F(EditBackgroundDlgTest, EveryPageHasItsOwnPictureOnWhite) {
    for (std::int32_t page = D::kFirstGuidePage; page <= D::kLastGuidePage; ++page) {
        auto picture = LoadGuidePicture(page);
        // ASSERT ends the test on a missing picture, before the optional is dereferenced.
        ASSERT_TRUE(picture.has_value()) << page;
        EXPECT_EQ(picture->Width(), D::kFrameWidth);
        EXPECT_EQ(picture->Height(), D::kFrameHeight);
        EXPECT_EQ(picture->GetPixel(0, 0), platform::kWhite) << page;
        // Pages from 806 on are compared with the page before them, so two neighbours with the
        // same picture are caught; 805 has no page before it.
        if (page > D::kFirstGuidePage) {
            EXPECT_NE(GuidePictureBytes(page), GuidePictureBytes(page - 1)) << page;
        }
    }
    // The numbers just below and just above the range give an empty optional.
    EXPECT_FALSE(LoadGuidePicture(804).has_value());
    EXPECT_FALSE(LoadGuidePicture(811).has_value());
}

TEST_F(EditBackgroundDlgTest, TextsAndCaptionsFollowTheUserInterfaceLanguage) {
    struct Case {
        std::wstring language;
        std::wstring caption;
        std::wstring video;
        std::wstring close;
        std::wstring step805;
        std::wstring tip808;
    };
    const Case cases[] = {
        {L"NL", L"Aan de Slag", L"Introductiefilmpje", L"Sluiten", L"Stap 1:\nStel eerst uw verdeelkast samen.",
         L"Tip:\nKlik met de muis op een component"},
        {L"FR", L"Démarrer", L"Vidéo d’Introduction", L"Fermer", L"Étape 1:\nComposez d'abord",
         L"Conseil:\nCliquez sur un composant du schéma unifilaire pour y accéder dans les autres schémas."},
        {L"EN", L"Getting Started", L"Introduction Video", L"Close", L"Step 1:\nFirst, create your fuse box.",
         L"Tip:\nClick on a component on the one-wire diagram to navigate to it on the other diagrams."},
        {L"", L"Aan de Slag", L"Introductiefilmpje", L"Sluiten", L"Stap 1:\n", L"Tip:\nKlik"},
    };
    for (const auto& c : cases) {
        // The language is set before the form is set up, and each row gets a new form, so no text
        // of the row before can be left in it.
        SetLanguage(c.language);
        RecordingGuide form;
        form.SetFilesAndMode(L"", L"", D::kGuideMode);
        form.OnInitDialog();
        EXPECT_EQ(form.Text(D::kCaption), c.caption);
        EXPECT_EQ(form.Text(D::kRotateButton), L"<<<");
        EXPECT_EQ(form.Text(D::kCropButton), L">>>");
        EXPECT_EQ(form.Text(D::kCancelButton), c.video);
        EXPECT_EQ(form.Text(D::kSaveButton), c.close);
        EXPECT_TRUE(form.Text(D::kStepText).starts_with(c.step805)) << platform::ToUtf8(form.Text(D::kStepText));
        // Three presses lead from 805 to 808, and the two after the check lead on to 810.
        for (int i = 0; i < 3; ++i) {
            form.OnCropButton();
        }
        EXPECT_TRUE(form.Text(D::kTipText).starts_with(c.tip808)) << platform::ToUtf8(form.Text(D::kTipText));
        form.OnCropButton();
        form.OnCropButton();
        // The last page shares the tip of page 808.
        EXPECT_TRUE(form.Text(D::kTipText).starts_with(c.tip808));
    }
}

TEST_F(EditBackgroundDlgTest, CancelOpensTheIntroductionVideoAndKeepsTheGuideOpen) {
    WebServiceSettings settings = WebServiceSettings::Defaults();
    settings.introductionVideo = L"https://video.example.be/start?taal=nl&t=1";
    WebServiceSettings::SetCurrent(settings);
    Open();
    guide.OnCropButton();
    // False keeps the dialog open. The address is opened again at each press and has to come
    // through with its query unchanged, while the guide stays on 806.
    EXPECT_FALSE(guide.OnCancel());
    EXPECT_FALSE(guide.OnCancel());
    EXPECT_EQ(guide.opened, (std::vector<std::string>(2, "https://video.example.be/start?taal=nl&t=1")));
    EXPECT_EQ(guide.GuidePage(), 806);
    EXPECT_TRUE(guide.OnSaveButton());
}

TEST_F(EditBackgroundDlgTest, TheGuideIsShownOnlyInItsMode) {
    // The scripted answer is stored under the dialog's name and takes the place of the user, so
    // DoModal gets its result without anyone pressing a button.
    ui.dialogs["EditBackgroundDlg"] = [](platform::DialogForm&) { return platform::DialogResult::Ok; };
    D guideForm;
    guideForm.SetFilesAndMode(L"", L"", D::kGuideMode);
    EXPECT_EQ(guideForm.DoModal(), platform::DialogResult::Ok);
    D editor;
    editor.SetFilesAndMode(L"a.png", L"b.bmp", D::kEditorMode);
    // A picture that cannot be read ends the editor before it opens.
    EXPECT_EQ(editor.DoModal(), platform::DialogResult::Cancel);
    EXPECT_TRUE(editor.PictureUnreadable());
    // One entry for two DoModal calls: the guide was shown, the editor was not.
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"EditBackgroundDlg"});
}

TEST_F(EditBackgroundDlgTest, ThePictureFillsTheAreaLeftOfTheTipAndBelowTheStep) {
    struct Case {
        const char* name;
        std::int32_t width, height, stepHeight, tipWidth, buttonHeight;
        platform::Rect picture;
        double scale;
    };
    // The picture is 1400 by 800 before scaling and takes the smaller of the two ratios. In the
    // first row 1400 * 475 / 800 is 831.25, cut to 831, so it runs from 15 to 846, against the
    // left of its area. In the second row 800 * 443 / 1400 is about 253, and half of the remaining
    // height is cut to 110, giving 205 to 458. With no room left, the scale is 0 and the rectangle
    // is empty at the area's top-left corner.
    const Case cases[] = {
        // Area 15..1080 by 95..570 (1065 by 475): the height decides, 475 / 800.
        {"height decides", 1200, 600, 80, 100, 20, {15, 95, 846, 570}, 475.0 / 800},
        // Area 15..458 by 95..570 (443 by 475): the width decides, centred in the height.
        {"width decides", 700, 600, 80, 202, 20, {15, 205, 458, 458}, 443.0 / 1400},
        {"nothing left", 100, 100, 80, 220, 20, {15, 95, 15, 95}, 0.0},
    };
    for (const auto& c : cases) {
        D::Layout layout = guide.LayoutGuide(c.width, c.height, c.stepHeight, c.tipWidth, c.buttonHeight);
        EXPECT_DOUBLE_EQ(layout.scale, c.scale) << c.name;
        EXPECT_EQ(layout.picture, c.picture) << c.name;
    }
}

namespace {

// The editor over a picture the test writes.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::ReleaseInstance();
        Config::Instance()->SetLanguage(L"EN");
    }
    void TearDown() override { Config::ReleaseInstance(); }

    // Writes a picture of one colour, opens it and lays the dialog out. The layout has to be done
    // before mouse points are passed in, because they are converted with its scale and offsets.
    D& Open(std::int32_t width, std::int32_t height, platform::Colour colour = platform::Rgb(0, 0, 200)) {
        const std::filesystem::path source = dir.Path() / "foto.png";
        platform::SavePicture(platform::Bitmap(width, height, colour), source.wstring(), platform::PictureFormat::Png);
        editor.SetFilesAndMode(source.wstring(), target.wstring(), D::kEditorMode);
        editor.OnInitDialog();
        // Client 720 x 450, buttons 20 high: the picture shown at half size.
        editor.LayoutEditor(720, 450, 20);
        return editor;
    }
    // The sizes are compared first, so the loops stay within the bounds of both pictures.
    static bool Same(const platform::Bitmap& a, const platform::Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) {
            return false;
        }
        for (std::int32_t y = 0; y < a.Height(); ++y) {
            for (std::int32_t x = 0; x < a.Width(); ++x) {
                if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    testing_support::TempDir dir;
    // Built from the folder declared above it, so it must stay below that member.
    std::filesystem::path target = dir.Path() / "Background_Gelijkvloers.bmp";
    D editor;
};

TEST_F(EditorTest, AWidePictureIsFittedAndSavedCentredIn1400By800) {
    Open(2800, 800);
    EXPECT_EQ(editor.Text(D::kCaption), L"Edit Background");
    EXPECT_EQ(editor.Text(D::kRotateButton), L"Rotate");
    EXPECT_EQ(editor.Text(D::kBrightnessGroup), L"Brightness");
    EXPECT_FALSE(editor.IsShown(D::kStepText));
    // 100 is the start position and the top of the slider, where the picture is unchanged.
    EXPECT_EQ(editor.BrightnessPosition(), 100);
    // The scale is min(1400 / 2800, 800 / 800) = 0.5, which gives 1400 by 400.
    EXPECT_EQ(editor.WorkingImage().Width(), 1400);
    EXPECT_EQ(editor.WorkingImage().Height(), 400);
    ASSERT_TRUE(editor.OnSaveButton());
    EXPECT_FALSE(editor.SaveFailed());
    const std::optional<platform::Bitmap> saved = platform::LoadPicture(target.wstring());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->Width(), 1400);
    ASSERT_EQ(saved->Height(), 800);
    // The saved file is filled up with white to a height of 800: (800 - 400) / 2 = 200 rows above
    // and below, so the picture takes rows 200 to 599.
    EXPECT_EQ(saved->GetPixel(700, 199), platform::kWhite);
    EXPECT_EQ(saved->GetPixel(700, 200), platform::Rgb(0, 0, 200));
    EXPECT_EQ(saved->GetPixel(700, 599), platform::Rgb(0, 0, 200));
    EXPECT_EQ(saved->GetPixel(700, 600), platform::kWhite);
}

TEST_F(EditorTest, AFailedSaveKeepsTheOldFileAndEndsAsCancelled) {
    std::filesystem::create_directory(target); // a folder where the file should go
    Open(700, 400);
    ui.dialogs["EditBackgroundDlg"] = [](platform::DialogForm& form) {
        // The script presses save and turns the handler's result into the dialog's answer. The
        // cast holds because the script is stored under the name of this dialog class.
        return static_cast<D&>(form).OnSaveButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    EXPECT_EQ(editor.DoModal(), platform::DialogResult::Cancel);
    EXPECT_TRUE(editor.SaveFailed());
    // The folder is still there, so the failed save did not replace what stood at the target.
    EXPECT_TRUE(std::filesystem::is_directory(target));
    // The general write error, as for any file that cannot be written.
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_TRUE(ui.Messages().front().starts_with(L"Failed to write the file."));
}

TEST_F(EditorTest, ATurnFitsThePictureAgainAndTheBaseTurnsWithIt) {
    Open(1400, 400);
    editor.OnRotateButton();
    // Turned, the picture is 400 by 1400 and is scaled by min(1400 / 400, 800 / 1400): 400 * 800 /
    // 1400 is 228.57, cut to 228.
    EXPECT_EQ(editor.WorkingImage().Width(), 228);
    EXPECT_EQ(editor.WorkingImage().Height(), 800);
    // Brightness is worked out from the base, so a base left unturned would bring the old picture
    // back at the next change of the slider.
    EXPECT_EQ(editor.BaseImage().Width(), 228);
    EXPECT_EQ(editor.BaseImage().Height(), 800);
}

TEST_F(EditorTest, BrightnessWorksFromTheBaseSoTheTopIsThePictureUnchanged) {
    Open(1400, 800, platform::Rgb(0, 0, 0));
    const platform::Bitmap original = editor.WorkingImage();
    // Lower positions lighten: at 50 black is no longer black, and at 0 it is white.
    editor.OnBrightness(50);
    EXPECT_NE(editor.WorkingImage().GetPixel(10, 10), platform::kBlack);
    // Going from 50 back to 100 gives the exact pixels again, which would fail if the slider
    // worked on the image it had already lightened.
    editor.OnBrightness(100);
    EXPECT_TRUE(Same(editor.WorkingImage(), original));
    editor.OnBrightness(0);
    EXPECT_EQ(editor.WorkingImage().GetPixel(10, 10), platform::kWhite);
    EXPECT_TRUE(Same(editor.BaseImage(), original));
}

TEST_F(EditorTest, TheCropFrameIsGrabbedByItsCornersThenEdgesAndCancelLeavesThePicture) {
    Open(1400, 800);
    // Client 720 x 450: area 10..710 by 10..420, scale min(410 / 800, 700 / 1400) = 0.5.
    // The picture is 700 x 400 at offsets (10, 10): a picture point is the client point less 10.
    editor.OnCropButton();
    EXPECT_TRUE(editor.IsCropping());
    EXPECT_EQ(editor.Text(D::kCropButton), L"Crop Done");
    EXPECT_EQ(editor.Text(D::kCancelButton), L"Cancel Crop");
    EXPECT_FALSE(editor.IsEnabled(D::kSaveButton));
    EXPECT_FALSE(editor.IsEnabled(D::kRotateButton));
    // The frame starts 25 points inside the shown 700 by 400 picture on all four sides.
    EXPECT_EQ(editor.CropFrame(), (platform::Rect{25, 25, 675, 375}));
    struct Grab {
        platform::Point picture;
        std::int32_t handle;
    };
    // Handles are numbered round the frame from the top-left corner by way of the left edge, so
    // corners are odd and edges even, and 0 means nothing was grabbed. The point 300, 400 lies 25
    // below the bottom edge at 375 and still gives handle 4, so an edge can be grabbed from
    // outside the frame.
    const Grab grabs[] = {
        {{40, 40}, 1},   {{30, 360}, 3},  {{660, 360}, 5}, {{660, 40}, 7},  {{50, 200}, 2},
        {{300, 400}, 4}, {{650, 200}, 6}, {{300, 30}, 8},  {{300, 200}, 0},
    };
    for (const Grab& g : grabs) {
        editor.OnLeftButtonDown({g.picture.x + 10, g.picture.y + 10});
        EXPECT_EQ(editor.GrabHandle(), g.handle) << g.picture.x << ", " << g.picture.y;
    }
    // Cancel gives the crop up and keeps the dialog and the picture.
    const platform::Bitmap before = editor.WorkingImage();
    EXPECT_FALSE(editor.OnCancel());
    EXPECT_FALSE(editor.IsCropping());
    EXPECT_TRUE(editor.IsEnabled(D::kSaveButton));
    EXPECT_EQ(editor.Text(D::kCropButton), L"Crop");
    EXPECT_TRUE(Same(editor.WorkingImage(), before));
    // With no crop under way any more, the same button now lets the dialog close.
    EXPECT_TRUE(editor.OnCancel());
}

TEST_F(EditorTest, FinishingACropKeepsThePartInsideTheFrameFittedAgain) {
    // Left half black, right half white.
    const std::filesystem::path source = dir.Path() / "half.png";
    // Open writes a single colour, so this picture is made here. The fill ends before x = 700,
    // which leaves columns 700 to 1399 white.
    platform::Bitmap half(1400, 800, platform::kWhite);
    platform::DeviceContext dc(half);
    dc.FillRect({0, 0, 700, 800}, platform::Brush::Solid(platform::kBlack));
    platform::SavePicture(half, source.wstring(), platform::PictureFormat::Png);
    editor.SetFilesAndMode(source.wstring(), target.wstring(), D::kEditorMode);
    editor.OnInitDialog();
    editor.LayoutEditor(720, 450, 20);
    editor.OnCropButton();
    // The top-left corner dragged to the picture's middle: the white quarter below it remains.
    editor.OnLeftButtonDown({25 + 10, 25 + 10});
    editor.OnMouseMove({350 + 10, 200 + 10}, true);
    // Only the grabbed corner moves; the opposite one stays at 675, 375.
    EXPECT_EQ(editor.CropFrame(), (platform::Rect{350, 200, 675, 375}));
    // The picture is shown at half size, so the frame stands for x 700 to 1350 and y 400 to 750 of
    // the working image, which is white throughout.
    editor.OnCropButton();
    EXPECT_FALSE(editor.IsCropping());
    // 325 x 175 fitted by min(1400 / 325, 800 / 175): the width decides.
    EXPECT_EQ(editor.WorkingImage().Width(), 1400);
    // 1400 / 325 is about 4.31, so a height of 175 becomes 753.8, cut to 753.
    EXPECT_EQ(editor.WorkingImage().Height(), static_cast<std::int32_t>(175 * (1400.0 / 325)));
    EXPECT_EQ(editor.WorkingImage().GetPixel(editor.WorkingImage().Width() / 2, 400), platform::kWhite);
    // The base follows the crop, so a later brightness change does not bring the uncut picture
    // back.
    EXPECT_EQ(editor.BaseImage().Width(), editor.WorkingImage().Width());
}

} // namespace

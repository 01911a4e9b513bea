#include "pages/EditBackgroundDlg.h"

#include "common/WebServiceSettings.h"
#include "pages/GuidePictures.h"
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
    bool OpenInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class EditBackgroundDlgTest : public ::testing::Test {
protected:
    void SetUp() override { Config::ReleaseInstance(); }
    void TearDown() override {
        Config::ReleaseInstance();
        WebServiceSettings::SetCurrent(WebServiceSettings::Defaults());
    }

    // The settings are not loaded: the language lives in memory only.
    static void SetLanguage(const std::wstring& language) { Config::Instance()->SetLanguage(language); }

    RecordingGuide& Open() {
        guide.SetFilesAndMode(L"", L"", D::kGuideMode);
        guide.OnInitDialog();
        return guide;
    }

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
        ASSERT_TRUE(picture.has_value()) << page;
        EXPECT_EQ(picture->Width(), D::kFrameWidth);
        EXPECT_EQ(picture->Height(), D::kFrameHeight);
        EXPECT_EQ(picture->GetPixel(0, 0), platform::kWhite) << page;
        if (page > D::kFirstGuidePage) {
            EXPECT_NE(GuidePictureBytes(page), GuidePictureBytes(page - 1)) << page;
        }
    }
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
    EXPECT_FALSE(guide.OnCancel());
    EXPECT_FALSE(guide.OnCancel());
    EXPECT_EQ(guide.opened, (std::vector<std::string>(2, "https://video.example.be/start?taal=nl&t=1")));
    EXPECT_EQ(guide.GuidePage(), 806);
    EXPECT_TRUE(guide.OnSaveButton());
}

TEST_F(EditBackgroundDlgTest, TheGuideIsShownOnlyInItsMode) {
    ui.dialogs["EditBackgroundDlg"] = [](platform::DialogForm&) { return platform::DialogResult::Ok; };
    D guideForm;
    guideForm.SetFilesAndMode(L"", L"", D::kGuideMode);
    EXPECT_EQ(guideForm.DoModal(), platform::DialogResult::Ok);
    D editor;
    editor.SetFilesAndMode(L"a.png", L"b.bmp", D::kEditorMode);
    EXPECT_EQ(editor.DoModal(), platform::DialogResult::Cancel);
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"EditBackgroundDlg"});
}

TEST_F(EditBackgroundDlgTest, ThePictureFillsTheAreaLeftOfTheTipAndBelowTheStep) {
    struct Case {
        const char* name;
        std::int32_t width, height, stepHeight, tipWidth, buttonHeight;
        platform::Rect picture;
        double scale;
    };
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

/*
 * Checks the progress window and the about box against a scripted `ui`, which records captions,
 * visibility, progress and messages and hands out the folder choices queued in it. The progress
 * cases drive ProgressDlg directly and then through a frame with a fake skin; the about cases read
 * the texts per language and copy a log file between folders on disk. Records pile up within a
 * test, so a later count includes the messages of earlier steps.
 */
#include "app/CQuorvantelixApp.h"
#include "app/ProgressDlg.h"
#include "common/ProgramVersion.h"
#include "dialogs/AboutDlg.h"

#include "app/AppFixture.h"

#include <filesystem>

namespace app_tests {
namespace {

namespace fs = std::filesystem;

using ProgressAndAbout = AppTest;

TEST_F(ProgressAndAbout, TheProgressWindowIsMadeHiddenAndCaptionedByLanguage) {
    std::unique_ptr<ProgressDlg> progress = ProgressDlg::Create();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(ui.progressCaptions, std::vector<std::wstring>{L"Laden"});
    EXPECT_EQ(ui.progressVisible, std::vector<bool>{false});
    // The name is set through a static call and so outlives this test's objects; the last line
    // empties it again for the tests that follow.
    CQuorvantelixApp::SetCurrentProjectName(L"Demo");
    struct Case {
        const wchar_t* language;
        const wchar_t* caption;
    } cases[] = {{L"EN", L"Loading Demo"}, {L"NL", L"Demo Aan Het Laden"}, {L"FR", L"Demo De Chargement"}};
    for (const Case& c : cases) {
        SetLanguage(c.language);
        // One window serves all three languages, so the caption has to be worked out at each
        // Show(true) and not just once in Create.
        progress->Show(true);
        EXPECT_EQ(ui.progressCaptions.back(), c.caption);
    }
    progress->Show(false);
    EXPECT_EQ(ui.progressVisible.back(), false);
    // A language without a caption gives nullopt, not a Dutch fallback as the about box does for
    // its button.
    EXPECT_EQ(ProgressDlg::CaptionFor(L"DE", L"Demo"), std::nullopt);
    CQuorvantelixApp::SetCurrentProjectName(L"");
}

TEST_F(ProgressAndAbout, PositionZeroSetsTheRangeOfAtMost65535) {
    std::unique_ptr<ProgressDlg> progress = ProgressDlg::Create();
    progress->SetProgress(0, 120);
    EXPECT_EQ(progress->GetRange(), 120);
    // The total of 999 is a decoy: if any position but 0 were to set the range, it would no longer
    // be 120.
    for (std::int32_t i = 1; i <= 120; ++i) {
        progress->SetProgress(i, 999);
    }
    EXPECT_EQ(progress->GetRange(), 120) << "only position 0 sets the range";
    EXPECT_EQ(progress->GetPosition(), 120);
    // Position 0 starts a new range, here cut from 100000 to 65535 before it reaches `ui`.
    progress->SetProgress(0, 100000);
    EXPECT_EQ(progress->GetRange(), ProgressDlg::kMaximumRange);
    EXPECT_EQ(ui.progress.back(), (std::pair<std::int32_t, std::int32_t>{0, 65535}));
}

TEST_F(ProgressAndAbout, TheFrameShowsAdvancesAndPumpsTheProgress) {
    FakeSkin skin;
    RecordingView view;
    CMainFrame frame;
    frame.Attach(&skin, &view);
    frame.OnCreateClient();
    frame.ShowProgressDialog(true);
    frame.AdvanceProgress(0, 3);
    frame.AdvanceProgress(1, 3);
    frame.ShowProgressDialog(false);
    frame.AdvanceProgress(2, 3);
    // The first false comes from the window being made hidden, the other two values from the two
    // ShowProgressDialog calls.
    EXPECT_EQ(ui.progressVisible, (std::vector<bool>{false, true, false}));
    // While the window is shown it keeps the screen painted and the other
    // windows from input itself: only the advance without it pumps.
    EXPECT_EQ(skin.pumps, (std::vector<bool>{true}));
    // Position 2 was sent after the window was hidden, so a hidden window still takes its
    // position.
    EXPECT_EQ(frame.GetProgressDlg()->GetPosition(), 2);
}

TEST_F(ProgressAndAbout, TheAboutBoxTextsFollowTheLanguage) {
    struct Case {
        const wchar_t* language;
        std::wstring version;
        const wchar_t* button;
    } cases[] = {{L"NL", L"Versie " + GetProgramVersion(), L"Log Ophalen"},
                 {L"FR", L"Version " + GetProgramVersion(), L"Obtenir Log"},
                 {L"EN", L"Version " + GetProgramVersion(), L"Get Log"},
                 {L"DE", L"Versie", L"Log Ophalen"}};
    // DE has no texts of its own: it gets the Dutch button and a bare "Versie" without the number.
    for (const Case& c : cases) {
        SetLanguage(c.language);
        AboutDlg about;
        about.OnInitDialog();
        EXPECT_EQ(about.GetVersionText(), c.version) << c.language;
        EXPECT_EQ(about.GetLogButtonText(), c.button) << c.language;
        EXPECT_FALSE(about.GetHelpText().empty());
    }
}

TEST_F(ProgressAndAbout, GettingTheLogCopiesItOverAnOldCopyAndTellsWhatToDo) {
    SetLanguage(L"EN");
    testing_support::TempDir target;
    testing_support::WriteBytes(AboutDlg::LogPath(), "entry\r\n");
    testing_support::WriteBytes(target.Path() / "QuorvantelixLog.txt", "old");
    AboutDlg about;

    ui.folderChoices.push_back(std::nullopt);
    about.OnGetLog();
    EXPECT_TRUE(ui.Messages().empty()) << "a cancelled choice does nothing";

    ui.folderChoices.push_back(platform::FromPath(target.Path()));
    about.OnGetLog();
    EXPECT_EQ(testing_support::ReadBytes(target.Path() / "QuorvantelixLog.txt"), "entry\r\n");
    ASSERT_EQ(ui.Messages().size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(ui.Messages()[0].rfind(L"Please mail QuorvantelixLog.txt", 0), 0u) << ui.Messages()[0];

    // Without a log there is nothing to copy, and the message is shown all the same.
    fs::remove(AboutDlg::LogPath());
    // The copy made by the previous call has to go too, or the check below would find that one.
    fs::remove(target.Path() / "QuorvantelixLog.txt");
    ui.folderChoices.push_back(platform::FromPath(target.Path()));
    about.OnGetLog();
    EXPECT_FALSE(fs::exists(target.Path() / "QuorvantelixLog.txt"));
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1], ui.Messages()[0]);
}

TEST_F(ProgressAndAbout, AFailedCopyShowsTheCopyErrorNotSuccess) {
    SetLanguage(L"EN");
    testing_support::WriteBytes(AboutDlg::LogPath(), "entry\r\n");
    ui.folderChoices.push_back(platform::FromPath(home.Root() / "no such folder"));
    AboutDlg about;
    about.OnGetLog();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].rfind(L"Failed to copy the file.", 0), 0u) << ui.Messages()[0];
    EXPECT_EQ(testing_support::ReadBytes(AboutDlg::LogPath()), "entry\r\n") << "nothing was logged";
}

} // namespace
} // namespace app_tests

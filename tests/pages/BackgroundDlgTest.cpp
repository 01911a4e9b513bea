/*
 * Drives the dialog that lets a user pick one page of a PDF and saves it as a bitmap. The order of
 * calls is SetFiles, then OnInitDialog, then paging or OnSelectPage. Each test gets its own
 * temporary folder with a two-page PDF, and results are read from the dialog's controls or from
 * the saved file.
 */
#include "pages/BackgroundDlg.h"

#include "platform/Picture.h"
#include "support/TestHome.h"
#include "support/TestPdf.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;
using testing_support::WriteTwoPagePdf;

// Member order matters: the two paths are built from dir, so dir must be declared before them.
// Destruction runs in reverse, so the dialog goes before the folder does.
class BackgroundDlgTest : public ::testing::Test {
protected:
    void SetUp() override { WriteTwoPagePdf(pdf); }
    testing_support::TestHome home;
    TempDir dir;
    std::filesystem::path pdf = dir.Path() / "plattegrond.pdf";
    std::filesystem::path target = dir.Path() / "Background_Gelijkvloers.bmp";
    BackgroundDlg dialog;
};

TEST_F(BackgroundDlgTest, StepsThroughThePagesWithinTheFile) {
    dialog.SetFiles(pdf.wstring(), target.wstring());
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.Text(BackgroundDlg::kCaption), L"Select PDF Page");
    EXPECT_EQ(dialog.Text(BackgroundDlg::kCancelButton), L"Cancel");
    struct Step {
        void (BackgroundDlg::*action)();
        std::int32_t page;
        bool previous;
        bool next;
    };
    // The rows run in sequence on one dialog, each starting from the page the previous one left.
    // Rows one and three push past the first and last page and must stay at 0 and 1.
    const Step steps[] = {
        {&BackgroundDlg::OnPreviousPage, 0, false, true},
        {&BackgroundDlg::OnNextPage, 1, true, false},
        {&BackgroundDlg::OnNextPage, 1, true, false},
        {&BackgroundDlg::OnPreviousPage, 0, false, true},
    };
    for (const Step& s : steps) {
        (dialog.*s.action)();
        EXPECT_EQ(dialog.PageIndex(), s.page);
        EXPECT_EQ(dialog.IsEnabled(BackgroundDlg::kPreviousButton), s.previous);
        EXPECT_EQ(dialog.IsEnabled(BackgroundDlg::kNextButton), s.next);
    }
    // The index counts from 0 but the text from 1, so index 0 of two pages reads "1 / 2".
    EXPECT_EQ(dialog.Text(BackgroundDlg::kPageText), L"1 / 2");
}

TEST_F(BackgroundDlgTest, TheChosenPageIsSavedFittedAndCentredOnWhite) {
    dialog.SetFiles(pdf.wstring(), target.wstring());
    ASSERT_TRUE(dialog.OnInitDialog());
    ASSERT_TRUE(dialog.OnSelectPage());
    const std::optional<platform::Bitmap> saved = platform::LoadPicture(target.wstring());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->Width(), 1400);
    ASSERT_EQ(saved->Height(), 800);
    // 200 x 100 points fit as 1400 x 700, 50 rows of white above and below.
    struct Pixel {
        std::int32_t x;
        std::int32_t y;
        platform::Colour colour;
    };
    // The scale is the smaller of 1400 / 200 = 7 and 800 / 100 = 8. Pixel (350, 400) is therefore
    // page point (350 / 7, (400 - 50) / 7) = (50, 50), and x 1050 is point 150 in the other half.
    // Rows 20 and 780 lie in the white bands 0 to 49 and 750 to 799.
    for (const Pixel p : {Pixel{350, 20, platform::kWhite}, Pixel{350, 400, platform::kBlack},
                          Pixel{1050, 400, platform::kWhite}, Pixel{350, 780, platform::kWhite}}) {
        EXPECT_EQ(saved->GetPixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
}

TEST_F(BackgroundDlgTest, AnUnreadableFileOpensNothingAndAFailedSaveKeepsTheOldTarget) {
    const std::filesystem::path fake = dir.Path() / "plan.PDF";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the dialog opens the file.
    std::ofstream(fake) << "%PDF-1.4 damaged";
    dialog.SetFiles(fake.wstring(), target.wstring());
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_FALSE(dialog.IsEnabled(BackgroundDlg::kSelectButton));

    const std::filesystem::path folderTarget = dir.Path() / "taken";
    // A directory occupies the target path, which makes the save fail. The same dialog is used
    // again after its failed start, so SetFiles must allow a new attempt.
    std::filesystem::create_directory(folderTarget);
    dialog.SetFiles(pdf.wstring(), folderTarget.wstring());
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_FALSE(dialog.OnSelectPage());
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget));
}

} // namespace

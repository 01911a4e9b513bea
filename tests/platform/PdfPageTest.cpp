/*
 * Checks page counts, page sizes and rendering on a two-page PDF that is written anew for each
 * test. The first page is 200 by 100 points with its left half black, the second is blank, so a
 * few sampled pixels show scale and position. Bad input must give an empty optional.
 */
#include "platform/PdfPage.h"

#include "support/TestHome.h"
#include "support/TestPdf.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TempDir;
using testing_support::WriteBytes;
using testing_support::WriteTwoPagePdf;

namespace {

// The path is built from the temporary folder, so the folder has to stay declared before it.
class PdfPageTest : public ::testing::Test {
protected:
    void SetUp() override { WriteTwoPagePdf(pdf); }
    TempDir dir;
    std::filesystem::path pdf = dir.Path() / "plattegrond.pdf";
};

} // namespace

TEST_F(PdfPageTest, CountsPagesAndSizes) {
    EXPECT_EQ(GetPdfPageCount(pdf.wstring()), 2);
    const auto size = GetPdfPageSize(pdf.wstring(), 0);
    ASSERT_TRUE(size.has_value());
    EXPECT_DOUBLE_EQ(size->widthPoints, 200.0);
    EXPECT_DOUBLE_EQ(size->heightPoints, 100.0);
    EXPECT_DOUBLE_EQ(GetPdfPageSize(pdf.wstring(), 1)->widthPoints, 100.0);
}

TEST_F(PdfPageTest, RendersAPageOnWhiteAtAPixelSize) {
    // Two pixels per point put the black edge at x = 200. The samples at 198 and 202 stay clear of
    // the edge itself, where a renderer may blend colours.
    const auto page = RenderPdfPage(pdf.wstring(), 0, 400, 200);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->Width(), 400);
    EXPECT_EQ(page->Height(), 200);
    EXPECT_EQ(page->GetPixel(100, 100), kBlack);
    EXPECT_EQ(page->GetPixel(300, 100), kWhite);
    EXPECT_EQ(page->GetPixel(198, 10), kBlack);
    EXPECT_EQ(page->GetPixel(202, 10), kWhite);

    const auto blank = RenderPdfPage(pdf.wstring(), 1, 50, 50);
    ASSERT_TRUE(blank.has_value());
    EXPECT_EQ(blank->GetPixel(25, 25), kWhite);
}

TEST_F(PdfPageTest, RendersAtAResolution) {
    // A point is 1/72 inch, so 36 dpi halves the page: 200 x 36 / 72 = 100 pixels wide and 50
    // high.
    const auto page = RenderPdfPageAtDpi(pdf.wstring(), 0, 36.0);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->Width(), 100);
    EXPECT_EQ(page->Height(), 50);
    EXPECT_EQ(page->GetPixel(20, 20), kBlack);
    EXPECT_EQ(page->GetPixel(80, 20), kWhite);
}

TEST_F(PdfPageTest, FailsForBadPagesSizesAndFiles) {
    // Pages count from zero, so 2 is the first index past the end.
    EXPECT_FALSE(RenderPdfPage(pdf.wstring(), 2, 10, 10).has_value());
    EXPECT_FALSE(RenderPdfPage(pdf.wstring(), -1, 10, 10).has_value());
    EXPECT_FALSE(RenderPdfPage(pdf.wstring(), 0, 0, 10).has_value());
    EXPECT_FALSE(RenderPdfPageAtDpi(pdf.wstring(), 0, 0.0).has_value());
    EXPECT_FALSE(GetPdfPageSize(pdf.wstring(), 5).has_value());

    EXPECT_FALSE(GetPdfPageCount((dir.Path() / "missing.pdf").wstring()).has_value());
    WriteBytes(dir.Path() / "broken.pdf", "%PDF-1.4\nnot really\n");
    EXPECT_FALSE(GetPdfPageCount((dir.Path() / "broken.pdf").wstring()).has_value());
    EXPECT_FALSE(RenderPdfPage((dir.Path() / "broken.pdf").wstring(), 0, 10, 10).has_value());
}

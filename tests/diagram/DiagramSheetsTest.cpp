/*
 * Checks how the diagram manager keeps its list of sheets, without running a generation. Sheets
 * are added by prefix and index, then found, ordered, cleared or framed, and the tests read back
 * names, page numbers, pixels and the menus sent to the frame. Page numbers are positions in the
 * list, so ordering changes them and the deferred texts have to move along.
 */
#include "DiagramFixture.h"

namespace {

using SheetsTest = DiagramTest;

TEST_F(SheetsTest, SheetsAreFoundByTheirExactPrefixAndTheFiftyFirstIsRefusedEveryTime) {
    EXPECT_EQ(manager.AddSheet(L"A", 0, false), 0);
    EXPECT_EQ(manager.AddSheet(L"AB", 0, false), 1);
    // The index counts from zero and the name from one, so index 1 gives A_2; the returned value
    // is the page's place in the list.
    EXPECT_EQ(manager.AddSheet(L"A", 1, false), 2);
    EXPECT_EQ(SheetNames(), (std::vector<std::wstring>{L"A_1", L"AB_1", L"A_2"}));
    // Returns the last sheet of the prefix, A_2 at 2, and does not take AB_1 for a sheet of A.
    EXPECT_EQ(manager.FindOrAddSheet(L"A", false), 2);
    EXPECT_EQ(manager.FindOrAddSheet(L"B", true), 3);
    EXPECT_EQ(manager.GetPageName(3), L"B_1");
    // A new sheet starts with its column and its bottom row both ending at 60.
    EXPECT_EQ(manager.ColumnEnd(3), 60);
    EXPECT_EQ(manager.BottomRowEnd(3), 60);

    while (manager.PageCount() < EendraadschemaManager::kSheetLimit) {
        manager.AddSheet(L"X", manager.PageCount(), false);
    }
    EXPECT_EQ(manager.AddSheet(L"X", 99, false), -1);
    EXPECT_EQ(manager.FindOrAddSheet(L"Y", false), -1);
    // Both refusals give notice 2, also the one that came through FindOrAddSheet.
    EXPECT_EQ(Notices(), (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(manager.PageCount(), 50);
}

TEST_F(SheetsTest, OrderingPutsFlaggedSheetsLastAndGroupsPrefixesWithTheirTexts) {
    manager.AddSheet(L"A", 0, false);
    manager.AddSheet(L"S", 0, true);
    manager.AddSheet(L"B", 0, false);
    manager.AddSheet(L"A", 1, false);
    for (std::int32_t sheet = 0; sheet < 4; ++sheet) {
        // Each text is its sheet's own name, so a text left on the old page number shows up below:
        // A_2 moves from page 3 to 1 and S_1 from 1 to 3.
        AddDeferredText(0, 0, 0.0, false, manager.GetPageName(sheet), sheet, -1, -1, 0);
    }
    manager.OrderSheets();
    const std::vector<std::wstring> order{L"A_1", L"A_2", L"B_1", L"S_1"};
    EXPECT_EQ(SheetNames(), order);
    EXPECT_EQ(manager.MainSheetCount(), 3);
    for (std::int32_t sheet = 0; sheet < 4; ++sheet) {
        EXPECT_EQ(TextsOn(sheet), (std::vector<std::wstring>{order[static_cast<std::size_t>(sheet)]}));
    }
    // Adding four sheets sent no menu; ordering them sent the single one.
    ASSERT_EQ(frame.sheetMenus.size(), 1u);
    EXPECT_EQ(frame.sheetMenus.back(), order);
}

TEST_F(SheetsTest, ClearingWithoutSheetsChangesNothingAndWithSheetsDropsThemAndTheirPositions) {
    // A marker on the work surface that shows whether clearing has wiped it.
    manager.GetWorkDC()->SetPixel(5, 5, platform::kBlack);
    manager.ClearPages(true);
    EXPECT_EQ(manager.GetWorkBitmap().GetPixel(5, 5), platform::kBlack);
    EXPECT_TRUE(frame.sheetMenus.empty());

    manager.AddSheet(L"K1", 0, false);
    Meter().AddPosition({1, 1}, 5, 5);
    Meter().OffsetPositions(0, 0, L"K1_1");
    manager.ClearPages(true);
    EXPECT_FALSE(manager.HasPages());
    EXPECT_EQ(manager.GetWorkBitmap().GetPixel(5, 5), platform::kWhite);
    EXPECT_TRUE(Meter().GetPositionRects().empty());
    EXPECT_EQ(frame.sheetMenus.size(), 1u);
    // The work area returns to an empty rectangle at 200, 600.
    EXPECT_EQ(manager.WorkArea(), (platform::Rect{200, 600, 200, 600}));
}

TEST_F(SheetsTest, FramesAreTwoPixelsLightGreyInsideTheSheetAndLeaveABlackPen) {
    const std::int32_t sheet = manager.AddSheet(L"K1", 0, false);
    manager.DrawSheetFrames();
    const platform::Bitmap& bitmap = *manager.GetPageBitmap(sheet);
    const platform::Colour grey = platform::Rgb(224, 224, 235);
    EXPECT_EQ(bitmap.GetPixel(15, 400), grey);
    EXPECT_EQ(bitmap.GetPixel(1415, 400), grey);
    EXPECT_EQ(bitmap.GetPixel(700, 815), grey);
    EXPECT_EQ(bitmap.GetPixel(700, 400), platform::kWhite);
    // The line is drawn without selecting a pen, so it takes the one DrawSheetFrames left behind.
    platform::DeviceContext& dc = *manager.GetPageDC(sheet);
    dc.MoveTo(100, 100);
    dc.LineTo(110, 100);
    EXPECT_EQ(bitmap.GetPixel(105, 100), platform::kBlack);
}

} // namespace

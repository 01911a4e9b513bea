/*
 * Checks single steps by which a block drawn on the work surface reaches a sheet: choosing its
 * place, growing the sheet, continuing on another one and joining the pieces with a line. Most
 * tests mark the block with DrawBlock, commit it and compare the position, sheet and column end
 * that come back. Two others check the lookup of circuits in use and the sharing of filed
 * positions between the channels of a module. Generate is never called, so sheets are added by
 * hand.
 */
#include "DiagramFixture.h"

namespace {

// Starts every test with the sheet K1_1 at index 0. The height is set before the sheet is added.
class CommitTest : public DiagramTest {
protected:
    CommitTest() {
        manager.SetRequiredHeight(830);
        sheet = manager.AddSheet(L"K1", 0, false);
    }
    // A 100 x 100 block standing on the anchor, a black line across it.
    void DrawBlock() {
        manager.SetWorkArea({200, 500, 300, 600});
        manager.GetWorkDC()->MoveTo(200, 550);
        manager.GetWorkDC()->LineTo(300, 550);
    }
    std::int32_t sheet = -1;
};

TEST_F(CommitTest, ABlockReachingTheRightMarginFitsAndOnePixelMoreStartsANewColumnOrSheet) {
    struct Case {
        std::int32_t x;
        std::int32_t columnEnd;
        std::int32_t baseY;
        platform::Point placed;
        std::wstring sheetName;
        std::int32_t columnEndAfter;
    } cases[] = {
        {1310, 60, 700, {1310, 500}, L"K1_1", 1410}, // right end exactly width - 20
        {1311, 60, 700, {60, 580}, L"K1_1", 160},    // a new column on the same sheet
        {1311, 1350, 700, {60, 580}, L"K1_2", 160},  // no room left: the next sheet
        {1310, 60, 768, {1310, 500}, L"K1_1", 60},   // the bottom row moves no column end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 10000 + c.columnEnd);
        // Drops the sheets of the previous case, so that each case begins with K1_1 again.
        manager.ClearPages(true);
        manager.SetRequiredHeight(830);
        std::int32_t target = manager.AddSheet(L"K1", 0, false);
        manager.SetColumnEnd(target, c.columnEnd);
        DrawBlock();
        platform::Point position{c.x, 500};
        // Position and target are changed by the call: they come back as the place and the sheet
        // actually used.
        EXPECT_EQ(manager.CommitWorkArea(position, c.baseY, false, false, false, L"", false, target), 1);
        EXPECT_EQ(position, c.placed);
        EXPECT_EQ(manager.GetPageName(target), c.sheetName);
        EXPECT_EQ(manager.ColumnEnd(target), c.columnEndAfter);
        // The block was ANDed on; the work surface is white again.
        EXPECT_EQ(manager.GetPageBitmap(target)->GetPixel(c.placed.x + 50, c.placed.y + 50), platform::kBlack);
        EXPECT_EQ(manager.GetWorkBitmap().GetPixel(250, 550), platform::kWhite);
    }
}

TEST_F(CommitTest, ABlockAboveTheSheetGrowsItProportionallyWithTheLevelWarningOnce) {
    DrawBlock();
    platform::Point position{400, -40};
    // The result is the height now needed, 890, instead of 1. The width follows in proportion,
    // 1430 * 890 / 830 = 1533 rounded down, while the working height stays 830.
    EXPECT_EQ(manager.CommitWorkArea(position, 700, true, false, false, L"K1:A", false, sheet), 890);
    EXPECT_EQ(manager.GetWorkingSize(), (platform::Size{1533, 830}));
    // Had the block been put on the sheet, its line would lie at (400 + 50, -40 + 50). White shows
    // that nothing was drawn.
    EXPECT_EQ(manager.GetPageBitmap(sheet)->GetPixel(450, 10), platform::kWhite);
    position = {400, -40};
    manager.CommitWorkArea(position, 700, true, false, false, L"K1:A", false, sheet);
    EXPECT_EQ(Notices(), (std::vector<std::int32_t>{3}));
}

TEST_F(CommitTest, ATooHighBlockWithoutCircuitFirstTriesAFreshColumnBelow) {
    DrawBlock();
    platform::Point position{400, 10};
    // With an empty circuit name the block is moved to a column lower down, and the call gives 1
    // without any notice.
    EXPECT_EQ(manager.CommitWorkArea(position, 700, true, false, false, L"", false, sheet), 1);
    EXPECT_EQ(position, (platform::Point{90, 580}));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(CommitTest, TheContinuationOfAPrefixIsTheNumberAfterItsLastSheet) {
    manager.ClearPages(true);
    manager.AddSheet(L"K", 0, false);
    manager.AddSheet(L"K", 2, false); // K_3 is the last K sheet
    // At 1400 there is no room for another 100 before 1410, so K_3 cannot take the block and a new
    // sheet is needed.
    manager.SetColumnEnd(1, 1400);
    DrawBlock();
    const std::int32_t next = manager.FindContinuationSheet(L"K", 0, L"", false, false);
    EXPECT_EQ(manager.GetPageName(next), L"K_4");
    // A prefix without sheets starts at number 1, and the index 3 shows that K_4 was really added
    // as page 2.
    EXPECT_EQ(manager.FindContinuationSheet(L"Z", 0, L"", false, false), 3);
    EXPECT_EQ(manager.GetPageName(3), L"Z_1");
}

TEST_F(CommitTest, ACircuitIsInUseWhenAComponentAnywhereCarriesItsReference) {
    CProtectObject& device = boxes.front().ProtectionDevices().front();
    // The breaker itself is named K1:A, yet that does not count as use.
    EXPECT_FALSE(manager.IsCircuitInUse(L"K1:A"));
    AddPlug(100, L"K1:A3", device);
    EXPECT_TRUE(manager.IsCircuitInUse(L"K1:A"));
    // The outlet's number is not part of the circuit: K1:A3 makes K1:A used, but is no circuit of
    // its own.
    EXPECT_FALSE(manager.IsCircuitInUse(L"K1:A3"));
}

} // namespace

namespace {

TEST_F(CommitTest, APieceOnALaterSheetOfTheBoxIsJoinedAcrossTheSheetsBetween) {
    manager.AddSheet(L"K1", 1, false);
    manager.AddSheet(L"K1", 2, false);
    platform::Point pen{300, 500};
    std::int32_t lastTop = -1;
    std::int32_t previous = 0;
    manager.ResetWorkArea();
    // Draws the line at height 500 from the pen to the right limit of sheet 0, across all of sheet
    // 1 and up to x 100 on sheet 2. Pen, last top and previous sheet then move on to the new
    // piece.
    manager.ConnectCommittedPiece(pen, lastTop, previous, 2, 500, {100, 450}, {100, 450});
    EXPECT_EQ(manager.GetPageBitmap(0)->GetPixel(1000, 500), platform::kBlack);
    EXPECT_EQ(manager.GetPageBitmap(0)->GetPixel(1411, 500), platform::kWhite);
    EXPECT_EQ(manager.GetPageBitmap(1)->GetPixel(20, 500), platform::kBlack);
    EXPECT_EQ(manager.GetPageBitmap(1)->GetPixel(1400, 500), platform::kBlack);
    EXPECT_EQ(manager.GetPageBitmap(2)->GetPixel(50, 500), platform::kBlack);
    EXPECT_EQ(manager.GetPageBitmap(2)->GetPixel(150, 500), platform::kWhite);
    EXPECT_EQ(manager.ColumnEnd(0), 1410);
    EXPECT_EQ(manager.ColumnEnd(1), 1410);
    EXPECT_EQ(pen, (platform::Point{100, 500}));
    EXPECT_EQ(lastTop, 450);
    EXPECT_EQ(previous, 2);
}

TEST_F(CommitTest, AModuleOfSeveralChannelsSharesItsPositionsWithItsTwinsOnly) {
    selvPages.emplace_back();
    selvPages.back().Load(frame.name, L"D1");
    auto add = [&](std::int32_t id, const std::wstring& designation) -> SELVElement& {
        SELVElement& module = Set(selvPages.back().Modules().emplace_back(), id, 645, L"Schakelmodule", designation);
        // All three modules get the same list, so only the designation tells the third one, D1:2,
        // from the twins.
        module.SetChannelList(L"50_51_", false);
        module.SetPageIndex(0);
        return module;
    };
    SELVElement& first = add(50, L"D1:1");
    SELVElement& twin = add(51, L"D1:1");
    SELVElement& other = add(52, L"D1:2");
    first.AddPosition({10, 10}, 5, 5);
    first.OffsetPositions(0, 0, L"D1_1");
    manager.SharePositionsWithTwinModules(first);
    EXPECT_EQ(twin.GetPositionRects(), first.GetPositionRects());
    EXPECT_EQ(twin.GetPositionSheets(), (std::vector<std::wstring>{L"D1_1"}));
    EXPECT_TRUE(other.GetPositionRects().empty());
    other.SetChannelList(L"52_", false);
    other.AddPosition({10, 10}, 5, 5);
    manager.SharePositionsWithTwinModules(other); // a single channel shares nothing
    EXPECT_EQ(first.GetPositionRects().size(), 1u);
}

} // namespace

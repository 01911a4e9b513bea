/*
 * Prints into bitmaps and reads back pixels and coordinates to check how the circuit list is split
 * over sheets, how the cut line is drawn and how diagram positions are scaled. Drawing queues
 * texts in a list that outlives a single test, so the tests empty it before they count or fill it,
 * and the fixture empties it again at the end.
 */
#include "view/ChainFixture.h"

#include "common/DeferredText.h"

#include <gtest/gtest.h>

namespace {

constexpr platform::Colour kGrey = platform::Rgb(200, 200, 200);

class ViewCircuitListPrintTest : public ChainFixture {
protected:
    ViewCircuitListPrintTest() { view.OnInitialUpdate(1450, 850); }
    ~ViewCircuitListPrintTest() override { ClearDeferredTexts(); }
};

TEST_F(ViewCircuitListPrintTest, ThePrintedListTakesAsManySheetsAsItsRowsNeed) {
    for (std::int32_t i = 0; i < 30; ++i) {
        Device(k2(), 600 + i, 432, L"K2:C" + std::to_wstring(i), L"20_");
    }
    ClearCurrentPageIndices();
    // The index counts tables, then designs, then boxes, so one past the first box selects the
    // list of K2, which holds the 30 devices.
    CurrentPageIndices[kCurrentTable] =
        static_cast<std::int32_t>(view.TablePages.size() + view.OntwerpPages.size()) + 1;
    // This pass fills CircuitListItems; the texts it queues are dropped below, so the later check
    // for an empty queue concerns the print alone.
    view.DrawCircuitListLayer(view.CompositionDC);
    ASSERT_EQ(view.CircuitListItems.size(), 30u);
    ClearDeferredTexts();

    // 165 units a row: 16 rows fill a sheet 2800 high, the other 14 go on a second one.
    platform::Bitmap first(2000, 2800, platform::kWhite);
    view.PrintQueue.clear();
    // The caller supplies the first sheet and the renderer appends the others to the queue.
    view.PrintQueue.push_back(&first);
    platform::DeviceContext dc(first);
    view.RenderCircuitListForPrint({0, 0, 2000, 2800}, dc);
    ASSERT_EQ(view.PrintQueue.size(), 2u);
    EXPECT_EQ(view.PrintQueue[0], &first);
    const platform::Bitmap& second = *view.PrintQueue[1];
    EXPECT_TRUE(DeferredTexts().empty()) << "every sheet drew its queued texts";
    const std::int32_t divider = view.CircuitListTextLeft;
    EXPECT_GT(divider, 9);
    for (const platform::Bitmap* sheet : {static_cast<const platform::Bitmap*>(&first), &second}) {
        EXPECT_EQ(sheet->GetPixel(1000, 0), platform::kBlack) << "the top edge";
        EXPECT_EQ(sheet->GetPixel(divider, 100), platform::kBlack) << "the divider";
    }
    // The left edge runs down to the last row: 16 rows on the first sheet, 14 on the second.
    EXPECT_EQ(first.GetPixel(0, 2500), platform::kBlack);
    // Fourteen rows of 165 end at 2310, so the edge is there at 2200 and gone at 2500; sixteen end
    // at 2640.
    EXPECT_EQ(second.GetPixel(0, 2200), platform::kBlack);
    EXPECT_EQ(second.GetPixel(0, 2500), platform::kWhite);
}

TEST_F(ViewCircuitListPrintTest, TheCutLineIsLightGreyScissorsAndADashToTheRight) {
    platform::Bitmap sheet(600, 200, platform::kWhite);
    platform::DeviceContext dc(sheet);
    view.DrawCutLine(100, 500, dc, 100);
    EXPECT_EQ(sheet.GetPixel(150, 100), kGrey) << "where the blades cross";
    EXPECT_EQ(sheet.GetPixel(110, 120), kGrey) << "a blade";
    EXPECT_EQ(sheet.GetPixel(100, 125), kGrey) << "a handle's start";
    EXPECT_EQ(sheet.GetPixel(90, 100), platform::kWhite);
    EXPECT_EQ(sheet.GetPixel(550, 100), platform::kWhite) << "the dash ends at right";
    // The grey pen must not stay selected for whatever is drawn next.
    EXPECT_EQ(dc.GetPen().colour, platform::kBlack);
}

TEST_F(ViewCircuitListPrintTest, DiagramPositionsAndTheDiagramsTextsAreScaledTogether) {
    CProtectObject& device = k1().ProtectionDevices().front();
    device.AddPosition({100, 200}, 40, 60);
    device.OffsetPositions(0, 0, L"Eendraad 1");
    ClearDeferredTexts();
    DeferredTexts().push_back(DeferredText{.x = 100, .y = 200, .text = L"Q1", .height = 10, .label = L"Eendraad"});
    DeferredTexts().push_back(DeferredText{.x = 100, .y = 200, .text = L"B1", .height = 10, .label = L"Box"});
    view.ScaleDiagramPositions(0.5, 2.0);
    ASSERT_EQ(device.GetPositionRects().size(), 1u);
    // Size scales with place: 100 and 40 wide become 50 and 20, 200 and 60 high become 400 and
    // 120.
    EXPECT_EQ(device.GetPositionRects()[0], (platform::Rect{50, 400, 70, 520}));
    EXPECT_EQ(DeferredTexts()[0].x, 50);
    EXPECT_EQ(DeferredTexts()[0].y, 400);
    EXPECT_EQ(DeferredTexts()[1].x, 100) << "only the diagram's own texts";
    // Without sheets nothing is scaled.
    view.ScaleDiagramPositionsToSheet();
    EXPECT_EQ(DeferredTexts()[0].x, 50);
}

} // namespace

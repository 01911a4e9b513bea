#include "view/gui/ViewPrintHost.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewPrintHost, ThePrintersPixelsBecomeThePipelinesDeviceValues) {
    // A 300-dpi printer on A4 landscape, 30 and 40 pixels unprintable at the left and top.
    const CQuorvantelixView::PrinterMetrics m = ViewPrintHost::Metrics(-30, -40, 3508, 2480, 3448, 2400, 292);
    EXPECT_EQ(m.physicalWidth, 3508);
    EXPECT_EQ(m.physicalHeight, 2480);
    EXPECT_EQ(m.horzRes, 3448);
    EXPECT_EQ(m.vertRes, 2400);
    EXPECT_EQ(m.physicalOffsetX, 30);
    EXPECT_EQ(m.physicalOffsetY, 40);
    EXPECT_DOUBLE_EQ(m.horzSizeMm, 292.0);

    // The page lands centred on the paper, in coordinates of the printable page.
    CQuorvantelixView view;
    view.OnInitialUpdate(1450, 850);
    const CQuorvantelixView::PrintPlacement placed = view.PlacePrintedPage(m);
    EXPECT_EQ(placed.target.left + m.physicalOffsetX, (m.physicalWidth - placed.target.Width()) / 2);
    EXPECT_EQ(placed.target.top + m.physicalOffsetY, (m.physicalHeight - placed.target.Height()) / 2);
    EXPECT_EQ(placed.target.Width(), 3308);
    view.ClearProject(false);
}

} // namespace

/*
 * Checks the manager's off-screen page surface: there is no drawing context until the page is set
 * up, the surface then takes the size of the page rectangle, and clearing with sheets leaves it
 * white.
 */
#include "diagram/EendraadschemaManager.h"

#include <gtest/gtest.h>

namespace {

TEST(EendraadschemaManagerTest, TheSurfaceTakesThePageSizeAndClearingSheetsMakesItWhiteAgain) {
    std::list<SituatieSchemaData> plans;
    std::list<BoxData> boxes;
    std::list<SELVData> selvPages;
    EendraadschemaManager manager;
    EXPECT_EQ(manager.GetWorkDC(), nullptr);
    EXPECT_EQ(manager.GetZoomPercent(), 100);
    EXPECT_EQ(manager.GetScrollPosition(), (platform::Point{0, 0}));
    manager.SetupPageSurface(plans, boxes, selvPages, {15, 15, 1415, 815}, {0, 0, 1430, 830});
    EXPECT_EQ(manager.GetWorkingSize(), (platform::Size{1430, 830}));
    EXPECT_EQ(manager.GetFrameRect(), (platform::Rect{15, 15, 1415, 815}));
    ASSERT_NE(manager.GetWorkDC(), nullptr);
    EXPECT_FALSE(manager.HasPages());
    EXPECT_EQ(manager.PageCount(), 0);

    // Clearing with sheets makes a new white surface the context draws on.
    manager.AddSheet(L"K1", 0, false);
    manager.GetWorkDC()->FillRect({0, 0, 10, 10}, platform::Brush::Solid(platform::kBlack));
    manager.ClearPages(true);
    EXPECT_EQ(manager.GetWorkBitmap().GetPixel(5, 5), platform::kWhite);
    // GetWorkDC is asked for again after ClearPages, because a pointer kept from before could
    // belong to the old surface. The second black fill shows that the context draws on the new
    // one.
    manager.GetWorkDC()->FillRect({0, 0, 10, 10}, platform::Brush::Solid(platform::kBlack));
    EXPECT_EQ(manager.GetWorkBitmap().GetPixel(5, 5), platform::kBlack);
}

} // namespace

/*
 * Checks how the view fits a page into its window, first as pure arithmetic and then in painted
 * pixels. Both tests use an 800 by 500 area, so the rectangle expected in the first gives the
 * pixel positions probed in the second.
 */
#include "view/CQuorvantelixView.h"

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

TEST(CQuorvantelixViewTest, PageRectFitsThePageInsideTheMarginsAndCentresIt) {
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        Rect expected;
    };
    // The page keeps the proportions 1430 by 830. At 800 by 500 the width left is 780, so the
    // height is 780 * 830 / 1430, about 453, and the top is (500 - 453) / 2, cut to 23.
    const Case cases[] = {
        {"wide area: height has room left, page centred vertically", 800, 500, {10, 23, 790, 476}},
        {"tall area: page centred horizontally", 500, 800, {10, 260, 490, 539}},
        {"area of the page's own size plus margins", 1450, 850, {10, 10, 1440, 840}},
        {"no room inside the margins", 20, 300, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CQuorvantelixView::PageRect(c.width, c.height), c.expected) << c.name;
    }
}

TEST(CQuorvantelixViewTest, PaintShowsAWhitePageWithABlackFrameOnAGreySurround) {
    // The fill colour differs from white and black, so a surround left unpainted shows up.
    platform::Bitmap bitmap(800, 500, platform::Rgb(1, 2, 3));
    {
        platform::DeviceContext dc(bitmap);
        CQuorvantelixView view;
        view.OnPaint(dc, 800, 500);
    }
    // The page lies at (10, 23) - (790, 476), see above.
    const platform::Colour grey = bitmap.GetPixel(2, 2);
    EXPECT_NE(grey, platform::kWhite);
    EXPECT_NE(grey, platform::kBlack);
    EXPECT_NE(grey, platform::Rgb(1, 2, 3));
    struct Pixel {
        std::int32_t x;
        std::int32_t y;
        platform::Colour colour;
    };
    // Right and bottom are exclusive: column 789 is still frame, 790 already surround. White at
    // (11, 24) keeps the frame one pixel thick.
    const Pixel pixels[] = {
        {10, 23, platform::kBlack},
        {789, 23, platform::kBlack},
        {10, 475, platform::kBlack},
        {789, 475, platform::kBlack},
        {400, 23, platform::kBlack},
        {10, 250, platform::kBlack},
        {11, 24, platform::kWhite},
        {400, 250, platform::kWhite},
        {788, 474, platform::kWhite},
        {400, 22, grey},
        {400, 476, grey},
        {9, 250, grey},
        {790, 250, grey},
        {799, 499, grey},
    };
    for (const Pixel& p : pixels) {
        EXPECT_EQ(bitmap.GetPixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    }
}

} // namespace

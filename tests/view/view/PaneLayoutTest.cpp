#include "view/view/PaneLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneLayoutTest, AttributePaneWidthFollowsTheClientWidth) {
    struct Case {
        std::int32_t clientWidth;
        std::int32_t expected;
    };
    const Case cases[] = {
        {800, 200},  // narrow screens keep the fixed width
        {1450, 200}, // the limit itself is still narrow
        {1451, 400}, // just past it: at least 400, not 1
        {1850, 400}, // width - 1450 equals the minimum
        {2000, 550}, // beyond: the extra room goes to the pane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InitialAttributePaneWidth(c.clientWidth), c.expected) << "client width " << c.clientWidth;
    }
}

} // namespace

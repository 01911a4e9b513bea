/*
 * Compares two bitmaps and checks the boxes around their differing pixels, with a given number of
 * rows deciding when neighbouring boxes join.
 */
#include "platform/BitmapDifference.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

TEST(BitmapDifferenceTest, TheBoxesHoldEveryPixelThatDiffersAndNoRowThatDoesNot) {
    const Bitmap page(60, 40, kWhite);
    Bitmap changed = page;
    EXPECT_TRUE(DifferingBoxes(page, changed, 4).empty()) << "a copy is the same";
    changed.SetPixel(10, 5, kBlack);
    changed.SetPixel(30, 7, kBlack);
    changed.SetPixel(20, 30, kBlack);
    // Right and bottom edges are exclusive. Rows 5 and 7 share a box from x 10 to 31; row 30 is
    // too far below for a distance of 4, but not for 40.
    EXPECT_EQ(DifferingBoxes(page, changed, 4), (std::vector<Rect>{{10, 5, 31, 8}, {20, 30, 21, 31}}))
        << "rows close together make one box, rows far apart two";
    EXPECT_EQ(DifferingBoxes(page, changed, 40), (std::vector<Rect>{{10, 5, 31, 31}}));
    changed.SetPixel(30, 7, kWhite);
    changed.SetPixel(10, 5, kWhite);
    changed.SetPixel(20, 30, kWhite);
    EXPECT_TRUE(DifferingBoxes(page, changed, 4).empty()) << "pixels put back are the same again";
    EXPECT_EQ(DifferingBoxes(page, Bitmap(70, 40, kWhite), 4), (std::vector<Rect>{{0, 0, 70, 40}}))
        << "another size differs everywhere";
}

} // namespace

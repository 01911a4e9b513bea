/*
 * Checks the conversion of a bitmap into one memory block: a 40-byte header, room for a colour
 * table if a count is passed in, then 24-bit pixel rows. The tests read the block byte by byte, so
 * field positions, row padding and row order are all fixed. Empty bitmaps and negative counts must
 * give no block.
 */
#include "common/PackedDib.h"

#include <gtest/gtest.h>

namespace {

// Reads four bytes, lowest first. The top byte is cast before the shift because a value of 128 or
// more shifted by 24 does not fit a signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

TEST(PackedDibTest, HeaderAndRowSizes) {
    struct Case {
        std::int32_t width;
        std::int32_t height;
        std::uint32_t rowBytes;
    };
    // Rows are padded to whole 32-bit words.
    const Case cases[] = {{1, 1, 4}, {3, 2, 12}, {4, 1, 12}, {5, 3, 16}, {160, 50, 480}};
    for (const auto& c : cases) {
        platform::Bitmap bitmap(c.width, c.height);
        std::int32_t count = 0;
        auto block = BitmapToPackedDib(bitmap, count);
        ASSERT_TRUE(block) << c.width;
        EXPECT_EQ(count, 0) << "24 bits a pixel: no colour table";
        ASSERT_EQ(block->size(), 40 + c.rowBytes * c.height) << c.width;
        EXPECT_EQ(U32(*block, 0), 40u);
        EXPECT_EQ(U32(*block, 4), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(U32(*block, 8), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(U16(*block, 12), 1u);
        EXPECT_EQ(U16(*block, 14), 24u);
        EXPECT_EQ(U32(*block, 16), 0u);
        EXPECT_EQ(U32(*block, 20), c.rowBytes * c.height);
        for (std::size_t at = 24; at < 40; ++at) {
            EXPECT_EQ((*block)[at], 0) << at;
        }
    }
}

TEST(PackedDibTest, PixelsAreBlueGreenRedBottomRowFirst) {
    platform::Bitmap bitmap(2, 2, platform::kWhite);
    bitmap.SetPixel(0, 0, platform::Rgb(1, 2, 3));    // top left
    bitmap.SetPixel(1, 1, platform::Rgb(10, 20, 30)); // bottom right
    std::int32_t count = 0;
    auto block = BitmapToPackedDib(bitmap, count);
    ASSERT_TRUE(block);
    const std::vector<std::uint8_t> expected = {
        255, 255, 255, 30,  20,  10,  0, 0, // bottom row, padded to 8 bytes
        3,   2,   1,   255, 255, 255, 0, 0, // top row
    };
    EXPECT_EQ(std::vector<std::uint8_t>(block->begin() + 40, block->end()), expected);
}

TEST(PackedDibTest, PassedCountReservesATableAndEmptyBitmapsFail) {
    platform::Bitmap bitmap(1, 1, platform::kBlack);
    std::int32_t count = 2;
    auto block = BitmapToPackedDib(bitmap, count);
    ASSERT_TRUE(block);
    EXPECT_EQ(count, 2);
    // Two reserved table entries take 4 bytes each, and the single pixel's 3 bytes are padded to a
    // row of 4, so the block has 40 + 8 + 4 = 52 bytes.
    EXPECT_EQ(block->size(), 40u + 8u + 4u);

    std::int32_t zero = 0;
    EXPECT_FALSE(BitmapToPackedDib(platform::Bitmap(), zero));
    EXPECT_FALSE(BitmapToPackedDib(platform::Bitmap(0, 5), zero));
    std::int32_t negative = -1;
    EXPECT_FALSE(BitmapToPackedDib(bitmap, negative));
}

} // namespace

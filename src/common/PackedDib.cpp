/*
 * Builds the whole block in one allocation: the sizes are worked out first, the header is written
 * field by field, then the pixels from ToRgb are copied with the rows flipped and red and blue
 * swapped.
 */
#include "common/PackedDib.h"

#include <cstddef>

namespace {

constexpr std::size_t kHeaderBytes = 40;
constexpr std::int32_t kBitsPerPixel = 24;

// Stores the low byte first whatever the host's byte order; PutU32 relies on this for both halves.
void PutU16(std::vector<std::uint8_t>& block, std::size_t at, std::uint32_t value) {
    block[at] = static_cast<std::uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void PutU32(std::vector<std::uint8_t>& block, std::size_t at, std::uint32_t value) {
    PutU16(block, at, value & 0xFFFF);
    PutU16(block, at + 2, value >> 16);
}

} // namespace

std::optional<std::vector<std::uint8_t>> BitmapToPackedDib(const platform::Bitmap& bitmap, std::int32_t& colourCount) {
    // Tested before the sizes, where a negative count would convert to a huge unsigned value.
    if (bitmap.IsEmpty() || colourCount < 0) {
        return std::nullopt;
    }
    const std::int32_t width = bitmap.Width();
    const std::int32_t height = bitmap.Height();
    // Rows of whole 32-bit words.
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) * kBitsPerPixel + 31) & ~std::size_t{31}) / 8;
    // Width 5 takes 120 bits, rounded up to 128: 16 bytes a row, 1 of them padding.
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
    const std::size_t tableBytes = 4 * static_cast<std::size_t>(colourCount);

    // The zero fill supplies the table, the row padding and header bytes 24 to 39.
    std::vector<std::uint8_t> block(kHeaderBytes + tableBytes + imageBytes, 0);
    PutU32(block, 0, kHeaderBytes);
    PutU32(block, 4, static_cast<std::uint32_t>(width));
    // A positive height: the rows are stored bottom-up.
    PutU32(block, 8, static_cast<std::uint32_t>(height));
    PutU16(block, 12, 1);
    PutU16(block, 14, kBitsPerPixel);
    PutU32(block, 16, 0); // no compression
    PutU32(block, 20, static_cast<std::uint32_t>(imageBytes));

    const std::vector<std::uint8_t> rgb = bitmap.ToRgb();
    const std::size_t pixels = kHeaderBytes + tableBytes;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* source = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        // With height 3, source row 0 becomes stored row 2.
        std::uint8_t* target = block.data() + pixels + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (std::int32_t x = 0; x < width; ++x) {
            // Blue, green, red in the file's order.
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return block;
}

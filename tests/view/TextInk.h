#pragma once

// Where a colour was drawn on a bitmap: the box round every pixel of exactly
// that colour, for tests that draw texts with antialiasing off and tell them
// apart by colour.

#include "platform/Bitmap.h"
#include "platform/Region.h"

#include <algorithm>
#include <climits>

// Empty when no pixel has the colour; only the pixels within the rectangle
// count when one is given.
inline platform::Rect InkBox(const platform::Bitmap& bitmap, platform::Colour colour,
                             platform::Rect within = {0, 0, INT_MAX, INT_MAX}) {
    platform::Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::int32_t y = std::max(within.top, 0); y < std::min(within.bottom, bitmap.Height()); ++y) {
        for (std::int32_t x = std::max(within.left, 0); x < std::min(within.right, bitmap.Width()); ++x) {
            if (bitmap.GetPixel(x, y) == colour) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box.left == INT_MAX ? platform::Rect{} : box;
}

// Whether a text of that colour was drawn with its top-left corner at (x, y):
// some ink, none left of or above the point, and all of it within the
// height's reach below and right of it.
inline bool DrawnAt(const platform::Bitmap& bitmap, platform::Colour colour, std::int32_t x, std::int32_t y,
                    std::int32_t height) {
    const platform::Rect ink = InkBox(bitmap, colour);
    return !ink.IsEmpty() && ink.left >= x - 1 && ink.top >= y - 1 && ink.left <= x + height / 2 &&
           ink.top <= y + height / 2 && ink.bottom <= y + height + 2;
}

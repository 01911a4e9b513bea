#pragma once

// Where two pictures of one size differ, for a view that draws again only
// what changed since its last picture.

#include "platform/Bitmap.h"
#include "platform/Region.h"

#include <cstdint>
#include <vector>

namespace platform {

// Boxes that together hold every pixel in which the two bitmaps differ, none
// when they are equal: one box per run of rows that differ, from the leftmost
// to the rightmost pixel that differs in it; runs fewer than `gap` rows apart
// make one box. Bitmaps of different sizes differ everywhere: one box of the
// larger size.
std::vector<Rect> DifferingBoxes(const Bitmap& a, const Bitmap& b, std::int32_t gap);

} // namespace platform

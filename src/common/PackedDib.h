#pragma once

// A bitmap as one packed device-independent bitmap, the block the printing
// hands on: a 40-byte BITMAPINFOHEADER, the colour table (4 bytes an entry),
// then the pixel rows, bottom row first, each padded to a multiple of 4 bytes.

#include "platform/Bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

// The packed bitmap of `bitmap`, owned by the caller. The program's bitmaps
// hold 24 bits a pixel, which need no colour table: `colourCount` (callers pass
// 0) is left as it is and a table of that many zero entries is reserved. None
// for an empty bitmap or a negative count.
std::optional<std::vector<std::uint8_t>> BitmapToPackedDib(const platform::Bitmap& bitmap, std::int32_t& colourCount);

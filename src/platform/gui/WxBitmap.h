#pragma once

// Our bitmaps as the toolkit shows them, for skins that put a picture on a
// button or in a picture control.

#include "platform/Bitmap.h"

#include <wx/bitmap.h>

namespace platform::gui {

// A copy of the pixels; an empty bitmap gives an invalid wxBitmap.
wxBitmap ToWxBitmap(const Bitmap& bitmap);
// The same, stretched smoothly to the given size first.
wxBitmap ToWxBitmap(const Bitmap& bitmap, int width, int height);

} // namespace platform::gui

#pragma once

// The pictures of the ribbon: a tool's cursor bitmap, black on white, made
// transparent where it is white and fitted into the button's square; or a small
// glyph drawn for the commands that place nothing.

#include "app/RibbonModel.h"

#include <wx/bitmap.h>

// The picture at `size` by `size` pixels (32 for large buttons, 16 for small
// ones and menu items); an invalid bitmap for an element without a picture.
wxBitmap RibbonIcon(const RibbonImage& image, int size);

#pragma once

// The pictures of the ribbon: a tool's cursor bitmap, black on white, made
// transparent where it is white and fitted into the button's square; or a small
// glyph drawn for the commands that place nothing.

#include "app/RibbonModel.h"

#include <wx/bitmap.h>

#include <wx/colour.h>

// The picture at `size` by `size` pixels (32 for large buttons, 16 for small
// ones and menu items); an invalid bitmap for an element without a picture.
// With an `ink`, as under a dark theme, where they would not stand out from
// the ribbon, the picture's dark strokes (black or dark grey, without a
// colour of their own) are drawn in it, and a colour that does not stand out
// from the `ground` (the ribbon's background) by 3:1 is made lighter.
wxBitmap RibbonIcon(const RibbonImage& image, int size, const wxColour& ink = wxNullColour,
                    const wxColour& ground = wxNullColour);

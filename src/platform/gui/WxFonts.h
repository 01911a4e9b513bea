#pragma once

// Fonts sized by the height of their characters on the screen.

#include <wx/font.h>

namespace platform::gui {

// The font at the point size wxFont::SetPixelSize(wxSize(0, pixels)) gives
// it: the largest whose characters stand at most `pixels` high on the
// screen, the font's own size counting as its whole points. That search
// loads the font at some five trial sizes, each a few hundred microseconds
// of fontconfig and shaping; this one starts from the size the usual faces'
// proportions predict at the screen's resolution and tries the one or two
// sizes around it, the font's own only if the search comes to it.
wxFont FontOfCharHeight(const wxFont& font, int pixels);

} // namespace platform::gui

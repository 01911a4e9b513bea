#pragma once

// How the main window divides its client area between the attribute pane on
// the left and the drawing view on the right when it is first laid out.

#include <cstdint>

// The attribute pane's width for a client area of the given width: 200 pixels
// up to 1450 pixels, beyond that the larger of width - 1450 and 400, so that a
// wide screen gives the extra room to the attribute pane but never less than 400.
std::int32_t InitialAttributePaneWidth(std::int32_t clientWidth);

// The attribute pane never gets narrower than this.
inline constexpr std::int32_t kMinimumPaneWidth = 10;

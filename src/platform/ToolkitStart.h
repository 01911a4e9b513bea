#pragma once

// What the toolkit is told before it starts, from what the program needs of
// it. The program draws with cairo alone, so GTK need not look for OpenGL as
// it opens the display: that look loads the system's OpenGL libraries, and
// where the only driver is Mesa's software one (a virtual display, a machine
// without a graphics driver) LLVM with it, some 48 MB of resident memory and
// part of the start. A setting the desktop made itself is kept.

#include "platform/TextMeasurer.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Before the toolkit starts.
void PrepareToolkitStart();

// The font map of this thread, made before the toolkit starts. The first font
// map the program makes starts reading the font settings and caches on a
// thread of its own, and the first text measured waits until they are read;
// made before the toolkit opens the display and loads its theme, the map
// has them read by the time the window measures its first text. It is the
// map the toolkit and the drawing would have made on that first text.
void StartFontMap();
// Waits until that thread has read the settings, if it was started: before
// the program changes its environment or its locale, which the thread reads.
// Waits for the thread of StartTextFontMeasures too.
void FinishFontMap();

// Once the toolkit has started and the program's language is set: measures,
// on a thread of its own, what the program's text font, regular and bold,
// needs measured once before a text in it can be sized by its cell height,
// and then the texts given, which are measured, not drawn, in their fonts.
// Each measure loads its font at a size this thread would not draw in; the
// window is made meanwhile.
void StartTextFontMeasures(std::vector<std::pair<std::wstring, Font>> texts);

// The environment of a program this one starts, without what
// PrepareToolkitStart put in: the other program finds the desktop's own.
void RemoveToolkitStartSettings(std::vector<std::string>& environment);

} // namespace platform

#pragma once

// A program's start as the screen sees it: the time from its start until the
// X server is first told of drawing into a large window it mapped (its main
// window, drawn for the first time), and its resident memory at that moment.
// The X display is the one DISPLAY names.

#include <optional>
#include <string>

namespace first_paint {

struct Start {
    double seconds = 0;
    double residentBytes = 0;
};

// Starts the program with the environment of this process, waits for its
// first paint (at most a minute), then ends it with SIGTERM and waits for it;
// nullopt when no window of it was drawn.
std::optional<Start> StartUntilFirstPaint(const std::string& program);

} // namespace first_paint

#pragma once

// The placing tools of the ribbon: every button (and drop-down item) whose
// command hands the drawing view a tool triple. A positive tool code is the
// kind id of the element placed, which is also its symbol's id; a negative one
// a special tool (-1 straight wall, -2 round wall, -3 text, -6 fixed
// construction, -7 closed run of walls, -8 solar panels, -10 free module). The
// cursor id names the bitmap the view makes its cursor from; for socket outlets
// it also gives the number of sockets. The variant is -1, or 0 (inner) and 1
// (outer) for the walls.

#include <cstdint>
#include <optional>
#include <vector>

struct ToolTriple {
    std::int32_t code = 0;
    std::int32_t cursor = 0;
    std::int32_t variant = -1;
    friend bool operator==(const ToolTriple&, const ToolTriple&) = default;
};

struct ToolCommand {
    std::int32_t commandId;
    ToolTriple tool;
};

// The 118 tool buttons, tab by tab.
const std::vector<ToolCommand>& ToolCommands();

// The tool a command starts, or nothing for a command that starts none.
std::optional<ToolTriple> FindToolCommand(std::int32_t commandId);

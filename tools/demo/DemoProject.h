#pragma once

// The Demo project the program ships: a small single-family house, made by
// working the editor itself as a user would (its commands, tools, mouse and
// attribute pane), so that every page is in the program's own current format
// and consistent as only the program makes it.

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// Makes the Demo in the user-data folder of the environment (QUORVANTELIX_HOME,
// which must be a fresh folder) and copies its page and settings files into
// `output`. The faults of the session (a message, an unanswered question or
// dialog, a step that changed nothing) come back in `faults`; the Demo is good
// only when there are none.
bool MakeDemoProject(const std::filesystem::path& output, std::vector<std::wstring>& faults);

} // namespace demo

#pragma once

// What the core asks of the application's main window, through the receiver
// of its messages. Without a main window (before it exists, in tests without
// one) the answers are "no project" and "nothing to close".

#include <string>

// The open project's name (its folder under the projects folder); empty while
// no project is open or when there is no main window.
std::wstring GetCurrentProjectName();

// Sends WM_CLOSE to the main window, synchronously: it closes the open project
// (saving it as any close does) and ends the program. Nothing happens when
// there is no main window.
void CloseMainWindow();

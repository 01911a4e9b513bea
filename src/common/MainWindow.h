#pragma once

// What the core asks of the application's main window, through the receiver
// of its messages. Without a main window (before it exists, in tests without
// one) the answers are "no project" and "nothing to close".

#include <string>

// The open project's name (its folder under the projects folder); empty while
// no project is open or when there is no main window. While a ScopedOpenProject lives,
// its name.
std::wstring GetCurrentProjectName();
// The name of the project the main window has open, whatever folder stands
// for it: the error log's entries stay with the installer's project, since a
// folder that stands in for it may be removed.
std::wstring GetMainWindowProjectName();

// While one lives, another project folder stands for the open project: every
// reader and writer of the open project's files (settings, installation data,
// pages) works in that folder. The open finishes an upgrade's working copy
// this way, with the very code that then opens the project.
class ScopedOpenProject {
public:
    explicit ScopedOpenProject(std::wstring projectName);
    ~ScopedOpenProject();
    ScopedOpenProject(const ScopedOpenProject&) = delete;
    ScopedOpenProject& operator=(const ScopedOpenProject&) = delete;

private:
    std::wstring previous_;
    bool hadPrevious_ = false;
};

// Sends WM_CLOSE to the main window, synchronously: it closes the open project
// (saving it as any close does) and ends the program. Nothing happens when
// there is no main window.
void CloseMainWindow();

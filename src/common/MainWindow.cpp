#include "common/MainWindow.h"

#include "platform/WindowMessages.h"

std::wstring GetCurrentProjectName() {
    platform::MainFrameMessages* frame = platform::MainFrame();
    return frame ? frame->GetCurrentProjectName() : std::wstring();
}

void CloseMainWindow() {
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->OnClose();
    }
}

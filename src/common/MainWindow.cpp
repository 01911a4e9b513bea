#include "common/MainWindow.h"

#include "platform/WindowMessages.h"

#include <optional>
#include <utility>

namespace {

std::optional<std::wstring>& StandIn() {
    static std::optional<std::wstring> name;
    return name;
}

} // namespace

std::wstring GetCurrentProjectName() {
    if (StandIn()) {
        return *StandIn();
    }
    return GetMainWindowProjectName();
}

std::wstring GetMainWindowProjectName() {
    platform::MainFrameMessages* frame = platform::MainFrame();
    return frame ? frame->GetCurrentProjectName() : std::wstring();
}

void CloseMainWindow() {
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->OnClose();
    }
}

ScopedOpenProject::ScopedOpenProject(std::wstring projectName) : hadPrevious_(StandIn().has_value()) {
    if (hadPrevious_) {
        // Saved so that nested scopes unwind in reverse order; the moved-from slot still holds a
        // value, which the assignment below overwrites.
        previous_ = std::move(*StandIn());
    }
    StandIn() = std::move(projectName);
}

ScopedOpenProject::~ScopedOpenProject() {
    if (hadPrevious_) {
        StandIn() = std::move(previous_);
    } else {
        StandIn().reset();
    }
}

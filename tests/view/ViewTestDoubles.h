#pragma once

// Recording stand-ins for what the drawing view talks to: its window, the
// main window and the attribute pane.

#include "platform/WindowMessages.h"
#include "view/CQuorvantelixView.h"

#include <string>
#include <vector>

namespace view_test {

class RecordingWindow : public ViewWindow {
public:
    void RepaintNow() override { ++repaints; }
    void MirrorScrollBars(platform::Size scrollSizes, platform::Point position, platform::Size) override {
        lastScrollSizes = scrollSizes;
        lastScrollPosition = position;
    }
    void StartTimer(std::int32_t periodMs) override { timerPeriods.push_back(periodMs); }

    int repaints = 0;
    platform::Size lastScrollSizes;
    platform::Point lastScrollPosition;
    std::vector<std::int32_t> timerPeriods;
};

// Answers the zoom request of a re-fit as the main window does: back to 100 %.
class RecordingFrame : public platform::MainFrameMessages {
public:
    void OnZoomStep(std::int32_t step) override {
        zoomSteps.push_back(step);
        if (step == 0 && view) {
            view->SetZoomPercent(100);
        }
    }
    void ActivateRibbonCategory(std::int32_t category) override { categories.push_back(category); }
    std::wstring GetCurrentProjectName() override { return projectName; }

    CQuorvantelixView* view = nullptr;
    std::vector<std::int32_t> zoomSteps;
    std::vector<std::int32_t> categories;
    std::wstring projectName;
};

class RecordingPane : public platform::AttributePaneMessages {
public:
    void ShowViewSelection() override { ++shown; }
    int shown = 0;
};

} // namespace view_test

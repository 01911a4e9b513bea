/*
 * Keeps what the view sends out in public counters, last values and lists, so that a test can
 * compare the calls and their order without a real window. The window and the pane only record,
 * while the frame can also call back into the view in the middle of a request. Nothing here resets
 * itself: a test that checks a later step has to clear the lists or compare with the earlier size.
 */
#pragma once

// Recording stand-ins for what the drawing view talks to: its window, the
// main window and the attribute pane.

#include "platform/WindowMessages.h"
#include "view/view/CQuorvantelixView.h"

#include <string>
#include <vector>

namespace view_test {

// Repaints are counted and timer periods listed, but the scroll values are overwritten by each
// call, so just the latest pair can be checked. StartTimer starts nothing; a test that needs a
// tick has to cause it itself.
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
        // The step is recorded before the view is called, so it stands in the list even if
        // SetZoomPercent leads to further messages. Other steps are recorded without changing the
        // zoom, and without a view step 0 is too.
        if (step == 0 && view) {
            view->SetZoomPercent(100);
        }
    }
    void ActivateRibbonCategory(std::int32_t category) override { categories.push_back(category); }
    std::wstring GetCurrentProjectName() override { return projectName; }
    void ShowPageAttributes(const std::wstring& prefixWord, std::int32_t flag) override {
        // Word and flag are joined with one space, so the word "Plan" with flag 2 is recorded as
        // "Plan 2".
        pages.push_back(prefixWord + L" " + std::to_wstring(flag));
    }
    void SetCurrentSheetIndex(std::int32_t index) override { sheetIndexes.push_back(index); }
    // Every pane synchronisation ends here.
    void ActivateDrawingPane() override { ++activations; }

    // Not owned. The test sets it once the view exists, and the view must live as long as zoom
    // steps can arrive; while it is null the zoom stays as it was.
    CQuorvantelixView* view = nullptr;
    std::vector<std::int32_t> zoomSteps;
    std::vector<std::int32_t> categories;
    std::wstring projectName;
    std::vector<std::wstring> pages;
    std::vector<std::int32_t> sheetIndexes;
    int activations = 0;
};

// Records what the view has the pane show: the handler's name, then the
// scale where it takes one.
class RecordingPane : public platform::AttributePaneMessages {
public:
    void ShowDistributionBoxAttributes(BoxData&) override { calls.push_back(L"box"); }
    void ShowBoardDesignAttributes(OntwerpData&) override { calls.push_back(L"design"); }
    void ShowBoardComponentAttributes(CQuorvantelixDraw&) override { calls.push_back(L"design part"); }
    void ShowMultipleAttributes(std::int32_t scale, std::vector<CQuorvantelixDraw*>& elements) override {
        // Holds the scale and then the number of elements: three elements at scale 50 give
        // "multiple 50 3". The elements themselves are not kept, so a test cannot tell from this
        // entry which ones were shown.
        calls.push_back(L"multiple " + std::to_wstring(scale) + L" " + std::to_wstring(elements.size()));
    }
    void ShowWallAttributes(std::int32_t scale, CQuorvantelixDraw&) override {
        calls.push_back(L"wall " + std::to_wstring(scale));
    }
    void ShowRoomAttributes(std::wstring& row) override { calls.push_back(L"room " + row); }
    void ShowPlugAttributes(CQuorvantelixDraw&) override { calls.push_back(L"plug"); }
    void ShowMachineAttributes(CQuorvantelixDraw&) override { calls.push_back(L"machine"); }
    void ShowLightPointAttributes(CQuorvantelixDraw&) override { calls.push_back(L"light point"); }
    void ShowSwitchAttributes(CQuorvantelixDraw&) override { calls.push_back(L"switch"); }
    void ShowAccessoryAttributes(CQuorvantelixDraw&) override { calls.push_back(L"accessory"); }
    void ShowInverterAttributes(CQuorvantelixDraw&) override { calls.push_back(L"inverter"); }
    void ShowSolarPanelAttributes(std::int32_t scale, CQuorvantelixDraw&) override {
        calls.push_back(L"solar panel " + std::to_wstring(scale));
    }
    void ShowTelecomAttributes(CQuorvantelixDraw&) override { calls.push_back(L"telecom"); }
    void ShowProtectionAttributes(CQuorvantelixDraw&) override { calls.push_back(L"protection"); }
    void ShowOtherComponentAttributes(CQuorvantelixDraw&) override { calls.push_back(L"other component"); }
    void ShowDomoticsModuleAttributes(CQuorvantelixDraw&) override { calls.push_back(L"module"); }
    void ShowInputModuleAttributes(CQuorvantelixDraw&) override { calls.push_back(L"input module"); }
    void ShowAlarmAttributes(CQuorvantelixDraw&) override { calls.push_back(L"alarm"); }
    void ShowTextAttributes(CQuorvantelixDraw&) override { calls.push_back(L"text"); }
    std::vector<std::wstring> calls;
};

} // namespace view_test

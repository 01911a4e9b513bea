/*
 * Supplies the doubles and the base fixture that the frame's tests stand on. A test sets the
 * public fields of a double to choose its answers, lets the frame act, then reads the counters,
 * last values and lists left behind. The view double also writes most calls as text into one
 * ordered log, so the order between different calls can be checked. Settings and undo history are
 * reached through static calls, so the fixture drops them before and after each test, and clears
 * the project name after it.
 */
#pragma once

// The smallest world of the main window's logic: a fresh user-data folder, the
// settings in memory, a scripted user interface, and a stand-in window and
// drawing view that record what the frame asks of them.

#include "app/CMainFrame.h"
#include "app/CQuorvantelixApp.h"
#include "model/UndoManager.h"
#include "platform/AppFolders.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace app_tests {

// Records every call of the frame on its window.
class FakeSkin : public MainFrameSkin {
public:
    // Tests write active directly to pose as the user changing tabs. Only switches made through
    // SetActiveCategory are added to activated, so that list holds none of the test's own changes.
    std::int32_t ActiveCategory() const override { return active; }
    void SetActiveCategory(std::int32_t category) override {
        active = category;
        activated.push_back(category);
    }
    void ShowRibbonChanges() override { ++ribbonShows; }
    void RepaintRibbon() override { ++repaints; }
    // Keeps just the last text of each pane; reading a pane that was never written through the
    // map's [] gives an empty string.
    void SetStatusPaneText(std::int32_t pane, const std::wstring& text) override { statusTexts[pane] = text; }
    bool CreatePositionPad() override { return padCanBeMade; }
    void MovePositionPad(platform::Point topLeft) override { padPosition = topLeft; }
    void ShowPositionPad(bool shown) override { padShown = shown; }
    platform::Point DrawingPaneOrigin() const override { return paneOrigin; }
    void FocusDrawingView() override { ++viewFocused; }
    // One entry for each call, so the size is the number of pumps and each value tells whether
    // windows were to be disabled.
    void KeepScreenPainted(bool disableWindows) override { pumps.push_back(disableWindows); }
    void CloseWindow() override { ++closes; }

    std::int32_t active = 0;
    std::vector<std::int32_t> activated;
    int ribbonShows = 0;
    int repaints = 0;
    std::map<std::int32_t, std::wstring> statusTexts;
    bool padCanBeMade = true;
    // A start value that differs from the positions the tests expect after a move, so a pad that
    // was never moved can be recognised.
    platform::Point padPosition{-1, -1};
    bool padShown = false;
    platform::Point paneOrigin{300, 150};
    int viewFocused = 0;
    std::vector<bool> pumps;
    int closes = 0;
};

// A view whose project may hold a meter cabinet, and that records what the frame asks of it.
class RecordingView : public FrameView {
public:
    // Keeps the last triple for the getters and logs it as well: code -1, cursor 399, variant 1
    // becomes "tool -1 399 1".
    void StartSymbolPlacement(std::int32_t code, std::int32_t cursor, std::int32_t variant) override {
        toolCode = code;
        toolCursor = cursor;
        toolVariant = variant;
        Log(L"tool " + Numbers({code, cursor, variant}));
    }
    std::int32_t GetToolCode() const { return toolCode; }
    std::int32_t GetToolCursor() const { return toolCursor; }
    std::int32_t GetToolVariant() const { return toolVariant; }
    void FinishDrawingTool(bool redraw) override { Log(redraw ? L"finish redraw" : L"finish"); }
    // Answers from meterCabinet without a log entry; the scope of the question is kept in
    // askedAllPages, where a later call overwrites it.
    bool HasMeterCabinet(bool allPages) override {
        askedAllPages = allPages;
        return meterCabinet;
    }
    std::int32_t SelectDiagramPage(std::int32_t box, std::int32_t selv, std::int32_t sheet) override {
        Log(L"diagram " + Numbers({box, selv, sheet}));
        return zoom;
    }
    std::int32_t SelectPlanPage(std::int32_t floorPlan, std::int32_t situationPlan) override {
        Log(L"plan " + Numbers({floorPlan, situationPlan}));
        return zoom;
    }
    std::int32_t SelectOntwerpPage(std::int32_t design) override {
        Log(L"design " + Numbers({design}));
        return zoom;
    }
    // Returns rowPages, unlike the other page selections with a result, which return zoom.
    std::int32_t SelectTablePage(std::int32_t table, std::int32_t step) override {
        Log(L"table " + Numbers({table, step}));
        return rowPages;
    }
    void SelectEendraadSheet(std::int32_t sheet) override { Log(L"sheet " + Numbers({sheet})); }
    // An argument of -1 reads the zoom field, and other values are echoed without being stored.
    // With zoom at 100, a call with 150 returns 150, and a following call with -1 still returns
    // 100.
    std::int32_t SetZoomPercent(std::int32_t percent) override {
        Log(L"zoom " + Numbers({percent}));
        return percent == -1 ? zoom : percent;
    }
    void SaveAllPages() override { Log(L"save"); }
    void RenameFloorplanPage(const std::wstring& name) override { Log(L"rename plan " + name); }
    void RenameSituatieSchemaPage(const std::wstring& name, std::int32_t index) override {
        Log(L"rename situation " + name + L" " + Numbers({index}));
    }
    void RenameBoxPage(const std::wstring& name) override { Log(L"rename box " + name); }
    void RenameSELVPage(const std::wstring& name) override { Log(L"rename selv " + name); }
    void RenameOntwerpPage(const std::wstring& name) override { Log(L"rename design " + name); }
    void RenameTablePage(const std::wstring& name) override { Log(L"rename table " + name); }
    std::int32_t MoveFloorplanPage(std::int32_t target, std::int32_t source) override {
        Log(L"move plan " + Numbers({target, source}));
        return zoom;
    }
    std::int32_t MoveBoxPage(std::int32_t target, std::int32_t source) override {
        Log(L"move box " + Numbers({target, source}));
        return zoom;
    }
    std::int32_t MoveSELVPage(std::int32_t target, std::int32_t source) override {
        Log(L"move selv " + Numbers({target, source}));
        return zoom;
    }
    std::int32_t MoveOntwerpPage(std::int32_t target, std::int32_t source) override {
        Log(L"move design " + Numbers({target, source}));
        return zoom;
    }
    void MoveTablePage(std::int32_t target, std::int32_t source) override {
        Log(L"move table " + Numbers({target, source}));
    }
    std::int32_t MoveSituatieSchemaPage(std::int32_t floorPlan, std::int32_t target, std::int32_t source,
                                        bool typed) override {
        // Numbers takes integers only, so the flag is logged as 1 or 0 in the last place.
        Log(L"move situation " + Numbers({floorPlan, target, source, typed ? 1 : 0}));
        return zoom;
    }
    void DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& caption) override {
        Log(L"delete situation " + Numbers({index}) + L" " + caption);
    }
    std::int32_t GetCurrentFloorplanKind() override { return floorPlanKind; }
    double GetCurrentFloorplanScale() override { return scale; }
    void SetCurrentFloorplanScale(double value) override {
        scale = value;
        // std::to_wstring writes six decimals, so a scale of 0.5 is logged as "scale 0.500000";
        // expected log texts must match that form.
        Log(L"scale " + std::to_wstring(value));
    }
    // The result is whatever the test put in calibrationFits; scale stays as it was, even when the
    // answer is true.
    bool ApplyCalibration(double factor) override {
        Log(L"calibrate " + std::to_wstring(factor));
        return calibrationFits;
    }
    void RemovePlacedBoxesFromList(std::wstring& list) override {
        // With an empty placedBox the search text would be a bare ";" and the first separator
        // would be lost, so the list is then left alone.
        if (!placedBox.empty()) {
            const std::size_t at = list.find(placedBox + L";");
            if (at != std::wstring::npos) {
                // The extra character is the separator. With placedBox "B", the list "A;B;C;" has
                // "B;" at 2, loses two characters and becomes "A;C;".
                list.erase(at, placedBox.size() + 1);
            }
        }
    }

    // Every call in order, as "what arguments"; onCall sees each as it is made.
    std::vector<std::wstring> calls;
    // May stay empty. When set, it runs inside the view call, so a test can look at the frame's
    // state halfway through an operation.
    std::function<void(const std::wstring&)> onCall;
    std::int32_t zoom = 100;
    std::int32_t rowPages = 0;
    std::int32_t floorPlanKind = 0;
    double scale = -1.0;
    bool calibrationFits = true;
    std::wstring placedBox;
    bool meterCabinet = false;
    bool askedAllPages = false;
    std::int32_t toolCode = 0;
    std::int32_t toolCursor = 0;
    std::int32_t toolVariant = -1;

private:
    // The entry is added before onCall runs, so the callback already finds the current call at the
    // end of calls.
    void Log(const std::wstring& call) {
        calls.push_back(call);
        if (onCall) {
            onCall(call);
        }
    }
    static std::wstring Numbers(std::initializer_list<std::int32_t> values) {
        std::wstring text;
        for (std::int32_t value : values) {
            // The space goes in front of each number but the first: {4, -1} gives "4 -1", with
            // nothing trailing. An empty list gives an empty text.
            text += (text.empty() ? L"" : L" ") + std::to_wstring(value);
        }
        return text;
    }
};

class AppTest : public ::testing::Test {
protected:
    // The members home and ui are constructed before this body runs, so the test home is already
    // in place when the data folders are made. Dropping the settings and undo instances first
    // keeps state of an earlier test out of this one.
    AppTest() {
        Config::ReleaseInstance();
        UndoManager::DestroyInstance();
        platform::EnsureDataFolders();
    }
    // Members of a derived fixture, such as its frame, are already destroyed here, while home and
    // ui still exist. The shared state is therefore released after the frame but before the test
    // home goes.
    ~AppTest() override {
        CQuorvantelixApp::SetCurrentProjectName(L"");
        UndoManager::DestroyInstance();
        Config::ReleaseInstance();
    }

    static void SetLanguage(const std::wstring& code) { Config::Instance()->SetLanguage(code); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
};

} // namespace app_tests

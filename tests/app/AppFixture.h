#pragma once

// The smallest world of the main window's logic: a fresh user-data folder, the
// settings in memory, a scripted user interface, and a stand-in window and
// drawing view that record what the frame asks of them.

#include "app/CMainFrame.h"
#include "model/UndoManager.h"
#include "platform/AppFolders.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "view/CQuorvantelixView.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace app_tests {

// Records every call of the frame on its window.
class FakeSkin : public MainFrameSkin {
public:
    std::int32_t ActiveCategory() const override { return active; }
    void SetActiveCategory(std::int32_t category) override {
        active = category;
        activated.push_back(category);
    }
    void ShowRibbonChanges() override { ++ribbonShows; }
    void SetStatusPaneText(std::int32_t pane, const std::wstring& text) override { statusTexts[pane] = text; }
    bool CreatePositionPad() override { return padCanBeMade; }
    void MovePositionPad(platform::Point topLeft) override { padPosition = topLeft; }
    void ShowPositionPad(bool shown) override { padShown = shown; }
    platform::Point DrawingPaneOrigin() const override { return paneOrigin; }
    void FocusDrawingView() override { ++viewFocused; }
    void KeepScreenPainted(bool disableWindows) override { pumps.push_back(disableWindows); }
    void CloseWindow() override { ++closes; }

    std::int32_t active = 0;
    std::vector<std::int32_t> activated;
    int ribbonShows = 0;
    std::map<std::int32_t, std::wstring> statusTexts;
    bool padCanBeMade = true;
    platform::Point padPosition{-1, -1};
    bool padShown = false;
    platform::Point paneOrigin{300, 150};
    int viewFocused = 0;
    std::vector<bool> pumps;
    int closes = 0;
};

// A view whose project may hold a meter cabinet, and that counts the start pages shown.
class RecordingView : public CQuorvantelixView {
public:
    bool HasMeterCabinet(bool allPages) override {
        askedAllPages = allPages;
        return meterCabinet;
    }
    bool meterCabinet = false;
    bool askedAllPages = false;
};

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        Config::ReleaseInstance();
        UndoManager::DestroyInstance();
        platform::EnsureDataFolders();
    }
    ~AppTest() override {
        UndoManager::DestroyInstance();
        Config::ReleaseInstance();
    }

    static void SetLanguage(const std::wstring& code) { Config::Instance()->SetLanguage(code); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
};

} // namespace app_tests

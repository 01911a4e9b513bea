#pragma once

// The smallest world the language texts, catalogues and error log need: a
// fresh user-data folder with its projects folder, the language set through
// the settings, a scripted user interface and a stand-in main window.

#include "platform/AppFolders.h"
#include "platform/WindowMessages.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace common_tests {

// Reports a project name and records the close requests it receives.
class RecordingMainFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return projectName; }
    void OnClose() override {
        ++closeCount;
        if (onClose) {
            onClose();
        }
    }

    std::wstring projectName;
    int closeCount = 0;
    std::function<void()> onClose;
};

class CommonTest : public ::testing::Test {
protected:
    CommonTest() {
        Config::ReleaseInstance();
        platform::EnsureDataFolders();
    }
    ~CommonTest() override { Config::ReleaseInstance(); }

    static void SetLanguage(const std::wstring& code) { Config::Instance()->SetLanguage(code); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    RecordingMainFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver{&frame};
};

} // namespace common_tests

#pragma once

// The world of the dialog tests: a fresh user-data folder with an open
// project "Woning" and its settings file, the language chosen in memory, a
// scripted user interface and the notices recorded instead of shown.

#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>
#include <string>

class DialogsTest : public ::testing::Test {
protected:
    DialogsTest() { ProjectData().CreateDefaultFile(project.Folder(), L""); }
    ~DialogsTest() override { Config::ReleaseInstance(); }

    // The settings are not loaded: the language lives in memory only.
    static void SetLanguage(const std::wstring& language) { Config::Instance()->SetLanguage(language); }

    // Released first, so the project fixture starts from fresh settings.
    struct FreshSettings {
        FreshSettings() { Config::ReleaseInstance(); }
    } freshSettings;
    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
};

#pragma once

// The scripted view and main window of the element page tests: the switch
// page's scripted view, with the thermostat question and the feeding-device
// filter, and a main window that lists appliances.

#include "ScriptedSwitchView.h"
#include "attributes/AttributeView.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace page_test {

class ScriptedView : public switch_test::ScriptedSwitchView {
public:
    std::int32_t OnQueryThermostatControlled(const std::wstring& designation) override {
        asked.push_back(L"5c/0 " + designation);
        return thermostatAnswer;
    }
    // Drops the entries named in `downstream`, as the view drops the devices the selection feeds.
    void OnFilterFeedingDeviceChoices(std::wstring& choices) override {
        asked.push_back(L"6e/0 " + choices);
        std::wstring kept;
        std::size_t start = 0;
        while (start < choices.size()) {
            const std::size_t end = std::min(choices.find(L';', start), choices.size());
            const std::wstring entry = choices.substr(start, end - start);
            if (downstream.count(entry) == 0) {
                kept += entry + L';';
            }
            start = end + 1;
        }
        choices = kept;
    }

    std::int32_t thermostatAnswer = 0;
    std::set<std::wstring> downstream;
};

class ScriptedFrame : public switch_test::ScriptedFrame {
public:
    void OnGetApplianceTypeList(std::wstring& list) override { list = appliances; }
    std::wstring appliances;
};

inline std::vector<std::wstring> Options(const attributes::GridProperty* row) {
    return row == nullptr ? std::vector<std::wstring>{L"<no row>"} : row->options;
}

// A page test's world: a home of its own, the scripted view and main window
// and a pane, each installed as its receiver; the language is Dutch again after.
class PageTest : public testing::Test {
protected:
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    testing_support::TestHome home;
    ScriptedView view;
    ScriptedFrame frame;
    AttributeView pane;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};

    // The one group a page shows on an empty grid, asked with a fresh record of queries.
    template <typename ShowPage> const attributes::GridProperty& ShowGroup(ShowPage show) {
        pane.Grid().RemoveAll();
        view.asked.clear();
        show();
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
};

} // namespace page_test

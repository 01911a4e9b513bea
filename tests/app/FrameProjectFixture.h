#pragma once

// The main frame over a project folder made in the test's own home: a frame
// with its stand-in window and view, activated, and the project "Villa" whose
// page files a test lays down.

#include "app/AppFixture.h"
#include "platform/FileSystem.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"

#include <filesystem>
#include <fstream>

namespace app_tests {

// A frame whose project choice the test scripts: opening one makes it the
// open project and, as a load does, returns the ribbon to Home.
class TestFrame : public CMainFrame {
public:
    bool OpenProject(const std::wstring& name) override {
        ++projectChoices;
        if (!opens) {
            return false;
        }
        CQuorvantelixApp::SetCurrentProjectName(name.empty() ? L"Villa" : name);
        // As a load does: every menu built, the ribbon back on Home.
        for (std::int32_t kind = 1; kind <= 7; ++kind) {
            RebuildPageMenus(kind);
        }
        skin->active = 0;
        return true;
    }
    FakeSkin* skin = nullptr;
    bool opens = false;
    int projectChoices = 0;
};

class FrameProjectTest : public AppTest {
protected:
    FrameProjectTest() {
        frame.skin = &skin;
        // The frame's texts are Dutch unless a test chooses another language.
        SetLanguage(L"NL");
        frame.Attach(&skin, &view);
        frame.OnCreateClient();
        frame.ActivateFrame();
        skin.activated.clear();
        view.calls.clear();
    }

    // Opens the project "Villa" with these page files and buildings, and builds every menu from them.
    void OpenVilla(const std::vector<std::wstring>& files, const std::wstring& buildings = L"Hoofdgebouw;Garage;") {
        CQuorvantelixApp::SetCurrentProjectName(L"Villa");
        ResetProjectGlobals();
        std::filesystem::create_directories(Folder());
        SetBuildings(buildings);
        for (const std::wstring& file : files) {
            Touch(file);
        }
        Rebuild();
    }
    void Rebuild() {
        for (std::int32_t kind = 1; kind <= 7; ++kind) {
            frame.RebuildPageMenus(kind);
        }
    }
    static platform::Path Folder() { return platform::ProjectsFolder() / "Villa"; }
    static void Touch(const std::wstring& file) { std::ofstream(Folder() / platform::ToPath(file)) << "x"; }
    static void Rename(const std::wstring& from, const std::wstring& to) {
        std::filesystem::rename(Folder() / platform::ToPath(from), Folder() / platform::ToPath(to));
    }
    static void SetBuildings(const std::wstring& buildings) {
        InstallationDataRecord record;
        record[InstallationDataRecord::kBuildings] = buildings;
        InstallationData().Save(record, false);
    }

    // A menu as "id caption" per item, with " image n" for an item that has one.
    std::vector<std::wstring> Items(std::int32_t buttonId) {
        std::vector<std::wstring> items;
        for (const RibbonElement& item : frame.Ribbon().Find(buttonId)->subItems) {
            items.push_back(std::to_wstring(item.id) + L" " + item.caption +
                            (item.stripImage >= 0 ? L" image " + std::to_wstring(item.stripImage) : L""));
        }
        return items;
    }
    std::wstring BoxText(std::int32_t category, std::int32_t id) {
        return frame.Ribbon().FindInCategory(category, id)->comboText;
    }
    // Shows a tab as the user does.
    void ChooseTab(std::int32_t category) {
        skin.SetActiveCategory(category);
        frame.OnChangeRibbonCategory();
    }

    FakeSkin skin;
    RecordingView view;
    TestFrame frame;
};

} // namespace app_tests

/*
 * Checks how the frame keeps the ribbon's boxes and menus in step with the view and the settings.
 * A text typed into a zoom box goes to the view as a zoom, reports of the view come back as box
 * texts, and the favourites in config.cfg become menu items under their buttons. skin.active
 * chooses the tab that zoom steps work on, and the recording view lists the calls that reach it.
 * Menus are brought up to date when certain button states are asked for, so a test writes the
 * settings and runs the idle updates before it reads a menu.
 */
#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/Omvormer.h"
#include "model/SELVElement.h"
#include "platform/TextFile.h"
#include "settings/ConfigFile.h"

#include "app/FrameProjectFixture.h"

#include <thread>

using namespace command_ids;

namespace app_tests {
namespace {

class RibbonBoxesTest : public FrameProjectTest {
protected:
    // A reference into the frame's ribbon, so a test can type into the box as well as read it. The
    // look-up is not checked, so the tab must have a zoom box; tab 0 has none.
    std::wstring& ZoomText(std::int32_t category) {
        return frame.Ribbon().FindInCategory(category, ID_ZOOM)->comboText;
    }
};

TEST_F(RibbonBoxesTest, TheZoomCommandAppliesAValidBoxOrShowsTheViewsZoom) {
    struct Case {
        const char* what;
        std::wstring typed;
        std::wstring applied;
        std::wstring after;
    } cases[] = {
        {"with its percent sign", L"150%", L"zoom 150", L"150%"},
        {"without it", L"40", L"zoom 40", L"40%"},
        {"the lower limit", L"30%", L"zoom 30", L"30%"},
        {"the upper limit", L"500", L"zoom 500", L"500%"},
        {"below the limits", L"29%", L"zoom -1", L"125%"},
        {"above them", L"501%", L"zoom -1", L"125%"},
        {"not a number", L"1x0%", L"zoom -1", L"125%"},
        {"a sign", L"-50%", L"zoom -1", L"125%"},
        {"empty", L"", L"zoom -1", L"125%"},
        {"a very long number", L"00000000000150", L"zoom -1", L"125%"},
    };
    // The view's zoom of 125 differs from every typed value, so 125% in the box afterwards can
    // only have come from the view. A typed 29% is under the limit of 30: the view gets -1 and the
    // box goes back to 125%, while 40 gives zoom 40 and is rewritten as 40%.
    skin.active = 4;
    view.zoom = 125;
    for (const Case& c : cases) {
        view.calls.clear();
        ZoomText(4) = c.typed;
        frame.OnCommand(ID_ZOOM);
        ASSERT_EQ(view.calls.size(), 1u) << c.what;
        EXPECT_EQ(view.calls[0], c.applied) << c.what;
        EXPECT_EQ(ZoomText(4), c.after) << c.what;
    }
    // A zoom step runs the command: step 0 applies 100 percent to the view.
    view.calls.clear();
    frame.OnZoomStep(0);
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0], L"zoom 100");
}

// A step is worth ten percent on the number in the box: 100 with 3 steps gives 130, and a text
// without a number gives 0 + 4 * 10 = 40. From 30 one step down would give 20, below the limit, so
// the box stays.
TEST_F(RibbonBoxesTest, ZoomStepsOfTenWithinTheirLimits) {
    struct Case {
        const char* what;
        std::int32_t category;
        std::wstring before;
        std::int32_t steps;
        std::wstring after;
    } cases[] = {
        {"three steps up", 1, L"100%", 3, L"130%"},
        {"down", 4, L"100%", -2, L"80%"},
        {"up to 500", 2, L"490%", 1, L"500%"},
        {"not to 510", 2, L"500%", 1, L"500%"},
        {"not to 20", 3, L"30%", -1, L"30%"},
        {"step 0 is 100 percent", 5, L"250%", 0, L"100%"},
        {"a text without a number counts from 0", 6, L"x", 4, L"40%"},
    };
    for (const Case& c : cases) {
        skin.active = c.category;
        ZoomText(c.category) = c.before;
        frame.OnZoomStep(c.steps);
        EXPECT_EQ(ZoomText(c.category), c.after) << c.what;
    }
    // Home has no zoom box: nothing changes anywhere.
    skin.active = 0;
    ZoomText(1) = L"100%";
    frame.OnZoomStep(3);
    EXPECT_EQ(ZoomText(1), L"100%");

    // A page shown puts its zoom into the active tab's box, the page format
    // goes into the situation-plan tab's box whatever tab is active.
    skin.active = 2;
    frame.ShowZoomPercent(75);
    EXPECT_EQ(ZoomText(2), L"75%");
    frame.ShowPageFormat(85);
    EXPECT_EQ(frame.Ribbon().FindInCategory(5, ID_FORMAT)->comboText, L"85%");
}

TEST_F(RibbonBoxesTest, TheDisplayScaleListGoesDownByTensFromTheMaximum) {
    // From 130 this gives 130%, 120% and so on down to 50%, nine items. A start below 50 gives
    // none, so the case with maximum 45 writes out its single item.
    auto tens = [](std::int32_t from) {
        std::vector<std::wstring> items;
        for (std::int32_t n = from; n >= 50; n -= 10) {
            items.push_back(std::to_wstring(n) + L"%");
        }
        return items;
    };
    std::vector<std::wstring> from137 = tens(130);
    from137.insert(from137.begin(), L"137%");
    struct Case {
        const char* what;
        std::int32_t current;
        std::int32_t maximum;
        std::vector<std::wstring> items;
    } cases[] = {
        {"a maximum off the tens first", 80, 137, from137},
        {"a maximum below 50 alone", 40, 45, {L"45%"}},
        {"a maximum of the tens once", 60, 100, tens(100)},
        {"at the maximum", 100, 100, tens(100)},
    };
    skin.active = 6;
    for (const Case& c : cases) {
        // The current scale goes into the box even when the list does not offer it: 40% is shown
        // while the list holds only 45%.
        frame.OnDiagramScaleRange(c.current, c.maximum);
        const RibbonElement* scale = frame.Ribbon().FindInCategory(6, ID_WEERGAVE);
        EXPECT_EQ(scale->comboText, std::to_wstring(c.current) + L"%") << c.what;
        EXPECT_EQ(scale->comboItems, c.items) << c.what;
        EXPECT_EQ(frame.GetDisplayScaleMaximum(), c.maximum) << c.what;
    }
    // On another tab the report changes nothing.
    skin.active = 5;
    frame.OnDiagramScaleRange(70, 300);
    // Still the 100 of the last case, not the reported 300.
    EXPECT_EQ(frame.GetDisplayScaleMaximum(), 100);
}

// --- favourite menus ----------------------------------------------------------

class FavoriteMenusTest : public FrameProjectTest {
protected:
    // The favourites of one settings file, in the order they are written. Names may repeat, and
    // modules of all types share one list that the menus sort out by type.
    struct Favorites {
        std::vector<std::wstring> diffs, auts, inverters, batteries;
        std::vector<std::pair<std::wstring, std::wstring>> modules; // module type, name
    };

    // Writes config.cfg with these favourites; the first time the settings load it.
    void WriteSettings(const Favorites& favorites) {
        ConfigFileContents contents;
        contents.ownerData.language = L"NL";
        // Records of a name alone, and a module's of its name and type.
        for (const std::wstring& name : favorites.diffs) {
            contents.diffFavorites.push_back(name + L";");
        }
        for (const std::wstring& name : favorites.auts) {
            contents.autFavorites.push_back(name + L";");
        }
        for (const std::wstring& name : favorites.inverters) {
            contents.inverterFavorites.push_back(name + L";");
        }
        for (const std::wstring& name : favorites.batteries) {
            contents.batteryFavorites.push_back(name + L";");
        }
        for (const auto& [type, name] : favorites.modules) {
            // The pair holds the type first, the record the name first.
            contents.selvFavorites.push_back(name + L";" + type + L";");
        }
        // A new time stamp at full precision, also on a coarse clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // ASSERT returns from this helper alone, so the test that called it goes on after a
        // failure here.
        ASSERT_TRUE(platform::WriteLines(Config::FilePath(), ConfigLines(contents)));
        // Only the first write replaces the Config instance. Later ones leave it in memory, so the
        // changed file has to be noticed during the idle updates, as it would when another
        // instance wrote it.
        if (!loaded_) {
            Config::ReleaseInstance();
            ASSERT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);
            loaded_ = true;
        }
    }

    // The idle updates of the three buttons that keep the menus in line.
    void IdleUpdates() {
        frame.GetCommandState(ID_ADD_AUTOMATISCHESCHAKELAAR);
        frame.GetCommandState(ID_ADD_RELAIS);
        frame.GetCommandState(ID_OMVORMER);
    }

    std::vector<std::wstring> Menu(std::int32_t buttonId) {
        std::vector<std::wstring> items;
        for (const RibbonElement& item : frame.Ribbon().Find(buttonId)->subItems) {
            items.push_back(std::to_wstring(item.id) + L" " + item.caption);
        }
        return items;
    }

    bool loaded_ = false;
};

// The order matters: entry i belongs to manageIds[i] in the test below, for instance ID_ADD_DALI
// at index 8 to 32976. Entries 2 to 11 are the ten module menus.
const std::int32_t kFavoriteButtons[] = {ID_ADD_VERLIESSTROOMSCHAKELAAR,
                                         ID_ADD_AUTOMATISCHESCHAKELAAR,
                                         ID_ADD_RELAIS,
                                         ID_ADD_DIMMERMODULE,
                                         ID_ADD_STUURMODULE,
                                         ID_ADD_ROLLUIKMODULE,
                                         ID_ADD_VENTIEL,
                                         ID_ADD_INPUT,
                                         ID_ADD_DALI,
                                         ID_ADD_GATEWAY,
                                         ID_ADD_SERVER,
                                         ID_ADD_GENERALMODULE,
                                         ID_OMVORMER,
                                         ID_BATTERY230};

TEST_F(FavoriteMenusTest, WithoutFavouritesEveryMenuHoldsItsManageItemAlone) {
    WriteSettings({});
    // Taken before the first idle update: menus that hold the manage item alone already match
    // empty favourites, so not even that update clears one.
    const std::int32_t clears = frame.Ribbon().MenuClearCount();
    IdleUpdates();
    IdleUpdates();
    const std::int32_t manageIds[] = {32886, 32932, 32970, 32971, 32972, 32973, 32974,
                                      32975, 32976, 32977, 32978, 32979, 32980, 32981};
    for (std::size_t i = 0; i < std::size(kFavoriteButtons); ++i) {
        EXPECT_EQ(Menu(kFavoriteButtons[i]),
                  std::vector<std::wstring>{std::to_wstring(manageIds[i]) + L" Beheer Favorieten"})
            << kFavoriteButtons[i];
    }
    EXPECT_EQ(frame.Ribbon().MenuClearCount(), clears) << "nothing was rebuilt";
}

TEST_F(FavoriteMenusTest, TheMenusFollowTheSettingsFileAndAreRebuiltOnlyWhenItDiffers) {
    Favorites favorites;
    favorites.diffs = {L"Diff 30mA", L"Diff 300mA", L"Diff Type A"};
    favorites.auts = {L"C16", L"C16"};
    favorites.inverters = {L"SMA 5kW"};
    // Items are numbered within their own menu: the two relay modules get 1517 and 1518 in the
    // order of the file although a DALI gateway stands between them. The doubled C16 likewise gets
    // two items, 1407 and 1408.
    favorites.modules = {{L"Relaismodule", L"Relais 8"}, {L"DALIGateway", L"DALI 1"}, {L"Relaismodule", L"Relais 4"}};
    WriteSettings(favorites);
    IdleUpdates();
    EXPECT_EQ(Menu(ID_ADD_VERLIESSTROOMSCHAKELAAR),
              (std::vector<std::wstring>{L"1397 Diff 30mA", L"1398 Diff 300mA", L"1399 Diff Type A",
                                         L"32886 Beheer Favorieten"}));
    EXPECT_EQ(Menu(ID_ADD_AUTOMATISCHESCHAKELAAR),
              (std::vector<std::wstring>{L"1407 C16", L"1408 C16", L"32932 Beheer Favorieten"}));
    EXPECT_EQ(Menu(ID_ADD_RELAIS),
              (std::vector<std::wstring>{L"1517 Relais 8", L"1518 Relais 4", L"32970 Beheer Favorieten"}));
    EXPECT_EQ(Menu(ID_ADD_DALI), (std::vector<std::wstring>{L"1577 DALI 1", L"32976 Beheer Favorieten"}));
    EXPECT_EQ(Menu(ID_OMVORMER), (std::vector<std::wstring>{L"1617 SMA 5kW", L"32980 Beheer Favorieten"}));
    EXPECT_EQ(Menu(ID_BATTERY230), std::vector<std::wstring>{L"32981 Beheer Favorieten"});
    // A favourite item shows its button's picture.
    const RibbonElement* button = frame.Ribbon().Find(ID_ADD_VERLIESSTROOMSCHAKELAAR);
    EXPECT_EQ(button->subItems[2].image.symbolId, button->image.symbolId);
    EXPECT_EQ(button->subItems[2].stripImage, 1);

    const std::int32_t clears = frame.Ribbon().MenuClearCount();
    IdleUpdates();
    EXPECT_EQ(frame.Ribbon().MenuClearCount(), clears) << "an unchanged file rebuilds nothing";

    // Another instance deletes the relay favourites: only the module menus are built again.
    favorites.modules = {{L"DALIGateway", L"DALI 1"}};
    WriteSettings(favorites);
    IdleUpdates();
    EXPECT_EQ(Menu(ID_ADD_RELAIS), std::vector<std::wstring>{L"32970 Beheer Favorieten"});
    EXPECT_EQ(Menu(ID_ADD_DALI), (std::vector<std::wstring>{L"1577 DALI 1", L"32976 Beheer Favorieten"}));
    // Ten menus are fed by the one module list, and all ten are cleared although only the relay
    // entries went. The other four lists are unchanged and their menus stay.
    EXPECT_EQ(frame.Ribbon().MenuClearCount(), clears + 10);

    // A favourite item starts its button's tool with its place as the variant.
    view.calls.clear();
    // 1397 is the first item of this menu, so 1399 is at place 2, the last number of the recorded
    // call.
    frame.OnCommand(1399);
    EXPECT_EQ(view.calls, std::vector<std::wstring>{L"tool 430 427 2"});
}

// Both kinds of command show one dialog, but only a manage item ends the running tool; changing
// the owner data leaves the tool alone.
TEST_F(FavoriteMenusTest, AManageItemOpensTheSettingsListAndEndsTheTool) {
    WriteSettings({});
    struct Case {
        std::int32_t command;
        std::vector<std::wstring> calls;
    } cases[] = {
        {32886, {L"finish"}},
        {32976, {L"finish"}},
        {32981, {L"finish"}},
        {ID_MODIFY_OWNER_DATA, {}},
    };
    for (const Case& c : cases) {
        view.calls.clear();
        ui.dialogsShown.clear();
        frame.OnCommand(c.command);
        EXPECT_EQ(view.calls, c.calls) << c.command;
        EXPECT_EQ(ui.dialogsShown.size(), 1u) << c.command;
    }
}

} // namespace
} // namespace app_tests

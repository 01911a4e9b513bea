// Clicks and drags on a situation plan: the placement table, the meter
// cabinet ending its tool, general-appliance numbers and rows of solar panels.

#include "view/CircuitFixture.h"

#include "common/QuestionDlg.h"
#include "favourites/FavoriteRecords.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "settings/Config.h"
#include "settings/ConfigFile.h"

#include <gtest/gtest.h>

namespace {

// Feeds clicks and drags to the view's left-button-up handler and checks what lands on the plan,
// in the selection and in the undo history. Click and Drag write the tool, the press point and the
// current point straight into the view, then return the handler's verdict. Answer stands in for
// the dialog that asks how many panels a dragged row gets, so it has to be set before Drag. Undo
// history and recording are shared state outside the fixture, which is why both are reset around
// every test.
class SituationPlacingTest : public CircuitFixture {
protected:
    SituationPlacingTest() {
        // The settings of a new project: symbols at their usual 70 %.
        ProjectData().CreateDefaultFile(project.Folder(), L"");
        // Emptied before recording goes on, so Steps() counts from zero whatever an earlier test
        // left behind.
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }
    ~SituationPlacingTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }
    bool Click(std::int32_t tool, platform::Point at) {
        // Passing -100 leaves the view's tool as it stands. Tests use it after starting a tool
        // with their own arguments, which a restart with 0 and -1 would overwrite, or to click
        // when the tool has ended.
        if (tool != -100) {
            view.StartSymbolPlacement(tool, 0, -1);
        }
        // With the old selection cleared, an id or type found after the call was set by the
        // handler.
        view.SelectedId = -1;
        view.SelectedType = -100;
        view.Dragging = false;
        view.PressPoint = at;
        view.CurrentPoint = at;
        return view.OnLButtonUpSituationPlan();
    }
    bool Drag(platform::Point from, platform::Point to) {
        view.StartSymbolPlacement(-8, 0, -1);
        view.SelectedId = -1;
        view.SelectedType = -100;
        // The handler reads the gesture from these fields alone: Dragging set, with press and
        // release points that differ, makes a row, while Click gives it one point twice.
        view.Dragging = true;
        view.PressPoint = from;
        view.CurrentPoint = to;
        return view.OnLButtonUpSituationPlan();
    }
    // The panel-count dialog answers with the text; null cancels it.
    void Answer(const wchar_t* text) {
        // The lambda keeps the pointer, not a copy of the text, so the text must live until the
        // dialog has run. String literals do.
        ui.dialogs["QuestionDlg"] = [text](platform::DialogForm& form) {
            if (!text) {
                return platform::DialogResult::Cancel;
            }
            static_cast<QuestionDlg&>(form).OnOK(text);
            return platform::DialogResult::Ok;
        };
    }
    static std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }
};

TEST_F(SituationPlacingTest, AClickPlacesOneSymbolOfTheToolAndSelectsIt) {
    const std::size_t before = plan().LightPoints().size();
    EXPECT_TRUE(Click(405, {400, 400}));
    ASSERT_EQ(plan().LightPoints().size(), before + 1);
    EXPECT_EQ(view.SelectedType, 405);
    // The new symbol is appended and its id is its index, so it equals the count from before the
    // click.
    EXPECT_EQ(view.SelectedId, static_cast<std::int32_t>(before));
    EXPECT_EQ(view.DrawMode, 2);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SituationPlacingTest, GeneralAppliancesAreNumberedFromTheCounter) {
    view.GeneralApplianceCount = 4;
    EXPECT_TRUE(Click(449, {400, 400}));
    EXPECT_TRUE(Click(449, {500, 400}));
    ASSERT_GE(plan().Machines().size(), 2u);
    // The counter holds the last number given and is raised before use: starting at 4, the two
    // clicks get 5 and 6 and leave it at 6.
    EXPECT_EQ(std::next(plan().Machines().rbegin())->GetApplianceNumber(), 5);
    EXPECT_EQ(plan().Machines().back().GetApplianceNumber(), 6);
    EXPECT_EQ(view.GeneralApplianceCount, 6);
}

TEST_F(SituationPlacingTest, AMeterCabinetEndsItsToolAndAClickOutsideAddsNothing) {
    const std::size_t before = plan().Accessories().size();
    EXPECT_TRUE(Click(534, {400, 400}));
    ASSERT_EQ(plan().Accessories().size(), before + 1);
    EXPECT_EQ(plan().Accessories().back().GetLabel(), L"Tellerkast");
    EXPECT_EQ(view.GetToolCode(), -100);
    EXPECT_FALSE(Click(-100, {400, 500})) << "the tool has ended";
    EXPECT_FALSE(Click(405, {2000, 400})) << "outside the drawing area";
    EXPECT_EQ(plan().Accessories().size(), before + 1);
    // A light point would not show in the accessory count. The single step, from the cabinet, is
    // what proves that the click at x 2000 placed nothing.
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SituationPlacingTest, ARowOfSolarPanelsIsOneStepAndARefusedAnswerAddsNothing) {
    const std::size_t before = plan().SolarPanels().size();
    // The cast gives the list one element type; a bare nullptr beside the literals would not
    // compile. Null cancels the dialog, while 0 and 500 are confirmed but refused as panel counts.
    for (const wchar_t* refused : {static_cast<const wchar_t*>(nullptr), L"0", L"500"}) {
        Answer(refused);
        EXPECT_FALSE(Drag({200, 300}, {500, 300})) << (refused ? "answer" : "cancelled");
        EXPECT_EQ(plan().SolarPanels().size(), before);
        EXPECT_EQ(Steps(), 0);
    }
    Answer(L"3");
    EXPECT_TRUE(Drag({200, 300}, {500, 300}));
    ASSERT_EQ(plan().SolarPanels().size(), before + 3);
    EXPECT_EQ(view.MultiSelection.size(), 3u);
    EXPECT_EQ(view.MultiSelection.front(), &plan().SolarPanels().back()) << "the last added first";
    EXPECT_EQ(view.SelectedType, -8);
    EXPECT_EQ(plan().SolarPanels().back().GetCorner(1).x, 500) << "the row ends at the release point";
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SituationPlacingTest, AVerticalRowGoesStraightUp) {
    Answer(L"2");
    EXPECT_TRUE(Drag({700, 600}, {702, 200}));
    const SolarPanel& last = plan().SolarPanels().back();
    // The drag drifts 2 sideways over 400 upwards, and the row snaps to the vertical through the
    // press point: x stays 700, not 702. The height is allowed to be 1 off.
    EXPECT_EQ(last.GetCorner(1).x, 700);
    EXPECT_NEAR(last.GetCorner(1).y, 200, 1);
}

TEST_F(SituationPlacingTest, AnOutletTakesItsSocketsFromTheCursorAndASensorDetectsByInfrared) {
    // Started by hand because the second argument, 402, decides the outlet's two sockets;
    // Click(406) would pass 0 there.
    view.StartSymbolPlacement(406, 402, -1);
    ASSERT_TRUE(Click(-100, {400, 400}));
    const Plug& outlet = plan().Plugs().back();
    EXPECT_EQ(outlet.GetSocketCount(), 2);
    EXPECT_EQ(outlet.GetTypeName(), L"Monofasig");
    EXPECT_EQ(view.SelectedType, 406);
    ASSERT_TRUE(Click(625, {600, 400}));
    EXPECT_EQ(plan().Switches().back().GetDetectorTechnology(), L"IR");
}

TEST_F(SituationPlacingTest, AFavouriteInverterOrBatteryIsPlacedAsTheFavourite) {
    ConfigFileContents contents;
    contents.ownerData.language = L"NL";
    Omvormer inverter;
    inverter.SetTypeName(L"Hybride", false);
    inverter.SetInverterType(L"Gelijkrichter/Omvormer", false);
    inverter.SetPeakPower(L"8");
    contents.inverterFavorites.push_back(InverterFavoriteRecord(inverter));
    Alarm battery;
    battery.SetTypeName(L"Opslag", false);
    battery.SetBatteryPower(L"5");
    contents.batteryFavorites.push_back(BatteryFavoriteRecord(battery));
    // The favourites travel through the settings file: write it, drop the current instance, then
    // load, so that the new instance reads these records rather than keeping older ones.
    ASSERT_TRUE(platform::WriteLines(Config::FilePath(), ConfigLines(contents)));
    Config::ReleaseInstance();
    ASSERT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);

    // The last argument is the index of the favourite, here the first; the other tests pass -1 for
    // none.
    view.StartSymbolPlacement(613, 0, 0);
    ASSERT_TRUE(Click(-100, {400, 400}));
    const Omvormer& placed = plan().Inverters().back();
    // Tool code and kind differ here: tool 613 places an element of kind 836, and the selection
    // takes the kind while the tool stays 613.
    EXPECT_EQ(placed.GetKindId(), 836);
    EXPECT_EQ(placed.GetPeakPower(), L"8");
    EXPECT_EQ(placed.GetTypeName(), L"Omvormer");
    EXPECT_EQ(placed.GetPageIndex(), 0);
    EXPECT_EQ(view.SelectedType, 836);
    EXPECT_EQ(view.GetToolCode(), 613) << "the tool places the favourite again";

    view.StartSymbolPlacement(747, 0, 0);
    ASSERT_TRUE(Click(-100, {600, 400}));
    EXPECT_EQ(plan().Alarms().back().GetBatteryPower(), L"5");
    EXPECT_EQ(plan().Alarms().back().GetKindId(), 747);
    EXPECT_EQ(Steps(), 2);
    Config::ReleaseInstance();
}

TEST_F(SituationPlacingTest, ADraggedSymbolIsKeptOnThePageAndAPluggedApplianceHangsUnderTheTarget) {
    view.OnInitialUpdate(1450, 850);
    ASSERT_TRUE(Click(405, {400, 400}));
    LightPoint& light = plan().LightPoints().back();
    // Copied before the drag, because light refers to the symbol itself and moves with it.
    const platform::Point start = light.GetStart();
    // Without a tool the release moves the selected symbol instead of placing one. The fields are
    // set by hand since Click would clear that selection.
    view.ToolCode = -100;
    view.Dragging = true;
    view.PressPoint = {400, 400};
    view.CurrentPoint = {430, 420};
    ASSERT_TRUE(view.OnLButtonUpSituationPlan());
    // The shift is release minus press: 430 - 400 = 30 across and 420 - 400 = 20 down.
    EXPECT_EQ(light.GetStart().x, start.x + 30);
    EXPECT_EQ(light.GetStart().y, start.y + 20);
    // Far beyond the sheet: kept inside the page frame instead of refused.
    view.CurrentPoint = {view.FrameRect.right + 500, 420};
    ASSERT_TRUE(view.OnLButtonUpSituationPlan());
    EXPECT_LT(light.GetRegionBox().right, view.FrameRect.right);
    view.Dragging = false;

    // An appliance plugged into an outlet is laid as a short horizontal segment.
    Machine& appliance = OnPlan(plan().Machines(), 330, 441, L"Machine", L"", L"110_");
    appliance.SetPoints({100, 100}, {100, 140}, false, false);
    view.PressPoint = {0, 0};
    view.CurrentPoint = {500, 500};
    ASSERT_TRUE(appliance.IsPluggedInto(nullptr));
    ASSERT_TRUE(view.MoveElementToTarget(appliance, -1));
    // The position comes from the current point, 12 to the left and 6 down from 500, 500. Shifting
    // by the drag distance would have given 600, 600. The segment was vertical before and is laid
    // flat.
    EXPECT_EQ(appliance.GetStart().x, 488);
    EXPECT_EQ(appliance.GetStart().y, 506);
    EXPECT_EQ(appliance.GetEnd().y, 506) << "horizontal";
    EXPECT_GT(appliance.GetEnd().x, appliance.GetStart().x);
}

TEST_F(SituationPlacingTest, APressOnOverlappingSymbolsKeepsTheSelectedOne) {
    ASSERT_TRUE(Click(405, {400, 400}));
    const std::int32_t first = view.SelectedId;
    ASSERT_TRUE(Click(405, {400, 400}));
    const std::int32_t second = view.SelectedId;
    ASSERT_NE(first, second);
    view.ToolCode = -100;
    view.CurrentPoint = {400, 400};
    // Both symbols lie on the same spot, so trying each in turn rules out a hit test that simply
    // takes the first or the last match.
    for (const std::int32_t selected : {first, second}) {
        view.SelectedType = 405;
        view.SelectedId = selected;
        view.SelectElementAtPoint();
        EXPECT_EQ(view.SelectedId, selected);
    }
    view.CurrentPoint = {1000, 700};
    view.SelectElementAtPoint();
    EXPECT_EQ(view.SelectedId, -1) << "off every symbol";
}

} // namespace

// Clicks and drags on a situation plan: the placement table, the meter
// cabinet ending its tool, general-appliance numbers and rows of solar panels.

#include "CircuitFixture.h"

#include "common/QuestionDlg.h"
#include "model/Accessory.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/SolarPanel.h"
#include "model/UndoManager.h"
#include "project/ProjectData.h"
#include "view/UndoRecording.h"

#include <gtest/gtest.h>

namespace {

// Drives the view by setting its mouse fields and calling the button-up handler directly. Undo
// recording is a global switch and the history a shared instance, so the constructor and the
// destructor both reset them; otherwise the step counts of one test would reach into the next.
class SituationPlacingTest : public CircuitFixture {
protected:
    SituationPlacingTest() {
        // The settings of a new project: symbols at their usual 70 %.
        ProjectData().CreateDefaultFile(project.Folder(), L"");
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }
    ~SituationPlacingTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }
    bool Click(std::int32_t tool, platform::Point at) {
        // -100 chooses no tool: the click then meets whatever tool the view still has, which is
        // how a test checks that a tool has ended.
        if (tool != -100) {
            view.StartSymbolPlacement(tool, 0, -1);
        }
        // Cleared so that a selection found afterwards comes from this click and not from an
        // earlier one.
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
        view.Dragging = true;
        view.PressPoint = from;
        view.CurrentPoint = to;
        return view.OnLButtonUpSituationPlan();
    }
    // The panel-count dialog answers with the text; null cancels it.
    void Answer(const wchar_t* text) {
        // Captures the pointer, not a copy of the text, so the text must live until the dialog is
        // shown. The string literals used here do.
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
    // The selected id is the position in the list: with n light points before the click, the new
    // one stands at index n.
    EXPECT_EQ(view.SelectedId, static_cast<std::int32_t>(before));
    EXPECT_EQ(view.DrawMode, 2);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SituationPlacingTest, GeneralAppliancesAreNumberedFromTheCounter) {
    view.GeneralApplianceCount = 4;
    EXPECT_TRUE(Click(449, {400, 400}));
    EXPECT_TRUE(Click(449, {500, 400}));
    ASSERT_GE(plan().Machines().size(), 2u);
    // The counter is raised before it is used: from 4, the first click gives 5 and the second 6,
    // and the counter stays at the last number given.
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
    // Only the cabinet counts; the two clicks that placed nothing recorded no step.
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SituationPlacingTest, ARowOfSolarPanelsIsOneStepAndARefusedAnswerAddsNothing) {
    const std::size_t before = plan().SolarPanels().size();
    // Null cancels the dialog, while "0" and "500" are confirmed but not accepted as a count. The
    // cast gives the list one element type, as nullptr and the literals have none in common.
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
    // The pointer strays 2 sideways over a height of 400. The row keeps the x of the press point,
    // so it ends at 700 and not at 702, while its y may be off by one.
    EXPECT_TRUE(Drag({700, 600}, {702, 200}));
    const SolarPanel& last = plan().SolarPanels().back();
    EXPECT_EQ(last.GetCorner(1).x, 700);
    EXPECT_NEAR(last.GetCorner(1).y, 200, 1);
}

} // namespace

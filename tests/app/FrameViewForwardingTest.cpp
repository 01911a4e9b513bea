// The frame's command states and commands over the drawing view itself,
// reached through the adapter.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/FrameViewAdapter.h"
#include "common/CurrentPageIndices.h"
#include "model/CProtectObject.h"
#include "pages/BoxData.h"
#include "pages/FloorplanData.h"
#include "pages/Obstruction.h"
#include "view/view/CQuorvantelixView.h"

#include "app/FrameProjectFixture.h"

using namespace command_ids;

namespace app_tests {
namespace {

// Puts the frame over a real drawing view instead of the recording one, so a command state or page
// count asserted here is worked out from the pages a test adds to the drawing.
class FrameViewForwardingTest : public FrameProjectTest {
protected:
    // The current page indices are global, so they are cleared before and after each test.
    // Attaching again replaces the recording view that the base constructor attached.
    FrameViewForwardingTest() {
        ClearCurrentPageIndices();
        frame.Attach(&skin, &adapter);
    }
    // The drawing and its adapter are destroyed before the base's frame, so the frame is handed
    // back the base's own view first and is not left attached to a dead adapter.
    ~FrameViewForwardingTest() override {
        frame.Attach(&skin, &view);
        ClearCurrentPageIndices();
    }

    BoxData& AddBox(const std::wstring& name) {
        BoxData& box = drawing.BoxPages.emplace_back();
        box.Load(L"Villa", name, name);
        return box;
    }
    static void AddBlock(FloorplanData& plan, const std::wstring& label, std::int32_t blockType) {
        Obstruction& block = plan.Obstructions().emplace_back();
        block.SetTypeName(label, false);
        block.SetBlockType(blockType);
    }

    CQuorvantelixView drawing;
    // Declared after the drawing it refers to, so it is built later and destroyed earlier.
    FrameViewAdapter adapter{drawing};
};

TEST_F(FrameViewForwardingTest, ANewOrClosedProjectRepaintsTheWholeStartPage) {
    struct CountingWindow : ViewWindow {
        void RepaintNow() override { ++repaints; }
        int repaints = 0;
    } window;
    drawing.SetWindow(&window);
    adapter.ClearProject(true);
    // The window is local to this test while the drawing lives on in the fixture, so it is
    // detached before it goes out of scope.
    drawing.SetWindow(nullptr);
    EXPECT_EQ(window.repaints, 1);
}

TEST_F(FrameViewForwardingTest, BuildingAndBoxBlockItemsFollowTheBlocksOnTheCurrentPlan) {
    OpenVilla({L"Grondplan_KabelTrace_Route.txt", L"Verdeelkast_A.txt"}, L"Hoofdgebouw;Garage;");
    AddBox(L"A").SetBuilding(L"1"); // in the garage
    FloorplanData& route = drawing.FloorplanPages.emplace_back();
    route.SetPlanKind(FloorplanData::kCableRoute);
    // Makes the cable route the current floor plan; the item states below depend on the blocks of
    // that page.
    frame.SetCurrentPageIndex(4, 0);
    frame.FillBuildingMenu(L"Hoofdgebouw;Garage;");
    ASSERT_EQ(frame.Ribbon().Find(1353)->caption, L"A");

    EXPECT_TRUE(frame.GetCommandState(1381).enabled) << "no garage block yet";
    EXPECT_FALSE(frame.GetCommandState(1353).enabled) << "the box's building is not on the plan";
    // A building block carries the building's number.
    AddBlock(route, L"1", Obstruction::kBuildingBlock);
    // Building items count from 1380 in list order: Hoofdgebouw is number 0 at 1380, Garage number
    // 1 at 1381. The block labelled 1 therefore disables 1381 and leaves 1380 enabled.
    EXPECT_FALSE(frame.GetCommandState(1381).enabled);
    EXPECT_TRUE(frame.GetCommandState(1380).enabled);
    EXPECT_TRUE(frame.GetCommandState(1353).enabled) << "the garage is on the plan, the box not yet";
    // A box block carries the box's name, not a number; once A is placed its item is disabled
    // again.
    AddBlock(route, L"A", Obstruction::kBoxBlock);
    EXPECT_FALSE(frame.GetCommandState(1353).enabled);
}

TEST_F(FrameViewForwardingTest, CircuitListItemsAndRowPagesComeFromTheView) {
    OpenVilla({L"Verdeelkast_A.txt"});
    CProtectObject& breaker = AddBox(L"A").ProtectionDevices().emplace_back();
    breaker.SetKindId(CProtectObject::kCircuitBreaker, false, false);
    EXPECT_FALSE(frame.GetCommandState(1637).enabled) << "the breaker is not connected";
    breaker.SetSwitchedBy(L"5_", false);
    EXPECT_TRUE(frame.GetCommandState(1637).enabled);

    // The list's row pages are the view's count.
    drawing.CircuitListPageCount = 3;
    // Choosing the list takes up the view's count of 3 and starts at row page 0, so one step
    // forward is possible and lands on page 1.
    frame.OnCommand(1637);
    EXPECT_EQ(frame.GetTableRowPageCount(), 3);
    EXPECT_TRUE(frame.GetCommandState(ID_POVOLGENDE).enabled);
    frame.OnCommand(ID_POVOLGENDE);
    EXPECT_EQ(frame.GetTableRowPage(), 1);
}

TEST_F(FrameViewForwardingTest, LooseElementsAndTheInstallationDataReachTheView) {
    OpenVilla({L"Verdeelkast_A.txt"});
    // Drops whatever opening the project showed, so that the count below covers this command
    // alone.
    ui.shown.clear();
    frame.OnCommand(ID_NOTCONNECTED);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].find(L"Er zijn geen losse elementen."), 0u);

    CProtectObject& breaker = AddBox(L"A").ProtectionDevices().emplace_back();
    breaker.SetKindId(CProtectObject::kCircuitBreaker, false, false);
    breaker.SetPhase(L"L1");
    adapter.RefreshPlansFromInstallationData(false);
    EXPECT_EQ(breaker.GetPhase(), L"L1");
    // The flag decides whether the refresh touches the phase: false keeps L1, true empties it on
    // this breaker.
    adapter.RefreshPlansFromInstallationData(true);
    EXPECT_EQ(breaker.GetPhase(), L"");
}

} // namespace
} // namespace app_tests

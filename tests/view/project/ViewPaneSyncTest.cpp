// What the view has the main window and the attribute pane show after its
// page or selection changed.

#include "view/ChainFixture.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Indices = std::array<std::int32_t, kCurrentPageKinds>;

// Sets the page indexes and the selection directly and then syncs, so the cases test what
// SyncPanesWithSelection derives from that state, apart from the page selections that normally set
// it.
class ViewPaneSyncTest : public ChainFixture {
protected:
    // The view needs a window here, because without one the sync sends nothing.
    ViewPaneSyncTest() { view.SetWindow(&window); }

    // Syncs and answers what was shown: the frame's page lines, then the pane's calls.
    std::vector<std::wstring> Sync() {
        frame.pages.clear();
        pane.calls.clear();
        frame.activations = 0;
        view.SyncPanesWithSelection();
        // The frame and the pane record separately, so the joined list shows the order within each
        // recorder but not which of the two was told first.
        std::vector<std::wstring> shown = frame.pages;
        shown.insert(shown.end(), pane.calls.begin(), pane.calls.end());
        return shown;
    }

    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    view_test::RecordingPane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    view_test::RecordingWindow window;
};

TEST_F(ViewPaneSyncTest, ThePageThenTheSelectionThenTheDrawingMadeActive) {
    // The solar panel case below shows this length as 2: a hundred times 0.025 is 2.5, and the
    // fraction is lost.
    view.FloorplanPages.emplace_back().SetCalibrationLength(0.025);
    // A table of external influences without rooms yet: a row outside them reads as empty.
    view.TablePages.emplace_back();
    struct Case {
        const char* name;
        Indices current; // floor, situation, box, SELV, sheet, table, design
        std::int32_t selectedId;
        std::int32_t selectedType;
        std::vector<std::wstring> shown;
    };
    // Where a symbol is selected, its line follows the page's line. Id 40 matches no socket
    // outlet, so that case yields the page line alone, without an error.
    const Case cases[] = {
        {"nothing open", {-1, -1, -1, -1, -1, -1, -1}, -1, -100, {L"Home -1"}},
        {"a floor plan alone: its kind", {0, -1, -1, -1, -1, -1, -1}, -1, -100, {L"Grondplan 0"}},
        {"a situation plan over its floor plan", {0, 0, -1, -1, -1, -1, -1}, -1, -100, {L"Situatieschema -1"}},
        {"a single-line sheet", {-1, -1, -1, -1, 0, -1, -1}, -1, -100, {L"Eendraadschema -1"}},
        {"a table page", {-1, -1, -1, -1, -1, 0, -1}, -1, -100, {L"Table -1"}},
        {"a box page goes to the pane", {-1, -1, 0, -1, -1, -1, -1}, -1, -100, {L"box"}},
        {"a home-automation page", {-1, -1, -1, 0, -1, -1, -1}, -1, -100, {L"SELV -1"}},
        {"socket outlet", {-1, 0, -1, -1, -1, -1, -1}, 0, 406, {L"Situatieschema -1", L"plug"}},
        {"light point", {-1, 0, -1, -1, -1, -1, -1}, 0, 405, {L"Situatieschema -1", L"light point"}},
        {"switch", {-1, 0, -1, -1, -1, -1, -1}, 0, 476, {L"Situatieschema -1", L"switch"}},
        {"appliance", {-1, 0, -1, -1, -1, -1, -1}, 0, 441, {L"Situatieschema -1", L"machine"}},
        {"meter cabinet", {-1, 0, -1, -1, -1, -1, -1}, 0, 534, {L"Situatieschema -1", L"accessory"}},
        {"solar panel with the floor plan's scale",
         {0, 0, -1, -1, -1, -1, -1},
         1,
         -8,
         {L"Situatieschema -1", L"solar panel 2"}},
        {"a selection that names nothing", {-1, 0, -1, -1, -1, -1, -1}, 40, 406, {L"Situatieschema -1"}},
        {"a row of the table of external influences", {-1, -1, -1, -1, -1, 0, -1}, 1, 0, {L"Table -1", L"room "}},
        {"breaker", {-1, -1, 0, -1, -1, -1, -1}, 0, 432, {L"box", L"protection"}},
    };
    for (const Case& c : cases) {
        // Written straight into the global array, since the view's own page selections would reset
        // the selected id and type that the case is about to set.
        std::copy(c.current.begin(), c.current.end(), CurrentPageIndices.begin());
        view.SelectedId = c.selectedId;
        view.SelectedType = c.selectedType;
        EXPECT_EQ(Sync(), c.shown) << c.name;
        // The activation comes once per sync, even with nothing open.
        EXPECT_EQ(frame.activations, 1) << c.name;
    }
}

TEST_F(ViewPaneSyncTest, TheFloorPlanScaleOfWallsAndSolarPanels) {
    FloorplanData& floor = view.FloorplanPages.emplace_back();
    // This is the wall that the cases select with id 0 and type -1.
    floor.GetWalls().AddWall(Wall(), -1, false);
    struct Case {
        const char* name;
        double calibration;
        Indices current;
        std::int32_t selectedId;
        std::int32_t selectedType;
        std::wstring shown;
    };
    // The scale shown is a hundred times the calibration length: 2.5 gives 250. The -1.0 of an
    // uncalibrated plan gets no special treatment and gives -100. Without a current floor plan the
    // scale is 0, although the plan in the list is calibrated.
    const Case cases[] = {
        {"a wall on a calibrated plan", 2.5, {0, -1, -1, -1, -1, -1, -1}, 0, -1, L"wall 250"},
        {"a wall on a plan not calibrated", -1.0, {0, -1, -1, -1, -1, -1, -1}, 0, -1, L"wall -100"},
        {"a solar panel on a plan not calibrated", -1.0, {0, 0, -1, -1, -1, -1, -1}, 1, -8, L"solar panel -100"},
        {"a solar panel without a current floor plan", 2.5, {-1, 0, -1, -1, -1, -1, -1}, 1, -8, L"solar panel 0"},
    };
    for (const Case& c : cases) {
        floor.SetCalibrationLength(c.calibration);
        std::copy(c.current.begin(), c.current.end(), CurrentPageIndices.begin());
        view.SelectedId = c.selectedId;
        view.SelectedType = c.selectedType;
        const std::vector<std::wstring> shown = Sync();
        // back() below is undefined on an empty list, so this check has to end the test.
        ASSERT_FALSE(shown.empty()) << c.name;
        EXPECT_EQ(shown.back(), c.shown) << c.name;
    }
}

TEST_F(ViewPaneSyncTest, MultipleSelectionsDesignPartsAndNoWindow) {
    view.FloorplanPages.emplace_back().SetCalibrationLength(0.025);
    CurrentPageIndices[kCurrentFloorplan] = 0;
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    view.SelectedId = 0;
    view.SelectedType = 406;
    // Id 0 with type 406 alone would show the socket outlet, as in the first test; with two
    // members in the list the multiple selection is shown instead. The pointers refer to symbols
    // that the plan owns.
    view.MultiSelection = {&plan().Plugs().front(), &plan().Switches().front()};
    EXPECT_EQ(Sync(), (std::vector<std::wstring>{L"Situatieschema -1", L"multiple 2 2"}));

    // Nothing selected: the design part, when there is one.
    view.MultiSelection.clear();
    ClearCurrentPageIndices();
    view.OntwerpPages.emplace_back();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    view.SelectedId = -1;
    view.SelectedType = -100;
    EXPECT_EQ(Sync(), (std::vector<std::wstring>{L"design"}));
    // The part belongs to the box, and the view only points at it. It adds a line after the page's
    // own without any selected id.
    view.CurrentDesignPart = &k1().ProtectionDevices().front();
    EXPECT_EQ(Sync(), (std::vector<std::wstring>{L"design", L"design part"}));
    view.CurrentDesignPart = nullptr;

    // The design page is still current, so the empty result below comes from the missing window
    // and not from having nothing to show.
    view.SetWindow(nullptr);
    EXPECT_TRUE(Sync().empty());
    EXPECT_EQ(frame.activations, 0) << "nothing is sent without a window";
}

} // namespace

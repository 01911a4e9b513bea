// What the main window's commands ask of the view about circuit lists, the
// meter cabinet, box buildings and unconnected elements.

#include "view/ChainFixture.h"
#include "view/ViewTestDoubles.h"

#include "project/InstallationData.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

namespace {

// Hangs a recording window on the fixture's view, so a test can tell from the repaint count
// whether a command redrew anything, and gathers notices to be compared as whole lists.
class ViewCommandStateTest : public ChainFixture {
protected:
    ViewCommandStateTest() { view.SetWindow(&window); }
    NoticeRecorder notices;
    view_test::RecordingWindow window;
};

TEST_F(ViewCommandStateTest, CircuitListEntriesNeedAConnectedBreakerOrFuse) {
    OntwerpData& design = view.OntwerpPages.emplace_back();
    design.Load(project.name, L"Kast", CabinetLayout{});
    struct Case {
        const char* name;
        std::int32_t entry;
        bool content;
    };
    // Entry 0 is the design, then K1 and K2.
    k1().ProtectionDevices().front().SetDesignName(design.GetName(), false);
    // Designs are numbered before boxes: one design and two boxes give entries 0 to 2, so 3 is the
    // first index past the end and -1 lies just below the range. Both must answer false.
    const Case cases[] = {
        {"a design holding a connected breaker", 0, true},
        {"a box with connected breakers", 1, true},
        {"a box whose only breaker is not connected", 2, false},
        {"past the entries", 3, false},
        {"before them", -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.HasCircuitsForListItem(c.entry), c.content) << c.name;
    }
    // The design page itself stays, so entry 0 is still in range and the false answer comes from
    // its lack of breakers.
    k1().ProtectionDevices().front().SetDesignName(L"", false);
    EXPECT_FALSE(view.HasCircuitsForListItem(0)) << "no breaker placed on the design";
}

TEST_F(ViewCommandStateTest, OnlyAPlacedMeterCabinetCountsAndBoxBuildingsMayBeEmpty) {
    Accessory& cabinet = plan().Accessories().front(); // 400, "Tellerkast"
    // Both corners at -1, -1 mark an element that is stored but not placed on the plan.
    cabinet.SetPoints({-1, -1}, {-1, -1}, false, false);
    EXPECT_FALSE(view.HasMeterCabinet(true)) << "kept unplaced";
    cabinet.SetPoints({100, 100}, {140, 140}, false, false);
    EXPECT_TRUE(view.HasMeterCabinet(true));
    EXPECT_FALSE(view.HasMeterCabinet(false)) << "no situation plan is current";
    // With true the cabinet was found without a current plan; with false the answer depends on
    // this index.
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    EXPECT_TRUE(view.HasMeterCabinet(false));

    // K1 is a box without a building and K7 is no box at all; both give an empty text, so a caller
    // cannot tell them apart.
    for (bool raw : {true, false}) {
        EXPECT_EQ(view.GetBoxBuilding(raw, L"K1"), L"") << raw;
        EXPECT_EQ(view.GetBoxBuilding(raw, L"K7"), L"") << raw;
    }
    k2().SetBuilding(L"2");
    EXPECT_EQ(view.GetBoxBuilding(true, L"K2"), L"2");
    EXPECT_FALSE(view.FloorplanHasBlock(L"K1", 1, 0)) << "no floor plan";
}

TEST_F(ViewCommandStateTest, UnconnectedElementsOfTheCurrentOrANamedPage) {
    // The current box: every element connected or a top of its chain.
    CurrentPageIndices[kCurrentBox] = 1;
    view.SelectUnconnectedElements(L"");
    // The expected list is asked of the box itself, so the comparison holds for whatever the chain
    // leaves unconnected, in the same order.
    std::vector<CQuorvantelixDraw*> expected;
    k2().CollectUnconnectedElements(expected);
    EXPECT_EQ(view.MultiSelection, expected);
    if (expected.empty()) {
        EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 1, false, L"", false}}));
        EXPECT_EQ(window.repaints, 0);
    }

    // No page current: nothing collected, the message.
    ClearCurrentPageIndices();
    // The first part may have left the same notice; without clearing, the list could hold two and
    // the comparison would fail.
    notices.Clear();
    view.SelectUnconnectedElements(L"");
    EXPECT_TRUE(view.MultiSelection.empty());
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 1, false, L"", false}}));

    // By name: the situation plan's unconnected elements, shown selected.
    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    // Counted from zero, so the unknown name must leave 0 and the K1 call exactly 1.
    window.repaints = 0;
    view.SelectUnconnectedElements(L"NoSuchPage");
    EXPECT_EQ(window.repaints, 0) << "no page of that name: no redraw";
    view.SelectUnconnectedElements(L"K1");
    expected.clear();
    k1().CollectUnconnectedElements(expected);
    EXPECT_EQ(view.MultiSelection, expected);
    EXPECT_EQ(view.DrawMode, -1);
    EXPECT_EQ(window.repaints, 1);
}

TEST_F(ViewCommandStateTest, ABoxBlockLeftInTheWrongFloorBandMovesIntoItsFloor) {
    // The building now has floors 0 and 1: bands of 375 units, floor 1 above 430.
    InstallationDataRecord record;
    // The three lists run in parallel, one entry per building: Huis goes from floor 0 to floor 1.
    record[InstallationDataRecord::kBuildings] = L"Huis;";
    record[InstallationDataRecord::kLowest] = L"0;";
    record[InstallationDataRecord::kHighest] = L"1;";
    ASSERT_TRUE(InstallationData().Save(record, false));
    FloorplanData& diagram = view.FloorplanPages.emplace_back();
    ASSERT_TRUE(diagram.Load(project.name, L"Huis", FloorplanData::kBlockDiagram));
    // Adds a box outline 40 wide and 14 high; the fifth point repeats the first to close it.
    auto block = [&](const std::wstring& label, std::int32_t x, std::int32_t id) {
        Obstruction& b = diagram.Obstructions().emplace_back();
        b.SetTypeName(label, false);
        b.SetBlockType(Obstruction::kBoxBlock);
        for (platform::Point p : {platform::Point{x, 600}, platform::Point{x, 614}, platform::Point{x + 40, 614},
                                  platform::Point{x + 40, 600}, platform::Point{x, 600}}) {
            b.AddPoint(p, false);
        }
        // Rebuilt once all points are in, because the bounds checked below are read from the
        // region.
        b.RebuildRegion();
        b.SetId(id, false);
        return id;
    };
    block(L"K1", 300, 900);
    block(L"K2", 500, 901);
    k1().SetFloor(L"1");
    k2().SetFloor(L"0");
    view.RefreshPlansFromInstallationData(false);
    // The index follows the order of insertion, 0 for K1 and 1 for K2.
    auto bounds = [&](std::int32_t index) {
        platform::Region region;
        std::next(diagram.Obstructions().begin(), index)->CopyRegionTo(region);
        return region.BoundingBox();
    };
    // Y grows downwards, so floor 1 spans 430 - 375 = 55 to 430. K1 started at 600 to 614, in the
    // band of floor 0, and may land anywhere within the upper band.
    EXPECT_GE(bounds(0).top, 55) << "K1 went up into the band of floor 1";
    EXPECT_LE(bounds(0).bottom, 430);
    EXPECT_EQ(bounds(1).top, 600) << "K2 stays in the band of floor 0";
}

} // namespace

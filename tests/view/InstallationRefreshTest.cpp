// What the plans and boxes do after the installation data was edited: boxes
// follow the buildings list, and the meter cabinet's block follows its building.

#include "ChainFixture.h"
#include "ViewTestDoubles.h"

#include "project/InstallationData.h"

#include <gtest/gtest.h>

namespace {

class InstallationRefreshTest : public ChainFixture {
protected:
    InstallationRefreshTest() {
        view.SetWindow(&window);
        view.FrameRect = {15, 15, 1415, 815}; // the page frame, as the first show sets it
    }

    // Two buildings, "Huis" with floors 0 and 1 (bands of 375 units) and a
    // removed "Schuur"; the meter cabinet on floor 1 of "Huis".
    void SaveInstallation(const std::wstring& meterBuilding) {
        InstallationDataRecord record;
        record[InstallationDataRecord::kBuildings] = L"Huis;-Schuur;";
        record[InstallationDataRecord::kLowest] = L"0;0;";
        record[InstallationDataRecord::kHighest] = L"1;0;";
        record[InstallationDataRecord::kMeterBoxBuilding] = meterBuilding;
        record[InstallationDataRecord::kMeterBoxFloor] = L"1";
        ASSERT_TRUE(InstallationData().Save(record, false));
    }

    FloorplanData& AddPlan(const std::wstring& name, std::int32_t kind) {
        FloorplanData& plan = view.FloorplanPages.emplace_back();
        EXPECT_TRUE(plan.Load(project.name, name, kind));
        return plan;
    }

    static void AddBlock(FloorplanData& plan, const std::wstring& label, std::int32_t x, std::int32_t y) {
        Obstruction& b = plan.Obstructions().emplace_back();
        b.SetTypeName(label, false);
        b.SetBlockType(Obstruction::kBoxBlock);
        for (platform::Point p : {platform::Point{x, y}, platform::Point{x, y + 14}, platform::Point{x + 60, y + 14},
                                  platform::Point{x + 60, y}, platform::Point{x, y}}) {
            b.AddPoint(p, false);
        }
        b.RebuildRegion();
    }

    view_test::RecordingWindow window;
};

TEST_F(InstallationRefreshTest, BoxesLeaveRemovedBuildingsAndFloorsOutsideTheirBuildingGoToTheGroundFloor) {
    SaveInstallation(L"0");
    struct Case {
        const wchar_t* building;
        const wchar_t* floor;
        std::vector<std::wstring> after; // building, floor, room
    };
    const Case cases[] = {
        {L"0", L"1", {L"0", L"1", L"Hal"}},  // in line already
        {L"0", L"3", {L"0", L"0", L"Hal"}},  // above the highest floor
        {L"0", L"-2", {L"0", L"0", L"Hal"}}, // below the lowest floor
        {L"1", L"0", {L"", L"", L""}},       // a removed building
        {L"", L"", {L"", L"", L"Hal"}},      // no building
    };
    for (const Case& c : cases) {
        k1().SetBuilding(c.building);
        k1().SetFloor(c.floor);
        k1().SetRoom(L"Hal");
        view.RefreshPlansFromInstallationData(false);
        EXPECT_EQ((std::vector<std::wstring>{k1().GetBuilding(), k1().GetFloor(), k1().GetRoom()}), c.after)
            << c.building << " / " << c.floor;
    }
}

TEST_F(InstallationRefreshTest, TheMeterCabinetBlockFollowsItsBuilding) {
    SaveInstallation(L"0");
    FloorplanData& huis = AddPlan(L"Huis", FloorplanData::kBlockDiagram);
    FloorplanData& route = AddPlan(L"Route", FloorplanData::kCableRoute);
    view.RefreshPlansFromInstallationData(false);
    const std::int32_t index = huis.FindBlockByLabel(L"Tellerkast", Obstruction::kBoxBlock);
    ASSERT_NE(index, -1) << "the diagram of the meter cabinet's building gets its block";
    platform::Region region;
    std::next(huis.Obstructions().begin(), index)->CopyRegionTo(region);
    EXPECT_GE(region.BoundingBox().top, 55) << "in the band of floor 1";
    EXPECT_LE(region.BoundingBox().bottom, 430);
    EXPECT_EQ(route.FindBlockByLabel(L"Tellerkast", Obstruction::kBoxBlock), -1) << "a cable route gets no block here";

    // A second refresh adds no second block.
    const std::size_t count = huis.Obstructions().size();
    view.RefreshPlansFromInstallationData(false);
    EXPECT_EQ(huis.Obstructions().size(), count);
}

TEST_F(InstallationRefreshTest, AnotherBuildingsDiagramLosesTheMeterCabinetBlock) {
    SaveInstallation(L"");
    FloorplanData& huis = AddPlan(L"Huis", FloorplanData::kBlockDiagram);
    AddBlock(huis, L"Tellerkast", 300, 500);
    view.RefreshPlansFromInstallationData(false);
    EXPECT_EQ(huis.FindBlockByLabel(L"Tellerkast", Obstruction::kBoxBlock), -1);
}

} // namespace

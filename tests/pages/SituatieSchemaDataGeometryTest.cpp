#include "pages/SituatieSchemaData.h"

#include "pages/PlanWorkFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// One symbol of every list, all inside (50, 50, 1000, 600): outlet 1 with
// appliance 3 plugged into it, light point 2, appliance 4 on no outlet, a
// group of switches 5 (leading) and 6 at one place, lone switch 7, telecom
// outlet 8, placed door bell 9 and an unplaced meter cabinet 10 (its region
// left over at the page corner), inverter 11, alarm 12, placed panel 13 and
// unplaced panel 14.
class SituatieSchemaDataGeometryTest : public PlanWorkTest {
protected:
    SituatieSchemaDataGeometryTest() {
        page.Plugs().push_back(Make<Plug>(406, 1, {100, 100, 125, 115}));
        page.LightPoints().push_back(Make<LightPoint>(407, 2, {200, 100, 225, 125}));
        page.Machines().push_back(Make<Machine>(441, 3, {100, 100, 125, 125}));
        page.Machines().push_back(Make<Machine>(454, 4, {250, 100, 275, 125}));
        for (std::int32_t id : {5, 6}) {
            Switch s = Make<Switch>(477, id, {300, 100, 325, 125});
            s.SetLinks(L"5_6_", false);
            page.Switches().push_back(s);
        }
        Switch lone = Make<Switch>(477, 7, {350, 100, 375, 125});
        lone.SetLinks(L"7_", false);
        page.Switches().push_back(lone);
        page.Telecoms().push_back(Make<Telecom>(Telecom::kKind, 8, {400, 100, 440, 120}));
        page.Accessories().push_back(Make<Accessory>(524, 9, {450, 100, 475, 125}));
        Accessory unplaced = Make<Accessory>(534, 10, {0, 0, 10, 10});
        unplaced.SetPoints({-1, -1}, {-1, -1}, false, false);
        unplaced.SetRegion(platform::Region::FromRect({0, 0, 10, 10}));
        page.Accessories().push_back(unplaced);
        page.Inverters().push_back(Make<Omvormer>(613, 11, {500, 100, 525, 125}));
        page.Alarms().push_back(Make<Alarm>(745, 12, {550, 100, 575, 125}));
        SolarPanel placed;
        placed.SetId(13, false);
        placed.SetCorners({700, 400}, {740, 400}, 10, 0);
        placed.RebuildRegion();
        placed.SetPageIndex(0);
        page.SolarPanels().push_back(placed);
        SolarPanel offPlan;
        offPlan.SetId(14, false);
        offPlan.ClearCorners();
        offPlan.SetPageIndex(0);
        page.SolarPanels().push_back(offPlan);
        work.feedingOutlet[3] = 1;
    }

    Plug& Outlet() { return page.Plugs().front(); }
    Switch& Member() { return *std::next(page.Switches().begin()); }
    Accessory& Unplaced() { return page.Accessories().back(); }
    SolarPanel& Panel() { return page.SolarPanels().front(); }

    // The ids the step being built holds a copy of.
    std::set<std::int32_t> RecordedIds() {
        std::set<std::int32_t> ids;
        const AtomicUndo& step = History().BuildingStep();
        for (std::int32_t i = 0; i < step.Size(); ++i) {
            ids.insert(step.CopyAt(i).GetId());
        }
        return ids;
    }

    const platform::Rect bound{50, 50, 1000, 600};
};

} // namespace

TEST_F(SituatieSchemaDataGeometryTest, ScaleAllScalesThePlacedSymbolsOnceAndTheGroupThroughItsLeader) {
    page.LightPoints().front().SetPoints({3, -3}, {-7, 9}, false, false);
    History().Commit(false);
    page.ScaleAll(0.5);

    EXPECT_EQ(Outlet().GetStart(), (platform::Point{50, 50}));
    // Each coordinate truncated toward zero.
    EXPECT_EQ(page.LightPoints().front().GetStart(), (platform::Point{1, -1}));
    // The member follows its leader's scaled points; it is not scaled a second time.
    EXPECT_EQ(page.Switches().front().GetStart(), (platform::Point{150, 50}));
    EXPECT_EQ(Member().GetStart(), (platform::Point{150, 50}));
    EXPECT_EQ(Member().GetEnd(), page.Switches().front().GetEnd());
    EXPECT_EQ(page.Accessories().front().GetStart(), (platform::Point{225, 50}));
    EXPECT_EQ(Unplaced().GetStart(), (platform::Point{-1, -1}));
    EXPECT_EQ(Panel().GetCorner(1), (platform::Point{370, 200}));
    // An unplaced panel stays off the plan instead of landing at the page corner.
    EXPECT_EQ(page.SolarPanels().back().GetCorner(0), (platform::Point{-1, -1}));
    EXPECT_EQ(page.SolarPanels().back().GetCorner(2), (platform::Point{-1, -1}));

    // Every changed symbol has its copy in the step, the unplaced ones none.
    EXPECT_EQ(RecordedIds(), (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}));
}

TEST_F(SituatieSchemaDataGeometryTest, FitsInRectTestsBothBoxCornersOfTheSymbolsThatHaveAPlace) {
    struct Case {
        const char* what;
        std::function<void(SituatieSchemaData&)> change;
        bool fits;
    };
    const std::vector<Case> cases{
        {"as built", [](SituatieSchemaData&) {}, true},
        {"left and top edge on the rectangle's",
         [](SituatieSchemaData& p) {
             p.Plugs().front().SetRegion(platform::Region::FromRect({50, 50, 80, 70}));
         },
         true},
        {"right edge on rect.right",
         [](SituatieSchemaData& p) {
             p.Plugs().front().SetRegion(platform::Region::FromRect({970, 100, 1000, 115}));
         },
         false},
        {"bottom edge on rect.bottom",
         [](SituatieSchemaData& p) {
             p.Alarms().front().SetRegion(platform::Region::FromRect({550, 580, 575, 600}));
         },
         false},
        {"a group member out",
         [](SituatieSchemaData& p) {
             std::next(p.Switches().begin())->SetRegion(platform::Region::FromRect({990, 100, 1010, 125}));
         },
         false},
        {"a placed panel out",
         [](SituatieSchemaData& p) {
             p.SolarPanels().front().SetCorners({20, 400}, {60, 400}, 10, 0);
             p.SolarPanels().front().RebuildRegion();
         },
         false},
        {"the last list out",
         [](SituatieSchemaData& p) {
             p.Inverters().front().SetRegion(platform::Region::FromRect({40, 100, 60, 120}));
         },
         false},
    };
    for (const Case& c : cases) {
        SituatieSchemaData copy(page);
        c.change(copy);
        // The unplaced meter cabinet and panel lie outside the rectangle throughout.
        EXPECT_EQ(copy.FitsInRect(bound), c.fits) << c.what;
    }
    EXPECT_TRUE(SituatieSchemaData().FitsInRect(bound));
}

TEST_F(SituatieSchemaDataGeometryTest, ResizeSymbolsGivesEveryLengthItsSizeAndPutsPluggedAppliancesOnTheirOutlet) {
    // Loaded pictures give the base lengths: 25 for every symbol here, 12 at half size.
    for (CQuorvantelixDraw* e :
         std::vector<CQuorvantelixDraw*>{&Outlet(), &page.LightPoints().front(), &page.Machines().front(),
                                         &page.Machines().back(), &Member(), &page.Alarms().front()}) {
        e->SetPageIndex(-1);
        e->SetKindId(e->GetKindId(), true, false);
        e->SetPageIndex(0);
    }
    page.Machines().front().SetPoints({600, 300}, {640, 300}, true, false);
    page.Machines().back().SetPoints({600, 200}, {600, 100}, true, false);
    const platform::Point panelCorner = Panel().GetCorner(2);

    // As the paper-format command does: the symbol size first, then the page.
    ProjectData().SetFormat(50);
    page.ResizeSymbols(0.5);

    EXPECT_EQ(Outlet().GetStart(), (platform::Point{100, 100}));
    EXPECT_EQ(Outlet().GetEnd(), (platform::Point{112, 100}));
    // The plugged appliance takes the outlet's points whatever its own length.
    EXPECT_EQ(page.Machines().front().GetStart(), Outlet().GetStart());
    EXPECT_EQ(page.Machines().front().GetEnd(), Outlet().GetEnd());
    // The appliance on no outlet takes the new size along its own direction.
    EXPECT_EQ(page.Machines().back().GetEnd(), (platform::Point{600, 188}));
    EXPECT_EQ(Member().GetEnd(), (platform::Point{312, 100}));
    EXPECT_EQ(page.Alarms().front().GetEnd(), (platform::Point{562, 100}));
    EXPECT_EQ(Panel().GetCorner(2), panelCorner);
    EXPECT_EQ(Unplaced().GetStart(), (platform::Point{-1, -1}));

    ProjectData().SetFormat(100);
    page.ResizeSymbols(1.0);
    EXPECT_EQ(Outlet().GetEnd(), (platform::Point{125, 100}));
    EXPECT_EQ(page.Machines().front().GetEnd(), (platform::Point{125, 100}));
}

TEST_F(SituatieSchemaDataGeometryTest, ShiftsMoveEverySymbolWithAPlaceAndReportTheBound) {
    // The outlet, first in the order, already touches the right bound.
    Outlet().SetRegion(platform::Region::FromRect({900, 100, 1000, 115}));
    EXPECT_TRUE(page.ShiftAllHorizontally(1, bound, 5));
    EXPECT_EQ(Outlet().GetStart(), (platform::Point{105, 100}));
    EXPECT_EQ(Outlet().GetRegionBox(), (platform::Rect{905, 100, 1005, 115}));
    // Every symbol moved after the first one reported.
    EXPECT_EQ(page.Switches().front().GetStart(), (platform::Point{305, 100}));
    EXPECT_EQ(Member().GetStart(), (platform::Point{305, 100}));
    EXPECT_EQ(page.Alarms().front().GetStart(), (platform::Point{555, 100}));
    EXPECT_EQ(Panel().GetCorner(0), (platform::Point{705, 400}));
    EXPECT_EQ(Unplaced().GetStart(), (platform::Point{-1, -1}));
    EXPECT_EQ(page.SolarPanels().back().GetCorner(0), (platform::Point{-1, -1}));

    struct Case {
        std::int32_t direction;
        bool vertical;
        std::int32_t step;
        bool reached;
    };
    // Boxes now: the outlet reaches past the right bound, the light point's top lies at 100.
    for (const Case& c : std::vector<Case>{{1, false, CQuorvantelixDraw::kNoStep, true},
                                           {-1, false, CQuorvantelixDraw::kNoStep, false},
                                           {1, true, CQuorvantelixDraw::kNoStep, false},
                                           {-1, true, CQuorvantelixDraw::kNoStep, false},
                                           {-1, true, 50, true}}) {
        const platform::Point before = page.LightPoints().front().GetStart();
        const bool reached = c.vertical ? page.ShiftAllVertically(c.direction, bound, c.step)
                                        : page.ShiftAllHorizontally(c.direction, bound, c.step);
        EXPECT_EQ(reached, c.reached) << c.direction << " " << c.vertical << " " << c.step;
        if (c.step == CQuorvantelixDraw::kNoStep) {
            EXPECT_EQ(page.LightPoints().front().GetStart(), before);
        }
    }
    EXPECT_EQ(page.LightPoints().front().GetStart(), (platform::Point{205, 50}));
    EXPECT_EQ(Member().GetStart(), (platform::Point{305, 50}));
}

TEST_F(SituatieSchemaDataGeometryTest, ExtendBoundsTakesInEverySymbolButTheOnesWithoutAPlace) {
    std::int32_t left = 1500, right = 0, top = 1500, bottom = 0;
    page.ExtendBounds(left, right, top, bottom);
    // The unplaced meter cabinet's region and the unplaced panel's empty box
    // would have pulled left and top to the page corner.
    EXPECT_EQ((platform::Rect{left, top, right, bottom}), (platform::Rect{100, 100, 740, 400}));

    Member().SetRegion(platform::Region::FromRect({90, 700, 95, 710}));
    page.ExtendBounds(left, right, top, bottom);
    EXPECT_EQ((platform::Rect{left, top, right, bottom}), (platform::Rect{90, 100, 740, 710}));

    SituatieSchemaData().ExtendBounds(left, right, top, bottom);
    EXPECT_EQ((platform::Rect{left, top, right, bottom}), (platform::Rect{90, 100, 740, 710}));
}

TEST_F(SituatieSchemaDataGeometryTest, CollectElementsInRectTakesTheLeadersAndEveryAccessoryInItsOrder) {
    std::vector<CQuorvantelixDraw*> found;
    EXPECT_TRUE(page.CollectElementsInRect(found, {0, 0, 1000, 600}));
    // Alarms before inverters; the group by its leader; the unplaced meter
    // cabinet by its region; the unplaced panel's empty box is never inside.
    EXPECT_EQ(IdsOf(found), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 11, 13}));
    EXPECT_EQ(found[4], &page.Switches().front());

    // A box whose right edge lies on rect.right is not inside; one on rect.left is.
    found.clear();
    EXPECT_TRUE(page.CollectElementsInRect(found, {100, 100, 225, 600}));
    EXPECT_EQ(IdsOf(found), (std::vector<std::int32_t>{1, 3}));

    found.clear();
    EXPECT_FALSE(page.CollectElementsInRect(found, {2000, 2000, 2100, 2100}));
    SituatieSchemaData empty;
    EXPECT_FALSE(empty.CollectElementsInRect(found, bound));
    found.push_back(&Outlet());
    EXPECT_TRUE(empty.CollectElementsInRect(found, bound));
    EXPECT_EQ(found.size(), 1u);
}

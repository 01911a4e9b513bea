/*
 * Checks the view's edits that move elements about: solar panels between inverter strings, modules
 * along a design row, box blocks and their links between plans, and switches within a chain; a
 * last test looks for symbols on a wall. Most tests run with a recorder in place of the real
 * connection edits, so they check which calls the view makes; SeriesRegroupTest installs none and
 * checks the resulting chain. Questions to the user are answered in advance through the notice
 * recorder. Where a test loops over a table, the cases share one fixture, so each sets its own
 * starting values or clears the records first.
 */
#include "view/ChainFixture.h"
#include "view/CircuitFixture.h"
#include "view/RecordingConnections.h"

#include "model/LightPoint.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/Wall.h"
#include "platform/Text.h"
#include "project/InstallationDataRecord.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

namespace {

class RowsAndStringsTest : public ChainFixture {
protected:
    RowsAndStringsTest() {
        view.SetConnections(&connections);
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }
    // The recorder is a member of this class and is destroyed before the view, which belongs to
    // the base, so the view must drop its pointer here.
    ~RowsAndStringsTest() override { view.SetConnections(nullptr); }

    SolarPanel& Panel(std::int32_t id) { return *dynamic_cast<SolarPanel*>(plan().GetElementById(id)); }
    // Adds an inverter on K1:C whose strings 1, 2 and 3 take 2, 1 and 2 panels. The plan's own
    // panels already fill string 1 with two and string 2 with one, panel 502.
    Omvormer& AddInverter() {
        Omvormer& inverter = Set(plan().Inverters().emplace_back(), 700, 613, L"Omvormer", L"K1:C", L"12_");
        for (const wchar_t* count : {L"2", L"1", L"2"}) {
            PvStringRecord record;
            record.panelCount = count;
            inverter.AddString(record);
        }
        return inverter;
    }
    // The string numbers of the plan's panels, "u" after an unplaced one.
    std::vector<std::wstring> Strings() {
        std::vector<std::wstring> strings;
        for (const SolarPanel& panel : plan().SolarPanels()) {
            const platform::Point corner = panel.GetCorner(0);
            // ClearCorners leaves the first corner at -1, -1, which is how an unplaced panel is
            // told apart.
            strings.push_back(panel.GetPvString() + (corner.x == -1 && corner.y == -1 ? L"u" : L""));
        }
        return strings;
    }

    NoticeRecorder notices;
    RecordingConnections connections;
};

// With no inverter on K1:C the move does nothing at all: 502 stays in string 2, the unplaced 503
// in string 1 is kept, and no message appears.
TEST_F(RowsAndStringsTest, WithoutAnInverterThePanelStaysWhereItIs) {
    SolarPanel& unplaced = Set(plan().SolarPanels().emplace_back(), 503, -8, L"Zonnepaneel", L"K1:C", L"");
    unplaced.SetInverter(L"K1:C", L"1");
    unplaced.ClearCorners();
    view.MoveSolarPanelToString(Panel(502), L"1");
    EXPECT_EQ(Strings(), (std::vector<std::wstring>{L"1", L"1", L"2", L"1u"})) << "no placeholder removed";
    EXPECT_TRUE(notices.notices.empty());
}

// String 1 takes two panels and has two, so a third is refused with message 16 and 502 keeps
// string 2.
TEST_F(RowsAndStringsTest, AFullStringRefusesThePanel) {
    AddInverter();
    view.MoveSolarPanelToString(Panel(502), L"1");
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 16, false, L"", false}}));
    EXPECT_EQ(Panel(502).GetPvString(), L"2");
}

// Unplaced panels only hold a place in a string. String 3 takes two and has two of them, yet 502
// is let in and both go. String 2 loses its only panel, so an unplaced copy stays to keep its
// switched-by text 103_. That makes 3 + 2 - 2 + 1 = 4 panels.
TEST_F(RowsAndStringsTest, PlaceholdersGoAndAnEmptiedStringKeepsAnUnplacedCopy) {
    AddInverter();
    for (std::int32_t id : {503, 504}) {
        SolarPanel& unplaced = Set(plan().SolarPanels().emplace_back(), id, -8, L"Zonnepaneel", L"K1:C", L"700_");
        unplaced.SetInverter(L"K1:C", L"3");
        unplaced.ClearCorners();
    }
    Panel(502).SetSwitchedBy(L"103_", false); // panel, switch, breaker
    std::vector<CSituatieschemaObject*> chain;
    view.BuildConnectionChain(Panel(502), chain, true);
    ASSERT_GT(chain.size(), 2u);
    view.MoveSolarPanelToString(Panel(502), L"3");
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(Strings(), (std::vector<std::wstring>{L"1", L"1", L"3", L"2u"}));
    EXPECT_EQ(Panel(502).GetSwitchedBy(), L"700_") << "the target string's switched-by text";

    // An empty string number takes the panel out of its string and clears its switched-by text as
    // well.
    view.MoveSolarPanelToString(Panel(501), L"");
    EXPECT_EQ(Panel(501).GetPvString(), L"");
    EXPECT_EQ(Panel(501).GetSwitchedBy(), L"");
    EXPECT_EQ(plan().SolarPanels().size(), 4u) << "string 1 keeps a panel: no copy";

    view.MoveSolarPanelToString(Panel(501), L"2");
    EXPECT_EQ(Panel(501).GetSwitchedBy(), L"103_") << "the unplaced copy's text";
}

// The design row has four columns, 0 to 3, and three modules of width 1, so exactly one column is
// free in each case.
TEST_F(RowsAndStringsTest, ADesignRowGrowsByShiftingOrIsRefused) {
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.back();
    CabinetLayout layout;
    layout.rowCount = L"2";
    layout.modulesPerRow = L"4";
    ASSERT_TRUE(design.Load(project.name, L"Kast", layout));
    CurrentPageIndices[kCurrentSituationPlan] = -1;
    CurrentPageIndices[kCurrentOntwerp] = 0;
    auto place = [&](CQuorvantelixDraw& element, std::int32_t column) {
        element.SetDesignName(design.GetName(), false);
        element.SetDesignRow(0, false);
        element.SetDesignColumn(column, false);
        element.SetDesignWidth(1, false);
    };
    auto devices = k1().ProtectionDevices().begin();
    CProtectObject& a = *devices++;
    CProtectObject& b = *devices++;
    CProtectObject& c = *devices;
    struct Case {
        const char* name;
        std::vector<std::int32_t> start; // columns of a (the part), b, c
        std::int32_t positions;
        bool atPosition;
        bool result;
        std::vector<std::int32_t> end;
        std::size_t messages;
    };
    // Without atPosition the number is how many columns the part grows by. From 0, 1, 2 growing by
    // one moves b to 2 and c to 3; growing by two needs a second free column, so nothing moves and
    // one message is shown. With atPosition the number is the column wanted: column 1 is the
    // part's own, so nothing moves, while column 2 holds c, which goes to 3.
    const Case cases[] = {
        {"grow by one: the next two shift", {0, 1, 2}, 1, false, true, {0, 2, 3}, 0},
        {"two more than free: message 19", {0, 1, 2}, 2, false, false, {0, 1, 2}, 1},
        {"a module left of the part stays", {1, 0, 2}, 1, false, true, {1, 0, 3}, 0},
        {"at the position: the part's own column counts as free", {1, 0, 2}, 1, true, true, {1, 0, 2}, 0},
        {"at the position, a taken column shifts", {1, 0, 2}, 2, true, true, {1, 0, 3}, 0},
    };
    // All three modules are put back for each case, because a case that succeeds leaves them
    // shifted.
    for (const Case& k : cases) {
        place(a, k.start[0]);
        place(b, k.start[1]);
        place(c, k.start[2]);
        view.CurrentDesignPart = &a;
        notices.Clear();
        EXPECT_EQ(view.MakeRoomInDesignRow(k.positions, true, k.atPosition), k.result) << k.name;
        EXPECT_EQ((std::vector<std::int32_t>{a.GetDesignColumn(), b.GetDesignColumn(), c.GetDesignColumn()}), k.end)
            << k.name;
        EXPECT_EQ(notices.notices.size(), k.messages) << k.name;
    }
}

} // namespace

namespace {

class BoxLinksTest : public RowsAndStringsTest {
protected:
    // Puts the blocks side by side, 300 units apart from x = 100. The page index is taken after
    // the page is added, so it is the index of the new page itself.
    FloorplanData& AddPlan(std::int32_t kind, const std::vector<std::wstring>& blocks) {
        FloorplanData& plan = view.FloorplanPages.emplace_back();
        plan.SetPlanKind(kind);
        const std::int32_t index = static_cast<std::int32_t>(view.FloorplanPages.size()) - 1;
        std::int32_t x = 100;
        for (const std::wstring& label : blocks) {
            plan.AddLabelledBlock(label, x, 200, 0, view.FrameRect, view.PageDC, index);
            x += 300;
        }
        return plan;
    }
    // In these tests block type 1 gives the box blocks and type 2 the links between them.
    static std::vector<std::wstring> Labels(const FloorplanData& plan, std::int32_t blockType) {
        std::vector<std::wstring> labels;
        for (const Obstruction& block : plan.Obstructions()) {
            if (block.GetBlockType() == blockType) {
                labels.push_back(block.GetTypeName());
            }
        }
        return labels;
    }
};

// A link needs the blocks of both boxes on the same plan, so the page with K1 alone gets none. The
// second call for page 0 must find the link already there and add neither a link nor a text.
TEST_F(BoxLinksTest, EachLinkBetweenBoxBlocksIsAddedOnceWithItsLabel) {
    view.FrameRect = {15, 15, 1415, 815};
    FloorplanData& both = AddPlan(2, {L"K1", L"K2"});
    FloorplanData& one = AddPlan(2, {L"K1"});
    view.AddBoxSupplyLinks(0);
    view.AddBoxSupplyLinks(0);
    view.AddBoxSupplyLinks(1);
    EXPECT_EQ(Labels(both, 2), (std::vector<std::wstring>{L"K1:diffA<->K2:A"}));
    EXPECT_TRUE(Labels(one, 2).empty()) << "the feeding box has no block";
    ASSERT_EQ(both.Texts().size(), 1u);
    const CQuorvantelixDraw& text = both.Texts().front();
    EXPECT_EQ(text.GetTypeName(), L"K1:diffA<->K2:A");
    // The shared group number ties the label to its link.
    EXPECT_EQ(text.GetGroupNumber(), both.Obstructions().back().GetGroupNumber());
    const platform::Point first = both.Obstructions().back().GetPoint(0);
    EXPECT_EQ(text.GetStart(), (platform::Point{first.x + 4, first.y})) << "at the link's first point + 4";
}

// Field 2 is the building. Answering No returns 0 and leaves the blocks and the building as they
// were. Answering Yes asks once for all three plans, removes K1 from each, leaves K2 alone and
// clears the floor together with the building.
TEST_F(BoxLinksTest, EmptyingTheBuildingAsksOnceAndTakesTheBlockOffEveryPlan) {
    view.FrameRect = {15, 15, 1415, 815};
    FloorplanData& route = AddPlan(1, {L"K1", L"K2"});
    FloorplanData& first = AddPlan(2, {L"K1"});
    FloorplanData& second = AddPlan(2, {L"K2", L"K1"});
    CurrentPageIndices[kCurrentSituationPlan] = -1;
    CurrentPageIndices[kCurrentBox] = 0;
    k1().SetBuilding(L"1");
    k1().SetFloor(L"0");

    notices.answers = {platform::Answer::No};
    EXPECT_EQ(view.OnSetBoxHeaderField(2, L""), 0);
    EXPECT_EQ(Labels(first, 1).size(), 1u);
    EXPECT_EQ(k1().GetBuilding(), L"1");

    notices.Clear();
    notices.answers = {platform::Answer::Yes};
    EXPECT_EQ(view.OnSetBoxHeaderField(2, L""), 1);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 14, false, L"", true}}));
    EXPECT_EQ(Labels(route, 1), (std::vector<std::wstring>{L"K2"}));
    EXPECT_TRUE(Labels(first, 1).empty());
    EXPECT_EQ(Labels(second, 1), (std::vector<std::wstring>{L"K2"}));
    EXPECT_EQ(k1().GetBuilding(), L"");
    EXPECT_EQ(k1().GetFloor(), L"");
}

TEST_F(BoxLinksTest, TheBoxMovesToTheNewBuildingsDiagramAndToItsFloorBand) {
    view.FrameRect = {15, 15, 1415, 815};
    // The lists run in parallel and a building is known by its place in them: Huis is 0 with floor
    // 0 only, Atelier is 1 with floors -1 to 2. That is why the name Atelier is stored in the box
    // as "1".
    InstallationDataRecord record;
    record[InstallationDataRecord::kBuildings] = L"Huis;Atelier;";
    record[InstallationDataRecord::kLowest] = L"0;-1;";
    record[InstallationDataRecord::kHighest] = L"0;2;";
    record[InstallationDataRecord::kComments] = L";;;;;";
    std::string file;
    for (std::int32_t i = 0; i < InstallationDataRecord::kTextCount; ++i) {
        file += platform::ToUtf8(InstallationDataRecord::Label(i) + record[i]) + "\r\n";
    }
    project.Write("InputInstallatieData.txt", file);
    project.Write("Grondplan_Blokschema_1.txt", "");
    FloorplanData& atelier = view.FloorplanPages.emplace_back();
    ASSERT_TRUE(atelier.Load(project.name, L"1", FloorplanData::kBlockDiagram));
    // The page was loaded by number, so its name can only have come from the installation data
    // written above.
    ASSERT_EQ(atelier.GetName(), L"Atelier");
    atelier.AddLabelledBlock(L"K2", 300, 200, 0, view.FrameRect, view.PageDC, 0);
    FloorplanData& house = AddPlan(2, {L"K1"});
    CurrentPageIndices[kCurrentSituationPlan] = -1;
    CurrentPageIndices[kCurrentBox] = 0;
    k1().SetBuilding(L"0");
    k1().SetFloor(L"0");

    notices.answers = {platform::Answer::Yes};
    EXPECT_EQ(view.OnSetBoxHeaderField(2, L"Atelier"), 1);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 14, false, L"", true}}));
    EXPECT_TRUE(Labels(house, 1).empty());
    EXPECT_EQ(Labels(atelier, 1), (std::vector<std::wstring>{L"K2", L"K1"}));
    // K2 already has a block here, so the arrival of K1 completes the pair and the link is drawn.
    EXPECT_EQ(Labels(atelier, 2), (std::vector<std::wstring>{L"K1:diffA<->K2:A"})) << "its supply link";
    EXPECT_EQ(k1().GetBuilding(), L"1");
    EXPECT_EQ(k1().GetFloor(), L"0");
    // Floors -1 to 2: bands of 187 units; a free place is 10 units below a band's top.
    const Obstruction& block = *std::next(atelier.Obstructions().begin(), 1);
    // Bands are counted up from the bottom at 815, with floor -1 as the first. Floor 0 is the
    // second, so y is 815 - 374 = 441; floor 2 is the fourth, so y is 815 - 748 = 67.
    EXPECT_EQ(block.GetPoint(0).y, 815 - 2 * 187) << "floor 0";

    notices.Clear();
    project.buildingPages = {L"Atelier"};
    EXPECT_EQ(view.OnSetBoxHeaderField(3, L"2"), 1);
    EXPECT_EQ(k1().GetFloor(), L"2");
    // A change of floor moves the block in place, so the reference taken above still reads it. The
    // building stays the same and no question is asked.
    EXPECT_EQ(block.GetTypeName(), L"K1");
    EXPECT_EQ(block.GetPoint(0).y, 815 - 4 * 187) << "floor 2";
    EXPECT_TRUE(notices.notices.empty());
}

} // namespace

namespace {

// The result tells whether the switch was found in the element's chain, not whether it was moved:
// the first two cases return true without a single connection call.
TEST_F(RowsAndStringsTest, RegroupingLeavesGroupedAndOneWaySwitchesAlone) {
    struct Case {
        const char* name;
        std::int32_t element;
        std::int32_t changed;
        bool result;
    };
    const Case cases[] = {
        {"in a switched-by group already", 200, 101, true},
        {"a one-way switch", 203, 103, true},
        {"not in the chain", 203, 101, false},
    };
    for (const Case& c : cases) {
        connections.calls.clear();
        EXPECT_EQ(view.RegroupSwitchInChain(Element(c.element), Element(c.changed)), c.result) << c.name;
        EXPECT_TRUE(connections.calls.empty()) << c.name;
    }
    connections.calls.clear();
    view.RegroupAfterSwitchKindChange(plan().Switches().front());
    EXPECT_TRUE(connections.calls.empty()) << "the first chain holding it groups it already";
}

} // namespace

namespace {

// The last text of each Set call names the element that feeds it, so 120_ puts the light point
// behind switch 120. Kinds 476, 477 and 481 are the one-way, two-way and cross switches.
TEST_F(RowsAndStringsTest, TwoWayAndCrossSwitchesMoveToTheirSeriesPlace) {
    // Light point 207 on one-way 120 on two-way 121 on K1:A: the two-way
    // switch alone goes right above the light point.
    Set(plan().LightPoints().emplace_back(), 207, 405, L"Lichtpunt", L"K1:A3", L"120_");
    Set(plan().Switches().emplace_back(), 120, 476, L"Schakelaar", L"K1:A3", L"121_");
    Set(plan().Switches().emplace_back(), 121, 477, L"Schakelaar", L"K1:A3", L"10_");
    // Light point 208 on two-way 123, one-way 124, cross 122: the cross
    // switch goes right above the two-way switch.
    Set(plan().LightPoints().emplace_back(), 208, 405, L"Lichtpunt", L"K1:A4", L"123_");
    Set(plan().Switches().emplace_back(), 123, 477, L"Schakelaar", L"K1:A4", L"124_");
    Set(plan().Switches().emplace_back(), 124, 476, L"Schakelaar", L"K1:A4", L"122_");
    Set(plan().Switches().emplace_back(), 122, 481, L"Schakelaar", L"K1:A4", L"10_");
    // Light point 209 on two-way 125, one-way 126, two-way 127, one-way 128:
    // the first two-way switch goes up past the last free switch.
    Set(plan().LightPoints().emplace_back(), 209, 405, L"Lichtpunt", L"K1:A5", L"125_");
    Set(plan().Switches().emplace_back(), 125, 477, L"Schakelaar", L"K1:A5", L"126_");
    Set(plan().Switches().emplace_back(), 126, 476, L"Schakelaar", L"K1:A5", L"127_");
    Set(plan().Switches().emplace_back(), 127, 477, L"Schakelaar", L"K1:A5", L"128_");
    Set(plan().Switches().emplace_back(), 128, 476, L"Schakelaar", L"K1:A5", L"10_");
    // Light point 210 on two-way 129, which nothing feeds: no place to go.
    Set(plan().LightPoints().emplace_back(), 210, 405, L"Lichtpunt", L"", L"129_");
    Set(plan().Switches().emplace_back(), 129, 477, L"Schakelaar", L"", L"");
    struct Case {
        const char* name;
        std::int32_t element;
        std::int32_t changed;
        std::vector<std::string> calls;
    };
    // Each ApplySeriesOrder call is one place: 1 moves the switch towards the light point and -1
    // towards the breaker. In 209, 125, 126, 127, 128, 10 switch 125 has to pass three others,
    // hence three equal calls. Switch 122 passes only 124 to end right above 123.
    const Case cases[] = {
        {"a chain of the light point and the switch alone", 210, 129, {}},
        {"two-way down by one", 207, 121, {"ApplySeriesOrder 1 207 121"}},
        {"cross down by one", 208, 122, {"ApplySeriesOrder 1 208 122"}},
        {"two-way up by three",
         209,
         125,
         {"ApplySeriesOrder -1 209 125", "ApplySeriesOrder -1 209 125", "ApplySeriesOrder -1 209 125"}},
    };
    for (const Case& c : cases) {
        connections.calls.clear();
        EXPECT_TRUE(view.RegroupSwitchInChain(Element(c.element), Element(c.changed))) << c.name;
        EXPECT_EQ(connections.calls, c.calls) << c.name;
    }
}

} // namespace

namespace {

// No recorder is installed here, so the series order really changes the chain.
class SeriesRegroupTest : public CircuitFixture {};

TEST_F(SeriesRegroupTest, ATwoWaySwitchChangedInAChainIsMovedByTheSeriesOrder) {
    Set(plan().LightPoints().emplace_back(), 207, 405, L"Lichtpunt", L"K1:A3", L"120_").SetPageIndex(0);
    Set(plan().Switches().emplace_back(), 120, 476, L"Schakelaar", L"K1:A3", L"121_").SetPageIndex(0);
    Set(plan().Switches().emplace_back(), 121, 477, L"Schakelaar", L"K1:A3", L"10_").SetPageIndex(0);
    view.RebuildAllConnectionChains();
    EXPECT_TRUE(view.RegroupSwitchInChain(Element(207), Element(121)));
    // The chain was 207, 120, 121, 10; the two-way switch 121 has moved one place down, past the
    // one-way 120.
    EXPECT_EQ(ChainIds(207), (std::vector<std::int32_t>{207, 121, 120, 10}));
}

} // namespace

namespace {

// The main window as far as the wall test asks it: the situation plan
// "Gelijkvloers" lies on the floor plan of the menu index.
class FloorPlanMenu : public platform::MainFrameMessages {
public:
    std::int32_t FindFloorPlanIndex(const std::wstring& pageName) override {
        return pageName == L"Gelijkvloers" ? index : -1;
    }
    // The floor plan that the situation plan is said to lie on; a case sets it to 1 to make it
    // differ from the current floor plan 0.
    std::int32_t index = 0;
};

// Two level walls run from x = 0 to 400, wall 0 at y = 100 and wall 1 at y = 500. The socket
// outlet lies on wall 0 and the light point on wall 1, so the selected wall decides which symbol
// is tested.
TEST_F(RowsAndStringsTest, SymbolsOnTheSelectedWallOfTheCurrentFloorPlan) {
    FloorPlanMenu menu;
    platform::ScopedReceiver<platform::MainFrameMessages> frame{&menu};
    FloorplanData& floorplan = view.FloorplanPages.emplace_back();
    for (const std::int32_t y : {100, 500}) {
        Wall wall;
        wall.SetThin(true);
        wall.SetPoints({0, y}, {400, y}, false, false);
        wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
        floorplan.GetWalls().AddWall(wall, 0, true);
    }
    ASSERT_EQ(floorplan.GetWalls().GetCount(), 2);
    CurrentPageIndices[kCurrentFloorplan] = 0;
    plan().Plugs().front().SetPoints({100, 100}, {140, 100}, true, false);
    LightPoint& light = plan().LightPoints().front();
    light.SetPoints({200, 500}, {240, 500}, true, false);
    struct Case {
        const char* name;
        std::int32_t wall;
        const wchar_t* lightType;
        std::int32_t menuIndex;
        bool result;
    };
    const Case cases[] = {
        {"a socket outlet on the wall", 0, L"Lichtpunt", 0, true},
        {"a ceiling light point does not count", 1, L"Lichtpunt", 0, false},
        {"a wall light counts", 1, L"Wand", 0, true},
        {"the plan lies on another floor plan", 0, L"Wand", 1, false},
        {"no wall selected", -1, L"Wand", 0, false},
    };
    for (const Case& c : cases) {
        view.SelectedId = c.wall;
        // The light point stays in place and only its type text changes: as Wand it counts as
        // standing on the wall, as Lichtpunt it does not.
        light.SetTypeName(c.lightType, false);
        menu.index = c.menuIndex;
        EXPECT_EQ(view.HasSymbolsOnSelectedWall(), c.result) << c.name;
    }
}

} // namespace

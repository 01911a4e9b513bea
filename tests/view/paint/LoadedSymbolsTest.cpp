// A page read from its file makes its symbols' pictures and regions, and a
// floor plan the union of its walls, when they are first drawn or hit. Whatever the shared pictures hold when it is read
// (nothing, or all that an earlier load and drawing left), a plan of every
// family over a floor plan of every fixture draws the same pixels, is hit at
// the same points and saves the same bytes as the pages it was saved from,
// whose symbols were made at once, at three symbol sizes.
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/SymbolPictures.h"
#include "model/UndoRecording.h"
#include "project/ProjectData.h"
#include "support/TestHome.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Point;

constexpr wchar_t kProject[] = L"Woning";
constexpr wchar_t kPage[] = L"Gelijkvloers";

std::int32_t gId = 1;

void Place(CSituatieschemaObject& e, Point start, Point end) {
    e.SetId(gId++, false);
    e.SetPoints(start, end, false, false);
    e.SetCircuitName(L"A:B" + std::to_wstring(gId % 9 + 1), false);
    e.SetLabel(L"L" + std::to_wstring(gId), false);
}

// Each family turned and composed as its symbols can be: stacked, marked,
// framed, tinted, with a lamp, upright, slanted, and a wide earth band;
// outlets in a row that differ in their tints alone.
void BuildPlan(SituatieSchemaData& page) {
    const Point right{25, 0};
    const Point up{0, -25};
    const Point slant{18, -18};
    std::int32_t n = 0;
    auto at = [&](Point d) {
        const Point start{60 + n % 12 * 100, 60 + n / 12 * 90};
        ++n;
        return std::pair{start, Point{start.x + d.x, start.y + d.y}};
    };
    for (const auto& [d, sockets, controlled, colour] :
         {std::tuple{right, 1, false, 0}, std::tuple{up, 3, true, 0}, std::tuple{slant, 2, false, 255}}) {
        Plug& p = page.Plugs().emplace_back();
        const auto [s, e] = at(d);
        Place(p, s, e);
        p.SetSocketCount(sockets, false);
        p.SetLocalButtonControl(controlled, false, false);
        p.SetColour(colour);
        p.SetKindId(p.GetKindFromAttributes(), true, false);
    }
    for (const auto& [d, type, controlled] :
         {std::tuple{right, L"Aansluitpunt", false}, std::tuple{slant, L"TL", false}, std::tuple{up, L"Wand", true},
          std::tuple{right, L"Wand", false}}) {
        LightPoint& l = page.LightPoints().emplace_back();
        const auto [s, e] = at(d);
        Place(l, s, e);
        l.SetProgrammedControl(controlled, false, false);
        l.SetTypeName(type, false);
        l.UpdateKindFromType();
    }
    for (const auto& [d, type] : {std::pair{right, L"Boiler"}, std::pair{slant, L"Wasmachine"}}) {
        Machine& m = page.Machines().emplace_back();
        const auto [s, e] = at(d);
        Place(m, s, e);
        m.SetTypeName(type, false);
        m.UpdateKindFromType();
    }
    for (const auto& [d, type, lamp, inBox] :
         {std::tuple{right, L"Wissel", L"Signalisatielamp", false}, std::tuple{up, L"Gewoon", L"", true},
          std::tuple{slant, L"Dimmer", L"Signalisatielamp", false}}) {
        Switch& sw = page.Switches().emplace_back();
        const auto [s, e] = at(d);
        Place(sw, s, e);
        sw.SetTypeName(type, false);
        sw.SetStatusLamp(lamp, false);
        sw.SetInDistributionBox(inBox, false, false);
        sw.SetLinks(sw.GetIdPrefix(), false);
        sw.UpdateKind();
    }
    // Outlets of one length and angle in a row, each of its own tint: the
    // one before leaves the next nothing to rebuild.
    for (const auto& [d, colour] :
         {std::pair{right, platform::Colour{0}}, std::pair{up, platform::Colour{0}},
          std::pair{right, platform::Rgb(200, 0, 0)}, std::pair{right, platform::Rgb(0, 0, 200)},
          std::pair{right, platform::Colour{0}}}) {
        Telecom& t = page.Telecoms().emplace_back();
        const auto [s, e] = at(d);
        t.SetKindId(Telecom::kKind, false, false);
        t.SetId(gId++, false);
        t.SetColour(colour);
        t.SetPoints(s, e, true, false);
        t.SetTypeName(L"UTP", false);
        t.SetLabel(L"T");
    }
    for (const auto& [d, type] : {std::pair{up, L"Deurbel"}, std::pair{right, L"Aardingsonderbreker"}}) {
        Accessory& a = page.Accessories().emplace_back();
        const auto [s, e] = at(d);
        Place(a, s, e);
        a.SetTypeName(type, false);
        a.UpdateKindFromType();
    }
    {
        Alarm& alarm = page.Alarms().emplace_back();
        const auto [s, e] = at(slant);
        Place(alarm, s, e);
        alarm.SetTypeName(L"Detector", false);
        alarm.SetOption(L"Rook");
        alarm.UpdateKindFromType();
    }
    {
        Omvormer& inverter = page.Inverters().emplace_back();
        const auto [s, e] = at(right);
        Place(inverter, s, e);
        inverter.SetKindId(613, true, false);
        PvStringRecord string;
        string.label = L"Zuid";
        string.panelCount = L"10";
        inverter.AddString(string);
    }
    {
        SolarPanel& panel = page.SolarPanels().emplace_back();
        panel.SetId(gId++, false);
        panel.SetCorners({700, 600}, {760, 600}, 20, 0);
        panel.SetInverter(L"A:B1", L"Zuid");
    }
    page.SetPageIndex(0);
}

// Every fixture kind, doors and windows of one width among them, mirrored,
// upright and slanted; a room's walls around them: thick walls meeting in
// corners, a thin one, a slanted one and a round one. The union of the walls
// is made at once.
void BuildFloorplan(FloorplanData& page) {
    std::vector<Wall> walls(6);
    walls[0].SetPoints({40, 40}, {1300, 40}, false, false);
    walls[1].SetPoints({40, 40}, {40, 700}, false, false);
    walls[2].SetPoints({1300, 40}, {1300, 700}, false, false);
    walls[3].SetPoints({40, 700}, {600, 700}, false, false);
    walls[3].SetThin(true);
    walls[4].SetPoints({600, 700}, {760, 760}, false, false);
    walls[5].SetArcCenter({1000, 700}, false);
    walls[5].SetPoints({900, 700}, {1100, 700}, false, false);
    for (Wall& wall : walls) {
        wall.SetId(gId++, false);
        wall.SetKindId(wall.GetArcCenter() == Point{} ? CQuorvantelixDraw::kKindStraightWall
                                                      : CQuorvantelixDraw::kKindRoundWall,
                       true, false);
    }
    page.GetWalls().AppendWalls(walls);
    page.GetWalls().RebuildRegion();
    std::int32_t n = 0;
    for (std::int32_t kind : {377, 377, 377, 379, 381, 381, 384, 386, 388, 389, 391, 395, 397}) {
        for (const auto& [d, mirrored] :
             {std::pair{Point{30, 0}, false}, std::pair{Point{0, -30}, true}, std::pair{Point{24, 18}, n % 2 == 0}}) {
            const Point start{80 + n % 14 * 85, 100 + n / 14 * 110};
            ++n;
            CQuorvantelixDraw fixture;
            fixture.SetKindId(kind, false, false);
            fixture.SetId(gId++, false);
            fixture.SetMirrored(mirrored, false);
            fixture.SetPoints(start, {start.x + d.x, start.y + d.y}, true, false);
            page.FixtureList(kind)->push_back(fixture);
        }
    }
    page.SetPageIndex(0);
}

// What the pages show and save.
struct Seen {
    std::vector<std::uint8_t> pixels;
    std::vector<std::int32_t> hits;
    std::string planBytes;
    std::string floorplanBytes;
    bool operator==(const Seen&) const = default;
};

class LoadedSymbolsTest : public ::testing::Test {
protected:
    LoadedSymbolsTest() {
        frame.view = &view;
        frame.projectName = kProject;
        std::filesystem::create_directories(home.Projects() / "Woning");
        view.Home = &blankStartPage;
        view.OnInitialUpdate(1450, 850);
    }
    ~LoadedSymbolsTest() override {
        view.ClearProject(false);
        ProjectData().SetFormat(100);
    }

    void Show() {
        CurrentPageIndices[kCurrentFloorplan] = 0;
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }
    SituatieSchemaData& Plan() { return view.SituatieSchemaPages.front(); }
    FloorplanData& Floorplan() { return view.FloorplanPages.front(); }

    std::vector<std::uint8_t> Draw() {
        platform::Bitmap screen(1450, 850);
        platform::DeviceContext dc(screen);
        view.DrawMode = -2;
        view.OnPaint(dc, 1450, 850);
        return screen.ToRgb();
    }
    std::vector<std::int32_t> Hits() const {
        std::vector<std::int32_t> hits;
        for (std::int32_t y = 0; y < 800; y += 3) {
            for (std::int32_t x = 0; x < 1400; x += 3) {
                std::int32_t index = -1;
                const std::int32_t plan = view.SituatieSchemaPages.front().HitTest({x, y}, index);
                if (plan != CQuorvantelixDraw::kKindNone) {
                    hits.insert(hits.end(), {x, y, plan, index});
                }
                const std::int32_t floor = view.FloorplanPages.front().HitTest({x, y}, index);
                if (floor != FloorplanData::kNothingHit) {
                    hits.insert(hits.end(), {x, y, floor, index});
                }
            }
        }
        return hits;
    }
    // Drawn first, or hit first: either makes the symbols.
    Seen See(bool hitFirst) {
        Seen seen;
        if (hitFirst) {
            seen.hits = Hits();
        }
        seen.pixels = Draw();
        if (!hitFirst) {
            seen.hits = Hits();
        }
        EXPECT_TRUE(Plan().Save());
        EXPECT_TRUE(Floorplan().Save());
        seen.planBytes = testing_support::ReadBytes(Plan().GetFilePath());
        seen.floorplanBytes = testing_support::ReadBytes(Floorplan().GetFilePath());
        return seen;
    }
    void Load() {
        view.ClearProject(false);
        EXPECT_TRUE(view.FloorplanPages.emplace_back().Load(kProject, kPage, FloorplanData::kFloorPlan));
        EXPECT_TRUE(view.SituatieSchemaPages.emplace_back().Load(kProject, kPage, false));
        Floorplan().SetPageIndex(0);
        Plan().SetPageIndex(0);
        Show();
    }

    testing_support::TestHome home;
    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
};

TEST_F(LoadedSymbolsTest, APageDrawsHitsAndSavesAsBuiltAfterAColdAndAWarmLoad) {
    UndoRecordingEnabled = false;
    for (std::int32_t format : {70, 100, 130}) {
        ProjectData().SetFormat(format);
        view.ClearProject(false);
        // The pages as built, their symbols made at once, and saved.
        EXPECT_TRUE(view.FloorplanPages.emplace_back().Load(kProject, kPage, FloorplanData::kFloorPlan));
        EXPECT_TRUE(view.SituatieSchemaPages.emplace_back().Load(kProject, kPage, false));
        BuildFloorplan(Floorplan());
        BuildPlan(Plan());
        Show();
        const Seen built = See(false);
        ASSERT_FALSE(built.hits.empty());
        // Nothing shared at the load, and the symbols hit before they are drawn.
        DropSharedSymbolPictures();
        Load();
        EXPECT_EQ(See(true), built) << "cold at " << format;
        // Every picture shared by the earlier load and drawing.
        Load();
        EXPECT_EQ(See(false), built) << "warm at " << format;
        // The next size builds its pages into new files.
        const platform::Path planFile = Plan().GetFilePath();
        const platform::Path floorplanFile = Floorplan().GetFilePath();
        view.ClearProject(false);
        std::filesystem::remove(planFile);
        std::filesystem::remove(floorplanFile);
    }
}

// What an element shows and where it is hit.
struct Symbol {
    std::vector<std::uint8_t> pixels;
    Point anchor;
    std::vector<std::uint8_t> icon;
    std::vector<platform::Rect> region;
    bool operator==(const Symbol&) const = default;
};

Symbol SymbolOf(const CQuorvantelixDraw& e) {
    return {e.GetDisplayedBitmap().ToRgb(), e.GetBitmapSize(), e.GetIconBitmap().ToRgb(), e.GetRegion().Rectangles()};
}

TEST_F(LoadedSymbolsTest, AChangeThatRebuildsNothingLeavesALoadedSymbolAsItsLoadMadeIt) {
    UndoRecordingEnabled = false;
    ProjectData().SetFormat(70);
    EXPECT_TRUE(view.FloorplanPages.emplace_back().Load(kProject, kPage, FloorplanData::kFloorPlan));
    EXPECT_TRUE(view.SituatieSchemaPages.emplace_back().Load(kProject, kPage, false));
    BuildFloorplan(Floorplan());
    BuildPlan(Plan());
    EXPECT_TRUE(Plan().Save());
    EXPECT_TRUE(Floorplan().Save());
    struct Case {
        const char* name;
        std::function<CQuorvantelixDraw&()> element;
        std::function<void(CQuorvantelixDraw&)> change;
    };
    auto plug = [this]() -> CQuorvantelixDraw& { return Plan().Plugs().front(); };
    auto sw = [this]() -> CQuorvantelixDraw& { return Plan().Switches().front(); };
    auto door = [this]() -> CQuorvantelixDraw& { return Floorplan().FixtureList(377)->front(); };
    const std::vector<Case> cases = {
        {"tint", plug, [](CQuorvantelixDraw& e) { e.SetColour(platform::Rgb(0, 0, 255)); }},
        {"type", plug, [](CQuorvantelixDraw& e) { e.SetTypeName(L"Aardingsonderbreker", false); }},
        {"kind", plug, [](CQuorvantelixDraw& e) { e.SetKindId(433, false, false); }},
        {"move", plug,
         [](CQuorvantelixDraw& e) {
             e.SetPoints({300, 300}, {325, 300}, false, false);
         }},
        {"turn", plug,
         [](CQuorvantelixDraw& e) {
             e.SetPoints(e.GetStart(), {e.GetStart().x, 0}, false, false);
         }},
        {"sockets", plug, [](CQuorvantelixDraw& e) { static_cast<Plug&>(e).SetSocketCount(3, false); }},
        {"control", plug, [](CQuorvantelixDraw& e) { static_cast<Plug&>(e).SetWirelessControl(true, false, false); }},
        {"frame", plug, [](CQuorvantelixDraw& e) { static_cast<Plug&>(e).SetInDistributionBox(true, false); }},
        {"lamp", sw, [](CQuorvantelixDraw& e) { static_cast<Switch&>(e).SetStatusLamp(L"", false); }},
        {"switch frame", sw,
         [](CQuorvantelixDraw& e) { static_cast<Switch&>(e).SetInDistributionBox(true, false, false); }},
        {"mirror", door, [](CQuorvantelixDraw& e) { e.SetMirrored(true, false); }},
    };
    for (const Case& c : cases) {
        // Made before the change, as a symbol drawn after its load is.
        Load();
        c.element().GetRegionBox();
        c.change(c.element());
        const Symbol made = SymbolOf(c.element());
        // Made when first asked for, after the change.
        DropSharedSymbolPictures();
        Load();
        c.change(c.element());
        EXPECT_EQ(SymbolOf(c.element()), made) << c.name;
    }
}

} // namespace

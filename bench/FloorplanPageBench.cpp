// A floor plan of 500 walls (rows of thin and thick pieces), 1,000 fixtures
// (a hundred of each fixture kind), 200 texts and 100 fixed constructions
// and blocks (outlines, box blocks and the cable links between them).
// Measured: loading and saving its page file, against reading and writing
// the same bytes in the same run; joining one more wall into the network
// (Walls::AddWall) against appending it unjoined (Walls::AppendWall), both of
// which rebuild the walls' union; and the page's hit test at 1,000 points
// spread over the page.
#include "PrivateHome.h"
#include "pages/FloorplanData.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kProject[] = L"Bench";
constexpr wchar_t kPage[] = L"Gelijkvloers";
constexpr std::int32_t kWalls = 500;
constexpr std::int32_t kFixtures = 1000;
constexpr std::int32_t kTexts = 200;
constexpr std::int32_t kBlocks = 100;
constexpr std::int32_t kPoints = 1000;
// Indexed with i % 10, so the list has to keep ten entries for each kind to get 100 of the 1,000
// fixtures. FixtureList must return a list for every kind named here, because the constructor
// dereferences its result unchecked.
constexpr std::int32_t kFixtureKinds[] = {377, 379, 381, 384, 386, 388, 389, 391, 395, 397};

// The state all benchmarks share: the page in memory, the file it was saved to, that file's bytes
// and the hit-test points. Saving and writing put the same content back, so the benchmarks can run
// in any order or alone.
struct Plan {
    FloorplanData page;
    std::filesystem::path file;
    std::string bytes;
    std::vector<platform::Point> points;

    Plan() {
        ProjectData().SetFormat(70);
        std::filesystem::create_directories(*ProjectFolderOf(kProject));
        // Load is the only call here that tells the page its project and name, so it comes before
        // GetFilePath and Save.
        page.Load(kProject, kPage, FloorplanData::kFloorPlan);
        file = page.GetFilePath();
        // Ids run on through all four loops, so none repeats: walls 1 to 500, fixtures 501 to
        // 1500, texts 1501 to 1700, blocks 1701 to 1800.
        std::int32_t id = 1;
        std::vector<Wall> walls;
        for (std::int32_t i = 0; i < kWalls; ++i) {
            // Rows of 20 pieces, 40 long with gaps of 15, a row every 32 units.
            const std::int32_t x = 60 + (i % 20) * 55;
            // Integer division picks the row: wall 21 starts at (115, 72), and the last, wall 499,
            // runs from x 1105 to 1145 at y 808.
            const std::int32_t y = 40 + (i / 20) * 32;
            Wall& wall = walls.emplace_back();
            // Every third piece is thick, 167 of the 500.
            wall.SetThin(i % 3 != 0);
            wall.SetPoints({x, y}, {x + 40, y}, false, false);
            wall.SetId(id++, false);
            wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
            wall.SetPageIndex(0);
        }
        // Handed over in one batch; 500 AppendWall calls would rebuild the union each time.
        page.GetWalls().AppendWalls(walls);
        for (std::int32_t i = 0; i < kFixtures; ++i) {
            const std::int32_t kind = kFixtureKinds[i % 10];
            CQuorvantelixDraw fixture;
            fixture.SetKindId(kind, false, false);
            fixture.SetTypeName(L"Fixture", false);
            // 25 rows of 40. As 40 is a multiple of the ten kinds, each column holds a single
            // kind.
            const platform::Point start{30 + (i % 40) * 34, 30 + (i / 40) * 31};
            fixture.SetPoints(start, {start.x + 30, start.y}, true, false);
            fixture.SetId(id++, false);
            fixture.SetPageIndex(0);
            page.FixtureList(kind)->push_back(fixture);
        }
        for (std::int32_t i = 0; i < kTexts; ++i) {
            CQuorvantelixDraw text;
            text.SetKindId(CQuorvantelixDraw::kKindText, false, false);
            text.SetTypeName(L"Slaapkamer " + std::to_wstring(i), false);
            const platform::Point start{40 + (i % 20) * 68, 50 + (i / 20) * 75};
            text.SetPoints(start, {start.x + 60, start.y}, true, false);
            text.SetId(id++, false);
            text.SetPageIndex(0);
            page.Texts().push_back(text);
        }
        for (std::int32_t i = 0; i < kBlocks; ++i) {
            Obstruction block;
            const std::int32_t x = 50 + (i % 10) * 130;
            const std::int32_t y = 60 + (i / 10) * 75;
            // Even numbers give 50 box blocks, i % 4 == 1 gives 25 cable links, and the remaining
            // 25 are outlines.
            if (i % 2 == 0) {
                block.SetBlockType(Obstruction::kBoxBlock);
                block.SetTypeName(L"B" + std::to_wstring(i), false);
                // The first corner is repeated as the fifth point to close the shape.
                for (platform::Point p :
                     {platform::Point{x, y}, platform::Point{x, y + 14}, platform::Point{x + 30, y + 14},
                      platform::Point{x + 30, y}, platform::Point{x, y}}) {
                    block.AddPoint(p, false);
                }
            } else if (i % 4 == 1) {
                block.SetBlockType(Obstruction::kCableLink);
                // The link carries the name of the box block made just before it: i = 5 gives
                // B4:Q1<->Tellerkast and group number 1000000. Group numbers differ per link,
                // since i / 4 runs from 0 to 24.
                block.SetTypeName(L"B" + std::to_wstring(i - 1) + L":Q1<->Tellerkast", false);
                block.SetGroupNumber(500000 * (1 + i / 4));
                // An open path of three points, unlike the closed shapes in the other branches.
                for (platform::Point p : {platform::Point{x + 15, y + 14}, platform::Point{x + 15, y + 28},
                                          platform::Point{x + 80, y + 28}}) {
                    block.AddPoint(p, false);
                }
            } else {
                // No block type is set, so the outline keeps the one a new Obstruction has.
                for (platform::Point p :
                     {platform::Point{x, y}, platform::Point{x + 40, y}, platform::Point{x + 40, y + 40},
                      platform::Point{x, y + 40}, platform::Point{x, y}}) {
                    block.AddPoint(p, false);
                }
            }
            block.RebuildRegion();
            block.SetId(id++, false);
            block.SetPageIndex(0);
            page.Obstructions().push_back(block);
        }
        page.Save();
        // Read back after Save, so the raw read and write benchmarks handle exactly the page's
        // bytes. A failed read leaves this empty, and the byte rates then come out as zero.
        bytes = platform::ReadFileBytes(file).value_or(std::string());
        for (std::int32_t i = 0; i < kPoints; ++i) {
            // Fixed steps wrapped at the page size give the same scattered points in every run: i
            // = 40 lands on (50, 460). 37 shares no factor with 1430, so no x repeats within the
            // 1,000 points.
            points.push_back({(i * 37) % 1430, (i * 53) % 830});
        }
    }
};

// Built on the first call, which each benchmark makes before its timed loop. A global object would
// be built before main, and so would write its project before RunBenchmarksInPrivateHome is
// entered.
Plan& ThePlan() {
    static Plan plan;
    return plan;
}

void BM_LoadPage(benchmark::State& state) {
    // Needed for more than the byte count: building the plan puts the page file on disk for Load.
    Plan& plan = ThePlan();
    for (auto _ : state) {
        // A new page each time, so no load starts from a filled one; making and destroying it is
        // part of the measured time.
        FloorplanData page;
        benchmark::DoNotOptimize(page.Load(kProject, kPage, FloorplanData::kFloorPlan));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

void BM_ReadFileBytes(benchmark::State& state) {
    Plan& plan = ThePlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::ReadFileBytes(plan.file));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

void BM_SavePage(benchmark::State& state) {
    Plan& plan = ThePlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.page.Save());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

void BM_WriteFileBytes(benchmark::State& state) {
    Plan& plan = ThePlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::WriteFileBytes(plan.file, plan.bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

// A vertical wall between the first two rows, against the end of a piece.
Wall NewWall() {
    // The first piece ends at (100, 40) and the second row lies at y 72, so this wall stands one
    // unit past that end and stops four units short of the row.
    Wall wall;
    wall.SetPoints({101, 45}, {101, 68}, false, false);
    wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
    return wall;
}

void BM_AddWall(benchmark::State& state) {
    const Walls base = ThePlan().page.GetWalls();
    const Wall wall = NewWall();
    Walls walls;
    for (auto _ : state) {
        state.PauseTiming();
        // Restored off the clock before every insertion, so each one meets the same 500 walls
        // instead of a growing network.
        walls = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(walls.AddWall(wall, 0, true));
    }
}

void BM_AppendWall(benchmark::State& state) {
    const Walls base = ThePlan().page.GetWalls();
    const Wall wall = NewWall();
    Walls walls;
    for (auto _ : state) {
        state.PauseTiming();
        walls = base;
        state.ResumeTiming();
        walls.AppendWall(wall);
        // Reading the count keeps the appended result in use, so the compiler cannot drop the
        // work.
        benchmark::DoNotOptimize(walls.GetCount());
    }
}

void BM_HitTest(benchmark::State& state) {
    Plan& plan = ThePlan();
    std::int32_t index = -1;
    for (auto _ : state) {
        for (const platform::Point& point : plan.points) {
            benchmark::DoNotOptimize(plan.page.HitTest(point, index));
        }
    }
    // One iteration tests all 1,000 points, so a reported millisecond means a microsecond per
    // point.
    state.SetItemsProcessed(state.iterations() * kPoints);
}

} // namespace

BENCHMARK(BM_LoadPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddWall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendWall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTest)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

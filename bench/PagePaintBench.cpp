// A full rebuild (draw mode 3) and a repaint from the cached composition
// (draw mode -1) of a situation plan of 2,000 symbols over a floor plan of
// 500 walls with its grid, each beside one plain copy and stretch of a page
// bitmap to the same client size.

#include "PrivateHome.h"
#include "SituationPlanBench.h"
#include "common/CurrentPageIndices.h"
#include "model/Wall.h"
#include "view/view/CQuorvantelixView.h"

namespace {

constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;

struct PaintFixture {
    CQuorvantelixView view;
    platform::Bitmap screen{kClientWidth, kClientHeight};

    PaintFixture() {
        view.OnInitialUpdate(kClientWidth, kClientHeight);
        FloorplanData& floorplan = view.FloorplanPages.emplace_back();
        std::vector<Wall> walls(500);
        for (std::int32_t i = 0; i < 500; ++i) {
            const std::int32_t x = 40 + (i % 25) * 54;
            const std::int32_t y = 40 + (i / 25) * 38;
            walls[static_cast<std::size_t>(i)].SetPoints({x, y}, {x + 40, y}, true, false);
        }
        floorplan.GetWalls().AppendWalls(walls);
        situation_plan_bench::FillPlan(view.SituatieSchemaPages.emplace_back());
        CurrentPageIndices[kCurrentFloorplan] = 0;
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        view.DrawMode = -2;
        Paint();
    }
    ~PaintFixture() { view.ClearProject(false); }
    void Paint() {
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, kClientWidth, kClientHeight);
    }
};

void PaintInMode(benchmark::State& state, std::int32_t mode) {
    PaintFixture fixture;
    fixture.view.DrawMode = mode;
    for (auto _ : state) {
        fixture.Paint();
        benchmark::ClobberMemory();
    }
}

void BM_FullRebuild(benchmark::State& state) {
    PaintInMode(state, 3);
}
BENCHMARK(BM_FullRebuild)->Unit(benchmark::kMillisecond);

void BM_Repaint(benchmark::State& state) {
    PaintInMode(state, -1);
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// The floor of both: one copy and one stretch of a page-sized bitmap.
void BM_PlainCopyAndStretch(benchmark::State& state) {
    platform::Bitmap page(1430, 830);
    platform::Bitmap copy(1430, 830);
    platform::Bitmap screen(kClientWidth, kClientHeight);
    platform::DeviceContext copyDc(copy);
    platform::DeviceContext screenDc(screen);
    for (auto _ : state) {
        copyDc.Copy(0, 0, page);
        screenDc.StretchCopy({10, 10, 1440, 840}, copy, {0, 0, 1430, 830}, platform::StretchMode::Halftone);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopyAndStretch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

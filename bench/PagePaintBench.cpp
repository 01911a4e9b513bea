// A full rebuild (draw mode 3) and a repaint from the cached composition
// (draw mode -1) of a situation plan of 2,000 symbols over a floor plan of
// 500 walls with its grid, each beside its floor: for the rebuild a cairo
// loop on a client-sized bitmap that fills it, strokes 500 lines, draws
// 2,000 rectangle and line pairs and the page's texts from layouts made
// beforehand; for the repaint one plain copy and stretch of a page bitmap to
// the same client size, with and without the same texts. The view is the
// elements' receiver, as the drawing canvas installs it, so that what the
// symbols ask while they are drawn is answered.
//
// The same on the block-of-flats project (bench/support/BlockOfFlats.h),
// opened with the view answering: the full rebuild of its biggest situation
// plan over its floor plan, against a cairo loop of as many primitives as
// the two pages hold (a stroke per wall, a rectangle and a line per fixture
// and per symbol) and the texts the plan draws, laid out beforehand; and the
// first display of that plan on a tab switch (the composition of the page and
// the full redraw, with the texts laid out anew as after another page was
// shown), against the same primitives after the page's grid and the texts of
// the composed page each laid out where it is drawn.

#include "PaintFloor.h"
#include "PrivateHome.h"
#include "SituationPlanBench.h"
#include "common/CurrentPageIndices.h"
#include "model/Wall.h"
#include "support/BlockOfFlats.h"
#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

using paint_floor::DrawPrimitives;
using paint_floor::DrawWallsAndSymbols;
using paint_floor::PreparedTexts;
using paint_floor::PrimitivesAndTexts;

constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;

struct PaintFixture {
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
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

// One copy and one stretch of a page-sized bitmap.
void CopyAndStretch(platform::DeviceContext& copyDc, platform::DeviceContext& screenDc, const platform::Bitmap& page,
                    const platform::Bitmap& copy) {
    copyDc.Copy(0, 0, page);
    screenDc.StretchCopy({10, 10, 1440, 840}, copy, {0, 0, 1430, 830}, platform::StretchMode::Halftone);
}

void BM_PlainCopyAndStretch(benchmark::State& state) {
    platform::Bitmap page(1430, 830);
    platform::Bitmap copy(1430, 830);
    platform::Bitmap screen(kClientWidth, kClientHeight);
    platform::DeviceContext copyDc(copy);
    platform::DeviceContext screenDc(screen);
    for (auto _ : state) {
        CopyAndStretch(copyDc, screenDc, page, copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopyAndStretch)->Unit(benchmark::kMillisecond);

// The texts the bench plan draws in a full rebuild with the view answering.
std::unique_ptr<PreparedTexts> BenchPlanTexts(cairo_t* cr) {
    PaintFixture fixture;
    fixture.view.DrawMode = 3;
    fixture.Paint();
    return std::make_unique<PreparedTexts>(cr, fixture.view);
}

// The floor of the repaint: the copy and the stretch, then the page's texts.
void BM_CopyStretchAndTexts(benchmark::State& state) {
    platform::Bitmap page(1430, 830);
    platform::Bitmap copy(1430, 830);
    platform::Bitmap screen(kClientWidth, kClientHeight);
    platform::DeviceContext copyDc(copy);
    platform::DeviceContext screenDc(screen);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    const std::unique_ptr<PreparedTexts> texts = BenchPlanTexts(cr);
    for (auto _ : state) {
        CopyAndStretch(copyDc, screenDc, page, copy);
        texts->Draw(cr);
        cairo_surface_flush(cairo_get_target(cr));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["texts"] = static_cast<double>(texts->Count());
}
BENCHMARK(BM_CopyStretchAndTexts)->Unit(benchmark::kMillisecond);

// The floor of the rebuild: the client bitmap filled, 500 wall strokes,
// 2,000 symbols of a filled rectangle and a line, then the page's texts.
void BM_PrimitivesAndTexts(benchmark::State& state) {
    platform::Bitmap screen(kClientWidth, kClientHeight);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    const std::unique_ptr<PreparedTexts> texts = BenchPlanTexts(cr);
    PrimitivesAndTexts(state, 500, situation_plan_bench::kSymbols, *texts, cr);
    cairo_destroy(cr);
}
BENCHMARK(BM_PrimitivesAndTexts)->Unit(benchmark::kMillisecond);

// --- the block-of-flats project ---

// The project opened in a view that answers the elements, as the program has it.
struct FlatsFixture {
    const std::wstring& name = block_of_flats::MakeProject();
    block_of_flats::ProjectFrame frame{name};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::Bitmap screen{kClientWidth, kClientHeight};
    block_of_flats::PlanPages biggest;

    FlatsFixture() {
        view.OnInitialUpdate(kClientWidth, kClientHeight);
        Open();
    }
    ~FlatsFixture() { view.ClearProject(false); }
    FlatsFixture(const FlatsFixture&) = delete;
    FlatsFixture& operator=(const FlatsFixture&) = delete;

    void Open() {
        if (!view.LoadProjectPages(name)) {
            std::abort();
        }
        biggest = block_of_flats::BiggestPlan(view);
    }
    void Paint() {
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, kClientWidth, kClientHeight);
    }
    // The tab switch to the biggest plan: it is selected, composed and drawn.
    void ShowBiggestPlan() {
        view.SelectPlanPage(biggest.floorPlan, biggest.situationPlan);
        Paint();
    }
    // The floor plan's walls, and its fixtures with the plan's symbols.
    std::int32_t Walls() const {
        return std::next(view.FloorplanPages.begin(), biggest.floorPlan)->GetWalls().GetCount();
    }
    std::int32_t Symbols() {
        FloorplanData& floor = *std::next(view.FloorplanPages.begin(), biggest.floorPlan);
        std::int32_t fixtures = static_cast<std::int32_t>(floor.Obstructions().size());
        for (std::int32_t kind : {377, 379, 381, 384, 395, 386, 388, 389, 391, 397}) {
            if (const std::list<CQuorvantelixDraw>* list = floor.FixtureList(kind)) {
                fixtures += static_cast<std::int32_t>(list->size());
            }
        }
        return fixtures + block_of_flats::SymbolCount(view, biggest.situationPlan);
    }
};

// A full rebuild of the biggest plan over its floor plan, as every placement and most edits redraw it.
void BM_FullRebuildBlockOfFlats(benchmark::State& state) {
    FlatsFixture fixture;
    fixture.ShowBiggestPlan();
    fixture.view.DrawMode = 3;
    for (auto _ : state) {
        fixture.Paint();
        benchmark::ClobberMemory();
    }
    state.counters["symbols"] = fixture.Symbols();
}
BENCHMARK(BM_FullRebuildBlockOfFlats)->Unit(benchmark::kMillisecond);

// The first display of the biggest plan on a tab switch: another page (the
// first box) is shown before it, unmeasured, so that the plan's texts are
// laid out anew, as when the installer comes back to the plan.
void BM_FirstDisplayBlockOfFlats(benchmark::State& state) {
    FlatsFixture fixture;
    fixture.ShowBiggestPlan();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.view.SelectDiagramPage(0, -1, -1);
        fixture.Paint();
        state.ResumeTiming();
        fixture.ShowBiggestPlan();
        benchmark::ClobberMemory();
    }
    state.counters["symbols"] = fixture.Symbols();
}
BENCHMARK(BM_FirstDisplayBlockOfFlats)->Unit(benchmark::kMillisecond);

// The floor of the full rebuild: the primitives of the two pages and the texts the plan draws in a full rebuild.
void BM_BlockOfFlatsPrimitivesAndTexts(benchmark::State& state) {
    platform::Bitmap screen(kClientWidth, kClientHeight);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    std::unique_ptr<PreparedTexts> texts;
    std::int32_t walls = 0;
    std::int32_t symbols = 0;
    {
        FlatsFixture fixture;
        fixture.ShowBiggestPlan();
        fixture.view.DrawMode = 3;
        fixture.Paint();
        texts = std::make_unique<PreparedTexts>(cr, fixture.view);
        walls = fixture.Walls();
        symbols = fixture.Symbols();
    }
    PrimitivesAndTexts(state, walls, symbols, *texts, cr);
    cairo_destroy(cr);
}
BENCHMARK(BM_BlockOfFlatsPrimitivesAndTexts)->Unit(benchmark::kMillisecond);

// The floor of the first display: the same primitives after the page's grid
// (a line every 10 units over the frame, a wide one every 100), and the
// texts the composed page draws, each laid out where it is drawn.
void BM_BlockOfFlatsFirstDisplayFloor(benchmark::State& state) {
    platform::Bitmap screen(kClientWidth, kClientHeight);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    std::unique_ptr<PreparedTexts> texts;
    std::int32_t walls = 0;
    std::int32_t symbols = 0;
    platform::Rect frame;
    {
        FlatsFixture fixture;
        fixture.ShowBiggestPlan();
        texts = std::make_unique<PreparedTexts>(cr, fixture.view);
        walls = fixture.Walls();
        symbols = fixture.Symbols();
        frame = fixture.view.FrameRect;
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    std::int32_t lines = 0;
    for (auto _ : state) {
        DrawPrimitives(cr, 0, 0);
        lines = 0;
        for (const auto& [step, width] : {std::pair{10, 1.0}, std::pair{100, 2.0}}) {
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.95);
            cairo_set_line_width(cr, width);
            for (std::int32_t x = frame.left; x <= frame.right; x += step, ++lines) {
                cairo_move_to(cr, x + 0.5, frame.top);
                cairo_line_to(cr, x + 0.5, frame.bottom);
                cairo_stroke(cr);
            }
            for (std::int32_t y = frame.top; y <= frame.bottom; y += step, ++lines) {
                cairo_move_to(cr, frame.left, y + 0.5);
                cairo_line_to(cr, frame.right, y + 0.5);
                cairo_stroke(cr);
            }
        }
        cairo_set_line_width(cr, 1.0);
        DrawWallsAndSymbols(cr, walls, symbols);
        texts->LayOutAndDraw(cr);
        cairo_surface_flush(cairo_get_target(cr));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["grid lines"] = lines;
    state.counters["walls"] = walls;
    state.counters["symbols"] = symbols;
    state.counters["texts"] = static_cast<double>(texts->Count());
}
BENCHMARK(BM_BlockOfFlatsFirstDisplayFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

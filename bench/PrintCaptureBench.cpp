// The page captures of a print: a document of 20 pages (10 situation plans of
// 500 symbols, 5 tables and 5 cable-route plans) rendered into print bitmaps
// with their title blocks, beside 20 plain copies of a 1430 x 930 bitmap. The
// order dialog is not answered, so the run ends after the captures, and every
// bitmap is freed again.

#include "PrivateHome.h"
#include "SituationPlanBench.h"
#include "common/DeferredText.h"
#include "view/view/CQuorvantelixView.h"

#include <list>

namespace {

constexpr std::int32_t kPlans = 10;
constexpr std::int32_t kTables = 5;
constexpr std::int32_t kRoutes = 5;
constexpr std::int32_t kPages = kPlans + kTables + kRoutes;

void BM_CaptureDocument(benchmark::State& state) {
    CQuorvantelixView view;
    // The view answers what the symbols ask, as the drawing canvas has it installed.
    const platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    view.OnInitialUpdate(1450, 850);
    for (std::int32_t i = 0; i < kPlans; ++i) {
        situation_plan_bench::FillPlan(view.SituatieSchemaPages.emplace_back(), 500);
    }
    for (std::int32_t i = 0; i < kTables; ++i) {
        view.TablePages.emplace_back();
    }
    for (std::int32_t i = 0; i < kRoutes; ++i) {
        view.FloorplanPages.emplace_back().SetPlanKind(1);
    }
    std::size_t captured = 0;
    for (auto _ : state) {
        view.PreparePrintPageList();
        captured = view.PrintBitmaps.size();
        view.OnEndPrinting();
        benchmark::ClobberMemory();
    }
    state.counters["pages"] = static_cast<double>(captured);
    view.ClearProject(false);
}
BENCHMARK(BM_CaptureDocument)->Unit(benchmark::kMillisecond);

void BM_PlainCopies(benchmark::State& state) {
    const platform::Bitmap page(1430, 930, platform::kWhite);
    for (auto _ : state) {
        std::list<platform::Bitmap> copies;
        for (std::int32_t i = 0; i < kPages; ++i) {
            copies.push_back(page);
        }
        benchmark::DoNotOptimize(copies);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopies)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

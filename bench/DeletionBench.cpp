// Deleting a multi-selection of 300 light points from a situation plan of
// 2,000 (each on a circuit of its own, fed by one of 20 breakers of a box),
// against removing the same symbols with the page's own DeleteSymbol alone.
// The view's deletion disconnects every symbol and rebuilds every chain of
// the project after each inner deletion; the difference is what keeping
// the connection model consistent costs.
#include "PrivateHome.h"
#include "common/CurrentPageIndices.h"
#include "model/CProtectObject.h"
#include "model/LightPoint.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The selection step is kSymbols / kSelected in integer division, 2000 / 300 = 6. Every sixth
// symbol gives 334 candidates, so both benchmarks also cap the count at kSelected; the last one
// taken is symbol 299 * 6 = 1794.
constexpr std::int32_t kSymbols = 2000;
constexpr std::int32_t kSelected = 300;
constexpr std::int32_t kBreakers = 20;

// Rebuilds the same project from nothing, so that a deletion in one iteration leaves no trace in
// the next. Breakers get ids 10 to 29 and light points 1000 to 2999, so the two ranges do not
// meet.
void Fill(CQuorvantelixView& view) {
    view.BoxPages.clear();
    view.SituatieSchemaPages.clear();
    BoxData& box = view.BoxPages.emplace_back();
    for (std::int32_t b = 0; b < kBreakers; ++b) {
        CProtectObject& device = box.ProtectionDevices().emplace_back();
        device.SetId(10 + b, false);
        device.SetKindId(432, false, false);
        device.SetTypeName(L"Automatische Schakelaar", false);
        device.SetCircuitName(L"K1:" + std::to_wstring(b), false);
    }
    SituatieSchemaData& plan = view.SituatieSchemaPages.emplace_back();
    for (std::int32_t i = 0; i < kSymbols; ++i) {
        LightPoint& light = plan.LightPoints().emplace_back();
        light.SetId(1000 + i, false);
        light.SetKindId(405, false, false);
        light.SetTypeName(L"Lichtpunt", false);
        light.SetCircuitName(L"K1:" + std::to_wstring(i % kBreakers) + L"." + std::to_wstring(i), false);
        // The feeding breaker's id, ended by an underscore: light 25 gets "15_" (10 + 25 % 20) and
        // the circuit name K1:5.25.
        light.SetSwitchedBy(std::to_wstring(10 + i % kBreakers) + L"_", false);
        light.SetPageIndex(0);
    }
    // The chains come from the switched-by texts, so they are built once all elements stand, and
    // outside the measured time.
    view.RebuildAllConnectionChains();
}

void BM_DeleteMultiSelection(benchmark::State& state) {
    CQuorvantelixView view;
    ClearCurrentPageIndices();
    // The page indices are global: they point at the one plan Fill makes, and are cleared again at
    // the end for whatever benchmark runs next.
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fill(view);
        // The selection holds pointers into the plan that Fill has just replaced, so it is
        // collected anew in each iteration.
        view.MultiSelection.clear();
        std::int32_t n = 0;
        for (LightPoint& light : view.SituatieSchemaPages.front().LightPoints()) {
            if (n++ % (kSymbols / kSelected) == 0 &&
                static_cast<std::int32_t>(view.MultiSelection.size()) < kSelected) {
                view.MultiSelection.push_back(&light);
            }
        }
        state.ResumeTiming();
        view.DeleteElement(nullptr, -1, -100);
    }
    state.counters["left"] = static_cast<double>(view.SituatieSchemaPages.front().LightPoints().size());
    state.SetItemsProcessed(state.iterations() * kSelected);
    ClearCurrentPageIndices();
}

void BM_DeleteSymbolAlone(benchmark::State& state) {
    CQuorvantelixView view;
    for (auto _ : state) {
        state.PauseTiming();
        Fill(view);
        SituatieSchemaData& plan = view.SituatieSchemaPages.front();
        std::vector<std::int32_t> ids;
        // The same symbols as in the multi-selection, by id: 1000, 1006, up to 2794.
        for (std::int32_t i = 0; i < kSymbols && static_cast<std::int32_t>(ids.size()) < kSelected;
             i += kSymbols / kSelected) {
            ids.push_back(1000 + i);
        }
        state.ResumeTiming();
        for (std::int32_t id : ids) {
            // Looked up inside the measure, right before each deletion, since removing a symbol
            // can shift the positions of those after it.
            const std::int32_t index = plan.FindElementById(id);
            plan.DeleteSymbol(*plan.GetElementAt(405, index), index);
        }
    }
    state.counters["left"] = static_cast<double>(view.SituatieSchemaPages.front().LightPoints().size());
    state.SetItemsProcessed(state.iterations() * kSelected);
}

} // namespace

BENCHMARK(BM_DeleteMultiSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSymbolAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

// The light-point page, rebuilt after every edit, on a project of 20
// situation plans of 100 symbols and 10 boxes: the view answers the box
// circuits and the circuits of every light point. The page must stay near a
// bare walk over the same two lists, which the second benchmark measures.
#include "attributes/AttributeView.h"
#include "model/LightPoint.h"
#include "settings/Config.h"

#include "PrivateHome.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kBoxes = 10;
constexpr int kCircuitsPerBox = 12;
constexpr int kPlans = 20;
constexpr int kSymbolsPerPlan = 100;

std::wstring BoxCircuits() {
    std::wstring list;
    for (int box = 1; box <= kBoxes; ++box) {
        for (int q = 1; q <= kCircuitsPerBox; ++q) {
            list += L"B" + std::to_wstring(box) + L":Q" + std::to_wstring(q) + L";";
        }
    }
    return list;
}

// One entry per light point of the project, many of them repeated.
std::wstring LightPointCircuits() {
    std::wstring list;
    for (int plan = 0; plan < kPlans; ++plan) {
        for (int symbol = 0; symbol < kSymbolsPerPlan; ++symbol) {
            const int n = plan * kSymbolsPerPlan + symbol;
            list += L"B" + std::to_wstring(n % kBoxes + 1) + L":Q" + std::to_wstring(n % kCircuitsPerBox + 1) + L";";
        }
    }
    return list;
}

class ProjectView : public platform::ViewMessages {
public:
    std::int32_t OnListProtectionDeviceChoices(std::int32_t, std::wstring& text) override {
        text = boxes;
        return 0;
    }
    std::int32_t OnListLightPointChoices(std::int32_t, std::wstring& text) override {
        text = lights;
        return 0;
    }
    std::wstring boxes = BoxCircuits();
    std::wstring lights = LightPointCircuits();
};

void BM_LightPointPage(benchmark::State& state) {
    Config::Instance()->SetLanguage(L"NL");
    ProjectView view;
    AttributeView pane;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver(&view);
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver(&pane);
    LightPoint light;
    light.SetKindId(414, false, false);
    light.SetTypeName(L"TL", false);
    light.SetCircuitName(L"B3:Q4", false);
    for (auto _ : state) {
        pane.Grid().RemoveAll();
        pane.ShowLightPointAttributes(light);
        benchmark::DoNotOptimize(pane.Grid().GetPropertyCount());
    }
}
BENCHMARK(BM_LightPointPage)->Unit(benchmark::kMicrosecond);

void BM_BareWalkOverThePageLists(benchmark::State& state) {
    const std::wstring lists[] = {BoxCircuits(), LightPointCircuits()};
    for (auto _ : state) {
        std::size_t entries = 0;
        for (const std::wstring& list : lists) {
            for (std::size_t start = 0; start < list.size();) {
                const std::size_t end = list.find(L';', start);
                std::wstring entry = list.substr(start, end - start);
                benchmark::DoNotOptimize(entry.data());
                ++entries;
                start = end + 1;
            }
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_BareWalkOverThePageLists)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

// The light-point page, rebuilt after every edit, on a project of 20
// situation plans of 100 symbols and 10 boxes: the project's own view answers
// every query the page sends (the box circuits, the light points' circuits,
// the junction boxes, the feeding transformer and meter, what switches the
// light point). The page must stay near a bare walk that reads the circuit
// and label of every element on the same page lists, which the second
// benchmark measures.
#include "attributes/AttributeView.h"
#include "common/CurrentPageIndices.h"
#include "model/LightPoint.h"
#include "settings/Config.h"
#include "view/view/CQuorvantelixView.h"

#include "PrivateHome.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::int32_t kBoxes = 10;
constexpr std::int32_t kBreakersPerBox = 12;
constexpr std::int32_t kPlans = 20;
// Per plan, 100 symbols: 25 switches, each switching two light points, and 25 plugs.
constexpr std::int32_t kSwitchesPerPlan = 25;
constexpr std::int32_t kLightsPerSwitch = 2;
constexpr std::int32_t kPlugsPerPlan = 25;

std::wstring Token(std::int32_t id) {
    return std::to_wstring(id) + L"_";
}

template <typename T>
T& Set(T& element, std::int32_t id, std::int32_t kind, const wchar_t* type, const std::wstring& circuit,
       const std::wstring& switchedBy) {
    element.SetId(id, false);
    element.SetKindId(kind, false, false);
    element.SetTypeName(type, false);
    element.SetCircuitName(circuit, false);
    element.SetSwitchedBy(switchedBy, false);
    element.SetLabel(L"L" + std::to_wstring(id), false);
    return element;
}

struct Project {
    CQuorvantelixView view;

    Project() {
        std::int32_t id = 1000;
        std::vector<std::pair<std::int32_t, std::wstring>> breakers;
        for (std::int32_t b = 1; b <= kBoxes; ++b) {
            BoxData& box = view.BoxPages.emplace_back();
            const std::wstring name = L"B" + std::to_wstring(b);
            const std::int32_t rcd = id++;
            Set(box.ProtectionDevices().emplace_back(), rcd, 430, L"Verliesstroomschakelaar", name + L":Q0", L"");
            for (std::int32_t q = 1; q <= kBreakersPerBox; ++q) {
                const std::wstring circuit = name + L":Q" + std::to_wstring(q);
                breakers.emplace_back(id, circuit);
                Set(box.ProtectionDevices().emplace_back(), id++, 432, L"Automatische Schakelaar", circuit, Token(rcd));
            }
        }
        std::size_t next = 0;
        for (std::int32_t p = 0; p < kPlans; ++p) {
            SituatieSchemaData& plan = view.SituatieSchemaPages.emplace_back();
            for (std::int32_t s = 0; s < kSwitchesPerPlan; ++s) {
                const auto& [breaker, circuit] = breakers[next++ % breakers.size()];
                const std::int32_t switchId = id++;
                Set(plan.Switches().emplace_back(), switchId, 477, L"Schakelaar", circuit, Token(breaker));
                for (std::int32_t l = 0; l < kLightsPerSwitch; ++l) {
                    Set(plan.LightPoints().emplace_back(), id++, 405, L"Aansluitpunt", circuit, Token(switchId));
                }
            }
            for (std::int32_t s = 0; s < kPlugsPerPlan; ++s) {
                const auto& [breaker, circuit] = breakers[next++ % breakers.size()];
                Set(plan.Plugs().emplace_back(), id++, 406, L"Contactdoos", circuit, Token(breaker));
            }
        }
        view.RebuildAllConnectionChains();
        // The first light point of the first plan is selected.
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        view.SelectedType = 405;
        view.SelectedId = 0;
    }

    // The circuit and label of every element on the page lists, read once.
    std::size_t ReadAllLists() const {
        std::size_t total = 0;
        auto read = [&](const CSituatieschemaObject& e) { total += e.GetCircuitName().size() + e.GetLabel().size(); };
        for (const SituatieSchemaData& plan : view.SituatieSchemaPages) {
            for (const auto& e : plan.Switches())
                read(e);
            for (const auto& e : plan.LightPoints())
                read(e);
            for (const auto& e : plan.Plugs())
                read(e);
        }
        for (const BoxData& box : view.BoxPages) {
            for (const auto& e : box.ProtectionDevices())
                read(e);
        }
        return total;
    }
};

Project& TheProject() {
    static Project project;
    return project;
}

void BM_LightPointPage(benchmark::State& state) {
    Config::Instance()->SetLanguage(L"NL");
    Project& project = TheProject();
    AttributeView pane;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver(&project.view);
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver(&pane);
    LightPoint& light = project.view.SituatieSchemaPages.front().LightPoints().front();
    for (auto _ : state) {
        pane.Grid().RemoveAll();
        pane.ShowLightPointAttributes(light);
        benchmark::DoNotOptimize(pane.Grid().GetPropertyCount());
    }
    // The options the view's answers gave: what the page was asked to build.
    const attributes::GridProperty& group = *pane.Grid().GetProperty(0);
    for (const auto& row : group.subItems) {
        if (row->caption == L"Stroombaan" || row->caption == L"Gedeelde Kring") {
            state.counters[std::string(row->caption == L"Stroombaan" ? "box circuits" : "shared circuits")] =
                static_cast<double>(row->options.size());
        }
    }
}
BENCHMARK(BM_LightPointPage)->Unit(benchmark::kMicrosecond);

void BM_BareWalkOverThePageLists(benchmark::State& state) {
    const Project& project = TheProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(project.ReadAllLists());
    }
}
BENCHMARK(BM_BareWalkOverThePageLists)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

// Generating the single-line diagram at scale 100 of a project of 6 boxes,
// 120 circuits, 1,500 plan symbols and 40 home-automation modules, beside
// filling and AND-copying as many sheet-sized surfaces as it makes.

#include "PrivateHome.h"
#include "common/DeferredText.h"
#include "diagram/EendraadschemaManager.h"
#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/Plug.h"
#include "platform/TextMeasurer.h"

#include <list>
#include <string>

namespace {

struct DiagramProject {
    std::list<SituatieSchemaData> plans;
    std::list<BoxData> boxes;
    std::list<SELVData> panels;
    EendraadschemaManager manager;
    platform::FixedTextMeasurer measurer{0.5};

    template <typename T>
    static T& Set(T& e, std::int32_t id, std::int32_t kind, const std::wstring& type, const std::wstring& circuit) {
        e.SetId(id, false);
        e.SetKindId(kind, false, false);
        e.SetTypeName(type, false);
        e.SetCircuitName(circuit, false);
        return e;
    }

    DiagramProject() {
        SituatieSchemaData& plan = plans.emplace_back();
        Accessory& meter = Set(plan.Accessories().emplace_back(), 1, 534, L"Tellerkast", L"");
        meter.SetLabel(L"Tellerkast", false);
        meter.SetPoints({-1, -1}, {-1, -1}, false, false);
        std::int32_t id = 10;
        CProtectObject* mainDevice = nullptr;
        std::vector<CProtectObject*> circuits;
        for (std::int32_t b = 0; b < 6; ++b) {
            BoxData& box = boxes.emplace_back();
            const std::wstring name = L"K" + std::to_wstring(b + 1);
            CProtectObject& head =
                Set(box.ProtectionDevices().emplace_back(), id++, 430, L"Differentieel", name + L":diff");
            head.SetConnectionChain({&head, mainDevice ? static_cast<CSituatieschemaObject*>(mainDevice) : &meter});
            if (!mainDevice) {
                mainDevice = &head;
            }
            for (std::int32_t c = 0; c < 20; ++c) {
                CProtectObject& breaker = Set(box.ProtectionDevices().emplace_back(), id++, 432,
                                              L"Automatische Schakelaar", name + L":" + std::wstring(1, L'A' + c));
                breaker.SetConnectionChain({&breaker, &head});
                circuits.push_back(&breaker);
            }
        }
        for (std::int32_t s = 0; s < 1500; ++s) {
            CProtectObject& breaker = *circuits[static_cast<std::size_t>(s % 120)];
            Plug& plug = Set(plan.Plugs().emplace_back(), id++, 406, L"Contactdoos",
                             breaker.GetCircuitName() + std::to_wstring(s / 120 + 1));
            plug.SetPoints({100, 100}, {100, 100}, false, false);
            plug.SetConnectionChain({&plug, &breaker});
        }
        SELVData& panel = panels.emplace_back();
        for (std::int32_t m = 0; m < 40; ++m) {
            SELVElement& module =
                Set(panel.Modules().emplace_back(), id++, 645, L"Schakelmodule", L"D1:" + std::to_wstring(m + 1));
            module.SetChannelList(std::to_wstring(module.GetId()) + L"_", false);
            module.SetConnectionChain({&module});
        }
        manager.SetTextMeasurer(&measurer);
        manager.SetupPageSurface(plans, boxes, panels, {15, 15, 1415, 815}, {0, 0, 1430, 830});
        SetDeferredTextPageKind(DeferredTextPageKind::Eendraad);
    }
};

// A regeneration, as after every edit: the generation before it made the
// sheets whose surfaces it reuses.
void BM_Generate(benchmark::State& state) {
    DiagramProject project;
    project.manager.Generate(false);
    std::int32_t sheets = 0;
    for (auto _ : state) {
        DeferredTexts().clear();
        project.manager.Generate(false);
        sheets = project.manager.PageCount();
        benchmark::DoNotOptimize(sheets);
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

// The floor: as many sheets filled white and a work surface ANDed onto each.
void BM_FillAndAndCopySheets(benchmark::State& state) {
    DiagramProject project;
    project.manager.Generate(false);
    const std::int32_t sheets = std::max(project.manager.PageCount(), 1);
    const platform::Bitmap work(1430, 830);
    for (auto _ : state) {
        for (std::int32_t i = 0; i < sheets; ++i) {
            platform::Bitmap sheet(1430, 830);
            platform::DeviceContext dc(sheet);
            dc.Copy(0, 0, work, platform::RasterOp::And);
            benchmark::DoNotOptimize(sheet.GetPixel(1, 1));
        }
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_FillAndAndCopySheets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

// Generating the single-line diagram at scale 100 of a project of 6 boxes,
// 120 circuits, 1,500 plan symbols and 40 home-automation modules, as the
// program does when the sheet is shown after an edit: in the view that holds
// the project, answering the elements' questions, the chains rebuilt from
// the switched-by texts and the texts measured with pango. Beside it, filling
// and AND-copying as many sheet-sized surfaces as it makes.

#include "PrivateHome.h"
#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "platform/WindowMessages.h"
#include "view/view/CQuorvantelixView.h"

#include <string>
#include <vector>

namespace {

std::wstring Token(std::int32_t id) {
    return std::to_wstring(id) + L"_";
}

struct DiagramProject {
    platform::MainFrameMessages frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};

    template <typename T>
    static T& Set(T& e, std::int32_t id, std::int32_t kind, const std::wstring& type, const std::wstring& circuit,
                  const std::wstring& switchedBy) {
        e.SetId(id, false);
        e.SetKindId(kind, false, false);
        e.SetTypeName(type, false);
        e.SetCircuitName(circuit, false);
        e.SetSwitchedBy(switchedBy, false);
        return e;
    }

    DiagramProject() {
        view.OnInitialUpdate(1450, 850);
        SituatieSchemaData& plan = view.SituatieSchemaPages.emplace_back();
        Accessory& meter = Set(plan.Accessories().emplace_back(), 1, 534, L"Tellerkast", L"", L"");
        meter.SetLabel(L"Tellerkast", false);
        meter.SetPoints({-1, -1}, {-1, -1}, false, false);
        std::int32_t id = 10;
        std::int32_t mainDevice = meter.GetId();
        std::vector<const CProtectObject*> circuits;
        for (std::int32_t b = 0; b < 6; ++b) {
            BoxData& box = view.BoxPages.emplace_back();
            const std::wstring name = L"K" + std::to_wstring(b + 1);
            const CProtectObject& head = Set(box.ProtectionDevices().emplace_back(), id++, 430, L"Differentieel",
                                             name + L":diff", Token(mainDevice));
            if (b == 0) {
                mainDevice = head.GetId();
            }
            for (std::int32_t c = 0; c < 20; ++c) {
                circuits.push_back(&Set(box.ProtectionDevices().emplace_back(), id++, 432, L"Automatische Schakelaar",
                                        name + L":" + std::wstring(1, L'A' + c), Token(head.GetId())));
            }
        }
        for (std::int32_t s = 0; s < 1500; ++s) {
            const CProtectObject& breaker = *circuits[static_cast<std::size_t>(s % 120)];
            Plug& plug = Set(plan.Plugs().emplace_back(), id++, 406, L"Contactdoos",
                             breaker.GetCircuitName() + std::to_wstring(s / 120 + 1), Token(breaker.GetId()));
            plug.SetPoints({100, 100}, {100, 100}, false, false);
        }
        SELVData& panel = view.SELVPages.emplace_back();
        for (std::int32_t m = 0; m < 40; ++m) {
            SELVElement& module =
                Set(panel.Modules().emplace_back(), id++, 645, L"Schakelmodule", L"D1:" + std::to_wstring(m + 1), L"");
            module.SetChannelList(Token(module.GetId()), false);
        }
        CurrentPageIndices[kCurrentEendraadSheet] = 0;
        SetDeferredTextPageKind(DeferredTextPageKind::Eendraad);
        Generate();
    }
    ~DiagramProject() { view.ClearProject(false); }

    // What a full redraw of the sheet after an edit does up to the sheets.
    void Generate() {
        ClearDeferredTexts();
        view.DiagramManager.ClearPages(true);
        view.EnsureDiagramSheets();
    }
};

// A regeneration, as after every edit: the generation before it made the
// sheets whose surfaces it reuses.
void BM_Generate(benchmark::State& state) {
    DiagramProject project;
    std::int32_t sheets = 0;
    for (auto _ : state) {
        project.Generate();
        sheets = project.view.DiagramManager.PageCount();
        benchmark::DoNotOptimize(sheets);
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

// The floor: as many sheets of the generation's size filled white and a work
// surface ANDed onto each.
void BM_FillAndAndCopySheets(benchmark::State& state) {
    std::int32_t sheets = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    {
        const DiagramProject project;
        const EendraadschemaManager& manager = project.view.DiagramManager;
        sheets = std::max(manager.PageCount(), 1);
        width = manager.GetPageWidth(0);
        height = manager.GetPageHeight(0);
    }
    const platform::Bitmap work(width, height);
    for (auto _ : state) {
        for (std::int32_t i = 0; i < sheets; ++i) {
            platform::Bitmap sheet(width, height);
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

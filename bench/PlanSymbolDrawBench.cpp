// Drawing a situation plan's symbols: 2,000 socket outlets, light points,
// appliances, telecom outlets and switches at the default symbol size of 70 %,
// each with a designation and a label. Measured: every symbol's bitmap ANDed
// into a 1430 by 830 page and its plan texts laid out with the pango
// measurer, as the view draws a plan, with the view answering what the
// symbols ask; against it, in the same run, the same blits alone. The ratio
// of the two is what the texts cost.
#include "PrivateHome.h"
#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/SymbolResources.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "project/ProjectData.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <numbers>
#include <string>

namespace {

constexpr std::int32_t kSymbols = 2000;
constexpr std::int32_t kPageWidth = 1430;
constexpr std::int32_t kPageHeight = 830;
constexpr std::int32_t kSymbolSize = 70;

// Every symbol on a grid over the page, one in four turned upright, on the
// one situation plan of a view, which answers what the symbols ask while
// they are drawn.
struct Plan {
    CQuorvantelixView view;
    SituatieSchemaData& page = view.SituatieSchemaPages.emplace_back();
    std::list<Plug>& plugs = page.Plugs();
    std::list<LightPoint>& lights = page.LightPoints();
    std::list<Machine>& machines = page.Machines();
    std::list<Telecom>& telecoms = page.Telecoms();
    std::list<Switch>& switches = page.Switches();

    Plan() {
        ProjectData().SetFormat(kSymbolSize);
        for (std::int32_t i = 0; i < kSymbols; ++i) {
            const platform::Point start{40 + (i % 50) * 27, 40 + (i / 50) * 19};
            const bool upright = i % 4 == 3;
            const platform::Point end =
                upright ? platform::Point{start.x, start.y - 25} : platform::Point{start.x + 25, start.y};
            const std::wstring circuit = L"A:B" + std::to_wstring(i % 40 + 1);
            const std::wstring label = L"L" + std::to_wstring(i);
            switch (i % 5) {
            case 0: {
                Plug& p = plugs.emplace_back();
                Place(p, i, start, end, circuit, label);
                p.SetSocketCount(1 + i % 3, false);
                p.SetTypeName(i % 10 == 0 ? L"Driefasig" : L"Monofasig", false);
                p.SetMounting(i % 15 == 0 ? L"Opbouw" : L"Inbouw");
                p.SetWaterproof(i % 20 == 0);
                p.SetKindId(p.GetKindFromAttributes(), true, false);
                break;
            }
            case 1: {
                LightPoint& l = lights.emplace_back();
                Place(l, i, start, end, circuit, label);
                l.SetTypeName(i % 3 == 0 ? L"TL" : L"Aansluitpunt", false);
                l.SetTubeCount(i % 3 == 0 ? 2 : 1);
                l.UpdateKindFromType();
                break;
            }
            case 2: {
                Machine& m = machines.emplace_back();
                Place(m, i, start, end, circuit, label);
                m.SetTypeName(i % 2 == 0 ? L"Algemeen Toestel" : L"Boiler", false);
                m.SetApplianceNumber(i % 2 == 0 ? i / 10 : -1);
                m.UpdateKindFromType();
                break;
            }
            case 3: {
                Telecom& t = telecoms.emplace_back();
                t.SetId(i + 1, false);
                t.SetPoints(start, end, true, false);
                t.SetTypeName(L"UTP", false);
                t.SetLabel(label);
                t.SetMountingHeight(i % 2 == 0 ? L"110" : L"Standaard");
                t.SetPageIndex(0);
                break;
            }
            default: {
                Switch& s = switches.emplace_back();
                Place(s, i, start, end, circuit, label);
                s.SetTypeName(L"Gewoon", false);
                s.SetLinks(s.GetIdPrefix(), false);
                s.UpdateKind();
                break;
            }
            }
        }
    }

    static void Place(CSituatieschemaObject& e, std::int32_t i, platform::Point start, platform::Point end,
                      const std::wstring& circuit, const std::wstring& label) {
        e.SetId(i + 1, false);
        e.SetPoints(start, end, false, false);
        e.SetCircuitName(circuit, false);
        e.SetLabel(label, false);
        e.SetPageIndex(0);
    }
};

Plan& ThePlan() {
    static Plan plan;
    return plan;
}

// Where the view draws an element's bitmap: its start less the bitmap's anchor.
void Blit(const CQuorvantelixDraw& e, const platform::Bitmap& bitmap, platform::DeviceContext& dc) {
    const platform::Point start = e.GetStart();
    const platform::Point anchor = e.GetBitmapSize();
    dc.Copy(start.x - anchor.x, start.y - anchor.y, bitmap, platform::RasterOp::And);
}

// The displayed bitmap, as the view's drawing reaches it.
struct Displayed {
    static const platform::Bitmap& Of(const CQuorvantelixDraw& e) { return e.GetDisplayedBitmap(); }
};

void BlitAll(Plan& plan, platform::DeviceContext& dc) {
    for (const Plug& p : plan.plugs) {
        Blit(p, Displayed::Of(p), dc);
    }
    for (const LightPoint& l : plan.lights) {
        Blit(l, Displayed::Of(l), dc);
    }
    for (const Machine& m : plan.machines) {
        Blit(m, Displayed::Of(m), dc);
    }
    for (const Telecom& t : plan.telecoms) {
        Blit(t, Displayed::Of(t), dc);
    }
    for (const Switch& s : plan.switches) {
        Blit(s, Displayed::Of(s), dc);
    }
}

// The point over an outlet where the view draws its plugged-in appliances.
platform::Point ApplianceAnchor(const Plug& p) {
    const double a = p.GetAngle();
    const double h = SymbolResourceSize(p.GetKindId()).cy * p.GetSymbolScale();
    const double cx = p.GetStart().x + (p.GetEnd().x - p.GetStart().x) * 0.5;
    const double cy = p.GetStart().y + (p.GetEnd().y - p.GetStart().y) * 0.5;
    return {TruncateCoordinate(cx - std::sin(a) * h + 0.5), TruncateCoordinate(cy - std::cos(a) * h + 0.5)};
}

void BM_BlitsAlone(benchmark::State& state) {
    Plan& plan = ThePlan();
    platform::Bitmap page(kPageWidth, kPageHeight);
    platform::DeviceContext dc(page);
    for (auto _ : state) {
        BlitAll(plan, dc);
        benchmark::DoNotOptimize(page.GetPixel(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_BlitsAndPlanTexts(benchmark::State& state) {
    Plan& plan = ThePlan();
    platform::Bitmap page(kPageWidth, kPageHeight);
    platform::DeviceContext dc(page);
    const platform::PangoTextMeasurer measurer;
    dc.SetTextMeasurer(&measurer);
    SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    const platform::Rect frame{0, 0, kPageWidth, kPageHeight};
    // The view answers the symbols, as the drawing canvas has it installed, with the plan shown.
    const platform::ScopedReceiver<platform::ViewMessages> receiver(&plan.view);
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    std::size_t texts = 0;
    for (auto _ : state) {
        // Each redraw queues the page's texts afresh.
        DeferredTexts().clear();
        for (Plug& p : plan.plugs) {
            Blit(p, Displayed::Of(p), dc);
            const platform::Point anchor = ApplianceAnchor(p);
            p.DrawPlanTexts(p.GetStart().x, p.GetStart().y, anchor.x, anchor.y, false, dc);
        }
        for (LightPoint& l : plan.lights) {
            Blit(l, Displayed::Of(l), dc);
            l.DrawPlanTexts(dc);
        }
        for (Machine& m : plan.machines) {
            // Its own plan routine draws the bitmap with its texts.
            const platform::Point start = m.GetStart();
            const platform::Point anchor = m.GetBitmapSize();
            m.DrawOnPlan(start, start.x - anchor.x, start.y - anchor.y, false, dc);
        }
        for (Telecom& t : plan.telecoms) {
            Blit(t, Displayed::Of(t), dc);
            t.DrawTexts(frame, dc);
        }
        for (Switch& s : plan.switches) {
            Blit(s, Displayed::Of(s), dc);
            s.DrawTexts(s.GetStart().x, s.GetStart().y, dc);
        }
        texts = DeferredTexts().size();
        benchmark::DoNotOptimize(page.GetPixel(0, 0));
    }
    state.counters["texts"] = static_cast<double>(texts);
    state.SetItemsProcessed(state.iterations() * kSymbols);
    DeferredTexts().clear();
    CurrentPageIndices[kCurrentSituationPlan] = -1;
}

} // namespace

BENCHMARK(BM_BlitsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlitsAndPlanTexts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

// A situation plan of 2,000 symbols over the nine families at the default
// symbol size of 70 %: outlets, light points, appliances, switches in linked
// pairs, telecom outlets, accessories, inverters with two PV strings each,
// alarm elements and solar panels, each with a designation and a label.
// Measured: loading and saving its page file, against reading and writing the
// same bytes in the same run (what the parsing, the symbols and the section
// layout cost on top of the file itself); and a hit test at a point that hits
// nothing, so that every region is tried, against a loop over the same
// symbols' region boxes.
#include "pages/SituatieSchemaData.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr std::int32_t kSymbols = 2000;
constexpr std::int32_t kSymbolSize = 70;
constexpr wchar_t kProject[] = L"Bench";
constexpr wchar_t kPage[] = L"Gelijkvloers";

void Place(CSituatieschemaObject& e, std::int32_t i, platform::Point start, platform::Point end) {
    e.SetId(i + 1, false);
    e.SetPoints(start, end, false, false);
    e.SetCircuitName(L"A:B" + std::to_wstring(i % 40 + 1), false);
    e.SetLabel(L"L" + std::to_wstring(i), false);
    e.SetPageIndex(0);
}

// The plan, saved once to its page file in the bench's own project.
struct Plan {
    SituatieSchemaData page;
    std::filesystem::path file;
    std::string bytes;

    Plan() {
        ProjectData().SetFormat(kSymbolSize);
        std::filesystem::create_directories(*ProjectFolderOf(kProject));
        page.Load(kProject, kPage, false);
        file = page.GetFilePath();
        for (std::int32_t i = 0; i < kSymbols; ++i) {
            const platform::Point start{40 + (i % 50) * 27, 40 + (i / 50) * 19};
            const bool upright = i % 4 == 3;
            const platform::Point end =
                upright ? platform::Point{start.x, start.y - 25} : platform::Point{start.x + 25, start.y};
            switch (i % 9) {
            case 0: {
                Plug& p = page.Plugs().emplace_back();
                Place(p, i, start, end);
                p.SetSocketCount(1 + i % 3, false);
                p.SetKindId(p.GetKindFromAttributes(), true, false);
                break;
            }
            case 1: {
                LightPoint& l = page.LightPoints().emplace_back();
                Place(l, i, start, end);
                l.SetTypeName(L"Aansluitpunt", false);
                l.UpdateKindFromType();
                break;
            }
            case 2: {
                Machine& m = page.Machines().emplace_back();
                Place(m, i, start, end);
                m.SetTypeName(L"Boiler", false);
                m.UpdateKindFromType();
                break;
            }
            case 3:
            case 4: {
                // A linked pair: this switch and the one made next.
                Switch& s = page.Switches().emplace_back();
                Place(s, i, start, end);
                s.SetTypeName(L"Wissel", false);
                const std::int32_t first = i % 9 == 3 ? i + 1 : i;
                s.SetLinks(std::to_wstring(first) + L"_" + std::to_wstring(first + 1) + L"_", false);
                s.UpdateKind();
                break;
            }
            case 5: {
                Telecom& t = page.Telecoms().emplace_back();
                t.SetKindId(Telecom::kKind, false, false);
                t.SetId(i + 1, false);
                t.SetPoints(start, end, true, false);
                t.SetTypeName(L"UTP", false);
                t.SetLabel(L"T" + std::to_wstring(i));
                break;
            }
            case 6: {
                Accessory& a = page.Accessories().emplace_back();
                Place(a, i, start, end);
                a.SetTypeName(i % 2 == 0 ? L"Deurbel" : L"Klok", false);
                a.UpdateKindFromType();
                break;
            }
            case 7: {
                if (i % 2 == 0) {
                    Omvormer& inverter = page.Inverters().emplace_back();
                    Place(inverter, i, start, end);
                    inverter.SetKindId(613, true, false);
                    for (const wchar_t* label : {L"Zuid", L"West"}) {
                        PvStringRecord string;
                        string.label = label;
                        string.panelCount = L"10";
                        string.panelPower = L"400";
                        inverter.AddString(string);
                    }
                } else {
                    Alarm& alarm = page.Alarms().emplace_back();
                    Place(alarm, i, start, end);
                    alarm.SetTypeName(L"Detector", false);
                    alarm.SetOption(L"Rook");
                    alarm.UpdateKindFromType();
                }
                break;
            }
            default: {
                SolarPanel& panel = page.SolarPanels().emplace_back();
                panel.SetId(i + 1, false);
                panel.SetCorners(start, {start.x + 20, start.y}, 8, 0);
                panel.SetInverter(L"A:B1", L"Zuid");
                panel.SetPageIndex(0);
                break;
            }
            }
        }
        page.Save();
        bytes = platform::ReadFileBytes(file).value_or(std::string());
    }
};

Plan& ThePlan() {
    static Plan plan;
    return plan;
}

void BM_LoadPage(benchmark::State& state) {
    Plan& plan = ThePlan();
    for (auto _ : state) {
        SituatieSchemaData page;
        benchmark::DoNotOptimize(page.Load(kProject, kPage, false));
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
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
    state.SetItemsProcessed(state.iterations() * kSymbols);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

void BM_WriteFileBytes(benchmark::State& state) {
    Plan& plan = ThePlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::WriteFileBytes(plan.file, plan.bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

// Left of the page: no symbol's region holds it.
constexpr platform::Point kMiss{-50, -50};

void BM_HitTestMiss(benchmark::State& state) {
    Plan& plan = ThePlan();
    std::int32_t index = -1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan.page.HitTest(kMiss, index));
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

template <typename List> bool AnyBoxHolds(const List& elements, platform::Point point) {
    for (const auto& e : elements) {
        if (e.GetRegionBox().Contains(point)) {
            return true;
        }
    }
    return false;
}

void BM_RegionBoxLoop(benchmark::State& state) {
    Plan& plan = ThePlan();
    const SituatieSchemaData& page = plan.page;
    for (auto _ : state) {
        bool hit = AnyBoxHolds(page.Plugs(), kMiss) || AnyBoxHolds(page.LightPoints(), kMiss) ||
                   AnyBoxHolds(page.Machines(), kMiss) || AnyBoxHolds(page.Switches(), kMiss) ||
                   AnyBoxHolds(page.Telecoms(), kMiss) || AnyBoxHolds(page.Accessories(), kMiss) ||
                   AnyBoxHolds(page.Inverters(), kMiss) || AnyBoxHolds(page.Alarms(), kMiss) ||
                   AnyBoxHolds(page.SolarPanels(), kMiss);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

} // namespace

BENCHMARK(BM_LoadPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionBoxLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The settings and the project live under a home of their own, never the user's.
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
    const std::filesystem::path home = mkdtemp(pattern.data());
    setenv("QUORVANTELIX_HOME", home.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return 0;
}

// A situation plan of 2,000 symbols over the nine families at the default
// symbol size of 70 %: outlets, light points, appliances, switches in linked
// pairs, telecom outlets, accessories, inverters with two PV strings each,
// alarm elements and solar panels, each with a designation and a label.
// Measured: loading and saving its page file, against reading and writing the
// same bytes in the same run (what the parsing, the symbols and the section
// layout cost on top of the file itself); copying the loaded page, its
// symbols not yet made, and freeing the copy (what making and freeing its
// 2,000 elements with their texts costs, which no load can go below); making
// and freeing only the elements with their main texts; and a
// hit test at a point that hits nothing, so that every region is tried,
// against a loop over the same symbols' region boxes.
#include "PrivateHome.h"
#include "SituationPlanBench.h"
#include "pages/SituatieSchemaData.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

namespace {

using situation_plan_bench::kSymbols;
constexpr wchar_t kProject[] = L"Bench";
constexpr wchar_t kPage[] = L"Gelijkvloers";

// The plan, saved once to its page file in the bench's own project.
struct Plan {
    SituatieSchemaData page;
    std::filesystem::path file;
    std::string bytes;

    Plan() {
        std::filesystem::create_directories(*ProjectFolderOf(kProject));
        page.Load(kProject, kPage, false);
        file = page.GetFilePath();
        situation_plan_bench::FillPlan(page);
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

// A page as loaded, its symbols not yet made: copied and freed.
void BM_CopyLoadedPage(benchmark::State& state) {
    ThePlan();
    SituatieSchemaData loaded;
    loaded.Load(kProject, kPage, false);
    for (auto _ : state) {
        SituatieSchemaData copy(loaded);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

// Made like the loaded list's elements, as a reading makes them: each a new
// element of a list, given the same type, circuit, label and switched-by
// texts (a telecom outlet its type, label and mounting height).
template <typename List> void MakeLike(const List& loaded, List& made) {
    for (const auto& element : loaded) {
        auto& e = made.emplace_back();
        e.SetTypeName(element.GetTypeName(), false);
        if constexpr (std::is_same_v<typename List::value_type, Telecom>) {
            e.SetLabel(element.GetLabel());
            e.SetMountingHeight(element.GetMountingHeight());
        } else {
            e.SetCircuitName(element.GetCircuitName(), false);
            e.SetLabel(element.GetLabel(), false);
            e.SetSwitchedBy(element.GetSwitchedBy(), false);
        }
    }
}

// Only the making and freeing of the loaded page's elements with their main
// texts, nothing parsed or derived: how much of a load the element lists
// themselves take.
void BM_MakeElementsWithTexts(benchmark::State& state) {
    ThePlan();
    SituatieSchemaData loaded;
    loaded.Load(kProject, kPage, false);
    for (auto _ : state) {
        SituatieSchemaData made;
        MakeLike(loaded.Plugs(), made.Plugs());
        MakeLike(loaded.LightPoints(), made.LightPoints());
        MakeLike(loaded.Machines(), made.Machines());
        MakeLike(loaded.Switches(), made.Switches());
        MakeLike(loaded.Telecoms(), made.Telecoms());
        MakeLike(loaded.Accessories(), made.Accessories());
        MakeLike(loaded.Inverters(), made.Inverters());
        MakeLike(loaded.Alarms(), made.Alarms());
        MakeLike(loaded.SolarPanels(), made.SolarPanels());
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_ReadFileBytes(benchmark::State& state) {
    Plan& plan = ThePlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::ReadFileBytes(plan.file));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.bytes.size()));
}

// The floor of a load: the file read and decoded line by line, as the page loader reads it.
void BM_ReadAndDecodeFile(benchmark::State& state) {
    Plan& plan = ThePlan();
    std::wstring line;
    for (auto _ : state) {
        platform::TextFileReader reader(plan.file);
        std::size_t characters = 0;
        while (reader.ReadLine(line)) {
            characters += line.size();
        }
        benchmark::DoNotOptimize(characters);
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
BENCHMARK(BM_CopyLoadedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeElementsWithTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionBoxLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

// The switch page of a switch that may switch a great many elements: every
// category query and every parallel-candidate query answers n entries. The
// page's own work (splitting, offering each option once, one row per
// candidate) must stay near the cost of sorting the same lists by component
// name, which the second benchmark measures on its own.
#include "attributes/AttributeView.h"
#include "model/CSituatieschemaObject.h"
#include "model/Switch.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"

#include "PrivateHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Designations in the view's form, on a few circuits, every second one qualified.
std::wstring CandidateList(std::int64_t count, const wchar_t* box) {
    // Every entry ends in a semicolon, the last one too. A count of 3 with box K gives "K:A0
    // (Plaats 0);K:B1;K:C2 (Plaats 2);". The letter repeats after seven entries, but the running
    // number keeps the designations distinct.
    std::wstring list;
    for (std::int64_t i = 0; i < count; ++i) {
        list += box;
        list += L":";
        list += static_cast<wchar_t>(L'A' + i % 7);
        list += std::to_wstring(i);
        if (i % 2 == 0) {
            list += L" (Plaats " + std::to_wstring(i) + L")";
        }
        list += L";";
    }
    return list;
}

// Stands in for the drawing view and answers the page's queries. The long list is built once in
// the constructor, so a query costs only the copy of it and, for the parallel candidates, the ids
// handed to the pane.
class WideView : public platform::ViewMessages {
public:
    explicit WideView(std::int64_t count) : count_(count), list_(CandidateList(count, L"K")) {}

    std::int32_t OnQuerySwitchingElements(std::int32_t, std::wstring& text) override {
        // The same designations that open the long list, so with two or more entries the elements
        // already switched are also among the choices offered.
        text = L"K:A0 (Plaats 0);K:B1;";
        return 1;
    }
    std::int32_t OnQuerySwitchingVoltage(std::int32_t) override { return -1; }
    std::int32_t OnListParallelSwitchChoices(std::int32_t, std::wstring& text) override { return Candidates(text); }
    std::int32_t OnListModuleParallelTexts(std::int32_t, std::wstring& text) override { return Candidates(text); }
    std::int32_t OnListLightPointChoices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListPlugAndMachineChoices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListMachineChoices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListAccessoryChoices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListSwitchedByChoices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListFedProtectionDevices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListOmvormerChoices(std::int32_t, std::wstring& text) override { return List(text); }
    std::int32_t OnListPvStringChoices(std::int32_t, std::wstring& text) override { return List(text); }

    const std::wstring& Answer() const { return list_; }

private:
    std::int32_t List(std::wstring& text) {
        text = list_;
        return 0;
    }
    std::int32_t Candidates(std::wstring& text) {
        platform::AttributePaneMessages* pane = platform::AttributePane();
        // Ids go to the pane in list order: entry i of the text has id i, and both run to the same
        // count. Without a pane no ids are given, but the text is still answered.
        for (std::int64_t i = 0; i < count_ && pane != nullptr; ++i) {
            pane->AddListedElementId(static_cast<std::int32_t>(i));
        }
        text = list_;
        return 0;
    }

    std::int64_t count_;
    std::wstring list_;
};

// The queries of one page: seven candidate rows and eight category groups.
constexpr int kListsPerPage = 15;

void BM_SwitchPageWithLongCandidateLists(benchmark::State& state) {
    Config::Instance()->SetLanguage(L"NL");
    WideView view(state.range(0));
    AttributeView pane;
    // The receivers are declared after the view and the pane, so they are destroyed first and do
    // not outlive the objects they point to.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver(&view);
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver(&pane);
    Switch element;
    element.SetId(5, false);
    element.SetTypeName(L"Gewoon", false);
    element.SetKindId(476, false, false);
    // The link text holds only the switch's own id, 5, so it names no partner.
    element.SetLinks(L"5_", false);
    CSituatieschemaObject device;
    device.SetCircuitName(L"K:A3", false);
    // The chain is passed as addresses of locals, which therefore have to live through the whole
    // loop.
    element.SetConnectionChain({&element, &device});
    for (auto _ : state) {
        // Each round fills an emptied grid, so rows do not carry over from the round before. The
        // clearing is part of the time measured.
        pane.Grid().RemoveAll();
        pane.ShowSwitchAttributes(element);
        benchmark::DoNotOptimize(pane.Grid().GetPropertyCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SwitchPageWithLongCandidateLists)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SortComponentNamesOfTheSameLists(benchmark::State& state) {
    const std::wstring list = CandidateList(state.range(0), L"K");
    // Split once, outside the loop: the baseline times copying and sorting, not parsing.
    const std::vector<std::wstring> entries = platform::SplitItems(list, L';');
    for (auto _ : state) {
        // As many sorts as the page has queries, to compare like with like: at 500 entries a round
        // sorts 15 lists, 7,500 entries in all.
        for (int i = 0; i < kListsPerPage; ++i) {
            // A fresh copy for each sort, since sorting in place would hand the next round a list
            // already in order.
            std::vector<std::wstring> sorted = entries;
            // Plain character order first, which puts K:A14 before K:A7 because it compares digit
            // by digit. The component-name sort then starts from this order, not from the order of
            // making.
            std::sort(sorted.begin(), sorted.end());
            SortComponentNames(sorted);
            benchmark::DoNotOptimize(sorted.data());
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortComponentNamesOfTheSameLists)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

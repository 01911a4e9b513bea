// One click of the positioning pad on the 2,000-symbol plan of the page
// benchmark: every symbol shifted by 5 units, the members of the linked
// switch pairs following their leader through the view's change notice, and
// the step committed. Measured with undo recording on, where each symbol
// first takes its snapshot copy and the history keeps ten such steps, against
// the same click with recording off, in the same run. The click stays
// interactive when both stay well under the time of a frame.
#include "PrivateHome.h"
#include "SituationPlanBench.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/SituatieSchemaData.h"
#include "platform/WindowMessages.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using situation_plan_bench::kSymbols;

// What the drawing view does for the plan while it shifts: a copy of the
// symbol's own class into the step being built, and the switch groups kept
// in step.
class ShiftingView : public platform::ViewMessages {
public:
    explicit ShiftingView(SituatieSchemaData& page) : page_(page) {}

    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        UndoManager::Instance()->RecordChange(CopyOf(element), AtomicUndo::kChanged, true);
    }

    void OnElementChanged(CQuorvantelixDraw& element) override {
        auto* linked = dynamic_cast<Switch*>(&element);
        if (linked != nullptr && linked->GetPageIndex() != -1 && linked->GetLinkCount() > 1) {
            page_.SyncLinkedSwitches(*linked);
        }
    }

private:
    template <typename T>
    static bool CopyAs(const CQuorvantelixDraw& element, std::unique_ptr<CQuorvantelixDraw>& copy) {
        if (auto* e = dynamic_cast<const T*>(&element)) {
            copy = std::make_unique<T>(*e);
            return true;
        }
        return false;
    }

    static std::unique_ptr<CQuorvantelixDraw> CopyOf(const CQuorvantelixDraw& element) {
        std::unique_ptr<CQuorvantelixDraw> copy;
        if (CopyAs<Plug>(element, copy) || CopyAs<LightPoint>(element, copy) || CopyAs<Machine>(element, copy) ||
            CopyAs<Switch>(element, copy) || CopyAs<Telecom>(element, copy) || CopyAs<Accessory>(element, copy) ||
            CopyAs<Omvormer>(element, copy) || CopyAs<Alarm>(element, copy) || CopyAs<SolarPanel>(element, copy)) {
            return copy;
        }
        return std::make_unique<CQuorvantelixDraw>(element);
    }

    SituatieSchemaData& page_;
};

struct Plan {
    SituatieSchemaData page;
    ShiftingView view{page};
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};

    Plan() { situation_plan_bench::FillPlan(page); }
};

Plan& ThePlan() {
    static Plan plan;
    return plan;
}

// The positioning pad's bound: the page inset by 10 units on every side.
constexpr platform::Rect kBound{25, 25, 1405, 805};

// One arrow click as the view's handler makes it: step 5, then the step
// committed. The direction alternates so that the plan stays where it is.
void Click(Plan& plan, std::int32_t& direction) {
    benchmark::DoNotOptimize(plan.page.ShiftAllHorizontally(direction, kBound, 5));
    UndoManager::Instance()->Commit(true);
    direction = -direction;
}

void BM_ShiftClickRecording(benchmark::State& state) {
    Plan& plan = ThePlan();
    UndoRecordingEnabled = true;
    std::int32_t direction = 1;
    for (auto _ : state) {
        Click(plan, direction);
    }
    UndoRecordingEnabled = false;
    UndoManager::Instance()->ClearHistory();
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_ShiftClickNotRecording(benchmark::State& state) {
    Plan& plan = ThePlan();
    UndoRecordingEnabled = false;
    std::int32_t direction = 1;
    for (auto _ : state) {
        Click(plan, direction);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

} // namespace

BENCHMARK(BM_ShiftClickRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftClickNotRecording)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

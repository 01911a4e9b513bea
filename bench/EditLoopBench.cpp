// The edit loop on the 2,000-symbol plan of the cap-size project
// (support/CapSizeProject.h), opened with the view answering and shown in a
// window that paints at once whenever the view asks, as the drawing canvas
// does: a placement, the drop after a move, the Delete key, an undo, a redo
// and a property change from the attribute pane, each through the view's
// own entry points (mouse and keys as the canvas forwards them, the
// history's undo and redo, the pane's message) and each end to end with the
// paints it causes; against one full redraw floor of that plan: the
// primitives of the plan and its floor plan (a stroke per wall, a rectangle
// and a line per fixture and per symbol) and the texts its full redraw
// draws, laid out beforehand.
//
// What an edit does is put back outside the measure (the placement undone,
// the deleted symbol brought back, the move made the other way next time),
// so that every repetition meets the plan as it was.

#include "PaintFloor.h"
#include "PrivateHome.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "support/CapSizeProject.h"
#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;
constexpr std::int32_t kDeleteKey = 0x2E;
// The socket-outlet tool and its cursor.
constexpr std::int32_t kOutletTool = 406;
constexpr std::int32_t kOutletCursor = 401;

// The canvas as far as the view needs it: every repaint the view asks for
// is painted into a client-sized bitmap before the call returns.
class PaintingWindow : public ViewWindow {
public:
    explicit PaintingWindow(CQuorvantelixView& view) : view_(view) {}
    void RepaintNow() override {
        platform::DeviceContext dc(screen_);
        view_.OnPaint(dc, kClientWidth, kClientHeight);
        paints += counting ? 1 : 0;
    }
    // The paints while an edit is measured.
    bool counting = false;
    std::int64_t paints = 0;

private:
    CQuorvantelixView& view_;
    platform::Bitmap screen_{kClientWidth, kClientHeight};
};

struct EditFixture {
    const std::wstring& name = cap_size::MakeProject();
    block_of_flats::ProjectFrame frame{name};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    PaintingWindow window{view};
    block_of_flats::PlanPages plan;

    EditFixture() {
        view.OnInitialUpdate(kClientWidth, kClientHeight);
        if (!view.LoadProjectPages(name)) {
            std::abort();
        }
        plan = cap_size::BigPlan(view);
        if (block_of_flats::SymbolCount(view, plan.situationPlan) < cap_size::kBigPlanSymbols) {
            std::abort();
        }
        view.SetWindow(&window);
        view.SelectPlanPage(plan.floorPlan, plan.situationPlan);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    ~EditFixture() {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
        view.SetWindow(nullptr);
        view.ClearProject(false);
    }
    EditFixture(const EditFixture&) = delete;
    EditFixture& operator=(const EditFixture&) = delete;

    SituatieSchemaData& Plan() { return *std::next(view.SituatieSchemaPages.begin(), plan.situationPlan); }
    // A page point in client pixels, as the canvas reports the pointer there.
    platform::Point Client(platform::Point page) const {
        const double scale = view.Zoom * view.FitFactor;
        return {view.PageOrigin.x + static_cast<std::int32_t>(std::lround(page.x * scale)),
                view.PageOrigin.y + static_cast<std::int32_t>(std::lround(page.y * scale))};
    }
    // A left click at a page point.
    void Click(platform::Point page) {
        view.OnMouseDown(MouseButton::Left, Client(page), {});
        view.OnMouseUp(MouseButton::Left, Client(page), {});
    }
    // The light point in the middle of the plan, selected by a click on it.
    LightPoint& SelectLightPoint() {
        LightPoint& light = *std::next(Plan().LightPoints().begin(), Plan().LightPoints().size() / 2);
        const platform::Rect box = light.GetRegionBox();
        Click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        if (view.GetSelectedElement() != &light) {
            std::abort();
        }
        return light;
    }
};

// An edit as the measure takes it, its paints counted.
template <typename Edit> void Measured(EditFixture& fixture, Edit&& edit) {
    fixture.window.counting = true;
    edit();
    fixture.window.counting = false;
}

// The paints an edit caused, on average.
void CountPaints(benchmark::State& state, const EditFixture& fixture) {
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(fixture.window.paints), benchmark::Counter::kAvgIterations);
}

// A free place of the page below the plan's rooms, where the tool places a socket outlet.
constexpr platform::Point kFreePlace{1360, 790};

void PlaceOutlet(EditFixture& fixture) {
    fixture.view.StartSymbolPlacement(kOutletTool, kOutletCursor, -1);
    fixture.Click(kFreePlace);
}

void BM_Place(benchmark::State& state) {
    EditFixture fixture;
    const std::size_t outlets = fixture.Plan().Plugs().size();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.view.StartSymbolPlacement(kOutletTool, kOutletCursor, -1);
        state.ResumeTiming();
        Measured(fixture, [&] { fixture.Click(kFreePlace); });
        state.PauseTiming();
        if (fixture.Plan().Plugs().size() != outlets + 1) {
            std::abort();
        }
        fixture.view.FinishDrawingTool(false);
        UndoManager::Instance()->Undo(false);
        state.ResumeTiming();
    }
    CountPaints(state, fixture);
}
BENCHMARK(BM_Place)->Unit(benchmark::kMillisecond);

void BM_DropAfterMove(benchmark::State& state) {
    EditFixture fixture;
    std::int32_t direction = 1;
    for (auto _ : state) {
        state.PauseTiming();
        LightPoint& light = fixture.SelectLightPoint();
        const platform::Rect box = light.GetRegionBox();
        const platform::Point from{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        const platform::Point to{from.x + 10 * direction, from.y};
        fixture.view.OnMouseDown(MouseButton::Left, fixture.Client(from), {});
        fixture.view.OnMouseMoveTo(true, {}, fixture.Client({from.x + 5 * direction, from.y}));
        fixture.view.OnMouseMoveTo(true, {}, fixture.Client(to));
        state.ResumeTiming();
        Measured(fixture, [&] { fixture.view.OnMouseUp(MouseButton::Left, fixture.Client(to), {}); });
        state.PauseTiming();
        if (light.GetRegionBox().left == box.left) {
            std::abort();
        }
        direction = -direction;
        state.ResumeTiming();
    }
    CountPaints(state, fixture);
}
BENCHMARK(BM_DropAfterMove)->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state) {
    EditFixture fixture;
    const std::size_t lights = fixture.Plan().LightPoints().size();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.SelectLightPoint();
        state.ResumeTiming();
        Measured(fixture, [&] { fixture.view.OnKeyDown(kDeleteKey, {}); });
        state.PauseTiming();
        if (fixture.Plan().LightPoints().size() != lights - 1) {
            std::abort();
        }
        UndoManager::Instance()->Undo(false);
        state.ResumeTiming();
    }
    CountPaints(state, fixture);
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state) {
    EditFixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        PlaceOutlet(fixture);
        fixture.view.FinishDrawingTool(false);
        state.ResumeTiming();
        Measured(fixture, [] { UndoManager::Instance()->Undo(false); });
    }
    CountPaints(state, fixture);
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

void BM_Redo(benchmark::State& state) {
    EditFixture fixture;
    PlaceOutlet(fixture);
    fixture.view.FinishDrawingTool(false);
    for (auto _ : state) {
        state.PauseTiming();
        UndoManager::Instance()->Undo(false);
        state.ResumeTiming();
        Measured(fixture, [] { UndoManager::Instance()->Redo(); });
    }
    CountPaints(state, fixture);
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMillisecond);

void BM_PropertyChange(benchmark::State& state) {
    EditFixture fixture;
    bool second = false;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.SelectLightPoint();
        state.ResumeTiming();
        Measured(fixture, [&] { fixture.view.OnSetSymbolAttribute(-10, second ? L"B2" : L"B1"); });
        second = !second;
    }
    CountPaints(state, fixture);
}
BENCHMARK(BM_PropertyChange)->Unit(benchmark::kMillisecond);

// The floor: the primitives of the plan and its floor plan, and the texts
// the plan's full redraw draws, laid out beforehand.
void BM_PlanFloor(benchmark::State& state) {
    platform::Bitmap screen(kClientWidth, kClientHeight);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    std::unique_ptr<paint_floor::PreparedTexts> texts;
    std::int32_t walls = 0;
    std::int32_t symbols = 0;
    {
        EditFixture fixture;
        fixture.view.RedrawWithMode(3);
        texts = std::make_unique<paint_floor::PreparedTexts>(cr, fixture.view);
        FloorplanData& floor = *std::next(fixture.view.FloorplanPages.begin(), fixture.plan.floorPlan);
        walls = floor.GetWalls().GetCount();
        symbols = static_cast<std::int32_t>(floor.Obstructions().size()) +
                  block_of_flats::SymbolCount(fixture.view, fixture.plan.situationPlan);
        for (std::int32_t kind : {377, 379, 381, 384, 395, 386, 388, 389, 391, 397}) {
            if (std::list<CQuorvantelixDraw>* list = floor.FixtureList(kind)) {
                symbols += static_cast<std::int32_t>(list->size());
            }
        }
    }
    paint_floor::PrimitivesAndTexts(state, walls, symbols, *texts, cr);
    cairo_destroy(cr);
}
BENCHMARK(BM_PlanFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

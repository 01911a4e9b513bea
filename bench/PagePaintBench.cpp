// A full rebuild (draw mode 3) and a repaint from the cached composition
// (draw mode -1) of a situation plan of 2,000 symbols over a floor plan of
// 500 walls with its grid, each beside its floor: for the rebuild a cairo
// loop on a client-sized bitmap that fills it, strokes 500 lines, draws
// 2,000 rectangle and line pairs and the page's texts from layouts made
// beforehand; for the repaint one plain copy and stretch of a page bitmap to
// the same client size, with and without the same texts.

#include "PrivateHome.h"
#include "SituationPlanBench.h"
#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/Wall.h"
#include "platform/PangoText.h"
#include "view/view/CQuorvantelixView.h"

#include <cairo.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;

struct PaintFixture {
    CQuorvantelixView view;
    platform::Bitmap screen{kClientWidth, kClientHeight};

    PaintFixture() {
        view.OnInitialUpdate(kClientWidth, kClientHeight);
        FloorplanData& floorplan = view.FloorplanPages.emplace_back();
        std::vector<Wall> walls(500);
        for (std::int32_t i = 0; i < 500; ++i) {
            const std::int32_t x = 40 + (i % 25) * 54;
            const std::int32_t y = 40 + (i / 25) * 38;
            walls[static_cast<std::size_t>(i)].SetPoints({x, y}, {x + 40, y}, true, false);
        }
        floorplan.GetWalls().AppendWalls(walls);
        situation_plan_bench::FillPlan(view.SituatieSchemaPages.emplace_back());
        CurrentPageIndices[kCurrentFloorplan] = 0;
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        view.DrawMode = -2;
        Paint();
    }
    ~PaintFixture() { view.ClearProject(false); }
    void Paint() {
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, kClientWidth, kClientHeight);
    }
};

void PaintInMode(benchmark::State& state, std::int32_t mode) {
    PaintFixture fixture;
    fixture.view.DrawMode = mode;
    for (auto _ : state) {
        fixture.Paint();
        benchmark::ClobberMemory();
    }
}

void BM_FullRebuild(benchmark::State& state) {
    PaintInMode(state, 3);
}
BENCHMARK(BM_FullRebuild)->Unit(benchmark::kMillisecond);

void BM_Repaint(benchmark::State& state) {
    PaintInMode(state, -1);
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// One copy and one stretch of a page-sized bitmap.
void CopyAndStretch(platform::DeviceContext& copyDc, platform::DeviceContext& screenDc, const platform::Bitmap& page,
                    const platform::Bitmap& copy) {
    copyDc.Copy(0, 0, page);
    screenDc.StretchCopy({10, 10, 1440, 840}, copy, {0, 0, 1430, 830}, platform::StretchMode::Halftone);
}

void BM_PlainCopyAndStretch(benchmark::State& state) {
    platform::Bitmap page(1430, 830);
    platform::Bitmap copy(1430, 830);
    platform::Bitmap screen(kClientWidth, kClientHeight);
    platform::DeviceContext copyDc(copy);
    platform::DeviceContext screenDc(screen);
    for (auto _ : state) {
        CopyAndStretch(copyDc, screenDc, page, copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopyAndStretch)->Unit(benchmark::kMillisecond);

// The texts the fixture's page draws over the stretch, each laid out once
// beforehand, as the device context lays them out, at its screen point and
// in its screen font.
class PreparedTexts {
public:
    explicit PreparedTexts(cairo_t* cr) {
        std::vector<DeferredText> texts;
        platform::Point origin;
        double scale = 1.0;
        {
            PaintFixture fixture;
            texts = DeferredTexts();
            origin = fixture.view.PageOrigin;
            scale = fixture.view.Zoom * fixture.view.FitFactor;
        }
        platform::Bitmap scratch(1, 1);
        platform::DeviceContext fonts(scratch);
        for (const DeferredText& t : texts) {
            SelectTextFont(fonts, static_cast<std::int32_t>(scale * t.height + 0.5), t.bold, t.angle);
            const platform::Font& font = fonts.GetFont();
            Text& text = texts_.emplace_back();
            text.x = origin.x + static_cast<std::int32_t>(scale * t.x + 0.5);
            text.y = origin.y + static_cast<std::int32_t>(scale * t.y + 0.5);
            text.radians = -font.escapement * std::numbers::pi / 1800.0;
            text.colour = t.colour;
            cairo_save(cr);
            cairo_translate(cr, text.x, text.y);
            cairo_rotate(cr, text.radians);
            text.layout = platform::detail::NewTextLayout(cr, t.text, font, true);
            pango_layout_get_extents(text.layout, nullptr, nullptr);
            cairo_restore(cr);
        }
    }
    ~PreparedTexts() {
        for (Text& text : texts_) {
            g_object_unref(text.layout);
        }
    }
    PreparedTexts(const PreparedTexts&) = delete;
    PreparedTexts& operator=(const PreparedTexts&) = delete;

    void Draw(cairo_t* cr) const {
        for (const Text& text : texts_) {
            cairo_save(cr);
            cairo_translate(cr, text.x, text.y);
            cairo_rotate(cr, text.radians);
            cairo_move_to(cr, 0.0, 0.0);
            cairo_set_source_rgb(cr, platform::GetR(text.colour) / 255.0, platform::GetG(text.colour) / 255.0,
                                 platform::GetB(text.colour) / 255.0);
            pango_cairo_show_layout(cr, text.layout);
            cairo_restore(cr);
        }
    }
    std::size_t Count() const { return texts_.size(); }

private:
    struct Text {
        std::int32_t x = 0;
        std::int32_t y = 0;
        double radians = 0.0;
        platform::Colour colour = 0;
        PangoLayout* layout = nullptr;
    };
    std::vector<Text> texts_;
};

// The floor of the repaint: the copy and the stretch, then the page's texts.
void BM_CopyStretchAndTexts(benchmark::State& state) {
    platform::Bitmap page(1430, 830);
    platform::Bitmap copy(1430, 830);
    platform::Bitmap screen(kClientWidth, kClientHeight);
    platform::DeviceContext copyDc(copy);
    platform::DeviceContext screenDc(screen);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    const PreparedTexts texts(cr);
    for (auto _ : state) {
        CopyAndStretch(copyDc, screenDc, page, copy);
        texts.Draw(cr);
        cairo_surface_flush(cairo_get_target(cr));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["texts"] = static_cast<double>(texts.Count());
}
BENCHMARK(BM_CopyStretchAndTexts)->Unit(benchmark::kMillisecond);

// The floor of the rebuild: the client bitmap filled, 500 wall strokes,
// 2,000 symbols of a filled rectangle and a line, then the page's texts.
void BM_PrimitivesAndTexts(benchmark::State& state) {
    platform::Bitmap screen(kClientWidth, kClientHeight);
    cairo_t* cr = cairo_create(screen.CairoSurfaceForWriting());
    const PreparedTexts texts(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.4, 0.4, 1.0);
        for (std::int32_t i = 0; i < 500; ++i) {
            const double x = 50.5 + (i % 25) * 54;
            const double y = 50.5 + (i / 25) * 38;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 40, y);
            cairo_stroke(cr);
        }
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        for (std::int32_t i = 0; i < situation_plan_bench::kSymbols; ++i) {
            const double x = 50 + (i % 50) * 27;
            const double y = 50 + (i / 50) * 19;
            cairo_rectangle(cr, x, y, 12, 8);
            cairo_fill(cr);
            cairo_move_to(cr, x + 0.5, y + 8.5);
            cairo_line_to(cr, x + 20.5, y + 8.5);
            cairo_stroke(cr);
        }
        texts.Draw(cr);
        cairo_surface_flush(cairo_get_target(cr));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["texts"] = static_cast<double>(texts.Count());
}
BENCHMARK(BM_PrimitivesAndTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}

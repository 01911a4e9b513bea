#pragma once

// The floors of a paint, drawn with cairo and pango themselves: the texts a
// page drew in a paint of the view, laid out beforehand or where each is
// drawn, and the primitives of a page (a stroke per wall, a filled
// rectangle and a line per symbol) on a client bitmap.

#include "common/DeferredText.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/PangoText.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace paint_floor {

// The texts a page drew in a paint of the view, at their screen points in
// their screen fonts, as the device context draws them: laid out once
// beforehand (Draw), or each laid out anew where it is drawn (LayOutAndDraw),
// as a page shown for the first time must.
class PreparedTexts {
public:
    PreparedTexts(cairo_t* cr, const CQuorvantelixView& view) {
        const platform::Point origin = view.PageOrigin;
        const double scale = view.Zoom * view.FitFactor;
        platform::Bitmap scratch(1, 1);
        platform::DeviceContext fonts(scratch);
        for (const DeferredText& t : DeferredTexts()) {
            SelectTextFont(fonts, static_cast<std::int32_t>(scale * t.height + 0.5), t.bold, t.angle);
            Text& text = texts_.emplace_back();
            text.text = t.text;
            text.font = fonts.GetFont();
            text.x = origin.x + static_cast<std::int32_t>(scale * t.x + 0.5);
            text.y = origin.y + static_cast<std::int32_t>(scale * t.y + 0.5);
            text.radians = -text.font.escapement * std::numbers::pi / 1800.0;
            text.colour = t.colour;
            cairo_save(cr);
            Place(cr, text);
            text.layout = NewLayout(cr, text);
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
            Place(cr, text);
            pango_cairo_show_layout(cr, text.layout);
            cairo_restore(cr);
        }
    }
    void LayOutAndDraw(cairo_t* cr) const {
        for (const Text& text : texts_) {
            cairo_save(cr);
            Place(cr, text);
            PangoLayout* layout = NewLayout(cr, text);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
            cairo_restore(cr);
        }
    }
    std::size_t Count() const { return texts_.size(); }

private:
    struct Text {
        std::wstring text;
        platform::Font font;
        std::int32_t x = 0;
        std::int32_t y = 0;
        double radians = 0.0;
        platform::Colour colour = 0;
        PangoLayout* layout = nullptr;
    };
    static void Place(cairo_t* cr, const Text& text) {
        cairo_translate(cr, text.x, text.y);
        cairo_rotate(cr, text.radians);
        cairo_move_to(cr, 0.0, 0.0);
        cairo_set_source_rgb(cr, platform::GetR(text.colour) / 255.0, platform::GetG(text.colour) / 255.0,
                             platform::GetB(text.colour) / 255.0);
    }
    static PangoLayout* NewLayout(cairo_t* cr, const Text& text) {
        PangoLayout* layout = platform::detail::NewTextLayout(cr, text.text, text.font, true);
        pango_layout_get_extents(layout, nullptr, nullptr);
        return layout;
    }
    std::vector<Text> texts_;
};

// A stroke per wall, then a filled rectangle and a line per symbol, in rows over the page.
inline void DrawWallsAndSymbols(cairo_t* cr, std::int32_t walls, std::int32_t symbols) {
    cairo_set_source_rgb(cr, 0.4, 0.4, 1.0);
    for (std::int32_t i = 0; i < walls; ++i) {
        const double x = 50.5 + (i % 25) * 54;
        const double y = 50.5 + (i / 25 % 20) * 38;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 40, y);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    for (std::int32_t i = 0; i < symbols; ++i) {
        const double x = 50 + (i % 50) * 27;
        const double y = 50 + (i / 50 % 40) * 19;
        cairo_rectangle(cr, x, y, 12, 8);
        cairo_fill(cr);
        cairo_move_to(cr, x + 0.5, y + 8.5);
        cairo_line_to(cr, x + 20.5, y + 8.5);
        cairo_stroke(cr);
    }
}

// The primitives of a rebuild's floor on the client bitmap filled white.
inline void DrawPrimitives(cairo_t* cr, std::int32_t walls, std::int32_t symbols) {
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    DrawWallsAndSymbols(cr, walls, symbols);
}

inline void PrimitivesAndTexts(benchmark::State& state, std::int32_t walls, std::int32_t symbols,
                               const PreparedTexts& texts, cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    for (auto _ : state) {
        DrawPrimitives(cr, walls, symbols);
        texts.Draw(cr);
        cairo_surface_flush(cairo_get_target(cr));
        benchmark::ClobberMemory();
    }
    state.counters["walls"] = walls;
    state.counters["symbols"] = symbols;
    state.counters["texts"] = static_cast<double>(texts.Count());
}

} // namespace paint_floor

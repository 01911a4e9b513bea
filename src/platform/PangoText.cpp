#include "platform/PangoText.h"

#include "platform/Text.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

namespace platform::detail {

namespace {

constexpr double kDefaultEmHeight = 12.0;

// Faces the product's drawings name, with installed fonts of close width and height. DejaVu Sans
// descends from Bitstream Vera, which was drawn with Verdana's wide, tall proportions.
struct Substitute {
    const char* face;
    const char* families;
};
constexpr Substitute kSubstitutes[] = {
    {"verdana", "DejaVu Sans"},
    {"tahoma", "DejaVu Sans"},
    {"arial", "Liberation Sans,DejaVu Sans"},
    {"ms sans serif", "DejaVu Sans"},
    {"times new roman", "Liberation Serif,DejaVu Serif"},
    {"courier new", "Liberation Mono,DejaVu Sans Mono"},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

PangoFontDescription* NewDescription(const Font& font, double emPixels) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, FamilyList(font.faceName).c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(desc, emPixels * PANGO_SCALE);
    return desc;
}

// (ascent + descent) / em of the font pango picks for these families, for cell heights.
using RatioKey = std::tuple<std::string, std::int32_t, bool>;

std::mutex& RatioMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<RatioKey, double>& Ratios() {
    static std::map<RatioKey, double> cache;
    return cache;
}

double CellToEmRatio(const Font& font) {
    const RatioKey key = std::make_tuple(FamilyList(font.faceName), font.weight, font.italic);
    std::lock_guard lock(RatioMutex());
    if (auto it = Ratios().find(key); it != Ratios().end()) {
        return it->second;
    }
    const double ratio = MeasureCellToEmRatio(font);
    Ratios().emplace(key, ratio);
    return ratio;
}

// The thread that measures ratios ahead of the texts that need them; joined
// at the latest as the program ends.
struct RatioThread {
    std::thread thread;
    RatioThread() = default;
    ~RatioThread() {
        if (thread.joinable()) {
            thread.join();
        }
    }
    RatioThread(const RatioThread&) = delete;
    RatioThread& operator=(const RatioThread&) = delete;
};

// The texts measured ahead: what was asked is fixed before the thread starts
// and only read after; the extents come all at once, when the thread has
// measured them.
using AheadKey = std::tuple<std::wstring, std::wstring, std::int32_t, std::int32_t, bool, bool, std::int32_t>;

AheadKey AheadKeyOf(const std::wstring& text, const Font& font) {
    return {text, font.faceName, font.height, font.weight, font.italic, font.underline, font.escapement};
}

struct Ahead {
    std::mutex mutex;
    std::condition_variable done;
    bool measuredAll = false;
    std::set<AheadKey> asked;
    std::map<AheadKey, Size> measured;
};

Ahead& MeasuredAhead() {
    static Ahead ahead;
    return ahead;
}

// The thread's holder, made after everything the thread uses: joined as the
// program ends, before any of that is destroyed, whichever of them was asked
// for first.
RatioThread& Measuring() {
    RatioMutex();
    Ratios();
    MeasuredAhead();
    static RatioThread measuring;
    return measuring;
}

Size MeasureTextNow(const std::wstring& text, const Font& font);

double EmPixels(const Font& font) {
    if (font.height < 0) {
        return -static_cast<double>(font.height);
    }
    if (font.height == 0) {
        return kDefaultEmHeight;
    }
    return font.height / CellToEmRatio(font);
}

// A 1 x 1 surface per thread for measuring without a target.
struct ScratchContext {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ScratchContext() = default;
    ~ScratchContext() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    ScratchContext(const ScratchContext&) = delete;
    ScratchContext& operator=(const ScratchContext&) = delete;
};

} // namespace

double MeasureCellToEmRatio(const Font& font) {
    constexpr double kProbe = 1000.0;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* desc = NewDescription(font, kProbe);
    PangoFontMetrics* metrics = pango_context_get_metrics(context, desc, nullptr);
    double ratio = 1.0;
    if (metrics != nullptr) {
        const double cell = (pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
                            static_cast<double>(PANGO_SCALE);
        if (cell > 0.0) {
            ratio = cell / kProbe;
        }
        pango_font_metrics_unref(metrics);
    }
    pango_font_description_free(desc);
    g_object_unref(context);
    return ratio;
}

void StartCellRatios(std::vector<Font> fonts, std::vector<std::pair<std::wstring, Font>> texts) {
    RatioThread& measuring = Measuring();
    Ahead& ahead = MeasuredAhead();
    if (measuring.thread.joinable() || !ahead.asked.empty() || (fonts.empty() && texts.empty())) {
        return;
    }
    for (const auto& [text, font] : texts) {
        ahead.asked.insert(AheadKeyOf(text, font));
    }
    // The language a new context takes is fixed once for the program, from
    // the locale of the moment: fixed here, as this thread's first text
    // would fix it, and not on the other thread. The toolkit declares the
    // look-up free of effects; the value is kept so that it is made.
    PangoLanguage* volatile language = pango_language_get_default();
    static_cast<void>(language);
    // Without a thread, every text is measured here as it comes.
    try {
        measuring.thread = std::thread([fonts = std::move(fonts), texts = std::move(texts)] {
            for (const Font& font : fonts) {
                CellToEmRatio(font);
            }
            std::map<AheadKey, Size> extents;
            for (const auto& [text, font] : texts) {
                extents.emplace(AheadKeyOf(text, font), MeasureTextNow(text, font));
            }
            Ahead& kept = MeasuredAhead();
            {
                std::lock_guard lock(kept.mutex);
                kept.measured = std::move(extents);
                kept.measuredAll = true;
            }
            kept.done.notify_all();
        });
    } catch (const std::system_error&) {
        ahead.asked.clear();
    }
}

void FinishCellRatios() {
    RatioThread& measuring = Measuring();
    if (measuring.thread.joinable()) {
        measuring.thread.join();
    }
}

std::wstring Utf8ToWide(const char* text) {
    if (text == nullptr) {
        return {};
    }
    glong written = 0;
    gunichar* ucs4 = g_utf8_to_ucs4(text, -1, nullptr, &written, nullptr);
    if (ucs4 == nullptr) {
        return {};
    }
    std::wstring result(reinterpret_cast<const wchar_t*>(ucs4), static_cast<std::size_t>(written));
    g_free(ucs4);
    return result;
}

std::string FamilyList(const std::wstring& faceName) {
    std::string face = ToUtf8(faceName);
    if (face.empty()) {
        face = "Verdana";
    }
    const std::string lower = Lower(face);
    for (const Substitute& s : kSubstitutes) {
        if (lower == s.face) {
            return face + "," + s.families;
        }
    }
    return face;
}

_PangoLayout* NewTextLayout(_cairo* cr, const std::wstring& text, const Font& font, bool antialias) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    // Unhinted advances: a text is as wide whatever the transform, so measuring and drawing agree.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);

    PangoFontDescription* desc = NewDescription(font, EmPixels(font));
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (font.underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    const std::string utf8 = ToUtf8(text);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    return layout;
}

LayoutBox MeasureLayout(_PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    LayoutBox box;
    box.width = static_cast<std::int32_t>(std::lround(logical.width / static_cast<double>(PANGO_SCALE)));
    box.height = static_cast<std::int32_t>(std::lround(logical.height / static_cast<double>(PANGO_SCALE)));
    box.baseline =
        static_cast<std::int32_t>(std::lround(pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE)));
    return box;
}

Size MeasureText(const std::wstring& text, const Font& font) {
    Ahead& ahead = MeasuredAhead();
    if (!ahead.asked.empty()) {
        const AheadKey key = AheadKeyOf(text, font);
        if (ahead.asked.contains(key)) {
            std::unique_lock lock(ahead.mutex);
            ahead.done.wait(lock, [&ahead] { return ahead.measuredAll; });
            if (const auto found = ahead.measured.find(key); found != ahead.measured.end()) {
                return found->second;
            }
        }
    }
    return MeasureTextNow(text, font);
}

namespace {

Size MeasureTextNow(const std::wstring& text, const Font& font) {
    thread_local ScratchContext scratch;
    PangoLayout* layout = NewTextLayout(scratch.cr, text, font, true);
    const LayoutBox box = MeasureLayout(layout);
    g_object_unref(layout);
    return Size{text.empty() ? 0 : box.width, box.height};
}

} // namespace

} // namespace platform::detail

namespace platform {

std::wstring ResolveFontFace(const std::wstring& faceName) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, detail::FamilyList(faceName).c_str());
    pango_font_description_set_absolute_size(desc, 12.0 * PANGO_SCALE);
    std::wstring family;
    if (PangoFont* loaded = pango_font_map_load_font(map, context, desc)) {
        PangoFontDescription* actual = pango_font_describe(loaded);
        family = detail::Utf8ToWide(pango_font_description_get_family(actual));
        pango_font_description_free(actual);
        g_object_unref(loaded);
    }
    pango_font_description_free(desc);
    g_object_unref(context);
    return family.empty() ? L"sans-serif" : family;
}

} // namespace platform

/*
 * Checks that text drawn and measured through a TextLayoutCache matches the uncached result pixel
 * for pixel and extent for extent, and pins when entries stay, go or are refused. The tests attach
 * a cache to a DeviceContext, drive it with TextOut and GetTextExtent, and read the effect from
 * the two counts, LastGiven and Keep. Layouts and extents are counted and swept apart. A sweep
 * drops what was not used since the previous sweep of its kind, so the order of draws and sweeps
 * decides the expected counts.
 */
#include "platform/TextLayoutCache.h"

#include "platform/DeviceContext.h"

#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr std::int32_t kSide = 160;

// How one text is drawn: the context's state, then TextOut at a point.
struct TextCase {
    const char* name;
    std::wstring text;
    // Changes BaseFont before it is selected; null leaves it as it is.
    std::function<void(Font&)> font;
    // Runs after Drawn has set its defaults, so a case can override them, as the opaque one does.
    std::function<void(DeviceContext&)> state;
};

Font BaseFont() {
    Font font;
    font.height = -14;
    return font;
}

// The text drawn at (x, y) on a fresh white bitmap, through the cache when one is given.
Bitmap Drawn(const TextCase& c, TextLayoutCache* cache, std::int32_t x, std::int32_t y) {
    // Bitmap and context are new for each call, so only the cache can carry something from one
    // drawing to the next.
    Bitmap bitmap(kSide, kSide);
    DeviceContext dc(bitmap);
    dc.SetTextLayoutCache(cache);
    Font font = BaseFont();
    if (c.font) {
        c.font(font);
    }
    dc.SetFont(font);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColour(Rgb(20, 40, 160));
    if (c.state) {
        c.state(dc);
    }
    dc.TextOut(x, y, c.text);
    return bitmap;
}

// Stops at the first pixel that is not white, the colour a fresh bitmap starts with.
bool HasInk(const Bitmap& b) {
    for (std::int32_t y = 0; y < b.Height(); ++y) {
        for (std::int32_t x = 0; x < b.Width(); ++x) {
            if (b.GetPixel(x, y) != kWhite) {
                return true;
            }
        }
    }
    return false;
}

const std::vector<TextCase>& Cases() {
    // Built on the first call and then shared, so both loops of the test walk the same cases in
    // the same order.
    static const std::vector<TextCase> cases = {
        {"plain", L"A:B12", nullptr, nullptr},
        {"bold, cell height", L"A:B12", [](Font& f) { f.weight = 700, f.height = 16; }, nullptr},
        {"upright", L"A:B12", [](Font& f) { f.escapement = 900; }, nullptr},
        {"turned by 30 degrees", L"Keuken", [](Font& f) { f.escapement = 300; }, nullptr},
        {"italic, underlined", L"Keuken", [](Font& f) { f.italic = true, f.underline = true; }, nullptr},
        {"another face", L"Keuken", [](Font& f) { f.faceName = L"Courier New"; }, nullptr},
        {"not antialiased", L"Keuken", nullptr, [](DeviceContext& dc) { dc.SetTextAntialias(false); }},
        {"scaled twice", L"A:B12", nullptr, [](DeviceContext& dc) { dc.SetWorldTransform(Transform::Scale(2, 2)); }},
        {"scaled by 1.3", L"A:B12", nullptr,
         [](DeviceContext& dc) { dc.SetWorldTransform(Transform::Scale(1.3, 1.3)); }},
        {"rotated world", L"A:B12", nullptr,
         [](DeviceContext& dc) { dc.SetWorldTransform(Transform::Rotation(std::numbers::pi / 5)); }},
        {"centred on the baseline, opaque", L"\u00e9\u20ac 2,5 mm\u00b2", nullptr,
         [](DeviceContext& dc) {
             // The text mixes characters outside ASCII with a digit group, and the opaque mode
             // replaces the transparent one from Drawn, so the background is compared as well.
             dc.SetTextAlign(TextAlignH::Centre, TextAlignV::Baseline);
             dc.SetBackgroundMode(BackgroundMode::Opaque);
             dc.SetBackgroundColour(Rgb(250, 240, 100));
         }},
        {"right and bottom aligned", L"W", nullptr,
         [](DeviceContext& dc) { dc.SetTextAlign(TextAlignH::Right, TextAlignV::Bottom); }},
    };
    return cases;
}

TEST(TextLayoutCacheTest, ATextDrawnFromTheCacheHasThePixelsOfAFreshLayout) {
    // One cache for every case, so that the same text in another font or under another transform
    // must find its own entry.
    TextLayoutCache cache;
    for (const TextCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Bitmap fresh = Drawn(c, nullptr, 60, 70);
        // Two blank bitmaps would compare equal and prove nothing, so a case without ink ends the
        // test.
        ASSERT_TRUE(HasInk(fresh));
        // The first drawing fills the entry, the second reuses it.
        EXPECT_EQ(Drawn(c, &cache, 60, 70).ToRgb(), fresh.ToRgb()) << "cold";
        EXPECT_EQ(Drawn(c, &cache, 60, 70).ToRgb(), fresh.ToRgb()) << "warm";
        // A kept layout drawn elsewhere is the fresh one moved.
        EXPECT_EQ(Drawn(c, &cache, 37, 91).ToRgb(), Drawn(c, nullptr, 37, 91).ToRgb()) << "moved";
    }
    // Six cases draw "A:B12" and four draw "Keuken". An entry found by its text alone would show
    // here as another case's font or transform.
    for (const TextCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Drawn(c, &cache, 60, 70).ToRgb(), Drawn(c, nullptr, 60, 70).ToRgb()) << "after the others";
    }
}

TEST(TextLayoutCacheTest, ExtentsFromTheCacheAreThoseOfPangoForEveryFontValue) {
    TextLayoutCache cache;
    Bitmap bitmap(10, 10);
    DeviceContext dc(bitmap);
    dc.SetTextLayoutCache(&cache);
    const PangoTextMeasurer pango;
    std::vector<Font> fonts;
    // Four heights times two weights make eight fonts. Heights -10 and 10 must not share an entry,
    // since the sign chooses between two ways of measuring height.
    for (std::int32_t height : {-10, 10, 14, 0}) {
        for (std::int32_t weight : {400, 700}) {
            Font font;
            font.height = height;
            font.weight = weight;
            fonts.push_back(font);
        }
    }
    Font turned;
    turned.escapement = 900;
    fonts.push_back(turned);
    // Round 0 fills the cache and round 1 asks for the same values again.
    for (int round = 0; round < 2; ++round) {
        for (const Font& font : fonts) {
            dc.SetFont(font);
            for (const std::wstring& text : {std::wstring(L"A:B1"), std::wstring(L"L12"), std::wstring()}) {
                EXPECT_EQ(dc.GetTextExtent(text), pango.Measure(text, font))
                    << "round " << round << ", height " << font.height << ", weight " << font.weight;
            }
        }
    }
    // Nine fonts times three texts give 27 entries: the empty text has one too, and the second
    // round adds none.
    EXPECT_EQ(cache.ExtentCount(), fonts.size() * 3);

    // A measurer given to the context still answers before the cache.
    const FixedTextMeasurer fixed;
    dc.SetTextMeasurer(&fixed);
    EXPECT_EQ(dc.GetTextExtent(L"abc"), fixed.Measure(L"abc", dc.GetFont()));
    // Still 27, so the answer of the fixed measurer was not stored.
    EXPECT_EQ(cache.ExtentCount(), fonts.size() * 3);
}

TEST(TextLayoutCacheTest, SweepsDropWhatWasNotUsedSinceTheLastOne) {
    TextLayoutCache cache;
    Bitmap bitmap(100, 40);
    DeviceContext dc(bitmap);
    dc.SetTextLayoutCache(&cache);
    // Touches both the layout and the extent of each text, so one call marks both kinds as used.
    auto draw = [&](std::initializer_list<const wchar_t*> texts) {
        for (const wchar_t* text : texts) {
            dc.TextOut(5, 5, text);
            dc.GetTextExtent(text);
        }
    };
    draw({L"a", L"b", L"c"});
    EXPECT_EQ(cache.LayoutCount(), 3u);
    // All three were drawn since the start, so nothing goes; the sweep only begins a new period of
    // use.
    cache.DropUnusedLayouts();
    EXPECT_EQ(cache.LayoutCount(), 3u);
    draw({L"a"});
    // Only "a" was drawn since the last sweep, so "b" and "c" go.
    cache.DropUnusedLayouts();
    EXPECT_EQ(cache.LayoutCount(), 1u);
    EXPECT_EQ(cache.ExtentCount(), 3u) << "each kind has its own sweep";
    // No extent sweep has run yet, so the first one keeps all three and the second, with no use in
    // between, drops them.
    cache.DropUnusedExtents();
    cache.DropUnusedExtents();
    EXPECT_EQ(cache.ExtentCount(), 0u);
    cache.DropUnusedLayouts();
    EXPECT_EQ(cache.LayoutCount(), 0u);

    // A changed font value leaves the old entry unused: the next sweep drops it.
    draw({L"a"});
    // Keeps "a" but begins a new period, in which only the bigger font is used. Without this sweep
    // the later one would keep both entries.
    cache.DropUnusedLayouts();
    Font bigger = dc.GetFont();
    bigger.height = -30;
    dc.SetFont(bigger);
    draw({L"a"});
    EXPECT_EQ(cache.LayoutCount(), 2u);
    cache.DropUnusedLayouts();
    EXPECT_EQ(cache.LayoutCount(), 1u);

    // Clear empties both kinds, however recently they were used.
    cache.Clear();
    EXPECT_EQ(cache.LayoutCount(), 0u);
    EXPECT_EQ(cache.ExtentCount(), 0u);
}

// A drawer keeps the layout of a text it leaves standing by the entry it was
// given, as drawing the text again would keep it; an entry once dropped is
// never kept through its old name, not even when the same text is laid out anew.
TEST(TextLayoutCacheTest, AHeldLayoutIsKeptWithoutDrawingItUntilItIsDropped) {
    TextLayoutCache cache;
    Bitmap bitmap(100, 40);
    DeviceContext dc(bitmap);
    dc.SetTextLayoutCache(&cache);
    EXPECT_FALSE(cache.Keep(cache.LastGiven())) << "nothing given yet";
    dc.TextOut(5, 5, L"a");
    // Read right after the TextOut it belongs to, because the next TextOut changes what LastGiven
    // returns.
    const TextLayoutCache::Held a = cache.LastGiven();
    dc.TextOut(5, 5, L"b");
    const TextLayoutCache::Held b = cache.LastGiven();
    dc.TextOut(30, 20, L"a");
    // The point differs, (5, 5) and then (30, 20), so position is not among the values that tell
    // entries apart.
    EXPECT_EQ(cache.LastGiven().serial, a.serial) << "the same values are the same entry";
    EXPECT_NE(b.serial, a.serial);

    // Both texts survive this sweep. Keep then counts as a use of "a" in the new period, so the
    // next sweep drops only "b".
    cache.DropUnusedLayouts();
    EXPECT_TRUE(cache.Keep(a));
    cache.DropUnusedLayouts();
    EXPECT_EQ(cache.LayoutCount(), 1u) << "only the kept text stays";
    EXPECT_TRUE(cache.Keep(a));
    EXPECT_FALSE(cache.Keep(b)) << "b was dropped";
    dc.TextOut(5, 5, L"b");
    // The serial names one entry and not its text, so the old handle does not match the new layout
    // of "b".
    EXPECT_FALSE(cache.Keep(b)) << "b laid out anew is another entry";

    dc.TextOut(30, 20, L"a");
    EXPECT_EQ(cache.LastGiven().serial, a.serial) << "a kept entry is the one drawn with again";
    cache.Clear();
    EXPECT_FALSE(cache.Keep(a));
}

TEST(TextLayoutCacheTest, TheCacheNeverHoldsMoreThanItsBound) {
    TextLayoutCache cache(3);
    Bitmap bitmap(100, 40);
    DeviceContext dc(bitmap);
    dc.SetTextLayoutCache(&cache);
    for (const wchar_t* text : {L"a", L"b", L"c"}) {
        dc.TextOut(5, 5, text);
    }
    // The three entries stay but count as unused from here on; drawing "a" again puts it back in
    // use.
    cache.DropUnusedLayouts();
    dc.TextOut(5, 5, L"a");
    // Full: the entries not used since the sweep make room.
    dc.TextOut(5, 5, L"d");
    // "b" and "c" made room, which leaves "a" and "d".
    EXPECT_EQ(cache.LayoutCount(), 2u);
    // Fills the third place, so "a", "d" and "e" have all been used since the sweep.
    dc.TextOut(5, 5, L"e");
    // Full of entries in use: everything goes.
    dc.TextOut(5, 5, L"f");
    // With nothing unused to drop, the cache was emptied and holds only "f".
    EXPECT_EQ(cache.LayoutCount(), 1u);
    // Ten different texts pass through three places, and the bound is checked after each one
    // because an overrun could be gone by the end.
    for (std::int32_t i = 0; i < 10; ++i) {
        dc.GetTextExtent(std::to_wstring(i));
        EXPECT_LE(cache.ExtentCount(), 3u);
    }
}

TEST(TextLayoutCacheTest, TargetsOtherThanImagesLayTheirTextsOutAnew) {
    TextLayoutCache cache;
    // A recording surface stores drawing operations instead of pixels, so it is a target that is
    // not an image.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr);
    cairo_t* cr = cairo_create(recording);
    {
        // The inner block ends the context before the cairo_t it draws on is released.
        DeviceContext dc(cr);
        dc.SetTextLayoutCache(&cache);
        dc.TextOut(5, 5, L"A:B1");
        EXPECT_EQ(cache.LayoutCount(), 0u);
        dc.GetTextExtent(L"A:B1");
        EXPECT_EQ(cache.ExtentCount(), 1u) << "an extent does not depend on the target";
    }
    cairo_destroy(cr);
    cairo_surface_destroy(recording);
}

} // namespace

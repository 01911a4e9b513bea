#pragma once

// The texts a view draws and measures again on every paint, kept laid out. Laying out a text with pango
// (shaping, line breaking, font lookup) costs more than drawing it, and a page of two thousand symbols
// draws and measures thousands of short labels whose text and font seldom change between paints.
//
// A device context given a cache (DeviceContext::SetTextLayoutCache) takes a text's layout from it when it
// draws into an image surface, and the text's extent when it measures with pango. An entry answers only
// for the very values it was made from: the text, every value of the font (face, height, weight, italic,
// underline, escapement), the antialiasing and, for a layout, the scale and rotation the context draws
// with. Any change of one of them (a new text, a zoom that scales the font, another symbol size) makes a
// new entry, so a cached text is drawn and measured exactly as a fresh one, pixel for pixel.
//
// Entries that are no longer asked for are dropped by the owner's sweeps: DropUnusedLayouts and
// DropUnusedExtents each remove the entries of their kind not used since their previous call (a view
// calls them once per paint and once per rebuild), and neither kind grows beyond its bound.

#include "platform/Region.h"
#include "platform/TextMeasurer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct _cairo;
struct _PangoLayout;

namespace platform {

class TextLayoutCache {
public:
    // Past this many entries of one kind (or the number given), the entries not used since the last
    // sweep go first, and everything when that is not enough.
    static constexpr std::size_t kMaxEntries = 1 << 16;

    explicit TextLayoutCache(std::size_t maxEntries = kMaxEntries);
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // Removes the layouts (extents) not used since the previous call.
    void DropUnusedLayouts();
    void DropUnusedExtents();
    void Clear();
    std::size_t LayoutCount() const;
    std::size_t ExtentCount() const;

    // For the device context. A one-line layout of the text in the font for the cairo context as it is
    // transformed now, with its box (width, cell height, baseline); owned by the cache and valid until
    // the next call on it.
    struct Layout {
        _PangoLayout* layout = nullptr;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t baseline = 0;
    };
    const Layout& LayoutFor(_cairo* cr, const std::wstring& text, const Font& font, bool antialias);
    // What names one layout entry, so that a drawer that draws a text again as it was can keep the
    // text's layout in the cache without the cache looking it up by the text's values. A held entry
    // never answers for another: an entry made anew for the same values is another entry.
    struct Held {
        std::size_t hash = 0;
        std::uint64_t serial = 0;
    };
    // The entry the last LayoutFor gave; an empty Held before any.
    Held LastGiven() const;
    // Marks the held entry used, as LayoutFor would; false, doing nothing, when it is no longer kept.
    bool Keep(const Held& held);
    // The extent pango measures for the text in the font, unrotated.
    Size ExtentOf(const std::wstring& text, const Font& font);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform

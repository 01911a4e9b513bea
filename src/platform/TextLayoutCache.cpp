/*
 * Keeps pango layouts and text extents in two hash tables, so that a text asked for again is found
 * instead of being laid out or measured anew. A lookup stamps the entry it finds or makes with its
 * table's current generation; a sweep erases the entries with another stamp and then starts the
 * next generation. The tables are swept separately but share one bound. LayoutFor also notes the
 * hash and serial of the entry it gave, with which Keep can stamp that entry later without
 * comparing texts.
 */
#include "platform/TextLayoutCache.h"

#include "platform/PangoText.h"

#include <cairo.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

// The linear part of the context's transform: it decides how pango lays a text out (the translation does not).
struct Linear {
    double xx = 1.0;
    double yx = 0.0;
    double xy = 0.0;
    double yy = 1.0;
    friend bool operator==(const Linear&, const Linear&) = default;
};

// The shifts of the old seed make the result depend on the order of the calls, so height 10 with
// weight 20 hashes unlike height 20 with weight 10 in general.
void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::size_t HashOf(const std::wstring& text, const Font& font, bool antialias, const Linear& linear) {
    std::size_t seed = std::hash<std::wstring>{}(text);
    Mix(seed, std::hash<std::wstring>{}(font.faceName));
    Mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(font.height)));
    Mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(font.weight)));
    Mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(font.escapement)));
    // The flags take separate bits: italic and antialiased without underline gives 1 | 4 = 5.
    Mix(seed, (font.italic ? 1u : 0u) | (font.underline ? 2u : 0u) | (antialias ? 4u : 0u));
    // Doubles are hashed by their bits, so 0.0 and -0.0 differ here though they compare equal;
    // that can cost a second entry, but never gives a wrong one.
    for (double d : {linear.xx, linear.yx, linear.xy, linear.yy}) {
        Mix(seed, std::bit_cast<std::uint64_t>(d));
    }
    return seed;
}

// One laid-out text and what it was made from.
struct LayoutEntry {
    std::wstring text;
    Font font;
    bool antialias = true;
    Linear linear;
    TextLayoutCache::Layout laidOut;
    std::uint64_t used = 0;
    std::uint64_t serial = 0;

    LayoutEntry() = default;
    // The entry owns one reference to its layout, so erasing it from the table is what frees the
    // layout.
    ~LayoutEntry() {
        if (laidOut.layout != nullptr) {
            g_object_unref(laidOut.layout);
        }
    }
    LayoutEntry(const LayoutEntry&) = delete;
    LayoutEntry& operator=(const LayoutEntry&) = delete;
    // Taking laidOut by exchange leaves null in the source, whose destructor then does not drop
    // the reference that moved here.
    LayoutEntry(LayoutEntry&& other) noexcept
        : text(std::move(other.text)), font(std::move(other.font)), antialias(other.antialias), linear(other.linear),
          laidOut(std::exchange(other.laidOut, {})), used(other.used), serial(other.serial) {}
    LayoutEntry& operator=(LayoutEntry&&) = delete;
};

struct ExtentEntry {
    std::wstring text;
    Font font;
    Size extent;
    std::uint64_t used = 0;
};

// Entries by the hash of what they were made from; equal hashes are told apart by the values themselves.
template <typename Entry> struct Table {
    std::unordered_multimap<std::size_t, Entry> entries;
    std::size_t maxEntries = TextLayoutCache::kMaxEntries;
    std::uint64_t generation = 1;

    // An entry stamped 5 survives the sweep at generation 5, which then becomes 6; unless it is
    // used again, the next sweep erases it.
    void DropUnused() {
        std::erase_if(entries, [this](const auto& item) { return item.second.used != generation; });
        ++generation;
    }
    // Room for one more entry: first without the entries unused since the last sweep, then without any.
    void MakeRoom() {
        if (entries.size() < maxEntries) {
            return;
        }
        // The generation is not advanced here, so entries already used since the last sweep still
        // count as used at the next one.
        std::erase_if(entries, [this](const auto& item) { return item.second.used != generation; });
        if (entries.size() >= maxEntries) {
            entries.clear();
        }
    }
};

} // namespace

struct TextLayoutCache::Impl {
    Table<LayoutEntry> layouts;
    Table<ExtentEntry> extents;
    // The serial the next layout entry takes, and the entry given last.
    std::uint64_t nextSerial = 1;
    // Serials start at 1, which leaves 0 to mean that no entry was given.
    Held lastGiven;
};

TextLayoutCache::TextLayoutCache(std::size_t maxEntries) : impl_(std::make_unique<Impl>()) {
    // A bound of 0 is raised to 1, as a new entry is stored in any case.
    impl_->layouts.maxEntries = std::max<std::size_t>(maxEntries, 1);
    impl_->extents.maxEntries = impl_->layouts.maxEntries;
}

TextLayoutCache::~TextLayoutCache() = default;

void TextLayoutCache::DropUnusedLayouts() {
    impl_->layouts.DropUnused();
}

void TextLayoutCache::DropUnusedExtents() {
    impl_->extents.DropUnused();
}

// Serials go on counting from where they were, so a Held taken before this matches no later entry.
void TextLayoutCache::Clear() {
    impl_->layouts.entries.clear();
    impl_->extents.entries.clear();
}

std::size_t TextLayoutCache::LayoutCount() const {
    return impl_->layouts.entries.size();
}

std::size_t TextLayoutCache::ExtentCount() const {
    return impl_->extents.entries.size();
}

const TextLayoutCache::Layout& TextLayoutCache::LayoutFor(_cairo* cr, const std::wstring& text, const Font& font,
                                                          bool antialias) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const Linear linear{m.xx, m.yx, m.xy, m.yy};
    const std::size_t hash = HashOf(text, font, antialias, linear);
    Table<LayoutEntry>& table = impl_->layouts;
    for (auto [at, end] = table.entries.equal_range(hash); at != end; ++at) {
        LayoutEntry& e = at->second;
        // The text is compared last, after the cheaper values have had their chance to differ.
        if (e.antialias == antialias && e.linear == linear && e.font == font && e.text == text) {
            e.used = table.generation;
            impl_->lastGiven = {hash, e.serial};
            return e.laidOut;
        }
    }
    // This comes before the insertion so that the new entry cannot be swept out itself; it may
    // free layouts given earlier.
    table.MakeRoom();
    LayoutEntry entry;
    entry.text = text;
    entry.font = font;
    entry.antialias = antialias;
    entry.linear = linear;
    entry.used = table.generation;
    entry.serial = impl_->nextSerial++;
    impl_->lastGiven = {hash, entry.serial};
    entry.laidOut.layout = detail::NewTextLayout(cr, text, font, antialias);
    const detail::LayoutBox box = detail::MeasureLayout(entry.laidOut.layout);
    entry.laidOut.width = box.width;
    entry.laidOut.height = box.height;
    entry.laidOut.baseline = box.baseline;
    // The map keeps its elements in place when it rehashes, so the reference holds until this
    // entry is erased.
    return table.entries.emplace(hash, std::move(entry))->second.laidOut;
}

TextLayoutCache::Held TextLayoutCache::LastGiven() const {
    return impl_->lastGiven;
}

bool TextLayoutCache::Keep(const Held& held) {
    if (held.serial == 0) {
        return false;
    }
    Table<LayoutEntry>& table = impl_->layouts;
    // The hash only narrows the search; the serial decides, since different texts may share a
    // hash.
    for (auto [at, end] = table.entries.equal_range(held.hash); at != end; ++at) {
        if (at->second.serial == held.serial) {
            at->second.used = table.generation;
            return true;
        }
    }
    return false;
}

Size TextLayoutCache::ExtentOf(const std::wstring& text, const Font& font) {
    // Antialiasing and transform are no part of an extent, so fixed values stand in for them in
    // the hash.
    const std::size_t hash = HashOf(text, font, true, Linear{});
    Table<ExtentEntry>& table = impl_->extents;
    for (auto [at, end] = table.entries.equal_range(hash); at != end; ++at) {
        ExtentEntry& e = at->second;
        if (e.font == font && e.text == text) {
            e.used = table.generation;
            return e.extent;
        }
    }
    table.MakeRoom();
    const Size extent = detail::MeasureText(text, font);
    table.entries.emplace(hash, ExtentEntry{text, font, extent, table.generation});
    return extent;
}

} // namespace platform

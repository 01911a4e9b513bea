/*
 * Looks up symbol pictures by id, either in the packed one-bit artwork or, while a
 * ScopedSymbolResources lives, in the map gStandIn points at. The lookups test gStandIn first, so
 * a replacement table hides the artwork completely. From the artwork, FindEntry finds the entry
 * and Unpack turns its bits into a bitmap, which LoadSymbolResource keeps for later calls.
 */
#include "common/SymbolResources.h"

#include "SymbolArtData.h"
#include "common/SymbolPictures.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The table of the innermost ScopedSymbolResources, or nullptr for the artwork.
const std::map<std::int32_t, platform::Bitmap>* gStandIn = nullptr;

// The binary search needs kSymbolArtEntries in ascending order of id. For an absent id it stops at
// the next larger entry or at the end, and both give nullptr.
const SymbolArtEntry* FindEntry(std::int32_t id) {
    const SymbolArtEntry* end = kSymbolArtEntries + kSymbolArtEntryCount;
    const SymbolArtEntry* it =
        std::lower_bound(kSymbolArtEntries, end, id, [](const SymbolArtEntry& e, std::int32_t v) { return e.id < v; });
    return it != end && it->id == id ? it : nullptr;
}

platform::Bitmap Unpack(const SymbolArtEntry* e) {
    platform::Bitmap bitmap(e->width, e->height, platform::kWhite);
    // Every row starts on a fresh byte: a width of 12 takes (12 + 7) / 8 = 2 bytes, with the last
    // 4 bits unused.
    const std::int32_t rowBytes = (e->width + 7) / 8;
    const std::uint8_t* bits = kSymbolArtBits + e->offset;
    for (std::int32_t y = 0; y < e->height; ++y) {
        for (std::int32_t x = 0; x < e->width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 of its row with the mask
            // 0x80 >> 2 = 0x20.
            if ((bits[y * rowBytes + x / 8] & (0x80 >> (x % 8))) != 0) {
                bitmap.SetPixel(x, y, platform::kBlack);
            }
        }
    }
    return bitmap;
}

} // namespace

// Every picture is unpacked once; each caller gets a copy that shares its pixels.
platform::Bitmap LoadSymbolResource(std::int32_t id) {
    if (gStandIn != nullptr) {
        auto it = gStandIn->find(id);
        return it == gStandIn->end() ? platform::Bitmap() : it->second;
    }
    const SymbolArtEntry* e = FindEntry(id);
    if (e == nullptr) {
        return platform::Bitmap();
    }
    static std::vector<platform::Bitmap> unpacked(kSymbolArtEntryCount);
    platform::Bitmap& picture = unpacked[static_cast<std::size_t>(e - kSymbolArtEntries)];
    // The slot has the entry's own index in the table; an empty bitmap in it means the picture has
    // not been unpacked yet.
    if (picture.IsEmpty()) {
        picture = Unpack(e);
    }
    return picture;
}

platform::Size SymbolResourceSize(std::int32_t id) {
    if (gStandIn != nullptr) {
        auto it = gStandIn->find(id);
        return it == gStandIn->end() ? platform::Size{} : platform::Size{it->second.Width(), it->second.Height()};
    }
    const SymbolArtEntry* e = FindEntry(id);
    return e == nullptr ? platform::Size{} : platform::Size{e->width, e->height};
}

std::vector<std::int32_t> SymbolResourceIds() {
    std::vector<std::int32_t> ids;
    if (gStandIn != nullptr) {
        for (const auto& entry : *gStandIn) {
            ids.push_back(entry.first);
        }
        return ids;
    }
    ids.reserve(kSymbolArtEntryCount);
    for (std::size_t i = 0; i < kSymbolArtEntryCount; ++i) {
        ids.push_back(kSymbolArtEntries[i].id);
    }
    return ids;
}

ScopedSymbolResources::ScopedSymbolResources(std::map<std::int32_t, platform::Bitmap> table)
    : table_(std::move(table)), previous_(gStandIn) {
    // Must point at the member, since the argument has been moved from; previous_ already holds
    // the outer table, so scopes can nest.
    gStandIn = &table_;
    // Pictures made from the artwork, or another table, are not these.
    DropSharedSymbolPictures();
}

ScopedSymbolResources::~ScopedSymbolResources() {
    // Scopes must end in the reverse order of their start, or gStandIn would be set to a table
    // that is already gone.
    gStandIn = previous_;
    DropSharedSymbolPictures();
}

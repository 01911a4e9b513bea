/*
 * Caches symbol pictures for the whole program in stages: source pictures by key, scaled copies of
 * them, and mirrored or rotated copies made from the scaled ones. The scaled and turned functions
 * use the caller's picture only on a miss, so a key must stand for the same picture throughout.
 * The symbol size has to be set before copies for that size are requested.
 */
#include "common/SymbolPictures.h"

#include <map>
#include <tuple>

namespace {

// More entries than any project shows at one symbol size: past it a cache is
// emptied and fills again with what is drawn.
constexpr std::size_t kMaxEntries = 4096;

using ScaledKey = std::tuple<SymbolPictureKey, double, bool, bool>;
using TurnedKey = std::tuple<SymbolPictureKey, double, bool, bool, bool, double>;

struct Cache {
    std::map<SymbolPictureKey, CDisplayedBitmap> pictures;
    std::map<ScaledKey, CDisplayedBitmap> scaled;
    std::map<TurnedKey, CDisplayedBitmap> turned;
    // The symbol size the scaled and turned copies were made at.
    std::int32_t format = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

template <typename Map> void MakeRoom(Map& map) {
    // Runs before an insert, so the reference handed out afterwards points at a live entry;
    // earlier references into the map end here. With 4096 entries, the next insert leaves just
    // one.
    if (map.size() >= kMaxEntries) {
        map.clear();
    }
}

} // namespace

// The pointer leads into the map: it survives other inserts, but not a clearing by MakeRoom or
// DropSharedSymbolPictures.
const CDisplayedBitmap* FindSharedSymbolPicture(SymbolPictureKey key) {
    auto& pictures = TheCache().pictures;
    const auto it = pictures.find(key);
    return it == pictures.end() ? nullptr : &it->second;
}

const CDisplayedBitmap& ShareSymbolPicture(SymbolPictureKey key, CDisplayedBitmap picture) {
    auto& pictures = TheCache().pictures;
    MakeRoom(pictures);
    return pictures.insert_or_assign(key, std::move(picture)).first->second;
}

// The size is not part of the keys, so copies of the old size would otherwise be found again. The
// source pictures stay.
void SetSharedSymbolSize(std::int32_t format) {
    Cache& cache = TheCache();
    if (format != cache.format) {
        cache.scaled.clear();
        cache.turned.clear();
        cache.format = format;
    }
}

namespace {

const CDisplayedBitmap& ScaledCopy(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                   bool keepHeight, bool greyWhenSmall) {
    auto& scaled = TheCache().scaled;
    // The factor is compared exactly: 0.5 and 0.5001 give two entries.
    const ScaledKey at{key, factor, keepHeight, greyWhenSmall};
    if (auto it = scaled.find(at); it != scaled.end()) {
        return it->second;
    }
    MakeRoom(scaled);
    CDisplayedBitmap copy;
    if (factor == 1.0) {
        copy = CDisplayedBitmap(picture, {0, picture.Height()});
    } else {
        copy.CreateScaledCopy(picture, factor, keepHeight, greyWhenSmall);
    }
    return scaled.emplace(at, std::move(copy)).first->second;
}

} // namespace

CDisplayedBitmap SharedScaledSymbol(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                    bool keepHeight, bool greyWhenSmall) {
    return ScaledCopy(key, picture, factor, keepHeight, greyWhenSmall);
}

platform::Size SharedScaledSymbolSize(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                      bool keepHeight, bool greyWhenSmall) {
    // Measures the real copy, which also leaves it cached for a later draw with the same
    // arguments.
    const CDisplayedBitmap& copy = ScaledCopy(key, picture, factor, keepHeight, greyWhenSmall);
    return {copy.Width(), copy.Height()};
}

CDisplayedBitmap SharedTurnedSymbol(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                    bool keepHeight, bool greyWhenSmall, bool mirrored, double angle) {
    // An unturned symbol is served from the scaled map alone. An angle of 360 does not count as 0
    // and gets its own turned entry.
    if (angle == 0.0 && !mirrored) {
        return ScaledCopy(key, picture, factor, keepHeight, greyWhenSmall);
    }
    const TurnedKey at{key, factor, keepHeight, greyWhenSmall, mirrored, angle};
    {
        auto& turned = TheCache().turned;
        if (auto it = turned.find(at); it != turned.end()) {
            return it->second;
        }
    }
    const CDisplayedBitmap scaled = ScaledCopy(key, picture, factor, keepHeight, greyWhenSmall);
    CDisplayedBitmap flipped;
    if (mirrored) {
        flipped.CreateFlippedCopy(scaled);
    }
    CDisplayedBitmap copy;
    // Only a mirrored symbol gets here with angle 0, so the flipped copy is filled.
    if (angle == 0.0) {
        copy = std::move(flipped);
    } else {
        // Mirroring precedes rotation: flipping after a turn of 30 would equal flipping first and
        // turning by -30.
        copy.CreateRotatedCopy(mirrored ? flipped : scaled, angle);
    }
    auto& turned = TheCache().turned;
    MakeRoom(turned);
    return turned.emplace(at, std::move(copy)).first->second;
}

void DropSharedSymbolPictures() {
    Cache& cache = TheCache();
    cache.pictures.clear();
    cache.scaled.clear();
    cache.turned.clear();
}

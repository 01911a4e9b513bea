#include "common/SymbolPictures.h"

#include "project/ProjectData.h"

#include <map>
#include <tuple>

namespace {

// More entries than any project shows at one symbol size: past it a cache is
// emptied and fills again with what is drawn.
constexpr std::size_t kMaxEntries = 4096;

using ScaledKey = std::tuple<SymbolPictureKey, double, bool, bool>;
using TurnedKey = std::tuple<SymbolPictureKey, double, bool, bool, double>;

struct Cache {
    std::map<SymbolPictureKey, CDisplayedBitmap> pictures;
    std::map<ScaledKey, CDisplayedBitmap> scaled;
    std::map<TurnedKey, CDisplayedBitmap> turned;
    // The symbol size the scaled and turned copies were made under.
    std::int32_t format = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The scaled and turned copies of the symbol size now in force.
Cache& SizedCache() {
    Cache& cache = TheCache();
    const std::int32_t format = ProjectData().GetFormat();
    if (format != cache.format) {
        cache.scaled.clear();
        cache.turned.clear();
        cache.format = format;
    }
    return cache;
}

template <typename Map> void MakeRoom(Map& map) {
    if (map.size() >= kMaxEntries) {
        map.clear();
    }
}

} // namespace

CDisplayedBitmap SharedSymbolPicture(SymbolPictureKey key, const std::function<CDisplayedBitmap()>& compose) {
    auto& pictures = TheCache().pictures;
    if (auto it = pictures.find(key); it != pictures.end()) {
        return it->second;
    }
    MakeRoom(pictures);
    return pictures.emplace(key, compose()).first->second;
}

CDisplayedBitmap SharedScaledSymbol(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                    bool keepHeight, bool greyWhenSmall) {
    auto& scaled = SizedCache().scaled;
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

CDisplayedBitmap SharedTurnedSymbol(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                    bool keepHeight, bool greyWhenSmall, double angle) {
    const TurnedKey at{key, factor, keepHeight, greyWhenSmall, angle};
    {
        auto& turned = SizedCache().turned;
        if (auto it = turned.find(at); it != turned.end()) {
            return it->second;
        }
    }
    const CDisplayedBitmap scaled = SharedScaledSymbol(key, picture, factor, keepHeight, greyWhenSmall);
    CDisplayedBitmap copy;
    copy.CreateRotatedCopy(scaled, angle);
    auto& turned = SizedCache().turned;
    MakeRoom(turned);
    return turned.emplace(at, std::move(copy)).first->second;
}

void DropSharedSymbolPictures() {
    Cache& cache = TheCache();
    cache.pictures.clear();
    cache.scaled.clear();
    cache.turned.clear();
}

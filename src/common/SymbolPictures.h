#pragma once

// The pictures the symbols are drawn with, made once and shared by every
// element that shows the same one: a plan of two thousand outlets holds its
// outlet picture, and its copy at the project's symbol size, once, and every
// door of one width on a floor plan its door stretched to that width. A picture
// is named by its key: the resource it is made from and, for the symbols that
// compose theirs (stacked sockets, control marks, a frame, a signal lamp), the
// composition, in bits the composing symbol chooses. Every picture handed out
// is a copy that shares its pixels (platform::Bitmap), so an element that
// mirrors, turns or tints its own gets its own pixels and the shared picture
// never changes.
//
// The scaled and turned copies depend on the symbol size of the open project,
// which the project hands down when it opens and when it changes: they are
// dropped when that size changes, and when they grow past a few thousand
// (symbols stretched to any length would otherwise fill the memory).
// Everything is dropped when the resources are replaced (ScopedSymbolResources).

#include "common/CDisplayedBitmap.h"

#include <compare>
#include <cstdint>

struct SymbolPictureKey {
    std::int32_t resource = 0;
    std::uint32_t composition = 0;
    friend auto operator<=>(const SymbolPictureKey&, const SymbolPictureKey&) = default;
};

// The parts of a composition every composer keeps apart: which symbol family
// composed it (so that two families never share a key), and the upright icon
// made from the picture.
inline constexpr std::uint32_t kPlugPictures = 1u << 28;
inline constexpr std::uint32_t kSwitchPictures = 2u << 28;
inline constexpr std::uint32_t kLightPointPictures = 3u << 28;
inline constexpr std::uint32_t kUprightIconPicture = 1u << 31;

// The shared picture of the key, or nullptr when there is none yet; and the
// picture shared from now on (valid until the next call here).
const CDisplayedBitmap* FindSharedSymbolPicture(SymbolPictureKey key);
const CDisplayedBitmap& ShareSymbolPicture(SymbolPictureKey key, CDisplayedBitmap picture);

// The picture of the key: made by `compose` the first time, shared from then on.
template <typename Compose> CDisplayedBitmap SharedSymbolPicture(SymbolPictureKey key, Compose&& compose) {
    if (const CDisplayedBitmap* picture = FindSharedSymbolPicture(key)) {
        return *picture;
    }
    return ShareSymbolPicture(key, compose());
}

// The key's picture scaled as CDisplayedBitmap::CreateScaledCopy scales it; at
// a factor of 1 the picture itself, anchored at its bottom left, as a symbol
// of full size takes it.
CDisplayedBitmap SharedScaledSymbol(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                    bool keepHeight, bool greyWhenSmall);
// The size of that copy, which is made and shared when it is not yet.
platform::Size SharedScaledSymbolSize(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                      bool keepHeight, bool greyWhenSmall);

// That scaled copy flipped when mirrored (CDisplayedBitmap::CreateFlippedCopy),
// then turned by the angle as CDisplayedBitmap::CreateRotatedCopy turns it
// (at an angle of 0 it stays as it is).
CDisplayedBitmap SharedTurnedSymbol(SymbolPictureKey key, const platform::Bitmap& picture, double factor,
                                    bool keepHeight, bool greyWhenSmall, bool mirrored, double angle);

// The open project's symbol size in percent, as the project hands it down: a
// size other than the one the scaled and turned copies were made at drops them.
void SetSharedSymbolSize(std::int32_t format);

// Forgets every shared picture (the elements keep the ones they hold).
void DropSharedSymbolPictures();

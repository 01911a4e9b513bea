#pragma once

#include "platform/Colour.h"

#include <cstdint>
#include <memory>
#include <vector>

struct _cairo_surface;

namespace platform {

// An RGB image in memory: a symbol, a page being composed, a background picture. 24-bit colour, no alpha. A copy
// behaves as a deep copy, but shares the pixels until one of the two is written to (a symbol picture shared by two
// thousand elements is held once); a moved-from bitmap is empty (0 by 0). Assigning to a bitmap that holds pixels of
// its own at the source's size copies into them, so a work bitmap assigned on every paint keeps its memory. An empty
// bitmap holds no pixel memory, so making and copying empty bitmaps costs nothing; nor does a new bitmap take memory
// for its pixels before they are first read or drawn on: its fill is written into them then.
class Bitmap {
public:
    Bitmap(); // 0 by 0
    // A new bitmap filled with one colour; white is the background of every image the program makes.
    Bitmap(std::int32_t width, std::int32_t height, Colour fill = kWhite);
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    std::int32_t Width() const;
    std::int32_t Height() const;
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

    // kInvalidColour outside the bitmap.
    Colour GetPixel(std::int32_t x, std::int32_t y) const;
    // Ignored outside the bitmap.
    void SetPixel(std::int32_t x, std::int32_t y, Colour colour);
    void Fill(Colour colour);

    // Pixels as packed R, G, B bytes, rows top to bottom; FromRgb gives an empty bitmap when the
    // data is shorter than width * height * 3.
    std::vector<std::uint8_t> ToRgb() const;
    static Bitmap FromRgb(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgb);

    // The cairo image surface (CAIRO_FORMAT_RGB24) that holds the pixels, for code that reads the
    // bitmap with cairo itself; it may be shared with copies, so it is never written to. Owned by
    // the bitmap; valid until it is assigned to or destroyed; nullptr for an empty bitmap.
    _cairo_surface* CairoSurface() const;
    // The same surface for writing: pixels shared with a copy are first made the bitmap's own.
    // Valid until the bitmap is copied, assigned to or destroyed. Call MarkDirty after writing.
    _cairo_surface* CairoSurfaceForWriting();
    void MarkDirty();
    // Whether the two hold the very same pixels (one shares the other's).
    bool SharesPixelsWith(const Bitmap& other) const { return impl_ && impl_ == other.impl_; }

private:
    struct Impl;
    // The pixels of a width by height image; nullptr when a side is not positive or the
    // image is too large to hold.
    static std::shared_ptr<Impl> NewImpl(std::int32_t width, std::int32_t height);
    // Gives the bitmap pixels of its own before a write.
    void Unshare();
    std::shared_ptr<Impl> impl_;
};

} // namespace platform

/*
 * Compares two bitmaps row by row, straight from their cairo pixels. Differing sizes, empty
 * bitmaps and shared pixels are settled first, without reading any. After that a differing row
 * either widens the open run or closes it and starts another, so boxes come out from top to
 * bottom.
 */
#include "platform/BitmapDifference.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

const std::uint32_t* Row(cairo_surface_t* s, std::int32_t y) {
    // The stride counts bytes, so the offset is added before the cast.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                  static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s));
}

} // namespace

std::vector<Rect> DifferingBoxes(const Bitmap& a, const Bitmap& b, std::int32_t gap) {
    std::vector<Rect> boxes;
    const std::int32_t width = a.Width();
    const std::int32_t height = a.Height();
    if (width != b.Width() || height != b.Height()) {
        boxes.push_back({0, 0, std::max(width, b.Width()), std::max(height, b.Height())});
        return boxes;
    }
    if (a.IsEmpty() || a.SharesPixelsWith(b)) {
        return boxes;
    }
    cairo_surface_t* sa = a.CairoSurface();
    cairo_surface_t* sb = b.CairoSurface();
    cairo_surface_flush(sa);
    cairo_surface_flush(sb);
    // The colour bytes only: the fourth byte of an RGB24 pixel is undefined.
    constexpr std::uint32_t kColour = 0x00FFFFFFu;
    Rect run;
    bool open = false;
    std::int32_t lastRow = 0;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint32_t* ra = Row(sa, y);
        const std::uint32_t* rb = Row(sb, y);
        if (std::memcmp(ra, rb, static_cast<std::size_t>(width) * sizeof(std::uint32_t)) == 0) {
            continue;
        }
        std::int32_t left = 0;
        while (left < width && ((ra[left] ^ rb[left]) & kColour) == 0) {
            ++left;
        }
        // The rows differ only in the undefined bytes, so they count as equal.
        if (left == width) {
            continue;
        }
        // Needs no lower bound: the pixel at left differs, which stops the scan.
        std::int32_t right = width;
        while (((ra[right - 1] ^ rb[right - 1]) & kColour) == 0) {
            --right;
        }
        // With gap 2, differing rows 3 and 5 share a box, but 3 and 6 do not.
        if (open && y - lastRow <= gap) {
            run.left = std::min(run.left, left);
            run.right = std::max(run.right, right);
            run.bottom = y + 1;
        } else {
            if (open) {
                boxes.push_back(run);
            }
            run = {left, y, right, y + 1};
            open = true;
        }
        lastRow = y;
    }
    // No later row closes the last run.
    if (open) {
        boxes.push_back(run);
    }
    return boxes;
}

} // namespace platform

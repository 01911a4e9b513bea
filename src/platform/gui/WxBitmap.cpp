/*
 * Copies a bitmap's pixels into a wxImage, scales that if a size is given, and converts it; a
 * failed copy ends as an invalid wxBitmap.
 */
#include "platform/gui/WxBitmap.h"

#include <wx/image.h>

#include <cstdlib>
#include <cstring>

namespace platform::gui {
namespace {

wxImage ToImage(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return {};
    }
    std::vector<std::uint8_t> rgb = bitmap.ToRgb();
    // wxImage takes ownership of memory from malloc.
    auto* data = static_cast<unsigned char*>(std::malloc(rgb.size()));
    if (data == nullptr) {
        return {};
    }
    std::memcpy(data, rgb.data(), rgb.size());
    // No length is passed: wxImage takes width * height * 3 bytes for granted, 12 for 2 x 2.
    return wxImage(bitmap.Width(), bitmap.Height(), data);
}

} // namespace

wxBitmap ToWxBitmap(const Bitmap& bitmap) {
    wxImage image = ToImage(bitmap);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap ToWxBitmap(const Bitmap& bitmap, int width, int height) {
    wxImage image = ToImage(bitmap);
    // Scale needs a valid image and positive sides, so 0 x 20 stops here.
    if (!image.IsOk() || width <= 0 || height <= 0) {
        return wxBitmap();
    }
    return wxBitmap(image.Scale(width, height, wxIMAGE_QUALITY_HIGH));
}

} // namespace platform::gui

/*
 * Turns the embedded PNG bytes into a bitmap; a page without bytes never reaches the decoder.
 */
#include "pages/GuidePictures.h"

#include "platform/Picture.h"

std::optional<platform::Bitmap> LoadGuidePicture(std::int32_t page) {
    std::string_view bytes = GuidePictureBytes(page);
    if (bytes.empty()) {
        return std::nullopt;
    }
    return platform::LoadPictureFromBytes(bytes);
}

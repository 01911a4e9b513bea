#pragma once

#include "platform/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Picture files: plan backgrounds, the installer's logo and signature, saved bitmaps. File names are
// full paths; on disk they are UTF-8.

// Reads a BMP, PNG, JPEG or GIF file (a GIF's first frame; any other format gdk-pixbuf reads works too).
// Transparent pixels are laid over white. Nothing when the file is missing, unreadable or corrupt, or
// no regular file (a pipe or a device in its place is refused without waiting on it).
std::optional<Bitmap> LoadPicture(const std::wstring& fileName);

// The same for a picture file held in memory (a picture the program carries inside itself).
std::optional<Bitmap> LoadPictureFromBytes(std::string_view bytes);

enum class PictureFormat {
    Bmp, // 24-bit, bottom-up rows, BITMAPINFOHEADER
    Png, // 8-bit RGB
};

// Writes the bitmap, replacing the file. False when it cannot be written or the bitmap is empty.
bool SavePicture(const Bitmap& bitmap, const std::wstring& fileName, PictureFormat format);
// The bytes SavePicture would write; nothing for an empty bitmap.
std::optional<std::string> EncodePicture(const Bitmap& bitmap, PictureFormat format);

} // namespace platform

#pragma once

// The pictures of the Getting Started guide, one for each of its pages 805 to
// 810, carried inside the program as PNG files.

#include "platform/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The PNG bytes of a page's picture; empty for a page without one.
std::string_view GuidePictureBytes(std::int32_t page);
// The picture of a page; nothing for a page without one.
std::optional<platform::Bitmap> LoadGuidePicture(std::int32_t page);

#pragma once

// The pictures of the start page: the seven page-kind tiles (857 to 863), the
// icons of the project and help rows (852 to 856) and the pictures of the
// three tips (866; 867, 871, 872 the second tip in Dutch, English and French;
// 868, 869, 870 the third). Each has the fixed size the page is laid out for.
// They are drawn by the program the first time they are asked for and kept
// for the rest of the run, on the user-interface thread.

#include "platform/Bitmap.h"
#include "platform/Region.h"

#include <cstdint>

// The picture of an id; an empty bitmap for an id without one.
const platform::Bitmap& HomePicture(std::int32_t id);

// Its size without drawing it; 0 by 0 for an id without a picture.
platform::Size HomePictureSize(std::int32_t id);

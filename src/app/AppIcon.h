#pragma once

// The program's icon as the window shows it: PNG pictures of the icon at
// several sizes, drawn when the program is built (the same drawing gives the
// desktop's icon files that the installation puts in the icon theme).

#include <string_view>
#include <vector>

struct AppIconPicture {
    int size; // width and height in pixels
    std::string_view png;
};

// The pictures, smallest first.
const std::vector<AppIconPicture>& AppIconPictures();

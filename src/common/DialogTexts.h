#pragma once

// A dialog's own text in its three languages, picked by the column of a
// triplet (0 Dutch, 1 French, 2 English).

#include <cstdint>

struct DialogTexts {
    const wchar_t* dutch;
    const wchar_t* french;
    const wchar_t* english;

    const wchar_t* In(std::int32_t column) const { return column == 1 ? french : column == 2 ? english : dutch; }
};

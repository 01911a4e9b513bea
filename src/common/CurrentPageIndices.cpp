/*
 * Holds the shared page indices, starting at -1 because 0 is a valid position.
 */
#include "common/CurrentPageIndices.h"

std::array<std::int32_t, kCurrentPageKinds> CurrentPageIndices{-1, -1, -1, -1, -1, -1, -1};

void ClearCurrentPageIndices() {
    CurrentPageIndices.fill(-1);
}

/*
 * Picks a starting pane width that jumps from 200 to 400 just past 1450 and grows again only
 * beyond 1850.
 */
#include "view/view/PaneLayout.h"

#include <algorithm>

std::int32_t InitialAttributePaneWidth(std::int32_t clientWidth) {
    constexpr std::int32_t kNarrowLimit = 1450;
    if (clientWidth <= kNarrowLimit) {
        return 200;
    }
    return std::max(clientWidth - kNarrowLimit, 400);
}

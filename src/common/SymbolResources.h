#pragma once

// The program's bitmap resources: the symbol of every element kind (a kind id
// is also the id of its symbol), the single-line diagram symbols, the small
// icons and the cursors of the placing tools, all black on white. They are
// drawn at build time and carried inside the program; an id without a picture
// gives an empty bitmap, as a missing resource would.

#include "platform/Bitmap.h"
#include "platform/Region.h"

#include <cstdint>
#include <map>
#include <vector>

// The picture of resource `id`, black on white; empty (0 by 0) for an unknown id.
platform::Bitmap LoadSymbolResource(std::int32_t id);

// Its size in pixels without building the picture; 0 by 0 for an unknown id.
platform::Size SymbolResourceSize(std::int32_t id);

// Every id that has a picture, in ascending order.
std::vector<std::int32_t> SymbolResourceIds();

// While one lives, the three lookups above answer from its table instead of the
// artwork (an id not in the table has no picture), so that tests fix the sizes
// the symbol code works with. The previous table, or the artwork, comes back
// when it ends.
class ScopedSymbolResources {
public:
    explicit ScopedSymbolResources(std::map<std::int32_t, platform::Bitmap> table);
    ~ScopedSymbolResources();
    ScopedSymbolResources(const ScopedSymbolResources&) = delete;
    ScopedSymbolResources& operator=(const ScopedSymbolResources&) = delete;

private:
    std::map<std::int32_t, platform::Bitmap> table_;
    const std::map<std::int32_t, platform::Bitmap>* previous_;
};

#include "platform/ToolkitStart.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

constexpr char kGlVariable[] = "GDK_GL";
constexpr char kGlLeftOut[] = "disable";

bool& GlLeftOutHere() {
    static bool set = false;
    return set;
}

} // namespace

void PrepareToolkitStart() {
    if (std::getenv(kGlVariable) == nullptr && setenv(kGlVariable, kGlLeftOut, 0) == 0) {
        GlLeftOutHere() = true;
    }
}

void StartFontMap() {
    pango_cairo_font_map_get_default();
}

void RemoveToolkitStartSettings(std::vector<std::string>& environment) {
    if (!GlLeftOutHere()) {
        return;
    }
    const std::string entry = std::string(kGlVariable) + "=" + kGlLeftOut;
    environment.erase(std::remove(environment.begin(), environment.end(), entry), environment.end());
}

} // namespace platform

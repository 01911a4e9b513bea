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
    // The settings thread reads the environment while the toolkit starts, so
    // the environment must not be rearranged meanwhile. The toolkit sets the
    // file name encoding to UTF-8: set here first, that later write replaces
    // an entry in place. A launcher's start notice is taken out of the
    // environment as the display opens, which moves the entries after it:
    // with one, the map is made when the first text needs it, as before.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr || setenv("G_FILENAME_ENCODING", "UTF-8", 0) != 0) {
        return;
    }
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

#include "platform/ToolkitStart.h"

#include "platform/PangoText.h"

#include <langinfo.h>
#include <locale.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr char kGlVariable[] = "GDK_GL";
constexpr char kGlLeftOut[] = "disable";

bool& FontMapStarted() {
    static bool started = false;
    return started;
}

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
    // file name encoding, when none is set, to UTF-8 where the locale's
    // character set is UTF-8 or plain ASCII: set here first, that later write
    // replaces an entry in place. Under another character set, or with a
    // launcher's start notice or a request for native windows (each taken
    // out of the environment as the display opens, which moves the entries
    // after it), the map is made when the first text needs it, as before.
    // The toolkit also sets the character type locale to the desktop's and
    // back, once, while the display opens; that writes no environment, and
    // the character tables it switches between stay loaded for the thread.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr || std::getenv("GDK_NATIVE_WINDOWS") != nullptr) {
        return;
    }
    if (std::getenv("G_FILENAME_ENCODING") == nullptr) {
        const locale_t desktop = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (desktop == static_cast<locale_t>(nullptr)) {
            return;
        }
        const std::string_view codeset = nl_langinfo_l(CODESET, desktop);
        const bool unicodeNames = codeset == "UTF-8" || codeset == "ANSI_X3.4-1968";
        freelocale(desktop);
        if (!unicodeNames || setenv("G_FILENAME_ENCODING", "UTF-8", 0) != 0) {
            return;
        }
    }
    pango_cairo_font_map_get_default();
    FontMapStarted() = true;
}

void FinishFontMap() {
    if (std::exchange(FontMapStarted(), false)) {
        // Asking the map for its configuration waits until it is read.
        pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    }
    detail::FinishCellRatios();
}

void StartTextFontMeasures(std::vector<std::pair<std::wstring, Font>> texts) {
    Font regular;
    Font bold;
    bold.weight = 700;
    detail::StartCellRatios({regular, bold}, std::move(texts));
}

void RemoveToolkitStartSettings(std::vector<std::string>& environment) {
    if (!GlLeftOutHere()) {
        return;
    }
    const std::string entry = std::string(kGlVariable) + "=" + kGlLeftOut;
    environment.erase(std::remove(environment.begin(), environment.end(), entry), environment.end());
}

} // namespace platform

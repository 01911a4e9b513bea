#include "platform/gui/WxFonts.h"

#include <wx/dcscreen.h>

#include <algorithm>

namespace platform::gui {

wxFont FontOfCharHeight(const wxFont& font, int pixels) {
    wxScreenDC dc;
    const auto fits = [&](const wxFont& tried) {
        dc.SetFont(tried);
        return dc.GetCharHeight() <= pixels;
    };
    wxFont sized = font;
    const int own = font.GetPointSize();
    if (pixels <= 0 || own <= 0) {
        return sized;
    }
    // The font as it is answers for its whole points: fitting, the size is
    // that or above; not fitting, below it. Heights rise with the size, so
    // the answer is the last size that fits before the first that does not.
    dc.SetFont(font);
    const int ownHeight = dc.GetCharHeight();
    const bool ownFits = ownHeight <= pixels;
    const auto fitsAt = [&](int points) {
        if (points == own) {
            return ownFits;
        }
        sized.SetPointSize(points);
        return fits(sized);
    };
    const int lowest = ownFits ? own : 1;
    const int highest = ownFits ? own * 64 : own - 1;
    int best = std::clamp(ownHeight > 0 ? own * pixels / ownHeight : lowest, lowest, std::max(lowest, highest));
    if (highest >= lowest && fitsAt(best)) {
        while (best < highest && fitsAt(best + 1)) {
            ++best;
        }
    } else {
        do {
            --best;
        } while (best >= lowest && !fitsAt(best));
        // Should no size fit, the search ends at its smallest.
        best = std::max(best, 1);
    }
    sized.SetPointSize(best);
    return sized;
}

} // namespace platform::gui

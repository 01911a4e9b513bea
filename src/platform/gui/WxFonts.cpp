#include "platform/gui/WxFonts.h"

#include <wx/dcscreen.h>

#include <algorithm>

namespace platform::gui {

wxFont FontOfCharHeight(const wxFont& font, int pixels) {
    wxFont sized = font;
    const int own = font.GetPointSize();
    if (pixels <= 0 || own <= 0) {
        return sized;
    }
    wxScreenDC dc;
    // The font as it is answers for its whole points, measured only if the
    // search comes to them. Heights rise with the size, so the answer is the
    // last size that fits before the first that does not, up to 64 times the
    // font's own; should none fit, the smallest.
    int ownFits = -1;
    const auto fitsAt = [&](int points) {
        if (points == own) {
            if (ownFits < 0) {
                dc.SetFont(font);
                ownFits = dc.GetCharHeight() <= pixels ? 1 : 0;
            }
            return ownFits == 1;
        }
        sized.SetPointSize(points);
        dc.SetFont(sized);
        return dc.GetCharHeight() <= pixels;
    };
    // The first size tried is the one a face whose characters stand 1.164
    // times its em high (DejaVu Sans and its kin) answers at the screen's
    // resolution: the search starts where it ends for the desktop's usual
    // faces, without measuring the font at a size of its own first.
    constexpr double kCellPerEm = 1.164;
    const int ppi = std::max(1, dc.GetPPI().GetHeight());
    const int highest = own * 64;
    int best = std::clamp(static_cast<int>(pixels * 72.0 / (ppi * kCellPerEm)), 1, highest);
    if (fitsAt(best)) {
        while (best < highest && fitsAt(best + 1)) {
            ++best;
        }
    } else {
        do {
            --best;
        } while (best >= 1 && !fitsAt(best));
        best = std::max(best, 1);
    }
    sized.SetPointSize(best);
    return sized;
}

} // namespace platform::gui

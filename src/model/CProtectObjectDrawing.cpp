// The drawings of a protection device: its ratings around its symbol and the
// arrow to the boxes it feeds on the box page, the device on its feeder line
// in the single-line diagram (a surge protector hanging below with its earth),
// its module on a cabinet design and its row of the circuit table. Texts are
// queued for the view, each measured in the font it is drawn in.
#include "model/CProtectObject.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "model/ElementQueries.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <numbers>

using platform::Point;
using platform::Rect;

namespace {

constexpr double kUp = std::numbers::pi / 2;    // a vertical text, reading upwards
constexpr double kDown = -std::numbers::pi / 2; // reading downwards
// Shown in the drawings only; never stored, since a Windows-1252 file cannot hold it.
constexpr wchar_t kDelta[] = L"\u0394 ";

std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc, double angle = 0.0, bool bold = false,
                   std::int32_t height = -1) {
    return MeasureTextWidth(text, angle, bold, dc, height);
}

void Put(std::int64_t x, std::int64_t y, const std::wstring& text, std::int32_t page, std::int32_t id,
         double angle = 0.0, bool bold = false, std::int32_t height = -1) {
    AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), angle, bold, text, page, id, height, 0);
}

void Line(platform::DeviceContext& dc, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    dc.MoveTo(ClampCoordinate(x1), ClampCoordinate(y1));
    dc.LineTo(ClampCoordinate(x2), ClampCoordinate(y2));
}

void GrowLeft(Rect& r, std::int64_t v) {
    r.left = std::min(r.left, ClampCoordinate(v));
}
void GrowRight(Rect& r, std::int64_t v) {
    r.right = std::max(r.right, ClampCoordinate(v));
}
void GrowTop(Rect& r, std::int64_t v) {
    r.top = std::min(r.top, ClampCoordinate(v));
}
void GrowBottom(Rect& r, std::int64_t v) {
    r.bottom = std::max(r.bottom, ClampCoordinate(v));
}

// A kA rating as the current in A: the comma read as a point, times 1000, truncated.
std::wstring RatingInAmpere(const std::wstring& rating) {
    std::wstring number = rating;
    platform::Replace(number, L',', L'.');
    return platform::Format(L"%i", TruncateCoordinate(platform::Atof(number) * 1000.0));
}

// The text cut from its end, a character at a time, until it is no wider than room.
std::wstring CutToWidth(std::wstring text, std::int64_t room, bool bold, platform::DeviceContext& dc) {
    while (!text.empty() && Width(text, dc, 0.0, bold) > room) {
        text.pop_back();
    }
    return text;
}

// The longest prefix of the text (a count of characters) that fits: the
// characters for which `fits` holds grow with the prefix, so a binary search
// finds it. 0 when not even the first character fits.
template <typename Fits> std::size_t LongestFittingPrefix(const std::wstring& text, const Fits& fits) {
    std::size_t low = 0; // fits (the empty text takes no room)
    std::size_t high = text.size() + 1;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (fits(text.substr(0, middle))) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

// Where a line of the circuit table ends in a text too wide for one line: at
// the last space before which the text fits, the spaces left for the next
// line; inside a word only when the first word alone does not fit, and then
// after as many characters as fit.
template <typename Fits> std::size_t CircuitTableLineBreak(const std::wstring& text, const Fits& fits) {
    const std::size_t fitting = LongestFittingPrefix(text, fits);
    std::size_t space = text.rfind(L' ', fitting);
    while (space != std::wstring::npos && space > 0 && text[space - 1] == L' ') {
        --space;
    }
    return space != std::wstring::npos && space > 0 ? space : fitting;
}

// The last line of a text too wide for it: broken as any line, at a space,
// where the text with "..." behind it still fits (inside a word only when the
// first word with the dots does not), and the dots behind it.
template <typename Fits> std::wstring EllipsizeToWidth(const std::wstring& text, const Fits& fits) {
    const std::wstring dots = L"...";
    std::wstring line =
        text.substr(0, CircuitTableLineBreak(text, [&](const std::wstring& shown) { return fits(shown + dots); }));
    while (!line.empty() && line.back() == L' ') {
        line.pop_back();
    }
    return fits(line + dots) ? line + dots : line;
}

} // namespace

void CProtectObject::DrawRatingTexts(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                     Rect& bounds, bool diagram, platform::DeviceContext& dc) {
    const std::int64_t l = left;
    const std::int64_t w = width;
    const std::int64_t m = std::int64_t{top} + height / 2;
    const std::int32_t page = diagram ? kPendingPage : pageIndex_;
    const std::int64_t dx = kind_ == kFuse ? 2 : 0;
    auto put = [&](std::int64_t x, std::int64_t y, const std::wstring& text, bool bold = false) {
        Put(x, y, text, page, id_, 0.0, bold);
    };

    if (!poles_.empty()) {
        const std::int32_t tw = Width(poles_, dc);
        put(l - tw + dx - 4, m - 4, poles_);
        GrowLeft(bounds, l - tw - 6);
    }
    if (!kaRating_.empty()) {
        if (diagram && kind_ != kSurgeProtector && ProjectData().GetShortCircuitCurrent()) {
            const std::wstring amperes = RatingInAmpere(kaRating_);
            const std::int32_t tw = Width(amperes, dc);
            const platform::Pen pen = dc.GetPen();
            const platform::Brush brush = dc.GetBrush();
            dc.SetPen(platform::Pen::Solid(platform::kBlack));
            dc.SetBrush(platform::Brush::Null());
            dc.Rectangle({ClampCoordinate(l - tw + dx), ClampCoordinate(m + 9), ClampCoordinate(l + 4 + dx),
                          ClampCoordinate(m + 21)});
            put(l - tw + dx + 2, m + 8, amperes);
            GrowLeft(bounds, l - tw);
            dc.SetPen(pen);
            dc.SetBrush(brush);
        } else {
            const std::wstring text = kaRating_ + L"kA";
            const std::int32_t tw = Width(text, dc);
            put(l - tw + dx - 4, m + 8, text);
            GrowLeft(bounds, l - tw - 8);
        }
    }

    if (kind_ == kResidualCurrentDevice) {
        const std::wstring residual = kDelta + residualCurrent_ + L"mA";
        put(l + w + 2, m - 18, residual);
        GrowRight(bounds, l + w + Width(residual, dc) + 6);
        const std::wstring rated = L"I " + ratedCurrent_ + L"A";
        put(l + w + 2, m - 6, rated);
        GrowRight(bounds, l + w + Width(rated, dc) + 6);
    } else {
        // A residual current, when set, stands in the release mechanism's place.
        const std::wstring release = !residualCurrent_.empty() ? kDelta + residualCurrent_ + L"mA" : releaseMechanism_;
        if (!release.empty()) {
            put(l + w + 3, m - 6, release);
            GrowRight(bounds, l + w + Width(release, dc) + 7);
        }
        if (kind_ != kSurgeProtector) {
            const std::wstring curve = trippingCurve_ + ratedCurrent_;
            put(l + w + dx + 2, m + 6, curve);
            GrowRight(bounds, l + w + Width(curve, dc) + 6);
        }
    }
    if (!deviceType_.empty() || kind_ == kResidualCurrentDevice) {
        const std::wstring type = L"Type" + deviceType_;
        put(l + w + 2, m + 6, type);
        GrowRight(bounds, l + w + Width(type, dc) + 6);
    }
    if (kind_ == kSurgeProtector) {
        return;
    }

    const std::int64_t below = std::int64_t{top} + height;
    if (diagram) {
        std::wstring reference = FormatComponentReference(GetCircuitName());
        AppendLabel(reference, false);
        put(l + w - 3, below + 11, reference, true);
        GrowRight(bounds, l + w + Width(reference, dc, 0.0, true) + 6);
        if (!phase_.empty()) {
            put(l + w - 3, below + 24, phase_);
            GrowRight(bounds, l + w + Width(phase_, dc) + 6);
            GrowBottom(bounds, below + 36);
        }
    } else {
        std::wstring name = GetShortName(true);
        AppendLabel(name, false);
        put(l + w - 7, below, name, true);
        if (!phase_.empty()) {
            put(l + w - 7, below + 8, phase_);
        }
    }
}

void CProtectObject::DrawFedBoxesArrow(const std::wstring& list, std::int32_t count, bool solid,
                                       platform::DeviceContext& dc) {
    dc.SetPen(solid ? platform::Pen::Solid(platform::kBlack) : platform::Pen::Dashed(platform::kBlack));
    const std::int64_t x = start_.x;
    const std::int64_t top = std::int64_t{start_.y} - GetBitmapSize().y;
    Line(dc, x, top, x, top - 14);
    Line(dc, x, top - 13, x - 4, top - 10);
    Line(dc, x, top - 13, x + 4, top - 10);

    auto centred = [&](std::int64_t y, const std::wstring& text) {
        Put(x - Width(text, dc) / 2, y, text, pageIndex_, id_);
    };
    std::int64_t ty = top - 24;
    if (count > 2) {
        centred(ty, L"...");
        ty -= 5;
    }
    const std::int32_t firstEnd = platform::Find(list, L';');
    centred(ty, FormatCircuitNamesForDisplay(firstEnd < 0 ? list : platform::Left(list, firstEnd)));
    ty -= 10;
    if (firstEnd >= 0) {
        const std::int32_t secondEnd = platform::Find(list, L';', firstEnd + 1);
        const std::wstring second = secondEnd < 0 ? platform::Mid(list, firstEnd + 1)
                                                  : platform::Mid(list, firstEnd + 1, secondEnd - firstEnd - 1);
        if (!second.empty()) {
            centred(ty, FormatCircuitNamesForDisplay(second));
        }
    }
}

void CProtectObject::DrawInDiagram(Point& pen, Rect& bounds, platform::DeviceContext& dc) {
    std::int64_t x = pen.x;
    std::int64_t y = pen.y;
    // Only a device with something in series before it, or a cable through
    // junction boxes, leaves its feeder line for the chain.
    if (GetConnectionChain().size() > 2 || !GetJunctionPath().empty()) {
        Line(dc, x, y, x, y - 40);
        y -= 40;
        GrowTop(bounds, y);
        pen = {ClampCoordinate(x), ClampCoordinate(y)};
        std::vector<Point> branchPoints;
        DrawSeriesChain(pen, bounds, dc, branchPoints, 0, false);
        x = std::int64_t{bounds.right} + 50;
        Line(dc, pen.x, pen.y, x, y);
        GrowRight(bounds, x);
    }
    Line(dc, x, y, x, y - 25);
    y -= 25;
    bounds.top = ClampCoordinate(y);
    y -= 26;

    const std::int32_t bw = GetIconBitmap().Width();
    const std::int32_t bh = GetIconBitmap().Height();
    const std::int64_t sx = kind_ == kFuse ? x - 6 : x - 12;
    dc.Copy(ClampCoordinate(sx), ClampCoordinate(y), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(sx), ClampCoordinate(y)}, bw, bh);
    GrowLeft(bounds, sx);
    GrowTop(bounds, y);
    GrowRight(bounds, sx + bw);

    DrawRatingTexts(ClampCoordinate(x - 8), ClampCoordinate(y), bw, bh, bounds, true, dc);

    if (!screwTerminal_.empty()) {
        Line(dc, x, y, x, y - 10);
        y -= 10;
        dc.Ellipse({ClampCoordinate(x - 3), ClampCoordinate(y - 9), ClampCoordinate(x + 4), ClampCoordinate(y + 1)});
        Put(x + 8, y - 10, screwTerminal_, kPendingPage, -1);
        y -= 10;
        Line(dc, x, y, x, y - 10);
        y -= 10;
        GrowLeft(bounds, x - 6);
        GrowTop(bounds, y);
        GrowRight(bounds, x + Width(screwTerminal_, dc) + 8);
    }

    Line(dc, x, y, x, y - 30);
    y -= 30;
    bounds.top = ClampCoordinate(y);
    if (kind_ != kResidualCurrentDevice) {
        Line(dc, x, y, x, y - 15);
        y -= 15;
        bounds.top = ClampCoordinate(y);

        // The cable's texts along the outgoing line, from its lower end.
        const std::int64_t foot = y + 45;
        std::wstring code;
        const bool inWall = FormatMountingCode(mountingMethod_, code, true);
        if (!code.empty()) {
            if (inWall) {
                Put(x + 4, y + 21, code, kPendingPage, -1, kDown);
            } else {
                Put(x - 13, foot, code, kPendingPage, -1, kUp);
            }
            GrowRight(bounds, x + 16);
        }
        std::int64_t tx = x;
        for (const std::wstring* text : {&cableType_, &cableClass_}) {
            if (!text->empty()) {
                Put(tx, foot, *text, kPendingPage, -1, kUp);
                tx += 10;
                GrowRight(bounds, tx);
            }
        }
        if (!distance_.empty()) {
            Put(tx, foot, distance_ + L"m", kPendingPage, -1, kUp);
            GrowRight(bounds, tx + 12);
        }
        const bool auxiliary = !auxConductorCount_.empty() || !auxConductorSection_.empty();
        if (auxiliary || !coreCount_.empty() || !wireSection_.empty()) {
            std::wstring cores = coreCount_ + (earthCoreInSheath_ == L"Ja" ? L"G" : L"X") + wireSection_;
            if (auxiliary) {
                cores += L"+" + auxConductorCount_ + L"X" + auxConductorSection_;
            }
            Put(x - 22, foot, cores, kPendingPage, -1, kUp);
            GrowLeft(bounds, x - 22);
        }
    }
    pen = {ClampCoordinate(x), ClampCoordinate(y)};
}

void CProtectObject::DrawSurgeProtectorInDiagram(Rect& bounds, platform::DeviceContext& dc) {
    const std::int64_t x = bounds.left;
    const std::int64_t y = bounds.bottom;
    Line(dc, x, y, x, y + 10);
    dc.Copy(ClampCoordinate(x - 12), ClampCoordinate(y + 10), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x - 12), ClampCoordinate(y + 10)}, GetIconBitmap().Width(), GetIconBitmap().Height());
    bounds.left = ClampCoordinate(std::int64_t{bounds.left} - 14);
    bounds.right = ClampCoordinate(std::int64_t{bounds.right} + 14);

    if (!kaRating_.empty()) {
        const std::wstring rating = kaRating_ + L"kA";
        Put(x + 14, y + 10, L"I", kPendingPage, -1);
        Put(x + 18, y + 14, L"n", kPendingPage, -1, 0.0, false, 9);
        Put(x + 26, y + 10, rating, kPendingPage, -1);
        GrowRight(bounds, x + 14 + Width(L"In " + rating, dc));
    }
    if (!GetLabel().empty()) {
        Put(x + 14, y + 20, GetLabel(), kPendingPage, -1);
        GrowRight(bounds, x + 14 + Width(GetLabel(), dc));
    }
    Line(dc, x, y + 35, x, y + 45);
    Line(dc, x - 5, y + 45, x + 5, y + 45);
    Line(dc, x - 3, y + 47, x + 3, y + 47);
    Line(dc, x - 1, y + 49, x + 1, y + 49);
    GrowBottom(bounds, y + 50);
}

void CProtectObject::DrawOnDesign(double modulePitch, double rowPitch, Point origin, std::int32_t pageNumber,
                                  platform::DeviceContext& dc) {
    const Rect r = GetDesignRect(modulePitch, rowPitch, origin);
    const platform::Brush previous = dc.GetBrush();
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    dc.Rectangle(r);

    const std::int64_t room = std::int64_t{r.right} - r.left;
    std::int64_t y = r.top;
    auto write = [&](const std::wstring& text, bool bold) {
        const std::wstring fitted = CutToWidth(text, room, bold, dc);
        const std::int32_t tw = Width(fitted, dc, 0.0, bold);
        Put(std::int64_t{TruncateCoordinate(0.5 * static_cast<double>(room) - 0.5 * tw)} + r.left, y, fitted,
            pageNumber, id_, 0.0, bold);
        y += 10;
    };
    if (kind_ == kSurgeProtector) {
        write(GetLabel(), true);
        write(kaRating_ + L"kA", false);
    } else {
        write(FormatComponentReference(GetCircuitName()), true);
        std::wstring ratings = ratedCurrent_.empty() ? std::wstring() : ratedCurrent_ + L"A";
        if (!residualCurrent_.empty()) {
            ratings += L" " + residualCurrent_ + L"mA";
        }
        write(ratings, false);
        write(GetLabel(), false);
        write(phase_, false);
    }
    dc.SetBrush(previous);
}

std::int32_t CProtectObject::DrawCircuitTable(std::int32_t y, bool fullReference, const Rect& table,
                                              std::int32_t nameHeight, std::int32_t labelHeight,
                                              std::int32_t textHeight, std::int32_t nameColumnWidth, bool draw,
                                              platform::DeviceContext& dc) {
    const std::int64_t left = table.left;
    const std::wstring name = fullReference ? FormatComponentReference(GetCircuitName()) : GetShortName(true);
    if (draw) {
        Put(left + 4, std::int64_t{y} + 5, name, -1, -1, 0.0, true, nameHeight);
    }
    std::int64_t nameWidth = Width(name, dc, 0.0, true, nameHeight);
    if (!GetLabel().empty()) {
        const std::wstring label = L" (" + GetLabel() + L")";
        if (draw) {
            Put(left + 4 + nameWidth, std::int64_t{y} + 6 + (nameHeight - labelHeight) / 2, label, -1, -1, 0.0, false,
                labelHeight);
        }
        nameWidth += Width(label, dc, 0.0, false, labelHeight);
    }
    if (!draw) {
        return ClampCoordinate(nameWidth);
    }
    Line(dc, left, std::int64_t{y} + nameHeight + 10, std::int64_t{table.right} - 1, std::int64_t{y} + nameHeight + 10);

    std::wstring rest = circuitDescription_;
    if (rest == kGeneratedCircuitText) {
        rest = GetCircuitName();
        model_detail::View().OnBuildConnectedElementsText(rest);
    }
    // At most two lines, each narrower than the text column; the second ends
    // in "..." when text is left over.
    const std::int64_t x = left + nameColumnWidth + 4;
    const std::int64_t room = std::int64_t{table.right} - left - nameColumnWidth - 10;
    auto fits = [&](const std::wstring& text) { return Width(text, dc, 0.0, false, textHeight) < room; };
    std::int64_t lineY = std::int64_t{y} + 2;
    for (std::int32_t i = 0; i < 2; ++i) {
        if (fits(rest)) {
            Put(x, lineY, rest, -1, -1, 0.0, false, textHeight);
            break;
        }
        if (i == 1) {
            Put(x, lineY, EllipsizeToWidth(rest, fits), -1, -1, 0.0, false, textHeight);
            break;
        }
        const std::size_t cut = CircuitTableLineBreak(rest, fits);
        Put(x, lineY, rest.substr(0, cut), -1, -1, 0.0, false, textHeight);
        rest.erase(0, std::min(rest.find_first_not_of(L' ', cut), rest.size()));
        lineY += textHeight;
    }
    return ClampCoordinate(nameWidth);
}

// The element as a module on a cabinet design: its rectangle, its drawing on
// screen and on paper, and how it follows when a row of the design moves.
#include "model/CQuorvantelixDraw.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "platform/DeviceContext.h"

#include <string>

using platform::Rect;

namespace {

// A module is 44 units high, from 2 above its row line to 42 below it, and its
// row has a 20-unit margin on the left.
constexpr std::int32_t kRowMargin = 20;
constexpr std::int32_t kModuleAbove = 2;
constexpr std::int32_t kModuleBelow = 42;

// Where a text of the width starts when centred in the room from left on.
std::int32_t Centred(std::int32_t left, std::int64_t room, std::int32_t width) {
    return ClampCoordinate(left + std::int64_t{TruncateCoordinate(static_cast<double>(room) * 0.5 - width * 0.5)});
}

} // namespace

Rect CQuorvantelixDraw::GetDesignRect(double modulePitch, double rowPitch, platform::Point origin) const {
    const double row = GetDesignRow();
    const double column = GetDesignColumn();
    const double width = GetDesignWidth();
    const std::int64_t rowLine = TruncateCoordinate((row + 1) * rowPitch + 0.5);
    const std::int64_t left = std::int64_t{origin.x} + kRowMargin;
    return Rect{ClampCoordinate(left + TruncateCoordinate((column + 0.5) * modulePitch + 0.5)),
                ClampCoordinate(origin.y - kModuleAbove + rowLine),
                ClampCoordinate(left + TruncateCoordinate((column + width + 0.5) * modulePitch + 0.5)),
                ClampCoordinate(origin.y + kModuleBelow + rowLine)};
}

void CQuorvantelixDraw::DrawDesignModule(double modulePitch, double rowPitch, platform::Point origin,
                                         platform::DeviceContext& dc) {
    const Rect rect = GetDesignRect(modulePitch, rowPitch, origin);
    const platform::Brush previous = dc.GetBrush();
    dc.SetBrush(platform::Brush::Solid(platform::kWhite));
    dc.Rectangle(rect);
    dc.SetBrush(previous);

    const std::int64_t room = std::int64_t{rect.right} - rect.left;
    std::wstring text = typeName_;
    std::int32_t width = MeasureTextWidth(text, 0.0, true, dc, -1);
    while (!text.empty() && width > room) {
        text.pop_back();
        width = MeasureTextWidth(text, 0.0, true, dc, -1);
    }
    AddDeferredText(Centred(rect.left, room, width), ClampCoordinate(rect.top + 3LL), 0.0, true, text, pageIndex_, id_,
                    -1, 0);
}

void CQuorvantelixDraw::DrawDesignModuleForPrint(double pitch, std::int32_t x0, std::int32_t y0, std::int32_t height,
                                                 std::int32_t rightLimit, platform::DeviceContext& dc) {
    const std::int32_t textHeight = height >= 620 ? 155 : height / 4;
    // The right edge steps by whole pitches while it stays before the limit.
    std::int64_t x1 = x0;
    const std::int64_t step = TruncateCoordinate(pitch + 0.5);
    for (std::int32_t k = 1, modules = GetDesignWidth(); k <= modules; ++k) {
        if (x1 + step < rightLimit) {
            x1 += step;
        } else {
            break;
        }
    }
    const std::int32_t right = ClampCoordinate(x1);
    const std::int32_t bottom = ClampCoordinate(std::int64_t{y0} + height);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0, bottom);
    dc.MoveTo(right, y0);
    dc.LineTo(right, bottom);

    // The type name in lines broken at any character. Every line keeps at
    // least one character, so a module narrower than one character still
    // shows the name, a character a line, and the loop always ends.
    const std::int64_t room = x1 - x0;
    std::wstring rest = typeName_;
    std::wstring carry;
    for (std::int64_t y = std::int64_t{y0} + 10; !rest.empty() && y + textHeight < std::int64_t{y0} + height;
         y += textHeight) {
        std::int32_t width = MeasureTextWidth(rest, 0.0, true, dc, textHeight);
        while (rest.size() > 1 && width > room) {
            carry.insert(carry.begin(), rest.back());
            rest.pop_back();
            width = MeasureTextWidth(rest, 0.0, true, dc, textHeight);
        }
        AddDeferredText(Centred(x0, room, width), ClampCoordinate(y), 0.0, true, rest, -1, -1, textHeight, 0);
        rest.swap(carry);
        carry.clear();
    }
}

void CQuorvantelixDraw::MoveDesignRow(const std::wstring& designName, std::int32_t from, std::int32_t to) {
    if (designName_ != designName) {
        return;
    }
    const std::int32_t row = GetDesignRow();
    if (row == from) {
        SetDesignRow(to, true);
    } else if (to < from && to <= row && row < from) {
        SetDesignRow(row + 1, true);
    } else if (to > from && from < row && row <= to) {
        SetDesignRow(row - 1, true);
    }
}

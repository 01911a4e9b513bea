#pragma once

// Small helpers the plan symbols' drawing code shares (internal to the model):
// text widths at the default height, diagram texts pending their sheet, and
// growing a diagram's bounds by coordinates computed in 64 bits.

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "platform/Region.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace model_detail {

// The three-quarter turn that stands a symbol upright in the diagram.
inline constexpr double kThreeQuarterTurn = 4.71238898038469;

// A text's width at angle 0, not bold, at the default height.
inline std::int32_t TextWidth(const std::wstring& text, platform::DeviceContext& dc) {
    return MeasureTextWidth(text, 0.0, false, dc, -1);
}

// A text of the single-line diagram, pending its sheet.
inline void QueueDiagramText(std::int64_t x, std::int64_t y, const std::wstring& text) {
    AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, kPendingPage, -1, -1, 0);
}

inline void GrowLeft(platform::Rect& bounds, std::int64_t x) {
    bounds.left = std::min(bounds.left, ClampCoordinate(x));
}
inline void GrowTop(platform::Rect& bounds, std::int64_t y) {
    bounds.top = std::min(bounds.top, ClampCoordinate(y));
}
inline void GrowRight(platform::Rect& bounds, std::int64_t x) {
    bounds.right = std::max(bounds.right, ClampCoordinate(x));
}
inline void GrowBottom(platform::Rect& bounds, std::int64_t y) {
    bounds.bottom = std::max(bounds.bottom, ClampCoordinate(y));
}

} // namespace model_detail

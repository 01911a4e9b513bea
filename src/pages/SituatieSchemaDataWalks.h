#pragma once

// Internal to the situation-plan page's sources: walking several of the
// page's lists in a stated order, and the filters those walks share.

#include "model/Accessory.h"
#include "model/Switch.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace situation_plan_detail {

// The drawing view, or with none installed one that answers every question
// as "nothing found".
inline platform::ViewMessages& ViewOrNobody() {
    static platform::ViewMessages nobody;
    platform::ViewMessages* view = platform::View();
    return view ? *view : nobody;
}

// Calls f for every symbol of the lists, list after list, each in stored order.
template <typename F, typename... Lists> void ForEachIn(F&& f, Lists&... lists) {
    (
        [&] {
            for (auto& element : lists) {
                f(element);
            }
        }(),
        ...);
}

// The first switch of a linked group, or a switch in no group: the one that
// the page moves, the others following it.
inline bool IsLeadingSwitch(const Switch& s) {
    return s.GetPositionInLinks() == L"1";
}

// An accessory with a place on the plan; unplaced ones start at (-1, -1).
inline bool IsPlaced(const Accessory& accessory) {
    return accessory.GetStart() != platform::Point{-1, -1};
}

// The number after a name's prefix when everything after it is decimal
// digits (none reads as 0); nothing for another prefix or any other
// character. Numbers beyond the 32-bit range stop at its end.
inline std::optional<std::int32_t> NumberAfterPrefix(std::wstring_view name, std::wstring_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (wchar_t c : name.substr(prefix.size())) {
        if (!platform::IsAsciiDigit(c)) {
            return std::nullopt;
        }
        value = std::min<std::int64_t>(value * 10 + (c - L'0'), INT32_MAX);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace situation_plan_detail

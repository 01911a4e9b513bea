#pragma once

// Internal to the situation-plan page's sources: walking several of the
// page's lists in a stated order, and the filters those walks share.

#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/Switch.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <cstdint>
#include <list>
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

// --- what counts as unconnected: the rules the selection of unconnected
// symbols and the parts list share ---

// Whether the view finds anything the element works with or is switched by;
// it stops at its first finding, since only whether there is one counts.
inline bool HasSwitchingLink(std::int32_t elementId) {
    std::wstring found = L"StopAt1";
    ViewOrNobody().OnQuerySwitchingElements(elementId, found);
    return !found.empty();
}

// A junction box is connected when some element's cable runs through it,
// whatever switches it; distribution boxes, meter cabinets and earthing
// disconnectors need nothing to switch them; any other accessory does.
inline bool IsUnconnectedAccessory(const Accessory& accessory) {
    const std::int32_t kind = accessory.GetKindId();
    if (kind == 845) {
        return ViewOrNobody().OnQueryJunctionBoxUsed(accessory.GetIdPrefix()) == 0;
    }
    return kind != 531 && kind != 534 && kind != 720 && accessory.GetSwitchedBy().empty();
}

// Only the alarm panels and centrals are wired to a circuit themselves;
// detectors, sirens and batteries hang on those.
inline bool IsUnconnectedAlarm(const Alarm& alarm) {
    const std::int32_t kind = alarm.GetKindId();
    return alarm.GetCircuitName().empty() && (kind == 746 || kind == 755 || kind == 759 || kind == 760 || kind == 763);
}

// A switch group, judged through its first switch: connected when that one
// is switched by something, or the view finds a link for it or for any other
// member. The member token starts with '_', so the first switch of the list
// is not asked again.
inline bool IsUnconnectedSwitchGroup(const Switch& first, const std::list<Switch>& switches) {
    if (!first.GetSwitchedBy().empty() || HasSwitchingLink(first.GetId())) {
        return false;
    }
    if (first.GetLinkCount() == 1) {
        return true;
    }
    return std::none_of(switches.begin(), switches.end(), [&](const Switch& member) {
        return platform::Find(first.GetLinks(), L"_" + member.GetIdPrefix()) >= 0 && HasSwitchingLink(member.GetId());
    });
}

} // namespace situation_plan_detail

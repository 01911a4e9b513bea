// The geometry of a whole situation plan at once: the length calibration
// scales it, the symbol size resizes its symbols, the positioning pad shifts
// it and measures its drawing, and the rubber band collects from it. Each
// operation keeps its own order of the lists, since the view's notices, the
// snapshots and the rubber band's last symbol follow that order.
#include "pages/SituatieSchemaData.h"

#include "pages/SituatieSchemaDataWalks.h"

#include <type_traits>

using situation_plan_detail::ForEachIn;
using situation_plan_detail::IsLeadingSwitch;
using situation_plan_detail::IsPlaced;

namespace {

// The two filters of the walks: a switch that does not lead its group
// follows its leader instead, and an unplaced accessory has no geometry.
template <typename T> bool IsSkipped(const T& element, bool leadersOnly, bool placedOnly) {
    if constexpr (std::is_same_v<T, Switch>) {
        return leadersOnly && !IsLeadingSwitch(element);
    } else if constexpr (std::is_same_v<T, Accessory>) {
        return placedOnly && !IsPlaced(element);
    } else {
        (void)element;
        (void)leadersOnly;
        (void)placedOnly;
        return false;
    }
}

// An empty hit region (an unplaced solar panel's) has the box (0, 0, 0, 0),
// which is no place on the page: taken as one, it would stretch the drawing
// to the page corner for the centring, report the left and top bounds as
// reached for ever (the pad then disables those arrows) and be caught by a
// rubber band from the corner.
bool HasPlace(const CQuorvantelixDraw& element) {
    return !element.GetRegionBox().IsEmpty();
}

bool PanelIsPlaced(const SolarPanel& panel) {
    return panel.GetCorner(0) != platform::Point{-1, -1};
}

// Both corners of the region box inside the rectangle, right and bottom
// exclusive: a box whose right edge lies on rect.right does not fit.
template <typename T> bool AllInside(const std::list<T>& elements, const platform::Rect& rect) {
    for (const T& element : elements) {
        if constexpr (std::is_same_v<T, SolarPanel>) {
            if (!PanelIsPlaced(element)) {
                continue;
            }
        }
        if (IsSkipped(element, false, true)) {
            continue;
        }
        const platform::Rect box = element.GetRegionBox();
        if (!rect.Contains({box.left, box.top}) || !rect.Contains({box.right, box.bottom})) {
            return false;
        }
    }
    return true;
}

} // namespace

void SituatieSchemaData::ScaleAll(double factor) {
    ForEachIn(
        [&](auto& element) {
            if (IsSkipped(element, true, true)) {
                return;
            }
            element.ScalePoints(factor);
        },
        plugs_, lightPoints_, machines_, switches_, telecoms_, accessories_, alarms_, inverters_);
    // An unplaced panel's (-1, -1) corners would scale to (0, 0) or beyond and
    // put it on the plan at the page corner: only placed panels scale.
    for (SolarPanel& panel : solarPanels_) {
        if (PanelIsPlaced(panel)) {
            panel.Scale(factor);
        }
    }
}

bool SituatieSchemaData::FitsInRect(const platform::Rect& rect) const {
    return AllInside(plugs_, rect) && AllInside(lightPoints_, rect) && AllInside(machines_, rect) &&
           AllInside(switches_, rect) && AllInside(telecoms_, rect) && AllInside(accessories_, rect) &&
           AllInside(inverters_, rect) && AllInside(alarms_, rect) && AllInside(solarPanels_, rect);
}

void SituatieSchemaData::ResizeSymbols(double factor) {
    // The plug as it was before its length changed; its appliances are found
    // through it, by its id.
    Plug scratch;
    for (Plug& plug : plugs_) {
        scratch.CopyFrom(plug);
        plug.ScaleLength(factor);
        for (Machine& machine : machines_) {
            if (machine.IsPluggedInto(&scratch)) {
                machine.Reposition(&plug, platform::Rect{});
            }
        }
    }
    for (LightPoint& light : lightPoints_) {
        light.ScaleLength(factor);
    }
    for (Machine& machine : machines_) {
        if (!machine.IsPluggedInto(nullptr)) {
            machine.ScaleLength(factor);
        }
    }
    ForEachIn(
        [&](auto& element) {
            if (IsSkipped(element, false, true)) {
                return;
            }
            element.ScaleLength(factor);
        },
        switches_, telecoms_, accessories_, inverters_, alarms_);
}

bool SituatieSchemaData::ShiftAllHorizontally(std::int32_t direction, const platform::Rect& bound, std::int32_t step) {
    bool reached = false;
    ForEachIn(
        [&](auto& element) {
            if (IsSkipped(element, true, true)) {
                return;
            }
            // Every symbol moves, also after one has reached the bound.
            const bool touches = element.ShiftHorizontally(direction, bound, step);
            reached = (touches && HasPlace(element)) || reached;
        },
        plugs_, lightPoints_, machines_, switches_, telecoms_, accessories_, inverters_, alarms_, solarPanels_);
    return reached;
}

bool SituatieSchemaData::ShiftAllVertically(std::int32_t direction, const platform::Rect& bound, std::int32_t step) {
    bool reached = false;
    ForEachIn(
        [&](auto& element) {
            if (IsSkipped(element, true, true)) {
                return;
            }
            const bool touches = element.ShiftVertically(direction, bound, step);
            reached = (touches && HasPlace(element)) || reached;
        },
        plugs_, lightPoints_, machines_, switches_, telecoms_, accessories_, inverters_, alarms_, solarPanels_);
    return reached;
}

void SituatieSchemaData::ExtendBounds(std::int32_t& left, std::int32_t& right, std::int32_t& top,
                                      std::int32_t& bottom) const {
    ForEachIn(
        [&](const auto& element) {
            if (IsSkipped(element, false, true)) {
                return;
            }
            if (!HasPlace(element)) {
                return;
            }
            element.ExtendBounds(left, right, top, bottom);
        },
        plugs_, lightPoints_, machines_, switches_, telecoms_, accessories_, inverters_, alarms_, solarPanels_);
}

bool SituatieSchemaData::CollectElementsInRect(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect) {
    ForEachIn(
        [&](auto& element) {
            if (IsSkipped(element, true, false) || !HasPlace(element)) {
                return;
            }
            element.CollectIfInside(found, rect);
        },
        plugs_, lightPoints_, machines_, switches_, telecoms_, accessories_, alarms_, inverters_, solarPanels_);
    return !found.empty();
}

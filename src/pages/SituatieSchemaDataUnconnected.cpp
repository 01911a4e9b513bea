// The symbols of a situation plan that are not yet wired into the
// installation, for the view's command that selects them all at once. What
// counts as connected differs by list; switches and junction boxes are
// asked of the view, which knows every page.
#include "pages/SituatieSchemaData.h"

#include "pages/SituatieSchemaDataWalks.h"
#include "platform/Text.h"

#include <algorithm>

using situation_plan_detail::ForEachIn;
using situation_plan_detail::IsUnconnectedAccessory;
using situation_plan_detail::IsUnconnectedAlarm;
using situation_plan_detail::IsUnconnectedSwitchGroup;

namespace {

bool IsOnCircuit(const CSituatieschemaObject& element) {
    return !element.GetCircuitName().empty();
}

} // namespace

void SituatieSchemaData::CollectUnconnectedElements(std::vector<CQuorvantelixDraw*>& selection) {
    ForEachIn(
        [&](CSituatieschemaObject& element) {
            if (!IsOnCircuit(element)) {
                selection.push_back(&element);
            }
        },
        plugs_, lightPoints_, machines_);

    for (Switch& s : switches_) {
        // A group is judged once, through its first switch.
        if (s.GetPositionInLinks() == L"1" && IsUnconnectedSwitchGroup(s, switches_)) {
            selection.push_back(&s);
        }
    }
    for (Accessory& accessory : accessories_) {
        if (IsUnconnectedAccessory(accessory)) {
            selection.push_back(&accessory);
        }
    }

    for (Omvormer& inverter : inverters_) {
        if (!IsOnCircuit(inverter)) {
            selection.push_back(&inverter);
        }
    }
    for (Alarm& alarm : alarms_) {
        if (IsUnconnectedAlarm(alarm)) {
            selection.push_back(&alarm);
        }
    }
    for (SolarPanel& panel : solarPanels_) {
        if (!IsOnCircuit(panel)) {
            selection.push_back(&panel);
        }
    }
}

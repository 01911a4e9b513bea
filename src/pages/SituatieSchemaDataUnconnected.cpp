// The symbols of a situation plan that are not yet wired into the
// installation, for the view's command that selects them all at once. What
// counts as connected differs by list; switches and junction boxes are
// asked of the view, which knows every page.
#include "pages/SituatieSchemaData.h"

#include "pages/SituatieSchemaDataWalks.h"
#include "platform/Text.h"

#include <algorithm>

using situation_plan_detail::ForEachIn;
using situation_plan_detail::ViewOrNobody;

namespace {

constexpr std::int32_t kDistributionBox = 531;
constexpr std::int32_t kMeterCabinet = 534;
constexpr std::int32_t kEarthingDisconnector = 720;
constexpr std::int32_t kJunctionBox = 845;
// The alarm kinds that are wired to a circuit themselves: the panels and
// centrals; detectors, sirens and batteries hang on those.
constexpr std::int32_t kWiredAlarmKinds[] = {746, 755, 759, 760, 763};
// Makes the view stop at its first finding: only whether there is one counts.
constexpr wchar_t kStopAtFirst[] = L"StopAt1";

bool IsOnCircuit(const CSituatieschemaObject& element) {
    return !element.GetCircuitName().empty();
}

// Whether the view finds anything the element works with or is switched by.
bool HasSwitchingLink(std::int32_t elementId) {
    std::wstring found = kStopAtFirst;
    ViewOrNobody().OnQuerySwitchingElements(elementId, found);
    return !found.empty();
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
        if (!s.GetSwitchedBy().empty() || s.GetPositionInLinks() != L"1" || HasSwitchingLink(s.GetId())) {
            continue;
        }
        if (s.GetLinkCount() == 1) {
            selection.push_back(&s);
            continue;
        }
        // Any connected member connects the group. The search token starts
        // with '_', so the first switch of the list is not asked again.
        const bool groupConnected = std::any_of(switches_.begin(), switches_.end(), [&](const Switch& member) {
            return platform::Find(s.GetLinks(), L"_" + member.GetIdPrefix()) >= 0 && HasSwitchingLink(member.GetId());
        });
        if (!groupConnected) {
            selection.push_back(&s);
        }
    }

    for (Accessory& accessory : accessories_) {
        const std::int32_t kind = accessory.GetKindId();
        if (kind == kJunctionBox) {
            // A junction box is connected when some element's cable runs through it.
            if (ViewOrNobody().OnQueryJunctionBoxUsed(accessory.GetIdPrefix()) == 0) {
                selection.push_back(&accessory);
            }
        } else if (kind != kDistributionBox && kind != kMeterCabinet && kind != kEarthingDisconnector &&
                   accessory.GetSwitchedBy().empty()) {
            selection.push_back(&accessory);
        }
    }

    for (Omvormer& inverter : inverters_) {
        if (!IsOnCircuit(inverter)) {
            selection.push_back(&inverter);
        }
    }
    for (Alarm& alarm : alarms_) {
        if (!IsOnCircuit(alarm) && std::find(std::begin(kWiredAlarmKinds), std::end(kWiredAlarmKinds),
                                             alarm.GetKindId()) != std::end(kWiredAlarmKinds)) {
            selection.push_back(&alarm);
        }
    }
    for (SolarPanel& panel : solarPanels_) {
        if (!IsOnCircuit(panel)) {
            selection.push_back(&panel);
        }
    }
}

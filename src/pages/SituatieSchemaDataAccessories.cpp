// The symbols of a situation plan whose names must be unique over the
// project (junction boxes, kWh meters, transformers, alarm addresses) and
// the appliances that lie on a socket outlet. The view asks every plan of
// the project in turn; each operation answers for its own page.
#include "pages/SituatieSchemaData.h"

#include "model/UndoManager.h"
#include "pages/SituatieSchemaDataWalks.h"
#include "view/UndoRecording.h"

#include <algorithm>
#include <memory>

using situation_plan_detail::NumberAfterPrefix;
using situation_plan_detail::ViewOrNobody;

namespace {

constexpr std::int32_t kJunctionBox = 845;
constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kOutletWithoutAppliances = 523;
constexpr wchar_t kJunctionBoxPrefix[] = L"AFT";
constexpr wchar_t kTransformerPrefix[] = L"TR";
constexpr wchar_t kKwhMeterPrefix[] = L"kWh";
constexpr wchar_t kKwhMeterType[] = L"kWh Teller";
constexpr wchar_t kTransformerType[] = L"Transfo";
// An appliance lies on an outlet when their regions share more than this, in scaled units.
constexpr double kOverlapThreshold = 15.0;

} // namespace

std::int32_t SituatieSchemaData::NextJunctionBoxNumber() const {
    std::int32_t next = 1;
    for (const Accessory& accessory : accessories_) {
        if (accessory.GetKindId() != kJunctionBox) {
            continue;
        }
        if (const auto number = NumberAfterPrefix(accessory.GetLabel(), kJunctionBoxPrefix)) {
            next = std::max(next, *number == INT32_MAX ? INT32_MAX : *number + 1);
        }
    }
    return next;
}

bool SituatieSchemaData::IsJunctionBoxLabelFree(const std::wstring& label) const {
    return std::none_of(accessories_.begin(), accessories_.end(), [&](const Accessory& accessory) {
        return accessory.GetKindId() == kJunctionBox && accessory.GetLabel() == label;
    });
}

Accessory* SituatieSchemaData::FindJunctionBoxByLabel(const std::wstring& label) {
    for (Accessory& accessory : accessories_) {
        if (accessory.GetKindId() == kJunctionBox && accessory.GetLabel() == label) {
            return &accessory;
        }
    }
    return nullptr;
}

void SituatieSchemaData::RaiseHighestNameNumber(std::int32_t& counter, bool transformers) const {
    for (const Accessory& accessory : accessories_) {
        std::optional<std::int32_t> number;
        if (transformers && accessory.GetKindId() == kTransformer) {
            number = NumberAfterPrefix(accessory.GetLabel(), kTransformerPrefix);
        } else if (accessory.GetTypeName() == kKwhMeterType) {
            number = NumberAfterPrefix(accessory.GetLabel(), kKwhMeterPrefix);
        }
        if (number) {
            counter = std::max(counter, *number);
        }
    }
}

void SituatieSchemaData::MergeTransformer(const std::wstring& name, Accessory& accessory) {
    if (name.empty()) {
        return;
    }
    // The accessory being named is never its own match: removing it would
    // leave the caller holding a pointer to nothing.
    Accessory* found = nullptr;
    std::int32_t index = 0;
    for (Accessory& candidate : accessories_) {
        if (&candidate != &accessory && candidate.GetTypeName() == kTransformerType && candidate.GetLabel() == name) {
            found = &candidate;
            break;
        }
        ++index;
    }
    if (found == nullptr) {
        return;
    }
    // The history keys its entries by element id. A snapshot of the named
    // accessory taken under the transformer's id would swallow the
    // transformer's removal, and undo would bring back the wrong element and
    // lose the transformer. So the named accessory is recorded as taken out
    // under its own id and put back under the new one, and its setters
    // record nothing in between.
    const bool record = IsUndoRecordingActive() && accessory.GetPageIndex() != -1 && accessory.GetId() != -1;
    if (record) {
        UndoManager::Instance()->RecordChange(std::make_unique<Accessory>(accessory), AtomicUndo::kRemoved, false);
    }
    {
        const UndoRecordingSuspension suspension;
        accessory.SetId(found->GetId(), false);
        accessory.SetOption(found->GetOption());
        accessory.SetSwitchedBy(found->GetSwitchedBy(), false);
        accessory.SetJunctionPath(found->GetJunctionPath());
        accessory.SetLabel(name, false);
    }
    // Recorded before the removal, which the history would otherwise take
    // for the same element coming back.
    if (record) {
        UndoManager::Instance()->RecordChange(std::make_unique<Accessory>(accessory), AtomicUndo::kAdded, false);
    }
    // The list keeps the named accessory where it is: only the found one goes.
    CQuorvantelixDraw transformer;
    transformer.SetKindId(kTransformer, false, false);
    DeleteSymbol(transformer, index);
}

bool SituatieSchemaData::IsAlarmAddressFree(const std::wstring& address) const {
    if (address.empty()) {
        return true;
    }
    return std::none_of(alarms_.begin(), alarms_.end(),
                        [&](const Alarm& alarm) { return alarm.GetAddress() == address; });
}

Plug* SituatieSchemaData::FindOverlappedPlug(const Machine& machine) {
    platform::Region machineRegion;
    machine.CopyRegionTo(machineRegion);
    platform::Region plugRegion;
    for (Plug& plug : plugs_) {
        if (plug.GetKindId() == kOutletWithoutAppliances) {
            continue;
        }
        // An outlet switched by a thermostat takes only climate, motor and general appliances.
        const bool thermostat = ViewOrNobody().OnQueryThermostatControlled(plug.GetCircuitName()) != 0;
        if (thermostat && !machine.IsClimateMotorOrGeneralKind()) {
            continue;
        }
        plug.CopyRegionTo(plugRegion);
        const platform::Rect box = plugRegion.Combined(machineRegion, platform::RegionCombine::Intersect).BoundingBox();
        const double threshold = kOverlapThreshold * plug.GetSymbolScale();
        if (box.Height() > threshold || box.Width() > threshold) {
            return &plug;
        }
    }
    return nullptr;
}

std::int32_t SituatieSchemaData::CountMachinesOnPlug(const Plug* plug) const {
    return static_cast<std::int32_t>(std::count_if(
        machines_.begin(), machines_.end(), [&](const Machine& machine) { return machine.IsPluggedInto(plug); }));
}

void SituatieSchemaData::RepositionMachinesOnPlug(const Plug& now, const Plug& before, const platform::Rect& bound) {
    for (Machine& machine : machines_) {
        if (machine.IsPluggedInto(&before)) {
            machine.Reposition(&now, bound);
        }
    }
}

void SituatieSchemaData::RebuildMachineRegionsOnPlug(const Plug& plug) {
    for (Machine& machine : machines_) {
        if (machine.IsPluggedInto(&plug)) {
            machine.RebuildHitRegion();
        }
    }
}

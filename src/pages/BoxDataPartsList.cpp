// What a distribution box adds to the parts list: its protection devices by
// kind and rating, its other components by type, and its disconnecting
// switches, time switches and internally controlled dimmers; and which of
// them nothing connects.
#include "pages/BoxData.h"

#include "common/LanguageStrings.h"
#include "pages/PartsList.h"
#include "platform/WindowMessages.h"

#include <string_view>

namespace {

// These name numbers go to LoadLanguageString through NamedKey, so the first field of a key
// follows the user's language.
constexpr std::int32_t kResidualCurrentDeviceName = 5795;
constexpr std::int32_t kResidualCurrentBreakerName = 4763;
constexpr std::int32_t kCircuitBreakerName = 5798;
constexpr std::int32_t kFuseName = 5801;
constexpr std::int32_t kSurgeProtectionName = 4895;
constexpr std::int32_t kDisconnectorName = 4751;
constexpr std::int32_t kSwitchDisconnectorName = 4754;
constexpr std::int32_t kLoadSwitchName = 4757;
constexpr std::int32_t kTimeSwitchName = 5552;
constexpr std::int32_t kInternalDimmerName = 4736;
// Where the translation of an other component's type name is searched from.
constexpr std::int32_t kComponentTypeStart = 5189;

// These are compared with GetKindId. The values 641, 798 to 800 and 813 are also the cases of
// NextSwitchLabelNumber, so a change here has to be made there as well.
constexpr std::int32_t kResidualCurrentDeviceKind = 430;
constexpr std::int32_t kFuseKind = 431;
constexpr std::int32_t kCircuitBreakerKind = 432;
constexpr std::int32_t kSurgeProtectionKind = 706;
constexpr std::int32_t kGeneralComponentKind = 533;
constexpr std::int32_t kControllerKind = 537;
constexpr std::int32_t kPowerSupplyKind = 540;
constexpr std::int32_t kExternalDimmerKind = 637;
constexpr std::int32_t kTimeSwitchKind = 641;
constexpr std::int32_t kDisconnectorKind = 798;
constexpr std::int32_t kLoadSwitchKind = 799;
constexpr std::int32_t kSwitchDisconnectorKind = 800;
constexpr std::int32_t kInternalDimmerKind = 813;

// The poles are stored with their unit ("2P").
void AppendPolesField(std::wstring& key, std::wstring_view poles) {
    // Unknown poles still fill their field, as ?P, so the fields after it keep their place in the
    // key.
    key += poles.empty() ? std::wstring_view(L"?P") : poles;
    key += L'_';
}

// The component's name in the user-interface language, as the first field.
std::wstring NamedKey(std::int32_t nameTriplet) {
    std::wstring key;
    AppendPartField(key, LoadLanguageString(nameTriplet));
    return key;
}

// Builds the text that identifies a part in CountPart: name, poles, rated current, residual
// current if asked for, tripping curve and kA rating. Devices that differ in one of these get
// different keys, so the order and the set of fields must stay the same for all devices of a list.
std::wstring DeviceKey(const CProtectObject& device, std::int32_t nameTriplet, bool residualCurrent) {
    std::wstring key = NamedKey(nameTriplet);
    AppendPolesField(key, device.GetPoles());
    AppendUnitField(key, device.GetRatedCurrent(), L"A");
    if (residualCurrent) {
        AppendUnitField(key, device.GetResidualCurrent(), L"mA");
    }
    AppendUnitField(key, device.GetTrippingCurve(), {});
    AppendUnitField(key, device.GetKaRating(), L"kA");
    return key;
}

// Whether the view finds what switches the switch; it stops at its first
// finding, since only whether there is one counts.
bool HasSwitchingLink(std::int32_t elementId) {
    platform::ViewMessages* view = platform::View();
    // Without a view nothing can be searched, so a switch then counts as connected only through
    // its own GetSwitchedBy.
    if (view == nullptr) {
        return false;
    }
    // The same string carries the request in and the answer out. The view has to empty it when it
    // finds nothing, because any text left in it reads as a link.
    std::wstring found = L"StopAt1";
    view->OnQuerySwitchingElements(elementId, found);
    return !found.empty();
}

bool IsUnconnected(const CSituatieschemaObject& component) {
    return component.GetSwitchedBy().empty();
}

// The view is asked only when the switch has no GetSwitchedBy entry of its own, which spares the
// search for the others.
bool IsUnconnectedSwitch(const Switch& s) {
    return s.GetSwitchedBy().empty() && !HasSwitchingLink(s.GetId());
}

} // namespace

// Adds this box's devices to the five lists, which the caller passes in and which may already hold
// parts of other boxes. The result tells whether any device is unconnected, whatever
// includeUnconnected says; that flag only decides whether such devices are counted.
bool BoxData::CountProtectionDeviceParts(std::wstring& residualCurrentDevices, std::wstring& residualCurrentBreakers,
                                         std::wstring& circuitBreakers, std::wstring& fuses,
                                         std::wstring& surgeProtections, bool includeUnconnected) const {
    bool unconnected = false;
    for (const CProtectObject& device : protectionDevices_) {
        const bool loose = IsUnconnected(device);
        // Recorded before the skip below, so that devices left out of the lists are still reported
        // to the caller.
        unconnected = unconnected || loose;
        if (loose && !includeUnconnected) {
            continue;
        }
        switch (device.GetKindId()) {
        // Does not use DeviceKey, because this kind has a device type in its key and no tripping
        // curve.
        case kResidualCurrentDeviceKind: {
            std::wstring key = NamedKey(kResidualCurrentDeviceName);
            AppendPolesField(key, device.GetPoles());
            AppendUnitField(key, device.GetRatedCurrent(), L"A");
            // The residual current and the device type read as one field "30mA_Type=A_".
            key += device.GetResidualCurrent().empty() ? std::wstring_view(L"?") : device.GetResidualCurrent();
            key += L"mA_Type=";
            AppendUnitField(key, device.GetDeviceType(), {});
            AppendUnitField(key, device.GetKaRating(), L"kA");
            CountPart(residualCurrentDevices, key, 1);
            break;
        }
        case kCircuitBreakerKind:
            // Both sorts of breaker have the same kind; only a filled residual current tells them
            // apart. A breaker with 30 there goes to the residual-current breakers with that value
            // in its key, one without it to the plain circuit breakers.
            if (device.GetResidualCurrent().empty()) {
                CountPart(circuitBreakers, DeviceKey(device, kCircuitBreakerName, false), 1);
            } else {
                CountPart(residualCurrentBreakers, DeviceKey(device, kResidualCurrentBreakerName, true), 1);
            }
            break;
        case kFuseKind:
            CountPart(fuses, DeviceKey(device, kFuseName, false), 1);
            break;
        // Only the kA rating tells these apart; devices that differ in poles or rated current
        // share one key.
        case kSurgeProtectionKind: {
            std::wstring key = NamedKey(kSurgeProtectionName);
            AppendUnitField(key, device.GetKaRating(), L"kA");
            CountPart(surgeProtections, key, 1);
            break;
        }
        default:
            break;
        }
    }
    return unconnected;
}

// Works like CountProtectionDeviceParts, with the same meaning of the flag and the result. The
// first key field is the translated type name, and the kind decides which list the part joins and
// which fields follow.
bool BoxData::CountOtherComponentParts(std::wstring& switchingComponents, std::wstring& generalComponents,
                                       std::wstring& powerSupplies, bool includeUnconnected) const {
    bool unconnected = false;
    for (const ExternalElement& component : otherComponents_) {
        const bool loose = IsUnconnected(component);
        unconnected = unconnected || loose;
        if (loose && !includeUnconnected) {
            continue;
        }
        std::wstring key;
        AppendPartField(key, TranslateDutchText(component.GetTypeName(), kComponentTypeStart));
        switch (component.GetKindId()) {
        case kPowerSupplyKind:
            CountPart(powerSupplies, key, 1);
            break;
        case kGeneralComponentKind:
            // The label is added only when there is one, so unlabelled components of the same type
            // share a key while labelled ones are kept apart by label.
            if (!component.GetLabel().empty()) {
                AppendPartField(key, component.GetLabel());
            }
            CountPart(generalComponents, key, 1);
            break;
        // These join the switching components by type name alone, without the poles and current
        // that the default case adds.
        case kControllerKind:
        case kExternalDimmerKind:
            CountPart(switchingComponents, key, 1);
            break;
        // Any kind not named above lands here and is counted, unlike in the other two counting
        // methods, where an unlisted kind is passed over.
        default:
            AppendPolesField(key, component.GetContact().GetPoles());
            AppendUnitField(key, component.GetRatedCurrent(), L"A");
            CountPart(switchingComponents, key, 1);
            break;
        }
    }
    return unconnected;
}

// Time switches and internal dimmers have only their name as key, so they are tallied in the loop
// and entered once after it. The three disconnector kinds are entered one by one, because poles
// and maximum current are part of their keys.
bool BoxData::CountSwitchParts(std::wstring& timeSwitches, std::wstring& internalDimmers, std::wstring& disconnectors,
                               std::wstring& switchDisconnectors, std::wstring& loadSwitches,
                               bool includeUnconnected) const {
    bool unconnected = false;
    std::int32_t timeSwitchCount = 0;
    std::int32_t internalDimmerCount = 0;
    for (const Switch& s : switches_) {
        const bool loose = IsUnconnectedSwitch(s);
        unconnected = unconnected || loose;
        if (loose && !includeUnconnected) {
            continue;
        }
        // Stays null for the tallied kinds and for kinds that have no list, so that no key is
        // built for them below.
        std::wstring* text = nullptr;
        std::int32_t name = 0;
        switch (s.GetKindId()) {
        case kTimeSwitchKind:
            ++timeSwitchCount;
            break;
        case kInternalDimmerKind:
            ++internalDimmerCount;
            break;
        case kDisconnectorKind:
            text = &disconnectors;
            name = kDisconnectorName;
            break;
        case kSwitchDisconnectorKind:
            text = &switchDisconnectors;
            name = kSwitchDisconnectorName;
            break;
        case kLoadSwitchKind:
            text = &loadSwitches;
            name = kLoadSwitchName;
            break;
        default:
            break;
        }
        if (text != nullptr) {
            std::wstring key = NamedKey(name);
            AppendPolesField(key, s.GetPoles());
            AppendUnitField(key, s.GetMaxCurrent(), L"A");
            CountPart(*text, key, 1);
        }
    }
    // One entry each over all boxes, counted up by this box's number.
    if (timeSwitchCount > 0) {
        CountPart(timeSwitches, NamedKey(kTimeSwitchName), timeSwitchCount);
    }
    if (internalDimmerCount > 0) {
        CountPart(internalDimmers, NamedKey(kInternalDimmerName), internalDimmerCount);
    }
    return unconnected;
}

// Uses the same tests as the three counting methods, so it finds elements in the cases where one
// of those would return true. It appends without clearing: other components first, then switches,
// then protection devices. The pointers lead to the box's own elements and hold only as long as
// its lists do not change.
void BoxData::CollectUnconnectedElements(std::vector<CQuorvantelixDraw*>& found) {
    for (ExternalElement& component : otherComponents_) {
        if (IsUnconnected(component)) {
            found.push_back(&component);
        }
    }
    for (Switch& s : switches_) {
        if (IsUnconnectedSwitch(s)) {
            found.push_back(&s);
        }
    }
    for (CProtectObject& device : protectionDevices_) {
        if (IsUnconnected(device)) {
            found.push_back(&device);
        }
    }
}

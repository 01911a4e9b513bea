// The choice lists a distribution box contributes when the attribute pane
// asks the view for the candidates of a linking property. Each walks one list
// in stored order and writes ';'-ended entries; none changes the box.
#include "pages/BoxData.h"

#include "common/ComponentNames.h"
#include "common/LanguageStrings.h"
#include "pages/BoxDataText.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"

#include <algorithm>

using namespace box_detail;

namespace {

// The kind text that names a surge protector in the list of unplaced components.
constexpr std::int32_t kSurgeProtectorText = 4895;

// Kind ids, compared with GetKindId(). The supply kind is kept out of ListOtherComponentChoices
// and has its own list in ListSwitchedSupplies.
constexpr std::int32_t kSupply = 540;
constexpr std::int32_t kController = 537;
constexpr std::int32_t kInternalDimmer = 813;

// A design row of -1 marks an element that is not placed; row 0 already counts as placed.
bool IsPlaced(const CQuorvantelixDraw& element) {
    return element.GetDesignRow() != -1;
}

// Without a view the answer is false, so callers that drop elements behind a time switch then drop
// nothing.
bool BehindTimeSwitch(const CSituatieschemaObject& element) {
    auto* view = platform::View();
    return view != nullptr && view->OnQueryTimeSwitchInChain(element) != 0;
}

// False when there is no view, in which case an already switched contact stays in the lists unless
// the asker is itself a controller.
bool FedByController(const CSituatieschemaObject& element) {
    auto* view = platform::View();
    return view != nullptr && view->OnQueryFedByController(element) != 0;
}

// -1 (no supply found) admits every voltage.
bool AtVoltage(std::int32_t elementId, std::int32_t voltage) {
    // A missing view is treated like a missing supply: the answer stays -1 and the voltage filter
    // lets the element through.
    auto* view = platform::View();
    const std::int32_t answer = view != nullptr ? view->OnQuerySwitchingVoltage(elementId) : -1;
    return answer == -1 || answer == voltage;
}

// A chain of the element and one controller or internally controlled dimmer
// above it: such an element runs under that, not in parallel.
bool HangsUnderControl(const CSituatieschemaObject& element) {
    // The length must be exactly 2. With a third member in the chain the result is false, even if
    // a controller sits directly above the element.
    const auto& chain = element.GetConnectionChain();
    return chain.size() == 2 && chain[1] != nullptr &&
           (chain[1]->GetKindId() == kController || chain[1]->GetKindId() == kInternalDimmer);
}

// Designation head and own name in display form, then the label suffix.
void AppendDeviceEntry(const CProtectObject& device, std::wstring& text) {
    text += DesignationHead(device.GetCircuitName());
    text += device.GetShortName(true);
    device.AppendLabel(text, true);
}

// Differs from AppendDeviceEntry in formatting the whole circuit name for display and leaving out
// the short name.
void AppendDisplayEntry(const CSituatieschemaObject& element, std::wstring& text) {
    text += FormatCircuitNamesForDisplay(element.GetCircuitName());
    element.AppendLabel(text, true);
}

// Narrows ListOtherComponentChoices for the codes that do not accept every kind.
bool IsSwitchingComponentKind(std::int32_t kind) {
    return kind == 630 || kind == 635 || kind == 636 || kind == 533;
}

} // namespace

// Starts from an empty text, whereas most lists here append to what the caller passes in. Family 0
// gives protection devices, 1 gives other components, and any other value gives switches.
void BoxData::ListUnplacedComponents(std::wstring& text, std::int32_t family) const {
    text.clear();
    if (family == 0) {
        for (const CProtectObject& device : protectionDevices_) {
            if (IsPlaced(device)) {
                continue;
            }
            if (device.GetKindId() != CProtectObject::kSurgeProtector) {
                AppendDeviceEntry(device, text);
                continue;
            }
            text += LoadLanguageString(kSurgeProtectorText);
            // Named after the device of this box that switches it; an empty
            // switched-by list names no device (not the one whose id is 0).
            if (!device.GetSwitchedBy().empty()) {
                // The switched-by text holds an id as digits, so it is converted before being
                // compared with the ids in this box. If no device matches, the entry keeps just
                // the kind text and its label.
                const std::int32_t feedingId = platform::Atol(device.GetSwitchedBy());
                for (const CProtectObject& feeding : protectionDevices_) {
                    if (feeding.GetId() == feedingId) {
                        text += L' ';
                        text += DesignationHead(feeding.GetCircuitName());
                        text += feeding.GetShortName(true);
                        break;
                    }
                }
            }
            device.AppendLabel(text, true);
        }
    } else if (family == 1) {
        // A component without a circuit name is left out, as the circuit name is what its entry is
        // built from.
        for (const ExternalElement& component : otherComponents_) {
            if (!IsPlaced(component) && !component.GetCircuitName().empty()) {
                AppendDisplayEntry(component, text);
            }
        }
    } else {
        for (const Switch& s : switches_) {
            if (!IsPlaced(s)) {
                text += s.GetLabel();
                text += L';';
            }
        }
    }
}

// Replaces the caller's text. With connectedOnly, a device needs a non-empty switched-by list to
// be included; surge protectors and the excluded device never are.
void BoxData::ListUpstreamDeviceChoices(std::wstring& text, bool connectedOnly, std::int32_t excludedId,
                                        bool timeSwitchTest) const {
    // Two buffers put residual current devices after all the others while each group keeps its
    // stored order. Stored as R1, B1, R2, B2, the result reads B1, B2, R1, R2.
    std::wstring breakers;
    std::wstring residualCurrent;
    for (const CProtectObject& device : protectionDevices_) {
        if (device.GetId() == excludedId || device.GetKindId() == CProtectObject::kSurgeProtector) {
            continue;
        }
        if (timeSwitchTest && BehindTimeSwitch(device)) {
            continue;
        }
        const bool switched = !device.GetSwitchedBy().empty();
        if (device.GetKindId() == CProtectObject::kResidualCurrentDevice) {
            if (connectedOnly && switched) {
                residualCurrent += device.GetCircuitName();
                device.AppendLabel(residualCurrent, true);
            }
        } else if (!connectedOnly || switched) {
            AppendDeviceEntry(device, breakers);
        }
    }
    text = breakers + residualCurrent;
}

// Looks at the far end of each connection chain: a device belongs here when the last member has
// the supply's id. Entries are appended, so the caller decides what the text starts with.
void BoxData::ListDevicesFedBy(bool noTimeSwitchTest, std::int32_t supplyId, std::wstring& text) const {
    for (const CProtectObject& device : protectionDevices_) {
        const auto& chain = device.GetConnectionChain();
        // The size test must precede back(), which is undefined on an empty chain, and the null
        // test must precede GetId().
        if (device.GetCircuitName().empty() || chain.size() < 2 || chain.back() == nullptr ||
            chain.back()->GetId() != supplyId) {
            continue;
        }
        if (!noTimeSwitchTest && BehindTimeSwitch(device)) {
            continue;
        }
        if (device.GetKindId() == CProtectObject::kResidualCurrentDevice) {
            text += device.GetCircuitName();
            device.AppendLabel(text, true);
        } else {
            AppendDisplayEntry(device, text);
        }
    }
}

// Complements ListDevicesFedBy: the component must occur in the chain but not end it. For
// component C, a chain of device, C, supply is listed, while device, C is skipped because C is its
// last member.
void BoxData::ListDevicesFedThrough(bool noTimeSwitchTest, const CSituatieschemaObject& component,
                                    std::wstring& text) const {
    // An external element can appear in a chain as itself or through its contact, so both are
    // looked for. For any other type the cast gives null and the component alone is matched.
    const auto* external = dynamic_cast<const ExternalElement*>(&component);
    const CSituatieschemaObject* contact = external ? &external->GetContact() : nullptr;
    for (const CProtectObject& device : protectionDevices_) {
        const auto& chain = device.GetConnectionChain();
        if (device.GetCircuitName().empty() || chain.size() < 2 || chain.back() == nullptr ||
            chain.back()->GetId() == component.GetId()) {
            continue;
        }
        // The search skips the first chain member; begin() + 1 is valid because shorter chains
        // were dropped above. Members are matched by address, so the component passed in must be
        // the very object the chains point to, not a copy.
        if (std::none_of(chain.begin() + 1, chain.end(), [&](const CSituatieschemaObject* member) {
                return member == &component || (contact && member == contact);
            })) {
            continue;
        }
        if (!noTimeSwitchTest && BehindTimeSwitch(device)) {
            continue;
        }
        if (device.GetKindId() == CProtectObject::kResidualCurrentDevice) {
            text += device.GetCircuitName();
            device.AppendLabel(text, true);
        } else {
            AppendDisplayEntry(device, text);
        }
    }
}

void BoxData::ListSwitchedSupplies(std::wstring& text) const {
    for (const ExternalElement& component : otherComponents_) {
        if (component.GetKindId() == kSupply && !component.GetSwitchedBy().empty()) {
            AppendDisplayEntry(component, text);
        }
    }
}

// Entries have the form page:label; so a switch can be told apart from one with the same label on
// another page. Kind 3 stands for the group accepted by IsDisconnectorKind(), other values for one
// exact kind.
void BoxData::ListSwitchesForLinking(std::int32_t kind, std::wstring& text, std::int32_t voltage,
                                     bool askerIsController) const {
    const std::wstring page = GetName();
    for (const Switch& s : switches_) {
        const bool ofKind = kind == 3 ? s.IsDisconnectorKind() : s.GetKindId() == kind;
        if (!ofKind || !AtVoltage(s.GetId(), voltage)) {
            continue;
        }
        // A switch with nothing in its switched-by list always passes. One that is already
        // switched is refused to a controller, and to other askers when a controller feeds it.
        if (!s.GetSwitchedBy().empty() && (askerIsController || FedByController(s))) {
            continue;
        }
        text += page;
        text += L':';
        text += s.GetLabel();
        text += L';';
    }
}

void BoxData::ListInternalDimmerSwitches(std::wstring& text) const {
    const std::wstring page = GetName();
    for (const Switch& s : switches_) {
        if (s.GetKindId() == kInternalDimmer) {
            text += page;
            text += L':';
            text += s.GetLabel();
            text += L';';
        }
    }
}

// Family 2 goes through the contacts of the other components; any other value is taken as a switch
// kind. The excluded id is compared with the contact's id here, not with that of the component
// owning it.
void BoxData::CollectParallelTexts(std::wstring& text, std::int32_t excludedId, std::int32_t family) {
    if (family == 2) {
        for (ExternalElement& component : otherComponents_) {
            if (component.GetContact().GetId() != excludedId && !HangsUnderControl(component.GetContact())) {
                component.BuildParallelText(text, excludedId);
            }
        }
        return;
    }
    for (Switch& s : switches_) {
        if (s.GetKindId() == family && s.GetId() != excludedId && !HangsUnderControl(s)) {
            s.BuildParallelText(text, excludedId);
        }
    }
}

// Codes up to 1, and 4 and 5, accept kinds beyond the switching ones; 2, 3 and those from 6 up do
// not. Supplies are dropped for every code. A controller therefore passes the kind tests with code
// 1, but not with code 2 (no switching kind) or code 4 (the test above 3).
void BoxData::ListOtherComponentChoices(std::int32_t code, std::wstring& text, std::int32_t excludedId,
                                        bool timeSwitchTest, const std::wstring& reference) const {
    for (const ExternalElement& component : otherComponents_) {
        const std::int32_t kind = component.GetKindId();
        if (code > 1 && code != 4 && code != 5 && !IsSwitchingComponentKind(kind)) {
            continue;
        }
        if ((code > 3 && kind == kController) || kind == kSupply) {
            continue;
        }
        if (component.GetSwitchedBy().empty() || component.GetId() == excludedId) {
            continue;
        }
        // An empty reference turns this filter off; otherwise only components with the same
        // circuit reference remain.
        if (!reference.empty() && GetCircuitReference(component.GetCircuitName()) != reference) {
            continue;
        }
        if (timeSwitchTest && BehindTimeSwitch(component)) {
            continue;
        }
        AppendDisplayEntry(component, text);
    }
}

// The kind, the excluded id and the first switched-by test apply to the component, the voltage and
// controller tests to its contact. A controller as asker skips the voltage test but accepts only
// contacts that are not yet switched.
void BoxData::ListOtherComponentsOfKind(std::int32_t kind, std::wstring& text, std::int32_t voltage,
                                        std::int32_t excludedId, bool askerIsController) const {
    for (const ExternalElement& component : otherComponents_) {
        if (component.GetKindId() != kind || component.GetSwitchedBy().empty() || component.GetId() == excludedId) {
            continue;
        }
        const Switch& contact = component.GetContact();
        if (!askerIsController && !AtVoltage(contact.GetId(), voltage)) {
            continue;
        }
        if (!contact.GetSwitchedBy().empty() && (askerIsController || FedByController(contact))) {
            continue;
        }
        AppendDisplayEntry(component, text);
    }
}

// The counters of a box's protection devices, raised to the component
// numbers in use after a project was loaded.

#include "pages/BoxData.h"

#include "project/ComponentNames.h"

#include <algorithm>
#include <string_view>

// Keeps the address of each device, so the box's device list must not change while this object is
// in use. When two devices carry the same circuit name, try_emplace keeps the first.
BoxData::ComponentNumbers::ComponentNumbers(BoxData& box) : box_(box) {
    devices_.reserve(box.ProtectionDevices().size());
    for (CProtectObject& device : box.ProtectionDevices()) {
        devices_.try_emplace(device.GetCircuitName(), &device);
    }
}

bool BoxData::ComponentNumbers::Register(const std::wstring& circuitName) {
    const std::size_t colon = circuitName.find(L':');
    // Without a colon, substr takes the whole name, which then has to equal the page name itself.
    if (std::wstring_view(circuitName).substr(0, colon) != box_.file_.PageName()) {
        return false;
    }
    const auto found = devices_.find(CircuitReferenceOf(circuitName));
    if (found == devices_.end()) {
        return false;
    }
    CProtectObject& device = *found->second;
    const std::wstring& deviceCircuit = device.GetCircuitName();
    std::int32_t number = 0;
    // The number is whatever digits follow the device's own circuit name: for device B1:A, the
    // name B1:A12 is read from index 4 and gives 12. If no digit follows, it stays 0.
    for (std::size_t i = std::min(deviceCircuit.size(), circuitName.size()); i < circuitName.size(); ++i) {
        const wchar_t c = circuitName[i];
        // Stopping above 100000000 keeps the next step at 1000000009 or less, which fits in 32
        // bits.
        if (c < L'0' || c > L'9' || number > 100000000) {
            break;
        }
        number = number * 10 + (c - L'0');
    }
    device.SetCircuitCounter(number, true);
    return true;
}

void BoxData::ComponentNumbers::RegisterOtherComponents() {
    for (const ExternalElement& component : box_.OtherComponents()) {
        if (!component.GetCircuitName().empty()) {
            Register(component.GetCircuitName());
        }
    }
}

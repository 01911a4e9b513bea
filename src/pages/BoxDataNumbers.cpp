// The counters of a box's protection devices, raised to the component
// numbers in use after a project was loaded.

#include "pages/BoxData.h"

#include "project/ComponentNames.h"

#include <string_view>

bool BoxData::RegisterComponentNumber(const std::wstring& circuitName) {
    const std::size_t colon = circuitName.find(L':');
    if (std::wstring_view(circuitName).substr(0, colon) != file_.PageName()) {
        return false;
    }
    const std::wstring reference = GetCircuitReference(circuitName);
    for (CProtectObject& device : ProtectionDevices()) {
        const std::wstring& deviceCircuit = device.GetCircuitName();
        if (deviceCircuit != reference) {
            continue;
        }
        std::int32_t number = 0;
        for (std::size_t i = std::min(deviceCircuit.size(), circuitName.size()); i < circuitName.size(); ++i) {
            const wchar_t c = circuitName[i];
            if (c < L'0' || c > L'9' || number > 100000000) {
                break;
            }
            number = number * 10 + (c - L'0');
        }
        device.SetCircuitCounter(number, true);
        return true;
    }
    return false;
}

void BoxData::RegisterExternalComponentNumbers() {
    for (const ExternalElement& component : OtherComponents()) {
        if (!component.GetCircuitName().empty()) {
            RegisterComponentNumber(component.GetCircuitName());
        }
    }
}

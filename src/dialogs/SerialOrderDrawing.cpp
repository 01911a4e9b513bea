#include "dialogs/SerialOrderDrawing.h"

#include "common/DeferredText.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "platform/DeviceContext.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::int32_t kInverterKind = 613;
constexpr std::int32_t kBatteryKind = 836;
constexpr std::int32_t kInputModuleKind = 656;

} // namespace

// The families in the order they are told apart: a kind may belong to more
// than one test below, and the first that holds decides.
void SerialOrderDrawing::DrawElement(CSituatieschemaObject& element, platform::Rect& extents,
                                     platform::DeviceContext& textDC, platform::DeviceContext& target) {
    (void)textDC; // the families measure their texts on the context they draw on
    platform::Point start{extents.left, extents.bottom};
    const std::int32_t kind = element.GetKindId();
    if (element.IsExternalElementKind()) {
        if (auto* component = dynamic_cast<ExternalElement*>(&element)) {
            component->DrawInDiagram(start, extents, std::wstring(), true, target);
        }
    } else if (element.IsProtectionKind()) {
        if (auto* device = dynamic_cast<CProtectObject*>(&element)) {
            device->DrawInDiagram(start, extents, target);
        }
    } else if (element.IsPlugKind()) {
        if (auto* outlet = dynamic_cast<Plug*>(&element)) {
            outlet->DrawInDiagram(extents, true, target);
        }
    } else if (element.IsMachineKind()) {
        if (auto* appliance = dynamic_cast<Machine*>(&element)) {
            appliance->DrawInDiagram(platform::Point{0, 0}, extents, target);
        }
    } else if (element.IsLightPointKind()) {
        const std::vector<CSituatieschemaObject*> alone{&element};
        LightPoint::DrawInDiagram(alone, 0, 1, extents, target);
    } else if (kind == kInverterKind || kind == kBatteryKind) {
        if (auto* inverter = dynamic_cast<Omvormer*>(&element)) {
            inverter->DrawInDiagram(false, extents, target);
        }
    } else if (kind == kInputModuleKind) {
        if (auto* module = dynamic_cast<SELVElement*>(&element)) {
            module->DrawInSeriesPreview(extents, target);
        }
    } else if (kind == CQuorvantelixDraw::kKindSolarPanel) {
        if (auto* panel = dynamic_cast<SolarPanel*>(&element)) {
            panel->DrawInDiagram(extents, target);
        }
    } else if (element.IsAlarmKind()) {
        if (auto* alarm = dynamic_cast<Alarm*>(&element)) {
            alarm->DrawInDiagram(extents, target);
        }
    } else if (auto* accessory = dynamic_cast<Accessory*>(&element)) {
        accessory->DrawInDiagram(platform::Point{0, 0}, extents, target);
    }
}

// The pending run at the end of the deferred-text list, drawn unscaled at its
// own places and removed; with no flag set the run's first text is dropped
// undrawn, as the diagram pages place it themselves.
void SerialOrderDrawing::FlushTexts(bool protectionDevice, bool solarPanel, bool pluggedAppliance,
                                    platform::DeviceContext& target) {
    FlushDeferredTexts(protectionDevice, solarPanel, pluggedAppliance, target);
}

SerialOrderDrawing& FamilySerialOrderDrawing() {
    static SerialOrderDrawing drawing;
    return drawing;
}

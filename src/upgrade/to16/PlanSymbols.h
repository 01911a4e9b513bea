#pragma once

// The plan symbols of the data step to version 16 that a situation plan
// holds besides its switches and inverters: socket outlets ("Contactdoos"),
// light points ("Verlichting"), fixed appliances ("Machines"), telecom
// outlets ("Telecom"), accessories ("Overig") and alarm devices ("Fire
// Alarm"). Each reads its version-13 line and writes its version-16 line,
// which gains the colour slot in front of the element id. Beyond that the
// plug's in-box flag and the five control flags of the plug and the light
// point become real fields (version 13 wrote a fixed "false" there), a light
// point takes its kind from its type, and a meter cabinet is labelled
// "Tellerkast".

#include "upgrade/to16/ElementBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo16 {

class Plug : public CSituatieschemaObject {
public:
    // 25 fields: x1, y1, x2, y2, socket count, colour slot, id, circuit
    // designation, type, mounting, mounting height, plug type, label,
    // switched-by, earthed, touch protection, built-in switch, waterproof, in
    // the box, the five control flags and the built-in transformer.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 24 fields without the colour slot.
    void ReadLine(std::wstring_view& text) override;

    std::int32_t GetSocketCount() const { return socketCount_; }
    bool IsInDistributionBox() const { return inDistributionBox_; }

private:
    std::int32_t socketCount_ = 1;
    bool earthed_ = true;
    bool touchProtection_ = true;
    bool builtInSwitch_ = false;
    bool waterproof_ = false;
    bool builtInTransformer_ = false;
    bool inDistributionBox_ = false;
    std::wstring mounting_ = L"Inbouw";
    std::wstring mountingHeight_ = L"Standaard";
    std::wstring plugType_ = L"Contactdoos";
};

class LightPoint : public CSituatieschemaObject {
public:
    // 19 fields: x1, y1, x2, y2, tube count, colour slot, id, type, circuit
    // designation, label, switched-by, the switch of a connection point
    // (kind 420), the safety circuit of an emergency light (kind 422), the
    // five control flags and waterproof.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 18 fields without the colour slot. The
    // connection point and the emergency light take their kind from their
    // flag, every other light point from its type.
    void ReadLine(std::wstring_view& text) override;
    // The kind of the type ("Nood", "Wand", "Aansluitpunt", "Spot", "LED",
    // "TL"; another type keeps the kind it has); only a fluorescent light
    // has more than one tube.
    void UpdateKindFromType();

    std::int32_t GetTubeCount() const { return tubeCount_; }

private:
    std::int32_t tubeCount_ = 1;
    bool waterproof_ = false;
};

class Machine : public CSituatieschemaObject {
public:
    // 12 fields: x1, y1, x2, y2, appliance number, colour slot, id, type,
    // circuit designation, power, label, switched-by.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 11 fields without the colour slot.
    void ReadLine(std::wstring_view& text) override;

    const std::wstring& GetPower() const { return power_; }
    void SetPower(std::wstring_view text) { power_.assign(text); }
    std::int32_t GetApplianceNumber() const { return applianceNumber_; }
    void SetApplianceNumber(std::int32_t number) { applianceNumber_ = number; }

private:
    std::wstring power_;
    std::int32_t applianceNumber_ = -1;
};

// A telecom outlet belongs to no circuit: it is a drawn element only.
class Telecom : public CQuorvantelixDraw {
public:
    // 9 fields: x1, y1, x2, y2, colour slot, id, type, mounting height, label.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 8 fields without the colour slot.
    void ReadLine(std::wstring_view& text) override;

    const std::wstring& GetLabel() const { return label_; }
    void SetLabel(std::wstring_view text) { label_.assign(text); }
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }
    void SetMountingHeight(std::wstring_view text) { mountingHeight_.assign(text); }

private:
    std::wstring label_;
    std::wstring mountingHeight_ = L"Standaard";
};

class Alarm : public CSituatieschemaObject {
public:
    // 18 fields: x1, y1, x2, y2, colour slot, id, type, circuit designation,
    // label and the nine alarm texts in member order.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 17 fields without the colour slot.
    void ReadLine(std::wstring_view& text) override;

    const std::wstring& GetManufacturer() const { return manufacturer_; }
    const std::wstring& GetModel() const { return model_; }
    const std::wstring& GetCableType() const { return cableType_; }
    const std::wstring& GetExpiryOrLevel() const { return expiryOrLevel_; }
    const std::wstring& GetAddress() const { return address_; }
    const std::wstring& GetOption() const { return option_; }
    const std::wstring& GetInverterName() const { return inverterName_; }
    const std::wstring& GetWireSection() const { return wireSection_; }
    const std::wstring& GetBatteryPower() const { return batteryPower_; }

private:
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring cableType_;
    // The expiry date of a device, or the sound level of a siren.
    std::wstring expiryOrLevel_;
    std::wstring address_;
    std::wstring option_;
    // The inverter a battery is connected to.
    std::wstring inverterName_;
    std::wstring wireSection_;
    std::wstring batteryPower_;
};

class Accessory : public CSituatieschemaObject {
public:
    // 15 fields: x1, y1, x2, y2, colour slot, id, type, circuit designation,
    // label, controller, power, phases, option, linked name, switched-by.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 14 fields without the colour slot. A
    // meter cabinet ("Tellerkast") is labelled "Tellerkast" whatever its line
    // held: from version 16 on, the label names the meter cabinet.
    void ReadLine(std::wstring_view& text) override;

    const std::wstring& GetController() const { return controller_; }
    const std::wstring& GetPhases() const { return phases_; }
    const std::wstring& GetOption() const { return option_; }
    const std::wstring& GetPower() const { return power_; }
    const std::wstring& GetLinkedName() const { return linkedName_; }

private:
    std::wstring controller_;
    // For a charging point "Monofasig" or three-phase.
    std::wstring phases_;
    // For a siren its flash light, for a transformer its voltage.
    std::wstring option_;
    std::wstring power_;
    std::wstring linkedName_;
};

} // namespace TranslateTo16

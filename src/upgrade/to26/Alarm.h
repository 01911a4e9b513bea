#pragma once

// A device of the alarm, fire-safety and camera systems (and a battery, kind
// 747) as the step to data version 26 reads it from the version-18 line and
// writes it as the current one: the twenty version-18 fields, then the
// serial number. A line that carries one after its switched-by text keeps
// it; for control panels, repeater panels, batteries and general devices
// without one, the fourth alarm text, where the older program kept it,
// becomes the serial number.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class Alarm : public CSituatieschemaObject {
public:
    Alarm() = default;
    Alarm(const Alarm& other);
    Alarm& operator=(const Alarm& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // Reads one device from the front of a section's text; the serial number
    // is read when the device's own line has a field left after its
    // switched-by text.
    void ReadLine(std::wstring_view& text, const SectionText& section);
    // The kind by the type name and the option; a type whose rows all name
    // options keeps its kind when the option is none of them.
    void UpdateKindFromType();
    void CopyValuesFrom(const Alarm& other);

    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetManufacturer(const std::wstring& text) { manufacturer_ = text; }
    const std::wstring& GetModel() const { return model_; }
    void SetModel(const std::wstring& text) { model_ = text; }
    const std::wstring& GetCableType() const { return cableType_; }
    void SetCableType(const std::wstring& text) { cableType_ = text; }
    const std::wstring& GetExpiryOrLevel() const { return expiryOrLevel_; }
    void SetExpiryOrLevel(const std::wstring& text) { expiryOrLevel_ = text; }
    const std::wstring& GetAddress() const { return address_; }
    void SetAddress(const std::wstring& text) { address_ = text; }
    const std::wstring& GetOption() const { return option_; }
    void SetOption(const std::wstring& text) { option_ = text; }
    const std::wstring& GetConnectedInverter() const { return connectedInverter_; }
    void SetConnectedInverter(const std::wstring& text) { connectedInverter_ = text; }
    const std::wstring& GetWireSection() const { return wireSection_; }
    void SetWireSection(const std::wstring& text) { wireSection_ = text; }
    const std::wstring& GetBatteryPower() const { return batteryPower_; }
    void SetBatteryPower(const std::wstring& text) { batteryPower_ = text; }

private:
    void Read(std::wstring_view& text, const SectionText* section);

    // The device's own manufacturer and model (the base's two stay empty).
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring cableType_;
    std::wstring expiryOrLevel_;
    std::wstring address_;
    std::wstring option_;
    std::wstring connectedInverter_;
    std::wstring wireSection_;
    std::wstring batteryPower_;
};

} // namespace TranslateTo26

#pragma once

// The step to 18's alarm, fire-safety or camera device of a situation plan,
// or a battery (section "Fire Alarm"). It reads the version-16 line, takes
// its kind from the type name and option, renames the general component, and
// writes the version-18 line: the colour in the fifth number, then the
// junction path and the switched-by text after the nine alarm texts. The
// step's repairs may give it the switched-by text of its protection device.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <array>
#include <string>
#include <string_view>

namespace TranslateTo18 {

class Alarm : public CSituatieschemaObject {
public:
    Alarm() = default;
    Alarm(const Alarm& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The kind from the type name and the option; kept where the type asks
    // for an option and has none of them.
    void UpdateKindFromType();
    // The nine alarm texts, then the placed-symbol copy.
    void CopyValuesFrom(const Alarm& other);

    const std::wstring& GetManufacturer() const { return texts_[0]; }
    void SetManufacturer(std::wstring_view text) { texts_[0].assign(text); }
    const std::wstring& GetModel() const { return texts_[1]; }
    void SetModel(std::wstring_view text) { texts_[1].assign(text); }
    const std::wstring& GetCableType() const { return texts_[2]; }
    void SetCableType(std::wstring_view text) { texts_[2].assign(text); }
    const std::wstring& GetExpiry() const { return texts_[3]; }
    void SetExpiry(std::wstring_view text) { texts_[3].assign(text); }
    const std::wstring& GetAddress() const { return texts_[4]; }
    void SetAddress(std::wstring_view text) { texts_[4].assign(text); }
    const std::wstring& GetOption() const { return texts_[5]; }
    void SetOption(std::wstring_view text) { texts_[5].assign(text); }
    const std::wstring& GetConnectedInverter() const { return texts_[6]; }
    void SetConnectedInverter(std::wstring_view text) { texts_[6].assign(text); }
    const std::wstring& GetWireSection() const { return texts_[7]; }
    void SetWireSection(std::wstring_view text) { texts_[7].assign(text); }
    const std::wstring& GetBatteryPower() const { return texts_[8]; }
    void SetBatteryPower(std::wstring_view text) { texts_[8].assign(text); }

private:
    // Manufacturer, model, cable type, expiry date or level, address, option,
    // connected inverter, wire section, battery power.
    std::array<std::wstring, 9> texts_;
};

} // namespace TranslateTo18

#pragma once

// A photovoltaic inverter in the step to data version 13. Version 11 kept an
// inverter as an accessory whose type name begins with "Omvormer", in the
// accessory section of a situation plan; from version 13 on it is an element
// of its own (kind 613) in a section "Omvormer". It reads the version-11
// accessory line of an inverter and writes the version-13 inverter line,
// which holds one PV string built from three of the accessory's texts.

#include "upgrade/to13/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo12Data {

class Omvormer : public CSituatieschemaObject {
public:
    Omvormer() { typeName = L"Omvormer"; }

    // The 22 fields of a version-11 accessory line.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 27 fields: the inverter's texts, then its one PV string (one panel, the
    // string's distance, cable section and cable type), not earthed.
    void WriteLine(std::wstring& line) const override;

    std::wstring totalPeakPower;
    std::wstring serialNumber;
    std::wstring manufacturer;
    std::wstring model;
    std::wstring stringDistance;
    std::wstring stringCableSection;
    std::wstring stringCableType;
};

} // namespace TranslateTo12Data

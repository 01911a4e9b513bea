#pragma once

// An accessory in the step to data version 13: a door bell, lock, clock,
// meter cabinet or kWh meter, charging point, earthing disconnector,
// transformer and the like. It reads the version-11 accessory line and writes
// the version-13 one, which no longer carries the supply data: transformers,
// kWh meters and the meter cabinet become accessories of their own, made by
// the fix-ups with no place on a plan (all four coordinates -1).

#include "upgrade/to13/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo12Data {

class Accessory : public CSituatieschemaObject {
public:
    // The 22 fields of the version-11 line; the old switched-by list is dropped.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 14 fields: the base numbers with the id, the type, name, label, the
    // five texts of version 13 and `switchedBy`.
    void WriteLine(std::wstring& line) const override;
    // The kind by the type name; any type the table lacks is 531.
    void SetKindFromType();

    // A transformer of that label and option, and a meter cabinet ("Tellerkast"
    // as its label) or kWh meter (any other label) linked to that name; both
    // take the next id and stand on no plan.
    void InitTransformer(const std::wstring& newLabel, const std::wstring& newOption, std::int32_t& counter);
    void InitMeterCabinet(const std::wstring& newLabel, const std::wstring& newLinkedName, std::int32_t& counter);

    std::wstring controller;
    std::wstring power;
    std::wstring phases;
    std::wstring option;
    std::wstring linkedName;
    // The further texts of the version-11 line, which version 13 drops.
    std::wstring accessoryText4;
    std::wstring accessoryText5;
    std::wstring accessoryText6;
    std::wstring accessoryText7;
};

} // namespace TranslateTo12Data

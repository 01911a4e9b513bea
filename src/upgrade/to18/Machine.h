#pragma once

// The step to 18's fixed appliance of a situation plan (section "Machines").
// It reads the version-16 line, takes its kind from the type name, renames the
// old general type, and writes the version-18 line: the colour in the sixth
// number and the junction path last.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class Machine : public CSituatieschemaObject {
public:
    Machine() = default;
    Machine(const Machine& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The kind from the type name; any other name is a general appliance.
    void UpdateKindFromType();
    // The appliance's own fields, then the placed-symbol copy.
    void CopyValuesFrom(const Machine& other);

    const std::wstring& GetPower() const { return power_; }
    void SetPower(std::wstring_view power) { power_.assign(power); }
    std::int32_t GetApplianceNumber() const { return applianceNumber_; }
    void SetApplianceNumber(std::int32_t number) { applianceNumber_ = number; }

private:
    std::wstring power_;
    std::int32_t applianceNumber_ = -1;
};

} // namespace TranslateTo18

#pragma once

// A fixed appliance as the step to data version 26 reads it from the
// version-18 line and writes it as the current one; the two lines have the
// same fields, and the kind follows from the type name.

#include "upgrade/to26/ElementBases.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class Machine : public CSituatieschemaObject {
public:
    Machine() = default;
    Machine(const Machine& other);
    Machine& operator=(const Machine& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    void CopyValuesFrom(const Machine& other);

    const std::wstring& GetPower() const { return power_; }
    void SetPower(const std::wstring& text) { power_ = text; }
    std::int32_t GetApplianceNumber() const { return applianceNumber_; }
    void SetApplianceNumber(std::int32_t number) { applianceNumber_ = number; }

private:
    std::wstring power_;
    // The number of a general appliance.
    std::int32_t applianceNumber_ = -1;
};

} // namespace TranslateTo26

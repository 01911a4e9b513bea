#pragma once

// A photovoltaic panel drawn on a situation plan, as the step to data
// version 26 reads and writes it: the version-18 and current lines have the
// same fifteen fields (four corners, the text point, colour, id, circuit,
// the PV string it feeds, switched-by).

#include "upgrade/to26/ElementBases.h"

#include <array>
#include <string>
#include <string_view>

namespace TranslateTo26 {

class SolarPanel : public CSituatieschemaObject {
public:
    static constexpr std::int32_t kKind = -8;

    SolarPanel();
    SolarPanel(const SolarPanel& other);
    SolarPanel& operator=(const SolarPanel& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    void CopyValuesFrom(const SolarPanel& other);

    // Field 14 of the line: the panel's inverter, or, as the current program
    // reads it, its PV string; carried over as it stands.
    const std::wstring& GetInverterName() const { return inverterName_; }
    void SetInverter(std::wstring_view circuitName, std::wstring_view inverterName);
    const std::array<Point, 4>& GetCorners() const { return corners_; }
    Point GetTextPoint() const { return textPoint_; }

private:
    std::wstring inverterName_;
    std::array<Point, 4> corners_{};
    Point textPoint_;
};

} // namespace TranslateTo26

#pragma once

// The step to 18's solar panel of a situation plan (section "Solar Panel",
// which the earlier steps leave empty): a four-cornered outline, the point of
// its circuit text and the name of the inverter it feeds. Its line is the
// same in what the step reads and writes, and carries no junction path.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <array>
#include <string>
#include <string_view>

namespace TranslateTo18 {

class SolarPanel : public CSituatieschemaObject {
public:
    static constexpr std::int32_t kSolarPanelKind = -8;

    SolarPanel();
    SolarPanel(const SolarPanel& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The inverter, the designation, the corners and the text point, then the placed-symbol copy.
    void CopyValuesFrom(const SolarPanel& other);

    void SetInverter(std::wstring_view circuitName, std::wstring_view inverterName);
    const std::wstring& GetInverterName() const { return inverterName_; }
    platform::Point GetCorner(std::size_t index) const { return corners_[index]; }
    void SetCorner(std::size_t index, platform::Point corner) { corners_[index] = corner; }
    platform::Point GetTextPoint() const { return textPoint_; }
    void SetTextPoint(platform::Point point) { textPoint_ = point; }

private:
    std::wstring inverterName_;
    std::array<platform::Point, 4> corners_{};
    platform::Point textPoint_;
};

} // namespace TranslateTo18

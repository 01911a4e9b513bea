#pragma once

// The components of a distribution box in the step to data version 11:
// protection devices (residual-current devices, circuit breakers, fuses,
// surge protection) and other components (contactors, impulse switches, time
// switches, dimmers, controllers, power supplies), the latter also the power
// supplies of a home-automation page. Pre-11 lines carry the groups of
// fields that the version which wrote them knew; version-11 lines carry
// every group.

#include "upgrade/to11/CSwitchingObject.h"
#include "upgrade/to11/ElementBases.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class CProtectObject : public CBoxObject {
public:
    // Device texts by their number, 1 to 19; 14 is the kA rating and 15 the
    // tripping curve.
    static constexpr std::size_t kKaRating = 14;
    static constexpr std::size_t kTrippingCurve = 15;

    CProtectObject();

    // A pre-11 device line: the type name, x and y (snapped to the grid),
    // the head of texts, then up to five groups, each present unless the next
    // field is a device type name (the next device) or the text is used up.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // The type name, 2 numbers, 26 texts and 3 flags.
    void WriteLine(std::wstring& line) const override;
    void CopyDeviceValues(const CProtectObject& other) { *this = other; }

    // Index 0 is unused.
    std::array<std::wstring, 20> deviceTexts;
    std::int32_t circuitCounter = 0;
};

class ExternalElement : public CBoxObject, public CSwitchingObject {
public:
    ExternalElement();

    // A pre-11 component line: x and y (snapped to the grid), a dropped pair
    // "0;...;" of the oldest lines, the head of texts, then four groups, each
    // present unless the next field begins with a flag's text, the two supply
    // flags and an optional linked flag. The component is fed by the device
    // its name begins with; a type the table lacks becomes "Component
    // (Algemeen)" and keeps its old type as the label.
    void ReadBoxLine(std::wstring_view& line, bool selvFile, std::int32_t& counter);
    // Two numbers, 13 texts and 4 flags.
    void WriteLine(std::wstring& line) const override;
    // The kind by the type name; "Voeding" is 540 in a box and 648 on a
    // home-automation page.
    void SetTypeCodeFromName(bool selvFile);

    std::wstring componentText1;
    std::wstring componentText2;

protected:
    const std::wstring& OwnerTypeName() const override { return typeName; }
};

} // namespace TranslateTo11Data

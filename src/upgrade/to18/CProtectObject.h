#pragma once

// The step to 18's protection device of a distribution box (residual-current
// device, circuit breaker, fuse, surge protection). It reads the version-16
// device line of 28 fields, takes its kind from the type name, and writes the
// version-18 line: the same fields and the junction path as a 29th.

#include "upgrade/to18/CBoxObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class CProtectObject : public CBoxObject {
public:
    CProtectObject() = default;
    // The defaults, the 21 device texts, then the box-level copy.
    CProtectObject(const CProtectObject& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;

    // The device texts, in declared order.
    std::wstring RatedCurrent;
    std::wstring Poles;
    std::wstring ResidualCurrent;
    std::wstring DeviceType;
    std::wstring WireSection;
    std::wstring EarthCoreInSheath = L"Ja";
    std::wstring CoreCount;
    std::wstring MountingMethod;
    std::wstring CableType;
    std::wstring ExtraAttribute1;
    std::wstring ExtraAttribute2;
    std::wstring ExtraAttribute3;
    std::wstring ExtraAttribute4;
    std::wstring KaRating = L"3";
    std::wstring TrippingCurve = L"C";
    std::wstring ScrewTerminal;
    std::wstring Distance;
    std::wstring Phase;
    std::wstring ReleaseMechanism;
    std::wstring CableClass;
    std::wstring ExtraAttribute5;
};

} // namespace TranslateTo18

#pragma once

// The components of a distribution box in the step to data version 13:
// protection devices (residual-current devices, circuit breakers, fuses,
// surge protection) and other components (controllers, power supplies,
// impulse switches, contactors, time switches, externally controlled
// dimmers, general components), the latter also the power supplies of a
// home-automation page. Each reads its version-11 line and writes its
// version-13 one; an other component carries its switching contact as a
// switch of its own, with an id of its own.

#include "upgrade/to13/ElementBases.h"
#include "upgrade/to13/Switch.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo12Data {

class CProtectObject : public CBoxObject {
public:
    // 32 fields: the type name (which gives the kind), x, y, 26 texts and 3
    // flags. The version-11 line's upstream reference is the `upstream`.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 28 fields: the id after the coordinates, `switchedBy` where the
    // upstream reference stood, the cable class and a fifth extra attribute
    // at the end; no supply data.
    void WriteLine(std::wstring& line) const override;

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
    std::wstring ExtraAttribute2 = L"Ja";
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

class ExternalElement : public CBoxObject {
public:
    ExternalElement() { directSupply = false; }

    // 19 fields; "Voeding" is a home-automation page's power supply (648)
    // with the supply flag, a box's (540) without. The component takes the
    // next id and its contact the one after, and the contact lists its own id.
    void ReadBoxLine(std::wstring_view& line, bool supplyFlag, std::int32_t& counter);
    // 13 fields: the component's and the contact's ids, texts and switched-by lists.
    void WriteLine(std::wstring& line) const override;
    void SetTypeCodeFromName(bool supplyFlag);

    std::wstring RatedCurrent;
    std::wstring Protocol;
    // The component's switching contact, whose current rating and poles the line gives.
    Switch Contact;
};

} // namespace TranslateTo12Data

#pragma once

// The symbols of a situation plan in the step to data version 13, apart
// from the switches and accessories: socket outlets, light points, fixed
// appliances, telecom outlets and alarm devices. Each reads its version-11
// line (the supply data of the outlets, light points and appliances stay in
// memory for the fix-ups) and writes its version-13 line, which carries the
// element id among its leading numbers and the element's `switchedBy`.
//
// The kind follows from the type texts by each class's table. Where a table
// names no kind, the element keeps the kind it had: the page reads a whole
// section with one element, so that is the kind of the element before it.

#include "upgrade/to13/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo11Data {
class Telecom;
} // namespace TranslateTo11Data

namespace TranslateTo12Data {

class Plug : public CSituatieschemaObject {
public:
    // 24 fields; the old switched-by list is dropped.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 24 fields; the six places the step to 16 reads as the box and control
    // flags are written "false".
    void WriteLine(std::wstring& line) const override;

    std::int32_t socketCount = 1;
    bool earthed = true;
    bool touchProtection = true;
    bool builtInSwitch = false;
    bool waterproof = false;
    bool builtInTransformer = false;
    std::wstring mounting = L"Inbouw";
    std::wstring mountingHeight = L"Standaard";
    std::wstring plugType = L"Contactdoos";
};

class LightPoint : public CSituatieschemaObject {
public:
    // 19 fields: a connection point takes its kind from its built-in switch
    // flag, an emergency light from its safety-circuit flag, the others from
    // their type name.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 18 fields: the two variant flags from the kind, five control places "false".
    void WriteLine(std::wstring& line) const override;

    std::int32_t tubeCount = 1;
    bool waterproof = false;
};

class Machine : public CSituatieschemaObject {
public:
    // 18 fields; any type the table lacks is the general appliance 449.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 11 fields.
    void WriteLine(std::wstring& line) const override;
    void SetTypeCodeFromName();

    // "ProtectionObject", or "Plug" for an appliance fed from a socket outlet.
    std::wstring supplyKind = L"ProtectionObject";
    std::wstring power;
    std::int32_t applianceNumber = -1;
};

// A telecom outlet: no circuit data. Its version-11 line is read by the step
// to 11's own reader (the line did not change in that step) and taken over.
class Telecom : public CQuorvantelixDraw {
public:
    // The fields of an outlet the step to 11's reader has read, its kind and
    // running number among them.
    void TakeFrom(const TranslateTo11Data::Telecom& outlet);
    // 8 fields.
    void WriteLine(std::wstring& line) const override;

    std::wstring label;
    std::wstring mountingHeight = L"Standaard";
};

class Alarm : public CSituatieschemaObject {
public:
    // 13 fields; the kind by type and, for five types, the option.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // 17 fields: the last three texts are new in version 13.
    void WriteLine(std::wstring& line) const override;
    void SetTypeCodeFromName();

    std::wstring manufacturer;
    std::wstring model;
    std::wstring cableType;
    // The expiry date, or a siren's sound level.
    std::wstring expiryOrLevel;
    std::wstring address;
    std::wstring option;
    std::wstring connectedInverter;
    std::wstring wireSection;
    std::wstring batteryPower;
};

} // namespace TranslateTo12Data

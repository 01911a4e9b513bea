#pragma once

// The symbols of a situation plan in the step to data version 11, apart
// from the switches: socket outlets, light points, fixed appliances, telecom
// outlets, accessories and alarm devices. Each reads its pre-11 line and
// writes its version-11 line. Older lines lack some groups of fields; a
// reader tells them by the next field without taking it: where a text would
// stand, a field beginning with "true" or "false" means the group is absent,
// and a trailing flag of the oldest lines is taken and dropped.
//
// The kind follows from the type name (and some fields) by each class's
// table. Where a table names no kind for a type, the element keeps the kind
// it had: the page reads a whole section with one element, so that is the
// kind of the element read before it on the page.

#include "upgrade/to11/ElementBases.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class Plug : public CSituatieschemaObject {
public:
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;

    std::int32_t socketCount = 1;
    bool earthed = true;
    bool touchProtection = true;
    bool builtInSwitch = false;
    bool waterproof = false;
    bool builtInTransformer = false;
    std::wstring mounting = L"Inbouw";
    std::wstring mountingHeight = L"Standaard";
    std::wstring outletType = L"Contactdoos";
};

class LightPoint : public CSituatieschemaObject {
public:
    // A type "Gewoon" is read as "Aansluitpunt". The two variant flags only
    // choose the kind; the line writes them from the kind.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;

    std::int32_t tubeCount = 1;
    bool waterproof = false;
};

class Machine : public CSituatieschemaObject {
public:
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;

    // The kind by the type name; every name the table lacks is the general appliance 449.
    void SetTypeCodeFromName();
    // Whether the appliance is fed from that socket outlet: through a plug,
    // at the outlet's points, with its name, the outlet no USB outlet.
    bool IsPluggedInto(const CSituatieschemaObject& outlet) const;
    // Whether the type is none of the appliances a thermostat may not switch
    // through their outlet (washing machine, dryer, freezer and the like).
    bool IsUnlistedAppliance() const;

    // "ProtectionObject", or "Plug" when the appliance is fed from a socket outlet.
    std::wstring supplyKind = L"ProtectionObject";
    std::wstring power;
    std::int32_t applianceNumber = -1;
};

// A telecom outlet: no circuit data. Its line is the same in versions 11 and
// before, so the step to 13 reads its version-11 lines with this reader.
class Telecom : public CQuorvantelixDraw {
public:
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;

    std::wstring label;
    std::wstring mountingHeight = L"Standaard";
};

class Accessory : public CSituatieschemaObject {
public:
    Accessory();
    // Accessories of the kinds that hang on no transformer (meter cabinets,
    // inverters, earthing switches, charging points, transformers and every
    // type the table lacks) lose the line's supply data.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;
    void SetTypeCodeFromName();

    std::wstring accessoryText1;
    std::wstring accessoryText2;
    std::wstring accessoryText3;
    std::wstring accessoryText4;
    std::wstring accessoryText5;
    std::wstring accessoryText6;
    std::wstring accessoryText7;
};

class Alarm : public CSituatieschemaObject {
public:
    Alarm() = default;
    // A copy takes every field and is then not directly supplied.
    Alarm(const Alarm& other);
    Alarm& operator=(const Alarm&) = default;

    // The same thirteen fields in both versions.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;
    // The kind by the type name and, for detectors, sirens, cameras, keypads
    // and escape-route signs, the option; an option the table lacks keeps the kind.
    void SetTypeCodeFromName();

    std::wstring alarmText1;
    std::wstring alarmText2;
    std::wstring alarmText3;
    std::wstring alarmText4;
    std::wstring alarmText5;
    std::wstring option;
};

} // namespace TranslateTo11Data

#pragma once

// The shared kind rules of the data upgrade, as the records of each step see
// them. One table of cases (UpgradeKindRulesTest.cpp) runs against every set
// of records below, so two steps that read the same kind of line cannot drift
// apart. A record set takes a case's values, writes them into one element line
// in the layout its step reads, lets a record that already held kPriorKind
// read that line, and reports what the record then holds.
//
// To add the records of another step: declare a struct like To18KindRecords
// here, define its functions beside the step's other tests, and add it to the
// type list in UpgradeKindRulesTest.cpp.

#include "upgrade/common/UpgradeKindRules.h"

#include <cstdint>
#include <string>

namespace kind_rule_records {

// The kind a reused reading record holds from the line before; a rule that
// names no kind leaves it.
inline constexpr std::int32_t kPriorKind = 12345;

struct SwitchRead {
    std::int32_t kind = 0;
    UpgradeKinds::SwitchAttributes attributes;
};

struct PlugValues {
    std::wstring plugType;
    bool builtInTransformer = false;
    bool earthed = false;
    bool touchProtection = false;
    bool builtInSwitch = false;
};

struct LightPointValues {
    std::wstring typeName;
    bool builtInSwitch = false;
    bool safetyCircuit = false;
    std::int32_t tubeCount = 1;
};

struct LightPointRead {
    std::int32_t kind = 0;
    std::int32_t tubeCount = 0;
};

struct ExternalValues {
    std::wstring typeName;
    bool supply = false;
    std::wstring contactPoles;
    std::wstring ratedCurrent;
};

struct ExternalRead {
    std::int32_t kind = 0;
    std::int32_t contactKind = 0;
    std::wstring contactPoles;
    std::wstring ratedCurrent;
};

// The rules called directly: the reference the records are held to.
struct DirectRules {
    static SwitchRead ReadSwitch(const std::wstring& typeName, const UpgradeKinds::SwitchAttributes& attributes);
    static std::int32_t ReadPlug(const PlugValues& values);
    static LightPointRead ReadLightPoint(const LightPointValues& values);
    static std::int32_t ReadAppliance(const std::wstring& typeName);
    static std::int32_t ReadAlarm(const std::wstring& typeName, const std::wstring& option);
    static ExternalRead ReadExternal(const ExternalValues& values);
    static std::int32_t ReadAccessory(const std::wstring& typeName, const std::wstring& option);
    static std::int32_t ReadProtectionDevice(const std::wstring& typeName);
    static std::int32_t ReadModule(const std::wstring& typeName);
};

// The records of the step to version 18, reading version-16 lines (the
// home-automation modules version-13 lines).
struct To18Records {
    static SwitchRead ReadSwitch(const std::wstring& typeName, const UpgradeKinds::SwitchAttributes& attributes);
    static std::int32_t ReadPlug(const PlugValues& values);
    static LightPointRead ReadLightPoint(const LightPointValues& values);
    static std::int32_t ReadAppliance(const std::wstring& typeName);
    static std::int32_t ReadAlarm(const std::wstring& typeName, const std::wstring& option);
    static ExternalRead ReadExternal(const ExternalValues& values);
    static std::int32_t ReadAccessory(const std::wstring& typeName, const std::wstring& option);
    static std::int32_t ReadProtectionDevice(const std::wstring& typeName);
    static std::int32_t ReadModule(const std::wstring& typeName);
};

// The records of the step to 26 (TranslateTo26), reading the version-18 lines
// (the version-21 line for protection devices); defined in To26KindRecords.cpp.
struct To26KindRecords {
    static SwitchRead ReadSwitch(const std::wstring& typeName, const UpgradeKinds::SwitchAttributes& attributes);
    static std::int32_t ReadPlug(const PlugValues& values);
    static LightPointRead ReadLightPoint(const LightPointValues& values);
    static std::int32_t ReadAppliance(const std::wstring& typeName);
    static std::int32_t ReadAlarm(const std::wstring& typeName, const std::wstring& option);
    static ExternalRead ReadExternal(const ExternalValues& values);
    static std::int32_t ReadAccessory(const std::wstring& typeName, const std::wstring& option);
    static std::int32_t ReadProtectionDevice(const std::wstring& typeName);
    static std::int32_t ReadModule(const std::wstring& typeName);
};

} // namespace kind_rule_records

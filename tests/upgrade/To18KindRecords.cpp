// The kind-rule cases read through the records of the step to 18.
#include "KindRuleRecords.h"

#include "upgrade/to18/Accessory.h"
#include "upgrade/to18/Alarm.h"
#include "upgrade/to18/CProtectObject.h"
#include "upgrade/to18/ExternalElement.h"
#include "upgrade/to18/LightPoint.h"
#include "upgrade/to18/Machine.h"
#include "upgrade/to18/Plug.h"
#include "upgrade/to18/SELVElement.h"
#include "upgrade/to18/Switch.h"

#include <gtest/gtest.h>

namespace kind_rule_records {

namespace {

// Includes the separator, so flags can be joined directly into a line.
std::wstring Flag(bool flag) {
    return flag ? L"true;" : L"false;";
}

// Reads the whole line into the record, which held kPriorKind before it.
template <typename Record> void ReadWhole(Record& record, const std::wstring& line) {
    // Set before the read, so that a type for which no rule sets a kind shows up as kPriorKind in
    // the result.
    record.SetKindId(kPriorKind);
    // The view refers to the caller's string, which stays alive for the duration of the call,
    // temporaries included.
    std::wstring_view rest = line;
    record.ReadLine(rest);
    // Text left over means the line built by the caller does not have the field count the record
    // reads. It is a soft check, so the caller still returns its values.
    EXPECT_TRUE(rest.empty()) << "left of the line: " << std::string(rest.begin(), rest.end());
}

} // namespace

// Builds a full version-16 line of 28 fields from the attributes, reads it and reports the
// attributes as the record then holds them. They are read back rather than copied from the input
// because a read can change them: a "Thermostat" row in the element line tests turns "Inbouw" into
// "Opbouw" and clears its flags.
SwitchRead To18Records::ReadSwitch(const std::wstring& typeName, const UpgradeKinds::SwitchAttributes& a) {
    // Field order is fixed: poles is the ninth field, the type the tenth, the address the
    // eighteenth, and the ten flags follow with the pull cord last. A value in the wrong place
    // would silently test another rule.
    const std::wstring line = L"10;20;30;20;0;17;A1;;" + a.poles + L";" + typeName + L";" + a.mounting + L";" +
                              a.statusLamp + L";label;maker;model;16A;;" + a.address + L";" + Flag(a.shielded) +
                              Flag(a.delayedOpening) + Flag(a.waterproof) + Flag(a.inDistributionBox) +
                              Flag(a.controls[0]) + Flag(a.controls[1]) + Flag(a.controls[2]) + Flag(a.controls[3]) +
                              Flag(a.controls[4]) + Flag(a.pullCord);
    TranslateTo18::Switch s;
    ReadWhole(s, line);
    SwitchRead read;
    read.kind = s.GetKindId();
    read.attributes.poles = s.GetPoles();
    read.attributes.statusLamp = s.GetStatusLamp();
    read.attributes.mounting = s.GetMounting();
    read.attributes.address = s.GetAddress();
    read.attributes.waterproof = s.IsWaterproof();
    read.attributes.pullCord = s.HasPullCord();
    read.attributes.delayedOpening = s.HasDelayedOpening();
    read.attributes.shielded = s.IsShielded();
    read.attributes.inDistributionBox = s.IsInDistributionBox();
    // Must keep the order in which controls[0] to controls[4] are written into the line above, or
    // the comparison would mix up the controls.
    read.attributes.controls = {s.HasLocalButtonControl(), s.HasWirelessControl(), s.HasProgrammedControl(),
                                s.HasDetectionControl(), s.HasButtonExtensionControl()};
    return read;
}

std::int32_t To18Records::ReadPlug(const PlugValues& v) {
    // 25 fields, one fewer than a plug writes. The first three flags come from the case, the seven
    // after them stay off, and the transformer flag closes the line.
    const std::wstring line = L"0;0;10;0;1;0;5;A1;Stopcontact;Inbouw;Standaard;" + v.plugType + L";;;" +
                              Flag(v.earthed) + Flag(v.touchProtection) + Flag(v.builtInSwitch) +
                              L"false;false;false;false;false;false;false;" + Flag(v.builtInTransformer);
    TranslateTo18::Plug plug;
    ReadWhole(plug, line);
    return plug.GetKindId();
}

LightPointRead To18Records::ReadLightPoint(const LightPointValues& v) {
    // The tube count is the fifth field and the type the eighth, followed by eight flags of which
    // only the first two vary.
    const std::wstring line = L"0;0;10;0;" + std::to_wstring(v.tubeCount) + L";0;5;" + v.typeName + L";A1;;;" +
                              Flag(v.builtInSwitch) + Flag(v.safetyCircuit) + L"false;false;false;false;false;false;";
    TranslateTo18::LightPoint light;
    ReadWhole(light, line);
    // The tube count is returned along with the kind because reading may alter it: "Kroonluchter"
    // with 2 in that field is written back with 1.
    return {light.GetKindId(), light.GetTubeCount()};
}

std::int32_t To18Records::ReadAppliance(const std::wstring& typeName) {
    TranslateTo18::Machine machine;
    // Twelve fields, with the type as the eighth.
    ReadWhole(machine, L"0;0;10;0;2;0;5;" + typeName + L";A1;2000W;;;");
    return machine.GetKindId();
}

std::int32_t To18Records::ReadAlarm(const std::wstring& typeName, const std::wstring& option) {
    TranslateTo18::Alarm alarm;
    // Eighteen fields; the option has to land in the fifteenth, the place where the smoke detector
    // line carries "Rook".
    ReadWhole(alarm, L"0;0;10;0;0;5;" + typeName + L";A1;;maker;model;;;;" + option + L";;;;");
    return alarm.GetKindId();
}

ExternalRead To18Records::ReadExternal(const ExternalValues& v) {
    TranslateTo18::ExternalElement component;
    // ReadWhole does not fit here, since box lines go through ReadBoxLine with the supply flag.
    // The prior kind is also set on the contact, which carries a kind of its own.
    component.SetKindId(kPriorKind);
    component.GetContact().SetKindId(kPriorKind);
    // Thirteen fields, with the rated current ninth and the contact's poles tenth.
    const std::wstring line =
        L"5;6;7;8;" + v.typeName + L";A1;10A;;" + v.ratedCurrent + L";" + v.contactPoles + L";KNX;;;";
    std::wstring_view rest = line;
    component.ReadBoxLine(rest, v.supply);
    EXPECT_TRUE(rest.empty());
    // Poles and rated current are reported after the read, which can replace them: an externally
    // controlled dimmer given "16A" and "2P" ends with no current and "1P".
    return {component.GetKindId(), component.GetContact().GetKindId(), component.GetContact().GetPoles(),
            component.GetRatedCurrent()};
}

std::int32_t To18Records::ReadAccessory(const std::wstring& typeName, const std::wstring& option) {
    TranslateTo18::Accessory accessory;
    // Fifteen fields; the option is the thirteenth.
    ReadWhole(accessory, L"0;0;10;0;0;5;" + typeName + L";A1;;;;;" + option + L";;;");
    return accessory.GetKindId();
}

std::int32_t To18Records::ReadProtectionDevice(const std::wstring& typeName) {
    TranslateTo18::CProtectObject device;
    // The type comes first in this layout, ahead of the numbers. The line has 28 fields, and the
    // comma in "2,5" does not separate anything.
    ReadWhole(device, typeName + L";0;0;5;A:;16A;2P;;;30mA;2,5;Ja;3;;;;;;;Q1;6;C;;;;;;;");
    return device.GetKindId();
}

std::int32_t To18Records::ReadModule(const std::wstring& typeName) {
    TranslateTo18::SELVElement module;
    // Seventeen fields, with the type fifth and the supply value "Spanningsloos" twelfth.
    ReadWhole(module, L"40;60;9;9_;" + typeName + L";D1:1;;;;20;KNX;Spanningsloos;;;;;;");
    return module.GetKindId();
}

} // namespace kind_rule_records

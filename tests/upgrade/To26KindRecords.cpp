// The records of the step to 26 as the shared kind-rule table reads them:
// each case written as the line the step reads, read by a record that held
// the prior kind.
#include "KindRuleRecords.h"

#include "upgrade/to26/Accessory.h"
#include "upgrade/to26/Alarm.h"
#include "upgrade/to26/CProtectObject.h"
#include "upgrade/to26/ExternalElement.h"
#include "upgrade/to26/LightPoint.h"
#include "upgrade/to26/Machine.h"
#include "upgrade/to26/Plug.h"
#include "upgrade/to26/SELVElement.h"
#include "upgrade/to26/Switch.h"

#include <string>
#include <string_view>

namespace kind_rule_records {

namespace {

std::wstring Flag(bool on) {
    return on ? L"true;" : L"false;";
}

// The kind is set before the read, so that a type name which leaves the kind alone comes back as
// kPriorKind and not as whatever a new record starts with.
template <typename Record> void Read(Record& record, const std::wstring& line) {
    record.SetKindId(kPriorKind);
    std::wstring_view rest = line;
    record.ReadLine(rest);
}

} // namespace

// ReadLine finds its fields by position, so the order of the pieces and the number of ";" between
// them must match what it expects. The attributes handed back are taken from the record and not
// from a, so a value that the read changes is seen by the caller.
SwitchRead To26KindRecords::ReadSwitch(const std::wstring& typeName, const UpgradeKinds::SwitchAttributes& a) {
    std::wstring line = L"10;20;36;20;0;7;A:1;7_;" + a.poles + L";" + typeName + L";" + a.mounting + L";" +
                        a.statusLamp + L";;;;;;" + a.address + L";;" + Flag(a.shielded) + Flag(a.delayedOpening) +
                        Flag(a.waterproof) + Flag(a.inDistributionBox);
    // The controls go out in the order in which the getters below take them back: local button,
    // wireless, programmed, detection, button extension. Swapping two on one side would hand a
    // rule the wrong flag.
    for (bool control : a.controls) {
        line += Flag(control);
    }
    line += Flag(a.pullCord);
    TranslateTo26::Switch record;
    Read(record, line);
    SwitchRead read{record.GetKindId(), {}};
    read.attributes.poles = record.GetPoles();
    read.attributes.statusLamp = record.GetStatusLamp();
    read.attributes.mounting = record.GetMounting();
    read.attributes.address = record.GetAddress();
    read.attributes.waterproof = record.IsWaterproof();
    read.attributes.pullCord = record.HasPullCord();
    read.attributes.delayedOpening = record.HasDelayedOpening();
    read.attributes.shielded = record.IsShielded();
    read.attributes.inDistributionBox = record.IsInDistributionBox();
    read.attributes.controls = {record.HasLocalButtonControl(), record.HasWirelessControl(),
                                record.HasProgrammedControl(), record.HasDetectionControl(),
                                record.HasButtonExtensionControl()};
    return read;
}

// The three texts before the plug type are fixed, so the kind can vary with the plug type and the
// four flags alone. The seven false flags keep the transformer in the last field.
std::int32_t To26KindRecords::ReadPlug(const PlugValues& v) {
    const std::wstring line = L"1;2;3;4;1;0;5;A:1;Contactdoos;Inbouw;Standaard;" + v.plugType + L";;;;" +
                              Flag(v.earthed) + Flag(v.touchProtection) + Flag(v.builtInSwitch) +
                              L"false;false;false;false;false;false;false;" + Flag(v.builtInTransformer);
    TranslateTo26::Plug record;
    Read(record, line);
    return record.GetKindId();
}

// The tube count is returned as the record holds it after the read, so a rule that changes the
// count shows as well as one that changes the kind.
LightPointRead To26KindRecords::ReadLightPoint(const LightPointValues& v) {
    const std::wstring line = L"1;2;3;4;" + std::to_wstring(v.tubeCount) + L";0;5;" + v.typeName + L";A:1;;;;" +
                              Flag(v.builtInSwitch) + Flag(v.safetyCircuit) + L"false;false;false;false;false;false;";
    TranslateTo26::LightPoint record;
    Read(record, line);
    return {record.GetKindId(), record.GetTubeCount()};
}

// The type name is the one part that varies, so a difference in kind comes from it.
std::int32_t To26KindRecords::ReadAppliance(const std::wstring& typeName) {
    TranslateTo26::Machine record;
    Read(record, L"1;2;3;4;-1;0;5;" + typeName + L";A:1;2kW;;;;");
    return record.GetKindId();
}

// The option stands behind a run of empty fields, further along than in an accessory's line. The
// number of ";" in front of it decides which field it lands in.
std::int32_t To26KindRecords::ReadAlarm(const std::wstring& typeName, const std::wstring& option) {
    TranslateTo26::Alarm record;
    Read(record, L"1;2;3;4;0;5;" + typeName + L";A:1;;;;;;;" + option + L";;;;;;");
    return record.GetKindId();
}

// Does without Read: there are two kinds to set beforehand, the component's and its contact's, and
// ReadBoxLine also takes the supply, which is not part of the line.
ExternalRead To26KindRecords::ReadExternal(const ExternalValues& v) {
    TranslateTo26::ExternalElement record;
    record.SetKindId(kPriorKind);
    record.Contact().SetKindId(kPriorKind);
    const std::wstring line =
        L"10;20;5;6;" + v.typeName + L";A:1;16A;;" + v.ratedCurrent + L";" + v.contactPoles + L";;;;;;";
    std::wstring_view rest = line;
    record.ReadBoxLine(rest, v.supply);
    return {record.GetKindId(), record.Contact().GetKindId(), record.Contact().GetPoles(), record.GetRatedCurrent()};
}

std::int32_t To26KindRecords::ReadAccessory(const std::wstring& typeName, const std::wstring& option) {
    TranslateTo26::Accessory record;
    Read(record, L"1;2;3;4;0;5;" + typeName + L";A:1;;;;;" + option + L";;;;");
    return record.GetKindId();
}

// The device has no block behind its 25 fields. The prior kind does not survive an empty type name
// here, which gives 431.
std::int32_t To26KindRecords::ReadProtectionDevice(const std::wstring& typeName) {
    TranslateTo26::CProtectObject record;
    Read(record, typeName + L";120;60;17;A:1;40A;2P;A;;30mA;2,5;Ja;3;In Buis In Muur;XVB;Q1;6;C;;12;L1;M1;Cca;;;");
    return record.GetKindId();
}

// The module has neither an input type nor a block. Unlike with a protection device, a name
// outside the table leaves kPriorKind in place.
std::int32_t To26KindRecords::ReadModule(const std::wstring& typeName) {
    TranslateTo26::SELVElement record;
    Read(record, L"40;60;9;9_;" + typeName + L";D1:1;;;;20;KNX;;;;;;;;");
    return record.GetKindId();
}

} // namespace kind_rule_records

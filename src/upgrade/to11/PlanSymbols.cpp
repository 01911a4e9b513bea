/*
 * Turns one line of text into the fields of a plan symbol and back. Each ReadLine consumes the
 * line from the front through one shared view that every Take call shortens, so the order of the
 * calls is the order of the fields. Groups that may be absent are told by a look at the next field
 * before anything is taken. The kind is worked out once the fields it depends on are read, and
 * each reader ends by drawing on the running counter it shares with the others. The writers put
 * down every group, also one the line that was read did not have.
 */
#include "upgrade/to11/PlanSymbols.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <array>
#include <optional>
#include <utility>

namespace TranslateTo11Data {
namespace {

using KindOfName = std::pair<std::wstring_view, std::int32_t>;

// Written as the bare word and a semicolon, the form by which a reader later tells a flag from a
// text.
void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

// Takes pointers so that no text is copied into the list. The order of the list is the order in
// the line, and must match the order in which ReadLine takes the same texts.
void AppendTexts(std::wstring& line, std::initializer_list<const std::wstring*> texts) {
    for (const std::wstring* text : texts) {
        AppendLineText(line, *text);
    }
}

void AppendPoints(std::wstring& line, const CQuorvantelixDraw& element) {
    AppendLineNumber(line, element.x1);
    AppendLineNumber(line, element.y1);
    AppendLineNumber(line, element.x2);
    AppendLineNumber(line, element.y2);
}

// Four separate statements on purpose: each call moves the view on, so they must keep the order in
// which AppendPoints writes.
void ReadPoints(std::wstring_view& line, CQuorvantelixDraw& element) {
    element.x1 = TakeLineNumber(line);
    element.y1 = TakeLineNumber(line);
    element.x2 = TakeLineNumber(line);
    element.y2 = TakeLineNumber(line);
}

// The supply and reference group of the placed symbols: present unless the
// next field begins with a flag's text.
void ReadSupplyGroup(std::wstring_view& line, CSituatieschemaObject& element) {
    // The test takes nothing, so on this path the flag is still there for the caller's next
    // TakeLeadingFlag. The fields are emptied because the same element may read line after line,
    // and would otherwise keep the group of the line before.
    if (BeginsWithFlag(line)) {
        element.supply.clear();
        element.secondSupply.clear();
        element.firstReference.clear();
        element.secondReference.clear();
        element.referenceFlag = false;
        return;
    }
    element.supply = TakeLineText(line);
    element.secondSupply = TakeLineText(line);
    element.firstReference = TakeLineText(line);
    element.secondReference = TakeLineText(line);
    element.referenceFlag = TakeLeadingFlag(line);
}

void WriteSupplyGroup(std::wstring& line, const CSituatieschemaObject& element) {
    AppendTexts(line, {&element.supply, &element.secondSupply, &element.firstReference, &element.secondReference});
    AppendFlag(line, element.referenceFlag);
}

// The oldest lines end with one more flag, which is taken and dropped.
void DropTrailingFlag(std::wstring_view& line) {
    // The reader has taken all its own flags by now, so a flag still standing here belongs to no
    // field. Left in place, it would stay in the caller's view.
    if (BeginsWithFlag(line)) {
        TakeLineField(line);
    }
}

// Compares whole names, and the first match wins. Unlike the lookups that answer an optional, it
// gives a kind for every name.
std::int32_t KindIn(std::wstring_view name, std::initializer_list<KindOfName> table, std::int32_t otherwise) {
    for (const auto& [type, kind] : table) {
        if (name == type) {
            return kind;
        }
    }
    return otherwise;
}

} // namespace

void Plug::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    socketCount = TakeLineNumber(line);
    name = TakeLineText(line);
    typeName = TakeLineText(line);
    mounting = TakeLineText(line);
    mountingHeight = TakeLineText(line);
    switchedBy = TakeLineText(line);
    outletType = TakeLineText(line);
    label = TakeLineText(line);
    ReadSupplyGroup(line, *this);
    earthed = TakeLeadingFlag(line);
    touchProtection = TakeLeadingFlag(line);
    builtInSwitch = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    builtInTransformer = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    // The kind depends on the outlet type and on four flags from the end of the line, so it can
    // only be chosen after they are read.
    kind = UpgradeKinds::PlugKind(outletType, builtInTransformer, earthed, touchProtection, builtInSwitch);
    TakeRunningNumber(counter);
}

// The supply group is written in every case: a plug read from a line without it gets four empty
// texts and a false.
void Plug::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendLineNumber(line, socketCount);
    AppendTexts(line, {&name, &typeName, &mounting, &mountingHeight, &switchedBy, &outletType, &label});
    WriteSupplyGroup(line, *this);
    // The flags follow the order in which ReadLine takes them, which is not the order of their
    // declaration in the class.
    for (bool flag :
         {earthed, touchProtection, builtInSwitch, waterproof, directSupply, builtInTransformer, switchedSupply}) {
        AppendFlag(line, flag);
    }
    line += L'\n';
}

void LightPoint::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    tubeCount = TakeLineNumber(line);
    typeName = TakeLineText(line);
    // Renamed before the kind is chosen, so such a line takes the connection-point branch below
    // and is written back under the new name.
    if (typeName == L"Gewoon") {
        typeName = L"Aansluitpunt";
    }
    switchedBy = TakeLineText(line);
    name = TakeLineText(line);
    label = TakeLineText(line);
    ReadSupplyGroup(line, *this);
    const bool connectionPoint = TakeLeadingFlag(line);
    const bool emergency = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    // Each flag counts for its own type alone: "Nood" read with true and then false becomes 421,
    // and WriteLine puts down false for both. For other types neither flag has a say.
    if (typeName == L"Aansluitpunt") {
        kind = connectionPoint ? 420 : 407;
    } else if (typeName == L"Nood") {
        kind = emergency ? 422 : 421;
    } else if (const std::optional<std::int32_t> named = UpgradeKinds::LightPointKindFromType(typeName)) {
        kind = *named;
    }
    TakeRunningNumber(counter);
}

void LightPoint::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendLineNumber(line, tubeCount);
    AppendTexts(line, {&typeName, &switchedBy, &name, &label});
    WriteSupplyGroup(line, *this);
    // One kind cannot be both values, so at most one of these two flags is true: 420 gives true
    // and false, 422 false and true, and 407 or 421 false twice.
    AppendFlag(line, kind == 420);
    AppendFlag(line, kind == 422);
    AppendFlag(line, waterproof);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    line += L'\n';
}

void Machine::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    applianceNumber = TakeLineNumber(line);
    typeName = TakeLineText(line);
    name = TakeLineText(line);
    supplyKind = TakeLineText(line);
    power = TakeLineText(line);
    switchedBy = TakeLineText(line);
    label = TakeLineText(line);
    ReadSupplyGroup(line, *this);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    SetTypeCodeFromName();
    TakeRunningNumber(counter);
}

void Machine::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendLineNumber(line, applianceNumber);
    AppendTexts(line, {&typeName, &name, &supplyKind, &power, &switchedBy, &label});
    WriteSupplyGroup(line, *this);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    line += L'\n';
}

void Machine::SetTypeCodeFromName() {
    kind = UpgradeKinds::ApplianceKind(typeName);
}

// All four coordinates must be equal, so an appliance moved by a single unit is no longer plugged
// in. Equal points are not enough either: the names must agree too.
bool Machine::IsPluggedInto(const CSituatieschemaObject& outlet) const {
    return supplyKind == L"Plug" && x1 == outlet.x1 && y1 == outlet.y1 && x2 == outlet.x2 && y2 == outlet.y2 &&
           name == outlet.name && outlet.kind != 523;
}

// Whole names are compared, upper and lower case included, so another spelling counts as unlisted.
// The thermostat fix-up uses the negation and detaches listed appliances only.
bool Machine::IsUnlistedAppliance() const {
    static constexpr std::array<std::wstring_view, 9> kListed{
        L"Wasmachine",       L"Droogkast",          L"Diepvriezer",  L"Microgolfoven", L"Pomp",
        L"Elektrische Oven", L"Elektrisch Fornuis", L"Afwasmachine", L"Koelkast",
    };
    for (std::wstring_view listed : kListed) {
        if (typeName == listed) {
            return false;
        }
    }
    return true;
}

void Telecom::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    typeName = TakeLineText(line);
    mountingHeight = TakeLineText(line);
    label = TakeLineText(line);
    // One kind serves for each telecom outlet, whatever its type name, so no table is asked.
    kind = 521;
    TakeRunningNumber(counter);
}

void Telecom::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendTexts(line, {&typeName, &mountingHeight, &label});
    line += L'\n';
}

// These values hold for an accessory that has read no line yet; ReadLine replaces both with the
// flags of the line.
Accessory::Accessory() {
    directSupply = false;
    switchedSupply = true;
}

void Accessory::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    typeName = TakeLineText(line);
    name = TakeLineText(line);
    label = TakeLineText(line);
    switchedBy = TakeLineText(line);
    accessoryText1 = TakeLineText(line);
    accessoryText2 = TakeLineText(line);
    // The third text may be missing by itself or together with the group below. When the fields
    // after the second text are true and false, this text stays empty, the next test sees the same
    // untouched flag and clears the group, and the two flags become directSupply = true and
    // switchedSupply = false.
    accessoryText3 = BeginsWithFlag(line) ? std::wstring() : TakeLineText(line);
    if (BeginsWithFlag(line)) {
        for (std::wstring* text : {&supply, &secondSupply, &firstReference, &secondReference, &accessoryText4,
                                   &accessoryText5, &accessoryText6, &accessoryText7}) {
            text->clear();
        }
        referenceFlag = false;
    } else {
        // ReadSupplyGroup does not fit here, since four more accessory texts stand between the
        // second reference and the reference flag.
        for (std::wstring* text : {&supply, &secondSupply, &firstReference, &secondReference, &accessoryText4,
                                   &accessoryText5, &accessoryText6, &accessoryText7}) {
            *text = TakeLineText(line);
        }
        referenceFlag = TakeLeadingFlag(line);
    }
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    SetTypeCodeFromName();
    // Done after the line is read, because the reading would fill the supply fields again. Of the
    // kinds SetTypeCodeFromName can give, only 524, 526 and 529 keep what the line says.
    if (kind == 534 || kind == 613 || kind == 531 || kind == 720 || kind == 723 || kind == 796) {
        ResetSupply(false);
    }
    TakeRunningNumber(counter);
}

void Accessory::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendTexts(line, {&typeName, &name, &label, &switchedBy, &accessoryText1, &accessoryText2, &accessoryText3,
                       &supply, &secondSupply, &firstReference, &secondReference, &accessoryText4, &accessoryText5,
                       &accessoryText6, &accessoryText7});
    AppendFlag(line, referenceFlag);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    line += L'\n';
}

void Accessory::SetTypeCodeFromName() {
    // Older than the shared accessory rules: an inverter is still an
    // accessory here, and the later accessory types do not exist yet.
    kind = KindIn(typeName,
                  {{L"Omvormer", 613},
                   {L"Deurbel", 524},
                   {L"Laadpaal", 723},
                   {L"Slot", 526},
                   {L"Klok", 529},
                   {L"Tellerkast", 534},
                   {L"Aardingsonderbreker", 720},
                   {L"Transfo", 796}},
                  531);
}

// Written by hand, so a field added to the class must be added here too. Assignment is defaulted
// and does take over directSupply. As no move constructor is generated, building an alarm from a
// temporary comes through here as well.
Alarm::Alarm(const Alarm& other) : CSituatieschemaObject(other) {
    alarmText1 = other.alarmText1;
    alarmText2 = other.alarmText2;
    alarmText3 = other.alarmText3;
    alarmText4 = other.alarmText4;
    alarmText5 = other.alarmText5;
    option = other.option;
    directSupply = false;
}

// The line carries no flags, neither here nor in WriteLine, so directSupply and switchedSupply are
// not set from it and no group has to be looked for.
void Alarm::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    typeName = TakeLineText(line);
    name = TakeLineText(line);
    label = TakeLineText(line);
    alarmText1 = TakeLineText(line);
    alarmText2 = TakeLineText(line);
    alarmText3 = TakeLineText(line);
    alarmText4 = TakeLineText(line);
    alarmText5 = TakeLineText(line);
    option = TakeLineText(line);
    // Has to follow the reading of the option, the last field, because the table may need it
    // beside the type name.
    SetTypeCodeFromName();
    TakeRunningNumber(counter);
}

void Alarm::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendTexts(line,
                {&typeName, &name, &label, &alarmText1, &alarmText2, &alarmText3, &alarmText4, &alarmText5, &option});
    line += L'\n';
}

void Alarm::SetTypeCodeFromName() {
    if (const std::optional<std::int32_t> named = UpgradeKinds::AlarmKind(typeName, option)) {
        kind = *named;
    }
}

} // namespace TranslateTo11Data

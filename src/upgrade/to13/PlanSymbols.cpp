/*
 * Turns the version-11 text lines of plan symbols into objects and writes those objects as
 * version-13 lines, field by field, so the order of the calls is the file layout itself. Each
 * reader consumes its fields from the front of the line, derives the kind from what it has just
 * read and then takes an element id with the running counter; telecom outlets instead take over an
 * object that has already been read. Supply texts and supply flags are read but not written, since
 * they only serve the fix-ups between reading and writing. In the other direction, the
 * `switchedBy` list of outlets, light points and appliances is written but filled by no reader
 * here.
 */
#include "upgrade/to13/PlanSymbols.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"
#include "upgrade/to11/PlanSymbols.h"

#include <optional>

namespace TranslateTo12Data {
namespace {

// The reader chooses these two kinds from flags, and the writer turns them back into flags, so
// both sides must use the same numbers.
constexpr std::int32_t kConnectionPointWithSwitch = 420;
constexpr std::int32_t kEmergencyOnSafetyCircuit = 422;

void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

// The order inside the braces is the field order. Pointers spare a copy of each string, and the
// strings need to live only as long as the call.
void AppendTexts(std::wstring& line, std::initializer_list<const std::wstring*> texts) {
    for (const std::wstring* text : texts) {
        AppendLineText(line, *text);
    }
}

// Each call shortens the line, so the four reads stand as separate statements in the order x1, y1,
// x2, y2.
void TakeCoordinates(std::wstring_view& line, CQuorvantelixDraw& element) {
    element.x1 = TakeLineNumber(line);
    element.y1 = TakeLineNumber(line);
    element.x2 = TakeLineNumber(line);
    element.y2 = TakeLineNumber(line);
}

void AppendCoordinates(std::wstring& line, const CQuorvantelixDraw& element) {
    AppendLineNumber(line, element.x1);
    AppendLineNumber(line, element.y1);
    AppendLineNumber(line, element.x2);
    AppendLineNumber(line, element.y2);
}

// The supply block of the version-11 lines: the transformer's label and
// option, the kWh meter's label and linked name, and whether a kWh meter
// measures the element.
void TakeSupplyTexts(std::wstring_view& line, CSituatieschemaObject& element) {
    TakeText(line, element.supply);
    TakeText(line, element.secondSupply);
    TakeText(line, element.firstReference);
    TakeText(line, element.secondReference);
    element.referenceFlag = TakeLeadingFlag(line);
}

} // namespace

void Plug::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TakeCoordinates(line, *this);
    socketCount = TakeLineNumber(line);
    TakeText(line, name);
    TakeText(line, typeName);
    TakeText(line, mounting);
    TakeText(line, mountingHeight);
    // The field is taken and dropped; without this call every later field would be read one place
    // too early.
    TakeLineField(line);
    TakeText(line, plugType);
    TakeText(line, label);
    TakeSupplyTexts(line, *this);
    earthed = TakeLeadingFlag(line);
    touchProtection = TakeLeadingFlag(line);
    builtInSwitch = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    builtInTransformer = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    // Needs the plug type and four of the flags, so it can only follow the last flag it uses.
    kind = UpgradeKinds::PlugKind(plugType, builtInTransformer, earthed, touchProtection, builtInSwitch);
    TakeElementId(counter);
}

void Plug::WriteLine(std::wstring& line) const {
    AppendCoordinates(line, *this);
    AppendLineNumber(line, socketCount);
    AppendLineNumber(line, elementId);
    // `switchedBy` is empty after reading and holds the switching chain once the fix-ups have run.
    AppendTexts(line, {&name, &typeName, &mounting, &mountingHeight, &plugType, &label, &switchedBy});
    AppendFlag(line, earthed);
    AppendFlag(line, touchProtection);
    AppendFlag(line, builtInSwitch);
    AppendFlag(line, waterproof);
    // The six places must be filled even though nothing is known for them, because the transformer
    // flag has to be the 24th field.
    for (int i = 0; i < 6; ++i) {
        AppendFlag(line, false);
    }
    AppendFlag(line, builtInTransformer);
    line += L'\n';
}

void LightPoint::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TakeCoordinates(line, *this);
    tubeCount = TakeLineNumber(line);
    TakeText(line, typeName);
    TakeLineField(line);
    TakeText(line, name);
    TakeText(line, label);
    TakeSupplyTexts(line, *this);
    // These two flags are local: they live on only through the kind chosen below, from which the
    // writer recovers them.
    const bool builtInSwitch = TakeLeadingFlag(line);
    const bool safetyCircuit = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    if (typeName == L"Aansluitpunt") {
        kind = builtInSwitch ? kConnectionPointWithSwitch : 407;
    } else if (typeName == L"Nood") {
        kind = safetyCircuit ? kEmergencyOnSafetyCircuit : 421;
    } else if (const std::optional<std::int32_t> named = UpgradeKinds::LightPointKindFromType(typeName)) {
        // Reached only when the table knows the type; otherwise `kind` is left as it was.
        kind = *named;
    }
    TakeElementId(counter);
}

void LightPoint::WriteLine(std::wstring& line) const {
    AppendCoordinates(line, *this);
    AppendLineNumber(line, tubeCount);
    AppendLineNumber(line, elementId);
    AppendTexts(line, {&typeName, &name, &label, &switchedBy});
    // An "Aansluitpunt" read with its switch flag set has kind 420 and writes "true;false;" here;
    // with the flag clear it has kind 407 and writes "false;false;".
    AppendFlag(line, kind == kConnectionPointWithSwitch);
    AppendFlag(line, kind == kEmergencyOnSafetyCircuit);
    for (int i = 0; i < 5; ++i) {
        AppendFlag(line, false);
    }
    AppendFlag(line, waterproof);
    line += L'\n';
}

void Machine::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TakeCoordinates(line, *this);
    applianceNumber = TakeLineNumber(line);
    TakeText(line, typeName);
    TakeText(line, name);
    TakeText(line, supplyKind);
    TakeText(line, power);
    TakeLineField(line);
    TakeText(line, label);
    TakeSupplyTexts(line, *this);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    // Depends on the type name read above.
    SetTypeCodeFromName();
    TakeElementId(counter);
}

void Machine::WriteLine(std::wstring& line) const {
    AppendCoordinates(line, *this);
    AppendLineNumber(line, applianceNumber);
    AppendLineNumber(line, elementId);
    AppendTexts(line, {&typeName, &name, &power, &label, &switchedBy});
    line += L'\n';
}

void Machine::SetTypeCodeFromName() {
    // Assigns whatever the table returns, with no test for a missing kind, unlike light points and
    // alarm devices.
    kind = UpgradeKinds::ApplianceKind(typeName);
}

void Telecom::TakeFrom(const TranslateTo11Data::Telecom& outlet) {
    x1 = outlet.x1;
    y1 = outlet.y1;
    x2 = outlet.x2;
    y2 = outlet.y2;
    kind = outlet.kind;
    typeName = outlet.typeName;
    mountingHeight = outlet.mountingHeight;
    label = outlet.label;
    // No counter is used here: the running number given by the other reader becomes the id that is
    // written.
    elementId = outlet.runningNumber;
}

void Telecom::WriteLine(std::wstring& line) const {
    // Puts out the five leading numbers, the coordinates and the id, so that the three texts make
    // up the eight fields.
    AppendBaseNumbers(line);
    AppendTexts(line, {&typeName, &mountingHeight, &label});
    line += L'\n';
}

void Alarm::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TakeCoordinates(line, *this);
    TakeText(line, typeName);
    TakeText(line, name);
    TakeText(line, label);
    TakeText(line, manufacturer);
    TakeText(line, model);
    TakeText(line, cableType);
    TakeText(line, expiryOrLevel);
    TakeText(line, address);
    TakeText(line, option);
    // Looks at both the type name and the option, the last text of the line, so it has to follow
    // all the reads.
    SetTypeCodeFromName();
    TakeElementId(counter);
}

void Alarm::WriteLine(std::wstring& line) const {
    AppendBaseNumbers(line);
    AppendTexts(line, {&typeName, &name, &label, &manufacturer, &model, &cableType, &expiryOrLevel, &address, &option,
                       &connectedInverter, &wireSection, &batteryPower});
    line += L'\n';
}

void Alarm::SetTypeCodeFromName() {
    // Without a match the kind is not touched, so a caller must not take the call as proof that a
    // kind was set.
    if (const std::optional<std::int32_t> chosen = UpgradeKinds::AlarmKind(typeName, option)) {
        kind = *chosen;
    }
}

} // namespace TranslateTo12Data

/*
 * Turns a version-11 accessory line into an element with a kind and an id, writes the shorter
 * version-13 line, and sets up supply accessories that are not read from a line. Reading derives
 * the kind from the type name, while the two set-up methods assign it directly. All three take an
 * id from the caller's counter, so the order of the calls decides the numbering.
 */
#include "upgrade/to13/Accessory.h"

#include "model/ElementLine.h"

#include <array>

namespace TranslateTo12Data {
namespace {

struct TypeKind {
    std::wstring_view type;
    std::int32_t kind;
};

constexpr std::array<TypeKind, 7> kAccessoryKinds{{
    {L"Deurbel", 524},
    {L"Laadpaal", 723},
    {L"Slot", 526},
    {L"Klok", 529},
    {L"Tellerkast", 534},
    {L"Aardingsonderbreker", 720},
    {L"Transfo", 796},
}};
constexpr std::int32_t kGeneralAccessory = 531;
constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kMeterCabinet = 534;
constexpr std::wstring_view kMeterCabinetLabel = L"Tellerkast";

// Supply accessories stand on no plan.
void Unplace(CQuorvantelixDraw& element) {
    element.x1 = -1;
    element.y1 = -1;
    element.x2 = -1;
    element.y2 = -1;
}

} // namespace

void Accessory::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    TakeText(line, typeName);
    TakeText(line, name);
    TakeText(line, label);
    TakeLineField(line);
    TakeText(line, controller);
    TakeText(line, power);
    TakeText(line, phases);
    TakeText(line, supply);
    TakeText(line, secondSupply);
    TakeText(line, firstReference);
    TakeText(line, secondReference);
    TakeText(line, accessoryText4);
    TakeText(line, accessoryText5);
    TakeText(line, accessoryText6);
    TakeText(line, accessoryText7);
    referenceFlag = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    SetKindFromType();
    TakeElementId(counter);
    // The old line has no field for the option, so a value left from earlier use of this object is
    // removed.
    option.clear();
}

void Accessory::WriteLine(std::wstring& line) const {
    AppendBaseNumbers(line);
    for (const std::wstring* text :
         {&typeName, &name, &label, &controller, &power, &phases, &option, &linkedName, &switchedBy}) {
        AppendLineText(line, *text);
    }
    line += L'\n';
}

void Accessory::SetKindFromType() {
    // Set first, so that a type without a row, such as "kWh Teller", ends as 531.
    kind = kGeneralAccessory;
    for (const TypeKind& row : kAccessoryKinds) {
        if (row.type == typeName) {
            kind = row.kind;
            return;
        }
    }
}

void Accessory::InitTransformer(const std::wstring& newLabel, const std::wstring& newOption, std::int32_t& counter) {
    Unplace(*this);
    typeName = L"Transfo";
    kind = kTransformer;
    label = newLabel;
    option = newOption;
    linkedName.clear();
    TakeElementId(counter);
}

// The kind is assigned directly because SetKindFromType has no row for "kWh Teller" and would give
// 531 instead of 534. Texts not set here, such as the controller, keep what the object held.
void Accessory::InitMeterCabinet(const std::wstring& newLabel, const std::wstring& newLinkedName,
                                 std::int32_t& counter) {
    Unplace(*this);
    typeName = newLabel == kMeterCabinetLabel ? L"Tellerkast" : L"kWh Teller";
    kind = kMeterCabinet;
    label = newLabel;
    linkedName = newLinkedName;
    option.clear();
    TakeElementId(counter);
}

} // namespace TranslateTo12Data

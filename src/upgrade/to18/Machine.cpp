/*
 * Turns one fixed-appliance line into fields and back. The line holds no kind: ReadLine derives it
 * from the type name, and WriteLine leaves it out. Reading and writing share one field order,
 * except that the junction path is only written.
 */
#include "upgrade/to18/Machine.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

Machine::Machine(const Machine& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

// The copy constructor relies on this for every value, so a new field belongs here as well.
void Machine::CopyValuesFrom(const Machine& other) {
    power_ = other.power_;
    applianceNumber_ = other.applianceNumber_;
    CSituatieschemaObject::CopyValues(other);
}

void Machine::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, applianceNumber_);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, power_);
    AppendLineText(line, GetLabel());
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, GetJunctionPath());
    line += L'\n';
}

void Machine::ReadLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    applianceNumber_ = TakeLineNumber(text);
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    power_.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    // The kind is taken from the name as it stood in the line, before the rename below, and is not
    // worked out again afterwards.
    UpdateKindFromType();
    // Only this exact name is replaced; WriteLine then puts "Algemeen Toestel" in the line. Every
    // other name passes through as read.
    if (GetTypeName() == L"Vast Toestel (Algemeen)") {
        SetTypeName(L"Algemeen Toestel");
    }
}

void Machine::UpdateKindFromType() {
    SetKindId(UpgradeKinds::ApplianceKind(GetTypeName()));
}

} // namespace TranslateTo18

/*
 * Turns one line of text into an appliance record and back. ReadLine takes the fields off the
 * front of the caller's view in the same order in which WriteLine puts them down, so a change to
 * one needs the same change in the other. The kind is not on the line and is worked out after
 * reading.
 */
#include "upgrade/to26/Machine.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo26 {

Machine::Machine(const Machine& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

Machine& Machine::operator=(const Machine& other) {
    CopyValuesFrom(other);
    return *this;
}

void Machine::CopyValuesFrom(const Machine& other) {
    // A self-copy has nothing to do and leaves before any field or the base is touched.
    if (&other == this) {
        return;
    }
    power_ = other.power_;
    applianceNumber_ = other.applianceNumber_;
    CopyFrom(other);
}

void Machine::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, applianceNumber_,
                             colour_, id_);
    for (const std::wstring* text :
         {&GetTypeName(), &GetCircuitName(), &power_, &GetLabel(), &GetSwitchedBy(), &GetJunctionPath()}) {
        line += *text;
        line += L';';
    }
    line += L'\n';
}

void Machine::ReadLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2});
    applianceNumber_ = TakeLineNumber(line);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineNumber(line));
    SetTypeName(TakeLineField(line));
    SetCircuitName(TakeLineField(line));
    power_.assign(TakeLineField(line));
    SetLabel(TakeLineField(line));
    SetSwitchedBy(TakeLineField(line));
    SetJunctionPath(TakeLineField(line));
    // Comes after SetTypeName because the kind is looked up from the type name just read.
    SetKindId(UpgradeKinds::ApplianceKind(GetTypeName()));
}

} // namespace TranslateTo26

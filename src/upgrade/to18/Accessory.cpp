/*
 * Converts an accessory from its version-16 line to its version-18 line and derives its kind on
 * the way. ReadLine takes 15 fields by position and then sets the kind; WriteLine puts out the
 * same 15 in the same order and adds the junction path as the sixteenth. The kind itself is not
 * written, so it serves only code that works on the object in between.
 */
#include "upgrade/to18/Accessory.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

// The base starts out default-built and gets its values through CopyAccessoryValues. A new member
// needs a line there, or copies lose it.
Accessory::Accessory(const Accessory& other) : CSituatieschemaObject() {
    CopyAccessoryValues(other);
}

void Accessory::CopyAccessoryValues(const Accessory& other) {
    controller_ = other.controller_;
    phases_ = other.phases_;
    option_ = other.option_;
    power_ = other.power_;
    linkedName_ = other.linkedName_;
    CSituatieschemaObject::CopyValues(other);
}

void Accessory::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, GetLabel());
    AppendLineText(line, controller_);
    AppendLineText(line, power_);
    AppendLineText(line, phases_);
    AppendLineText(line, option_);
    AppendLineText(line, linkedName_);
    AppendLineText(line, GetSwitchedBy());
    // ReadLine does not set this path; it goes out as the object holds it at the time of writing.
    AppendLineText(line, GetJunctionPath());
    line += L'\n';
}

void Accessory::ReadLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    controller_.assign(TakeLineField(text));
    power_.assign(TakeLineField(text));
    phases_.assign(TakeLineField(text));
    option_.assign(TakeLineField(text));
    linkedName_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    // Must follow the type name and the option, since the lookup uses both.
    SetTypeCodeFromName();
}

void Accessory::SetTypeCodeFromName() {
    // Without a match the kind stays as it was, which for an object reused over several lines is
    // the kind of the line before.
    if (std::optional<std::int32_t> kind = UpgradeKinds::AccessoryKind(GetTypeName(), option_)) {
        SetKindId(*kind);
    }
}

} // namespace TranslateTo18

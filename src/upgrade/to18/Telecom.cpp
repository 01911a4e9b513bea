/*
 * Turns a telecom outlet's nine-field line into a record and back. Reading and writing must take
 * the fields in the same order, because position alone tells them apart.
 */
#include "upgrade/to18/Telecom.h"

#include "model/ElementLine.h"

namespace TranslateTo18 {

Telecom::Telecom() {
    SetKindId(kTelecomKind);
}

// Delegating to the default constructor sets the telecom kind before the values of the source are
// copied over.
Telecom::Telecom(const Telecom& other) : Telecom() {
    CopyValuesFrom(other);
}

void Telecom::CopyValuesFrom(const Telecom& other) {
    label_ = other.label_;
    mountingHeight_ = other.mountingHeight_;
    CQuorvantelixDraw::CopyValues(other);
}

void Telecom::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, mountingHeight_);
    AppendLineText(line, label_);
    line += L'\n';
}

void Telecom::ReadLine(std::wstring_view& text) {
    // Each call takes its number off the front of the text, so these statements must stay in line
    // order.
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    mountingHeight_.assign(TakeLineField(text));
    label_.assign(TakeLineField(text));
}

} // namespace TranslateTo18

/*
 * Holds one telecom outlet and converts it from and to a line of nine semicolon-ended fields,
 * which ReadLine and WriteLine handle in the same order.
 */
#include "upgrade/to26/Telecom.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

namespace TranslateTo26 {

Telecom::Telecom() {
    // The line carries no kind, so it is set here.
    SetKindId(kKind);
}

Telecom::Telecom(const Telecom& other) : CQuorvantelixDraw() {
    CopyValuesFrom(other);
}

Telecom& Telecom::operator=(const Telecom& other) {
    CopyValuesFrom(other);
    return *this;
}

void Telecom::CopyValuesFrom(const Telecom& other) {
    if (&other == this) {
        return;
    }
    label_ = other.label_;
    mountingHeight_ = other.mountingHeight_;
    CopyDrawAttributes(other);
}

void Telecom::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, colour_, id_);
    for (const std::wstring* text : {&GetTypeName(), &mountingHeight_}) {
        line += *text;
        line += L';';
    }
    line += label_;
    line += L";\n";
}

void Telecom::ReadLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    // The four numbers are read into locals first because the order in which a call's arguments
    // are evaluated is unspecified, and the corners could otherwise be swapped.
    SetPoints({x1, y1}, {x2, y2});
    SetColour(TakeLineNumber(line));
    SetId(TakeLineNumber(line));
    SetTypeName(TakeLineField(line));
    mountingHeight_.assign(TakeLineField(line));
    label_.assign(TakeLineField(line));
}

} // namespace TranslateTo26

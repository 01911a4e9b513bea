/*
 * Converts an alarm device from its version-16 line to its version-18 line and sets its kind while
 * reading. The nine texts are read and written in array order, so an index in texts_ is also a
 * position in the line. Reading takes 18 fields and writing puts out 20, the last two coming from
 * the object and not from the line read.
 */
#include "upgrade/to18/Alarm.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

Alarm::Alarm(const Alarm& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

void Alarm::CopyValuesFrom(const Alarm& other) {
    texts_ = other.texts_;
    CSituatieschemaObject::CopyValues(other);
}

void Alarm::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, GetLabel());
    for (const std::wstring& text : texts_) {
        AppendLineText(line, text);
    }
    // The junction path comes before the switched-by text here, the reverse of the accessory's
    // line.
    AppendLineText(line, GetJunctionPath());
    AppendLineText(line, GetSwitchedBy());
    line += L'\n';
}

void Alarm::ReadLine(std::wstring_view& text) {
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
    for (std::wstring& alarmText : texts_) {
        alarmText.assign(TakeLineField(text));
    }
    // Runs after the loop, which fills the option, and before the renaming, so that the lookup
    // gets the type name as it stood in the line.
    UpdateKindFromType();
    if (GetTypeName() == L"Component (Algemeen)") {
        // The kind is not looked up again; a later UpdateKindFromType would search under this new
        // name.
        SetTypeName(L"Algemeen Alarm");
    }
}

void Alarm::UpdateKindFromType() {
    if (std::optional<std::int32_t> kind = UpgradeKinds::AlarmKind(GetTypeName(), GetOption())) {
        SetKindId(*kind);
    }
}

} // namespace TranslateTo18

/*
 * Converts one alarm-system record between its semicolon-separated line and its fields. Both
 * ReadLine overloads go through Read, which takes fields strictly by position, derives the kind
 * from type name and option, and may then move the fourth text into the serial number. WriteLine
 * uses the same order with the serial number last, so both field lists have to change together.
 */
#include "upgrade/to26/Alarm.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo26 {

namespace {

// The kinds whose serial number the older program kept in the fourth text:
// alarm and fire control panels, repeater panels, batteries and every type
// outside the table.
bool KeptSerialInFourthText(std::int32_t kind) {
    return kind == 746 || kind == 747 || kind == 755 || kind == 759 || kind == 760;
}

} // namespace

Alarm::Alarm(const Alarm& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

Alarm& Alarm::operator=(const Alarm& other) {
    CopyValuesFrom(other);
    return *this;
}

// Copy constructor and assignment both rest on this list, so a field added to the class but not
// here is lost in copies.
void Alarm::CopyValuesFrom(const Alarm& other) {
    if (&other == this) {
        return;
    }
    manufacturer_ = other.manufacturer_;
    model_ = other.model_;
    cableType_ = other.cableType_;
    expiryOrLevel_ = other.expiryOrLevel_;
    address_ = other.address_;
    option_ = other.option_;
    connectedInverter_ = other.connectedInverter_;
    wireSection_ = other.wireSection_;
    batteryPower_ = other.batteryPower_;
    CopyFrom(other);
}

void Alarm::WriteLine(std::wstring& line) const {
    // The kind is not written, since Read derives it again from the type name and option.
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, colour_, id_);
    for (const std::wstring* text : {&GetTypeName(), &GetCircuitName(), &GetLabel(), &manufacturer_, &model_,
                                     &cableType_, &expiryOrLevel_, &address_, &option_, &connectedInverter_,
                                     &wireSection_, &batteryPower_, &GetJunctionPath(), &GetSwitchedBy()}) {
        line += *text;
        line += L';';
    }
    line += GetSerialNumber();
    line += L";\n";
}

void Alarm::ReadLine(std::wstring_view& line) {
    Read(line, nullptr);
}

void Alarm::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

void Alarm::Read(std::wstring_view& text, const SectionText* section) {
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
    for (std::wstring* field : {&manufacturer_, &model_, &cableType_, &expiryOrLevel_, &address_, &option_,
                                &connectedInverter_, &wireSection_, &batteryPower_}) {
        field->assign(TakeLineField(text));
    }
    SetJunctionPath(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    // The rest is tested first because text may run on into the next record, whose first field
    // would otherwise be taken. The empty view also clears a serial number left by an earlier
    // read.
    SetSerialNumber(RestOfLine(section, text).empty() ? std::wstring_view() : TakeLineField(text));
    UpdateKindFromType();
    // Needs the kind set just above. For kind 747 with fourth text "AB12" and no serial number,
    // the serial number becomes "AB12" and the fourth text empty.
    if (GetSerialNumber().empty() && !expiryOrLevel_.empty() && KeptSerialInFourthText(GetKindId())) {
        SetSerialNumber(expiryOrLevel_);
        expiryOrLevel_.clear();
    }
}

void Alarm::UpdateKindFromType() {
    if (std::optional<std::int32_t> kind = UpgradeKinds::AlarmKind(GetTypeName(), option_)) {
        SetKindId(*kind);
    }
}

} // namespace TranslateTo26

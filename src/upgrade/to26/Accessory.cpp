/*
 * Reads and writes an accessory's line of 19 fields and keeps its kind in step with its type and
 * option. Both ReadLine overloads go through Read, which fills the fields, works out the kind and
 * then drops a switch reference that does not fit. Copying takes the accessory's own fields first
 * and then the base's.
 */
#include "upgrade/to26/Accessory.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo26 {

namespace {

constexpr std::int32_t kTransformerKind = 796;
constexpr std::int32_t kMeterKind = 534;

} // namespace

Accessory::Accessory(const Accessory& other) : CSituatieschemaObject() {
    CopyAccessoryFrom(other);
}

Accessory& Accessory::operator=(const Accessory& other) {
    CopyAccessoryFrom(other);
    return *this;
}

void Accessory::CopyAccessoryFrom(const Accessory& other) {
    // Assigning a record to itself leaves it untouched.
    if (&other == this) {
        return;
    }
    controller_ = other.controller_;
    phases_ = other.phases_;
    option_ = other.option_;
    power_ = other.power_;
    linkedName_ = other.linkedName_;
    CopyFrom(other);
}

void Accessory::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, colour_, id_);
    // Power comes before phases and option here; Read takes them in this same order.
    for (const std::wstring* text :
         {&GetTypeName(), &GetCircuitName(), &GetLabel(), &controller_, &power_, &phases_, &option_, &linkedName_,
          &GetSwitchedBy(), &GetJunctionPath(), &GetSerialNumber(), &GetManufacturer()}) {
        line += *text;
        line += L';';
    }
    line += GetModel();
    line += L";\n";
}

void Accessory::ReadLine(std::wstring_view& line) {
    // Without a section, Read passes a null pointer on to RestOfLine.
    Read(line, nullptr);
}

void Accessory::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

void Accessory::Read(std::wstring_view& text, const SectionText* section) {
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
    SetJunctionPath(TakeLineField(text));
    // The last three fields may be missing. This can only be judged once the junction path has
    // been taken, and the else branch empties them so that a reused record keeps no old values.
    if (!RestOfLine(section, text).empty()) {
        SetSerialNumber(TakeLineField(text));
        SetManufacturer(TakeLineField(text));
        SetModel(TakeLineField(text));
    } else {
        SetSerialNumber(L"");
        SetManufacturer(L"");
        SetModel(L"");
    }
    // Needs the type name and option read above, and must run before the check below, which looks
    // at the kind.
    UpdateKindFromType();
    // An accessory without a circuit loses its switch reference unless its kind is one of the two
    // exceptions: with an empty circuit and "S1", kind 796 keeps "S1" and kind 500 ends up with an
    // empty text.
    if (GetCircuitName().empty() && !GetSwitchedBy().empty() && GetKindId() != kTransformerKind &&
        GetKindId() != kMeterKind) {
        SetSwitchedBy(L"");
    }
}

void Accessory::UpdateKindFromType() {
    // When the rules give no kind for this type and option, the record keeps the one it had.
    if (std::optional<std::int32_t> kind = UpgradeKinds::AccessoryKind(GetTypeName(), option_)) {
        SetKindId(*kind);
    }
}

} // namespace TranslateTo26

/*
 * Turns one inverter line, with its variable number of PV strings, into fields and back. No string
 * count is stored in the line: the strings follow the fixed fields in groups of eleven texts, and
 * the earthed flag after them marks their end. ReadLine appends the groups to the list and records
 * whether that end was found. The inverter type decides the kind, so changes to it go through
 * SetInverterType. The type name is not in the line and stays as the constructor set it.
 */
#include "upgrade/to18/Omvormer.h"

#include "model/ElementLine.h"

#include <utility>

namespace TranslateTo18 {

namespace {

// The earthed flag that ends an inverter's strings.
bool AtEarthedField(std::wstring_view text) {
    // ReadLine asks this only where a new string record could start, so the texts inside a record
    // are not tested.
    return text.starts_with(L"true") || text.starts_with(L"false");
}

} // namespace

Omvormer::Omvormer() {
    SetTypeName(L"Omvormer");
    SetInverterType(L"Omvormer");
}

Omvormer::Omvormer(const Omvormer& other) : CSituatieschemaObject() {
    CopyFrom(other);
}

// The string list is replaced as a whole here, while ReadLine adds to the one already present.
void Omvormer::CopyFrom(const Omvormer& other) {
    peakPower_ = other.peakPower_;
    serialNumber_ = other.serialNumber_;
    manufacturer_ = other.manufacturer_;
    model_ = other.model_;
    earthed_ = other.earthed_;
    earthingSection_ = other.earthingSection_;
    earthingCableType_ = other.earthingCableType_;
    SetInverterType(other.inverterType_);
    strings_ = other.strings_;
    stringsEnded_ = other.stringsEnded_;
    CSituatieschemaObject::CopyValues(other);
}

void Omvormer::SetInverterType(std::wstring_view type) {
    inverterType_.assign(type);
    // The match is exact and case-sensitive: "Omvormer" gives 613, while "omvormer" or an empty
    // type gives 836.
    SetKindId(type == L"Omvormer" ? kInverterKind : kOtherInverterKind);
}

const PvStringRecord* Omvormer::GetString(std::int32_t n) const {
    if (n < 1 || n > GetStringCount()) {
        return nullptr;
    }
    // Numbers start at 1 and the vector at 0: with three strings, 1 gives index 0, 3 gives index
    // 2, and 0 or 4 gives null. The pointer is only good until the list changes, since adding a
    // string may move the records.
    return &strings_[static_cast<std::size_t>(n - 1)];
}

PvStringRecord* Omvormer::GetString(std::int32_t n) {
    // This reuses the range check of the const version. Casting the const away is valid because
    // this overload is only called on a non-const inverter.
    return const_cast<PvStringRecord*>(static_cast<const Omvormer&>(*this).GetString(n));
}

std::wstring Omvormer::Member(std::int32_t n, StringMember member) const {
    const PvStringRecord* record = GetString(n);
    // An empty result can mean an empty text or a number outside the list; GetString tells the two
    // apart.
    return record ? record->*member : std::wstring();
}

void Omvormer::SetMember(std::int32_t n, StringMember member, const std::wstring& text) {
    if (PvStringRecord* record = GetString(n)) {
        record->*member = text;
    }
}

void Omvormer::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, GetLabel());
    AppendLineText(line, peakPower_);
    AppendLineText(line, serialNumber_);
    AppendLineText(line, manufacturer_);
    AppendLineText(line, model_);
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, earthingSection_);
    AppendLineText(line, earthingCableType_);
    AppendLineText(line, inverterType_);
    AppendLineText(line, GetJunctionPath());
    for (const PvStringRecord& record : strings_) {
        // The order of these eleven texts is the file's, not that of the struct, where the panel
        // manufacturer and model come second and third. ReadLine takes them in the same order, so
        // a change must be made in both.
        AppendLineText(line, record.distance);
        AppendLineText(line, record.cableSection);
        AppendLineText(line, record.cableType);
        AppendLineText(line, record.panelCount);
        AppendLineText(line, record.panelPower);
        AppendLineText(line, record.label);
        AppendLineText(line, record.earthed);
        AppendLineText(line, record.panelManufacturer);
        AppendLineText(line, record.panelModel);
        AppendLineText(line, record.earthingSection);
        AppendLineText(line, record.earthingCableType);
    }
    // The flag has to come last, because it is what tells a reader that no further string follows.
    line += earthed_ ? L"true;\n" : L"false;\n";
}

void Omvormer::ReadLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    peakPower_.assign(TakeLineField(text));
    serialNumber_.assign(TakeLineField(text));
    manufacturer_.assign(TakeLineField(text));
    model_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    earthingSection_.assign(TakeLineField(text));
    earthingCableType_.assign(TakeLineField(text));
    SetInverterType(TakeLineField(text));
    // The strings end at the earthed flag. A text used up before it would
    // give empty strings without end: the strings stop there and the line
    // counts as damaged.
    stringsEnded_ = true;
    // Each pass takes one record. With two strings, 22 texts are taken in two passes and the third
    // test meets the flag; with none, the flag is met at once and the list is left as it was.
    while (!AtEarthedField(text)) {
        if (text.find(L';') == std::wstring_view::npos) {
            stringsEnded_ = false;
            break;
        }
        // The record's defaults, such as "Solar" and "Ja", do not survive here: all eleven texts
        // are overwritten, also by empty ones.
        PvStringRecord record;
        record.distance = TakeLineText(text);
        record.cableSection = TakeLineText(text);
        record.cableType = TakeLineText(text);
        record.panelCount = TakeLineText(text);
        record.panelPower = TakeLineText(text);
        record.label = TakeLineText(text);
        record.earthed = TakeLineText(text);
        record.panelManufacturer = TakeLineText(text);
        record.panelModel = TakeLineText(text);
        record.earthingSection = TakeLineText(text);
        record.earthingCableType = TakeLineText(text);
        strings_.push_back(std::move(record));
    }
    // This also runs after a break, so a damaged line is known by StringsEnded and not by the
    // earthed value.
    earthed_ = TakeLeadingFlag(text);
}

} // namespace TranslateTo18

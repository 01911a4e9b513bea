// The inverter's data: its fields and PV strings, their setters, copying and
// the element line.
#include "model/Omvormer.h"

#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <array>
#include <utility>

namespace {

// Keeps an inverter's own fields together with a growing list of PV strings, and writes and reads
// both as one element line. Callers number the strings from 1, and every access by number goes
// through one bounds check, so a wrong number reads as empty text and writes nothing. Changes
// record the inverter first, except while copying, which suspends recording. The inverter type
// decides the kind, and the line stores no string count: the closing earthed flag marks where the
// strings end.
constexpr std::wstring_view kPlainInverter = L"Omvormer";
constexpr std::int32_t kInverterKind = 613;
constexpr std::int32_t kRectifierInverterKind = 836;

// A string's fields in the order of the element line (not the record's).
constexpr std::array<std::wstring PvStringRecord::*, 11> kLineFields{
    &PvStringRecord::distance,        &PvStringRecord::cableSection,      &PvStringRecord::cableType,
    &PvStringRecord::panelCount,      &PvStringRecord::panelPower,        &PvStringRecord::label,
    &PvStringRecord::earthed,         &PvStringRecord::manufacturer,      &PvStringRecord::model,
    &PvStringRecord::earthingSection, &PvStringRecord::earthingCableType,
};

// Looks at the beginning of the text without consuming it, so the flag is still there for ReadLine
// to take after its loop.
bool StartsWithFlag(std::wstring_view rest) {
    return rest.starts_with(L"true") || rest.starts_with(L"false");
}

} // namespace

// Both texts start as the plain inverter; setting the inverter type also sets the kind to 613, so
// a new inverter has a kind before it is placed or read.
Omvormer::Omvormer() {
    SetTypeName(std::wstring(kPlainInverter), false);
    SetInverterType(std::wstring(kPlainInverter), false);
}

// The base starts at its defaults because CopyFrom, called next, copies the base part too.
Omvormer::Omvormer(const Omvormer& source) : CSituatieschemaObject() {
    CopyFrom(source);
}

Omvormer& Omvormer::operator=(const Omvormer& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Omvormer::~Omvormer() = default;

void Omvormer::CopyFrom(const Omvormer& source) {
    // Taken first: the source may be this inverter.
    std::vector<PvStringRecord> strings = source.pvStrings_;
    // Covers everything down to the end of the method, the base copy included; the setters below
    // would otherwise each record a step.
    const UndoRecordingSuspension suspension;
    SetPeakPower(source.peakPower_);
    SetEarthed(source.earthed_);
    SetEarthingSection(source.earthingSection_);
    SetEarthingCableType(source.earthingCableType_);
    // No rebuild is asked for here, as the base fields are still the old ones until the last call.
    SetInverterType(source.inverterType_, false);
    // Every field of every string is the source's, and a copy records nothing.
    pvStrings_ = std::move(strings);
    CSituatieschemaObject::CopyFrom(source);
}

void Omvormer::SetPeakPower(std::wstring_view peakPower) {
    RecordedAssign(*this, peakPower_, peakPower);
}

void Omvormer::SetEarthingSection(std::wstring_view earthingSection) {
    RecordedAssign(*this, earthingSection_, earthingSection);
}

void Omvormer::SetEarthingCableType(std::wstring_view earthingCableType) {
    RecordedAssign(*this, earthingCableType_, earthingCableType);
}

void Omvormer::SetEarthed(bool earthed) {
    RecordedAssign(*this, earthed_, earthed);
}

// The kind follows the stored text on every call. Only exactly "Omvormer" gives 613; any other
// text, an empty one included, gives 836.
void Omvormer::SetInverterType(std::wstring_view inverterType, bool rebuild) {
    RecordedAssign(*this, inverterType_, inverterType);
    SetKindId(inverterType_ == kPlainInverter ? kInverterKind : kRectifierInverterKind, rebuild, false);
}

void Omvormer::AddString(const PvStringRecord& record) {
    // The snapshot must be taken before the list changes, since it has to hold the state that undo
    // returns to.
    RecordConcreteSnapshot(*this);
    pvStrings_.push_back(record);
}

void Omvormer::RemoveLastString() {
    // Leaves before the snapshot, so removing from an empty list adds no undo step that would
    // change nothing.
    if (pvStrings_.empty()) {
        return;
    }
    RecordConcreteSnapshot(*this);
    pvStrings_.pop_back();
}

// Turns the caller's number into an index: 1 is the first string and GetStringCount() the last,
// while 0, negative and larger numbers give null. The pointer leads into the vector, so it must
// not be kept across AddString, RemoveLastString or CopyFrom.
const PvStringRecord* Omvormer::StringAt(std::int32_t n) const {
    if (n < 1 || n > GetStringCount()) {
        return nullptr;
    }
    return &pvStrings_[static_cast<std::size_t>(n - 1)];
}

// All the string setters below come here and differ only in the member pointer they pass. The
// number is checked before anything is recorded, so a wrong one changes neither the string nor the
// undo record.
void Omvormer::SetStringField(std::wstring PvStringRecord::*field, const std::wstring& text, std::int32_t n) {
    if (StringAt(n) == nullptr) {
        return;
    }
    RecordedAssign(*this, pvStrings_[static_cast<std::size_t>(n - 1)].*field, text);
}

// Like the getters after it, this returns a copy, which stays valid when the list changes. An
// empty result can mean either an empty field or no such string; StringAt tells the two apart.
std::wstring Omvormer::GetStringDistance(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->distance : std::wstring();
}

std::wstring Omvormer::GetStringManufacturer(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->manufacturer : std::wstring();
}

std::wstring Omvormer::GetStringModel(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->model : std::wstring();
}

std::wstring Omvormer::GetStringCableSection(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->cableSection : std::wstring();
}

std::wstring Omvormer::GetStringCableType(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->cableType : std::wstring();
}

std::wstring Omvormer::GetStringPanelCount(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->panelCount : std::wstring();
}

std::wstring Omvormer::GetStringPanelPower(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->panelPower : std::wstring();
}

std::wstring Omvormer::GetStringLabel(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->label : std::wstring();
}

// This is text belonging to one string, separate from the inverter's own earthed_, which is a bool
// and is written as the line's closing flag.
std::wstring Omvormer::GetStringEarthed(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->earthed : std::wstring();
}

std::wstring Omvormer::GetStringEarthingSection(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->earthingSection : std::wstring();
}

std::wstring Omvormer::GetStringEarthingCableType(std::int32_t n) const {
    const PvStringRecord* record = StringAt(n);
    return record ? record->earthingCableType : std::wstring();
}

// This setter and those below take the text first and the string's number, from 1, second. They
// only change a string that exists; AddString is the way to create one.
void Omvormer::SetStringDistance(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::distance, text, n);
}

void Omvormer::SetStringManufacturer(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::manufacturer, text, n);
}

void Omvormer::SetStringModel(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::model, text, n);
}

void Omvormer::SetStringCableSection(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::cableSection, text, n);
}

void Omvormer::SetStringCableType(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::cableType, text, n);
}

void Omvormer::SetStringPanelCount(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::panelCount, text, n);
}

void Omvormer::SetStringPanelPower(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::panelPower, text, n);
}

void Omvormer::SetStringLabel(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::label, text, n);
}

void Omvormer::SetStringEarthed(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::earthed, text, n);
}

void Omvormer::SetStringEarthingSection(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::earthingSection, text, n);
}

void Omvormer::SetStringEarthingCableType(const std::wstring& text, std::int32_t n) {
    SetStringField(&PvStringRecord::earthingCableType, text, n);
}

// Writes points, colour and id, then the texts, then eleven fields per string and the flag. The
// order is the format, so a change here needs the same change in ReadLine. The type name is not
// written; the inverter type is.
void Omvormer::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, colour_);
    AppendLineNumber(line, id_);
    for (const std::wstring* text :
         {&GetCircuitName(), &GetLabel(), &peakPower_, &GetSerialNumber(), &GetManufacturer(), &GetModel(),
          &GetSwitchedBy(), &earthingSection_, &earthingCableType_, &inverterType_}) {
        AppendLineText(line, *text);
    }
    AppendLineText(line, GetJunctionPath());
    // Each string's fields follow the junction path after a ";", joined by ";".
    for (const PvStringRecord& record : pvStrings_) {
        // Reader and writer walk the same field table, which keeps them in step; two strings put
        // 22 fields between the junction path and the flag.
        for (std::wstring PvStringRecord::*field : kLineFields) {
            AppendLineText(line, record.*field);
        }
    }
    // The flag must come last: with no count in the line, it is what tells the reader that no
    // further string follows.
    line += earthed_ ? L"true;\n" : L"false;\n";
}

// Takes the fields in the order WriteLine puts them, each call shortening the view. Strings are
// added to those already held, so it expects an inverter that has none yet.
void Omvormer::ReadLine(std::wstring_view& line) {
    // The four coordinates are read in separate statements so that their order is certain; as
    // arguments of one call they could be taken in another order.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetCircuitName(TakeLineField(line), false);
    SetLabel(TakeLineField(line), false);
    SetPeakPower(TakeLineField(line));
    SetSerialNumber(TakeLineField(line));
    SetManufacturer(TakeLineField(line), false);
    SetModel(TakeLineField(line), false);
    SetSwitchedBy(TakeLineField(line), false);
    SetEarthingSection(TakeLineField(line));
    SetEarthingCableType(TakeLineField(line));
    // The one text here that asks for a rebuild, because it sets the kind; the points, colour and
    // id have been read by then.
    SetInverterType(TakeLineField(line), true);
    SetJunctionPath(TakeLineField(line));

    // A damaged line may end before its flag: with no ";" left no field can
    // follow, and reading on would only append empty strings.
    while (!StartsWithFlag(line) && line.find(L';') != std::wstring_view::npos) {
        // A new record for each round keeps one string's text out of the next.
        PvStringRecord record;
        for (std::wstring PvStringRecord::*field : kLineFields) {
            record.*field = TakeLineField(line);
        }
        AddString(record);
    }
    // Read after the loop, when the view stands at the flag or, in a line cut short, at whatever
    // text is left.
    SetEarthed(TakeLeadingFlag(line));
}

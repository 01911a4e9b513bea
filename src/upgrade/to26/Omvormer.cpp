/*
 * Reads and writes an inverter together with its PV strings, whose number is not on the line.
 * Writing puts the strings between the junction path and the earthed flag; reading takes groups of
 * eleven fields until that flag comes up. Both go through the same table of field pointers, so the
 * order within a string is set in one place. The kind is not written either: it follows from the
 * inverter type whenever that is set.
 */
#include "upgrade/to26/Omvormer.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

#include <array>

namespace TranslateTo26 {

namespace {

// A string's fields in the order of the line.
constexpr std::array<std::wstring PvStringRecord::*, 11> kLineFields{
    &PvStringRecord::distance,        &PvStringRecord::cableSection,     &PvStringRecord::cableType,
    &PvStringRecord::panelCount,      &PvStringRecord::panelPower,       &PvStringRecord::label,
    &PvStringRecord::earthed,         &PvStringRecord::manufacturer,     &PvStringRecord::model,
    &PvStringRecord::earthingSection, &PvStringRecord::earthingCableType};

// The flag is the only mark that ends the strings, so the first field of a string, its distance,
// must not begin with either word.
bool StartsWithFlag(std::wstring_view text) {
    return text.starts_with(L"true") || text.starts_with(L"false");
}

} // namespace

Omvormer::Omvormer() {
    SetTypeName(L"Omvormer");
    SetInverterType(L"Omvormer");
}

Omvormer::Omvormer(const Omvormer& other) : CSituatieschemaObject(), inverterType_() {
    CopyInverterFrom(other);
}

Omvormer& Omvormer::operator=(const Omvormer& other) {
    CopyInverterFrom(other);
    return *this;
}

void Omvormer::CopyInverterFrom(const Omvormer& other) {
    if (&other == this) {
        return;
    }
    peakPower_ = other.peakPower_;
    earthed_ = other.earthed_;
    earthingSection_ = other.earthingSection_;
    earthingCableType_ = other.earthingCableType_;
    // Goes through the setter so that the kind is set along with the text.
    SetInverterType(other.inverterType_);
    strings_ = other.strings_;
    CopyFrom(other);
}

void Omvormer::SetInverterType(std::wstring_view text) {
    inverterType_.assign(text);
    // The comparison is exact, so an empty text gives 836 too.
    SetKindId(inverterType_ == L"Omvormer" ? 613 : 836);
}

PvStringRecord Omvormer::GetString(std::int32_t n) const {
    if (n < 1 || n > GetStringCount()) {
        // All eleven texts are given as empty because a default record would carry "Solar", "1"
        // and "Ja". Zero and negative numbers end here as well.
        return PvStringRecord{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    }
    return strings_[static_cast<std::size_t>(n - 1)];
}

void Omvormer::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, colour_, id_);
    for (const std::wstring* text :
         {&GetCircuitName(), &GetLabel(), &peakPower_, &GetSerialNumber(), &GetManufacturer(), &GetModel(),
          &GetSwitchedBy(), &earthingSection_, &earthingCableType_, &inverterType_}) {
        line += *text;
        line += L';';
    }
    // Written without a semicolon because each string field and the flag bring their own in front.
    // An earthed inverter without strings ends in the path followed by ";true;".
    line += GetJunctionPath();
    for (const PvStringRecord& record : strings_) {
        for (std::wstring PvStringRecord::*field : kLineFields) {
            line += L';';
            line += record.*field;
        }
    }
    line += earthed_ ? L";true;\n" : L";false;\n";
}

void Omvormer::ReadLine(std::wstring_view& line) {
    Read(line, nullptr);
}

void Omvormer::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

void Omvormer::Read(std::wstring_view& text, const SectionText* section) {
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
    SetSerialNumber(TakeLineField(text));
    SetManufacturer(TakeLineField(text));
    SetModel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    earthingSection_.assign(TakeLineField(text));
    earthingCableType_.assign(TakeLineField(text));
    SetInverterType(TakeLineField(text));
    SetJunctionPath(TakeLineField(text));

    bool lineRanOut = false;
    PvStringRecord record;
    // If the flag follows the junction path directly, the loop does not run and no string is
    // added.
    while (!StartsWithFlag(text)) {
        const std::wstring_view rest = RestOfLine(section, text);
        if (rest.find(L';') == std::wstring_view::npos) {
            lineRanOut = true;
            break;
        }
        // One record serves all passes; each pass overwrites all eleven fields, so nothing carries
        // over from the string before.
        for (std::wstring PvStringRecord::*field : kLineFields) {
            (record.*field).assign(TakeLineField(text));
        }
        strings_.push_back(record);
    }
    earthed_ = !lineRanOut && text.starts_with(L"true");
    // The flag is taken off the text only if it was there.
    if (!lineRanOut) {
        TakeLineField(text);
    }
}

} // namespace TranslateTo26

/*
 * Reads an inverter's version-13 line and writes its version-16 line. Both directions walk the
 * PV-string groups through one table of member pointers, so the eleven fields keep one order for
 * reading and writing. The line holds no group count; the earthed flag behind the last group marks
 * the end. The accessors for single string members share one bounds-checked pair, Get and Set.
 */
#include "upgrade/to16/Omvormer.h"

#include "model/ElementLine.h"

namespace TranslateTo16 {

namespace {

// The members of a PV-string group in the order of its eleven fields.
constexpr std::wstring PvStringRecord::*kGroupFields[] = {
    &PvStringRecord::distance,        &PvStringRecord::cableSection,     &PvStringRecord::cableType,
    &PvStringRecord::panelCount,      &PvStringRecord::panelPower,       &PvStringRecord::label,
    &PvStringRecord::earthed,         &PvStringRecord::manufacturer,     &PvStringRecord::model,
    &PvStringRecord::earthingSection, &PvStringRecord::earthingCableType};

} // namespace

Omvormer::Omvormer() {
    SetTypeName(L"Omvormer");
    // Goes through the setter, so the kind becomes 613 together with the text.
    SetInverterType(L"Omvormer");
}

void Omvormer::SetInverterType(std::wstring_view text) {
    inverterType_.assign(text);
    SetKindId(text == L"Omvormer" ? 613 : 836);
}

void Omvormer::RemoveLastString() {
    if (!strings_.empty()) {
        strings_.pop_back();
    }
}

// Numbers count from 1, so n = 1 gives strings_[0]; 0 and anything above the string count give an
// empty text.
std::wstring Omvormer::Get(std::int32_t n, Member member) const {
    if (n < 1 || n > GetStringCount()) {
        return {};
    }
    return strings_[static_cast<std::size_t>(n - 1)].*member;
}

void Omvormer::Set(const std::wstring& text, std::int32_t n, Member member) {
    if (n >= 1 && n <= GetStringCount()) {
        strings_[static_cast<std::size_t>(n - 1)].*member = text;
    }
}

void Omvormer::WriteLine(std::wstring& text) const {
    AppendNumber(text, GetStart().x);
    AppendNumber(text, GetStart().y);
    AppendNumber(text, GetEnd().x);
    AppendNumber(text, GetEnd().y);
    // The colour slot. ReadLine expects the id at this place, so it cannot read back a line
    // written here: it would take the 0 as the id and shift every later field.
    AppendNumber(text, 0);
    AppendNumber(text, GetId());
    AppendText(text, GetCircuitName());
    AppendText(text, GetLabel());
    AppendText(text, peakPower_);
    AppendText(text, serialNumber_);
    AppendText(text, manufacturer_);
    AppendText(text, model_);
    AppendText(text, GetSwitchedBy());
    AppendText(text, earthingSection_);
    AppendText(text, earthingCableType_);
    AppendText(text, inverterType_);
    for (const PvStringRecord& record : strings_) {
        for (const auto member : kGroupFields) {
            AppendText(text, record.*member);
        }
    }
    // Must directly follow the last group, because a reader recognises the end of the groups by
    // this field.
    AppendFlag(text, earthed_);
    text += L'\n';
}

void Omvormer::ReadLine(std::wstring_view& text) {
    const std::wstring_view line = text;
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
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
    PvStringRecord record;
    // The test runs only where a group would begin. A "true" inside a group, such as in its
    // seventh field, is consumed with that group and does not end the list; a first field
    // beginning with "true" or "false" would.
    while (!text.starts_with(L"true") && !text.starts_with(L"false")) {
        if (text.find(L';') == std::wstring_view::npos) {
            // No earthed field can follow any more.
            text = line;
            return;
        }
        // One record serves all groups; each pass overwrites all eleven fields before the copy is
        // stored.
        for (const auto member : kGroupFields) {
            (record.*member).assign(TakeLineField(text));
        }
        strings_.push_back(record);
    }
    // The loop only looked at the flag and left it in the text, so it is still there to take.
    earthed_ = TakeLeadingFlag(text);
}

} // namespace TranslateTo16

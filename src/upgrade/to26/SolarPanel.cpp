/*
 * Holds one solar panel and converts it from and to its line of semicolon-ended fields. ReadLine
 * and WriteLine go through the fields in the same order, so a change to one needs the same change
 * in the other.
 */
#include "upgrade/to26/SolarPanel.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

namespace TranslateTo26 {

SolarPanel::SolarPanel() {
    SetKindId(kKind);
}

// Starts from a default base; CopyValuesFrom then brings the base values over through CopyFrom.
SolarPanel::SolarPanel(const SolarPanel& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

SolarPanel& SolarPanel::operator=(const SolarPanel& other) {
    CopyValuesFrom(other);
    return *this;
}

void SolarPanel::CopyValuesFrom(const SolarPanel& other) {
    if (&other == this) {
        return;
    }
    SetInverter(other.GetCircuitName(), other.inverterName_);
    corners_ = other.corners_;
    textPoint_ = other.textPoint_;
    CopyFrom(other);
}

void SolarPanel::SetInverter(std::wstring_view circuitName, std::wstring_view inverterName) {
    inverterName_.assign(inverterName);
    SetCircuitName(circuitName);
}

void SolarPanel::WriteLine(std::wstring& line) const {
    for (const Point& corner : corners_) {
        line += platform::Format(L"%ld;%ld;", corner.x, corner.y);
    }
    line += platform::Format(L"%ld;%ld;%ld;%ld;", textPoint_.x, textPoint_.y, colour_, id_);
    for (const std::wstring* text : {&GetCircuitName(), &inverterName_}) {
        line += *text;
        line += L';';
    }
    line += GetSwitchedBy();
    line += L";\n";
}

void SolarPanel::ReadLine(std::wstring_view& line) {
    for (Point& corner : corners_) {
        corner.x = TakeLineNumber(line);
        corner.y = TakeLineNumber(line);
    }
    textPoint_.x = TakeLineNumber(line);
    textPoint_.y = TakeLineNumber(line);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineNumber(line));
    SetCircuitName(TakeLineField(line));
    // SetInverter also sets the circuit, so the name just read is passed back in to keep it.
    SetInverter(GetCircuitName(), TakeLineField(line));
    SetSwitchedBy(TakeLineField(line));
}

} // namespace TranslateTo26

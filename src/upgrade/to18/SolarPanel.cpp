/*
 * Reads, writes and copies one solar panel. A line holds twelve numbers, namely four corners, the
 * text point, the colour and the id, followed by three texts. ReadLine and WriteLine must keep the
 * same order, as fields are known only by their place.
 */
#include "upgrade/to18/SolarPanel.h"

#include "model/ElementLine.h"

namespace TranslateTo18 {

SolarPanel::SolarPanel() {
    // The line carries no kind, so it is set here for panels that are read from a file.
    SetKindId(kSolarPanelKind);
}

SolarPanel::SolarPanel(const SolarPanel& other) : SolarPanel() {
    CopyValuesFrom(other);
}

void SolarPanel::CopyValuesFrom(const SolarPanel& other) {
    inverterName_ = other.inverterName_;
    SetCircuitName(other.GetCircuitName());
    corners_ = other.corners_;
    textPoint_ = other.textPoint_;
    CSituatieschemaObject::CopyValues(other);
}

void SolarPanel::SetInverter(std::wstring_view circuitName, std::wstring_view inverterName) {
    inverterName_.assign(inverterName);
    SetCircuitName(circuitName);
}

void SolarPanel::WriteLine(std::wstring& line) const {
    for (const platform::Point& corner : corners_) {
        AppendLineNumber(line, corner.x);
        AppendLineNumber(line, corner.y);
    }
    AppendLineNumber(line, textPoint_.x);
    AppendLineNumber(line, textPoint_.y);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, inverterName_);
    AppendLineText(line, GetSwitchedBy());
    line += L'\n';
}

void SolarPanel::ReadLine(std::wstring_view& text) {
    for (platform::Point& corner : corners_) {
        corner.x = TakeLineNumber(text);
        corner.y = TakeLineNumber(text);
    }
    textPoint_.x = TakeLineNumber(text);
    textPoint_.y = TakeLineNumber(text);
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    // The circuit name is taken in a statement of its own because C++ does not fix the order in
    // which arguments are evaluated; two takes inside one call could swap the names.
    const std::wstring_view circuitName = TakeLineField(text);
    SetInverter(circuitName, TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
}

} // namespace TranslateTo18

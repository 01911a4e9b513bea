/*
 * Reads, writes and copies one plan switch and keeps its kind in step with its type and controls.
 * The written line has the junction path between the address and the ten flags; the line that is
 * read goes straight from address to flags. The control flags live in the base class and are
 * passed through attributes_ whenever the kind is worked out.
 */
#include "upgrade/to18/Switch.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

namespace {

// The separator goes in front of the flag here, whereas the text fields end with theirs.
void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L";true" : L";false";
}

} // namespace

Switch::Switch(const Switch& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

void Switch::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, links_);
    AppendLineText(line, attributes_.poles);
    AppendLineText(line, GetTypeName());
    AppendLineText(line, attributes_.mounting);
    AppendLineText(line, attributes_.statusLamp);
    AppendLineText(line, GetLabel());
    AppendLineText(line, manufacturer_);
    AppendLineText(line, model_);
    AppendLineText(line, maxCurrent_);
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, attributes_.address);
    // The junction path's ";" comes with the first flag.
    AppendLineText(line, GetJunctionPath());
    // Takes off the separator that ends the path, so path "J" followed by a set flag gives
    // "J;true" and not "J;;true". An empty path still keeps its place between two separators.
    line.pop_back();
    AppendFlag(line, attributes_.shielded);
    AppendFlag(line, attributes_.delayedOpening);
    AppendFlag(line, attributes_.waterproof);
    AppendFlag(line, attributes_.inDistributionBox);
    AppendFlag(line, HasLocalButtonControl());
    AppendFlag(line, HasWirelessControl());
    AppendFlag(line, HasProgrammedControl());
    AppendFlag(line, HasDetectionControl());
    AppendFlag(line, HasButtonExtensionControl());
    AppendFlag(line, attributes_.pullCord);
    // The flags bring no separator after them, so the last one is closed here.
    line += L";\n";
}

void Switch::ReadLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    links_.assign(TakeLineField(text));
    attributes_.poles.assign(TakeLineField(text));
    SetTypeName(TakeLineField(text));
    attributes_.mounting.assign(TakeLineField(text));
    attributes_.statusLamp.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    manufacturer_.assign(TakeLineField(text));
    model_.assign(TakeLineField(text));
    maxCurrent_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    attributes_.address.assign(TakeLineField(text));
    attributes_.shielded = TakeLeadingFlag(text);
    attributes_.delayedOpening = TakeLeadingFlag(text);
    attributes_.waterproof = TakeLeadingFlag(text);
    attributes_.inDistributionBox = TakeLeadingFlag(text);
    SetLocalButtonControl(TakeLeadingFlag(text));
    SetWirelessControl(TakeLeadingFlag(text));
    SetProgrammedControl(TakeLeadingFlag(text));
    SetDetectionControl(TakeLeadingFlag(text));
    SetButtonExtensionControl(TakeLeadingFlag(text));
    attributes_.pullCord = TakeLeadingFlag(text);
    // This comes last because the kind depends on the type name, the attributes and the control
    // flags read above.
    UpdateKind();
}

void Switch::UpdateKind() {
    // The five base flags are packed in a fixed order, and the indexes 0 to 4 below must follow
    // it. The kind rule may change the flags as well as the kind, so both are written back
    // afterwards.
    attributes_.controls = {HasLocalButtonControl(), HasWirelessControl(), HasProgrammedControl(),
                            HasDetectionControl(), HasButtonExtensionControl()};
    std::int32_t kind = GetKindId();
    UpgradeKinds::UpdateSwitchKind(GetTypeName(), attributes_, kind);
    SetKindId(kind);
    SetLocalButtonControl(attributes_.controls[0]);
    SetWirelessControl(attributes_.controls[1]);
    SetProgrammedControl(attributes_.controls[2]);
    SetDetectionControl(attributes_.controls[3]);
    SetButtonExtensionControl(attributes_.controls[4]);
}

// Works on attributes_ alone; the kind and the control flags in the base are not written back as
// they are in UpdateKind.
void Switch::NormalizeForType() {
    UpgradeKinds::NormalizeSwitchForType(GetTypeName(), attributes_);
}

// The copy constructor relies on this alone, so a new member has to be added here to survive a
// copy, such as the one made when a page stores a switch it has read.
void Switch::CopyValuesFrom(const Switch& other) {
    attributes_ = other.attributes_;
    manufacturer_ = other.manufacturer_;
    model_ = other.model_;
    links_ = other.links_;
    maxCurrent_ = other.maxCurrent_;
    CSituatieschemaObject::CopyValues(other);
}

} // namespace TranslateTo18

/*
 * Converts plan symbols from their version-13 line to their version-16 line. Each ReadLine takes
 * the fields strictly in line order, and the matching WriteLine appends them in the same order
 * with a colour slot of 0 added before the id. Small helpers handle the coordinates and the slot
 * with the id, which every symbol shares. Because of the added slot, a written line does not fit
 * the ReadLine of the same class. Light points also derive their kind while reading, and
 * accessories may replace their label.
 */
#include "upgrade/to16/PlanSymbols.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <optional>

namespace TranslateTo16 {

namespace {

// The four coordinates that open every symbol line.
void ReadPoints(CQuorvantelixDraw& element, std::wstring_view& text) {
    // Each number is taken in its own statement because every take moves the text on. As direct
    // arguments of SetPoints, the two points could be evaluated in either order and so swap.
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    element.SetPoints({x1, y1}, {x2, y2});
}

void AppendPoints(const CQuorvantelixDraw& element, std::wstring& line) {
    AppendNumber(line, element.GetStart().x);
    AppendNumber(line, element.GetStart().y);
    AppendNumber(line, element.GetEnd().x);
    AppendNumber(line, element.GetEnd().y);
}

// The colour slot, always 0 in this step, and the element id.
void AppendColourSlotAndId(const CQuorvantelixDraw& element, std::wstring& line) {
    AppendNumber(line, 0);
    AppendNumber(line, element.GetId());
}

} // namespace

void Plug::WriteLine(std::wstring& text) const {
    AppendPoints(*this, text);
    AppendNumber(text, socketCount_);
    // The slot comes after the socket count, not after the coordinates: a plug with 2 sockets and
    // id 17 continues with 2, 0, 17.
    AppendColourSlotAndId(*this, text);
    AppendText(text, GetCircuitName());
    AppendText(text, GetTypeName());
    AppendText(text, mounting_);
    AppendText(text, mountingHeight_);
    AppendText(text, plugType_);
    AppendText(text, GetLabel());
    AppendText(text, GetSwitchedBy());
    AppendFlag(text, earthed_);
    AppendFlag(text, touchProtection_);
    AppendFlag(text, builtInSwitch_);
    AppendFlag(text, waterproof_);
    AppendFlag(text, inDistributionBox_);
    // The control flags sit between the in-box flag and the transformer flag; ReadLine takes them
    // at the same place.
    AppendControlFlags(text);
    AppendFlag(text, builtInTransformer_);
    text += L'\n';
}

void Plug::ReadLine(std::wstring_view& text) {
    ReadPoints(*this, text);
    socketCount_ = TakeLineNumber(text);
    // In version 13 the id directly follows the socket count, so no slot is skipped here.
    SetId(TakeLineNumber(text));
    // A plug's line has the circuit designation before the type; the other symbols with a circuit
    // have the type first.
    SetCircuitName(TakeLineField(text));
    SetTypeName(TakeLineField(text));
    mounting_.assign(TakeLineField(text));
    mountingHeight_.assign(TakeLineField(text));
    plugType_.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    earthed_ = TakeLeadingFlag(text);
    touchProtection_ = TakeLeadingFlag(text);
    builtInSwitch_ = TakeLeadingFlag(text);
    waterproof_ = TakeLeadingFlag(text);
    inDistributionBox_ = TakeLeadingFlag(text);
    ReadControlFlags(text);
    builtInTransformer_ = TakeLeadingFlag(text);
}

void LightPoint::WriteLine(std::wstring& text) const {
    AppendPoints(*this, text);
    AppendNumber(text, tubeCount_);
    AppendColourSlotAndId(*this, text);
    AppendText(text, GetTypeName());
    AppendText(text, GetCircuitName());
    AppendText(text, GetLabel());
    AppendText(text, GetSwitchedBy());
    // The two flags are derived from the kind, not stored: kind 420 writes true and false, kind
    // 422 false and true, any other kind false twice. For those others the type name is what tells
    // a reader the kind.
    AppendFlag(text, GetKindId() == 420);
    AppendFlag(text, GetKindId() == 422);
    AppendControlFlags(text);
    AppendFlag(text, waterproof_);
    text += L'\n';
}

void LightPoint::ReadLine(std::wstring_view& text) {
    ReadPoints(*this, text);
    tubeCount_ = TakeLineNumber(text);
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    // Both flags are taken whatever the type; only their own type reads them.
    const bool builtInSwitch = TakeLeadingFlag(text);
    const bool safetyCircuit = TakeLeadingFlag(text);
    ReadControlFlags(text);
    waterproof_ = TakeLeadingFlag(text);
    std::int32_t kind = GetKindId();
    // Needs the type name, both flags and the tube count already read, so it comes after all
    // fields. The kind passes through a local because the element offers it only through a getter
    // and a setter.
    UpgradeKinds::UpdateLightPointKind(GetTypeName(), builtInSwitch, safetyCircuit, kind, tubeCount_);
    SetKindId(kind);
}

// Sets the kind from the current type name, then brings the tube count in line with it. The order
// matters, since the count is judged by the new kind: a light of kind 414 with 3 tubes whose type
// becomes "Spot" ends with 1 tube. A type that yields no kind leaves the old one, and the count is
// still checked against that.
void LightPoint::UpdateKindFromType() {
    if (std::optional<std::int32_t> kind = UpgradeKinds::LightPointKindFromType(GetTypeName())) {
        SetKindId(*kind);
    }
    if (GetKindId() != 414) {
        tubeCount_ = 1;
    }
}

void Machine::WriteLine(std::wstring& text) const {
    AppendPoints(*this, text);
    // Stands where other symbols have their socket or tube count, in front of the colour slot.
    AppendNumber(text, applianceNumber_);
    AppendColourSlotAndId(*this, text);
    AppendText(text, GetTypeName());
    AppendText(text, GetCircuitName());
    AppendText(text, power_);
    AppendText(text, GetLabel());
    AppendText(text, GetSwitchedBy());
    text += L'\n';
}

void Machine::ReadLine(std::wstring_view& text) {
    ReadPoints(*this, text);
    applianceNumber_ = TakeLineNumber(text);
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    power_.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
}

void Telecom::WriteLine(std::wstring& text) const {
    AppendPoints(*this, text);
    // No count field here, so the slot directly follows the coordinates.
    AppendColourSlotAndId(*this, text);
    AppendText(text, GetTypeName());
    AppendText(text, mountingHeight_);
    // The label is this class's own member, as the base of drawn elements without a circuit is
    // used here.
    AppendText(text, label_);
    text += L'\n';
}

void Telecom::ReadLine(std::wstring_view& text) {
    ReadPoints(*this, text);
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    mountingHeight_.assign(TakeLineField(text));
    label_.assign(TakeLineField(text));
}

void Alarm::WriteLine(std::wstring& text) const {
    AppendPoints(*this, text);
    AppendColourSlotAndId(*this, text);
    AppendText(text, GetTypeName());
    AppendText(text, GetCircuitName());
    AppendText(text, GetLabel());
    // The order of this list is the order of the fields in the line. It must stay equal to the
    // list in ReadLine, or texts would land in the wrong members.
    for (const std::wstring* field : {&manufacturer_, &model_, &cableType_, &expiryOrLevel_, &address_, &option_,
                                      &inverterName_, &wireSection_, &batteryPower_}) {
        AppendText(text, *field);
    }
    text += L'\n';
}

void Alarm::ReadLine(std::wstring_view& text) {
    ReadPoints(*this, text);
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    // Pointers let the loop assign to the members themselves; a list of strings would hold copies
    // and the members would stay unchanged.
    for (std::wstring* field : {&manufacturer_, &model_, &cableType_, &expiryOrLevel_, &address_, &option_,
                                &inverterName_, &wireSection_, &batteryPower_}) {
        field->assign(TakeLineField(text));
    }
}

void Accessory::WriteLine(std::wstring& text) const {
    AppendPoints(*this, text);
    AppendColourSlotAndId(*this, text);
    AppendText(text, GetTypeName());
    AppendText(text, GetCircuitName());
    AppendText(text, GetLabel());
    // The line order from here on differs from the order in which the members are declared, so
    // follow ReadLine when changing it.
    AppendText(text, controller_);
    AppendText(text, power_);
    AppendText(text, phases_);
    AppendText(text, option_);
    AppendText(text, linkedName_);
    AppendText(text, GetSwitchedBy());
    text += L'\n';
}

void Accessory::ReadLine(std::wstring_view& text) {
    ReadPoints(*this, text);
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
    // Runs after the label has been read, so it overrides that text: a "Tellerkast" whose line
    // held the label "A1" ends up with "Tellerkast", and WriteLine then writes that. Other types
    // keep the label they read.
    if (GetTypeName() == L"Tellerkast") {
        SetLabel(L"Tellerkast");
    }
}

} // namespace TranslateTo16

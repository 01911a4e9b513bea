/*
 * Converts a switch between its text line and its members, reading the version-13 layout and
 * writing the version-16 one. Fields have no names in the line, so their position is the format:
 * ReadLine takes them one after another off the front of the text, and WriteLine appends them in
 * the matching order. A field moved in one of the two has to move in the other. NormalizeForType
 * is a separate pass over the members that neither of them calls, so the caller decides whether it
 * runs.
 */
#include "upgrade/to16/Switch.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <utility>

namespace TranslateTo16 {

void Switch::WriteLine(std::wstring& text) const {
    AppendNumber(text, GetStart().x);
    AppendNumber(text, GetStart().y);
    AppendNumber(text, GetEnd().x);
    AppendNumber(text, GetEnd().y);
    // The colour slot gets a fixed 0, as ReadLine has no colour to pass on. Points (10, 20) and
    // (30, 20) with id 7 go out as 10, 20, 30, 20, 0, 7.
    AppendNumber(text, 0);
    AppendNumber(text, GetId());
    AppendText(text, GetCircuitName());
    AppendText(text, links_);
    AppendText(text, poles_);
    AppendText(text, GetTypeName());
    AppendText(text, mounting_);
    AppendText(text, statusLamp_);
    AppendText(text, GetLabel());
    AppendText(text, manufacturer_);
    AppendText(text, model_);
    AppendText(text, maxCurrent_);
    AppendText(text, GetSwitchedBy());
    AppendText(text, address_);
    AppendFlag(text, shielded_);
    AppendFlag(text, delayedOpening_);
    AppendFlag(text, waterproof_);
    AppendFlag(text, inDistributionBox_);
    // The base class writes its five flags here, between the box flag and the pull cord;
    // ReadControlFlags has to stand at the same place in ReadLine.
    AppendControlFlags(text);
    AppendFlag(text, pullCord_);
    text += L'\n';
}

void Switch::ReadLine(std::wstring_view& text) {
    // Separate statements fix the order of reading. Inside the SetPoints call the compiler could
    // evaluate the second point before the first and swap them.
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    links_.assign(TakeLineField(text));
    poles_.assign(TakeLineField(text));
    SetTypeName(TakeLineField(text));
    mounting_.assign(TakeLineField(text));
    statusLamp_.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    manufacturer_.assign(TakeLineField(text));
    model_.assign(TakeLineField(text));
    maxCurrent_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    address_.assign(TakeLineField(text));
    shielded_ = TakeLeadingFlag(text);
    delayedOpening_ = TakeLeadingFlag(text);
    waterproof_ = TakeLeadingFlag(text);
    inDistributionBox_ = TakeLeadingFlag(text);
    ReadControlFlags(text);
    pullCord_ = TakeLeadingFlag(text);
    // Version 16 names the motion detector by its family.
    if (GetTypeName() == L"Bewegingsmelder") {
        // Only the exact name is replaced; every other type name stays as read.
        SetTypeName(L"Melder");
    }
}

void Switch::NormalizeForType() {
    // The rules work on a copy of the members, which is filled first and taken back afterwards. A
    // new attribute needs a line in both halves, or its change is lost.
    UpgradeKinds::SwitchAttributes attributes;
    attributes.poles = poles_;
    attributes.statusLamp = statusLamp_;
    attributes.mounting = mounting_;
    // Input only: the address is not taken back below, so address_ keeps its value.
    attributes.address = address_;
    attributes.waterproof = waterproof_;
    attributes.pullCord = pullCord_;
    attributes.delayedOpening = delayedOpening_;
    attributes.shielded = shielded_;
    attributes.inDistributionBox = inDistributionBox_;
    UpgradeKinds::NormalizeSwitchForType(GetTypeName(), attributes);
    poles_ = std::move(attributes.poles);
    statusLamp_ = std::move(attributes.statusLamp);
    mounting_ = std::move(attributes.mounting);
    waterproof_ = attributes.waterproof;
    pullCord_ = attributes.pullCord;
    delayedOpening_ = attributes.delayedOpening;
    shielded_ = attributes.shielded;
    inDistributionBox_ = attributes.inDistributionBox;
}

} // namespace TranslateTo16

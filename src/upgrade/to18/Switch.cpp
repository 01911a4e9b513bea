#include "upgrade/to18/Switch.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <utility>

namespace TranslateTo18 {

namespace {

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
    AppendLineText(line, poles_);
    AppendLineText(line, GetTypeName());
    AppendLineText(line, mounting_);
    AppendLineText(line, statusLamp_);
    AppendLineText(line, GetLabel());
    AppendLineText(line, manufacturer_);
    AppendLineText(line, model_);
    AppendLineText(line, maxCurrent_);
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, address_);
    // The junction path's ";" comes with the first flag.
    AppendLineText(line, GetJunctionPath());
    line.pop_back();
    AppendFlag(line, shielded_);
    AppendFlag(line, delayedOpening_);
    AppendFlag(line, waterproof_);
    AppendFlag(line, inDistributionBox_);
    AppendFlag(line, HasLocalButtonControl());
    AppendFlag(line, HasWirelessControl());
    AppendFlag(line, HasProgrammedControl());
    AppendFlag(line, HasDetectionControl());
    AppendFlag(line, HasButtonExtensionControl());
    AppendFlag(line, pullCord_);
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
    SetCircuitName(TakeLineText(text));
    links_ = TakeLineText(text);
    poles_ = TakeLineText(text);
    SetTypeName(TakeLineText(text));
    mounting_ = TakeLineText(text);
    statusLamp_ = TakeLineText(text);
    SetLabel(TakeLineText(text));
    manufacturer_ = TakeLineText(text);
    model_ = TakeLineText(text);
    maxCurrent_ = TakeLineText(text);
    SetSwitchedBy(TakeLineText(text));
    address_ = TakeLineText(text);
    shielded_ = TakeLeadingFlag(text);
    delayedOpening_ = TakeLeadingFlag(text);
    waterproof_ = TakeLeadingFlag(text);
    inDistributionBox_ = TakeLeadingFlag(text);
    SetLocalButtonControl(TakeLeadingFlag(text));
    SetWirelessControl(TakeLeadingFlag(text));
    SetProgrammedControl(TakeLeadingFlag(text));
    SetDetectionControl(TakeLeadingFlag(text));
    SetButtonExtensionControl(TakeLeadingFlag(text));
    pullCord_ = TakeLeadingFlag(text);
    UpdateKind();
}

namespace {

UpgradeKinds::SwitchAttributes AttributesOf(const Switch& s) {
    UpgradeKinds::SwitchAttributes a;
    a.poles = s.GetPoles();
    a.statusLamp = s.GetStatusLamp();
    a.mounting = s.GetMounting();
    a.address = s.GetAddress();
    a.waterproof = s.IsWaterproof();
    a.pullCord = s.HasPullCord();
    a.delayedOpening = s.HasDelayedOpening();
    a.shielded = s.IsShielded();
    a.inDistributionBox = s.IsInDistributionBox();
    a.controls = {s.HasLocalButtonControl(), s.HasWirelessControl(), s.HasProgrammedControl(), s.HasDetectionControl(),
                  s.HasButtonExtensionControl()};
    return a;
}

void ApplyAttributes(Switch& s, UpgradeKinds::SwitchAttributes&& a) {
    s.SetPoles(a.poles);
    s.SetStatusLamp(a.statusLamp);
    s.SetMounting(a.mounting);
    s.SetAddress(a.address);
    s.SetWaterproof(a.waterproof);
    s.SetPullCord(a.pullCord);
    s.SetDelayedOpening(a.delayedOpening);
    s.SetShielded(a.shielded);
    s.SetInDistributionBox(a.inDistributionBox);
    s.SetLocalButtonControl(a.controls[0]);
    s.SetWirelessControl(a.controls[1]);
    s.SetProgrammedControl(a.controls[2]);
    s.SetDetectionControl(a.controls[3]);
    s.SetButtonExtensionControl(a.controls[4]);
}

} // namespace

void Switch::UpdateKind() {
    UpgradeKinds::SwitchAttributes attributes = AttributesOf(*this);
    std::int32_t kind = GetKindId();
    UpgradeKinds::UpdateSwitchKind(GetTypeName(), attributes, kind);
    ApplyAttributes(*this, std::move(attributes));
    SetKindId(kind);
}

void Switch::NormalizeForType() {
    UpgradeKinds::SwitchAttributes attributes = AttributesOf(*this);
    UpgradeKinds::NormalizeSwitchForType(GetTypeName(), attributes);
    ApplyAttributes(*this, std::move(attributes));
}

void Switch::CopyValuesFrom(const Switch& other) {
    delayedOpening_ = other.delayedOpening_;
    shielded_ = other.shielded_;
    inDistributionBox_ = other.inDistributionBox_;
    waterproof_ = other.waterproof_;
    pullCord_ = other.pullCord_;
    mounting_ = other.mounting_;
    statusLamp_ = other.statusLamp_;
    manufacturer_ = other.manufacturer_;
    model_ = other.model_;
    links_ = other.links_;
    maxCurrent_ = other.maxCurrent_;
    poles_ = other.poles_;
    address_ = other.address_;
    CSituatieschemaObject::CopyValues(other);
}

} // namespace TranslateTo18

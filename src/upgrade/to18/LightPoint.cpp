/*
 * Turns one light-point line into fields and back. ReadLine takes the values off the front of the
 * text in file order, and works out the kind only once the type name and both kind flags are in.
 * The two flags are not kept as fields: WriteLine derives them again from the kind, so the kind
 * must be right before writing. The two methods' field orders are the file layouts and differ in
 * one text, the junction path, which is written but not read.
 */
#include "upgrade/to18/LightPoint.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

namespace {

constexpr std::int32_t kSwitchedConnectionPointKind = 420;
constexpr std::int32_t kSafetyCircuitEmergencyKind = 422;
constexpr std::int32_t kFluorescentKind = 414;

void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

} // namespace

// The base starts from its defaults and CopyValuesFrom fills in both levels. A field added to the
// class must be added there too, or copies lose it.
LightPoint::LightPoint(const LightPoint& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

void LightPoint::CopyValuesFrom(const LightPoint& other) {
    tubeCount_ = other.tubeCount_;
    waterproof_ = other.waterproof_;
    CSituatieschemaObject::CopyValues(other);
}

void LightPoint::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, tubeCount_);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, GetLabel());
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, GetJunctionPath());
    // Kind 420 gives "true;false;", kind 422 gives "false;true;" and any other kind
    // "false;false;", so both flags are never true together.
    AppendFlag(line, GetKindId() == kSwitchedConnectionPointKind);
    AppendFlag(line, GetKindId() == kSafetyCircuitEmergencyKind);
    AppendFlag(line, HasLocalButtonControl());
    AppendFlag(line, HasWirelessControl());
    AppendFlag(line, HasProgrammedControl());
    AppendFlag(line, HasDetectionControl());
    AppendFlag(line, HasButtonExtensionControl());
    AppendFlag(line, waterproof_);
    line += L'\n';
}

void LightPoint::ReadLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    // The four numbers are taken in separate statements because C++ leaves the order in which a
    // call's arguments are evaluated open.
    SetPoints({x1, y1}, {x2, y2});
    tubeCount_ = TakeLineNumber(text);
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    const bool builtInSwitch = TakeLeadingFlag(text);
    const bool safetyCircuit = TakeLeadingFlag(text);
    SetLocalButtonControl(TakeLeadingFlag(text));
    SetWirelessControl(TakeLeadingFlag(text));
    SetProgrammedControl(TakeLeadingFlag(text));
    SetDetectionControl(TakeLeadingFlag(text));
    SetButtonExtensionControl(TakeLeadingFlag(text));
    waterproof_ = TakeLeadingFlag(text);
    // The kind goes through a local variable, starting from the present kind, and is stored after
    // the rules have run.
    std::int32_t kind = GetKindId();
    UpgradeKinds::UpdateLightPointKind(GetTypeName(), builtInSwitch, safetyCircuit, kind, tubeCount_);
    SetKindId(kind);
}

void LightPoint::UpdateKindFromType() {
    if (std::optional<std::int32_t> kind = UpgradeKinds::LightPointKindFromType(GetTypeName())) {
        SetKindId(*kind);
    }
    // This tests the kind as it stands after the step above. ReadLine does not use this method, so
    // a tube count it read is not reset here.
    if (GetKindId() != kFluorescentKind) {
        tubeCount_ = 1;
    }
}

} // namespace TranslateTo18

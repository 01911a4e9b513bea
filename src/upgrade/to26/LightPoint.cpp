/*
 * Reads, writes and copies a light point, whose line has twenty fields: seven numbers, four texts,
 * the junction path and eight flags. The kind itself is not written. The first two flags stand for
 * it on writing, and on reading they go with the type name and tube count into the rule that sets
 * the kind again.
 */
#include "upgrade/to26/LightPoint.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo26 {

namespace {

// The kinds that WriteLine turns into the first two flags. A record has one kind, so at most one
// of the two is written as true.
constexpr std::int32_t kWithSwitchKind = 420;
constexpr std::int32_t kSafetyCircuitKind = 422;

} // namespace

LightPoint::LightPoint(const LightPoint& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

LightPoint& LightPoint::operator=(const LightPoint& other) {
    CopyValuesFrom(other);
    return *this;
}

void LightPoint::CopyValuesFrom(const LightPoint& other) {
    if (&other == this) {
        return;
    }
    tubeCount_ = other.tubeCount_;
    waterproof_ = other.waterproof_;
    // Copies the circuit data and the root fields, kind and colour included, and leaves the chain
    // empty.
    CopyFrom(other);
}

void LightPoint::WriteLine(std::wstring& line) const {
    line +=
        platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, tubeCount_, colour_, id_);
    for (const std::wstring* text : {&GetTypeName(), &GetCircuitName(), &GetLabel(), &GetSwitchedBy()}) {
        line += *text;
        line += L';';
    }
    // The path gets no semicolon of its own, because each flag below starts with one: path "3_"
    // and a first flag false give "3_;false".
    line += GetJunctionPath();
    for (bool flag :
         {kind_ == kWithSwitchKind, kind_ == kSafetyCircuitKind, HasLocalButtonControl(), HasWirelessControl(),
          HasProgrammedControl(), HasDetectionControl(), HasButtonExtensionControl(), waterproof_}) {
        line += flag ? L";true" : L";false";
    }
    line += L";\n";
}

void LightPoint::ReadLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2});
    tubeCount_ = TakeLineNumber(line);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineNumber(line));
    SetTypeName(TakeLineField(line));
    SetCircuitName(TakeLineField(line));
    SetLabel(TakeLineField(line));
    SetSwitchedBy(TakeLineField(line));
    SetJunctionPath(TakeLineField(line));
    // These two are kept in locals, not in the record, since they matter only for the kind. They
    // still have to be taken here, or the flags after them would shift by two.
    const bool builtInSwitch = TakeLeadingFlag(line);
    const bool safetyCircuit = TakeLeadingFlag(line);
    SetLocalButtonControl(TakeLeadingFlag(line));
    SetWirelessControl(TakeLeadingFlag(line));
    SetProgrammedControl(TakeLeadingFlag(line));
    SetDetectionControl(TakeLeadingFlag(line));
    SetButtonExtensionControl(TakeLeadingFlag(line));
    waterproof_ = TakeLeadingFlag(line);
    std::int32_t kind = GetKindId();
    // Comes last because it needs the type name, both flags and the tube count. It is also given
    // the kind held before the read.
    UpgradeKinds::UpdateLightPointKind(GetTypeName(), builtInSwitch, safetyCircuit, kind, tubeCount_);
    SetKindId(kind);
}

} // namespace TranslateTo26

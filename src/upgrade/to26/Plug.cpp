/*
 * Turns a plug into one line of semicolon-ended fields and back. WriteLine and ReadLine go through
 * the fields in the same fixed order, numbers, texts, then flags, so a field added to one needs
 * the same place in the other. The kind is not in the line; ReadLine works it out once the fields
 * it rests on are in. Construction from another plug and assignment both go through
 * CopyValuesFrom.
 */
#include "upgrade/to26/Plug.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo26 {

Plug::Plug(const Plug& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

Plug& Plug::operator=(const Plug& other) {
    CopyValuesFrom(other);
    return *this;
}

void Plug::CopyValuesFrom(const Plug& other) {
    if (&other == this) {
        return;
    }
    socketCount_ = other.socketCount_;
    earthed_ = other.earthed_;
    touchProtection_ = other.touchProtection_;
    builtInSwitch_ = other.builtInSwitch_;
    waterproof_ = other.waterproof_;
    builtInTransformer_ = other.builtInTransformer_;
    inDistributionBox_ = other.inDistributionBox_;
    mounting_ = other.mounting_;
    mountingHeight_ = other.mountingHeight_;
    plugType_ = other.plugType_;
    // The copy constructor starts from a default-built base, so without this call a copy would
    // keep the default base values.
    CopyFrom(other);
}

void Plug::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, socketCount_, colour_,
                             id_);
    for (const std::wstring* text :
         {&GetCircuitName(), &GetTypeName(), &mounting_, &mountingHeight_, &plugType_, &GetLabel(), &GetSwitchedBy()}) {
        line += *text;
        line += L';';
    }
    // No semicolon follows the path here, since each flag below puts one before itself; the
    // closing one comes after the last flag.
    line += GetJunctionPath();
    for (bool flag : {earthed_, touchProtection_, builtInSwitch_, waterproof_, inDistributionBox_,
                      HasLocalButtonControl(), HasWirelessControl(), HasProgrammedControl(), HasDetectionControl(),
                      HasButtonExtensionControl(), builtInTransformer_}) {
        line += flag ? L";true" : L";false";
    }
    line += L";\n";
}

void Plug::ReadLine(std::wstring_view& line) {
    // The locals fix the reading order: the two points are separate arguments of SetPoints, and
    // C++ leaves open which argument is evaluated first.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2});
    socketCount_ = TakeLineNumber(line);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineNumber(line));
    SetCircuitName(TakeLineField(line));
    SetTypeName(TakeLineField(line));
    mounting_.assign(TakeLineField(line));
    mountingHeight_.assign(TakeLineField(line));
    plugType_.assign(TakeLineField(line));
    SetLabel(TakeLineField(line));
    SetSwitchedBy(TakeLineField(line));
    SetJunctionPath(TakeLineField(line));
    earthed_ = TakeLeadingFlag(line);
    touchProtection_ = TakeLeadingFlag(line);
    builtInSwitch_ = TakeLeadingFlag(line);
    waterproof_ = TakeLeadingFlag(line);
    inDistributionBox_ = TakeLeadingFlag(line);
    SetLocalButtonControl(TakeLeadingFlag(line));
    SetWirelessControl(TakeLeadingFlag(line));
    SetProgrammedControl(TakeLeadingFlag(line));
    SetDetectionControl(TakeLeadingFlag(line));
    SetButtonExtensionControl(TakeLeadingFlag(line));
    builtInTransformer_ = TakeLeadingFlag(line);
    // Must stay after the last flag, as the transformer flag that ends the line is one of the
    // inputs to the kind.
    SetKindId(UpgradeKinds::PlugKind(plugType_, builtInTransformer_, earthed_, touchProtection_, builtInSwitch_));
}

} // namespace TranslateTo26

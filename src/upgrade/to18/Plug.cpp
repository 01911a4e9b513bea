/*
 * Turns one socket line into fields and back. ReadLine takes seven numbers, seven texts and eleven
 * flags in file order, then derives the kind from the plug type and four of the flags, and last
 * clears the controls of a junction box. The kind is not written, so it is worked out anew from
 * these values at each read. WriteLine keeps the same order and adds the junction path between the
 * texts and the flags.
 */
#include "upgrade/to18/Plug.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

namespace {

// Flags are written as whole words with their closing semicolon, one field each.
void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

} // namespace

Plug::Plug(const Plug& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

// The copy constructor leaves all copying to this method, so a field missing here would keep its
// default in every copy.
void Plug::CopyValuesFrom(const Plug& other) {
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
    CSituatieschemaObject::CopyValues(other);
}

void Plug::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, socketCount_);
    AppendLineNumber(line, GetColour());
    AppendLineNumber(line, GetId());
    // The circuit name comes before the type name here, the reverse of the light point's and the
    // appliance's line. ReadLine follows the same order.
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, mounting_);
    AppendLineText(line, mountingHeight_);
    AppendLineText(line, plugType_);
    AppendLineText(line, GetLabel());
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, GetJunctionPath());
    AppendFlag(line, earthed_);
    AppendFlag(line, touchProtection_);
    AppendFlag(line, builtInSwitch_);
    AppendFlag(line, waterproof_);
    AppendFlag(line, inDistributionBox_);
    AppendFlag(line, HasLocalButtonControl());
    AppendFlag(line, HasWirelessControl());
    AppendFlag(line, HasProgrammedControl());
    AppendFlag(line, HasDetectionControl());
    AppendFlag(line, HasButtonExtensionControl());
    // The transformer flag closes the line, apart from the other properties of the socket; moving
    // it would shift the control flags for a reader.
    AppendFlag(line, builtInTransformer_);
    line += L'\n';
}

void Plug::ReadLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    socketCount_ = TakeLineNumber(text);
    SetColour(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    SetTypeName(TakeLineField(text));
    mounting_.assign(TakeLineField(text));
    mountingHeight_.assign(TakeLineField(text));
    plugType_.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    // From here the fields are told apart by position alone, so a flag left out or swapped would
    // give its value to another property without any sign of it.
    earthed_ = TakeLeadingFlag(text);
    touchProtection_ = TakeLeadingFlag(text);
    builtInSwitch_ = TakeLeadingFlag(text);
    waterproof_ = TakeLeadingFlag(text);
    inDistributionBox_ = TakeLeadingFlag(text);
    SetLocalButtonControl(TakeLeadingFlag(text));
    SetWirelessControl(TakeLeadingFlag(text));
    SetProgrammedControl(TakeLeadingFlag(text));
    SetDetectionControl(TakeLeadingFlag(text));
    SetButtonExtensionControl(TakeLeadingFlag(text));
    builtInTransformer_ = TakeLeadingFlag(text);
    // This has to wait for the last flag of the line, since the built-in transformer is one of the
    // values that decide the kind.
    SetKindId(UpgradeKinds::PlugKind(plugType_, builtInTransformer_, earthed_, touchProtection_, builtInSwitch_));
    // A junction box is switched by nothing: whatever its line held, it has no control.
    if (plugType_ == L"Verbindingsdoos") {
        // The flags are still taken from the text above, which keeps the later fields in place,
        // and only then cleared. A junction box read with wireless control "true" is therefore
        // written with "false" in all five control fields. Its kind is not affected, as no control
        // flag is passed to PlugKind.
        SetLocalButtonControl(false);
        SetWirelessControl(false);
        SetProgrammedControl(false);
        SetDetectionControl(false);
        SetButtonExtensionControl(false);
    }
}

} // namespace TranslateTo18

#include "upgrade/to16/Switch.h"

#include "model/ElementLine.h"

namespace TranslateTo16 {

void Switch::WriteLine(std::wstring& text) const {
    AppendNumber(text, GetStart().x);
    AppendNumber(text, GetStart().y);
    AppendNumber(text, GetEnd().x);
    AppendNumber(text, GetEnd().y);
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
    AppendControlFlags(text);
    AppendFlag(text, pullCord_);
    text += L'\n';
}

void Switch::ReadLine(std::wstring_view& text) {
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
        SetTypeName(L"Melder");
    }
}

void Switch::NormalizeForType() {
    const std::wstring& type = GetTypeName();
    if ((type == L"Wissel" || type == L"Kruis" || type == L"Serie") && poles_ == L"3P") {
        poles_ = L"1P";
        shielded_ = false;
    } else if (type == L"Dimmer" || type == L"Drukknop") {
        poles_ = L"1P";
        pullCord_ = false;
        if (type == L"Dimmer") {
            shielded_ = false;
        }
    } else if (type == L"Thermostaat" || type == L"Melder") {
        poles_ = L"1P";
        waterproof_ = false;
        pullCord_ = false;
        delayedOpening_ = false;
        shielded_ = false;
        inDistributionBox_ = false;
        statusLamp_.clear();
        mounting_ = type == L"Thermostaat" ? L"Opbouw" : L"Inbouw";
    } else if (type == L"Rolluikschakelaar") {
        poles_ = L"1P";
        pullCord_ = false;
        delayedOpening_ = false;
        shielded_ = false;
        statusLamp_.clear();
    }
}

} // namespace TranslateTo16

/*
 * Holds one switch, reads it from a line with or without the cabinet-design block, and writes it
 * with the block. Both ReadLine forms end in Read, which fills the fields in line order and
 * finishes with UpdateKind, since the kind is not on the line. The control flags live in the base
 * class and are lent to the shared rules only while UpdateKind runs.
 */
#include "upgrade/to26/Switch.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

#include <algorithm>

namespace TranslateTo26 {

Switch::Switch() {
    attributes_.poles = L"1P";
    attributes_.mounting = L"Inbouw";
    SetDesignWidth(1);
}

Switch::Switch(const Switch& other) : CSituatieschemaObject() {
    CopyValuesFrom(other);
}

Switch& Switch::operator=(const Switch& other) {
    CopyValuesFrom(other);
    return *this;
}

void Switch::CopyValuesFrom(const Switch& other) {
    if (&other == this) {
        return;
    }
    // attributes_.controls is left out: UpdateKind refills it from the base's flags before its
    // rules run.
    attributes_.delayedOpening = other.attributes_.delayedOpening;
    attributes_.shielded = other.attributes_.shielded;
    attributes_.inDistributionBox = other.attributes_.inDistributionBox;
    attributes_.waterproof = other.attributes_.waterproof;
    attributes_.pullCord = other.attributes_.pullCord;
    attributes_.mounting = other.attributes_.mounting;
    attributes_.statusLamp = other.attributes_.statusLamp;
    links_ = other.links_;
    maxCurrent_ = other.maxCurrent_;
    attributes_.poles = other.attributes_.poles;
    attributes_.address = other.attributes_.address;
    CopyFrom(other);
}

void Switch::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, colour_, id_);
    for (const std::wstring* text :
         {&GetCircuitName(), &links_, &attributes_.poles, &GetTypeName(), &attributes_.mounting,
          &attributes_.statusLamp, &GetLabel(), &GetManufacturer(), &GetModel(), &maxCurrent_, &GetSwitchedBy(),
          &attributes_.address, &GetJunctionPath(), &GetDesignName()}) {
        line += *text;
        line += L';';
    }
    // No semicolon follows the width because each flag brings its own in front: a width of 1 and a
    // set first flag give "1;true". The closing text then ends the last flag.
    line += platform::Format(L"%i;%i;%i", GetDesignRow(), GetDesignColumn(), GetDesignWidth());
    for (bool flag :
         {attributes_.shielded, attributes_.delayedOpening, attributes_.waterproof, attributes_.inDistributionBox,
          HasLocalButtonControl(), HasWirelessControl(), HasProgrammedControl(), HasDetectionControl(),
          HasButtonExtensionControl(), attributes_.pullCord}) {
        line += flag ? L";true" : L";false";
    }
    line += L";\n";
}

void Switch::ReadLine(std::wstring_view& line) {
    Read(line, nullptr);
}

void Switch::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

void Switch::Read(std::wstring_view& text, const SectionText* section) {
    // Marks the width as not read, since a reused record still holds that of the previous line.
    // Without a design block the -1 becomes 1 further down.
    SetDesignWidth(-1);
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
    SetManufacturer(TakeLineField(text));
    SetModel(TakeLineField(text));
    maxCurrent_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    attributes_.address.assign(TakeLineField(text));
    SetJunctionPath(TakeLineField(text));

    // Looks ahead on a separate view, so text still stands at this field whichever branch follows.
    // With "true;false;" the flags start here; with "A;2;3;1;true;" a block comes first. An empty
    // design name counts as a block too.
    std::wstring_view next = RestOfLine(section, text);
    const std::wstring_view field = TakeLineField(next);
    if (field != L"true" && field != L"false") {
        SetDesignName(TakeLineField(text));
        SetDesignRow(TakeLineNumber(text));
        SetDesignColumn(TakeLineNumber(text));
        SetDesignWidth(TakeLineNumber(text));
    } else {
        SetDesignRow(-1);
        SetDesignColumn(-1);
        SetDesignName(L"");
        if (GetDesignWidth() == -1) {
            SetDesignWidth(1);
        }
    }

    // The ten flags stand in the order WriteLine puts them; swapping two here would silently
    // exchange their meaning.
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
    // Runs last because the rules work from the type name, the attributes and the control flags
    // read above.
    UpdateKind();
}

void Switch::NormalizeForType() {
    UpgradeKinds::NormalizeSwitchForType(GetTypeName(), attributes_);
}

void Switch::UpdateKind() {
    // The order of the five flags must match the indices used to copy them back, as the rules may
    // change them. The present kind goes in too, so it stays when no rule sets another.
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

std::wstring Switch::GetPositionInLinks() const {
    const std::wstring token = GetIdPrefix();
    // The search below needs a "_" in front of the token, so a token at the very start has to be
    // tested apart.
    if (links_.starts_with(token)) {
        return L"1";
    }
    const std::size_t at = links_.find(L"_" + token);
    if (at == std::wstring::npos) {
        return L"1";
    }
    // Counts the "_" up to and including the one before the token. For the token "12_" in
    // "5_7_12_" that is two, so the result is "3".
    const auto count = std::count(links_.begin(), links_.begin() + static_cast<std::ptrdiff_t>(at) + 1, L'_');
    return platform::Format(L"%ld", static_cast<std::int64_t>(count) + 1);
}

} // namespace TranslateTo26

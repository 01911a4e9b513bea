/*
 * Turns the lines of protection devices and other box components into objects and back. A field is
 * known only by its position, so each WriteLine and its ReadLine must name the fields in the same
 * order. The readers take fields off the front of the view they are given, so every call moves it
 * on for the next. An ExternalElement shares its line with its built-in contact and settles the
 * kinds of both once the line is read.
 */
#include "upgrade/to16/BoxComponents.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo16 {

void CProtectObject::WriteLine(std::wstring& text) const {
    AppendText(text, GetTypeName());
    AppendNumber(text, GetStart().x);
    AppendNumber(text, GetStart().y);
    AppendNumber(text, GetId());
    AppendText(text, GetCircuitName());
    AppendText(text, ratedCurrent_);
    AppendText(text, poles_);
    AppendText(text, deviceType_);
    AppendText(text, GetSwitchedBy());
    // The fields fall into two loops because the label, which the base class holds, stands between
    // extraAttribute4_ and kaRating_. Both lists must match those of ReadLine entry by entry.
    for (const std::wstring* field :
         {&residualCurrent_, &wireSection_, &earthCoreInSheath_, &coreCount_, &mountingMethod_, &cableType_,
          &extraAttribute1_, &extraAttribute2_, &extraAttribute3_, &extraAttribute4_}) {
        AppendText(text, *field);
    }
    AppendText(text, GetLabel());
    for (const std::wstring* field : {&kaRating_, &trippingCurve_, &screwTerminal_, &distance_, &phase_,
                                      &releaseMechanism_, &cableClass_, &extraAttribute5_}) {
        AppendText(text, *field);
    }
    text += L'\n';
}

// A line that ends early leaves the remaining texts empty: the presets "Ja", "3" and "C" do not
// survive a read.
void CProtectObject::ReadLine(std::wstring_view& text) {
    SetTypeName(TakeLineField(text));
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    ratedCurrent_.assign(TakeLineField(text));
    poles_.assign(TakeLineField(text));
    deviceType_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    for (std::wstring* field :
         {&residualCurrent_, &wireSection_, &earthCoreInSheath_, &coreCount_, &mountingMethod_, &cableType_,
          &extraAttribute1_, &extraAttribute2_, &extraAttribute3_, &extraAttribute4_}) {
        field->assign(TakeLineField(text));
    }
    SetLabel(TakeLineField(text));
    for (std::wstring* field : {&kaRating_, &trippingCurve_, &screwTerminal_, &distance_, &phase_, &releaseMechanism_,
                                &cableClass_, &extraAttribute5_}) {
        field->assign(TakeLineField(text));
    }
    // Only a trailing blank marks a designation typed with stray white space;
    // a leading blank alone is kept as it was.
    if (!GetCircuitName().empty() && GetCircuitName().back() == L' ') {
        SetCircuitName(platform::Trim(GetCircuitName()));
    }
}

std::wstring CProtectObject::GetShortName() const {
    const std::wstring& name = GetCircuitName();
    // For "B1:A2" the colon is at 2, so the name starts at 3 and is "A2". Without a colon the
    // search gives -1, so the name starts at 0.
    return platform::Mid(name, platform::ReverseFind(name, L':') + 1);
}

void ExternalElement::WriteLine(std::wstring& text) const {
    AppendNumber(text, GetStart().x);
    AppendNumber(text, GetStart().y);
    AppendNumber(text, GetId());
    AppendNumber(text, contact_.GetId());
    AppendText(text, GetTypeName());
    AppendText(text, GetCircuitName());
    AppendText(text, contact_.GetMaxCurrent());
    AppendText(text, GetLabel());
    AppendText(text, ratedCurrent_);
    AppendText(text, contact_.GetPoles());
    AppendText(text, protocol_);
    AppendText(text, GetSwitchedBy());
    AppendText(text, contact_.GetSwitchedBy());
    text += L'\n';
}

void ExternalElement::ReadLine(std::wstring_view& text) {
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    contact_.SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    // Forced because the kind still is the default or that of the line read before; this line's
    // kind is set only at the end.
    SetCircuitName(TakeLineField(text), true);
    contact_.SetMaxCurrent(TakeLineField(text));
    SetLabel(TakeLineField(text));
    ratedCurrent_.assign(TakeLineField(text));
    contact_.SetPoles(TakeLineField(text));
    protocol_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    contact_.SetSwitchedBy(TakeLineField(text));
    // Comes last: it needs the type name, and it may replace the contact's poles and the rated
    // current, which later reads would overwrite.
    SetTypeCodeFromName();
}

void ExternalElement::SetTypeCodeFromName() {
    std::int32_t kind = GetKindId();
    std::int32_t contactKind = contact_.GetKindId();
    std::wstring contactPoles = contact_.GetPoles();
    // The rule changes its arguments in place, so the kinds and the contact's poles go through
    // locals and are stored afterwards.
    UpgradeKinds::UpdateExternalComponentKind(GetTypeName(), false, kind, contactKind, contactPoles, ratedCurrent_);
    SetKindId(kind);
    contact_.SetKindId(contactKind);
    contact_.SetPoles(contactPoles);
}

} // namespace TranslateTo16

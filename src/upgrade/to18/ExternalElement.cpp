/*
 * Reads, writes and copies an external component together with the contact it owns. One line mixes
 * the fields of both, so the reader and writer deal them out by position. The kinds of the two are
 * not in the line: they are worked out from the type name once the other fields are in.
 */
#include "upgrade/to18/ExternalElement.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

ExternalElement::ExternalElement(const ExternalElement& other) : CBoxObject() {
    *this = other;
}

ExternalElement& ExternalElement::operator=(const ExternalElement& other) {
    if (this != &other) {
        ratedCurrent_ = other.ratedCurrent_;
        protocol_ = other.protocol_;
        contact_.CopyValuesFrom(other.contact_);
        // Runs after the contact's copy: if this element already has a switching external kind,
        // SetCircuitName in here also puts the component's designation on the contact.
        CBoxObject::CopyValues(static_cast<const CBoxObject&>(other));
    }
    return *this;
}

void ExternalElement::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetId());
    AppendLineNumber(line, contact_.GetId());
    AppendLineText(line, GetTypeName());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, contact_.GetMaxCurrent());
    AppendLineText(line, GetLabel());
    AppendLineText(line, ratedCurrent_);
    AppendLineText(line, contact_.GetPoles());
    AppendLineText(line, protocol_);
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, contact_.GetSwitchedBy());
    AppendLineText(line, GetJunctionPath());
    AppendLineText(line, contact_.GetJunctionPath());
    line += L'\n';
}

void ExternalElement::ReadBoxLine(std::wstring_view& text, bool supply) {
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    contact_.SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    // Judged on the kind the reading record still has from the line before.
    SetCircuitName(TakeLineField(text));
    contact_.SetMaxCurrent(TakeLineField(text));
    SetLabel(TakeLineField(text));
    ratedCurrent_.assign(TakeLineField(text));
    contact_.SetPoles(TakeLineField(text));
    protocol_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    contact_.SetSwitchedBy(TakeLineField(text));
    // Has to wait until poles and rated current are read, since both are handed to the kind rule.
    UpdateKindFromTypeName(supply);
    // Renamed only after the kind is set, so the kind is judged on the type text as it stands in
    // the file.
    if (GetTypeName() == L"Component (Algemeen)") {
        SetTypeName(L"Algemeen Component");
    }
}

void ExternalElement::UpdateKindFromTypeName(bool supply) {
    // The rule works on local copies of the kinds and poles, which are then stored through the
    // setters, so a change it makes to them reaches component and contact.
    std::int32_t kind = GetKindId();
    std::int32_t contactKind = contact_.GetKindId();
    std::wstring poles = contact_.GetPoles();
    UpgradeKinds::UpdateExternalComponentKind(GetTypeName(), supply, kind, contactKind, poles, ratedCurrent_);
    SetKindId(kind);
    contact_.SetKindId(contactKind);
    contact_.SetPoles(poles);
}

void ExternalElement::SetContactCircuitName(std::wstring_view name) {
    contact_.SetCircuitName(name);
}

} // namespace TranslateTo18

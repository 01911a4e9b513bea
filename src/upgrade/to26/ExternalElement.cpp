/*
 * Reads, writes and copies a box component together with the contact it owns, both of which share
 * one line of nineteen fields. Reading takes the fifteen older fields, then the design block or
 * defaults for it, and last derives both kinds from the type name, since the line holds no kind.
 * The field order in WriteLine and Read has to stay the same.
 */
#include "upgrade/to26/ExternalElement.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo26 {

// Starts from default members, so the kind is still -1000 during the assignment and the contact
// keeps the circuit name copied from the other contact.
ExternalElement::ExternalElement(const ExternalElement& other) : CBoxObject() {
    *this = other;
}

ExternalElement& ExternalElement::operator=(const ExternalElement& other) {
    if (&other == this) {
        return *this;
    }
    ratedCurrent_ = other.ratedCurrent_;
    protocol_ = other.protocol_;
    // The contact is copied before the base, because CopyBoxFrom may then pass the component's
    // circuit name on to it. In the reverse order the name of the other contact would replace the
    // one passed on.
    contact_.CopyValuesFrom(other.contact_);
    CopyBoxFrom(other);
    return *this;
}

void ExternalElement::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;", start_.x, start_.y, id_, contact_.GetId());
    // Component and contact fields alternate here. The contact's circuit name has no field of its
    // own, and neither has the end point, which Read sets to (-1, -1).
    for (const std::wstring* text :
         {&GetTypeName(), &GetCircuitName(), &contact_.GetMaxCurrent(), &GetLabel(), &ratedCurrent_,
          &contact_.GetPoles(), &protocol_, &GetSwitchedBy(), &contact_.GetSwitchedBy(), &GetJunctionPath(),
          &contact_.GetJunctionPath(), &GetDesignName()}) {
        line += *text;
        line += L';';
    }
    line += platform::Format(L"%i;%i;%i;\n", GetDesignRow(), GetDesignColumn(), GetDesignWidth());
}

void ExternalElement::ReadBoxLine(std::wstring_view& line, bool supply) {
    Read(line, supply, nullptr);
}

void ExternalElement::ReadBoxLine(std::wstring_view& text, bool supply, const SectionText& section) {
    Read(text, supply, &section);
}

void ExternalElement::Read(std::wstring_view& text, bool supply, const SectionText* section) {
    SetDesignWidth(-1);
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    contact_.SetId(TakeLineNumber(text));
    SetTypeName(TakeLineField(text));
    // The contact shares it by the kind of the component read before.
    SetCircuitName(TakeLineField(text));
    contact_.SetMaxCurrent(TakeLineField(text));
    SetLabel(TakeLineField(text));
    ratedCurrent_.assign(TakeLineField(text));
    contact_.SetPoles(TakeLineField(text));
    protocol_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    contact_.SetSwitchedBy(TakeLineField(text));
    SetJunctionPath(TakeLineField(text));
    contact_.SetJunctionPath(TakeLineField(text));

    // The text can hold more components after this one, so the test is on the rest of this
    // component's line, not on the whole text.
    if (!RestOfLine(section, text).empty()) {
        SetDesignName(TakeLineField(text));
        SetDesignRow(TakeLineNumber(text));
        SetDesignColumn(TakeLineNumber(text));
        SetDesignWidth(TakeLineNumber(text));
    } else {
        SetDesignRow(-1);
        SetDesignColumn(-1);
        SetDesignName(L"");
        const std::wstring& type = GetTypeName();
        // The type name is compared exactly: "Controller" gets width 6, "Voeding" 4, any other
        // name 1.
        SetDesignWidth(type == L"Controller" ? 6 : type == L"Voeding" ? 4 : 1);
    }
    // Has to come after the type name, poles and rated current are read, as the kind rule is given
    // all three.
    UpdateKindFromTypeName(supply);
}

// The contact's values are reached through getters and setters, so they pass through locals and
// are written back after the rule has run; the poles can change along with the kinds.
void ExternalElement::UpdateKindFromTypeName(bool supply) {
    std::int32_t kind = GetKindId();
    std::int32_t contactKind = contact_.GetKindId();
    std::wstring poles = contact_.GetPoles();
    UpgradeKinds::UpdateExternalComponentKind(GetTypeName(), supply, kind, contactKind, poles, ratedCurrent_);
    SetKindId(kind);
    contact_.SetKindId(contactKind);
    contact_.SetPoles(poles);
}

} // namespace TranslateTo26

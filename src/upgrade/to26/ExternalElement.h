#pragma once

// An external component as the step to data version 26 reads it from the
// version-18 line and writes it as the current one: an "other component" of
// a distribution box (controller, contactor, impulse or time switch,
// externally controlled dimmer, supply, general component) or the power
// supply of a home-automation panel. Every component holds a contact, a
// switch with an id of its own, through which it switches a circuit. The
// current line is the version-18 line with the cabinet-design block.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"
#include "upgrade/to26/Switch.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class ExternalElement : public CBoxObject {
public:
    ExternalElement() = default;
    ExternalElement(const ExternalElement& other);
    ExternalElement& operator=(const ExternalElement& other);

    void WriteLine(std::wstring& line) const override;
    // Takes one component from the front of a text; supply: the text is the
    // supply section of a home-automation panel. The design block is read
    // when the component's own line has fields left after its fifteenth;
    // without one the width follows the type.
    virtual void ReadBoxLine(std::wstring_view& line, bool supply);
    void ReadBoxLine(std::wstring_view& text, bool supply, const SectionText& section);
    // The kinds of component and contact by the type name.
    void UpdateKindFromTypeName(bool supply);

    Switch& Contact() { return contact_; }
    const Switch& Contact() const { return contact_; }
    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    void SetRatedCurrent(const std::wstring& text) { ratedCurrent_ = text; }
    const std::wstring& GetProtocol() const { return protocol_; }
    void SetProtocol(const std::wstring& text) { protocol_ = text; }

protected:
    CSituatieschemaObject* CircuitContact() override { return &contact_; }

private:
    void Read(std::wstring_view& text, bool supply, const SectionText* section);

    Switch contact_;
    std::wstring ratedCurrent_;
    std::wstring protocol_;
};

} // namespace TranslateTo26

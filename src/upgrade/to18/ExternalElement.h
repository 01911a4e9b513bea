#pragma once

// The step to 18's external component: an "other component" of a
// distribution box (controller, contactor, impulse switch, time switch,
// dimmer with external control, supply, general component) or the power
// supply of a home-automation panel. It carries its contact, a switch with an
// element id of its own, through which it switches a circuit. It reads the
// version-16 component line, which keeps the version-13 layout, and writes
// the version-18 line: the same thirteen fields and the junction paths of the
// component and of its contact.

#include "upgrade/to18/CBoxObject.h"
#include "upgrade/to18/Switch.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class ExternalElement : public CBoxObject {
public:
    ExternalElement() = default;
    // The defaults, the two texts, the contact, then the box-level copy.
    ExternalElement(const ExternalElement& other);
    ExternalElement& operator=(const ExternalElement& other);

    void WriteLine(std::wstring& line) const override;
    // Takes one component from the front of a section's text; supply is set
    // for the supply list of a home-automation panel.
    virtual void ReadBoxLine(std::wstring_view& text, bool supply);
    // The kinds of component and contact from the type name.
    void UpdateKindFromTypeName(bool supply);

    Switch& GetContact() { return contact_; }
    const Switch& GetContact() const { return contact_; }
    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    void SetRatedCurrent(std::wstring_view current) { ratedCurrent_.assign(current); }
    const std::wstring& GetProtocol() const { return protocol_; }
    void SetProtocol(std::wstring_view protocol) { protocol_.assign(protocol); }

protected:
    void SetContactCircuitName(std::wstring_view name) override;

private:
    Switch contact_;
    std::wstring ratedCurrent_;
    std::wstring protocol_;
};

} // namespace TranslateTo18

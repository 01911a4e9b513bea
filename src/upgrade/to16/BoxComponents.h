#pragma once

// The components of a distribution box in the data step to version 16: the
// box-component base, the protection device of a box file's
// "Beveiligingscomponeneten" section and the other component (controller,
// supply, impulse switch, contactor, time switch, dimmer with external
// control, general component) of its "Overige Componenten" section, with
// the switching contact built into it. Both lines keep their version-13
// layout; what changes is that ids come from the lines, a device's
// designation that ends in a blank is trimmed, and the driver may give a
// repeated residual-current designation a number.

#include "upgrade/to16/ElementBase.h"
#include "upgrade/to16/Switch.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo16 {

// What a protection device and an other component share: in this data
// version nothing beyond the placed symbol.
class CBoxObject : public CSituatieschemaObject {};

class CProtectObject : public CBoxObject {
public:
    // 28 fields: type, x, y, id, circuit designation, rated current, poles,
    // device type, switched-by, residual current, wire section, earth core
    // in sheath, core count, mounting method, cable type, attributes 1 to 4,
    // label, kA rating, tripping curve, screw terminal, distance, phase,
    // release mechanism, cable class, attribute 5; the same in version 13.
    void WriteLine(std::wstring& text) const override;
    // The end point becomes (-1, -1); the kind is not derived (nothing in
    // the step asks for it). A designation that ends in a blank loses the
    // white space at both of its ends.
    void ReadLine(std::wstring_view& text) override;
    // The part of the circuit designation after its last ':' (all of it
    // without one): the name that must be free within the box.
    std::wstring GetShortName() const;

    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    const std::wstring& GetPoles() const { return poles_; }
    const std::wstring& GetEarthCoreInSheath() const { return earthCoreInSheath_; }
    const std::wstring& GetKaRating() const { return kaRating_; }
    const std::wstring& GetTrippingCurve() const { return trippingCurve_; }
    const std::wstring& GetExtraAttribute2() const { return extraAttribute2_; }
    const std::wstring& GetExtraAttribute5() const { return extraAttribute5_; }
    std::int32_t GetCircuitCounter() const { return circuitCounter_; }
    void SetCircuitCounter(std::int32_t counter) { circuitCounter_ = counter; }

private:
    std::wstring ratedCurrent_;
    std::wstring poles_;
    std::wstring residualCurrent_;
    std::wstring deviceType_;
    std::wstring wireSection_;
    std::wstring earthCoreInSheath_ = L"Ja";
    std::wstring coreCount_;
    std::wstring mountingMethod_;
    std::wstring cableType_;
    std::wstring extraAttribute1_;
    std::wstring extraAttribute2_;
    std::wstring extraAttribute3_;
    std::wstring extraAttribute4_;
    std::wstring kaRating_ = L"3";
    std::wstring trippingCurve_ = L"C";
    std::wstring screwTerminal_;
    std::wstring distance_;
    std::wstring phase_;
    std::wstring releaseMechanism_;
    std::wstring cableClass_;
    std::wstring extraAttribute5_;
    // Copied with the device, never read from or written to a line.
    std::int32_t circuitCounter_ = 0;
};

class ExternalElement : public CBoxObject {
public:
    // 13 fields: x, y, id, contact id, type, circuit designation, contact
    // current rating, label, rated current, contact poles, protocol,
    // switched-by, the contact's switched-by; the same in version 13.
    void WriteLine(std::wstring& text) const override;
    // The end point becomes (-1, -1), the designation goes to the contact
    // too, and the kinds of component and contact follow the type.
    void ReadLine(std::wstring_view& text) override;
    // The kind by the type name; "Dimmer Ext. Stuurking" also resets the
    // contact's poles to "1P" and empties the rated current. In this data
    // version a supply ("Voeding") is 540 wherever it stands.
    void SetTypeCodeFromName();

    Switch& GetContact() { return contact_; }
    const Switch& GetContact() const { return contact_; }
    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    void SetRatedCurrent(std::wstring_view text) { ratedCurrent_.assign(text); }
    const std::wstring& GetProtocol() const { return protocol_; }
    void SetProtocol(std::wstring_view text) { protocol_.assign(text); }

protected:
    Switch* EmbeddedContact() override { return &contact_; }

private:
    Switch contact_;
    std::wstring ratedCurrent_;
    std::wstring protocol_;
};

} // namespace TranslateTo16

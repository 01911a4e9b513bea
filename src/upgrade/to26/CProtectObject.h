#pragma once

// A protection device of a distribution box (residual-current device,
// circuit breaker, fuse, surge protection) as the step to data version 26
// reads it from the version-21 line and writes it as the current one: the
// 25 fields of version 21, the cabinet-design block (which versions 22 to 25
// may already carry), the circuit description and the two auxiliary
// conductor texts.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class CProtectObject : public CBoxObject {
public:
    // The circuit description that stands for none.
    static constexpr std::wstring_view kNoDescription = L"QuorvantelixNone";

    CProtectObject();
    CProtectObject(const CProtectObject& other);
    CProtectObject& operator=(const CProtectObject& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // Reads one device from the front of a section's text; the design block
    // is read when the device's own line has fields left after its
    // installation date.
    void ReadLine(std::wstring_view& text, const SectionText& section);

    // Empties or resets the texts of a residual-current device or circuit
    // breaker that do not fit their field (a number field holding letters, a
    // choice outside its list), as favourites of older versions could leave
    // them. A number written with its field's own unit ("16A", "30 mA",
    // "6kA") or with a decimal point where the field takes a decimal comma
    // ("2.5") keeps its number ("16", "30", "6", "2,5"), and that counts as
    // a replacement too. True when a text was replaced.
    bool RepairProtectionFields();

    // The kind of a device by its type name.
    static std::int32_t KindOfType(const std::wstring& typeName);

    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    void SetRatedCurrent(const std::wstring& text) { ratedCurrent_ = text; }
    const std::wstring& GetPoles() const { return poles_; }
    // Outside a cabinet design the poles also give the device its width.
    void SetPoles(const std::wstring& text);
    const std::wstring& GetResidualCurrent() const { return residualCurrent_; }
    void SetResidualCurrent(const std::wstring& text) { residualCurrent_ = text; }
    const std::wstring& GetDeviceType() const { return deviceType_; }
    void SetDeviceType(const std::wstring& text) { deviceType_ = text; }
    const std::wstring& GetWireSection() const { return wireSection_; }
    void SetWireSection(const std::wstring& text) { wireSection_ = text; }
    const std::wstring& GetEarthCoreInSheath() const { return earthCoreInSheath_; }
    void SetEarthCoreInSheath(const std::wstring& text) { earthCoreInSheath_ = text; }
    const std::wstring& GetCoreCount() const { return coreCount_; }
    void SetCoreCount(const std::wstring& text) { coreCount_ = text; }
    const std::wstring& GetMountingMethod() const { return mountingMethod_; }
    void SetMountingMethod(const std::wstring& text) { mountingMethod_ = text; }
    const std::wstring& GetCableType() const { return cableType_; }
    void SetCableType(const std::wstring& text) { cableType_ = text; }
    const std::wstring& GetKaRating() const { return kaRating_; }
    void SetKaRating(const std::wstring& text) { kaRating_ = text; }
    const std::wstring& GetAuxConductorCount() const { return auxConductorCount_; }
    void SetAuxConductorCount(const std::wstring& text) { auxConductorCount_ = text; }
    const std::wstring& GetAuxConductorSection() const { return auxConductorSection_; }
    void SetAuxConductorSection(const std::wstring& text) { auxConductorSection_ = text; }
    const std::wstring& GetTrippingCurve() const { return trippingCurve_; }
    void SetTrippingCurve(const std::wstring& text) { trippingCurve_ = text; }
    const std::wstring& GetScrewTerminal() const { return screwTerminal_; }
    void SetScrewTerminal(const std::wstring& text) { screwTerminal_ = text; }
    const std::wstring& GetDistance() const { return distance_; }
    void SetDistance(const std::wstring& text) { distance_ = text; }
    const std::wstring& GetPhase() const { return phase_; }
    void SetPhase(const std::wstring& text) { phase_ = text; }
    const std::wstring& GetReleaseMechanism() const { return releaseMechanism_; }
    void SetReleaseMechanism(const std::wstring& text) { releaseMechanism_ = text; }
    const std::wstring& GetCableClass() const { return cableClass_; }
    void SetCableClass(const std::wstring& text) { cableClass_ = text; }
    const std::wstring& GetInstallationDate() const { return installationDate_; }
    void SetInstallationDate(const std::wstring& text) { installationDate_ = text; }
    const std::wstring& GetCircuitDescription() const { return circuitDescription_; }
    void SetCircuitDescription(const std::wstring& text) { circuitDescription_ = text; }

private:
    void Read(std::wstring_view& text, const SectionText* section);
    // Outside a cabinet design (design row -1) the width follows the poles.
    void TakeWidthFromPoles();

    std::wstring ratedCurrent_;
    std::wstring poles_;
    std::wstring residualCurrent_;
    std::wstring deviceType_;
    std::wstring wireSection_;
    std::wstring earthCoreInSheath_ = L"Ja";
    std::wstring coreCount_;
    std::wstring mountingMethod_;
    std::wstring cableType_;
    std::wstring kaRating_ = L"3";
    std::wstring auxConductorCount_;
    std::wstring auxConductorSection_;
    std::wstring trippingCurve_ = L"C";
    std::wstring screwTerminal_;
    std::wstring distance_;
    std::wstring phase_;
    std::wstring releaseMechanism_;
    std::wstring cableClass_;
    std::wstring installationDate_;
    std::wstring circuitDescription_ = std::wstring(kNoDescription);
};

// The characters the older program accepted in a free text of a protection
// device: 143 in all (letters, digits, the space, 31 signs, µ and 48
// accented letters); the colon, semicolon and underscore are not among them.
bool IsAllowedTextCharacter(wchar_t c);

} // namespace TranslateTo26

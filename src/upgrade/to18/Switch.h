#pragma once

// The step to 18's switch: every switching element of a situation plan
// (switches, push buttons, dimmers, detectors, thermostats, shutter switches),
// every switching device of a distribution box, and the contact inside an
// external component. It reads the version-16 switch line, brings its
// attributes in line with its type, works out its kind, and writes the
// version-18 line: the colour in the fifth number and the junction path after
// the address.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class Switch : public CSituatieschemaObject {
public:
    Switch() = default;
    // The defaults, then CopyValuesFrom the source.
    Switch(const Switch& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;

    // Resets what the switch type does not allow, then sets the kind from the
    // type, the poles, the lamp and two flags (kept when no row applies).
    void UpdateKind();
    void NormalizeForType();
    // The switch's own fields, then the placed-symbol copy.
    void CopyValuesFrom(const Switch& other);

    bool IsWaterproof() const { return waterproof_; }
    void SetWaterproof(bool on) { waterproof_ = on; }
    bool HasPullCord() const { return pullCord_; }
    void SetPullCord(bool on) { pullCord_ = on; }
    bool HasDelayedOpening() const { return delayedOpening_; }
    void SetDelayedOpening(bool on) { delayedOpening_ = on; }
    bool IsShielded() const { return shielded_; }
    void SetShielded(bool on) { shielded_ = on; }
    bool IsInDistributionBox() const { return inDistributionBox_; }
    void SetInDistributionBox(bool on) { inDistributionBox_ = on; }
    const std::wstring& GetStatusLamp() const { return statusLamp_; }
    void SetStatusLamp(const std::wstring& lamp) { statusLamp_ = lamp; }
    const std::wstring& GetMounting() const { return mounting_; }
    void SetMounting(const std::wstring& mounting) { mounting_ = mounting; }
    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetManufacturer(const std::wstring& manufacturer) { manufacturer_ = manufacturer; }
    const std::wstring& GetModel() const { return model_; }
    void SetModel(const std::wstring& model) { model_ = model; }
    const std::wstring& GetLinks() const { return links_; }
    void SetLinks(const std::wstring& links) { links_ = links; }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    void SetMaxCurrent(const std::wstring& current) { maxCurrent_ = current; }
    const std::wstring& GetPoles() const { return poles_; }
    void SetPoles(const std::wstring& poles) { poles_ = poles; }
    const std::wstring& GetAddress() const { return address_; }
    void SetAddress(const std::wstring& address) { address_ = address; }

private:
    bool waterproof_ = false;
    bool pullCord_ = false;
    bool delayedOpening_ = false;
    bool shielded_ = false;
    bool inDistributionBox_ = false;
    std::wstring statusLamp_;
    std::wstring mounting_ = L"Inbouw";
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring links_;
    std::wstring maxCurrent_;
    std::wstring poles_ = L"1P";
    std::wstring address_;
};

} // namespace TranslateTo18

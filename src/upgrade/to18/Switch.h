#pragma once

// The step to 18's switch: every switching element of a situation plan
// (switches, push buttons, dimmers, detectors, thermostats, shutter switches),
// every switching device of a distribution box, and the contact inside an
// external component. It reads the version-16 switch line, brings its
// attributes in line with its type, works out its kind, and writes the
// version-18 line: the colour in the fifth number and the junction path after
// the address.

#include "upgrade/common/UpgradeKindRules.h"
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

    bool IsWaterproof() const { return attributes_.waterproof; }
    void SetWaterproof(bool on) { attributes_.waterproof = on; }
    bool HasPullCord() const { return attributes_.pullCord; }
    void SetPullCord(bool on) { attributes_.pullCord = on; }
    bool HasDelayedOpening() const { return attributes_.delayedOpening; }
    void SetDelayedOpening(bool on) { attributes_.delayedOpening = on; }
    bool IsShielded() const { return attributes_.shielded; }
    void SetShielded(bool on) { attributes_.shielded = on; }
    bool IsInDistributionBox() const { return attributes_.inDistributionBox; }
    void SetInDistributionBox(bool on) { attributes_.inDistributionBox = on; }
    const std::wstring& GetStatusLamp() const { return attributes_.statusLamp; }
    void SetStatusLamp(std::wstring_view lamp) { attributes_.statusLamp.assign(lamp); }
    const std::wstring& GetMounting() const { return attributes_.mounting; }
    void SetMounting(std::wstring_view mounting) { attributes_.mounting.assign(mounting); }
    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetManufacturer(std::wstring_view manufacturer) { manufacturer_.assign(manufacturer); }
    const std::wstring& GetModel() const { return model_; }
    void SetModel(std::wstring_view model) { model_.assign(model); }
    const std::wstring& GetLinks() const { return links_; }
    void SetLinks(std::wstring_view links) { links_.assign(links); }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    void SetMaxCurrent(std::wstring_view current) { maxCurrent_.assign(current); }
    const std::wstring& GetPoles() const { return attributes_.poles; }
    void SetPoles(std::wstring_view poles) { attributes_.poles.assign(poles); }
    const std::wstring& GetAddress() const { return attributes_.address; }
    void SetAddress(std::wstring_view address) { attributes_.address.assign(address); }

private:
    // Waterproof, pull cord, delayed opening, shielded, in a box, status lamp,
    // mounting, poles and address: what the switch type rules read and reset.
    // Its control flags are the base's.
    UpgradeKinds::SwitchAttributes attributes_{L"1P", L"", L"Inbouw", L""};
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring links_;
    std::wstring maxCurrent_;
};

} // namespace TranslateTo18

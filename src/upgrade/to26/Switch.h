#pragma once

// A switching element as the step to data version 26 reads it from the
// version-18 line and writes it as the current one: the wall switches, push
// buttons, dimmers, detectors, thermostats and shutter switches of the
// situation plans, the switching devices of the boxes, and the contact an
// external component holds. The current line is the version-18 line with the
// cabinet-design block after the junction path.

#include "upgrade/common/UpgradeKindRules.h"
#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class Switch : public CSituatieschemaObject {
public:
    Switch();
    Switch(const Switch& other);
    Switch& operator=(const Switch& other);

    void WriteLine(std::wstring& line) const override;
    // Takes one switch from the front of a text, then works out its kind. A
    // design block stands after the junction path when the field there is
    // neither "true" nor "false" (the first flag).
    void ReadLine(std::wstring_view& line) override;
    void ReadLine(std::wstring_view& text, const SectionText& section);

    // Brings the attributes in line with the switch type, then sets the kind
    // (kept when no rule names one).
    void UpdateKind();
    void NormalizeForType();
    // The switch's place in its group of linked switches, as decimal text:
    // "1" when its token leads the id list or is not in it. A token counts
    // only at the start or after a "_", so 12_ is not found in 112_.
    std::wstring GetPositionInLinks() const;
    // Copies the switch's own fields, then the base fields.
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
    void SetStatusLamp(const std::wstring& text) { attributes_.statusLamp = text; }
    const std::wstring& GetMounting() const { return attributes_.mounting; }
    void SetMounting(const std::wstring& text) { attributes_.mounting = text; }
    const std::wstring& GetLinks() const { return links_; }
    void SetLinks(const std::wstring& text) { links_ = text; }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    void SetMaxCurrent(std::wstring_view text) { maxCurrent_.assign(text); }
    const std::wstring& GetPoles() const { return attributes_.poles; }
    void SetPoles(std::wstring_view text) { attributes_.poles.assign(text); }
    const std::wstring& GetAddress() const { return attributes_.address; }
    void SetAddress(const std::wstring& text) { attributes_.address = text; }

private:
    void Read(std::wstring_view& text, const SectionText* section);

    // The attributes the shared switch rules look at and reset; the control
    // flags there are the base's, handed over while the rules run.
    UpgradeKinds::SwitchAttributes attributes_;
    std::wstring links_;
    std::wstring maxCurrent_;
};

} // namespace TranslateTo26

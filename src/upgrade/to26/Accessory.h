#pragma once

// An accessory of a situation plan (door bell, charging point, lock, clock,
// meter cabinet, kWh meter, earthing disconnector, transformer, siren,
// intercom, loudspeaker, junction box and the rest) as the step to data
// version 26 reads it from the version-18 line and writes it as the current
// one: the sixteen version-18 fields, then serial number, manufacturer and
// model, which a line that already carries them keeps.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class Accessory : public CSituatieschemaObject {
public:
    Accessory() = default;
    Accessory(const Accessory& other);
    Accessory& operator=(const Accessory& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // Reads one accessory from the front of a section's text; the tail of
    // serial number, manufacturer and model is read when the accessory's own
    // line has fields left after its junction path. A switched-by text
    // without a circuit is emptied, except for a transformer or a meter,
    // which feed a circuit rather than hang on one.
    void ReadLine(std::wstring_view& text, const SectionText& section);
    void UpdateKindFromType();
    // Every field of the other accessory: also its assignment.
    void CopyAccessoryFrom(const Accessory& other);

    const std::wstring& GetController() const { return controller_; }
    void SetController(const std::wstring& text) { controller_ = text; }
    const std::wstring& GetPhases() const { return phases_; }
    void SetPhases(const std::wstring& text) { phases_ = text; }
    const std::wstring& GetOption() const { return option_; }
    void SetOption(const std::wstring& text) { option_ = text; }
    const std::wstring& GetPower() const { return power_; }
    void SetPower(const std::wstring& text) { power_ = text; }
    const std::wstring& GetLinkedName() const { return linkedName_; }
    void SetLinkedName(const std::wstring& text) { linkedName_ = text; }

private:
    void Read(std::wstring_view& text, const SectionText* section);

    std::wstring controller_;
    std::wstring phases_;
    std::wstring option_;
    std::wstring power_;
    std::wstring linkedName_;
};

} // namespace TranslateTo26

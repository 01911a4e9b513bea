#pragma once

// The step to 18's accessory of a situation plan or of the temporary accessory
// page (section "Overig"): door bells, charging points, locks, clocks, meter
// cabinets and kWh meters, earthing disconnectors, transformers, sirens,
// intercoms, loudspeakers, junction boxes and the rest. It reads the
// version-16 line, takes its kind from the type name (a siren's from its
// option), and writes the version-18 line with the junction path last. The
// step's repairs find meter cabinets, transformers and junction boxes by
// these kinds.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class Accessory : public CSituatieschemaObject {
public:
    Accessory() = default;
    Accessory(const Accessory& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The kind from the type name and, for a siren, the option.
    void SetTypeCodeFromName();
    // The five accessory texts, then the placed-symbol copy.
    void CopyAccessoryValues(const Accessory& other);

    const std::wstring& GetController() const { return controller_; }
    void SetController(std::wstring_view text) { controller_.assign(text); }
    const std::wstring& GetPhases() const { return phases_; }
    void SetPhases(std::wstring_view text) { phases_.assign(text); }
    const std::wstring& GetOption() const { return option_; }
    void SetOption(std::wstring_view text) { option_.assign(text); }
    const std::wstring& GetPower() const { return power_; }
    void SetPower(std::wstring_view text) { power_.assign(text); }
    const std::wstring& GetLinkedName() const { return linkedName_; }
    void SetLinkedName(std::wstring_view text) { linkedName_.assign(text); }

private:
    std::wstring controller_;
    std::wstring phases_;
    std::wstring option_;
    std::wstring power_;
    std::wstring linkedName_;
};

} // namespace TranslateTo18

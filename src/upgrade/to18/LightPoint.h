#pragma once

// The step to 18's light point of a situation plan (section "Verlichting").
// It reads the version-16 line, works out its kind (a connection point with a
// built-in switch and an emergency light on a safety circuit by their flags),
// and writes the version-18 line: the colour in the sixth number, the
// junction path after the switched-by text, and the two kind flags from the kind.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class LightPoint : public CSituatieschemaObject {
public:
    LightPoint() = default;
    LightPoint(const LightPoint& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The kind from the type name (kept for any other name); then only a
    // fluorescent fitting keeps more than one tube.
    void UpdateKindFromType();
    // The light point's own fields, then the placed-symbol copy.
    void CopyValuesFrom(const LightPoint& other);

    std::int32_t GetTubeCount() const { return tubeCount_; }
    void SetTubeCount(std::int32_t count) { tubeCount_ = count; }
    bool IsWaterproof() const { return waterproof_; }
    void SetWaterproof(bool on) { waterproof_ = on; }

private:
    std::int32_t tubeCount_ = 1;
    bool waterproof_ = false;
};

} // namespace TranslateTo18

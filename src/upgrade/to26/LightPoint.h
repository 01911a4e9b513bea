#pragma once

// A light point as the step to data version 26 reads it from the version-18
// line and writes it as the current one; the two lines have the same
// fields. The two kind flags of the line (built-in switch, safety circuit)
// are written from the kind, and only a fluorescent fitting keeps more than
// one tube.

#include "upgrade/to26/ElementBases.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class LightPoint : public CSituatieschemaObject {
public:
    LightPoint() = default;
    LightPoint(const LightPoint& other);
    LightPoint& operator=(const LightPoint& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    void CopyValuesFrom(const LightPoint& other);

    std::int32_t GetTubeCount() const { return tubeCount_; }
    void SetTubeCount(std::int32_t count) { tubeCount_ = count; }
    bool IsWaterproof() const { return waterproof_; }
    void SetWaterproof(bool on) { waterproof_ = on; }

private:
    std::int32_t tubeCount_ = 1;
    bool waterproof_ = false;
};

} // namespace TranslateTo26

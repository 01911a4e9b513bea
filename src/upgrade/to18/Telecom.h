#pragma once

// The step to 18's telecom outlet of a situation plan (section "Telecom"): a
// drawn element without circuit, chain or junction path. Its line keeps its
// nine fields; the fifth number is now the colour.

#include "upgrade/to18/CQuorvantelixDraw.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class Telecom : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kTelecomKind = 521;

    Telecom();
    Telecom(const Telecom& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The label and mounting height, then the draw-level copy.
    void CopyValuesFrom(const Telecom& other);

    const std::wstring& GetLabel() const { return label_; }
    void SetLabel(std::wstring_view label) { label_.assign(label); }
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }
    void SetMountingHeight(std::wstring_view height) { mountingHeight_.assign(height); }

private:
    std::wstring label_;
    std::wstring mountingHeight_ = L"Standaard";
};

} // namespace TranslateTo18

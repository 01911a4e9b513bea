#pragma once

// A telecom outlet as the step to data version 26 reads and writes it: the
// version-18 and current lines have the same nine fields. An outlet has no
// circuit data, so it derives from the root class alone.

#include "upgrade/to26/ElementBases.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class Telecom : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kKind = 521;

    Telecom();
    Telecom(const Telecom& other);
    Telecom& operator=(const Telecom& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    void CopyValuesFrom(const Telecom& other);

    const std::wstring& GetLabel() const { return label_; }
    void SetLabel(const std::wstring& text) { label_ = text; }
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }
    void SetMountingHeight(const std::wstring& text) { mountingHeight_ = text; }

private:
    std::wstring label_;
    std::wstring mountingHeight_ = L"Standaard";
};

} // namespace TranslateTo26

#pragma once

// The step to 18's socket outlet of a situation plan (section "Contactdoos").
// It reads the version-16 line, works out its kind, clears the control flags
// of a junction box, and writes the version-18 line: the colour in the sixth
// number and the junction path after the switched-by text.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class Plug : public CSituatieschemaObject {
public:
    Plug() = default;
    Plug(const Plug& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;
    // The outlet's own fields, then the placed-symbol copy.
    void CopyValuesFrom(const Plug& other);

    std::int32_t GetSocketCount() const { return socketCount_; }
    void SetSocketCount(std::int32_t count) { socketCount_ = count; }
    bool IsEarthed() const { return earthed_; }
    void SetEarthed(bool on) { earthed_ = on; }
    bool HasTouchProtection() const { return touchProtection_; }
    void SetTouchProtection(bool on) { touchProtection_ = on; }
    bool HasBuiltInSwitch() const { return builtInSwitch_; }
    void SetBuiltInSwitch(bool on) { builtInSwitch_ = on; }
    bool IsWaterproof() const { return waterproof_; }
    void SetWaterproof(bool on) { waterproof_ = on; }
    bool HasBuiltInTransformer() const { return builtInTransformer_; }
    void SetBuiltInTransformer(bool on) { builtInTransformer_ = on; }
    bool IsInDistributionBox() const { return inDistributionBox_; }
    void SetInDistributionBox(bool on) { inDistributionBox_ = on; }
    const std::wstring& GetMounting() const { return mounting_; }
    void SetMounting(std::wstring_view text) { mounting_.assign(text); }
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }
    void SetMountingHeight(std::wstring_view text) { mountingHeight_.assign(text); }
    const std::wstring& GetPlugType() const { return plugType_; }
    void SetPlugType(std::wstring_view text) { plugType_.assign(text); }

private:
    std::int32_t socketCount_ = 1;
    bool earthed_ = true;
    bool touchProtection_ = true;
    bool builtInSwitch_ = false;
    bool waterproof_ = false;
    bool builtInTransformer_ = false;
    bool inDistributionBox_ = false;
    std::wstring mounting_ = L"Inbouw";
    std::wstring mountingHeight_ = L"Standaard";
    std::wstring plugType_ = L"Contactdoos";
};

} // namespace TranslateTo18

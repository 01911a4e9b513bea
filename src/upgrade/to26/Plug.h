#pragma once

// A socket outlet as the step to data version 26 reads it from the
// version-18 line and writes it as the current one; the two lines have the
// same fields, and the kind follows from the plug type and three flags.

#include "upgrade/to26/ElementBases.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class Plug : public CSituatieschemaObject {
public:
    Plug() = default;
    Plug(const Plug& other);
    Plug& operator=(const Plug& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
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
    void SetMounting(const std::wstring& text) { mounting_ = text; }
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }
    void SetMountingHeight(const std::wstring& text) { mountingHeight_ = text; }
    const std::wstring& GetPlugType() const { return plugType_; }
    void SetPlugType(const std::wstring& text) { plugType_ = text; }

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

} // namespace TranslateTo26

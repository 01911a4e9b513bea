#pragma once

// The step to 18's home-automation module (relay, dimmer, blind, valve,
// control and input modules, gateways, servers, general modules). The step to
// 16 leaves the panel files alone, so it reads the version-13 module line of
// 17 fields; it takes its kind from the type name, renames the general module,
// and writes the version-18 line with the junction path after the external
// contact. A multi-part module is one module per part, all with the same
// designation and the same channel list of their ids.

#include "upgrade/to18/CBoxObject.h"

#include <string>
#include <string_view>

namespace TranslateTo18 {

class SELVElement : public CBoxObject {
public:
    SELVElement() = default;
    // The defaults, then CopyModuleValues of the source.
    SELVElement(const SELVElement& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& text) override;

    // The kind from the type name; any other name keeps the kind.
    void SetTypeCodeFromName();
    // The module texts (the input supply only for a 230 V input), then the box-level copy.
    void CopyModuleValues(const SELVElement& other);
    // The module's place in its channel list, from 1, as text.
    std::wstring GetPartNumber() const;

    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetManufacturer(std::wstring_view text) { manufacturer_.assign(text); }
    const std::wstring& GetModel() const { return model_; }
    void SetModel(std::wstring_view text) { model_.assign(text); }
    const std::wstring& GetBusType() const { return busType_; }
    void SetBusType(std::wstring_view text) { busType_.assign(text); }
    const std::wstring& GetInputType() const { return inputType_; }
    void SetInputType(std::wstring_view text) { inputType_.assign(text); }
    const std::wstring& GetExternalContact() const { return externalContact_; }
    void SetExternalContact(std::wstring_view text) { externalContact_.assign(text); }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    void SetMaxCurrent(std::wstring_view text) { maxCurrent_.assign(text); }
    const std::wstring& GetChannelList() const { return channelList_; }
    void SetChannelList(std::wstring_view text) { channelList_.assign(text); }
    const std::wstring& GetInputSupply() const { return inputSupply_; }
    void SetInputSupply(std::wstring_view text) { inputSupply_.assign(text); }
    const std::wstring& GetExtraSupplyCircuit() const { return extraSupplyCircuit_; }
    void SetExtraSupplyCircuit(std::wstring_view text) { extraSupplyCircuit_.assign(text); }
    const std::wstring& GetViaChannel() const { return viaChannel_; }
    void SetViaChannel(std::wstring_view text) { viaChannel_.assign(text); }

private:
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring busType_;
    std::wstring inputType_;
    std::wstring externalContact_;
    std::wstring maxCurrent_;
    std::wstring channelList_;
    std::wstring inputSupply_;
    std::wstring extraSupplyCircuit_;
    std::wstring viaChannel_;
};

} // namespace TranslateTo18

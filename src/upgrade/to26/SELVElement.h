#pragma once

// A home-automation module of a SELV panel as the step to data version 26
// reads it from the version-18 line and writes it as the current one: the
// eighteen fields of version 18 and the cabinet-design block, which versions
// 22 to 25 may already carry.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <string>
#include <string_view>

namespace TranslateTo26 {

class SELVElement : public CBoxObject {
public:
    // The input types of an input module.
    static constexpr std::wstring_view kPotentialFree = L"Spanningsloos";
    static constexpr std::wstring_view k230V = L"230V";

    SELVElement();
    SELVElement(const SELVElement& other);
    SELVElement& operator=(const SELVElement& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // Reads one module from the front of a section's text; the design block
    // is read when the module's own line has fields left after its via
    // channel.
    void ReadLine(std::wstring_view& text, const SectionText& section);
    // The kind by the type name; a name the table does not know keeps the
    // kind the record had.
    void UpdateKindFromTypeName();
    // The module's place in its own channel list, as decimal text.
    std::wstring GetChannelNumber() const;

    const std::wstring& GetBusType() const { return busType_; }
    void SetBusType(const std::wstring& text) { busType_ = text; }
    const std::wstring& GetInputType() const { return inputType_; }
    void SetInputType(const std::wstring& text) { inputType_ = text; }
    const std::wstring& GetExternalContact() const { return externalContact_; }
    void SetExternalContact(const std::wstring& text) { externalContact_ = text; }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    void SetMaxCurrent(const std::wstring& text) { maxCurrent_ = text; }
    const std::wstring& GetChannelList() const { return channelList_; }
    void SetChannelList(const std::wstring& text) { channelList_ = text; }
    const std::wstring& GetInputSupply() const { return inputSupply_; }
    void SetInputSupply(const std::wstring& text) { inputSupply_ = text; }
    const std::wstring& GetExtraSupplyCircuit() const { return extraSupplyCircuit_; }
    void SetExtraSupplyCircuit(const std::wstring& text) { extraSupplyCircuit_ = text; }
    const std::wstring& GetViaChannel() const { return viaChannel_; }
    void SetViaChannel(const std::wstring& text) { viaChannel_ = text; }

private:
    void Read(std::wstring_view& text, const SectionText* section);

    std::wstring busType_;
    std::wstring inputType_;
    std::wstring externalContact_;
    std::wstring maxCurrent_;
    std::wstring channelList_;
    // Meaningful, and kept, only for a "230V" input.
    std::wstring inputSupply_;
    std::wstring extraSupplyCircuit_;
    std::wstring viaChannel_;
};

} // namespace TranslateTo26

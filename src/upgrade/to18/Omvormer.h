#pragma once

// The step to 18's photovoltaic inverter of a situation plan (section
// "Omvormer"), with its earthing data and its PV strings, one record of eleven
// texts per string. It reads the version-16 line, whose strings run until a
// field that begins with "true" or "false" (the earthed flag), and writes the
// version-18 line: the colour in the fifth number and the junction path after
// the inverter type.

#include "upgrade/to18/CSituatieschemaObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo18 {

// One PV string of an inverter: a run of solar panels and its cabling.
struct PvStringRecord {
    std::wstring distance;
    std::wstring panelManufacturer;
    std::wstring panelModel;
    std::wstring cableSection;
    std::wstring cableType = L"Solar";
    std::wstring panelCount = L"1";
    std::wstring panelPower;
    std::wstring label;
    std::wstring earthed = L"Ja";
    std::wstring earthingSection;
    std::wstring earthingCableType;
};

class Omvormer : public CSituatieschemaObject {
public:
    static constexpr std::int32_t kInverterKind = 613;
    static constexpr std::int32_t kOtherInverterKind = 836;

    Omvormer();
    Omvormer(const Omvormer& other);

    void WriteLine(std::wstring& line) const override;
    // Appends the line's strings to the list, which the page empties between lines.
    void ReadLine(std::wstring_view& text) override;
    // False when the last line read ran out of text before its strings ended:
    // a damaged line, whose strings were read as far as the text went.
    bool StringsEnded() const { return stringsEnded_; }
    // Every field and every string, then the placed-symbol copy.
    void CopyFrom(const Omvormer& other);

    const std::wstring& GetPeakPower() const { return peakPower_; }
    void SetPeakPower(std::wstring_view text) { peakPower_.assign(text); }
    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetManufacturer(std::wstring_view text) { manufacturer_.assign(text); }
    const std::wstring& GetModel() const { return model_; }
    void SetModel(std::wstring_view text) { model_.assign(text); }
    const std::wstring& GetSerialNumber() const { return serialNumber_; }
    void SetSerialNumber(std::wstring_view text) { serialNumber_.assign(text); }
    const std::wstring& GetEarthingSection() const { return earthingSection_; }
    void SetEarthingSection(std::wstring_view text) { earthingSection_.assign(text); }
    const std::wstring& GetEarthingCableType() const { return earthingCableType_; }
    void SetEarthingCableType(std::wstring_view text) { earthingCableType_.assign(text); }
    const std::wstring& GetInverterType() const { return inverterType_; }
    // The kind follows: 613 for exactly "Omvormer", 836 for any other type.
    void SetInverterType(std::wstring_view type);
    bool IsEarthed() const { return earthed_; }
    void SetEarthed(bool earthed) { earthed_ = earthed; }

    void AddString(const PvStringRecord& record) { strings_.push_back(record); }
    std::int32_t GetStringCount() const { return static_cast<std::int32_t>(strings_.size()); }
    void RemoveLastString() {
        if (!strings_.empty()) {
            strings_.pop_back();
        }
    }
    // String n, counted from 1; none outside 1 to GetStringCount.
    const PvStringRecord* GetString(std::int32_t n) const;
    PvStringRecord* GetString(std::int32_t n);

    // One getter and setter per string member: an empty text, or no change,
    // for a string number outside the list.
    std::wstring GetStringDistance(std::int32_t n) const { return Member(n, &PvStringRecord::distance); }
    void SetStringDistance(const std::wstring& text, std::int32_t n) { SetMember(n, &PvStringRecord::distance, text); }
    std::wstring GetStringManufacturer(std::int32_t n) const { return Member(n, &PvStringRecord::panelManufacturer); }
    void SetStringManufacturer(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::panelManufacturer, text);
    }
    std::wstring GetStringModel(std::int32_t n) const { return Member(n, &PvStringRecord::panelModel); }
    void SetStringModel(const std::wstring& text, std::int32_t n) { SetMember(n, &PvStringRecord::panelModel, text); }
    std::wstring GetStringCableSection(std::int32_t n) const { return Member(n, &PvStringRecord::cableSection); }
    void SetStringCableSection(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::cableSection, text);
    }
    std::wstring GetStringCableType(std::int32_t n) const { return Member(n, &PvStringRecord::cableType); }
    void SetStringCableType(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::cableType, text);
    }
    std::wstring GetStringPanelCount(std::int32_t n) const { return Member(n, &PvStringRecord::panelCount); }
    void SetStringPanelCount(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::panelCount, text);
    }
    std::wstring GetStringPanelPower(std::int32_t n) const { return Member(n, &PvStringRecord::panelPower); }
    void SetStringPanelPower(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::panelPower, text);
    }
    std::wstring GetStringLabel(std::int32_t n) const { return Member(n, &PvStringRecord::label); }
    void SetStringLabel(const std::wstring& text, std::int32_t n) { SetMember(n, &PvStringRecord::label, text); }
    std::wstring GetStringEarthed(std::int32_t n) const { return Member(n, &PvStringRecord::earthed); }
    void SetStringEarthed(const std::wstring& text, std::int32_t n) { SetMember(n, &PvStringRecord::earthed, text); }
    std::wstring GetStringEarthingSection(std::int32_t n) const { return Member(n, &PvStringRecord::earthingSection); }
    void SetStringEarthingSection(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::earthingSection, text);
    }
    std::wstring GetStringEarthingCableType(std::int32_t n) const {
        return Member(n, &PvStringRecord::earthingCableType);
    }
    void SetStringEarthingCableType(const std::wstring& text, std::int32_t n) {
        SetMember(n, &PvStringRecord::earthingCableType, text);
    }

private:
    using StringMember = std::wstring PvStringRecord::*;
    std::wstring Member(std::int32_t n, StringMember member) const;
    void SetMember(std::int32_t n, StringMember member, const std::wstring& text);

    std::wstring peakPower_;
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring serialNumber_;
    std::wstring earthingSection_;
    std::wstring earthingCableType_;
    std::wstring inverterType_;
    bool earthed_ = true;
    std::vector<PvStringRecord> strings_;
    bool stringsEnded_ = true;
};

} // namespace TranslateTo18

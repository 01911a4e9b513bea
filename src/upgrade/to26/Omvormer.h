#pragma once

// A PV inverter of a situation plan as the step to data version 26 reads
// and writes it: the version-18 and current lines have the same fields, the
// placed-symbol fields, the inverter's own texts, any number of PV strings
// of eleven texts each, and the earthed flag last.

#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo26 {

// One PV string of an inverter.
struct PvStringRecord {
    std::wstring distance;
    std::wstring manufacturer;
    std::wstring model;
    std::wstring cableSection;
    std::wstring cableType = L"Solar";
    std::wstring panelCount = L"1";
    std::wstring panelPower;
    std::wstring label;
    // "Ja" when the string has an earthing cable.
    std::wstring earthed = L"Ja";
    std::wstring earthingSection;
    std::wstring earthingCableType;
};

class Omvormer : public CSituatieschemaObject {
public:
    Omvormer();
    Omvormer(const Omvormer& other);
    Omvormer& operator=(const Omvormer& other);

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // Takes one inverter from the front of a section's text and appends its
    // PV strings to the record's own. The strings end at the earthed field
    // (a rest beginning with "true" or "false"), or where the inverter's own
    // line runs out (a damaged line): the flag then reads false and nothing
    // of the next line is taken.
    void ReadLine(std::wstring_view& text, const SectionText& section);
    void CopyInverterFrom(const Omvormer& other);

    const std::wstring& GetPeakPower() const { return peakPower_; }
    void SetPeakPower(const std::wstring& text) { peakPower_ = text; }
    bool IsEarthed() const { return earthed_; }
    void SetEarthed(bool on) { earthed_ = on; }
    const std::wstring& GetEarthingSection() const { return earthingSection_; }
    void SetEarthingSection(const std::wstring& text) { earthingSection_ = text; }
    const std::wstring& GetEarthingCableType() const { return earthingCableType_; }
    void SetEarthingCableType(const std::wstring& text) { earthingCableType_ = text; }
    const std::wstring& GetInverterType() const { return inverterType_; }
    // "Omvormer" is an inverter (613); every other text a rectifier-inverter (836).
    void SetInverterType(std::wstring_view text);

    std::int32_t GetStringCount() const { return static_cast<std::int32_t>(strings_.size()); }
    void AddString(const PvStringRecord& record) { strings_.push_back(record); }
    void RemoveLastString() { strings_.pop_back(); }
    // String n (from 1); an empty record above the count.
    PvStringRecord GetString(std::int32_t n) const;

private:
    void Read(std::wstring_view& text, const SectionText* section);

    std::wstring peakPower_;
    std::wstring earthingSection_;
    std::wstring earthingCableType_;
    std::wstring inverterType_ = L"Omvormer";
    bool earthed_ = true;
    std::vector<PvStringRecord> strings_;
};

} // namespace TranslateTo26

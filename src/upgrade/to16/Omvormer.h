#pragma once

// The photovoltaic inverter of the data step to version 16, of a situation
// plan's "Omvormer" section, with its list of PV strings. Its version-13 line
// holds any number of PV-string groups of eleven fields each, ended by the
// earthed flag; the version-16 line is the same with the colour slot in
// front of the element id.

#include "model/PvStringRecord.h"
#include "upgrade/to16/ElementBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo16 {

// A PV string of this data version has the texts and defaults of today's.
using PvStringRecord = ::PvStringRecord;

class Omvormer : public CSituatieschemaObject {
public:
    Omvormer();

    // x1, y1, x2, y2, colour slot, id, circuit designation, label, peak
    // power, serial number, make, model, switched-by, earthing-cable section
    // and type, inverter type, eleven fields per PV string and the earthed flag.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same without the colour slot. The PV strings
    // are appended to the ones the inverter holds; the groups end at a field
    // that begins with "true" or "false", the earthed flag. A line whose
    // groups run to the end of the text without it is damaged: the reader
    // then takes nothing, so the page's section ends there as a failed read.
    void ReadLine(std::wstring_view& text) override;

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
    // The kind follows the type: 613 for "Omvormer", 836 for any other.
    void SetInverterType(std::wstring_view text);
    bool IsEarthed() const { return earthed_; }
    void SetEarthed(bool earthed) { earthed_ = earthed; }

    void AddString(const PvStringRecord& record) { strings_.push_back(record); }
    std::int32_t GetStringCount() const { return static_cast<std::int32_t>(strings_.size()); }
    void RemoveLastString();
    // A member of the PV string numbered n from 1; empty, or left alone, for
    // a number outside the list.
    std::wstring GetStringDistance(std::int32_t n) const { return Get(n, &PvStringRecord::distance); }
    void SetStringDistance(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::distance); }
    std::wstring GetStringManufacturer(std::int32_t n) const { return Get(n, &PvStringRecord::manufacturer); }
    void SetStringManufacturer(const std::wstring& text, std::int32_t n) {
        Set(text, n, &PvStringRecord::manufacturer);
    }
    std::wstring GetStringModel(std::int32_t n) const { return Get(n, &PvStringRecord::model); }
    void SetStringModel(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::model); }
    std::wstring GetStringCableSection(std::int32_t n) const { return Get(n, &PvStringRecord::cableSection); }
    void SetStringCableSection(const std::wstring& text, std::int32_t n) {
        Set(text, n, &PvStringRecord::cableSection);
    }
    std::wstring GetStringCableType(std::int32_t n) const { return Get(n, &PvStringRecord::cableType); }
    void SetStringCableType(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::cableType); }
    std::wstring GetStringPanelCount(std::int32_t n) const { return Get(n, &PvStringRecord::panelCount); }
    void SetStringPanelCount(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::panelCount); }
    std::wstring GetStringPanelPower(std::int32_t n) const { return Get(n, &PvStringRecord::panelPower); }
    void SetStringPanelPower(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::panelPower); }
    std::wstring GetStringLabel(std::int32_t n) const { return Get(n, &PvStringRecord::label); }
    void SetStringLabel(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::label); }
    std::wstring GetStringEarthed(std::int32_t n) const { return Get(n, &PvStringRecord::earthed); }
    void SetStringEarthed(const std::wstring& text, std::int32_t n) { Set(text, n, &PvStringRecord::earthed); }
    std::wstring GetStringEarthingSection(std::int32_t n) const { return Get(n, &PvStringRecord::earthingSection); }
    void SetStringEarthingSection(const std::wstring& text, std::int32_t n) {
        Set(text, n, &PvStringRecord::earthingSection);
    }
    std::wstring GetStringEarthingCableType(std::int32_t n) const { return Get(n, &PvStringRecord::earthingCableType); }
    void SetStringEarthingCableType(const std::wstring& text, std::int32_t n) {
        Set(text, n, &PvStringRecord::earthingCableType);
    }

private:
    using Member = std::wstring PvStringRecord::*;
    std::wstring Get(std::int32_t n, Member member) const;
    void Set(const std::wstring& text, std::int32_t n, Member member);

    std::wstring peakPower_;
    std::wstring manufacturer_;
    std::wstring model_;
    std::wstring serialNumber_;
    std::wstring earthingSection_;
    std::wstring earthingCableType_;
    std::wstring inverterType_;
    bool earthed_ = true;
    std::vector<PvStringRecord> strings_;
};

} // namespace TranslateTo16

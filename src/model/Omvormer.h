#pragma once

// The plan symbol of a PV inverter, or of a combined rectifier and inverter,
// with its PV strings in order (string n at position n - 1). Solar panels
// name the inverter by its circuit designation and their string by its
// number; batteries name it by its designation. The same class serves as the
// inverter favourite of the settings.
//
// The kind follows the inverter type: 613 for exactly "Omvormer", 836 for any
// other text. The page file holds one line per inverter, of a length that
// grows with its strings (WriteLine); the number of strings is not written
// but follows from the fields. Setters record a copy of the inverter in the
// undo step first and never notify the view.

#include "model/CSituatieschemaObject.h"
#include "model/PvStringRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SolarPanel;

namespace platform {
class DeviceContext;
}

class Omvormer : public CSituatieschemaObject {
public:
    // Earthed, type name and inverter type "Omvormer" (kind 613), no strings;
    // no bitmap is loaded.
    Omvormer();
    // A default inverter given the source's state with CopyFrom.
    Omvormer(const Omvormer& source);
    Omvormer& operator=(const Omvormer& source);
    ~Omvormer() override;

    // Takes over the source's data, its strings field by field and the
    // placed-symbol part, recording nothing.
    void CopyFrom(const Omvormer& source);
    using CSituatieschemaObject::CopyFrom;

    std::wstring GetPeakPower() const { return peakPower_; } // kVA, as entered
    std::wstring GetEarthingSection() const { return earthingSection_; }
    std::wstring GetEarthingCableType() const { return earthingCableType_; }
    std::wstring GetInverterType() const { return inverterType_; }
    bool IsEarthed() const { return earthed_; }
    std::int32_t GetStringCount() const { return static_cast<std::int32_t>(pvStrings_.size()); }

    void SetPeakPower(std::wstring_view peakPower);
    void SetEarthingSection(std::wstring_view earthingSection);
    void SetEarthingCableType(std::wstring_view earthingCableType);
    void SetEarthed(bool earthed);
    // Also sets the kind (613 or 836); rebuild loads its symbol.
    void SetInverterType(std::wstring_view inverterType, bool rebuild);

    // Strings are added and removed at the end of the list only.
    void AddString(const PvStringRecord& record);
    // Nothing happens for an inverter without strings.
    void RemoveLastString();

    // The fields of string n, counted from 1: "" for an n below 1 or beyond the
    // count (callers that read n from a text may pass 0).
    std::wstring GetStringDistance(std::int32_t n) const;
    std::wstring GetStringManufacturer(std::int32_t n) const;
    std::wstring GetStringModel(std::int32_t n) const;
    std::wstring GetStringCableSection(std::int32_t n) const;
    std::wstring GetStringCableType(std::int32_t n) const;
    std::wstring GetStringPanelCount(std::int32_t n) const;
    std::wstring GetStringPanelPower(std::int32_t n) const;
    std::wstring GetStringLabel(std::int32_t n) const;
    std::wstring GetStringEarthed(std::int32_t n) const;
    std::wstring GetStringEarthingSection(std::int32_t n) const;
    std::wstring GetStringEarthingCableType(std::int32_t n) const;

    // The fields of string n; an n outside 1 .. count changes nothing.
    void SetStringDistance(const std::wstring& text, std::int32_t n);
    void SetStringManufacturer(const std::wstring& text, std::int32_t n);
    void SetStringModel(const std::wstring& text, std::int32_t n);
    void SetStringCableSection(const std::wstring& text, std::int32_t n);
    void SetStringCableType(const std::wstring& text, std::int32_t n);
    void SetStringPanelCount(const std::wstring& text, std::int32_t n);
    void SetStringPanelPower(const std::wstring& text, std::int32_t n);
    void SetStringLabel(const std::wstring& text, std::int32_t n);
    void SetStringEarthed(const std::wstring& text, std::int32_t n);
    void SetStringEarthingSection(const std::wstring& text, std::int32_t n);
    void SetStringEarthingCableType(const std::wstring& text, std::int32_t n);

    // "x1;y1;x2;y2;colour;id;", eleven texts (circuit, label, peak power,
    // serial number, manufacturer, model, switched-by, earthing section,
    // earthing cable type, inverter type, junction path) with ";" between
    // them, then per string ";" and its eleven fields joined by ";" (distance,
    // cable section, cable type, panel count, panel power, label, earthed,
    // manufacturer, model, earthing section, earthing cable type), then
    // ";true;\n" or ";false;\n".
    void WriteLine(std::wstring& line) const override;
    // Appends the line's strings to those already held: strings are read while
    // the rest of the line begins with neither "true" nor "false" and still
    // holds a ";". A line that runs out before its flag reads as not earthed.
    void ReadLine(std::wstring_view& line) override;

    // --- drawings ---
    // The circuit designation beside the symbol on the situation plan.
    void DrawTexts(platform::DeviceContext& dc);
    // The inverter's branch in the single-line diagram (drawStrings: with its
    // batteries and PV strings, which the view lists) or in the series-order
    // preview (without them), starting at the bounds' left and bottom.
    void DrawInDiagram(bool drawStrings, platform::Rect& bounds, platform::DeviceContext& dc);
    // The branch of PV string n from the point, which it leaves at the left
    // edge of the panel box; the box's click rectangle goes to the panel when
    // one is given and lies on a plan, else to the inverter.
    void DrawPvString(SolarPanel* panel, platform::Rect& bounds, platform::Point& point, std::int32_t n,
                      platform::DeviceContext& dc);
    // An earthing branch hanging from the point of a symbol of height h, with
    // the inverter's earthing data (n = -1) or that of string n.
    void DrawEarthing(platform::Rect& bounds, platform::Point point, std::int32_t h, std::int32_t n,
                      platform::DeviceContext& dc);

private:
    // String n, or nullptr outside 1 .. count.
    const PvStringRecord* StringAt(std::int32_t n) const;
    // Snapshot and assignment of one field of string n, when it exists.
    void SetStringField(std::wstring PvStringRecord::*field, const std::wstring& text, std::int32_t n);

    std::wstring peakPower_;
    std::wstring earthingSection_;
    std::wstring earthingCableType_;
    std::wstring inverterType_ = L"Omvormer";
    bool earthed_ = true;
    std::vector<PvStringRecord> pvStrings_;
};

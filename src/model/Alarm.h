#pragma once

// The security and fire-safety equipment on a situation plan (control panels,
// detectors, sirens, keypads, push buttons, extinguishers, hose reels,
// escape-route signs, cameras, modules) and the home batteries of the PV
// installation (kind 747), which name their inverter by its circuit
// designation. The settings keep favourite batteries as alarm elements too.
//
// The type text and the option are stored; the kind (and with it the symbol)
// follows from them (UpdateKindFromType) and is never read from a file. For a
// type with options an option that is not listed leaves the kind as it was;
// an unlisted type is a general alarm component (755). Setters record a copy
// of the element in the undo step first and never notify the view.

#include "common/CDisplayedBitmap.h"
#include "model/CSituatieschemaObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DeviceContext;
}

class Alarm : public CSituatieschemaObject {
public:
    Alarm();
    // A default element given the source's state with CopyFrom.
    Alarm(const Alarm& source);
    Alarm& operator=(const Alarm& source);
    ~Alarm() override;

    // Takes over the seven texts and the placed-symbol part, recording nothing.
    void CopyFrom(const Alarm& source);
    using CSituatieschemaObject::CopyFrom;

    // Of the cable connected upstream ("4x0,22/LSOH", ...).
    std::wstring GetCableType() const { return cableType_; }
    // A siren's sound level in dB, or a fire extinguisher's expiry date.
    std::wstring GetSoundLevelOrExpiry() const { return soundLevelOrExpiry_; }
    // The bus address of an active component.
    std::wstring GetAddress() const { return address_; }
    // The variant of the type: detector principle, siren light, keypad
    // display, escape-route direction or camera form.
    std::wstring GetOption() const { return option_; }
    // A battery's inverter, by its circuit designation.
    std::wstring GetInverterName() const { return inverterName_; }
    // mm², of the cable connected upstream.
    std::wstring GetWireSection() const { return wireSection_; }
    // A battery's capacity in kWh.
    std::wstring GetBatteryPower() const { return batteryPower_; }
    // The symbol as the single-line diagram draws it.
    const CDisplayedBitmap& GetDiagramIcon() const { return GetIconBitmap(); }

    void SetCableType(std::wstring_view cableType);
    void SetSoundLevelOrExpiry(std::wstring_view soundLevelOrExpiry);
    void SetAddress(std::wstring_view address);
    void SetOption(std::wstring_view option);
    void SetInverterName(std::wstring_view inverterName);
    void SetWireSection(std::wstring_view wireSection);
    void SetBatteryPower(std::wstring_view batteryPower);

    // The type text of the placing tool's kind; a detector, siren, escape
    // route, keypad or camera also gets its default option.
    std::wstring GetDefaultTypeName() override;
    // The kind from the type text and the option, with the symbol rebuilt.
    void UpdateKindFromType();

    // "x1;y1;x2;y2;colour;id;" and fifteen texts, each ended by ";": type,
    // circuit, label, manufacturer, model, cable type, sound level or expiry,
    // address, option, inverter, wire section, battery power, junction path,
    // switched-by, serial number; then "\n".
    void WriteLine(std::wstring& line) const override;
    // Missing trailing fields read empty; the kind follows from what was read.
    void ReadLine(std::wstring_view& line) override;

    // --- drawings ---
    // Up to four texts beside the symbol on a plan page: the circuit, the
    // address, the label and the sound level (with "dB" for a siren), expiry
    // or serial number.
    void DrawTexts(const platform::Rect& page, platform::DeviceContext& dc);
    // The element at the end of its circuit in the single-line diagram and in
    // the series-order preview, starting at the bounds' left and bottom.
    void DrawInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // Appends the 36 alarm rows of the legend: a kind and its text per row.
    static void AddLegendEntries(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& texts);
    // Makes the view's copy a fresh element before it is pasted: on no page,
    // at angle 0, 10 units right of and below the original, inside the page,
    // without circuit, switched-by, address, label and serial number.
    void PrepareForPaste(const platform::Rect& page);

private:
    std::wstring cableType_;
    std::wstring soundLevelOrExpiry_;
    std::wstring address_;
    std::wstring option_;
    std::wstring inverterName_;
    std::wstring wireSection_;
    std::wstring batteryPower_;
};

#pragma once

// The wall switch of the data step to version 16: a switch of a situation
// plan's "Schakelaar" section, a box switch of a box file's "Schakelaars"
// section, and the switching contact built into every other box component.
// Its version-16 line keeps every field of the version-13 line in the same
// order and puts the colour slot in front of the element id; the one change
// of content is that a motion detector typed "Bewegingsmelder" becomes a
// "Melder".

#include "upgrade/to16/ElementBase.h"

#include <string>
#include <string_view>

namespace TranslateTo16 {

class Switch : public CSituatieschemaObject {
public:
    // 28 fields: x1, y1, x2, y2, the colour slot, the id, the circuit
    // designation, links, poles, type, mounting, status lamp, label, make,
    // model, maximum current, switched-by, address, then the flags shielded,
    // delayed opening, waterproof, in the box, the five control flags and
    // the pull cord.
    void WriteLine(std::wstring& text) const override;
    // The version-13 line: the same 27 fields without the colour slot.
    void ReadLine(std::wstring_view& text) override;
    // Puts poles, flags, status lamp and mounting in line with what the type
    // of switch allows.
    void NormalizeForType();

    bool IsWaterproof() const { return waterproof_; }
    void SetWaterproof(bool on) { waterproof_ = on; }
    bool HasPullCord() const { return pullCord_; }
    void SetPullCord(bool on) { pullCord_ = on; }
    bool HasDelayedOpening() const { return delayedOpening_; }
    void SetDelayedOpening(bool on) { delayedOpening_ = on; }
    bool IsShielded() const { return shielded_; }
    void SetShielded(bool on) { shielded_ = on; }
    bool IsInDistributionBox() const { return inDistributionBox_; }
    void SetInDistributionBox(bool on) { inDistributionBox_ = on; }
    const std::wstring& GetStatusLamp() const { return statusLamp_; }
    void SetStatusLamp(std::wstring_view text) { statusLamp_.assign(text); }
    const std::wstring& GetMounting() const { return mounting_; }
    void SetMounting(std::wstring_view text) { mounting_.assign(text); }
    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetManufacturer(std::wstring_view text) { manufacturer_.assign(text); }
    const std::wstring& GetModel() const { return model_; }
    void SetModel(std::wstring_view text) { model_.assign(text); }
    const std::wstring& GetLinks() const { return links_; }
    void SetLinks(std::wstring_view text) { links_.assign(text); }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    void SetMaxCurrent(std::wstring_view text) { maxCurrent_.assign(text); }
    const std::wstring& GetPoles() const { return poles_; }
    void SetPoles(std::wstring_view text) { poles_.assign(text); }
    const std::wstring& GetAddress() const { return address_; }
    void SetAddress(std::wstring_view text) { address_.assign(text); }

private:
    bool waterproof_ = false;
    bool pullCord_ = false;
    bool delayedOpening_ = false;
    bool shielded_ = false;
    bool inDistributionBox_ = false;
    std::wstring statusLamp_;
    std::wstring mounting_ = L"Inbouw";
    std::wstring manufacturer_;
    std::wstring model_;
    // The '_'-separated ids of the elements linked to the switch.
    std::wstring links_;
    std::wstring maxCurrent_;
    std::wstring poles_ = L"1P";
    std::wstring address_;
};

} // namespace TranslateTo16

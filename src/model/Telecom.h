#pragma once

// The telecom outlet of a situation plan: a data, telephone, coaxial, audio
// or HDMI outlet with its type (the type name: "UTP", "2xUTP", "USB",
// "Coax", "Telecom", "Audio", "HDMI"), its mounting height and a free label.
// It belongs to no circuit, so it is a plain drawn element of its own kind
// (521, always) and not a placed symbol. Its setters record a copy of the
// outlet in the undo step being built.

#include "model/CQuorvantelixDraw.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class DeviceContext;
}

class Telecom : public CQuorvantelixDraw {
public:
    static constexpr std::int32_t kKind = 521;

    // No label, the standard mounting height, kind 521 (no symbol built yet).
    Telecom();
    // A default outlet given the source's state with CopyFrom.
    Telecom(const Telecom& source);
    Telecom& operator=(const Telecom& source);
    ~Telecom() override;

    // The label and mounting height with recording suspended, then the base attributes.
    void CopyFrom(const Telecom& source);

    const std::wstring& GetLabel() const { return label_; }
    // "Standaard", "In Vloer" or a height in centimetres.
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }

    void SetLabel(std::wstring_view label);
    void SetMountingHeight(std::wstring_view mountingHeight);

    // Nine fields: points, tint, id, type, mounting height and label.
    void WriteLine(std::wstring& line) const override;
    // Sets the points with rebuild, so the symbol is built here.
    void ReadLine(std::wstring_view& line) override;

    // The type as the circuit text, the mounting height (in the label's place
    // when there is no label) and the label, kept inside the page rectangle.
    void DrawTexts(const platform::Rect& page, platform::DeviceContext& dc);

private:
    std::wstring label_;
    std::wstring mountingHeight_ = L"Standaard";
};

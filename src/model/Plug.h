#pragma once

// The socket outlet of a situation plan: an ordinary outlet of one or more
// sockets, a junction box ("Verbindingsdoos") or a USB outlet ("USB"). An
// ordinary outlet is earthed or not, has touch protection or not and a
// built-in switch or not (the eight kinds of a cube over the three flags),
// and an outlet with a built-in transformer has a kind of its own.
//
// The kind is never stored. A page file holds the flags and the type, and
// the kind follows from them when a line is read (GetKindFromAttributes);
// ChangePlugType and the toggles keep it in step while the user edits. The
// plain setters change a field only, so a caller that sets a flag through
// its setter also sets the matching kind.
//
// Appliances can be plugged into an outlet (their connection chain ends at
// it); when the outlet's symbol changes size the view lays them on it again.

#include "common/SymbolPictures.h"
#include "model/CSituatieschemaObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class DeviceContext;
}

class Plug : public CSituatieschemaObject {
public:
    // One earthed socket with touch protection, flush mounted at the standard
    // height, of type "Contactdoos"; kind none until it is placed or read.
    Plug();
    // A default outlet given the source's state with CopyFrom.
    Plug(const Plug& source);
    Plug& operator=(const Plug& source);
    ~Plug() override;

    // Takes over every field of the source, recording nothing.
    void CopyFrom(const Plug& source);
    using CSituatieschemaObject::CopyFrom;

    std::int32_t GetSocketCount() const { return socketCount_; }
    bool IsEarthed() const { return earthed_; }
    bool HasTouchProtection() const { return touchProtection_; }
    bool HasBuiltInSwitch() const { return builtInSwitch_; }
    bool IsWaterproof() const { return waterproof_; }
    bool HasBuiltInTransformer() const { return builtInTransformer_; }
    bool IsInDistributionBox() const { return inDistributionBox_; }
    // "Inbouw" or "Opbouw".
    const std::wstring& GetMounting() const { return mounting_; }
    // "Standaard", "In Vloer" or a height in centimetres as typed.
    const std::wstring& GetMountingHeight() const { return mountingHeight_; }
    // "Contactdoos", "Verbindingsdoos" or "USB".
    const std::wstring& GetPlugType() const { return plugType_; }
    // The type name holds the phases; "Driefasig + N" counts as three-phase too.
    bool IsThreePhase() const;

    // Each records a copy of the outlet first; none changes the kind.
    // "rebuild" rebuilds the symbol (not for an outlet without a kind).
    void SetSocketCount(std::int32_t count, bool rebuild);
    void SetEarthed(bool value);
    void SetTouchProtection(bool value);
    void SetBuiltInSwitch(bool value);
    void SetWaterproof(bool value);
    void SetBuiltInTransformer(bool value);
    void SetInDistributionBox(bool value, bool rebuild);
    void SetMounting(std::wstring_view mounting);
    void SetMountingHeight(std::wstring_view mountingHeight);
    void SetPlugType(std::wstring_view plugType);

    // The kind of an ordinary outlet of these flags (the cube).
    static std::int32_t GetOrdinaryKind(bool earthed, bool touchProtection, bool builtInSwitch);
    // The kind the outlet's type and flags give, as a line is read: "USB" first,
    // then a built-in transformer, then "Verbindingsdoos", else the cube.
    std::int32_t GetKindFromAttributes() const;

    // Another outlet type: one socket with touch protection and no switch,
    // and for a USB outlet also earthed, not waterproof, with a transformer
    // and one phase; the kind of the type, and the symbol rebuilt.
    void ChangePlugType(const std::wstring& plugType);
    // Each inverts its flag and gives the outlet the kind its type and flags
    // now give (the kind a line of the outlet reads back as).
    void ToggleEarthed();
    void ToggleTouchProtection();
    void ToggleBuiltInSwitch();
    void ToggleBuiltInTransformer();

    // 26 fields: points, socket count, tint, id, eight texts, eleven flags.
    void WriteLine(std::wstring& line) const override;
    // Reads the fields, then sets the kind from what was read and builds the symbol.
    void ReadLine(std::wstring_view& line) override;
    // The sockets stacked (the first at the bottom), marks or a frame, scaled
    // and laid along the line, turned and tinted; the icon is the unscaled
    // symbol turned upright. Tells the view, so that plugged-in appliances
    // follow the new size.
    void LoadSymbolBitmap() override;
    void MakeSymbol() const override;

    // --- drawings ---
    // The texts beside the symbol on a situation plan: the circuit above the
    // plugged-in appliances' anchor (ax, ay), the mounting height and surface
    // mounting near the start, the waterproof and three-phase marks near the
    // end. (x0, y0) is where the start point is drawn.
    void DrawPlanTexts(std::int32_t x0, std::int32_t y0, std::int32_t ax, std::int32_t ay, bool withAppliances,
                       platform::DeviceContext& dc);
    // The outlet where a circuit ends in the single-line diagram, the circuit
    // line arriving at (bounds.left, bounds.bottom); answers the x from which
    // plugged-in appliances continue.
    std::int32_t DrawInDiagram(platform::Rect& bounds, bool withLabel, platform::DeviceContext& dc);
    // Whether the row of `appliances` plugged-in appliances drawn beside the
    // outlet lies inside the rectangle.
    bool IsSocketRowInRect(const platform::Rect& rect, std::int32_t appliances) const;

    // The largest socket count the stacked symbol is drawn with.
    static constexpr std::int32_t kMaxDrawnSockets = 20;

private:
    // The shared picture's key, and the picture: the kind's sockets stacked, marked or framed.
    SymbolPictureKey PictureKey() const;
    CDisplayedBitmap ComposedPicture(SymbolPictureKey key) const;
    // Sets the kind the attributes give, rebuilding the symbol, when it differs.
    void UpdateKindFromAttributes();
    // The surface-mounting mark ("Opb", "En", "On") and the three-phase mark.
    std::wstring SurfaceMountingMark() const;
    static std::wstring ThreePhaseMark();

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

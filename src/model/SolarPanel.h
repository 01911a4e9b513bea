#pragma once

// One photovoltaic panel drawn to scale on a situation plan: a rectangle of
// any orientation with a triangle inside it, belonging to one PV string of one
// inverter. It is drawn from its own geometry, not from a symbol bitmap, and
// does not use the start and end points of the drawn element: it has four
// corners in polygon order (corners 0 and 1 span its width, corner 2 lies
// beyond corner 1 and corner 3 beyond corner 0 along its length) and the apex
// of the triangle drawn from corners 0 and 1, which anchors its text. Its hit
// region is the polygon of the corners; its kind is always -8.
//
// A connected panel carries its inverter's circuit designation and, as its
// switched-by list, the inverter's id token; its PV string is the string's
// number as text. A panel whose corner 0 is (-1, -1) is not on the plan: it
// exists only as a member of its string.
//
// Widths and lengths take the plan's scale: as an integer s (centimetres per
// page unit times 100, truncated; -100 for a plan without scale) or as a real
// number (-1 without scale). Without a scale a width is 1 and a length the
// ratio of length to width.

#include "model/CSituatieschemaObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class DeviceContext;
}

class SolarPanel : public CSituatieschemaObject {
public:
    // Not connected, every coordinate 0, kind -8.
    SolarPanel();
    // A default panel given the source's state with CopyFrom.
    SolarPanel(const SolarPanel& source);
    SolarPanel& operator=(const SolarPanel& source);
    ~SolarPanel() override;

    // Takes over the connection, the corners, the apex and the placed-symbol
    // part, recording nothing; the hit region is not rebuilt.
    void CopyFrom(const SolarPanel& source);
    using CSituatieschemaObject::CopyFrom;

    // The number of the panel's PV string as text; empty when not connected.
    std::wstring GetPvString() const { return pvString_; }
    // Corner i, 0 to 3; (0, 0) for any other i.
    platform::Point GetCorner(std::int32_t i) const;
    platform::Point GetApex() const { return apex_; }
    // |corner 0 - corner 1| · s / 10000 in metres; 1 without a scale (s = -100).
    double GetWidth(std::int32_t s) const;
    // |corner 1 - corner 2| · s / 10000 in metres; without a scale the ratio
    // of length to width (0 for a panel without width).
    double GetLength(std::int32_t s) const;

    // Connects the panel to string pvString of the inverter with that
    // designation (both empty: not connected).
    void SetInverter(std::wstring_view designation, std::wstring_view pvString);
    // Places a new panel (no snapshot): corners 0 and 1 at p0 and p1, 2d long
    // across them away from the angle's side, the apex half a width in.
    void SetCorners(platform::Point p0, platform::Point p1, double d, double angle);
    // Moves the corners and the apex when every moved corner lies inside the
    // bounds (the apex is not tested); answers whether it moved.
    bool MoveBy(std::int32_t dx, std::int32_t dy, const platform::Rect& bounds);
    // Every coordinate times the factor, truncated toward zero (the plan's rescale).
    void Scale(double factor);
    // Takes the panel off the plan: corners and apex (-1, -1).
    void ClearCorners();
    // The attribute edits: the panel laid anew at the angle (turned about the
    // centre of its box), or with the width or the length (corner 0 kept).
    // When the new panel would not lie inside the page, nothing changes and
    // the user is told ("SolarPanel" 1).
    void SetAngle(double angle, const platform::Rect& page);
    void SetWidth(double scale, double value, const platform::Rect& page);
    void SetLength(double scale, double value, const platform::Rect& page);
    // The hit region as the polygon of the four corners.
    void RebuildRegion();

    // Move by direction · step within (0, 0, 9000, 9000), unless step is
    // kNoStep, and answer whether the region's box reaches the bound.
    bool ShiftVertically(std::int32_t direction, const platform::Rect& bound, std::int32_t step) override;
    bool ShiftHorizontally(std::int32_t direction, const platform::Rect& bound, std::int32_t step) override;
    // Makes the view's copy a fresh panel before it is pasted: on no page, 10
    // units right of and below the original, moved inside the page, not connected.
    void PrepareForPaste(const platform::Rect& page);

    // "c0x;c0y;c1x;c1y;c2x;c2y;c3x;c3y;apex x;apex y;colour;id;" then the
    // circuit designation, the PV string and the switched-by list, each ended
    // by ";", then "\n".
    void WriteLine(std::wstring& line) const override;
    // Missing trailing fields read as 0 and empty; the region is rebuilt.
    void ReadLine(std::wstring_view& line) override;

    // --- drawings ---
    // The panel on a plan page in its tint colour on white; a displaced
    // (dragged) panel is drawn moved by the offset within the bounds and
    // keeps its stored geometry.
    void DrawOnPlan(platform::Point offset, bool displaced, platform::DeviceContext& dc, const platform::Rect& bounds);
    // A connected panel's designation and string ("A:1.2") at its apex.
    void PlacePlanText(platform::DeviceContext& dc);
    // In the series-order preview: the panel's string as its inverter (as the
    // view knows it) draws it, from the bounds' left and bottom.
    void DrawInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);

private:
    void SetGeometry(const std::array<platform::Point, 4>& corners, platform::Point apex);
    // Takes the copy's geometry when its box lies in the page, else tells the user.
    void AcceptRelaid(SolarPanel& copy, const platform::Rect& page);

    std::wstring pvString_;
    std::array<platform::Point, 4> corners_{};
    platform::Point apex_{};
};

#pragma once

// The appliance symbol of a situation plan: a boiler, a washing machine, a
// heater, a motor, a general appliance ("Algemeen Toestel", with a number
// shown inside its symbol) and the other appliance types. The kind follows
// from the type text; an unknown type is a general appliance.
//
// An appliance either ends a circuit itself or is plugged into a socket
// outlet: its connection chain then ends at the outlet (the view answers
// which, OnQueryFeedingSocketId). A plugged-in appliance lies on its outlet's
// line and is drawn in a row beside the outlet, on the plan and in the
// single-line diagram.

#include "model/CSituatieschemaObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Plug;

namespace platform {
class DeviceContext;
}

class Machine : public CSituatieschemaObject {
public:
    // No power, number -1; kind none until it is placed or read.
    Machine();
    // A default appliance given the source's state with CopyFrom.
    Machine(const Machine& source);
    Machine& operator=(const Machine& source);
    ~Machine() override;

    // Takes over every field of the source, recording nothing.
    void CopyFrom(const Machine& source);
    using CSituatieschemaObject::CopyFrom;

    // In kW, as the user typed it.
    const std::wstring& GetPower() const { return power_; }
    // A general appliance's number; -1 for the other kinds.
    std::int32_t GetApplianceNumber() const { return applianceNumber_; }

    // Each records a copy of the appliance first; neither redraws nor changes the kind.
    void SetPower(std::wstring_view power);
    void SetApplianceNumber(std::int32_t number);

    // The type text of the kind; "Algemeen Toestel" for any kind without one.
    std::wstring GetDefaultTypeName() override;
    // The kind of the type text (449 for any other), the symbol rebuilt.
    void UpdateKindFromType();
    // Air conditioning, boilers, fan, general appliance, heaters and motor.
    bool IsClimateMotorOrGeneralKind() const;

    // Whether the appliance is plugged into this outlet or, with none given,
    // into any outlet. An outlet without an id never has anything plugged in.
    bool IsPluggedInto(const Plug* outlet) const;
    // With an element: the appliance is laid on its line. Without: it is
    // turned level, lifted 100 units and kept inside the rectangle.
    void Reposition(const CQuorvantelixDraw* element, const platform::Rect& rect);
    // The band under the symbol, as high as the scaled symbol.
    void RebuildHitRegion();

    // 13 fields: points, number, tint, id and six texts.
    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;

    // --- drawings ---
    // The appliance on a situation plan where it is not shown beside an
    // outlet, its bitmap drawn at (left, top); while the user drags it, a
    // plugged-in appliance is drawn at the pointer.
    void DrawOnPlan(platform::Point pointer, std::int32_t left, std::int32_t top, bool moving,
                    platform::DeviceContext& dc);
    // The appliance in its place in the row beside its outlet, whose anchor
    // is given; counter starts at 0 for the first of `count` appliances and
    // grows by 2 with each.
    void DrawPluggedOnPlan(std::int32_t& counter, std::int32_t count, platform::Point anchor,
                           platform::DeviceContext& dc);
    // The appliance at the end of a circuit, or on the cord of its outlet, at
    // the point (at (bounds.left, bounds.bottom) when it is (0, 0)).
    void DrawInDiagram(platform::Point point, platform::Rect& bounds, platform::DeviceContext& dc);
    // A circuit ending in a socket outlet with the appliances plugged into
    // it, the elements being elements[first] … elements[first + count − 1].
    static void DrawOutletWithAppliancesInDiagram(const std::vector<CSituatieschemaObject*>& elements,
                                                  std::int32_t first, std::int32_t count, platform::Rect& bounds,
                                                  platform::DeviceContext& dc);

private:
    // The view's answer: the id of the outlet feeding the appliance, or -1.
    std::int32_t GetFeedingSocketId() const;
    // A general appliance's number at the height, bold.
    std::wstring NumberText() const;

    std::wstring power_;
    std::int32_t applianceNumber_ = -1;
};

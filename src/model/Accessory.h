#pragma once

// The building-services accessories on a situation plan that end a circuit
// or pass it on: door bell, electric lock, master clock, distribution box,
// meter cabinet and kWh meter, earthing disconnector, charging point,
// transformer, intercom, loudspeaker, siren and junction box. One class
// serves them all; the kind tells them apart and follows from the stored
// type text (and a siren's option) whenever an accessory is read.
//
// Besides its place on the plan an accessory is drawn in the single-line
// diagram in four ways: as the element that ends a circuit, as a transformer
// or meter cabinet met along a supply chain, as a junction box on another
// element's circuit line, and as a kWh meter above the box component whose
// supply it measures (the one its linked name designates). Setters record a
// copy of the accessory in the undo step first and never notify the view.

#include "model/CSituatieschemaObject.h"
#include "model/ConcreteSymbolCalls.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class DeviceContext;
}

class Accessory : public CSituatieschemaObject, public ConcreteSymbolCalls {
public:
    // The name with which the view asks an initialiser to make up a label.
    static constexpr std::wstring_view kCreateName = L"QuorvantelixSays:CreateName";

    Accessory();
    // A default accessory given the source's state with CopyFrom.
    Accessory(const Accessory& source);
    Accessory& operator=(const Accessory& source);
    ~Accessory() override;

    // Takes over the five texts and the placed-symbol part, recording nothing.
    void CopyFrom(const Accessory& source);
    using CSituatieschemaObject::CopyFrom;

    // The distribution-box component that controls the accessory; empty when none.
    std::wstring GetController() const { return controller_; }
    // A charging point's "Monofasig", "Driefasig" or "Driefasig + N".
    std::wstring GetPhases() const { return phases_; }
    // A siren's "Zonder Flikkerlicht" or "Met Flikkerlicht"; a transformer's
    // input and output voltage as free text.
    std::wstring GetOption() const { return option_; }
    // kW, as entered.
    std::wstring GetPower() const { return power_; }
    // What the accessory is linked to: for a kWh meter the designation of the
    // box component whose supply it measures.
    std::wstring GetLinkedName() const { return linkedName_; }

    void SetController(std::wstring_view controller);
    void SetPhases(std::wstring_view phases);
    void SetOption(std::wstring_view option);
    void SetPower(std::wstring_view power);
    void SetLinkedName(std::wstring_view linkedName);

    // The type text of the placing tool's kind; a siren also gets the option
    // "Zonder Flikkerlicht", a charging point the phases "Monofasig".
    std::wstring GetDefaultTypeName() override;
    // The kind from the type text (and a siren's option), with the symbol
    // rebuilt; a siren with an unlisted option keeps its kind, an unlisted
    // type is a distribution box.
    void UpdateKindFromType();
    // Make a new accessory the transformer or meter cabinet an element is
    // linked to, off the plan at (-1, -1) on page 0. The name kCreateName
    // makes the label "TR" or "kWh" and the number; a meter cabinet named
    // "Tellerkast" is of that type, every other one a "kWh Teller".
    void InitTransformer(std::int32_t number, std::wstring name);
    void InitMeterCabinet(std::int32_t number, std::wstring name);

    // "x1;y1;x2;y2;colour;id;" and thirteen texts, each ended by ";": type,
    // circuit, label, controller, power, phases, option, linked name,
    // switched-by, junction path, serial number, manufacturer, model; then "\n".
    void WriteLine(std::wstring& line) const override;
    // Missing trailing fields read empty; the kind follows from what was read.
    void ReadLine(std::wstring_view& line) override;

    // --- drawings ---
    // The text beside the symbol on a plan page: the label of a box, meter
    // cabinet, transformer or junction box, otherwise the circuit designation.
    void PlacePlanText(platform::DeviceContext& dc);
    // The accessory ending its circuit, from the start point or, when that is
    // (0, 0), from the bounds' left and bottom.
    void DrawInDiagram(platform::Point start, platform::Rect& bounds, platform::DeviceContext& dc);
    // A transformer or meter cabinet in a supply chain at the pen, with the
    // junction boxes on its own cable before it or, with the flag, after it.
    void DrawInSupplyChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc,
                           bool junctionBoxesAfter);
    // A junction box on another element's circuit line at the pen.
    void DrawJunctionBox(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);
    // A kWh meter above the box component drawn at the bounds' left and
    // bottom, with the circuits that pass through it.
    void DrawAboveDevice(platform::Rect& bounds, platform::DeviceContext& dc);

    // --- the placed-symbol base's calls ---
    void DrawAccessoryInSupplyChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc,
                                    bool junctionBoxesAfter) override {
        DrawInSupplyChain(pen, bounds, dc, junctionBoxesAfter);
    }
    void DrawAccessoryJunctionBox(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc) override {
        DrawJunctionBox(pen, bounds, dc);
    }

private:
    // The steps both initialisers share.
    void InitLinkedSupply(const std::wstring& typeName, const std::wstring& label, std::int32_t kind);

    std::wstring controller_;
    std::wstring phases_;
    std::wstring option_;
    std::wstring power_;
    std::wstring linkedName_;
};

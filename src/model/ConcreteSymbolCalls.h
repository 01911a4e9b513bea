#pragma once

// What the placed-symbol base needs of the concrete symbol classes built on
// it: the switch's two-way test and its diagram drawing, the accessory's
// drawings on a circuit line, a home-automation module part's supply, input
// type and channel, and an external box component's embedded contact. Those
// classes (Switch, Accessory, SELVElement, ExternalElement) implement the
// calls that are theirs; the base asks an element for them only when its kind
// says it is of that class, and treats an element without them as having
// nothing to add (no two-way switch, no supply, channel "1", nothing drawn).
//
// The drawing calls draw on the single-line diagram as the series chains do:
// the pen is advanced to the right, the bounds only grow, symbols are ANDed
// onto the device context and texts are queued as deferred texts.

#include "platform/Region.h"

#include <cstdint>
#include <string>

class CSituatieschemaObject;

namespace platform {
class DeviceContext;
}

class ConcreteSymbolCalls {
public:
    // A switch: one of the two-way kinds.
    virtual bool IsTwoWaySwitch() const { return false; }
    // A switch drawn in a chain at the pen; answers where the diagram continues.
    virtual platform::Point DrawSwitchInDiagram(platform::Point& pen, platform::Rect& bounds, bool centreLabel,
                                                bool countOnly, platform::DeviceContext& dc, bool junctionBoxesAfter) {
        (void)bounds;
        (void)centreLabel;
        (void)countOnly;
        (void)dc;
        (void)junctionBoxesAfter;
        return pen;
    }

    // A transformer or meter cabinet drawn in a supply chain at the pen.
    virtual void DrawAccessoryInSupplyChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc,
                                            bool junctionBoxesAfter) {
        (void)pen;
        (void)bounds;
        (void)dc;
        (void)junctionBoxesAfter;
    }
    // A junction box drawn on another element's circuit line at the pen.
    virtual void DrawAccessoryJunctionBox(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc) {
        (void)pen;
        (void)bounds;
        (void)dc;
    }

    // A home-automation module part: what supplies its input, its input type
    // ("Spanningsloos", "230V", ...), its 1-based channel number as text and
    // the number of channels of its module.
    virtual std::wstring GetModuleSupplyText() const { return {}; }
    virtual std::wstring GetModuleInputType() const { return {}; }
    virtual std::wstring GetModuleChannelNumber() const { return L"1"; }
    virtual std::int32_t GetModuleChannelCount() const { return 1; }

    // An external box component: the switch embedded in it as its contact.
    virtual CSituatieschemaObject* GetEmbeddedContact() { return nullptr; }

protected:
    ConcreteSymbolCalls() = default;
    ConcreteSymbolCalls(const ConcreteSymbolCalls&) = default;
    ConcreteSymbolCalls& operator=(const ConcreteSymbolCalls&) = default;
    // Never deleted through this interface: the element is.
    ~ConcreteSymbolCalls() = default;
};

#pragma once

// How the series-order preview reaches the element families' own diagram
// drawing: one dispatch by the element's family, and the drawing of the texts
// that drawing queued. Tests put a fake in its place.

#include "platform/Region.h"

class CSituatieschemaObject;

namespace platform {
class DeviceContext;
}

class SerialOrderDrawing {
public:
    virtual ~SerialOrderDrawing() = default;

    // Draws the element with its whole series chain into target, starting at
    // (extents.left, extents.bottom): widens extents to what it covered,
    // queues its texts and appends to the position list of every element it
    // draws the rectangle where it drew it (one per occurrence for a junction
    // box, in drawing order). textDC is the view's context for measuring.
    virtual void DrawElement(CSituatieschemaObject& element, platform::Rect& extents, platform::DeviceContext& textDC,
                             platform::DeviceContext& target);
    // Draws and removes the texts the drawing left pending; each flag (the
    // element is a protection device, a solar panel, an appliance plugged
    // into a socket outlet) has the first text of the run drawn as well.
    virtual void FlushTexts(bool protectionDevice, bool solarPanel, bool pluggedAppliance,
                            platform::DeviceContext& target);
};

// The drawing the families do themselves.
SerialOrderDrawing& FamilySerialOrderDrawing();

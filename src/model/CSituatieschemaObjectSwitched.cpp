// A plan symbol drawn in the single-line diagram as one of the elements that a
// controller switches, through the diagram drawing of its own family.
#include "model/CSituatieschemaObject.h"

#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"

#include <algorithm>
#include <vector>

void CSituatieschemaObject::DrawSwitchedInDiagram(platform::Point point, platform::Rect& bounds,
                                                  platform::DeviceContext& dc) {
    // Most family drawings start at the bottom left of the bounds they are
    // given: a rectangle of no size at the point starts them there, and what
    // they cover is added to the caller's bounds afterwards.
    platform::Rect drawn{point.x, point.y, point.x, point.y};
    if (auto* sw = dynamic_cast<Switch*>(this)) {
        platform::Point pen = point;
        sw->DrawInDiagram(pen, drawn, false, false, dc, false);
    } else if (auto* plug = dynamic_cast<Plug*>(this)) {
        plug->DrawInDiagram(drawn, true, dc);
    } else if (auto* machine = dynamic_cast<Machine*>(this)) {
        machine->DrawInDiagram(point, drawn, dc);
    } else if (dynamic_cast<LightPoint*>(this)) {
        const std::vector<CSituatieschemaObject*> alone{this};
        LightPoint::DrawInDiagram(alone, 0, 1, drawn, dc);
    } else if (auto* alarm = dynamic_cast<Alarm*>(this)) {
        alarm->DrawInDiagram(drawn, dc);
    } else if (auto* inverter = dynamic_cast<Omvormer*>(this)) {
        // The strings belong to the inverter's own circuit drawing.
        inverter->DrawInDiagram(false, drawn, dc);
    } else if (auto* panel = dynamic_cast<SolarPanel*>(this)) {
        panel->DrawInDiagram(drawn, dc);
    } else if (auto* accessory = dynamic_cast<Accessory*>(this)) {
        accessory->DrawInDiagram(point, drawn, dc);
    } else {
        return;
    }
    bounds.left = std::min(bounds.left, drawn.left);
    bounds.top = std::min(bounds.top, drawn.top);
    bounds.right = std::max(bounds.right, drawn.right);
    bounds.bottom = std::max(bounds.bottom, drawn.bottom);
}

// A plan symbol drawn in the single-line diagram as one of the elements that a
// controller switches: its own diagram symbol in the controller's column.
#include "model/CSituatieschemaObject.h"

#include "model/PlanSymbolDrawing.h"
#include "model/Switch.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

void CSituatieschemaObject::DrawSwitchedInDiagram(platform::Point point, platform::Rect& bounds,
                                                  platform::DeviceContext& dc) {
    using namespace model_detail;
    if (auto* sw = dynamic_cast<Switch*>(this)) {
        sw->DrawInDiagram(point, bounds, false, false, dc, false);
        return;
    }
    // The controller is drawn already: a family's circuit drawing would draw
    // it again in the element's chain, so only the element's own symbol goes
    // here, on a short lead from the point, as a switch of the column is drawn.
    const std::wstring& circuit = GetCircuitName();
    if (!circuit.empty()) {
        const std::wstring number =
            platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
        const std::int32_t t = TextWidth(number, dc);
        QueueDiagramText(std::int64_t{point.x} - t - 2, std::int64_t{point.y} - 6, number);
        GrowLeft(bounds, std::int64_t{point.x} - t - 2);
        GrowBottom(bounds, std::int64_t{point.y} + 6);
    }
    const std::int64_t x = std::int64_t{point.x} + 12;
    dc.MoveTo(point.x, point.y);
    dc.LineTo(ClampCoordinate(x), point.y);
    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    const std::int64_t top = std::int64_t{point.y} - h / 2;
    dc.Copy(ClampCoordinate(x), ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({ClampCoordinate(x), ClampCoordinate(top)}, w, h);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w);
    GrowBottom(bounds, std::int64_t{point.y} + h / 2 + 1);
    const std::wstring& label = GetLabel();
    if (!label.empty()) {
        QueueDiagramText(x + w + 4, std::int64_t{point.y} - 6, label);
        GrowRight(bounds, x + w + 4 + TextWidth(label, dc));
    }
}

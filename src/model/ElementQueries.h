#pragma once

// The receivers the element classes ask, and the concrete-class calls of an
// element, for the model's own sources. Every question goes to a receiver:
// with none installed, to one that answers "nothing found".

#include "model/CSituatieschemaObject.h"
#include "model/ConcreteSymbolCalls.h"
#include "platform/WindowMessages.h"

namespace model_detail {

inline platform::ViewMessages& View() {
    static platform::ViewMessages nobody;
    platform::ViewMessages* view = platform::View();
    return view ? *view : nobody;
}

inline platform::AttributePaneMessages& AttributePane() {
    static platform::AttributePaneMessages nobody;
    platform::AttributePaneMessages* pane = platform::AttributePane();
    return pane ? *pane : nobody;
}

// The calls of the element's concrete class, or nullptr when it has none.
inline ConcreteSymbolCalls* CallsOf(CSituatieschemaObject& element) {
    return dynamic_cast<ConcreteSymbolCalls*>(&element);
}
inline const ConcreteSymbolCalls* CallsOf(const CSituatieschemaObject& element) {
    return dynamic_cast<const ConcreteSymbolCalls*>(&element);
}

} // namespace model_detail

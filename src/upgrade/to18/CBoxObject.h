#pragma once

// The step to 18's base of the components of a distribution box or a
// home-automation panel: protection devices, modules and external components.
// It adds nothing to the placed-symbol base but a box-level copy.

#include "upgrade/to18/CSituatieschemaObject.h"

namespace TranslateTo18 {

class CBoxObject : public CSituatieschemaObject {
public:
    CBoxObject() = default;
    CBoxObject(const CBoxObject& other);

    using CSituatieschemaObject::CopyValues;
    // The box-level copy: the placed-symbol copy.
    virtual void CopyValues(const CBoxObject& other);
};

} // namespace TranslateTo18

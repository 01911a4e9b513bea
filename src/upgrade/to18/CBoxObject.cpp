/*
 * Copies a box component by handing over to the placed-symbol copy, which leaves the connection
 * chain empty.
 */
#include "upgrade/to18/CBoxObject.h"

namespace TranslateTo18 {

CBoxObject::CBoxObject(const CBoxObject& other) : CSituatieschemaObject() {
    CSituatieschemaObject::CopyValues(other);
}

void CBoxObject::CopyValues(const CBoxObject& other) {
    CSituatieschemaObject::CopyValues(other);
}

} // namespace TranslateTo18

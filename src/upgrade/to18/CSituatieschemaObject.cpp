/*
 * Copies a placed symbol and passes its circuit name on to a contact where the kind asks for it.
 * Both go through SetCircuitName, whose effect depends on the kind at that moment.
 */
#include "upgrade/to18/CSituatieschemaObject.h"

namespace TranslateTo18 {

CSituatieschemaObject::CSituatieschemaObject(const CSituatieschemaObject& other) : CQuorvantelixDraw() {
    CSituatieschemaObject::CopyValues(other);
}

void CSituatieschemaObject::CopyValues(const CSituatieschemaObject& other) {
    SetCircuitName(other.circuitName_);
    label_ = other.label_;
    switchedBy_ = other.switchedBy_;
    localButtonControl_ = other.localButtonControl_;
    wirelessControl_ = other.wirelessControl_;
    programmedControl_ = other.programmedControl_;
    detectionControl_ = other.detectionControl_;
    buttonExtensionControl_ = other.buttonExtensionControl_;
    junctionPath_ = other.junctionPath_;
    chain_.clear();
    // Last, because it overwrites the kind that SetCircuitName has just judged by.
    CQuorvantelixDraw::CopyValues(other);
}

void CSituatieschemaObject::SetCircuitName(std::wstring_view name) {
    // A kind set later does not pass the name on afterwards.
    circuitName_.assign(name);
    // The two supplies feed rather than switch: their contact keeps its own designation.
    if (IsExternalElementKind() && GetKindId() != 540 && GetKindId() != 648) {
        SetContactCircuitName(name);
    }
}

} // namespace TranslateTo18

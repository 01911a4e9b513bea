#pragma once

// The step to 18's base of the placed symbols and box components: an element
// of a circuit, with its circuit designation, label, the id tokens of what
// switches or feeds it, five control flags and its junction path (new in the
// version-18 lines, always written empty by this step). While the step runs
// it also holds its connection chain: itself first, then what switches or
// feeds it upstream, as borrowed pointers into the step's page lists. A chain
// is never written and never copied: a copy starts with an empty one.

#include "upgrade/to18/CQuorvantelixDraw.h"

#include <string>
#include <vector>

namespace TranslateTo18 {

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    using Chain = std::vector<CSituatieschemaObject*>;

    CSituatieschemaObject() = default;
    // The defaults, then the placed-symbol copy of the source.
    CSituatieschemaObject(const CSituatieschemaObject& other);

    using CQuorvantelixDraw::CopyValues;
    // Placed-symbol level: the circuit designation by the rule of
    // SetCircuitName (judged on this element's kind before the copy), label,
    // switched-by, control flags and junction path, an emptied chain, then
    // the draw level.
    virtual void CopyValues(const CSituatieschemaObject& other);

    // Stores the circuit designation; an external component that switches a
    // circuit through its contact (every kind but the two supplies) gives its
    // contact the same designation.
    void SetCircuitName(std::wstring_view name);
    const std::wstring& GetCircuitName() const { return circuitName_; }
    void SetLabel(std::wstring_view label) { label_.assign(label); }
    const std::wstring& GetLabel() const { return label_; }
    void SetSwitchedBy(std::wstring_view switchedBy) { switchedBy_.assign(switchedBy); }
    const std::wstring& GetSwitchedBy() const { return switchedBy_; }
    void SetJunctionPath(std::wstring_view path) { junctionPath_.assign(path); }
    const std::wstring& GetJunctionPath() const { return junctionPath_; }

    void SetLocalButtonControl(bool on) { localButtonControl_ = on; }
    bool HasLocalButtonControl() const { return localButtonControl_; }
    void SetWirelessControl(bool on) { wirelessControl_ = on; }
    bool HasWirelessControl() const { return wirelessControl_; }
    void SetProgrammedControl(bool on) { programmedControl_ = on; }
    bool HasProgrammedControl() const { return programmedControl_; }
    void SetDetectionControl(bool on) { detectionControl_ = on; }
    bool HasDetectionControl() const { return detectionControl_; }
    void SetButtonExtensionControl(bool on) { buttonExtensionControl_ = on; }
    bool HasButtonExtensionControl() const { return buttonExtensionControl_; }

    Chain& GetConnectionChain() { return chain_; }
    const Chain& GetConnectionChain() const { return chain_; }

protected:
    // The designation of the component's contact, for the components that
    // have one; nothing for every other element.
    virtual void SetContactCircuitName(std::wstring_view name) { (void)name; }

private:
    Chain chain_;
    std::wstring circuitName_;
    std::wstring label_;
    std::wstring switchedBy_;
    bool localButtonControl_ = false;
    bool wirelessControl_ = false;
    bool programmedControl_ = false;
    bool detectionControl_ = false;
    bool buttonExtensionControl_ = false;
    std::wstring junctionPath_;
};

} // namespace TranslateTo18

#pragma once

// The operations that put elements of the open project on a circuit, take
// them off again and move them along their chains: what the view's editing
// code calls when it connects, switches, deletes or turns something. They
// change elements through their setters (each records its own undo
// snapshot); none commits or redraws, the caller does.
//
// The view reaches them through this one interface. Every body here does
// nothing and answers "nothing done", so the view's own operations run (and
// can be tested, with a recording stand-in) before the connecting code that
// fills them in exists.

#include <cstdint>
#include <string>

class CQuorvantelixDraw;
class CSituatieschemaObject;
class CProtectObject;
class SELVElement;

class ViewConnections {
public:
    virtual ~ViewConnections() = default;

    // Puts the element on the circuit or device the text names (a circuit
    // designation, or a box name, ":" and a device name); the empty text
    // takes it off. False when nothing was changed.
    virtual bool ConnectElement(CSituatieschemaObject* element, const std::wstring& text, bool updateDependants,
                                bool byName) {
        (void)element;
        (void)text;
        (void)updateDependants;
        (void)byName;
        return false;
    }
    // Empties the element's switched-by text and circuit designation and
    // relinks the chain members that were fed through it.
    virtual void DisconnectElement(CSituatieschemaObject& element) { (void)element; }
    // Makes the second element switch (or feed) the first.
    virtual void LinkSwitchToElement(CSituatieschemaObject& source, CSituatieschemaObject& element) {
        (void)source;
        (void)element;
    }
    // Gives the element, and its chain members up to the first chain end, the switched-by text.
    virtual void RelinkConnectionChain(CSituatieschemaObject& element, const std::wstring& switchedBy) {
        (void)element;
        (void)switchedBy;
    }
    // Moves or removes the box device's cable links on every plan; null: no supply any more.
    virtual void RelinkBoxOnPlans(CProtectObject& device, CSituatieschemaObject* newSupply) {
        (void)device;
        (void)newSupply;
    }
    // Relinks a home-automation module to the element that now feeds it; null: to none.
    virtual void UpdateModuleSupplyLinks(SELVElement& module, CSituatieschemaObject* feeding) {
        (void)module;
        (void)feeding;
    }
    // Takes the element's id token out of every switched-by text of the
    // project (those of box protection devices only when asked).
    virtual void DetachFromAllSwitchedBy(CSituatieschemaObject& element, bool includeBoxDevices) {
        (void)element;
        (void)includeBoxDevices;
    }
    // Takes the element's id token out of the switched-by groups of every box
    // and situation plan, and empties its own switched-by text.
    virtual void DetachFromSwitchingModuleLinks(CSituatieschemaObject& element) { (void)element; }
    // Moves the chosen member one place back (-1) or forward (+1) along the
    // selected element's series chain.
    virtual void ApplySeriesOrder(std::int32_t direction, CSituatieschemaObject& selected,
                                  CSituatieschemaObject& chosen) {
        (void)direction;
        (void)selected;
        (void)chosen;
    }
    // Renumbers, on every page kind, the later numbers of the device that gave the designation out.
    virtual void ReleaseCircuitNumber(const std::wstring& designation) { (void)designation; }
    // Turns a text element by the angle (0: only refits it to its text) when
    // it still fits on the sheet; false when refused.
    virtual bool RotateTextElement(double angle, CQuorvantelixDraw& text, bool markChanged) {
        (void)angle;
        (void)text;
        (void)markChanged;
        return false;
    }
    // Deletes the element (at that position in the list of its kind on the
    // current page) with its links; commits when asked.
    virtual void DeleteElement(CQuorvantelixDraw& element, std::int32_t position, std::int32_t kind, bool commit) {
        (void)element;
        (void)position;
        (void)kind;
        (void)commit;
    }
};

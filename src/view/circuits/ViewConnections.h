#pragma once

// The operations that put elements of the open project on a circuit, take
// them off again and move them along their chains: what the view's editing
// code calls when it connects, switches, deletes or turns something. They
// change elements through their setters (each records its own undo
// snapshot); none commits or redraws, the caller does, unless said below.
//
// The view reaches them through this one interface. Every body here does
// nothing and answers "nothing done"; the view installs the real ones
// (CircuitConnections) when it is made, and a test can put a recording
// stand-in in their place.

#include <cstdint>
#include <string>
#include <vector>

class Accessory;
class CQuorvantelixDraw;
class CSituatieschemaObject;
class CProtectObject;
class SELVElement;

class ViewConnections {
public:
    virtual ~ViewConnections() = default;

    // --- connecting and disconnecting ---
    // Puts the element on the circuit or device the text names (a circuit
    // designation, or a box name, ":" and a device name); the empty text
    // takes it off. byName false only sets the designation (cutting the
    // element's private part of its chain). False only when the user refused
    // to take a supply off its bus; nothing was changed then.
    virtual bool ConnectElement(CSituatieschemaObject* element, const std::wstring& text, bool updateDependants,
                                bool byName) {
        (void)element;
        (void)text;
        (void)updateDependants;
        (void)byName;
        return false;
    }
    // Empties the element's switched-by text and circuit designation and
    // releases the chain members that fed only it (unused meters and
    // transformers are deleted).
    virtual void DisconnectElement(CSituatieschemaObject& element) { (void)element; }
    // Before the element moves to the circuit of the text, cuts it loose from
    // the part of its chain that belongs to its old circuit.
    virtual void CutChainForCircuitChange(CSituatieschemaObject& element, const std::wstring& text) {
        (void)element;
        (void)text;
    }
    // Takes the switching members of the element's chain that lie in the feed
    // of its own circuit out of the chain again.
    virtual void RefreshSwitchLinks(CSituatieschemaObject& element) { (void)element; }
    // The same for every box component, protection device, module and plan symbol.
    virtual void RefreshAllSwitchLinks() {}
    // Accessory and module links naming the old name name the new one.
    virtual void RenameReferences(const std::wstring& oldName, const std::wstring& newName, std::int32_t elementId,
                                  std::int32_t pageIndex) {
        (void)oldName;
        (void)newName;
        (void)elementId;
        (void)pageIndex;
    }
    // Renumbers, on every page kind, the later numbers of the device that
    // gave the designation out, and lowers its counter.
    virtual void ReleaseCircuitNumber(const std::wstring& designation) { (void)designation; }
    // Gives the element, and its chain members up to the first chain end, the switched-by text.
    virtual void RelinkConnectionChain(CSituatieschemaObject& element, const std::wstring& switchedBy) {
        (void)element;
        (void)switchedBy;
    }

    // --- switching links ---
    // Takes the element out of every chain that passes through it; with
    // includeBoxDevices also out of the protection devices' chains, and its
    // own switched-by text is emptied.
    virtual void DetachFromAllSwitchedBy(CSituatieschemaObject& element, bool includeBoxDevices) {
        (void)element;
        (void)includeBoxDevices;
    }
    // Takes the element's id token out of the chains of every box, situation
    // plan and home-automation page, and empties its own switched-by text.
    virtual void DetachFromSwitchingModuleLinks(CSituatieschemaObject& element) { (void)element; }
    // Bridges the element's chain over the member with the id; walkDown
    // first passes the members below it that feed more than one element.
    virtual void RemoveFromChain(CSituatieschemaObject& element, std::int32_t memberId, bool walkDown) {
        (void)element;
        (void)memberId;
        (void)walkDown;
    }
    // Takes the id token out of the switched-by texts of the element's chain.
    virtual void RemoveTokenFromChainPaths(CSituatieschemaObject& element, const std::wstring& token) {
        (void)element;
        (void)token;
    }
    // Takes the member at the position out of the chain; the member below takes the old path.
    virtual void RemoveChainMember(const std::vector<CSituatieschemaObject*>& chain, CSituatieschemaObject& member,
                                   std::int32_t position, const std::wstring& oldPath) {
        (void)chain;
        (void)member;
        (void)position;
        (void)oldPath;
    }
    // Repeats a chain edit of a light point on the light points of its
    // circuit, when the user agrees.
    virtual void PropagateChainChange(CSituatieschemaObject& element, std::int32_t memberId,
                                      const std::wstring& newPath) {
        (void)element;
        (void)memberId;
        (void)newPath;
    }
    // Whether the switching member of the element's chain stands outside the feed of the element's circuit.
    virtual bool IsOutsideCircuitFeed(CSituatieschemaObject& element, CSituatieschemaObject& switcher) {
        (void)element;
        (void)switcher;
        return false;
    }
    // The protection devices on the device's circuit take its installation period.
    virtual void UpdateDevicesFedBy(CProtectObject& device) { (void)device; }

    // --- series order ---
    // Moves the chosen member one place up (-1) or down (+1) along the
    // selected element's series chain; clears the project-saved flag.
    virtual void ApplySeriesOrder(std::int32_t direction, CSituatieschemaObject& selected,
                                  CSituatieschemaObject& chosen) {
        (void)direction;
        (void)selected;
        (void)chosen;
    }

    // --- linking ---
    // Makes the element switch (or feed) the source's chain; a controller or
    // box dimmer source toggles its link. Clears the project-saved flag.
    virtual void LinkSwitchToElement(CSituatieschemaObject& source, CSituatieschemaObject& element) {
        (void)source;
        (void)element;
    }
    // After a protection device was linked: re-hooks the element's chain and
    // the devices on the device's circuit; the device keeps its own feed.
    virtual void RelinkDevicesOnCircuit(CProtectObject& device, CSituatieschemaObject& element,
                                        const std::wstring& savedEndToken) {
        (void)device;
        (void)element;
        (void)savedEndToken;
    }
    virtual bool HasSingleSwitchingSource(CSituatieschemaObject& element) {
        (void)element;
        return false;
    }
    virtual bool HasSeveralSwitchingSources(CSituatieschemaObject& element) {
        (void)element;
        return false;
    }
    // Connects the element (a light point, or none) and the multi-selection
    // to the circuit designation (mode 0-3); the empty name disconnects.
    virtual void ConnectSelectionToElement(CSituatieschemaObject* element, const std::wstring& name,
                                           std::int32_t mode) {
        (void)element;
        (void)name;
        (void)mode;
    }

    // --- kWh meters and transformers ---
    // "name->text": finds or makes the meter or transformer and sets its
    // text; false (the open undo step discarded) on failure.
    virtual bool CreateMeterOrTransformerFromLink(std::wstring& linkText, bool transformer, std::int32_t& elementId) {
        (void)linkText;
        (void)transformer;
        (void)elementId;
        return false;
    }
    // Finds the meter or transformer of that name on any plan or makes it on
    // the first; the name comes back as its label.
    virtual bool CreateMeterOrTransformer(std::wstring& name, const std::wstring& text, bool transformer, bool setText,
                                          std::int32_t& elementId) {
        (void)name;
        (void)text;
        (void)transformer;
        (void)setText;
        (void)elementId;
        return false;
    }
    // Links, renames or takes off the element's meter or transformer: 1 done, -1 refused or failed.
    virtual std::int32_t LinkMeterOrTransformer(CSituatieschemaObject& element, const std::wstring& name,
                                                std::int32_t kindCode, std::int32_t& elementId) {
        (void)element;
        (void)name;
        (void)kindCode;
        (void)elementId;
        return -1;
    }
    // Puts the accessory into the selected element's chain: a meter below
    // the chain end, a transformer above the element.
    virtual void InsertMeterOrTransformerInChain(Accessory& accessory, bool transformer) {
        (void)accessory;
        (void)transformer;
    }

    // --- box links, module supply, text rotation and deletion ---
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

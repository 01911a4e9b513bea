#pragma once

// The view's connecting operations: putting elements on circuits and taking
// them off, the switching links that chains are made of, the series order of
// a chain, linking controls and selections to elements, and the kWh meters
// and transformers named in an element's properties. They work on the open
// project of the view they belong to, change elements only through their
// setters (each records its undo snapshot) and neither commit nor redraw,
// except that a failed meter or transformer request discards the open step.
//
// Deleting one element of a list moves the others of that list: the
// routines look elements up again by id after anything that can delete.

#include "view/circuits/ViewConnections.h"

#include <cstdint>
#include <string>
#include <vector>

class CQuorvantelixView;
class SituatieSchemaData;

class CircuitConnections : public ViewConnections {
public:
    using Chain = std::vector<CSituatieschemaObject*>;

    explicit CircuitConnections(CQuorvantelixView& view) : view_(view) {}

    bool ConnectElement(CSituatieschemaObject* element, const std::wstring& text, bool updateDependants,
                        bool byName) override;
    void DisconnectElement(CSituatieschemaObject& element) override;
    void CutChainForCircuitChange(CSituatieschemaObject& element, const std::wstring& text) override;
    void RefreshSwitchLinks(CSituatieschemaObject& element) override;
    void RefreshAllSwitchLinks() override;
    void RenameReferences(const std::wstring& oldName, const std::wstring& newName, std::int32_t elementId,
                          std::int32_t pageIndex) override;
    void ReleaseCircuitNumber(const std::wstring& designation) override;
    void RelinkConnectionChain(CSituatieschemaObject& element, const std::wstring& switchedBy) override;

    void DetachFromAllSwitchedBy(CSituatieschemaObject& element, bool includeBoxDevices) override;
    void DetachFromSwitchingModuleLinks(CSituatieschemaObject& element) override;
    void RemoveFromChain(CSituatieschemaObject& element, std::int32_t memberId, bool walkDown) override;
    void RemoveTokenFromChainPaths(CSituatieschemaObject& element, const std::wstring& token) override;
    void RemoveChainMember(const Chain& chain, CSituatieschemaObject& member, std::int32_t position,
                           const std::wstring& oldPath) override;
    void PropagateChainChange(CSituatieschemaObject& element, std::int32_t memberId,
                              const std::wstring& newPath) override;
    bool IsOutsideCircuitFeed(CSituatieschemaObject& element, CSituatieschemaObject& switcher) override;
    void UpdateDevicesFedBy(CProtectObject& device) override;

    void ApplySeriesOrder(std::int32_t direction, CSituatieschemaObject& selected,
                          CSituatieschemaObject& chosen) override;

    void LinkSwitchToElement(CSituatieschemaObject& source, CSituatieschemaObject& element) override;
    void RelinkDevicesOnCircuit(CProtectObject& device, CSituatieschemaObject& element,
                                const std::wstring& savedEndToken) override;
    bool HasSingleSwitchingSource(CSituatieschemaObject& element) override;
    bool HasSeveralSwitchingSources(CSituatieschemaObject& element) override;
    void ConnectSelectionToElement(CSituatieschemaObject* element, const std::wstring& name,
                                   std::int32_t mode) override;

    bool CreateMeterOrTransformerFromLink(std::wstring& linkText, bool transformer, std::int32_t& elementId) override;
    bool CreateMeterOrTransformer(std::wstring& name, const std::wstring& text, bool transformer, bool setText,
                                  std::int32_t& elementId) override;
    std::int32_t LinkMeterOrTransformer(CSituatieschemaObject& element, const std::wstring& name, std::int32_t kindCode,
                                        std::int32_t& elementId) override;
    void InsertMeterOrTransformerInChain(Accessory& accessory, bool transformer) override;

    void RelinkBoxOnPlans(CProtectObject& device, CSituatieschemaObject* newSupply) override;
    void UpdateModuleSupplyLinks(SELVElement& module, CSituatieschemaObject* feeding) override;
    bool RotateTextElement(double angle, CQuorvantelixDraw& text, bool markChanged) override;
    // The view's deletion of the element; commit false leaves the step open.
    void DeleteElement(CQuorvantelixDraw& element, std::int32_t position, std::int32_t kind, bool commit) override;

protected:
    // Moves a switching member of the source's chain to the place its kind
    // asks for, as a change of switch kind regroups it.
    virtual void PlaceSwitchInChain(CSituatieschemaObject& member, CSituatieschemaObject& source);

private:
    // Whether the project has no situation plan but the temporary accessory page (or none at all).
    bool HasNoRealPlans() const;
    // ReleaseCircuitNumber when FindElementByName(designation, -2) finds
    // nothing, the plans read once for both: the same answer and the same
    // renumbering.
    void ReleaseCircuitNumberIfUnused(const std::wstring& designation);
    // The reference a designation's number follows, and the number.
    static std::wstring SplitCircuitNumber(const std::wstring& designation, std::int32_t& number);
    // ReleaseCircuitNumber after the plans: the boxes, the home-automation
    // pages and the feeding device's counter.
    void ReleaseBeyondPlans(const std::wstring& base, std::int32_t removed);
    // Deletes the accessory with the id from the first situation plan that holds it.
    void DeleteAccessory(std::int32_t id);
    // The meter or transformer of that label on the first plan that has one; null when none.
    Accessory* FindMeterOrTransformer(const std::wstring& name, bool transformer);
    // Discards the undo step being built.
    static void DiscardOpenStep();
    CSituatieschemaObject* SelectedObject();

    CQuorvantelixView& view_;
};

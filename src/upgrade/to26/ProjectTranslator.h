#pragma once

// The step of the data upgrade to version 26, the last one: it reads every
// page file of the working copy in the layouts of data versions 21 to 25,
// repairs the model where older versions left it inconsistent, and writes
// every page file in the current layout. The settings, administrative and
// installation data, designs, tables and backgrounds stay as they are.

#include "upgrade/UpgradeStep.h"
#include "upgrade/to26/BoxData.h"
#include "upgrade/to26/FloorplanData.h"
#include "upgrade/to26/SELVData.h"
#include "upgrade/to26/SituatieSchemaData.h"

#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace TranslateTo26 {

class ProjectTranslator {
public:
    // The step on the chain's working copy: the walk, the repairs and the
    // save. False, after its one box, when a page cannot be read or written.
    bool TranslateProject(const UpgradeStepContext& context);

    // Saves every page: plans, situation pages, boxes, then panels; false at
    // the first page that cannot be written (the rest stay unwritten).
    bool SaveAll();
    void ShowUpgradeError() const;

    // --- the repairs, in the order the step runs them -----------------------
    void RebuildAllConnectionChains();
    void RepairInputModules();
    void SyncLinkedSwitchesOf(SituatieSchemaData& page);
    void MoveUnplacedAccessories(SituatieSchemaData& page);
    void SnapComponentsToGrid();
    // Repairs the fields of every protection device and shows the one
    // warning when one was repaired.
    void RepairProtectionDevices();

    // --- what the repairs are built of ---------------------------------------
    // The record's chain: the record itself, then the records found upstream
    // along the switched-by paths. A walk that would go on again from a
    // record it went on from before (a loop in the paths) ends there:
    // damaged or cyclic data must end.
    void BuildConnectionChain(CSituatieschemaObject& record);
    bool IsChainEnd(const CSituatieschemaObject& record) const;
    bool IsChainComplete(CSituatieschemaObject& record);
    // The input module whose chain holds the id at its second place or
    // later. Asked again while it is answering (a chain of an input module
    // whose own completeness asks for input modules), it finds none.
    SELVElement* FindInputModuleOfElement(std::int32_t id);
    CSituatieschemaObject* FindElementById(std::int32_t id);
    void RepairInputModuleChain(SELVElement& module);
    bool IsInOtherChain(std::int32_t id);
    bool ChainContainsId(CSituatieschemaObject& record, std::int32_t id);
    // True when the accessory is to be deleted; otherwise it is detached
    // from its circuit.
    bool DetachAccessory(Accessory& accessory);

    std::list<FloorplanData>& FloorplanPages() { return floorplanPages_; }
    std::list<SituatieSchemaData>& SituationPages() { return situationPages_; }
    std::list<BoxData>& BoxPages() { return boxPages_; }
    std::list<SELVData>& SELVPages() { return selvPages_; }
    void SetLanguage(const std::wstring& language) { language_ = language; }

private:
    bool LoadPages(const UpgradeStepContext& context);
    bool IsChainComplete(CSituatieschemaObject& record, const std::vector<CSituatieschemaObject*>& chain);
    // The look-up by id, as FindElementById answers it: the first record the
    // pages yield in their order. Built on first use after every change of a
    // list, so a walk over all records costs one pass instead of one per
    // look-up.
    void InvalidateIndex() { indexed_ = false; }
    void BuildIndex();

    std::list<FloorplanData> floorplanPages_;
    std::list<SituatieSchemaData> situationPages_;
    std::list<BoxData> boxPages_;
    std::list<SELVData> selvPages_;
    std::wstring projectName_;
    std::wstring language_;
    std::unordered_map<std::int32_t, CSituatieschemaObject*> index_;
    bool indexed_ = false;
    bool findingInputModule_ = false;
    // The chains being built, one buffer per nesting level (a chain's
    // completeness may build the chains of the input modules), kept between
    // builds so that rebuilding every chain allocates nothing.
    struct VisitedSet {
        bool Insert(const CSituatieschemaObject* record);
        void Clear();
        std::vector<const CSituatieschemaObject*> small;
        std::unordered_set<const CSituatieschemaObject*> large;
    };
    struct ChainBuffer {
        std::vector<CSituatieschemaObject*> chain;
        // The records the walk went on from.
        VisitedSet continued;
    };
    std::deque<ChainBuffer> chainBuffers_;
    std::size_t chainDepth_ = 0;
};

} // namespace TranslateTo26

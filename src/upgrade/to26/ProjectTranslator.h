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
    // Page by page in list order: the linked switches of the page brought in
    // line with their lead switch, then (every page but the first) its
    // accessories without a place moved to the first page. The chains are
    // rebuilt once at the end, not after every group: each lead's chain is
    // brought up to date when it is read, so every decision is the one a
    // rebuild after every group would give.
    void SyncLinkedSwitchesAndMoveAccessories();
    // The linked switches of one page; the chains are up to date afterwards.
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
    // What a look-up by id finds: the record, and the external component it
    // is when it is one (a box component or a panel's supply), whose contact
    // may stand in the chain for it.
    struct IndexEntry {
        CSituatieschemaObject* record = nullptr;
        ExternalElement* component = nullptr;
    };

    bool LoadPages(const UpgradeStepContext& context);
    bool IsChainComplete(CSituatieschemaObject& record, const std::vector<CSituatieschemaObject*>& chain);
    // The look-up by id, as FindElementById answers it: the first record the
    // pages yield in their order. Built on first use after every change of a
    // list, so a walk over all records costs one pass instead of one per
    // look-up.
    void InvalidateIndex() { indexed_ = false; }
    void BuildIndex();
    const IndexEntry* FindIndexEntry(std::int32_t id);

    // The groups of one page; a group whose sync changed what a chain is
    // built of leaves the chains behind.
    void SyncGroupsOf(SituatieSchemaData& page);
    // The lead's chain as the rebuild after the last group would have left
    // it.
    const std::vector<CSituatieschemaObject*>& LeadChainOf(Switch& lead);
    // Rebuilds the chains when a group left them behind.
    void CatchUpChains();

    std::list<FloorplanData> floorplanPages_;
    std::list<SituatieSchemaData> situationPages_;
    std::list<BoxData> boxPages_;
    std::list<SELVData> selvPages_;
    std::wstring projectName_;
    std::wstring language_;
    std::unordered_map<std::int32_t, IndexEntry> index_;
    bool indexed_ = false;
    // True when a group's sync changed a switch's kind, type name or
    // switched-by text since the chains were last rebuilt.
    bool chainsBehind_ = false;
    // While the chains are behind, an accessory moved to the first page may
    // change what its id finds; a chain brought up to date must find what
    // the id found when they fell behind. Those earlier answers (none is an
    // entry without a record), looked up only while catching up.
    std::unordered_map<std::int32_t, IndexEntry> hitsBeforeMoves_;
    bool catchingUp_ = false;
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

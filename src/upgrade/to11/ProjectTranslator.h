#pragma once

// The step that lifts a project older than data version 11 to version 11.
// Older data recorded switching on the switched elements (their switched-by
// lists); version 11 records it on the switching side, in the links of the
// switches, box components and home-automation modules. The step reads every
// page of the working copy in the pre-11 layouts, moves the switched-by
// references into links, names unnamed box switches, breaks supply loops,
// empties what hangs on residual-current devices, tidies and sorts the links,
// and writes every page in the version-11 layouts.
//
// The fix-ups work in memory and never remove an element: one that is to
// leave the model loses its name and is reset. Every list is visited in list
// order and every comparison is exact. A walk along stored names keeps the
// names it visited and stops on a repeat, so damaged or looping supply data
// ends the walk.

#include "platform/Text.h"
#include "upgrade/UpgradeStep.h"
#include "upgrade/to11/BoxData.h"
#include "upgrade/to11/FloorplanData.h"
#include "upgrade/to11/SELVData.h"
#include "upgrade/to11/SituatieSchemaData.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TranslateTo11Data {

class ProjectTranslator {
public:
    // Upgrades the named project folder (the chain's working copy): false,
    // after the upgrade-failure box, when a page could not be read or
    // written. A folder whose pages hold a later version's layout
    // (FindLaterLayoutPage) is not touched: its "ProjectData.log" is refused
    // with the read error, false. The counts are list-size hints. No data
    // version is written.
    bool TranslateProject(const std::wstring& projectName, const std::wstring& language, std::int32_t boxCount,
                          std::int32_t situationCount, std::int32_t selvCount, std::int32_t floorplanCount);
    // The three parts of the step. The walk loads every page file of the
    // folder in listing order (plans, then cable-route plans, then block
    // diagrams; the other pages in walk order), every element numbered by
    // one counter; false at the first page that cannot be read.
    bool LoadPages(const std::wstring& projectName, std::int32_t& counter);
    // The fix-ups 1 to 9, in their order.
    void RunFixUps();
    // Writes every page, plans first, then situation pages, boxes and
    // home-automation pages; false at the first that fails.
    bool SaveAll();

    // Inserts a copy of the container before the position; the copy in the list.
    FloorplanData& InsertFloorplan(std::size_t position, const FloorplanData& container);
    // When no module bears the text as its name or upstream, the situation
    // switches whose links are exactly the text lose them.
    void ClearDanglingModuleReference(const std::wstring& text);
    // Whether the target lies upstream of the named component: the flag when
    // the name is the target itself.
    bool IsUpstreamOf(const std::wstring& name, const std::wstring& target, bool flag);
    bool IsSwitchedByThermostat(const std::wstring& elementName);

    // The switching-link fix-ups.
    void ApplyLinkToReference(const std::wstring& reference, const std::wstring& elementName);
    void ApplySwitchingLink(CSwitchingObject& part, const std::wstring& elementName, std::int32_t output, bool toggle);
    void NormaliseSwitchingLinks(CSwitchingObject& part);
    void UpdateLinkedFlagFromModules(CSwitchingObject& part);
    std::int32_t GetLinkedModuleVoltageClass(std::wstring_view links);
    void RemoveCoveredOutputLinks(const std::wstring& output, CSwitchingObject& part);
    bool OutputLinksCoverChain(const CSwitchingObject& part, const std::wstring& output, std::wstring name);
    // Replaces a module reference "name : n" by output n's links without
    // their closing "_"; false, the reference as it was, when it names no module.
    bool ResolveModuleOutputReference(std::wstring& reference);
    CSituatieschemaObject* FindElementByName(std::wstring_view name);
    // supply -1 is none; any other value also empties the module supplies of the name.
    void RemoveLinksTo(const std::wstring& name, std::int32_t supply, bool all);
    void ShareLinkList(std::wstring links, bool blinds, bool valve);
    void LinkLikeElement(const std::wstring& name, const std::wstring& model);
    void AlignSameSupply(const CSituatieschemaObject& element);

    // The naming and supply fix-ups.
    void NumberBoxSwitch(Switch& part);
    void ClearComponentsOnResidualCurrentDevice(const CProtectObject& device, std::int32_t boxIndex);
    CBoxObject* FindComponentByName(std::wstring_view reference);
    bool SupplyChainReaches(std::wstring name, const std::wstring& target, bool again);
    void ClearTransformerLink(const std::wstring& text);
    void ClearReferencesTo(const std::wstring& name);
    void ReleaseSharedSwitch(const std::wstring& links, std::int32_t runningNumber);

    std::list<FloorplanData> floorplans;
    std::list<SituatieSchemaData> situationPages;
    std::list<BoxData> boxes;
    std::list<SELVData> selvPages;

private:
    // The two rules of the fix-ups: the switched-by references of an element
    // become links (a module's n-th reference standing for its channel n),
    // and an element without a name is reset.
    void ConvertSwitchedBy(CSituatieschemaObject& element, const std::wstring& linkText, bool channels);
    void ResetUnnamed(CSituatieschemaObject& element, bool direct);

    // The situation plans' socket outlets, light points, appliances and
    // accessories by name, in the order FindElementByName walks them. Made
    // for the fix-ups, in which a name only ever goes empty, so a look-up
    // takes the first that still bears the name; the empty name is walked.
    void IndexSituationNames();
    CSituatieschemaObject* FindSituationElementByName(std::wstring_view name);
    std::optional<
        std::unordered_map<std::wstring, std::vector<CSituatieschemaObject*>, platform::TextHash, std::equal_to<>>>
        situationNames_;
    // The situation plans' thermostats in page order, for the fix-ups.
    std::optional<std::vector<const Switch*>> thermostats_;
};

// The step as the chain calls it: a translator on the stack, run on the working copy.
bool RunUpgradeStep(UpgradeStepContext& context);

} // namespace TranslateTo11Data

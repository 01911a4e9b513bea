#pragma once

// The data-upgrade step from version 16 to version 18. It loads every
// floor-plan, situation-plan, temporary accessory, distribution-box and
// home-automation page of the project (the panels still in their version-13
// layout) into containers of its own, works out every element's connection
// chain, repairs references and supplies that lead nowhere, closes the gaps in
// the box letters, and saves every container in the version-18 layout. It
// runs on the upgrade chain's working copy and touches no other file; the
// chain writes the data version.
//
// A connection chain is an element followed by what switches or feeds it,
// found by following the id tokens of the switched-by texts upstream over the
// situation plans, boxes and panels. Chains borrow pointers into the page
// lists: a removal rebuilds every chain before one is read again, and so does
// any other change of the lists, since the look-up by id the chains walk with
// is made anew with each rebuild of all chains. Switched-by texts that lead in
// a circle end the chain where an element would enter it a second time, and a
// chain being built is not rebuilt inside itself.

#include "upgrade/to18/BoxData.h"
#include "upgrade/to18/FloorplanData.h"
#include "upgrade/to18/SELVData.h"
#include "upgrade/to18/SituatieSchemaData.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace TranslateTo18 {

class ProjectTranslator {
public:
    using Chain = CSituatieschemaObject::Chain;

    ProjectTranslator() = default;
    ProjectTranslator(const ProjectTranslator&) = delete;
    ProjectTranslator& operator=(const ProjectTranslator&) = delete;

    // Upgrades the named project's folder; the counts of box, situation-plan,
    // home-automation and plan files only hint at list sizes. A page that
    // cannot be read or written shows the upgrade-failure box once, in the
    // language of the code, and answers false.
    bool TranslateProject(const std::wstring& projectName, const std::wstring& language, std::uint32_t boxCount,
                          std::uint32_t situationCount, std::uint32_t selvCount, std::uint32_t planCount);
    // Saves every plan, situation page, box and panel in that order, stopping
    // at the first that fails; after a complete save the lists are empty.
    bool SaveAll();
    void ShowUpgradeError() const;

    // Connection chains.
    void RebuildAllConnectionChains();
    // Rebuilds the element's chain and copies it into chain.
    void BuildConnectionChain(CSituatieschemaObject& element, Chain& chain);
    // A supply, a protection device, an outlet, a meter cabinet or an inverter ends a chain.
    static bool IsChainEnd(const CSituatieschemaObject& element);
    bool IsChainComplete(CSituatieschemaObject& element);
    // The voltage-free or 230 V input module whose chain holds the id after its first entry.
    SELVElement* FindInputModuleOfElement(std::int32_t id);
    // Whether the element stands upstream in another element's chain.
    bool IsInOtherChain(CSituatieschemaObject& element, bool controller);
    // The designation of the supply or gateway that switches the element directly, or empty.
    std::wstring GetDirectSupplyName(CSituatieschemaObject& element);
    static bool ChainHoldsId(const CSituatieschemaObject& element, std::int32_t id);
    CSituatieschemaObject* FindElementById(std::int32_t id);
    // The circuit designation of the protection device of a circuit: "A:3" gives "A:".
    static std::wstring GetDesignationPrefix(const std::wstring& designation);

    // The repairs, in the order RunRepairs runs them.
    void RunRepairs();
    void RemoveMeterCabinetFeedingNothing();
    void ClearLooseSituationSwitches();
    void ClearLooseContacts();
    void ClearLooseModules();
    void ClearLooseAccessories();
    void RemoveUnplacedMetersOnNothing();
    void ResetUnconnectedInverters();
    void LinkAlarmsToTheirDevices();
    void CloseBoxLetterGaps();

    std::list<FloorplanData>& Plans() { return plans_; }
    std::list<SituatieSchemaData>& SituationPages() { return situationPages_; }
    std::list<BoxData>& Boxes() { return boxes_; }
    std::list<SELVData>& SelvPages() { return selvPages_; }

private:
    // What a look-up by id finds: the element, and the box component it is
    // when it is one, whose contact may enter a chain for it.
    struct IndexEntry {
        CSituatieschemaObject* element = nullptr;
        ExternalElement* component = nullptr;
    };

    bool LoadPages();
    // The look-up by id of the chains and FindElementById: the first hit of
    // the situation pages' look-ups in list order, then the boxes', then the
    // panels'. Built on first use and again after every rebuild of all
    // chains or removal of an element, so a walk costs one pass over the
    // project, not one per token.
    const IndexEntry* FindIndexEntry(std::int32_t id);
    void BuildIndex();
    void InvalidateIndex() { indexed_ = false; }

    // Where an id stands upstream, for IsInOtherChain: the kinds of element
    // whose chains hold it at their second place or later, the ids of the
    // controllers and of the box dimmers that answer a push button. Made for
    // the repairs that only clear switched-by texts, in which no chain but a
    // situation switch's and an input module's is rebuilt; the modules' are
    // still read as they stand.
    struct UpstreamIndex {
        static constexpr std::uint8_t kController = 1;
        static constexpr std::uint8_t kOtherComponent = 2;
        static constexpr std::uint8_t kDevice = 4;
        static constexpr std::uint8_t kPlanSymbol = 8;
        std::unordered_map<std::int32_t, std::uint8_t> holders;
        std::unordered_set<std::int32_t> controllers;
        std::unordered_set<std::int32_t> buttonDimmers;
    };
    void IndexUpstream();
    std::uint8_t UpstreamHolders(const CSituatieschemaObject& element) const;
    // The parts of IsInOtherChain over the boxes and over the plans.
    bool IsUpstreamInABox(const CSituatieschemaObject& element, bool controller);
    bool IsUpstreamOnAPlan(const CSituatieschemaObject& element);

    std::list<FloorplanData> plans_;
    std::list<SituatieSchemaData> situationPages_;
    std::list<BoxData> boxes_;
    std::list<SELVData> selvPages_;
    std::wstring projectName_;
    std::wstring language_;
    std::wstring boxLetters_ = L"ABCDEFGHIJKLMNO";
    std::unordered_map<std::int32_t, IndexEntry> index_;
    bool indexed_ = false;
    std::optional<UpstreamIndex> upstream_;

    // The chains being built, innermost last, and the elements whose chain the
    // outermost build has already made: a build inside another returns those
    // as they stand, so damaged data cannot make the builds recurse without end.
    std::vector<const CSituatieschemaObject*> building_;
    std::unordered_set<const CSituatieschemaObject*> builtInPass_;
};

} // namespace TranslateTo18

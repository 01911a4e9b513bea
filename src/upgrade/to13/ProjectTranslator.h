#pragma once

// The step that lifts a project from data version 11 to version 13. Version
// 13 gives every element an id in its line and ties every element to what
// feeds or switches it through its `switchedBy` list of ids. The step reads
// every page of the working copy in the version-11 layouts (one id counter in
// reading order over every page), then, in a fixed order over its lists:
//
//   a. removes the zero-length walls of the plans;
//   b. labels the transformers and keeps one meter cabinet per situation plan;
//   c. turns the supply data of the situation plans' symbols into supply
//      accessories (transformers, kWh meters, the meter cabinet), and splits
//      every switch of several outputs into one switch per output;
//   d. does the same for the supply data of the box components;
//   e. splits every home-automation module of several outputs;
//   f. cuts every switching element down to one circuit;
//   g. writes the whole path from every element up to its supply as ids:
//      its switching chain.
//
// It then writes every page in the version-13 layouts and rewrites
// "ProjectData.log". Supply accessories stand on no plan; they go to the
// first situation plan, or to "AccessoryTemp.txt" when the project has none.
//
// Look-ups that find nothing write no id and use nothing. Every list is a
// node list, so the pointers the look-ups hand out stay valid while lists
// grow; they are used only while no element is removed.

#include "platform/Text.h"
#include "platform/TextFile.h"
#include "upgrade/UpgradeStep.h"
#include "upgrade/to13/BoxData.h"
#include "upgrade/to13/FloorplanData.h"
#include "upgrade/to13/SELVData.h"
#include "upgrade/to13/SituatieSchemaData.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TranslateTo12Data {

class ProjectTranslator {
public:
    // Upgrades the named project folder (the chain's working copy): false,
    // after one box (the upgrade-failure box), when a page could not be read
    // or written. The counts are list-size hints. No data version is written.
    bool TranslateProject(const std::wstring& projectName, const std::wstring& language, std::int32_t boxCount,
                          std::int32_t situationCount, std::int32_t selvCount, std::int32_t floorplanCount);

    // The walk: every page file of the folder in listing order, plans first,
    // then cable-route plans, then block diagrams; false at the first page
    // that cannot be read.
    bool LoadPages();
    // The fix-ups a to g; false only when "AccessoryTemp.txt" was needed and
    // could not be written (the upgrade-failure box has been shown).
    bool RunFixUps();
    // Writes every page, plans first, then situation pages, boxes and
    // home-automation pages; false at the first that fails. The lists are
    // empty after a save of all.
    bool SaveAll();
    // Rewrites "ProjectData.log" by its six keys; false, after the
    // upgrade-failure box, when it could not be read or written.
    bool UpdateProjectLog();
    // A new situation container for the supply accessories, bound to
    // "AccessoryTemp.txt", which is written empty.
    bool CreateAccessoryTemp();

    // The supply fix-ups.
    void RemoveZeroLengthWalls(FloorplanData& plan);
    void LabelTransformersAndMeterCabinets(SituatieSchemaData& page);
    bool ConvertSupplyAttributes(CSituatieschemaObject& element);
    void ShareLightPointSupply(std::list<LightPoint>& lightPoints, std::list<LightPoint>::iterator from,
                               const std::wstring& savedSupply);
    void ResetUnsuppliedDevice(CProtectObject& device);
    // The transformer (flag set) or kWh meter of that label; the label
    // "Tellerkast" names the meter cabinet that stands on no plan.
    Accessory* FindSupplyAccessory(std::wstring_view label, bool transformer);
    // The id of what feeds a protection device: the meter cabinet for
    // "Tellerkast", else the protection device of that name; none when there is none.
    std::optional<std::int32_t> GetSupplyDeviceId(std::wstring_view upstream);
    // The element a reference names: mode 0 on the situation plans, 1 in the
    // boxes (the reference begins with the box's name and ':'), 2 on the
    // home-automation pages ("name : n" for output n), -2 all three in that order.
    CSituatieschemaObject* FindElementByReference(std::wstring_view reference, std::int32_t mode);

    // The switching fix-ups.
    void SplitSwitches(SituatieSchemaData& page);
    void SplitModules(SELVData& page);
    // Cuts links that switch elements on several circuits down to the first
    // name's circuit (or to a controller or internally controlled dimmer
    // alone), with a message naming the switching element by its old links.
    void KeepOneCircuitPerSwitch(std::wstring& links);
    // Writes the chain from the element up to its supply; the box index
    // counts for a box switch of kind 813 only (-1 otherwise).
    void BuildSwitchingChain(CSituatieschemaObject& element, std::int32_t boxIndex);
    // Sets a module's upstream from its module text G, then chains an input
    // module and empties any other module's input type.
    void ApplyModuleRule(SELVElement& module);

    std::list<FloorplanData> floorplans;
    std::list<SituatieSchemaData> situationPages;
    std::list<BoxData> boxes;
    std::list<SELVData> selvPages;

    std::wstring projectName;
    std::wstring language;
    // The three counters of the run: element ids, transformer labels ("TR"),
    // kWh-meter labels ("KWH"); each raised before use.
    std::int32_t elementCounter = 0;
    std::int32_t transformerCounter = 0;
    std::int32_t meterCounter = 0;

private:
    // The switching elements whose links name an element, by that name, in
    // the order a walk over the lists meets them: a name is the whole links
    // or a token followed by "_" in them. Made once the links are final (fix-
    // up g), so that finding an element's switches reads no links; a name
    // that itself holds "_" may span tokens, and only the walk finds it.
    struct LinkIndex {
        void Add(std::wstring_view links, CSituatieschemaObject* entry);
        // Appends what the name finds; false when only a walk can tell.
        bool Collect(std::wstring_view name, std::vector<CSituatieschemaObject*>& list) const;
        std::unordered_map<std::wstring, std::vector<CSituatieschemaObject*>, platform::TextHash, std::equal_to<>>
            byName;
    };
    // The box switches, the box components' contacts and the modules but
    // input modules (looked up by the element's name), and the situation
    // switches (by its link name).
    struct SwitchingIndex {
        LinkIndex boxesAndPanels;
        LinkIndex plans;
    };
    void IndexSwitching();
    // The first situation element of each name, as FindElementByReference
    // walks the plans: made once the names and lists are final (fix-ups f
    // and g).
    void IndexSituationNames();
    CSituatieschemaObject* FindSituationElementByName(std::wstring_view name);
    // The next label "TR<n>" (transformer) or "KWH<n>" (kWh meter) that
    // names nothing yet: the counter is raised past every number whose label
    // a transformer or kWh meter of the project bears, or that an element
    // names as its transformer or kWh meter, so that no element is hung on
    // one it did not name. The labels in use are gathered from every page on
    // the first call and the labels made join them.
    std::wstring NextFreeLabel(bool transformer);
    void GatherLabelsInUse();
    // Makes sure there is a situation container to take supply accessories.
    bool EnsureSituationContainer();
    // Appends a supply accessory to the first situation container.
    Accessory& AddSupplyAccessory(const Accessory& accessory);
    // The element's feeder as a token "id_": the device upstream of a
    // protection device, else the box element of the element's circuit.
    std::wstring FeederToken(const CSituatieschemaObject& element);
    // What feeds the top of an element's chain, as a token; empty for none.
    std::wstring TopToken(const CSituatieschemaObject& element);
    // The switches, contacts and modules that switch an element, in the
    // order of the chain from its supply down to it.
    std::vector<CSituatieschemaObject*> CollectSwitching(const CSituatieschemaObject& element, std::int32_t boxIndex);
    void ShowMessage(const std::wstring& text) const;

    // Only while fix-up g runs, and f and g.
    std::optional<SwitchingIndex> switching_;
    std::optional<std::unordered_map<std::wstring, CSituatieschemaObject*, platform::TextHash, std::equal_to<>>>
        situationNames_;
    std::optional<std::set<std::wstring>> transformerLabels_;
    std::optional<std::set<std::wstring>> meterLabels_;
};

// The rewrite of "ProjectData.log": every line in order, a later line of a
// key already kept dropped, "Formaat: 0" replaced where it stands by the
// default size (unless a later line gives a size), and each other missing
// key's default line put in its place among the keyed lines (after the key
// before it in the file's order, or where the keyed lines begin, or at the
// end when there are none). A file of 23 leading lines followed by the
// keyed lines in their order thus keeps its layout exactly.
std::vector<std::wstring> RewriteProjectLog(const platform::TextLines& lines);

// The step as the chain calls it: a translator on the stack, run on the working copy.
bool RunUpgradeStep(UpgradeStepContext& context);

} // namespace TranslateTo12Data

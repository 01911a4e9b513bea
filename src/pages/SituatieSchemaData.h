#pragma once

// One situation plan of the open project: the symbols placed on it, held by
// value in nine lists by family, the zoom and scroll position the drawing
// view keeps for it, and its page file "Situatieschema_" + page name + ".txt"
// in the project folder. The view owns every plan by value in one list; a
// plan's place in that list is its page index, which its symbols carry.
// Besides the real plans a project may hold the temporary accessory page
// "AccessoryTemp.txt", which keeps the unplaced accessories (start (-1, -1))
// while the project has no real plan.
//
// The page file holds nine sections in this order (alarms before inverters):
// "Contactdoos", "Verlichting", "Machines", "Schakelaar", "Telecom",
// "Overig", "Fire Alarm", "Omvormer", "Solar Panel", each its title, its
// underline, one record a line (one empty line for an empty list) and two
// empty lines. A new, empty file gets the nine titles, underlines and two
// empty lines each. Zoom and scroll are not stored. The file is open only
// inside Load and Save.
//
// Pointers and indexes the lookups hand out point into the lists and stay
// valid until a symbol is added to or removed from the page. Symbols change
// only through their setters, which record the undo snapshot; the callers
// commit the step. Messages to the view go through platform::ViewMessages.

#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "pages/PageFile.h"
#include "pages/PartsList.h"

#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

class SituatieSchemaData {
public:
    static constexpr wchar_t kFilePrefix[] = L"Situatieschema_";
    static constexpr wchar_t kAccessoryTempFile[] = L"AccessoryTemp.txt";
    static constexpr wchar_t kContext[] = L"SituatieSchemaData";

    // Nine empty lists, zoom 100 %, scroll (0, 0), no path.
    SituatieSchemaData();
    // An empty page given the other's content with CopyFrom.
    SituatieSchemaData(const SituatieSchemaData& other);
    SituatieSchemaData& operator=(const SituatieSchemaData& other);
    virtual ~SituatieSchemaData();

    // Replaces every list by copies of the other page's symbols, in order,
    // and takes its path, zoom and scroll.
    void CopyFrom(const SituatieSchemaData& other);

    // --- the page file ---
    // Points the page at its file in the project folder (AccessoryTemp.txt
    // when temporary, the page name then ignored) and reads it, appending its
    // symbols with the page index given (as SetPageIndex gives it: the
    // open's reading gives each plan its place in the list, and the symbols
    // keep -1 by default until SetPageIndex). A missing or
    // empty file receives the skeleton and leaves the page empty. False when
    // the file cannot be opened (file error 2), or after the read error (3)
    // when it cannot be read or is damaged (PageFileChecks); the symbols read
    // until then stay, the file is not changed.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, bool temporary,
              std::int32_t pageIndex = -1);
    // Writes the page file anew, atomically: a failure keeps the old file and
    // reports file error 2 (busy) or 4 (not written).
    bool Save() const;
    // The page name, from the file's own name; "AccessoryTemp" for the temporary page.
    std::wstring GetName() const;
    // True when the file is AccessoryTemp.txt itself, not a page named "AccessoryTemp".
    bool IsAccessoryTempPage() const;
    // Moves the file to the new page name in its folder. An existing target
    // (the message that the name is taken) or a failed move (file error 4)
    // keeps the old path and file and answers false.
    bool Rename(const std::wstring& newName);
    // Points the page at newName's file in the open project and copies
    // sourceName's file onto it; an existing target is refused. False after
    // file error 5; the lists are untouched (a later Load reads the copy).
    bool CopyPageFile(const std::wstring& sourceName, const std::wstring& newName);
    // Delete a page's file or AccessoryTemp.txt in the open project; results are not reported.
    void DeletePageFile(const std::wstring& pageName) const;
    void DeleteAccessoryTempFile() const;
    // Gives every symbol the page index.
    void SetPageIndex(std::int32_t pageIndex);
    const platform::Path& GetFilePath() const { return file_.Path(); }
    // Whether its reading left the page other than its file holds it (PageFile::IsRepaired).
    bool IsRepaired() const { return file_.IsRepaired(); }
    // The path before a rename whose commit failed (PageFile::RestorePath).
    void RestoreFilePath(const platform::Path& path) { file_.RestorePath(path); }

    // --- adding, removing and undoing symbols ---
    // Gives the symbol (the caller's object, of its family's class) a fresh
    // id, records a copy with "d" (commit: the step ends at once), appends a
    // copy to its family's list, has the view rebuild the connection chains
    // and answers the new index. A new switch forms a group of its own. A
    // kind of no family (or an object not of its family's class) answers -1
    // with nothing recorded or sent.
    std::int32_t AddSymbol(CQuorvantelixDraw& symbol, bool commit);
    // Adds an unplaced solar panel of the page on the circuit, with its PV
    // string text and what switches it; the step is not committed.
    std::int32_t AddSolarPanel(const std::wstring& inverterName, const std::wstring& switchedBy,
                               const std::wstring& circuitText, std::int32_t pageIndex);
    // Removes the symbol at the index of the family of the symbol's kind,
    // recording a copy with "a" (not committed), and has the view rebuild the
    // chains. The appliances left on the removed appliance's socket outlet
    // rebuild their hit regions. An index outside the list does nothing.
    void DeleteSymbol(const CQuorvantelixDraw& symbol, std::int32_t index);
    // Applies one undo entry: reinsert appends a copy at the end of its list,
    // remove erases the symbol with the entry's id, neither exchanges the
    // stored symbol's values with the entry's. An entry whose id is absent
    // does nothing. Records nothing.
    void ApplyUndoEntry(CQuorvantelixDraw& entry, bool reinsert, bool remove);
    // Renews the symbols of a page just loaded as a copy of another: fresh
    // ids, the page index, no circuit ties, unplaced accessories dropped, the
    // PV strings removed, general appliances numbered on from the counter,
    // and the switch groups expressed in the new ids.
    void RenewCopiedPage(std::int32_t& applianceCounter, std::int32_t pageIndex);

    // --- lookups and hit tests ---
    // The index of the first symbol of one list with the element id, or -1.
    std::int32_t FindPlugById(std::int32_t id) const;
    std::int32_t FindLightPointById(std::int32_t id) const;
    std::int32_t FindMachineById(std::int32_t id) const;
    std::int32_t FindSwitchById(std::int32_t id) const;
    std::int32_t FindTelecomById(std::int32_t id) const;
    std::int32_t FindAccessoryById(std::int32_t id) const;
    std::int32_t FindOmvormerById(std::int32_t id) const;
    std::int32_t FindAlarmById(std::int32_t id) const;
    std::int32_t FindSolarPanelById(std::int32_t id) const;
    // Across the lists, telecom outlets not among them; nullptr when none.
    CSituatieschemaObject* GetElementById(std::int32_t id);
    // The index within the list that holds the id, telecom outlets included; -1 when none.
    std::int32_t FindElementById(std::int32_t id) const;
    // Among the families a connection chain passes through.
    CSituatieschemaObject* FindChainElementById(std::int32_t id);
    Accessory* FindJunctionBoxById(std::int32_t id);
    // The symbol at the index of the kind's list; nullptr for a kind of no
    // family or an index outside the list.
    CQuorvantelixDraw* GetElementAt(std::int32_t kind, std::int32_t index);
    // The first accessory of the type name and label that passes the filter
    // (-1 all, 1 placed only, 0 unplaced only, others none), its index
    // written out; nullptr, the index left alone, when none.
    Accessory* FindAccessory(const std::wstring& typeName, const std::wstring& label, std::int32_t placement,
                             std::int32_t& index);
    // The kind of the first symbol whose hit region holds the point (of a
    // switch group only its first switch counts), its index written out;
    // kKindNone, the index left alone, when none.
    std::int32_t HitTest(platform::Point point, std::int32_t& index) const;

    // --- circuit names, links and numbering ---
    // Symbols on circuit oldRef move to newRef with their own numbers; an
    // inverter's batteries and an accessory's controller follow.
    void RenameCircuit(const std::wstring& oldRef, const std::wstring& newRef);
    // Alarm elements connected to the inverter named oldName are connected to newName.
    void RenameAlarmLinks(const std::wstring& oldName, const std::wstring& newName);
    // Accessories linked to oldName are linked to newName; an empty new name
    // also unlinks the switches that the element with the id switched.
    void RenameAccessoryLinks(const std::wstring& oldName, const std::wstring& newName, std::int32_t elementId);
    // Switches whose switched-by list starts with the id are switched by nothing.
    void UnlinkSwitchesSwitchedBy(std::int32_t elementId);
    // Numbers above the removed one of the circuit go down by one.
    void RenumberAfterCircuitRemoval(const std::wstring& reference, std::int32_t removed);
    // A symbol whose circuit name starts with a circuit's reference, and
    // whether it is an accessory (whose controller follows a renumbering).
    struct CircuitMember {
        CSituatieschemaObject* element;
        bool accessory;
    };
    // Whether FindElementByCircuitName(name, false, -1, false, -1) answers,
    // in one read of the lists: when it does not, the symbols whose circuit
    // name starts with the reference (which name starts with) are added to
    // members, in the order RenumberAfterCircuitRemoval visits them.
    bool HoldsCircuitNameElseGather(const std::wstring& name, const std::wstring& reference,
                                    std::vector<CircuitMember>& members);
    // RenumberAfterCircuitRemoval over gathered members only: the same
    // changes, in the same order, while no circuit name changed since.
    static void RenumberMembers(const std::vector<CircuitMember>& members, const std::wstring& reference,
                                std::int32_t removed);
    // The switches named in the source's group list take its shared
    // attributes, without telling the view.
    void SyncLinkedSwitches(const Switch& source);
    // The index of the n-th switch of the switch's group, or -1.
    std::int32_t FindLinkedSwitchAt(const Switch& linked, std::int32_t n) const;
    // The symbol with a designation: mode -1 every list, 0 the inverters, 1
    // the solar panels ("designation.string"), other negative modes all but
    // the panels, above 1 none; machinesOnly stops after the appliances.
    // matchLabel compares the label given as "name (label)" and tests the
    // appliance's chain for chainId (> 0 absent, <= 0 -chainId present).
    CSituatieschemaObject* FindElementByCircuitName(std::wstring name, bool machinesOnly, std::int32_t mode,
                                                    bool matchLabel, std::int32_t chainId);
    // Whether a symbol's junction path holds the id token.
    bool IsJunctionPathUsed(const std::wstring& token) const;

    // --- page geometry: the calibration, the symbol size, the positioning pad, the rubber band ---
    // Each walks the lists in its own order. Only a group's leading switch is
    // moved; the other members follow it when the view answers its change
    // (OnElementChanged). Unplaced accessories are skipped except by the
    // rubber band. Every change goes through the setters (snapshot, notice).
    // Scales the symbols' points and the placed solar panels by the factor.
    void ScaleAll(double factor);
    // Whether every symbol's region box lies inside (right and bottom
    // exclusive); unplaced accessories and panels are not tested.
    bool FitsInRect(const platform::Rect& rect) const;
    // Gives every symbol the length of the symbol size factor; appliances on
    // an outlet take the outlet's points, solar panels keep their size.
    void ResizeSymbols(double factor);
    // Shifts every symbol by direction · step (kNoStep: none) and answers
    // whether any box then reaches the bound on that side. An empty region
    // (an unplaced panel) never reaches it, nor lies inside a rubber band.
    bool ShiftAllHorizontally(std::int32_t direction, const platform::Rect& bound, std::int32_t step);
    bool ShiftAllVertically(std::int32_t direction, const platform::Rect& bound, std::int32_t step);
    // Widens the bounds by every symbol's region box; an empty region (an
    // unplaced panel) adds nothing.
    void ExtendBounds(std::int32_t& left, std::int32_t& right, std::int32_t& top, std::int32_t& bottom) const;
    // Appends the symbols inside the rectangle; true when the list is not empty afterwards.
    bool CollectElementsInRect(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect);

    // --- single-line diagram positions (telecom outlets keep none) ---
    void ClearDiagramPositions();
    // The rectangles placed on a sheet, times the factors.
    void ScaleDiagramPositions(double fx, double fy);
    // The symbol whose rectangle on the sheet holds the point, its index
    // written out; the first hit decides. An earthing disconnector gives
    // index -2, a meter cabinet ("Tellerkast") -3, both with nullptr; a miss -1.
    CSituatieschemaObject* FindElementAtDiagramPoint(platform::Point point, const std::wstring& sheet,
                                                     std::int32_t& index);
    // The symbol drawn nearest right of the point on the sheet whose chain
    // holds the upstream element, nearer than distance (carried from page to
    // page); switches, alarms, transformers and meter cabinets are not searched.
    CSituatieschemaObject* FindElementAtPointOnSheet(const CQuorvantelixDraw& upstream, platform::Point point,
                                                     const std::wstring& sheet, std::int32_t& index,
                                                     std::int32_t& distance);
    // The page's placed meter cabinets (earthing: its earthing disconnectors,
    // placed or not); matchIndex takes a match's index while it is -1 or
    // count < limit, count rising with each such match.
    std::int32_t CountMeterCabinets(std::int32_t& count, std::int32_t limit, std::int32_t& matchIndex,
                                    bool earthing) const;

    // --- junction boxes, meters, transformers, alarms and appliances on outlets ---
    // A number counts only when all of a label after its prefix is digits ("AFT" alone is 0).
    // One more than the highest "AFT" number of the junction boxes; at least 1.
    std::int32_t NextJunctionBoxNumber() const;
    // False when a junction box (kind 845) has exactly this label.
    bool IsJunctionBoxLabelFree(const std::wstring& label) const;
    Accessory* FindJunctionBoxByLabel(const std::wstring& label);
    // Raises the counter to the highest "kWh" number of the kWh meters and,
    // with transformers, the highest "TR" number of the transformers.
    void RaiseHighestNameNumber(std::int32_t& counter, bool transformers) const;
    // The accessory takes over the id, option, switched-by list and junction
    // path of the transformer accessory labelled name, and the label; that
    // transformer is removed. Undo brings both back as they were. The lists'
    // indexes shift: look the named transformer up again.
    void MergeTransformer(const std::wstring& name, Accessory& accessory);
    // True for an empty address or one that no alarm element has.
    bool IsAlarmAddressFree(const std::wstring& address) const;
    // The first outlet that may take the appliance and whose region overlaps
    // the appliance's by more than 15 scaled units in height or width.
    Plug* FindOverlappedPlug(const Machine& machine);
    // The appliances plugged into the outlet, or into any outlet for nullptr.
    std::int32_t CountMachinesOnPlug(const Plug* plug) const;
    // The appliances plugged into `before` (by id: it may be a copy) take `now`'s points.
    void RepositionMachinesOnPlug(const Plug& now, const Plug& before, const platform::Rect& bound);
    void RebuildMachineRegionsOnPlug(const Plug& plug);

    // --- choice lists for the attribute pane ---
    // Each appends ';'-ended entries to the result in list order and changes
    // nothing. A candidate is switched by something and, with a reference,
    // on a circuit of exactly that reference. With timeSwitchTest, a symbol
    // behind a time switch other than the selection is left out.
    // One entry per circuit: "D;" or "D (description);".
    void ListLightPointChoices(std::wstring& result, bool timeSwitchTest, const std::wstring& reference);
    // Mode 1 every appliance, 2 climate, motor and general appliances, 3 motors.
    void ListMachineChoices(std::wstring& result, std::int32_t mode, bool timeSwitchTest,
                            const std::wstring& reference);
    // Mode 1 every outlet, 2 no USB and only feeding climate, motor or general
    // appliances, others no USB.
    void ListPlugChoices(std::wstring& result, std::int32_t mode, bool timeSwitchTest, const std::wstring& reference);
    // Locks, door bells, charging points, intercoms, loudspeakers and sirens without a controller.
    void ListAccessoryChoices(std::wstring& result, bool timeSwitchTest, const std::wstring& reference);
    void ListOmvormerChoices(std::wstring& result, bool timeSwitchTest, const std::wstring& reference);
    // One entry "D.string;" per PV string.
    void ListSolarPanelChoices(std::wstring& result, bool timeSwitchTest);
    // Selector 0 manual switches, 1 push buttons, 625/834/835 detectors, others
    // that kind; never the excluded one nor one driven directly by a
    // controller or dimmer. Entries are the switches' parallel texts.
    void ListSwitchesOfKind(std::wstring& result, std::int32_t excludedId, std::int32_t selector);
    // Labelled transformers the view accepts when a reference is given:
    // "label_option;", or unplaced ones only as "label;".
    void ListTransformers(std::wstring& result, const std::wstring& reference, bool unplacedOnly);
    // The kWh meters the view accepts: "label_linked name;".
    void ListKwhMeters(std::wstring& result);
    void ListJunctionBoxes(std::wstring& result) const;

    // --- unconnected elements ---
    // Appends the symbols not yet connected into the installation (a switch
    // group through its first switch); the page is not changed.
    void CollectUnconnectedElements(std::vector<CQuorvantelixDraw*>& selection);

    // --- what the view keeps and reads ---
    std::list<Plug>& Plugs() { return plugs_; }
    std::list<LightPoint>& LightPoints() { return lightPoints_; }
    std::list<Machine>& Machines() { return machines_; }
    std::list<Switch>& Switches() { return switches_; }
    std::list<Telecom>& Telecoms() { return telecoms_; }
    std::list<Accessory>& Accessories() { return accessories_; }
    std::list<Omvormer>& Inverters() { return inverters_; }
    std::list<Alarm>& Alarms() { return alarms_; }
    std::list<SolarPanel>& SolarPanels() { return solarPanels_; }
    const std::list<Plug>& Plugs() const { return plugs_; }
    const std::list<LightPoint>& LightPoints() const { return lightPoints_; }
    const std::list<Machine>& Machines() const { return machines_; }
    const std::list<Switch>& Switches() const { return switches_; }
    const std::list<Telecom>& Telecoms() const { return telecoms_; }
    const std::list<Accessory>& Accessories() const { return accessories_; }
    const std::list<Omvormer>& Inverters() const { return inverters_; }
    const std::list<Alarm>& Alarms() const { return alarms_; }
    const std::list<SolarPanel>& SolarPanels() const { return solarPanels_; }

    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t zoomPercent) { zoomPercent_ = zoomPercent; }
    std::int32_t GetScrollX() const { return scrollX_; }
    std::int32_t GetScrollY() const { return scrollY_; }
    void SetScroll(std::int32_t x, std::int32_t y) {
        scrollX_ = x;
        scrollY_ = y;
    }

    // --- the parts list: each appends to the texts it is given (pages/PartsList.h) ---
    // Each answers true when it met an unconnected symbol of its family, which
    // it counts only with includeUnconnected set. Outlets count their sockets;
    // linked switches count once per group, at the group's first switch.
    bool CountSwitchParts(std::wstring& text, bool includeUnconnected) const;
    bool CountPlugParts(std::wstring& text, bool includeUnconnected) const;
    bool CountAccessoryParts(std::wstring& bellsAndSirens, std::wstring& earthDisconnector,
                             std::wstring& chargingStations, std::wstring& meterCabinet,
                             std::wstring& distributionBoxes, std::wstring& transformers, std::wstring& kwhMeters,
                             std::wstring& junctionBoxes, bool includeUnconnected) const;
    // The inverters, and the panels of their PV strings counted by panel count.
    bool CountOmvormerParts(std::wstring& inverterTexts, std::wstring& panelTexts, bool includeUnconnected) const;
    bool CountAlarmParts(AlarmPartTexts& texts, bool includeUnconnected) const;
    // Whether a light point, appliance or solar panel has no circuit designation.
    bool HasElementWithoutCircuit() const;
    // Telecom outlets are never unconnected.
    void CountTelecomParts(std::wstring& text) const;

private:
    // The nine lists, for the operations that choose one by a symbol's kind.
    enum class Family {
        Plugs,
        LightPoints,
        Machines,
        Switches,
        Telecoms,
        Accessories,
        Inverters,
        Alarms,
        SolarPanels,
        None
    };
    static bool IsOfFamily(const CQuorvantelixDraw& element, Family family);
    // The first family of the order that the element's kind belongs to.
    static Family FamilyOf(const CQuorvantelixDraw& element, std::initializer_list<Family> order);
    // Calls visit with the family's list (a std::list of its class); defined
    // in SituatieSchemaDataFamilies.h.
    template <typename Visit> auto VisitList(Family family, Visit&& visit);

    std::list<Plug> plugs_;
    std::list<LightPoint> lightPoints_;
    std::list<Machine> machines_;
    std::list<Switch> switches_;
    std::list<Telecom> telecoms_;
    std::list<Accessory> accessories_;
    std::list<Omvormer> inverters_;
    std::list<Alarm> alarms_;
    std::list<SolarPanel> solarPanels_;
    std::int32_t zoomPercent_ = 100;
    std::int32_t scrollX_ = 0;
    std::int32_t scrollY_ = 0;
    PageFile file_{kFilePrefix, kContext};
};

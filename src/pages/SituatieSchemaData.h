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
    // symbols, which keep page index -1 until SetPageIndex. A missing or
    // empty file receives the skeleton and leaves the page empty. False when
    // the file cannot be opened (file error 2) or read (3), when a section
    // title is missing (no message), or when a record cannot be read (3); the
    // symbols read until then stay, the file is not changed.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, bool temporary);
    // Writes the page file anew, atomically: a failure keeps the old file and
    // reports file error 2 (busy) or 4 (not written).
    bool Save() const;
    // The page name, from the file's own name; "AccessoryTemp" for the temporary page.
    std::wstring GetName() const;
    // True when the file is AccessoryTemp.txt itself, not a page named "AccessoryTemp".
    bool IsAccessoryTempPage() const;
    // Moves the file to the new page name in its folder. An existing target
    // or a failed move keeps the old path and file, reports file error 4 and
    // answers false.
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

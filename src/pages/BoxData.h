#pragma once

// One distribution box of the open project: its protection devices, its other
// components and its switching devices, held by value in three lists, the
// box's identification, earthing and place in the building, the zoom and
// scroll position the drawing view keeps for it, and its page file
// "Verdeelkast_" + page name + ".txt" in the project folder. The view owns
// every box by value in one list; a box's place in that list is its page
// index, which its components (and the contacts inside the other components)
// carry.
//
// The page file starts with six header lines, each a key, six spaces and the
// value ("Id:", "Geaard:", "Sectie Aardingskabel:", "Gebouw:", "Verdiep:",
// "Lokaal:"), read back by position, then an empty line and three sections:
// "Beveiligingscomponeneten" (spelled so), "Overige Componenten" and
// "Schakelaars", each its title, its underline, one record a line (one empty
// line for an empty list) and two empty lines. Files of the older layout
// have no building, floor and room lines; they read with those texts empty
// and are saved with all six. A new, empty file gets the identification it is
// given, empty other values and the three empty sections. Zoom and scroll are
// not stored. The file is open only inside Load and Save.
//
// Protection devices are named by the box: the page name, ":" and a circuit
// name ("A" .. "ZZ", "diffA" .. "diffZZ" for residual-current devices), and
// kept in shortlex order of their designations, the surge protectors (no
// designation) after them. Other components and switches stay in the order
// they were added. Every other component embeds a switch, its contact, with
// an element id of its own: the lookups by id take either id for the
// component.
//
// Walks over several lists go devices, other components, switches unless an
// operation says otherwise; a lookup that stops at its first match finds the
// first in that order. Pointers and indexes the lookups hand out point into
// the lists and stay valid until a component is added to or removed from the
// list concerned (re-sorting the devices moves no device in memory).
// Components change only through their setters, which record the undo
// snapshot; the callers commit the step. Messages to the view go through
// platform::ViewMessages; with no view installed every question answers
// "nothing found".

#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/Switch.h"
#include "pages/PageFile.h"
#include "platform/Region.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The order of texts by their code units taken as unsigned numbers: neither
// locale- nor case-aware (every capital before every small letter), and a
// text before the longer texts that begin with it. wchar_t holds whole code
// points here, and the texts of a Windows-1252 file stay in the BMP, so this
// is the order of their UTF-16 code units.
struct CStringLess {
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

// Shortlex: fewer characters first, equal lengths by code units; equal texts
// give true. It places a new designation in an ordered list: B before AA.
bool NameShortlexLessOrEqual(std::wstring_view a, std::wstring_view b);
// The order of a box's protection devices by designation: the shorter first,
// equal lengths by code units (strict).
bool ProtectionDeviceLess(const CProtectObject& a, const CProtectObject& b);

class BoxData {
public:
    static constexpr wchar_t kFilePrefix[] = L"Verdeelkast_";
    static constexpr wchar_t kContext[] = L"BoxData";
    // The messages of the context shown when no circuit name is left.
    static constexpr std::int32_t kNoCircuitNameLeft = 1;
    static constexpr std::int32_t kNoResidualCurrentNameLeft = 2;

    // Three empty lists, empty texts, zoom 100 %, scroll (0, 0), no path.
    BoxData();
    BoxData(const BoxData& other);
    // Replaces every list by copies of the other box's components, in order,
    // and takes its path, header texts, zoom and scroll. Records nothing.
    BoxData& operator=(const BoxData& other);
    virtual ~BoxData();

    // --- the page file ---
    // Points the box at its file in the project folder and reads it,
    // appending its components, which keep page index -1 until SetPageIndex.
    // A missing or empty file receives the skeleton with the identification
    // and leaves the box empty. False when the file cannot be opened (file
    // error 2), or after the read error (3) when it cannot be read or is
    // damaged (PageFileChecks): what was read until then stays, the file is
    // not changed.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, const std::wstring& identification);
    // Writes the page file anew, atomically: a failure keeps the old file and
    // reports file error 2 (busy) or 4 (not written).
    bool Save() const;
    // The page name, from the file's own name after "Verdeelkast_".
    std::wstring GetName() const;
    // Moves the file to the new page name in its folder. An existing target
    // or a failed move keeps the old path and file, reports file error 4 and
    // answers false.
    bool RenamePageFile(const std::wstring& newName);
    // Deletes a box page's file in the open project; the result is not reported.
    void DeletePageFile(const std::wstring& pageName) const;
    // Gives every component, and every other component's contact, the page
    // index, which decides whether their setters record undo snapshots.
    void SetPageIndex(std::int32_t pageIndex);
    const platform::Path& GetFilePath() const { return file_.Path(); }
    // Whether its reading left the page other than its file holds it (PageFile::IsRepaired).
    bool IsRepaired() const { return file_.IsRepaired(); }
    // The path before a rename whose commit failed (PageFile::RestorePath).
    void RestoreFilePath(const platform::Path& path) { file_.RestorePath(path); }

    // --- component numbers after a load ---
    // The component names in use raise the counters of a box's protection
    // devices. Made once for the repair after a load, which adds, removes and
    // renames no device meanwhile: the devices by their circuit names (the
    // first of a name in list order), so that a name costs one look-up.
    class ComponentNumbers {
    public:
        explicit ComponentNumbers(BoxData& box);
        // A component name of this box ("box:" first) raises the counter of the
        // protection device whose circuit it is on to the name's number; false
        // when the name is of another box or no device of this box has its circuit.
        bool Register(const std::wstring& circuitName);
        // Registers every other component's circuit name with this box.
        void RegisterOtherComponents();

    private:
        BoxData& box_;
        std::unordered_map<std::wstring_view, CProtectObject*> devices_;
    };

    // --- adding, naming, sorting and undo ---
    // Gives the element a fresh id. An other component (with a fresh id for
    // its contact too) or a switch then gets, with recording suspended, a
    // link list of the component's own id token (for a component, on its
    // contact); a copy is recorded with "d" (commit: the step ends at once)
    // and appended, the view rebuilds the connection chains, and the answer
    // is the new index. Anything else (or an object not of its family's
    // class) answers -1 with nothing added.
    std::int32_t AddComponent(CQuorvantelixDraw& element, bool commit);
    // Gives the device a fresh id and the page index. A surge protector is
    // appended without designation; any other device gets the page name, ":"
    // and the next free circuit name and is inserted at its place in the
    // order (equal names after their namesake). The view rebuilds the chains
    // and a copy is recorded with "d", committed. The answer is the index;
    // -1 when no circuit name is free (the user was told): nothing is added.
    std::int32_t AddProtectionDevice(CProtectObject& device, std::int32_t pageIndex);
    // Gives the device (a pointer into the list) the name, behind the page
    // name and ":" with boxPrefix; with boxPrefix and a name the devices are
    // re-sorted. Answers the device bearing the element id afterwards.
    CProtectObject* RenameProtectionDevice(CProtectObject* device, const std::wstring& name, bool boxPrefix);
    // When two neighbours are not in strictly increasing order, sorts the
    // leading run of named devices; the devices from the first one without a
    // designation on keep their places. Equal designations keep no
    // particular order among themselves.
    void SortProtectionDevices();
    // Applies one undo entry (family by the entry's kind): restore adds a
    // copy (a device at the front for the view's re-sort, a surge protector
    // and the other families at the end of their list), remove erases the
    // component with the entry's id, neither exchanges the stored
    // component's values with the entry's. An entry whose id is absent, or
    // that is not of its family's class, does nothing. Records nothing.
    void ApplyUndoEntry(CQuorvantelixDraw& entry, bool restore, bool remove);
    // A circuit name of this box ("page:A7") raises the counter of the device
    // it belongs to (the one whose designation is its circuit reference) to
    // its number; true when a device took it into account.
    bool RaiseCircuitCounter(const std::wstring& name);
    // RaiseCircuitCounter with the designation of every other component.
    void RaiseCircuitCountersFromComponents();
    // Every device's phase text becomes empty.
    void ClearPhases();
    // Checks the box's building and floor against the open project's
    // installation data: a building whose name is marked removed ("-")
    // empties building, floor and room; a floor outside the building's range
    // becomes "0". Without undo.
    void CheckLocation();

    // --- circuit and switch names ---
    // The first circuit name ("A" .. "ZZ", with "diff" in front for a
    // residual-current device) that no device's own name (after the first
    // ':') holds; empty after telling the user when all 702 are taken.
    std::wstring GetNextCircuitName(bool residualCurrent) const;
    // One more than the highest label number of the kind's family ("SCK"
    // time switches 641, "DIS" internally controlled dimmers 813, "MSC" any
    // disconnector kind 798-800) among the box's switches; 1 when none or
    // for a kind of no family.
    std::int32_t NextSwitchLabelNumber(std::int32_t kind) const;
    // False when a switch with the label has that type name, or is a
    // disconnector and the type names one.
    bool CanAddSwitchType(const std::wstring& label, const std::wstring& typeName) const;
    // False when a device's own name (after the last ':') is the name.
    bool IsDeviceNameFree(const std::wstring& name) const;
    // False when a device's designation is the page name, ":" and the name.
    bool IsCircuitNameFree(const std::wstring& name) const;
    // Appends the designation and ";" of every circuit breaker and fuse.
    void ListCircuitDesignations(std::wstring& text) const;
    // The other components on the circuit reference with a number above the
    // removed one go down by one; devices and switches are not touched.
    void RenumberAfterCircuitRemoval(const std::wstring& reference, std::int32_t removed);

    // --- choice lists for the view's queries ---
    // Entries end in ";"; most are a designation (in display form) and the
    // label suffix " (label)" when there is a label, then ";".
    //
    // The components of a family (0 devices, 1 other components with a
    // designation, any other value switches) not placed on a cabinet design;
    // replaces the text. A surge protector is named by its kind's text, and
    // by the device that switches it when that device is in this box.
    void ListUnplacedComponents(std::wstring& text, std::int32_t family) const;
    // The devices that may switch an element, the element excluded: circuit
    // breakers and fuses (connected only: those switched by something), then
    // (connected only) the residual-current devices switched by something;
    // with timeSwitchTest none behind a time switch. Replaces the text.
    void ListUpstreamDeviceChoices(std::wstring& text, bool connectedOnly, std::int32_t excludedId,
                                   bool timeSwitchTest) const;
    // The named devices whose connection chain ends at the supply (unless
    // noTimeSwitchTest, none behind a time switch); appends.
    void ListDevicesFedBy(bool noTimeSwitchTest, std::int32_t supplyId, std::wstring& text) const;
    // The named devices fed through an other component: their chain holds it
    // (or the contact it stands in chains as) after the device, and does not
    // end at it (ListDevicesFedBy has those); the same test and form; appends.
    void ListDevicesFedThrough(bool noTimeSwitchTest, const CSituatieschemaObject& component, std::wstring& text) const;
    // The supplies (540) that something switches; appends.
    void ListSwitchedSupplies(std::wstring& text) const;
    // The switches of the kind (3: any disconnector kind) at the voltage that
    // an element may be linked to: free ones, and, unless the asker is a
    // controller, those not hanging directly under a controller; appends
    // "page:label;".
    void ListSwitchesForLinking(std::int32_t kind, std::wstring& text, std::int32_t voltage,
                                bool askerIsController) const;
    // The internally controlled dimmers (813); appends "page:label;".
    void ListInternalDimmerSwitches(std::wstring& text) const;
    // The parallel texts of the other components (family 2) or of the
    // switches of the kind given as family, the one with excludedId left
    // out, and those hanging directly under a controller or an internally
    // controlled dimmer; each candidate's builder appends its own entry.
    void CollectParallelTexts(std::wstring& text, std::int32_t excludedId, std::int32_t family);
    // The other components that something switches and the selection code
    // admits (above 1 but not 4 or 5: switching kinds only; above 3: no
    // controllers; never supplies), on the reference when one is given,
    // with timeSwitchTest none behind a time switch; appends.
    void ListOtherComponentChoices(std::int32_t code, std::wstring& text, std::int32_t excludedId, bool timeSwitchTest,
                                   const std::wstring& reference) const;
    // The other components of a kind that something switches, at the voltage
    // (unless the asker is a controller) and free or, unless the asker is a
    // controller, not directly under one; appends.
    void ListOtherComponentsOfKind(std::int32_t kind, std::wstring& text, std::int32_t voltage, std::int32_t excludedId,
                                   bool askerIsController) const;

    // --- lookups, hit tests and diagram positions ---
    // Every component whose region box lies inside the rectangle is
    // appended; true when the vector is not empty afterwards.
    bool CollectInRect(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect);
    // The kind of the first component under the point; a device's or other
    // component's link region, tested after its hit region, gives -4 or -5
    // (switches have no link); the index in its list written out. kKindNone,
    // the index left alone, when none.
    std::int32_t HitTest(platform::Point point, std::int32_t& index) const;
    // The first component on the design page at the row and column.
    CSituatieschemaObject* FindComponentAtDesignPosition(const std::wstring& designName, std::int32_t row,
                                                         std::int32_t column);
    // The first component on the design page whose module rectangle holds the point.
    CSituatieschemaObject* FindComponentAtDesignPoint(const std::wstring& designName, platform::Point point,
                                                      double modulePitch, double rowPitch, platform::Point origin);
    // Whether the column of the design row is free or starts the first
    // component covering it (the component with excludedId left out).
    bool IsModuleBoundary(const std::wstring& designName, std::int32_t row, std::int32_t column,
                          std::int32_t excludedId) const;
    // --- placement on cabinet designs (protection devices, other components,
    // switches; an id other than -1 is left out) ---
    // The positions from the column to the row's end that components cover.
    std::int32_t CountRowModulesFrom(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                     std::int32_t excludedId) const;
    bool IsRowPositionTaken(const std::wstring& designName, std::int32_t row, std::int32_t column,
                            std::int32_t excludedId) const;
    // Components of the row right of the column move one column left.
    void CloseDesignColumnGap(const std::wstring& designName, std::int32_t row, std::int32_t column);
    // Components of the row starting in from .. to - 1 move one column right.
    void ShiftDesignRow(const std::wstring& designName, std::int32_t row, std::int32_t from, std::int32_t to,
                        std::int32_t excludedId);
    // Row `from` goes to `to`, the rows between shift by one toward `from`.
    void MoveDesignRow(const std::wstring& designName, std::int32_t from, std::int32_t to);
    bool HasElementsInDesignRow(const std::wstring& designName, std::int32_t row) const;
    // Components below the row move one row up.
    void CloseDesignRowGap(const std::wstring& designName, std::int32_t row);
    // The components of the old design take the new name; an empty name takes
    // them off the design (row and column -1).
    void ReassignDesignPage(const std::wstring& oldName, const std::wstring& newName);
    // The surge protector a design's component list offers as the surge
    // word alone (the first one not placed and linked to nothing) or as the
    // word, one separating character and the displayed designation of this
    // box's device it is linked to. nullptr when none.
    CProtectObject* FindSurgeProtectionDevice(const std::wstring& text);
    // By exact designation or label; nullptr when none.
    CProtectObject* GetProtectionDeviceByDesignation(const std::wstring& designation);
    Switch* GetSwitchByLabel(const std::wstring& label);
    // Never for an empty designation.
    ExternalElement* FindOtherComponentByDesignation(const std::wstring& designation);
    // The other component, then the device with the designation, then the
    // switch labelled with the text after its first ':'.
    CSituatieschemaObject* FindComponentByDesignation(const std::wstring& text);
    // Indexes in one list, -1 when none; an other component by its own or its
    // contact's id (never for id -1).
    std::int32_t FindProtectionDeviceById(std::int32_t id) const;
    std::int32_t FindSwitchById(std::int32_t id) const;
    std::int32_t FindOtherComponentById(std::int32_t id) const;
    std::int32_t FindProtectionDeviceByDesignation(const std::wstring& designation) const;
    // The switch, else the device, else the other component (own or contact
    // id) with the id; nullptr when none.
    CSituatieschemaObject* GetElementById(std::int32_t id);
    // Its index in whichever list holds it, searched in the same order; the
    // caller knows the family. -1 when none.
    std::int32_t FindElementById(std::int32_t id) const;
    // The component at the index of the kind's list (devices 430-432, 706
    // and -4; other components 533, 537, 540, 630, 635-637 and -5; switches
    // for every other kind); nullptr for an index outside the list.
    CSituatieschemaObject* GetComponentByKindAndIndex(std::int32_t kind, std::int32_t index);
    // The first component with a diagram position on the sheet that holds
    // the point (an other component by its own positions, then its
    // contact's; the component is answered), its index written out; nullptr
    // and -1 when none.
    CSituatieschemaObject* FindComponentAtDiagramPoint(platform::Point point, const std::wstring& sheetName,
                                                       std::int32_t& index);
    // HitTestPositions of every device, then every other component, the best
    // distance carried along; the last hit, its index in its list written
    // out; nullptr, the index left alone, when none.
    CSituatieschemaObject* HitTestDiagramPositions(const CQuorvantelixDraw& target, platform::Point point,
                                                   const std::wstring& sheetName, std::int32_t& bestDistance,
                                                   std::int32_t& index);
    // Scales the placed diagram positions (an other component's own, not its contact's).
    void ScaleDiagramPositions(double fx, double fy);
    // Forgets every diagram position, the contacts' included.
    void ClearDiagramPositions();
    // Whether a component's (or contact's) junction path holds the whole id token.
    bool IsInJunctionPath(const std::wstring& token) const;
    // The page name when the text is the identification or the page name; else empty.
    std::wstring ResolveBoxName(const std::wstring& text) const;
    // Replaces a circuit breaker's or fuse's designation by the designations
    // that follow it in ListCircuitDesignations; empty for an empty
    // designation or one that is not a whole entry of that list.
    void GetDesignationsAfter(std::wstring& designation) const;

    // --- what the box adds to the parts list ---
    // Each counts the box's components of one list into the texts of their
    // kinds, those that nothing connects only with the flag, and answers
    // true when the box holds such a component. Devices: residual-current
    // devices, residual-current breakers, circuit breakers, fuses, surge
    // protections. Other components: switching components, general
    // components, power supplies. Switches: time switches and internally
    // controlled dimmers (one entry each, counted up by the box's number),
    // disconnectors, switch-disconnectors, load switches; a switch is
    // connected when it is switched by something or the view finds what
    // switches it.
    bool CountProtectionDeviceParts(std::wstring& residualCurrentDevices, std::wstring& residualCurrentBreakers,
                                    std::wstring& circuitBreakers, std::wstring& fuses, std::wstring& surgeProtections,
                                    bool includeUnconnected) const;
    bool CountOtherComponentParts(std::wstring& switchingComponents, std::wstring& generalComponents,
                                  std::wstring& powerSupplies, bool includeUnconnected) const;
    bool CountSwitchParts(std::wstring& timeSwitches, std::wstring& internalDimmers, std::wstring& disconnectors,
                          std::wstring& switchDisconnectors, std::wstring& loadSwitches, bool includeUnconnected) const;
    // Appends the unconnected other components, switches and devices, in that order.
    void CollectUnconnectedElements(std::vector<CQuorvantelixDraw*>& found);

    // --- what the view keeps and reads ---
    std::list<CProtectObject>& ProtectionDevices() { return protectionDevices_; }
    std::list<ExternalElement>& OtherComponents() { return otherComponents_; }
    std::list<Switch>& Switches() { return switches_; }
    const std::list<CProtectObject>& ProtectionDevices() const { return protectionDevices_; }
    const std::list<ExternalElement>& OtherComponents() const { return otherComponents_; }
    const std::list<Switch>& Switches() const { return switches_; }

    // The header texts as stored: building is the building's position in the
    // installation data's list (decimal, empty for none), floor a decimal text.
    const std::wstring& GetIdentification() const { return identification_; }
    const std::wstring& GetEarthed() const { return earthed_; }
    const std::wstring& GetEarthCableSection() const { return earthCableSection_; }
    const std::wstring& GetBuilding() const { return building_; }
    const std::wstring& GetFloor() const { return floor_; }
    const std::wstring& GetRoom() const { return room_; }
    void SetIdentification(const std::wstring& value) { identification_ = value; }
    void SetEarthed(const std::wstring& value) { earthed_ = value; }
    void SetEarthCableSection(const std::wstring& value) { earthCableSection_ = value; }
    void SetBuilding(const std::wstring& value) { building_ = value; }
    void SetFloor(const std::wstring& value) { floor_ = value; }
    void SetRoom(const std::wstring& value) { room_ = value; }

    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t zoomPercent) { zoomPercent_ = zoomPercent; }
    std::int32_t GetScrollX() const { return scrollX_; }
    std::int32_t GetScrollY() const { return scrollY_; }
    void SetScroll(std::int32_t x, std::int32_t y) {
        scrollX_ = x;
        scrollY_ = y;
    }

private:
    // Reads a section's records into text. Before the first section the
    // header is read by position: lines 1 to 3 always, then the building,
    // floor and room when line 4 holds "Gebouw: " (else line 4, the older
    // layout's, is the first line searched for the title). A header line of
    // another key than its position's is damage.
    bool ReadSection(PageFileReader& reader, std::wstring_view title, std::wstring& text);
    // Where a new named device goes: before the first surge protector, or
    // before the first device it sorts before (a residual-current device
    // compared only with the "diff" designations).
    std::list<CProtectObject>::iterator InsertionPlace(const CProtectObject& device);

    std::list<CProtectObject> protectionDevices_;
    std::list<ExternalElement> otherComponents_;
    std::list<Switch> switches_;
    std::wstring identification_;
    std::wstring earthed_;
    std::wstring earthCableSection_;
    std::int32_t zoomPercent_ = 100;
    std::int32_t scrollX_ = 0;
    std::int32_t scrollY_ = 0;
    std::wstring building_;
    std::wstring floor_;
    std::wstring room_;
    PageFile file_{kFilePrefix, kContext};
};

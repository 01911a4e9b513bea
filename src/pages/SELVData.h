#pragma once

// One home-automation (SELV) panel of the open project: its module parts and
// its power supplies, held by value in two lists, the zoom and scroll position
// the drawing view keeps for it, and its page file "SELV_" + page name +
// ".txt" in the project folder. The view owns every panel by value in one
// list; a panel's place in that list is its page index, which its elements
// carry.
//
// Modules. A module of N channels (buttons, outputs, inputs) is N SELVElement
// entries, its parts, each with its own element id. All parts share the
// circuit designation (page name, ":" and the module number) and the channel
// list, the id tokens ("12_") of all parts in channel order. Part n is the
// entry whose id is the n-th token of the list; part 1, the first part, is the
// one whose own token leads the list, and it stands for the whole module in
// hit tests, rectangle selection, the unconnected list and the choice lists.
// Where an operation asks for the channel number instead (GetChannelNumber is
// "1"), a part whose token is missing from the list counts as part 1 too; each
// operation below says which test it makes. A module placed as new has one
// part, its list its own token.
//
// Supplies are ExternalElement entries (kind 648 on this page); they are read
// with the home-automation flag, which turns the type name "Voeding" into 648.
//
// The page file: the section "SELV Componeneten" (spelled so) with one module
// part a line, then the section "Voeding" with one supply a line; each section
// its title, its underline of '=', its records (one empty line when there are
// none) and two empty lines. A new, empty file gets both titles, underlines
// and two empty lines each. Zoom and scroll are not stored. The file is open
// only inside Load and Save.
//
// Type codes of the hit test and GetElementByType: a module kind (645, 649,
// 653, 656, 659, 662, 666, 669, 672, 811), -7 for the link region of a module
// part, 648 for a supply, -5 for the link region of a supply, and kKindNone
// (-1000) for nothing.
//
// Pointers and indexes that the operations hand out point into the lists and
// stay valid until an element is added to or removed from the page. Elements
// change only through their setters, which record the undo snapshot; the
// callers commit the step. Messages to the view go through
// platform::ViewMessages.

#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "pages/PageFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class SELVData {
public:
    static constexpr wchar_t kFilePrefix[] = L"SELV_";
    static constexpr wchar_t kContext[] = L"SELVData";
    // The kind of a power supply on this page.
    static constexpr std::int32_t kSupplyKind = 648;
    // Hit-test codes of a link region.
    static constexpr std::int32_t kModuleLinkCode = -7;
    static constexpr std::int32_t kSupplyLinkCode = -5;

    // Both lists empty, zoom 100 %, scroll (0, 0), no path.
    SELVData();
    // An empty page given the other's content with CopyFrom.
    SELVData(const SELVData& other);
    SELVData& operator=(const SELVData& other);
    virtual ~SELVData();

    // Replaces both lists by copies of the other page's elements, in order,
    // and takes its path, zoom and scroll. Copies record nothing.
    void CopyFrom(const SELVData& other);

    // --- the page file ---
    // Points the page at its file in the project folder and reads it,
    // appending its elements, which keep page index -1 until SetPageIndex. A
    // missing or empty file receives the skeleton and leaves the page empty.
    // False when the names fail the file-name check or the file cannot be
    // opened (file error 2), or after the read error (3) when it cannot be
    // read or is damaged (PageFileChecks); the elements read until then stay,
    // the file is not changed.
    bool Load(const std::wstring& projectName, const std::wstring& pageName);
    // Writes the page file anew, atomically: a failure keeps the old file and
    // reports file error 2 (busy) or 4 (not written).
    bool Save() const;
    // The page name: the file's own name between "SELV_" and ".txt".
    std::wstring GetName() const;
    // Moves the file to the new page name in its folder. An existing target
    // is refused with the message that the name is taken, a failed move
    // reports file error 4; both keep the old path and file and answer false.
    bool RenamePageFile(const std::wstring& newName);
    // Deletes a page's file in the open project; the result is not reported.
    void DeletePageFile(const std::wstring& pageName) const;
    // Gives every module part, then every supply, the page index.
    void SetPageIndex(std::int32_t pageIndex);
    const platform::Path& GetFilePath() const { return file_.Path(); }
    // Whether its reading left the page other than its file holds it (PageFile::IsRepaired).
    bool IsRepaired() const { return file_.IsRepaired(); }
    // The path before a rename whose commit failed (PageFile::RestorePath).
    void RestoreFilePath(const platform::Path& path) { file_.RestorePath(path); }

    // --- adding, removing and undoing elements ---
    // Gives the element (the caller's object) a fresh id and appends a copy:
    // a supply (an ExternalElement of an external-component kind) to the
    // supplies; a module part (a SELVElement of a module kind) to the modules,
    // its channel list first set to its own token with undo recording
    // suspended, so that it is a one-part module. A copy goes into the undo
    // step with "d" (commit: the step ends at once) and the view rebuilds the
    // connection chains. Answers the new index in its list; -1 for any other
    // element, with nothing recorded or sent (the fresh id stays).
    std::int32_t AddElement(CQuorvantelixDraw& element, bool commit);
    // Removes the entry at the index: a supply when the element's kind is an
    // external-component kind, else a module part. A copy goes into the undo
    // step with "a" and the view rebuilds the chains; later entries move up,
    // the other parts of the module stay. An index outside the list does nothing.
    void RemoveElement(const CQuorvantelixDraw& element, std::int32_t index);
    // Applies one undo entry to the supplies for an external-component kind,
    // else to the modules: add appends a copy, remove erases the entry with
    // its id, neither exchanges the stored entry's values with the entry's
    // (so that applying it again restores them). An entry whose id is absent,
    // or whose class is not that of the list, does nothing. Records nothing.
    void ApplyUndoEntry(CQuorvantelixDraw& entry, bool add, bool remove);

    // --- lookups and hit tests ---
    // The entry at the index of the code's list (module kinds and -7: the
    // modules; external-component kinds and -5: the supplies); nullptr for
    // another code or an index outside the list.
    CBoxObject* GetElementByType(std::int32_t code, std::int32_t index);
    // The index of the first entry with the element id, or -1.
    std::int32_t FindModuleById(std::int32_t id) const;
    std::int32_t FindSupplyById(std::int32_t id) const;
    // The module index, else the supply index, else -1 (which list is not said).
    std::int32_t FindElementById(std::int32_t id) const;
    // The module part with the id, else the supply, else nullptr.
    CBoxObject* GetElementById(std::int32_t id);
    // The first module part of the designation that is part n (its channel
    // number is n); with n = -1 the part of a one-part module or part 1
    // (channel number 1). Else, for a non-empty designation, the first supply
    // of that designation; else nullptr.
    CBoxObject* FindElementByDesignation(const std::wstring& designation, std::int32_t part);
    // The first hit in list order: on a module part's symbol only when its own
    // token leads its channel list (its kind), on any part's link region (-7),
    // then a supply's symbol (its kind) or its link region (-5). The index is
    // written out; kKindNone, the index left alone, when nothing is hit.
    std::int32_t HitTest(platform::Point point, std::int32_t& index) const;
    // Appends every supply, then every module part of channel number 1, whose
    // region box lies wholly inside the rectangle; true when the list is not
    // empty afterwards (what it held before counts).
    bool SelectInRectangle(std::vector<CQuorvantelixDraw*>& found, const platform::Rect& rect);
    // The single-line diagram's search for the element nearest to a click:
    // every supply tries the point against its positions on the sheet, the
    // distance being lowered by each nearer one; the last supply that answers
    // is the result, its index written out. nullptr (index untouched) when none.
    ExternalElement* FindSupplyAtPointOnSheet(const CQuorvantelixDraw& target, platform::Point point,
                                              const std::wstring& sheetName, std::int32_t& index,
                                              std::int32_t& distance);
    // The first module part, then supply, with a recorded position on the
    // sheet whose rectangle holds the point; with firstPartsOnly a module part
    // counts only when its own token leads its channel list. Index -1 and
    // nullptr when none.
    CBoxObject* FindElementAtPointOnSheet(platform::Point point, const std::wstring& sheetName, std::int32_t& index,
                                          bool firstPartsOnly);
    // Appends every module part of channel number 1 that is connected to
    // nothing (no connected-to name), then every supply that nothing switches.
    void CollectUnconnectedElements(std::vector<CQuorvantelixDraw*>& found);
    // The placed diagram positions of every element times the factors.
    void ScaleElementPositions(double fx, double fy);
    // Forgets the diagram positions of every element.
    void ClearElementPositions();

    // --- multi-part modules, module numbers and references ---
    // The label that stands for the part's module: the first labelled part's
    // label, with "..." after it when a later part is labelled too, or "..."
    // before it when that first labelled part is not part 1. Tokens naming no
    // part of this page add nothing.
    std::wstring GetPartsLabel(const SELVElement& part) const;
    // The index of part n (from 1) of the part's module, or -1.
    std::int32_t FindModulePart(const SELVElement& part, std::int32_t n) const;
    // Copies the changed part's shared data to every part of its designation
    // (itself included), through the setters without notify: manufacturer,
    // model, input type, maximum current, channel list, points, extra supply
    // circuit, connected-to name and the cabinet placement. Label, bus type,
    // external contact, input supply, type name and kind stay per part. A
    // module of fewer than two channels is left alone. Changes field values
    // only, never the lists: it may run while another operation of the page
    // walks them.
    void SyncModuleParts(const SELVElement& changed);
    // One more than the highest module number: the digits-only designation
    // tails after the first ":" (an empty tail counts as 0); "1" on an empty page.
    std::wstring GetNextModuleNumber() const;
    // Whether no module part bears page name + ":" + number.
    bool IsDesignationFree(const std::wstring& number) const;
    // Every module part of the old designation gets the new one (no notify).
    void RenameCircuitDesignation(const std::wstring& oldDesignation, const std::wstring& newDesignation);
    // After circuit `removed` of the box circuit reference was removed: a
    // higher circuit number of that reference goes down by one in every
    // module part's extra supply circuit, connected-to name and (input
    // modules) input supply, then in every supply's designation. Whatever
    // followed the number's digits goes with them.
    void RenumberReferences(const std::wstring& reference, std::int32_t removed);
    // Whether a module part's or a supply's junction path holds the whole token.
    bool UsesConnection(const std::wstring& token) const;
    // Appends the parallel-connection entry of every module part but the one
    // with the id to leave out: kindFilter 0 leaves out input, shutter and
    // valve modules, another filter every kind but itself; a part whose chain
    // is itself and a controller (537) or kind 813 is left out too.
    void AddParallelTexts(std::wstring& text, std::int32_t excludedId, std::int32_t kindFilter);
    // The module parts connected to oldName are connected to newName, their
    // link region rebuilt toward the element (a band when it lies on the given
    // page index's page, else the name's area). An empty old name does nothing.
    void RenameLinkTarget(const CQuorvantelixDraw& element, const std::wstring& newName, const std::wstring& oldName,
                          std::int32_t pageIndex);

    // --- choice lists for the attribute pane ---
    // Replaces the text. Family 4: the unplaced modules (part 1, channel
    // number 1, on no cabinet design), each "designation (module label);" or
    // "designation;". Another family: the unplaced supplies with a
    // designation, each the display designation and its label suffix, after
    // a leading empty entry (";").
    void ListModuleChoices(std::wstring& text, std::int32_t family) const;
    // Appends the connected input modules' channels without an external
    // contact that have a supply (or are voltage-free) and the wanted input
    // (1 any, 0 voltage-free, else the volts read from the input type's
    // start), each "designation#channel" and its label suffix. With
    // timeSwitchTest, channels behind a time switch are left out (the view
    // is asked).
    void ListInputModuleChoices(std::wstring& text, std::int32_t wantedInput, bool timeSwitchTest);
    // Appends the connected module parts of the kind: "designation#channel"
    // and the label suffix for parts without an external contact; for the
    // gateways 659 and 662 "designation" and the label suffix.
    void ListModuleChoicesOfType(std::wstring& text, std::int32_t kind) const;
    // Appends every supply that something switches: the display designation
    // and its label suffix.
    void ListSwitchedSupplies(std::wstring& text) const;

    // --- what the page adds to the parts list ---
    // The texts of the modules, one per kind: relay, dimmer, input,
    // 0-10V/1-10V control, valve control, DALI gateway, gateway, server/PC,
    // general and shutter modules.
    static constexpr std::size_t kModulePartTexts = 10;
    // Counts every supply into the text, those that nothing switches only with
    // the flag; true when the page holds such a supply.
    bool AddSuppliesToPartsList(std::wstring& supplies, bool includeUnconnected) const;
    // Counts every module once, at its part 1, with its channel count as its
    // inputs or outputs, into the text of its kind; a module connected through
    // nothing counts only with the flag. True when any part of the page is
    // connected through nothing.
    bool AddModulesToPartsList(std::array<std::wstring, kModulePartTexts>& modules, bool includeUnconnected) const;

    // --- placement on cabinet designs: the module parts that stand for their
    // module (channel "1") or every part, as each operation says, then the
    // supplies; an id other than -1 is left out ---
    // The positions from the column to the row's end that first parts and supplies cover.
    std::int32_t CountRowModulesFrom(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                     std::int32_t excludedId) const;
    bool IsRowPositionTaken(const std::wstring& designName, std::int32_t row, std::int32_t column,
                            std::int32_t excludedId) const;
    // Free, or the start of the first covering first part or supply.
    bool IsModuleBoundary(const std::wstring& designName, std::int32_t row, std::int32_t column,
                          std::int32_t excludedId) const;
    // Every part and supply of the row right of the column moves one column left.
    void CloseDesignColumnGap(const std::wstring& designName, std::int32_t row, std::int32_t column);
    // First parts (notified, so the other parts follow) and supplies of the
    // row starting in from .. to - 1 move one column right.
    void ShiftDesignRow(const std::wstring& designName, std::int32_t row, std::int32_t from, std::int32_t to,
                        std::int32_t excludedId);
    // Row `from` goes to `to` for first parts (notified) and supplies.
    void MoveDesignRow(const std::wstring& designName, std::int32_t from, std::int32_t to);
    bool HasElementsInDesignRow(const std::wstring& designName, std::int32_t row) const;
    void CloseDesignRowGap(const std::wstring& designName, std::int32_t row);
    // Every part and supply of the old design takes the new name; an empty
    // name takes them off the design (row and column -1).
    void ReassignDesignPage(const std::wstring& oldName, const std::wstring& newName);
    // The first first part or supply starting exactly at the row and column.
    CQuorvantelixDraw* FindElementAtDesignSlot(const std::wstring& designName, std::int32_t row, std::int32_t column);
    // The first first part or supply whose module rectangle holds the point.
    CQuorvantelixDraw* FindModuleAtPointOnDesign(const std::wstring& designName, platform::Point point,
                                                 double modulePitch, double rowPitch, platform::Point origin);

    // --- what the view keeps and reads ---
    std::list<SELVElement>& Modules() { return modules_; }
    std::list<ExternalElement>& Supplies() { return supplies_; }
    const std::list<SELVElement>& Modules() const { return modules_; }
    const std::list<ExternalElement>& Supplies() const { return supplies_; }

    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t zoomPercent) { zoomPercent_ = zoomPercent; }
    std::int32_t GetScrollX() const { return scrollX_; }
    std::int32_t GetScrollY() const { return scrollY_; }
    void SetScroll(std::int32_t x, std::int32_t y) {
        scrollX_ = x;
        scrollY_ = y;
    }

private:
    const SELVElement* FindModule(std::int32_t id) const;
    // Calls visit(element, leads) for the first parts (leads) or every part,
    // then for the supplies, until visit answers true.
    // The queries and the changes share it; a query's visit changes nothing.
    template <typename Visit> void WalkDesignElements(bool firstPartsOnly, Visit&& visit) const;

    std::list<SELVElement> modules_;
    std::list<ExternalElement> supplies_;
    std::int32_t zoomPercent_ = 100;
    std::int32_t scrollX_ = 0;
    std::int32_t scrollY_ = 0;
    PageFile file_{kFilePrefix, kContext};
};

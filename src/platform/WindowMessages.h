#pragma once

// The private window messages between the panes, dialogs and data classes.
// Each message number has exactly one receiving class (the main frame, the
// drawing view or the attribute pane); here a message is a typed method on
// that receiver's interface, named as its handler, with the message number as
// a constant beside it. Messages are sent synchronously: the caller gets the
// live receiver from its registry and calls the method. A receiver's pointer
// arguments are borrowed for the call only.
//
// Every method has a body that answers as "nothing found / nothing done", so a
// receiver (or a test double) overrides only what it handles, and a call with
// no receiver installed behaves as the message would with no window to get it.

#include <cstdint>
#include <string>
#include <vector>

// The element classes some messages carry; only ever borrowed here.
class CQuorvantelixDraw;
class Accessory;
class CSituatieschemaObject;
class AtomicUndo;
class Alarm;
class Omvormer;
class SolarPanel;
class Plug;
class BoxData;
class OntwerpData;

namespace platform {

constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmApp = 0x8000;

// Receiver of the main window's messages.
class MainFrameMessages {
public:
    virtual ~MainFrameMessages() = default;

    // The open project's name (its folder under the projects folder); empty
    // while no project is open. Not a message: a direct call on the main window.
    virtual std::wstring GetCurrentProjectName() { return {}; }

    // WM_CLOSE: closes the open project (saving it as any close does) and ends the program.
    static constexpr std::uint32_t kOnClose = kWmClose;
    virtual void OnClose() {}

    // The index of the floor-plan "Selecteer" menu item of a building's block
    // diagram (the word for building, '_' and the name), or -1.
    static constexpr std::uint32_t kOnFindBuildingDiagramPage = kWmApp + 0x63;
    virtual std::int32_t OnFindBuildingDiagramPage(const std::wstring& buildingName) {
        (void)buildingName;
        return -1;
    }

    // Not a message but a direct call on the main window: rebuilds the building
    // button's menu from a list of buildings, each followed by ';'.
    virtual void FillBuildingMenu(const std::wstring& buildings) { (void)buildings; }

    // --- the progress of a project load (direct calls on the main window) ---

    // Shows the progress window before a load (true) and hides it after (false);
    // nothing without one.
    virtual void ShowProgressDialog(bool show) { (void)show; }
    // Advances the progress window (position 0 first sets the range
    // 0..maximum) and lets the screen repaint; input that arrives meanwhile is
    // not used. Called once per page file of the load.
    virtual void AdvanceProgress(std::int32_t position, std::int32_t maximum) {
        (void)position;
        (void)maximum;
    }

    // --- what the start page asks of the main window (direct calls) ---

    // Shows a ribbon tab (1 distribution boxes, 2 home automation, 3 designs,
    // 4 floor plans, 5 situation plans, 6 single-line diagram, 7 tables)
    // unless it is shown, and runs the tab's category change.
    virtual void ActivateRibbonCategory(std::int32_t category) { (void)category; }
    // Opens the project of that name in the projects folder and loads its pages.
    // True when a project was opened; an empty name lets the user choose one.
    virtual bool OpenProject(const std::wstring& projectName) {
        (void)projectName;
        return false;
    }
    // The Home tab's help commands: the introduction video (ID_INTRO), the
    // list of instruction videos (ID_FILMPJES) and the manual (ID_HANDLEIDING).
    virtual void OnIntro() {}
    virtual void OnFilmpjes() {}
    virtual void OnHandleiding() {}

    // Whether the open project has at least one home-automation (SELV) page.
    // Not a message: a direct call on the main window.
    virtual bool HasSelvPages() { return false; }

    // --- the page menus (direct calls on the main window) ---
    // An index is an item position from 0 and must name an item of its menu;
    // the names are the items' captions.

    virtual std::wstring GetBoxName(std::int32_t index) {
        (void)index;
        return {};
    }
    virtual std::wstring GetSelvName(std::int32_t index) {
        (void)index;
        return {};
    }
    virtual std::wstring GetDesignName(std::int32_t index) {
        (void)index;
        return {};
    }
    virtual std::wstring GetFloorPlanName(std::int32_t index) {
        (void)index;
        return {};
    }
    virtual std::wstring GetSituationPlanName(std::int32_t index) {
        (void)index;
        return {};
    }
    virtual std::wstring GetTableName(std::int32_t index) {
        (void)index;
        return {};
    }
    // The same two look-ups under the names the drawing view knows them by.
    virtual std::wstring GetTablePageName(std::int32_t index) { return GetTableName(index); }
    virtual std::wstring GetOntwerpPageName(std::int32_t index) { return GetDesignName(index); }
    // The caption of the first ribbon element with that command id (a box-block
    // or building-block menu item), empty when there is none.
    virtual std::wstring GetMenuItemText(std::int32_t commandId) {
        (void)commandId;
        return {};
    }
    // The index of the first item of a page menu (its button's command id)
    // whose caption equals the text exactly; -1 when none.
    virtual std::int32_t FindPageMenuIndex(const std::wstring& text, std::int32_t menuId) {
        (void)text;
        (void)menuId;
        return -1;
    }
    // A name's index in the box page menu, else in the home-automation page menu, else -1.
    virtual std::int32_t FindBoxOrSelvIndex(const std::wstring& name) {
        (void)name;
        return -1;
    }
    // The floor-plan menu index of the part of a page name before its first '_'; -1 when none.
    virtual std::int32_t FindFloorPlanIndex(const std::wstring& pageName) {
        (void)pageName;
        return -1;
    }
    // The floor-plan menu index of the floor plan a situation plan is drawn on; -1 when none.
    virtual std::int32_t FloorPlanIndexOfSituationPlan(std::int32_t situationPlanIndex) {
        (void)situationPlanIndex;
        return -1;
    }
    // Whether a situation plan is drawn on the current floor plan.
    virtual bool IsSituationPlanOnCurrentFloorPlan(std::int32_t situationPlanIndex) {
        (void)situationPlanIndex;
        return false;
    }
    // Appends one single-line sheet menu item per name and takes the list's
    // length as the sheet count; earlier items stay.
    virtual void FillSheetMenu(const std::vector<std::wstring>& sheetNames) { (void)sheetNames; }
    // The single-line sheet the view shows.
    virtual void SetCurrentSheetIndex(std::int32_t index) { (void)index; }
    // Hands the attribute pane the shown page of a kind by its prefix word
    // ("Grondplan", "Situatieschema", "Eendraadschema", "SELV", "Table", ...).
    virtual void ShowPageAttributes(const std::wstring& prefixWord, std::int32_t flag) {
        (void)prefixWord;
        (void)flag;
    }

    // --- the ribbon's boxes ---

    // A number of zoom steps of 10 percent (0: back to 100 percent), asked by
    // the view on Ctrl + wheel and when its fit changes.
    static constexpr std::uint32_t kOnZoomStep = kWmApp + 0x90;
    virtual void OnZoomStep(std::int32_t steps) { (void)steps; }
    // The single-line diagram's display scale in use and the largest one that
    // fits, in percent, after it was generated.
    static constexpr std::uint32_t kOnDiagramScaleRange = kWmApp + 0x72;
    virtual void OnDiagramScaleRange(std::int32_t current, std::int32_t maximum) {
        (void)current;
        (void)maximum;
    }

    // --- lists read out of the ribbon's menus (the attribute pane) ---

    // Replaces the text by the appliance types, each followed by ';', in the
    // user-interface language.
    static constexpr std::uint32_t kOnGetApplianceTypeList = kWmApp + 0x21;
    virtual void OnGetApplianceTypeList(std::wstring& list) { list.clear(); }
    // Replaces the text by the box, home-automation and design page names, each
    // followed by ';', without the boxes placed on the current situation plan.
    static constexpr std::uint32_t kOnGetBoxPageList = kWmApp + 0x2d;
    virtual void OnGetBoxPageList(std::wstring& list) { list.clear(); }

    // --- page renames asked by the attribute pane ---
    // The request is the old name, ';' and the new name. The answer is 1 when
    // the page got the new name and 0 when it was refused; a refused box or
    // home-automation rename leaves the old name in the request, to be shown again.

    static constexpr std::uint32_t kOnRenamePlanPage = kWmApp + 0x07;
    // typedByUser 1 from the pane; a situation plan's checks run only then.
    virtual std::int32_t OnRenamePlanPage(std::int32_t typedByUser, std::wstring& request) {
        (void)typedByUser;
        (void)request;
        return 0;
    }
    static constexpr std::uint32_t kOnRenameBoxPage = kWmApp + 0x14;
    virtual std::int32_t OnRenameBoxPage(std::wstring& request) {
        (void)request;
        return 0;
    }
    static constexpr std::uint32_t kOnRenameSelvPage = kWmApp + 0x46;
    virtual std::int32_t OnRenameSelvPage(std::wstring& request) {
        (void)request;
        return 0;
    }
    static constexpr std::uint32_t kOnRenameTablePage = kWmApp + 0x50;
    virtual std::int32_t OnRenameTablePage(std::wstring& request) {
        (void)request;
        return 0;
    }
    static constexpr std::uint32_t kOnRenameDesignPage = kWmApp + 0x85;
    virtual std::int32_t OnRenameDesignPage(std::wstring& request) {
        (void)request;
        return 0;
    }

    // --- the project session: archives before an upgrade, page caps, program end ---

    // Archives the open project: wParam -1 into a folder the user picks, 1
    // into the system backups folder unless it is there already. 1 when the
    // archive was made.
    static constexpr std::uint32_t kOnBackupProject = kWmApp + 0x48;
    virtual std::int32_t OnBackupProject(std::int32_t wParam) {
        (void)wParam;
        return 0;
    }
    // Direct call: how many pages of a kind (1 box, 2 SELV, 3 design, 4 floor
    // plan, 5 situation plan, 7 table) its page menu can hold.
    virtual std::int32_t GetPageMenuCapacity(std::int32_t kind) {
        (void)kind;
        return 0x7fffffff;
    }
    // Direct call: ends the program once the running operation has returned.
    virtual void RequestProgramEnd() {}
    // Direct call: an operation of the view that defers a close (an autosave
    // tick) has returned; a close that came meanwhile runs now.
    virtual void OnProjectOperationReturned() {}

    // --- project folders ---

    // Opens the Demo project from its pristine files; returns 0.
    static constexpr std::uint32_t kOnOpenDemoProject = kWmApp + 0x60;
    virtual std::int32_t OnOpenDemoProject() { return 0; }


    // --- the drawing view's pane synchronisation ---
    // Direct call: the drawing view becomes the active pane again, so that
    // the keyboard goes back to the drawing.
    virtual void ActivateDrawingPane() {}

    // --- what the view's mouse input and context menu ask of the main window ---
    // Direct call: runs a command of the main window as if chosen there (the
    // sheet and circuit-list paging commands, a page menu's item 1093 + i, 1143 + i or 1227 + i).
    virtual void OnViewCommand(std::int32_t commandId) { (void)commandId; }
};

// Receiver of the drawing view's messages.
class ViewMessages {
public:
    virtual ~ViewMessages() = default;

    // Replaces a box page name by that box's "Id" text; 1 when a box matched, else 0.
    static constexpr std::uint32_t kOnQueryBoxId = kWmApp + 0x37;
    virtual std::int32_t OnQueryBoxId(std::wstring& boxPageName) {
        (void)boxPageName;
        return 0;
    }

    // An element is about to change: the view records a copy of it, of its own
    // class, in the undo step being built (changed, commit flag set), before it
    // returns and while the element still holds its old state.
    static constexpr std::uint32_t kOnUndoSnapshot = kWmApp + 0x6c;
    virtual void OnUndoSnapshot(const CQuorvantelixDraw& element) { (void)element; }

    // An element's shared attributes changed: the view has the linked parts on
    // its page (the other channels of a module, the other switches of a linked
    // group) follow it. Nothing happens for an element on no page.
    static constexpr std::uint32_t kOnElementChanged = kWmApp + 0x8b;
    virtual void OnElementChanged(CQuorvantelixDraw& element) { (void)element; }

    // Applies an undo step to the open project's pages, from its last entry to
    // its first, then turns every "d" into "a" and every "a" into "d", so that
    // applying the same step again reverses it. The step is applied when the
    // call returns; the history keeps owning it.
    static constexpr std::uint32_t kOnApplyUndoStep = kWmApp + 0x15;
    virtual void OnApplyUndoStep(AtomicUndo& step) { (void)step; }

    // --- what the placed symbols ask of the whole project ---

    // The list holds the element asked about as its only entry; the view
    // replaces it by the junction boxes of that element's junction path, in
    // path order (ids that name no junction box are left out).
    static constexpr std::uint32_t kOnResolveJunctionPath = kWmApp + 0x83;
    virtual void OnResolveJunctionPath(std::vector<CSituatieschemaObject*>& elements) { elements.clear(); }

    // Replaces the text (empty, a number or "StopAt1") by the ';'-separated
    // names of what switches the element, "Parallel:" in front when it is
    // switched in parallel; answers 4 when a PV string feeds it, 3 for a box's
    // other component, 2 for a box's switch, else 1 (also when nothing
    // switches it: the text is then empty).
    static constexpr std::uint32_t kOnQuerySwitchingElements = kWmApp + 0x47;
    virtual std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) {
        (void)elementId;
        text.clear();
        return 1;
    }

    // Rewrites ';'-separated names (PV strings for code 4) into their common
    // label, shown in brackets after them; empty when they have none.
    static constexpr std::uint32_t kOnQueryCommonLabel = kWmApp + 0x76;
    virtual void OnQueryCommonLabel(std::int32_t code, std::wstring& names) {
        (void)code;
        names.clear();
    }

    // "old->new": every element on every page whose switched-by list is the
    // old list gets the new one, with undo recording suspended.
    static constexpr std::uint32_t kOnRenameSwitchedBy = kWmApp + 0x92;
    virtual void OnRenameSwitchedBy(const std::wstring& renaming) { (void)renaming; }

    // 1 when the switch is fed directly by a supply, whose designation then
    // replaces the text; 0 or 2 otherwise, the text emptied.
    static constexpr std::uint32_t kOnQueryDirectSupply = kWmApp + 0x5f;
    virtual std::int32_t OnQueryDirectSupply(std::int32_t elementId, std::wstring& text) {
        (void)elementId;
        text.clear();
        return 0;
    }

    // Replaces a designation or reference by the label of the element so
    // named on the selected page kinds, or by the empty text.
    static constexpr std::uint32_t kOnQueryLabelByName = kWmApp + 0x49;
    virtual void OnQueryLabelByName(std::int32_t pageKinds, std::wstring& name) {
        (void)pageKinds;
        name.clear();
    }

    // For an impulse switch, contactor or time switch of that designation:
    // replaces the text by its contact's poles and rated current and answers
    // 1; otherwise 0 with the text unchanged.
    static constexpr std::uint32_t kOnQuerySwitchingDeviceRating = kWmApp + 0x51;
    virtual std::int32_t OnQuerySwitchingDeviceRating(std::wstring& designation) {
        (void)designation;
        return 0;
    }

    // The widest label of the push buttons acting directly on the element,
    // plus 50; 50 when there are none.
    static constexpr std::uint32_t kOnQueryPushButtonLabelWidth = kWmApp + 0x3d;
    virtual std::int32_t OnQueryPushButtonLabelWidth(std::int32_t elementId) {
        (void)elementId;
        return 50;
    }

    // 0 when a linked switch of this switch is switched by a home-automation
    // output, so that it cannot take control options; 1 otherwise.
    static constexpr std::uint32_t kOnQueryCanBeControlled = kWmApp + 0x11;
    virtual std::int32_t OnQueryCanBeControlled(std::int32_t elementId) {
        (void)elementId;
        return 1;
    }

    // Replaces the text by the project's parts list (entries each followed by
    // ';': "BLANK", or a name, '_', its specification fields separated by '_',
    // '_' and the count); includeLoose 1 counts the elements connected to no
    // circuit too. Returns 0. Without a view the text stays as it was.
    static constexpr std::uint32_t kOnBuildPartsListText = kWmApp + 0x8c;
    virtual std::int32_t OnBuildPartsListText(std::int32_t includeLoose, std::wstring& partsList) {
        (void)includeLoose;
        (void)partsList;
        return 0;
    }

    // --- what the switches ask of the whole project ---

    // Fills the empty list, in page order, with the switches of the situation
    // plans and the contacts of the external box components that act directly
    // on the element (their rebuilt connection chain is themselves and that
    // element), leaving out switches that are inputs of a home-automation
    // module. The pointers are valid while the caller draws.
    static constexpr std::uint32_t kOnListDirectlySwitched = kWmApp + 0x73;
    virtual void OnListDirectlySwitched(std::int32_t elementId, std::vector<CSituatieschemaObject*>& switches) {
        (void)elementId;
        switches.clear();
    }

    // --- what the box components ask of the whole project ---

    // Replaces a circuit designation by the ", "-separated elements on that
    // circuit over all pages (a protection device's row of the circuit table).
    static constexpr std::uint32_t kOnBuildConnectedElementsText = kWmApp + 0x91;
    virtual void OnBuildConnectedElementsText(std::wstring& designation) { designation.clear(); }

    // Replaces a module channel's name (designation, " : ", channel number) by
    // the designation at the upstream end of that channel's connection chain;
    // empty for a voltage-free input, a chain of one element or no such channel.
    static constexpr std::uint32_t kOnQueryModuleSupplyName = kWmApp + 0x66;
    virtual void OnQueryModuleSupplyName(std::wstring& channelName) { channelName.clear(); }

    // --- what the inverters, accessories and solar panels ask ---

    // Appends the alarm elements of every situation plan whose connected
    // inverter is the designation of the inverter with that id (its
    // batteries). The pointers are valid while the caller draws.
    static constexpr std::uint32_t kOnListInverterBatteries = kWmApp + 0x79;
    virtual void OnListInverterBatteries(std::int32_t inverterId, std::vector<Alarm*>& batteries) {
        (void)inverterId;
        (void)batteries;
    }

    // Appends the solar panels of every situation plan on the circuit of the
    // inverter with that id. The pointers are valid while the caller draws.
    static constexpr std::uint32_t kOnListInverterPanels = kWmApp + 0x7d;
    virtual void OnListInverterPanels(std::int32_t inverterId, std::vector<SolarPanel*>& panels) {
        (void)inverterId;
        (void)panels;
    }

    // The inverter carries a circuit designation: when an inverter of that
    // designation exists, the view copies it into the given one (CopyFrom);
    // otherwise the given inverter stays as it is.
    static constexpr std::uint32_t kOnRefreshInverterCopy = kWmApp + 0x80;
    virtual void OnRefreshInverterCopy(Omvormer& inverter) { (void)inverter; }

    // Replaces the text by the designations of every circuit whose connection
    // chain passes through the element, sorted and separated by ","; the text
    // is empty on entry for displayed designations, "fullID" for full
    // references. Empty when there are none.
    static constexpr std::uint32_t kOnListFedThrough = kWmApp + 0x3f;
    virtual void OnListFedThrough(std::int32_t elementId, std::wstring& circuits) {
        (void)elementId;
        circuits.clear();
    }

    // --- what the socket outlets and appliances ask of the whole project ---

    // A socket outlet's symbol changed size: on the current situation plan
    // every appliance plugged into it is laid on it again (within the page).
    // Nothing happens when no situation plan is current.
    static constexpr std::uint32_t kOnRepositionPlugAppliances = kWmApp + 0x61;
    virtual void OnRepositionPlugAppliances(Plug& outlet) { (void)outlet; }

    // The element id of the socket outlet at the upstream end of the
    // appliance's connection chain; -1 when its chain ends elsewhere.
    static constexpr std::uint32_t kOnQueryFeedingSocketId = kWmApp + 0x75;
    virtual std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) {
        (void)appliance;
        return -1;
    }

    // --- what the situation-plan pages ask ---

    // A page list changed (an element added or removed): the view builds the
    // connection chain of every element on every page anew before it returns.
    static constexpr std::uint32_t kOnRebuildChains = kWmApp + 0x7a;
    virtual void OnRebuildChains() {}

    // --- what the series-order dialog asks ---

    // Moves the chosen member of the selected element's chain one place back
    // (-1, "<<<") or forward (+1, ">>>") in its series order, as one undo step.
    static constexpr std::uint32_t kOnMoveInSeries = kWmApp + 0x71;
    virtual void OnMoveInSeries(std::int32_t direction, CSituatieschemaObject& chosen) {
        (void)direction;
        (void)chosen;
    }

    // --- what the situation plans' choice lists and checks ask ---

    // 1 when the element's connection chain, built anew, holds after the
    // element a time switch (kind 641) other than the element selected in the view.
    static constexpr std::uint32_t kOnQueryTimeSwitchInChain = kWmApp + 0x5e;
    virtual std::int32_t OnQueryTimeSwitchInChain(const CSituatieschemaObject& element) {
        (void)element;
        return 0;
    }

    // 1 when the element with that designation has a thermostat (kind 530) in
    // its chain after its first entry; 0 for an empty name or none.
    static constexpr std::uint32_t kOnQueryThermostatControlled = kWmApp + 0x5c;
    virtual std::int32_t OnQueryThermostatControlled(const std::wstring& designation) {
        (void)designation;
        return 0;
    }

    // 1 when the transformer or kWh meter may serve the element selected in
    // the view (always when nothing switches it); anything else means not.
    static constexpr std::uint32_t kOnQueryLinkCandidateAllowed = kWmApp + 0x36;
    virtual std::int32_t OnQueryLinkCandidateAllowed(CSituatieschemaObject& candidate) {
        (void)candidate;
        return 0;
    }

    // 1 when an element of any situation-plan, box or home-automation page
    // holds the junction box's id token in its junction path, else 0.
    static constexpr std::uint32_t kOnQueryJunctionBoxUsed = kWmApp + 0x3b;
    virtual std::int32_t OnQueryJunctionBoxUsed(const std::wstring& token) {
        (void)token;
        return 0;
    }

    // --- what the parts-list contributions ask ---

    // The text names a cabinet design page: when one of that name exists, the
    // text becomes its row count, ";" and its modules per row, and the answer
    // is 1; otherwise the text is emptied and the answer is 0.
    static constexpr std::uint32_t kOnQueryDesignLayout = kWmApp + 0x8e;
    virtual std::int32_t OnQueryDesignLayout(std::wstring& designName) {
        designName.clear();
        return 0;
    }

    // --- what the distribution boxes ask ---

    // The switching voltage of the element with the id, from the module that switches it: 230 (also for a
    // "-230V" input and for any module but an input module), 12 or 24; 0 voltage-free; 1 when a PV string feeds
    // it; -1 when no module switches it.
    static constexpr std::uint32_t kOnQuerySwitchingVoltage = kWmApp + 0x57;
    virtual std::int32_t OnQuerySwitchingVoltage(std::int32_t elementId) {
        (void)elementId;
        return -1;
    }

    // Builds the element's connection chain and answers 1 when it holds
    // exactly two elements and the second is a controller (537); 0 otherwise.
    static constexpr std::uint32_t kOnQueryFedByController = kWmApp + 0x74;
    virtual std::int32_t OnQueryFedByController(const CSituatieschemaObject& element) {
        (void)element;
        return 0;
    }

    // --- what the floor plans ask ---

    // Replaces a distribution box's name by the building stored with that box
    // (for "Tellerkast" the meter cabinet's building from the installation
    // data); empty when no box has that name.
    static constexpr std::uint32_t kOnQueryBoxBuilding = kWmApp + 0x62;
    virtual void OnQueryBoxBuilding(std::wstring& boxName) { boxName.clear(); }

    // --- what the positioning pad asks ---
    // Shift the current floor plan's content, with the situation plans on it,
    // by direction (1 down / right, -1 up / left) times step page units; step
    // -1 is the default step with commit and redraw, -1000 moves nothing.
    // Answer 1 when the content reaches (or, for -1000, already touches) the
    // bounds in that direction, else 0.
    static constexpr std::uint32_t kOnShiftVertically = kWmApp + 0x4a;
    virtual std::int32_t OnShiftVertically(std::int32_t direction, std::int32_t step) {
        (void)direction;
        (void)step;
        return 0;
    }
    static constexpr std::uint32_t kOnShiftHorizontally = kWmApp + 0x4b;
    virtual std::int32_t OnShiftHorizontally(std::int32_t direction, std::int32_t step) {
        (void)direction;
        (void)step;
        return 0;
    }
    // Centres the content on the page; 0 redraws afterwards. Answers 1 (0 when nobody listens).
    static constexpr std::uint32_t kOnCentrePlan = kWmApp + 0x4c;
    virtual std::int32_t OnCentrePlan(std::int32_t noRedraw) {
        (void)noRedraw;
        return 0;
    }

    // --- what the series-order dialog asks ---

    // For the chain of a light point (0x1c) or of any other element (0x6b).
    // code -3 with "source->target" links a kWh meter (an empty source makes
    // a new one); -2 (0x1c) or 0 (0x6b) the same for a transformer; both
    // answer the id of the element linked. code the id of a meter or
    // transformer renames it to the text, or takes it out of the chain when
    // the text is empty. 0x6b with -4 and " TheType:" and a type takes the
    // switching element of that type out of the selected element's chain.
    // Without a view nothing is linked: -1.
    static constexpr std::uint32_t kOnEditLightPointChain = kWmApp + 0x1c;
    virtual std::int32_t OnEditLightPointChain(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return -1;
    }
    static constexpr std::uint32_t kOnEditSupplyChain = kWmApp + 0x6b;
    virtual std::int32_t OnEditSupplyChain(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return -1;
    }

    // Finds the switch with that id in the element's chain and relinks the
    // two so that it no longer lies in the chain; rebuilds both chains and
    // commits the undo step.
    static constexpr std::uint32_t kOnLinkSwitchToElement = kWmApp + 0x29;
    virtual void OnLinkSwitchToElement(std::int32_t switchId, CSituatieschemaObject& element) {
        (void)switchId;
        (void)element;
    }

    // Appends the id token of the junction box with that label to the
    // junction path of the element with that id and commits. Returns 0.
    static constexpr std::uint32_t kOnAddJunctionBox = kWmApp + 0x84;
    virtual std::int32_t OnAddJunctionBox(std::int32_t elementId, const std::wstring& label) {
        (void)elementId;
        (void)label;
        return 0;
    }

    // mode 0: the junction-box value-and-list reply of the selection; mode
    // 1: the labels of every junction box, each followed by ";".
    static constexpr std::uint32_t kOnQueryJunctionBoxes = kWmApp + 0x82;
    virtual void OnQueryJunctionBoxes(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
    }

    // The view hands its selected element to its series-order dialog again
    // (SetElement), since an edit may have replaced the element. Returns 0.
    static constexpr std::uint32_t kOnRetargetSerialOrder = kWmApp + 0x41;
    virtual std::int32_t OnRetargetSerialOrder() { return OnRefreshSeriesOrderElement(); }

    // mode 0: the feed reply of the selection; mode 2 (transformers, 0x64) or
    // 1 (kWh meters, 0x65) with a circuit reference: the ones offered for it,
    // each "label_value;" (a transformer's type, a meter's linked name).
    static constexpr std::uint32_t kOnQueryTransformers = kWmApp + 0x64;
    virtual void OnQueryTransformers(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
    }
    static constexpr std::uint32_t kOnQueryKwhMeters = kWmApp + 0x65;
    virtual void OnQueryKwhMeters(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
    }

    // The "Aangesloten Op" choices: the switched supplies of the boxes and
    // home-automation pages; mode 1 all of them, mode 0 (the switch page)
    // only those a module refers to, once per home-automation page that does.
    static constexpr std::uint32_t kOnQueryFeedingElements = kWmApp + 0x43;
    virtual void OnQueryFeedingElements(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
    }

    // A module kind (645, 649, 653, 659, 662, 666, 672): the choice list of
    // the home-automation modules of that kind; other codes: the inputs of
    // the input modules.
    static constexpr std::uint32_t kOnQueryModulesOfKind = kWmApp + 0x45;
    virtual void OnQueryModulesOfKind(std::int32_t kind, std::wstring& text) {
        (void)kind;
        text.clear();
    }

    // --- the attribute pane's edits, choice filters and connection queries ---
    // The edits change the selected element; the text is the pane's edited
    // value. They answer 1 when the edit was taken, 0 when refused (the
    // supply, appliance, table-cell and parallel edits always answer 0).

    // The selected element turned to that angle, in whole degrees.
    static constexpr std::uint32_t kOnSetRotation = kWmApp + 0x05;
    virtual std::int32_t OnSetRotation(std::int32_t degrees) {
        (void)degrees;
        return 0;
    }
    // A header field of the current distribution box: 0 earthing-cable
    // section, 1 earthed, 2 building (a name, or empty), 3 floor, 4 room, 5 identification.
    static constexpr std::uint32_t kOnSetBoxHeaderField = kWmApp + 0x16;
    virtual std::int32_t OnSetBoxHeaderField(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Renames the selected protection device to the designation and carries
    // the new designation into every reference to it; commits.
    static constexpr std::uint32_t kOnRenameProtectionDevice = kWmApp + 0x17;
    virtual void OnRenameProtectionDevice(const std::wstring& designation) { (void)designation; }
    // The selected home-automation module: 0 what feeds or drives it (an
    // element's name), 4 its extra operating supply (a device designation, or empty).
    static constexpr std::uint32_t kOnSetModuleSupply = kWmApp + 0x1b;
    virtual std::int32_t OnSetModuleSupply(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // What the selected appliance is connected to: a socket outlet's circuit,
    // another element's name, or empty. Mode 0 from the pane commits; 1 leaves
    // the appliance where it stands; neither 1 nor 2 commits.
    static constexpr std::uint32_t kOnSetApplianceConnection = kWmApp + 0x24;
    virtual std::int32_t OnSetApplianceConnection(std::int32_t mode, const std::wstring& text) {
        (void)mode;
        (void)text;
        return 0;
    }
    // A field of the selected accessory: 0 controller, 1 power, 2 phases,
    // 3 option, 4 transformer label, 5 junction-box label.
    static constexpr std::uint32_t kOnSetAccessoryField = kWmApp + 0x2f;
    virtual std::int32_t OnSetAccessoryField(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // One column of the selected row of the current table page.
    static constexpr std::uint32_t kOnSetTableCell = kWmApp + 0x4f;
    virtual std::int32_t OnSetTableCell(std::int32_t column, const std::wstring& text) {
        (void)column;
        (void)text;
        return 0;
    }
    // The selected switch in parallel with the element of that id; -1 none.
    static constexpr std::uint32_t kOnSetParallelWith = kWmApp + 0x52;
    virtual std::int32_t OnSetParallelWith(std::int32_t elementId) {
        (void)elementId;
        return 0;
    }
    // A field of the selected alarm element: 0 option, 1 expiry or sound
    // level, 2 battery's inverter, 3 address, 4 cable type, 7 wire section, 8 battery power.
    static constexpr std::uint32_t kOnSetAlarmField = kWmApp + 0x56;
    virtual std::int32_t OnSetAlarmField(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }

    // The filters rewrite a choice list (entries "name;" or "name (detail);")
    // in place, keeping in order the entries that may be chosen for the
    // selected element. With no receiver the list stays as it is.
    static constexpr std::uint32_t kOnFilterModuleSwitchChoices = kWmApp + 0x0a;
    virtual void OnFilterModuleSwitchChoices(std::wstring& choices) { (void)choices; }
    // Mode -1 from the connection lists; another value from the photovoltaic page.
    static constexpr std::uint32_t kOnFilterConnectionChoices = kWmApp + 0x67;
    virtual void OnFilterConnectionChoices(std::int32_t mode, std::wstring& choices) {
        (void)mode;
        (void)choices;
    }
    static constexpr std::uint32_t kOnFilterBoxComponentChoices = kWmApp + 0x68;
    virtual void OnFilterBoxComponentChoices(std::wstring& choices) { (void)choices; }
    static constexpr std::uint32_t kOnFilterFeedingDeviceChoices = kWmApp + 0x6e;
    virtual void OnFilterFeedingDeviceChoices(std::wstring& choices) { (void)choices; }
    static constexpr std::uint32_t kOnFilterModuleSupplyChoices = kWmApp + 0x6f;
    virtual void OnFilterModuleSupplyChoices(std::wstring& choices) { (void)choices; }
    // 1 when the selected element switches the element the choice entry names (cut before " (", stored form):
    // mode 1 (outlets, other lists) when the selection lies inside that element's chain; mode 0 (appliances) when an
    // appliance of that name and label has the selection in its chain.
    static constexpr std::uint32_t kOnQueryChoiceExcluded = kWmApp + 0x77;
    virtual std::int32_t OnQueryChoiceExcluded(std::int32_t mode, const std::wstring& entry) {
        (void)mode;
        (void)entry;
        return 0;
    }
    // 1 when the element's chain is a push button on a box's internal dimmer control (813).
    static constexpr std::uint32_t kOnQueryPushButtonOnBoxDimmer = kWmApp + 0x78;
    virtual std::int32_t OnQueryPushButtonOnBoxDimmer(const CSituatieschemaObject& element) {
        (void)element;
        return 0;
    }
    // 1 when every module of every home-automation page has a supply.
    static constexpr std::uint32_t kOnQueryAllModulesSupplied = kWmApp + 0x8d;
    virtual std::int32_t OnQueryAllModulesSupplied() { return 1; }
    // The cursor for a symbol bitmap id (-1: the arrow): writes the bitmap id
    // the tool cursor is made from, or -1 for the arrow; the skin makes it.
    static constexpr std::uint32_t kOnQueryToolCursor = kWmApp + 0x70;
    virtual std::int32_t OnQueryToolCursor(std::int32_t bitmapId, std::int32_t& cursorBitmap) {
        (void)bitmapId;
        cursorBitmap = -1;
        return 0;
    }

    // --- the view's series-order, switching-chain and supply queries ---
    // The series-order dialog is handed the selected element again (null
    // when it is no placed symbol). Returns 0.
    virtual std::int32_t OnRefreshSeriesOrderElement() { return 0; }
    // Replaces the text by the summary of what switches the selection (-1)
    // or the panel of that PV string: the count of plain switching elements
    // and nine category fields, each followed by ';'.
    static constexpr std::uint32_t kOnDescribeSwitchingDevices = kWmApp + 0x5b;
    virtual std::int32_t OnDescribeSwitchingDevices(std::int32_t stringNumber, std::wstring& summary) {
        (void)stringNumber;
        summary = L"0;;;;;;;;;;";
        return 0;
    }
    // 1 when a part of the selected home-automation module is switched by
    // something or has an external contact.
    static constexpr std::uint32_t kOnQueryModuleConnected = kWmApp + 0x7b;
    virtual std::int32_t OnQueryModuleConnected() { return 0; }

    // --- the view's handlers that the pane's pages and edits reach ---
    // Each answers as when nothing is selected or found: edits change
    // nothing and answer 0; replacing lists are emptied, appending ones kept.
    // The selected wall: 0 toggles thin, otherwise the length in centimetres.
    static constexpr std::uint32_t kOnSetWallAttribute = kWmApp + 0x02;
    virtual std::int32_t OnSetWallAttribute(std::int32_t length) {
        (void)length;
        return 0;
    }
    // Mirrors the selected element.
    static constexpr std::uint32_t kOnToggleMirror = kWmApp + 0x04;
    virtual std::int32_t OnToggleMirror() { return 0; }
    // 1 when the selected switch may become a thermostat.
    static constexpr std::uint32_t kOnQueryThermostatAllowed = kWmApp + 0x09;
    virtual std::int32_t OnQueryThermostatAllowed() { return 0; }
    // The text of the selected text element.
    static constexpr std::uint32_t kOnSetText = kWmApp + 0x0c;
    virtual std::int32_t OnSetText(std::wstring& text) {
        (void)text;
        return 0;
    }
    // The text size of the selected text element.
    static constexpr std::uint32_t kOnSetTextSize = kWmApp + 0x0d;
    virtual std::int32_t OnSetTextSize(std::int32_t size) {
        (void)size;
        return 0;
    }
    // The number of appliances of the type on the selected socket outlet.
    static constexpr std::uint32_t kOnSetPlugApplianceCount = kWmApp + 0x0e;
    virtual std::int32_t OnSetPlugApplianceCount(std::int32_t count, std::wstring& text) {
        (void)count;
        (void)text;
        return 0;
    }
    // The built-in switch of the selected light point.
    static constexpr std::uint32_t kOnToggleConnectionPointSwitch = kWmApp + 0x0f;
    virtual std::int32_t OnToggleConnectionPointSwitch() { return 0; }
    // Replaces the text by the accessory choice list.
    static constexpr std::uint32_t kOnListAccessoryChoices = kWmApp + 0x10;
    virtual std::int32_t OnListAccessoryChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // A field of the selected box component.
    static constexpr std::uint32_t kOnSetOtherComponentAttribute = kWmApp + 0x13;
    virtual std::int32_t OnSetOtherComponentAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Appends the protection-device choice list.
    static constexpr std::uint32_t kOnListProtectionDeviceChoices = kWmApp + 0x18;
    virtual std::int32_t OnListProtectionDeviceChoices(std::int32_t mode, std::wstring& list) {
        (void)mode;
        (void)list;
        return 0;
    }
    // The element upstream of the selected box component or module.
    static constexpr std::uint32_t kOnSetUpstreamElement = kWmApp + 0x19;
    virtual std::int32_t OnSetUpstreamElement(std::wstring& text) {
        (void)text;
        return 0;
    }
    // A field of the selected protection device.
    static constexpr std::uint32_t kOnSetProtectionAttribute = kWmApp + 0x1a;
    virtual std::int32_t OnSetProtectionAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Replaces the reference by the light-point choice text.
    static constexpr std::uint32_t kOnListLightPointChoices = kWmApp + 0x1d;
    virtual std::int32_t OnListLightPointChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // The shared circuit of the selected light points.
    static constexpr std::uint32_t kOnSetSharedCircuit = kWmApp + 0x1e;
    virtual std::int32_t OnSetSharedCircuit(std::int32_t mode, std::wstring& text) {
        (void)mode;
        (void)text;
        return 0;
    }
    // A field of the selected socket outlet.
    static constexpr std::uint32_t kOnSetPlugAttribute = kWmApp + 0x1f;
    virtual std::int32_t OnSetPlugAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // A flag of the selected socket outlet.
    static constexpr std::uint32_t kOnTogglePlugFlag = kWmApp + 0x20;
    virtual std::int32_t OnTogglePlugFlag(std::int32_t code) {
        (void)code;
        return 0;
    }
    // Replaces the reference by the socket-outlet and appliance choice text.
    static constexpr std::uint32_t kOnListPlugAndMachineChoices = kWmApp + 0x22;
    virtual std::int32_t OnListPlugAndMachineChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // A field of the selected appliance.
    static constexpr std::uint32_t kOnSetApplianceAttribute = kWmApp + 0x25;
    virtual std::int32_t OnSetApplianceAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Replaces the text by the appliance choice list (0: the appliances on the selected socket outlet).
    static constexpr std::uint32_t kOnListMachineChoices = kWmApp + 0x26;
    virtual std::int32_t OnListMachineChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // A field of the selected switch.
    static constexpr std::uint32_t kOnSetSwitchAttribute = kWmApp + 0x28;
    virtual std::int32_t OnSetSwitchAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // A field of the selected telecom outlet.
    static constexpr std::uint32_t kOnSetTelecomAttribute = kWmApp + 0x2b;
    virtual std::int32_t OnSetTelecomAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Connects the multi-selection to the element of that name.
    static constexpr std::uint32_t kOnSetSelectionCircuit = kWmApp + 0x2e;
    virtual std::int32_t OnSetSelectionCircuit(std::wstring& text) {
        (void)text;
        return 0;
    }
    // Replaces the text by the switched-by choice text.
    static constexpr std::uint32_t kOnListSwitchedByChoices = kWmApp + 0x32;
    virtual std::int32_t OnListSwitchedByChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // Replaces the text by the parallel-switch choice list.
    static constexpr std::uint32_t kOnListParallelSwitchChoices = kWmApp + 0x3c;
    virtual std::int32_t OnListParallelSwitchChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // A field of the selected home-automation module.
    static constexpr std::uint32_t kOnSetModuleAttribute = kWmApp + 0x44;
    virtual std::int32_t OnSetModuleAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Replaces the text by the help text of the table column.
    static constexpr std::uint32_t kOnQueryTableColumnHelp = kWmApp + 0x4e;
    virtual std::int32_t OnQueryTableColumnHelp(std::int32_t column, std::wstring& text) {
        (void)column;
        text.clear();
        return 0;
    }
    // Replaces the name by the choice text of the protection devices it feeds.
    static constexpr std::uint32_t kOnListFedProtectionDevices = kWmApp + 0x58;
    virtual std::int32_t OnListFedProtectionDevices(std::int32_t flag, std::wstring& text) {
        (void)flag;
        text.clear();
        return 0;
    }
    // Replaces the text by the parallel texts of the modules.
    static constexpr std::uint32_t kOnListModuleParallelTexts = kWmApp + 0x59;
    virtual std::int32_t OnListModuleParallelTexts(std::int32_t flag, std::wstring& text) {
        (void)flag;
        text.clear();
        return 0;
    }
    // 1 when the selected switch may become a shutter switch.
    static constexpr std::uint32_t kOnQueryShutterSwitchAllowed = kWmApp + 0x5a;
    virtual std::int32_t OnQueryShutterSwitchAllowed() { return 0; }
    // Replaces the text by the box-switch choice list.
    static constexpr std::uint32_t kOnListBoxSwitchChoices = kWmApp + 0x5d;
    virtual std::int32_t OnListBoxSwitchChoices(std::int32_t kind, std::wstring& text) {
        (void)kind;
        text.clear();
        return 0;
    }
    // Replaces the list (the element asked about) by the kWh meters of its link.
    static constexpr std::uint32_t kOnListKwhMetersOfLink = kWmApp + 0x69;
    virtual std::int32_t OnListKwhMetersOfLink(std::vector<CQuorvantelixDraw*>& elements) {
        elements.clear();
        return 0;
    }
    // A field of the selected inverter.
    static constexpr std::uint32_t kOnSetInverterAttribute = kWmApp + 0x6d;
    virtual std::int32_t OnSetInverterAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // A field of the selected solar panels.
    static constexpr std::uint32_t kOnSetSolarPanelAttribute = kWmApp + 0x7e;
    virtual std::int32_t OnSetSolarPanelAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // The PV-string choice list (appended unless the text holds "*").
    static constexpr std::uint32_t kOnListPvStringChoices = kWmApp + 0x7f;
    virtual std::int32_t OnListPvStringChoices(std::int32_t mode, std::wstring& list) {
        (void)mode;
        (void)list;
        return 0;
    }
    // Replaces the text by the inverter choice list.
    static constexpr std::uint32_t kOnListOmvormerChoices = kWmApp + 0x81;
    virtual std::int32_t OnListOmvormerChoices(std::int32_t mode, std::wstring& text) {
        (void)mode;
        text.clear();
        return 0;
    }
    // A field of the current cabinet design or its part.
    static constexpr std::uint32_t kOnSetDesignAttribute = kWmApp + 0x87;
    virtual std::int32_t OnSetDesignAttribute(std::int32_t code, std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // Appends the design-component choice list of the category.
    static constexpr std::uint32_t kOnListDesignComponentChoices = kWmApp + 0x88;
    virtual std::int32_t OnListDesignComponentChoices(std::int32_t category, std::wstring& list) {
        (void)category;
        (void)list;
        return 0;
    }
    // Replaces the text by the parts label of the module.
    static constexpr std::uint32_t kOnQueryModulePartsLabel = kWmApp + 0x8a;
    virtual std::int32_t OnQueryModulePartsLabel(std::wstring& text) {
        text.clear();
        return 0;
    }
    // The line width of the selected fixed construction.
    static constexpr std::uint32_t kOnSetFixedConstructionWidth = kWmApp + 0x8f;
    virtual std::int32_t OnSetFixedConstructionWidth(std::int32_t width) {
        (void)width;
        return 0;
    }

    // --- the pane's form of what a switch switches ---
    // The message of kOnLinkSwitchToElement as the attribute pane sends it:
    // code -1 and "group;name" make the selected switch switch the element
    // of that name. Answers 0.
    virtual std::int32_t OnSetSwitchedElement(std::int32_t code, const std::wstring& text) {
        (void)code;
        (void)text;
        return 0;
    }
    // --- the attribute pane's window behaviour ---
    // The view's "Aanpassen" command: the series-order editor for the selection.
    static constexpr std::uint32_t kOnEditSeriesOrder = 32952;
    virtual void OnEditSeriesOrder() {}
};

// Receiver of the attribute pane's messages.
class AttributePaneMessages {
public:
    virtual ~AttributePaneMessages() = default;

    // Queues the id of an element that the view lists while it answers one of
    // the pane's list queries, so that the pane can map the list back to elements.
    static constexpr std::uint32_t kAddListedElementId = kWmApp + 0x54;
    virtual void AddListedElementId(std::int32_t elementId) { (void)elementId; }
    // The same message with lParam 1: the id of an entry that the view wrote in
    // front of the entries listed so far, queued before their ids.
    virtual void AddLeadingListedElementId(std::int32_t elementId) { (void)elementId; }

    // Ends a property edit in progress and leaves no property selected.
    static constexpr std::uint32_t kOnEndPropertyEdit = kWmApp + 0x38;
    virtual void OnEndPropertyEdit() {}
    // Fills the grid with a page's attributes: the page identifier is the
    // kind's prefix word, '_' and the page's caption (for a circuit list
    // "Table_" and the word for design or box, ": " and its name).
    virtual void ShowPageAttributes(const std::wstring& pageIdentifier, std::int32_t flag) {
        (void)pageIdentifier;
        (void)flag;
    }

    // --- meters and transformers of the shown element ---
    // Rewrites the kWh-meter or transformer line of the shown properties:
    // -3 both values "multiple", -1 (transformer) or -2 (meter) both emptied,
    // 0 the accessory's label and its linked name or option.
    static constexpr std::uint32_t kShowMeterOrTransformerLine = kWmApp + 0x6A;
    virtual void ShowMeterOrTransformerLine(std::int32_t code, Accessory* accessory) {
        (void)code;
        (void)accessory;
    }

    // --- what the drawing view shows in the pane after its page or selection changed ---
    // Each fills the grid with what it is handed (borrowed for the call).
    // Scales are the current floor plan's scale x 100, 0 without one.
    static constexpr std::uint32_t kShowDistributionBoxAttributes = kWmApp + 0x31;
    virtual void ShowDistributionBoxAttributes(BoxData& box) { (void)box; }
    static constexpr std::uint32_t kShowBoardDesignAttributes = kWmApp + 0x86;
    virtual void ShowBoardDesignAttributes(OntwerpData& design) { (void)design; }
    static constexpr std::uint32_t kShowBoardComponentAttributes = kWmApp + 0x89;
    virtual void ShowBoardComponentAttributes(CQuorvantelixDraw& component) { (void)component; }
    static constexpr std::uint32_t kShowMultipleAttributes = kWmApp + 0x39;
    virtual void ShowMultipleAttributes(std::int32_t scale, std::vector<CQuorvantelixDraw*>& elements) {
        (void)scale;
        (void)elements;
    }
    static constexpr std::uint32_t kShowWallAttributes = kWmApp + 0x06;
    virtual void ShowWallAttributes(std::int32_t scale, CQuorvantelixDraw& wall) {
        (void)scale;
        (void)wall;
    }
    // The text of the selected row of the table of external influences.
    static constexpr std::uint32_t kShowRoomAttributes = kWmApp + 0x4d;
    virtual void ShowRoomAttributes(std::wstring& row) { (void)row; }
    static constexpr std::uint32_t kShowPlugAttributes = kWmApp + 0x01;
    virtual void ShowPlugAttributes(CQuorvantelixDraw& outlet) { (void)outlet; }
    static constexpr std::uint32_t kShowMachineAttributes = kWmApp + 0x23;
    virtual void ShowMachineAttributes(CQuorvantelixDraw& appliance) { (void)appliance; }
    static constexpr std::uint32_t kShowLightPointAttributes = kWmApp + 0x0b;
    virtual void ShowLightPointAttributes(CQuorvantelixDraw& lightPoint) { (void)lightPoint; }
    static constexpr std::uint32_t kShowSwitchAttributes = kWmApp + 0x27;
    virtual void ShowSwitchAttributes(CQuorvantelixDraw& element) { (void)element; }
    static constexpr std::uint32_t kShowAccessoryAttributes = kWmApp + 0x2c;
    virtual void ShowAccessoryAttributes(CQuorvantelixDraw& accessory) { (void)accessory; }
    static constexpr std::uint32_t kShowInverterAttributes = kWmApp + 0x3a;
    virtual void ShowInverterAttributes(CQuorvantelixDraw& inverter) { (void)inverter; }
    static constexpr std::uint32_t kShowSolarPanelAttributes = kWmApp + 0x7c;
    virtual void ShowSolarPanelAttributes(std::int32_t scale, CQuorvantelixDraw& panel) {
        (void)scale;
        (void)panel;
    }
    static constexpr std::uint32_t kShowTelecomAttributes = kWmApp + 0x2a;
    virtual void ShowTelecomAttributes(CQuorvantelixDraw& outlet) { (void)outlet; }
    static constexpr std::uint32_t kShowProtectionAttributes = kWmApp + 0x12;
    virtual void ShowProtectionAttributes(CQuorvantelixDraw& device) { (void)device; }
    static constexpr std::uint32_t kShowOtherComponentAttributes = kWmApp + 0x30;
    virtual void ShowOtherComponentAttributes(CQuorvantelixDraw& component) { (void)component; }
    static constexpr std::uint32_t kShowDomoticsModuleAttributes = kWmApp + 0x42;
    virtual void ShowDomoticsModuleAttributes(CQuorvantelixDraw& module) { (void)module; }
    static constexpr std::uint32_t kShowInputModuleAttributes = kWmApp + 0x3e;
    virtual void ShowInputModuleAttributes(CQuorvantelixDraw& module) { (void)module; }
    static constexpr std::uint32_t kShowAlarmAttributes = kWmApp + 0x53;
    virtual void ShowAlarmAttributes(CQuorvantelixDraw& element) { (void)element; }
    static constexpr std::uint32_t kShowTextAttributes = kWmApp + 0x08;
    virtual void ShowTextAttributes(CQuorvantelixDraw& element) { (void)element; }

    // --- what the view's link drag asks ---
    // The selected switch is to switch the target of the family code (0 light
    // point, 1 socket outlet, 2 appliance, 3 accessory, 4 inverter, battery or
    // solar panel, 7, 8 or 19 switches) named by the text; 1 when the pane accepts it.
    static constexpr std::uint32_t kShowSwitchedItems = kWmApp + 0x40;
    virtual std::int32_t ShowSwitchedItems(std::int32_t familyCode, const std::wstring& text) {
        (void)familyCode;
        (void)text;
        return 0;
    }
};

// The one live receiver of an interface, or nullptr.
template <typename Receiver> class MessageReceiver {
public:
    static Receiver* Get() { return current_; }
    static void Set(Receiver* receiver) { current_ = receiver; }

private:
    static inline Receiver* current_ = nullptr;
};

// Installs a receiver for its lifetime and puts the previous one back after.
template <typename Receiver> class ScopedReceiver {
public:
    explicit ScopedReceiver(Receiver* receiver) : previous_(MessageReceiver<Receiver>::Get()) {
        MessageReceiver<Receiver>::Set(receiver);
    }
    ~ScopedReceiver() { MessageReceiver<Receiver>::Set(previous_); }
    ScopedReceiver(const ScopedReceiver&) = delete;
    ScopedReceiver& operator=(const ScopedReceiver&) = delete;

private:
    Receiver* previous_;
};

inline MainFrameMessages* MainFrame() {
    return MessageReceiver<MainFrameMessages>::Get();
}
inline ViewMessages* View() {
    return MessageReceiver<ViewMessages>::Get();
}
inline AttributePaneMessages* AttributePane() {
    return MessageReceiver<AttributePaneMessages>::Get();
}

} // namespace platform

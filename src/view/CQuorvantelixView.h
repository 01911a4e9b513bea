#pragma once

// The drawing view: the right pane of the main window, which shows the current
// page and turns mouse and key input on the canvas into work on it. This class
// holds the view's logic; the window only hands it paint, input and timer
// events. For now it shows the empty page area.

#include "pages/BoxData.h"
#include "pages/FloorplanData.h"
#include "pages/OntwerpData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "pages/TableData.h"
#include "platform/Region.h"
#include "platform/WindowMessages.h"
#include "view/ViewConnections.h"

#include <cstdint>
#include <list>
#include <vector>

namespace platform {
class DeviceContext;
}
class Accessory;
class CQuorvantelixDraw;
class Switch;

enum class MouseButton { Left, Middle, Right };

// The modifier keys held during an input event.
struct InputModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class CQuorvantelixView : public platform::ViewMessages {
public:
    // The page area every page is drawn on, in page units.
    static constexpr std::int32_t kPageWidth = 1430;
    static constexpr std::int32_t kPageHeight = 830;
    // Pixels kept free around the page on every side, so its frame stays visible.
    static constexpr std::int32_t kPageMargin = 10;
    // The view's timer ticks once a minute.
    static constexpr std::int32_t kTimerIntervalMs = 60 * 1000;

    CQuorvantelixView();
    virtual ~CQuorvantelixView();
    CQuorvantelixView(const CQuorvantelixView&) = delete;
    CQuorvantelixView& operator=(const CQuorvantelixView&) = delete;

    // Where the page lies in a client area of the given pixel size: scaled to
    // fit inside the margins with its aspect ratio kept, and centred. Empty
    // when the client area has no room for it.
    static platform::Rect PageRect(std::int32_t clientWidth, std::int32_t clientHeight);

    // Paints the whole client area: a grey surround and the white page with a black frame.
    void OnPaint(platform::DeviceContext& dc, std::int32_t clientWidth, std::int32_t clientHeight);

    // Input in client pixels.
    void OnMouseDown(MouseButton button, platform::Point position, InputModifiers modifiers);
    void OnMouseUp(MouseButton button, platform::Point position, InputModifiers modifiers);
    void OnMouseMove(platform::Point position, InputModifiers modifiers);
    void OnMouseDoubleClick(MouseButton button, platform::Point position, InputModifiers modifiers);
    void OnMouseWheel(std::int32_t delta, platform::Point position, InputModifiers modifiers);
    // Keys are Windows virtual-key codes (letters and digits as their upper-case ASCII code,
    // Delete 0x2E, Escape 0x1B, ...), the codes the view's key handling is written in.
    void OnKeyDown(std::int32_t virtualKey, InputModifiers modifiers);
    void OnKeyUp(std::int32_t virtualKey, InputModifiers modifiers);

    // The one-minute tick.
    void OnTimer();

    // --- what the main window asks of the view ---

    // Starts a placing tool: the next click on the page places what the tool
    // code names (a kind id, or a negative code for walls, texts, blocks, solar
    // panels and free modules), the cursor is made from the bitmap of that id,
    // and the variant picks a wall kind or a favourite. A new tool replaces the
    // one before. For now the view only keeps the triple.
    void StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant);
    std::int32_t GetToolCode() const { return toolCode_; }
    std::int32_t GetToolCursor() const { return toolCursor_; }
    std::int32_t GetToolVariant() const { return toolVariant_; }

    // Whether a meter cabinet stands on any situation plan (allPages) or on the
    // current one. Without pages there is none. Virtual, so that a test can
    // stand in a project.
    virtual bool HasMeterCabinet(bool allPages);

    // Shows a distribution box, a home-automation page or a single-line sheet
    // by index, or the start page when all three are -1; answers the zoom
    // percentage of what it shows. For now every page is the start page.
    std::int32_t SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex, std::int32_t sheetIndex);

    // --- the open project ---
    // Every page of every kind, by value and in page order: a page's index is
    // its position in its list. Lists, never vectors, because pointers to
    // pages and to their elements are borrowed everywhere.
    std::list<FloorplanData> FloorplanPages;
    std::list<SituatieSchemaData> SituatieSchemaPages;
    std::list<BoxData> BoxPages;
    std::list<SELVData> SELVPages;
    std::list<TableData> TablePages;
    std::list<OntwerpData> OntwerpPages;

    // The selection: the selected element's position in the list of its kind
    // on the current page (-1 none) and its type code (-100 none, -3 a text
    // element), and the borrowed elements of a multi-selection.
    std::int32_t SelectedId = -1;
    std::int32_t SelectedType = -100;
    std::vector<CQuorvantelixDraw*> MultiSelection;

    // --- element lookup and connection chains ---
    // Every pointer these hand out is borrowed from the page lists and stays
    // valid only until the list it points into changes. A connection chain is
    // the element itself, then the elements reached upstream through
    // switched-by texts; it is cached in the element and rebuilt when a text
    // along it changed.

    // The box component, home-automation module or design module the current
    // cabinet-design page works on; null for none.
    CSituatieschemaObject* CurrentDesignPart = nullptr;

    // The selected element of the current page (on a cabinet design its
    // current part), its chain refreshed; null when nothing is selected.
    CQuorvantelixDraw* GetSelectedElement();
    // The element with the id as far as chains reach it: situation-plan
    // accessories, switches, plugs and inverters, then box components, then
    // home-automation modules and supplies.
    CSituatieschemaObject* FindElementById(std::int32_t id);
    // The element a displayed name refers to. Scope 0 situation plans, 1 boxes,
    // 2 home-automation pages, -1 boxes then home-automation pages, -2 all
    // three, other negative values home-automation pages, other positive
    // values nothing. The options go to the situation plan's search by
    // designation; the machine option also has the plans' machines build
    // their chains first.
    CSituatieschemaObject* FindElementByName(const std::wstring& name, std::int32_t scope, bool machinesOnly = false,
                                             std::int32_t mode = -1, bool machineOption = false,
                                             std::int32_t machineId = -1);
    // The protection device of a circuit designation ("box:circuit"): takes
    // its next circuit number and writes the designation followed by it.
    // Null, the text unchanged, when no box holds the device.
    CProtectObject* TakeNextCircuitPointName(const std::wstring& designation, std::wstring& nameOut);
    // Whether an unplaced circuit breaker of the same feeding device follows
    // the current design part in its box; with move it becomes the current part.
    bool AdvanceToNextUnplacedBreaker(bool move);

    // Builds or revalidates the element's chain and copies it out.
    void BuildConnectionChain(CSituatieschemaObject& element, std::vector<CSituatieschemaObject*>& chain, bool force);
    // Whether the element's stored chain can be used unchanged.
    bool IsChainCacheValid(CSituatieschemaObject& element);
    // How many elements hold the id in their chain: 0, 1 or 2 (capped; with
    // stopAtOne at 1). Light points count once per circuit, solar panels
    // once per circuit and string.
    std::int32_t CountElementsFedBy(std::int32_t id, bool stopAtOne);
    // Gives the chain entry at the position the text, and every entry but the
    // last that shares its old text; an entry that already had the new text
    // and feeds nothing is cleared.
    void SetChainLinks(const std::vector<CSituatieschemaObject*>& chain, std::int32_t position,
                       const std::wstring& text);
    // Entries equal by element id at the upstream ends of the two chains.
    static std::int32_t CountCommonChainTail(const std::vector<CSituatieschemaObject*>& a,
                                             const std::vector<CSituatieschemaObject*>& b);
    // The nearest position below the given one whose switched-by text differs from its; -1 when none.
    static std::int32_t FindPreviousGroupIndex(const std::vector<CSituatieschemaObject*>& chain, std::int32_t position);
    // Where the light point's chain starts being shared with the light points
    // of its circuit (null: with the multi-selection, stored in its first member).
    void SetLightPointChainSplit(LightPoint* lightPoint);
    // Builds every chain of every situation plan, box and home-automation page anew.
    void RebuildAllConnectionChains();
    // The element a chain reaches through an id token: a situation plan's
    // accessory, switch, plug or inverter, else a box component (a switching
    // component as its contact), else a home-automation module or supply.
    CSituatieschemaObject* FindChainMember(std::int32_t id);

    // --- queries on connection chains ---
    // Protection devices, supplies, socket outlets, the meter cabinet, inverters.
    static bool IsChainEnd(const CSituatieschemaObject& element);
    // Whether the walk may stop at the last entry of the element's stored chain as it stands.
    bool IsChainComplete(const CSituatieschemaObject& element);
    // The same for a chain as it stands while it is built.
    bool IsChainCompleteFor(const CSituatieschemaObject& element, const std::vector<CSituatieschemaObject*>& chain);
    // Whether an entry after the first of the element's chain has the id.
    bool IsInConnectionChain(CSituatieschemaObject& element, std::int32_t id);
    // The first input module whose chain holds the id after its first entry.
    SELVElement* FindInputModuleOfElement(std::int32_t id);
    // The protection device that ends the element's chain (kind 1); null with
    // kind 0 at the meter cabinet, with -1 otherwise.
    CProtectObject* GetFeedingProtectionDevice(CSituatieschemaObject& element, std::int32_t& kind);
    // Whether both corners lie in the drawing area (on box and home-automation pages widened by margins).
    bool IsRectInDrawingArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
    // Whether a member's switched-by text of two or more tokens holds the token.
    static bool ChainPathsContainId(const std::vector<CSituatieschemaObject*>& chain, const std::wstring& token);
    static bool IsInSwitchGroup(const std::vector<CSituatieschemaObject*>& chain, const std::wstring& token) {
        return ChainPathsContainId(chain, token);
    }
    // Where a new switch joins the chain (mode in: -1 two-way, -2 cross, -3
    // other; out: the position taken); -1 when none, the mode then the
    // position right above the element and its transformers.
    static std::int32_t FindSwitchInsertPosition(const std::vector<CSituatieschemaObject*>& chain, std::int32_t& mode,
                                                 std::int32_t skipId);
    static std::int32_t FindSeriesPositionForSwitch(const std::vector<CSituatieschemaObject*>& chain,
                                                    std::int32_t& mode, std::int32_t skipId) {
        return FindSwitchInsertPosition(chain, mode, skipId);
    }
    // Where a push button, valve control or shutter control of the type name
    // joins the chain; -1 when the control is in it already or nothing fits.
    static std::int32_t FindChainInsertPosition(const std::vector<CSituatieschemaObject*>& chain,
                                                const std::wstring& typeName, std::int32_t controlId);
    static std::int32_t FindSameControlInChain(const std::vector<CSituatieschemaObject*>& chain,
                                               const std::wstring& typeName, std::int32_t controlId) {
        return FindChainInsertPosition(chain, typeName, controlId);
    }
    // Whether the element with the id lies in the chain of the named box
    // element, or of a protection device feeding it further upstream.
    bool IsFedByCircuit(std::int32_t id, const std::wstring& name);
    bool IsInFeedingChainOf(const std::wstring& designation, std::int32_t id) {
        return IsFedByCircuit(id, designation);
    }

    // --- view editing, switching modules and connection upkeep ---
    // Operations the editing code calls while it connects, switches and
    // names elements, the texts that say what an element switches or what
    // feeds it, and the view's answers to the messages that keep the
    // connection model consistent. Changes go through the elements' setters,
    // which record their undo snapshots; only the series-order message commits.

    // The connecting operations the view calls; they do nothing until the
    // connecting code is installed. Null puts back the ones that do nothing.
    ViewConnections& Connections() { return *connections_; }
    void SetConnections(ViewConnections* connections);

    // Takes along, into the list, the other light points of the circuits of
    // the light points in it, on every situation plan. Unless silent the user
    // is asked once per circuit; No leaves that circuit's light points out.
    void ConfirmCircuitLightPointsChange(std::vector<CQuorvantelixDraw*>& elements, bool silent);
    // In the element's chain, the new switch joins the twin's group: the
    // entry the group switches is also switched by the new switch, which is
    // fed like the twin. Nothing when the chain holds the new switch or not the twin.
    void LinkInParallelInChain(CSituatieschemaObject& element, CSituatieschemaObject& twin,
                               CSituatieschemaObject& added);
    // The same for every element of the project (light points once per circuit).
    void AddSwitchInParallel(CSituatieschemaObject& twin, CSituatieschemaObject& added);
    // Puts the new switch (first entry of its own chain) into the switched
    // element's chain at the place its kind takes among the manual switches.
    void InsertSwitchInSeries(const std::vector<CSituatieschemaObject*>& switchedChain,
                              const std::vector<CSituatieschemaObject*>& newChain);
    // When the element with the id lies upstream in the element's chain, adds
    // the element's displayed name to the sorted ';' list and answers true;
    // the reference id becomes 1 when it stands in the same group.
    bool AddIfSwitchedThrough(CSituatieschemaObject& element, std::int32_t id, std::wstring& list, bool namesOnly,
                              std::int32_t& referenceId);
    // A meter or transformer that feeds nothing any more: true when the
    // caller should delete it, else it keeps its place without its texts.
    bool ReleaseIfUnused(Accessory& accessory);
    // Takes the home-automation modules off the bus component of that name,
    // after one question; false when the user refused (nothing changed).
    bool ReleaseModulesOnBus(const std::wstring& busName);
    // Whether a module's via reference or an accessory's linked name is the name.
    bool IsNameReferenced(const std::wstring& name);
    // "AFT" and the next junction-box number of the project.
    void NameNewJunctionBox(Accessory& junctionBox);
    // The next switch number of the project for the switch's kind, with its prefix.
    void NameNewBoxSwitch(Switch& boxSwitch);

    // What the element with the id switches: the controller or box dimmer
    // driving it, else the ';' list of what is switched or fed through it.
    // Kind (preset by the caller): 1 a list or first element, 2 a box dimmer,
    // 3 a controller, 4 solar panels. Answers the controller, the dimmer or,
    // with firstOnly, the first element found; null otherwise.
    CSituatieschemaObject* FindSwitchingModule(std::int32_t id, std::wstring& text, bool firstOnly, bool namesOnly,
                                               std::int32_t& kind, std::int32_t& referenceId);
    // Appends the element's designation and the designations of the chain
    // ends upstream of it, from the stored chains.
    void AppendUpstreamPathText(bool includeAll, CSituatieschemaObject& element, std::wstring& text);

    // The messages of the connection model, and the pages' questions about boxes and outlets.
    void OnRebuildChains() override;
    void OnMoveInSeries(std::int32_t direction, CSituatieschemaObject& chosen) override;
    void OnElementChanged(CQuorvantelixDraw& element) override;
    void OnRenameSwitchedBy(const std::wstring& renaming) override;
    void OnQueryBoxBuilding(std::wstring& boxName) override;
    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) override;

private:
    ViewConnections* connections_ = &noConnections_;
    ViewConnections noConnections_;
    // Reused by the queries that the drawing code asks per element.
    std::vector<CSituatieschemaObject*> upkeepChain_;

private:
    // The tool of the last StartSymbolPlacement; code 0 while none was started.
    std::int32_t toolCode_ = 0;
    std::int32_t toolCursor_ = 0;
    std::int32_t toolVariant_ = -1;
};

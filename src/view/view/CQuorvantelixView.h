#pragma once

// The drawing view: the right pane of the main window, which shows the current
// page and turns mouse and key input on the canvas into work on it. This class
// holds the view's logic and owns the open project; the window (ViewWindow)
// only hands it paint, size, scroll, input and timer events and mirrors the
// scroll bars the view keeps.

#include "common/DeferredText.h"
#include "diagram/EendraadschemaManager.h"
#include "dialogs/SerialOrderDlg.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/ElementJournal.h"
#include "model/SolarPanel.h"
#include "model/Wall.h"
#include "pages/BoxData.h"
#include "pages/FloorplanData.h"
#include "pages/Obstruction.h"
#include "pages/OntwerpData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "pages/TableData.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/FileSystem.h"
#include "platform/Region.h"
#include "platform/TextMeasurer.h"

#include "platform/WindowMessages.h"
#include "project/ProjectLock.h"
#include "view/circuits/ChainReach.h"
#include "view/circuits/ElementIdIndex.h"
#include "view/circuits/SwitchedThroughIndex.h"
#include "view/circuits/ViewConnections.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class DeviceContext;
}
class Accessory;
class CQuorvantelixDraw;
class Switch;
struct UpgradeFinishing;

enum class MouseButton { Left, Middle, Right };

// The modifier keys held during an input event.
struct InputModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// What the view asks of its window. The canvas implements it; without one
// (before the window exists, and in tests) nothing is shown.
class ViewWindow {
public:
    virtual ~ViewWindow() = default;
    // Invalidates the whole client area and paints it before returning.
    virtual void RepaintNow() {}
    // The scroll sizes or positions changed: the scroll bars show them.
    virtual void MirrorScrollBars(platform::Size scrollSizes, platform::Point position, platform::Size clientSize) {
        (void)scrollSizes;
        (void)position;
        (void)clientSize;
    }
    // Starts the view's periodic timer.
    virtual void StartTimer(std::int32_t periodMs) { (void)periodMs; }
    // Puts the pointer at a client point, where the window system allows it.
    virtual void WarpPointer(platform::Point client) { (void)client; }
    // Shows the view's context menu (CQuorvantelixView::OnContextMenu) at a
    // client point and hands the chosen command back to the view.
    virtual void ShowContextMenu(platform::Point client) { (void)client; }
    // Runs the step once the paint being handled is over: what a paint finds
    // it must ask the user is asked then. Without a window, at once.
    virtual void RunAfterPaint(std::function<void()> step) { step(); }
};

// How a scroll bar was moved, in the terms of a Windows scroll message.
enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb };

class CQuorvantelixView : public platform::ViewMessages {
public:
    // The page area every page is drawn on, in page units.
    static constexpr std::int32_t kPageWidth = 1430;
    static constexpr std::int32_t kPageHeight = 830;
    // Pixels kept free around the page on every side, so its frame stays visible.
    static constexpr std::int32_t kPageMargin = 10;
    // The grid every page point lies on.
    static constexpr std::int32_t kGridStep = 5;
    // The view's timer ticks once a minute.
    static constexpr std::int32_t kTimerIntervalMs = 60 * 1000;

    CQuorvantelixView();
    virtual ~CQuorvantelixView();
    CQuorvantelixView(const CQuorvantelixView&) = delete;
    CQuorvantelixView& operator=(const CQuorvantelixView&) = delete;

    // Paints the whole client area: a grey surround and, at PageOrigin, the
    // white page of FittedPageSize x Zoom with a black frame. A client area
    // too small for any fit shows the surround only.
    void OnPaint(platform::DeviceContext& dc, std::int32_t clientWidth, std::int32_t clientHeight);
    // For a moment the window has nothing to do, after its first paint: makes
    // the spare page that a rebuild of the page shown draws on, while it keeps
    // the page shown to find where the two differ, and has the system hand
    // over its memory now rather than in the midst of that rebuild (the first
    // open from the start page, or the first change of page). Does nothing
    // once the spare is there. Changes no pixel.
    void PrepareSparePage();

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

    // The one-minute tick: the automatic save (see the page-selection block).
    void OnTimer();

    // --- what the main window asks of the view ---

    // Starts a placing tool: the next click on the page places what the tool
    // code names (a kind id, or a negative code for walls, texts, blocks, solar
    // panels and free modules), the cursor is made from the bitmap of that id,
    // and the variant picks a wall kind or a favourite. A new tool replaces the
    // one before. The polyline of a block or closed wall
    // is readied, ToolState counts the outlets of a socket-outlet tool.
    void StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant);
    std::int32_t GetToolCode() const { return ToolCode; }
    std::int32_t GetToolCursor() const { return toolCursor_; }
    std::int32_t GetToolVariant() const { return ToolVariant; }

    // Whether a meter cabinet stands on any situation plan (allPages) or on the
    // current one. Without pages there is none. Virtual, so that a test can
    // stand in a project.
    virtual bool HasMeterCabinet(bool allPages);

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

    // --- the view object: display state, fit, zoom and scrolling ---

    // The window the view shows itself in; borrowed, null while there is none.
    void SetWindow(ViewWindow* window) { window_ = window; }
    // Invalidates the whole client area and paints it at once (nothing without a window).
    void RepaintNow();

    // Once the window exists: the page area, the memory surfaces, the
    // single-line diagram surface, the fit of the client area of that size,
    // and the one-minute timer.
    void OnInitialUpdate(std::int32_t clientWidth, std::int32_t clientHeight);
    // The client area has a new size (ignored before OnInitialUpdate).
    void OnSize(std::int32_t clientWidth, std::int32_t clientHeight);
    // Fits the page into ClientRect with 10 pixels to spare on every side,
    // then (when ZoomReady) has the main window put the zoom back to 100 %;
    // a page without a zoom record it places at 100 % itself.
    // A client area of 20 pixels or less keeps the fit it had.
    void UpdateFitFactor();
    // Sets Zoom, the scroll sizes, PageOrigin and the scroll position.
    void ApplyZoom(double zoom);
    // Scrolls by device pixels: moves the scroll bars (clamped to their
    // range), stores their position in the current page record and, when
    // ZoomReady, moves the page by what was scrolled and repaints. Always true.
    bool OnScrollBy(std::int32_t dx, std::int32_t dy, bool doScroll);
    // A scroll bar was used (horizontal or vertical); thumbPosition for Thumb.
    // Lines are a tenth of a page, pages a tenth of the scroll size.
    void OnScrollBar(bool horizontal, ScrollAction action, std::int32_t thumbPosition);
    // The scroll position stored in the current page record; (-1, -1) without one.
    platform::Point GetPageScrollPosition() const;
    // Stores the position in the current page record (nothing without one);
    // (0, 0) first puts both scroll bars at 0.
    void SetPageScrollPosition(platform::Point position);
    // Stores a new selection and brings the panes in line with it. The same
    // id and type again is ignored, except that type -100 is always stored;
    // type -100 while a multi-selection exists leaves the panes showing it.
    void SetSelection(std::int32_t id, std::int32_t type);
    // Whether changes record undo snapshots now.
    bool IsUndoRecordingActive() const;
    // A client point, in place, to page units on the 5-unit grid.
    void ClientToPagePoint(platform::Point& point) const;
    // The zoom percent of the current page record; -1 without one.
    std::int32_t GetPageZoomPercent() const;

    // The last pointer position the canvas reported, in client pixels: the
    // zoom anchor. x <= 0 anchors a zoom at the client area's centre.
    platform::Point LastPointerPosition{-1, -1};

    // The scroll bars: total sizes in device pixels (1 x 1: no scrolling) and positions.
    platform::Size ScrollSizes{1, 1};
    platform::Point ScrollPosition;

    // The page area in page units, the drawing frame 15 inside it and the inner frame 10 further in.
    platform::Rect PageRect;
    platform::Rect FrameRect;
    platform::Rect InnerFrameRect;
    platform::Rect ClientRect;
    double FitFactor = 1.0;
    platform::Size FittedPageSize{kPageWidth, kPageHeight};
    double Zoom = 1.0;
    // The client position of the page's top-left corner.
    platform::Point PageOrigin;
    // What the next paint renders: 3 after an edit, 2 the selection only, -1
    // the cached page, -2 a plan switch, -3 another page switch, -4 a
    // single-line sheet switch, -5 the cover and -6 the legend.
    std::int32_t DrawMode = -3;

    // The single-line diagram: its sheets, their one zoom and scroll position.
    EendraadschemaManager DiagramManager;

    // The series-order editor, made once with the view; its preview surface
    // is set up when the window exists, and reset after each run.
    SerialOrderDlg SerialOrder;

    // The texts the page surfaces measure and the paint draws over the stretched
    // page, kept laid out from paint to paint: a paint drops the layouts it did
    // not draw, a rebuild of the page the extents it did not measure.
    platform::TextLayoutCache TextCache;

    // The static content of the current page, the page with its elements over
    // it, and a third surface for temporary bitmaps (assign one to WorkBitmap).
    platform::Bitmap PageBitmap;
    platform::DeviceContext PageDC{PageBitmap};
    platform::Bitmap CompositionBitmap;
    platform::DeviceContext CompositionDC{CompositionBitmap};
    platform::Bitmap WorkBitmap;
    platform::DeviceContext WorkDC{WorkBitmap};

    // The pens and brushes the page renderers share.
    const platform::Pen LightGreyPen = platform::Pen::Solid(platform::Rgb(239, 239, 245));
    const platform::Pen BlackPen = platform::Pen::Solid(platform::Rgb(0, 0, 0));
    const platform::Pen LightGreyWidePen = platform::Pen::Solid(platform::Rgb(224, 224, 235), 2);
    const platform::Pen RedPen = platform::Pen::Solid(platform::Rgb(255, 0, 0));
    const platform::Brush RedBrush = platform::Brush::Solid(platform::Rgb(255, 0, 0));
    const platform::Brush BlueHatchBrush =
        platform::Brush::Hatched(platform::HatchStyle::BackwardDiagonal, platform::Rgb(100, 100, 255));
    const platform::Brush DarkBlueBrush = platform::Brush::Solid(platform::Rgb(0, 0, 200));
    const platform::Brush LightBlueHatchBrush =
        platform::Brush::Hatched(platform::HatchStyle::BackwardDiagonal, platform::Rgb(136, 194, 252));
    const platform::Brush LightBlueBrush = platform::Brush::Solid(platform::Rgb(136, 194, 252));
    const platform::Brush WhiteBrush = platform::Brush::Solid(platform::Rgb(255, 255, 255));
    // The one process-wide "Verdana" font the view's texts are drawn in; it
    // starts at height 10 and follows the text last selected (DeferredText.h).
    static const platform::Font& TextFont();

    // Nothing changed since all pages were last saved.
    bool ProjectSaved = true;
    // Elements were copied and may be pasted.
    bool PasteAvailable = false;
    // Print pages are being rendered (into the print bitmaps, when also allowed);
    // module labels or the circuit list are being printed.
    bool PrintRendering = false;
    bool PrintRenderAllowed = false;
    bool PrintingLabels = false;
    bool PrintingCircuitList = false;
    // The rendered print pages (owned, one per page rendered), the pages in
    // print order (borrowed from them, one per printed page) and the page-kind
    // label of each entry of the queue.
    std::list<platform::Bitmap> PrintBitmaps;
    std::vector<const platform::Bitmap*> PrintQueue;
    std::vector<std::wstring> PrintPageNames;
    // Lines are drawn horizontal or vertical only.
    bool HorizontalVerticalOnly = false;
    // Clear while ApplyZoom runs: no zoom request from a re-fit, no page move from a scroll.
    bool ZoomReady = true;
    // Busy flags against re-entry through nested message loops (the timer
    // firing while a save or a dialog runs): saving all pages, the timer's save.
    bool SaveLock = false;
    bool TimerLock = false;
    // The open project's lock where the view took it itself, opening a
    // project the main window did not (the main window holds it for every
    // project it opens): kept until the project is let go (ClearProject).
    ProjectLock projectLock_;
    // When the timer last saved (seconds since the epoch), and whether it is saving now.
    std::int64_t LastAutoSaveTime = 0;
    bool AutoSaveRunning = false;

    // The active tool: -100 none, else a kind id or a negative special code;
    // its variant and its step.
    std::int32_t ToolCode = -100;
    std::int32_t ToolVariant = -1;
    std::int32_t ToolState = 0;

    // Page points on the grid: the last mouse position and where the left
    // button went down; the Ctrl key as last seen.
    platform::Point CurrentPoint;
    platform::Point PressPoint;
    bool CtrlDown = false;

    // The wall being drawn, the wall lifted by a move and its copy where it
    // was, the internal copy buffers, and the points of a fixed construction
    // or closed wall being drawn.
    Wall PendingWall;
    Wall MovingWall;
    Wall MoveOriginWall;
    CProtectObject CopiedDevice;
    Alarm CopiedAlarm;
    SolarPanel CopiedPanel;
    Obstruction ToolPolyline;

    // --- page selection, saving and clearing the project ---

    // Each makes its page current with every other page index -1, drops the
    // single-line sheets, ends the tool, clears the selection and the paste
    // buffer, applies the page's stored zoom, repaints with draw mode -2
    // (plans) or -3 and answers the zoom percent.
    std::int32_t SelectPlanPage(std::int32_t floorplanIndex, std::int32_t situationPlanIndex);
    // A distribution box, a home-automation page or a single-line sheet by
    // index, or the start page when all three are -1.
    std::int32_t SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex, std::int32_t sheetIndex);
    std::int32_t SelectOntwerpPage(std::int32_t designIndex);
    // A table page, or past them a circuit list (step: its 26-row page); always at zoom 1.
    std::int32_t SelectTablePage(std::int32_t tableIndex, std::int32_t step);
    // Makes a single-line sheet current, the other page indexes unchanged.
    void SelectEendraadSheet(std::int32_t sheetIndex);
    // Applies percent / 100 and stores it in the current page record; -1 only
    // asks. Answers the zoom x 100.
    std::int32_t SetZoomPercent(std::int32_t percent);
    // The ribbon shows the current page kind's tab and the attribute pane the selection.
    void SyncPanesWithSelection();
    // Saves every page of the project; ProjectSaved only when all were saved.
    // False while a save runs already or when a page failed.
    bool SaveAllPages();
    // No project: every page list, the deferred texts and the undo history
    // emptied, no page current, no tool, no selection; undo recording as given.
    void ClearProject(bool undoRecording);
    // The deferred texts still waiting for a single-line sheet, from the end
    // of the list back to the first placed one, get the page number and the offset.
    void OffsetPendingDeferredTexts(std::int32_t dx, std::int32_t dy, std::int32_t pageNumber);
    // The circuit-list page (step) shown past the table pages.
    std::int32_t TableStep = 0;

    // --- deferred text overlay ---

    // Draws the deferred texts, then the text elements of the floor plan the
    // call is for, directly onto the target at its own resolution: a text of
    // page point (x, y) lands on origin + scale * (x, y), rounded, in a font
    // of scale times its height. With page number -1 every queued text is
    // drawn; otherwise only those of that page number and page-kind label. A
    // label that starts with the situation-plan caption of the user's
    // language (the print pipeline's name of such a page, a space and the
    // page name) matches the texts labelled "Situatieschema" and draws the
    // floor plan of that name. The title block's texts, from its address
    // caption on, and every cover and legend text were queued on the print
    // page, 30 units lower than the page. While the selection is dragged on
    // the screen, its texts (and those of the appliances plugged into a
    // dragged socket outlet) follow the mouse, or are left out while the
    // dragged element would leave the drawing area. A floor-plan text is
    // shown as the user reads it (room names in the user's language,
    // building numbers as names, cable labels with their displayed names and
    // cable data), and its hit region is refitted to what is shown.
    void DrawTextOverlay(platform::Point origin, double scale, const std::wstring& label, std::int32_t pageNumber,
                         platform::DeviceContext& dc);
    // Appends the cable data of a cable link to its label ("from<->to", the
    // names in their displayed form): the meter cabinet's connecting cable
    // from the installation data when it goes to the meter cabinet, else the
    // cable of the protection device that the box reference after "<->"
    // names. A label that names no such device, or holds no "<->", stays.
    void AppendCableDescription(std::wstring& text);

    // Turns a text element by an angle (0 only refits its hit region to its
    // text) through the connecting operations; false when it is refused.
    // Virtual, so that a test can see the refits.
    virtual bool RotateTextElement(double angle, CQuorvantelixDraw& element, bool markChanged);

    // --- end of deferred text overlay ---

    // --- element lookup and connection chains ---
    // Every pointer these hand out is borrowed from the page lists and stays
    // valid only until the list it points into changes. A connection chain is
    // the element itself, then the elements reached upstream through
    // switched-by texts; it is cached in the element and rebuilt when a text
    // along it changed.

    // The box component, home-automation module or design module the current
    // cabinet-design page works on; null for none.
    CQuorvantelixDraw* CurrentDesignPart = nullptr;

    // The selected element of the current page (on a cabinet design its
    // current part), its chain refreshed; null when nothing is selected.
    CQuorvantelixDraw* GetSelectedElement();
    // The element with the id as far as chains reach it: situation-plan
    // accessories, switches, plugs and inverters, then box components, then
    // home-automation modules and supplies. Answered from the id index while
    // it is current, else by the walk.
    CSituatieschemaObject* FindElementById(std::int32_t id);
    // The same by walking the pages in that order: what the index must answer.
    CSituatieschemaObject* WalkForElementById(std::int32_t id);
    // The symbol with the id on the first situation plan that holds one
    // (SituatieSchemaData::GetElementById), from the id index while it is current.
    CSituatieschemaObject* FindPlanElementById(std::int32_t id);
    // The same by walking the plans: what the index must answer.
    CSituatieschemaObject* WalkForPlanElementById(std::int32_t id);
    // The element a displayed name refers to. Scope 0 situation plans, 1 boxes,
    // 2 home-automation pages, -1 boxes then home-automation pages, -2 all
    // three, other negative values home-automation pages, other positive
    // values nothing. The options go to the situation plan's search by
    // designation; the machine option also has the plans' machines build
    // their chains first.
    // Kept for the length of a paint when asked without the machine option.
    CSituatieschemaObject* FindElementByName(const std::wstring& name, std::int32_t scope, bool machinesOnly = false,
                                             std::int32_t mode = -1, bool machineOption = false,
                                             std::int32_t machineId = -1);
    // The same by walking the pages, every time.
    CSituatieschemaObject* WalkForElementByName(const std::wstring& name, std::int32_t scope, bool machinesOnly,
                                                std::int32_t mode, bool machineOption, std::int32_t machineId);
    // Whether FindElementByName answers from what the current paint kept.
    bool KeepsPaintAnswers() { return KeptPaintAnswers() != nullptr; }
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
    // Brings every chain to what RebuildAllConnectionChains would build after
    // an edit: where the element notes (model/ElementJournal.h) tell what
    // changed, only the chains that can hold or reach it are built again,
    // the id index and the index of what switches through an element are
    // told of it, and no chain holding an element that ended is left
    // standing; otherwise every chain is built anew. The page lists call it
    // after every change of their own (OnRebuildChains).
    void UpdateConnectionChains();
    // The element a chain reaches through an id token: a situation plan's
    // accessory, switch, plug or inverter, else a box component (a switching
    // component as its contact), else a home-automation module or supply.
    // Answered from the id index while it is current, else by the walk.
    CSituatieschemaObject* FindChainMember(std::int32_t id);
    // The same by walking the pages in that order: what the index must answer.
    CSituatieschemaObject* WalkForChainMember(std::int32_t id);
    // How much upkeep the chains and indexes took since the view was made:
    // what an edit that touches a few elements leaves nearly as it was.
    struct Upkeep {
        // Every chain built anew, the id index and the index of what
        // switches through an element made anew, single chains built.
        std::uint64_t allChains = 0;
        std::uint64_t idIndexes = 0;
        std::uint64_t switchedThroughIndexes = 0;
        std::uint64_t chains = 0;
        // Screen paints that drew only what differed from the picture before.
        std::uint64_t partialPaints = 0;
        // Situation-plan layers drawn again only over a deleted element.
        std::uint64_t partialLayers = 0;
    };
    const Upkeep& UpkeepSoFar() const { return upkeep_; }
    // With false every look-up walks the pages, every question what switches
    // through an element reads every chain, and a paint keeps no answer and
    // takes no short cut (every grid line drawn, the page copied for its
    // overlays): what the indexes and short cuts must give, which tests hold
    // them against.
    void UseIndexesAndShortcuts(bool use) { shortcutsUsed_ = use; }

    // --- queries on connection chains ---
    // Protection devices, supplies, socket outlets, the meter cabinet, inverters.
    static bool IsChainEnd(const CSituatieschemaObject& element);
    // Whether the walk may stop at the last entry of the element's stored chain as it stands.
    bool IsChainComplete(const CSituatieschemaObject& element);
    // The same for a chain as it stands while it is built.
    bool IsChainCompleteFor(const CSituatieschemaObject& element, std::span<CSituatieschemaObject* const> chain);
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
    // Answered from the index of what switches through an element while it
    // is current (only the elements whose chains may hold the id are read),
    // else by the walk.
    CSituatieschemaObject* FindSwitchingModule(std::int32_t id, std::wstring& text, bool firstOnly, bool namesOnly,
                                               std::int32_t& kind, std::int32_t& referenceId);
    // The same by reading every element the question lists: what the index must answer.
    CSituatieschemaObject* WalkForSwitchingModule(std::int32_t id, std::wstring& text, bool firstOnly, bool namesOnly,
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

    // --- circuit connections ---
    // The chain questions of the connecting code. Walks that lead back to an
    // element already passed (a damaged file) answer false or null.

    // Whether the element or an element on the chain ends above it carries
    // the designation; the climb never passes the meter cabinet.
    bool IsOnCircuit(const CSituatieschemaObject* element, const std::wstring& designation);
    // Whether an element reached through the module's via references carries the designation.
    bool ViaPathReachesCircuit(SELVElement& module, const std::wstring& designation);
    // The element outside the module chain at the top of the module's via references; null for none.
    CSituatieschemaObject* FindViaSource(SELVElement& module);
    // The designation of the supply or gateway feeding the element directly; empty otherwise.
    std::wstring GetDirectSupplyName(CSituatieschemaObject& element);
    // Whether the element is fed through the chain of the module that switches it.
    bool IsFedThroughSwitchingModule(CSituatieschemaObject& element);
    // 1 when the meter or transformer may serve the selected element without making a loop.
    std::int32_t OnQueryLinkCandidateAllowed(CSituatieschemaObject& candidate) override;
    // Set by the series-order dialog's window while it is open: the attribute
    // pane is then not told about meter and transformer changes.
    bool SerialOrderShown = false;

    // --- the project session: loading, asking to save and autosave ---

    // Turns the named project's folder into the open project: finishes or
    // drops an interrupted save, checks the data version (refusing newer data,
    // archiving and upgrading older data), reads every page file, numbers the
    // pages, rebuilds the chains, repairs the model and writes back the pages
    // whose reading repaired them. False, with the view empty, when the
    // project was not loaded.
    bool LoadProjectPages(const std::wstring& projectName);
    // The open's finishing of an upgrade's working copy, before the copy takes
    // the project's place: reads every page of the copy as the open reads it,
    // repairs the model for the older data and applies the cable list,
    // completes the installation file, saves the pages and writes the
    // program's data version, all in the copy. The pages it read stay in the
    // view for the open once the copy has taken the project's place, since
    // the project's files are then those it saved; they go with the next
    // ClearProject. False, after one box and with the view empty, when the
    // copy cannot become the project.
    bool FinishUpgrade(const UpgradeFinishing& copy);
    // Every floor plan, situation plan, box, SELV page and design gets its
    // index as page number; the situation plans keep theirs when their reading
    // gave them (ReadPageFiles: plansNumbered).
    void RenumberAllPages(bool plansNumbered = false);
    // The model repair after the page files were read; false when the
    // installation data could not be written. initialVersion is the data
    // version before any upgrade, cableList what the upgrade collected. Data of
    // the program's version gets only what no page file stores (link regions,
    // counters); what older data needs (parts removed, the cable type) is
    // saved by the upgrade's finish, which saves every page.
    bool RepairLoadedModel(std::int32_t initialVersion, const std::wstring& cableList);
    // With unsaved changes and a project other than "Demo": asks whether to
    // save, and saves on Yes; a save that fails asks again, so that No is
    // always the user's own choice to drop the changes.
    void AskSaveChanges();
    // Saves before the project is left: with autosave at once, else by asking;
    // a failed save falls back to asking.
    void SaveBeforeLeaving();
    // Stops the autosave timer unless a tick runs.
    void StopAutosaveTimer();
    bool IsProjectSaved() const { return ProjectSaved; }
    // True while LoadProjectPages runs: no autosave tick saves a half-loaded project.
    bool ProjectLoading = false;
    // The number of general appliances (kind 449) of the open project.
    std::int32_t GeneralApplianceCount = 0;
    // Whether the autosave timer still runs.
    bool AutosaveTimerRunning = true;

private:
    ViewConnections* connections_ = &noConnections_;
    ViewConnections noConnections_;
    // Reused by the queries that the drawing code asks per element.
    std::vector<CSituatieschemaObject*> upkeepChain_;
    // What a paint asks of the model again and again, kept from the first
    // question to the end of the paint (OnDraw): a paint adds, removes,
    // renumbers and relinks nothing (it only moves a plugged-in appliance's
    // hit region to where it is drawn), so an answer stays true while it
    // lasts. Kept only while neither generation moves (a copy of a dragged
    // appliance drawn under the pointer moves the element generation) and
    // while the indexes are used.
    struct PaintAnswers {
        // Paints under way: a paint inside a paint keeps the answers.
        std::int32_t depth = 0;
        std::uint64_t generation = 0;
        std::uint64_t linkGeneration = 0;
        // The socket outlet each appliance of a live id is plugged into (-1 none).
        std::unordered_map<std::int32_t, std::int32_t> feedingSockets;
        // The appliances of one plan by the id of the outlet they are plugged into, in the plan's order.
        const SituatieSchemaData* pluggedPlan = nullptr;
        std::unordered_map<std::int32_t, std::vector<Machine*>> pluggedByOutlet;
        // FindElementByName's answers to a name, scope, machines-only flag and
        // mode, asked without the machine option (which builds chains).
        std::map<std::tuple<std::wstring, std::int32_t, bool, std::int32_t>, CSituatieschemaObject*> named;

        void Clear() {
            feedingSockets.clear();
            pluggedPlan = nullptr;
            pluggedByOutlet.clear();
            named.clear();
        }
    };
    PaintAnswers paintAnswers_;
    // The paint's answers when they may be kept now, emptied first when a generation moved; null outside a paint.
    PaintAnswers* KeptPaintAnswers();
    // The plan's appliances that are plugged into the outlet, in the plan's
    // order, as each answers Machine::IsPluggedInto; reused storage.
    const std::vector<Machine*>& AppliancesPluggedInto(SituatieSchemaData& plan, const Plug& outlet);
    std::vector<Machine*> pluggedScratch_;
    std::vector<Machine*> pluggedHere_;

public:
    // --- attribute-pane edits, choice filters, device removal, box links, PV strings ---
    // The edits the attribute pane sends for the selected element or page:
    // each changes the element through its setters and ends by committing
    // the undo step and repainting, or by discarding the step when refused.
    // An edit for a selection of another family (or none) changes nothing
    // and answers its refusal value.
    std::int32_t OnSetRotation(std::int32_t degrees) override;
    std::int32_t OnSetBoxHeaderField(std::int32_t code, const std::wstring& text) override;
    // A module's supply; code 0 also puts any other selected element on the
    // circuit the text names (its dependants with it), or takes it off.
    std::int32_t OnSetModuleSupply(std::int32_t code, const std::wstring& text) override;
    std::int32_t OnSetApplianceConnection(std::int32_t mode, const std::wstring& text) override;
    std::int32_t OnSetAccessoryField(std::int32_t code, const std::wstring& text) override;
    std::int32_t OnSetTableCell(std::int32_t column, const std::wstring& text) override;
    std::int32_t OnSetParallelWith(std::int32_t elementId) override;
    std::int32_t OnSetAlarmField(std::int32_t code, const std::wstring& text) override;

    // The choice filters (in place, the entries that pass kept in order) and
    // the yes/no questions on connection chains.
    void OnFilterModuleSwitchChoices(std::wstring& choices) override;
    void OnFilterConnectionChoices(std::int32_t mode, std::wstring& choices) override;
    void OnFilterBoxComponentChoices(std::wstring& choices) override;
    void OnFilterFeedingDeviceChoices(std::wstring& choices) override;
    void OnFilterModuleSupplyChoices(std::wstring& choices) override;
    std::int32_t OnQueryTimeSwitchInChain(const CSituatieschemaObject& element) override;
    std::int32_t OnQueryFedByController(const CSituatieschemaObject& element) override;
    std::int32_t OnQueryChoiceExcluded(std::int32_t mode, const std::wstring& entry) override;
    std::int32_t OnQueryPushButtonOnBoxDimmer(const CSituatieschemaObject& element) override;
    std::int32_t OnQueryAllModulesSupplied() override;
    std::int32_t OnQueryToolCursor(std::int32_t bitmapId, std::int32_t& cursorBitmap) override;

    // More chain tests the filters use (IsOnCircuit and
    // IsFedThroughSwitchingModule are the circuit queries'). Virtual: the
    // connecting code may refine them; these forms read the chains as they stand.
    // Whether the module's chain reaches the designation before a power supply.
    virtual bool IsSuppliedThrough(CSituatieschemaObject& module, const std::wstring& designation);
    // The element at the end of the module's supply path (what it is connected
    // to, through other modules): a supply or box element, or null.
    virtual CSituatieschemaObject* FindModuleSupply(CSituatieschemaObject& module);
    // Whether the second element may be chosen for the first: not when the
    // first lies in the second's chain (a loop would close).
    virtual bool IsAcceptableChoice(CSituatieschemaObject& first, CSituatieschemaObject& second);

    // Removes a protection device of the current box with what hangs on it
    // (single: one device deleted, asked when ask is set; else the whole
    // page goes). False when the user said No.
    bool RemoveProtectionDevice(CProtectObject& device, bool single, bool ask);
    // Whether a symbol of a situation plan on the current floor plan is mounted on the selected wall.
    bool HasSymbolsOnSelectedWall();
    // Draws the cable links between the box blocks of the plan at the index, each once.
    void AddBoxSupplyLinks(std::int32_t planIndex);
    // Frees n positions in the current design part's row (from its column
    // when atPosition, else after it), shifting the other components right;
    // false (message 19 when asked) when the row has not enough free positions.
    bool MakeRoomInDesignRow(std::int32_t positions, bool showMessage, bool atPosition);

    // Moves a solar panel to that PV string of its inverter (empty: to none).
    void MoveSolarPanelToString(SolarPanel& panel, const std::wstring& stringNumber);
    // After a switch's kind changed: regroups it in the first chain that holds it.
    void RegroupAfterSwitchKindChange(Switch& changed);
    // Regroups the switch within the element's chain; true when the chain holds it.
    bool RegroupSwitchInChain(CSituatieschemaObject& element, CSituatieschemaObject& changed);

public:
    // --- page display and composition ---
    // Paints the current page by DrawMode: rebuilds what the mode asks, copies
    // the composition, adds the overlays on the copy, stretches it over the
    // surround and draws the deferred texts last. While print pages are
    // captured it renders into a new print bitmap instead. Never changes DrawMode.
    void OnDraw(platform::DeviceContext& dc);
    // Sets the draw mode and paints at once through the window.
    void RedrawWithMode(std::int32_t drawMode);
    // The static content of the current page in PageDC, as the draw mode asks;
    // ends with DrawCurrentPageLayer.
    void DrawPageContent();
    // PageDC copied into CompositionDC with the current page's elements over it.
    void DrawCurrentPageLayer();
    // One element of any page kind; index is its position in its list, -4 none.
    void DrawElement(CQuorvantelixDraw* element, std::int32_t index, platform::DeviceContext& dc);
    // The white page, the current floor plan's background bitmap and the grid.
    void DrawBackgroundImage(platform::DeviceContext& dc, bool drawGrid, bool allowDialog);
    void DrawFloorplanLayer(platform::DeviceContext& dc);
    void DrawSituatieSchemaLayer();
    void DrawBoxLayer();
    void DrawSELVLayer(platform::DeviceContext& dc);
    void DrawOntwerpLayer(platform::DeviceContext& dc);
    void DrawCircuitListLayer(platform::DeviceContext& dc);
    // Screen-only overlays, drawn on the paint's copy of the composition.
    void DrawFloorplanOverlay(platform::DeviceContext& dc);
    void DrawSituatieSchemaOverlay(platform::DeviceContext& dc);
    void DrawBoxOverlay(platform::DeviceContext& dc);
    void DrawOntwerpOverlay(platform::DeviceContext& dc);
    // Cuts a door, gate or window of the current floor plan into its wall.
    void DrawWallOpening(const CQuorvantelixDraw& element, platform::DeviceContext& dc);
    // The opening a fitting cuts into a round wall: the wall's band (half-width
    // 15) within the quadrilateral from the fitting's line 2r away from the arc
    // centre and 15 towards it (the other way round when that holds the centre).
    static platform::Region RoundWallOpeningRegion(const CQuorvantelixDraw& element, const Wall& wall);
    // The floor plan's feedback before the selection frames: the round wall's
    // arc or chord, the dragged element where it may go (a building block only
    // where CanPlaceBlock lets it), the rubber band, a wall tool's line with its
    // length, the lifted wall (MovePending), the moved wall end (WallEndRedraw)
    // and the polyline being drawn.
    void DrawFloorplanFeedback(platform::DeviceContext& dc);
    // The calibrated length of the line being drawn, 20 above its end (polylineMode:
    // from the polyline's last point, written there).
    void DrawLengthLabel(bool polylineMode, platform::DeviceContext& dc);
    // Set by the wall move: a wall is lifted / one of its ends is being moved.
    bool MovePending = false;
    bool WallEndRedraw = false;
    // The wall-area routines on PageDC for the current floor plan: the walls
    // around the selected wall redrawn (straight or round), or around
    // PendingWall (the selected wall when there is one) with the background first.
    void RefreshStraightWallArea();
    void RefreshRoundWallArea();
    void DrawStraightWallSelection();
    void DrawWallSelection();
    // PendingWall on no page, straight, both points (0, 0).
    void ClearPendingWall();
    // The background bitmap of the current floor plan, or nothing.
    std::optional<platform::Path> CurrentBackgroundPath() const;
    // The start page shown while nothing is current. This base draws and hits
    // nothing (a test's blank page); the view shows the program's start page.
    struct StartPage {
        virtual ~StartPage() = default;
        // Whether Draw starts by filling the whole page it is given, so that
        // nothing drawn on the page before it shows.
        virtual bool CoversPage() const { return false; }
        virtual void Draw(const platform::Rect& page, const platform::Rect& frame, platform::DeviceContext& dc) {
            (void)page;
            (void)frame;
            (void)dc;
        }
        virtual platform::Rect HitTest(platform::Point point, const platform::Rect& page, const platform::Rect& frame) {
            (void)point;
            (void)page;
            (void)frame;
            return {};
        }
        // Carries out the entry under a released point and gives the view's
        // next draw mode (-1, a plain redraw, when no entry lies there).
        virtual std::int32_t ExecuteEntryAt(platform::Point point, const platform::Rect& page,
                                            const platform::Rect& frame) {
            (void)point;
            (void)page;
            (void)frame;
            return -1;
        }
    };
    StartPage* Home = &noStartPage_;
    // The start page of the program, drawn with its pictures through the given context.
    static std::unique_ptr<StartPage> MakeStartPage(platform::DeviceContext& pictures);
    // A box device's link to what feeds it (a line within the box, else an
    // arrow with the feeding designation or the meter cabinet) and the arrow
    // of the circuits it feeds in other boxes.
    void DrawProtectionDeviceLinks(CProtectObject& device, const BoxData& box, platform::DeviceContext& dc);
    // The line from an external component to the element feeding it, dashed through intermediates.
    void DrawExternalComponentLink(ExternalElement& component, platform::DeviceContext& dc);
    // A home-automation module's line to its feed on the page, else an arrow with its designation.
    void DrawSelvModuleLink(SELVElement& module, const SELVData& page, platform::DeviceContext& dc);
    // A home-automation supply's arrow with the device (or meter cabinet) feeding it.
    void DrawSelvSupplyLink(ExternalElement& supply, platform::DeviceContext& dc);
    // One switch per linked group, placed accessories and placed solar panels.
    static bool IsShownOnSituationPlan(const CQuorvantelixDraw& element);
    // The element at the slot of the cabinet design: box pages first, then
    // home-automation pages, then the design's own modules.
    CQuorvantelixDraw* FindDesignModuleAt(std::int32_t row, std::int32_t position, std::int32_t designIndex);
    // The circuit list shown: its rows, the page of 26 rows shown, the pages,
    // the name column (after drawing the absolute x of the divider), the rows on the page.
    std::vector<CProtectObject*> CircuitListItems;
    std::int32_t CircuitListPage = 0;
    std::int32_t CircuitListPageCount = 0;
    std::int32_t CircuitListTextLeft = 0;
    std::int32_t CircuitListRowCount = 0;
    // --- end of page display and composition ---

public:
    // --- printing: title block, cover, legend, print pipeline, preview, label and circuit-list sheets ---

    // The printer as the print pipeline reads it, in printer pixels: the whole
    // paper, the printable page, where the paper starts before the printable
    // page, and the printable width in millimetres; its name, and whether the
    // job goes to a file.
    struct PrinterMetrics {
        std::int32_t physicalWidth = 0;
        std::int32_t physicalHeight = 0;
        std::int32_t horzRes = 0;
        std::int32_t vertRes = 0;
        std::int32_t physicalOffsetX = 0;
        std::int32_t physicalOffsetY = 0;
        double horzSizeMm = 0.0;
        std::wstring deviceName;
        bool printToFile = false;
    };
    // One print job's page range, whether it goes on, and the name it is known
    // by (the open project's, when the print command starts it).
    struct PrintJobInfo {
        std::int32_t maxPage = 0;
        bool continuePrinting = true;
        std::wstring jobName;
    };
    // What the pipeline asks of the printing skin: the printer dialog (false
    // when the user cancelled it) and the printing of the job's pages, which
    // calls OnBeginPrinting and then OnPrint for each page. This base has no
    // printer: its dialog is always cancelled.
    class PrintHost {
    public:
        virtual ~PrintHost() = default;
        virtual bool DoPreparePrinting(PrintJobInfo& info) {
            (void)info;
            return false;
        }
        virtual void PrintPages(CQuorvantelixView& view, PrintJobInfo& info) {
            (void)view;
            (void)info;
        }
    };
    // Borrowed; the canvas installs the toolkit's, null puts back the one without a printer.
    void SetPrintHost(PrintHost* host) { printHost_ = host != nullptr ? host : &noPrintHost_; }

    // The print command: the page list (document mode), the printer dialog,
    // the pages, and the clean-up on every way out.
    void RunPrintCommand();
    // Chooses the orientation, builds the page list (document mode) and shows
    // the printer dialog; false (everything freed) when there is nothing to
    // print or the user cancelled.
    bool OnPreparePrinting(PrintJobInfo& info);
    // Renders the pages of the document and lets the user order them: the
    // captures, the print order, the queue, then designs, legend and cover.
    bool PreparePrintPageList();
    // Sheet modes: renders the sheets for the printer and lets the user confirm them.
    void OnBeginPrinting(const PrinterMetrics& printer, PrintJobInfo& info);
    // Prints page (1-based) of the queue onto the printer's context.
    void OnPrint(const PrinterMetrics& printer, std::int32_t page, platform::DeviceContext& dc);
    // Frees every print bitmap once, empties the lists and shows the current page again.
    void OnEndPrinting();
    // The whole preview: the same pages and numbers as printing, drawn into
    // the bitmaps; "Print" there runs the print command afterwards.
    void ShowPrintPreview();
    // The page number whose texts belong to queue entry index: -5 the cover,
    // -6 the legend, a cable-route plan its floor-plan index, any other page
    // its place among the queued pages of its kind.
    std::int32_t PrintOverlayNumber(std::size_t index) const;
    // Queues the "n/count" page number of queue entry index (0-based) on the
    // page's overlay number and label; nothing for the cover.
    void QueuePrintPageNumber(std::size_t index, std::int32_t overlayNumber, platform::DeviceContext& dc);
    // Where and how large a document page is printed: position and size in
    // printer pixels and the scale from page units.
    struct PrintPlacement {
        platform::Rect target;
        double scale = 1.0;
    };
    PrintPlacement PlacePrintedPage(const PrinterMetrics& printer) const;
    // The sheet of the sheet modes in printer pixels, and where it is printed.
    static platform::Rect PrintSheetRect(const PrinterMetrics& printer);
    static platform::Point PrintSheetOrigin(const PrinterMetrics& printer);
    static bool IsPdfPrinter(const PrinterMetrics& printer);

    // The frame, header strip and title block of a print page; the texts are
    // queued under the page number.
    void DrawTitleBlock(std::int32_t pageNumber, platform::DeviceContext& dc);
    // The cover page and one line of its table of contents.
    void DrawCoverPage(platform::DeviceContext& dc);
    void AddCoverContentsLine(const std::wstring& name, const std::wstring& firstPage, std::int32_t lastPage,
                              std::int32_t height, std::int32_t y, platform::DeviceContext& dc);
    // The legend page and one of its rows (bitmapId -1: a heading); x and y run on.
    void DrawLegendPage(platform::DeviceContext& dc);
    void AddLegendEntry(std::int32_t bitmapId, std::int32_t& x, std::int32_t& y, const std::wstring& text,
                        platform::DeviceContext& dc);

    // The label sheets of the current cabinet design and the circuit-list
    // sheets of the current table page; true when the user confirmed them.
    bool RenderOntwerpPagesForPrint(double pixelsPerMm, const platform::Rect& sheet, bool pdfPrinter);
    bool ShowTablePrintPreview(const platform::Rect& sheet, bool pdfPrinter);
    // A new white sheet of the sheet's size at the end of the queue (owned by PrintBitmaps).
    platform::Bitmap& AppendPrintSheet(const platform::Rect& sheet);
    // --- end of printing ---

    // --- label and circuit-list export ---
    // ID_PRINTLABELS: the labels of the modules on the current cabinet design,
    // to the printer or to "<project>_LabelExport.csv" in a chosen folder.
    void ExportLabels();
    // ID_POPRINT: the current circuit list (`listName`: "Ontwerp" or
    // "Verdeelkast" in the user-interface language, "_", the page's name), to
    // the printer or to a CSV file whose path comes back in `csvPath`.
    void ExportCircuitList(const std::wstring& listName, std::wstring& csvPath);
    // ID_POCLEAR (true: empty texts) and ID_PORESET (false: the generated
    // text): every circuit-list item's description, as one undo step.
    void ClearCircuitListTexts(bool clear);
    // Hands a written CSV file to its program; empty: the desktop's default one.
    std::function<void(const platform::Path&)> OpenExportedFile;
    // The element placed at a slot of a design (box pages, then
    // home-automation pages; null when none).
    CQuorvantelixDraw* FindDesignElementAt(std::int32_t row, std::int32_t position, std::int32_t designIndex);
    // --- end of label and circuit-list export ---

    // --- background import and the printed circuit list ---
    // Lets the user pick a picture or PDF for the current floor plan's missing
    // background and makes the bitmap at the target through the PDF page
    // chooser and the background editor. True when the bitmap is there; the
    // target is removed on every other end.
    bool ImportBackground(const platform::Path& target);
    // The import asked for by a paint, run once that paint is over: the
    // plan's background is switched off when no bitmap came of it, and the
    // page is drawn again. Nothing when the request no longer holds (another
    // page is shown, or the bitmap is there).
    void RunRequestedBackgroundImport();
    // A PDF by its file name's extension, in any case, or by its first bytes "%PDF-".
    static bool IsPdfFile(const platform::Path& file);
    // A copy of the chosen file under a name of its own in the projects
    // folder, with the file name's extension; nothing when it cannot be made.
    static std::optional<platform::Path> CopyToTemporaryBackground(const platform::Path& chosen);
    // The cut line of the printed labels, in light grey: dashed from x + 50 to
    // right at y, with the scissors at x.
    void DrawCutLine(std::int32_t x, std::int32_t right, platform::DeviceContext& dc, std::int32_t y);
    // The circuit list at print scale into print sheets of the given size: the
    // first sheet is the bitmap selected into dc; every further one is
    // appended to PrintQueue and drawn into.
    void RenderCircuitListForPrint(const platform::Rect& sheet, platform::DeviceContext& dc);
    // Draws the queued texts (when asked) and the list's divider and frame down to y.
    void CloseCircuitListPrintPage(const platform::Rect& sheet, std::int32_t y, bool flushTexts,
                                   platform::DeviceContext& dc);
    // Whether the slot (column, row) of the current cabinet design can take
    // the current design part (one position for a free module), no other
    // element of that design covering any of its positions.
    bool IsDesignSlotFree(platform::Point slot);
    // The band of the block diagram a box block is dragged within: the floor
    // of its box page (of the meter box for "Tellerkast") among the floors of
    // the plan's building; nothing when the block names no box.
    std::optional<platform::Rect> BoxBlockFloorBand(const FloorplanData& plan, const Obstruction& block);
    // After the single-line diagram is generated: when sheet 0 is not as high
    // as the page, the positions every page recorded on the sheets and the
    // diagram's queued texts are scaled by page size / sheet size, so clicks
    // on the page find them.
    void ScaleDiagramPositionsToSheet();
    void ScaleDiagramPositions(double fx, double fy);
    // --- end of background import and the printed circuit list ---

    // --- view message frame, pane sync and chain queries ---
    // How every edit of the view ends: the undo step is committed, the
    // project counts as changed, the page is drawn again in that mode and,
    // when asked, the panes show the new state.
    void FinishEdit(std::int32_t drawMode, bool syncPanes);
    // A refused edit: the step being built is dropped, nothing else changes.
    // Answers the refusal value it is given.
    std::int32_t AbandonEdit(std::int32_t result);
    // Records a copy of the element, of its own family, in the undo step
    // being built; the contact of a box component records its component.
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override;

    // The circuit and connection queries. None records undo, commits,
    // repaints or touches ProjectSaved; lists are appended in page and element order.
    void OnBuildConnectedElementsText(std::wstring& designation) override;
    void OnListFedThrough(std::int32_t elementId, std::wstring& circuits) override;
    // 0x69: the kWh meters ("kWh Teller") of the first situation page linked to
    // the linked name of entry 0, which the answer replaces.
    std::int32_t OnListKwhMetersOfLink(std::vector<CQuorvantelixDraw*>& elements) override;
    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override;
    std::int32_t OnQueryJunctionBoxUsed(const std::wstring& token) override;
    void OnListInverterBatteries(std::int32_t inverterId, std::vector<Alarm*>& batteries) override;
    void OnListInverterPanels(std::int32_t inverterId, std::vector<SolarPanel*>& panels) override;
    void OnListDirectlySwitched(std::int32_t elementId, std::vector<CSituatieschemaObject*>& switches) override;
    std::int32_t OnQueryCanBeControlled(std::int32_t elementId) override;
    // The series-order and switching-chain queries.
    void OnResolveJunctionPath(std::vector<CSituatieschemaObject*>& elements) override;
    std::int32_t OnRefreshSeriesOrderElement() override;
    std::int32_t OnQueryThermostatControlled(const std::wstring& designation) override;
    std::int32_t OnDescribeSwitchingDevices(std::int32_t stringNumber, std::wstring& summary) override;
    std::int32_t OnQueryPushButtonLabelWidth(std::int32_t elementId) override;
    // The home-automation supply queries.
    std::int32_t OnQuerySwitchingVoltage(std::int32_t elementId) override;
    std::int32_t OnQueryDirectSupply(std::int32_t elementId, std::wstring& text) override;
    void OnQueryModuleSupplyName(std::wstring& channelName) override;
    std::int32_t OnQueryModuleConnected() override;
    // Fills one category field of the switching summary with the entry: its
    // label (kinds 813, 641, 798-800) or its displayed designation with the
    // label in brackets (a box component's contact: the component's label); a
    // field already filled becomes "Meerdere".
    void AddToSwitchingField(const CSituatieschemaObject& entry, std::wstring& field);
    // The situation plans the list queries cover: none when the only one is
    // the accessory holding page.
    bool HasRealSituationPages() const;

    // What the main window's commands and their update handlers ask.
    // Whether circuit-list entry i (designs first, then boxes) lists a
    // connected circuit breaker or fuse.
    bool HasCircuitsForListItem(std::int32_t entry);
    // The building of the box page of that name, or of the meter cabinet
    // ("Tellerkast"): as stored (raw) or as the building's name; empty for none.
    std::wstring GetBoxBuilding(bool raw, const std::wstring& boxName);
    // Whether floor plan [planIndex] holds a block of the type with the label
    // (for a building block, the label is the building's name).
    bool FloorplanHasBlock(const std::wstring& label, std::int32_t blockType, std::int32_t planIndex);
    // Selects the unconnected elements of the current page (empty name) or
    // of the box, home-automation or situation page of that name.
    void SelectUnconnectedElements(const std::wstring& pageName);
    // After the installation data changed: the boxes' phases cleared when
    // asked and their building and floor checked, the meter cabinet's block
    // put on the plans of its building that lack it, and every box block of a
    // block diagram that left the band of its box's floor (also the meter
    // cabinet's) moved back into it.
    void RefreshPlansFromInstallationData(bool clearPhases);
    // --- end of view message frame, pane sync and chain queries ---

    // --- mouse editing on every page kind, box links, module supply and deleting ---
    // The release handlers of the left button, one per page kind: each reads
    // PressPoint and CurrentPoint (snapped page points) and answers whether
    // the gesture changed something. One gesture is one undo step.
    virtual bool OnLButtonUpFloorplan();
    virtual bool OnLButtonUpBox();
    virtual bool OnLButtonUpSELV();
    // commit false leaves the undo step open; showMessages false keeps the row check silent.
    virtual bool OnLButtonUpDesign(bool commit, bool showMessages);
    virtual bool OnLButtonUpSituationPlan();
    // Moves the element by release - press (a plugged appliance: under the
    // release point) and settles it on its wall, inside the page frame; false
    // when an outlet's socket row would leave the drawing area (it is put
    // back). Page index -1: the current situation plan.
    virtual bool MoveElementToTarget(CQuorvantelixDraw& element, std::int32_t pageIndex);
    // The left button moved more than 5 units while held: the release ends a drag.
    bool Dragging = false;
    // Ends the active tool: no tool, the arrow cursor; redraw repaints.
    virtual void FinishDrawingTool(bool redraw);

    // A tool cursor's pictures, which the canvas turns into the cursor: a mask
    // (white where transparent) and a colour image of the bitmap's size.
    struct CursorImage {
        platform::Bitmap mask;
        platform::Bitmap colour;
        platform::Point hotSpot;
    };
    // Pure white pixels of the bitmap become transparent; the hot spot is (0, 0).
    static CursorImage MakeCursorImage(const platform::Bitmap& bitmap);
    // Snaps a wall-bound element onto the current floor plan's wall it lies on (pick: by its region).
    void AlignElementToWall(CQuorvantelixDraw& element, bool pick);
    // After a move: snapped to its wall (unless a wall move is pending), kept inside the page frame.
    void SettleMovedElement(CQuorvantelixDraw& element);
    // Takes the members of the switching type out of the element's chain.
    void ReplaceChainMembersOfType(CSituatieschemaObject& element, const std::wstring& type);
    // The point the last placement or settle refers to.
    platform::Point ReferencePoint;

    // Deletes the element (at that index of its kind's list on the current
    // page, with that type code), or every member of the multi-selection
    // when the element is null, and repairs what pointed at it. One command
    // is one undo step, committed by the outermost call only.
    void DeleteElement(CQuorvantelixDraw* element, std::int32_t index, std::int32_t type);
    // General appliance number n goes away: the counter and the higher numbers go down by one.
    void RenumberGeneralAppliances(std::int32_t number);
    // Takes a junction box's id token out of every junction path of the project.
    void RemoveJunctionBoxFromPaths(const std::wstring& token);
    // A switch with two or more linked ids takes into the multi-selection
    // every switch of the current situation plan with the same id list.
    void AddLinkedSwitchesToSelection(CQuorvantelixDraw& element);
    // True at rest; false while the members of a multi-selection are deleted one by one.
    bool MultiSelectionProcessing = true;
    // The answer to the question about symbols on a deleted wall, kept for one deletion command.
    enum class WallAnswer { None, Yes, No };
    WallAnswer WallQuestionAnswer = WallAnswer::None;

    // The installation period every connected protection device shares; empty when they differ or none has one.
    std::wstring GetCommonInstallationPeriod();
    // One solar-panel edit of the attribute pane: 0 inverter, 1 string,
    // 2 width, 3 length (metres), 4 angle (whole degrees).
    void AssignSolarPanelToInverter(SolarPanel& panel, std::int32_t field, const std::wstring& text);

    // Ctrl-click on a member of the multi-selection: a light point of a
    // circuit takes the other light points of that circuit out with it.
    void RemoveFromMultiSelection(CQuorvantelixDraw& element);
    // The index of the first element with the id; -1 when none.
    static std::int32_t FindIdInList(const std::vector<CQuorvantelixDraw*>& list, std::int32_t id);
    // Whether the context menu offers "Kopiëren" / "Aanpassen" for the selection.
    bool IsCopyableSelectionType() const;
    bool CanAdjustSelection();
    // Takes along the fittings and situation-plan symbols that lay on the
    // wall's former state (MoveOriginWall) to the wall at the index; keep:
    // they stay where they are. Reports those that could not follow.
    void MoveElementsWithWall(std::int32_t wallIndex, bool keepPositions);
    void MoveElementWithWall(CQuorvantelixDraw& element, std::int32_t pageIndex, bool keepPosition, const Wall& newWall,
                             std::int32_t& failed, std::int32_t& off, bool turnBack);
    // The cable link whose copy ToolPolyline holds while it is edited; -1 none.
    std::int32_t EditedLinkIndex = -1;
    // A new box switch's label: the highest next number of its kind over
    // every box page (at least 1), "SCK", "MSC" or "DIS" in front for 641,
    // 800 and 813.
    std::wstring NumberNewBoxSwitch(Switch& boxSwitch);
    // Whether the element, `width` slots wide at its design row and column,
    // fits in its row of the current design; the other components there are
    // shifted right to make room. excludeItself: the element's own slots are
    // not counted as taken. False (message 19 when asked) when it does not fit.
    bool CheckDesignRowSpace(CQuorvantelixDraw& element, std::int32_t width, bool showMessages, bool excludeItself);
    // A row of the current design is being moved (the move command armed it):
    // the next release drops row DesignContextRow where it points.
    bool IsDesignRowDrag() const;
    // --- end of mouse editing on every page kind ---

    // --- mouse input, context menu, move, copy and paste, undo apply ---
    // The left button, the mouse moves and the right button as the canvas
    // hands them on, in client pixels, with the modifier keys of the event
    // (Ctrl is kept in CtrlDown). The work of a click on each page kind is
    // done by the release handlers below.
    void OnLButtonDown(InputModifiers modifiers, platform::Point client);
    void OnLButtonUp(InputModifiers modifiers, platform::Point client);
    // leftHeld: the left button is down during the move.
    void OnMouseMoveTo(bool leftHeld, InputModifiers modifiers, platform::Point client);
    void OnRButtonUp(InputModifiers modifiers, platform::Point client);
    // The wheel at a client point: zoom with Ctrl, else scroll or page. Always true.
    bool OnMouseWheelAt(std::int32_t delta, InputModifiers modifiers, platform::Point client);
    // Whether the window keeps the tool cursor (a tool is active).
    bool OnSetCursor() const { return ToolCode != -100; }
    // A client point snapped to the 5-unit grid of the page.
    platform::Point SnapToPage(platform::Point client) const;

    // Readies a new element made by a click before it is added: its kind,
    // type name, page, points and length, its bitmap or text fit, its wall.
    // False when it lies outside the drawing area or a text cannot be fitted.
    bool PrepareNewSymbol(CQuorvantelixDraw& element, const std::wstring& typeName);

    // The positioning pad's shifts of the current floor plan and the
    // situation plans on it: direction 1 or -1, step in page units (-1 the
    // default step of 5 with commit and redraw, -1000 moves nothing). 1 when
    // the content reaches (or already touches) the bounds that way.
    std::int32_t OnShiftVertically(std::int32_t direction, std::int32_t step) override;
    std::int32_t OnShiftHorizontally(std::int32_t direction, std::int32_t step) override;
    // Centres the content on the page; redraws unless noRedraw. Answers 1.
    std::int32_t OnCentrePlan(std::int32_t noRedraw) override;

    // The page point of the last right-button release.
    platform::Point ContextPoint;
    // The move command was given (the next click places what was lifted);
    // the cursor goes back to ContextPoint at the next mouse move.
    bool MoveCursorWarp = false;
    // The cursor bitmap of the active tool (-1 the arrow); the skin makes the
    // cursor from it with white transparent, and warps the pointer when asked.
    std::int32_t ToolCursorBitmap = -1;

    // The context menu: one flag per item the right-click enables.
    struct ContextFlags {
        bool remove = false;
        bool copy = false;
        bool adjust = false;
        bool colour = false;
        bool move = false;
        bool autoComplete = false;
        bool showComponent = false;
    };
    ContextFlags ContextMenuFlags;
    // On a cabinet design without current part: the design row under the right-click; -1 otherwise.
    std::int32_t DesignContextRow = -1;
    // One item of the context menu as the view decides it.
    struct ContextMenuEntry {
        std::int32_t commandId;
        std::wstring caption;
        bool enabled;
    };
    // The items of the context menu shown on the current page, in menu order,
    // with their captions in the user's language and whether they are enabled.
    std::vector<ContextMenuEntry> OnContextMenu();
    // The update handlers of the menu's items.
    bool OnUpdateCopy() const { return ContextMenuFlags.copy; }
    bool OnUpdateAdjust() const { return ContextMenuFlags.adjust; }
    bool OnUpdateColour() const { return ContextMenuFlags.colour; }
    bool OnUpdateAutoComplete() const { return ContextMenuFlags.autoComplete; }
    bool OnUpdateAddFavorite() const;
    // The commands of the menu the view handles itself.
    void OnMoveCommand();
    void OnPasteCommand();
    void OnShowComponentCommand();
    // Runs a command of the context menu; false for one the view does not handle here.
    bool OnContextCommand(std::int32_t commandId);
    // Adds the element's other parts (linked switches, module channels) to the multi-selection.
    void SelectLinkedParts(CQuorvantelixDraw& element);

    // Applies an undo step to the pages, inverting every entry's action.
    void OnApplyUndoStep(AtomicUndo& step) override;

    // --- mouse gestures the release handlers leave to the mouse input ---
    // Selects what lies under CurrentPoint on the current page.
    virtual void SelectElementAtPoint();
    // Ends the tool as cancelled, clears both drag flags, repaints, no press point.
    virtual void CancelGesture();
    // The tool cursor from a symbol bitmap id (-1 the arrow); the canvas makes it.
    void CreateCursorFromBitmap(std::int32_t bitmapId) { ToolCursorBitmap = bitmapId; }
    // --- end of mouse gestures ---

    // The move flags of a press: moved more than 5 units from PressPoint, and with the left button held.
    static bool DragMoved;

    // --- single-line diagram ---
    // When a single-line sheet is current and none exists: the chains rebuilt,
    // the sheets generated (framed unless printing), and the diagram positions
    // and texts scaled to the page when the sheets were made at another size.
    void EnsureDiagramSheets();
    // The sheets a paint found missing, generated once that paint is over
    // (the generation's messages never open inside it), then drawn.
    void GenerateRequestedDiagram();
    // A click on the current sheet, in page units (the filed positions were
    // scaled to the page): the component drawn there is selected on its page;
    // false when nothing was hit.
    bool SelectDiagramComponentAt(platform::Point sheetPoint);
    // --- end of single-line diagram ---

    // --- choice lists, label queries and the parts list ---
    // The project's parts list from every box, home-automation page and
    // situation plan (replaces partsList), and the menu names of the pages that
    // hold unconnected components, each followed by ';' (appended).
    void BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose);
    std::int32_t OnBuildPartsListText(std::int32_t includeLoose, std::wstring& partsList) override;
    std::int32_t OnQueryDesignLayout(std::wstring& designName) override;
    std::int32_t OnQuerySwitchingDeviceRating(std::wstring& designation) override;
    // The attribute pane's option lists and the switch page's two eligibility
    // questions. Queries: no undo, no commit, no redraw. 0x18 and 0x88 append
    // to the text, 0x7f appends unless the text holds "*", the others replace it.
    std::int32_t OnQueryShutterSwitchAllowed() override;
    std::int32_t OnQueryThermostatAllowed() override;
    void OnQueryJunctionBoxes(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListSwitchedByChoices(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListLightPointChoices(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListPlugAndMachineChoices(std::int32_t mode, std::wstring& text) override;
    void OnQueryFeedingElements(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListFedProtectionDevices(std::int32_t flag, std::wstring& text) override;
    std::int32_t OnListProtectionDeviceChoices(std::int32_t mode, std::wstring& list) override;
    std::int32_t OnListBoxSwitchChoices(std::int32_t kind, std::wstring& text) override;
    std::int32_t OnListParallelSwitchChoices(std::int32_t mode, std::wstring& text) override;
    void OnQueryModulesOfKind(std::int32_t kind, std::wstring& text) override;
    std::int32_t OnListDesignComponentChoices(std::int32_t category, std::wstring& list) override;
    std::int32_t OnListModuleParallelTexts(std::int32_t flag, std::wstring& text) override;
    std::int32_t OnListAccessoryChoices(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListOmvormerChoices(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListMachineChoices(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnListPvStringChoices(std::int32_t mode, std::wstring& list) override;
    void OnQueryKwhMeters(std::int32_t mode, std::wstring& text) override;
    void OnQueryTransformers(std::int32_t mode, std::wstring& text) override;
    // Appends the protection devices fed through the external component, not
    // only those whose chain ends at it (every box's; the flag as the boxes' lists take it).
    void ListDevicesFedByExternal(std::int32_t flag, CSituatieschemaObject& component, std::wstring& text);
    // The label and name queries.
    std::int32_t OnQueryBoxId(std::wstring& boxPageName) override;
    void OnQueryCommonLabel(std::int32_t code, std::wstring& names) override;
    void OnQueryLabelByName(std::int32_t pageKinds, std::wstring& name) override;
    std::int32_t OnQueryModulePartsLabel(std::wstring& text) override;
    std::int32_t OnQueryTableColumnHelp(std::int32_t column, std::wstring& text) override;
    void OnRefreshInverterCopy(Omvormer& inverter) override;
    // --- end of choice lists, label queries and the parts list ---

    // --- adding, deleting, moving and renaming pages; plan scale; protection-device edits ---
    // Each add appends a page of its kind and has it read (or make) its file;
    // false, with the list and the folder as before, when that fails. A box
    // page takes the next free letter as its Id.
    bool AddBoxPage(const std::wstring& pageName, const std::wstring& projectName);
    // The first of "ABCDEFGHIJKLMNO" that no box's Id takes (as a substring); empty when none is left.
    std::wstring NextFreeBoxLetter() const;
    // Plan kind 0 floor plan, 1 cable route, 2 block diagram (filled with the
    // boxes of its building); renewIds: the plan file is a copy, its ids are renewed.
    bool AddFloorplanPage(const std::wstring& pageName, const std::wstring& projectName, std::int32_t planKind,
                          bool renewIds);
    // temporary: the page made is the "AccessoryTemp" page. The first real
    // page takes over the unplaced accessories of that page.
    bool AddSituatieSchemaPage(const std::wstring& pageName, bool copied, bool temporary);
    bool AddSELVPage(const std::wstring& pageName, const std::wstring& projectName);
    bool AddOntwerpPage(const std::wstring& pageName, const CabinetLayout& layout);
    bool AddTablePage(const std::wstring& pageName, const std::wstring& projectName, std::int32_t state);
    // Each deletes a page with its file and what refers to it, then clears the
    // undo history and saves all pages.
    void DeleteBoxPage(const std::wstring& pageName);
    void DeleteFloorplanPage(const std::wstring& pageName, std::int32_t index);
    void DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& pageName);
    void DeleteSELVPage(const std::wstring& pageName);
    void DeleteOntwerpPage(const std::wstring& pageName);
    void DeleteTablePage(const std::wstring& pageName);
    // Each moves the page at source (-1: the last) to target, renumbers, clears
    // the undo history and selects it; the answer is the zoom percent.
    std::int32_t MoveBoxPage(std::int32_t target, std::int32_t source);
    std::int32_t MoveFloorplanPage(std::int32_t target, std::int32_t source);
    std::int32_t MoveOntwerpPage(std::int32_t target, std::int32_t source);
    std::int32_t MoveSELVPage(std::int32_t target, std::int32_t source);
    void MoveTablePage(std::int32_t target, std::int32_t source);
    // Keeps the unplaced accessories on the first page and saves; -1 when not selected.
    std::int32_t MoveSituatieSchemaPage(std::int32_t floorplanIndex, std::int32_t target, std::int32_t source,
                                        bool select);
    // The situation pages; 0 when only the "AccessoryTemp" page is there.
    std::int32_t CountSituatieSchemaPages() const;
    // Each renames the current page of its kind (the situation page of that
    // index) and every reference to its name, saves and clears the undo
    // history. A name the file system refuses, or one another file holds,
    // changes nothing.
    void RenameBoxPage(const std::wstring& newName);
    void RenameFloorplanPage(const std::wstring& newName);
    void RenameSituatieSchemaPage(const std::wstring& newName, std::int32_t index);
    void RenameSELVPage(const std::wstring& newName);
    void RenameOntwerpPage(const std::wstring& newName);
    void RenameTablePage(const std::wstring& newName);

    // The current floor plan's scale (-1 not calibrated; -1 without a plan) and kind (-1 none).
    double GetCurrentFloorplanScale();
    std::int32_t GetCurrentFloorplanKind();
    // Stores the scale in the current floor plan and saves all pages.
    void SetCurrentFloorplanScale(double scale);
    // Scales the current floor plan and its situation plans (-1: only
    // redraws); false, everything as it was, when something would leave the drawing field.
    bool ApplyCalibration(double factor);
    // Resizes the symbols of every situation plan (percent / 100) and stores
    // "Formaat"; false, everything as it was, when something would not fit.
    bool ApplySymbolSize(double fraction);
    bool ToggleHorizontalVerticalOnly();
    // Flips the current floor plan's background; an existing bitmap is kept
    // only when the user wants it.
    void ToggleBackground();
    bool IsBackgroundShown();

    // The attribute pane's edits of protection devices and box components.
    std::int32_t OnSetProtectionAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetOtherComponentAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetUpstreamElement(std::wstring& text) override;
    // Renames the selected protection device (commits and re-syncs the panes).
    void OnRenameProtectionDevice(const std::wstring& newName) override;
    // The rename itself; outer: the call that commits and re-syncs, nested calls shift letters.
    void RenameProtectionDevice(const std::wstring& newName, bool outer);
    // --- end of adding, deleting, moving and renaming pages ---

    // --- context commands, keys, socket-outlet, appliance, text, mirror and light-point edits ---
    // The right-click menu's commands the view runs itself.
    bool OnUpdateDelete() const { return ContextMenuFlags.remove; }
    bool OnUpdatePaste() const { return PasteAvailable; }
    bool OnUpdateMove() const { return ContextMenuFlags.move; }
    bool OnUpdateShowComponent() const { return ContextMenuFlags.showComponent; }
    void OnDelete();
    // Fills the copy buffer of the selection's family (box device, alarm or
    // solar panel); no undo step, the saved flag unchanged.
    void OnCopy();
    void OnAddFavorite();
    // Lifts the selected wall to be drawn again from its end farther from the click.
    void OnRedrawWall();
    void OnEditSeriesOrder() override;
    void OnChooseColour();
    // Places the unplaced breakers that follow the current design part, in one undo step.
    void OnAutoComplete();
    // Whether the selection is a protection device, an alarm kind or a solar panel.
    bool IsCopyableSelection() const;

    // The keys (OnKeyDown and OnKeyUp above) act on each key-down, auto-repeat
    // included. Ctrl pressed or released: while a wall or line is drawn on a
    // floor plan the mouse-move feedback runs again at the client point.
    void OnControlKeyChanged(bool down, platform::Point client);

    // The attribute pane's edits of socket outlets, appliances, telecom
    // outlets, text elements and any element's mirror flag.
    std::int32_t OnTogglePlugFlag(std::int32_t code) override;
    std::int32_t OnSetPlugAttribute(std::int32_t code, std::wstring& text) override;
    void OnRepositionPlugAppliances(Plug& outlet) override;
    std::int32_t OnSetApplianceAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetTelecomAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetText(std::wstring& text) override;
    std::int32_t OnSetTextSize(std::int32_t size) override;
    std::int32_t OnToggleMirror() override;
    // The number of appliances of the type name on the selected socket outlet.
    std::int32_t OnSetPlugApplianceCount(std::int32_t count, std::wstring& text) override;
    // Appends the junction box's id token to the junction path of the element with the id.
    std::int32_t OnAddJunctionBox(std::int32_t elementId, const std::wstring& label) override;

    // The light-point edits: attributes and links (0, negative codes, or a
    // link code), the built-in switch of a connection point, the shared
    // circuit, and the circuit of a multi-selection.
    std::int32_t OnEditLightPointChain(std::int32_t code, const std::wstring& text) override;
    std::int32_t OnToggleConnectionPointSwitch() override;
    std::int32_t OnSetSharedCircuit(std::int32_t mode, std::wstring& text) override;
    std::int32_t OnSetSelectionCircuit(std::wstring& text) override;
    // --- end of context commands, keys and element edits ---

    // --- symbol, switch, module, inverter, design and wall edits ---
    // The attribute pane's edits of the selected symbol, switch, module part,
    // inverter or solar panels, and of the current cabinet design, wall or
    // fixed construction. Each is one undo step; a refusal discards the step.
    std::int32_t OnEditSupplyChain(std::int32_t code, const std::wstring& text) override;
    // The common attributes of a placed symbol: 1, or the link routine's
    // count, 0 when a link routine refused (nothing committed then).
    std::int32_t OnSetSymbolAttribute(std::int32_t code, const std::wstring& text);
    std::int32_t OnSetSwitchAttribute(std::int32_t code, std::wstring& text) override;
    // What a switch switches: from the pane (-1, "group;name") or from the
    // series-order dialog (the switch's id in the element's chain).
    void OnLinkSwitchToElement(std::int32_t switchId, CSituatieschemaObject& element) override;
    std::int32_t OnSetSwitchedElement(std::int32_t code, const std::wstring& text) override;
    std::int32_t OnSetModuleAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetInverterAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetSolarPanelAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetDesignAttribute(std::int32_t code, std::wstring& text) override;
    std::int32_t OnSetWallAttribute(std::int32_t length) override;
    std::int32_t OnSetFixedConstructionWidth(std::int32_t width) override;
    // --- end of symbol, switch, module, inverter, design and wall edits ---

private:
    // Reads the page files of a project folder (PageFilesOf) into the empty
    // page lists, by their name prefixes in listing order; a page past its
    // kind's menu stays unread and is counted in notOpenedOfKind. advance runs
    // after every entry. A page whose reading gave records without an id one
    // is read again once every page is read, so that those ids lie above every
    // id the project holds. The situation plans' symbols take their plan's
    // index in the list as they are read (RenumberAllPages(true) then leaves
    // them). False, after the page's own box, at the first page that cannot
    // be read.
    bool ReadPageFiles(const std::wstring& projectName, const std::vector<std::wstring>& pageFiles,
                       std::array<std::int32_t, 8>& notOpenedOfKind, const std::function<void()>& advance);
    // The open's write-back: saves, as SaveAllPages does, only the pages their
    // reading left other than their files hold them (IsRepaired).
    bool SaveRepairedPages();
    // Takes up the pages an upgrade's finishing left in the view as the
    // project's own once its copy is the project: each page is pointed at its
    // file in the project folder, which the open's lock of the project covers,
    // and the element ids go on from where the
    // finishing left them. Unless the finishing's repair left the pages as
    // an open would, what no file stores is put back as a reading leaves it,
    // for the open's model repair to work out again.
    void TakeUpFinishedPages(const platform::Path& folder);
    // What an upgrade's finishing leaves for the open besides its pages, set
    // while they are in the view and not yet taken up: the pages left unread
    // by kind because their page menu was full, the last element id the
    // finishing read or gave, and whether its model repair left the pages as
    // the open's reading and repair of the saved files would (it removed no
    // part of the older data).
    struct FinishedUpgrade {
        std::array<std::int32_t, 8> notOpenedOfKind{};
        std::int32_t lastElementId = 0;
        bool asRead = false;
    };
    std::optional<FinishedUpgrade> finishedUpgrade_;
    // The save of every page, or of the repaired ones only, in one commit.
    bool SavePages(bool onlyRepaired);
    // The client size reported last (ClientRect), for the scroll clamp.
    platform::Size ClientSize() const { return {ClientRect.Width(), ClientRect.Height()}; }
    void SetScrollBarPosition(bool horizontal, std::int32_t position);
    void MirrorScrollBars();
    // Stores the zoom percent in the current page record, if any.
    void SetPageZoomPercent(std::int32_t percent);
    // The common part of the page selections after the indexes are set.
    std::int32_t ShowSelectedPage(bool zoomOfRecord, std::int32_t drawMode);

    ViewWindow* window_ = nullptr;
    bool windowReady_ = false;
    // The cursor of the last StartSymbolPlacement.
    std::int32_t toolCursor_ = 0;

    // --- circuit connections ---
    // The connecting operations installed when the view is made.
    std::unique_ptr<ViewConnections> circuitConnections_;

    // --- attribute-pane edits, choice filters, device removal, box links, PV strings ---
    // Commit with true, ProjectSaved cleared, draw mode 3, repaint.
    void CommitAndRepaint();
    // The selected element as a placed symbol; an external component stands in by its contact.
    CSituatieschemaObject* SelectedChainReference();
    // The current page of the kind, or null.
    BoxData* CurrentBox();
    SituatieSchemaData* CurrentPlan();
    SELVData* CurrentSelv();
    // The junction box of the situation plans with exactly this label, the first in page order, or null.
    Accessory* FindJunctionBoxByLabel(const std::wstring& label);
    // Reused by the filters' chain walks.
    std::vector<CSituatieschemaObject*> filterChain_;

    // --- page display and composition (private) ---
    StartPage noStartPage_;
    // The program's start page: tiles, what is new and the recent projects.
    std::unique_ptr<StartPage> startPage_;
    // Reused per paint: the page copy that takes the overlays, the client buffer.
    platform::Bitmap paintPage_;
    platform::Bitmap paintBuffer_;
    platform::Bitmap veil_;
    platform::Region openingRegion_;
    FloorplanData* CurrentFloorplanForWalls();
    // The selected wall of the current floor plan; PendingWall when asked and nothing is selected.
    const Wall* WallOfWallArea(bool pendingUnlessSelected);
    // Clips PageDC to the wall's band and fills and frames the walls there again.
    void RepaintWallArea(const Wall& wall, bool withBackground);
    platform::Region overlayRegion_;
    // Reused by the link drawings' chain walks.
    std::vector<CSituatieschemaObject*> linkChain_;

    // One text the screen's overlay draws: its point in client pixels, its
    // font and colour, and, once known, the box of client pixels it draws into.
    struct OverlayText {
        std::int32_t x = 0;
        std::int32_t y = 0;
        platform::Font font;
        platform::Colour colour = 0;
        std::wstring text;
        platform::Rect box;
        std::size_t hash = 0;
        // The text's layout in TextCache as the screen paint drew it.
        platform::TextLayoutCache::Held held;
        bool SameAs(const OverlayText& other) const {
            return hash == other.hash && x == other.x && y == other.y && colour == other.colour && font == other.font &&
                   text == other.text;
        }
    };
    // The texts DrawTextOverlay draws, in its order, with what it does on the
    // way (the floor plan's texts refitted); the target's font is left as the last text's.
    void CollectTextOverlay(platform::Point origin, double scale, const std::wstring& label, std::int32_t pageNumber,
                            platform::DeviceContext& dc, std::vector<OverlayText>& texts);
    // The screen part of a paint: the page stretched over the surround, the
    // texts over it and the selected text element's frame, into paintBuffer_.
    // Where the last picture stands for the same page, zoom and scroll, only
    // what differs from it is drawn again (the page where it changed, the
    // texts that changed and every text over either), pixel for pixel what
    // drawing all of it gives.
    void PaintScreen(const platform::Bitmap& shown, bool pageRebuilt, const platform::Rect& overlayBox);
    // The last picture of the screen paint, and what it was drawn from.
    struct ShownPicture {
        bool valid = false;
        platform::Point origin;
        double scale = 0.0;
        platform::Rect target;
        platform::Size client;
        bool framed = false;
        platform::Rect overlayBox;
        std::vector<OverlayText> texts;
    };
    ShownPicture shown_;
    std::vector<OverlayText> overlayTexts_;
    // The page as the last screen paint stretched it, kept while the page is
    // rebuilt in its place (draw mode 3) to find where it changed.
    platform::Bitmap shownPage_;
    // The situation plan's layer of the composition as last drawn: each
    // element drawn, in order, with its kind and the box of composition
    // pixels its drawing reached. While nothing else drew into the
    // composition since, and every paint asked for was drawn before the next
    // was asked (the view had a window that painted), a light point's deletion has the paint that
    // follows it draw the layer again only over the deleted light point's
    // box: every element is drawn again there, in order, and each must be of
    // the kind and reach the box it was and reached before, or the layer is
    // drawn whole after all.
    struct LayerEntry {
        const CQuorvantelixDraw* element = nullptr;
        std::int32_t kind = 0;
        platform::Rect box;
        friend bool operator==(const LayerEntry&, const LayerEntry&) = default;
    };
    struct LayerRecord {
        bool valid = false;
        std::vector<LayerEntry> entries;
        // The entries of the draw being made.
        std::vector<LayerEntry> drawing;
        // The deleted element's entry and box, for the next paint; -1 for none.
        std::int32_t removed = -1;
        platform::Rect damage;
        // The element generation the deletion ended at, right before its paint.
        bool removalEnded = false;
        std::uint64_t endedAt = 0;
    };
    LayerRecord layer_;
    // A repaint was asked for and no paint has drawn since.
    bool paintAsked_ = false;
    // Draws the layer again within the deleted element's box, as drawing it
    // whole would; false, having drawn nothing, when the layer must be drawn whole.
    bool RedrawSituatieSchemaLayerWhereRemoved();
    // Notes a light point about to be deleted from the shown plan, for the paint after.
    void NoteRemovedFromLayer(const CQuorvantelixDraw& element);
    // A rebuild the next paint makes before it shows the page (an undo's:
    // -2, or kRecompose), 0 for none.
    std::int32_t pendingRebuild_ = 0;
    static constexpr std::int32_t kRecompose = 100;
    // The deferred texts the static content of the page queued when PageDC
    // was last rebuilt on the screen, and the page indexes it was rebuilt
    // for; not current once anything else drew into PageDC.
    std::vector<DeferredText> pageLayerTexts_;
    bool pageLayerCurrent_ = false;
    std::array<std::int32_t, 7> pageLayerPage_{};

    // --- printing (private) ---
    PrintHost noPrintHost_;
    PrintHost* printHost_ = &noPrintHost_;
    // One print capture: the current page by the draw mode into a new print bitmap.
    void CapturePrintPage(std::int32_t drawMode);
    // The print bitmap a queue entry points at, writable; null when it is none of them.
    platform::Bitmap* OwnedPrintBitmap(const platform::Bitmap* entry);

    // --- background import and the printed circuit list (private) ---
    // Set while the import's dialogs run: a paint meanwhile leaves the background alone.
    bool importingBackground_ = false;
    // The background a paint found missing and asked to import, with the draw
    // mode of that paint; and whether a paint asked for the diagram's sheets.
    std::optional<platform::Path> requestedBackground_;
    std::int32_t requestedBackgroundDrawMode_ = -2;
    bool diagramRequested_ = false;
    bool diagramTried_ = false;
    // The placement tool's preview under the mouse, made afresh by each paint.
    std::optional<CQuorvantelixDraw> toolPreview_;
    // Prepares and draws it with its length; false when it cannot be placed there.
    bool DrawToolPreview(platform::DeviceContext& dc);
    // Whether the selection's region box, moved by the drag, stays in the drawing area.
    bool IsMovedBoxInDrawingArea(const CQuorvantelixDraw& element) const;
    void FrameHitRegion(const CQuorvantelixDraw& element, platform::DeviceContext& dc);

    // --- view message frame, pane sync and chain queries (private) ---
    // The first steps of every page selection: the single-line sheets and the
    // circuit-list items dropped, the tool ended, every page index -1.
    void LeaveCurrentPage();
    // The current floor plan's scale x 100 (truncated); 0 without one.
    std::int32_t CurrentFloorplanScalePercent() const;
    // The selection part of SyncPanesWithSelection.
    void ShowSelectionInPane(platform::AttributePaneMessages& pane);
    // Moves the box blocks of the label (all but the meter cabinet's when
    // empty) that lie outside the band of their floor into a free place of it.
    void MoveBlocksIntoFloorBands(FloorplanData& plan, const std::wstring& meterCabinetOnly);
    // Reused by the chain queries.
    std::vector<CSituatieschemaObject*> queryChain_;
    // Whether the id index answers now, made first when enough walks came
    // at one generation; false when the look-up must walk.
    bool ElementIdIndexAnswers();
    void MakeElementIdIndex();
    // Whether the index of what switches through an element answers now,
    // made first when it is stale (the chains of what it lists brought up to
    // date, as the walk does).
    bool SwitchedThroughIndexAnswers();
    // The id index of the page lists, the index of what switches through an
    // element, and whether they and the paint's short cuts are used.
    ElementIdIndex elementIds_;
    SwitchedThroughIndex switchedThrough_;
    std::vector<std::int32_t> switchedThroughStops_;
    bool shortcutsUsed_ = true;
    // The element and link generations when every chain last stood as a
    // rebuild of all would build it.
    std::pair<std::uint64_t, std::uint64_t> chainsRebuiltAt_{~std::uint64_t{0}, ~std::uint64_t{0}};
    // What the chains reach, the members whose chains an edit may have
    // changed (to be built again), the notes being read, and the pages the
    // indexes were made or told for (a list of pages changed: all anew).
    ChainReach chainReach_;
    Upkeep upkeep_;
    std::vector<CSituatieschemaObject*> staleChains_;
    std::vector<ElementNote> elementNotes_;
    std::vector<const void*> indexedPages_;
    // Set when notes were lost or a list was put in another order: the next
    // update builds every chain anew and makes the indexes anew.
    bool allChainsStale_ = true;
    // Reads the element notes into the indexes and the stale chains; false
    // when they cannot follow (allChainsStale_ then set, the indexes unmade).
    bool CatchUpWithElementNotes();
    void MarkChainStale(CSituatieschemaObject& element);
    // Builds the stale chains anew (and those an input module's new chain
    // asks for): every chain then stands as a rebuild of all would build it.
    void BuildStaleChains();
    // Builds each stale chain again only where it is no longer valid, as a
    // walk over every element's chain would (they stay stale).
    void RefreshStaleChains();
    // The page lists as the indexes know them.
    std::vector<const void*> PagesOfLists() const;
    // The members of the page lists, as the reach counts them.
    std::size_t CountChainMembers() const;
    // CountElementsFedBy from the holders of the id's elements, once every
    // chain is up to date; -1 when the index cannot tell (the walk answers).
    std::int32_t CountElementsFedByIndexed(std::int32_t id, bool stopAtOne);

    // --- mouse editing on every page kind (private) ---
    // One inner deletion of a page kind; false when it was refused (nothing more changes).
    bool DeleteOnSituationPlan(CQuorvantelixDraw& element, std::int32_t index, std::int32_t type);
    bool DeleteOnSelvPage(CQuorvantelixDraw& element, std::int32_t index, std::int32_t type);
    bool DeleteOnBoxPage(CQuorvantelixDraw& element, std::int32_t index, std::int32_t type);
    void DeleteOnDesignPage(CQuorvantelixDraw& element);
    void DeleteWall(std::int32_t index);
    // Commit, selection cleared, panes told, repaint: the end of a deletion command.
    void FinishDeletion(std::int32_t drawMode);
    // The element generation when the deletion command began.
    std::uint64_t deletionStart_ = 0;
    // Asks how many panels and lays them along the drag from the press to the release point.
    void DrawSolarPanelRow(SituatieSchemaData& plan, std::int32_t planIndex);
    // A placed symbol prepared once more after a favourite was applied, as
    // `kind` from the click at the press point and `release`.
    bool PrepareAgain(CQuorvantelixDraw& element, const std::wstring& typeName, std::int32_t kind,
                      platform::Point release);
    // Prepares the members of a non-empty multi-selection; false when the user refused.
    bool PrepareDeletionSet();
    // Either drag flag: the release ends a drag.
    bool InGestureDrag() const;
    // The selection becomes (index, type), the panes told, unless it is that already.
    void SelectOnPlan(std::int32_t index, std::int32_t type);
    // Whether a box block of a block diagram, moved by (dx, dy), stays in its floor's band.
    bool BoxBlockStaysInBand(FloorplanData& plan, const Obstruction& block, std::int32_t dx, std::int32_t dy);
    // A click with the polygon or block tool; false when nothing changed.
    bool PlacePolygonOrBlock(FloorplanData& plan, std::int32_t planIndex);
    // A new building's caption, its boxes' blocks and the meter cabinet's.
    void FillBuilding(FloorplanData& plan, std::int32_t planIndex, const Obstruction& building);
    // A click that starts, bends or ends the edit of the selected cable link.
    void EditCableLink(FloorplanData& plan);
    // Some protection device's chain ends at the unplaced meter cabinet of the first situation plan.
    bool IsMeterCabinetFed();
    // After a move: the element's link region, and those of the elements it feeds on the page.
    void RebuildBoxLinkRegions(CSituatieschemaObject& element, BoxData& box);
    void RebuildSelvLinkRegions(CSituatieschemaObject& element, SELVData& page);
    // The row move that ends a row drag on the design.
    bool DropDesignRow(OntwerpData& design);
    // The module of any page, or the design's own free module, under the point on the design; null for none.
    CQuorvantelixDraw* FindDesignPartAt(OntwerpData& design, platform::Point point);

    // --- mouse input, context menu, move, copy and paste, undo apply (private) ---
    // Shared by the horizontal and vertical shifts.
    std::int32_t ShiftPlan(bool horizontal, std::int32_t direction, std::int32_t distance, bool commitAndRedraw);
    // The round wall's arc follows the cursor (drag with the round-wall tool);
    // false when the chord was too short and the tool ended.
    bool FollowRoundWallArc(platform::Point cursor);
    // The Ctrl-drag from a switch onto what it should switch.
    void LinkByCtrlDrag(CQuorvantelixDraw& source);
    // The text a switch's target shows in the link question, and the element it names.
    std::wstring SwitchLinkText(std::int32_t targetId);
    // The situation plans on the current floor plan.
    std::vector<SituatieSchemaData*> PlansOnCurrentFloorplan();
    // Rubber band of the release (nothing after table pages).
    void CollectRubberBand();
    void SelectLastOfMultiSelection();
    // The circuit-list row click (the circuit description edited in the text dialog).
    void EditCircuitListRow();
    // Reused by the link drag's chain walk.
    std::vector<CSituatieschemaObject*> mouseChain_;

    // --- choice lists, label queries and the parts list (private) ---
    // Whether the appliances plugged into the outlet at the upstream end of
    // the element's chain, and switched through the switch, all pass the
    // test; without such an outlet the element itself must be a passing appliance.
    bool AppliancesOnOutletAre(CSituatieschemaObject& element, std::int32_t switchId, bool (*accepted)(const Machine&));

    // --- adding, deleting, moving and renaming pages (private) ---
    // The box page of the current index, with its devices renamed to the new box name.
    void RenameBoxDevices(BoxData& box, const std::wstring& newName);
    // The label rewrite of a box rename on a cable link or block-group text.
    static bool RewriteBoxLabel(std::wstring& label, const std::wstring& oldName, const std::wstring& newName);
    // The designation rewrite of a device rename on cable links and block-group texts of every route plan.
    void RenameDesignationOnPlans(const std::wstring& oldDesignation, const std::wstring& newDesignation);
    // The references of a renamed circuit outside the device itself.
    void RenameCircuitReferences(BoxData& box, CProtectObject& device, const std::wstring& oldDesignation,
                                 const std::wstring& newDesignation);

    // --- symbol, switch, module, inverter, design and wall edits (private) ---
    // The switched-by edit of a symbol (or of a PV string of the selected inverter).
    void SetSymbolSwitchedBy(CSituatieschemaObject& symbol, const std::wstring& text);
    // The switching element switches the switched one; an unplaced panel left with its inverter alone goes.
    void LinkSwitchAndSettle(CSituatieschemaObject* switching, CSituatieschemaObject* switched);
    // Whether the switch belongs to the group whose id list is given.
    static bool IsInSwitchGroupList(const CQuorvantelixDraw& member, const std::wstring& links);
    std::int32_t SetSwitchGroupSize(Switch& edited, std::int32_t count);
    std::int32_t SetModuleChannelCount(SELVElement& part, SELVData& page, std::int32_t count);
    // Takes a panel off its string: unplaced ones go, placed ones are detached.
    void TakePanelOffString(SolarPanel& panel, SituatieSchemaData& plan);
    // Whether a module of the design (named designName), of a box or of a
    // home-automation page other than excludedId holds the design's position.
    bool IsDesignPositionTaken(const OntwerpData& design, const std::wstring& designName, std::int32_t row,
                               std::int32_t column, std::int32_t excludedId) const;
    // The modules the design, the boxes and the home-automation pages place
    // in the design's row from the column on.
    std::int32_t CountDesignRowModules(const OntwerpData& design, const std::wstring& designName, std::int32_t row,
                                       std::int32_t column, std::int32_t excludedId) const;
    std::int32_t ShrinkDesignColumns(OntwerpData& design, std::int32_t count);
    std::int32_t ShrinkDesignRows(OntwerpData& design, std::int32_t count);
    // The undo entry that gives the design its former count back.
    void RecordDesignCountEntry(std::int32_t pageIndex, bool rows, std::int32_t count);
    OntwerpData* CurrentDesign();
};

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

#include <cstdint>
#include <list>
#include <vector>

namespace platform {
class DeviceContext;
}
class CQuorvantelixDraw;

enum class MouseButton { Left, Middle, Right };

// The modifier keys held during an input event.
struct InputModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class CQuorvantelixView {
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

    // What the overlay reads of the view's selection, drawing area and text
    // editing.
    CQuorvantelixDraw* GetSelectedElement();
    bool IsRectInDrawingArea(const platform::Rect& rect) const;
    // Turns a text element by an angle (0 only refits its hit region to its
    // text); false when it is refused. Virtual, so that a test can see the refits.
    virtual bool RotateTextElement(double angle, CQuorvantelixDraw& element, bool markChanged);

    // The mouse in page units: the last position and where the left button went down.
    platform::Point CurrentPoint;
    platform::Point PressPoint;
    // The Ctrl key as last seen.
    bool CtrlDown = false;
    // Print pages are being rendered: nothing follows a drag.
    bool PrintRendering = false;

    // --- end of deferred text overlay ---

private:
    // The tool of the last StartSymbolPlacement; code 0 while none was started.
    std::int32_t toolCode_ = 0;
    std::int32_t toolCursor_ = 0;
    std::int32_t toolVariant_ = -1;
};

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

private:
    // The tool of the last StartSymbolPlacement; code 0 while none was started.
    std::int32_t toolCode_ = 0;
    std::int32_t toolCursor_ = 0;
    std::int32_t toolVariant_ = -1;
};

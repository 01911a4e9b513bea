#pragma once

// The drawing view: the right pane of the main window, which shows the current
// page and turns mouse and key input on the canvas into work on it. This class
// holds the view's logic; the window only hands it paint, input and timer
// events. For now it shows the empty page area.

#include "platform/Region.h"

#include <cstdint>

namespace platform {
class DeviceContext;
}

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
    ~CQuorvantelixView();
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
};

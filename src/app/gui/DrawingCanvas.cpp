#include "app/gui/DrawingCanvas.h"

#include "platform/DeviceContext.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace {

InputModifiers Modifiers(const wxKeyboardState& state) {
    return InputModifiers{state.ShiftDown(), state.ControlDown(), state.AltDown()};
}

platform::Point Position(const wxMouseEvent& event) {
    return platform::Point{event.GetX(), event.GetY()};
}

MouseButton Button(const wxMouseEvent& event) {
    if (event.GetButton() == wxMOUSE_BTN_RIGHT) {
        return MouseButton::Right;
    }
    if (event.GetButton() == wxMOUSE_BTN_MIDDLE) {
        return MouseButton::Middle;
    }
    return MouseButton::Left;
}

// The Windows virtual-key code of a wx key code; 0 for keys the view never handles.
std::int32_t VirtualKey(int wxKey) {
    if ((wxKey >= 'A' && wxKey <= 'Z') || (wxKey >= '0' && wxKey <= '9')) {
        return wxKey;
    }
    if (wxKey >= 'a' && wxKey <= 'z') {
        return wxKey - 'a' + 'A';
    }
    if (wxKey >= WXK_F1 && wxKey <= WXK_F12) {
        return 0x70 + (wxKey - WXK_F1);
    }
    switch (wxKey) {
    case WXK_BACK:
        return 0x08;
    case WXK_TAB:
        return 0x09;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return 0x0D;
    case WXK_SHIFT:
        return 0x10;
    case WXK_CONTROL:
        return 0x11;
    case WXK_ALT:
        return 0x12;
    case WXK_ESCAPE:
        return 0x1B;
    case WXK_SPACE:
        return 0x20;
    case WXK_PAGEUP:
        return 0x21;
    case WXK_PAGEDOWN:
        return 0x22;
    case WXK_END:
        return 0x23;
    case WXK_HOME:
        return 0x24;
    case WXK_LEFT:
        return 0x25;
    case WXK_UP:
        return 0x26;
    case WXK_RIGHT:
        return 0x27;
    case WXK_DOWN:
        return 0x28;
    case WXK_INSERT:
        return 0x2D;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return 0x2E;
    default:
        return 0;
    }
}

} // namespace

DrawingCanvas::DrawingCanvas(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      timer_(this) {
    // Every pixel is painted in OnPaint, so no background erase (and no flicker).
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &DrawingCanvas::OnPaint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_RIGHT_DOWN}) {
        Bind(type, &DrawingCanvas::OnMouseDown, this);
    }
    for (auto type : {wxEVT_LEFT_UP, wxEVT_MIDDLE_UP, wxEVT_RIGHT_UP}) {
        Bind(type, &DrawingCanvas::OnMouseUp, this);
    }
    for (auto type : {wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK}) {
        Bind(type, &DrawingCanvas::OnMouseDoubleClick, this);
    }
    Bind(wxEVT_MOTION, &DrawingCanvas::OnMouseMove, this);
    Bind(wxEVT_MOUSEWHEEL, &DrawingCanvas::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &DrawingCanvas::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &DrawingCanvas::OnKeyUp, this);
    Bind(wxEVT_TIMER, &DrawingCanvas::OnTimer, this);
    timer_.Start(CQuorvantelixView::kTimerIntervalMs);
}

DrawingCanvas::~DrawingCanvas() {
    timer_.Stop();
}

void DrawingCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC paintDc(this);
    wxGCDC gcdc(paintDc);
    wxGraphicsContext* graphics = gcdc.GetGraphicsContext();
    // On GTK 3 the graphics context is cairo's, and its native context is the cairo_t.
    auto* cairo = graphics ? static_cast<_cairo*>(graphics->GetNativeContext()) : nullptr;
    if (!cairo) {
        return;
    }
    const wxSize size = GetClientSize();
    platform::DeviceContext dc(cairo);
    view_.OnPaint(dc, size.GetWidth(), size.GetHeight());
}

void DrawingCanvas::OnMouseDown(wxMouseEvent& event) {
    SetFocus();
    view_.OnMouseDown(Button(event), Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseUp(wxMouseEvent& event) {
    view_.OnMouseUp(Button(event), Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseDoubleClick(wxMouseEvent& event) {
    view_.OnMouseDoubleClick(Button(event), Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseMove(wxMouseEvent& event) {
    view_.OnMouseMove(Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseWheel(wxMouseEvent& event) {
    view_.OnMouseWheel(event.GetWheelRotation(), Position(event), Modifiers(event));
}

void DrawingCanvas::OnKeyDown(wxKeyEvent& event) {
    if (const std::int32_t key = VirtualKey(event.GetKeyCode())) {
        view_.OnKeyDown(key, Modifiers(event));
    }
    event.Skip();
}

void DrawingCanvas::OnKeyUp(wxKeyEvent& event) {
    if (const std::int32_t key = VirtualKey(event.GetKeyCode())) {
        view_.OnKeyUp(key, Modifiers(event));
    }
    event.Skip();
}

void DrawingCanvas::OnTimer(wxTimerEvent&) {
    view_.OnTimer();
}

#include "app/gui/DrawingCanvas.h"

#include "common/SymbolResources.h"
#include "platform/DeviceContext.h"
#include "platform/UiServices.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

InputModifiers Modifiers(const wxKeyboardState& state) {
    return InputModifiers{state.ShiftDown(), state.ControlDown(), state.AltDown()};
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

// A tool's cursor from its symbol bitmap: the view's cursor image (pure white
// transparent) with the hot spot at the bitmap's centre. An id without a
// bitmap gives the arrow.
wxCursor CreateCursorFromBitmap(std::int32_t bitmapId) {
    const platform::Bitmap bitmap = bitmapId < 0 ? platform::Bitmap() : LoadSymbolResource(bitmapId);
    if (bitmap.IsEmpty()) {
        return wxCursor(wxCURSOR_ARROW);
    }
    const CQuorvantelixView::CursorImage cursor = CQuorvantelixView::MakeCursorImage(bitmap);
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    wxImage image(width, height);
    const std::vector<std::uint8_t> rgb = cursor.colour.ToRgb();
    std::copy(rgb.begin(), rgb.end(), image.GetData());
    image.InitAlpha();
    const platform::Colour transparent = platform::Rgb(255, 255, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetAlpha(x, y, cursor.mask.GetPixel(x, y) == transparent ? 0 : 255);
        }
    }
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, width / 2);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, height / 2);
    return wxCursor(image);
}

} // namespace

DrawingCanvas::DrawingCanvas(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS | wxHSCROLL | wxVSCROLL),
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
    // The view anchors a zoom at the pointer as last seen here, also where it
    // left the window (a zoom from the ribbon finds the pointer outside).
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        view_.LastPointerPosition = Position(event);
        event.Skip();
    });
    Bind(wxEVT_KEY_DOWN, &DrawingCanvas::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &DrawingCanvas::OnKeyUp, this);
    Bind(wxEVT_TIMER, &DrawingCanvas::OnTimer, this);
    Bind(wxEVT_SET_CURSOR, &DrawingCanvas::OnSetCursor, this);
    Bind(wxEVT_SIZE, &DrawingCanvas::OnSize, this);
    for (auto type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        Bind(type, &DrawingCanvas::OnScroll, this);
    }
    view_.SetWindow(this);
    view_.SetPrintHost(&printHost_);
    SetScrollbar(wxHORIZONTAL, 0, 0, 0);
    SetScrollbar(wxVERTICAL, 0, 0, 0);
}

DrawingCanvas::~DrawingCanvas() {
    timer_.Stop();
    view_.SetWindow(nullptr);
    view_.SetPrintHost(nullptr);
}

void DrawingCanvas::RepaintNow() {
    if (repaintsHeld_) {
        heldRepaintAsked_ = true;
        return;
    }
    Refresh(true);
    Update();
}

void DrawingCanvas::HoldRepaints(bool held) {
    repaintsHeld_ = held;
    if (!held && std::exchange(heldRepaintAsked_, false)) {
        Refresh(true);
    }
}

std::int32_t DrawingCanvas::WindowScale() const {
    return std::max(1, static_cast<int>(std::lround(GetContentScaleFactor())));
}

platform::Point DrawingCanvas::Position(const wxMouseEvent& event) const {
    return platform::Point{event.GetX() * scale_, event.GetY() * scale_};
}

void DrawingCanvas::MirrorScrollBars(platform::Size scrollSizes, platform::Point position, platform::Size clientSize) {
    // A scroll size that fits the client area gives a range of 0: no bar. The
    // bars count window pixels, the view device pixels.
    const auto mirror = [this](int orientation, std::int32_t total, std::int32_t pos, std::int32_t client) {
        if (total <= client) {
            SetScrollbar(orientation, 0, 0, 0);
        } else {
            SetScrollbar(orientation, pos / scale_, client / scale_, total / scale_);
        }
    };
    mirror(wxHORIZONTAL, scrollSizes.cx, position.x, clientSize.cx);
    mirror(wxVERTICAL, scrollSizes.cy, position.y, clientSize.cy);
}

void DrawingCanvas::StartTimer(std::int32_t periodMs) {
    timer_.Start(periodMs);
}

void DrawingCanvas::OnSize(wxSizeEvent& event) {
    ReportSize();
    event.Skip();
}

void DrawingCanvas::ReportSize() {
    // The view hears the window's size, scroll bars included, and only when it
    // changed: every size it hears re-fits the page and puts the zoom back to
    // 100 %, so scroll bars that come and go with a zoom must not count. It
    // hears it in device pixels, so that on a screen the toolkit scales it
    // draws the page with as many pixels as the screen shows.
    scale_ = WindowScale();
    const wxSize size = GetSize() * scale_;
    if (!initialised_) {
        // The first size is the window's arrival: the view makes its page area then.
        initialised_ = true;
        view_.OnInitialUpdate(size.GetWidth(), size.GetHeight());
    } else if (size != reportedSize_) {
        view_.OnSize(size.GetWidth(), size.GetHeight());
    }
    reportedSize_ = size;
}

void DrawingCanvas::OnScroll(wxScrollWinEvent& event) {
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    const wxEventType type = event.GetEventType();
    ScrollAction action = ScrollAction::Thumb;
    if (type == wxEVT_SCROLLWIN_TOP) {
        action = ScrollAction::Top;
    } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
        action = ScrollAction::Bottom;
    } else if (type == wxEVT_SCROLLWIN_LINEUP) {
        action = ScrollAction::LineUp;
    } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
        action = ScrollAction::LineDown;
    } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
        action = ScrollAction::PageUp;
    } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
        action = ScrollAction::PageDown;
    }
    view_.OnScrollBar(horizontal, action, event.GetPosition() * scale_);
}

void DrawingCanvas::RunAfterPaint(std::function<void()> step) {
    CallAfter(std::move(step));
}

void DrawingCanvas::OnPaint(wxPaintEvent&) {
    const platform::PaintScope painting;
    wxPaintDC paintDc(this);
    // On GTK 3 the paint's own context is cairo's, and its native context is
    // the cairo_t the toolkit paints with: the view draws on that. Only where
    // the paint has no graphics context of its own is one made over it.
    wxGraphicsContext* graphics = paintDc.GetGraphicsContext();
    std::optional<wxGCDC> gcdc;
    if (!graphics) {
        graphics = gcdc.emplace(paintDc).GetGraphicsContext();
    }
    auto* cairo = graphics ? static_cast<_cairo*>(graphics->GetNativeContext()) : nullptr;
    if (!cairo) {
        return;
    }
    if (WindowScale() != scale_) {
        // The window went to a screen of another scale: the view hears its new
        // size once this paint, still drawn at the scale it knows, is over.
        CallAfter([this] {
            ReportSize();
            Refresh(false);
        });
    }
    // The view draws in device pixels; the cairo context counts window pixels.
    const wxSize size = GetClientSize() * scale_;
    platform::DeviceContext dc(cairo, scale_);
    view_.OnPaint(dc, size.GetWidth(), size.GetHeight());
}

void DrawingCanvas::OnMouseDown(wxMouseEvent& event) {
    SetFocus();
    view_.LastPointerPosition = Position(event);
    view_.OnMouseDown(Button(event), Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseUp(wxMouseEvent& event) {
    view_.LastPointerPosition = Position(event);
    view_.OnMouseUp(Button(event), Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseDoubleClick(wxMouseEvent& event) {
    view_.LastPointerPosition = Position(event);
    view_.OnMouseDoubleClick(Button(event), Position(event), Modifiers(event));
    event.Skip();
}

void DrawingCanvas::OnMouseMove(wxMouseEvent& event) {
    view_.LastPointerPosition = Position(event);
    view_.OnMouseMoveTo(event.LeftIsDown(), Modifiers(event), Position(event));
    event.Skip();
}

void DrawingCanvas::OnMouseWheel(wxMouseEvent& event) {
    view_.LastPointerPosition = Position(event);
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

void DrawingCanvas::OnSetCursor(wxSetCursorEvent& event) {
    if (!view_.OnSetCursor()) {
        event.Skip();
        return;
    }
    if (!toolCursor_.IsOk() || toolCursorBitmap_ != view_.ToolCursorBitmap) {
        toolCursorBitmap_ = view_.ToolCursorBitmap;
        toolCursor_ = CreateCursorFromBitmap(toolCursorBitmap_);
    }
    event.SetCursor(toolCursor_);
}

void DrawingCanvas::WarpPointer(platform::Point client) {
    // Under Wayland the pointer cannot be moved; the lifted wall then follows from where it is.
    wxWindow::WarpPointer(client.x / scale_, client.y / scale_);
}

void DrawingCanvas::ShowContextMenu(platform::Point client) {
    const std::vector<CQuorvantelixView::ContextMenuEntry> entries = view_.OnContextMenu();
    if (entries.empty()) {
        return;
    }
    wxMenu menu;
    for (const auto& entry : entries) {
        menu.Append(entry.commandId, wxString(entry.caption.c_str()));
        menu.Enable(entry.commandId, entry.enabled);
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu, wxPoint(client.x / scale_, client.y / scale_));
    if (chosen != wxID_NONE) {
        view_.OnContextCommand(chosen);
    }
}

#pragma once

// The drawing view's window: the right pane of the main frame. It owns the
// view's logic (CQuorvantelixView) and hands it paint, size, scroll, mouse,
// key and the one-minute timer events; painting goes through the core device
// context over the window's cairo context. The view keeps the scroll sizes and
// positions; the window's scroll bars only show them. The view works in device
// pixels: on a screen the toolkit scales (GDK_SCALE 2 or 3) the window hands
// it sizes and positions times that scale and shows its picture pixel for
// pixel, so that the page is as sharp as the screen.

#include "view/gui/ViewPrintHost.h"
#include "view/view/CQuorvantelixView.h"

#include <wx/cursor.h>
#include <wx/timer.h>
#include <wx/window.h>

class DrawingCanvas : public wxWindow, private ViewWindow {
public:
    explicit DrawingCanvas(wxWindow* parent);
    ~DrawingCanvas() override;

    CQuorvantelixView& View() { return view_; }
    // While held, RepaintNow only notes that the pane is to be painted again;
    // letting go marks the whole pane for the next paint when one was asked,
    // so that nothing the toolkit runs meanwhile paints it in between.
    void HoldRepaints(bool held);

private:
    // ViewWindow
    void RepaintNow() override;
    void MirrorScrollBars(platform::Size scrollSizes, platform::Point position, platform::Size clientSize) override;
    void StartTimer(std::int32_t periodMs) override;
    void WarpPointer(platform::Point client) override;
    void ShowContextMenu(platform::Point client) override;
    void RunAfterPaint(std::function<void()> step) override;

    // The device pixels of one window pixel: the toolkit's scale of the window's screen.
    std::int32_t WindowScale() const;
    // A mouse position in the view's device pixels.
    platform::Point Position(const wxMouseEvent& event) const;
    // Hands the view the window's size in device pixels when it changed.
    void ReportSize();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    CQuorvantelixView view_;
    // The view answers the view messages of the panes, dialogs and pages for as long as it lives.
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver_{&view_};
    wxTimer timer_;
    bool initialised_ = false;
    bool repaintsHeld_ = false;
    bool heldRepaintAsked_ = false;
    wxSize reportedSize_;    // in device pixels
    std::int32_t scale_ = 1; // the scale the view's sizes and positions were last given at
    // --- printing: the view prints through the toolkit's printer dialog and jobs ---
    ViewPrintHost printHost_{this};

    // The tool cursor made last, and the bitmap it was made from.
    wxCursor toolCursor_;
    std::int32_t toolCursorBitmap_ = -1;
};

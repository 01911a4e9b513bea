#pragma once

// The drawing view's window: the right pane of the main frame. It owns the
// view's logic (CQuorvantelixView) and hands it paint, mouse, key and the
// one-minute timer events; painting goes through the core device context over
// the window's cairo context.

#include "view/CQuorvantelixView.h"

#include <wx/timer.h>
#include <wx/window.h>

class DrawingCanvas : public wxWindow {
public:
    explicit DrawingCanvas(wxWindow* parent);
    ~DrawingCanvas() override;

    CQuorvantelixView& View() { return view_; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnTimer(wxTimerEvent& event);

    CQuorvantelixView view_;
    wxTimer timer_;
};

#pragma once

// The program's one top-level window: the ribbon bar, a status bar, and a
// splitter with the attribute pane on the left and the drawing view on the
// right. It is the receiver of the main window's messages while it lives.

#include "platform/WindowMessages.h"

#include <wx/frame.h>

class DrawingCanvas;
class wxPanel;
class wxRibbonBar;
class wxSplitterWindow;

class MainFrame : public wxFrame, public platform::MainFrameMessages {
public:
    MainFrame();
    ~MainFrame() override;

    // Shows the frame maximised. The column width of the attribute pane is set here, from the
    // client width the frame has when it first shows, and is not recomputed on later resizing.
    void ShowMaximised();

    DrawingCanvas* Canvas() const { return canvas_; }
    wxPanel* AttributePane() const { return attributePane_; }

    // MainFrameMessages
    std::wstring GetCurrentProjectName() override;
    // The close request: the same path as closing the window.
    void OnClose() override;

private:
    void CreateRibbon();
    void CreatePanes();
    // The window's close: ends the program.
    void OnCloseWindow(wxCloseEvent& event);

    wxRibbonBar* ribbon_ = nullptr;
    wxSplitterWindow* splitter_ = nullptr;
    wxPanel* attributePane_ = nullptr;
    DrawingCanvas* canvas_ = nullptr;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver_;
};

#include "MainFrame.h"

#include "DrawingCanvas.h"
#include "view/PaneLayout.h"

#include <wx/display.h>
#include <wx/panel.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

MainFrame::MainFrame()
    : wxFrame(nullptr, wxID_ANY, "Quorvantelix", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE),
      receiver_(this) {
    CreateRibbon();
    CreateStatusBar();
    CreatePanes();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ribbon_, 0, wxEXPAND);
    sizer->Add(splitter_, 1, wxEXPAND);
    SetSizer(sizer);

    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnCloseWindow, this);
}

MainFrame::~MainFrame() = default;

void MainFrame::CreateRibbon() {
    // The tabs stay visible with a single page, as they will with the full set.
    ribbon_ = new wxRibbonBar(
        this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
        (wxRIBBON_BAR_DEFAULT_STYLE & ~(wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS | wxRIBBON_BAR_SHOW_HELP_BUTTON)) |
            wxRIBBON_BAR_ALWAYS_SHOW_TABS);
    // The tabs and their buttons come with the main-window commands. Until then one page holds
    // an empty panel as tall as a row of large buttons, so the bar already has its working height.
    constexpr int kButtonRowHeight = 66;
    auto* page = new wxRibbonPage(ribbon_, wxID_ANY, "Start");
    auto* panel = new wxRibbonPanel(page, wxID_ANY, wxEmptyString, wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                                    wxRIBBON_PANEL_NO_AUTO_MINIMISE);
    auto* placeholder = new wxWindow(panel, wxID_ANY);
    placeholder->SetMinSize(panel->FromDIP(wxSize(1, kButtonRowHeight)));
    auto* panelSizer = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(placeholder);
    panel->SetSizer(panelSizer);
    ribbon_->Realize();
}

void MainFrame::CreatePanes() {
    splitter_ =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_NOBORDER);
    // The attribute pane keeps its width when the frame is resized; the drawing view takes the rest.
    splitter_->SetSashGravity(0.0);
    splitter_->SetMinimumPaneSize(kMinimumPaneWidth);
    attributePane_ = new wxPanel(splitter_, wxID_ANY);
    canvas_ = new DrawingCanvas(splitter_);
}

void MainFrame::ShowMaximised() {
    // Without a window manager (as under Xvfb) maximising may do nothing, so the frame first
    // takes the display's client area itself.
    const int displayIndex = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(displayIndex == wxNOT_FOUND ? 0u : static_cast<unsigned>(displayIndex)).GetClientArea();
    SetSize(area);
    Maximize(true);
    Layout();
    const int clientWidth = GetClientSize().GetWidth();
    splitter_->SplitVertically(attributePane_, canvas_, InitialAttributePaneWidth(clientWidth));
    Show(true);
    canvas_->SetFocus();
}

std::wstring MainFrame::GetCurrentProjectName() {
    return {};
}

void MainFrame::OnClose() {
    Close();
}

void MainFrame::OnCloseWindow(wxCloseEvent&) {
    // Closing the last top-level window ends the application's main loop.
    Destroy();
}

// The least a wxWidgets program of this build shows at its start: a frame
// with an empty ribbon bar, shown maximised over the display's client area
// as the program shows its main window. The start benchmark compares the
// program's start with this one's. It tells the toolkit what the program
// tells it before it starts (that it draws without OpenGL, unless the desktop
// said otherwise), so that the two differ only in what the program does.

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/ribbon/bar.h>
#include <wx/sizer.h>

#include <cstdlib>

class MinimalRibbonFrame : public wxApp {
public:
    bool Initialize(int& argc, wxChar** argv) override {
        setenv("GDK_GL", "disable", 0);
        return wxApp::Initialize(argc, argv);
    }
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal");
        auto* ribbon = new wxRibbonBar(frame);
        ribbon->Realize();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(ribbon, 0, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetSize(wxDisplay(0u).GetClientArea());
        frame->Maximize(true);
        frame->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(MinimalRibbonFrame);

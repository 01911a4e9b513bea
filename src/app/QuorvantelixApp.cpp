// Program entry: the wxWidgets application object.
#include <wx/wx.h>

class QuorvantelixApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Quorvantelix");
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(QuorvantelixApp);

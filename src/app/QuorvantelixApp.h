#pragma once

// The application object: installs the user-interface services, loads the
// settings (with the first start's terms of use), makes the main frame, and turns a termination signal into a normal
// close of it.

#include "platform/gui/WxUiServices.h"

#include <wx/app.h>
#include <wx/timer.h>

class QuorvantelixApp : public wxApp {
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    // Closes the main frame through its normal close path once SIGTERM or SIGINT has arrived.
    void OnSignalPoll(wxTimerEvent& event);

    platform::gui::WxUiServices ui_;
    wxTimer signalPoll_;
    bool endedAtStartup_ = false;
};

wxDECLARE_APP(QuorvantelixApp);

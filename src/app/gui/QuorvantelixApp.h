#pragma once

// The toolkit's application object: installs the user-interface services and
// the dialog skins, runs the application's start-up with the main frame as its
// window, and turns a termination signal into a normal close of the frame.

#include "app/CQuorvantelixApp.h"
#include "platform/gui/WxUiServices.h"

#include <wx/app.h>
#include <wx/weakref.h>

class MainFrame;

class QuorvantelixApp : public wxApp, public CQuorvantelixApp::Shell {
public:
    // Tells the toolkit what the program needs of it before it starts.
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // CQuorvantelixApp::Shell
    bool CreateMainWindow() override;
    void ShowMainWindowMaximised() override;
    bool MainWindowExists() const override;
    void CloseMainWindow() override;
    void RunWhenShown(std::function<void()> step) override;

private:
    // Closes the main frame through its normal close path once SIGTERM or SIGINT has arrived
    // (a modal dialog first, as a refusal would end it).
    void CloseOnSignal();
    // The close, or the cancelling of the modal dialog up and then, so many
    // times more at most, the close again once the dialog's caller has gone on.
    void CloseForSignal(int retriesLeft);

    platform::gui::WxUiServices ui_;
    wxWeakRef<MainFrame> frame_;
    bool endedAtStartup_ = false;
};

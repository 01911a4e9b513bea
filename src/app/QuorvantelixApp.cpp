#include "QuorvantelixApp.h"

#include "DialogSkins.h"
#include "MainFrame.h"

#include <csignal>
#include <signal.h>

wxIMPLEMENT_APP(QuorvantelixApp);

namespace {

// Set by the signal handler; a signal handler may do nothing else safely, so the UI thread polls it.
volatile std::sig_atomic_t signalArrived = 0;

extern "C" void NoteSignal(int) {
    signalArrived = 1;
}

void CatchTerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

constexpr int kSignalPollMs = 100;

} // namespace

bool QuorvantelixApp::OnInit() {
    if (!wxApp::OnInit()) {
        return false;
    }
    platform::SetUi(&ui_);
    RegisterDialogSkins();

    auto* frame = new MainFrame();
    SetTopWindow(frame);
    frame->ShowMaximised();

    CatchTerminationSignals();
    signalPoll_.SetOwner(this);
    Bind(wxEVT_TIMER, &QuorvantelixApp::OnSignalPoll, this);
    signalPoll_.Start(kSignalPollMs);
    return true;
}

int QuorvantelixApp::OnExit() {
    signalPoll_.Stop();
    platform::SetUi(nullptr);
    return wxApp::OnExit();
}

void QuorvantelixApp::OnSignalPoll(wxTimerEvent&) {
    if (!signalArrived) {
        return;
    }
    // Cleared first, so a further signal tries again should the close be refused.
    signalArrived = 0;
    if (wxWindow* frame = GetTopWindow()) {
        frame->Close();
    } else {
        ExitMainLoop();
    }
}

#include "app/gui/QuorvantelixApp.h"

#include "app/gui/DialogSkins.h"
#include "app/gui/MainFrame.h"
#include "dialogs/Home.h"
#include "model/UndoManager.h"
#include "platform/AppFolders.h"
#include "platform/Process.h"
#include "platform/ToolkitStart.h"
#include "settings/BuiltInFiles.h"
#include "settings/Config.h"

#include <wx/app.h>
#include <wx/dialog.h>

bool QuorvantelixApp::Initialize(int& argc, wxChar** argv) {
    platform::PrepareToolkitStart();
    platform::StartFontMap();
    return wxApp::Initialize(argc, argv);
}

bool QuorvantelixApp::OnInit() {
    if (!wxApp::OnInit()) {
        return false;
    }
    platform::SetUi(&ui_);
    RegisterDialogSkins();

    // A signal during the first start's dialogs ends them as a refusal would.
    platform::WatchTerminationSignals([this] { CloseOnSignal(); });

    platform::EnsureDataFolders();
    InstallMissingConfigFiles();
    // A first start whose terms are declined, or settings that cannot be read,
    // end the program here, without a window.
    if (!CQuorvantelixApp::Instance().InitInstance(*this, platform::RunningProgramPath())) {
        endedAtStartup_ = true;
    }
    return true;
}

bool QuorvantelixApp::CreateMainWindow() {
    platform::StartTextFontMeasures(Home::MeasuredTexts());
    auto* frame = new MainFrame();
    frame_ = frame;
    SetTopWindow(frame);
    frame->Activate();
    return true;
}

void QuorvantelixApp::ShowMainWindowMaximised() {
    if (frame_) {
        frame_->ShowMaximised();
    }
}

bool QuorvantelixApp::MainWindowExists() const {
    return frame_ != nullptr;
}

void QuorvantelixApp::CloseMainWindow() {
    if (frame_) {
        frame_->Close();
    }
}

void QuorvantelixApp::RunWhenShown(std::function<void()> step) {
    CallAfter(std::move(step));
}

int QuorvantelixApp::OnRun() {
    // Ending at start-up is a normal end, not a failure of the program.
    return endedAtStartup_ ? 0 : wxApp::OnRun();
}

int QuorvantelixApp::OnExit() {
    platform::StopWatchingTerminationSignals();
    UndoManager::DestroyInstance();
    Config::ReleaseInstance();
    platform::SetUi(nullptr);
    return wxApp::OnExit();
}

void QuorvantelixApp::CloseOnSignal() {
    // A logout sends one signal: the dialogs up are cancelled and the close
    // tried again once their callers have gone on, a few times over.
    constexpr int kCloseRetries = 4;
    CloseForSignal(kCloseRetries);
}

void QuorvantelixApp::CloseForSignal(int retriesLeft) {
    // The signal reaches the program outside the toolkit's own events, so
    // nothing else would wake the idle processing that destroys the closed
    // window (and so ends the main loop) before the next timer or input.
    struct WakeAfterwards {
        ~WakeAfterwards() { wxWakeUpIdle(); }
    } wake;
    // A further signal tries again should the close be refused.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            if (retriesLeft > 0) {
                CallAfter([this, retriesLeft] { CloseForSignal(retriesLeft - 1); });
            }
            return;
        }
    }
    if (wxWindow* frame = GetTopWindow()) {
        frame->Close();
    } else {
        ExitMainLoop();
    }
}

/*
 * Runs the program's start-up as one sequence and keeps the printer selection and the open
 * project's name. InitInstance cleans up for a first start, loads the settings and only then has
 * the shell make the window, since declined or failed settings end the program before that. Later
 * steps depend on what is found on the way: a start from the installation folder closes the window
 * again, and a first start queues the company-data dialog. The guide flag passes from InitInstance
 * to the main window through TakeGettingStartedGuide.
 */
#include "app/CQuorvantelixApp.h"

#include "common/MessageCatalogue.h"
#include "model/UndoManager.h"
#include "platform/AppFolders.h"
#include "settings/Config.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

std::wstring& CurrentProjectName() {
    static std::wstring name;
    return name;
}

} // namespace

CQuorvantelixApp& CQuorvantelixApp::Instance() {
    static CQuorvantelixApp app;
    return app;
}

bool CQuorvantelixApp::InitInstance(Shell& shell, const platform::Path& programPath) {
    LoadDefaultPrinter();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    FirstStartCleanup();

    // The first-start mark decides the company-data question alone. An empty
    // settings file is a first start, as the settings themselves take it.
    const platform::Path settings = Config::FilePath();
    // Read before LoadAtStartup, so that it describes the settings as they were found.
    const bool firstStart = Config::IsFirstStart();
    const Config::StartupOutcome outcome = Config::Instance()->LoadAtStartup();
    if (outcome == Config::StartupOutcome::Declined || outcome == Config::StartupOutcome::Failed ||
        !platform::ExistsNoCase(settings)) {
        Config::ReleaseInstance();
        return false;
    }

    // The flag is up only while the window is being made; a window that does not take it then
    // finds it cleared.
    gettingStartedDue_ = outcome == Config::StartupOutcome::FirstStart;
    const bool made = shell.CreateMainWindow();
    gettingStartedDue_ = false;
    if (!made) {
        Config::ReleaseInstance();
        return false;
    }
    shell.ShowMainWindowMaximised();

    if (IsInstallationFolder(programPath)) {
        ShowMessage(L"CQuorvantelixApp", 1, false, L"");
        shell.CloseMainWindow();
        // True although the window is closing: the message loop still has to run to handle the
        // close.
        return true;
    }
    if (shell.MainWindowExists()) {
        UndoManager::Instance();
    }
    if (firstStart) {
        shell.RunWhenShown([] { Config::Instance()->EditOwnerData(); });
    }
    return true;
}

bool CQuorvantelixApp::TakeGettingStartedGuide() {
    // Reads and clears in one step, so a second call answers false.
    return std::exchange(gettingStartedDue_, false);
}

void CQuorvantelixApp::FirstStartCleanup() {
    const platform::Path root = platform::DataRoot();
    // A relative root would name folders under whatever the working folder is.
    if (!root.is_absolute() || !Config::IsFirstStart()) {
        return;
    }
    const platform::Path demoVersion = platform::ProjectsFolder() / "Demo" / "version";
    for (const platform::FolderEntry& entry : platform::ListFolder(demoVersion)) {
        const platform::Path file = demoVersion / platform::ToPath(entry.name);
        if (!entry.isFolder && entry.name.find(L"_v1.0") != std::wstring::npos && platform::IsRegularFile(file)) {
            platform::DeleteFile(file);
        }
    }
    platform::DeleteFolder(platform::ConfigFolder() / "version");
}

bool CQuorvantelixApp::IsInstallationFolder(const platform::Path& programPath) {
    const std::wstring path = platform::FromPath(programPath);
    // The length is tested first, because the unsigned subtraction would wrap for a path shorter
    // than the tail.
    return path.size() >= kInstallationFolderTail.size() &&
           std::wstring_view(path).substr(path.size() - kInstallationFolderTail.size()) == kInstallationFolderTail;
}

void CQuorvantelixApp::LoadDefaultPrinter() {
    printer_ = PrinterSelection{};
}

PrinterSelection* CQuorvantelixApp::SetPrintOrientation(std::int16_t orientation) {
    if (!printer_) {
        return nullptr;
    }
    printer_->orientation = orientation;
    // Points into the application's own selection, so the caller does not own it, and ResetPrinter
    // ends its validity.
    return &*printer_;
}

std::wstring CQuorvantelixApp::GetCurrentProjectName() {
    return CurrentProjectName();
}

void CQuorvantelixApp::SetCurrentProjectName(const std::wstring& name) {
    CurrentProjectName() = name;
}

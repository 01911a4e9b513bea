// The project session of the main window: installing a project in the frame,
// opening one, saving and closing it, and the program's close.

#include "app/CMainFrame.h"

#include "app/CQuorvantelixApp.h"
#include "app/RibbonResource.h"
#include "common/MessageCatalogue.h"
#include "common/SelectDlg.h"
#include "model/UndoManager.h"
#include "platform/UiServices.h"
#include "project/ProjectData.h"

namespace {

constexpr wchar_t kStartPage[] = L"Quorvantelix";
constexpr wchar_t kDemoProject[] = L"Demo";
constexpr std::int32_t kProjectOpenElsewhere = 15;

// The lock that an instance holds while it has the project open.
std::wstring ProjectLockName(const std::wstring& projectName) {
    return L"project-" + projectName;
}

// Holds a flag true for a scope.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = before_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace

void CMainFrame::LoadProjectIntoFrame(const std::wstring& projectName) {
    currentPage_.fill(-1);
    ResetProjectGlobals();
    UndoManager::Instance()->ClearHistory();
    if (skin_ && skin_->ActiveCategory() != ribbon_categories::kHome) {
        skin_->SetActiveCategory(ribbon_categories::kHome);
    }
    if (skin_) {
        skin_->SetWindowTitle(projectName);
    }
    if (projectName != GetCurrentProjectName()) {
        projectLock_.Unlock();
    }
    CQuorvantelixApp::SetCurrentProjectName(projectName == kStartPage ? std::wstring() : projectName);
    for (std::int32_t kind : {3, 4, 1, 2, 7, 6, 5}) {
        RebuildPageMenus(kind);
    }
    FillBuildingMenu(L"");
    SyncProtectionFavoriteMenus();
    SyncSelvFavoriteMenus();
    SyncPvFavoriteMenus();
    RebuildCurrentPathMenu();
}

bool CMainFrame::OpenProject(const std::wstring& projectName) {
    if (sessionBusy_) {
        return false;
    }
    // Whoever called (the start page, the tab change, the open command), a
    // close that came during the open runs once it has returned: declared
    // before the busy flag, so it ends after it.
    struct RunCloseAfter {
        CMainFrame& frame;
        ~RunCloseAfter() { frame.RunPendingClose(); }
    } runCloseAfter{*this};
    BusyScope busy(sessionBusy_);
    View().AskSaveChanges();
    std::wstring name = projectName;
    if (name.empty()) {
        SelectDlg dialog;
        dialog.SetMode(L"projects", false, 1);
        if (platform::Ui().ShowDialog(dialog) == platform::DialogResult::Ok) {
            name = dialog.ChosenText();
        }
    }
    if (name.empty()) {
        return false;
    }
    // The lock file is the instance check: refused while any instance,
    // this one included, holds it, and released by the system when its holder dies.
    platform::NamedLock lock(ProjectLockName(name));
    if (!lock.TryLock()) {
        ShowMessage(L"CMainFrame", kProjectOpenElsewhere, false, L"");
        return false;
    }
    LoadProjectIntoFrame(name);
    projectLock_ = std::move(lock);
    ShowProgressDialog(true);
    const bool loaded = View().LoadProjectPages(name);
    if (!loaded) {
        LoadProjectIntoFrame(kStartPage);
    } else {
        RebuildPageMenus(5);
    }
    ShowProgressDialog(false);
    return loaded;
}

void CMainFrame::OnSaveProject() {
    if (sessionBusy_) {
        return;
    }
    BusyScope busy(sessionBusy_);
    View().SaveAllPages();
}

void CMainFrame::OnCloseProject() {
    if (sessionBusy_ || !IsProjectOpen()) {
        return;
    }
    {
        BusyScope busy(sessionBusy_);
        if (GetCurrentProjectName() != kDemoProject) {
            View().SaveBeforeLeaving();
        }
        LoadProjectIntoFrame(kStartPage);
        View().ClearProject(false);
    }
    RunPendingClose();
}

bool CMainFrame::OnProgramClose() {
    // A close that comes from inside a load or a save (the error log asks for
    // one after a critical file error) waits until that has returned.
    if (sessionBusy_ || View().IsProjectBusy()) {
        closePending_ = true;
        return false;
    }
    BusyScope busy(sessionBusy_);
    View().StopAutosaveTimer();
    if (IsProjectOpen() && GetCurrentProjectName() != kDemoProject) {
        View().SaveBeforeLeaving();
    }
    projectLock_.Unlock();
    return true;
}

void CMainFrame::OnProjectOperationReturned() {
    RunPendingClose();
}

void CMainFrame::RunPendingClose() {
    if (closePending_ && !sessionBusy_) {
        closePending_ = false;
        if (skin_) {
            skin_->CloseWindow();
        }
    }
}

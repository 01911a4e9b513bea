// The project session of the main window: installing a project in the frame,
// opening one, saving and closing it, and the program's close.

#include "app/CMainFrame.h"

#include "app/CQuorvantelixApp.h"
#include "app/RibbonResource.h"
#include "common/BusyScope.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "dialogs/SelectNewType.h"
#include "model/UndoManager.h"
#include "platform/UiServices.h"
#include "project/AdminData.h"
#include "project/InstallationData.h"
#include "project/ProjectArchives.h"
#include "project/ProjectData.h"
#include "project/ProjectFolders.h"
#include "project/ProjectPaths.h"
#include "settings/Config.h"
#include "settings/SelectDlg.h"

#include <utility>

namespace {

constexpr wchar_t kStartPage[] = L"Quorvantelix";
constexpr wchar_t kDemoProject[] = L"Demo";
constexpr std::int32_t kProjectOpenElsewhere = 15;
constexpr std::int32_t kSaveBeforeCopyQuestion = 1;
constexpr std::int32_t kNewOrCopyTriplet = 4967;

// Holds the drawing view's immediate repaints while a job runs.
class HeldDrawingRepaints {
public:
    explicit HeldDrawingRepaints(MainFrameSkin* skin) : skin_(skin) {
        if (skin_) {
            skin_->HoldDrawingRepaints(true);
        }
    }
    ~HeldDrawingRepaints() {
        if (skin_) {
            skin_->HoldDrawingRepaints(false);
        }
    }
    HeldDrawingRepaints(const HeldDrawingRepaints&) = delete;
    HeldDrawingRepaints& operator=(const HeldDrawingRepaints&) = delete;

private:
    MainFrameSkin* skin_;
};

} // namespace

// Holds the ribbon's repaints of the frame while it lives; the last one to go
// shows what changed meanwhile, once.
class CMainFrame::HeldRibbonRepaints {
public:
    explicit HeldRibbonRepaints(CMainFrame& frame) : frame_(frame) { ++frame_.ribbonRepaintsHeld_; }
    ~HeldRibbonRepaints() {
        if (--frame_.ribbonRepaintsHeld_ == 0 && std::exchange(frame_.ribbonRepaintPending_, false)) {
            frame_.RepaintRibbon();
        }
    }
    HeldRibbonRepaints(const HeldRibbonRepaints&) = delete;
    HeldRibbonRepaints& operator=(const HeldRibbonRepaints&) = delete;

private:
    CMainFrame& frame_;
};

// Runs a close that arrived during a session command once the command has
// returned; declared before the command's busy flag, so it ends after it.
class CMainFrame::RunCloseAfter {
public:
    explicit RunCloseAfter(CMainFrame& frame) : frame_(frame) {}
    ~RunCloseAfter() { frame_.RunPendingClose(); }
    RunCloseAfter(const RunCloseAfter&) = delete;
    RunCloseAfter& operator=(const RunCloseAfter&) = delete;

private:
    CMainFrame& frame_;
};

void CMainFrame::LoadProjectIntoFrame(const std::wstring& projectName, bool situationPlansAfterLoad) {
    const HeldRibbonRepaints held(*this);
    currentPage_.fill(-1);
    ResetProjectGlobals();
    const std::wstring previous = GetCurrentProjectName();
    // Changes to the Demo never survive it: leaving it empties its working copy.
    if (previous == kDemoProject) {
        DeleteProjectFolder(kDemoProject, &projectLock_);
    }
    UndoManager::Instance()->ClearHistory();
    if (skin_ && skin_->ActiveCategory() != ribbon_categories::kHome) {
        skin_->SetActiveCategory(ribbon_categories::kHome);
    }
    if (skin_) {
        skin_->SetWindowTitle(projectName);
    }
    if (projectName != previous) {
        projectLock_.Unlock();
    }
    if (projectName == kDemoProject) {
        PrepareDemoProject();
    }
    CQuorvantelixApp::SetCurrentProjectName(projectName == kStartPage ? std::wstring() : projectName);
    // One listing of the folder serves every menu.
    const std::vector<std::wstring> pageFiles = IsProjectOpen() ? ProjectPageFiles() : std::vector<std::wstring>();
    for (std::int32_t kind : {3, 4, 1, 2, 7, 6, 5}) {
        RebuildPageMenus(kind, kind == 5 && situationPlansAfterLoad ? std::vector<std::wstring>() : pageFiles);
    }
    FillBuildingMenu(L"");
    SyncProtectionFavoriteMenus();
    SyncSelvFavoriteMenus();
    SyncPvFavoriteMenus();
    RebuildCurrentPathMenu(pageFiles);
}

bool CMainFrame::OpenProject(const std::wstring& projectName) {
    if (sessionBusy_) {
        return false;
    }
    // Whoever called (the start page, the tab change, the open command), a
    // close that came during the open runs once it has returned: declared
    // before the busy flag, so it ends after it.
    RunCloseAfter runCloseAfter(*this);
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
    return LoadLockedProject(name);
}

bool CMainFrame::LoadLockedProject(const std::wstring& projectName) {
    // The Demo's pristine files are laid down under its lock, before this open takes it.
    if (projectName == kDemoProject) {
        EnsureDemoVersion();
    }
    // The project's lock is the instance check: refused while any instance,
    // this one included, holds it, and released by the system when its holder dies.
    ProjectLock lock(projectName);
    if (!lock.TryLock()) {
        ShowMessage(L"CMainFrame", kProjectOpenElsewhere, false, L"");
        return false;
    }
    // The menus built before, during and after the load show once, at its end.
    const HeldRibbonRepaints held(*this);
    // The load may change the situation plans (an upgrade does): their menu is built once, after it.
    LoadProjectIntoFrame(projectName, true);
    projectLock_ = std::move(lock);
    ShowProgressDialog(true);
    // The page the load ends on is painted after it, once, with the ribbon as
    // the open leaves it: not while the progress window goes, which lets the
    // screen repaint what the load uncovered.
    bool loaded = false;
    {
        const HeldDrawingRepaints heldDrawing(skin_);
        loaded = View().LoadProjectPages(projectName);
        if (!loaded) {
            LoadProjectIntoFrame(kStartPage);
        } else {
            RebuildPageMenus(5);
        }
        ShowProgressDialog(false);
    }
    return loaded;
}

void CMainFrame::NewProject() {
    if (sessionBusy_) {
        return;
    }
    RunCloseAfter runCloseAfter(*this);
    BusyScope busy(sessionBusy_);
    View().AskSaveChanges();
    for (;;) {
        const std::int32_t choice = ChooseNewType(LoadLanguageString(kNewOrCopyTriplet));
        if (choice == SelectNewType::kCancelled) {
            return;
        }
        if (choice == SelectNewType::kFirst) {
            std::wstring name;
            if (!AdminData().NewProject(name)) {
                return;
            }
            ProjectLock lock(name);
            if (!lock.TryLock()) {
                ShowMessage(L"CMainFrame", kProjectOpenElsewhere, false, L"");
                return;
            }
            LoadProjectIntoFrame(name);
            projectLock_ = std::move(lock);
            View().ClearProject(true);
            // Cancelled, the start page comes back; the new folder stays and is listed.
            if (!InstallationData().EditForNewProject(name)) {
                LoadProjectIntoFrame(kStartPage);
            }
            return;
        }
        SelectDlg dialog;
        dialog.SetMode(L"projects", true, 1);
        if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok || dialog.ChosenText().empty()) {
            continue;
        }
        if (CopyAndOpen(dialog.ChosenText()) != 0) {
            return;
        }
    }
}

void CMainFrame::OnSaveProjectAs() {
    if (sessionBusy_ || !IsProjectOpen()) {
        return;
    }
    RunCloseAfter runCloseAfter(*this);
    BusyScope busy(sessionBusy_);
    View().AskSaveChanges();
    // A declined save or a failed copy leaves the open project as it is.
    CopyAndOpen(GetCurrentProjectName());
}

bool CMainFrame::SaveBeforeCopy() {
    if (View().IsProjectSaved()) {
        return true;
    }
    if (Config::Instance()->GetAutoSave()) {
        View().SaveAllPages();
    }
    // A save that failed asks again: the copy never takes a state the user did not save.
    while (!View().IsProjectSaved()) {
        if (AskQuestion(L"CMainFrame", kSaveBeforeCopyQuestion, L"") != platform::Answer::Yes) {
            return false;
        }
        View().SaveAllPages();
    }
    return true;
}

std::int32_t CMainFrame::CopyAndOpen(const std::wstring& sourceName) {
    const std::wstring open = GetCurrentProjectName();
    if (open == kDemoProject) {
        // Changes to the Demo are never carried over.
        DeleteProjectFolder(kDemoProject, &projectLock_);
    } else if (sourceName == open && !SaveBeforeCopy()) {
        return -1;
    }
    if (sourceName == kDemoProject) {
        EnsureDemoVersion();
        PrepareDemoProject();
    }
    std::wstring newName;
    const std::int32_t copied = AdminData().CopyProject(sourceName, newName);
    if (sourceName == kDemoProject) {
        DeleteProjectFolder(kDemoProject, &projectLock_);
    }
    if (copied == 1) {
        LoadLockedProject(newName);
    }
    return copied;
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
            ExportProjectArchive(GetCurrentProjectName(), L"");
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
        ExportProjectArchive(GetCurrentProjectName(), L"");
    } else if (GetCurrentProjectName() == kDemoProject) {
        DeleteProjectFolder(kDemoProject, &projectLock_);
    }
    projectLock_.Unlock();
    DeleteTempProjectFolders();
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

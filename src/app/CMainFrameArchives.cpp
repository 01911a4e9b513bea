// The project-folder commands of the main window: exporting and importing
// archives, the system backup, deleting a project and opening the Demo.

#include "app/CMainFrame.h"

#include "common/BusyScope.h"
#include "common/FileSelectManager.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "common/QuestionDlg.h"
#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "platform/UiServices.h"
#include "project/ProjectArchives.h"
#include "project/ProjectFolders.h"
#include "project/ProjectLock.h"
#include "project/ProjectPaths.h"
#include "settings/SelectDlg.h"

#include <cwctype>

namespace {

constexpr wchar_t kFrame[] = L"CMainFrame";
constexpr wchar_t kStartPage[] = L"Quorvantelix";
constexpr std::int32_t kExportFolderTitle = 4964;
constexpr std::int32_t kImportArchiveTitle = 4961;
constexpr std::int32_t kImportNamePrompt = 4958;
constexpr std::int32_t kImportFailed = 2;
constexpr std::int32_t kExportOpenElsewhere = 13;
constexpr std::int32_t kProjectIsOpen = 14;
constexpr std::int32_t kProjectOpenElsewhere = 15;
constexpr std::int32_t kDemoMissing = 17;
constexpr std::int32_t kOverwriteQuestion = 11;
// General messages of the name rules.
constexpr std::int32_t kNameTooLong = 4;
constexpr std::int32_t kNameIsStartPage = 6;
constexpr std::int32_t kNameEmpty = 8;
constexpr std::int32_t kNameIsDemo = 13;
constexpr std::size_t kMaxNameLength = 50;
constexpr std::int32_t kDesignWord = 6413;
constexpr std::int32_t kBoxWord = 5705;

bool EqualsNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return true;
}

// The name the import proposes: what follows the path's last separator,
// without the seven characters of ".tar.gz".
std::wstring ProposedImportName(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"/\\");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return name.size() > 7 ? name.substr(0, name.size() - 7) : std::wstring();
}

// A project chosen from the list of closed projects other than the Demo; empty when cancelled.
std::wstring ChooseClosedProject() {
    SelectDlg dialog;
    dialog.SetMode(L"projects", false, 0);
    if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
        return {};
    }
    return dialog.ChosenText();
}

} // namespace

std::int32_t CMainFrame::OnBackupProject(std::int32_t wParam) {
    const std::wstring project = GetCurrentProjectName();
    if (project.empty()) {
        return 0;
    }
    if (wParam == -1) {
        std::wstring folder = LoadLanguageString(kExportFolderTitle);
        if (!FileSelectManager().SelectPath(folder, FileSelectManager::kFolder)) {
            return 0;
        }
        return ExportProjectArchive(project, folder) ? 1 : 0;
    }
    const platform::Path backups = platform::SystemBackupsFolder();
    // The first system backup of a project is the one kept: it is never replaced.
    if (!platform::StampOf(ProjectArchivePath(backups, project)).exists) {
        ExportProjectArchive(project, platform::FromPath(backups));
    }
    return 1;
}

void CMainFrame::OnExportProject() {
    if (sessionBusy_) {
        return;
    }
    BusyScope busy(sessionBusy_);
    const std::wstring name = ChooseClosedProject();
    if (name.empty()) {
        return;
    }
    // Held while packing, so that no instance opens or changes the project meanwhile.
    ProjectLock lock(name);
    if (!lock.TryLock()) {
        ShowMessage(kFrame, kExportOpenElsewhere, false, L"");
        return;
    }
    std::wstring folder = LoadLanguageString(kExportFolderTitle);
    if (FileSelectManager().SelectPath(folder, FileSelectManager::kFolder)) {
        ExportProjectArchive(name, folder);
    }
}

void CMainFrame::ImportProjectArchive() {
    if (sessionBusy_) {
        return;
    }
    // A close that came meanwhile runs once the command has returned (declared before the busy flag).
    struct CloseAfter {
        CMainFrame& frame;
        ~CloseAfter() { frame.RunPendingClose(); }
    } closeAfter{*this};
    BusyScope busy(sessionBusy_);
    // The open project is replaced: its changes are offered for saving first.
    View().AskSaveChanges();
    std::wstring archive = LoadLanguageString(kImportArchiveTitle);
    if (!FileSelectManager().SelectPath(archive, FileSelectManager::kProjectArchive) || archive.empty()) {
        return;
    }
    std::wstring proposed = ProposedImportName(archive);
    for (;;) {
        QuestionDlg dialog;
        dialog.SetQuestion(LoadLanguageString(kImportNamePrompt), false, true, proposed);
        if (dialog.DoModal() != platform::DialogResult::Ok) {
            return;
        }
        std::wstring name = platform::Trim(dialog.GetAnswer());
        proposed = name;
        if (name.empty() || !ProjectFolderOf(name)) {
            ShowMessage(L"", kNameEmpty, false, L"");
            continue;
        }
        if (EqualsNoCase(name, kStartPage)) {
            ShowMessage(L"", kNameIsStartPage, false, L"");
            continue;
        }
        if (EqualsNoCase(name, kDemoProjectName)) {
            ShowMessage(L"", kNameIsDemo, false, L"");
            continue;
        }
        if (name.size() > kMaxNameLength) {
            ShowMessage(L"", kNameTooLong, false, L"");
            continue;
        }
        // An existing project is named as it is spelled on disk.
        // So is a project set aside by an interrupted replace, which the
        // start-up would otherwise put back under the name.
        if (auto existing = platform::ResolveNoCase(*ProjectFolderOf(name))) {
            name = platform::FileNameOf(*existing);
            if (AskQuestion(kFrame, kOverwriteQuestion, L"") != platform::Answer::Yes) {
                continue;
            }
        } else if (IsProjectNameTaken(name) && AskQuestion(kFrame, kOverwriteQuestion, L"") != platform::Answer::Yes) {
            continue;
        }
        const ImportOutcome outcome = ImportArchiveAsProject(platform::ToPath(archive), name);
        if (outcome == ImportOutcome::LockHeld) {
            ShowMessage(kFrame, kProjectIsOpen, false, L"");
            continue;
        }
        if (outcome == ImportOutcome::Failed) {
            ShowMessage(kFrame, kImportFailed, false, L"");
            return;
        }
        LoadLockedProject(name);
        return;
    }
}

void CMainFrame::OnDeleteProject() {
    if (sessionBusy_) {
        return;
    }
    {
        BusyScope busy(sessionBusy_);
        const std::wstring name = ChooseClosedProject();
        if (!name.empty() && !DeleteProjectFolder(name)) {
            ShowMessage(kFrame, kProjectIsOpen, false, L"");
        }
    }
    View().SelectDiagramPage(-1, -1, -1);
}

std::int32_t CMainFrame::OnOpenDemoProject() {
    if (sessionBusy_) {
        return 0;
    }
    // A close that came meanwhile runs once the command has returned (declared before the busy flag).
    struct CloseAfter {
        CMainFrame& frame;
        ~CloseAfter() { frame.RunPendingClose(); }
    } closeAfter{*this};
    BusyScope busy(sessionBusy_);
    View().AskSaveChanges();
    platform::NamedLock probe(ProjectLockName(kDemoProjectName));
    if (!probe.TryLock()) {
        ShowMessage(kFrame, kProjectOpenElsewhere, false, L"");
        return 0;
    }
    probe.Unlock();
    EnsureDemoVersion();
    // Without pristine files the Demo would load as an empty folder of data version 0.
    if (!HasDemoVersion()) {
        ShowMessage(kFrame, kDemoMissing, false, L"");
        LoadProjectIntoFrame(kStartPage);
        return 0;
    }
    LoadLockedProject(kDemoProjectName);
    return 0;
}

void CMainFrame::PrepareDemoProject() {
    // Another instance's open Demo is never written over.
    ProjectLock lock(kDemoProjectName);
    if (!lock.TakeUnlessHeldHere()) {
        return;
    }
    PrepareDemoFiles();
}

void CMainFrame::OnPrintCircuitList() {
    // The table entries count the tables first, then one list per design, then one per box.
    const std::int32_t list = GetCurrentPageIndex(7) - GetPageCount(7);
    const std::int32_t designs = GetPageCount(3);
    if (list < 0 || list >= designs + GetPageCount(1)) {
        return;
    }
    const std::wstring name = list < designs ? LoadLanguageString(kDesignWord) + L"_" + GetDesignName(list)
                                             : LoadLanguageString(kBoxWord) + L"_" + GetBoxName(list - designs);
    View().ExportCircuitList(name);
}

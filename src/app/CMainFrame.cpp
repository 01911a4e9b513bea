#include "app/CMainFrame.h"

#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/RibbonTexts.h"
#include "app/ToolCommands.h"
#include "common/DatabaseConnection.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/WebServiceSettings.h"
#include "dialogs/AboutDlg.h"
#include "model/UndoManager.h"
#include "platform/AppFolders.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "project/ProjectFolders.h"
#include "settings/Config.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace command_ids;

namespace {

constexpr std::int32_t kKeyP = 'P';
constexpr std::int32_t kKeyS = 'S';
constexpr std::int32_t kKeyY = 'Y';
constexpr std::int32_t kKeyZ = 'Z';

} // namespace

CMainFrame::CMainFrame() : ribbon_(LoadRibbonResource()), receiver_(this) {
    // The project loader with "Quorvantelix" before the window exists: no page is current.
    currentPage_.fill(-1);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::Attach(MainFrameSkin* skin, FrameView* view) {
    skin_ = skin;
    view_ = view;
}

std::wstring CMainFrame::CreditLine() {
    return LoadLanguageString(kCreditLineTriplet);
}

std::wstring CMainFrame::CreditLineDutch() {
    return StringTableText(kCreditLineTriplet);
}

bool CMainFrame::OnCreateClient() {
    padExists_ = skin_ && skin_->CreatePositionPad();
    if (!padExists_) {
        ShowMessage(L"CMainFrame", 11, false, L"");
    }
    progress_ = ProgressDlg::Create();
    if (!progress_) {
        ShowMessage(L"CMainFrame", 25, false, L"");
    }
    return true;
}

void CMainFrame::ActivateFrame() {
    View().SelectDiagramPage(-1, -1, -1);
    for (std::int32_t category : {1, 2, 3, 4, 5, 6, 7, 0}) {
        if (skin_) {
            skin_->SetActiveCategory(category);
        }
        OnChangeRibbonCategory();
    }
    ApplyRibbonLanguage(L"NL");
    RemoveStaleWorkFiles();
    DeleteProjectFolder(L"Demo");
    DeleteTempProjectFolders();
    categoryFlags_[0] = true;
    // A first start's window opens with the Getting Started guide; how it is
    // closed changes nothing.
    if (CQuorvantelixApp::Instance().TakeGettingStartedGuide()) {
        OnGetStarted();
    }
}

void CMainFrame::OnFirstPaint() {
    EnsureDemoVersion();
    if (progress_) {
        progress_->Prepare();
    }
}

void CMainFrame::EnsureDemoVersion() {
    // The shipped files are made anew to be compared with the folder's, which
    // takes a while, and nothing needs them before the Demo is opened or copied.
    if (!std::exchange(demoVersionEnsured_, true)) {
        InstallDemoVersion();
    }
}

void CMainFrame::OnSize() {
    if (!padExists_ || !skin_) {
        return;
    }
    const platform::Point pane = skin_->DrawingPaneOrigin();
    skin_->MovePositionPad({pane.x - kPadOffset, pane.y});
}

bool CMainFrame::OnKeyPress(const FrameKeyPress& key) {
    const std::int32_t category = skin_ ? skin_->ActiveCategory() : 0;
    if (category != 0 && key.pointerOverRibbon) {
        ActivateDrawingView();
    }
    // Undo and redo belong to the page tabs that edit; the situation plans handle theirs in the view.
    if (key.control && category != 0 && category != 5) {
        if (activePane_ == Pane::Attributes) {
            return true;
        }
        UndoManager* history = UndoManager::Instance();
        if (key.virtualKey == kKeyZ && history->CanUndo()) {
            history->Undo(false);
        } else if (key.virtualKey == kKeyY && history->CanRedo()) {
            history->Redo();
        }
    }
    // The shortcuts of the commands a quick-access toolbar would hold.
    if (key.control && !key.alt) {
        std::int32_t command = 0;
        if (key.virtualKey == kKeyS && !key.shift) {
            command = ID_SAVE;
        } else if (key.virtualKey == kKeyP) {
            command = key.shift ? ID_PREVIEWPRINT : ID_FILE_PRINT;
        }
        if (command != 0 && GetCommandState(command).enabled) {
            OnCommand(command);
            return true;
        }
    }
    return false;
}

void CMainFrame::OnRibbonMouseDown() {
    if (skin_ && skin_->ActiveCategory() != 0) {
        ActivateDrawingView();
    }
}

void CMainFrame::OnPaneActivated(Pane pane) {
    activePane_ = pane;
}

void CMainFrame::ActivateDrawingView() {
    // A pane that is active already is not activated again, so the keyboard
    // stays where the user put it: in a ribbon box being typed in.
    if (activePane_ == Pane::View) {
        return;
    }
    activePane_ = Pane::View;
    if (skin_) {
        skin_->FocusDrawingView();
    }
}

void CMainFrame::ActivateDrawingPane() {
    ActivateDrawingView();
}

RibbonElement* CMainFrame::LanguageCombo() {
    return ribbon_.Find(ID_CHANGELANGUAGE);
}

void CMainFrame::OnSetFocus() {
    RibbonElement* combo = LanguageCombo();
    if (!categoryFlags_[0] || !combo) {
        return;
    }
    const std::wstring displayed = DisplayedLanguage(combo->caption);
    const std::wstring configured = Config::Instance()->GetLanguage();
    if (displayed == configured) {
        return;
    }
    if (std::find(combo->comboItems.begin(), combo->comboItems.end(), configured) != combo->comboItems.end()) {
        combo->comboText = configured;
    }
    ApplyRibbonLanguage(displayed);
    categoryFlags_.fill(false);
    categoryFlags_[0] = true;
    RebuildPageMenus(4);
    if (skin_ && skin_->ActiveCategory() == 0) {
        View().SelectDiagramPage(-1, -1, -1);
    }
}

void CMainFrame::OnChangeLanguage() {
    RibbonElement* combo = LanguageCombo();
    if (!combo) {
        return;
    }
    Config* config = Config::Instance();
    const std::wstring before = config->GetLanguage();
    config->SetLanguage(combo->comboText);
    ApplyRibbonLanguage(before);
    categoryFlags_.fill(false);
    categoryFlags_[0] = true;
    RebuildPageMenus(4);
    View().SelectDiagramPage(-1, -1, -1);
}

void CMainFrame::ApplyRibbonLanguage(const std::wstring& oldLanguage) {
    TranslateRibbon(ribbon_, oldLanguage, Config::Instance()->GetLanguage());
    if (skin_) {
        skin_->SetStatusPaneText(kCreditPane, CreditLine());
        skin_->ShowRibbonChanges();
    }
}

void CMainFrame::ActivateRibbonCategory(std::int32_t category) {
    if (!skin_ || skin_->ActiveCategory() == category) {
        return;
    }
    skin_->SetActiveCategory(category);
    OnChangeRibbonCategory();
}

void CMainFrame::OnCommand(std::int32_t commandId) {
    if (OnPageMenuCommand(commandId) || OnFavoriteManageCommand(commandId) || OnPageProjectCommand(commandId)) {
        return;
    }
    if (FindToolCommand(commandId)) {
        StartTool(commandId);
        return;
    }
    switch (commandId) {
    case ID_CHANGELANGUAGE:
        OnChangeLanguage();
        break;
    case ID_ZOOM:
        OnZoom();
        break;
    case ID_CALIBRATELENGTH:
        OnCalibrateLength();
        break;
    case ID_SAMENSCHAKELT:
        OnToggleCollapseSwitches();
        break;
    case ID_ABOUT:
        OnAbout();
        break;
    case ID_INTRO:
        OnIntro();
        break;
    case ID_FILMPJES:
        OnFilmpjes();
        break;
    case ID_HANDLEIDING:
        OnHandleiding();
        break;
    case ID_OPEN:
        OpenProject(L"");
        RunPendingClose();
        break;
    case ID_SAVE:
        OnSaveProject();
        RunPendingClose();
        break;
    case ID_NEW:
        NewProject();
        break;
    case ID_SAVEAS:
        OnSaveProjectAs();
        break;
    case ID_CLOSE:
        OnCloseProject();
        break;
    case ID_FILE_PRINT:
        if (view_ != nullptr) {
            view_->RunPrintCommand();
        }
        break;
    case ID_PREVIEWPRINT:
        if (view_ != nullptr) {
            view_->ShowPrintPreview();
        }
        break;
    // --- project folders ---
    case ID_EXPORT:
        OnExportProject();
        break;
    case ID_IMPORT:
        ImportProjectArchive();
        break;
    case ID_VerwijderProject:
        OnDeleteProject();
        break;
    default:
        // The parents of drop-down menus, and the commands still to come, do nothing.
        break;
    }
}

void CMainFrame::OnComboChanged(std::int32_t commandId, const std::wstring& text) {
    RibbonElement* combo = ribbon_.FindInCategory(skin_ ? skin_->ActiveCategory() : 0, commandId);
    if (!combo) {
        combo = ribbon_.Find(commandId);
    }
    if (!combo || combo->kind != RibbonElementKind::Combo) {
        return;
    }
    combo->comboText = text;
    OnCommand(commandId);
}

CMainFrame::CommandState CMainFrame::GetCommandState(std::int32_t commandId) {
    switch (commandId) {
    case ID_ADD_AUTOMATISCHESCHAKELAAR:
        SyncProtectionFavoriteMenus();
        break;
    case ID_ADD_RELAIS:
        SyncSelvFavoriteMenus();
        break;
    case ID_OMVORMER:
        SyncPvFavoriteMenus();
        break;
    default:
        break;
    }
    return EvaluateCommandState(commandId);
}

void CMainFrame::StartTool(std::int32_t commandId) {
    const auto tool = FindToolCommand(commandId);
    if (!tool || !view_) {
        return;
    }
    // A project holds one meter cabinet: a second one stands for the same cabinet.
    if (commandId == ID_TELLERKAST && view_->HasMeterCabinet(true)) {
        ShowMessage(L"CMainFrame", 22, false, L"");
    }
    view_->StartSymbolPlacement(tool->code, tool->cursor, tool->variant);
}

void CMainFrame::OnAbout() {
    AboutDlg about;
    about.DoModal();
}

// --- help commands ----------------------------------------------------------

void CMainFrame::OnIntro() {
    OpenWebAddress(platform::ToUtf8(WebServiceSettings::Current().introductionVideo));
}

void CMainFrame::OnFilmpjes() {
    OpenWebAddress(platform::ToUtf8(WebServiceSettings::Current().instructionVideos));
}

platform::Path CMainFrame::LocalManualPath(const std::wstring& language) {
    const wchar_t* file = language == L"FR" ? L"Help_FR.pdf" : language == L"EN" ? L"Help_EN.pdf" : L"Help_NL.pdf";
    return platform::ConfigFolder() / platform::ToPath(file);
}

void CMainFrame::OnHandleiding() {
    const platform::Path manual = LocalManualPath(Config::Instance()->GetLanguage());
    // The online copy names its language by the last seven characters of the local path ("_NL.pdf").
    if (OpenOnlineHelp(platform::FromPath(manual))) {
        return;
    }
    const std::optional<platform::Path> local = platform::ResolveNoCase(manual);
    if (local && platform::IsRegularFile(*local)) {
        OpenLocalFile(*local);
        return;
    }
    ShowMessage(L"CMainFrame", 7, false, L"");
}

bool CMainFrame::OpenOnlineHelp(const std::wstring& localManualPath) {
    DatabaseConnection connection;
    return connection.OpenOnlineHelp(localManualPath);
}

bool CMainFrame::OpenWebAddress(const std::string& url) {
    // Settings may hold anything: only a web address is handed to the browser,
    // as one argument and never through a shell.
    return platform::OpenUrlWithDesktop(url).Started();
}

bool CMainFrame::OpenLocalFile(const platform::Path& file) {
    return platform::OpenWithDesktop(file).Started();
}

std::wstring CMainFrame::GetCurrentProjectName() {
    return CQuorvantelixApp::GetCurrentProjectName();
}

void CMainFrame::OnClose() {
    if (skin_) {
        skin_->CloseWindow();
    }
}

void CMainFrame::RequestProgramEnd() {
    // The window closes through the toolkit, which destroys it only once the
    // running command has returned.
    if (skin_) {
        skin_->CloseWindow();
    }
}

void CMainFrame::ShowProgressDialog(bool show) {
    if (progress_) {
        progress_->Show(show);
    }
}

void CMainFrame::AdvanceProgress(std::int32_t position, std::int32_t maximum) {
    // A shown progress window repaints itself at its advance and lets the
    // screen repaint what was uncovered; nothing else is drawn again for it.
    if (progress_ && progress_->IsShown()) {
        progress_->SetProgress(position, maximum);
        return;
    }
    if (progress_) {
        progress_->SetProgress(position, maximum);
    }
    if (skin_) {
        skin_->KeepScreenPainted(true);
    }
}

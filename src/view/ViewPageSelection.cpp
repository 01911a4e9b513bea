// The view's page selection, saving and clearing of the open project, and the
// automatic save of its one-minute timer.

#include "view/CQuorvantelixView.h"

#include "common/MainWindow.h"
#include "model/UndoManager.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectPaths.h"
#include "settings/Config.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"
#include "view/UndoRecording.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace {

// The ribbon tabs of the page kinds.
constexpr std::int32_t kBoxCategory = 1;
constexpr std::int32_t kSelvCategory = 2;
constexpr std::int32_t kOntwerpCategory = 3;
constexpr std::int32_t kFloorplanCategory = 4;
constexpr std::int32_t kSituationPlanCategory = 5;
constexpr std::int32_t kEendraadCategory = 6;
constexpr std::int32_t kTableCategory = 7;

// The ribbon tab of the current page kind; 0 on the start page.
std::int32_t CurrentCategory() {
    // The first slot that is not -1 wins, so the order of the tests matters: with both a situation
    // plan and a floor plan index set, the result is 5 and not 4.
    if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        return kSituationPlanCategory;
    }
    if (CurrentPageIndices[kCurrentFloorplan] != -1) {
        return kFloorplanCategory;
    }
    if (CurrentPageIndices[kCurrentBox] != -1) {
        return kBoxCategory;
    }
    if (CurrentPageIndices[kCurrentSelv] != -1) {
        return kSelvCategory;
    }
    if (CurrentPageIndices[kCurrentEendraadSheet] != -1) {
        return kEendraadCategory;
    }
    if (CurrentPageIndices[kCurrentTable] != -1) {
        return kTableCategory;
    }
    if (CurrentPageIndices[kCurrentOntwerp] != -1) {
        return kOntwerpCategory;
    }
    return 0;
}

// Saves the pages in list order and stops at the first that fails (its
// container has told the user).
template <typename Pages> bool SaveEach(Pages& pages) {
    // An empty list calls no Save and counts as saved, so a project without pages of one kind does
    // not break the chain in SaveAllPages.
    for (auto& page : pages) {
        if (!page.Save()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Common last step of the page selectors, which write their slots in CurrentPageIndices before
// they call it. It drops the tool, selection and paste state left from the previous page, then
// sets zoom and draw mode ahead of the repaint. The zoom percentage it settled on goes back to the
// caller.
std::int32_t CQuorvantelixView::ShowSelectedPage(bool zoomOfRecord, std::int32_t drawMode) {
    DiagramManager.ClearPages(true);
    ToolState = 0;
    SetSelection(-1, -100);
    ToolCode = -100;
    PasteAvailable = false;
    std::int32_t percent = zoomOfRecord ? GetPageZoomPercent() : 100;
    // A page zoom of -1 is not a percentage; without this step ApplyZoom would get the factor
    // -0.01 instead of 1.0.
    if (percent == -1) {
        percent = 100;
    }
    ApplyZoom(percent / 100.0);
    DrawMode = drawMode;
    RepaintNow();
    return percent;
}

// The slots are cleared first, because an index left from a page of another kind could still be
// picked up by CurrentCategory.
std::int32_t CQuorvantelixView::SelectPlanPage(std::int32_t floorplanIndex, std::int32_t situationPlanIndex) {
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentFloorplan] = floorplanIndex;
    CurrentPageIndices[kCurrentSituationPlan] = situationPlanIndex;
    return ShowSelectedPage(true, -2);
}

// An index of -1 leaves its slot unselected. LoadProjectPages passes -1 for all three, after which
// no page is current and CurrentCategory gives 0.
std::int32_t CQuorvantelixView::SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex,
                                                  std::int32_t sheetIndex) {
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentBox] = boxIndex;
    CurrentPageIndices[kCurrentSelv] = selvIndex;
    CurrentPageIndices[kCurrentEendraadSheet] = sheetIndex;
    return ShowSelectedPage(true, -3);
}

std::int32_t CQuorvantelixView::SelectOntwerpPage(std::int32_t designIndex) {
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentOntwerp] = designIndex;
    return ShowSelectedPage(true, -3);
}

// Tables ignore any stored page zoom and open at 100 percent. The step is set before the repaint
// inside ShowSelectedPage.
std::int32_t CQuorvantelixView::SelectTablePage(std::int32_t tableIndex, std::int32_t step) {
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentTable] = tableIndex;
    TableStep = step;
    return ShowSelectedPage(false, -3);
}

// Unlike the other selectors this one does not clear the other slots, so a box that is current
// stays current, and CurrentCategory still gives the box tab because it tests the box before the
// sheet. Zoom and tool are kept too.
void CQuorvantelixView::SelectEendraadSheet(std::int32_t sheetIndex) {
    CurrentPageIndices[kCurrentEendraadSheet] = sheetIndex;
    SetSelection(-1, -100);
    DrawMode = -4;
    RepaintNow();
}

// With -1 nothing changes and the call only asks for the zoom. Any other value is applied, stored
// for the page and repainted.
std::int32_t CQuorvantelixView::SetZoomPercent(std::int32_t percent) {
    if (percent != -1) {
        ApplyZoom(percent / 100.0);
        SetPageZoomPercent(percent);
        DrawMode = -1;
        RepaintNow();
    }
    // Rounded, not truncated: a factor of 0.29 times 100 comes out just below 29 in floating
    // point, and a plain cast would give 28.
    return static_cast<std::int32_t>(std::lround(Zoom * 100.0));
}

void CQuorvantelixView::SyncPanesWithSelection() {
    // On the start page the category is 0 and the ribbon keeps its tab; the attribute pane is
    // still brought up to date.
    if (const std::int32_t category = CurrentCategory(); category != 0) {
        if (auto* frame = platform::MainFrame()) {
            frame->ActivateRibbonCategory(category);
        }
    }
    if (auto* pane = platform::AttributePane()) {
        pane->ShowViewSelection();
    }
}

// Returns true only if every page was saved and, where there is a stage, the commit worked too. A
// call that arrives while another save runs returns false at once and leaves that save alone.
bool CQuorvantelixView::SaveAllPages() {
    if (SaveLock) {
        return false;
    }
    SaveLock = true;
    // The earlier value is kept and put back, so a save made while recording is off does not
    // switch it on.
    const bool recording = UndoRecordingEnabled;
    UndoRecordingEnabled = false;
    // Every page lands in the folder in one step, or none does: a save that
    // stops halfway leaves the project as it was saved last.
    std::optional<platform::StagedWrites> stage;
    if (const auto folder = CurrentProjectFolder()) {
        stage.emplace(*folder);
    }
    // The && chain stops at the first list that fails; the later lists are not tried, and the
    // stage is discarded below.
    bool saved = SaveEach(FloorplanPages) && SaveEach(SituatieSchemaPages) && SaveEach(BoxPages) &&
                 SaveEach(SELVPages) && SaveEach(TablePages) && SaveEach(OntwerpPages);
    if (stage) {
        if (saved) {
            // The commit can fail as well, so its result replaces the one of the pages and decides
            // whether ProjectSaved is set.
            saved = stage->Commit();
        } else {
            stage->Discard();
        }
    }
    UndoRecordingEnabled = recording;
    // A page that could not be written still holds changes the files lack.
    if (saved) {
        ProjectSaved = true;
    }
    SaveLock = false;
    return saved;
}

void CQuorvantelixView::ClearProject(bool undoRecording) {
    // Borrowed pointers into the lists emptied below.
    MultiSelection.clear();
    CurrentDesignPart = nullptr;
    FloorplanPages.clear();
    SituatieSchemaPages.clear();
    BoxPages.clear();
    SELVPages.clear();
    TablePages.clear();
    OntwerpPages.clear();
    DiagramManager.ClearPages(true);
    ClearDeferredTexts();
    // The steps recorded for the emptied pages go with them, so undo cannot reach back into the
    // project that was closed.
    UndoManager::Instance()->ClearHistory();
    ToolCode = -100;
    ToolVariant = -1;
    ToolState = 0;
    SelectedId = -1;
    SelectedType = -100;
    CurrentPoint = {};
    PressPoint = {};
    PrintRendering = false;
    PrintRenderAllowed = false;
    PrintingLabels = false;
    PrintingCircuitList = false;
    PasteAvailable = false;
    // An empty project has nothing to write, so neither AskSaveChanges nor the timer acts on it.
    ProjectSaved = true;
    GeneralApplianceCount = 0;
    ZoomReady = true;
    ClearCurrentPageIndices();
    DrawMode = -3;
    // The caller chooses the state left behind: LoadProjectPages passes false and turns recording
    // on itself once the pages are in.
    UndoRecordingEnabled = undoRecording;
}

void CQuorvantelixView::OnTimer() {
    // A tick that comes during a load or a save (through a nested message
    // loop) does nothing: the next one saves.
    if (TimerLock || !AutosaveTimerRunning || ProjectLoading || SaveLock) {
        return;
    }
    // Held during the save, so that a nested tick returns at the guard above and StopAutosaveTimer
    // does nothing meanwhile.
    TimerLock = true;
    AutoSaveRunning = true;
    if (Config::Instance()->GetAutoSave() && !GetCurrentProjectName().empty() && !ProjectSaved) {
        if (SaveAllPages()) {
            // The time moves on only after a successful save. After a failed one ProjectSaved is
            // still false, and the next tick tries again.
            LastAutoSaveTime = static_cast<std::int64_t>(std::time(nullptr));
        }
    }
    AutoSaveRunning = false;
    TimerLock = false;
    if (auto* frame = platform::MainFrame()) {
        frame->OnProjectOperationReturned();
    }
}

void CQuorvantelixView::OffsetPendingDeferredTexts(std::int32_t dx, std::int32_t dy, std::int32_t pageNumber) {
    std::vector<DeferredText>& texts = DeferredTexts();
    // Walks from the back and stops at the first text that already has a page, so pending texts
    // must form the tail of the list: of two placed texts followed by three pending ones, just the
    // last three move.
    for (auto it = texts.rbegin(); it != texts.rend() && it->pageNumber == kPendingPage; ++it) {
        it->pageNumber = pageNumber;
        it->x += dx;
        it->y += dy;
    }
}

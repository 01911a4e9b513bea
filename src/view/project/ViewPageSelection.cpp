// The view's page selection, saving and clearing of the open project, and the
// automatic save of its one-minute timer.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/MainWindow.h"
#include "model/ElementJournal.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectLock.h"
#include "project/ProjectPaths.h"
#include "settings/Config.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

// Saves the pages in list order, or only the repaired ones, and stops at the
// first that fails (its container has told the user).
template <typename Pages> bool SaveEach(Pages& pages, bool onlyRepaired) {
    for (auto& page : pages) {
        if ((!onlyRepaired || page.IsRepaired()) && !page.Save()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int32_t CQuorvantelixView::ShowSelectedPage(bool zoomOfRecord, std::int32_t drawMode) {
    // The indexes are set; the selection goes, and with it what was copied.
    SelectedId = -1;
    SelectedType = -100;
    if (MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
    ToolCode = -100;
    PasteAvailable = false;
    // A page without a zoom of its own shows at 100 %; a plan selection
    // that names no plan keeps the zoom shown.
    std::int32_t percent = zoomOfRecord ? GetPageZoomPercent() : 100;
    if (percent == -1) {
        percent = drawMode == -2 ? static_cast<std::int32_t>(Zoom * 100.0 + 0.5) : 100;
    }
    ApplyZoom(percent / 100.0);
    DrawMode = drawMode;
    RepaintNow();
    return percent;
}

namespace {

// An index that names no page of its list selects no page of that kind.
template <typename Pages> std::int32_t CheckedIndex(const Pages& pages, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(pages.size()) ? index : -1;
}

} // namespace

void CQuorvantelixView::LeaveCurrentPage() {
    DiagramManager.ClearPages(true);
    diagramTried_ = false;
    CircuitListItems.clear();
    FinishDrawingTool(false);
    ClearCurrentPageIndices();
}

std::int32_t CQuorvantelixView::SelectPlanPage(std::int32_t floorplanIndex, std::int32_t situationPlanIndex) {
    LeaveCurrentPage();
    CurrentPageIndices[kCurrentFloorplan] = CheckedIndex(FloorplanPages, floorplanIndex);
    CurrentPageIndices[kCurrentSituationPlan] = CheckedIndex(SituatieSchemaPages, situationPlanIndex);
    return ShowSelectedPage(true, -2);
}

std::int32_t CQuorvantelixView::SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex,
                                                  std::int32_t sheetIndex) {
    LeaveCurrentPage();
    CurrentPageIndices[kCurrentBox] = CheckedIndex(BoxPages, boxIndex);
    CurrentPageIndices[kCurrentSelv] = CheckedIndex(SELVPages, selvIndex);
    // The sheets are made when the diagram is drawn: any sheet from 0 on.
    CurrentPageIndices[kCurrentEendraadSheet] = sheetIndex >= 0 ? sheetIndex : -1;
    const std::int32_t requestedSheet = CurrentPageIndices[kCurrentEendraadSheet];
    const std::int32_t percent = ShowSelectedPage(true, -3);
    // The drawing lowers a sheet past the last one made to the last sheet.
    if (window_ && CurrentPageIndices[kCurrentEendraadSheet] != requestedSheet) {
        if (auto* frame = platform::MainFrame()) {
            frame->SetCurrentSheetIndex(CurrentPageIndices[kCurrentEendraadSheet]);
        }
    }
    SyncPanesWithSelection();
    return percent;
}

std::int32_t CQuorvantelixView::SelectOntwerpPage(std::int32_t designIndex) {
    LeaveCurrentPage();
    CurrentPageIndices[kCurrentOntwerp] = CheckedIndex(OntwerpPages, designIndex);
    const std::int32_t percent = ShowSelectedPage(true, -3);
    SyncPanesWithSelection();
    return percent;
}

std::int32_t CQuorvantelixView::SelectTablePage(std::int32_t tableIndex, std::int32_t step) {
    LeaveCurrentPage();
    // The table pages, then one circuit list per design, then one per box.
    const std::int32_t entries = static_cast<std::int32_t>(TablePages.size() + OntwerpPages.size() + BoxPages.size());
    CurrentPageIndices[kCurrentTable] = tableIndex >= 0 && tableIndex < entries ? tableIndex : -1;
    TableStep = step;
    // No row page before the first one.
    CircuitListPage = step == -2 ? 0 : std::max(0, CircuitListPage + step);
    ShowSelectedPage(false, -3);
    return CircuitListPageCount;
}

void CQuorvantelixView::SelectEendraadSheet(std::int32_t sheetIndex) {
    CurrentPageIndices[kCurrentEendraadSheet] = sheetIndex;
    SelectedId = -1;
    SelectedType = -100;
    if (MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
    DrawMode = -4;
    RepaintNow();
}

std::int32_t CQuorvantelixView::SetZoomPercent(std::int32_t percent) {
    if (percent != -1) {
        ApplyZoom(percent / 100.0);
        // A design keeps the zoom it was given when it is shown again.
        if (CurrentPageIndices[kCurrentOntwerp] == -1) {
            SetPageZoomPercent(percent);
        }
        DrawMode = -1;
        RepaintNow();
    }
    return static_cast<std::int32_t>(std::lround(Zoom * 100.0));
}

bool CQuorvantelixView::SaveAllPages() {
    return SavePages(false);
}

bool CQuorvantelixView::SaveRepairedPages() {
    return SavePages(true);
}

bool CQuorvantelixView::SavePages(bool onlyRepaired) {
    if (SaveLock) {
        return false;
    }
    SaveLock = true;
    bool saved = false;
    {
        const UndoRecordingSwitch off(false);
        // All pages land in one step or none does: pages that disagree on disk are worse than the last save.
        std::optional<platform::StagedWrites> stage;
        // The project's lock, taken for the save where this instance does not
        // hold it yet. Where another instance holds it, the first page's save
        // is refused with its open error and nothing is written.
        ProjectLock lock(GetCurrentProjectName());
        if (const auto folder = CurrentProjectFolder()) {
            lock.TakeUnlessHeldHere();
            stage.emplace(*folder);
        }
        saved = SaveEach(FloorplanPages, onlyRepaired) && SaveEach(SituatieSchemaPages, onlyRepaired) &&
                SaveEach(BoxPages, onlyRepaired) && SaveEach(SELVPages, onlyRepaired) &&
                SaveEach(TablePages, onlyRepaired) && SaveEach(OntwerpPages, onlyRepaired);
        if (stage) {
            if (saved) {
                saved = stage->Commit();
            } else {
                stage->Discard();
            }
        }
    }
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
    {
        // Every element ends, and every chain and index below is dropped and
        // made anew from the next project: their ends go unnoted.
        const ElementNotesPause unnoted;
        // The pages go in the reverse of the order an open reads them, the
        // page files' names sorted (as each page lets its elements go), so
        // that the allocator takes their room back as cheaply as it can.
        EmptyFromBack(BoxPages);
        EmptyFromBack(TablePages);
        EmptyFromBack(SituatieSchemaPages);
        EmptyFromBack(SELVPages);
        EmptyFromBack(OntwerpPages);
        EmptyFromBack(FloorplanPages);
    }
    // The project's lock goes with its pages, where the view took it itself.
    projectLock_ = ProjectLock();
    finishedUpgrade_.reset();
    // Stale now and never read again; emptied at once rather than at the next
    // look-up. The id index keeps its table's room for the next project's.
    elementIds_.Drop();
    switchedThrough_ = {};
    chainReach_.Drop();
    staleChains_.clear();
    allChainsStale_ = true;
    // The picture on the screen stays what it was (and what it was drawn
    // from): the next paint, which shows the page the project leaves, draws
    // again only where that differs from it, as after any page's rebuild.
    DiagramManager.ClearPages(true);
    ClearDeferredTexts();
    // The laid-out texts stay: a layout is that of its text in its font, whatever
    // the project, and the next paint's sweep drops those the new page does not
    // show. The start page an open leaves is drawn again without laying out its
    // unchanged texts anew.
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
    ProjectSaved = true;
    GeneralApplianceCount = 0;
    ZoomReady = true;
    ClearCurrentPageIndices();
    DrawMode = -3;
    UndoRecordingEnabled = undoRecording;
}

void CQuorvantelixView::OnTimer() {
    // A tick that comes during a load or a save (through a nested message
    // loop) does nothing: the next one saves.
    if (TimerLock || !AutosaveTimerRunning || ProjectLoading || SaveLock) {
        return;
    }
    TimerLock = true;
    AutoSaveRunning = true;
    if (Config::Instance()->GetAutoSave() && !GetCurrentProjectName().empty() && !ProjectSaved) {
        if (SaveAllPages()) {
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
    for (auto it = texts.rbegin(); it != texts.rend() && it->pageNumber == kPendingPage; ++it) {
        it->pageNumber = pageNumber;
        it->x += dx;
        it->y += dy;
    }
}

#include "app/FrameViewAdapter.h"

#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/PlacedBoxFilter.h"

#include <iterator>

void FrameViewAdapter::FinishDrawingTool(bool redraw) {
    view_.FinishDrawingTool(redraw);
}

void FrameViewAdapter::StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) {
    view_.StartSymbolPlacement(toolCode, cursorId, variant);
}

bool FrameViewAdapter::HasMeterCabinet(bool allPages) {
    return view_.HasMeterCabinet(allPages);
}

std::int32_t FrameViewAdapter::SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex,
                                                 std::int32_t sheetIndex) {
    return view_.SelectDiagramPage(boxIndex, selvIndex, sheetIndex);
}

std::int32_t FrameViewAdapter::SelectPlanPage(std::int32_t floorPlanIndex, std::int32_t situationPlanIndex) {
    return view_.SelectPlanPage(floorPlanIndex, situationPlanIndex);
}

std::int32_t FrameViewAdapter::SelectOntwerpPage(std::int32_t designIndex) {
    return view_.SelectOntwerpPage(designIndex);
}

std::int32_t FrameViewAdapter::SelectTablePage(std::int32_t tableIndex, std::int32_t rowPageStep) {
    return view_.SelectTablePage(tableIndex, rowPageStep);
}

void FrameViewAdapter::SelectEendraadSheet(std::int32_t sheetIndex) {
    view_.SelectEendraadSheet(sheetIndex);
}

void FrameViewAdapter::SaveAllPages() {
    view_.SaveAllPages();
}

std::int32_t FrameViewAdapter::SetZoomPercent(std::int32_t percent) {
    return view_.SetZoomPercent(percent);
}

void FrameViewAdapter::RemovePlacedBoxesFromList(std::wstring& list) {
    const std::int32_t index = CurrentPageIndices[kCurrentSituationPlan];
    if (index < 0 || index >= static_cast<std::int32_t>(view_.SituatieSchemaPages.size())) {
        return;
    }
    ::RemovePlacedBoxesFromList(*std::next(view_.SituatieSchemaPages.begin(), index), list);
}

bool FrameViewAdapter::LoadProjectPages(const std::wstring& projectName) {
    return view_.LoadProjectPages(projectName);
}

void FrameViewAdapter::ClearProject(bool undoRecording) {
    view_.ClearProject(undoRecording);
}

void FrameViewAdapter::AskSaveChanges() {
    view_.AskSaveChanges();
}

void FrameViewAdapter::SaveBeforeLeaving() {
    view_.SaveBeforeLeaving();
}

bool FrameViewAdapter::IsProjectSaved() {
    return view_.IsProjectSaved();
}

void FrameViewAdapter::StopAutosaveTimer() {
    view_.StopAutosaveTimer();
}

bool FrameViewAdapter::IsProjectBusy() {
    return view_.SaveLock || view_.ProjectLoading;
}

// --- printing ---

void FrameViewAdapter::RunPrintCommand() {
    view_.RunPrintCommand();
}

void FrameViewAdapter::ShowPrintPreview() {
    view_.ShowPrintPreview();
}

// --- label and circuit-list export ---

void FrameViewAdapter::ExportLabels() {
    view_.ExportLabels();
}

void FrameViewAdapter::ExportCircuitList(const std::wstring& listName) {
    std::wstring csvPath;
    view_.ExportCircuitList(listName, csvPath);
}

void FrameViewAdapter::ClearCircuitListTexts(bool clear) {
    view_.ClearCircuitListTexts(clear);
}

// --- what the commands and their update handlers ask ---

void FrameViewAdapter::BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose) {
    view_.BuildPartsList(partsList, loosePages, includeLoose);
}

void FrameViewAdapter::SelectUnconnectedElements(const std::wstring& pageName) {
    view_.SelectUnconnectedElements(pageName);
}

bool FrameViewAdapter::FloorplanHasBlock(const std::wstring& label, std::int32_t blockKind,
                                         std::int32_t floorPlanIndex) {
    return view_.FloorplanHasBlock(label, blockKind, floorPlanIndex);
}

std::wstring FrameViewAdapter::GetBoxBuilding(const std::wstring& boxName, bool raw) {
    return view_.GetBoxBuilding(raw, boxName);
}

bool FrameViewAdapter::HasCircuitsForListItem(std::int32_t position) {
    return view_.HasCircuitsForListItem(position);
}

void FrameViewAdapter::RefreshPlansFromInstallationData(bool connectionTypeChanged) {
    view_.RefreshPlansFromInstallationData(connectionTypeChanged);
}

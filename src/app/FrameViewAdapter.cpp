/*
 * Passes the frame's calls on to a single CQuorvantelixView, mostly as one call of the same name
 * with the same arguments, giving back the view's own answer. A few methods do more. Clearing a
 * project is followed by an immediate repaint, the busy test joins two flags of the view, and the
 * placed-box filter first finds the current situation plan through the page indices shared with
 * other code. Arguments are not checked on the way except for that plan index, so range and name
 * rules are the view's to apply.
 */
#include "app/FrameViewAdapter.h"

#include "common/CurrentPageIndices.h"
#include "view/queries/PlacedBoxFilter.h"
#include "view/view/CQuorvantelixView.h"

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

// The three indices go to the view unchecked and in the same order. They share one type, so the
// compiler would not notice two of them being swapped.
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

// Looks up the current page in the view's situation plans and hands that page, with the caller's
// string, to the free function of the same name. The leading :: on that call is needed: inside
// this class the plain name finds this one-argument member, and the two-argument call would not
// compile. std::next steps from begin(), so the container needs no index operator.
void FrameViewAdapter::RemovePlacedBoxesFromList(std::wstring& list) {
    // The current plan's index is kept in the shared CurrentPageIndices and not in the adapter, so
    // it is read afresh on each call and may not match the pages the view now holds.
    const std::int32_t index = CurrentPageIndices[kCurrentSituationPlan];
    // Guards the iterator step below, since moving before begin() or dereferencing end() is
    // undefined. With three pages, indices 0 to 2 pass, while -1 and 3 return with the list
    // untouched; with no pages every index returns. The size is cast to a signed type so that both
    // sides of the comparison have the same sign.
    if (index < 0 || index >= static_cast<std::int32_t>(view_.SituatieSchemaPages.size())) {
        return;
    }
    ::RemovePlacedBoxesFromList(*std::next(view_.SituatieSchemaPages.begin(), index), list);
}

bool FrameViewAdapter::LoadProjectPages(const std::wstring& projectName) {
    return view_.LoadProjectPages(projectName);
}

// The clearing has to come first, because the repaint shows whatever state the view has at that
// moment. The flag is for the view alone and does not affect the repaint, which follows in both
// cases.
void FrameViewAdapter::ClearProject(bool undoRecording) {
    view_.ClearProject(undoRecording);
    // The emptied view shows the start page, whose list of projects has just
    // changed: painted whole now, or a dialog closing over it would uncover
    // only its own part of the new list.
    view_.RepaintNow();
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

// Reads two members of the view directly instead of calling a method. Either one is enough to
// answer true, so the answer turns false only when the save lock and the loading flag are both
// clear. It changes neither flag, so asking repeatedly does no harm.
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
    // The view's export takes a second string that the frame's interface does not have. An empty
    // local one fills the place and is dropped on return, so nothing left in it reaches the
    // caller.
    std::wstring csvPath;
    view_.ExportCircuitList(listName, csvPath);
}

void FrameViewAdapter::ClearCircuitListTexts(bool clear) {
    view_.ClearCircuitListTexts(clear);
}

// --- what the commands and their update handlers ask ---

void FrameViewAdapter::BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose) {
    // Both strings are the caller's own objects, passed on as non-const references; this method
    // neither clears nor fills them itself.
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
    // The view takes the flag first and the name second, the reverse of this method's own order.
    return view_.GetBoxBuilding(raw, boxName);
}

bool FrameViewAdapter::HasCircuitsForListItem(std::int32_t position) {
    return view_.HasCircuitsForListItem(position);
}

void FrameViewAdapter::RefreshPlansFromInstallationData(bool connectionTypeChanged) {
    view_.RefreshPlansFromInstallationData(connectionTypeChanged);
}

// --- adding, deleting, moving and renaming pages; plan scale and toggles ---

bool FrameViewAdapter::AddFloorplanPage(const std::wstring& pageName, const std::wstring& projectName,
                                        std::int32_t planKind, bool copied) {
    return view_.AddFloorplanPage(pageName, projectName, planKind, copied);
}

bool FrameViewAdapter::AddSituatieSchemaPage(const std::wstring& pageName, bool copied, bool temporaryPage) {
    return view_.AddSituatieSchemaPage(pageName, copied, temporaryPage);
}

bool FrameViewAdapter::AddBoxPage(const std::wstring& pageName, const std::wstring& projectName) {
    return view_.AddBoxPage(pageName, projectName);
}

bool FrameViewAdapter::AddSELVPage(const std::wstring& pageName, const std::wstring& projectName) {
    return view_.AddSELVPage(pageName, projectName);
}

bool FrameViewAdapter::AddOntwerpPage(const std::wstring& pageName, const CabinetLayout& layout) {
    // Unlike its neighbours for box, SELV and table pages, this one passes a cabinet layout in
    // place of a project name.
    return view_.AddOntwerpPage(pageName, layout);
}

bool FrameViewAdapter::AddTablePage(const std::wstring& pageName, const std::wstring& projectName,
                                    std::int32_t state) {
    return view_.AddTablePage(pageName, projectName, state);
}

void FrameViewAdapter::DeleteFloorplanPage(const std::wstring& pageName, std::int32_t index) {
    view_.DeleteFloorplanPage(pageName, index);
}

void FrameViewAdapter::DeleteBoxPage(const std::wstring& pageName) {
    view_.DeleteBoxPage(pageName);
}

void FrameViewAdapter::DeleteSELVPage(const std::wstring& pageName) {
    view_.DeleteSELVPage(pageName);
}

void FrameViewAdapter::DeleteOntwerpPage(const std::wstring& pageName) {
    view_.DeleteOntwerpPage(pageName);
}

void FrameViewAdapter::DeleteTablePage(const std::wstring& pageName) {
    view_.DeleteTablePage(pageName);
}

void FrameViewAdapter::DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& caption) {
    // The index comes first and the caption second, whereas the floor-plan deletion above takes
    // the name first.
    view_.DeleteSituatieSchemaPage(index, caption);
}

std::int32_t FrameViewAdapter::MoveFloorplanPage(std::int32_t target, std::int32_t source) {
    return view_.MoveFloorplanPage(target, source);
}

std::int32_t FrameViewAdapter::MoveBoxPage(std::int32_t target, std::int32_t source) {
    return view_.MoveBoxPage(target, source);
}

std::int32_t FrameViewAdapter::MoveSELVPage(std::int32_t target, std::int32_t source) {
    return view_.MoveSELVPage(target, source);
}

std::int32_t FrameViewAdapter::MoveOntwerpPage(std::int32_t target, std::int32_t source) {
    return view_.MoveOntwerpPage(target, source);
}

void FrameViewAdapter::MoveTablePage(std::int32_t target, std::int32_t source) {
    // The other page moves give back a number from the view; this one has no result to pass on.
    view_.MoveTablePage(target, source);
}

std::int32_t FrameViewAdapter::MoveSituatieSchemaPage(std::int32_t floorPlanIndex, std::int32_t target,
                                                      std::int32_t source, bool typedByUser) {
    return view_.MoveSituatieSchemaPage(floorPlanIndex, target, source, typedByUser);
}

void FrameViewAdapter::RenameFloorplanPage(const std::wstring& newName) {
    view_.RenameFloorplanPage(newName);
}

void FrameViewAdapter::RenameSituatieSchemaPage(const std::wstring& newName, std::int32_t index) {
    // This rename names its page by index. The other renames pass only the new name, which leaves
    // the choice of page to the view.
    view_.RenameSituatieSchemaPage(newName, index);
}

void FrameViewAdapter::RenameBoxPage(const std::wstring& newName) {
    view_.RenameBoxPage(newName);
}

void FrameViewAdapter::RenameSELVPage(const std::wstring& newName) {
    view_.RenameSELVPage(newName);
}

void FrameViewAdapter::RenameOntwerpPage(const std::wstring& newName) {
    view_.RenameOntwerpPage(newName);
}

void FrameViewAdapter::RenameTablePage(const std::wstring& newName) {
    view_.RenameTablePage(newName);
}

std::int32_t FrameViewAdapter::GetCurrentFloorplanKind() {
    return view_.GetCurrentFloorplanKind();
}

double FrameViewAdapter::GetCurrentFloorplanScale() {
    return view_.GetCurrentFloorplanScale();
}

void FrameViewAdapter::SetCurrentFloorplanScale(double scale) {
    view_.SetCurrentFloorplanScale(scale);
}

bool FrameViewAdapter::ApplyCalibration(double factor) {
    // The bool is the view's own answer, passed on so that the caller can react to it; the factor
    // is not checked for zero or negative values here.
    return view_.ApplyCalibration(factor);
}

bool FrameViewAdapter::ApplySymbolSize(double fraction) {
    return view_.ApplySymbolSize(fraction);
}

bool FrameViewAdapter::ToggleHorizontalVerticalOnly() {
    return view_.ToggleHorizontalVerticalOnly();
}

void FrameViewAdapter::ToggleBackground() {
    view_.ToggleBackground();
}

bool FrameViewAdapter::IsBackgroundShown() {
    return view_.IsBackgroundShown();
}

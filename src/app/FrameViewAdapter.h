/*
 * Declares the one class that stands between the frame and the drawing view. The frame calls it
 * through the FrameView interface, and each override reaches the view through a single stored
 * reference. The object keeps no copy of pages, indices or flags, so its answers reflect the view
 * at the time of the call. A new call for the frame has to be added to FrameView first, then
 * declared here with override, which makes the compiler reject a signature that differs from the
 * interface.
 */
#pragma once

// The drawing view seen through the frame's FrameView: every call is
// forwarded to the view, so the frame needs to know no more of it than that
// interface.

#include "app/FrameView.h"

// A forward declaration is enough because the header only stores and binds a reference. Code that
// includes this header does not pull in the view's own header; the source file does, as it calls
// the members.
class CQuorvantelixView;

class FrameViewAdapter : public FrameView {
public:
    // Binds to an existing view without taking ownership, so the view must outlive the adapter.
    // Being explicit, it keeps a view from turning silently into a temporary adapter where a
    // FrameView is expected.
    explicit FrameViewAdapter(CQuorvantelixView& view) : view_(view) {}

    void StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) override;
    bool HasMeterCabinet(bool allPages) override;
    void FinishDrawingTool(bool redraw) override;
    std::int32_t SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex, std::int32_t sheetIndex) override;
    std::int32_t SelectPlanPage(std::int32_t floorPlanIndex, std::int32_t situationPlanIndex) override;
    std::int32_t SelectOntwerpPage(std::int32_t designIndex) override;
    // Shows the table or circuit list and answers the list's count of row pages.
    std::int32_t SelectTablePage(std::int32_t tableIndex, std::int32_t rowPageStep) override;
    void SelectEendraadSheet(std::int32_t sheetIndex) override;
    std::int32_t SetZoomPercent(std::int32_t percent) override;
    void SaveAllPages() override;
    // The placed-box filter on the current situation plan; nothing while none is current.
    void RemovePlacedBoxesFromList(std::wstring& list) override;

    bool LoadProjectPages(const std::wstring& projectName) override;
    // Also repaints the view before it returns, so the caller need not ask for that itself.
    void ClearProject(bool undoRecording) override;
    void AskSaveChanges() override;
    void SaveBeforeLeaving() override;
    bool IsProjectSaved() override;
    void StopAutosaveTimer() override;
    // True while the view holds its save lock or is loading a project.
    bool IsProjectBusy() override;
    // --- printing ---
    void RunPrintCommand() override;
    void ShowPrintPreview() override;

    // --- label and circuit-list export ---
    void ExportLabels() override;
    // Gives back neither a success flag nor a file path.
    void ExportCircuitList(const std::wstring& listName) override;
    void ClearCircuitListTexts(bool clear) override;

    // --- what the commands and their update handlers ask ---
    void BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose) override;
    void SelectUnconnectedElements(const std::wstring& pageName) override;
    bool FloorplanHasBlock(const std::wstring& label, std::int32_t blockKind, std::int32_t floorPlanIndex) override;
    // The order here is name, then flag; the view's method of the same name has them the other way
    // round.
    std::wstring GetBoxBuilding(const std::wstring& boxName, bool raw) override;
    bool HasCircuitsForListItem(std::int32_t position) override;
    void RefreshPlansFromInstallationData(bool connectionTypeChanged) override;

    // --- adding, deleting, moving and renaming pages; plan scale and toggles ---
    bool AddFloorplanPage(const std::wstring& pageName, const std::wstring& projectName, std::int32_t planKind,
                          bool copied) override;
    bool AddSituatieSchemaPage(const std::wstring& pageName, bool copied, bool temporaryPage) override;
    bool AddBoxPage(const std::wstring& pageName, const std::wstring& projectName) override;
    bool AddSELVPage(const std::wstring& pageName, const std::wstring& projectName) override;
    bool AddOntwerpPage(const std::wstring& pageName, const CabinetLayout& layout) override;
    bool AddTablePage(const std::wstring& pageName, const std::wstring& projectName, std::int32_t state) override;
    // Takes both the name and the index of the page, where the box, SELV, design and table
    // deletions below go by name alone.
    void DeleteFloorplanPage(const std::wstring& pageName, std::int32_t index) override;
    void DeleteBoxPage(const std::wstring& pageName) override;
    void DeleteSELVPage(const std::wstring& pageName) override;
    void DeleteOntwerpPage(const std::wstring& pageName) override;
    void DeleteTablePage(const std::wstring& pageName) override;
    void DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& caption) override;
    // In this and the other moves the target comes before the source. Both are plain integers, so
    // a swapped pair would compile.
    std::int32_t MoveFloorplanPage(std::int32_t target, std::int32_t source) override;
    std::int32_t MoveBoxPage(std::int32_t target, std::int32_t source) override;
    std::int32_t MoveSELVPage(std::int32_t target, std::int32_t source) override;
    std::int32_t MoveOntwerpPage(std::int32_t target, std::int32_t source) override;
    void MoveTablePage(std::int32_t target, std::int32_t source) override;
    std::int32_t MoveSituatieSchemaPage(std::int32_t floorPlanIndex, std::int32_t target, std::int32_t source,
                                        bool typedByUser) override;
    void RenameFloorplanPage(const std::wstring& newName) override;
    void RenameSituatieSchemaPage(const std::wstring& newName, std::int32_t index) override;
    void RenameBoxPage(const std::wstring& newName) override;
    void RenameSELVPage(const std::wstring& newName) override;
    void RenameOntwerpPage(const std::wstring& newName) override;
    void RenameTablePage(const std::wstring& newName) override;
    std::int32_t GetCurrentFloorplanKind() override;
    double GetCurrentFloorplanScale() override;
    void SetCurrentFloorplanScale(double scale) override;
    bool ApplyCalibration(double factor) override;
    bool ApplySymbolSize(double fraction) override;
    bool ToggleHorizontalVerticalOnly() override;
    void ToggleBackground() override;
    bool IsBackgroundShown() override;

private:
    // Not owned. A reference cannot be bound anew, so an adapter serves the same view for its
    // whole life, and the class has no default assignment.
    CQuorvantelixView& view_;
};

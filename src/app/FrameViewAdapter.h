#pragma once

// The drawing view seen through the frame's FrameView: forwards what the view
// has and answers the rest as "nothing shown / nothing done" until the view
// implements FrameView itself.

#include "app/FrameView.h"

class CQuorvantelixView;

class FrameViewAdapter : public FrameView {
public:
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
    void ClearProject(bool undoRecording) override;
    void AskSaveChanges() override;
    void SaveBeforeLeaving() override;
    bool IsProjectSaved() override;
    void StopAutosaveTimer() override;
    bool IsProjectBusy() override;
    // --- printing ---
    void RunPrintCommand() override;
    void ShowPrintPreview() override;

    // --- label and circuit-list export ---
    void ExportLabels() override;
    void ExportCircuitList(const std::wstring& listName) override;
    void ClearCircuitListTexts(bool clear) override;

    // --- what the commands and their update handlers ask ---
    void BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose) override;
    void SelectUnconnectedElements(const std::wstring& pageName) override;
    bool FloorplanHasBlock(const std::wstring& label, std::int32_t blockKind, std::int32_t floorPlanIndex) override;
    std::wstring GetBoxBuilding(const std::wstring& boxName, bool raw) override;
    bool HasCircuitsForListItem(std::int32_t position) override;
    void RefreshPlansFromInstallationData(bool connectionTypeChanged) override;

private:
    CQuorvantelixView& view_;
};

#pragma once

// The drawing view as the main frame uses it: the page it shows, the tools it
// starts, and the page renames, moves, saves and rescales the ribbon's
// commands ask of it. The frame keeps the page menus; the view keeps the
// pages, in the order of those menus. Every operation has a body that answers
// as "nothing shown / nothing done", so a view implements what it has.

#include <cstdint>
#include <string>

struct CabinetLayout;

class FrameView {
public:
    virtual ~FrameView() = default;

    // --- tools ---

    // Starts a placing tool: a kind id or a negative code, the cursor's bitmap
    // id and the variant (a wall kind, a favourite, a block's menu item id).
    virtual void StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) {
        (void)toolCode;
        (void)cursorId;
        (void)variant;
    }
    // Ends or cancels the current tool, repainting when asked.
    virtual void FinishDrawingTool(bool redraw) { (void)redraw; }
    // Whether a meter cabinet stands on any situation plan (allPages) or on the current one.
    virtual bool HasMeterCabinet(bool allPages) {
        (void)allPages;
        return false;
    }

    // --- showing a page (each -1 for none); the answer is the zoom percentage ---

    virtual std::int32_t SelectDiagramPage(std::int32_t boxIndex, std::int32_t selvIndex, std::int32_t sheetIndex) {
        (void)boxIndex;
        (void)selvIndex;
        (void)sheetIndex;
        return 100;
    }
    virtual std::int32_t SelectPlanPage(std::int32_t floorPlanIndex, std::int32_t situationPlanIndex) {
        (void)floorPlanIndex;
        (void)situationPlanIndex;
        return 100;
    }
    virtual std::int32_t SelectOntwerpPage(std::int32_t designIndex) {
        (void)designIndex;
        return 100;
    }
    // A table, or a circuit list (table count + k), with a row-page step (-2:
    // back to the first row page); the answer is the list's number of 26-row pages.
    virtual std::int32_t SelectTablePage(std::int32_t tableIndex, std::int32_t rowPageStep) {
        (void)tableIndex;
        (void)rowPageStep;
        return 0;
    }
    virtual void SelectEendraadSheet(std::int32_t sheetIndex) { (void)sheetIndex; }
    // Applies percent / 100 to the page shown and stores it with the page; -1
    // only asks. The answer is the zoom percentage now shown.
    virtual std::int32_t SetZoomPercent(std::int32_t percent) {
        (void)percent;
        return 100;
    }

    // --- saving, renaming and moving pages ---

    virtual void SaveAllPages() {}

    // --- the project session ---

    // Reads the open project's folder into the view; false, the view empty, when not loaded.
    virtual bool LoadProjectPages(const std::wstring& projectName) {
        (void)projectName;
        return false;
    }
    virtual void ClearProject(bool undoRecording) { (void)undoRecording; }
    // Asks whether unsaved changes are saved (never for "Demo").
    virtual void AskSaveChanges() {}
    // Saves before the project is left: with autosave at once, else by asking.
    virtual void SaveBeforeLeaving() {}
    // Whether every change of the open project is saved.
    virtual bool IsProjectSaved() { return true; }
    virtual void StopAutosaveTimer() {}
    // Whether a load or a save of all pages runs.
    virtual bool IsProjectBusy() { return false; }
    // Each gives the current page of its kind (the situation plan of that
    // index) the new name, in its file and wherever it is referred to, saves
    // all pages and clears the undo history.
    virtual void RenameFloorplanPage(const std::wstring& newName) { (void)newName; }
    virtual void RenameSituatieSchemaPage(const std::wstring& newName, std::int32_t index) {
        (void)newName;
        (void)index;
    }
    virtual void RenameBoxPage(const std::wstring& newName) { (void)newName; }
    virtual void RenameSELVPage(const std::wstring& newName) { (void)newName; }
    virtual void RenameOntwerpPage(const std::wstring& newName) { (void)newName; }
    virtual void RenameTablePage(const std::wstring& newName) { (void)newName; }
    // Each moves a page from the source index (-1: the page appended last) to
    // the target index, selects it and answers its zoom percentage.
    virtual std::int32_t MoveFloorplanPage(std::int32_t target, std::int32_t source) {
        (void)target;
        (void)source;
        return 100;
    }
    virtual std::int32_t MoveBoxPage(std::int32_t target, std::int32_t source) {
        (void)target;
        (void)source;
        return 100;
    }
    virtual std::int32_t MoveSELVPage(std::int32_t target, std::int32_t source) {
        (void)target;
        (void)source;
        return 100;
    }
    virtual std::int32_t MoveOntwerpPage(std::int32_t target, std::int32_t source) {
        (void)target;
        (void)source;
        return 100;
    }
    virtual void MoveTablePage(std::int32_t target, std::int32_t source) {
        (void)target;
        (void)source;
    }
    // Puts a situation plan at the target index on the floor plan of that
    // index; typedByUser when the move follows a rename typed in the pane.
    virtual std::int32_t MoveSituatieSchemaPage(std::int32_t floorPlanIndex, std::int32_t target, std::int32_t source,
                                                bool typedByUser) {
        (void)floorPlanIndex;
        (void)target;
        (void)source;
        (void)typedByUser;
        return 100;
    }
    // Deletes the situation plan of that index and menu caption with its file.
    virtual void DeleteSituatieSchemaPage(std::int32_t index, const std::wstring& caption) {
        (void)index;
        (void)caption;
    }

    // --- label and circuit-list export ---
    virtual void ExportLabels() {}
    // The list's name: "Ontwerp" or "Verdeelkast" in the user-interface language, "_", the page's name.
    virtual void ExportCircuitList(const std::wstring& listName) { (void)listName; }
    virtual void ClearCircuitListTexts(bool clear) { (void)clear; }

    // --- the current floor plan's scale ---

    // 0 floor plan, 1 cable-route plan, 2 block diagram, -1 none current.
    virtual std::int32_t GetCurrentFloorplanKind() { return -1; }
    // The calibration length; -1 when the plan is not drawn to scale.
    virtual double GetCurrentFloorplanScale() { return -1.0; }
    virtual void SetCurrentFloorplanScale(double scale) { (void)scale; }
    // Scales the current floor plan and its situation plans by the factor (-1:
    // only redraws); false, with the plan as it was, when an element would
    // leave the drawing area.
    virtual bool ApplyCalibration(double factor) {
        (void)factor;
        return true;
    }

    // --- page and project commands ---

    // Each appends a page of its kind, makes or reads its file and answers
    // whether the page was added. A floor-plan page has a plan kind (0 floor
    // plan, 1 cable-route plan, 2 block diagram); copied pages read the file
    // laid down for them. A table's state is 0 from the ribbon.
    virtual bool AddFloorplanPage(const std::wstring& pageName, const std::wstring& projectName, std::int32_t planKind,
                                  bool copied) {
        (void)pageName;
        (void)projectName;
        (void)planKind;
        (void)copied;
        return false;
    }
    virtual bool AddSituatieSchemaPage(const std::wstring& pageName, bool copied, bool temporaryPage) {
        (void)pageName;
        (void)copied;
        (void)temporaryPage;
        return false;
    }
    virtual bool AddBoxPage(const std::wstring& pageName, const std::wstring& projectName) {
        (void)pageName;
        (void)projectName;
        return false;
    }
    virtual bool AddSELVPage(const std::wstring& pageName, const std::wstring& projectName) {
        (void)pageName;
        (void)projectName;
        return false;
    }
    virtual bool AddOntwerpPage(const std::wstring& pageName, const CabinetLayout& layout) {
        (void)pageName;
        (void)layout;
        return false;
    }
    virtual bool AddTablePage(const std::wstring& pageName, const std::wstring& projectName, std::int32_t state) {
        (void)pageName;
        (void)projectName;
        (void)state;
        return false;
    }
    // Each deletes a page with its file and what refers to it, saves all
    // pages and clears the undo history: the floor-plan page of that index,
    // or the current page of the kind.
    virtual void DeleteFloorplanPage(const std::wstring& pageName, std::int32_t index) {
        (void)pageName;
        (void)index;
    }
    virtual void DeleteBoxPage(const std::wstring& pageName) { (void)pageName; }
    virtual void DeleteSELVPage(const std::wstring& pageName) { (void)pageName; }
    virtual void DeleteOntwerpPage(const std::wstring& pageName) { (void)pageName; }
    virtual void DeleteTablePage(const std::wstring& pageName) { (void)pageName; }

    // Fills the parts list and appends the pages that hold loose elements, each followed by ';'.
    virtual void BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose) {
        (void)partsList;
        (void)loosePages;
        (void)includeLoose;
    }
    // Marks the loose elements of the page of that name, or of the current page (empty name).
    virtual void SelectUnconnectedElements(const std::wstring& pageName) { (void)pageName; }
    // Answers the new state.
    virtual bool ToggleHorizontalVerticalOnly() { return false; }
    virtual void ToggleBackground() {}
    virtual bool IsBackgroundShown() { return false; }

    // Whether the floor-plan page of that index holds a block of that label
    // (kind 0 a building, 1 a distribution box).
    virtual bool FloorplanHasBlock(const std::wstring& label, std::int32_t blockKind, std::int32_t floorPlanIndex) {
        (void)label;
        (void)blockKind;
        (void)floorPlanIndex;
        return false;
    }
    // The building of a box page ("Tellerkast": the meter cabinet's): as
    // stored (raw, the building's number) or as the building's name.
    virtual std::wstring GetBoxBuilding(const std::wstring& boxName, bool raw) {
        (void)boxName;
        (void)raw;
        return {};
    }
    // Whether the circuit list at that place of the list menu (designs, then boxes) has circuits.
    virtual bool HasCircuitsForListItem(std::int32_t position) {
        (void)position;
        return false;
    }
    // Rescales every situation plan to the symbol size (percent / 100);
    // false, with the old size kept, when a page would no longer fit.
    virtual bool ApplySymbolSize(double fraction) {
        (void)fraction;
        return false;
    }
    // Brings the boxes and the cable-route plans and block diagrams in line with the installation data.
    virtual void RefreshPlansFromInstallationData(bool connectionTypeChanged) { (void)connectionTypeChanged; }

    // --- the box list of an accessory's link ---

    // Takes out of a list of names, each followed by ';', the labels of the
    // distribution boxes placed on the current situation plan.
    virtual void RemovePlacedBoxesFromList(std::wstring& list) { (void)list; }

    // --- printing ---

    // The print command (the print order, the printer dialog, the pages) and its preview.
    virtual void RunPrintCommand() {}
    virtual void ShowPrintPreview() {}
};

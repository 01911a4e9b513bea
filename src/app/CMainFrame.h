#pragma once

// The main window's logic: the ribbon as data and its languages, every ribbon
// command, the key routing of undo and redo, the positioning pad and the
// progress window, the per-kind page-menu state and the category flags. It is
// the receiver of the main window's messages while it lives. Its window, the
// skin, builds the toolkit's frame from it and hands it commands, keys,
// focus, tab changes and resizes; the drawing view is the right pane.

#include "app/FrameView.h"
#include "app/ProgressDlg.h"
#include "app/RibbonModel.h"
#include "platform/FileSystem.h"
#include "platform/Region.h"
#include "platform/WindowMessages.h"
#include "project/ProjectLock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the main frame asks of its window.
class MainFrameSkin {
public:
    virtual ~MainFrameSkin() = default;

    // The tab shown; SetActiveCategory shows a tab (with a forced restore of a
    // minimised ribbon) and raises no category change of its own.
    virtual std::int32_t ActiveCategory() const = 0;
    virtual void SetActiveCategory(std::int32_t category) = 0;
    // The model's texts, menus or combo texts changed: show them and lay the ribbon out again.
    virtual void ShowRibbonChanges() = 0;
    // Only menus or the texts and lists of combo boxes changed: show them.
    virtual void RepaintRibbon() = 0;
    virtual void SetStatusPaneText(std::int32_t pane, const std::wstring& text) = 0;

    // The positioning pad: made once (false when it could not be), moved to a
    // screen point (its top-left corner), shown or hidden.
    virtual bool CreatePositionPad() = 0;
    virtual void MovePositionPad(platform::Point topLeft) = 0;
    virtual void ShowPositionPad(bool shown) = 0;
    // The top-left corner of the drawing pane on the screen.
    virtual platform::Point DrawingPaneOrigin() const = 0;

    // Gives the keyboard to the drawing view.
    virtual void FocusDrawingView() = 0;
    // Lets the screen repaint during a long job; input that arrives meanwhile
    // goes to no window (disableWindows: also while no progress window does so).
    virtual void KeepScreenPainted(bool disableWindows) = 0;
    // While held, a repaint the drawing view asks for now is only marked and
    // comes with the window's next paint: an open in the window paints the
    // project once, when the open ends, not once more in its midst.
    virtual void HoldDrawingRepaints(bool held) { (void)held; }
    // The window's normal close.
    virtual void CloseWindow() = 0;
    // The main window's title.
    virtual void SetWindowTitle(const std::wstring& title) { (void)title; }
};

// A key press as the frame's key hook sees it, before any window gets it.
struct FrameKeyPress {
    // Windows virtual-key code: letters as their upper-case ASCII code.
    std::int32_t virtualKey = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    // The pointer lies over the ribbon (above the bottom of its tab area).
    bool pointerOverRibbon = false;
};

class CMainFrame : public platform::MainFrameMessages {
public:
    enum class Pane { Attributes, View };

    // The status panes: an ordinary one, and the credit line on the right.
    static constexpr std::int32_t kStatusPane = 120;
    static constexpr std::int32_t kCreditPane = 121;
    // The pad's left edge stands this far left of the drawing pane's.
    static constexpr std::int32_t kPadOffset = 8;
    // Seven page kinds (1 boxes .. 7 tables), indexed from 0 here.
    static constexpr std::int32_t kPageKinds = 7;

    CMainFrame();
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // The ribbon the skin builds; its texts are Dutch until ActivateFrame.
    RibbonModel& Ribbon() { return ribbon_; }
    const RibbonModel& Ribbon() const { return ribbon_; }

    // The window exists: its skin and the drawing view (both borrowed for the frame's life).
    void Attach(MainFrameSkin* skin, FrameView* view);
    // The credit line in the user-interface language, and the Dutch one whose width the pane keeps.
    static std::wstring CreditLine();
    static std::wstring CreditLineDutch();

    // The client panes exist: makes the positioning pad and the progress
    // window (messages 11 and 25 of "CMainFrame" when one cannot be made; the
    // frame goes on without it). Always true.
    bool OnCreateClient();
    // The first showing: the start page, every tab once (1..7, then Home; the
    // changes do nothing yet), the ribbon into the configured language, the
    // Demo and temporary copies cleaned, the Getting Started guide when the
    // program starts for the first time, and then normal work begins.
    void ActivateFrame();
    // The window has been painted for the first time: what the start leaves
    // until then is done now (the Demo's pristine files are laid down, which
    // opening or copying the Demo also does first when it comes sooner, and
    // the progress window is made, hidden, for the first load).
    void OnFirstPaint();
    // The frame was resized: the pad follows the drawing pane, shown or not.
    void OnSize();

    // The key hook: true when the press is used up here (the focused window
    // never sees it), false when it goes on as usual.
    bool OnKeyPress(const FrameKeyPress& key);
    // A left-button press anywhere in the frame while the pointer is over the ribbon.
    void OnRibbonMouseDown();
    // The keyboard went to one of the two panes.
    void OnPaneActivated(Pane pane);
    Pane GetActivePane() const { return activePane_; }

    // The frame got the focus: translates the ribbon when the configured
    // language is no longer the one it shows (changed by another instance).
    void OnSetFocus();
    // A tab was chosen, by the user or by ActivateCategory.
    void OnChangeRibbonCategory();
    // Shows a tab unless it is shown, and runs the category change.
    void ActivateRibbonCategory(std::int32_t category) override;

    // Every ribbon command and menu item.
    void OnCommand(std::int32_t commandId);
    // The user typed or picked in a combo box: its new text, then its command.
    void OnComboChanged(std::int32_t commandId, const std::wstring& text);
    // The command-state update of one element: whether it is enabled and checked.
    struct CommandState {
        bool enabled = true;
        bool checked = false;
    };
    // The favourite menus follow the settings from the updates of three of their buttons.
    CommandState GetCommandState(std::int32_t commandId);

    // Puts the ribbon from the language it shows (`oldLanguage`) into the
    // configured one: texts, panel and tab names, the credit line.
    void ApplyRibbonLanguage(const std::wstring& oldLanguage);
    // The language combo box: stores the chosen language and translates.
    void OnChangeLanguage();

    // Page-menu state and flags, as the frame keeps them. Kinds 1 boxes, 2
    // home-automation pages, 3 designs, 4 floor-plan pages, 5 situation plans,
    // 6 single-line sheets, 7 tables; the tables' index space goes on with the
    // current-path lists (table count + k).
    std::int32_t GetCurrentPageIndex(std::int32_t kind) const { return currentPage_.at(kind - 1); }
    void SetCurrentPageIndex(std::int32_t kind, std::int32_t index) { currentPage_.at(kind - 1) = index; }
    std::int32_t GetPageCount(std::int32_t kind) const { return pageCount_.at(kind - 1); }
    // The row pages of the table or circuit list shown, and the one shown.
    std::int32_t GetTableRowPageCount() const { return tableRowPages_; }
    std::int32_t GetTableRowPage() const { return tableRowPage_; }
    bool GetCategoryFlag(std::int32_t category) const { return categoryFlags_.at(category); }
    bool HasPositionPad() const { return padExists_; }
    ProgressDlg* GetProgressDlg() const { return progress_.get(); }
    bool IsPadFlagSet() const { return padFlag_; }
    std::int32_t GetDisplayScaleMaximum() const { return displayScaleMaximum_; }

    // --- page menus ---

    // Rebuilds the "Selecteer" menu and the page count of a kind from the
    // project folder, in the folder's listing order (the order the page
    // loader uses, so item k is the view's page k): floor plans, then
    // cable-route plans, then block diagrams. Kind 1 also rebuilds the
    // box-block menu, kind 6 only empties the sheet menu. A menu stops at the
    // width of its id range. The current index stays.
    void RebuildPageMenus(std::int32_t kind);
    // The circuit lists of the tables tab: one per design and box page file,
    // in folder order; the current list keeps its place by its caption.
    void RebuildCurrentPathMenu();
    void FillBuildingMenu(const std::wstring& buildings) override;

    // Hands the attribute pane the shown page of a kind: its prefix word, '_'
    // and the page's caption (tables: a table, or a design's or box's circuit list).
    void ShowPageAttributes(const std::wstring& prefixWord, std::int32_t flag) override;
    // Whether a name may be given to a new page (or a page) of the kind of
    // that file prefix; refusals are told (general messages 1, 5, 8 and 4).
    bool CheckNewPageName(const std::wstring& filePrefix, const std::wstring& pageName);
    // Whether the project folder holds a plain floor plan.
    bool HasFloorPlanFile();
    // Deletes a situation plan through the view and mends the kind's state.
    void OnSituationPlanDeleted(std::int32_t index, bool selectAfterwards);

    // The zoom box of the active tab, when it has one, and the page-format
    // box of the situation-plan tab, whichever tab is active ("%ld%").
    void ShowZoomPercent(std::int32_t percent);
    void ShowPageFormat(std::int32_t percent);

    // The favourite menus are brought in line with the settings; each costs a
    // look at the settings file's stamp when nothing changed, and a menu is
    // rebuilt only when its list differs.
    void SyncProtectionFavoriteMenus();
    void SyncSelvFavoriteMenus();
    void SyncPvFavoriteMenus();

    // The length calibration of the floor-plan tab and the switch-collapse check box.
    void OnCalibrateLength();
    void OnToggleCollapseSwitches();

    // MainFrameMessages
    std::wstring GetCurrentProjectName() override;
    void OnClose() override;
    void ShowProgressDialog(bool show) override;
    void AdvanceProgress(std::int32_t position, std::int32_t maximum) override;
    std::int32_t GetPageMenuCapacity(std::int32_t kind) override;
    void RequestProgramEnd() override;
    void OnProjectOperationReturned() override;

    // --- commands the drawing view's mouse input gives the main window ---
    // Runs the command as if it were chosen in the ribbon.
    void OnViewCommand(std::int32_t commandId) override;
    // The view has shown a page or a selection in the panes: the keyboard goes back to the drawing.
    void ActivateDrawingPane() override;

    // --- the project session ---
    // Installs a project (or the start page for "Quorvantelix") in the frame:
    // page indexes -1, title, current name, every page menu rebuilt; with
    // `situationPlansAfterLoad` the situation-plan menu is only emptied, for
    // the load to build it once from the folder it leaves.
    void LoadProjectIntoFrame(const std::wstring& projectName, bool situationPlansAfterLoad = false);
    // Opens a project (empty: the user chooses) unless an instance, this one
    // included, has it open; true when it was loaded.
    bool OpenProject(const std::wstring& projectName) override;
    void OnSaveProject();
    // A new project, empty or as a copy of a chosen one, which is then opened.
    void NewProject();
    // Copies the open project under a new name and opens the copy.
    void OnSaveProjectAs();
    void OnCloseProject();
    // The program is closing: stops autosave and saves the open project.
    // False while a load or save runs: the close then comes once it returned.
    bool OnProgramClose();
    // --- project folders: archives, the Demo, deletion ---
    // 0x48: wParam -1 exports the open project into a folder the user picks
    // (1 when made); any other value archives it into the system backups
    // folder unless an archive of it is there already (always 1).
    std::int32_t OnBackupProject(std::int32_t wParam) override;
    // ID_EXPORT: a closed project, under its lock, into a chosen folder.
    void OnExportProject();
    // ID_IMPORT: an archive as a new (or replacing) project, which is then opened.
    void ImportProjectArchive();
    // ID_VerwijderProject: deletes a chosen project unless its lock is held.
    void OnDeleteProject();
    // 0x60: opens the Demo in its pristine state; returns 0.
    std::int32_t OnOpenDemoProject() override;
    // ID_POPRINT: the current circuit list (a design's or a box's) to the printer or a CSV file.
    void OnPrintCircuitList();

    // Whether the home-automation page menu holds a page.
    bool HasSelvPages() override;
    std::wstring GetBoxName(std::int32_t index) override;
    std::wstring GetSelvName(std::int32_t index) override;
    std::wstring GetDesignName(std::int32_t index) override;
    std::wstring GetFloorPlanName(std::int32_t index) override;
    std::wstring GetSituationPlanName(std::int32_t index) override;
    std::wstring GetTableName(std::int32_t index) override;
    std::wstring GetMenuItemText(std::int32_t commandId) override;
    std::int32_t FindPageMenuIndex(const std::wstring& text, std::int32_t menuId) override;
    std::int32_t FindBoxOrSelvIndex(const std::wstring& name) override;
    std::int32_t FindFloorPlanIndex(const std::wstring& pageName) override;
    std::int32_t FloorPlanIndexOfSituationPlan(std::int32_t situationPlanIndex) override;
    bool IsSituationPlanOnCurrentFloorPlan(std::int32_t situationPlanIndex) override;
    void FillSheetMenu(const std::vector<std::wstring>& sheetNames) override;
    void SetCurrentSheetIndex(std::int32_t index) override;
    void OnZoomStep(std::int32_t steps) override;
    // The zoom command: applies the active tab's zoom box to the view when it
    // holds a whole number of 30 to 500 (a trailing '%' allowed), else puts
    // the view's zoom back into the box.
    void OnZoom();
    void OnDiagramScaleRange(std::int32_t current, std::int32_t maximum) override;
    void OnGetApplianceTypeList(std::wstring& list) override;
    void OnGetBoxPageList(std::wstring& list) override;
    std::int32_t OnFindBuildingDiagramPage(const std::wstring& buildingName) override;
    std::int32_t OnRenamePlanPage(std::int32_t typedByUser, std::wstring& request) override;
    std::int32_t OnRenameBoxPage(std::wstring& request) override;
    std::int32_t OnRenameSelvPage(std::wstring& request) override;
    std::int32_t OnRenameTablePage(std::wstring& request) override;
    std::int32_t OnRenameDesignPage(std::wstring& request) override;

    // The help commands of the Home tab, also reached from the start page.
    // The video addresses are settings (WebServiceSettings) and open in the
    // browser only as http or https addresses. The manual is tried online
    // first, then as config/Help_NL.pdf, Help_FR.pdf or Help_EN.pdf by the
    // user-interface language, and is otherwise reported missing ("CMainFrame" 7).
    void OnIntro() override;
    void OnFilmpjes() override;
    void OnHandleiding() override;
    // The local manual of a language: "FR" French, "EN" English, any other Dutch.
    static platform::Path LocalManualPath(const std::wstring& language);

    // --- page and project commands ---

    // The new-page commands: each asks for the name (a block diagram: its
    // building), has the view add the page, rebuilds the kind's menu and
    // shows the page; a kind left without pages returns the ribbon to Home.
    void OnNewFloorPlanPage();
    void OnAddFloorPlan();
    void OnAddCableRoute();
    void OnAddBlockDiagram();
    void OnNewSituationPlan();
    void OnNewBox();
    void OnNewSelv();
    void OnNewDesign();
    void OnNewTable();
    // The delete commands: the current page of the kind after its question;
    // then the kind's first page, or Home when none is left.
    void OnDeleteFloorPlan();
    void OnDeleteSituationPlan();
    void OnDeleteBox();
    void OnDeleteSelv();
    void OnDeleteDesign();
    void OnDeleteTable();
    // Showing, browsing and printing.
    void OnUndo();
    void OnRedo();
    void OnPreviousSheet();
    void OnNextSheet();
    void OnPreviousRowPage();
    void OnNextRowPage();
    void OnPartsList();
    void OnToggleHorizontalVertical();
    void OnTogglePositionPad();
    void OnGetStarted();
    bool IsHorizontalVerticalOnly() const { return horizontalVerticalOnly_; }
    // The project's settings.
    void OnFormat();
    void OnDisplayScale();
    void OnToggleShortCircuitAmperes();
    void OnToggleNamesWithNumbers();
    void OnEditInstallationData();

protected:
    // How the help commands reach the desktop; tests replace them so that no
    // browser or viewer starts. Each is true when the address or file was
    // handed over.
    virtual bool OpenOnlineHelp(const std::wstring& localManualPath);
    virtual bool OpenWebAddress(const std::string& url);
    virtual bool OpenLocalFile(const platform::Path& file);

private:
    // One page kind's menu: its button, the first item id and the width of the id range.
    struct PageMenu {
        std::int32_t buttonId;
        std::int32_t firstId;
        std::int32_t width;
    };
    static const PageMenu& PageMenuOf(std::int32_t kind);
    // One favourite menu: its button, the id of its first item, the images of
    // its items and of its manage item, and the manage item's command.
    struct FavoriteMenu {
        std::int32_t buttonId;
        std::int32_t firstId;
        std::int32_t itemImage;
        std::int32_t manageId;
        std::int32_t manageImage;
    };
    // The fourteen: two protection menus, the ten module kinds in the order of
    // the settings' grouped list, and two PV menus.
    static const std::array<FavoriteMenu, 14>& FavoriteMenus();
    static const FavoriteMenu* FavoriteMenuOfItem(std::int32_t commandId);
    void FillFavoriteMenu(const FavoriteMenu& menu, std::wstring names);
    void AddManageItem(const FavoriteMenu& menu);
    // Gives an empty favourite menu its manage item.
    void EnsureManageItems(std::size_t first, std::size_t count);
    // A menu's favourite names as its items show them, each followed by ';'.
    std::wstring FavoriteNamesShown(const FavoriteMenu& menu);
    // The view, or one that shows and does nothing while there is none.
    FrameView& View();
    RibbonElement* MenuButton(std::int32_t buttonId);
    // The caption of item `index` of a menu; empty when there is none.
    std::wstring ItemCaption(std::int32_t buttonId, std::int32_t index);
    std::int32_t ItemCount(std::int32_t buttonId);
    void AddMenuItem(std::int32_t buttonId, std::int32_t id, const std::wstring& caption, std::int32_t stripImage);
    // Shows the menus' and combo boxes' changes in the window, at once or,
    // while repaints are held, once they are let go.
    void RepaintRibbon();
    // Holds the ribbon's repaints while it lives: the changes of a whole job
    // (every page menu of an open) are shown once, at its end.
    class HeldRibbonRepaints;
    std::int32_t ribbonRepaintsHeld_ = 0;
    bool ribbonRepaintPending_ = false;
    // The page menus of a kind and the current-path menu, from a listing of
    // the project folder's page files that several of them share.
    void RebuildPageMenus(std::int32_t kind, const std::vector<std::wstring>& pageFiles);
    // The names of the files of the open project's folder, in the folder's listing order.
    static std::vector<std::wstring> ProjectPageFiles();
    void RebuildCurrentPathMenu(const std::vector<std::wstring>& pageFiles);
    bool IsProjectOpen();
    // The new page's file under the open project's folder exists (names compared without case).
    bool PageFileExists(const std::wstring& filePrefix, const std::wstring& name);
    // A page-selection or tool menu item; false when the id is none of theirs.
    bool OnPageMenuCommand(std::int32_t commandId);
    void ShowCategoryPage(std::int32_t category);
    void SelectSituationPlan(std::int32_t index);
    // The name checks of a rename: in use (its kind's file, without regard to
    // case), empty, longer than 50, and for designs "true" or "false".
    bool CheckRenameName(const std::wstring& filePrefix, const std::wstring& name, bool designRules);
    bool ConfirmSaveAll();
    std::int32_t RenameSituationPlan(std::int32_t typedByUser, const std::wstring& oldName, const std::wstring& newName,
                                     std::wstring& request);
    bool OnFavoriteManageCommand(std::int32_t commandId);
    void StartTool(std::int32_t commandId);
    void OnAbout();
    void ActivateDrawingView();
    RibbonElement* LanguageCombo();

    RibbonModel ribbon_;
    MainFrameSkin* skin_ = nullptr;
    FrameView* view_ = nullptr;
    bool padExists_ = false;
    std::unique_ptr<ProgressDlg> progress_;
    std::array<std::int32_t, kPageKinds> pageCount_{};
    std::array<std::int32_t, kPageKinds> currentPage_{};
    // Set by project management; set at construction, cleared once a project was loaded.
    bool projectFlag_ = true;
    bool horizontalVerticalOnly_ = false;
    bool padFlag_ = false;
    // Flag 0: the frame has been activated. Flags 1..7: the tab was laid out
    // since the texts last changed.
    std::array<bool, 8> categoryFlags_{};
    std::int32_t displayScaleMaximum_ = 100;
    std::int32_t tableRowPages_ = 0;
    std::int32_t tableRowPage_ = 0;
    Pane activePane_ = Pane::View;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver_;
    // --- the project session ---
    // Held while a project is open, so that no instance opens it a second
    // time and none reads or writes its pages meanwhile.
    ProjectLock projectLock_;
    bool sessionBusy_ = false;
    bool closePending_ = false;
    void RunPendingClose();
    // Runs a waiting close when a session command's scope ends.
    class RunCloseAfter;
    // Takes the project's lock and loads its pages; the start page when refused or not loaded.
    bool LoadLockedProject(const std::wstring& projectName);
    // Saves the open project before it is copied; false when the user declined.
    bool SaveBeforeCopy();
    // Copies a project and opens the copy: 1 copied, 0 cancelled, -1 failed or declined.
    std::int32_t CopyAndOpen(const std::wstring& sourceName);
    // --- page and project commands ---
    // Dispatches a page or project command; false when the id is none of theirs.
    bool OnPageProjectCommand(std::int32_t commandId);
    // The enabled and checked state of the commands whose state depends on the project.
    CommandState EvaluateCommandState(std::int32_t commandId);
    // Asks a new page's name with a prompt triplet until `accept` takes it; false when cancelled.
    template <typename Accept> bool AskNewPageName(std::int32_t promptTriplet, Accept accept, std::wstring& name);
    // The checks of a typed name: its kind's page file, then its length (general messages 5 and 4).
    bool CheckTypedPageName(const std::wstring& filePrefix, const std::wstring& name);
    // Adds a floor plan (0) or cable-route plan (1), new or as a copy.
    void AddPlanPage(std::int32_t planKind, const std::wstring& filePrefix);
    // The floor-plan page just added, under its menu caption, becomes the one shown.
    void FinishFloorPlanPage(const std::wstring& caption, std::int32_t planKind);
    // The ribbon returns to Home when the kind has no page.
    void HomeWhenKindIsEmpty(std::int32_t kind);
    // The delete command of a box, home-automation, design or table page.
    void DeleteCurrentPage(std::int32_t kind, std::int32_t question);
    // The floor-plan page of that index was deleted: takes its item out of the
    // menu and keeps the current index on the page it showed.
    void DropFloorPlanItem(std::int32_t index);
    void ClampCurrentFloorPlan();
    // Shows a tab, also when it is the one shown already.
    void ShowCategory(std::int32_t category);

    // Lays down fresh Demo files from "Demo/version", only while this
    // instance holds (or can take) the Demo's lock.
    void PrepareDemoProject();
    // Makes "Demo/version" the shipped files once in this instance's life.
    void EnsureDemoVersion();
    bool demoVersionEnsured_ = false;
};

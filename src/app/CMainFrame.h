#pragma once

// The main window's logic: the ribbon as data and its languages, every ribbon
// command, the key routing of undo and redo, the positioning pad and the
// progress window, the per-kind page-menu state and the category flags. It is
// the receiver of the main window's messages while it lives. Its window, the
// skin, builds the toolkit's frame from it and hands it commands, keys,
// focus, tab changes and resizes; the drawing view is the right pane.

#include "app/ProgressDlg.h"
#include "app/RibbonModel.h"
#include "platform/FileSystem.h"
#include "platform/Region.h"
#include "platform/WindowMessages.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CQuorvantelixView;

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
    // The window's normal close.
    virtual void CloseWindow() = 0;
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
    void Attach(MainFrameSkin* skin, CQuorvantelixView* view);
    // The credit line in the user-interface language, and the Dutch one whose width the pane keeps.
    static std::wstring CreditLine();
    static std::wstring CreditLineDutch();

    // The client panes exist: makes the positioning pad and the progress
    // window (messages 11 and 25 of "CMainFrame" when one cannot be made; the
    // frame goes on without it). Always true.
    bool OnCreateClient();
    // The first showing: the start page, every tab once (1..7, then Home; the
    // changes do nothing yet), the ribbon into the configured language, the
    // Demo and temporary copies cleaned, and then normal work begins.
    void ActivateFrame();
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
    CommandState GetCommandState(std::int32_t commandId) const;

    // Puts the ribbon from the language it shows (`oldLanguage`) into the
    // configured one: texts, panel and tab names, the credit line.
    void ApplyRibbonLanguage(const std::wstring& oldLanguage);
    // The language combo box: stores the chosen language and translates.
    void OnChangeLanguage();

    // Page-menu state and flags, as the frame keeps them.
    std::int32_t GetCurrentPageIndex(std::int32_t kind) const { return currentPage_.at(kind - 1); }
    std::int32_t GetPageCount(std::int32_t kind) const { return pageCount_.at(kind - 1); }
    bool GetCategoryFlag(std::int32_t category) const { return categoryFlags_.at(category); }
    bool HasPositionPad() const { return padExists_; }
    ProgressDlg* GetProgressDlg() const { return progress_.get(); }
    bool IsPadFlagSet() const { return padFlag_; }

    // Rebuilds the page menu of a page kind from the project folder. Not yet built: does nothing.
    void RebuildPageMenus(std::int32_t kind);

    // MainFrameMessages
    std::wstring GetCurrentProjectName() override;
    void OnClose() override;
    void ShowProgressDialog(bool show) override;
    void AdvanceProgress(std::int32_t position, std::int32_t maximum) override;
    // Whether the home-automation page menu holds a page.
    bool HasSelvPages() override;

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

protected:
    // How the help commands reach the desktop; tests replace them so that no
    // browser or viewer starts. Each is true when the address or file was
    // handed over.
    virtual bool OpenOnlineHelp(const std::wstring& localManualPath);
    virtual bool OpenWebAddress(const std::string& url);
    virtual bool OpenLocalFile(const platform::Path& file);

private:
    void StartTool(std::int32_t commandId);
    void OnAbout();
    void ActivateDrawingView();
    RibbonElement* LanguageCombo();

    RibbonModel ribbon_;
    MainFrameSkin* skin_ = nullptr;
    CQuorvantelixView* view_ = nullptr;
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
};

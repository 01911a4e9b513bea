#pragma once

// The program's one top-level window: the ribbon bar built from the main
// frame's ribbon model, a status bar, and a splitter with the attribute pane on
// the left and the drawing view on the right, plus the positioning pad. It
// hands every command, key, focus change, tab change and resize to the main
// frame's logic (CMainFrame) and shows what that changes.

#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"

#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class DrawingCanvas;
class RibbonClickFilter;
class wxComboBox;
class wxMenu;
class wxDialog;
class wxPanel;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonButtonBarEvent;
class wxRibbonBarEvent;
class wxRibbonPage;
class wxRibbonPanel;
class wxSplitterWindow;
class wxStaticText;

class wxRibbonArtProvider;

// The look the main window gives its ribbon: the toolkit's own drawing of
// it, with every text readable. The caller owns it.
wxRibbonArtProvider* NewMainRibbonArt();

class MainFrame : public wxFrame, public MainFrameSkin {
public:
    MainFrame();
    ~MainFrame() override;

    // The first showing of the frame (its activation).
    void Activate();
    // Shows the frame maximised. The column width of the attribute pane is set here, from the
    // client width the frame has when it first shows, and is not recomputed on later resizing.
    void ShowMaximised();

    CMainFrame& Core() { return core_; }
    DrawingCanvas* Canvas() const { return canvas_; }
    wxPanel* AttributePane() const { return attributePane_; }
    wxRibbonBar* RibbonBar() const { return ribbon_; }
    // The positioning pad, made first when it is not made yet.
    wxDialog* PositionPad();
    // The ribbon's button bar and combo box of an element on a tab, or nullptr.
    wxRibbonButtonBar* ButtonBarOf(std::int32_t category, std::int32_t commandId) const;
    wxComboBox* ComboOf(std::int32_t category, std::int32_t commandId) const;
    // The menu of a drop-down or hybrid element of a tab, made as it would be opened.
    std::unique_ptr<wxMenu> MakeMenu(std::int32_t category, std::int32_t commandId);
    // The pointer lies over the ribbon: inside the frame and above the ribbon's bottom edge.
    bool PointerOverRibbon() const;
    // Every picture of the ribbon's buttons, where a tab shows only those its
    // first paint drew: before a click or a key can reach a button that shows
    // another.
    void CompleteAllTabPictures();
    // Where a tab's label stands, in the ribbon's client coordinates (empty for no such tab).
    wxRect TabRect(std::int32_t category) const;

    // Lays out every tab at once for the frame's present size, as the ribbon
    // stood before tabs were laid out one at a time; a tab laid out on its own
    // looks exactly as after this.
    void RelayoutWholeRibbon();

    // Shows the frame at the tab made the one to show before.
    bool Show(bool show = true) override;

    // MainFrameSkin
    std::int32_t ActiveCategory() const override;
    void SetActiveCategory(std::int32_t category) override;
    void ShowRibbonChanges() override;
    void RepaintRibbon() override;
    void SetStatusPaneText(std::int32_t pane, const std::wstring& text) override;
    bool CreatePositionPad() override;
    void MovePositionPad(platform::Point topLeft) override;
    void ShowPositionPad(bool shown) override;
    platform::Point DrawingPaneOrigin() const override;
    void FocusDrawingView() override;
    void KeepScreenPainted(bool disableWindows) override;
    void HoldDrawingRepaints(bool held) override;
    void CloseWindow() override;
    void SetWindowTitle(const std::wstring& title) override;

private:
    // One panel of a tab as built: its button bar (when it has buttons) and combo boxes.
    struct BuiltPanel {
        wxRibbonPanel* panel = nullptr;
        wxRibbonButtonBar* bar = nullptr;
        // Window ids stop below the command ids, so each combo box is known by its element.
        struct Combo {
            std::int32_t commandId;
            wxStaticText* label;
            wxComboBox* box;
        };
        std::vector<Combo> combos;
        // What the button bar was last built from: each button's id, kind,
        // picture and caption, so that an unchanged bar is left alone.
        std::wstring buttonsShown;
        // The buttons show their pictures, not stand-ins.
        bool picturesShown = false;
        // The folded panel shows its picture, not a stand-in.
        bool foldedPictureShown = false;
    };
    // A tab as built. Its panels are made in the model's order: at the start
    // those the ribbon's height needs (PanelsForHeight), the others at its
    // first showing (or before, when the program is idle); it is laid out
    // whenever it is shown with texts, pictures or a ribbon size other than
    // those it was laid out for.
    struct BuiltCategory {
        wxRibbonPage* page = nullptr;
        // Its buttons show their pictures.
        bool picturesMade = false;
        // Its buttons show only the pictures the frame's first paint draws
        // (ShowSeenPictures), stand-ins for the others.
        bool seenPicturesOnly = false;
        std::vector<BuiltPanel> panels;
        // The texts and pictures of its panels and the ribbon's size at its
        // last layout; empty before the first.
        std::wstring laidOutFor;
    };

    // The least size the frame asks the window manager for, on the screen it is on.
    wxSize MinimumSize() const;
    void CreateRibbon();
    void CreateStatusPanes();
    // Gives the credit line's field the room of its whole text at the frame's present size.
    void FitCreditPane();
    // Lets go of the ribbon's pointer states: no button stays lit or pressed
    // and no tooltip stays up while a modal window has the pointer.
    void LeaveRibbon();
    // After a command's menu or modal windows: each button bar takes the
    // pointer where it is now, so none stays lit for a pointer that has gone.
    void FollowPointerOverRibbon();
    void CreatePanes();
    // Makes a tab's first `panels` panels that are not made yet, with their
    // button bars and combo boxes, and no buttons yet.
    void MakeCategory(std::size_t category, std::size_t panels);
    // How many of a tab's first panels the ribbon's height needs: those up to
    // its last one that may be the tallest of the ribbon. A panel of buttons
    // alone is as tall as any other (a row of large buttons, each with its
    // picture and two lines of caption); combo boxes stacked in a panel may
    // make it taller, so the panels that hold the most of them count.
    std::size_t PanelsForHeight(std::size_t category) const;
    // Puts the model's texts into a tab's controls (made first when they are
    // not), and the buttons' pictures or, while `pictures` is false and they
    // are not made yet, stand-ins of their size; returns what the tab's
    // layout depends on. Without `buttonPictures` only the folded panels get
    // theirs, and the buttons keep what they show.
    std::wstring ShowModelIn(std::size_t category, bool pictures, bool buttonPictures = true);
    // Before the first paint: the buttons of the tab, laid out and given their
    // states, get the one picture each shows (of its size, enabled or not),
    // the others staying stand-ins until the first idle time after the paint
    // or until anything could show them (a click, a key, a state, a size).
    void ShowSeenPictures(std::size_t category);
    // Every picture of a tab's buttons, where they show only the seen ones.
    void CompleteTabPictures(std::size_t category);
    // The ribbon switches to the tab made the one to show before the frame was shown.
    void ShowTabToShow();
    void FillButtonBar(std::int32_t category, std::size_t panelIndex, bool pictures);
    // The ribbon's own layout: its tab strip and its size, and the page of
    // `category` only (no page for none).
    void RealizeRibbon(std::optional<std::size_t> category);
    // Lays a tab out for what it shows now and the ribbon's size, unless it
    // was laid out for those already; true when it was laid out.
    bool LayOutCategory(std::size_t category);
    // The tab shown is laid out and its buttons get their states, once the frame is shown.
    void ShowActiveCategory();
    // Sizes the panels of every tab to the room it has.
    void FitAllPanels();
    // The element of a tab's panel with that command id.
    RibbonElement* ElementOf(std::int32_t category, std::int32_t commandId);
    void ApplyStates(std::int32_t category, bool force);

    void OnButtonClicked(wxRibbonButtonBarEvent& event);
    void OnDropdownClicked(wxRibbonButtonBarEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnComboCommand(wxCommandEvent& event);
    void OnPageChanged(wxRibbonBarEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);
    // The frame's first paint: what the start left for later follows it.
    void OnFirstPaint();
    // Gives the window its icons, once.
    void ShowWindowIcons();
    // The window's close: ends the program.
    void OnCloseWindow(wxCloseEvent& event);

    CMainFrame core_;
    wxRibbonBar* ribbon_ = nullptr;
    std::vector<BuiltCategory> categories_;
    // The colour of the pictures' dark strokes under a dark theme and the
    // ground they stand on; none under a light one.
    wxColour pictureInk_;
    wxColour pictureGround_;
    bool painted_ = false;
    // The layout the frame's showing makes keeps the buttons' stand-ins.
    bool holdingPictures_ = false;
    // The tab made the one to show before the frame was first shown.
    std::optional<std::int32_t> tabToShow_;
    bool iconsShown_ = false;
    wxSplitterWindow* splitter_ = nullptr;
    wxPanel* attributePane_ = nullptr;
    DrawingCanvas* canvas_ = nullptr;
    std::unique_ptr<FrameViewAdapter> viewAdapter_;
    wxDialog* pad_ = nullptr;
    std::unique_ptr<RibbonClickFilter> clickFilter_;
    // Menu ids stop below the command ids: the items of the menu made last are
    // numbered from kFirstMenuItemId, in the order of this list of commands.
    static constexpr int kFirstMenuItemId = 20000;
    std::vector<std::int32_t> menuCommands_;
};

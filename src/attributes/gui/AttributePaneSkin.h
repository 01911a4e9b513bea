#pragma once

// The attribute pane on screen: a property grid that mirrors the headless
// grid of its AttributeView, which it installs as the pane receiver.

#include <memory>
#include <optional>

#include <wx/panel.h>

#include "attributes/AttributeView.h"

class wxPropertyGrid;
class wxPropertyGridManager;
class wxPropertyGridEvent;
class wxPGProperty;

class AttributePaneSkin : public wxPanel {
public:
    explicit AttributePaneSkin(wxWindow* parent);
    ~AttributePaneSkin() override;

    AttributeView& View() { return view_; }
    wxPropertyGrid* Grid() const { return grid_; }

    // Rebuilds the wx properties from the model now (also after a queued change).
    void Rebuild();
    // Hands on the value of an editor left open as Enter would, when the keys
    // went elsewhere: called before a click there acts, on the element the
    // value belongs to.
    void HandOnEdit();

private:
    void ScheduleRebuild();
    void AddToGrid(const attributes::GridProperty& property, wxPGProperty* parent);
    void OnChanged(wxPropertyGridEvent& event);
    void OnSelected(wxPropertyGridEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaneSize(wxSizeEvent& event);
    // The pane's key and click decisions, made by its AttributeView.
    void OnPaneKey(wxKeyEvent& event);
    // Tab, Shift+Tab, Enter and the arrows over the rows; false for a key the grid keeps.
    bool MoveByKey(AttributeView::PaneKey key);
    void SelectRow(const attributes::GridProperty& row, bool openEditor);
    // The model's place of a shown row, from the captions of the shown tree.
    static attributes::RowPlace PlaceOfShown(const wxPGProperty& shown);
    // The row now shown selected: a "multiple" feed row opens the series-order editor once.
    void CheckSelectedRow();
    // Whether the keyboard is in the grid, its editor or the list the editor opened.
    bool KeysInGrid() const;
    void OnGridLeftDown(wxMouseEvent& event);
    void OpenSeriesOrderLater();

    AttributeView view_;
    std::unique_ptr<platform::ScopedReceiver<platform::AttributePaneMessages>> receiver_;
    wxPropertyGridManager* manager_ = nullptr;
    wxPropertyGrid* grid_ = nullptr;
    bool rebuildPending_ = false;
    // Set while an edit's change event is handled: a message box of the relay
    // runs queued calls, and the rebuild must wait until the event has returned.
    bool inChangeEvent_ = false;
    bool rebuildDeferred_ = false;
    // The row to select once the page is built anew: the row whose edit was
    // just handed on, or the one chosen while that rebuilt the page.
    std::optional<attributes::RowPlace> keepPlace_;
    // The keyboard was in the grid when the value that builds the page anew was handed on.
    bool keysInGrid_ = false;
};

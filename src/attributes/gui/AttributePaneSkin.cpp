#include "attributes/gui/AttributePaneSkin.h"

#include "platform/gui/WxFonts.h"

#include <algorithm>
#include <string>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

#include <gtk/gtk.h>

namespace {

using attributes::GridProperty;

const wxColour kBackground(228, 243, 254);
const wxColour kText(46, 70, 165);
const wxColour kGroupBackground(46, 70, 165);
const wxColour kGroupText(255, 255, 255);
const wxColour kDescriptionBackground(188, 220, 252);
const wxColour kLines(188, 220, 252);
// Greyed and read-only rows: a muted ink of the pane's own, readable on its
// light cells whatever the desktop's theme makes of disabled text.
const wxColour kDisabledText(105, 120, 165);
constexpr int kDescriptionRows = 5;
constexpr int kMinimumGridWidth = 60;

// wx property names must be unique: the model's stable id is the name.
wxString NameOf(const GridProperty& property) {
    return wxString::Format("p%d", static_cast<int>(property.id));
}

std::int32_t IdOf(const wxPGProperty& property) {
    long id = 0;
    property.GetName().Mid(1).ToLong(&id);
    return static_cast<std::int32_t>(id);
}

// The editor of a masked row: a typed character is taken only when the text
// then still fits the row's template and mask; the fixed characters of the
// template before it are filled in.
class MaskedTextValidator : public wxValidator {
public:
    MaskedTextValidator(std::wstring mask, std::wstring editTemplate, std::wstring chars)
        : mask_(std::move(mask)), template_(std::move(editTemplate)), chars_(std::move(chars)) {
        Bind(wxEVT_CHAR, &MaskedTextValidator::OnChar, this);
    }
    MaskedTextValidator(const MaskedTextValidator& other)
        : wxValidator(), mask_(other.mask_), template_(other.template_), chars_(other.chars_) {
        Bind(wxEVT_CHAR, &MaskedTextValidator::OnChar, this);
    }
    wxObject* Clone() const override { return new MaskedTextValidator(*this); }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }
    bool Validate(wxWindow*) override {
        auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
        return text == nullptr || Fits(text->GetValue().ToStdWstring());
    }

private:
    bool Fits(const std::wstring& text) const { return attributes::FitsEditMask(mask_, template_, chars_, text); }

    void OnChar(wxKeyEvent& event) {
        auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
        const wxChar typed = event.GetUnicodeKey();
        if (text == nullptr || typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE) {
            event.Skip();
            return;
        }
        long from = 0;
        long to = 0;
        text->GetSelection(&from, &to);
        std::wstring value = text->GetValue().ToStdWstring();
        const auto start = static_cast<std::size_t>(from);
        const std::wstring before = value.substr(0, start);
        const std::wstring after = value.substr(static_cast<std::size_t>(to));
        if (Fits(before + static_cast<wchar_t>(typed) + after)) {
            event.Skip();
            return;
        }
        std::wstring fixed;
        for (std::size_t i = start; i < template_.size() && template_[i] != L'_'; ++i) {
            fixed += template_[i];
        }
        const std::wstring filled = before + fixed + static_cast<wchar_t>(typed) + after;
        if (!fixed.empty() && Fits(filled)) {
            text->ChangeValue(filled);
            text->SetInsertionPoint(static_cast<long>(start + fixed.size() + 1));
        } else if (!wxValidator::IsSilent()) {
            wxBell();
        }
    }

    std::wstring mask_;
    std::wstring template_;
    std::wstring chars_;
};

// Typing limited to the characters of the list; none given, any character.
void SetCharListValidator(wxPGProperty& shown, const std::wstring& chars) {
    if (!chars.empty()) {
        wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
        validator.SetCharIncludes(chars);
        shown.SetValidator(validator);
    }
}

// A fixed list whose value may be no entry of it: an empty value the list does
// not offer shows empty, and the list opens with nothing chosen, rather than as
// its first entry, which the user never chose.
class ClosedListProperty : public wxEnumProperty {
public:
    using wxEnumProperty::wxEnumProperty;
    void ChooseNone() {
        SetValueToUnspecified();
        SetIndex(-1);
    }
};

void CollapseClosedGroups(wxPropertyGrid& grid, const GridProperty& property) {
    if (property.isGroup && !property.expanded) {
        grid.Collapse(NameOf(property));
    }
    for (const auto& item : property.subItems) {
        CollapseClosedGroups(grid, *item);
    }
}

} // namespace

AttributePaneSkin::AttributePaneSkin(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRADIENTINACTIVECAPTION));
    // The manager gives the description area; its header stays off. Until
    // its first size event the manager holds no width of its own, and a
    // description area laid out then gets a negative one: so it takes that
    // event at a real size (the pane fits it later) before the description
    // area is switched on.
    // A label or value the pane cuts shows whole as the pointer's tooltip.
    manager_ = new wxPropertyGridManager(this, wxID_ANY, wxDefaultPosition, wxSize(200, 400),
                                         wxPG_DEFAULT_STYLE | wxPG_BOLD_MODIFIED | wxPG_TOOLTIPS);
    wxSizeEvent firstSize(manager_->GetSize(), manager_->GetId());
    firstSize.SetEventObject(manager_);
    manager_->GetEventHandler()->ProcessEvent(firstSize);
    manager_->SetWindowStyleFlag(manager_->GetWindowStyleFlag() | wxPG_DESCRIPTION);
    manager_->AddPage();
    manager_->ShowHeader(false);
    manager_->SetBackgroundColour(kDescriptionBackground);
    manager_->SetForegroundColour(kText);
    grid_ = manager_->GetGrid();
    grid_->SetWindowStyleFlag(grid_->GetWindowStyleFlag() | wxPG_TOOLTIPS);
    // The toolkit's scroll bar floats over the grid's right edge by default,
    // where the drop-down buttons of the editors stand: it takes its own
    // room beside them.
    if (GTK_IS_SCROLLED_WINDOW(grid_->GetHandle())) {
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(grid_->GetHandle()), FALSE);
    }
    grid_->SetCellBackgroundColour(kBackground);
    grid_->SetCellTextColour(kText);
    grid_->SetCaptionBackgroundColour(kGroupBackground);
    grid_->SetCaptionTextColour(kGroupText);
    grid_->SetLineColour(kLines);
    grid_->SetMarginColour(kDescriptionBackground);
    grid_->SetEmptySpaceColour(kDescriptionBackground);
    // Every background the pane fixes gets its text colour too, so that a dark
    // desktop theme cannot put its light text on the pane's light colours.
    grid_->SetCellDisabledTextColour(kDisabledText);
    for (wxWindow* child : manager_->GetChildren()) {
        if (auto* description = wxDynamicCast(child, wxStaticText)) {
            description->SetForegroundColour(kText);
            description->SetBackgroundColour(kDescriptionBackground);
        }
    }
    const wxFont font = platform::gui::FontOfCharHeight(GetFont(), 15);
    manager_->SetFont(font);
    grid_->SetFont(font);
    manager_->SetDescBoxHeight(kDescriptionRows * grid_->GetRowHeight());
    Bind(wxEVT_SIZE, &AttributePaneSkin::OnSize, this);
    // The grid of a manager reports its events through the manager.
    manager_->Bind(wxEVT_PG_CHANGED, &AttributePaneSkin::OnChanged, this);
    manager_->Bind(wxEVT_PG_SELECTED, &AttributePaneSkin::OnSelected, this);
    // A group the user folds stays folded when the page is built anew, and
    // the keys pass over its rows as the grid does.
    for (const auto type : {wxEVT_PG_ITEM_COLLAPSED, wxEVT_PG_ITEM_EXPANDED}) {
        manager_->Bind(type, [this](wxPropertyGridEvent& event) {
            if (wxPGProperty* shown = event.GetProperty()) {
                if (GridProperty* group = view_.Grid().FindById(IdOf(*shown))) {
                    group->expanded = event.GetEventType() == wxEVT_PG_ITEM_EXPANDED;
                }
            }
        });
    }
    grid_->Bind(wxEVT_SIZE, &AttributePaneSkin::OnPaneSize, this);
    grid_->Bind(wxEVT_LEFT_DOWN, &AttributePaneSkin::OnGridLeftDown, this);
    // Seen here before the main window's key routing, which gets the key after.
    Bind(wxEVT_CHAR_HOOK, &AttributePaneSkin::OnPaneKey, this);
    view_.Grid().SetChangeListener([this] { ScheduleRebuild(); });
    receiver_ = std::make_unique<platform::ScopedReceiver<platform::AttributePaneMessages>>(&view_);
}

AttributePaneSkin::~AttributePaneSkin() {
    receiver_.reset();
    view_.Grid().SetChangeListener({});
}

void AttributePaneSkin::ScheduleRebuild() {
    // Never inside the grid's own events: the rebuild runs once they have returned.
    if (!rebuildPending_) {
        rebuildPending_ = true;
        CallAfter([this] {
            if (rebuildPending_) {
                Rebuild();
            }
        });
    }
}

void AttributePaneSkin::AddToGrid(const GridProperty& property, wxPGProperty* parent) {
    wxPGProperty* shown = nullptr;
    if (property.isGroup) {
        shown = new wxPropertyCategory(property.caption, NameOf(property));
    } else if (!property.options.empty()) {
        wxPGChoices choices;
        for (const std::wstring& option : property.options) {
            choices.Add(option);
        }
        if (property.openList) {
            shown = new wxEditEnumProperty(property.caption, NameOf(property), choices, property.value);
            SetCharListValidator(*shown, property.validChars);
        } else {
            // A fixed list still shows a value it does not offer, such as "multiple".
            if (!property.value.empty() && choices.Index(property.value) == wxNOT_FOUND) {
                choices.Add(property.value);
            }
            const int index = choices.Index(property.value);
            auto* list = new ClosedListProperty(property.caption, NameOf(property), choices);
            if (index != wxNOT_FOUND) {
                list->SetChoiceSelection(index);
            } else {
                list->ChooseNone();
            }
            shown = list;
        }
    } else {
        shown = new wxStringProperty(property.caption, NameOf(property), property.value);
        if (!property.editTemplate.empty()) {
            shown->SetValidator(MaskedTextValidator(property.editMask, property.editTemplate, property.validChars));
        } else {
            SetCharListValidator(*shown, property.validChars);
        }
    }
    shown->SetHelpString(property.description);
    wxPGProperty* added = parent ? grid_->AppendIn(parent, shown) : grid_->Append(shown);
    if (!property.enabled) {
        added->Enable(false);
    }
    if (!property.isGroup && !property.openList && property.options.empty()) {
        added->ChangeFlag(wxPG_PROP_READONLY, true);
    }
    added->SetModifiedStatus(property.IsModified());
    for (const auto& item : property.subItems) {
        AddToGrid(*item, added);
    }
}

void AttributePaneSkin::Rebuild() {
    rebuildPending_ = false;
    if (inChangeEvent_) {
        // Reached through a nested event loop (a message box) inside the
        // change event: the grid still works on the edited property, so the
        // rebuild waits until the event has returned.
        rebuildDeferred_ = true;
        return;
    }
    // The editor goes with the rows it stood in: keys that were in the grid,
    // or in the list it had open, stay in the grid, so that the arrow keys go
    // on from the row selected again.
    const bool keysInGrid = keysInGrid_ || KeysInGrid();
    keysInGrid_ = false;
    grid_->Freeze();
    grid_->Clear();
    // The description area belongs to the row that was selected; with the
    // rows gone it would describe a row of another element or page.
    manager_->SetDescription(wxEmptyString, wxEmptyString);
    const attributes::AttributeListControl& model = view_.Grid();
    for (std::size_t i = 0; i < model.GetPropertyCount(); ++i) {
        AddToGrid(*model.GetProperty(i), nullptr);
    }
    grid_->ExpandAll();
    for (std::size_t i = 0; i < model.GetPropertyCount(); ++i) {
        CollapseClosedGroups(*grid_, *model.GetProperty(i));
    }
    const GridProperty* current = model.GetCurrentProperty();
    if (current == nullptr && keepPlace_) {
        current = model.FindByPlace(*keepPlace_);
        view_.Grid().SetCurrentProperty(current);
    }
    keepPlace_.reset();
    if (current != nullptr) {
        grid_->SelectProperty(NameOf(*current), false);
    }
    grid_->Thaw();
    grid_->Refresh();
    if (keysInGrid) {
        grid_->SetFocus();
    }
}

void AttributePaneSkin::HandOnEdit() {
    // The grid itself would hand it on only when idle, after the click had
    // changed the selection and the page had been built anew without it.
    if (grid_->GetEditorControl() != nullptr && grid_->GetSelection() != nullptr && !inChangeEvent_) {
        grid_->CommitChangesFromEditor();
    }
}

bool AttributePaneSkin::KeysInGrid() const {
    // Up through the open list of an editor too, which is a window of its own.
    for (const wxWindow* window = wxWindow::FindFocus(); window != nullptr; window = window->GetParent()) {
        if (window == grid_) {
            return true;
        }
    }
    return false;
}

void AttributePaneSkin::OnChanged(wxPropertyGridEvent& event) {
    wxPGProperty* shown = event.GetProperty();
    if (shown == nullptr) {
        return;
    }
    // The wx property is read here only; the model finds its row by id.
    if (GridProperty* property = view_.Grid().FindById(IdOf(*shown))) {
        property->value = shown->GetValueAsString().ToStdWstring();
        view_.Grid().SetCurrentProperty(property);
        // The relay builds the page anew: the row stays selected there, and
        // the keys stay in the grid. A value chosen from the editor's open
        // list arrives with no window holding the keys: the list has closed
        // and its editor has not yet taken them back, so they were the pane's.
        keepPlace_ = attributes::AttributeListControl::PlaceOf(*property);
        keysInGrid_ = KeysInGrid() || wxWindow::FindFocus() == nullptr;
        inChangeEvent_ = true;
        view_.Grid().Changed();
        view_.OnPropertyChanged(property->id);
        inChangeEvent_ = false;
        if (rebuildDeferred_) {
            rebuildDeferred_ = false;
            ScheduleRebuild();
        }
    }
}

void AttributePaneSkin::OnSelected(wxPropertyGridEvent& event) {
    wxPGProperty* shown = event.GetProperty();
    GridProperty* row = shown ? view_.Grid().FindById(IdOf(*shown)) : nullptr;
    if (shown != nullptr && row == nullptr) {
        // Chosen while the edit handed on from the row left built the page
        // anew: the row is selected again in the new page.
        keepPlace_ = PlaceOfShown(*shown);
    }
    view_.Grid().SetCurrentProperty(row);
    CheckSelectedRow();
}

void AttributePaneSkin::CheckSelectedRow() {
    if (view_.PreTranslateMessage(AttributeView::PaneEvent::Paint, {}) ==
        AttributeView::PaneDecision::OpenSeriesOrder) {
        OpenSeriesOrderLater();
    }
}

attributes::RowPlace AttributePaneSkin::PlaceOfShown(const wxPGProperty& shown) {
    attributes::RowPlace place;
    for (const wxPGProperty* p = &shown; p != nullptr && !p->IsRoot(); p = p->GetParent()) {
        std::int32_t before = 0;
        if (const wxPGProperty* parent = p->GetParent()) {
            for (unsigned i = 0; i < parent->GetChildCount() && parent->Item(i) != p; ++i) {
                before += parent->Item(i)->GetLabel() == p->GetLabel() ? 1 : 0;
            }
        }
        place.steps.insert(place.steps.begin(), {p->GetLabel().ToStdWstring(), before});
    }
    return place;
}

void AttributePaneSkin::OnGridLeftDown(wxMouseEvent& event) {
    if (view_.PreTranslateMessage(AttributeView::PaneEvent::LeftButtonDown, {}) ==
        AttributeView::PaneDecision::OpenSeriesOrder) {
        OpenSeriesOrderLater();
        return; // the click goes no further
    }
    event.Skip();
}

void AttributePaneSkin::OnPaneKey(wxKeyEvent& event) {
    using Key = AttributeView::PaneKey;
    const int code = event.GetKeyCode();
    std::optional<Key> move;
    if (code == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        move = event.ShiftDown() ? Key::ShiftTab : Key::Tab;
    } else if (!event.HasAnyModifiers()) {
        if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
            move = Key::Enter;
        } else if (code == WXK_UP || code == WXK_NUMPAD_UP) {
            move = Key::Up;
        } else if (code == WXK_DOWN || code == WXK_NUMPAD_DOWN) {
            move = Key::Down;
        }
    }
    if (move && MoveByKey(*move)) {
        return;
    }
    AttributeView::PaneKeys keys;
    keys.escape = code == WXK_ESCAPE;
    keys.control = event.ControlDown();
    keys.z = code == 'Z' || code == 'z';
    view_.PreTranslateMessage(AttributeView::PaneEvent::KeyDown, keys);
    event.Skip();
}

bool AttributePaneSkin::MoveByKey(AttributeView::PaneKey key) {
    using Key = AttributeView::PaneKey;
    wxWindow* focus = wxWindow::FindFocus();
    const bool inGrid = focus != nullptr && (focus == grid_ || grid_->IsDescendant(focus));
    if (!inGrid || view_.Grid().GetPropertyCount() == 0) {
        return false;
    }
    const bool editorOpen = grid_->IsEditorFocused();
    if (!editorOpen && (key == Key::Up || key == Key::Down)) {
        return false; // the grid moves its selection itself
    }
    wxPGProperty* selected = grid_->GetSelection();
    const attributes::RowPlace from = selected ? PlaceOfShown(*selected) : attributes::RowPlace{};
    if (editorOpen && !grid_->CommitChangesFromEditor()) {
        return true; // the editor refused its text and stays open
    }
    // The relay of the value built the page anew: the move lands on the new rows.
    if (rebuildPending_) {
        Rebuild();
    }
    const AttributeView::RowMove move = view_.MoveFor(key, from, editorOpen);
    if (move.row != nullptr) {
        SelectRow(*move.row, move.openEditor);
    }
    return true;
}

void AttributePaneSkin::SelectRow(const GridProperty& row, bool openEditor) {
    wxPGProperty* shown = grid_->GetPropertyByName(NameOf(row));
    if (shown == nullptr) {
        return;
    }
    view_.Grid().SetCurrentProperty(&row);
    grid_->EnsureVisible(shown);
    grid_->SelectProperty(shown, openEditor);
    // Chosen without the grid's own events: the description follows the row here.
    manager_->SetDescription(shown->GetLabel(), shown->GetHelpString());
    if (!openEditor) {
        grid_->SetFocus();
    }
    CheckSelectedRow();
}

void AttributePaneSkin::OpenSeriesOrderLater() {
    // The editor rebuilds the pane when it closes: never under the grid's own handler.
    CallAfter([this] { view_.OpenSeriesOrder(); });
}

void AttributePaneSkin::OnSize(wxSizeEvent& event) {
    // The manager fills the pane, but never below the room of its description
    // area and a few rows: laid out smaller (the pane passes through no size
    // while the frame first takes its place) it would ask for areas of a
    // negative size.
    const wxSize client = GetClientSize();
    const int rows = grid_->GetRowHeight();
    manager_->SetSize(0, 0, std::max(client.GetWidth(), kMinimumGridWidth),
                      std::max(client.GetHeight(), (kDescriptionRows + 3) * rows));
    event.Skip();
}

void AttributePaneSkin::OnPaneSize(wxSizeEvent& event) {
    event.Skip();
    const int cx = event.GetSize().GetWidth();
    CallAfter([this, cx] { grid_->SetSplitterPosition(attributes::AttributeListControl::NameColumnWidth(cx)); });
}

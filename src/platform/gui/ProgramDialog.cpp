#include "platform/gui/ProgramDialog.h"

#include <wx/anybutton.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <vector>

namespace platform::gui {
namespace {

// Room kept for the window manager's title bar and frame while the window has
// not been framed yet and its own size leaves them out.
constexpr int kFrameAllowance = 48;
// What the scrolling body keeps at least, so that a few fields always show.
constexpr int kLeastBodySize = 120;

void InvalidateBestSizes(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsTopLevel()) {
            InvalidateBestSizes(*child);
        }
    }
    window.InvalidateBestSize();
}

void CollectWindows(const wxSizer& sizer, std::vector<wxWindow*>& windows) {
    for (const wxSizerItem* item : sizer.GetChildren()) {
        if (item->IsWindow()) {
            windows.push_back(item->GetWindow());
        } else if (item->IsSizer()) {
            CollectWindows(*item->GetSizer(), windows);
        }
    }
}

std::vector<wxWindow*> WindowsOf(const wxSizerItem& item) {
    std::vector<wxWindow*> windows;
    if (item.IsWindow()) {
        windows.push_back(item.GetWindow());
    } else if (item.IsSizer()) {
        CollectWindows(*item.GetSizer(), windows);
    }
    return windows;
}

// A push button of any kind. wxAnyButton has no class information of its
// own, so the toolkit's dynamic cast would take any control for one.
bool IsButton(const wxWindow* window) {
    return dynamic_cast<const wxAnyButton*>(window) != nullptr;
}

// A button that ends the dialog: OK, Cancel, its affirmative or escape button, or its default one.
bool IsClosingButton(const wxWindow& window, const wxDialog& dialog) {
    if (!IsButton(&window)) {
        return false;
    }
    const int id = window.GetId();
    return id == wxID_OK || id == wxID_CANCEL || id == dialog.GetAffirmativeId() || id == dialog.GetEscapeId() ||
           &window == dialog.GetDefaultItem();
}

// The row of the dialog's closing buttons: the last row of a top sizer that
// stacks its rows, when that row holds one of them. nullptr when the buttons
// lie elsewhere, among the fields or in a layout without a sizer.
wxSizerItem* ButtonRow(wxDialog& dialog) {
    auto* column = dynamic_cast<wxBoxSizer*>(dialog.GetSizer());
    if (!column || column->GetOrientation() != wxVERTICAL || column->GetItemCount() < 2) {
        return nullptr;
    }
    wxSizerItem* last = nullptr;
    for (wxSizerItem* item : column->GetChildren()) {
        if (!item->IsSpacer()) {
            last = item;
        }
    }
    if (!last) {
        return nullptr;
    }
    const auto windows = WindowsOf(*last);
    const bool closes = std::any_of(windows.begin(), windows.end(),
                                    [&dialog](const wxWindow* window) { return IsClosingButton(*window, dialog); });
    return closes ? last : nullptr;
}

// A window that keeps the Enter key for itself rather than hand it to the
// default button: a button (Enter presses it), a multi-line field (a new
// line) or a field that reacts to Enter of its own.
bool KeepsEnter(const wxWindow* focus) {
    if (!focus) {
        return false;
    }
    if (IsButton(focus)) {
        return true;
    }
    if (auto* text = wxDynamicCast(focus, wxTextCtrl); text && text->IsMultiLine()) {
        return true;
    }
    return dynamic_cast<const wxTextEntry*>(focus) != nullptr && focus->HasFlag(wxTE_PROCESS_ENTER);
}

// The first window, in the order the Tab key goes, that takes the focus and is
// no button: the dialog's first field.
wxWindow* FirstField(const wxWindow& parent) {
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) {
            continue;
        }
        if (!child->GetChildren().empty() && !child->AcceptsFocusFromKeyboard()) {
            if (wxWindow* inner = FirstField(*child)) {
                return inner;
            }
            continue;
        }
        if (!IsButton(child) && child->CanAcceptFocusFromKeyboard()) {
            return child;
        }
    }
    return nullptr;
}

// The extent of the children of a dialog laid out without a sizer.
wxSize ChildrenExtent(const wxWindow& window) {
    wxSize extent;
    for (const wxWindow* child : window.GetChildren()) {
        if (!child->IsTopLevel() && child->IsShown()) {
            const wxRect rect = child->GetRect();
            extent.IncTo(wxSize(rect.GetRight() + 1, rect.GetBottom() + 1));
        }
    }
    return extent;
}

// The frame the window manager puts around the window's client area; while it
// is not known yet, the room a title bar takes.
wxSize FrameOf(const wxTopLevelWindow& window) {
    const wxSize frame = window.GetSize() - window.GetClientSize();
    if (frame.GetHeight() > 0 || !window.HasFlag(wxCAPTION)) {
        return frame;
    }
    return wxSize(std::max(frame.GetWidth(), 0), window.FromDIP(kFrameAllowance));
}

} // namespace

wxSize LargestWindowSize(const wxTopLevelWindow& window) {
    return WorkAreaOf(window).GetSize() - (FrameOf(window) - (window.GetSize() - window.GetClientSize()));
}

wxRect WorkAreaOf(const wxWindow& window) {
    // Which screen a window stands on is asked of the display server, a round
    // trip each time; with one screen the answer is that one.
    int index = 0;
    if (wxDisplay::GetCount() > 1) {
        index = window.GetParent() ? wxDisplay::GetFromWindow(window.GetParent()) : wxNOT_FOUND;
        if (index == wxNOT_FOUND) {
            index = wxDisplay::GetFromWindow(&window);
        }
        if (index == wxNOT_FOUND) {
            index = 0;
        }
    }
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

ProgramDialog::ProgramDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // Bound first, so that a skin's own key handling comes before it.
    Bind(wxEVT_CHAR_HOOK, &ProgramDialog::OnCharHook, this);
}

int ProgramDialog::ShowModal() {
    runningModal_ = true;
    const int result = wxDialog::ShowModal();
    runningModal_ = false;
    return result;
}

bool ProgramDialog::Show(bool show) {
    if (show && !IsShown()) {
        FitToWorkArea();
    }
    const bool changed = wxDialog::Show(show);
    if (show && changed) {
        CallAfter([this] { OnShown(false); });
    }
    return changed;
}

bool ProgramDialog::FitToWorkArea() {
    return FitAndPlace(Placement::KeepCentre);
}

wxSize ProgramDialog::NeededClientSize() const {
    if (body_) {
        // The fields as the body would show them whole, and the rows below it.
        wxSize whole = body_->GetSizer() ? body_->GetSizer()->GetMinSize() : body_->GetVirtualSize();
        for (const wxSizerItem* item : GetSizer()->GetChildren()) {
            if (item->GetWindow() != body_ && item->IsShown()) {
                const wxSize rowSize = item->GetMinSizeWithBorder();
                whole = wxSize(std::max(whole.GetWidth(), rowSize.GetWidth()), whole.GetHeight() + rowSize.GetHeight());
            }
        }
        return whole;
    }
    // A skin may have made its dialog larger than its controls need.
    wxSize needed = GetClientSize();
    needed.IncTo(GetSizer() ? GetSizer()->GetMinSize() : ChildrenExtent(*this));
    return needed;
}

void ProgramDialog::MakeScrollingBody() {
    wxSizerItem* row = ButtonRow(*this);
    const wxSize whole = NeededClientSize();
    body_ =
        new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL);
    const std::vector<wxWindow*> kept = row ? WindowsOf(*row) : std::vector<wxWindow*>();
    const wxWindowList children = GetChildren();
    for (wxWindow* child : children) {
        if (child != body_ && !child->IsTopLevel() && std::find(kept.begin(), kept.end(), child) == kept.end()) {
            child->Reparent(body_);
        }
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    if (wxSizer* fields = GetSizer()) {
        SetSizer(nullptr, false);
        wxSizer* rowSizer = row ? row->GetSizer() : nullptr;
        wxWindow* rowWindow = row ? row->GetWindow() : nullptr;
        const int proportion = row ? row->GetProportion() : 0;
        const int flags = row ? row->GetFlag() : 0;
        const int border = row ? row->GetBorder() : 0;
        if (rowSizer) {
            fields->Detach(rowSizer);
        } else if (rowWindow) {
            fields->Detach(rowWindow);
        }
        body_->SetSizer(fields);
        outer->Add(body_, 1, wxEXPAND);
        if (rowSizer) {
            outer->Add(rowSizer, proportion, flags, border);
        } else if (rowWindow) {
            outer->Add(rowWindow, proportion, flags, border);
        }
    } else {
        body_->SetVirtualSize(whole);
        outer->Add(body_, 1, wxEXPAND);
    }
    body_->SetScrollRate(FromDIP(10), FromDIP(10));
    body_->SetMinSize(wxSize(FromDIP(kLeastBodySize), FromDIP(kLeastBodySize)));
    SetSizer(outer);
}

bool ProgramDialog::FitAndPlace(Placement placement) {
    const wxRect area = WorkAreaOf(*this);
    const wxSize frame = FrameOf(*this);
    // The largest client area the screen gives, within its panels and with the window's frame.
    const wxSize room = area.GetSize() - frame;
    wxPoint centre = GetPosition() + (GetClientSize() + frame) / 2;
    if (placement == Placement::OnParent) {
        const wxWindow* parent = GetParent();
        const wxRect over = parent && parent->IsShown() ? parent->GetScreenRect() : area;
        centre = over.GetPosition() + over.GetSize() / 2;
    }

    InvalidateBestSizes(*this);
    wxSize target = NeededClientSize();
    if (!body_ && (target.GetWidth() > room.GetWidth() || target.GetHeight() > room.GetHeight())) {
        // The fields go into a body that scrolls; the row of closing buttons,
        // when the layout has one, stays below it.
        MakeScrollingBody();
        target = NeededClientSize();
    }
    if (body_) {
        body_->FitInside();
        // The scroll bars come over the fields' edge: room for them beside and below.
        if (target.GetHeight() > room.GetHeight()) {
            target.IncBy(std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 0), 0);
        }
        if (target.GetWidth() > room.GetWidth()) {
            target.IncBy(0, std::max(wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this), 0));
        }
    }
    target.DecTo(room);
    // The minimum the window manager is told never passes the screen's room:
    // a larger one would push the window's buttons off the screen.
    wxSize minimum = body_ ? GetSizer()->GetMinSize() : GetMinClientSize();
    if (minimum.GetWidth() > room.GetWidth() || minimum.GetHeight() > room.GetHeight()) {
        minimum.DecTo(room);
    }
    SetMinClientSize(minimum);
    if (target != GetClientSize()) {
        SetClientSize(target);
    }
    Layout();

    // Centred on that point, but wholly within the work area.
    const wxSize outside = GetClientSize() + frame;
    wxPoint place = centre - outside / 2;
    place.x = std::max(area.GetLeft(), std::min(place.x, area.GetRight() + 1 - outside.GetWidth()));
    place.y = std::max(area.GetTop(), std::min(place.y, area.GetBottom() + 1 - outside.GetHeight()));
    if (place != GetPosition()) {
        Move(place);
    }
    return body_ != nullptr;
}

void ProgramDialog::OnShown(bool settled) {
    if (!IsShown()) {
        return;
    }
    // The controls now have the sizes the toolkit gives them on screen; a
    // modal dialog stands over its parent as its skin placed it. The fonts of
    // the controls are put on screen in the same round of idle time, and
    // their sizes change once more: the dialog is fitted again after it.
    FitAndPlace(runningModal_ ? Placement::OnParent : Placement::KeepCentre);
    if (!settled) {
        CallAfter([this] { OnShown(true); });
    }
    // Keys reach a dialog only through a control that has the focus; one
    // opened without it would not hear Escape or Enter until clicked. Nor
    // does it start on a button other than the default one, where Enter
    // would press that button instead.
    wxWindow* focus = wxWindow::FindFocus();
    const bool otherButton = IsButton(focus) && focus != GetDefaultItem();
    if (runningModal_ && !settled && (focus == nullptr || focus == this || !IsDescendant(focus) || otherButton)) {
        if (wxWindow* first = InitialFocus()) {
            first->SetFocus();
        }
    }
}

wxWindow* ProgramDialog::InitialFocus() const {
    if (wxWindow* field = FirstField(*this)) {
        return field;
    }
    if (wxWindow* button = GetDefaultItem(); button && button->CanAcceptFocus()) {
        return button;
    }
    return nullptr;
}

void ProgramDialog::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Escape presses the cancel button, or OK without one (the toolkit's
    // own handling, after this); a dialog with neither ends as cancelled, as
    // its close box ends it, unless its skin keeps Escape from closing it.
    if (key == WXK_ESCAPE && IsModal() && GetEscapeId() == wxID_ANY && !FindWindow(wxID_CANCEL) &&
        !FindWindow(GetAffirmativeId())) {
        EndModal(wxID_CANCEL);
        return;
    }
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() &&
        !KeepsEnter(wxWindow::FindFocus())) {
        auto* button = wxDynamicCast(GetDefaultItem(), wxButton);
        if (button && button->IsShown() && button->IsEnabled()) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            return;
        }
    }
    event.Skip();
}

} // namespace platform::gui
